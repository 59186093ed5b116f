// The dialog manager's windows as windows drawn in the page, and their modal loops.
#include <string>

#include "platform/generic/toolkit.h"
#include "platform/generic/toolkit_events.h"
#include "platform/generic/window_record.h"
#include "platform/rules/mnemonics.h"
#include "platform/rules/system_texts.h"
#include "platform/web/dom.h"
#include "platform/web/face_families.h"
#include "platform/web/icon_record.h"
#include "platform/web/modal_loops.h"
#include "platform/web/peers.h"
#include "platform/web/reading_orders.h"
#include "platform/web/web_strings.h"

namespace {

ws::Rect RectOf(const std::int32_t (&edges)[4]) {
    return {edges[0], edges[1], edges[2], edges[3]};
}

}  // namespace

toolkit::Peer* toolkit::CreateWindow(WindowKind kind, Peer* owner, const Face& face,
                                     int clientWidth, int clientHeight, bool closeButton) {
    // The close button is named as the system menu's Close, without its key and shortcut.
    const std::u16string close = WithoutMnemonic(FromUtf8(FindSystemText(IDS_SYSTEM_CLOSE)));
    const std::u16string label = close.substr(0, close.find(u'\t'));
    const std::u16string menu = FromUtf8(FindWebString(IDS_WINDOW_MENU));
    const int handle =
        qd_create_window(u"", kind == WindowKind::MessageBox ? 1 : 0, clientWidth, clientHeight,
                         closeButton ? label.c_str() : nullptr, menu.c_str());
    SetFace(handle, face);
    NoteOwner(handle, owner != nullptr ? HandleOf(owner) : 0);
    return PeerOf(handle);
}

void toolkit::DestroyWindow(Peer* window) {
    ForgetOwner(HandleOf(window));
    ForgetControlPlaces(HandleOf(window));
    qd_destroy(HandleOf(window));
}

void toolkit::SetWindowIcons(Peer* window, const ws::Icon* titleBar, const ws::Icon*) {
    // A page has no task switcher of its own: the title bar's icon is all it shows.
    qd_set_window_icon(HandleOf(window), titleBar != nullptr ? titleBar->image : 0);
}

ws::Rect toolkit::Frame(Peer* window) {
    std::int32_t edges[4] = {};
    qd_frame(HandleOf(window), edges);
    return RectOf(edges);
}

ws::Rect toolkit::WorkArea(Peer*) {
    std::int32_t edges[4] = {};
    qd_work_area(edges);
    return RectOf(edges);
}

toolkit::Point toolkit::ClientOrigin(Peer* window) {
    std::int32_t origin[2] = {};
    qd_client_origin(HandleOf(window), origin);
    return {origin[0], origin[1]};
}

ws::Rect toolkit::ClientArea(Peer* window) {
    std::int32_t size[2] = {};
    qd_client_size(HandleOf(window), size);
    return {0, 0, size[0], size[1]};
}

void toolkit::MoveFrame(Peer* window, long x, long y) {
    qd_move(HandleOf(window), static_cast<int>(x), static_cast<int>(y));
}

bool toolkit::IsMinimised(Peer*) {
    // A page is never minimised; its tab may only be hidden.
    return false;
}

void toolkit::EraseBackground(Peer*, ws::PaintContext*) {}

void toolkit::RunModal(Peer* window) {
    RunLoop(HandleOf(window));
}

void toolkit::EndModal(Peer* window) {
    EndLoop(HandleOf(window));
}

void toolkit::StartMove(Peer* window) {
    // A page has no move of its own: the dialog manager's keys move the window, as the
    // system menu's Move does on Windows, while the page gives every key to the move.
    qd_start_move(HandleOf(window));
    toolkit::KeyboardMoveStarted(window);
}

void toolkit::EndMove(Peer* window) {
    qd_end_move(HandleOf(window));
}

void toolkit::FillMessageBox(Peer* box, BoxIcon icon, std::u16string_view text) {
    const std::u16string terminated(text);
    qd_fill_box(HandleOf(box), terminated.c_str(), static_cast<int>(icon));
}

toolkit::Peer* toolkit::AddBoxButton(Peer* box, std::u16string_view caption) {
    const std::u16string terminated(caption);
    return PeerOf(qd_add_box_button(HandleOf(box), terminated.c_str()));
}

void toolkit::SetCopyText(Peer* window, std::u16string_view text) {
    const std::u16string terminated(text);
    qd_set_copy_text(HandleOf(window), terminated.c_str());
}
