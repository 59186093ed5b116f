// The controls a template can hold besides edit fields: push buttons, check
// boxes and static texts or icons. A click arrives at the dialog as WM_COMMAND
// with BN_CLICKED and the control's id.
// Each is a stock widget with its record beside it (control_record.h).
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/control_record.h"

class PushButton final : public ControlRecord {
  public:
    PushButton(QWidget& parent, int id);
    QPushButton& Button() const { return m_button; }

  private:
    PushButton(QPushButton& button, int id);
    void ShowCaption(const QString& caption) override;
    QString Caption() const override;

    QPushButton& m_button;
};

class CheckBox final : public ControlRecord {
  public:
    CheckBox(QWidget& parent, int id);
    QCheckBox& Box() const { return m_box; }
    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    CheckBox(QCheckBox& box, int id);
    void ShowCaption(const QString& caption) override;
    QString Caption() const override;

    QCheckBox& m_box;
    bool m_pressed = false;       // between the box's press and its release
    bool m_settingCheck = false;  // BM_SETCHECK is changing the state
};

class StaticText final : public ControlRecord {
  public:
    StaticText(QWidget& parent, int id);
    QLabel& Label() const { return m_label; }

  private:
    StaticText(QLabel& label, int id);
    void ShowCaption(const QString& caption) override;
    QString Caption() const override;

    QLabel& m_label;
};

// The control's caption as a reader hears it: "&" marks a mnemonic, "&&" is "&".
QString WithoutMnemonic(const QString& caption);
