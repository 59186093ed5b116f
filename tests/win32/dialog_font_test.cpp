// The dialogs' Chinese is drawn in a face that has it, whatever the system's
// locale: no label, check box or button shows the missing-glyph box. Judged by
// what is drawn: each character of a control's text, drawn alone in the
// control's own font, against that font's missing-glyph box.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/dialog_face.h"
#include "tests/win32/dialog_driver.h"

namespace {

constexpr int kCell = 48;

// The pixels of one glyph drawn black on white at the cell's corner.
class GlyphCell {
  public:
    explicit GlyphCell(HFONT font) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = kCell;
        info.bmiHeader.biHeight = -kCell;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_context = CreateCompatibleDC(nullptr);
        m_bitmap = CreateDIBSection(m_context, &info, DIB_RGB_COLORS,
                                    reinterpret_cast<void**>(&m_pixels), nullptr, 0);
        m_oldBitmap = SelectObject(m_context, m_bitmap);
        m_oldFont = SelectObject(m_context, font);
        SetTextColor(m_context, RGB(0, 0, 0));
        SetBkMode(m_context, TRANSPARENT);
    }
    ~GlyphCell() {
        SelectObject(m_context, m_oldFont);
        SelectObject(m_context, m_oldBitmap);
        DeleteObject(m_bitmap);
        DeleteDC(m_context);
    }
    GlyphCell(const GlyphCell&) = delete;
    GlyphCell& operator=(const GlyphCell&) = delete;

    std::vector<std::uint32_t> Character(wchar_t character) {
        Clear();
        TextOutW(m_context, 0, 0, &character, 1);
        return Pixels();
    }

    // Glyph 0 is the face's own mark for a character it does not have.
    std::vector<std::uint32_t> MissingGlyph() {
        Clear();
        const WORD glyph = 0;
        ExtTextOutW(m_context, 0, 0, ETO_GLYPH_INDEX, nullptr, reinterpret_cast<LPCWSTR>(&glyph), 1,
                    nullptr);
        return Pixels();
    }

    std::wstring FaceName() const {
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(m_context, LF_FACESIZE, face);
        return face;
    }

  private:
    void Clear() {
        GdiFlush();
        std::fill(m_pixels, m_pixels + kCell * kCell, 0x00FFFFFFu);
    }
    std::vector<std::uint32_t> Pixels() {
        GdiFlush();
        return {m_pixels, m_pixels + kCell * kCell};
    }

    HDC m_context = nullptr;
    HBITMAP m_bitmap = nullptr;
    std::uint32_t* m_pixels = nullptr;
    HGDIOBJ m_oldBitmap = nullptr;
    HGDIOBJ m_oldFont = nullptr;
};

bool IsBlank(const std::vector<std::uint32_t>& pixels) {
    for (const std::uint32_t pixel : pixels) {
        if ((pixel & 0x00FFFFFFu) != 0x00FFFFFFu) {
            return false;
        }
    }
    return true;
}

BOOL CALLBACK CollectControl(HWND child, LPARAM lParam) {
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(child);
    return TRUE;
}

// Every Chinese character of every control is drawn as a glyph of its own.
void ExpectChineseDrawn(HWND dialog) {
    std::vector<HWND> controls;
    EnumChildWindows(dialog, CollectControl, reinterpret_cast<LPARAM>(&controls));
    int checked = 0;
    for (HWND control : controls) {
        wchar_t text[128] = {};
        GetWindowTextW(control, text, 128);
        auto* font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        GlyphCell cell(font);
        const std::vector<std::uint32_t> missing = cell.MissingGlyph();
        for (const wchar_t* at = text; *at != L'\0'; ++at) {
            // The CJK ideographs and punctuation; an icon's static holds its
            // resource id where a text would be.
            if (*at < 0x3000 || *at > 0x9FFF) {
                continue;
            }
            SCOPED_TRACE(Utf8(std::wstring(1, *at)) + " of \"" + Utf8(text) + "\" in " +
                         Utf8(cell.FaceName()));
            const std::vector<std::uint32_t> drawn = cell.Character(*at);
            EXPECT_FALSE(IsBlank(drawn));
            EXPECT_NE(drawn, missing) << "drawn as the missing-glyph box";
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// The template's own face where the system has it; elsewhere one that has the
// characters, as font linking would give.
TEST(DialogFontTest, AMissingFaceGivesWayToAnInstalledOneWithChinese) {
    const std::wstring missing = L"没有这种字体";
    const std::wstring face = InstalledDialogFace(missing);
    ASSERT_NE(face, missing);
    EXPECT_EQ(InstalledDialogFace(face), face);
    HFONT font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    ASSERT_NE(font, nullptr);
    {
        GlyphCell cell(font);
        EXPECT_EQ(cell.FaceName(), face);
        const std::vector<std::uint32_t> drawn = cell.Character(L'中');
        EXPECT_FALSE(IsBlank(drawn));
        EXPECT_NE(drawn, cell.MissingGlyph());
    }
    DeleteObject(font);
}

TEST(DialogFontTest, MainDialogDrawsItsChinese) {
    ConverterDialogUnderTest dialog;
    RunMainDialog(dialog, [](HWND window) { ExpectChineseDrawn(window); });
}

TEST(DialogFontTest, AboutBoxDrawsItsChinese) {
    ConverterDialogUnderTest dialog;
    RunMainDialog(dialog, [](HWND window) {
        EXPECT_TRUE(OnNextModal([&] { SendMessageW(window, WM_SYSCOMMAND, IDM_ABOUTBOX, 0); },
                                [](HWND about) { ExpectChineseDrawn(about); }));
    });
}

}  // namespace
