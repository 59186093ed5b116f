// A table of texts by their ids, as the string tables of the system's own texts and of
// each backend's texts are kept beside the shared one in res/.
#pragma once

#include <span>

struct TextById {
    unsigned id;
    const char* text;  // UTF-8
};

// The text with this id in the table, or nullptr when there is none.
const char* FindText(std::span<const TextById> table, unsigned id);
