// The hands and eyes of the application suite: what a person does to the
// program's windows and what they see, in words that fit every window system.
// Each backend's test folder implements it on its system (tests/qt/driver.cpp,
// tests/win32/driver.cpp, tests/web/driver.cpp), and each of the three builds runs
// the suite; the suite itself never sees a system's headers.
// Texts are UTF-8 here, whatever the system's own encoding is.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend_interface/neutral_types.h"

namespace driver {

// What a dialog run by the suite answers when the script left it open.
inline constexpr std::intptr_t kLeftOpen = -2;

// A window as the system shows it (a widget, an HWND): opaque to the suite.
class Shown;

// The system's window behind one of the framework's handles.
Shown* ShownOf(ws::Window* window);

// Runs action once from the event loop, as soon as the loop that runs next
// gets to it (a modal dialog's own loop, say).
void RunSoon(std::function<void()> action);
// Processes the thread's events, as a modal loop does, until done or a
// deadline of a few seconds; answers done().
bool PumpUntil(const std::function<bool()>& done);

// Does action, and hands the first modal dialog or message box that opens
// meanwhile to handler, inside that window's own loop; closes it afterwards
// unless the handler did. False when none opened.
bool OnNextModal(const std::function<void()>& action, const std::function<void(Shown&)>& handler);
// Closes every modal window left open above base, innermost first, each a
// failure of the test.
void CloseModalsAbove(Shown& base);

bool IsVisible(Shown& window);
// Whether the window would take the user's input now: no modal window of the
// program above it, and not disabled.
bool TakesInput(Shown& window);
// The window a dialog or message box belongs to, or nullptr.
Shown* Owner(Shown& window);
// Waits until the window is the active one; answers whether it became so.
bool WaitActive(Shown& window);

// Frames in screen pixels, title bar included.
ws::Rect Frame(Shown& window);
ws::Rect WorkArea();
void MoveTo(Shown& window, int x, int y);

std::string Caption(Shown& window);
std::string ItemText(Shown& dialog, int id);
bool IsChecked(Shown& dialog, int id);
// The static texts of a dialog, in their order.
std::vector<std::string> Labels(Shown& dialog);
// The id of the dialog's control that has the keyboard focus, or 0.
int FocusedItem(Shown& dialog);
// The field's selection, in characters from the start.
std::pair<int, int> Selection(Shown& dialog, int id);
void Select(Shown& dialog, int id, int start, int end);

// A message box as one line: caption | text | icon | buttons, the icon as
// "no icon", "exclamation" or "other icon" and the buttons by their commands
// ("OK", "Cancel"), so that the line means the same on every system.
std::string Describe(Shown& box);
// A button's command by the window system's number for it (1 OK, 2 Cancel).
inline const char* CommandName(int command) {
    return command == 1 ? "OK" : command == 2 ? "Cancel" : "other";
}

// The system menu's entries, "-" for a separator, with their command ids.
struct MenuEntry {
    std::string text;
    std::uintptr_t id;
};
std::vector<MenuEntry> SystemMenu(Shown& window);

// The running program's file, as the system names it.
std::string ExecutablePath();

// A person's hands. Keys go to the focused window of the active one.
enum class Key { Tab, Return, KeypadEnter, Escape, Space, Backspace, F1, F4, A, V, Y };
enum Modifiers : unsigned { kNoModifier = 0, kShift = 1, kControl = 2, kAlt = 4 };
void Press(Key key, unsigned modifiers = kNoModifier);
// Text typed on the keyboard, one character after another.
void Type(std::string_view text);
// What an input method commits, as Chinese is typed.
void Commit(std::string_view text);
void Focus(Shown& dialog, int id);
void Click(Shown& dialog, int id);
// The title bar's close button, and the Close entry of the system menu.
void PressCloseButton(Shown& window);
void ChooseCloseFromSystemMenu(Shown& window);
// The system menu opened from the keyboard, and its last entry chosen there: Up from
// where it opens, then Enter. (By its key, the program's About entry is not always the
// one chosen: Wine puts its own "关于 Wine(A)" before it.)
void ChooseLastFromSystemMenu(Shown& window);
void SetClipboard(std::string_view text);

}  // namespace driver
