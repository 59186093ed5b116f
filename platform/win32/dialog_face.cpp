/*
 * Gives a dialog template a font face the system has. WithInstalledFace walks the raw resource
 * with a TemplateReader as far as the face name and passes that name to InstalledDialogFace, which
 * asks GDI through Enumerate and TakeFace. When another name comes back, a new template is spliced
 * together from the bytes before the name, the new name and the item bytes after it. An empty
 * result tells the caller to go on using the resource itself, which is only read here.
 */
#include "platform/win32/dialog_face.h"

#include <cstring>
#include <optional>

namespace {

constexpr BYTE kGb2312Charset = GB2312_CHARSET;

// Travels through the enumeration's lParam; an empty found means that no face has been taken yet.
struct Search {
    std::wstring found;
    bool trueType = false;
};

// Keeps the first face, and lets the first TrueType one replace it if that was not TrueType.
// Offered raster A, TrueType B and TrueType C, it ends with B. Returning 1 keeps the enumeration
// going.
int CALLBACK TakeFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM lParam) {
    auto& search = *reinterpret_cast<Search*>(lParam);
    // "@" names the vertical form of a face, for text set top to bottom.
    if (font->lfFaceName[0] == L'@') {
        return 1;
    }
    const bool trueType = (type & TRUETYPE_FONTTYPE) != 0;
    if (search.found.empty() || (trueType && !search.trueType)) {
        search.found = font->lfFaceName;
        search.trueType = trueType;
    }
    return 1;
}

Search Enumerate(std::wstring_view face, BYTE charset) {
    LOGFONTW wanted{};
    wanted.lfCharSet = charset;
    // At most 31 characters are copied, so the last element of the zeroed array stays as the
    // terminator, which copy does not write.
    face = face.substr(0, LF_FACESIZE - 1);
    face.copy(wanted.lfFaceName, face.size());
    Search search;
    if (HDC screen = GetDC(nullptr); screen != nullptr) {
        EnumFontFamiliesExW(screen, &wanted, TakeFace, reinterpret_cast<LPARAM>(&search), 0);
        ReleaseDC(nullptr, screen);
    }
    return search;
}

// Reads a template's fields in order, as the dialog manager does.
class TemplateReader {
  public:
    TemplateReader(const unsigned char* data, std::size_t size) : m_data(data), m_size(size) {}

    // A failed read leaves the position alone. The bytes are copied out because the data need not
    // be aligned for a WORD.
    std::optional<WORD> Word() {
        if (m_at + 2 > m_size) {
            return std::nullopt;
        }
        WORD value;
        std::memcpy(&value, m_data + m_at, 2);
        m_at += 2;
        return value;
    }
    // The low word comes first: 0x00C0 then 0x80C8 give 0x80C800C0.
    std::optional<DWORD> Dword() {
        const auto low = Word();
        const auto high = Word();
        if (!low || !high) {
            return std::nullopt;
        }
        return static_cast<DWORD>(*low | (static_cast<DWORD>(*high) << 16));
    }
    bool Skip(std::size_t bytes) {
        if (m_at + bytes > m_size) {
            return false;
        }
        m_at += bytes;
        return true;
    }
    // Ends just past the terminating zero; text that runs off the end of the data gives nullopt.
    std::optional<std::wstring> String() {
        std::wstring text;
        for (;;) {
            const auto unit = Word();
            if (!unit) {
                return std::nullopt;
            }
            if (*unit == 0) {
                return text;
            }
            text.push_back(static_cast<wchar_t>(*unit));
        }
    }
    // A menu or class: none, an ordinal, or a name.
    bool SkipNameOrOrdinal() {
        const auto first = Word();
        if (!first) {
            return false;
        }
        if (*first == 0) {
            return true;
        }
        if (*first == 0xFFFF) {
            return Word().has_value();
        }
        // The word read was already the name's first character, so it is given back before the
        // name is read.
        m_at -= 2;
        return String().has_value();
    }
    std::size_t At() const { return m_at; }

  private:
    const unsigned char* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

}  // namespace

// An installed face returns under the name asked for, not the enumerated one, so that
// WithInstalledFace finds it equal and makes no copy.
std::wstring InstalledDialogFace(std::wstring_view face) {
    if (!Enumerate(face, DEFAULT_CHARSET).found.empty()) {
        return std::wstring(face);
    }
    Search chinese = Enumerate(L"", kGb2312Charset);
    return chinese.found.empty() ? std::wstring(face) : chinese.found;
}

std::vector<unsigned char> WithInstalledFace(const unsigned char* resource, std::size_t size) {
    if (resource == nullptr) {
        return {};
    }
    TemplateReader reader(resource, size);
    const auto version = reader.Word();
    const auto signature = reader.Word();
    if (!version || !signature) {
        return {};
    }
    // A plain template starts with its style instead, so the same two words serve as its halves
    // below.
    const bool extended = *version == 1 && *signature == 0xFFFF;
    std::optional<DWORD> style;
    if (extended) {
        // Help id, extended style, style.
        reader.Dword();
        // These results can go unchecked: a failed read means fewer than two bytes are left, so
        // the style read fails too.
        reader.Dword();
        style = reader.Dword();
    } else {
        style = static_cast<DWORD>(*version | (static_cast<DWORD>(*signature) << 16));
        reader.Dword();  // extended style
    }
    // Item count, x, y, cx, cy; then menu, class and title.
    if (!style || (*style & DS_SETFONT) == 0 || !reader.Skip(5 * 2) ||
        !reader.SkipNameOrOrdinal() || !reader.SkipNameOrOrdinal() || !reader.String()) {
        return {};
    }
    // Point size, and in the extended form weight, italic and charset.
    if (!reader.Skip(extended ? 2 + 2 + 1 + 1 : 2)) {
        return {};
    }
    const std::size_t faceAt = reader.At();
    const auto face = reader.String();
    if (!face) {
        return {};
    }
    const std::wstring installed = InstalledDialogFace(*face);
    if (installed == *face) {
        return {};
    }
    // The items begin on the next four-byte boundary, after the face as before.
    const std::size_t itemsAt = (reader.At() + 3) & ~std::size_t{3};
    std::vector<unsigned char> copy(resource, resource + faceAt);
    const auto* units = reinterpret_cast<const unsigned char*>(installed.c_str());
    // The extra unit is the terminating zero that c_str() guarantees.
    copy.insert(copy.end(), units, units + (installed.size() + 1) * sizeof(wchar_t));
    // With the name at offset 26, an old one of two characters ends at 32, where the items start;
    // a new one of five ends at 38 and is padded to 40.
    copy.resize((copy.size() + 3) & ~std::size_t{3}, 0);
    // A template without items may end before that boundary, and then nothing is left to append.
    if (itemsAt < size) {
        copy.insert(copy.end(), resource + itemsAt, resource + size);
    }
    return copy;
}
