#include "platform/web/web_strings.h"

#include "platform/rules/texts_by_id.h"

namespace {

constexpr TextById kStrings[] = {
    {IDS_PROGRAM_ENDED, "%1 已退出。"},
    {IDS_START_AGAIN, "重新启动"},
    {IDS_WINDOW_MENU, "窗口菜单"},
};

}  // namespace

const char* FindWebString(unsigned id) {
    return FindText(kStrings, id);
}
