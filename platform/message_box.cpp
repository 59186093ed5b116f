#include "platform/message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/module_names.h"
#include "platform/native_window.h"
#include "platform/process.h"
#include "platform/win_app.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, UINT type) {
    QMessageBox box(owner != nullptr ? owner->window() : nullptr);
    box.setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND:
            box.setIcon(QMessageBox::Critical);
            break;
        case MB_ICONQUESTION:
            box.setIcon(QMessageBox::Question);
            break;
        case MB_ICONEXCLAMATION:
            box.setIcon(QMessageBox::Warning);
            break;
        case MB_ICONASTERISK:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    // MB_OK is the only kind the program asks for: one "确定" button.
    QPushButton* ok =
        box.addButton(FromResource(FindString(IDS_BUTTON_OK)), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return IDOK;
}

QString ApplicationCaption() {
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pszAppName != nullptr) {
        return FromAnsi(app->m_pszAppName);
    }
    return QString::fromLocal8Bit(ApplicationNameFromPath(CurrentExecutablePath()));
}
