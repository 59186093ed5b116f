// The smallest program a test page can be: run_page_test.py reads its arguments
// back from stdout, sees its one line on stderr, and takes its first argument as
// the status to end with, so that each part of the runner's contract with the
// page's shell shows in what comes out.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // Brackets, so that a space lost or gained at either end of an argument shows.
    for (int i = 1; i < argc; ++i)
        std::printf("argument %d: [%s]\n", i, argv[i]);
    std::fprintf(stderr, "runner_check: a line on stderr\n");
    return argc > 1 ? std::atoi(argv[1]) : 0;
}
