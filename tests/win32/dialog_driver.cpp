/*
 * Lets tests that hold an HWND use the driver namespace, which works on Shown references. The two
 * casts at the top carry a window across: the reference's address is the handle itself, so nothing
 * may be read through it. RunMainDialog has to schedule its script before it enters the dialog,
 * because RunAsMainWindow blocks for as long as the dialog runs.
 */
#include "tests/win32/dialog_driver.h"

#include "platform/win32/wide_text.h"
#include "tests/app/driver.h"

namespace {

HWND Handle(driver::Shown& window) {
    return reinterpret_cast<HWND>(&window);
}

driver::Shown& ShownOf(HWND window) {
    return *reinterpret_cast<driver::Shown*>(window);
}

}  // namespace

std::wstring Wide(std::string_view utf8) {
    return WideFromUtf8(utf8);
}

std::string Utf8(std::wstring_view wide) {
    return Utf8FromWide(wide);
}

std::intptr_t RunMainDialog(ConverterDialogUnderTest& dialog,
                            const std::function<void(HWND)>& script) {
    // RunSoon just stores the script; a timer message dispatched by the dialog's own loop runs it
    // later.
    driver::RunSoon([&] {
        HWND window = SystemWindowOf(dialog.Window());
        if (window == nullptr) {
            return;
        }
        script(window);
        if (IsWindow(window)) {
            EndDialog(window, IDCANCEL);
        }
    });
    return dialog.RunAsMainWindow();
}

bool OnNextModal(const std::function<void()>& action, const std::function<void(HWND)>& handler) {
    return driver::OnNextModal(action, [&](driver::Shown& window) { handler(Handle(window)); });
}

bool PumpUntil(const std::function<bool()>& done) {
    return driver::PumpUntil(done);
}

std::string ItemText(HWND dialog, int id) {
    return driver::ItemText(ShownOf(dialog), id);
}

void SetItemText(HWND dialog, int id, std::string_view utf8) {
    SetDlgItemTextW(dialog, id, Wide(utf8).c_str());
}

void Click(HWND dialog, int id) {
    driver::Click(ShownOf(dialog), id);
}

bool IsChecked(HWND dialog, int id) {
    return driver::IsChecked(ShownOf(dialog), id);
}

// Queues the press and the release and returns; the caller must process messages, for instance
// with PumpUntil, before the key takes effect.
void PressKey(WORD virtualKey) {
    INPUT keys[2] = {};
    keys[0].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = virtualKey;
    keys[1] = keys[0];
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

std::string Describe(HWND box) {
    return driver::Describe(ShownOf(box));
}
