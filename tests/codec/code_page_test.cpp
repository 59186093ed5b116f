#include "codepage/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using codepage::AnsiToUtf16;
using codepage::IsValidAnsi;
using codepage::Utf16ToAnsi;

TEST(CodePage, RoundTripsValidGbk) {
    const std::string gbk = "A\xD6\xD0\xCE\xC4 \x80\xA1\xA4";
    EXPECT_EQ(AnsiToUtf16(gbk), u"A\u4E2D\u6587 \u20AC\u00B7");
    EXPECT_EQ(Utf16ToAnsi(AnsiToUtf16(gbk)), gbk);
    EXPECT_TRUE(IsValidAnsi(gbk));
}

TEST(CodePage, InvalidSequencesAreReplacedOneByOneAndDecodingGoesOn) {
    // 0xFF is no GBK, yet maps into the Private Use Area; 0x81 0x30 is a lead
    // byte with a bad trail, which takes the "0" along into one replacement; a
    // lone lead at the end.
    EXPECT_EQ(AnsiToUtf16("\xFF"
                          "A\x81"
                          "0\xD6"),
              u"\uF8F5A??");
    EXPECT_EQ(AnsiToUtf16("\x81"
                          "0\xFF",
                          u'\xFFFD'),
              u"\uFFFD\uF8F5");
    EXPECT_FALSE(IsValidAnsi("\xFF"));
    EXPECT_FALSE(IsValidAnsi("\xD6"));
}

TEST(CodePage, UnitsGbkLacksBecomeQuestionMarks) {
    // Each unit of a surrogate pair is its own "?", as on Windows.
    EXPECT_EQ(Utf16ToAnsi(u"\u30FB\U0001F600A"), "???A");
    EXPECT_EQ(Utf16ToAnsi(std::u16string(1, u'\xD800')), "?");
}

TEST(CodePage, SystemConversionCountsTheTerminator) {
    char16_t out[4] = {u'x', u'x', u'x', u'x'};
    EXPECT_EQ(codepage::MultiByteToWideChar(codepage::kAnsi, 0, "\xD6\xD0", -1, nullptr, 0), 2);
    EXPECT_EQ(codepage::MultiByteToWideChar(codepage::kAnsi, 0, "\xD6\xD0", -1, out, 4), 2);
    EXPECT_EQ(out[0], u'\u4E2D');
    EXPECT_EQ(out[1], 0);
    // Too small a destination is a failure, not a silent cut.
    EXPECT_EQ(codepage::MultiByteToWideChar(codepage::kAnsi, 0, "AB", -1, out, 2), 0);
    EXPECT_EQ(codepage::MultiByteToWideChar(1252, 0, "AB", -1, out, 4), 0);

    char bytes[4] = {};
    EXPECT_EQ(codepage::WideCharToMultiByte(codepage::kAnsi, 0, u"\u4E2D", -1, bytes, 4), 3);
    EXPECT_STREQ(bytes, "\xD6\xD0");
}

}  // namespace
