/*
 * Expands the shared name list against win_types.h alone, giving each entry its spelling and
 * value.
 */
#include "tests/win32/framework_vocabulary.h"

#include <cstddef>

#include "platform/vocabulary/win_types.h"

std::vector<NamedValue> FrameworkVocabulary() {
#define QUORLIN_NAMED(name) {#name, static_cast<long long>(name)},
    return {
#include "tests/win32/framework_vocabulary_names.inc"
    };
#undef QUORLIN_NAMED
}
