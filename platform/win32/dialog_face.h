// The face a dialog template names ("宋体") is not on every system: where it
// is missing, the dialog manager would draw the Chinese in whatever face the
// locale falls back to, often one without Chinese at all, and size the dialog
// by that face. As Windows' own font linking would, such a template is given
// an installed face that has the characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/windows_api.h"

// face when it is installed; otherwise an installed face for GB2312's
// characters, or face again when there is none.
std::wstring InstalledDialogFace(std::wstring_view face);

// A copy of the template (DLGTEMPLATE or DLGTEMPLATEEX) with its face replaced
// by the installed one; empty when the template names no face, its face is
// installed or the template cannot be read.
std::vector<unsigned char> WithInstalledFace(const unsigned char* resource, std::size_t size);
