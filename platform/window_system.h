// What the framework asks of the window system. The framework's classes
// (CWnd, CDialog, CWinApp, data exchange, CMenu, CPaintDC, CString's string
// table) are written once on these operations; each backend folder under
// platform/ implements all of them for its system, and the build links
// exactly one. Texts cross this line as byte text in GBK, whatever the
// system's own encoding is.
#pragma once

#include <string>
#include <string_view>

#include "platform/win_types.h"

class CDialog;
class CWnd;

namespace ws {

// The object whose message map a window's messages pass through first.
CWnd* AttachedObject(HWND window);
void AttachObject(HWND window, CWnd* object);

// Sends a message to the window: through the attached object's WindowProc
// (and so its message map), then the window's default processing.
LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// What the window system does with a message that nobody handled.
LRESULT DefaultProcessing(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void SetText(HWND window, std::string_view text);
std::string Text(HWND window);

// The topmost modal dialog, which holds the keyboard focus, or nullptr.
HWND FocusedDialog();

// The dialog's first control with this id, or nullptr.
HWND DialogItem(HWND dialog, int id);
void Focus(HWND window);
bool IsMinimised(HWND window);
RECT ClientArea(HWND window);
// The window's system menu, or nullptr.
HMENU SystemMenu(HWND window);
bool AddMenuItem(HMENU menu, UINT flags, UINT_PTR id, std::string_view text);

// A modal message box; caption is the title bar's text. The framework's
// AfxShowMessageBox decides its owner and is what everyone else calls.
int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type);

// Runs dialog as a modal dialog from its template, owned by owner (or by no
// window): the backend attaches the dialog object to the new window, calls
// its OnInitDialog, gives the focus to the first tab stop when that returns
// TRUE, centres a template placed at (0, 0), and runs until EndModalDialog.
// Returns that result, or -1 when there is no such template.
INT_PTR RunModalDialog(CDialog& dialog, int templateId, HWND owner);
void EndModalDialog(HWND dialog, int result);

// Resources in the program: string-table entries as byte text (empty when
// there is none) and icons, loaded once and never destroyed.
std::string LoadStringResource(UINT id);
HICON LoadIconResource(int id);

// Painting: the context of one WM_PAINT in progress on the window, whatever
// may draw on it; End takes it back.
HDC BeginPainting(HWND window);
void EndPainting(HWND window, HDC context);
bool PaintIcon(HDC context, int x, int y, HICON icon);

// The system's help engine, asked for one context of a help file; what the
// user sees when it cannot answer is the framework's to say.
enum class HelpAnswer { Shown, FileMissing, EngineMissing };
HelpAnswer AskHelpEngine(HWND mainWindow, const std::string& helpFile, UINT command,
                         DWORD_PTR data);

// The running executable's path, in the file system's encoding, and a file
// name turned into byte text for showing.
std::string ExecutablePath();
std::string FileNameToText(std::string_view fileName);

// The message loop of an application that keeps running after InitInstance.
void RunMessageLoop();

// From before InitInstance to after ExitInstance, while the application's
// dialogs may be up: what the backend must arm for that time.
void BeginApplicationRun();
void EndApplicationRun();

}  // namespace ws
