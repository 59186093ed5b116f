// The application suite's hands and eyes in the page: a shown window is a
// window's record (platform/web/top_window.h), its controls the page's elements.
#include "tests/app/driver.h"

#include <emscripten.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <utility>

#include "codepage/code_page.h"
#include "platform/backend_interface/window_system.h"
#include "platform/generic/dialog_window.h"
#include "platform/generic/message_box.h"
#include "platform/generic/toolkit.h"
#include "platform/web/dom.h"
#include "platform/web/event_pump.h"
#include "platform/web/peers.h"
#include "tests/web/test_access.h"

extern "C" {
void qdt_press(const char* key, const char* code, unsigned modifiers);
void qdt_type(const char* text);
void qdt_commit(const char* text);
void qdt_click(int handle);
void qdt_press_close(int handle);
int qdt_choose_menu_entry(const char* prefix);
void qdt_set_clipboard(const char* text);
int qdt_is_shown(int handle);
int qdt_is_inert(int handle);
int qdt_page_path();
int qdt_box_icon(int handle);
int qdt_box_text(int handle);
int qdt_menu_entry_count();
int qdt_menu_entry(int index);
}

namespace driver {

namespace {

DialogWindow& WindowOf(Shown& window) {
    return *reinterpret_cast<DialogWindow*>(&window);
}

Shown* ShownOf(DialogWindow* window) {
    return reinterpret_cast<Shown*>(window);
}

int ElementOf(const ws::Window& window) {
    return HandleOf(window.Peer());
}

ws::Window* Item(Shown& dialog, int id) {
    ws::Window* item = WindowOf(dialog).Item(id);
    if (item == nullptr) {
        ADD_FAILURE() << "the dialog has no control " << id;
    }
    return item;
}

// The last text the page answered, in UTF-8 through the browser's own conversion.
std::string LastUtf8() {
    std::string utf8(static_cast<std::size_t>(qd_utf8_length()), '\0');
    qd_copy_utf8(utf8.data(), static_cast<int>(utf8.size()));
    return utf8;
}

std::string Utf8Of(int handle) {
    qd_get_text(handle);
    return LastUtf8();
}

struct KeyName {
    const char* key;
    const char* code;
};

KeyName NameOf(Key key) {
    switch (key) {
        case Key::Tab:
            return {"Tab", "Tab"};
        case Key::Return:
            return {"Enter", "Enter"};
        case Key::KeypadEnter:
            return {"Enter", "NumpadEnter"};
        case Key::Escape:
            return {"Escape", "Escape"};
        case Key::Space:
            return {" ", "Space"};
        case Key::Backspace:
            return {"Backspace", "Backspace"};
        case Key::F1:
            return {"F1", "F1"};
        case Key::F4:
            return {"F4", "F4"};
        case Key::A:
            return {"a", "KeyA"};
        case Key::V:
            return {"v", "KeyV"};
        case Key::Y:
            return {"y", "KeyY"};
    }
    return {"", ""};
}

}  // namespace

void Settle() {
    while (PumpEvent(0)) {
    }
}

Shown* ShownOf(ws::Window* window) {
    return ShownOf(dynamic_cast<DialogWindow*>(window));
}

std::string ExecutablePath() {
    qdt_page_path();
    return LastUtf8();
}

void RunSoon(std::function<void()> action) {
    auto* posted = new std::function<void()>(std::move(action));
    PostAction(
        [](void* data) {
            const std::unique_ptr<std::function<void()>> run(
                static_cast<std::function<void()>*>(data));
            (*run)();
        },
        posted);
}

bool PumpUntil(const std::function<bool()>& done) {
    const double deadline = emscripten_get_now() + 5000;
    while (!done()) {
        const double left = deadline - emscripten_get_now();
        if (left <= 0) {
            return done();
        }
        PumpEvent(static_cast<int>(left) + 1);
    }
    return true;
}

namespace {

// What OnNextModal waits for: the next window that opens, and its handler. Each call
// has its own, since a handler may wait for a window of its own.
struct AwaitedModal {
    const std::function<void(Shown&)>* handler;
    bool opened = false;
};
AwaitedModal* g_awaited = nullptr;

struct Script {
    DialogWindow* window;
    const std::function<void(Shown&)>* handler;
};

void ScriptOpenedWindow(ws::Window& opened) {
    auto* window = dynamic_cast<DialogWindow*>(&opened);
    if (window == nullptr) {
        return;
    }
    AwaitedModal* awaited = std::exchange(g_awaited, nullptr);
    if (awaited == nullptr || awaited->opened) {
        return;
    }
    awaited->opened = true;
    // The handler runs inside the window's own loop, as its first event.
    PostAction(
        [](void* data) {
            const std::unique_ptr<Script> script(static_cast<Script*>(data));
            (*script->handler)(*ShownOf(script->window));
            if (!script->window->Ended()) {
                script->window->End(IDCANCEL);
            }
        },
        new Script{window, awaited->handler});
}

}  // namespace

bool OnNextModal(const std::function<void()>& action, const std::function<void(Shown&)>& handler) {
    AwaitedModal awaited{&handler};
    AwaitedModal* const outer = std::exchange(g_awaited, &awaited);
    const OpenedObserver previous = SetOpenedObserver(ScriptOpenedWindow);
    action();
    Settle();
    SetOpenedObserver(previous);
    g_awaited = outer;
    return awaited.opened;
}

void CloseModalsAbove(Shown& base) {
    for (DialogWindow* window = DialogWindow::Innermost();
         window != nullptr && window != &WindowOf(base); window = window->Owner()) {
        if (!window->Ended()) {
            ADD_FAILURE() << "a window was left open above the dialog";
            window->End(IDCANCEL);
        }
    }
}

bool IsVisible(Shown& window) {
    return !WindowOf(window).Ended() && qdt_is_shown(ElementOf(WindowOf(window))) != 0;
}

bool TakesInput(Shown& window) {
    return qdt_is_inert(ElementOf(WindowOf(window))) == 0 &&
           DialogWindow::Innermost() == &WindowOf(window);
}

Shown* Owner(Shown& window) {
    return ShownOf(WindowOf(window).Owner());
}

bool WaitActive(Shown& window) {
    return PumpUntil([&] { return DialogWindow::Innermost() == &WindowOf(window); });
}

ws::Rect Frame(Shown& window) {
    return toolkit::Frame(WindowOf(window).Peer());
}

ws::Rect WorkArea() {
    std::int32_t edges[4] = {};
    qd_work_area(edges);
    return {edges[0], edges[1], edges[2], edges[3]};
}

void MoveTo(Shown& window, int x, int y) {
    qd_move(ElementOf(WindowOf(window)), x, y);
}

std::string Caption(Shown& window) {
    return Utf8Of(ElementOf(WindowOf(window)));
}

std::string ItemText(Shown& dialog, int id) {
    ws::Window* item = Item(dialog, id);
    return item != nullptr ? Utf8Of(ElementOf(*item)) : std::string();
}

bool IsChecked(Shown& dialog, int id) {
    ws::Window* item = Item(dialog, id);
    return item != nullptr && qd_is_checked(ElementOf(*item)) != 0;
}

std::vector<std::string> Labels(Shown& dialog) {
    std::vector<std::string> labels;
    for (const std::unique_ptr<Control>& control : WindowOf(dialog).Controls()) {
        if (dynamic_cast<StaticText*>(control.get()) != nullptr) {
            std::string text = Utf8Of(ElementOf(*control));
            if (!text.empty()) {
                labels.push_back(std::move(text));
            }
        }
    }
    return labels;
}

int FocusedItem(Shown& dialog) {
    auto* control = dynamic_cast<Control*>(ws::Window::FromPeer(PeerOf(qd_focused())));
    return control != nullptr && &DialogOf(*control) == &WindowOf(dialog) ? control->Id() : 0;
}

std::pair<int, int> Selection(Shown& dialog, int id) {
    ws::Window* item = Item(dialog, id);
    if (item == nullptr) {
        return {-1, -1};
    }
    std::int32_t range[2] = {};
    qd_selection(ElementOf(*item), range);
    return {range[0], range[1]};
}

void Select(Shown& dialog, int id, int start, int end) {
    if (ws::Window* item = Item(dialog, id)) {
        qd_select(ElementOf(*item), start, end);
    }
}

std::string Describe(Shown& box) {
    auto* messageBox = dynamic_cast<MessageBoxWindow*>(&WindowOf(box));
    if (messageBox == nullptr) {
        return "not a message box: " + Caption(box);
    }
    // What the page shows: its icon, its text and its buttons.
    const int icon = qdt_box_icon(ElementOf(*messageBox));
    const char* iconName = icon == 0 ? "no icon" : icon == 3 ? "exclamation" : "other icon";
    std::string buttons;
    for (const std::unique_ptr<Control>& button : messageBox->Controls()) {
        if (qdt_is_shown(ElementOf(*button)) != 0) {
            buttons += (buttons.empty() ? "" : ",");
            buttons += CommandName(button->Id());
        }
    }
    qdt_box_text(ElementOf(*messageBox));
    const std::string message = LastUtf8();
    return Caption(box) + " | " + message + " | " + iconName + " | " + buttons;
}

std::vector<MenuEntry> SystemMenu(Shown& window) {
    // What the page shows once the menu opens, read and closed again.
    std::vector<MenuEntry> entries;
    if (ws::SystemMenu(&WindowOf(window)) == nullptr) {
        return entries;
    }
    PressKeyThen(" ", "Space", kAlt, [&] {
        const int count = qdt_menu_entry_count();
        for (int at = 0; at < count; ++at) {
            const int command = qdt_menu_entry(at);
            entries.push_back({LastUtf8(), static_cast<std::uintptr_t>(command)});
        }
        PressKey("Escape", "Escape", 0);
    });
    EXPECT_FALSE(entries.empty()) << "the system menu did not open";
    return entries;
}

void Press(Key key, unsigned modifiers) {
    const KeyName name = NameOf(key);
    PressKey(name.key, name.code, modifiers);
}

void PressKey(const char* key, const char* code, unsigned modifiers) {
    qdt_press(key, code, modifiers);
    Settle();
}

void PressKeyThen(const char* key, const char* code, unsigned modifiers,
                  std::function<void()> then) {
    // The key's event is queued first, so that `then` runs inside whatever loop the
    // key opens.
    qdt_press(key, code, modifiers);
    RunSoon(std::move(then));
    Settle();
}

void Type(std::string_view text) {
    qdt_type(std::string(text).c_str());
    Settle();
}

void Commit(std::string_view text) {
    qdt_commit(std::string(text).c_str());
    Settle();
}

void Focus(Shown& dialog, int id) {
    if (ws::Window* item = Item(dialog, id)) {
        qd_focus(ElementOf(*item));
    }
}

void Click(Shown& dialog, int id) {
    if (ws::Window* item = Item(dialog, id)) {
        qdt_click(ElementOf(*item));
        Settle();
    }
}

void PressCloseButton(Shown& window) {
    qdt_press_close(ElementOf(WindowOf(window)));
    Settle();
}

void ChooseCloseFromSystemMenu(Shown&) {
    bool chosen = false;
    PressKeyThen(" ", "Space", kAlt, [&] { chosen = qdt_choose_menu_entry("关闭") != 0; });
    EXPECT_TRUE(chosen) << "no Close entry";
}

void ChooseLastFromSystemMenu(Shown&) {
    bool opened = false;
    PressKeyThen(" ", "Space", kAlt, [&] {
        opened = qdt_count(".qd-menu") == 1;
        PressKey("ArrowUp", "ArrowUp", 0);
        PressKey("Enter", "Enter", 0);
    });
    EXPECT_TRUE(opened) << "the system menu did not open";
}

std::string LastPageText() {
    return LastUtf8();
}

std::string DevTools(const char* method, const std::string& params) {
    const int id = qdt_devtools(method, params.c_str());
    int answered = -1;
    EXPECT_TRUE(PumpUntil([&] { return (answered = qdt_devtools_answer(id)) >= 0; })) << method;
    EXPECT_EQ(answered, 1) << method << ": " << LastUtf8();
    return LastUtf8();
}

std::vector<int> Rect(const char* selector) {
    std::vector<int> edges;
    if (qdt_rect(selector) < 0) {
        ADD_FAILURE() << "nothing in the page is " << selector;
        return {0, 0, 0, 0};
    }
    std::istringstream numbers(LastUtf8());
    for (int value = 0; numbers >> value;) {
        edges.push_back(value);
    }
    return edges;
}

std::string PageText(const char* selector) {
    if (qdt_query_text(selector) < 0) {
        return "(none)";
    }
    return LastUtf8();
}

void SetClipboard(std::string_view text) {
    qdt_set_clipboard(std::string(text).c_str());
}

}  // namespace driver
