// Modal dialogs run by the system's dialog manager from the templates compiled
// into the executable; the dialog object joins its window at WM_INITDIALOG.
#include <vector>

#include "platform/backend_interface/window_events.h"
#include "platform/backend_interface/window_system.h"
#include "platform/win32/byte_limit_edit.h"
#include "platform/win32/dialog_face.h"
#include "platform/win32/frame_placement.h"
#include "platform/win32/handles.h"
#include "platform/win32/program_module.h"

namespace {

struct ModalStart {
    CDialog* dialog;
    bool centre;
    // Set once the dialog manager has made the window, which then runs modal.
    bool running = false;
};

// The running modal dialogs of this thread, innermost last.
std::vector<HWND> g_modalDialogs;

struct Resource {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

// RT_DIALOG for the W functions: with UNICODE off, RT_DIALOG itself is spelled for
// the A functions.
const LPCWSTR kDialogResourceType = MAKEINTRESOURCEW(5);

Resource DialogResource(int templateId) {
    HRSRC found = FindResourceW(ProgramModule(), MAKEINTRESOURCEW(templateId), kDialogResourceType);
    HGLOBAL loaded = found != nullptr ? LoadResource(ProgramModule(), found) : nullptr;
    if (loaded == nullptr) {
        return {};
    }
    return {static_cast<const unsigned char*>(LockResource(loaded)),
            SizeofResource(ProgramModule(), found)};
}

BOOL CALLBACK SubclassEdit(HWND child, LPARAM) {
    wchar_t className[16] = {};
    GetClassNameW(child, className, 16);
    if (lstrcmpiW(className, L"Edit") == 0) {
        SubclassByteLimitEdit(child);
    }
    return TRUE;
}

INT_PTR CALLBACK StartDialog(HWND window, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) {
        // The dialog's own messages reach its object before the dialog manager.
        return FALSE;
    }
    auto* start = reinterpret_cast<ModalStart*>(lParam);
    g_modalDialogs.push_back(window);
    start->running = true;
    EnumChildWindows(window, SubclassEdit, 0);
    if (start->centre) {
        PlaceCentred(window, GetWindow(window, GW_OWNER));
    }
    // TRUE: the dialog manager focuses the first tab stop.
    return ws::DialogCreated(*start->dialog, Handle(window)) ? TRUE : FALSE;
}

}  // namespace

std::intptr_t ws::RunModalDialog(CDialog& dialog, int templateId, Window* owner, bool centre) {
    const Resource resource = DialogResource(templateId);
    if (resource.data == nullptr) {
        return -1;
    }
    ModalStart start{&dialog, centre};
    const std::vector<unsigned char> withFace = WithInstalledFace(resource.data, resource.size);
    const auto* dialogTemplate =
        reinterpret_cast<LPCDLGTEMPLATEW>(withFace.empty() ? resource.data : withFace.data());
    const INT_PTR result =
        DialogBoxIndirectParamW(ProgramModule(), dialogTemplate, SystemHandle(owner), StartDialog,
                                reinterpret_cast<LPARAM>(&start));
    // Inner runs have ended before this one, so its window is the innermost.
    if (start.running) {
        g_modalDialogs.pop_back();
    }
    return result;
}

void ws::EndModalDialog(Window* dialog, int result) {
    EndDialog(SystemHandle(dialog), result);
}

ws::Window* ws::ActiveWindow() {
    return Handle(GetActiveWindow());
}

ws::Window* ws::FocusedDialog() {
    // The dialog manager's modal loops nest: the innermost one holds the input.
    return g_modalDialogs.empty() ? nullptr : Handle(g_modalDialogs.back());
}
