// An MLT frame that closes itself, for the tests that fetch frames from a
// service. Test thread only.
#pragma once

#include <memory>

#include <framework/mlt.h>

namespace vxtest {

struct FrameCloser {
    void operator()(mlt_frame frame) const { mlt_frame_close(frame); }
};
using FramePtr = std::unique_ptr<struct mlt_frame_s, FrameCloser>;

} // namespace vxtest
