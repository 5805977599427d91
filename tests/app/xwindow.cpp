// Small X client for the real-display test of the program:
//     xwindow find TITLE-PREFIX SECONDS   the id of a shown top-level window
//     xwindow title ID                    its title
//     xwindow geometry ID                 x y width height on the screen
//     xwindow close ID                    what the close box sends
//     xwindow shot FILE.png               the whole screen as a PNG
//     xwindow above ID OTHER              succeeds when ID is stacked above OTHER
//     xwindow transient ID                the window ID stays above (0: none)
//     xwindow clipboard SECONDS           the clipboard's text, once it holds one
//     xwindow tip SECONDS                 x y width height of a shown tool tip
//     xwindow digest X Y W H              a digest of what the screen shows there

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

std::string titleOf(Display *display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    std::string title;
    if (XGetWindowProperty(
            display, window, netName, 0, 4096, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data) {
        title.assign(reinterpret_cast<const char *>(data), count);
        XFree(data);
        return title;
    }
    char *name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

// The topmost mapped top-level window that `matches`; 0 if none.
template <class Matches> Window findTopLevel(Display *display, Matches matches)
{
    Window root, parent;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = count; i-- > 0 && !found;) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (matches(children[i]))
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

// A mapped top-level window whose title starts with `prefix`; 0 if none.
Window findWindow(Display *display, const std::string &prefix)
{
    return findTopLevel(
        display, [&](Window window) { return titleOf(display, window).rfind(prefix, 0) == 0; });
}

// A mapped top-level tool tip; 0 if none.
Window findTip(Display *display)
{
    const Atom typeAtom = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom tipType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_TOOLTIP", False);
    return findTopLevel(display, [&](Window window) {
        Atom type;
        int format;
        unsigned long items, after;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(
                display, window, typeAtom, 0, 16, False, XA_ATOM, &type, &format, &items, &after, &data)
                != Success
            || !data)
            return false;
        const auto *types = reinterpret_cast<const Atom *>(data);
        bool tip = false;
        for (unsigned long k = 0; k < items; ++k)
            tip = tip || types[k] == tipType;
        XFree(data);
        return tip;
    });
}

// Where a top-level window stands among the root's children, bottom first;
// -1 if it is none of them.
int stackingPlace(Display *display, Window window)
{
    Window root, parent;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return -1;
    int place = -1;
    for (unsigned int i = 0; i < count; ++i) {
        if (children[i] == window)
            place = int(i);
    }
    if (children)
        XFree(children);
    return place;
}

int shot(Display *display, const char *file)
{
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage *image = XGetImage(
        display, root, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return 1;
    QImage picture(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x)
            picture.setPixel(x, y, QRgb(XGetPixel(image, x, y)) | 0xFF000000u);
    }
    XDestroyImage(image);
    return picture.save(QString::fromLocal8Bit(file), "PNG") ? 0 : 1;
}

// A window that goes while it is looked at is no failure of the tool: the
// default handler would end it.
int ignoreError(Display *, XErrorEvent *)
{
    return 0;
}

// A digest of the screen's pixels in the rectangle: two differ when what is
// shown there has changed.
int digest(Display *display, int x, int y, int width, int height)
{
    XImage *image = XGetImage(
        display, DefaultRootWindow(display), x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image)
        return 1;
    unsigned long long hash = 1469598103934665603ull;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            hash = (hash ^ (XGetPixel(image, column, row) & 0xFFFFFFu)) * 1099511628211ull;
    }
    XDestroyImage(image);
    std::printf("%016llx\n", hash);
    return 0;
}

} // namespace

// The clipboard is read through the toolkit, which speaks the selection
// protocol to the program that owns it.
int clipboard(int argc, char **argv, int seconds)
{
    QGuiApplication app(argc, argv);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    QString text;
    while ((text = QGuiApplication::clipboard()->text()).isEmpty()
        && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::printf("%s\n", text.toLocal8Bit().constData());
    return text.isEmpty() ? 1 : 0;
}

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "clipboard") == 0)
        return clipboard(argc, argv, std::atoi(argv[2]));
    if (argc < 3) {
        std::fprintf(stderr,
            "usage: xwindow find|title|geometry|close|shot|above|transient|clipboard|tip|digest "
            "ARGUMENT...\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xwindow: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreError);
    const std::string command = argv[1];
    int result = 0;
    if (command == "find" && argc == 4) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[3]));
        Window window = 0;
        while (!(window = findWindow(display, argv[2])) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (window)
            std::printf("%lu\n", window);
        result = window ? 0 : 1;
    } else if (command == "tip") {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
        Window window = 0;
        while (!(window = findTip(display)) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        XWindowAttributes attributes;
        if (window && XGetWindowAttributes(display, window, &attributes))
            std::printf("%d %d %d %d\n", attributes.x, attributes.y, attributes.width, attributes.height);
        result = window ? 0 : 1;
    } else if (command == "title") {
        std::printf("%s\n", titleOf(display, std::strtoul(argv[2], nullptr, 10)).c_str());
    } else if (command == "geometry") {
        const Window window = std::strtoul(argv[2], nullptr, 10);
        XWindowAttributes attributes;
        Window child;
        int x = 0, y = 0;
        XGetWindowAttributes(display, window, &attributes);
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        std::printf("%d %d %d %d\n", x, y, attributes.width, attributes.height);
    } else if (command == "close") {
        const Window window = std::strtoul(argv[2], nullptr, 10);
        XEvent event;
        std::memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        result = XSendEvent(display, window, False, NoEventMask, &event) ? 0 : 1;
    } else if (command == "above" && argc == 4) {
        const int upper = stackingPlace(display, std::strtoul(argv[2], nullptr, 10));
        const int lower = stackingPlace(display, std::strtoul(argv[3], nullptr, 10));
        result = upper >= 0 && lower >= 0 && upper > lower ? 0 : 1;
    } else if (command == "transient") {
        Window owner = 0;
        XGetTransientForHint(display, std::strtoul(argv[2], nullptr, 10), &owner);
        std::printf("%lu\n", owner);
    } else if (command == "digest" && argc == 6) {
        result
            = digest(display, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    } else if (command == "shot") {
        result = shot(display, argv[2]);
    } else {
        std::fprintf(stderr, "xwindow: unknown command %s\n", argv[1]);
        result = 2;
    }
    XCloseDisplay(display);
    return result;
}
