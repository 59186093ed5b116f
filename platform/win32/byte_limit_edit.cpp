#include "platform/win32/byte_limit_edit.h"

#include <imm.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/rules/byte_limit.h"
#include "platform/rules/utf16_characters.h"
#include "platform/win32/window_text.h"

namespace {

constexpr wchar_t kFieldProperty[] = L"Quorlin.ByteLimitEdit";
// The character a keyboard sends for Ctrl+V.
constexpr wchar_t kCtrlV = 0x16;

struct Field {
    WNDPROC original = nullptr;
    std::size_t limit = 0;
    // Typing sends a character outside the BMP as two WM_CHAR messages; the
    // first waits here for the second, so that the pair is judged whole.
    wchar_t pendingHigh = 0;
};

bool IsKeyDown(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

bool IsReadOnly(HWND edit) {
    return (GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY) != 0;
}

// The part of an inserted text that fits in place of the field's selection.
FittedInsertion Fit(HWND edit, const Field& field, std::wstring_view inserted) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return FitToByteLimit(WindowText(edit), start, end, field.limit,
                          std::u16string(inserted.begin(), inserted.end()));
}

void Cue(HWND edit, bool full) {
    if (full) {
        // The control itself would have said so, had it held the limit.
        const auto id = static_cast<WORD>(GetDlgCtrlID(edit));
        SendMessageW(GetParent(edit), WM_COMMAND, MAKEWPARAM(id, EN_MAXTEXT),
                     reinterpret_cast<LPARAM>(edit));
    }
    MessageBeep(MB_OK);
}

LRESULT Replace(HWND edit, const Field& field, const std::u16string& text, WPARAM canUndo) {
    const std::wstring units(text.begin(), text.end());
    return CallWindowProcW(field.original, edit, EM_REPLACESEL, canUndo,
                           reinterpret_cast<LPARAM>(units.c_str()));
}

// Through EM_REPLACESEL, so that the control's undo covers it. Nothing of it
// fitting leaves the field as it was.
LRESULT Insert(HWND edit, const Field& field, std::wstring_view text, WPARAM canUndo) {
    const FittedInsertion fitted = Fit(edit, field, text);
    if (fitted.refused) {
        Cue(edit, fitted.full);
        if (fitted.text.empty()) {
            return 0;
        }
    }
    return Replace(edit, field, fitted.text, canUndo);
}

// One typed character goes to the control as typed, so that its own typing
// rules (undo, ES_NUMBER, case) still hold.
void TypeCharacter(HWND edit, const Field& field, std::wstring_view character, LPARAM keyData) {
    const FittedInsertion fitted = Fit(edit, field, character);
    if (fitted.text.empty()) {
        Cue(edit, fitted.full);
        return;
    }
    for (const wchar_t unit : character) {
        CallWindowProcW(field.original, edit, WM_CHAR, unit, keyData);
    }
}

LRESULT TypeUnit(HWND edit, Field& field, wchar_t unit, LPARAM keyData) {
    const wchar_t high = std::exchange(field.pendingHigh, L'\0');
    if (IsHighSurrogate(unit)) {
        if (high != 0) {
            Cue(edit, false);
        }
        field.pendingHigh = unit;
        return 0;
    }
    if (high != 0 && IsLowSurrogate(unit)) {
        const wchar_t pair[] = {high, unit};
        TypeCharacter(edit, field, std::wstring_view(pair, 2), keyData);
        return 0;
    }
    if (high != 0) {
        Cue(edit, false);  // half a character is none
    }
    if (unit == kCtrlV) {
        // Ctrl+V pastes through WM_PASTE, which is ours, whether or not the
        // control would have sent it.
        return SendMessageW(edit, WM_PASTE, 0, 0);
    }
    if (unit < 0x20) {
        // Backspace and the control keys are the control's commands, not text.
        return CallWindowProcW(field.original, edit, WM_CHAR, unit, keyData);
    }
    TypeCharacter(edit, field, std::wstring_view(&unit, 1), keyData);
    return 0;
}

std::optional<std::wstring> ClipboardText(HWND edit) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(edit)) {
        return std::nullopt;
    }
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data)); units != nullptr) {
            // The data need not end in a terminator within its block.
            const std::size_t most = GlobalSize(data) / sizeof(wchar_t);
            text.emplace(units, std::find(units, units + most, L'\0'));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

std::wstring CompositionResult(HWND edit) {
    std::wstring result;
    if (HIMC context = ImmGetContext(edit); context != nullptr) {
        const LONG size = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
        if (size > 0) {
            result.resize(static_cast<std::size_t>(size) / sizeof(wchar_t));
            ImmGetCompositionStringW(context, GCS_RESULTSTR, result.data(),
                                     static_cast<DWORD>(size));
        }
        ImmReleaseContext(edit, context);
    }
    return result;
}

LRESULT Commit(HWND edit, const Field& field, WPARAM wParam, LPARAM lParam) {
    const std::wstring result = CompositionResult(edit);
    const FittedInsertion fitted = Fit(edit, field, result);
    if (result.empty() || fitted.text == std::u16string(result.begin(), result.end())) {
        return CallWindowProcW(field.original, edit, WM_IME_COMPOSITION, wParam, lParam);
    }
    // Put in place of the selection, which is the text being composed where
    // the control shows it inline, so that none of that is left behind even
    // when nothing of the result fits.
    Replace(edit, field, fitted.text, TRUE);
    if (fitted.refused) {
        Cue(edit, fitted.full);
    }
    return 0;
}

LRESULT CALLBACK ByteLimitEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* field = static_cast<Field*>(GetPropW(edit, kFieldProperty));
    if (field == nullptr) {
        return DefWindowProcW(edit, message, wParam, lParam);
    }
    switch (message) {
        case EM_LIMITTEXT:
            field->limit = RequestedByteLimit(wParam);
            return 0;
        case EM_GETLIMITTEXT:
            return static_cast<LRESULT>(field->limit);
        case WM_CHAR:
        case WM_IME_CHAR:
            if (!IsReadOnly(edit)) {
                return TypeUnit(edit, *field, static_cast<wchar_t>(wParam), lParam);
            }
            break;
        case WM_UNICHAR:
            if (wParam == UNICODE_NOCHAR) {
                return TRUE;
            }
            if (!IsReadOnly(edit) && wParam <= 0x10FFFF) {
                if (wParam > 0xFFFF) {
                    const SurrogatePair units = SurrogatesOf(static_cast<char32_t>(wParam));
                    const wchar_t pair[] = {units.high, units.low};
                    field->pendingHigh = 0;
                    TypeCharacter(edit, *field, std::wstring_view(pair, 2), lParam);
                } else {
                    TypeUnit(edit, *field, static_cast<wchar_t>(wParam), lParam);
                }
                return 0;
            }
            break;
        case WM_KEYDOWN:
            // Shift+Insert pastes too, and the control does it on the key itself,
            // without WM_PASTE: send that, so that it passes the limit.
            if (wParam == VK_INSERT && IsKeyDown(VK_SHIFT) && !IsKeyDown(VK_CONTROL) &&
                !IsKeyDown(VK_MENU)) {
                if (!IsReadOnly(edit)) {
                    SendMessageW(edit, WM_PASTE, 0, 0);
                }
                return 0;
            }
            break;
        case WM_PASTE:
            if (!IsReadOnly(edit)) {
                if (const std::optional<std::wstring> text = ClipboardText(edit)) {
                    Insert(edit, *field, *text, TRUE);
                    return 0;
                }
            }
            break;
        case EM_REPLACESEL: {
            const auto* text = reinterpret_cast<const wchar_t*>(lParam);
            return Insert(edit, *field, text != nullptr ? text : L"", wParam);
        }
        case WM_IME_COMPOSITION:
            if ((lParam & GCS_RESULTSTR) != 0 && !IsReadOnly(edit)) {
                return Commit(edit, *field, wParam, lParam);
            }
            break;
        case WM_NCDESTROY: {
            const WNDPROC original = field->original;
            RemovePropW(edit, kFieldProperty);
            delete field;
            return CallWindowProcW(original, edit, message, wParam, lParam);
        }
        default:
            break;
    }
    return CallWindowProcW(field->original, edit, message, wParam, lParam);
}

}  // namespace

void SubclassByteLimitEdit(HWND edit) {
    if (edit == nullptr || GetPropW(edit, kFieldProperty) != nullptr) {
        return;
    }
    auto* field = new Field;
    field->limit = static_cast<std::size_t>(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0));
    // The control itself is never full: the subclass holds the limit.
    SendMessageW(edit, EM_LIMITTEXT, 0, 0);
    if (!SetPropW(edit, kFieldProperty, field)) {
        delete field;
        return;
    }
    field->original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ByteLimitEditProc)));
    if (field->original == nullptr) {
        RemovePropW(edit, kFieldProperty);
        delete field;
    }
}
