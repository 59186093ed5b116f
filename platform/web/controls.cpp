#include "platform/web/controls.h"

#include "platform/web/dom.h"

void Control::ReportClick() {
    m_dialog.Send(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(Id()), BN_CLICKED),
                  reinterpret_cast<LPARAM>(static_cast<ws::Window*>(this)));
}

void CheckBox::Toggle() {
    qd_set_checked(Element(), qd_is_checked(Element()) == 0 ? 1 : 0);
    ReportClick();
}

LRESULT CheckBox::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case BM_GETCHECK:
            return qd_is_checked(Element()) != 0 ? BST_CHECKED : BST_UNCHECKED;
        case BM_SETCHECK:
            qd_set_checked(Element(), wParam == BST_CHECKED ? 1 : 0);
            return 0;
        default:
            return ws::Window::DefaultProcessing(message, wParam, lParam);
    }
}
