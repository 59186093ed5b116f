/* Hears the display's bell for the end-to-end tests: prints "ready" once it
 * listens, then "bell" for every ring, however the ring was made (a program's
 * XBell, or the toolkit's beep). */
#include <X11/XKBlib.h>
#include <stdio.h>

int main(void) {
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fputs("bell_watch: cannot open the display\n", stderr);
        return 1;
    }
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) {
        fputs("bell_watch: the display has no XKB\n", stderr);
        return 1;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(display, False);
    puts("ready");
    fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == eventBase && ((XkbEvent*)&event)->any.xkb_type == XkbBellNotify) {
            puts("bell");
            fflush(stdout);
        }
    }
}
