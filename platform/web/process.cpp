// The program's life in the page: what starts the page's side, the program's
// path and names, and the line the page shows once the program has ended.
#include "platform/backend_interface/window_system.h"

#include "codepage/code_page.h"
#include "platform/framework/win_app.h"
#include "platform/generic/dialog_window.h"
#include "platform/rules/format_string.h"
#include "platform/web/dom.h"
#include "platform/web/event_pump.h"
#include "platform/web/face_families.h"
#include "platform/web/web_strings.h"

namespace {

// The program's file: the page's, named in UTF-8 as paths are here.
std::string PagePath() {
    qd_page_path();
    std::string utf8(static_cast<std::size_t>(qd_utf8_length()), '\0');
    qd_copy_utf8(utf8.data(), static_cast<int>(utf8.size()));
    return utf8;
}

}  // namespace

void ws::StartPlatform(int&, char**) {
    qd_start();
    DefineEventTable();
}

void ws::StopPlatform() {}

void ws::BeginApplicationRun() {}

void ws::EndApplicationRun() {
    // The page stays open after the program: it says the program has ended.
    const std::u16string line = FromAnsi(FormatString(
        codepage::Utf16ToAnsi(FromUtf8(FindWebString(IDS_PROGRAM_ENDED))), {AfxGetAppName()}));
    const std::u16string again = FromUtf8(FindWebString(IDS_START_AGAIN));
    const std::u16string families = FaceFamilies(ProgramFace().name);
    qd_show_ended(line.c_str(), again.c_str(), families.c_str());
}

std::string ws::ExecutablePath() {
    return PagePath();
}

bool ws::FileExists(const std::string&) {
    // A page sees no files beside it, and asks for none.
    return false;
}

std::string ws::FileNameToText(std::string_view fileName) {
    return codepage::Utf16ToAnsi(FromUtf8(std::string(fileName).c_str()));
}

bool ws::AskHelpEngine(Window*, const std::string&, unsigned, std::uintptr_t) {
    // A browser has no help engine; the framework says so.
    return false;
}
