// The system's headers, as this backend sees them: the one place it includes
// <windows.h>. UNICODE stays off and the backend calls the W functions by
// name, so that no A/W rename depends on a setting; the framework's byte text
// is GBK. No file that includes this one sees the framework's classes or
// win_types.h, only the neutral types of platform/backend_interface/neutral_types.h.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef STRICT
#define STRICT
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
