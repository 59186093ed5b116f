#include "platform/win_types.h"
#include "platform/window_system.h"

int GetSystemMetrics(int nIndex) {
    return ws::SystemMetric(nIndex);
}
