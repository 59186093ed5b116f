// The process's entry point; everything else starts from the application object.
#include "platform/framework/win_main.h"

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
