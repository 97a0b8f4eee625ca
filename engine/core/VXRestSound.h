// The sound of the resting preview's paused frames. MLT 7.12's "sdl2_audio"
// copies each frame's sound into its buffer before it shows the frame, and
// while that buffer is full waits for the sound device to play it out at its
// own pace (the dummy driver as a real one): every paused frame shown put a
// frame's time of sound there (40 ms at 25 fps), so with refreshes faster
// than that each edit's picture waited for the sound of the ones before it,
// and a play began with the rest's sound. At rest the preview plays at volume
// 0, so a paused frame made then carries no samples and its sound is never
// read from the producers; the consumer shows it at once.
#pragma once

#include <framework/mlt.h>

// Gives frame a sound of no samples (at the rate and channels asked for)
// in place of its own.
void VXI_SilenceFrame(mlt_frame frame);
