// A modal window of the dialog manager: a dialog built from its template, or a
// message box. It keeps its controls in tab order, takes the dialog manager's keys
// (dialog_window_keys.cpp), answers the window system's default processing and opens
// its system menu (dialog_window_default_processing.cpp), builds a template's controls
// (dialog_window_controls.cpp), and is placed and run modally here. While it runs, the
// windows under it take no input.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/generic/controls.h"
#include "platform/generic/menu_record.h"
#include "platform/rules/dialog_keys.h"
#include "platform/rules/dialog_units.h"
#include "platform/rules/move_keys.h"
#include "platform/rules/window_placement.h"
#include "res/dialog_template.h"

class DialogWindow : public ws::Window {
  public:
    // A dialog from its template, owned by owner (or no window); centre: placed by the
    // framework's rule rather than where the template says.
    static std::unique_ptr<DialogWindow> FromTemplate(const DialogTemplate& dialogTemplate,
                                                      DialogWindow* owner, bool centre);
    ~DialogWindow() override;
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    // The innermost window running, which takes the user's input.
    static DialogWindow* Innermost();

    DialogWindow* Owner() const { return m_owner; }
    // The first control with this id, or nullptr.
    Control* Item(int id) const;
    // The controls in tab order.
    const std::vector<std::unique_ptr<Control>>& Controls() const { return m_controls; }
    // nullptr when the frame has no system menu.
    HMENU SystemMenu();
    // A message box: every window it shows over stays as it is.
    virtual bool IsMessageBox() const { return false; }

    // The focus starts on the first tab stop once the window shows.
    void FocusFirstTabStop() { m_focusFirstTabStop = true; }
    bool Ended() const { return m_ended; }
    int Result() const { return m_result; }
    // Shows the window, placed, and runs it until End.
    void RunModal();
    void End(int result);

    // Where the window goes: again, while a window manager frames it.
    void Place();
    // The work area changed: a window off it comes back onto it, as far as it fits, its
    // top left corner first, as Windows keeps a window on its screen.
    void KeepInWorkArea();
    // Moved by its user to (x, y), by the title bar or from the keyboard: its title bar
    // stays on the work area (dialog_window_moves.cpp).
    void MoveTo(long x, long y);
    // The system menu's Move, where the toolkit leaves it to the keyboard: the window
    // takes the move's keys until Enter or Escape.
    void StartKeyboardMove();
    void MoveKeyPressed(MoveKey key);
    // The window that was innermost when this one started.
    DialogWindow* Below() const { return m_below; }
    // It shows and takes input: the focus goes where it starts.
    void Shown();

    // A key the dialog manager may take, with the focus on `focus` (one of its controls,
    // or the window itself); true when it took it.
    bool KeyPressed(ws::Window& focus, DialogKey key, unsigned modifiers);
    // The system menu, at a point on the screen or where the keyboard opens it.
    void OpenSystemMenu(const toolkit::Point* at);

    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

  protected:
    struct Placement {
        bool centre;
        int x, y;  // from the owner's client area, or the screen's corner
    };
    DialogWindow(toolkit::Peer* peer, int id, DialogWindow* owner, bool systemMenu,
                 Placement placement);

    void AddControl(std::unique_ptr<Control> control);
    void SetDefaultId(UINT id);
    // The command as its push button, or the key standing for it, sends it.
    void SendCommand(UINT id);
    void ShowCaption(std::u16string_view caption) override;
    // The dialog whose help F1 asks for: this one, or the one a box is over.
    virtual DialogWindow& HelpTarget() { return *this; }

  private:
    // dialog_window_controls.cpp
    void CreateControls(const DialogTemplate& dialogTemplate, const DialogUnits& units);
    void ShowDefaultButton();
    // dialog_window_keys.cpp
    void MoveFocus(bool backward, std::optional<std::size_t> from);

    DialogWindow* m_owner;
    DialogWindow* m_below = nullptr;  // the innermost window when this one started
    bool m_hasSystemMenu;
    Placement m_placement;
    ws::Menu m_systemMenuItems;
    std::vector<std::unique_ptr<Control>> m_controls;  // tab order
    UINT m_defaultId = IDOK;
    const ws::Icon* m_icons[2] = {nullptr, nullptr};  // ICON_SMALL, ICON_BIG
    bool m_focusFirstTabStop = false;
    std::optional<FramePosition> m_keyboardMoveFrom;  // where a move by the keys began
    bool m_running = false;
    bool m_ended = false;  // End came, perhaps before the window ran
    int m_result = 0;
};

// The window a control sits in.
DialogWindow& DialogOf(const Control& control);
// The window a record stands for: a dialog or a box itself, or the one its control sits
// in; nullptr for any other record.
DialogWindow* WindowOf(ws::Window* record);

// The face the windows without a template have, message boxes and menus: the
// dialogs' own 宋体 at 9 points, so that no line mixes two faces.
toolkit::Face ProgramFace();
toolkit::Face TemplateFace(const DialogTemplate& dialogTemplate);
