// The whole framework the dialogs in app/ are written on, in one include.
#pragma once

#include "platform/cstring.h"
#include "platform/data_exchange.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/message_map.h"
#include "platform/paint_dc.h"
#include "platform/win_app.h"
#include "platform/win_types.h"
#include "platform/window.h"
#include "res/resource_ids.h"
