#include "platform/win32/window_text.h"

#include <map>
#include <string>

#include "platform/field_bytes.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "platform/window_system.h"

namespace {

// What the program last set in each window, shown as Windows decodes it.
std::map<HWND, FieldBytes> g_keptTexts;

}  // namespace

void ws::SetText(Window* handle, std::string_view text) {
    HWND window = SystemHandle(handle);
    if (window == nullptr) {
        return;
    }
    FieldBytes kept(text, FieldBytes::NotGbk::kAsDecoded);
    const std::wstring shown(kept.Shown().begin(), kept.Shown().end());
    SetWindowTextW(window, shown.c_str());
    g_keptTexts[window] = std::move(kept);
}

std::string ws::Text(Window* handle) {
    HWND window = SystemHandle(handle);
    if (window == nullptr) {
        return {};
    }
    const std::u16string shown = WindowText(window);
    const auto found = g_keptTexts.find(window);
    if (found == g_keptTexts.end()) {
        return GbkFromWide(std::wstring(shown.begin(), shown.end()));
    }
    return found->second.Edited(shown).Bytes();
}

void ForgetTextsOfGoneWindows() {
    std::erase_if(g_keptTexts, [](const auto& entry) { return !IsWindow(entry.first); });
}
