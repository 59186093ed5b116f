// The commands' only link to a window. Whoever shows the form owns a
// ConversionForm and implements the four form operations over it: reading the
// controls into it, writing it back, a message box and the direction caption.
// Form() hands the commands the form itself; it is not one of the four.
#pragma once

#include "core/conversion_form.h"

class FormOperations {
  public:
    virtual ~FormOperations() = default;

    // The form the operations read into and write from.
    virtual ConversionForm& Form() = 0;

    // Controls into the form in exchange order, checking the length limits.
    // Stops at the first field over its limit (the window has already warned
    // the user) and returns false; the values after it keep their old values.
    virtual bool ReadForm() = 0;

    // The form into all controls: both texts and both check states.
    virtual void WriteForm() = 0;

    // A modal message box with one OK button and no icon. Byte text (GBK).
    virtual void ShowMessage(const char* text) = 0;

    // The caption of check box 1004. Byte text (GBK).
    virtual void SetDirectionCaption(const char* caption) = 0;
};
