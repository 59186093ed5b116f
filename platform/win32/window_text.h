// Window texts as byte text. A window shows UTF-16, into which bytes that are
// not GBK decode lossily; the bytes the program set are kept, and every
// character the user has not touched reads back as the bytes it came from.
#pragma once

// Drops what is kept for windows that are gone, before their handles come back
// for new windows.
void ForgetTextsOfGoneWindows();
