#include "platform/codepage/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

namespace {

// The UTF-16LE bytes iconv writes are copied straight into char16_t.
static_assert(std::endian::native == std::endian::little);

// One open descriptor per direction for the life of the process: the program
// has one thread, and opening iconv costs far more than a short conversion.
class IconvHandle {
  public:
    IconvHandle(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~IconvHandle() {
        if (Valid()) {
            iconv_close(handle_);
        }
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    bool Valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return handle_; }

  private:
    iconv_t handle_;
};

iconv_t GbkToUtf16() {
    static const IconvHandle handle("UTF-16LE", "CP936");
    return handle.Get();
}

iconv_t Utf16ToGbk() {
    static const IconvHandle handle("CP936", "UTF-16LE");
    return handle.Get();
}

bool KnownCodePage(unsigned codePage) {
    return codePage == CP_ACP || codePage == CP_GBK;
}

// Runs iconv over the whole input and, where it stops at something it cannot
// convert, lets the caller put a replacement and skip ahead, so that one bad
// character never stops the rest. Returns the output bytes.
template <typename SkipFault>
std::string Convert(iconv_t cd, const char* input, std::size_t inputBytes, std::size_t outputGuess,
                    SkipFault skipFault) {
    std::string output(outputGuess + 16, '\0');
    std::size_t written = 0;
    char* in = const_cast<char*>(input);
    std::size_t inLeft = inputBytes;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        if (output.size() - written < 16) {
            output.resize(output.size() * 2);
        }
        char* out = output.data() + written;
        std::size_t outLeft = output.size() - written;
        const std::size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
        written = output.size() - outLeft;
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // EILSEQ or EINVAL: an invalid or cut-off sequence starts at in.
            const std::size_t skip = skipFault(in, inLeft, output, written);
            in += skip;
            inLeft -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    output.resize(written);
    return output;
}

// Decodes GBK bytes, one replacement for every byte that does not start a
// valid sequence; each input byte gives at most one UTF-16 unit.
std::u16string DecodeGbk(std::string_view bytes, char16_t replacement) {
    const std::string raw =
        Convert(GbkToUtf16(), bytes.data(), bytes.size(), bytes.size() * 2,
                [replacement](const char*, std::size_t, std::string& output, std::size_t& written) {
                    if (output.size() - written < 2) {
                        output.resize(output.size() + 16);
                    }
                    std::memcpy(output.data() + written, &replacement, 2);
                    written += 2;
                    return std::size_t{1};
                });
    std::u16string result(raw.size() / 2, u'\0');
    std::memcpy(result.data(), raw.data(), result.size() * 2);
    return result;
}

// Encodes UTF-16 as GBK; a unit, or a whole surrogate pair, that GBK lacks
// becomes one "?".
std::string EncodeGbk(std::u16string_view units) {
    return Convert(Utf16ToGbk(), reinterpret_cast<const char*>(units.data()), units.size() * 2,
                   units.size() * 2,
                   [](const char* at, std::size_t left, std::string& output, std::size_t& written) {
                       if (output.size() == written) {
                           output.resize(output.size() + 16);
                       }
                       output[written++] = '?';
                       char16_t first = 0;
                       char16_t second = 0;
                       std::memcpy(&first, at, 2);
                       if (left >= 4) {
                           std::memcpy(&second, at + 2, 2);
                       }
                       const bool pair = first >= 0xD800 && first <= 0xDBFF && second >= 0xDC00 &&
                                         second <= 0xDFFF;
                       return std::min<std::size_t>(pair ? 4 : 2, left);
                   });
}

std::size_t SourceLength(const char* source, int sourceBytes) {
    // -1 takes the terminator along, as the system's own conversion does.
    return sourceBytes < 0 ? std::strlen(source) + 1 : static_cast<std::size_t>(sourceBytes);
}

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
    if (destinationSize == 0) {
        return needed;
    }
    if (destinationSize < 0) {
        return 0;
    }
    const std::size_t fit = std::min(converted.size(), static_cast<std::size_t>(destinationSize));
    std::copy_n(converted.data(), fit, destination);
    return needed <= destinationSize ? needed : 0;
}

}  // namespace

int MultiByteToWideChar(unsigned codePage, unsigned long /*flags*/, const char* source,
                        int sourceBytes, char16_t* destination, int destinationSize) {
    if (!KnownCodePage(codePage) || source == nullptr) {
        return 0;
    }
    const std::u16string converted =
        DecodeGbk(std::string_view(source, SourceLength(source, sourceBytes)), u'?');
    return CopyOut(converted, destination, destinationSize);
}

int WideCharToMultiByte(unsigned codePage, unsigned long /*flags*/, const char16_t* source,
                        int sourceUnits, char* destination, int destinationSize) {
    if (!KnownCodePage(codePage) || source == nullptr) {
        return 0;
    }
    const std::string converted =
        EncodeGbk(std::u16string_view(source, SourceLength(source, sourceUnits)));
    return CopyOut(converted, destination, destinationSize);
}

std::u16string AnsiToUtf16(std::string_view ansi, char16_t replacement) {
    return DecodeGbk(ansi, replacement);
}

std::string Utf16ToAnsi(std::u16string_view utf16) {
    return EncodeGbk(utf16);
}

bool IsValidAnsi(std::string_view ansi) {
    return DecodeGbk(ansi, u'\xFFFF').find(u'\xFFFF') == std::u16string::npos;
}
