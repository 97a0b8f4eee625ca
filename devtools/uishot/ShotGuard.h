// uishot's protection against runs that never end (main thread): the run is
// cut off from the desktop's buses and sound server, and a watchdog thread
// ends the tool with the stuck step's name when a step outlasts its limit.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Gives the tool addresses of buses that do not exist and a silent sound
// driver before any library reads them. With no session bus address libdbus
// (which SDL opens when the player's sound starts) autolaunches a bus on an
// X server: it forks from this many-threaded process, and under the
// sanitizers the child can wait for ever on an allocator lock another
// thread held at the fork, leaving the tool blocked reading from it. The
// pictures need neither the desktop's services nor sound.
void ZE_IsolateShotEnvironment();

// Ends the process (exit code 3, a message naming the step) when a step
// started with Begin does not reach End or the next Begin within its limit.
class CZEShotWatchdog {
public:
    CZEShotWatchdog();
    ~CZEShotWatchdog();
    CZEShotWatchdog(const CZEShotWatchdog&) = delete;
    CZEShotWatchdog& operator=(const CZEShotWatchdog&) = delete;

    void Begin(const std::string& step, std::chrono::seconds limit);
    void End();

private:
    void Watch();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_step;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_armed = false;
    bool m_stop = false;
    std::thread m_thread; // last: starts once the members above exist
};
