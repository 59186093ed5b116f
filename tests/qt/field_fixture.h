// An edit field of the Qt build as the dialogs have one: the source field of the main
// dialog's window, made from its template but not run, and what its dialog hears.
#pragma once

#include <QLineEdit>

#include <memory>

#include "platform/framework/window.h"
#include "platform/generic/dialog_window.h"
#include "platform/generic/edit_field.h"
#include "platform/qt/bell.h"
#include "platform/qt/peers.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"

// Counts the EN_MAXTEXT notices the dialog hears.
class MaxTextListener final : public CWnd {
  public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND && HIWORD(wParam) == EN_MAXTEXT) {
            ++maxTextNotices;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int maxTextNotices = 0;
};

class FieldFixture {
  public:
    FieldFixture()
        : m_window(
              DialogWindow::FromTemplate(*FindDialogTemplate(IDD_CONVERTER_DIALOG), nullptr, true)),
          m_record(dynamic_cast<EditField*>(m_window->Item(IDC_SOURCE))),
          m_edit(qobject_cast<QLineEdit*>(WidgetOf(m_record->Peer()))) {
        m_window->Attach(&m_parent);
    }
    ~FieldFixture() { m_window->Attach(nullptr); }
    FieldFixture(const FieldFixture&) = delete;
    FieldFixture& operator=(const FieldFixture&) = delete;

  protected:
    MaxTextListener m_parent;
    std::unique_ptr<DialogWindow> m_window;
    EditField* m_record;
    QLineEdit* m_edit;  // the record's field
};
