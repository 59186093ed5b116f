// Window texts as byte text. A window shows UTF-16, into which bytes that are
// not GBK decode lossily; the bytes the program set are kept, and every
// character the user has not touched reads back as the bytes it came from.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

// What the window shows, as the units it holds.
inline std::u16string WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int units = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(units > 0 ? units : 0));
    return std::u16string(text.begin(), text.end());
}
