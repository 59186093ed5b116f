// The page's modal loops: one per window that runs, each taking events until its
// window's loop is ended; and the windows that have no owner, whose title is the
// page's own.
#pragma once

void RunLoop(int window);
void EndLoop(int window);

// The page's windows: made, with their owner (0: none), and gone.
void NoteOwner(int window, int owner);
void ForgetOwner(int window);
bool IsTopWindow(int handle);
bool HasOwner(int window);
