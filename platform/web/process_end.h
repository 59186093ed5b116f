// How a page's program ends: its main returns into the browser's event loop, which
// resumed it from a modal loop's sleep, so nothing there would end the runtime.
#pragma once

// Ends the runtime with the status from a fresh task of the browser's own, where the
// runtime's end is caught as the normal end it is, rather than from the resumed stack,
// where it would escape as an uncaught rejection of the promise that woke the loop.
void EndProcessSoon(int status);
