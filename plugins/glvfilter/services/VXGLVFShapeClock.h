// The clock time of the analog and digital clock shapes: in current-time
// mode a preview shows the wall clock (less the clip time the class adds
// back), and an export captures the wall-clock time once into the clock's
// properties. The wall clock is replaceable for tests. Consumer threads;
// the clip lock is held by the caller.
#pragma once

#include <ctime>

#include <framework/mlt.h>

// Seconds since 1970 (time() unless replaced).
using VXGLVF_WallClock = time_t (*)();
// Replaces the wall clock the clocks read; null restores time(). Answers the
// previous one. Not for use while frames render.
VXGLVF_WallClock VXGLVF_SetWallClock(VXGLVF_WallClock clock);

struct STVXGLVF_CLOCK_TIME {
    bool current = false; // current-time mode: the speed is 1
    bool replace = false; // hour, minute and second replace those read
    int hour = 0, minute = 0, second = 0;
};

// The clock time of one frame of the clock service props ("Prop.Current.Time",
// "Running_Export_Mode", the engine's export state); writes "Prop.Hour",
// "Prop.Minute", "Prop.Seconds" and "Running_Export_Mode" as the mode says.
// analog folds the hour to the 12-hour dial. A failed local-time conversion
// gives -1 for each part.
STVXGLVF_CLOCK_TIME VXGLVF_ClockTime(mlt_properties props, mlt_frame frame, bool analog);
