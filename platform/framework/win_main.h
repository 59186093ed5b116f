// The program's entry into the framework: start-up and shut-down of the
// platform for this process, and the application's whole run.
#pragma once

// Starts the window system's side of the platform (the backend's
// ws::StartPlatform) and derives the application's names from the executable.
// It returns only with the platform ready; a backend that cannot start (no
// display to show the dialogs on) writes one line to stderr and ends the
// process with status 1.
void AfxWinInit(int& argc, char** argv);
void AfxWinTerm();

// The program's whole life: AfxWinInit, then the application object's
// InitInstance (and Run when InitInstance returns TRUE), then ExitInstance.
// Returns the process's exit status.
int AfxWinMain(int argc, char** argv);
