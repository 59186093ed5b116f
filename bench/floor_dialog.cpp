// The floor for start-up and memory: the least a Qt 6 Widgets program with one
// dialog and one edit field does. Escape ends it, as it ends Quorlin.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("floor"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLineEdit(&dialog));
    dialog.show();
    return dialog.exec() == QDialog::Rejected ? 0 : 1;
}
