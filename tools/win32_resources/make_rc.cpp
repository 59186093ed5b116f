// Writes the Windows resource script and the application manifest from the
// resources in res/, so that the Windows program and the Linux one show the same
// dialogs, strings, icon and version record:
//
//   make_rc rc [FILE]        res/win32/quorlin.rc
//   make_rc manifest [FILE]  res/win32/quorlin.manifest
//
// Without FILE the text goes to standard output.
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "res/template_styles.h"
#include "res/version_record.h"

namespace {

// Pairs a spelling from the Windows headers with its number. Three kinds of table share it: flag
// lists, which AppendFlags tests bit by bit, and kind lists and version fields, which NameOf
// compares as whole values.
struct Name {
    const char* name;
    unsigned long value;
};

// Bits the window system gives the same meaning in every window, widest first so
// that WS_CAPTION is not read as WS_BORDER plus a stray bit.
constexpr Name kWindowStyles[] = {
    {"WS_POPUP", template_style::kPopup},     {"WS_CHILD", template_style::kChild},
    {"WS_VISIBLE", template_style::kVisible}, {"WS_DISABLED", template_style::kDisabled},
    {"WS_CAPTION", template_style::kCaption}, {"WS_BORDER", template_style::kBorder},
    {"WS_SYSMENU", template_style::kSysMenu}, {"WS_GROUP", template_style::kGroup},
    {"WS_TABSTOP", template_style::kTabStop},
};
// The low 16 bits of a style mean different things in each window class, so these names stay out
// of kWindowStyles and are offered only where they apply.
constexpr Name kDialogStyles[] = {{"DS_SETFONT", template_style::kSetFont},
                                  {"DS_MODALFRAME", template_style::kModalFrame}};
constexpr Name kEditStyles[] = {{"ES_AUTOHSCROLL", template_style::kAutoHScroll}};
constexpr Name kStaticStyles[] = {{"SS_NOPREFIX", template_style::kNoPrefix}};
// Extended styles are a separate number with bit meanings of their own; kWindowStyles must not be
// applied to them.
constexpr Name kExStyles[] = {{"WS_EX_APPWINDOW", template_style::kAppWindow}};

// A control's kind is a number in its low bits, not a flag.
constexpr Name kButtonKinds[] = {{"BS_PUSHBUTTON", template_style::kPushButton},
                                 {"BS_DEFPUSHBUTTON", template_style::kDefPushButton},
                                 {"BS_AUTOCHECKBOX", template_style::kAutoCheckBox}};
constexpr Name kStaticKinds[] = {{"SS_LEFT", template_style::kStaticLeft},
                                 {"SS_ICON", template_style::kStaticIcon}};
constexpr Name kEditKinds[] = {{"ES_LEFT", template_style::kEditLeft}};
// The alignment of an edit control is a number from 0 to 2 in these two bits, with ES_LEFT as 0.
// Any other value would be written in hex.
constexpr unsigned long kEditAlignMask = 0x3;

// The window system's own classes, which its resource compiler stores as atoms;
// windres would store the names in capitals instead.
struct ControlClass {
    const char* name;
    // Goes into the CONTROL statement in place of the name.
    unsigned atom;
    // A view of one of the constant tables above, which last as long as the program.
    std::span<const Name> kinds;
    // The bits that hold the kind. They are read as one number and looked up in kinds, so they
    // must not overlap the values in flags.
    unsigned long kindMask;
    std::span<const Name> flags;
};
const ControlClass kClasses[] = {
    {"button", 0x0080, kButtonKinds, template_style::kButtonKindMask, {}},
    {"edit", 0x0081, kEditKinds, kEditAlignMask, kEditStyles},
    {"static", 0x0082, kStaticKinds, template_style::kStaticKindMask, kStaticStyles},
};

// The version record's fixed fields, by the names the headers give them.
constexpr Name kFileOs[] = {{"VOS__WINDOWS32", 0x4}};
constexpr Name kFileTypes[] = {{"VFT_APP", 0x1}};
constexpr Name kPrimaryLanguages[] = {{"LANG_CHINESE", 0x04}};
constexpr Name kChineseSublanguages[] = {{"SUBLANG_CHINESE_SIMPLIFIED", 0x02}};

// The buffer has room for "0x", the 16 digits of a 64-bit long and the terminator, 19 characters
// in all.
std::string Hex(unsigned long value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "0x%lX", value);
    return buffer;
}

// Matches the whole value, so zero can have a name too. A value the table lacks comes back in hex,
// which a resource script accepts wherever it accepts the name.
template <typename Names>
std::string NameOf(unsigned long value, const Names& names) {
    for (const Name& entry : names) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return Hex(value);
}

// Flags by name, in the tables' order; bits no table names stay a number, so
// nothing is lost.
void AppendFlags(std::string& out, unsigned long& rest, std::span<const Name> names) {
    for (const Name& entry : names) {
        // Every bit of the entry must be present: with the header values, a style holding only
        // WS_BORDER (0x800000) fails the test for WS_CAPTION (0xC00000) and is named by the later
        // entry. A zero entry would match any style, so it is passed over.
        if (entry.value != 0 && (rest & entry.value) == entry.value) {
            out += (out.empty() ? "" : " | ") + std::string(entry.name);
            // Taking the bits out keeps a narrower name further down from matching them again, and
            // leaves the caller just the bits still without a name.
            rest &= ~entry.value;
        }
    }
}

// Writes the kind first, then the class's own flags, then the common window styles, then what
// remains in hex. With the header values, a button style of 0x50010001 becomes BS_DEFPUSHBUTTON |
// WS_CHILD | WS_VISIBLE | WS_TABSTOP. A dialog has no kind, so it passes a null control.
std::string StyleText(unsigned long style, const ControlClass* control,
                      std::span<const Name> low_flags) {
    std::string out;
    unsigned long rest = style;
    if (control != nullptr) {
        out = NameOf(style & control->kindMask, control->kinds);
        // Cleared even if NameOf found no name, since its hex text already carries these bits and
        // they would otherwise be written twice.
        rest &= ~control->kindMask;
    }
    AppendFlags(out, rest, low_flags);
    AppendFlags(out, rest, kWindowStyles);
    // The second test covers a dialog style of zero, which becomes 0x0 so that the STYLE statement
    // still has an operand.
    if (rest != 0 || out.empty()) {
        out += (out.empty() ? "" : " | ") + Hex(rest);
    }
    return out;
}

// A resource-script string: quotation marks doubled, the rest as C escapes.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\"\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Bytes of UTF-8 characters outside ASCII pass through here unchanged. None of
                // them can equal a quotation mark or backslash, so the cases above never split a
                // character.
                out += c;
        }
    }
    return out + "\"";
}

std::string Number(long value) {
    return std::to_string(value);
}

std::string Rect(const DialogItemTemplate& item) {
    return Number(item.x) + ", " + Number(item.y) + ", " + Number(item.cx) + ", " + Number(item.cy);
}

// The match is exact, including case. The result points into kClasses and is null for a class the
// table lacks, which WriteDialog treats as an error.
const ControlClass* FindClass(std::string_view name) {
    for (const ControlClass& control : kClasses) {
        if (name == control.name) {
            return &control;
        }
    }
    return nullptr;
}

// Appends one dialog to the script. On failure the text may already hold half a dialog, so the
// caller must discard it, as main does by returning before it opens the file.
bool WriteDialog(std::string& out, int id) {
    const DialogTemplate* dialog = FindDialogTemplate(id);
    if (dialog == nullptr) {
        std::fprintf(stderr, "make_rc: no dialog template %d\n", id);
        return false;
    }
    out += Number(id) + (dialog->extended ? " DIALOGEX " : " DIALOG ") + Number(dialog->x) + ", " +
           Number(dialog->y) + ", " + Number(dialog->cx) + ", " + Number(dialog->cy) + "\n";
    out += "STYLE " + StyleText(dialog->style, nullptr, kDialogStyles) + "\n";
    if (dialog->exStyle != 0) {
        unsigned long rest = dialog->exStyle;
        std::string names;
        // At least one bit is set here, so the names or the hex remainder always give EXSTYLE an
        // operand.
        AppendFlags(names, rest, kExStyles);
        if (rest != 0) {
            names += (names.empty() ? "" : " | ") + Hex(rest);
        }
        out += "EXSTYLE " + names + "\n";
    }
    out += "CAPTION " + Quoted(dialog->title) + "\n";
    out += "FONT " + Number(dialog->pointSize) + ", " + Quoted(dialog->fontFace);
    // Weight, italic and character set belong to the DIALOGEX form of FONT; a plain DIALOG takes
    // only size and face.
    if (dialog->extended) {
        out += ", " + Number(dialog->weight) + ", " + Number(dialog->italic ? 1 : 0) + ", " +
               Hex(static_cast<unsigned long>(dialog->charset));
    }
    out += "\nBEGIN\n";
    for (const DialogItemTemplate& item : dialog->items) {
        const ControlClass* control = FindClass(item.windowClass);
        if (control == nullptr) {
            std::fprintf(stderr, "make_rc: dialog %d: unknown class %s\n", id, item.windowClass);
            return false;
        }
        // An icon's static names the icon where a caption would be.
        const std::string text = item.imageId != 0 ? Number(item.imageId) : Quoted(item.text);
        out += "    CONTROL " + text + ", " + Number(item.id) + ", " + Hex(control->atom) + ", " +
               StyleText(item.style, control, control->flags) + ", " + Rect(item);
        // These operands are read by position, so the help id can't be written without the
        // extended style before it: style 0 and help id 7 give ", 0x0, 7".
        if (dialog->extended && (item.exStyle != 0 || item.helpId != 0)) {
            out += ", " + Hex(item.exStyle) + ", " + Number(static_cast<long>(item.helpId));
        }
        out += "\n";
    }
    out += "END\n\n";
    return true;
}

// Has no way to fail; the result lets ResourceScript chain it with the dialogs.
bool WriteStrings(std::string& out) {
    out += "STRINGTABLE\nBEGIN\n";
    for (const StringResource& string : AllStrings()) {
        const unsigned id = string.id;
        const char* text = string.text;
        // The window system's range reads as resource_ids.h writes it.
        out += "    " + (id >= 0xF000 ? Hex(id) : Number(id)) + ", " + Quoted(text) + "\n";
    }
    out += "END\n\n";
    return true;
}

std::string Version(const unsigned short (&numbers)[4], const char* between) {
    std::string out;
    for (unsigned short number : numbers) {
        out += (out.empty() ? "" : between) + Number(number);
    }
    return out;
}

void WriteVersion(std::string& out) {
    const VersionRecord& record = kVersionRecord;
    out += "VS_VERSION_INFO VERSIONINFO\n";
    out += "FILEVERSION " + Version(record.fileVersion, ",") + "\n";
    out += "PRODUCTVERSION " + Version(record.productVersion, ",") + "\n";
    out += "FILEFLAGSMASK " + Hex(record.fileFlagsMask) + "\n";
    out += "FILEFLAGS " + Hex(record.fileFlags) + "\n";
    out += "FILEOS " + NameOf(record.fileOS, kFileOs) + "\n";
    out += "FILETYPE " + NameOf(record.fileType, kFileTypes) + "\n";
    out += "FILESUBTYPE " + Hex(record.fileSubtype) + "\n";
    out += "BEGIN\n    BLOCK \"StringFileInfo\"\n    BEGIN\n";
    // This key spells a language and code page as hex digits, and Translation below gives the pair
    // as two numbers. Programs that show version details use the pair to find the block, so the
    // two must agree.
    out += "        BLOCK " + Quoted(record.stringBlock) + "\n        BEGIN\n";
    for (const VersionString& entry : record.strings) {
        out += "            VALUE " + Quoted(entry.key) + ", " + Quoted(entry.value) + "\n";
    }
    out += "        END\n    END\n    BLOCK \"VarFileInfo\"\n    BEGIN\n";
    out += "        VALUE \"Translation\", " + Hex(record.translation[0]) + ", " +
           Hex(record.translation[1]) + "\n";
    out += "    END\nEND\n";
}

bool ResourceScript(std::string& out) {
    const unsigned language = kVersionRecord.language;
    // A language id keeps the primary language in its low ten bits and the sublanguage above them:
    // 0x0804 splits into 0x04 and 0x02, Simplified Chinese.
    const unsigned long primary = language & 0x3FF;
    const unsigned long sub = language >> 10;
    out +=
        "// Generated by tools/win32_resources/make_rc from res/; edit the data there and run\n"
        "// the regenerate-win32-resources target.\n"
        "// The texts are UTF-8, which windres reads correctly under this code page.\n"
        "#pragma code_page(65001)\n\n"
        "#include <winresrc.h>\n\n";
    // A sublanguage number has meaning only within its primary language, so the Chinese names are
    // used for 0x04 alone. For 0x0809 the line reads LANGUAGE 0x9, 0x2.
    out += "LANGUAGE " + NameOf(primary, kPrimaryLanguages) + ", " +
           (primary == 0x04 ? NameOf(sub, kChineseSublanguages) : Hex(sub)) + "\n\n";
    if (!WriteDialog(out, IDD_CONVERTER_DIALOG) || !WriteDialog(out, IDD_ABOUTBOX) ||
        !WriteStrings(out)) {
        return false;
    }
    out += Number(IDR_MAINFRAME) + " ICON \"mainframe.ico\"\n\n";
    // Both names in capitals come from the winresrc.h include written at the top of the script.
    out += "CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"quorlin.manifest\"\n\n";
    WriteVersion(out);
    return true;
}

// Common Controls 6 for the themed controls, per-monitor DPI so that Windows
// lays the dialog units out at the monitor's scale instead of stretching a
// bitmap, and no elevation: the program only converts text.
bool Manifest(std::string& out) {
    const VersionRecord& record = kVersionRecord;
    const char* name = nullptr;
    // The loop runs to the end, so if the key occurred twice the last value would be used.
    for (const VersionString& entry : record.strings) {
        if (std::string_view(entry.key) == "InternalName") {
            name = entry.value;
        }
    }
    if (name == nullptr) {
        std::fprintf(stderr, "make_rc: the version record has no InternalName\n");
        return false;
    }
    // The text must be empty on entry, because an XML declaration has to be the first thing in the
    // document. The raw strings break off inside attributes: the first ends with the quotation
    // mark that opens name, and the next begins with the one that closes version.
    out += R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<!-- Generated by tools/win32_resources/make_rc from res/version_record.cmake. -->
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <assemblyIdentity type="win32" name=")" +
           std::string(name) + "\" version=\"" + Version(record.fileVersion, ".") +
           R"(" processorArchitecture="*"/>
  <dependency>
    <dependentAssembly>
      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0" processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/>
    </dependentAssembly>
  </dependency>
  <compatibility xmlns="urn:schemas-microsoft-com:compatibility.v1">
    <application>
      <!-- Windows 7 -->
      <supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>
      <!-- Windows 8 -->
      <supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/>
      <!-- Windows 8.1 -->
      <supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/>
      <!-- Windows 10 and 11 -->
      <supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>
    </application>
  </compatibility>
  <application xmlns="urn:schemas-microsoft-com:asm.v3">
    <windowsSettings>
      <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/PM</dpiAware>
      <dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2</dpiAwareness>
    </windowsSettings>
  </application>
  <trustInfo xmlns="urn:schemas-microsoft-com:asm.v3">
    <security>
      <requestedPrivileges>
        <requestedExecutionLevel level="asInvoker" uiAccess="false"/>
      </requestedPrivileges>
    </security>
  </trustInfo>
</assembly>
)";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc >= 2 ? argv[1] : "";
    if (argc > 3 || (what != "rc" && what != "manifest")) {
        std::fprintf(stderr, "usage: make_rc rc|manifest [FILE]\n");
        return 2;
    }
    std::string text;
    // The whole text is built before the file is opened, so a failure here leaves an existing file
    // as it was.
    if (!(what == "rc" ? ResourceScript(text) : Manifest(text))) {
        return 1;
    }
    // Binary mode keeps the line ends as plain newlines on every system.
    FILE* file = argc == 3 ? std::fopen(argv[2], "wb") : stdout;
    // The order matters: the null test guards the write, and fclose is checked because buffered
    // data may reach the disk only then. Standard output is flushed instead of closed, for the
    // same reason.
    if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file) != text.size() ||
        (file != stdout && std::fclose(file) != 0) || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "make_rc: could not write %s\n", argc == 3 ? argv[2] : "the output");
        return 1;
    }
    return 0;
}
