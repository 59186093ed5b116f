#include "platform/web/web_strings.h"

#include "platform/rules/texts_by_id.h"

namespace {

constexpr TextById kStrings[] = {
    {IDS_PROGRAM_ENDED, "%1 已退出。"},
    {IDS_START_AGAIN, "重新启动"},
    {IDS_WINDOW_MENU, "窗口菜单"},
    {IDS_FIELD_FULL, "已达到此框的长度上限。"},
    {IDS_NOT_IN_CODE_PAGE, "GBK 中没有这个字符。"},
};

}  // namespace

const char* FindWebString(unsigned id) {
    return FindText(kStrings, id);
}
