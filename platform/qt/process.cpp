#include "platform/qt/process.h"

#include <unistd.h>

#include <climits>
#include <string_view>
#include <utility>

namespace {

std::string g_executablePath;

}  // namespace

std::string ReadExecutablePath(const char* argv0) {
    // readlink(2) itself: std::filesystem's took a tenth of what the program adds
    // to a plain dialog's start-up. The kernel writes this link from a path of at
    // most a page, PATH_MAX, so a link that fills the buffer was cut short.
    std::string path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        return argv0 != nullptr ? argv0 : "";
    }
    path.resize(static_cast<std::size_t>(length));
    // A running executable that was replaced on disk still has its old name.
    constexpr std::string_view kDeleted = " (deleted)";
    if (path.ends_with(kDeleted)) {
        path.resize(path.size() - kDeleted.size());
    }
    return path;
}

const std::string& CurrentExecutablePath() {
    return g_executablePath;
}

void SetCurrentExecutablePath(std::string path) {
    g_executablePath = std::move(path);
}
