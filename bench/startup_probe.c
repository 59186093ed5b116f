/* Times a dialog program from exec until its window is shown and takes input:
 * it waits for the window with the given title to be mapped, gives it the
 * focus and sends Escape through XTest, then waits for the program to end.
 * A key sent before the program reads input simply waits in its queue, so the
 * time to exit covers start-up up to the first input, plus the shutdown.
 *
 *   startup_probe TITLE PROGRAM [ARGS...]
 *
 * Prints "map_ms exit_ms maxrss_kib" on one line. Exit status 0 on success.
 * With STARTUP_PROBE_SETTLE_MS set, it lets the shown window settle that long
 * before the key and adds "rss_kib anonymous_kib" of that moment: the part of
 * the memory that is the program's own, apart from shared file pages. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static long SmapsField(pid_t pid, const char* field) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/smaps_rollup", (int)pid);
    FILE* file = fopen(path, "r");
    if (file == NULL) {
        return -1;
    }
    char line[256];
    long value = -1;
    const size_t length = strlen(field);
    while (fgets(line, sizeof line, file) != NULL) {
        if (strncmp(line, field, length) == 0 && line[length] == ':') {
            value = strtol(line + length + 1, NULL, 10);
            break;
        }
    }
    fclose(file);
    return value;
}

static int HasTitle(Display* display, Window window, const char* title) {
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* value = NULL;
    int match = 0;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &value) == Success &&
        value != NULL) {
        match = strcmp((const char*)value, title) == 0;
        XFree(value);
    }
    return match;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s TITLE PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    double mapped = -1;
    const char* settle = getenv("STARTUP_PROBE_SETTLE_MS");
    const long settleMs = settle != NULL ? strtol(settle, NULL, 10) : 0;
    long settledRss = -1;
    long settledAnonymous = -1;
    const double deadline = start + 30000;
    struct pollfd pfd = {ConnectionNumber(display), POLLIN, 0};
    while (mapped < 0) {
        while (XPending(display) > 0 && mapped < 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && HasTitle(display, event.xmap.window, argv[1])) {
                mapped = NowMs();
                if (settleMs > 0) {
                    usleep((useconds_t)settleMs * 1000);
                    settledRss = SmapsField(child, "Rss");
                    settledAnonymous = SmapsField(child, "Anonymous");
                }
                XSetInputFocus(display, event.xmap.window, RevertToParent, CurrentTime);
                KeyCode escape = XKeysymToKeycode(display, XK_Escape);
                XTestFakeKeyEvent(display, escape, True, 0);
                XTestFakeKeyEvent(display, escape, False, 0);
                XFlush(display);
            }
        }
        if (mapped >= 0) {
            break;
        }
        if (NowMs() > deadline || waitpid(child, NULL, WNOHANG) == child) {
            fprintf(stderr, "startup_probe: no window named %s\n", argv[1]);
            kill(child, SIGKILL);
            return 1;
        }
        poll(&pfd, 1, 5);
    }

    int status = 0;
    struct rusage usage;
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (NowMs() > deadline) {
            fprintf(stderr, "startup_probe: the program did not end on Escape\n");
            kill(child, SIGKILL);
            return 1;
        }
        usleep(200);
    }
    const double ended = NowMs();
    printf("%.2f %.2f %ld", mapped - start, ended - start, usage.ru_maxrss);
    if (settleMs > 0) {
        printf(" %ld %ld", settledRss, settledAnonymous);
    }
    printf("\n");
    XCloseDisplay(display);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
