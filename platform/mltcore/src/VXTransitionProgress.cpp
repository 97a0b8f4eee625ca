// Transition progress that reaches 1 on the section's last frame.
#include "vxmlcore.h"

extern "C" double mlt_transition_get_progress2(mlt_transition self, mlt_frame frame)
{
    if (!self || !frame)
        return 0.0;
    mlt_position in = mlt_transition_get_in(self);
    mlt_position out = mlt_transition_get_out(self);
    if (out == 0) {
        // Always on: measure over the frame's producer, as MLT does.
        mlt_producer producer = mlt_frame_get_original_producer(frame);
        if (!producer)
            return 0.0;
        producer = mlt_producer_cut_parent(producer);
        in = mlt_producer_get_in(producer);
        out = mlt_producer_get_out(producer);
    }
    if (out <= in)
        return 1.0;
    const mlt_position position = mlt_frame_get_position(frame);
    return static_cast<double>(position - in) / static_cast<double>(out - in);
}
