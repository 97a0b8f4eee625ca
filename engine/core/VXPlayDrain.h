// CVXPlayDrain: counts the playing frames (speed not 0) the preview consumer
// has made and not yet closed, so that the end of a play can wait for those
// still queued for their time. MLT 7.12's "sdl2_audio" shows the paused frame
// a producer makes at its out point at once, then purges the frames its video
// thread still holds: without the wait the last frames of a play are never
// shown and the picture jumps to the end. Mark runs on the consumer's
// read-ahead thread, the count falls as frames close on any of its threads,
// Wait runs on the consumer thread and Wake on any.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include <framework/mlt.h>

#include "VXDefs.h"

class VX_API CVXPlayDrain {
public:
    // Counts frame while it lives when it was made playing.
    void Mark(mlt_frame frame);
    // Waits until no playing frame is left, quit answers true or limit has
    // passed; true when none is left.
    bool Wait(std::chrono::milliseconds limit, const std::function<bool()>& quit);
    // Lets a wait look at its quit condition again.
    void Wake();
    int Count() const;

private:
    struct Shared {
        mutable std::mutex mutex;
        std::condition_variable cond;
        int count = 0;
    };
    // The frame's token: a frame may close after the controller has gone.
    static void Closed(void* token);

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};
