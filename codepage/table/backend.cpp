// The code-page service over the tables. Kept apart from the tables' conversion, in a
// library of its own, so that linking that conversion never brings a second definition
// of the backend in beside the system's.
#include "codepage/code_page_backend.h"
#include "codepage/table/code_page.h"

namespace codepage::backend {

Character Decode(std::string_view sequence) {
    return table::Decode(sequence);
}

std::string Encode(std::u16string_view units) {
    return table::Encode(units);
}

char16_t DefaultCharacter() {
    return table::DefaultCharacter();
}

}  // namespace codepage::backend
