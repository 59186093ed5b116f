/*
 * Cuts GBK bytes into sequences of one or two and has the backend decode them one at a time, while
 * encoding hands the backend the whole text. The calls in the Windows style settle the source
 * length, run the whole-string conversion into a temporary, then copy out what fits. Decoding and
 * validation both step by SequenceLength, so they agree on where each character starts.
 */
#include "codepage/code_page.h"

#include <algorithm>
#include <cstring>

#include "codepage/code_page_backend.h"

namespace codepage {
namespace {

// 0x80 and 0xFF fall outside the range, so each is a sequence of its own.
bool IsLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

bool KnownCodePage(unsigned codePage) {
    return codePage == kAnsi || codePage == kGbk;
}

std::size_t SourceLength(const char* source, int sourceBytes) {
    // -1 takes the terminator along, as the system's own conversion does.
    return sourceBytes < 0 ? std::strlen(source) + 1 : static_cast<std::size_t>(sourceBytes);
}

// Any negative length counts up to and including the terminator: u"AB" gives 3.
std::size_t SourceLength(const char16_t* source, int sourceUnits) {
    if (sourceUnits >= 0) {
        return static_cast<std::size_t>(sourceUnits);
    }
    std::size_t length = 0;
    while (source[length] != 0) {
        ++length;
    }
    return length + 1;
}

template <typename Out>
int CopyOut(const Out& converted, typename Out::value_type* destination, int destinationSize) {
    const auto needed = static_cast<int>(converted.size());
    // Answered before the destination is touched, so a size query may pass null.
    if (destinationSize == 0) {
        return needed;
    }
    if (destinationSize < 0) {
        return 0;
    }
    // A short buffer is still filled: 5 units into room for 3 writes 3 and returns 0.
    const std::size_t fit = std::min(converted.size(), static_cast<std::size_t>(destinationSize));
    std::copy_n(converted.data(), fit, destination);
    return needed <= destinationSize ? needed : 0;
}

}  // namespace

std::size_t SequenceLength(std::string_view bytes, std::size_t at) {
    // Needs `at` inside the bytes. The bound is tested before the next byte is read, so a lead
    // byte at the very end counts as 1.
    return IsLeadByte(static_cast<unsigned char>(bytes[at])) && at + 1 < bytes.size() &&
                   bytes[at + 1] != '\0'
               ? 2
               : 1;
}

int MultiByteToWideChar(unsigned codePage, unsigned long /*flags*/, const char* source,
                        int sourceBytes, char16_t* destination, int destinationSize) {
    if (!KnownCodePage(codePage) || source == nullptr) {
        return 0;
    }
    const std::u16string converted =
        AnsiToUtf16(std::string_view(source, SourceLength(source, sourceBytes)));
    return CopyOut(converted, destination, destinationSize);
}

int WideCharToMultiByte(unsigned codePage, unsigned long /*flags*/, const char16_t* source,
                        int sourceUnits, char* destination, int destinationSize) {
    if (!KnownCodePage(codePage) || source == nullptr) {
        return 0;
    }
    const std::string converted =
        Utf16ToAnsi(std::u16string_view(source, SourceLength(source, sourceUnits)));
    return CopyOut(converted, destination, destinationSize);
}

std::u16string AnsiToUtf16(std::string_view ansi, char16_t replacement) {
    std::u16string result;
    // No sequence gives more than one unit, so the byte count is enough room.
    result.reserve(ansi.size());
    for (std::size_t at = 0; at < ansi.size();) {
        const std::string_view sequence = ansi.substr(at, SequenceLength(ansi, at));
        result += backend::Decode(sequence).unit.value_or(replacement);
        at += sequence.size();
    }
    return result;
}

std::string Utf16ToAnsi(std::u16string_view utf16) {
    return backend::Encode(utf16);
}

char16_t DefaultCharacter() {
    return backend::DefaultCharacter();
}

std::u16string AnsiToWindowText(std::string_view ansi) {
    return AnsiToUtf16(ansi, DefaultCharacter());
}

bool IsValidAnsi(std::string_view ansi) {
    for (std::size_t at = 0; at < ansi.size();) {
        const std::string_view sequence = ansi.substr(at, SequenceLength(ansi, at));
        // Tests `gbk` rather than `unit`, since 0xFF decodes to a unit without being GBK.
        if (!backend::Decode(sequence).gbk) {
            return false;
        }
        at += sequence.size();
    }
    return true;
}

}  // namespace codepage
