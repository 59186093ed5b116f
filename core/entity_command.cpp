#include "core/entity_command.h"

#include <cstdio>

#include "codec/entity.h"
#include "core/commands.h"

namespace {

void DecodeEntities(ConversionForm& form, WorkingCopies& copies) {
    EntityDecode(copies.encoded);
    form.m_strSource = copies.encoded;
}

}  // namespace

void EntityEncode(ConversionForm& form, WorkingCopies& copies) {
    // Each source byte gives at most one unit, so 31 units and the terminator
    // fit; a failed conversion leaves it empty and the result stays empty.
    char16_t wide[WorkingCopies::kSourceSize];
    AnsiToWide(copies.source, wide);
    form.m_strEncoded.clear();
    for (const char16_t* unit = wide; *unit != 0; ++unit) {
        // The source copy is free by now; it is the scratch space for one reference.
        std::snprintf(copies.source, WorkingCopies::kSourceSize, "&#%u;",
                      static_cast<unsigned>(*unit));
        form.m_strEncoded += copies.source;
    }
}

void OnEntityConvert(FormOperations& window) {
    RunConversion(window, EntityEncode, DecodeEntities);
}
