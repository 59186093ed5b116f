// The main of every test page: the page's side started through the platform's own
// start-up, as the program starts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/win_main.h"
#include "platform/web/process_end.h"
#include "tests/web/test_access.h"

namespace {

std::vector<std::string> g_arguments;

}  // namespace

const std::vector<std::string>& driver::ProgramArguments() {
    return g_arguments;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    g_arguments.assign(argv + 1, argv + argc);
    AfxWinInit(argc, argv);
    const int status = RUN_ALL_TESTS();
    AfxWinTerm();
    EndProcessSoon(status);
    return status;
}
