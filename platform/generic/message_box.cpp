/*
 * Builds a one-button box on DialogWindow and turns its button commands into a result.
 * RunMessageBox constructs the box, runs it until it ends and reads the result while the box still
 * exists. In between, clicks and dialog keys arrive as WM_COMMAND in DefaultProcessing, which ends
 * the box with the command to answer.
 */
#include "platform/generic/message_box.h"

#include "platform/rules/system_texts.h"

namespace {

toolkit::BoxIcon IconOf(unsigned type) {
    // The icon is one value within the mask, not separate flags: MB_ICONEXCLAMATION (0x30)
    // contains the bits of MB_ICONHAND (0x10) and MB_ICONQUESTION (0x20), so the masked value is
    // compared whole.
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND:
            return toolkit::BoxIcon::Hand;
        case MB_ICONQUESTION:
            return toolkit::BoxIcon::Question;
        case MB_ICONEXCLAMATION:
            return toolkit::BoxIcon::Exclamation;
        case MB_ICONASTERISK:
            return toolkit::BoxIcon::Asterisk;
        default:
            return toolkit::BoxIcon::None;
    }
}

toolkit::Peer* CreateBox(DialogWindow* owner) {
    return toolkit::CreateWindow(toolkit::WindowKind::MessageBox,
                                 owner != nullptr ? owner->Peer() : nullptr, ProgramFace(), 0, 0,
                                 true);
}

}  // namespace

MessageBoxWindow::MessageBoxWindow(DialogWindow* owner, std::u16string_view text,
                                   std::u16string_view caption, unsigned type)
    : DialogWindow(CreateBox(owner), 0, owner, true, {true, 0, 0}),
      // A box without a Cancel button answers its OK to Escape and the close button.
      m_cancelCommand(IDOK) {
    SetResourceText(caption);
    toolkit::FillMessageBox(Peer(), IconOf(type), text);
    // MB_OK is the only kind the program asks for: one "确定" button, the default one,
    // which has the focus when the box opens.
    const std::u16string ok = FromUtf8(FindSystemText(IDS_BUTTON_OK));
    toolkit::Peer* const button = toolkit::AddBoxButton(Peer(), ok);
    // The button has to be among the controls before Item(IDOK) looks it up and FocusFirstTabStop
    // searches for a stop.
    AddControl(std::make_unique<PushButton>(button, IDOK, *this, true));
    Item(IDOK)->SetResourceText(ok);
    SetDefaultId(IDOK);
    toolkit::SetCopyText(Peer(), text);
    FocusFirstTabStop();
}

// Boxes can be stacked, so this climbs past each to the first real dialog; without one, the box
// itself is the target.
DialogWindow& MessageBoxWindow::HelpTarget() {
    DialogWindow* window = Owner();
    while (window != nullptr && window->IsMessageBox()) {
        window = window->Owner();
    }
    return window != nullptr ? *window : *this;
}

LRESULT MessageBoxWindow::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        const int command = LOWORD(wParam);
        // No button here has the id IDCANCEL, so without this case Escape would find no item and
        // leave the box open.
        if (command == IDCANCEL) {
            End(m_cancelCommand);
        } else if (Item(command) != nullptr) {
            End(command);
        }
        return 0;
    }
    return DialogWindow::DefaultProcessing(message, wParam, lParam);
}

int RunMessageBox(DialogWindow* owner, std::u16string_view text, std::u16string_view caption,
                  unsigned type) {
    MessageBoxWindow box(owner, text, caption, type);
    box.RunModal();
    // A loop that stopped without End has no button's command to give and counts as cancelled.
    return box.Ended() ? box.Result() : IDCANCEL;
}
