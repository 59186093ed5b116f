// Start-up and shut-down of the platform for this process.
#pragma once

// Starts the window system's side of the platform (on Linux: checks for a
// display and starts the toolkit with its Simplified Chinese texts) and derives
// the application's names from the executable. It returns only with the
// platform ready: without a display it writes one line to stderr and ends the
// process with status 1.
void AfxWinInit(int& argc, char** argv);
void AfxWinTerm();

// The program's whole life: AfxWinInit, then the application object's
// InitInstance (and Run when InitInstance returns TRUE), then ExitInstance.
// Returns the process's exit status.
int AfxWinMain(int argc, char** argv);
