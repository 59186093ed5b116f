#include <gtest/gtest.h>

#include <string>

#include "core/commands.h"
#include "core/entity_command.h"
#include "core/messages.h"
#include "fake_form.h"

namespace {

TEST(OnEntityConvert, EncodesEveryUnitAndDecodesFiveCharacterReferences) {
    const struct {
        const char* name;
        FakeControls before;
        FakeControls after;
    } cases[] = {
        {"ascii and chinese", {"A\xD6\xD0", "", 1, 1}, {"A\xD6\xD0", "&#65;&#20013;", 1, 1}},
        {"euro byte", {"\x80", "", 0, 1}, {"\x80", "&#8364;", 0, 1}},
        {"lone lead byte", {"\x81", "", 0, 1}, {"\x81", "&#63;", 0, 1}},
        {"0xFF, no gbk yet mapped", {"\xFF", "", 0, 1}, {"\xFF", "&#63733;", 0, 1}},
        {"decode", {"", "&#20013;&#25991;", 0, 1}, {"\xD6\xD0\xCE\xC4", "&#20013;&#25991;", 0, 0}},
        {"short references stay text", {"", "&#65;", 0, 1}, {"&#65;", "&#65;", 0, 0}},
        {"both filled, unchecked decodes",
         {"q", "x&#20013;y", 0, 0},
         {"x\xD6\xD0y", "x&#20013;y", 0, 0}},
    };
    for (const auto& c : cases) {
        FakeForm form;
        form.controls = c.before;
        OnEntityConvert(form);
        EXPECT_EQ(form.controls.source, c.after.source) << c.name;
        EXPECT_EQ(form.controls.encoded, c.after.encoded) << c.name;
        EXPECT_EQ(form.controls.direction, c.after.direction) << c.name;
        EXPECT_EQ(form.writes, 1) << c.name;
    }
}

TEST(OnEntityConvert, LargestSourceFitsTheEncodedField) {
    FakeForm form;
    form.controls.source = std::string(30, 'x');
    OnEntityConvert(form);
    EXPECT_EQ(form.controls.encoded.size(), 30u * 6);
    form.controls = {"\xB3\xDD", "", 0, 1};  // U+9F7F: five digits
    OnEntityConvert(form);
    EXPECT_EQ(form.controls.encoded, "&#40831;");
}

TEST(OnEntityConvert, BothEmptySaysNoData) {
    FakeForm form;
    OnEntityConvert(form);
    EXPECT_EQ(form.messages, std::vector<std::string>{kNoDataMessage});
    EXPECT_EQ(form.writes, 0);
}

TEST(OnEntityConvert, StopsAfterAFailedRead) {
    FakeForm form;
    form.controls = {"", std::string(254, 'z'), 0, 0};
    OnEntityConvert(form);  // copies 254 bytes of plain text into the source field
    form.controls.encoded = "&#20013;";
    OnEntityConvert(form);
    EXPECT_EQ(form.failedLimits, std::vector<std::size_t>{30});
    EXPECT_EQ(form.controls.source, std::string(254, 'z'));
    EXPECT_EQ(form.controls.encoded, "&#20013;");
}

// The encoding half on its own: a source cut by the working copy must not
// overrun it, and an empty conversion leaves the encoded text empty.
TEST(EntityEncode, EmptySourceGivesEmptyText) {
    ConversionForm form;
    form.m_strEncoded = "old";
    WorkingCopies copies{};
    EntityEncode(form, copies);
    EXPECT_EQ(form.m_strEncoded, "");
}

}  // namespace
