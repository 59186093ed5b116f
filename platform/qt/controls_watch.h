// What this backend keeps beside each control, a stock widget: a child object of the
// widget, so that it dies with it, which watches its events through an event filter
// and brings the user's keys and clicks to the dialog manager. An edit field's also
// runs every edit through the dialog manager's field (bell.h rings for a refusal).
#pragma once

#include <QObject>
#include <QValidator>
#include <QWidget>

#include "platform/generic/toolkit.h"

class FieldValidator;
class QKeyEvent;
class QLineEdit;

class ControlWatch : public QObject {
  public:
    ControlWatch(QWidget& control, toolkit::ControlKind kind);
    ~ControlWatch() override;
    ControlWatch(const ControlWatch&) = delete;
    ControlWatch& operator=(const ControlWatch&) = delete;

    static ControlWatch* Of(const QWidget* control);
    void SetValidator(FieldValidator& validator) { m_validator = &validator; }

    toolkit::ControlKind Kind() const { return m_kind; }
    // The program sets the control's state: nothing of it is the user's.
    bool Setting() const { return m_setting; }
    void SetSetting(bool setting) { m_setting = setting; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool KeyPressed(const QKeyEvent& key);

    QWidget& m_control;
    toolkit::ControlKind m_kind;
    FieldValidator* m_validator = nullptr;  // an edit field's, which WatchControl gives it
    bool m_setting = false;
    bool m_pressed = false;  // a check box between its press and its release
};

// A field's every edit, before the field shows it.
class FieldValidator final : public QValidator {
  public:
    FieldValidator(QLineEdit& field, ControlWatch& watch);
    State validate(QString& input, int& pos) const override;
    // The last event was a key that types.
    void SetTyping(bool typing) { m_typing = typing; }

  private:
    QLineEdit& m_field;
    ControlWatch& m_watch;
    bool m_typing = false;
};

// Sets the control's focus policy and starts watching it.
void WatchControl(QWidget& control, toolkit::ControlKind kind, bool tabStop);

// The field's own menu at a point on the screen, with undo and redo the field's.
void ExecEditMenu(QLineEdit& field, QPoint globalPosition);
