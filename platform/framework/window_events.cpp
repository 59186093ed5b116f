#include "platform/backend_interface/window_events.h"

#include "platform/backend_interface/window_system.h"
#include "platform/framework/dialog.h"
#include "platform/framework/win_app.h"
#include "platform/framework/window.h"

ws::Result ws::DeliverMessage(CWnd& object, Message message, WParam wParam, LParam lParam) {
    return object.WindowProc(message, wParam, lParam);
}

void ws::WindowDestroyed(CWnd& object, Window* window) {
    // The object outlives its window: it must not keep a handle to a dead one.
    if (object.m_hWnd == window) {
        object.m_hWnd = nullptr;
    }
}

bool ws::DialogCreated(CDialog& dialog, Window* window) {
    dialog.m_hWnd = window;
    AttachObject(window, &dialog);
    return dialog.OnInitDialog() != FALSE;
}

bool ws::HelpKeyPressed(Window* dialog, unsigned modifiers) {
    // The class library's rule: Shift+F1 and the like are not the help key.
    if (modifiers != 0) {
        return false;
    }
    // Help is the application's: it goes to the main window, whose message map
    // passes it on; OnHelp asks which dialog holds the focus.
    CWnd* main = AfxGetMainWnd();
    Send(main != nullptr && main->m_hWnd != nullptr ? main->m_hWnd : dialog, WM_COMMAND, ID_HELP,
         0);
    return true;
}
