/*
 * Carries termination signals from signal handlers into Qt's event loop through a pipe. The
 * handler writes the signal number as one byte; a socket notifier on the read end then calls the
 * watcher's function in ordinary context, where logging and allocating are allowed. One
 * process-wide Watch holds the pipe, notifier and function, so starting a new watch first ends the
 * previous one.
 */
#include "TerminationSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "VXLog.h"

namespace ui {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Written by the handlers (async-signal-safe: one write of one byte).
volatile sig_atomic_t g_writeFd = -1;

struct Watch {
    int fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    std::function<void(int)> onSignal;
};

Watch& TheWatch()
{
    static Watch watch;
    return watch;
}

void OnSignal(int signal)
{
    // The write may change errno, which the interrupted code might be about to read.
    const int saved = errno;
    const int fd = g_writeFd;
    if (fd >= 0) {
        const unsigned char number = static_cast<unsigned char>(signal);
        // A full pipe already holds signals enough to end the program.
        [[maybe_unused]] const ssize_t written = write(fd, &number, 1);
    }
    errno = saved;
}

void CloseWatch(Watch& watch)
{
    // The watcher may end the watch from inside the notifier's own signal.
    if (QSocketNotifier* notifier = watch.notifier.release()) {
        // Disabled before the pipe closes, so Qt stops polling a descriptor that is going away.
        notifier->setEnabled(false);
        if (QCoreApplication::instance())
            notifier->deleteLater();
        else
            delete notifier;
    }
    // Cleared before the closing, so a handler that starts later writes nothing instead of using a
    // closed or reused descriptor.
    g_writeFd = -1;
    for (int& fd : watch.fds) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
    watch.onSignal = nullptr;
}

} // namespace

// SDL reads this variable during its own start-up, so the call has to come before that.
void PrepareTerminationSignals() { setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1); }

bool WatchTerminationSignals(std::function<void(int signal)> onSignal)
{
    Watch& watch = TheWatch();
    StopWatchingTerminationSignals();
    // Non-blocking, so a full pipe cannot hang the handler and an empty one cannot hang the
    // reader.
    if (pipe2(watch.fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        VXI_LogOut(EVX_LOG_ERROR, "WatchTerminationSignals: no pipe (errno %d)", errno);
        watch.fds[0] = watch.fds[1] = -1;
        return false;
    }
    watch.onSignal = std::move(onSignal);
    watch.notifier = std::make_unique<QSocketNotifier>(watch.fds[0], QSocketNotifier::Read);
    QObject::connect(watch.notifier.get(), &QSocketNotifier::activated, [] {
        Watch& w = TheWatch();
        unsigned char numbers[16];
        const ssize_t count = read(w.fds[0], numbers, sizeof numbers);
        // A failed read gives -1 and the loop is skipped; bytes beyond 16 stay in the pipe and
        // wake the notifier again.
        for (ssize_t i = 0; i < count; ++i) {
            VXI_LogOut(EVX_LOG_INFO, "WatchTerminationSignals: signal %d", int(numbers[i]));
            // The watcher may end the watch (and so this notifier) itself.
            const std::function<void(int)> call = w.onSignal;
            // Once the watcher has ended the watch, the function is empty and the remaining bytes
            // are only logged.
            if (call)
                call(int(numbers[i]));
        }
    });
    // Set before the handlers are installed, so the first signal caught already finds the pipe.
    g_writeFd = watch.fds[1];
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume: the program's threads do not expect EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        if (sigaction(signal, &action, nullptr) != 0) {
            VXI_LogOut(EVX_LOG_ERROR, "WatchTerminationSignals: signal %d not caught (errno %d)", signal, errno);
            // Also puts back the default action for signals caught earlier in the loop.
            StopWatchingTerminationSignals();
            return false;
        }
    return true;
}

void StopWatchingTerminationSignals()
{
    Watch& watch = TheWatch();
    // Without a running watch the signal actions stay untouched.
    if (watch.fds[0] < 0)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        sigaction(signal, &action, nullptr);
    CloseWatch(watch);
}

} // namespace ui
