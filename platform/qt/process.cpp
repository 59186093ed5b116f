#include "platform/qt/process.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

std::string g_executablePath;

}  // namespace

std::string ReadExecutablePath(const char* argv0) {
    std::error_code error;
    std::string path = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error || path.empty()) {
        return argv0 != nullptr ? argv0 : "";
    }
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
