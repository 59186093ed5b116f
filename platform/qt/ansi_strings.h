// The string table of res/ as the program's byte text, converted when the
// program is built (tools/ansi_strings), so that start-up converts nothing.
#pragma once

// The string with this id, or nullptr when there is none.
const char* FindAnsiString(unsigned id);
