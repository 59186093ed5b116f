// For the whole run: when the display goes away the toolkit says so and calls
// exit() from inside the modal loop, and exit's destructors would pull the
// application object out from under the running dialog. The program ends
// first, with one line.
#pragma once

void WatchForLostDisplay();
void StopWatchingForLostDisplay();

// Between InitInstance and the end of ExitInstance the dialogs may be up: an
// exit() then is the toolkit's, and the program ends before the static
// objects are destroyed under it.
void GuardDialogsFromExit();
void EndDialogsGuard();
