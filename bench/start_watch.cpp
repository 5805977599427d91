// start_watch COMMAND [ARG ...]: starts COMMAND on the X display of $DISPLAY
// and ends it as soon as it maps its first top-level window; prints the
// milliseconds from the start to the map. Timed as a whole process beside
// the bare window (bare_window), it measures a program's start.

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: start_watch COMMAND [ARG ...]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "start_watch: no X display\n");
        return 2;
    }
    // The maps of the root's children, which are the top-level windows
    // where no window manager runs.
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t selected
        = xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t *error = xcb_request_check(connection, selected)) {
        std::free(error);
        std::fprintf(stderr, "start_watch: cannot watch the root window\n");
        return 2;
    }

    // The command opens a connection of its own.
    fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror("start_watch: exec");
        _exit(127);
    }
    int status = 0;
    pollfd display { xcb_get_file_descriptor(connection), POLLIN, 0 };
    for (;;) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                break;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "start_watch: the command ended before it mapped a window\n");
                return 1;
            }
            poll(&display, 1, 20);
            continue;
        }
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped) {
            const auto ms
                = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            std::printf("%.1f ms\n", ms);
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            xcb_disconnect(connection);
            return 0;
        }
    }
    std::fprintf(stderr, "start_watch: the X connection closed\n");
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return 1;
}
