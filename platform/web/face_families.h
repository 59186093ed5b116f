// A face as the page's style names it: the face, the faces that stand in for it
// (platform/rules/face_substitutes.h), then the page's own, which draws at least every
// text of the program.
#pragma once

#include <string>

#include "platform/generic/toolkit.h"

std::u16string FaceFamilies(const std::u16string& face);
void SetFace(int handle, const toolkit::Face& face);
