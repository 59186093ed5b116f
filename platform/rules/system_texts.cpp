#include "platform/rules/system_texts.h"

const char* FindSystemText(unsigned id) {
    switch (id) {
        case IDS_SYSTEM_MOVE:
            return "移动(&M)";
        case IDS_SYSTEM_CLOSE:
            return "关闭(&C)\tAlt+F4";
        case IDS_BUTTON_OK:
            return "确定";
        default:
            return nullptr;
    }
}
