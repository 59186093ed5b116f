// The whole framework the dialogs in app/ are written on, in one include.
#pragma once

#include "platform/framework/cstring.h"
#include "platform/framework/data_exchange.h"
#include "platform/framework/dialog.h"
#include "platform/framework/menu.h"
#include "platform/framework/message_map.h"
#include "platform/framework/paint_dc.h"
#include "platform/framework/win_app.h"
#include "platform/framework/window.h"
#include "platform/vocabulary/win_types.h"
#include "res/resource_ids.h"
