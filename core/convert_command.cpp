#include "codec/hex_percent.h"
#include "core/commands.h"
#include "core/conversion_procedure.h"

namespace {

// The largest output, 31 source bytes as "%XX", is 94 bytes: it fits the
// encoded copy without a size check.
void EncodeHexOrPercent(ConversionForm& form, WorkingCopies& copies) {
    if (form.m_bPercentPrefix != 0) {
        PercentEncode(copies.source, copies.encoded);
    } else {
        HexEncode(copies.source, copies.encoded);
    }
    form.m_strEncoded = copies.encoded;
}

// Assigning the C string keeps the text up to the first decoded zero byte.
void DecodeHexOrPercent(ConversionForm& form, WorkingCopies& copies) {
    if (form.m_bPercentPrefix != 0) {
        PercentDecode(copies.encoded);
    } else {
        HexDecode(copies.encoded);
    }
    form.m_strSource = copies.encoded;
}

}  // namespace

void OnConvert(FormOperations& window) {
    RunConversion(window, EncodeHexOrPercent, DecodeHexOrPercent);
}
