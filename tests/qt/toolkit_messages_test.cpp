// What the start-up reads in Qt 6.4's own words, as its platform plugins print
// them on stderr when they cannot start.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/qt/qt_strings.h"
#include "platform/qt/start_up/toolkit_messages.h"

namespace {

// Feeds recorded Qt messages and made-up display settings to the functions that turn a failed
// start into a message id with its details. No program is started and no display is touched: each
// case is a text, the facts about the environment, and the failure expected from them.
// ReadStartUpFailure is tested on what a plugin printed, NoAnswerFailure on a wait that brought no
// answer, and SaysDisplayLost on telling a broken connection from one that was never made.
// kNoPlugin is the closing text that most of the recorded failures share.
constexpr const char* kNoPlugin =
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\n"
    "Available platform plugins are: wayland-egl, minimal, linuxfb, offscreen, xcb, eglfs, vnc, "
    "vkkhrdisplay, minimalegl, wayland.\n";

// The line Qt prints for each plugin that was found but gave up. When several are tried it appears
// once for each, so alone it does not say which failure to report.
std::string LoadFailed(const std::string& plugin) {
    return "qt.qpa.plugin: Could not load the Qt platform plugin \"" + plugin +
           "\" in \"\" even though it was found.\n";
}

struct FailureCase {
    const char* name;
    // Owns its text, because the cases join it from several pieces at run time.
    std::string text;
    // In the order the cases fill it: the chosen platform or list of platforms, the X display, the
    // Wayland display. An empty string stands for a setting that is absent.
    DisplayFacts facts;
    StartUpFailure failure;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadStartUpFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(ReadStartUpFailureTest, NamesWhatFailed) {
    // The fields are compared one by one, so a failure shows which of them is wrong.
    const StartUpFailure failure = ReadStartUpFailure(GetParam().text, GetParam().facts);
    EXPECT_EQ(failure.id, GetParam().failure.id);
    EXPECT_EQ(failure.detail, GetParam().failure.detail);
    EXPECT_EQ(failure.display, GetParam().failure.display);
}

// Specific words win over the general ones: "could not connect to display :3" gives the X server
// message even though the load failure follows it. With no name after "display" the result is the
// missing display instead. When only the load failure is there, its plugin is named, with its
// display if it is an X or Wayland one. When not even that is there, the platform setting decides:
// the last entry of "xcb;wayland" is wayland, "linuxfb:fb=/dev/fb1" is cut to linuxfb, and an
// empty setting with DISPLAY at :3 counts as xcb.
INSTANTIATE_TEST_SUITE_P(
    Qt64, ReadStartUpFailureTest,
    testing::Values(
        FailureCase{"XUnreachable",
                    "qt.qpa.xcb: could not connect to display :3\n" + LoadFailed("xcb") + kNoPlugin,
                    {"", ":3", "wayland-0"},
                    {IDP_NO_X_SERVER, ":3", {}}},
        // What a message handler is given: the text without its category.
        FailureCase{"XUnreachableWithoutCategory",
                    "could not connect to display :3",
                    {"xcb", ":3", "wayland-0"},
                    {IDP_NO_X_SERVER, ":3", {}}},
        FailureCase{"XChosenWithoutDisplay",
                    "qt.qpa.xcb: could not connect to display \n" + LoadFailed("xcb") + kNoPlugin,
                    {"xcb", "", "wayland-0"},
                    {IDP_NO_DISPLAY, {}, {}}},
        FailureCase{
            "NoSuchPlugin",
            std::string("qt.qpa.plugin: Could not find the Qt platform plugin \"nosuch\" in "
                        "\"\"\n") +
                kNoPlugin,
            {"nosuch", ":3", "wayland-0"},
            {IDP_NO_PLATFORM_PLUGIN, "nosuch", {}}},
        FailureCase{"NoCompositor",
                    "Failed to create wl_display (No such file or directory)\n" +
                        LoadFailed("wayland") + kNoPlugin,
                    {"wayland", "", "quorlin-nowhere"},
                    {IDP_NO_WAYLAND_DISPLAY, "quorlin-nowhere", {}}},
        // Wayland first, then X: the display that could not be reached is
        // the likelier story than the compositor that was not there.
        FailureCase{
            "NeitherWaylandNorX",
            "Failed to create wl_display (No such file or directory)\n" + LoadFailed("wayland") +
                "qt.qpa.xcb: could not connect to display :59999\n" + LoadFailed("xcb") + kNoPlugin,
            {"wayland;xcb", ":59999", "quorlin-nowhere"},
            {IDP_NO_X_SERVER, ":59999", {}}},
        // A plugin that gave up in words of its own: it and its display.
        FailureCase{"XGaveUpOtherwise",
                    LoadFailed("xcb") + kNoPlugin,
                    {"", ":3", "wayland-0"},
                    {IDP_PLATFORM_FAILED_ON, "xcb", "DISPLAY=:3"}},
        FailureCase{"WaylandGaveUpOtherwise",
                    LoadFailed("wayland-egl") + kNoPlugin,
                    {"wayland-egl", "", "wayland-1"},
                    {IDP_PLATFORM_FAILED_ON, "wayland-egl", "WAYLAND_DISPLAY=wayland-1"}},
        FailureCase{"OtherPluginGaveUp",
                    LoadFailed("eglfs") + kNoPlugin,
                    {"eglfs", ":3", "wayland-0"},
                    {IDP_PLATFORM_FAILED, "eglfs", {}}},
        // Nothing known said: never the missing display, which was not tried.
        FailureCase{"NothingKnownOnX",
                    kNoPlugin,
                    {"", ":3", "wayland-0"},
                    {IDP_PLATFORM_FAILED_ON, "xcb", "DISPLAY=:3"}},
        FailureCase{"NothingKnownOnTheLastOfAList",
                    kNoPlugin,
                    {"xcb;wayland", ":3", "wayland-0"},
                    {IDP_PLATFORM_FAILED_ON, "wayland", "WAYLAND_DISPLAY=wayland-0"}},
        FailureCase{"NothingKnownWithOptions",
                    "linuxfb: Failed to initialize screen\n",
                    {"linuxfb:fb=/dev/fb1", "", "wayland-0"},
                    {IDP_PLATFORM_FAILED, "linuxfb", {}}}),
    [](const testing::TestParamInfo<FailureCase>& param) { return param.param.name; });

struct NoAnswerCase {
    const char* name;
    DisplayFacts facts;
    // Whether the Wayland plugin has already failed by the time the wait runs out; it moves the
    // blame on to the next platform in the list.
    bool waylandGaveUp;
    StartUpFailure failure;
};

void PrintTo(const NoAnswerCase& c, std::ostream* out) {
    *out << c.name;
}

class NoAnswerFailureTest : public testing::TestWithParam<NoAnswerCase> {};

TEST_P(NoAnswerFailureTest, NamesTheServerWaitedFor) {
    // There is no message text to read here, since a silent server makes the plugin wait without
    // printing. The answer has to come from the settings and the flag alone.
    const StartUpFailure failure = NoAnswerFailure(GetParam().facts, GetParam().waylandGaveUp);
    EXPECT_EQ(failure.id, GetParam().failure.id);
    EXPECT_EQ(failure.detail, GetParam().failure.detail);
}

// The last two cases have the same settings, "wayland;xcb" with both displays set, and differ only
// in the flag: false names the Wayland display "w", true names X display ":3". The first case
// shows that an empty platform setting means X even when a Wayland display is set.
INSTANTIATE_TEST_SUITE_P(
    Servers, NoAnswerFailureTest,
    testing::Values(
        NoAnswerCase{"X", {"", ":3", "wayland-0"}, false, {IDP_X_SERVER_SILENT, ":3", {}}},
        NoAnswerCase{"Wayland", {"wayland", "", "w"}, false, {IDP_WAYLAND_SILENT, "w", {}}},
        NoAnswerCase{
            "WaylandFirst", {"wayland;xcb", ":3", "w"}, false, {IDP_WAYLAND_SILENT, "w", {}}},
        NoAnswerCase{
            "XAfterWayland", {"wayland;xcb", ":3", "w"}, true, {IDP_X_SERVER_SILENT, ":3", {}}}),
    [](const testing::TestParamInfo<NoAnswerCase>& param) { return param.param.name; });

TEST(SaysDisplayLostTest, KnowsBothPluginsWords) {
    // Each plugin has two wordings, one for a connection that broke and one that carries an error,
    // and both must be recognised.
    EXPECT_TRUE(SaysDisplayLost("The X11 connection broke (error 1). Did the X11 server die?"));
    EXPECT_TRUE(SaysDisplayLost("The X11 connection broke: I/O error (code 1)"));
    EXPECT_TRUE(SaysDisplayLost("The Wayland connection broke. Did the Wayland compositor die?"));
    EXPECT_TRUE(SaysDisplayLost("The Wayland connection experienced a fatal error: Broken pipe"));
    // This connection was never made, so it belongs to ReadStartUpFailure and must not count as a
    // lost display.
    EXPECT_FALSE(SaysDisplayLost("qt.qpa.xcb: could not connect to display :3"));
}

}  // namespace
