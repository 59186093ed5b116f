// Icon resources. XPM is C source, so the image compiles straight in.
#include "res/icons.h"

#include "res/resource_ids.h"

namespace {
#include "res/mainframe.xpm"
}  // namespace

const char* const* FindIconXpm(int id) {
    return id == IDR_MAINFRAME ? mainframe_xpm : nullptr;
}
