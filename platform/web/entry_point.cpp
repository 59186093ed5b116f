// The process's entry point; everything else starts from the application object.
#include <cstdlib>

#include "platform/framework/win_main.h"

int main(int argc, char** argv) {
    // A main that slept in a modal loop returns to no caller that would end the
    // runtime: the browser resumed it from its event loop. It ends the runtime
    // itself, so that the page hears the program's exit.
    std::exit(AfxWinMain(argc, argv));
}
