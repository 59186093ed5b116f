#include "platform/rules/byte_limit.h"

#include <algorithm>

#include "codepage/code_page.h"
#include "platform/rules/utf16_characters.h"

namespace {

// C0, DEL and C1, as the window system's edit control refuses them.
bool IsControl(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

// The bytes of one character in GBK; 0 for a control character or one GBK cannot
// represent, which an ANSI field would have turned into "?". The way back catches both
// a "?" and a byte that is no GBK (0xFF from U+F8F5).
std::size_t CharacterBytes(std::u16string_view character) {
    if (IsControl(character.front())) {
        return 0;
    }
    const std::string bytes = codepage::Utf16ToAnsi(character);
    return codepage::IsValidAnsi(bytes) && codepage::AnsiToUtf16(bytes) == character ? bytes.size()
                                                                                     : 0;
}

}  // namespace

std::size_t RequestedByteLimit(std::uintptr_t requested) {
    // A single-line field's largest limit, as the window system gives it.
    constexpr std::size_t kLargestLimit = 0x7FFFFFFE;
    return requested == 0 ? kLargestLimit : static_cast<std::size_t>(requested);
}

FittedInsertion FitToByteLimit(std::u16string_view text, std::size_t selectionStart,
                               std::size_t selectionEnd, std::size_t limit,
                               std::u16string_view inserted) {
    inserted = inserted.substr(0, inserted.find_first_of(u"\r\n"));

    selectionEnd = std::min(selectionEnd, text.size());
    selectionStart = std::min(selectionStart, selectionEnd);
    std::u16string kept(text.substr(0, selectionStart));
    kept += text.substr(selectionEnd);
    const std::size_t keptBytes = codepage::Utf16ToAnsi(kept).size();
    std::size_t room = limit > keptBytes ? limit - keptBytes : 0;

    FittedInsertion fitted;
    for (std::size_t at = 0; at < inserted.size();) {
        const std::size_t length = CharacterLength(inserted, at);
        const std::u16string_view character = inserted.substr(at, length);
        const std::size_t bytes = CharacterBytes(character);
        if (bytes == 0) {
            fitted.refused = true;
        } else if (bytes > room) {
            fitted.refused = true;
            fitted.full = true;
            break;
        } else {
            fitted.text += character;
            room -= bytes;
        }
        at += length;
    }
    return fitted;
}
