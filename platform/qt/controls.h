// The controls a template can hold besides edit fields: push buttons, check
// boxes and static texts or icons. A click arrives at the dialog as WM_COMMAND
// with BN_CLICKED and the control's id.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/window_record.h"

class PushButton final : public QPushButton, public ws::Window {
  public:
    PushButton(QWidget& parent, int id);

  private:
    void ShowCaption(const QString& caption) override;
    QString Caption() const override;
};

class CheckBox final : public QCheckBox, public ws::Window {
  public:
    CheckBox(QWidget& parent, int id);
    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void ShowCaption(const QString& caption) override;
    QString Caption() const override;
};

class StaticText final : public QLabel, public ws::Window {
  public:
    StaticText(QWidget& parent, int id);

  private:
    void ShowCaption(const QString& caption) override;
    QString Caption() const override;
};

// The control's caption as a reader hears it: "&" marks a mnemonic, "&&" is "&".
QString WithoutMnemonic(const QString& caption);
