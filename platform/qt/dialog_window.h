// The window of a modal dialog built from a template. Its jobs are in files of
// their own: dialog_window_controls.cpp builds the controls,
// dialog_window_placement.cpp places the window, dialog_window_system_menu.cpp
// opens its system menu, dialog_window_keys.cpp is the dialog manager's keys
// and dialog_window_default_processing.cpp the window system's answers.
//
// The window is a stock QDialog, owned by its record here, which watches the
// dialog's events and its controls' keys through event filters: a subclass of
// the dialog would carry a copy of QDialog's table of virtual functions, which
// the dynamic linker fills in symbol by symbol at every start.
#pragma once

#include <QBasicTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QMargins>
#include <QObject>

#include <memory>

#include "platform/qt/dialog_units.h"
#include "platform/qt/menu_record.h"
#include "platform/qt/window_record.h"
#include "res/dialog_template.h"

class DialogWindow final : public QObject, public ws::Window {
  public:
    // owner: the window that stays blocked while this one runs, or nullptr;
    // centre: placed by the framework's rule rather than where the template says.
    DialogWindow(const DialogTemplate& dialogTemplate, QWidget* owner, bool centre);
    ~DialogWindow() override;
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    // The dialog that holds the keyboard focus.
    static DialogWindow* Focused();

    QDialog& Dialog() const { return *m_dialog; }

    // The first control with this id, or nullptr.
    ws::Window* Item(int id) const;

    // nullptr when the frame has no system menu.
    HMENU SystemMenu();
    bool Ended() const { return m_ended; }
    void FocusFirstTabStop();

    // Shows the window, placed, and runs it until End.
    void RunModal();
    void End(int result);

    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

  protected:
    // The dialog's own events and its controls' keys.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;  // the placement's poll

  private:
    static constexpr int kPlacingMilliseconds = 1500;
    static constexpr int kPlacingPollMilliseconds = 50;

    DialogWindow(std::unique_ptr<QDialog> dialog, const DialogTemplate& dialogTemplate,
                 bool modalToOwner, bool centre);
    // What the dialog's own events do that a stock QDialog's would not.
    bool DialogEvent(QEvent& event);

    // dialog_window_controls.cpp
    void CreateControls();
    void ShowDefaultButton();
    // dialog_window_placement.cpp
    void Place();
    void PlaceAgainWhileFraming();
    // dialog_window_system_menu.cpp
    void OpenSystemMenu(QPoint globalPosition);
    // dialog_window_keys.cpp
    bool HandleKey(const QKeyEvent& event, QWidget& target);
    void SendCommand(UINT id);
    // dialog_window_default_processing.cpp
    void Closing(QCloseEvent& event);

    std::unique_ptr<QDialog> m_dialog;
    const DialogTemplate& m_template;
    DialogFontUnits m_units;
    UINT m_defaultId = IDOK;
    bool m_hasSystemMenu;
    bool m_centre;
    ws::Menu m_systemMenuItems;
    bool m_ended = false;                   // End came, perhaps before the dialog ran
    HICON m_icons[2] = {nullptr, nullptr};  // ICON_SMALL, ICON_BIG
    QElapsedTimer m_placing;                // since the dialog was first placed
    QBasicTimer m_placingTimer;
    QMargins m_placedWithFrame;
};
