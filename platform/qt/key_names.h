// The toolkit's keys as the dialog manager names them.
#pragma once

#include <Qt>

#include <optional>

#include "platform/rules/dialog_keys.h"

// The keys the dialog manager has a rule for; nullopt for the others.
std::optional<DialogKey> DialogKeyOf(int key);
// The ws::KeyModifier keys held.
unsigned HeldModifiers(Qt::KeyboardModifiers modifiers);
