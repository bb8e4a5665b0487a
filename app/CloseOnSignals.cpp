#include "CloseOnSignals.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <QApplication>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may do next to nothing: it writes the signal's number to a socket,
// and the event loop, which watches the other end, does the closing.
int signalSockets[2] = { -1, -1 };

// Read and written by the handler, which may interrupt anything: lock-free atomics only.
std::atomic<bool> watched = false;
std::atomic<bool> closing = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void onSignal(int number)
{
    // Before the loop watches, and once the loop has had its second, there is nothing to
    // close or keep that _exit, which a handler may call, would lose.
    if (!watched || number == SIGALRM)
        _exit(0);
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const auto written = ::write(signalSockets[0], &byte, 1);
    if (!closing.exchange(true))
        alarm(1);
}

void handle(int number)
{
    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(number, &action, nullptr);
}

} // namespace

void endOnSignals()
{
    for (const int number : { SIGTERM, SIGINT, SIGHUP })
        handle(number);
}

void closeOnSignals()
{
    // Without the socket, signals go on ending the program at once.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(signalSockets[1], &byte, 1);
        QApplication::closeAllWindows();
    });
    handle(SIGALRM);
    watched = true;
}

#else

void endOnSignals() { }
void closeOnSignals() { }

#endif
