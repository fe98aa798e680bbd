/*
 * Sends hand-made X events to a window picked by its title, so that tests can press Escape or
 * close a window without a real user. Both entry points go through SendTo, which opens its own
 * connection, finds the window, lets a callback fill in the event, sends it and closes the
 * connection. True means that the event was handed to the server, not that the window has reacted
 * yet.
 */
#include "engine/render/XWindowEvents.h"

#include <memory>

// Xlib stays in this file: its macros (None, Bool, Status) clash with other headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace test {
namespace {

struct CloseDisplay {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, CloseDisplay>;

// Searches the direct children of the root window and returns 0 when none has exactly this title.
// A window that a window manager has put inside a frame of its own is not a direct child.
Window FindTopLevel(Display* display, const std::string& title) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(display, XDefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name) {
      if (title == name) found = children[i];
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

template <class MakeEvent>
bool SendTo(const std::string& title, long mask, MakeEvent makeEvent) {
  DisplayConnection display(XOpenDisplay(nullptr));
  if (!display) return false;
  const Window window = FindTopLevel(display.get(), title);
  if (window == 0) return false;
  XEvent event{};
  makeEvent(display.get(), window, event);
  const bool sent = XSendEvent(display.get(), window, False, mask, &event) != 0;
  // Waits until the server has handled the send, before the connection closes on return.
  XSync(display.get(), False);
  return sent;
}

}  // namespace

bool PressEscapeIn(const std::string& windowTitle) {
  return SendTo(windowTitle, KeyPressMask, [](Display* display, Window window, XEvent& event) {
    event.xkey.type = KeyPress;
    event.xkey.display = display;
    event.xkey.window = window;
    event.xkey.root = XDefaultRootWindow(display);
    event.xkey.same_screen = True;
    event.xkey.keycode = XKeysymToKeycode(display, XK_Escape);
  });
}

bool ClickCloseButtonOf(const std::string& windowTitle) {
  // With no event mask, the server delivers the event to the client that created the window.
  return SendTo(windowTitle, NoEventMask, [](Display* display, Window window, XEvent& event) {
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
  });
}

}  // namespace test
