// The three commands of the main window, free of any window system.
#pragma once

#include "core/form_operations.h"

// Button 1002: hex or percent, in whichever direction the fields call for.
void OnConvert(FormOperations& window);

// Check box 1004, after its check state has toggled: only its caption follows.
void OnDirectionClicked(FormOperations& window);

// Button 1005: numeric character references either way.
void OnEntityConvert(FormOperations& window);
