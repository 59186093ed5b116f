#include "platform/web/process_end.h"

#include <emscripten.h>

#include <cstdlib>

extern "C" {

void qd_end_soon(int status);

// Called by qd_end_soon from its own task: the C runtime's end (atexit, streams), then
// the page's.
EMSCRIPTEN_KEEPALIVE void qd_end_now(int status) {
    std::exit(status);
}

}  // extern "C"

void EndProcessSoon(int status) {
    qd_end_soon(status);
}
