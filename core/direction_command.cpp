#include "core/commands.h"
#include "core/messages.h"

// The read's result is not looked at: after a failed read the caption follows
// the check state the form held before, and nothing is written back anyway.
void OnDirectionClicked(FormOperations& window) {
    static_cast<void>(window.ReadForm());
    window.SetDirectionCaption(window.Form().m_bToEncoded != 0 ? kToEncodedCaption
                                                               : kToSourceCaption);
}
