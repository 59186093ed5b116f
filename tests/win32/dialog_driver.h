// The Win32 backend's own tests of the dialogs, through their window handles:
// the application suite's driver (tests/app/driver.h) in the system's words.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/win32/test_access.h"
#include "platform/win32/windows_api.h"
#include "res/resource_ids.h"
#include "tests/win32/app_under_test.h"

// UTF-8 in the tests, UTF-16 in the windows.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// Runs dialog as the application's main window until the script has run and
// the dialog has ended (the script may end it; otherwise it is cancelled).
std::intptr_t RunMainDialog(ConverterDialogUnderTest& dialog,
                            const std::function<void(HWND dialog)>& script);

// Does action, and hands the first modal dialog or message box that opens
// meanwhile (or within a few seconds after) to handler, inside that window's
// own modal loop; the window is closed after the handler unless it did so.
// False when none opened.
bool OnNextModal(const std::function<void()>& action, const std::function<void(HWND)>& handler);

// Processes this thread's messages, as a modal loop does, until done or a
// deadline of a few seconds; returns done().
bool PumpUntil(const std::function<bool()>& done);

std::string ItemText(HWND dialog, int id);
void SetItemText(HWND dialog, int id, std::string_view utf8);
void Click(HWND dialog, int id);
bool IsChecked(HWND dialog, int id);
// A key pressed and released as the keyboard sends it.
void PressKey(WORD virtualKey);

// A message box as one line, as driver::Describe gives it.
std::string Describe(HWND box);
