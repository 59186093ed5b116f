// The dialog manager's window itself: the modal stack it runs on, its place, and how
// the window system finds it and its controls. Its other jobs each have a file named
// dialog_window_*.cpp.
#include "platform/generic/dialog_window.h"

#include <utility>

#include "platform/rules/system_texts.h"
#include "platform/rules/window_placement.h"

namespace {

DialogWindow* g_innermost = nullptr;

}  // namespace

DialogWindow& DialogOf(const Control& control) {
    return static_cast<DialogWindow&>(*control.Parent());
}

DialogWindow* WindowOf(ws::Window* record) {
    if (auto* control = dynamic_cast<Control*>(record)) {
        return &DialogOf(*control);
    }
    return dynamic_cast<DialogWindow*>(record);
}

toolkit::Face ProgramFace() {
    return {u"宋体", 9, 0, false};
}

toolkit::Face TemplateFace(const DialogTemplate& dialogTemplate) {
    return {FromUtf8(dialogTemplate.fontFace), dialogTemplate.pointSize, dialogTemplate.weight,
            dialogTemplate.italic};
}

DialogWindow::DialogWindow(toolkit::Peer* peer, int id, DialogWindow* owner, bool systemMenu,
                           Placement placement)
    : ws::Window(peer, id, nullptr),
      m_owner(owner),
      m_hasSystemMenu(systemMenu),
      m_placement(placement),
      // What a modal frame's system menu offers: it cannot be resized, minimised or
      // maximised.
      m_systemMenuItems{{
          {MF_STRING, SC_MOVE, FindSystemText(IDS_SYSTEM_MOVE)},
          {MF_STRING, SC_CLOSE, FindSystemText(IDS_SYSTEM_CLOSE)},
      }} {}

DialogWindow::~DialogWindow() {
    if (g_innermost == this) {
        g_innermost = m_below;
    }
    // The controls' records go before the window's peer takes their peers with it, and
    // the window's own record before its peer: nothing reaches a record whose peer is
    // half gone.
    m_controls.clear();
    toolkit::Peer* const peer = Peer();
    Forget();
    toolkit::DestroyWindow(peer);
}

DialogWindow* DialogWindow::Innermost() {
    return g_innermost;
}

Control* DialogWindow::Item(int id) const {
    for (const std::unique_ptr<Control>& control : m_controls) {
        if (control->Id() == id) {
            return control.get();
        }
    }
    return nullptr;
}

HMENU DialogWindow::SystemMenu() {
    return m_hasSystemMenu ? &m_systemMenuItems : nullptr;
}

void DialogWindow::AddControl(std::unique_ptr<Control> control) {
    m_controls.push_back(std::move(control));
}

void DialogWindow::ShowCaption(std::u16string_view caption) {
    toolkit::SetText(Peer(), caption);
}

void DialogWindow::End(int result) {
    m_ended = true;
    m_result = result;
    if (m_running) {
        toolkit::EndModal(Peer());
    }
}

void DialogWindow::RunModal() {
    if (m_ended) {
        return;
    }
    Place();
    m_below = std::exchange(g_innermost, this);
    m_running = true;
    // The window under this one takes its focus back where it was when this one closes,
    // as an owner does when it is activated again.
    toolkit::Peer* const focusBefore = toolkit::Focused();
    toolkit::RunModal(Peer());
    m_running = false;
    g_innermost = m_below;
    DialogWindow* const top = g_innermost;
    if (top == nullptr) {
        return;
    }
    ws::Window* const before = ws::Window::FromPeer(focusBefore);
    if (before != nullptr && WindowOf(before) == top && toolkit::IsEnabled(focusBefore)) {
        toolkit::Focus(focusBefore);
    } else if (WindowOf(ws::Window::FromPeer(toolkit::Focused())) != top) {
        // Its keys still reach it, wherever the focus was.
        toolkit::Focus(top->Peer());
    }
}

void DialogWindow::Shown() {
    if (!m_focusFirstTabStop) {
        return;
    }
    m_focusFirstTabStop = false;
    MoveFocus(false, std::nullopt);
}

void DialogWindow::Place() {
    const ws::Rect frame = toolkit::Frame(Peer());
    const long width = frame.right - frame.left;
    const long height = frame.bottom - frame.top;
    const ws::Rect workArea = toolkit::WorkArea(Peer());
    FramePosition position{};
    if (m_placement.centre) {
        // Over the owner's frame while it is there to see, otherwise in the work area.
        const bool ownerShown = m_owner != nullptr && toolkit::IsVisible(m_owner->Peer()) &&
                                !toolkit::IsMinimised(m_owner->Peer());
        const ws::Rect ownerFrame = ownerShown ? toolkit::Frame(m_owner->Peer()) : ws::Rect{};
        position =
            CentredFramePosition(width, height, workArea, ownerShown ? &ownerFrame : nullptr);
    } else {
        const toolkit::Point origin =
            m_owner != nullptr ? toolkit::ClientOrigin(m_owner->Peer()) : toolkit::Point{0, 0};
        position = TemplateFramePosition(width, height, origin.x + m_placement.x,
                                         origin.y + m_placement.y, workArea);
    }
    toolkit::MoveFrame(Peer(), position.x, position.y);
}

void DialogWindow::KeepInWorkArea() {
    const ws::Rect frame = toolkit::Frame(Peer());
    const FramePosition kept =
        TemplateFramePosition(frame.right - frame.left, frame.bottom - frame.top, frame.left,
                              frame.top, toolkit::WorkArea(Peer()));
    if (kept.x != frame.left || kept.y != frame.top) {
        toolkit::MoveFrame(Peer(), kept.x, kept.y);
    }
}

void DialogWindow::SendCommand(UINT id) {
    Send(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
         reinterpret_cast<LPARAM>(static_cast<ws::Window*>(Item(static_cast<int>(id)))));
}

void DialogWindow::SetDefaultId(UINT id) {
    m_defaultId = id;
    ShowDefaultButton();
}

void DialogWindow::ShowDefaultButton() {
    for (const std::unique_ptr<Control>& control : m_controls) {
        if (dynamic_cast<PushButton*>(control.get()) != nullptr) {
            toolkit::ShowDefault(control->Peer(), static_cast<UINT>(control->Id()) == m_defaultId);
        }
    }
}

std::u16string ws::Menu::Item::Shown() const {
    if (const auto* bytes = std::get_if<std::string>(&text)) {
        return FromAnsi(*bytes);
    }
    return FromUtf8(*std::get_if<const char*>(&text));  // get_if: nothing here can throw
}
