// What rings the bell for a field's refusal: the desktop's, unless a test listens in
// its place. Returns the one it replaces; nullptr is the desktop's.
#pragma once

using BellRinger = void (*)();
BellRinger SetBellRinger(BellRinger ringer);
void RingBell();
