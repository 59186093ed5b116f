/*
 * Finds the handler for a message by walking a chain of static tables from the derived class to
 * the root. OnCmdMsg uses that search to run commands.
 */
#include "platform/framework/message_map.h"

namespace {

// Holds just the terminator, so the search can scan the root's table like any other.
const MessageMapEntry kNoEntries[] = {{0, 0, 0, nullptr}};

}  // namespace

const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message, UINT code, UINT id) {
    for (; map != nullptr; map = map->base != nullptr ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->handler != nullptr; ++entry) {
            if (entry->message != message) {
                continue;
            }
            // Code and id count for WM_COMMAND alone; other messages match on the message number.
            if (message != WM_COMMAND || (entry->code == code && entry->id == id)) {
                return entry;
            }
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode) {
    const MessageMapEntry* entry =
        FindMessageEntry(GetMessageMap(), WM_COMMAND, static_cast<UINT>(nCode), nID);
    if (entry == nullptr) {
        return FALSE;
    }
    // The handler's result is ignored: finding an entry counts as handled.
    entry->handler(*this, 0, 0);
    return TRUE;
}

const MessageMap* CCmdTarget::GetThisMessageMap() {
    static const MessageMap map = {nullptr, kNoEntries};
    return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}
