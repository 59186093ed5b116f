// The code-page service's names unqualified, for the pinned table test, which spells
// them as the Windows API does; no test that includes this sees <windows.h>.
#pragma once

#include "codepage/code_page.h"

using codepage::AnsiToUtf16;
using codepage::IsValidAnsi;
using codepage::MultiByteToWideChar;
using codepage::Utf16ToAnsi;
using codepage::WideCharToMultiByte;

inline constexpr unsigned CP_GBK = codepage::kGbk;
