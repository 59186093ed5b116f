#include "platform/rules/system_texts.h"

#include "platform/rules/texts_by_id.h"

namespace {

constexpr TextById kTexts[] = {
    {IDS_SYSTEM_MOVE, "移动(&M)"},
    {IDS_SYSTEM_CLOSE, "关闭(&C)\tAlt+F4"},
    {IDS_BUTTON_OK, "确定"},
};

}  // namespace

const char* FindSystemText(unsigned id) {
    return FindText(kTexts, id);
}
