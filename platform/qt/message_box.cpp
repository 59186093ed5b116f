#include "platform/qt/message_box.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/frame_placement.h"
#include "platform/qt/qt_strings.h"
#include "platform/qt/window_record.h"
#include "platform/rules/module_names.h"
#include "platform/rules/system_texts.h"
#include "res/resource_ids.h"

namespace {

// What the window system's message boxes do and the toolkit's do not, watched
// from beside a stock box rather than from a subclass, which would carry a copy
// of the box's table of virtual functions for the loader to fill in at start-up.
class BoxHabits final : public QObject {
  public:
    explicit BoxHabits(QMessageBox& box) : m_box(box) { m_box.installEventFilter(this); }
    ~BoxHabits() override { m_box.removeEventFilter(this); }
    BoxHabits(const BoxHabits&) = delete;
    BoxHabits& operator=(const BoxHabits&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_box) {
            return false;
        }
        if (event->type() == QEvent::Show) {
            // Placed by the framework's rule once the box has taken its final size,
            // which it takes in its own show handling: that runs first.
            m_box.removeEventFilter(this);
            QCoreApplication::sendEvent(&m_box, event);
            m_box.installEventFilter(this);
            m_box.move(
                CentredPosition(m_box.size().grownBy(FrameOrGuess(m_box)), m_box.parentWidget()));
            return true;
        }
        // As the window system's message boxes do, Ctrl+C puts the message on the clipboard.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(m_box.text());
            return true;
        }
        return false;
    }

  private:
    QMessageBox& m_box;
};

// A box as narrow as "没有数据！" leaves no room for the caption.
void WidenForCaption(QMessageBox& box, const QString& caption) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(MessageBoxCaptionWidth(box, caption), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

}  // namespace

int MessageBoxCaptionWidth(const QWidget& box, const QString& caption) {
    // The title bar holds the caption between the window icon and the close
    // button; the window manager's title font is not ours to know, so the
    // caption is measured in the box's own font, bold, as title bars have it.
    constexpr int kTitleBarControls = 96;
    QFont font = box.font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarControls;
}

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, UINT type) {
    QMessageBox box(owner != nullptr ? owner->window() : nullptr);
    const BoxHabits habits(box);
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
        box.addButton(FromResource(FindSystemText(IDS_BUTTON_OK)), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    WidenForCaption(box, caption);
    box.exec();
    return IDOK;
}
