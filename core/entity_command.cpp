#include "core/entity_command.h"

#include <charconv>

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
        // to_chars rather than snprintf, whose formatting machinery would be some 20 KB
        // of the statically linked Windows program. Five digits at most.
        char digits[8];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, static_cast<unsigned>(*unit)).ptr;
        form.m_strEncoded += "&#";
        form.m_strEncoded.append(digits, end);
        form.m_strEncoded += ';';
    }
}

void OnEntityConvert(FormOperations& window) {
    RunConversion(window, EntityEncode, DecodeEntities);
}
