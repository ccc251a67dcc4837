// Asks a window to close as a window manager's close box does, by sending it
// the WM_DELETE_WINDOW message of the WM_PROTOCOLS protocol; the window's
// program decides what follows. (xdotool's windowclose destroys the window.)
//
//   sunvane_wm_delete WINDOW-ID    (decimal, or hexadecimal with 0x)
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: sunvane_wm_delete WINDOW-ID\n", stderr);
        return 2;
    }
    char* End = nullptr;
    const unsigned long Id = std::strtoul(argv[1], &End, 0);
    if (End == argv[1] || *End != '\0' || Id == 0) {
        std::fprintf(stderr, "sunvane_wm_delete: not a window id: %s\n", argv[1]);
        return 2;
    }
    Display* Server = XOpenDisplay(nullptr);
    if (Server == nullptr) {
        std::fputs("sunvane_wm_delete: cannot open the display\n", stderr);
        return 1;
    }
    XEvent Message{};
    Message.xclient.type = ClientMessage;
    Message.xclient.window = Id;
    Message.xclient.message_type = XInternAtom(Server, "WM_PROTOCOLS", False);
    Message.xclient.format = 32;
    Message.xclient.data.l[0] = static_cast<long>(XInternAtom(Server, "WM_DELETE_WINDOW", False));
    Message.xclient.data.l[1] = CurrentTime;
    const Status Sent = XSendEvent(Server, Id, False, NoEventMask, &Message);
    XSync(Server, False);
    XCloseDisplay(Server);
    return Sent != 0 ? 0 : 1;
}
