// The main of every widget test: Qt's offscreen platform, started once
// through the platform's own start-up, as the program starts it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/framework/win_main.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    AfxWinInit(argc, argv);
    const int status = RUN_ALL_TESTS();
    AfxWinTerm();
    return status;
}
