// The window of a modal dialog built from a template, its controls placed in
// dialog units of the template's face. Its jobs are in files of their own:
// dialog_window_controls.cpp builds the controls, dialog_window_keys.cpp is the
// dialog manager's keys and dialog_window_default_processing.cpp the window
// system's answers and the system menu.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/rules/dialog_units.h"
#include "platform/web/menu_record.h"
#include "platform/web/top_window.h"
#include "res/dialog_template.h"

class Control;

class DialogWindow final : public TopWindow {
  public:
    DialogWindow(const DialogTemplate& dialogTemplate, TopWindow* owner, bool centre);
    ~DialogWindow() override;
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    ws::Window* Item(int id) const;
    // The controls in template order.
    const std::vector<Control*>& Controls() const { return m_controls; }
    HMENU SystemMenu();
    // The focus starts on the first tab stop once the window shows.
    void FocusFirstTabStop();

    void HandleEvent(const dom::Event& event) override;
    void Place() override;
    void Opened() override;
    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

  protected:
    void ShowCaption(std::u16string_view caption) override;

  private:
    DialogWindow(const DialogTemplate& dialogTemplate, TopWindow* owner, bool centre,
                 const DialogUnits& units);

    // dialog_window_controls.cpp
    void CreateControls();
    void ShowDefaultButton();
    // dialog_window_keys.cpp
    void HandleKey(const dom::Event& event);
    // To the next (or previous) tab stop from the control at `from` in template order.
    void MoveFocus(bool backward, std::optional<std::size_t> from);
    void SendCommand(UINT id);
    // dialog_window_default_processing.cpp
    void OpenSystemMenu(int x, int y);

    const DialogTemplate& m_template;
    DialogUnits m_units;
    bool m_centre;
    bool m_hasSystemMenu;
    UINT m_defaultId = IDOK;
    ws::Menu m_systemMenuItems;
    std::vector<Control*> m_controls;  // template order
    HICON m_icons[2] = {nullptr, nullptr};
    bool m_focusFirstTabStop = false;  // once the window shows
};
