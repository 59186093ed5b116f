// While the toolkit starts, its messages are held back: if it cannot open the
// display it ends with a fatal message (and would abort), and the user should
// see one clear line instead of the toolkit's diagnostics.
#pragma once

void HoldToolkitMessages();
// The toolkit started: the held messages go to the handler that was there
// before, unless forget is true.
void ReleaseToolkitMessages(bool forget);
