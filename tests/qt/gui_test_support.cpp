/*
 * Lets a test act while a modal window holds the thread. DoModal and the triggers return only when
 * their window closes, so the test's work is put on timers beforehand and runs inside the nested
 * event loop. RunModal queues a script for a dialog, and within it OnNextModal and OnNextPopup
 * poll for the next window to open. Keys and text go to the widget FocusWidget picks, and
 * CloseAbove clears away what is left over.
 */
#include "gui_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/qt/widget_access.h"

namespace {

// 20 s at most for anything to open.
constexpr int kPollMilliseconds = 10;
constexpr int kMaxPolls = 2000;
// A script stuck in some modal loop for this long is broken: its windows are
// closed so the test fails instead of hanging.
constexpr int kStuckMilliseconds = 60000;

// A message box with no button for Escape ignores close(), while reject() ends a dialog's loop in
// any case.
void Close(QWidget& widget) {
    if (auto* dialog = qobject_cast<QDialog*>(&widget)) {
        dialog->reject();
    } else {
        widget.close();
    }
}

}  // namespace

void CloseAbove(QWidget* base) {
    // The rounds are bounded because a window may refuse to close or open another as it goes.
    // Popups are looked for first, as they lie above modal windows.
    for (int round = 0; round < 20; ++round) {
        QWidget* top = QApplication::activePopupWidget();
        if (top == nullptr) {
            top = QApplication::activeModalWidget();
        }
        if (top == nullptr || top == base) {
            return;
        }
        ADD_FAILURE() << "closing a window the test left open: "
                      << top->windowTitle().toStdString();
        Close(*top);
    }
}

namespace {

bool OnNext(QWidget* (*probe)(), const std::function<void()>& trigger,
            const std::function<void(QWidget&)>& react) {
    // Remembered so that a window already open, such as the dialog under test, is not taken for
    // the new one.
    QWidget* before = probe();
    bool seen = false;
    int polls = 0;
    QTimer timer;
    timer.setInterval(kPollMilliseconds);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* now = probe();
        if (now != nullptr && now != before && now->isVisible()) {
            // Polling ends at the first match, so react runs once even if trigger opens more
            // windows later.
            timer.stop();
            seen = true;
            (void)QTest::qWaitForWindowActive(now);
            // react may close the window and so destroy it; the QPointer then turns null instead
            // of dangling.
            QPointer<QWidget> opened(now);
            react(*now);
            if (opened && opened->isVisible()) {
                Close(*opened);
            }
        } else if (++polls > kMaxPolls) {
            // This ends only the polling; trigger still has to return. Inside RunModal the
            // watchdog closes what keeps it waiting.
            timer.stop();
        }
    });
    timer.start();
    trigger();
    timer.stop();
    return seen;
}

}  // namespace

INT_PTR RunModal(CDialog& dialog, const std::function<void(QWidget&)>& script) {
    bool ran = false;
    QTimer watchdog;
    watchdog.setInterval(kStuckMilliseconds);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the script is stuck; closing its windows";
        // Closing one window may let the script open the next, so later attempts follow every
        // second instead of every minute.
        watchdog.setInterval(1000);
        CloseAbove(WidgetOf(dialog));
        dialog.EndDialog(kLeftOpen);
    });
    watchdog.start();
    // Queued before DoModal because that call blocks; the script starts once its loop handles
    // events.
    QTimer::singleShot(0, qApp, [&] {
        QWidget* window = WidgetOf(dialog);
        if (window == nullptr) {
            return;
        }
        ran = true;
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        script(*window);
        CloseAbove(window);
        // The script may have ended the dialog and its widget may be gone, so the pointer is
        // compared before it is used.
        if (WidgetOf(dialog) == window && window->isVisible()) {
            dialog.EndDialog(kLeftOpen);
        }
    });
    const INT_PTR result = dialog.DoModal();
    EXPECT_TRUE(ran) << "the dialog never ran its modal loop";
    return result;
}

bool OnNextModal(const std::function<void()>& trigger, const std::function<void(QWidget&)>& react) {
    return OnNext(&QApplication::activeModalWidget, trigger, react);
}

bool OnNextPopup(const std::function<void()>& trigger, const std::function<void(QWidget&)>& react) {
    return OnNext(&QApplication::activePopupWidget, trigger, react);
}

QWidget* FocusWidget() {
    // Keys go to the topmost window, whether or not it is active yet.
    QWidget* top = QApplication::activePopupWidget();
    if (top == nullptr) {
        top = QApplication::activeModalWidget();
    }
    if (top != nullptr) {
        // A window remembers its focus child even while inactive, so this works before activation.
        QWidget* focus = top->focusWidget();
        return focus != nullptr ? focus : top;
    }
    if (QWidget* focus = QApplication::focusWidget()) {
        return focus;
    }
    return QApplication::activeWindow();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = FocusWidget();
    // A failed ASSERT leaves only this function; the test itself goes on.
    ASSERT_NE(target, nullptr) << "no widget to take the key";
    QTest::keyClick(target, key, modifiers);
}

void TypeText(const QString& text) {
    QWidget* target = FocusWidget();
    ASSERT_NE(target, nullptr) << "no widget to take the text";
    QTest::keyClicks(target, text);
}

void Commit(QWidget& widget, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    // sendEvent delivers at once, so the widget has handled the commit when this returns.
    QApplication::sendEvent(&widget, &event);
}
