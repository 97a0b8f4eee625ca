#include "MessageLoop.h"
#include "kit/ScrollBars.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <set>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "Input.h"
#include "NonClient.h"
#include "Timers.h"
#include "VXLog.h"
#include "Wnd.h"
#include "WindowHost.h"
#include "WindowInternals.h"

namespace ui {

namespace {

struct Posted {
    MSG msg;
    PayloadDeleter deleter = nullptr;
};

void FreePayload(const Posted& posted)
{
    if (posted.deleter)
        posted.deleter(posted.msg.wParam, posted.msg.lParam);
}

const QEvent::Type kWakeEvent = QEvent::Type(QEvent::registerEventType());

class Dispatcher;

// The queue is shared with posting threads; the rest is UI-thread state.
struct LoopState {
    std::mutex lock;
    std::deque<Posted> queue;
    bool shutdown = false;
    bool wakePending = false;
    bool quitPending = false;
    int quitCode = 0;

    std::atomic<Dispatcher*> dispatcher{nullptr};
    // Shown windows waiting for WM_PAINT, in request order. A hidden one
    // keeps what it waits for but leaves the list (every pass of the loop
    // walks it) until it is shown (RequestShownPaints).
    std::vector<HWND> paintRequests;
    // While our own loops let Qt run, the wake event must not drain the
    // queue under them.
    int holdDepth = 0;
    bool wakeAfterHold = false;
    PreTranslateHook hook;
    int sendDepth = 0;
    int postedDispatchDepth = -1;
    // Payload deleters of messages taken out by PeekMessage and not yet
    // dispatched: a window destroyed in between still frees its payload.
    std::deque<Posted> inFlight;

    ~LoopState();
};

LoopState& TheLoopState()
{
    static LoopState state;
    return state;
}

void DrainOnce();

// Lives on the UI thread; its wake event drains the queue from Qt's loop, its
// timer makes real timers fall due.
class Dispatcher final : public QObject {
public:
    Dispatcher()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, this, [] {
            detail::MarkDueTimers();
            detail::Wake();
        });
    }
    void ArmTimer()
    {
        if (GetTimerClock().IsManual()) {
            m_timer.stop();
            return;
        }
        const int64_t wait = detail::MsUntilNextTimer();
        if (wait < 0)
            m_timer.stop();
        else
            m_timer.start(int(std::min<int64_t>(wait, 1 << 30)));
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != kWakeEvent)
            return QObject::event(event);
        LoopState& state = TheLoopState();
        {
            std::lock_guard<std::mutex> guard(state.lock);
            state.wakePending = false;
        }
        if (state.holdDepth > 0)
            state.wakeAfterHold = true;
        else
            DrainOnce();
        return true;
    }

private:
    QTimer m_timer;
};

LoopState::~LoopState()
{
    // Program exit: whatever is still queued is freed here, once.
    detail::ShutdownQueue();
}

Dispatcher* EnsureDispatcher()
{
    LoopState& state = TheLoopState();
    Dispatcher* dispatcher = state.dispatcher.load();
    if (!dispatcher && detail::IsUiThread()) {
        // Owned by the application object; lives until it goes.
        dispatcher = new Dispatcher();
        dispatcher->setParent(QCoreApplication::instance());
        state.dispatcher.store(dispatcher);
    }
    return dispatcher;
}

// Lets Qt deliver its events without our queue being drained meanwhile.
class Hold {
public:
    Hold() { ++TheLoopState().holdDepth; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold()
    {
        LoopState& state = TheLoopState();
        if (--state.holdDepth == 0 && std::exchange(state.wakeAfterHold, false))
            detail::Wake();
    }
};

bool Matches(const MSG& msg, HWND hwnd, UINT min, UINT max)
{
    if (hwnd == reinterpret_cast<HWND>(-1)) {
        if (msg.hwnd)
            return false;
    } else if (hwnd && msg.hwnd != hwnd && !IsChild(hwnd, msg.hwnd)) {
        return false;
    }
    return (min == 0 && max == 0) || (msg.message >= min && msg.message <= max);
}

// Stale posts are dropped where they are met.
bool TakePosted(MSG* out, HWND hwnd, UINT min, UINT max, bool remove)
{
    LoopState& state = TheLoopState();
    std::vector<Posted> dropped;
    bool found = false;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        for (auto it = state.queue.begin(); it != state.queue.end();) {
            if (it->msg.hwnd && !WindowHost::IsLive(it->msg.hwnd)) {
                dropped.push_back(*it);
                it = state.queue.erase(it);
                continue;
            }
            if (Matches(it->msg, hwnd, min, max)) {
                *out = it->msg;
                if (remove) {
                    state.inFlight.push_back(*it);
                    if (state.inFlight.size() > 16)
                        state.inFlight.pop_front();
                    state.queue.erase(it);
                }
                found = true;
                break;
            }
            ++it;
        }
    }
    for (const Posted& posted : dropped)
        FreePayload(posted);
    return found;
}

bool NeedsPaint(HWND hwnd)
{
    WindowHost* host = WindowHost::Find(hwnd);
    return host && host->redrawEnabled && (!host->invalid.isEmpty() || host->framePending) && IsWindowVisible(hwnd);
}

// A child window and its parents, outermost first: a parent paints before
// its children, whose pixels may be drawn over or taken from the parent's.
std::vector<HWND> ParentsFirst(HWND hwnd)
{
    std::vector<HWND> line{hwnd};
    for (WindowHost* host = WindowHost::Find(hwnd); host && (host->style & WS_CHILD) && host->parent;
         host = WindowHost::Find(host->parent))
        line.insert(line.begin(), host->parent);
    return line;
}

// The outermost of a window and its parents that waits for its paint.
HWND FirstToPaint(HWND hwnd)
{
    for (HWND first : ParentsFirst(hwnd)) {
        if (NeedsPaint(first))
            return first;
    }
    return hwnd;
}

// Whether a request stays in the list: its window waits for a paint and
// is shown.
bool StillRequested(HWND hwnd)
{
    WindowHost* host = WindowHost::Find(hwnd);
    return host && (!host->invalid.isEmpty() || host->framePending) && IsWindowVisible(hwnd);
}

bool TakePaint(MSG* out, HWND hwnd, UINT min, UINT max)
{
    LoopState& state = TheLoopState();
    for (auto it = state.paintRequests.begin(); it != state.paintRequests.end();) {
        if (!StillRequested(*it)) {
            it = state.paintRequests.erase(it);
            continue;
        }
        MSG msg;
        msg.hwnd = *it;
        msg.message = WM_PAINT;
        if (NeedsPaint(*it) && Matches(msg, hwnd, min, max)) {
            if (const HWND first = FirstToPaint(*it); first != *it) {
                msg.hwnd = first;
                if (!Matches(msg, hwnd, min, max))
                    msg.hwnd = *it;
            }
            msg.time = GetMessageTime();
            *out = msg;
            return true;
        }
        ++it;
    }
    return false;
}

bool PeekInternal(MSG* msg, HWND hwnd, UINT min, UINT max, UINT remove)
{
    LoopState& state = TheLoopState();
    const bool take = remove & PM_REMOVE;
    if (TakePosted(msg, hwnd, min, max, take))
        return true;
    if (state.quitPending && (hwnd == nullptr || hwnd == reinterpret_cast<HWND>(-1))) {
        *msg = MSG{};
        msg->message = WM_QUIT;
        msg->wParam = WPARAM(state.quitCode);
        if (take)
            state.quitPending = false;
        return true;
    }
    if (TakePaint(msg, hwnd, min, max))
        return true;
    detail::MarkDueTimers();
    // A due timer is seen by a peek that leaves it too, so that loops which
    // peek before they remove (the pump of long operations) dispatch it.
    if ((min == 0 && max == 0) || (WM_TIMER >= min && WM_TIMER <= max))
        return detail::TakePendingTimer(msg, take);
    return false;
}

void DrainOnce()
{
    LoopState& state = TheLoopState();
    size_t budget;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        budget = state.queue.size();
    }
    // Only what was queued when the wake came runs now, so a window that
    // keeps posting to itself cannot starve Qt's own events.
    MSG msg;
    for (; budget > 0; --budget) {
        if (!TakePosted(&msg, nullptr, 0, 0, true))
            break;
        PreTranslateAndDispatch(&msg);
    }
    bool more;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        more = !state.queue.empty();
    }
    if (!more) {
        // Paints, then timers: both only when nothing is queued.
        const std::vector<HWND> requests = state.paintRequests;
        for (HWND hwnd : requests) {
            if (!NeedsPaint(hwnd))
                continue;
            for (HWND first : ParentsFirst(hwnd)) {
                if (NeedsPaint(first))
                    detail::PaintWindow(first);
            }
        }
        std::erase_if(state.paintRequests, [](HWND hwnd) { return !StillRequested(hwnd); });
        detail::MarkDueTimers();
        while (detail::TakePendingTimer(&msg))
            PreTranslateAndDispatch(&msg);
        std::lock_guard<std::mutex> guard(state.lock);
        more = !state.queue.empty();
    }
    if (more)
        detail::Wake();
    if (Dispatcher* dispatcher = state.dispatcher.load())
        dispatcher->ArmTimer();
}

} // namespace

namespace detail {

void Wake()
{
    LoopState& state = TheLoopState();
    Dispatcher* dispatcher = EnsureDispatcher();
    if (!dispatcher)
        return;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        if (state.wakePending)
            return;
        state.wakePending = true;
    }
    QCoreApplication::postEvent(dispatcher, new QEvent(kWakeEvent));
}

void PurgeWindow(HWND hwnd)
{
    LoopState& state = TheLoopState();
    std::vector<Posted> dropped;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        for (auto it = state.queue.begin(); it != state.queue.end();) {
            if (it->msg.hwnd == hwnd) {
                dropped.push_back(*it);
                it = state.queue.erase(it);
            } else {
                ++it;
            }
        }
    }
    std::erase(state.paintRequests, hwnd);
    for (const Posted& posted : dropped)
        FreePayload(posted);
}

void RequestPaint(HWND hwnd)
{
    LoopState& state = TheLoopState();
    if (std::find(state.paintRequests.begin(), state.paintRequests.end(), hwnd) == state.paintRequests.end())
        state.paintRequests.push_back(hwnd);
    Wake();
}

void RequestShownPaints(HWND hwnd)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host || !IsWindowVisible(hwnd))
        return;
    if (!host->invalid.isEmpty() || host->framePending)
        RequestPaint(hwnd);
    for (const std::vector<HWND> children = host->children; HWND child : children) {
        WindowHost* childHost = WindowHost::Find(child);
        if (childHost && (childHost->style & WS_VISIBLE))
            RequestShownPaints(child);
    }
}

void ShutdownQueue()
{
    LoopState& state = TheLoopState();
    std::deque<Posted> dropped;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        state.shutdown = true;
        dropped.swap(state.queue);
    }
    for (const Posted& posted : dropped)
        FreePayload(posted);
}

size_t QueuedCount()
{
    LoopState& state = TheLoopState();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.queue.size();
}

} // namespace detail

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!detail::IsUiThread()) {
        VXI_LogOut(EVX_LOG_ERROR, "SendMessage(%u): only the UI thread sends; workers post", message);
        return 0;
    }
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host || !host->proc)
        return 0;
    LoopState& state = TheLoopState();
    const WNDPROC proc = host->proc;
    ++state.sendDepth;
    const LRESULT result = proc(hwnd, message, wParam, lParam);
    --state.sendDepth;
    return result;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, PayloadDeleter deleter)
{
    if (hwnd && !WindowHost::IsLive(hwnd)) {
        VXI_LogOut(EVX_LOG_WARNING, "PostMessage(%u): not a window; the payload stays the sender's", message);
        return FALSE;
    }
    LoopState& state = TheLoopState();
    Posted posted;
    posted.msg.hwnd = hwnd;
    posted.msg.message = message;
    posted.msg.wParam = wParam;
    posted.msg.lParam = lParam;
    posted.msg.time = GetTickCount();
    posted.deleter = deleter;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        if (state.shutdown)
            return FALSE;
        state.queue.push_back(posted);
    }
    detail::Wake();
    return TRUE;
}

void PostQuitMessage(int exitCode)
{
    LoopState& state = TheLoopState();
    state.quitPending = true;
    state.quitCode = exitCode;
    detail::Wake();
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT min, UINT max, UINT remove)
{
    if (!msg || !detail::CheckUiThread("PeekMessage"))
        return FALSE;
    EnsureDispatcher();
    if (!(remove & PM_NOYIELD)) {
        Hold hold;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return PeekInternal(msg, hwnd, min, max, remove) ? TRUE : FALSE;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT min, UINT max)
{
    if (!msg || !detail::CheckUiThread("GetMessage"))
        return FALSE;
    Dispatcher* dispatcher = EnsureDispatcher();
    LoopState& state = TheLoopState();
    // A wake that comes while this loop waits asks for the queue to be read,
    // which the unfiltered peek after the wait does. Posted anew at the
    // wait's end it would end the next wait at once, for ever: an idle
    // program spun a core. What the caller leaves queued gets it back.
    const bool seesAll = !hwnd && min == 0 && max == 0;
    bool swallowed = false;
    for (;;) {
        if (PeekInternal(msg, hwnd, min, max, PM_REMOVE)) {
            if (swallowed && detail::QueuedCount() > 0)
                detail::Wake();
            return msg->message == WM_QUIT ? FALSE : TRUE;
        }
        Hold hold;
        if (dispatcher)
            dispatcher->ArmTimer();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (seesAll && state.holdDepth == 1)
            swallowed = std::exchange(state.wakeAfterHold, false) || swallowed;
    }
}

BOOL TranslateMessage(const MSG* msg)
{
    return msg && msg->message >= WM_KEYDOWN && msg->message <= WM_SYSKEYUP;
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg || !detail::CheckUiThread("DispatchMessage"))
        return 0;
    LoopState& state = TheLoopState();
    PayloadDeleter deleter = nullptr;
    for (auto it = state.inFlight.begin(); it != state.inFlight.end(); ++it) {
        if (it->msg.hwnd == msg->hwnd && it->msg.message == msg->message && it->msg.wParam == msg->wParam &&
            it->msg.lParam == msg->lParam) {
            deleter = it->deleter;
            state.inFlight.erase(it);
            break;
        }
    }
    if (msg->message == WM_TIMER && msg->lParam) {
        const auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        if (!msg->hwnd || WindowHost::IsLive(msg->hwnd))
            proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    WindowHost* host = WindowHost::Find(msg->hwnd);
    if (!host || !host->proc) {
        if (msg->hwnd && deleter)
            deleter(msg->wParam, msg->lParam);
        return 0;
    }
    if (msg->message == WM_PAINT) {
        detail::PaintWindow(msg->hwnd);
        return 0;
    }
    const int outer = std::exchange(state.postedDispatchDepth, state.sendDepth);
    const LRESULT result = host->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    state.postedDispatchDepth = outer;
    return result;
}

void SetPreTranslateHook(PreTranslateHook hook)
{
    TheLoopState().hook = std::move(hook);
}

bool WalkPreTranslateTree(MSG* msg)
{
    if (!msg)
        return false;
    for (HWND hwnd = msg->hwnd; hwnd;) {
        WindowHost* host = WindowHost::Find(hwnd);
        if (!host)
            return false;
        if (Wnd* wnd = Wnd::FromHandle(hwnd); wnd && wnd->PreTranslateMessage(msg))
            return true;
        if (!(host->style & WS_CHILD))
            return false;
        hwnd = host->parent;
    }
    return false;
}

bool PreTranslateAndDispatch(MSG* msg)
{
    if (!msg)
        return false;
    // A running size-move loop takes the pointer and the keys first.
    if (detail::SizeMoveFilter(msg))
        return false;
    // So does a scroll-bar drag.
    if (detail::ScrollTrackFilter(msg))
        return false;
    LoopState& state = TheLoopState();
    const bool eaten = state.hook ? state.hook(msg) : WalkPreTranslateTree(msg);
    if (!eaten) {
        TranslateMessage(msg);
        DispatchMessage(msg);
        return true;
    }
    if (msg->hwnd && !WindowHost::IsLive(msg->hwnd)) {
        // An eaten post to a window that is gone is still freed.
        DispatchMessage(msg);
    }
    return false;
}

bool IsCurrentMessagePosted()
{
    const LoopState& state = TheLoopState();
    return state.postedDispatchDepth >= 0 && state.postedDispatchDepth == state.sendDepth;
}

int RunMessageLoop(const bool* keepRunning)
{
    MSG msg;
    while (!keepRunning || *keepRunning) {
        if (!GetMessage(&msg, nullptr, 0, 0))
            return int(msg.wParam);
        PreTranslateAndDispatch(&msg);
    }
    return 0;
}

uint32_t GetMessageTime()
{
    return uint32_t(GetTimerClock().NowMs());
}

uint32_t GetTickCount()
{
    return uint32_t(GetTimerClock().NowMs());
}

} // namespace ui
