// Window-layer throughput: posted-message delivery from worker threads, and
// repainting a full-HD window with many children.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "ui/ClassRegistry.h"
#include "ui/MessageLoop.h"
#include "ui/Window.h"
#include "ui/Wnd.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;
using Clock = std::chrono::steady_clock;

const char16_t* BenchClass()
{
    // The static registers the class once, before the name is first returned, so both benchmarks
    // can create their windows from it.
    static const bool registered = [] {
        WNDCLASSW wc;
        wc.lpfnWndProc = &ui::DefWindowProc;
        wc.lpszClassName = u"VXBenchWindow";
        return RegisterClass(&wc) != 0;
    }();
    (void)registered;
    return u"VXBenchWindow";
}

// Counts posted messages and their latency (wParam carries the post time).
class Sink : public Wnd {
public:
    // Plain integers suffice because only WindowProc and the benchmark's own thread touch them;
    // the workers just post.
    int64_t received = 0;
    int64_t latencyNs = 0;
    int64_t maxLatencyNs = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_APP)
            return Wnd::WindowProc(message, wParam, lParam);
        // Must be the same clock the workers read when posting, as the difference is taken in raw
        // ticks. These are nanoseconds where steady_clock has a 1 ns period.
        const int64_t now = Clock::now().time_since_epoch().count();
        const int64_t latency = now - int64_t(wParam);
        latencyNs += latency;
        maxLatencyNs = std::max(maxLatencyNs, latency);
        ++received;
        return 0;
    }
};

void PostFromFourThreads(benchmark::State& state)
{
    testkit::EnsureApp();
    Sink sink;
    sink.CreateEx(0, BenchClass(), u"", WS_POPUP, 0, 0, 10, 10, nullptr, 0);
    constexpr int kThreads = 4, kPerThread = 25000;
    const HWND hwnd = sink;
    for (auto _ : state) {
        // Reset for each pass because the delivery loop below counts up from zero. The latency
        // counters reported at the end therefore describe the last pass, while msgs/s covers all
        // of them.
        sink.received = sink.latencyNs = sink.maxLatencyNs = 0;
        std::vector<std::thread> workers;
        for (int t = 0; t < kThreads; ++t)
            workers.emplace_back([hwnd] {
                for (int i = 0; i < kPerThread; ++i)
                    PostMessage(hwnd, WM_APP, WPARAM(Clock::now().time_since_epoch().count()), 0);
            });
        // The UI thread delivers while the workers post.
        MSG msg;
        // Polls without sleeping until 4 * 25000 = 100000 messages have arrived. Only the count
        // ends the loop, so it relies on every post being delivered.
        while (sink.received < kThreads * kPerThread) {
            if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD))
                PreTranslateAndDispatch(&msg);
        }
        // A std::thread that is still joinable when destroyed terminates the program, so each is
        // joined before the vector goes out of scope.
        for (std::thread& worker : workers)
            worker.join();
    }
    state.counters["msgs/s"] = benchmark::Counter(double(state.iterations()) * kThreads * kPerThread, benchmark::Counter::kIsRate);
    state.counters["mean_latency_us"] = double(sink.latencyNs) / double(sink.received) / 1000.0;
    state.counters["max_latency_us"] = double(sink.maxLatencyNs) / 1000.0;
}
// UseRealTime makes kIsRate divide by wall time instead of the main thread's CPU time, which would
// leave out the workers.
BENCHMARK(PostFromFourThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

// Fills its client area on every paint.
class Filler : public Wnd {
public:
    COLORREF color = 0x333333;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Claims the erase as done, since WM_PAINT covers the whole client area anyway and a
        // background fill would be wasted work.
        if (message == WM_ERASEBKGND)
            return 1;
        if (message != WM_PAINT)
            return Wnd::WindowProc(message, wParam, lParam);
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(m_hWnd, &ps);
        RECT client;
        ui::GetClientRect(m_hWnd, &client);
        dc->FillSolidRect(client, color);
        // Keeps the text from painting its own background box over the fill.
        dc->SetBkMode(gdi::TRANSPARENT);
        dc->SetTextColor(0xAAAAAA);
        dc->DrawText(u"Qor Vantel", &client, gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
        EndPaint(m_hWnd, &ps);
        return 0;
    }
};

void RepaintFullHdWith200Children(benchmark::State& state)
{
    testkit::EnsureApp();
    Filler top;
    top.CreateEx(0, BenchClass(), u"", WS_POPUP | WS_VISIBLE, 0, 0, 1920, 1080, nullptr, 0);
    std::vector<std::unique_ptr<Filler>> children;
    for (int i = 0; i < 200; ++i) {
        auto child = std::make_unique<Filler>();
        // Ten shades repeat, from 0x111111 up to 0xAAAAAA, so neighbours in a row differ.
        child->color = 0x111111 * uint32_t(1 + i % 10);
        // Lays the children out in 20 columns and 10 rows of 96 x 108 cells: i = 45 lands in
        // column 5, row 2, at (480, 216). At 90 x 100 each leaves a strip of the parent visible.
        child->CreateEx(0, BenchClass(), u"", WS_CHILD | WS_VISIBLE, (i % 20) * 96, (i / 20) * 108, 90, 100, top,
                        uintptr_t(i + 1));
        children.push_back(std::move(child));
    }
    // Handles what creating the windows posted, so that it is not charged to the first timed pass.
    testkit::DrainPosted();
    for (auto _ : state) {
        // Every window repaints into its surface, then the layer composes them.
        RedrawWindow(top, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        benchmark::DoNotOptimize(testkit::Render(top).constBits());
    }
    // Destroys the child windows while their parent still exists.
    children.clear();
}
BENCHMARK(RepaintFullHdWith200Children)->Unit(benchmark::kMillisecond);

} // namespace
