// The process's entry point; everything else starts from the application object.
#include "platform/framework/win_main.h"
#include "platform/web/process_end.h"

int main(int argc, char** argv) {
    const int status = AfxWinMain(argc, argv);
    EndProcessSoon(status);
    return status;
}
