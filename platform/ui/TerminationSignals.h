// The termination signals (SIGTERM, SIGINT, SIGHUP) brought into the UI
// thread's message loop: the program ends in order (its work kept) when the
// session ends, `kill` asks, or a terminal closes. A signal handler only
// writes the signal's number into a pipe; a socket notifier on the UI thread
// reads it and calls the watcher. One watcher per process, made and ended on
// the UI thread.
#pragma once

#include <functional>

namespace ui {

// Before any thread starts and before a library that would take the signals
// loads: SDL (which MLT's sdl2 module starts) is told to install no handlers
// of its own, which would turn the signals into quit events nobody reads.
void PrepareTerminationSignals();

// Catches the three signals from now on; each delivery calls onSignal with
// its number from the message loop (nested loops too). False when the pipe
// or the handlers cannot be set up (the signals keep their dispositions).
bool WatchTerminationSignals(std::function<void(int signal)> onSignal);
// Gives the signals back their default dispositions and closes the pipe.
void StopWatchingTerminationSignals();

} // namespace ui
