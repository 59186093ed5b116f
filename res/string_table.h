// The string table: the program's own string 101 and the platform's strings.
// Texts are UTF-8; whoever hands them to the program converts them to byte text.
#pragma once

// The string with this id, or nullptr when there is none.
const char* FindString(unsigned id);
