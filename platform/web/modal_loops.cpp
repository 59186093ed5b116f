#include "platform/web/modal_loops.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/generic/toolkit_events.h"
#include "platform/generic/window_record.h"
#include "platform/web/dom.h"
#include "platform/web/event_pump.h"
#include "platform/web/peers.h"

namespace {

struct Loop {
    int window;
    bool ended;
};

std::vector<Loop>& Loops() {
    static auto* const loops = new std::vector<Loop>;
    return *loops;
}

std::map<int, int>& Owners() {
    static auto* const owners = new std::map<int, int>;
    return *owners;
}

OpenedObserver g_openedObserver = nullptr;

bool Ended(int window) {
    for (const Loop& loop : Loops()) {
        if (loop.window == window) {
            return loop.ended;
        }
    }
    return true;
}

}  // namespace

OpenedObserver SetOpenedObserver(OpenedObserver observer) {
    return std::exchange(g_openedObserver, observer);
}

void RunLoop(int window) {
    Loops().push_back({window, false});
    qd_open_window(window);
    toolkit::Shown(PeerOf(window));
    if (ws::Window* record = ws::Window::FromPeer(PeerOf(window));
        record != nullptr && g_openedObserver != nullptr) {
        g_openedObserver(*record);
    }
    while (!Ended(window)) {
        PumpEvent(-1);
    }
    for (auto at = Loops().begin(); at != Loops().end(); ++at) {
        if (at->window == window) {
            Loops().erase(at);
            break;
        }
    }
    // Hidden at once, as an ended dialog is; its element goes with the record.
    qd_close_window(window);
}

void EndLoop(int window) {
    for (Loop& loop : Loops()) {
        if (loop.window == window) {
            loop.ended = true;
        }
    }
}

void NoteOwner(int window, int owner) {
    Owners()[window] = owner;
}

void ForgetOwner(int window) {
    Owners().erase(window);
}

bool IsTopWindow(int handle) {
    return Owners().count(handle) != 0;
}

bool HasOwner(int window) {
    const auto found = Owners().find(window);
    return found != Owners().end() && found->second != 0;
}
