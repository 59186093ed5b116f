#include "platform/rules/menu_keys.h"

char16_t MenuLetter(char16_t letter) {
    return letter >= u'A' && letter <= u'Z' ? static_cast<char16_t>(letter - u'A' + u'a') : letter;
}

MenuAnswer AnswerMenuKey(MenuKey key, char16_t letter, const std::vector<char16_t>& mnemonics,
                         std::optional<std::size_t> highlighted) {
    const std::size_t count = mnemonics.size();
    if (count == 0) {
        return {key == MenuKey::Close ? MenuAnswer::Close : MenuAnswer::Nothing, 0};
    }
    // count stands for no entry highlighted.
    const std::size_t current = highlighted.value_or(count) < count ? *highlighted : count;
    const bool none = current == count;
    switch (key) {
        case MenuKey::Down:
            return {MenuAnswer::Highlight, none ? 0 : (current + 1) % count};
        case MenuKey::Up:
            return {MenuAnswer::Highlight, none ? count - 1 : (current + count - 1) % count};
        case MenuKey::Home:
            return {MenuAnswer::Highlight, 0};
        case MenuKey::End:
            return {MenuAnswer::Highlight, count - 1};
        case MenuKey::Choose:
            return none ? MenuAnswer{MenuAnswer::Nothing, 0}
                        : MenuAnswer{MenuAnswer::Choose, current};
        case MenuKey::Close:
            return {MenuAnswer::Close, 0};
        case MenuKey::Letter: {
            const char16_t wanted = MenuLetter(letter);
            std::vector<std::size_t> marked;
            for (std::size_t at = 0; at < count; ++at) {
                if (wanted != 0 && mnemonics[at] == wanted) {
                    marked.push_back(at);
                }
            }
            if (marked.empty()) {
                return {MenuAnswer::Nothing, 0};
            }
            if (marked.size() == 1) {
                return {MenuAnswer::Choose, marked.front()};
            }
            // Several share the key: each press moves on to the next of them.
            for (const std::size_t at : marked) {
                if (none || at > current) {
                    return {MenuAnswer::Highlight, at};
                }
            }
            return {MenuAnswer::Highlight, marked.front()};
        }
    }
    return {MenuAnswer::Nothing, 0};
}
