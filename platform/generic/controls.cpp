/*
 * Lets controls speak in window messages while the toolkit's peers hold their state. A check box
 * answers the check messages from its peer and leaves the rest to the base window; a static text
 * adapts its caption before the base shows it.
 */
#include "platform/generic/controls.h"

Control::Control(toolkit::Peer* peer, int id, ws::Window& dialog, bool tabStop)
    : ws::Window(peer, id, &dialog), m_tabStop(tabStop) {}

bool Control::TakesFocus() const {
    return toolkit::IsEnabled(Peer()) && toolkit::IsVisible(Peer());
}

void Control::ReportClick() {
    // The cast to ws::Window comes first because lParam keeps only an address: whoever turns it
    // back must use that same type.
    Parent()->Send(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(Id()), BN_CLICKED),
                   reinterpret_cast<LPARAM>(static_cast<ws::Window*>(this)));
}

LRESULT CheckBox::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case BM_GETCHECK:
            return toolkit::Check(Peer());
        case BM_SETCHECK:
            // Anything but the two other states is unchecked, as the system's box has it.
            toolkit::SetCheck(Peer(), wParam == BST_CHECKED         ? BST_CHECKED
                                      : wParam == BST_INDETERMINATE ? BST_INDETERMINATE
                                                                    : BST_UNCHECKED);
            return 0;
        default:
            return ws::Window::DefaultProcessing(message, wParam, lParam);
    }
}

StaticText::StaticText(toolkit::Peer* peer, int id, ws::Window& dialog, bool prefix)
    : Control(peer, id, dialog, false), m_prefix(prefix) {}

void StaticText::ShowCaption(std::u16string_view caption) {
    if (m_prefix) {
        Control::ShowCaption(caption);
        return;
    }
    // Every "&" is itself: the toolkit shows captions with their marks.
    std::u16string marked;
    // Doubling keeps the mark literal: "A&B" is passed on as "A&&B", which shows a single
    // ampersand.
    for (const char16_t unit : caption) {
        marked += unit;
        if (unit == u'&') {
            marked += u'&';
        }
    }
    Control::ShowCaption(marked);
}
