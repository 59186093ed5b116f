#include "platform/rules/format_string.h"

std::string FormatString(std::string_view pattern,
                         std::initializer_list<std::string_view> arguments) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        if (pattern[at] == '%' && next >= '1' && next <= '9') {
            const auto index = static_cast<std::size_t>(next - '1');
            if (index < arguments.size()) {
                text.append(*(arguments.begin() + index));
                ++at;
                continue;
            }
        }
        text.push_back(pattern[at]);
    }
    return text;
}
