// The encoding half of the Entity command, on its own for the tests.
#pragma once

#include "core/conversion_procedure.h"

// One "&#N;" per UTF-16 unit of the source, ASCII included.
void EntityEncode(ConversionForm& form, WorkingCopies& copies);
