// The string table: the program's own string 101 and the platform's strings.
// Texts are UTF-8; whoever hands them to the program converts them to byte text.
#pragma once

#include <span>

struct StringResource {
    unsigned id;
    const char* text;
};

// Every string, for whoever writes them into a program's resources.
std::span<const StringResource> AllStrings();

// The string with this id, or nullptr when there is none.
const char* FindString(unsigned id);
