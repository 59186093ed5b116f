// The string table. 101 is the program's; the rest are what the class library
// would bring in its own Simplified Chinese resources. Both programs carry all of
// them; what one backend alone needs lives with that backend.
#include "res/string_table.h"

#include "res/resource_ids.h"

namespace {

// The length warning keeps its curly quotation marks: they are part of the text.
constexpr StringResource kStrings[] = {
    {IDS_ABOUTBOX, "关于 Quorlin(&A)..."},
    {IDP_PARSE_STRING_SIZE, "“请填入不多于%1个的字符。”"},
    {IDP_HELP_FILE_MISSING, "找不到帮助文件“%1”。"},
    {IDP_HELP_ENGINE_MISSING, "无法打开帮助文件“%1”：本系统没有 WinHelp 帮助程序。"},
};

}  // namespace

std::span<const StringResource> AllStrings() {
    return kStrings;
}

const char* FindString(unsigned id) {
    for (const StringResource& entry : kStrings) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return nullptr;
}
