// The one procedure both conversion commands run: read, check for data,
// decide the direction, convert, write back. Each command supplies its pair
// of conversions.
#pragma once

#include <cstddef>

#include "core/form_operations.h"

// Fixed working copies of one command. Validated input is at most 30 and 254
// bytes; the spare byte of each and the bounded copy keep any text inside.
struct WorkingCopies {
    static constexpr std::size_t kSourceSize = 32;
    static constexpr std::size_t kEncodedSize = 256;
    char source[kSourceSize];
    char encoded[kEncodedSize];
};

using ConversionStep = void (*)(ConversionForm& form, WorkingCopies& copies);

// With only one field filled, the filled one is the input whatever the check
// box says; with both filled the check box decides.
void ResolveDirection(ConversionForm& form, const WorkingCopies& copies);

void RunConversion(FormOperations& window, ConversionStep encode, ConversionStep decode);
