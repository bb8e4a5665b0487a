// Times a program from its start to its first painted frame, from outside and without the
// program's help: an X client that watches the screen's top-level windows, starts the
// program, and stops the clock when the first top-level window the program maps receives
// its first damage, the first pixels the program puts on the screen. Run it on a display of
// its own (Xvfb, no window manager), where every new top-level window is the program's.
//
//   first-frame [--click X Y] [--memory] -- PROGRAM [ARGUMENTS...]
//
// Prints "frame_ms=N cpu_ms=N", the time to the first frame and the processor time the
// program had used by then. With --click, once the window has settled, clicks at X,Y of the
// window through the XTEST extension, as a user's pointer would, and waits for the repaint
// that follows. With --memory, also prints "hwm_kib=N", the program's peak resident memory
// once it has settled. The program is ended afterwards.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A program is settled once nothing has been drawn for this long. A blinking text cursor
// never settles, hence the limit.
constexpr auto QuietTime = 300ms;
constexpr auto SettleLimit = 5s;

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

template <typename Reply> struct FreeReply
{
    void operator()(Reply *reply) const { std::free(reply); }
};

class Program
{
public:
    explicit Program(const std::vector<char *> &command)
    {
        start = Clock::now();
        pid = fork();
        if (pid < 0)
            throw std::runtime_error("cannot start a process");
        if (pid == 0) {
            execvp(command[0], command.data());
            std::perror(command[0]);
            _exit(127);
        }
    }

    ~Program()
    {
        if (!running())
            return;
        kill(pid, SIGTERM);
        for (int tries = 0; tries < 40 && running(); ++tries)
            usleep(50'000);
        if (running()) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    bool running()
    {
        if (ended)
            return false;
        ended = waitpid(pid, nullptr, WNOHANG) == pid;
        return !ended;
    }

    // The processor time the program's threads have had so far, to the nanosecond: unlike
    // the time on the clock, it hardly grows when other work crowds the machine.
    double cpuMilliseconds() const
    {
        double nanoseconds = 0;
        std::error_code error;
        for (const auto &task :
            std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
            std::ifstream schedstat(task.path() / "schedstat");
            double onCpu = 0;
            if (schedstat >> onCpu)
                nanoseconds += onCpu;
        }
        return nanoseconds / 1e6;
    }

    long peakResidentKib() const
    {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("VmHWM:", 0) == 0)
                return std::stol(line.substr(6));
        }
        throw std::runtime_error("the program's peak memory cannot be read");
    }

    Clock::time_point start;

private:
    pid_t pid = -1;
    bool ended = false;
};

class Screen
{
public:
    Screen()
    {
        int screenNumber = 0;
        connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection))
            throw std::runtime_error("cannot connect to the X display");
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        root = screens.data->root;

        const xcb_query_extension_reply_t *damage
            = xcb_get_extension_data(connection, &xcb_damage_id);
        if (damage == nullptr || !damage->present)
            throw std::runtime_error("the X server has no DAMAGE extension");
        damageNotify = static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
        // The extension answers nothing until a client has told it its version.
        std::free(xcb_damage_query_version_reply(connection,
            xcb_damage_query_version(
                connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));

        // New top-level windows are children of the root: watch their creation and mapping.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        if (xcb_generic_error_t *error = xcb_request_check(connection,
                xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
            std::free(error);
            throw std::runtime_error("cannot watch the root window");
        }
    }

    ~Screen() { xcb_disconnect(connection); }

    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;

    // Handles events until the condition holds; false when the deadline passes first.
    bool waitUntil(
        const std::function<bool()> &condition, Clock::time_point deadline, Program &program)
    {
        const int descriptor = xcb_get_file_descriptor(connection);
        while (!condition()) {
            if (xcb_connection_has_error(connection))
                throw std::runtime_error("lost the X display");
            if (!program.running())
                throw std::runtime_error("the program ended");
            const auto now = Clock::now();
            if (now >= deadline)
                return false;
            pollfd readable { descriptor, POLLIN, 0 };
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(
                std::min<Clock::duration>(deadline - now, 20ms));
            poll(&readable, 1, static_cast<int>(wait.count()));
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                handle(event);
                std::free(event);
            }
        }
        return true;
    }

    // Waits until nothing has been drawn on the window for a while, or the limit passes.
    void settle(Program &program)
    {
        const auto limit = Clock::now() + SettleLimit;
        waitUntil([&] { return Clock::now() - lastDamage >= QuietTime; }, limit, program);
    }

    void click(int x, int y)
    {
        const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(connection, &xcb_test_id);
        if (xtest == nullptr || !xtest->present)
            throw std::runtime_error("the X server has no XTEST extension");
        std::unique_ptr<xcb_translate_coordinates_reply_t,
            FreeReply<xcb_translate_coordinates_reply_t>>
            at(xcb_translate_coordinates_reply(connection,
                xcb_translate_coordinates(
                    connection, window, root, static_cast<int16_t>(x), static_cast<int16_t>(y)),
                nullptr));
        if (!at)
            throw std::runtime_error("the window vanished");
        xcb_test_fake_input(
            connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, at->dst_x, at->dst_y, 0);
        xcb_flush(connection);
        usleep(50'000);
        xcb_test_fake_input(connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
        xcb_test_fake_input(connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
        xcb_flush(connection);
    }

    std::optional<Clock::time_point> firstDamage;
    Clock::time_point lastDamage;
    int damageCount = 0;

private:
    void handle(const xcb_generic_event_t *event)
    {
        const auto type = static_cast<uint8_t>(event->response_type & 0x7f);
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from creation on, so that no drawing after the mapping can be missed.
            const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(event);
            if (created->parent == root)
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                    XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *mapped = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            // The program's helper windows are never mapped, and a pop-up is no main window.
            if (window == XCB_NONE && mapped->event == root && !mapped->override_redirect)
                window = mapped->window;
        } else if (type == damageNotify) {
            const auto *damaged = reinterpret_cast<const xcb_damage_notify_event_t *>(event);
            // Emptied again, so that the next drawing is reported too.
            xcb_damage_subtract(connection, damaged->damage, XCB_NONE, XCB_NONE);
            xcb_flush(connection);
            if (window != XCB_NONE && damaged->drawable == window) {
                lastDamage = Clock::now();
                if (!firstDamage)
                    firstDamage = lastDamage;
                ++damageCount;
            }
        }
        // Errors come from windows that vanished while being watched; nothing to do.
    }

    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_window_t window = XCB_NONE;
    uint8_t damageNotify = 0;
};

struct Options
{
    std::optional<std::pair<int, int>> click;
    bool memory = false;
    std::vector<char *> command;
};

Options parse(int argc, char **argv)
{
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--") {
            ++i;
            break;
        }
        if (argument == "--click" && i + 2 < argc) {
            options.click = { std::stoi(argv[i + 1]), std::stoi(argv[i + 2]) };
            i += 2;
        } else if (argument == "--memory") {
            options.memory = true;
        } else {
            throw std::runtime_error("unknown argument " + argument);
        }
    }
    options.command.assign(argv + i, argv + argc);
    if (options.command.empty())
        throw std::runtime_error(
            "usage: first-frame [--click X Y] [--memory] -- PROGRAM [ARGUMENTS...]");
    options.command.push_back(nullptr);
    return options;
}

int run(const Options &options)
{
    Screen screen;
    Program program(options.command);

    if (!screen.waitUntil(
            [&] { return screen.firstDamage.has_value(); }, program.start + 60s, program))
        throw std::runtime_error("no frame within a minute");
    std::printf("frame_ms=%.1f cpu_ms=%.1f", milliseconds(*screen.firstDamage - program.start),
        program.cpuMilliseconds());

    if (options.click) {
        screen.settle(program);
        const int before = screen.damageCount;
        screen.click(options.click->first, options.click->second);
        if (!screen.waitUntil(
                [&] { return screen.damageCount > before; }, Clock::now() + 10s, program))
            throw std::runtime_error("the click repainted nothing");
    }
    if (options.memory) {
        screen.settle(program);
        std::printf(" hwm_kib=%ld", program.peakResidentKib());
    }
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        return run(parse(argc, argv));
    } catch (const std::exception &error) {
        std::fflush(stdout);
        std::fprintf(stderr, "\nfirst-frame: %s\n", error.what());
        return 1;
    }
}
