// What an HICON points to on this backend: an icon resource, loaded once and
// never destroyed.
#pragma once

#include <QIcon>
#include <QImage>

#include "platform/vocabulary/win_types.h"

struct ws::Icon {
    QImage image;
};

// nullptr when the resources hold no such icon.
HICON LoadIconResource(int id);
QIcon ToQIcon(HICON icon);
