// What the dialog manager asks of a toolkit that has none of its own (Qt Widgets,
// the page's DOM): mechanics only. Make a window or a control of a kind at a
// rectangle, set and read its text and selection, focus, enable and show it, open a
// pop-up menu, run a modal loop with the windows under it inert, measure a face,
// give the refusal cue and offer the clipboard a text. Every decision is the dialog manager's
// (platform/generic/); a toolkit carries it out and tells it what the user did
// through toolkit_events.h. Each backend folder implements this once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend_interface/neutral_types.h"

namespace toolkit {

// A toolkit's widget or element. Opaque here: only its toolkit knows what it is.
struct Peer;

enum class WindowKind { Dialog, MessageBox };
enum class ControlKind { PushButton, CheckBox, EditField, StaticText, StaticIcon };
// The system's own icons of a message box, by the MB_ICON flags.
enum class BoxIcon { None, Hand, Question, Exclamation, Asterisk };

// A face by its name and size, as a template names it.
struct Face {
    std::u16string name;
    int pointSize;
    int weight;  // 0: the face's normal weight
    bool italic;
};

// The letters A-Z a-z in a row, and the line height, in pixels.
struct FaceMetrics {
    int lettersAdvance;
    int height;
};

struct Point {
    long x;
    long y;
};

// A pop-up menu's entry: "&" marks its key, a tab leads its shortcut.
struct MenuEntry {
    bool separator;
    unsigned command;
    std::u16string text;
};

// Windows. owner is the window that stays blocked under this one, or nullptr. A
// dialog's client area has this size; a message box's grows to what it holds.
Peer* CreateWindow(WindowKind kind, Peer* owner, const Face& face, int clientWidth,
                   int clientHeight, bool closeButton);
void DestroyWindow(Peer* window);
// The title bar's icon, and the one the desktop shows for the window elsewhere.
void SetWindowIcons(Peer* window, const ws::Icon* titleBar, const ws::Icon* desktop);
// The whole window's edges, title bar included, and the work area it is placed in,
// in the toolkit's screen pixels.
ws::Rect Frame(Peer* window);
ws::Rect WorkArea(Peer* window);
// The client area's top left corner on the screen, and its size.
Point ClientOrigin(Peer* window);
ws::Rect ClientArea(Peer* window);
void MoveFrame(Peer* window, long x, long y);
bool IsMinimised(Peer* window);
// Fills the window's client area with its background, on a context BeginPainting lent.
void EraseBackground(Peer* window, ws::PaintContext* context);

// Shows the window and runs its loop until EndModal; the windows under it take no
// input meanwhile.
void RunModal(Peer* window);
void EndModal(Peer* window);
// The user moves the window (the system menu's Move). A toolkit without a move of its
// own leaves it to the dialog manager's keys (KeyboardMoveStarted), and hears its end.
void StartMove(Peer* window);
void EndMove(Peer* window);

// A message box's body: its icon and text. Its buttons are controls of the box.
void FillMessageBox(Peer* box, BoxIcon icon, std::u16string_view text);
Peer* AddBoxButton(Peer* box, std::u16string_view caption);

// Controls, at their place in the window's client area. A static text's or a button's
// caption keeps its "&" marks. tabStop: the focus may come to it by the keyboard.
Peer* CreateControl(Peer* window, ControlKind kind, const ws::Rect& place, bool border,
                    bool tabStop);
// A reader names the field by this text, the label before it.
void NameField(Peer* field, Peer* label, std::u16string_view name);
void SetText(Peer* peer, std::u16string_view text);
std::u16string Text(Peer* peer);
void SetImage(Peer* control, const ws::Icon* icon);
void SetEnabled(Peer* peer, bool enabled);
bool IsEnabled(Peer* peer);
void SetVisible(Peer* peer, bool visible);
bool IsVisible(Peer* peer);
void SetCheck(Peer* box, int state);  // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
int Check(Peer* box);
void ShowDefault(Peer* button, bool isDefault);

// The focus, on a control or a window; nullptr when none of the program's has it.
void Focus(Peer* peer);
Peer* Focused();

// An edit field's selection in UTF-16 units, and setting it; start <= end.
struct Selection {
    std::size_t start;
    std::size_t end;
};
Selection SelectionOf(Peer* field);
// What a field shows after the user's edit, by its limit, with the caret.
struct FieldShows {
    std::u16string text;
    std::size_t caret;
};
void Select(Peer* field, std::size_t start, std::size_t end);
// The field's own menu (cut, copy, paste, undo), at its caret.
void OpenEditMenu(Peer* field);

// Opens a pop-up menu at a point on the screen; answers the command chosen, or 0.
unsigned TrackPopupMenu(Peer* window, Point at, const std::vector<MenuEntry>& entries);

FaceMetrics MeasureFace(const Face& face);
// What tells the user a field refused a character, where Windows rings its bell, and
// why: the field was full, or the code page has no such character.
enum class Refusal { FieldFull, NotInCodePage };
void RefusalCue(Peer* field, Refusal why);
// What tells the user the window wants an answer first, after a click on a window it
// keeps from input: Windows beeps and flashes its frame.
void CallAttention(Peer* window);
// What the toolkit's copy command (Ctrl+C) puts on the clipboard while the window is
// active and nothing in it is selected.
void SetCopyText(Peer* window, std::u16string_view text);

}  // namespace toolkit
