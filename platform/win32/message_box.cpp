// Message boxes: the system's own, placed over their owner by the framework's
// rule.
#include <string_view>

#include "platform/backend_interface/window_system.h"
#include "platform/win32/frame_placement.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

int ws::ShowMessageBox(Window* owner, std::string_view text, std::string_view caption,
                       unsigned type) {
    const MessageBoxPlacement placement(SystemHandle(owner));
    return MessageBoxW(SystemHandle(owner), WideFromGbk(text).c_str(), WideFromGbk(caption).c_str(),
                       type);
}
