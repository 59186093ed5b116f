// Each dialog's controls in reading order, for the layout the page gives a dialog wider
// than itself: the order is the shared rule's (platform/rules/reading_order.h), the
// page only lays the controls out by it.
#pragma once

#include "platform/backend_interface/neutral_types.h"

// A control made in the window at its template place: every control of the window gets
// its place in reading order again.
void NoteControlPlace(int window, int control, const ws::Rect& place);
void ForgetControlPlaces(int window);
