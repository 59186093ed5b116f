// Start-up and shut-down of the platform for this process.
#pragma once

// Checks for a display, starts the toolkit with its Simplified Chinese texts
// and derives the application's names from the executable. Without a display
// it writes one line to stderr and returns false.
bool AfxWinInit(int& argc, char** argv);
void AfxWinTerm();

// The program's whole life: AfxWinInit, then the application object's
// InitInstance (and Run when InitInstance returns TRUE), then ExitInstance.
// Returns the process's exit status.
int AfxWinMain(int argc, char** argv);
