#include "VXGLVFShapeClock.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "VXHostFacts.h"

namespace {

time_t SystemClock()
{
    return time(nullptr);
}

std::atomic<VXGLVF_WallClock> g_clock{SystemClock};

// Engine answer while it exports its timeline.
constexpr int kExporting = 2;

void LocalParts(time_t when, bool analog, STVXGLVF_CLOCK_TIME& out)
{
    tm local{};
    if (!localtime_r(&when, &local)) {
        out.hour = out.minute = out.second = -1;
        return;
    }
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    out.second = local.tm_sec;
    // The dial shows 1-12: 13-23 fold down, 0 and 12 stay.
    if (analog && out.hour > 12)
        out.hour -= 12;
}

// Whole seconds of the frame after its clip's in point (0 without a rate).
time_t ElapsedSeconds(mlt_frame frame)
{
    mlt_producer producer = mlt_frame_get_original_producer(frame);
    const double fps = producer ? mlt_producer_get_fps(producer) : 0.0;
    if (!(fps > 0.0) || !std::isfinite(fps))
        return 0;
    const double frames =
        std::max(static_cast<double>(mlt_frame_original_position(frame) - mlt_producer_get_in(producer)), 0.0);
    return static_cast<time_t>(frames / fps);
}

} // namespace

VXGLVF_WallClock VXGLVF_SetWallClock(VXGLVF_WallClock clock)
{
    return g_clock.exchange(clock ? clock : SystemClock);
}

STVXGLVF_CLOCK_TIME VXGLVF_ClockTime(mlt_properties props, mlt_frame frame, bool analog)
{
    STVXGLVF_CLOCK_TIME out;
    if (!mlt_properties_get_int(props, "Prop.Current.Time"))
        return out;
    out.current = true;
    const time_t now = g_clock.load()();
    const int captured = mlt_properties_get_int(props, "Running_Export_Mode");
    // Before the engine loads there is no interface: not exporting.
    int pending = 0;
    CVXHostFacts* host = VXHost_Facts();
    const int state = host ? host->GetExportState(&pending) : 0;
    if (state == kExporting && (captured || pending))
        return out; // keep the captured (or configured) time
    if (state == kExporting) {
        // Export start: the wall-clock time itself, kept for the export.
        out.replace = true;
        LocalParts(now, analog, out);
        mlt_properties_set_int(props, "Prop.Hour", out.hour);
        mlt_properties_set_int(props, "Prop.Minute", out.minute);
        mlt_properties_set_int(props, "Prop.Seconds", out.second);
        mlt_properties_set_int(props, "Running_Export_Mode", 1);
        return out;
    }
    // Preview: the class adds the clip time back, so the clock shows now.
    out.replace = true;
    LocalParts(now - ElapsedSeconds(frame), analog, out);
    mlt_properties_set_int(props, "Running_Export_Mode", 0);
    return out;
}
