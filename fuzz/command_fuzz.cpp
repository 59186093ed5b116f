// Arbitrary form contents through every command: the first byte picks the
// command and the check states, the rest splits at the first zero byte into
// the two field texts, of any length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/commands.h"
#include "fake_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t control = data[0];
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t split = rest.find('\0');

    FakeForm form;
    form.controls.source = rest.substr(0, split);
    form.controls.encoded = split == std::string::npos ? "" : rest.substr(split + 1);
    form.controls.percent = control & 1;
    form.controls.direction = (control >> 1) & 1;
    const FakeControls before = form.controls;

    switch ((control >> 2) % 3) {
        case 0:
            OnConvert(form);
            break;
        case 1:
            OnEntityConvert(form);
            break;
        default:
            OnDirectionClicked(form);
            break;
    }
    // A field over its limit must stop the command before anything changes.
    const bool overLimit = before.source.size() > FakeForm::kSourceLimit ||
                           before.encoded.size() > FakeForm::kEncodedLimit;
    if (overLimit && form.writes != 0) {
        std::abort();
    }
    // A command never changes the percent flag.
    if (form.controls.percent != before.percent) {
        std::abort();
    }
    return 0;
}
