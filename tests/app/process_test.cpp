// The program as a process: its name follows its file, and without a display
// it says so and ends.
#include <sys/wait.h>

#include <QApplication>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "main_dialog_fixture.h"

namespace {

// Runs programs through the shell and judges them by what they print and how they end. RunCommand
// gathers both results in a Finished. One test starts a renamed copy of its own executable, which
// runs a disabled test to print a message box's caption; the other starts the program with no
// usable display and reads its error stream.
struct Finished {
    int status;
    std::string output;
};

// popen passes on standard output alone, so a command whose errors are wanted must redirect them.
// The status stays -1 when no pipe opens.
Finished RunCommand(const std::string& command) {
    Finished finished{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return finished;
    }
    std::array<char, 256> chunk{};
    while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr) {
        finished.output += chunk.data();
    }
    // pclose waits for the shell to end and gives a wait status, which takes WIFEXITED and
    // WEXITSTATUS to read.
    finished.status = pclose(pipe);
    return finished;
}

std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// Run only inside the renamed copy started below.
TEST_F(MainDialogTest, DISABLED_ReportNoDataCaption) {
    Run([&](QWidget&) {
        OnNextModal(
            [&] { Click(IDC_CONVERT); },
            [](QWidget& box) { std::printf("caption=%s\n", qPrintable(box.windowTitle())); });
    });
}

TEST(RenamedExecutableTest, MessageBoxCaptionIsTheNewFileName) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quorlin-renamed-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path renamed = folder / "zhuanhuan.bin";
    std::filesystem::copy_file("/proc/self/exe", renamed,
                               std::filesystem::copy_options::overwrite_existing);
    const Finished child = RunCommand("QT_QPA_PLATFORM=offscreen " + Quoted(renamed.string()) +
                                      " --gtest_also_run_disabled_tests "
                                      "--gtest_filter=MainDialogTest.DISABLED_ReportNoDataCaption"
                                      " 2>/dev/null");
    std::filesystem::remove_all(folder);
    // The newline is part of the match, so a caption of zhuanhuan.bin would fail.
    EXPECT_NE(child.output.find("caption=zhuanhuan\n"), std::string::npos) << child.output;
    EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << child.output;
}

struct DisplayCase {
    const char* name;
    const char* environment;
};

void PrintTo(const DisplayCase& c, std::ostream* out) {
    *out << c.name;
}

class NoDisplayTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(NoDisplayTest, SaysSoInOneLineAndEndsWithAFailureStatus) {
    // The order of the redirections matters: standard error takes over the pipe first, then
    // standard output is discarded. Reversed, both would be discarded.
    const Finished run =
        RunCommand(std::string("env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") +
                   GetParam().environment + " " + Quoted(QUORLIN_EXECUTABLE) + " 2>&1 >/dev/null");
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    // The first newline must be the last character, so there is one line. With empty output both
    // sides are npos, and the next check is the one that fails.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    EXPECT_NE(run.output.find("DISPLAY"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Displays, NoDisplayTest,
    testing::Values(DisplayCase{"Unset", "-u DISPLAY"},
                    // No X server listens there: display numbers this high are never used.
                    DisplayCase{"Unreachable", "DISPLAY=:59999"}),
    [](const testing::TestParamInfo<DisplayCase>& param) { return param.param.name; });

}  // namespace
