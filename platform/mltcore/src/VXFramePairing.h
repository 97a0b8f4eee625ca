// Which two frames a play list hands a transition filter: the source of the
// second frame and the first frame's "order". Reads only the list's clip
// layout; runs on the thread that pulls the list's frames.
#pragma once

#include "vxmlcore.h"

namespace vxcore {

// Where the second frame comes from: an entry's producer at an offset, or
// none (a black frame).
struct FrameSource {
    mlt_producer producer = nullptr;
    mlt_position offset = 0;
};

// The second frame and the "order" of the first for a position of a
// section, by the rule vxmlcore.h gives for play lists.
struct FramePairing {
    FrameSource second;
    int order = 0;
};

// laterOnTie: of two boundaries as near the middle, the later (a section
// over a clip's end that is as long as the clip).
FramePairing PairFramesAt(mlt_playlist list, mlt_position in, mlt_position out,
                          mlt_position position, bool laterOnTie = false);

} // namespace vxcore
