/*
 * Runs OnConvert on a FakeForm and judges it by the controls it leaves and by the writes,
 * messages, captions and failed limits the form records. A single filled field settles the
 * direction; with both filled, the direction value does, 1 encoding and 0 decoding. The later
 * tests turn to commands that must leave the fields alone, because both are empty or one is over
 * its limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/commands.h"
#include "core/messages.h"
#include "fake_form.h"

namespace {

std::string Repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

// The FakeControls values are, in order, source text, encoded text, percent switch and direction.
// The percent value in "after" is not compared.
struct ConvertCase {
    const char* name;
    FakeControls before;
    FakeControls after;
};

// The direction rule in all four fill states, both codecs, both ways.
TEST(OnConvert, ConvertsInTheDirectionTheFieldsCallFor) {
    // In the zero-byte case 00 decodes to a terminator, so the source stays empty although 41 and
    // 42 follow. The largest case has 30 bytes, the source limit, each growing to three
    // characters, 90 in all.
    const ConvertCase cases[] = {
        {"source only encodes", {"AB", "", 0, 1}, {"AB", "4142", 0, 1}},
        {"encoded only decodes", {"", "4142", 0, 1}, {"AB", "4142", 0, 0}},
        {"source only encodes even when unchecked", {"AB", "", 0, 0}, {"AB", "4142", 0, 1}},
        {"encoded only decodes even when checked", {"", "D6D0", 0, 1}, {"\xD6\xD0", "D6D0", 0, 0}},
        {"both filled, unchecked decodes", {"xy", "4142", 0, 0}, {"AB", "4142", 0, 0}},
        {"both filled, checked encodes again", {"xy", "4142", 0, 1}, {"xy", "7879", 0, 1}},
        {"percent on", {"a b", "", 1, 1}, {"a b", "a%20b", 1, 1}},
        {"percent off", {"a b", "", 0, 1}, {"a b", "612062", 0, 1}},
        {"percent decode", {"", "%D6%D0+", 1, 0}, {"\xD6\xD0+", "%D6%D0+", 1, 0}},
        {"decoded zero byte ends the text", {"", "004142", 0, 0}, {"", "004142", 0, 0}},
        {"largest percent output",
         {std::string(30, '\xFF'), "", 1, 1},
         {std::string(30, '\xFF'), Repeated("%FF", 30), 1, 1}},
    };
    for (const auto& c : cases) {
        FakeForm form;
        form.controls = c.before;
        OnConvert(form);
        EXPECT_EQ(form.controls.source, c.after.source) << c.name;
        EXPECT_EQ(form.controls.encoded, c.after.encoded) << c.name;
        EXPECT_EQ(form.controls.direction, c.after.direction) << c.name;
        EXPECT_EQ(form.writes, 1) << c.name;
        EXPECT_TRUE(form.messages.empty()) << c.name;
        EXPECT_TRUE(form.captions.empty()) << c.name << ": a command never changes the caption";
    }
}

TEST(OnConvert, BothEmptySaysNoDataAndWritesNothing) {
    FakeForm form;
    form.controls = {"", "", 1, 0};
    OnConvert(form);
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages[0], kNoDataMessage);
    EXPECT_EQ(form.writes, 0);
    EXPECT_EQ(form.controls.direction, 0);
}

// A hex decode can leave 127 bytes in the source field; the next command
// must warn and stop, not overwrite the field the user is editing.
TEST(OnConvert, StopsAfterAFailedRead) {
    FakeForm form;
    // 254 digits just fit the encoded field's limit, and each pair "44" decodes to one "D", giving
    // 127 bytes.
    form.controls = {"", std::string(254, '4'), 0, 0};
    OnConvert(form);
    ASSERT_EQ(form.controls.source.size(), 127u);

    form.controls.encoded = "4142";  // the user types a new value
    const FakeControls before = form.controls;
    OnConvert(form);
    // One entry means that only the second command failed to read; the single write counted below
    // is the first command's.
    EXPECT_EQ(form.failedLimits, std::vector<std::size_t>{30});
    EXPECT_EQ(form.writes, 1);
    EXPECT_EQ(form.controls.encoded, before.encoded);
    EXPECT_EQ(form.controls.source, before.source);
    EXPECT_TRUE(form.messages.empty());
}

TEST(OnConvert, StopsWhenTheEncodedFieldIsOverItsLimit) {
    FakeForm form;
    // The source alone would be fit to encode, yet the overlong encoded field must stop the
    // command before it writes.
    form.controls = {"AB", std::string(300, 'A'), 0, 1};
    OnConvert(form);
    EXPECT_EQ(form.failedLimits, std::vector<std::size_t>{254});
    EXPECT_EQ(form.writes, 0);
}

}  // namespace
