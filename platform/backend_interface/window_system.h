// What the framework asks of the window system. The framework's classes
// (CWnd, CDialog, CWinApp, data exchange, CMenu, CPaintDC, CString's string
// table) are written once on these operations; each backend folder under
// platform/ implements all of them for its system, and the build links
// exactly one. Texts cross this line as byte text in GBK, whatever the
// system's own encoding is. Only the neutral types of neutral_types.h
// cross it, so that a backend implements it beside its system's headers;
// messages and their parameters carry the window system's own numbers.
#pragma once

#include <string>
#include <string_view>

#include "platform/backend_interface/neutral_types.h"

class CDialog;
class CWnd;

namespace ws {

// Starts the system's side for this process; it returns only with the
// platform ready, or ends the process with one line on stderr (on Linux,
// without a display). Stop undoes it.
void StartPlatform(int& argc, char** argv);
void StopPlatform();

// The object whose message map a window's messages pass through first.
CWnd* AttachedObject(Window* window);
void AttachObject(Window* window, CWnd* object);

// Sends a message to the window: through the attached object's WindowProc
// (and so its message map), then the window's default processing.
Result Send(Window* window, Message message, WParam wParam, LParam lParam);
// What the window system does with a message that nobody handled.
Result DefaultProcessing(Window* window, Message message, WParam wParam, LParam lParam);

void SetText(Window* window, std::string_view text);
std::string Text(Window* window);

// The topmost modal dialog, which holds the keyboard focus, or nullptr.
Window* FocusedDialog();
// The thread's active window, whoever made it (a box of the system's own among them),
// or nullptr when the thread has none.
Window* ActiveWindow();

// The dialog's first control with this id, or nullptr.
Window* DialogItem(Window* dialog, int id);
void Focus(Window* window);
bool IsMinimised(Window* window);
Rect ClientArea(Window* window);
// The window's system menu, or nullptr.
Menu* SystemMenu(Window* window);
bool AddMenuItem(Menu* menu, unsigned flags, std::uintptr_t id, std::string_view text);

// GetSystemMetrics' answer for this index.
int SystemMetric(int index);

// A modal message box; caption is the title bar's text, type the MB_ flags.
// The framework's AfxShowMessageBox decides its owner and is what everyone
// else calls.
int ShowMessageBox(Window* owner, std::string_view text, std::string_view caption, unsigned type);

// Runs dialog as a modal dialog from its template, owned by owner (or by no
// window): once the window and its controls exist, the backend tells the
// framework (DialogCreated in window_events.h), gives the focus to the first
// tab stop when that answers true, centres the window when asked to (where
// window_placement.h says) or else puts it where the template says, and runs
// until EndModalDialog. Returns that result, or -1 when there is no such
// template.
std::intptr_t RunModalDialog(CDialog& dialog, int templateId, Window* owner, bool centre);
void EndModalDialog(Window* dialog, int result);

// Resources in the program: string-table entries as byte text (empty when
// there is none) and icons, loaded once and never destroyed.
std::string LoadStringResource(unsigned id);
const Icon* LoadIconResource(int id);

// Painting: the context of one WM_PAINT in progress on the window, whatever
// may draw on it; End takes it back.
PaintContext* BeginPainting(Window* window);
void EndPainting(Window* window, PaintContext* context);
bool PaintIcon(PaintContext* context, int x, int y, const Icon* icon);

// The system's help engine, asked for one context of a help file that exists: true
// when it shows it. What the user sees when it cannot is the framework's to say.
bool AskHelpEngine(Window* mainWindow, const std::string& helpFile, unsigned command,
                   std::uintptr_t data);

// The running executable's path, in the file system's encoding, and a file
// name turned into byte text for showing.
std::string ExecutablePath();
// Whether there is a file (or folder) at this path, in the same encoding.
bool FileExists(const std::string& path);
std::string FileNameToText(std::string_view fileName);

// The message loop of an application that keeps running after InitInstance.
void RunMessageLoop();

// From before InitInstance to after ExitInstance, while the application's
// dialogs may be up: what the backend must arm for that time.
void BeginApplicationRun();
void EndApplicationRun();

}  // namespace ws
