#include "platform/web/web_strings.h"

namespace {

struct WebString {
    unsigned id;
    const char* text;
};

constexpr WebString kStrings[] = {
    {IDS_PROGRAM_ENDED, "%1 已退出。"},
    {IDS_START_AGAIN, "重新启动"},
};

}  // namespace

const char* FindWebString(unsigned id) {
    for (const WebString& entry : kStrings) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return nullptr;
}
