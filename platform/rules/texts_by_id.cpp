#include "platform/rules/texts_by_id.h"

const char* FindText(std::span<const TextById> table, unsigned id) {
    for (const TextById& entry : table) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return nullptr;
}
