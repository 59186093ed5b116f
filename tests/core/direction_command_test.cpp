#include <gtest/gtest.h>

#include "core/commands.h"
#include "core/messages.h"
#include "fake_form.h"

namespace {

TEST(OnDirectionClicked, CaptionFollowsTheCheckState) {
    FakeForm form;
    form.controls.direction = 0;  // the click has already toggled it
    OnDirectionClicked(form);
    form.controls.direction = 1;
    OnDirectionClicked(form);
    EXPECT_EQ(form.captions, (std::vector<std::string>{kToSourceCaption, kToEncodedCaption}));
    EXPECT_EQ(form.writes, 0);
    EXPECT_TRUE(form.messages.empty());
}

// After a failed read the check state was never read, so the caption comes
// from the value the form held before; nothing is written either way.
TEST(OnDirectionClicked, AfterAFailedReadUsesThePreviousState) {
    FakeForm form;
    form.controls.direction = 1;
    OnDirectionClicked(form);
    form.controls = {std::string(31, 'x'), "", 0, 0};
    OnDirectionClicked(form);
    EXPECT_EQ(form.failedLimits, std::vector<std::size_t>{30});
    EXPECT_EQ(form.captions, (std::vector<std::string>{kToEncodedCaption, kToEncodedCaption}));
    EXPECT_EQ(form.writes, 0);
}

}  // namespace
