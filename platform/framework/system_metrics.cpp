/*
 * Passes the metric index unchanged to the window-system backend and returns its answer.
 */
#include "platform/backend_interface/window_system.h"
#include "platform/vocabulary/win_types.h"

int GetSystemMetrics(int nIndex) {
    return ws::SystemMetric(nIndex);
}
