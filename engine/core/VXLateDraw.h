// CVXLateDraw: a playing frame made past its time is not drawn. At two cores
// MLT's read-ahead skipped late frames outright (no picture asked for), so a
// clip's decoder fell behind and the next frame drawn first decoded all the
// skipped ones of a long group of pictures: late again, a cascade. The
// preview now has MLT make every frame (its decoders keep pace), and this
// rule marks one that is already late when it is made: its clips' pictures
// are still decoded, but the GL chain draws nothing (VXGLVF_SKIP_DRAW) and
// the player keeps the picture on screen. The due times run from the first
// playing frame shown after a rest or a jump; a paused frame, a frame of
// another speed, the range's last frame and an export are never marked, and
// after kMaxSkips in a row one is drawn, so the picture still moves on a
// machine that never keeps up.
//
// Mark where the consumer makes a frame (its read-ahead thread), Shown on the
// consumer thread, the rest on any thread.
#pragma once

#include <chrono>
#include <functional>
#include <mutex>

#include <framework/mlt.h>

#include "VXDefs.h"

class VX_API CVXLateDraw {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kMaxSkips = 5;
    // A shown position this far from the last one is a jump (a seek while
    // playing): the due times run from it.
    static constexpr int kJump = 25;

    // The clock the due times are read by (the tests set their own).
    void SetClock(std::function<Clock::time_point()> now);
    // As a playing frame is shown, at fps frames a second.
    void Shown(mlt_frame frame, double fps);
    // A rest, a seek or a stop: nothing is late until a playing frame is shown.
    void Reset();
    // Marks frame, made at normal speed before its range's last frame
    // (position last), when its due time has passed. True when marked.
    bool Mark(mlt_frame frame, int last);
    // True for a frame marked whose chain drew nothing: the player does not
    // show it.
    static bool IsUnshown(mlt_frame frame);
    // Frames marked so far (for the tests).
    int MarkedCount() const;

private:
    mutable std::mutex m_mutex;
    std::function<Clock::time_point()> m_now = [] { return Clock::now(); };
    bool m_bAnchored = false;
    Clock::time_point m_anchorTime;
    int m_nAnchor = 0; // the position shown at m_anchorTime
    int m_nLastShown = 0;
    double m_fps = 0;
    int m_nRun = 0; // marked in a row
    int m_nMarked = 0;
};
