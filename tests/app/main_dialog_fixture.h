// The main dialog run as the program runs it (the application's main window),
// with the hands of a person: clicks, keys and input-method commits.
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/converter_app.h"
#include "app/converter_dialog.h"
#include "gui_test_support.h"
#include "platform/qt/widget_access.h"

class MainDialogTest : public testing::Test {
  protected:
    INT_PTR Run(const std::function<void(QWidget& window)>& script) {
        theApp.m_pMainWnd = &m_dialog;
        return RunModal(m_dialog, script);
    }

    QLineEdit& Edit(int id) { return *qobject_cast<QLineEdit*>(DialogItemWidget(m_dialog, id)); }
    QAbstractButton& Button(int id) {
        return *qobject_cast<QAbstractButton*>(DialogItemWidget(m_dialog, id));
    }
    void Click(int id) { QTest::mouseClick(&Button(id), Qt::LeftButton); }

    // Empties the field and types text into it, as an input method commits it.
    void Fill(int id, const QString& text) {
        QTest::mouseClick(&Edit(id), Qt::LeftButton);
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_Backspace);
        if (!text.isEmpty()) {
            Commit(Edit(id), text);
        }
    }

    static std::string Bytes(const CString& text) { return std::string(text.View()); }

    CConverterDlg m_dialog;
};

// The message box's text, icon, caption and buttons, as one line.
inline std::string Describe(QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    if (box == nullptr) {
        return "not a message box: " + modal.windowTitle().toStdString();
    }
    QStringList buttons;
    for (const QAbstractButton* button : box->buttons()) {
        buttons << button->text();
    }
    const char* icon = box->icon() == QMessageBox::NoIcon    ? "no icon"
                       : box->icon() == QMessageBox::Warning ? "exclamation"
                                                             : "other icon";
    return (QStringList{box->windowTitle(), box->text(), QString::fromLatin1(icon),
                        buttons.join(u',')})
        .join(QStringLiteral(" | "))
        .toStdString();
}

// The caption every message box has: the test program's own name.
inline std::string AppName() {
    return theApp.m_pszAppName;
}
