// The program as a process: its name follows its file, and without a display
// it says so and ends.
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "tests/app/main_dialog_fixture.h"

namespace {

// Starts executables through the shell and judges them by wait status and captured output, which
// RunCommand brings back together. One test copies this test binary under a new name and has the
// copy print a message box caption. The others start the program with display settings that cannot
// work and expect one line on standard error and exit status 1. SilentServer provides the display
// that lets a client connect and then stays mute, so it has to live until the run it serves has
// ended.
struct Finished {
    int status;
    std::string output;
};

Finished RunCommand(const std::string& command) {
    // If popen fails, the -1 stays. WIFEXITED is false for it, so callers see a run that did not
    // exit normally.
    Finished finished{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return finished;
    }
    std::array<char, 256> chunk{};
    // Reads to the end before pclose, so the child never writes into a closed pipe. A line longer
    // than 255 characters arrives in pieces and is joined again here.
    while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr) {
        finished.output += chunk.data();
    }
    finished.status = pclose(pipe);
    return finished;
}

// Single quotes keep spaces and dollar signs from the shell. The path itself must not contain a
// single quote.
std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// Run only inside the renamed copy started below.
TEST_F(MainDialogTest, DISABLED_ReportNoDataCaption) {
    // Nothing is asserted here: the parent process reads the printed line. The source field is
    // still empty, so the click opens the no-data box.
    Run([&](driver::Shown&) {
        driver::OnNextModal(
            [&] { Click(IDC_CONVERT); },
            [](driver::Shown& box) { std::printf("caption=%s\n", driver::Caption(box).c_str()); });
    });
}

TEST(RenamedExecutableTest, MessageBoxCaptionIsTheNewFileName) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quorlin-renamed-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path renamed = folder / "zhuanhuan.bin";
    std::filesystem::copy_file("/proc/self/exe", renamed,
                               std::filesystem::copy_options::overwrite_existing);
    // The child's standard output carries the caption line. Without the flag for disabled tests
    // the filter alone would run nothing.
    const Finished child = RunCommand("QT_QPA_PLATFORM=offscreen " + Quoted(renamed.string()) +
                                      " --gtest_also_run_disabled_tests "
                                      "--gtest_filter=MainDialogTest.DISABLED_ReportNoDataCaption"
                                      " 2>/dev/null");
    std::filesystem::remove_all(folder);
    // The newline is part of the search, so a caption that kept the extension, "zhuanhuan.bin",
    // would not match.
    EXPECT_NE(child.output.find("caption=zhuanhuan\n"), std::string::npos) << child.output;
    EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << child.output;
}

struct DisplayCase {
    const char* name;
    // Pasted in right after env's own options, so it may be another option, "-u DISPLAY", or an
    // assignment, "DISPLAY=:59999".
    const char* environment;
    const char* says;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type.
void PrintTo(const DisplayCase& c, std::ostream* out) {
    *out << c.name;
}

class NoDisplayTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(NoDisplayTest, SaysSoInOneLineAndEndsWithAFailureStatus) {
    // The order of the redirections matters: standard error goes to the pipe first, then standard
    // output alone is dropped. The other way round both would be lost.
    const Finished run =
        RunCommand(std::string("env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") +
                   GetParam().environment + " " + Quoted(QUORLIN_EXECUTABLE) + " 2>&1 >/dev/null");
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    // One line means the first newline is also the last character: "ab\n" gives 2 and 3 - 1. Empty
    // output passes too, since 0 - 1 wraps to npos, so the search for the text below is what
    // rejects it.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    EXPECT_NE(run.output.find(GetParam().says), std::string::npos) << run.output;
}

constexpr const char* kNoX = "没有可用的图形显示（DISPLAY 未设置）";

INSTANTIATE_TEST_SUITE_P(
    Displays, NoDisplayTest,
    testing::Values(DisplayCase{"Unset", "-u DISPLAY", kNoX},
                    // No X server listens there: display numbers this high are never used.
                    DisplayCase{"Unreachable", "DISPLAY=:59999",
                                "无法连接 X 服务器（DISPLAY=:59999）"}),
    [](const testing::TestParamInfo<DisplayCase>& param) { return param.param.name; });

// A start that fails names what failed, in one line and with status 1. A run
// that is still going after a minute is killed, so a hang fails the test
// instead of stopping the suite.
Finished RunToFailure(const std::string& environment) {
    // env removes the variables first and then applies the assignments, so a case can set again
    // what is unset here. A run killed by timeout never ends with status 1, so the status checks
    // catch it.
    return RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + environment +
                      " timeout -s KILL 60 " + Quoted(QUORLIN_EXECUTABLE) + " 2>&1 >/dev/null");
}

void ExpectOneLineAndStatusOne(const Finished& run, std::string_view says) {
    // A failed ASSERT returns from this helper only, not from the test that called it. WEXITSTATUS
    // means something only after a normal exit.
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    EXPECT_TRUE(run.output.starts_with("quorlin：")) << run.output;
    EXPECT_NE(run.output.find(says), std::string::npos) << run.output;
}

struct FailedStartCase {
    const char* name;
    const char* environment;
    const char* says;
};

void PrintTo(const FailedStartCase& c, std::ostream* out) {
    *out << c.name;
}

class FailedStartTest : public testing::TestWithParam<FailedStartCase> {};

TEST_P(FailedStartTest, SaysWhatFailed) {
    ExpectOneLineAndStatusOne(RunToFailure(GetParam().environment), GetParam().says);
}

// RunToFailure has cleared all three display variables, so each case sets out its whole display
// environment. That is why choosing xcb alone is enough to get the message about the unset
// DISPLAY.
INSTANTIATE_TEST_SUITE_P(
    Platforms, FailedStartTest,
    testing::Values(FailedStartCase{"NoSuchPlugin", "QT_QPA_PLATFORM=nosuchplugin",
                                    "找不到 Qt 的图形平台插件“nosuchplugin”"},
                    FailedStartCase{"NoCompositor",
                                    "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=quorlin-nowhere",
                                    "无法连接 Wayland 图形显示“quorlin-nowhere”"},
                    FailedStartCase{"NoScreen", "QT_QPA_PLATFORM=linuxfb:fb=/quorlin/nowhere",
                                    "图形平台插件“linuxfb”未能打开图形显示"},
                    FailedStartCase{"XChosenWithoutDisplay", "QT_QPA_PLATFORM=xcb", kNoX},
                    // On a Wayland desktop whose compositor is gone, X is tried too.
                    FailedStartCase{"NeitherWaylandNorX",
                                    "WAYLAND_DISPLAY=quorlin-nowhere DISPLAY=:59999",
                                    "无法连接 X 服务器（DISPLAY=:59999）"}),
    [](const testing::TestParamInfo<FailedStartCase>& param) { return param.param.name; });

// A display server that takes the connection and never answers.
class SilentServer {
  public:
    // An X server on the abstract socket libxcb tries first, at a free
    // display number; or a Wayland compositor at a socket file.
    static SilentServer ForX() {
        SilentServer server;
        // Starts at a number taken from the process id, so parallel runs seldom compete: process
        // 12345 tries 3345 first, then upwards to 5999. If none is free, the environment stays
        // empty, which the tests check.
        for (int number = 3000 + getpid() % 1000; number < 6000; ++number) {
            const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
            // The leading null byte puts the name in Linux's abstract namespace, where no file is
            // created.
            if (server.Listen(std::string(1, '\0') + name)) {
                server.m_environment = "DISPLAY=:" + std::to_string(number);
                break;
            }
        }
        return server;
    }
    static SilentServer ForWayland() {
        SilentServer server;
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("quorlin-silent-" + std::to_string(getpid())))
                                     .string();
        // A socket file left behind would make bind fail.
        std::filesystem::remove(path);
        if (server.Listen(path)) {
            // Set only once the socket listens, so the destructor removes no file this server did
            // not create.
            server.m_path = path;
            server.m_environment = "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=" + path;
        }
        return server;
    }

    // Takes the descriptor and leaves -1, so it is closed once. Declaring this also rules out
    // copying.
    SilentServer(SilentServer&& other) noexcept
        : m_socket(std::exchange(other.m_socket, -1)),
          m_path(std::move(other.m_path)),
          m_environment(std::move(other.m_environment)) {}
    // An abstract name goes away with its socket, but a socket file outlives it and has to be
    // removed.
    ~SilentServer() {
        if (m_socket >= 0) {
            close(m_socket);
        }
        if (!m_path.empty()) {
            std::filesystem::remove(m_path);
        }
    }

    const std::string& Environment() const { return m_environment; }
    const std::string& Path() const { return m_path; }

  private:
    SilentServer() = default;

    // Nothing ever calls accept: the kernel completes connections from the backlog by itself, so a
    // client connects and then waits for an answer in vain.
    bool Listen(const std::string& address) {
        // Close-on-exec keeps the started program from inheriting the listening socket.
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        address.copy(where.sun_path, sizeof(where.sun_path) - 1);
        // In an abstract name every counted byte belongs to the name, so no terminator is added; a
        // file path counts its own. For display 3345 that is 2 bytes before sun_path, 1 null and
        // 20 characters: 23.
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) +
                                                   address.size() + (address[0] == '\0' ? 0 : 1));
        if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&where), length) != 0 ||
            listen(socket, 8) != 0) {
            // ForX may call this many times, so a failed try must not keep its descriptor.
            if (socket >= 0) {
                close(socket);
            }
            return false;
        }
        m_socket = socket;
        return true;
    }

    int m_socket = -1;
    std::string m_path;
    std::string m_environment;
};

// Connected and never answered is not "could not connect": the line says
// which server took the connection.
TEST(SilentDisplayTest, XServerIsNamedAsNotAnswering) {
    const SilentServer server = SilentServer::ForX();
    ASSERT_FALSE(server.Environment().empty());
    // The environment, such as "DISPLAY=:3345", serves twice: as the child's setting and as the
    // text the message must quote.
    ExpectOneLineAndStatusOne(RunToFailure(server.Environment()),
                              "X 服务器（" + server.Environment() + "）接受了连接，但一直没有应答");
}

TEST(SilentDisplayTest, WaylandCompositorIsNamedAsNotAnswering) {
    const SilentServer server = SilentServer::ForWayland();
    ASSERT_FALSE(server.Environment().empty());
    // The message quotes the socket path alone, as the environment here also holds the platform
    // choice.
    ExpectOneLineAndStatusOne(RunToFailure(server.Environment()),
                              "Wayland 图形显示“" + server.Path() + "”接受了连接，但一直没有应答");
}

// On a Wayland desktop whose compositor is gone the wait is for X.
TEST(SilentDisplayTest, XAfterTheMissingCompositorIsNamedAsNotAnswering) {
    const SilentServer server = SilentServer::ForX();
    ASSERT_FALSE(server.Environment().empty());
    ExpectOneLineAndStatusOne(
        RunToFailure("WAYLAND_DISPLAY=quorlin-nowhere " + server.Environment()),
        "X 服务器（" + server.Environment() + "）接受了连接，但一直没有应答");
}

}  // namespace
