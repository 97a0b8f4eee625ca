// The whole program's start as a person sees it: from the launch of the built
// program to the first grab of its window that shows the home screen's
// new-project tile, on an X server of its own (Xvfb, 1920 x 1080) with
// private folders and the connection check answered on the loopback address.
// The program and the server run on the cores this process may use: run it
// under taskset -c 0,1 for two cores. Beside it, when the window first showed
// (window_ms). Five launches, their median; the
// folders are kept from one launch to the next (the settings and caches of a
// program started before), the server is new each time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "ProgramHost.h"

namespace {

using namespace smoke;

constexpr int kTileX = 100, kTileY = 300; // the tile's face in the window
constexpr uint32_t kTileFace = 0x353535;

// One pixel of the window, or nothing while it cannot be grabbed.
std::optional<uint32_t> GrabPixel(xcb_connection_t* c, xcb_window_t w, int x, int y)
{
    xcb_get_image_reply_t* image =
        xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, int16_t(x), int16_t(y), 1, 1, ~0u),
                            nullptr);
    if (!image)
        return std::nullopt;
    std::optional<uint32_t> pixel;
    if (xcb_get_image_data_length(image) >= 4)
        pixel = *reinterpret_cast<const uint32_t*>(xcb_get_image_data(image)) & 0xFFFFFF;
    free(image);
    return pixel;
}

void BM_LaunchToHomeTile(benchmark::State& state)
{
    // Kept across the repetitions, each a launch of its own.
    static TempDir folders;
    static LocalSite site(folders.File("QorVantelMachine.ini"));
    for (auto _ : state) {
        Xvfb xvfb;
        if (xvfb.Display().empty()) {
            state.SkipWithError("Xvfb did not start");
            break;
        }
        const XConnection x(xvfb.Display());
        const std::vector<std::string> env = ProgramEnvironment(folders, site, xvfb.Display());

        const auto start = Clock::now();
        Child program({VX_PROGRAM}, env);
        xcb_window_t frame = 0;
        Clock::time_point framed{};
        bool shown = false;
        const auto until = start + std::chrono::seconds(120);
        while (!shown && Clock::now() < until && !program.Wait(std::chrono::milliseconds(0))) {
            if (!frame && (frame = FindWindow(x.c, x.Root(), "Qor Vantel")))
                framed = Clock::now();
            shown = frame && GrabPixel(x.c, frame, kTileX, kTileY) == kTileFace;
            if (!shown)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const auto seen = Clock::now();

        if (!shown) {
            state.SkipWithError("the home screen's tile never showed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(seen - start).count());
        state.counters["window_ms"] = std::chrono::duration<double, std::milli>(framed - start).count();
        SendDeleteRequest(x.c, frame);
        program.Wait(std::chrono::seconds(60)); // killed with the object when it hangs
    }
}
BENCHMARK(BM_LaunchToHomeTile)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
