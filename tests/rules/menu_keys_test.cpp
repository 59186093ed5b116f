// The keys of a pop-up menu the page draws itself.
#include "platform/rules/menu_keys.h"

#include <gtest/gtest.h>

namespace {

// The vector holds one lower-case letter per entry, 0 for an entry without one, so its size is
// also the number of entries: here the last is 4, and Down from 4 gives 0. Letters match in either
// case, as u'C' finds entry 1. A letter that one entry has chooses it at once, while a shared
// letter only highlights, searching on from the highlighted entry: m goes from 0 to 3 and from 3
// round to 0.
TEST(MenuKeysTest, ArrowsMoveRoundLettersChooseAndEscapeCloses) {
    // 移动(M), 关闭(C), then the program's 关于(A) and another entry marked M.
    const std::vector<char16_t> mnemonics = {u'm', u'c', u'a', u'm', 0};
    struct Case {
        const char* name;
        MenuKey key;
        // Set for MenuKey::Letter rows only; the other keys carry 0.
        char16_t letter;
        std::optional<std::size_t> highlighted;
        MenuAnswer::Kind kind;
        std::size_t entry;
    };
    const Case cases[] = {
        {"down from none: the first", MenuKey::Down, 0, std::nullopt, MenuAnswer::Highlight, 0},
        {"down from the last: round", MenuKey::Down, 0, 4, MenuAnswer::Highlight, 0},
        {"up from none: the last", MenuKey::Up, 0, std::nullopt, MenuAnswer::Highlight, 4},
        {"up from the first: round", MenuKey::Up, 0, 0, MenuAnswer::Highlight, 4},
        {"home", MenuKey::Home, 0, 2, MenuAnswer::Highlight, 0},
        {"end", MenuKey::End, 0, 2, MenuAnswer::Highlight, 4},
        {"enter chooses the highlighted", MenuKey::Choose, 0, 1, MenuAnswer::Choose, 1},
        {"enter with none highlighted", MenuKey::Choose, 0, std::nullopt, MenuAnswer::Nothing, 0},
        {"escape", MenuKey::Close, 0, 1, MenuAnswer::Close, 0},
        {"a letter one entry marks", MenuKey::Letter, u'C', std::nullopt, MenuAnswer::Choose, 1},
        {"a letter two share: the first", MenuKey::Letter, u'm', std::nullopt,
         MenuAnswer::Highlight, 0},
        {"a letter two share: then the next", MenuKey::Letter, u'm', 0, MenuAnswer::Highlight, 3},
        {"a letter two share: round", MenuKey::Letter, u'm', 3, MenuAnswer::Highlight, 0},
        {"a letter none marks", MenuKey::Letter, u'z', 1, MenuAnswer::Nothing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MenuAnswer answer = AnswerMenuKey(c.key, c.letter, mnemonics, c.highlighted);
        EXPECT_EQ(answer.kind, c.kind);
        // Nothing and Close refer to no entry, so the 0 in their rows is not compared.
        if (c.kind == MenuAnswer::Highlight || c.kind == MenuAnswer::Choose) {
            EXPECT_EQ(answer.entry, c.entry);
        }
    }
}

// With no entries there is no index to move to, so Down must answer Nothing before going round is
// worked out; Close does not depend on entries.
TEST(MenuKeysTest, AMenuWithoutEntriesOnlyCloses) {
    EXPECT_EQ(AnswerMenuKey(MenuKey::Down, 0, {}, std::nullopt).kind, MenuAnswer::Nothing);
    EXPECT_EQ(AnswerMenuKey(MenuKey::Close, 0, {}, std::nullopt).kind, MenuAnswer::Close);
}

}  // namespace
