// While the toolkit starts, standard error is a memory file and the real one
// waits: libraries under Qt (libwayland, for one) write to the descriptor
// themselves, past any message handler.
#pragma once

// Where the libraries' output goes from now on; -1 when it cannot be held back.
int HoldStderr();
// The real standard error again; what was held stays in the memory file.
void StopHoldingStderr();
// The toolkit started after all: what the libraries said reaches the user
// when pass is true, and the memory file is closed.
void ReleaseHeldStderr(int held, bool pass);
// The real standard error while it is held, for a signal handler: -1 otherwise.
int HeldRealStderr();
