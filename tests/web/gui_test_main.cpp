// The main of every test page: the page's side started through the platform's own
// start-up, as the program starts it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/framework/win_main.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    AfxWinInit(argc, argv);
    const int status = RUN_ALL_TESTS();
    AfxWinTerm();
    // Resumed from the browser's event loop, main has no caller to end the runtime.
    std::exit(status);
}
