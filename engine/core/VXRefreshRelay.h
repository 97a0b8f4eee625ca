// CVXRefreshRelay: asks the preview consumer for one more frame from a thread
// of its own. MLT 7.12's "sdl2_audio" shows a paused frame holding its refresh
// lock and then rests unless a refresh is owed. A paused frame made before the
// latest request (the first frame after a start, or one read ahead at rest)
// may spend that request's refresh, and the consumer would rest on the old
// picture with the request unanswered. The frame-shown handler cannot refresh
// itself (the lock is the consumer thread's own): it hands the refresh here.
//
// Request runs on the consumer thread, Stop on the user-interface thread; the
// relay thread runs the refresh function without any lock of the relay held.
// The mutex guards the pending and quit bits and the thread's start.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "VXDefs.h"

class VX_API CVXRefreshRelay {
public:
    explicit CVXRefreshRelay(std::function<void()> refresh) : m_refresh(std::move(refresh)) {}
    CVXRefreshRelay(const CVXRefreshRelay&) = delete;
    CVXRefreshRelay& operator=(const CVXRefreshRelay&) = delete;
    ~CVXRefreshRelay() { Stop(); }

    // One refresh soon (starts the thread at the first request); requests
    // made before the thread came to them are answered by one refresh.
    void Request();
    // Joins the thread, a pending refresh dropped; a later request starts it
    // again. Called before the consumer the refresh function reaches goes.
    void Stop();

private:
    void Run();

    std::function<void()> m_refresh;
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_bPending = false;
    bool m_bQuit = false;
    std::thread m_thread;
};
