#include "platform/win32/window_text.h"

#include <map>
#include <string>
#include <vector>

#include "platform/win32/text_conversion.h"
#include "platform/window_system.h"

namespace {

constexpr UINT kGbk = 936;

// What the program last set: each shown unit and the byte sequence it came from.
struct KeptText {
    std::wstring units;
    std::vector<std::string> sequences;
};
std::map<HWND, KeptText> g_keptTexts;

// As Windows goes through GBK: a lead byte takes the byte after it along, unless
// that is NUL, and each sequence gives one unit.
std::vector<std::string> Sequences(std::string_view bytes) {
    std::vector<std::string> sequences;
    for (std::size_t at = 0; at < bytes.size();) {
        const bool lead = IsDBCSLeadByteEx(kGbk, static_cast<BYTE>(bytes[at])) != FALSE;
        const std::size_t length = lead && at + 1 < bytes.size() && bytes[at + 1] != '\0' ? 2 : 1;
        sequences.emplace_back(bytes.substr(at, length));
        at += length;
    }
    return sequences;
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int units = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(units > 0 ? units : 0));
    return text;
}

}  // namespace

void ws::SetText(HWND window, std::string_view text) {
    if (window == nullptr) {
        return;
    }
    KeptText record{{}, Sequences(text)};
    bool oneUnitEach = true;
    for (const std::string& sequence : record.sequences) {
        const std::wstring unit = WideFromGbk(sequence);
        oneUnitEach = oneUnitEach && unit.size() == 1;
        record.units += unit;
    }
    SetWindowTextW(window, record.units.c_str());
    if (oneUnitEach) {
        g_keptTexts[window] = std::move(record);
    } else {
        g_keptTexts.erase(window);
    }
}

std::string ws::Text(HWND window) {
    if (window == nullptr) {
        return {};
    }
    const std::wstring shown = WindowText(window);
    const auto found = g_keptTexts.find(window);
    if (found == g_keptTexts.end()) {
        return GbkFromWide(shown);
    }
    // The user's edit lies between what is unchanged at the start and at the end.
    const KeptText& set = found->second;
    std::size_t same = 0;
    while (same < shown.size() && same < set.units.size() && shown[same] == set.units[same]) {
        ++same;
    }
    std::size_t sameAtEnd = 0;
    while (sameAtEnd < shown.size() - same && sameAtEnd < set.units.size() - same &&
           shown[shown.size() - 1 - sameAtEnd] == set.units[set.units.size() - 1 - sameAtEnd]) {
        ++sameAtEnd;
    }
    std::string bytes;
    for (std::size_t unit = 0; unit < same; ++unit) {
        bytes += set.sequences[unit];
    }
    bytes += GbkFromWide(std::wstring_view(shown).substr(same, shown.size() - same - sameAtEnd));
    for (std::size_t unit = set.units.size() - sameAtEnd; unit < set.units.size(); ++unit) {
        bytes += set.sequences[unit];
    }
    return bytes;
}

void ForgetTextsOfGoneWindows() {
    std::erase_if(g_keptTexts, [](const auto& entry) { return !IsWindow(entry.first); });
}
