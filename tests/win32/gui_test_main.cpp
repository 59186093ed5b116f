// The platform starts as the program starts it, without its WinMain, and then
// the tests run on this thread, the one the dialogs belong to.
#include <gtest/gtest.h>

#include "platform/framework/win_main.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    AfxWinInit(argc, argv);
    const int status = RUN_ALL_TESTS();
    AfxWinTerm();
    return status;
}
