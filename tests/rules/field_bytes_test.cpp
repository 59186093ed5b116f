// The bytes beneath a window's shown characters, the one store both backends' windows
// keep: bytes the program set survive every edit that leaves their characters alone.
#include "platform/rules/field_bytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "codepage/code_page.h"
#include "tests/codec/utf16_hex.h"

namespace {

// The windows' default character, which is the system's.
const std::u16string kD(1, codepage::DefaultCharacter());

// Every window shows bytes as Windows' own conversion decodes them: 0xFF as its Private
// Use character, a sequence that has no character as the system's default character.
TEST(FieldBytesTest, ShowsOneCharacterForEachGbkSequenceAsWindowsDecodesIt) {
    struct Case {
        std::string bytes;
        std::u16string shown;
    };
    const Case cases[] = {
        {"\xD6\xD0"
         "A",
         u"中A"},
        {"\xFF\x41", u"\uF8F5A"},
        // A lead byte takes the byte after it along, character or not.
        {"\x81\xFF\x41", kD + u"A"},
        {"\x81\x30", kD},
        // But not NUL, and nothing at the end.
        {std::string("\x81\0A", 3), kD + std::u16string(u"\0A", 2)},
        {"A\xD6", u"A" + kD},
        {"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Hex(c.shown));
        const FieldBytes field(c.bytes);
        EXPECT_EQ(Hex(field.Shown()), Hex(c.shown));
        EXPECT_EQ(Hex(codepage::AnsiToWindowText(c.bytes)), Hex(c.shown));
        EXPECT_EQ(field.Bytes(), c.bytes);
    }
}

// One edit of the shown text: `removed` units at `at` give way to `inserted`.
struct Splice {
    std::size_t at;
    std::size_t removed;
    std::u16string inserted;
};

TEST(FieldBytesTest, AnEditChangesTheBytesOfTheCharactersItInsertsOrRemovesOnly) {
    struct Case {
        const char* name;
        std::string set;
        std::vector<Splice> edits;
        std::string bytes;
    };
    const Case cases[] = {
        {"TypedAndDeletedAtTheEnd", "\xFF\x41", {{2, 0, u"x"}, {2, 1, u""}}, "\xFF\x41"},
        {"LoneLeadByteTypedAfterAndDeleted",
         "\x81\xFF\x41",
         {{2, 0, u"x"}, {2, 1, u""}},
         "\x81\xFF\x41"},
        {"TypedAtTheStart", "\xFF\x41", {{0, 0, u"z"}}, "z\xFF\x41"},
        {"TypedBetween", "\xD6\xD0\xFF", {{1, 0, u"文"}}, "\xD6\xD0\xCE\xC4\xFF"},
        {"OnlyTheDeletedCharacterGoes", "\x41\xFF\x42\xFE", {{0, 1, u""}}, "\xFF\x42\xFE"},
        {"TheReplacedCharacterTakesTheNewOnesBytes",
         "\x41\xFF\x42",
         {{1, 1, u"中"}},
         "\x41\xD6\xD0\x42"},
        // As the Windows field sees "81FF41C0" decoded: typed between, then taken out.
        {"LeadByteAndItsTrailStayOneCharacter",
         "\x81\xFF\x41\xC0",
         {{1, 0, u"xy"}, {2, 1, u""}},
         "\x81\xFF\x78\x41\xC0"},
        {"EverythingGoneLeavesNoBytes", "\x81\xFF\x41", {{0, 2, u""}}, ""},
        // A pair whose one unit changed is replaced whole: the unit left alone does not
        // keep the bytes of a character that is gone. U+1F601 keeps U+1F600's first
        // unit, U+10600 its second.
        {"APairWhoseSecondUnitChangedIsReplacedWhole",
         "a",
         {{1, 0, u"\U0001F600"}, {1, 2, u"\U0001F601"}},
         "a??"},
        {"APairWhoseFirstUnitChangedIsReplacedWhole",
         "a",
         {{1, 0, u"\U0001F600"}, {1, 2, u"\U00010600"}},
         "a??"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldBytes field(c.set);
        for (const Splice& edit : c.edits) {
            std::u16string shown = field.Shown();
            shown.replace(edit.at, edit.removed, edit.inserted);
            field = field.Edited(shown);
            EXPECT_EQ(Hex(field.Shown()), Hex(shown));
        }
        EXPECT_EQ(field.Bytes(), c.bytes);
    }
}

// Where the inserted part ends (the cursor, after typing or a paste) tells alike
// neighbours apart; without it the inserted part starts as late as it can.
// A field that cannot hold a line break shows a mark for it; the mark keeps the byte
// through edits around it, and a mark is never text of its own: GBK has none.
TEST(FieldBytesTest, LineBreaksShownAsMarksKeepTheirBytes) {
    const FieldBytes marked("A\nB\r\xD6\xD0", FieldBytes::LineBreaks::AsMarks);
    EXPECT_EQ(marked.Shown(), u"A\u240AB\u240D中");
    EXPECT_EQ(marked.Bytes(), "A\nB\r\xD6\xD0");
    EXPECT_EQ(marked.Edited(u"A\u240AB\u240D中x").Bytes(), "A\nB\r\xD6\xD0x");
    EXPECT_EQ(marked.Edited(u"A\u240AB中").Bytes(), "A\nB\xD6\xD0");
    EXPECT_EQ(FieldBytes("A\nB").Shown(), u"A\nB");
    EXPECT_EQ(codepage::Utf16ToAnsi(u"\u240A\u240D"), "??");
}

TEST(FieldBytesTest, TheCursorSaysWhichOfAlikeCharactersWentIn) {
    struct Case {
        const char* name;
        std::u16string_view before;
        std::u16string_view after;
        std::optional<std::size_t> insertedEnd;
        std::size_t atStart;
        std::size_t atEnd;
    };
    const Case cases[] = {
        {"typed after its like", u"aa", u"aaa", std::nullopt, 2, 0},
        {"typed before its like", u"aa", u"aaa", 1, 0, 2},
        {"pasted before a copy of itself", u"ab", u"abab", 2, 0, 2},
        {"pasted after a copy of itself", u"ab", u"abab", 4, 2, 0},
        {"one replaced", u"abc", u"aXc", 2, 1, 1},
        {"the first of two deleted", u"aa", u"a", 0, 0, 1},
        {"the last of two deleted", u"aa", u"a", 1, 1, 0},
        {"a cursor past the end", u"a", u"ab", 5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldBytes::Unchanged unchanged =
            FieldBytes::UnchangedBy(c.before, c.after, c.insertedEnd);
        EXPECT_EQ(unchanged.atStart, c.atStart);
        EXPECT_EQ(unchanged.atEnd, c.atEnd);
    }
    // What that decides: the bytes of a "?" that is no GBK stay with it.
    const FieldBytes shown("\x81\xFF");
    const std::u16string typedBefore = u"?" + shown.Shown();
    EXPECT_EQ(shown.Edited(typedBefore, 1).Bytes(), "?\x81\xFF");
    EXPECT_EQ(shown.Edited(typedBefore).Bytes(), "\x81\xFF?");
}

}  // namespace
