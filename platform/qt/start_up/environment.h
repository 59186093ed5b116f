// The environment as the toolkit and the display libraries read it.
#pragma once

#include "platform/qt/start_up/toolkit_messages.h"

// Set and not empty: Qt, libxcb and libwayland all take an empty value for none.
bool IsEnvironmentSet(const char* name);

DisplayFacts ReadDisplayFacts();
