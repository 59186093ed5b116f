// The application suite's hands and eyes on Qt: a shown window is its widget.
#include "tests/app/driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

#include "gui_test_support.h"
#include "platform/backend_interface/window_system.h"
#include "platform/generic/menu_record.h"
#include "platform/generic/window_record.h"
#include "platform/qt/peers.h"
#include "platform/qt/widget_access.h"

namespace driver {

namespace {

// A Shown is only a QWidget's address under another type, so the reference may be turned back into
// a widget but its own contents never read. The cast holds just for values that ShownOf made.
QWidget& WidgetOf(Shown& window) {
    return *reinterpret_cast<QWidget*>(&window);
}

Shown* ShownOf(QWidget* widget) {
    return reinterpret_cast<Shown*>(widget);
}

// Looks through all descendants, not just direct children, and skips widgets without a record. A
// missing id is recorded as a test failure and gives null, so callers must check the result before
// they use it.
QWidget* Item(Shown& dialog, int id) {
    for (QWidget* child : WidgetOf(dialog).findChildren<QWidget*>()) {
        const ws::Window* control = RecordOf(child);
        if (control != nullptr && control->Id() == id) {
            return child;
        }
    }
    ADD_FAILURE() << "the dialog has no control " << id;
    return nullptr;
}

// The right and bottom edges lie one past the last pixel, while QRect::right() is the last pixel
// itself. A rectangle at left 10 with width 100 gives right 110, where QRect::right() would say
// 109.
ws::Rect RectOf(const QRect& rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// Return and the keypad's Enter are different keys in Qt, so they stay apart here. Key_unknown is
// reached only by a value outside the listed ones.
Qt::Key QtKey(Key key) {
    switch (key) {
        case Key::Tab:
            return Qt::Key_Tab;
        case Key::Return:
            return Qt::Key_Return;
        case Key::KeypadEnter:
            return Qt::Key_Enter;
        case Key::Escape:
            return Qt::Key_Escape;
        case Key::Space:
            return Qt::Key_Space;
        case Key::Backspace:
            return Qt::Key_Backspace;
        case Key::F1:
            return Qt::Key_F1;
        case Key::F4:
            return Qt::Key_F4;
        case Key::A:
            return Qt::Key_A;
        case Key::V:
            return Qt::Key_V;
        case Key::Y:
            return Qt::Key_Y;
    }
    return Qt::Key_unknown;
}

// The backend's buttons carry the program's texts, so their roles say which command they are.
int Command(QMessageBox::ButtonRole role) {
    switch (role) {
        case QMessageBox::AcceptRole:
            return IDOK;
        case QMessageBox::RejectRole:
            return IDCANCEL;
        // A button with any other role has no command here and is described as command 0.
        default:
            return 0;
    }
}

}  // namespace

// The leading :: reaches the global WidgetOf, which takes a peer; the function of the same name
// above hides it inside this namespace.
Shown* ShownOf(ws::Window* window) {
    return window != nullptr ? ShownOf(::WidgetOf(window->Peer())) : nullptr;
}

// The link is Linux's own name for the running program. This form of read_symlink throws if the
// link cannot be read.
std::string ExecutablePath() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// The action does not run inside this call but when an event loop next gets control, which may be
// the loop of a modal window opened meanwhile. Whatever it captures by reference must live until
// then.
void RunSoon(std::function<void()> action) {
    QTimer::singleShot(0, qApp, std::move(action));
}

// Events are processed while waiting, and done is called again and again, so it should only look.
// The result is false if it still does not hold after 5 seconds.
bool PumpUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 5000);
}

// The :: is needed because the plain name would find this function and not the global one that
// does the work.
bool OnNextModal(const std::function<void()>& action, const std::function<void(Shown&)>& handler) {
    return ::OnNextModal(action, [&](QWidget& modal) { handler(*ShownOf(&modal)); });
}

void CloseModalsAbove(Shown& base) {
    CloseAbove(&WidgetOf(base));
}

bool IsVisible(Shown& window) {
    return WidgetOf(window).isVisible();
}

// A modal window blocks the others without changing what isEnabled() says, so both are asked. With
// a message box open over a dialog, the dialog gives false and the box true.
bool TakesInput(Shown& window) {
    const QWidget* modal = QApplication::activeModalWidget();
    return WidgetOf(window).isEnabled() && (modal == nullptr || modal == &WidgetOf(window));
}

Shown* Owner(Shown& window) {
    QWidget* parent = WidgetOf(window).parentWidget();
    // The parent may be a control inside a window, so its top-level window is taken as the owner.
    return parent != nullptr ? ShownOf(parent->window()) : nullptr;
}

bool WaitActive(Shown& window) {
    // What the window manager does for a window whose modal box has closed; the
    // offscreen platform has none.
    WidgetOf(window).activateWindow();
    // The request above takes effect through events, so this processes them until the window is
    // active, and gives false when Qt's time limit runs out.
    return QTest::qWaitForWindowActive(&WidgetOf(window));
}

ws::Rect Frame(Shown& window) {
    return RectOf(WidgetOf(window).frameGeometry());
}

ws::Rect WorkArea() {
    return RectOf(QGuiApplication::primaryScreen()->availableGeometry());
}

// For a top-level window move() places the corner of the frame, not of the contents, so x and y
// correspond to the left and top that Frame gives.
void MoveTo(Shown& window, int x, int y) {
    WidgetOf(window).move(x, y);
}

std::string Caption(Shown& window) {
    return WidgetOf(window).windowTitle().toStdString();
}

// Tries each kind of control that has a text. A null item fails every cast and ends as an empty
// string, with the failure already recorded by Item. A button's text keeps any '&' that marks its
// shortcut.
std::string ItemText(Shown& dialog, int id) {
    QWidget* item = Item(dialog, id);
    if (auto* edit = qobject_cast<QLineEdit*>(item)) {
        return edit->text().toStdString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(item)) {
        return button->text().toStdString();
    }
    if (auto* label = qobject_cast<QLabel*>(item)) {
        return label->text().toStdString();
    }
    return {};
}

bool IsChecked(Shown& dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(Item(dialog, id));
    // A missing control or one that is not a button counts as unchecked.
    return button != nullptr && button->isChecked();
}

std::vector<std::string> Labels(Shown& dialog) {
    std::vector<std::string> labels;
    for (const QLabel* label : WidgetOf(dialog).findChildren<QLabel*>()) {
        // Labels without text, such as one that shows only a picture, are left out.
        if (!label->text().isEmpty()) {
            labels.push_back(label->text().toStdString());
        }
    }
    return labels;
}

// Gives 0 when nothing has the focus, when the focus is in another window, even one this dialog
// owns, and when the focused widget has no record.
int FocusedItem(Shown& dialog) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !WidgetOf(dialog).isAncestorOf(focus)) {
        return 0;
    }
    const ws::Window* control = RecordOf(focus);
    return control != nullptr ? control->Id() : 0;
}

// Positions count QString's UTF-16 units, not bytes, and the end is one past the last selected
// unit: the first two characters of "abc" give {0, 2}. The pair {-1, -1} means there is no such
// edit field.
std::pair<int, int> Selection(Shown& dialog, int id) {
    auto* edit = qobject_cast<QLineEdit*>(Item(dialog, id));
    if (edit == nullptr) {
        return {-1, -1};
    }
    // Without a selection selectionStart() is -1, so the cursor's position stands for both ends.
    if (!edit->hasSelectedText()) {
        return {edit->cursorPosition(), edit->cursorPosition()};
    }
    return {edit->selectionStart(), edit->selectionEnd()};
}

void Select(Shown& dialog, int id, int start, int end) {
    if (auto* edit = qobject_cast<QLineEdit*>(Item(dialog, id))) {
        // Qt wants a start and a length: from 2 to 5 becomes start 2, length 3.
        edit->setSelection(start, end - start);
    }
}

// Puts a message box on one line, as caption, text, icon and buttons between " | ", so a test can
// compare it with a single string. The buttons appear as command names joined by commas, in the
// order Qt lists them.
std::string Describe(Shown& box) {
    auto* messageBox = qobject_cast<QMessageBox*>(&WidgetOf(box));
    if (messageBox == nullptr) {
        return "not a message box: " + Caption(box);
    }
    const char* icon = messageBox->icon() == QMessageBox::NoIcon    ? "no icon"
                       : messageBox->icon() == QMessageBox::Warning ? "exclamation"
                                                                    : "other icon";
    std::string buttons;
    for (QAbstractButton* button : messageBox->buttons()) {
        buttons += (buttons.empty() ? "" : ",");
        buttons += CommandName(Command(messageBox->buttonRole(button)));
    }
    return Caption(box) + " | " + messageBox->text().toStdString() + " | " + icon + " | " + buttons;
}

// Reads the menu's record without opening a popup, so no modal loop is needed. A separator becomes
// "-" with id 0, and a window without a system menu gives an empty list.
std::vector<MenuEntry> SystemMenu(Shown& window) {
    std::vector<MenuEntry> entries;
    const ws::Menu* menu = ws::SystemMenu(RecordOf(&WidgetOf(window)));
    if (menu == nullptr) {
        return entries;
    }
    for (const ws::Menu::Item& item : menu->items) {
        entries.push_back({(item.flags & MF_SEPARATOR) != 0
                               ? "-"
                               : QString::fromStdU16String(item.Shown()).toStdString(),
                           (item.flags & MF_SEPARATOR) != 0 ? 0 : item.id});
    }
    return entries;
}

void Press(Key key, unsigned modifiers) {
    Qt::KeyboardModifiers qtModifiers;
    if ((modifiers & kShift) != 0) {
        qtModifiers |= Qt::ShiftModifier;
    }
    if ((modifiers & kControl) != 0) {
        qtModifiers |= Qt::ControlModifier;
    }
    if ((modifiers & kAlt) != 0) {
        qtModifiers |= Qt::AltModifier;
    }
    // Qt marks a real press of the keypad's Enter with this modifier as well as its own key code,
    // so the simulated one carries both.
    if (key == Key::KeypadEnter) {
        qtModifiers |= Qt::KeypadModifier;
    }
    ::Key(QtKey(key), qtModifiers);
}

// The length is passed along because a string_view need not end in a zero byte.
void Type(std::string_view text) {
    TypeText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// Delivers the text as one input method event to the widget that keys would go to, where Type
// sends it as key presses.
void Commit(std::string_view text) {
    QWidget* target = FocusWidget();
    ASSERT_NE(target, nullptr) << "no widget to take the text";
    ::Commit(*target, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void Focus(Shown& dialog, int id) {
    if (QWidget* item = Item(dialog, id)) {
        // With this reason a line edit keeps its cursor and selection; the reason for Tab would
        // make it select all its text.
        item->setFocus(Qt::OtherFocusReason);
    }
}

void Click(Shown& dialog, int id) {
    if (QWidget* item = Item(dialog, id)) {
        QTest::mouseClick(item, Qt::LeftButton);
    }
}

// close() sends a close event, which the window may refuse, so it can still be open afterwards.
void PressCloseButton(Shown& window) {
    // What the window manager's close button asks of a window.
    WidgetOf(window).close();
}

// Alt+Space goes to whichever widget has the focus, not to the window passed in, so that window
// must be the topmost one.
void ChooseCloseFromSystemMenu(Shown&) {
    const bool opened =
        OnNextPopup([] { ::Key(Qt::Key_Space, Qt::AltModifier); },
                    [](QWidget& popup) {
                        auto* menu = qobject_cast<QMenu*>(&popup);
                        for (QAction* action : menu->actions()) {
                            // Only the start of the text is compared, so whatever follows the word
                            // in the entry does not matter.
                            if (action->text().startsWith(u"关闭")) {
                                QTest::mouseClick(menu, Qt::LeftButton, {},
                                                  menu->actionGeometry(action).center());
                                return;
                            }
                        }
                        ADD_FAILURE() << "no Close entry";
                    });
    EXPECT_TRUE(opened);
}

void ChooseLastFromSystemMenu(Shown&) {
    const bool opened = OnNextPopup([] { ::Key(Qt::Key_Space, Qt::AltModifier); },
                                    [](QWidget& popup) {
                                        // In a menu where nothing is chosen yet, Up goes to the
                                        // last entry, and Return then triggers it.
                                        QTest::keyClick(&popup, Qt::Key_Up);
                                        QTest::keyClick(&popup, Qt::Key_Return);
                                    });
    EXPECT_TRUE(opened);
}

void SetClipboard(std::string_view text) {
    QApplication::clipboard()->setText(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace driver
