// The framework's own spelling of the window system's types and constants, as
// a table a test beside <windows.h> can hold against the system's: the
// framework's names and <windows.h>'s cannot meet in one file.
#pragma once

#include <vector>

struct NamedValue {
    const char* name;
    long long value;
};

// Every constant of platform/vocabulary/win_types.h, and the size and layout of its types.
std::vector<NamedValue> FrameworkVocabulary();
