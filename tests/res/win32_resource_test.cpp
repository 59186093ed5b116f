// The Windows resources, read back from a module through the window system's own
// calls, against the data in res/ they were written from.
//
//   win32_resource_tests [--gtest options] [MODULE]
//
// MODULE (or QUORLIN_RESOURCE_MODULE) is the executable or DLL to read, so the
// same checks hold for the program itself; by default this test's own
// executable, which links the resource object.
#define NOMINMAX
#include <windows.h>
#include <winver.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "res/dialog_template.h"
#include "res/icons.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "res/version_record.h"
#include "tests/res/icon_pixels.h"

namespace {

// Resource bytes are taken from one module, turned into small structures by the parsers below, and
// held field by field against the tables in res/. main sets g_module and g_module_path before
// RUN_ALL_TESTS, and the tests then only read them: the find, load and enumerate calls need the
// handle, the file version calls need the path. Resource gives a view into the module, which
// Reader walks for dialogs, strings, the icon group and version nodes. A parser answers a broken
// layout with nullopt or an empty vector, so a test must check the result before looking inside.
std::wstring g_module_path;
HMODULE g_module = nullptr;

const WORD kLanguage = kVersionRecord.language;

// The first call measures and the second fills. WC_ERR_INVALID_CHARS makes the measuring call fail
// on a lone surrogate, so bad text comes back as a marker that shows in the test output instead of
// as a quiet replacement character. Empty text returns early because the call treats a size of 0
// as an error. The cast relies on wchar_t being 16 bits wide on Windows.
std::string Utf8(std::u16string_view text) {
    if (text.empty()) {
        return {};
    }
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int size = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, size, nullptr, 0,
                                          nullptr, nullptr);
    if (bytes <= 0) {
        return "(not UTF-16)";
    }
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, size, out.data(), bytes, nullptr, nullptr);
    return out;
}

LPCWSTR Id(unsigned id) {
    return MAKEINTRESOURCEW(id);
}

// A resource's bytes in the one language the program is written in; empty when
// it is missing.
std::string_view Resource(LPCWSTR type, unsigned id) {
    HRSRC found = FindResourceExW(g_module, type, Id(id), kLanguage);
    HGLOBAL loaded = found != nullptr ? LoadResource(g_module, found) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) {
        return {};
    }
    // The view points straight into the loaded module and nothing is copied, so it holds only
    // while g_module stays loaded. The size comes from the HRSRC, not from the loaded handle.
    return {static_cast<const char*>(data), SizeofResource(g_module, found)};
}

// Reads the little-endian fields of a resource in order, as its layout lists them.
class Reader {
  public:
    // Holds a view, so the caller's bytes must outlive the reader. Once ok_ turns false it stays
    // false, which lets a parser read a whole run of fields and check ok() once at the end.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    std::size_t at() const { return at_; }
    bool AtEnd() const { return at_ >= bytes_.size(); }

    // Takes sizes up to 4. With 3 bytes left, Read(4) returns 0, clears ok_ and jumps to the end,
    // so later non-empty reads fail too instead of picking up stray bytes. A 0 is therefore only
    // meaningful while ok() holds.
    std::uint32_t Read(int size) {
        if (at_ + static_cast<std::size_t>(size) > bytes_.size()) {
            ok_ = false;
            at_ = bytes_.size();
            return 0;
        }
        const std::uint32_t value = IconLe(bytes_, at_, size);
        at_ += static_cast<std::size_t>(size);
        return value;
    }
    std::uint16_t Word() { return static_cast<std::uint16_t>(Read(2)); }
    std::uint32_t Dword() { return Read(4); }
    // Goes through 16 bits first to recover the sign: 0xFFFF reads as -1, where a plain widening
    // would give 65535.
    std::int16_t Short() { return static_cast<std::int16_t>(Word()); }

    std::u16string String() {
        std::u16string out;
        // The terminating zero is consumed but not kept, so at_ stands on the next field. The ok_
        // test ends the loop when the bytes run out before a terminator.
        for (std::uint16_t unit = Word(); ok_ && unit != 0; unit = Word()) {
            out += static_cast<char16_t>(unit);
        }
        return out;
    }
    // A name or an ordinal: 0 is none, 0xFFFF an ordinal, anything else a string.
    struct NameOrOrdinal {
        // Set only after the 0xFFFF marker. With no ordinal and an empty name, the field was
        // stored as none.
        std::optional<std::uint16_t> ordinal;
        std::u16string name;
    };
    NameOrOrdinal Name() {
        const std::uint16_t first = Word();
        if (first == 0) {
            return {};
        }
        if (first == 0xFFFF) {
            return {Word(), {}};
        }
        // The word just read was already the first character of the string, so step back and let
        // String read it again. For "OK" that word is 0x004F.
        at_ -= 2;
        return {std::nullopt, String()};
    }
    // Rounds up from the start of the view, not from a memory address: 37 becomes 40 and 40 stays.
    // It may step past the end without clearing ok_; the next read finds that out, and AtEnd
    // allows for it by comparing with >=.
    void AlignTo(std::size_t alignment) { at_ = (at_ + alignment - 1) / alignment * alignment; }
    // On failure at_ stays where it was, unlike in Read, so a loop that calls this has to test
    // ok() to stop.
    std::string_view Bytes(std::size_t size) {
        if (at_ + size > bytes_.size()) {
            ok_ = false;
            return {};
        }
        const std::string_view out = bytes_.substr(at_, size);
        at_ += size;
        return out;
    }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// One shape for both template forms. helpId stays 0 for the short form, which has no such field,
// and id is wide enough for the DWORD of the extended one.
struct Item {
    std::uint32_t helpId = 0, exStyle = 0, style = 0, id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    Reader::NameOrOrdinal windowClass, text;
    std::uint16_t extraBytes = 0;
};

// The font fields keep their zeros when the style lacks DS_SETFONT, and weight, italic and charset
// keep them in the short form as well.
struct Dialog {
    bool extended = false;
    std::uint32_t helpId = 0, exStyle = 0, style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    Reader::NameOrOrdinal menu, windowClass;
    std::u16string title, face;
    unsigned pointSize = 0, weight = 0, italic = 0, charset = 0;
    std::vector<Item> items;
};

// DLGTEMPLATE or DLGTEMPLATEEX with its items, each item on a DWORD boundary.
std::optional<Dialog> ParseDialog(std::string_view bytes) {
    Reader in(bytes);
    Dialog dialog;
    // The two forms can only be told apart by this DWORD. In the extended form it is the version
    // word followed by the signature word, which read together as little-endian give 0xFFFF0001;
    // in the short form it is already the style, hence its reuse below.
    const std::uint32_t head = in.Dword();
    dialog.extended = head == 0xFFFF0001;  // version 1, signature 0xFFFF
    if (dialog.extended) {
        dialog.helpId = in.Dword();
        dialog.exStyle = in.Dword();
        dialog.style = in.Dword();
    } else {
        dialog.style = head;
        dialog.exStyle = in.Dword();
    }
    const std::uint16_t count = in.Word();
    dialog.x = in.Short();
    dialog.y = in.Short();
    dialog.cx = in.Short();
    dialog.cy = in.Short();
    dialog.menu = in.Name();
    dialog.windowClass = in.Name();
    dialog.title = in.String();
    // These fields are stored only when the style has DS_SETFONT. Reading them regardless would
    // swallow the start of the first item and shift everything after it.
    if ((dialog.style & DS_SETFONT) != 0) {
        dialog.pointSize = in.Word();
        if (dialog.extended) {
            dialog.weight = in.Word();
            dialog.italic = in.Read(1);
            dialog.charset = in.Read(1);
        }
        dialog.face = in.String();
    }
    // count comes from the resource itself, so ok() also ends the loop when it promises more items
    // than there are bytes.
    for (std::uint16_t i = 0; i < count && in.ok(); ++i) {
        in.AlignTo(4);
        Item item;
        // The short form stores style before exStyle and the extended form the other way round, so
        // the two branches can't share their reads.
        if (dialog.extended) {
            item.helpId = in.Dword();
            item.exStyle = in.Dword();
            item.style = in.Dword();
        } else {
            item.style = in.Dword();
            item.exStyle = in.Dword();
        }
        item.x = in.Short();
        item.y = in.Short();
        item.cx = in.Short();
        item.cy = in.Short();
        // The width matters as much as the value: reading 2 bytes where 4 are stored would make
        // the upper half look like the start of the window class.
        item.id = dialog.extended ? in.Dword() : in.Word();
        item.windowClass = in.Name();
        item.text = in.Name();
        item.extraBytes = in.Word();
        // Steps over the item's creation data so that the next item is found even when there is
        // some. The dialog test expects the count to be 0.
        in.Bytes(item.extraBytes);
        dialog.items.push_back(item);
    }
    // A failed read leaves zeros in its field, so the whole dialog is dropped here before those
    // zeros can pass for real values.
    if (!in.ok()) {
        return std::nullopt;
    }
    return dialog;
}

// The atoms the window system's own classes are stored as.
std::optional<std::uint16_t> ClassAtom(std::string_view name) {
    // Matches the lower-case names only. Any other name gives nullopt, which compares equal to the
    // ordinal of a class stored by its name.
    if (name == "button") {
        return 0x0080;
    }
    if (name == "edit") {
        return 0x0081;
    }
    if (name == "static") {
        return 0x0082;
    }
    return std::nullopt;
}

TEST(Win32Resources, DialogsAreTheTemplatesItemForItem) {
    for (const int id : {IDD_CONVERTER_DIALOG, IDD_ABOUTBOX}) {
        SCOPED_TRACE("dialog " + std::to_string(id));
        const DialogTemplate* expected = FindDialogTemplate(id);
        ASSERT_NE(expected, nullptr);
        const std::optional<Dialog> dialog = ParseDialog(Resource(RT_DIALOG, unsigned(id)));
        ASSERT_TRUE(dialog.has_value());

        EXPECT_EQ(dialog->extended, expected->extended);
        EXPECT_EQ(dialog->style, expected->style);
        EXPECT_EQ(dialog->exStyle, expected->exStyle);
        EXPECT_EQ(dialog->helpId, 0u);
        EXPECT_EQ(dialog->x, expected->x);
        EXPECT_EQ(dialog->y, expected->y);
        EXPECT_EQ(dialog->cx, expected->cx);
        EXPECT_EQ(dialog->cy, expected->cy);
        EXPECT_FALSE(dialog->menu.ordinal.has_value() || !dialog->menu.name.empty());
        EXPECT_FALSE(dialog->windowClass.ordinal.has_value() || !dialog->windowClass.name.empty());
        EXPECT_EQ(Utf8(dialog->title), expected->title);
        EXPECT_EQ(dialog->pointSize, unsigned(expected->pointSize));
        EXPECT_EQ(Utf8(dialog->face), expected->fontFace);
        if (expected->extended) {
            EXPECT_EQ(dialog->weight, unsigned(expected->weight));
            EXPECT_EQ(dialog->italic, expected->italic ? 1u : 0u);
            EXPECT_EQ(dialog->charset, unsigned(expected->charset));
        }

        // An assertion, not an expectation, because the loop indexes dialog->items by the expected
        // count.
        ASSERT_EQ(dialog->items.size(), expected->items.size());
        for (std::size_t i = 0; i < expected->items.size(); ++i) {
            const DialogItemTemplate& want = expected->items[i];
            const Item& got = dialog->items[i];
            SCOPED_TRACE("item " + std::to_string(i) + " (" + want.windowClass + " " +
                         std::to_string(want.id) + ")");
            // A short id of -1 reads back as 0xFFFF, a DIALOGEX one as 0xFFFFFFFF.
            const auto want_id = static_cast<std::uint32_t>(want.id);
            EXPECT_EQ(got.id, dialog->extended ? want_id : want_id & 0xFFFF);
            EXPECT_EQ(got.windowClass.ordinal, ClassAtom(want.windowClass));
            // An item with an image stores the image's resource number where others store their
            // caption, so the text has to be an ordinal in the first case and a string in the
            // second.
            if (want.imageId != 0) {
                EXPECT_EQ(got.text.ordinal, std::optional<std::uint16_t>(want.imageId));
            } else {
                EXPECT_FALSE(got.text.ordinal.has_value());
                EXPECT_EQ(Utf8(got.text.name), want.text);
            }
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.y, want.y);
            EXPECT_EQ(got.cx, want.cx);
            EXPECT_EQ(got.cy, want.cy);
            EXPECT_EQ(got.style, want.style);
            EXPECT_EQ(got.exStyle, want.exStyle);
            EXPECT_EQ(got.helpId, want.helpId);
            EXPECT_EQ(got.extraBytes, 0u);
        }
    }
}

// A string block holds strings 16 * (block - 1) to 16 * block - 1, each counted.
std::vector<std::u16string> StringBlock(std::string_view bytes) {
    // The strings have no terminator, and an unused slot is just a length of 0. Too few bytes, or
    // bytes left over after the sixteenth string, give an empty vector, so the callers' check for
    // 16 strings catches both.
    Reader in(bytes);
    std::vector<std::u16string> strings;
    for (int i = 0; i < 16 && in.ok(); ++i) {
        std::u16string text;
        for (std::uint16_t length = in.Word(); in.ok() && length > 0; --length) {
            text += static_cast<char16_t>(in.Word());
        }
        strings.push_back(text);
    }
    return in.ok() && in.AtEnd() ? strings : std::vector<std::u16string>{};
}

// blocks carries a pointer to the caller's set through the LONG_PTR the enumeration passes on. A
// numbered resource has its number in the pointer itself, so it must not be read as text.
// Returning TRUE keeps the enumeration going.
BOOL CALLBACK OnStringBlock(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR blocks) {
    if (IS_INTRESOURCE(name)) {
        reinterpret_cast<std::set<unsigned>*>(blocks)->insert(
            static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(name)));
    }
    return TRUE;
}

TEST(Win32Resources, StringTableHoldsTheProgramsStringsAndNoOthers) {
    std::vector<unsigned> ids;
    for (const StringResource& string : AllStrings()) {
        ids.push_back(string.id);
    }
    for (const unsigned id : ids) {
        SCOPED_TRACE("string " + std::to_string(id));
        // For an id of 103, the block is 103 / 16 + 1 = 7 and the slot 103 % 16 = 7. Below, (7 -
        // 1) * 16 + 7 leads back to 103.
        const std::vector<std::u16string> block = StringBlock(Resource(RT_STRING, id / 16 + 1));
        ASSERT_EQ(block.size(), 16u);
        EXPECT_EQ(Utf8(block[id % 16]), FindString(id));

        // What the program will ask for, with the system's choice of language.
        const wchar_t* loaded = nullptr;
        // With a buffer size of 0, LoadStringW stores a pointer to the string inside the module
        // instead of copying it. That text isn't terminated, so the view must take the returned
        // length. A missing string returns 0 and leaves an empty view.
        const int length = LoadStringW(g_module, id, reinterpret_cast<LPWSTR>(&loaded), 0);
        const std::u16string_view text(reinterpret_cast<const char16_t*>(loaded),
                                       length > 0 ? static_cast<std::size_t>(length) : 0);
        EXPECT_EQ(Utf8(text), FindString(id));
    }
    // Every string in every block the module has, so none comes along unasked.
    std::set<unsigned> blocks;
    ASSERT_TRUE(EnumResourceNamesW(g_module, RT_STRING, OnStringBlock,
                                   reinterpret_cast<LONG_PTR>(&blocks)));
    for (const unsigned block_id : blocks) {
        const std::vector<std::u16string> block = StringBlock(Resource(RT_STRING, block_id));
        EXPECT_EQ(block.size(), 16u) << "block " << block_id;
        for (unsigned i = 0; i < block.size(); ++i) {
            const unsigned id = (block_id - 1) * 16 + i;
            // Checks both directions at once: a program string whose slot is empty fails, and so
            // does a filled slot whose id is not in AllStrings().
            const bool wanted = std::find(ids.begin(), ids.end(), id) != ids.end();
            EXPECT_EQ(!block[i].empty(), wanted) << "string " << id;
        }
    }
}

TEST(Win32Resources, IconGroupIsOne32By32SixteenColourImageOfTheXpm) {
    const std::string_view group = Resource(RT_GROUP_ICON, IDR_MAINFRAME);
    // A missing group is an empty view. Its first word then reads as 0 and passes, and the test
    // stops at the image count.
    Reader in(group);
    EXPECT_EQ(in.Word(), 0u);
    EXPECT_EQ(in.Word(), 1u);  // icons, not cursors
    ASSERT_EQ(in.Word(), 1u);  // one image
    EXPECT_EQ(in.Read(1), 32u);
    EXPECT_EQ(in.Read(1), 32u);
    EXPECT_EQ(in.Read(1), 16u);
    EXPECT_EQ(in.Read(1), 0u);
    EXPECT_EQ(in.Word(), 1u);  // planes
    EXPECT_EQ(in.Word(), 4u);  // bits a pixel
    const std::uint32_t size = in.Dword();
    // The last field is where this layout departs from an icon file: a 2-byte RT_ICON number
    // stands in place of the 4-byte file offset.
    const std::uint16_t image_id = in.Word();
    ASSERT_TRUE(in.ok() && in.AtEnd());

    const std::string_view image_bytes = Resource(RT_ICON, image_id);
    ASSERT_EQ(image_bytes.size(), size);
    const std::optional<IconImage> image = DecodeIconImage(image_bytes);
    ASSERT_TRUE(image.has_value());
    int width = 0;
    int height = 0;
    const IconPixels drawn = XpmPixels(FindIconXpm(IDR_MAINFRAME), &width, &height);
    EXPECT_EQ(image->width, unsigned(width));
    EXPECT_EQ(image->height, unsigned(height));
    EXPECT_TRUE(image->pixels == drawn);

    // The window system picks that image for a 32 x 32 icon and can make one of it.
    auto* directory = reinterpret_cast<PBYTE>(const_cast<char*>(group.data()));
    EXPECT_EQ(LookupIconIdFromDirectoryEx(directory, TRUE, 32, 32, LR_DEFAULTCOLOR), image_id);
    auto* bits = reinterpret_cast<PBYTE>(const_cast<char*>(image_bytes.data()));
    HICON icon = CreateIconFromResourceEx(bits, size, TRUE, 0x00030000, 32, 32, LR_DEFAULTCOLOR);
    EXPECT_NE(icon, nullptr);
    // The handle is not shared, so the test owns it and has to destroy it. EXPECT_NE lets the test
    // carry on after a failure, hence the second null check.
    if (icon != nullptr) {
        DestroyIcon(icon);
    }
}

TEST(Win32Resources, ManifestAsksForCommonControls6PerMonitorDpiAndNoElevation) {
    const std::string_view manifest = Resource(RT_MANIFEST, 1);
    ASSERT_FALSE(manifest.empty());
    // These are plain substring searches, so quotes, spacing and attribute order count: a manifest
    // that means the same but is laid out differently fails. The pieces that start with ">" skip
    // the element's own attributes.
    for (const char* needed : {
             R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
             ">true/PM</dpiAware>",
             ">PerMonitorV2</dpiAwareness>",
             R"(<supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>)",  // 7
             R"(<supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/>)",  // 8
             R"(<supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/>)",  // 8.1
             R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)",  // 10, 11
             R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)",
         }) {
        EXPECT_NE(manifest.find(needed), std::string_view::npos) << needed;
    }
}

// One VS_VERSIONINFO node: length, value length, type, key, value, children,
// each on a DWORD boundary.
struct VersionNode {
    std::u16string key;
    std::uint16_t type = 0;
    // A view into the resource, measured in bytes. valueLength keeps the stored count, which for
    // text is in characters.
    std::string_view value;
    std::uint16_t valueLength = 0;
    std::vector<VersionNode> children;
};

// bytes starts at the node but may run on past it; length says where the node ends. Children get
// only what is left of their parent, so a child that claims more than that fails the length check,
// and the nullopt travels up to the root.
std::optional<VersionNode> ParseVersionNode(std::string_view bytes) {
    Reader in(bytes);
    VersionNode node;
    const std::uint16_t length = in.Word();
    node.valueLength = in.Word();
    node.type = in.Word();
    node.key = in.String();
    in.AlignTo(4);
    if (!in.ok() || length > bytes.size()) {
        return std::nullopt;
    }
    // A text value counts its characters, a binary one its bytes.
    node.value = in.Bytes(node.type == 1 ? node.valueLength * 2u : node.valueLength);
    in.AlignTo(4);
    while (in.ok() && in.at() < length) {
        // Each child starts at a multiple of 4, so aligning from the start of this cut view gives
        // the same boundaries as aligning from the start of the whole resource.
        const std::string_view rest = bytes.substr(in.at(), length - in.at());
        const std::optional<VersionNode> child = ParseVersionNode(rest);
        if (!child.has_value()) {
            return std::nullopt;
        }
        node.children.push_back(*child);
        // Moves on by the length the child states for itself, which leaves out the padding behind
        // it. A child of 30 bytes at offset 40 ends at 70, and the next one starts at 72.
        in.Bytes(IconLe(rest, 0, 2));
        in.AlignTo(4);
    }
    if (!in.ok()) {
        return std::nullopt;
    }
    return node;
}

std::string TextValue(const VersionNode& node) {
    std::u16string text(reinterpret_cast<const char16_t*>(node.value.data()),
                        node.value.size() / 2);
    // The stored value includes its terminator while the record's text does not, so trailing zeros
    // go before the comparison. A zero in the middle stays and would show as a difference.
    while (!text.empty() && text.back() == u'\0') {
        text.pop_back();
    }
    return Utf8(text);
}

// Copies each char into one UTF-16 unit, which is right for ASCII alone. It serves for keys and
// paths; values are compared as UTF-8 instead.
std::u16string Wide(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

// A version is stored as two DWORDs with two parts in each: 1, 2, 3, 4 gives 0x00010002 here and
// 0x00030004 from Low. The array reference accepts exactly four parts.
std::uint32_t High(const unsigned short (&numbers)[4]) {
    return std::uint32_t{numbers[0]} << 16 | numbers[1];
}
std::uint32_t Low(const unsigned short (&numbers)[4]) {
    return std::uint32_t{numbers[2]} << 16 | numbers[3];
}

TEST(Win32Resources, VersionResourceHoldsTheRecordInOrder) {
    const VersionRecord& record = kVersionRecord;
    const std::optional<VersionNode> root = ParseVersionNode(Resource(RT_VERSION, 1));
    ASSERT_TRUE(root.has_value());
    EXPECT_TRUE(root->key == u"VS_VERSION_INFO");
    // Only the size of the fixed block is checked here; its fields are compared in the next test,
    // through the system's own calls.
    ASSERT_EQ(root->value.size(), sizeof(VS_FIXEDFILEINFO));
    ASSERT_EQ(root->children.size(), 2u);

    const VersionNode& string_info = root->children[0];
    EXPECT_TRUE(string_info.key == u"StringFileInfo");
    ASSERT_EQ(string_info.children.size(), 1u);
    const VersionNode& block = string_info.children[0];
    EXPECT_TRUE(block.key == Wide(record.stringBlock));
    // Needed before the loop indexes the children. The strings are compared by position, so the
    // right ones in another order fail.
    ASSERT_EQ(block.children.size(), std::size(record.strings));
    for (std::size_t i = 0; i < std::size(record.strings); ++i) {
        SCOPED_TRACE(record.strings[i].key);
        EXPECT_TRUE(block.children[i].key == Wide(record.strings[i].key));
        EXPECT_EQ(block.children[i].type, 1u);
        EXPECT_EQ(TextValue(block.children[i]), record.strings[i].value);
    }

    const VersionNode& var_info = root->children[1];
    EXPECT_TRUE(var_info.key == u"VarFileInfo");
    ASSERT_EQ(var_info.children.size(), 1u);
    EXPECT_TRUE(var_info.children[0].key == u"Translation");
    ASSERT_EQ(var_info.children[0].value.size(), 4u);
    EXPECT_EQ(IconLe(var_info.children[0].value, 0, 2), record.translation[0]);
    EXPECT_EQ(IconLe(var_info.children[0].value, 2, 2), record.translation[1]);
}

// What Explorer's properties page reads: the module file's version record by
// the documented calls.
TEST(Win32Resources, FileVersionInfoOfTheModuleIsTheRecord) {
    const VersionRecord& record = kVersionRecord;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(g_module_path.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> data(size);
    ASSERT_TRUE(GetFileVersionInfoW(g_module_path.c_str(), 0, size, data.data()));

    void* value = nullptr;
    UINT length = 0;
    // The root path gives the fixed block. The pointer leads into data, which must stay alive and
    // unchanged while value is in use.
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", &value, &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, High(record.fileVersion));
    EXPECT_EQ(fixed->dwFileVersionLS, Low(record.fileVersion));
    EXPECT_EQ(fixed->dwProductVersionMS, High(record.productVersion));
    EXPECT_EQ(fixed->dwProductVersionLS, Low(record.productVersion));
    EXPECT_EQ(fixed->dwFileFlagsMask, record.fileFlagsMask);
    EXPECT_EQ(fixed->dwFileFlags, record.fileFlags);
    EXPECT_EQ(fixed->dwFileOS, record.fileOS);
    EXPECT_EQ(fixed->dwFileType, record.fileType);
    EXPECT_EQ(fixed->dwFileSubtype, record.fileSubtype);
    // Widened to 64 bits first, so that the shift by 32 is valid and yields the upper half
    // whatever the field's own width.
    const auto date = static_cast<std::uint64_t>(record.fileDate);
    EXPECT_EQ(fixed->dwFileDateMS, date >> 32);
    EXPECT_EQ(fixed->dwFileDateLS, date & 0xFFFFFFFF);

    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, 4u);
    const auto* translation = static_cast<const WORD*>(value);
    EXPECT_EQ(translation[0], record.translation[0]);
    EXPECT_EQ(translation[1], record.translation[1]);

    for (const VersionString& entry : record.strings) {
        SCOPED_TRACE(entry.key);
        const std::u16string path =
            u"\\StringFileInfo\\" + Wide(record.stringBlock) + u"\\" + Wide(entry.key);
        value = nullptr;
        length = 0;
        ASSERT_TRUE(VerQueryValueW(data.data(), reinterpret_cast<const wchar_t*>(path.c_str()),
                                   &value, &length));
        // For a length of 0 the pointer is not touched. Otherwise the view runs to the terminator,
        // since the returned length counts that as well.
        const std::u16string_view text =
            length == 0 ? u"" : std::u16string_view(static_cast<const char16_t*>(value));
        EXPECT_EQ(Utf8(text), entry.value);
    }
}

// Everything in the module is in the program's language, so no lookup can
// fall back to another one.
struct Found {
    std::vector<std::string> resources;  // "type/name/language"
};

// Numbers become decimal text and names are converted, so both kinds fit one key. RT_DIALOG, for
// example, becomes "5".
std::string IdText(LPCWSTR id) {
    return IS_INTRESOURCE(id) ? std::to_string(reinterpret_cast<ULONG_PTR>(id))
                              : Utf8(reinterpret_cast<const char16_t*>(id));
}

// The innermost of three nested enumerations: OnType lists the names of a type, OnName the
// languages of a name, and this one records each combination. The same Found pointer passes
// through all three, and a failed inner enumeration returns FALSE and so stops the one around it.
BOOL CALLBACK OnLanguage(HMODULE, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR found) {
    reinterpret_cast<Found*>(found)->resources.push_back(IdText(type) + "/" + IdText(name) + "/" +
                                                         std::to_string(language));
    return TRUE;
}
BOOL CALLBACK OnName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR found) {
    return EnumResourceLanguagesW(module, type, name, OnLanguage, found);
}
BOOL CALLBACK OnType(HMODULE module, LPWSTR type, LONG_PTR found) {
    return EnumResourceNamesW(module, type, OnName, found);
}

TEST(Win32Resources, EveryResourceIsInLanguage2052) {
    Found found;
    ASSERT_TRUE(EnumResourceTypesW(g_module, OnType, reinterpret_cast<LONG_PTR>(&found)));
    // The leading slash makes ends_with compare the whole number: without it, language 12052 would
    // also end in 2052.
    const std::string language = "/" + std::to_string(kLanguage);
    auto key = [&](LPCWSTR type, unsigned name) {
        return IdText(type) + "/" + std::to_string(name);
    };
    std::vector<std::string> wanted = {
        key(RT_DIALOG, IDD_CONVERTER_DIALOG), key(RT_DIALOG, IDD_ABOUTBOX),
        key(RT_GROUP_ICON, IDR_MAINFRAME), key(RT_MANIFEST, 1), key(RT_VERSION, 1)};
    for (const StringResource& string : AllStrings()) {
        // Strings that share a block add the same key more than once, which does no harm because
        // the list is only looped over.
        wanted.push_back(key(RT_STRING, string.id / 16 + 1));
    }
    for (const std::string& resource : wanted) {
        EXPECT_NE(std::find(found.resources.begin(), found.resources.end(), resource + language),
                  found.resources.end())
            << resource << language;
    }
    // The other direction: a resource that is not in wanted may be present, but it too must be in
    // this language.
    for (const std::string& resource : found.resources) {
        EXPECT_TRUE(resource.ends_with(language)) << resource;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come first: it takes the --gtest options out of argv, so that argc then counts only
    // the program name and MODULE.
    testing::InitGoogleTest(&argc, argv);
    std::vector<wchar_t> path(32768);
    if (argc > 2) {
        std::fprintf(stderr, "usage: win32_resource_tests [--gtest options] [MODULE]\n");
        return 2;
    }
    // The command line wins over the environment variable, and an empty value of either counts as
    // not given.
    const char* given = argc == 2 ? argv[1] : std::getenv("QUORLIN_RESOURCE_MODULE");
    if (given != nullptr && *given != '\0') {
        // The length of -1 makes the conversion include the terminator, which LoadLibraryExW
        // needs. A failed conversion gives 0 and ends in the same message as a module that can't
        // be opened.
        const int got =
            MultiByteToWideChar(CP_ACP, 0, given, -1, path.data(), static_cast<int>(path.size()));
        // Loaded as data, the module runs no code and its imports are not resolved, so a program
        // can be inspected without starting it. The handle serves for resource calls only.
        g_module = got > 0
                       ? LoadLibraryExW(path.data(), nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)
                       : nullptr;
        if (g_module == nullptr) {
            std::fprintf(stderr, "win32_resource_tests: cannot open %s\n", given);
            return 2;
        }
    } else {
        GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        g_module = GetModuleHandleW(nullptr);
    }
    // Assigning from the pointer stops at the first zero, so the unused rest of the
    // 32768-character buffer does not end up in the path.
    g_module_path = path.data();
    return RUN_ALL_TESTS();
}
