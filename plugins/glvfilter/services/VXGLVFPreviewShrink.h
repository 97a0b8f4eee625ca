// A clip's own picture, kept for the chain and not yet uploaded, scaled
// down on the CPU to the size a preview shows it at: a 1080p picture shown
// at 576 x 324 is uploaded, converted and resampled by the chain at its
// whole size otherwise, which on a software renderer costs more than the
// clip's effects. An export also scales a smaller picture up to its size
// this way: the chain's two resample passes of a 720p clip into 1080p cost
// more on a software renderer than the rest of its chain, and ffmpeg's
// scaler is bicubic too. Rendering consumer thread, manager mutex held.
#pragma once

#include <framework/mlt.h>

// Scales the frame's kept 4:2:0 picture to width x height (bicubic, within
// a level or two of the chain's Lanczos) and makes its chain input anew at
// that size. False, and nothing changed, when there is no such picture, it
// is not larger than the size (with enlarge: it is neither larger nor
// smaller on both sides), the frame carries a mask of its own or a size is
// odd.
bool VXGLVF_ShrinkKeptPicture(mlt_frame frame, int width, int height, bool enlarge = false);
