#include "platform/qt/start_up/held_stderr.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace {

int g_realStderr = -1;

}  // namespace

int HoldStderr() {
    const int held = memfd_create("quorlin-start-up", MFD_CLOEXEC);
    if (held < 0) {
        return -1;
    }
    std::fflush(stderr);
    g_realStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (g_realStderr < 0 || dup2(held, STDERR_FILENO) < 0) {
        if (g_realStderr >= 0) {
            close(g_realStderr);
            g_realStderr = -1;
        }
        close(held);
        return -1;
    }
    return held;
}

void StopHoldingStderr() {
    if (g_realStderr >= 0) {
        std::fflush(stderr);
        dup2(g_realStderr, STDERR_FILENO);
        close(g_realStderr);
        g_realStderr = -1;
    }
}

void ReleaseHeldStderr(int held, bool pass) {
    StopHoldingStderr();
    if (held < 0) {
        return;
    }
    if (!pass) {
        close(held);
        return;
    }
    std::array<char, 4096> chunk{};
    off_t offset = 0;
    for (;;) {
        const ssize_t got = pread(held, chunk.data(), chunk.size(), offset);
        if (got <= 0) {
            break;
        }
        offset += got;
        std::fwrite(chunk.data(), 1, static_cast<std::size_t>(got), stderr);
    }
    std::fflush(stderr);
    close(held);
}

int HeldRealStderr() {
    return g_realStderr;
}
