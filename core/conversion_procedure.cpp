#include "core/conversion_procedure.h"

#include <cstring>
#include <string>

#include "core/messages.h"

namespace {

// Copies the text up to its first zero byte, cut to what the copy holds, so a
// field longer than its limit can never overrun the buffer.
void CopyBounded(const std::string& text, char* destination, std::size_t size) {
    const std::size_t length = strnlen(text.c_str(), size - 1);
    std::memcpy(destination, text.c_str(), length);
    destination[length] = '\0';
}

}  // namespace

void ResolveDirection(ConversionForm& form, const WorkingCopies& copies) {
    const bool haveSource = copies.source[0] != '\0';
    const bool haveEncoded = copies.encoded[0] != '\0';
    if (haveSource && !haveEncoded) {
        form.m_bToEncoded = 1;
    } else if (haveEncoded && !haveSource) {
        form.m_bToEncoded = 0;
    }
}

void RunConversion(FormOperations& window, ConversionStep encode, ConversionStep decode) {
    // A failed read has already warned the user and left the form half read;
    // converting or writing back now would replace what was just typed.
    if (!window.ReadForm()) {
        return;
    }
    ConversionForm& form = window.Form();
    WorkingCopies copies;
    CopyBounded(form.m_strSource, copies.source, WorkingCopies::kSourceSize);
    CopyBounded(form.m_strEncoded, copies.encoded, WorkingCopies::kEncodedSize);

    if (copies.source[0] == '\0' && copies.encoded[0] == '\0') {
        window.ShowMessage(kNoDataMessage);
        return;
    }
    ResolveDirection(form, copies);
    if (form.m_bToEncoded != 0) {
        encode(form, copies);
    } else {
        decode(form, copies);
    }
    window.WriteForm();
}
