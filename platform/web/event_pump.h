// The page's events taken one at a time and brought to the dialog manager, the modal
// loops that take them, and what the program posts to itself.
#pragma once

#include "platform/generic/window_record.h"

// Told of each window once it shows, before its loop takes an event: for tests, which
// script a window from inside its own loop. Returns the one it replaces.
using OpenedObserver = void (*)(ws::Window& window);
OpenedObserver SetOpenedObserver(OpenedObserver observer);

// What shows a refusal: the field's flash, unless a test watches in its place.
// Returns the one it replaces; nullptr is the flash.
using RefusalCue = void (*)();
RefusalCue SetRefusalCue(RefusalCue cue);

// Takes the next event and does what it asks; false when none came within
// milliseconds (-1: waits for one).
bool PumpEvent(int milliseconds);

// What the program posts to itself: action runs once the loop running then gets to it.
void PostAction(void (*action)(void*), void* data);

// Tells the page which keys and events have which numbers, once at the start.
void DefineEventTable();
