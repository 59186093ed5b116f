// A display that takes the connection and never answers would keep the start
// waiting forever without a word: an alarm covers the toolkit's start.
#pragma once

#include "platform/qt/start_up/toolkit_messages.h"

void ArmConnectAlarm(const DisplayFacts& facts);
void DisarmConnectAlarm();
// The toolkit has gone on from Wayland to the next platform, which is the one
// it now waits for.
void NoteWaylandGaveUp();
