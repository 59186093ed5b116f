#include "platform/web/top_window.h"

#include <map>
#include <utility>

#include "platform/rules/window_placement.h"
#include "platform/web/controls.h"

namespace {

TopWindow* g_innermost = nullptr;

struct Posted {
    void (*action)(void*);
    void* data;
};

std::map<int, Posted>& PostedActions() {
    static auto* const posted = new std::map<int, Posted>;
    return *posted;
}

int g_lastPosted = 0;
OpenedObserver g_openedObserver = nullptr;
// The open menu's answer: -1 while it is open, then the entry's command (0: none).
int g_menuChoice = 0;

// The window an event is for: the one whose element it names, or the window
// of the control it names, or the window the element sits in (a box's button).
TopWindow* TargetOf(const dom::Event& event) {
    ws::Window* record = ws::Window::FromElement(event.handle);
    if (auto* control = dynamic_cast<Control*>(record)) {
        return dynamic_cast<TopWindow*>(&control->Dialog());
    }
    if (record == nullptr) {
        record = ws::Window::FromElement(qd_window_of(event.handle));
    }
    return dynamic_cast<TopWindow*>(record);
}

}  // namespace

TopWindow::~TopWindow() {
    if (g_innermost == this) {
        g_innermost = m_below;
    }
}

TopWindow* TopWindow::Innermost() {
    return g_innermost;
}

void TopWindow::End(int result) {
    m_ended = true;
    m_result = result;
}

void TopWindow::RunModal() {
    if (m_ended) {
        return;
    }
    Place();
    m_below = std::exchange(g_innermost, this);
    m_running = true;
    // The window under this one takes its focus back where it was when this closes,
    // as an owner does when it is activated again.
    const int focusBefore = qd_focused();
    qd_open_window(Element());
    Opened();
    if (g_openedObserver != nullptr) {
        g_openedObserver(*this);
    }
    while (!m_ended) {
        PumpEvent(-1);
    }
    m_running = false;
    g_innermost = m_below;
    // Hidden at once, as an ended dialog is; its element goes with the record.
    qd_close_window(Element());
    qd_restore_focus(focusBefore);
}

ws::Rect TopWindow::Frame() const {
    std::int32_t edges[4] = {};
    qd_frame(Element(), edges);
    return {edges[0], edges[1], edges[2], edges[3]};
}

ws::Rect TopWindow::WorkArea() {
    std::int32_t edges[4] = {};
    qd_work_area(edges);
    return {edges[0], edges[1], edges[2], edges[3]};
}

void TopWindow::PlaceCentred() {
    const ws::Rect frame = Frame();
    const ws::Rect ownerFrame = m_owner != nullptr ? m_owner->Frame() : ws::Rect{};
    const FramePosition position =
        CentredFramePosition(frame.right - frame.left, frame.bottom - frame.top, WorkArea(),
                             m_owner != nullptr ? &ownerFrame : nullptr);
    qd_move(Element(), static_cast<int>(position.x), static_cast<int>(position.y));
}

void TopWindow::ShowCaption(std::u16string_view caption) {
    dom::SetText(Element(), caption);
}

OpenedObserver SetOpenedObserver(OpenedObserver observer) {
    return std::exchange(g_openedObserver, observer);
}

bool PumpEvent(int milliseconds) {
    dom::Event event;
    if (!dom::NextEvent(event, milliseconds)) {
        return false;
    }
    if (event.kind == dom::kPosted) {
        const auto found = PostedActions().find(event.a);
        if (found != PostedActions().end()) {
            const Posted posted = found->second;
            PostedActions().erase(found);
            posted.action(posted.data);
        }
        return true;
    }
    if (event.kind == dom::kMenuChosen) {
        g_menuChoice = event.a;
        return true;
    }
    if (TopWindow* target = TargetOf(event)) {
        target->HandleEvent(event);
    }
    return true;
}

void PostAction(void (*action)(void*), void* data) {
    PostedActions()[++g_lastPosted] = {action, data};
    qd_post(dom::kPosted, 0, g_lastPosted);
}

int RunMenu(int x, int y) {
    g_menuChoice = -1;
    const int focusBefore = qd_focused();
    qd_menu_open(x, y);
    while (g_menuChoice < 0) {
        PumpEvent(-1);
    }
    // The menu had the focus while it was open; the window has it back before the
    // command runs.
    qd_restore_focus(focusBefore);
    return g_menuChoice;
}
