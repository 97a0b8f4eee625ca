// Posting, sending and pumping: order, threads, destroyed receivers and the
// payloads they leave, pre-translation.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include "UiTestSupport.h"
#include "ui/Timers.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"

namespace uitest {
namespace {

using MessageQueueTest = UiTest;

// Lies in the WM_APP range, which is kept for an application's private messages, so it cannot be
// taken for a system message.
constexpr UINT kTestMessage = WM_APP + 1;

TEST_F(MessageQueueTest, PostsRunAfterTheCurrentHandlerInOrder)
{
    Probe target;
    ASSERT_TRUE(target.CreateTop(0, 0, 50, 50));
    // Creation may leave posts of its own. They are pumped out and the log is cleared, so the
    // counts below cover the test's messages alone.
    testkit::DrainPosted();
    target.log.clear();
    target.handler = [&](UINT message, WPARAM wParam, LPARAM, LRESULT*) {
        // The check for wParam 0 keeps the three posted messages, numbered 1 to 3, from posting
        // more in turn.
        if (message == kTestMessage && wParam == 0) {
            for (WPARAM i = 1; i <= 3; ++i)
                PostMessage(target, kTestMessage, i, 0);
            // Nothing posted has run yet.
            EXPECT_EQ(target.Of(kTestMessage).size(), 1u);
        }
        return false;
    };
    SendMessage(target, kTestMessage, 0, 0);
    // Even after the send has returned the posts wait. They run when the queue is pumped.
    ASSERT_EQ(target.Of(kTestMessage).size(), 1u);
    testkit::DrainPosted();
    const auto received = target.Of(kTestMessage);
    // One sent message and three posted ones. Index 0 is the sent one, so received[i] matches
    // wParam i.
    ASSERT_EQ(received.size(), 4u);
    EXPECT_FALSE(received[0].posted);
    for (WPARAM i = 1; i <= 3; ++i) {
        EXPECT_EQ(received[i].wParam, i);
        EXPECT_TRUE(received[i].posted);
    }
}

TEST_F(MessageQueueTest, PostsKeepOneOrderAcrossWindowsAndWorkerThreads)
{
    Probe first, second;
    ASSERT_TRUE(first.CreateTop(0, 0, 20, 20));
    ASSERT_TRUE(second.CreateTop(30, 0, 20, 20));
    testkit::DrainPosted();
    std::vector<std::pair<HWND, WPARAM>> order;
    // Builds a handler for one window. The handlers share the order vector by reference but hold
    // their own window handle by value, so the vector shows the delivery order across both
    // windows.
    auto record = [&order](HWND hwnd) {
        return [&order, hwnd](UINT message, WPARAM wParam, LPARAM, LRESULT*) {
            if (message == kTestMessage)
                order.emplace_back(hwnd, wParam);
            return false;
        };
    };
    first.handler = record(first);
    second.handler = record(second);

    // Across windows: one queue, one order.
    PostMessage(first, kTestMessage, 1, 0);
    PostMessage(second, kTestMessage, 2, 0);
    PostMessage(first, kTestMessage, 3, 0);
    testkit::DrainPosted();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], std::make_pair(first.GetSafeHwnd(), WPARAM(1)));
    EXPECT_EQ(order[1], std::make_pair(second.GetSafeHwnd(), WPARAM(2)));
    EXPECT_EQ(order[2], std::make_pair(first.GetSafeHwnd(), WPARAM(3)));

    // Four workers: every post arrives, each thread's in the order it posted.
    order.clear();
    constexpr int kThreads = 4, kPerThread = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        // Even workers post to the first window and odd ones to the second, so threads compete
        // both within a window and across windows.
        const HWND hwnd = t % 2 ? second.GetSafeHwnd() : first.GetSafeHwnd();
        workers.emplace_back([hwnd, t] {
            // The message number packs the worker and its count: worker 2's post 37 is 200037,
            // which splits back into 2 and 37. This works while kPerThread stays at or below
            // 100000.
            for (int i = 0; i < kPerThread; ++i)
                EXPECT_TRUE(PostMessage(hwnd, kTestMessage, WPARAM(t * 100000 + i), 0));
        });
    }
    // The UI thread does not pump while it joins, so all 2000 posts have to be queued without
    // waiting for a receiver.
    for (std::thread& worker : workers)
        worker.join();
    // Posted after all workers have ended, so this marker must come out last.
    PostMessage(first, kTestMessage, 999999, 0);
    testkit::DrainPosted();
    ASSERT_EQ(order.size(), size_t(kThreads * kPerThread + 1));
    // Holds the count expected next from each worker. Workers may interleave in any way, but a
    // lost, doubled or swapped post breaks its worker's run.
    std::vector<int> next(kThreads, 0);
    // Stops before the marker: 999999 / 100000 is 9, which would index past the four counters.
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        const int t = int(order[i].second / 100000);
        EXPECT_EQ(int(order[i].second % 100000), next[size_t(t)]++);
    }
    EXPECT_EQ(order.back().second, 999999u);
}

// Counts calls of CountFree. The tests that read it set it to 0 first, because it outlives a
// single test.
std::atomic<int> g_freed{0};
// Passed to PostMessage together with a malloc block in lParam. It frees the block and counts the
// call, so a test can tell a payload freed by the queue from one freed by the receiver.
void CountFree(WPARAM, LPARAM lParam)
{
    ++g_freed;
    std::free(reinterpret_cast<void*>(lParam));
}

TEST_F(MessageQueueTest, PostToADestroyedWindowIsDroppedAndItsPayloadFreedOnce)
{
    g_freed = 0;
    Probe target;
    ASSERT_TRUE(target.CreateTop(0, 0, 20, 20));
    // Copied while the window exists, because the handle is used after its destruction.
    const HWND hwnd = target;
    ASSERT_TRUE(PostMessage(hwnd, kTestMessage, 0, reinterpret_cast<LPARAM>(std::malloc(16)), &CountFree));
    // Posted from a worker too.
    std::thread([hwnd] {
        // The thread is joined at once, so this post is in the queue before the window is
        // destroyed.
        PostMessage(hwnd, kTestMessage, 1, reinterpret_cast<LPARAM>(std::malloc(16)), &CountFree);
    }).join();
    target.DestroyWindow();
    testkit::DrainPosted();
    // Both payloads are freed, one call each, whichever thread posted them. The check comes after
    // the drain, so it does not matter whether destruction or pumping drops the messages.
    EXPECT_EQ(g_freed.load(), 2);
    EXPECT_TRUE(target.Of(kTestMessage).empty());

    // A stale handle refuses the post: the sender keeps (and frees) it.
    void* payload = std::malloc(16);
    // FALSE means ownership never passed to the queue. If the queue called CountFree here as well,
    // the block would be freed twice.
    EXPECT_FALSE(PostMessage(hwnd, kTestMessage, 0, reinterpret_cast<LPARAM>(payload), &CountFree));
    std::free(payload);
    testkit::DrainPosted();
    EXPECT_EQ(g_freed.load(), 2);
}

TEST_F(MessageQueueTest, DeliveredPayloadBelongsToTheReceiver)
{
    g_freed = 0;
    Probe target;
    ASSERT_TRUE(target.CreateTop(0, 0, 20, 20));
    // The handler frees the payload itself, as a receiver must once the message has reached it.
    target.handler = [](UINT message, WPARAM, LPARAM lParam, LRESULT*) {
        if (message == kTestMessage)
            std::free(reinterpret_cast<void*>(lParam));
        return false;
    };
    PostMessage(target, kTestMessage, 0, reinterpret_cast<LPARAM>(std::malloc(8)), &CountFree);
    testkit::DrainPosted();
    // Delivery must not call the free function: the handler has already freed the block, and a
    // second free would corrupt the heap.
    EXPECT_EQ(g_freed.load(), 0);
    EXPECT_EQ(target.Of(kTestMessage).size(), 1u);
}

TEST_F(MessageQueueTest, PayloadStillQueuedAtExitIsFreedOnce)
{
    // This style runs the test binary afresh for the child process instead of continuing from a
    // fork, which suits a process that may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child process, where a counter such as g_freed would be lost to this
    // one. The exit code and the text on stderr are what can be checked here. std::exit does not
    // destroy locals such as target, so the payload's release is left to the exit itself.
    EXPECT_EXIT(
        {
            testkit::EnsureApp();
            Probe target;
            target.CreateTop(0, 0, 10, 10);
            PostMessage(target, kTestMessage, 0, reinterpret_cast<LPARAM>(std::malloc(8)), [](WPARAM, LPARAM l) {
                std::free(reinterpret_cast<void*>(l));
                std::fputs("payload freed\n", stderr);
            });
            target.Detach();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "payload freed");
}

TEST_F(MessageQueueTest, WindowObjectInAPayloadIsOnlyCompared)
{
    testkit::SpyParent parent;
    auto* popup = new Probe();
    ASSERT_TRUE(popup->CreateTop(0, 0, 10, 10));
    // Keeps the address for the comparison below. After the delete it serves as a plain value and
    // is not dereferenced.
    const void* sent = popup;
    // No free function is given: lParam names an object that the test owns and deletes itself.
    ASSERT_TRUE(PostMessage(parent, ZE_CTRL_NOTIFY, 6, reinterpret_cast<LPARAM>(popup)));
    delete popup; // the pop-up is gone before its notification arrives
    testkit::DrainPosted();
    const auto notes = parent.Of(ZE_CTRL_NOTIFY);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].wParam, 6u);
    EXPECT_EQ(reinterpret_cast<const void*>(notes[0].lParam), sent);
    // The spy took no record from lParam. Reading one would have touched the deleted pop-up.
    EXPECT_FALSE(notes[0].hasRecord);
}

TEST_F(MessageQueueTest, SendsAreSynchronousAndReentrant)
{
    Probe a, b;
    ASSERT_TRUE(a.CreateTop(0, 0, 10, 10));
    ASSERT_TRUE(b.CreateTop(20, 0, 10, 10));
    // a -> b -> a -> b ... down to depth 0; each answer adds one.
    a.handler = [&](UINT message, WPARAM depth, LPARAM, LRESULT* result) {
        if (message != kTestMessage)
            return false;
        *result = depth == 0 ? 0 : 1 + SendMessage(b, kTestMessage, depth - 1, 0);
        return true;
    };
    // Mirrors a's handler. Returning true with *result set makes that value the answer of
    // SendMessage, whereas false leaves the message to further handling.
    b.handler = [&](UINT message, WPARAM depth, LPARAM, LRESULT* result) {
        if (message != kTestMessage)
            return false;
        *result = depth == 0 ? 0 : 1 + SendMessage(a, kTestMessage, depth - 1, 0);
        return true;
    };
    // The depths 6, 4, 2 and 0 go to a, and 5, 3 and 1 to b, hence four and three entries. Depth 0
    // answers 0 and the six levels above it add one each.
    EXPECT_EQ(SendMessage(a, kTestMessage, 6, 0), 6);
    EXPECT_EQ(a.Of(kTestMessage).size(), 4u);
    EXPECT_EQ(b.Of(kTestMessage).size(), 3u);
    for (const Received& r : a.Of(kTestMessage))
        EXPECT_FALSE(r.posted);
    // A stale handle answers 0.
    const HWND stale = b;
    b.DestroyWindow();
    // A live b would have answered 1 at this depth, so 0 shows that its handler did not run.
    EXPECT_EQ(SendMessage(stale, kTestMessage, 1, 0), 0);
    EXPECT_FALSE(IsWindow(stale));
}

TEST_F(MessageQueueTest, PeekLeavesWhatItDoesNotRemoveAndFilters)
{
    Probe target;
    ASSERT_TRUE(target.CreateTop(0, 0, 10, 10));
    testkit::DrainPosted();
    PostMessage(target, WM_CLOSE, 0, 0);
    PostMessage(target, kTestMessage, 7, 0);
    MSG msg;
    // The peeked message stays at the head of the queue, so the later peek can find it again.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_CLOSE);
    // The filter range is this one message, so it is taken from behind the older WM_CLOSE, which
    // keeps its place.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, kTestMessage, kTestMessage, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_CLOSE);
    EXPECT_EQ(detail::QueuedCount(), 1u);
    // The ordinary loop then closes the window.
    testkit::DrainPosted();
    EXPECT_FALSE(IsWindow(target));
}

TEST_F(MessageQueueTest, QtsOwnLoopDeliversPostsAndRealTimers)
{
    Probe target;
    ASSERT_TRUE(target.CreateTop(0, 0, 10, 10));
    PostMessage(target, kTestMessage, 5, 0);
    // Qt's own event loop is run here instead of DrainPosted(), so the post itself must have given
    // Qt an event to process.
    QCoreApplication::processEvents();
    ASSERT_EQ(target.Of(kTestMessage).size(), 1u);
    // With the steady clock a real Qt timer makes the timer fall due.
    SetTimer(target, 3, 10, nullptr);
    QElapsedTimer waited;
    waited.start();
    // Ends at the first WM_TIMER, which is why exactly one is expected of a repeating timer.
    while (target.Of(WM_TIMER).empty() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(target.Of(WM_TIMER).size(), 1u);
    // The timer would go on firing every 10 ms, so it is stopped while its window still exists.
    KillTimer(target, 3);
}

TEST_F(MessageQueueTest, RegisteredMessagesAreStableByName)
{
    const UINT ext = RegisterWindowMessage(u"WM_QORVANTEL_EXT_COMMAND");
    EXPECT_GE(ext, kFirstRegisteredMessage);
    // Names are compared without regard to case, so both spellings share one id.
    EXPECT_EQ(RegisterWindowMessage(u"wm_qorvantel_ext_command"), ext);
    EXPECT_NE(RegisterWindowMessage(u"ZE_CHANGE_ACTIVE_TAB"), ext);
    EXPECT_EQ(RegisterWindowMessage(u""), 0u);
}

TEST_F(MessageQueueTest, PreTranslationSeesKeysFirstAndCanEatThem)
{
    Probe top, child;
    ASSERT_TRUE(top.CreateTop(0, 0, 100, 100));
    ASSERT_TRUE(child.CreateChild(top, 10, 10, 30, 30));
    // The key events below go to the top window's widget, yet the messages must arrive at the
    // child, because it has the focus.
    SetFocus(child);
    std::vector<UINT> seen;
    // The hook sees a message before the walk does. Returning true eats it, and for Escape the ||
    // then skips WalkPreTranslateTree altogether.
    SetPreTranslateHook([&](MSG* msg) {
        seen.push_back(msg->message);
        // Escape is eaten; everything else goes on to the walk.
        return (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) || WalkPreTranslateTree(msg);
    });
    // The parent's PreTranslateMessage eats F2 on the walk up from the focus.
    top.preTranslate = [](MSG* msg) { return msg->message == WM_KEYDOWN && msg->wParam == VK_F1 + 1; };
    QWidget* widget = GetWindowWidget(top);
    // Sends a press and a release straight to the widget. sendEvent is synchronous and does not
    // take ownership, so the events can live on the stack.
    auto press = [widget](int key, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &up);
    };
    // Escape comes with a text character, so a missing WM_CHAR shows that eating the key-down also
    // suppressed its character.
    press(Qt::Key_Escape, QString(QChar(0x1B)));
    press(Qt::Key_F2, QString());
    press(Qt::Key_A, QStringLiteral("a"));
    // Two messages each for Escape and F2, then three for A, whose key-down is let through and
    // yields a WM_CHAR before the key-up.
    EXPECT_EQ(seen, (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP, WM_KEYDOWN, WM_KEYUP, WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
    // Eaten key-downs reach nobody and give no character.
    const auto downs = child.Of(WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].wParam, WPARAM('A'));
    ASSERT_EQ(child.Of(WM_CHAR).size(), 1u);
    EXPECT_EQ(child.Of(WM_CHAR)[0].wParam, WPARAM(u'a'));
    // Hook and parent eat key-downs alone, so the key-ups of Escape and F2 still reach the child.
    EXPECT_EQ(child.Of(WM_KEYUP).size(), 3u);
    // Seeing a key in preTranslate is not receiving it: the parent's log has no key-down.
    EXPECT_TRUE(top.Of(WM_KEYDOWN).empty());
}

TEST_F(MessageQueueTest, NestedLoopsKeepDispatching)
{
    Probe target;
    ASSERT_TRUE(target.CreateTop(0, 0, 10, 10));
    bool running = true;
    std::vector<WPARAM> got;
    target.handler = [&](UINT message, WPARAM wParam, LPARAM, LRESULT*) {
        if (message != kTestMessage)
            return false;
        // Noted before the nested loop starts. Otherwise 1 would be listed after 2 and 3.
        got.push_back(wParam);
        if (wParam == 1) {
            // A modal loop inside a handler still sees later posts.
            PostMessage(target, kTestMessage, 2, 0);
            PostMessage(target, kTestMessage, 3, 0);
            // Does not return until running is false. Message 3, already queued, clears the flag
            // from within this loop, after which the handler of message 1 goes on.
            RunMessageLoop(&running);
        }
        if (wParam == 3)
            running = false;
        return false;
    };
    PostMessage(target, kTestMessage, 1, 0);
    testkit::DrainPosted();
    EXPECT_EQ(got, (std::vector<WPARAM>{1, 2, 3}));
}

// Counts the events Qt delivers on the UI thread.
class EventCounter : public QObject {
public:
    // Atomic because the poster thread reads it while the UI thread counts.
    std::atomic<int> count{0};

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        ++count;
        // False passes the event on, so counting does not change what the loop does.
        return false;
    }
};

// A loop that waits for the next post after taking one sleeps: the wake the
// taken post raised comes while it waits and must not wake it again and
// again (an idle program spun a core that way, by the thousand a second).
TEST_F(MessageQueueTest, AWaitingLoopSleepsUntilTheNextPost)
{
    Probe target;
    ASSERT_TRUE(target.CreateTop(0, 0, 10, 10));
    testkit::DrainPosted();
    MSG msg;
    PostMessage(target, kTestMessage, 1, 0);
    // Takes the message directly from the queue, so the wake its post raised in Qt may still be
    // pending when the next wait begins.
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, kTestMessage);

    EventCounter events;
    QCoreApplication::instance()->installEventFilter(&events);
    // The next post comes once the waiting loop has seen 200 events, or
    // after a second of quiet.
    std::thread poster([&events, hwnd = target.GetSafeHwnd()] {
        QElapsedTimer waited;
        waited.start();
        // A spinning loop reaches 200 events quickly and ends the test early. A sleeping one gets
        // its post after the full second.
        while (events.count < 200 && waited.elapsed() < 1000)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        PostMessage(hwnd, kTestMessage, 2, 0);
    });
    // Blocks the UI thread's wait until the poster's message arrives. The events seen in the
    // meantime are what the test measures.
    const BOOL got = GetMessage(&msg, nullptr, 0, 0);
    // Joined before the assertion below, whose early return would destroy a joinable thread and
    // terminate the program. The thread also reads events, which must outlive it.
    poster.join();
    QCoreApplication::instance()->removeEventFilter(&events);
    ASSERT_TRUE(got);
    EXPECT_EQ(msg.wParam, WPARAM(2));
    // 50 leaves room for a few unrelated events, yet is far below the 200 at which the poster
    // gives up on a spinning loop.
    EXPECT_LT(events.count, 50) << "the waiting loop was woken for nothing";
    testkit::DrainPosted();
}

} // namespace
} // namespace uitest
