// CVXPlayLead: a play from rest shows the frame after the picture on screen.
// After a rest MLT 7.12's preview consumer drops up to three playing frames:
// its read-ahead thread the first it makes after each purge (the controller's
// at the play, and the consumer's own after the paused frame it showed last),
// and "sdl2_audio" the first playing frame it takes; those were the start
// frame and the ones after it, so every play skipped a frame or two.
// Armed by a play, the first playing frame, when it is of the position the
// play starts at, is made kCopies times more (the producer seeks back to it
// as each is made): the drops take pictures already on screen, and a copy
// not dropped shows it once more, in its time. The copies are silent, so the
// start's sound is never heard twice.
//
// Arm and Disarm under the edit lock; Mark where the consumer makes a frame
// (its service lock held, which keeps edits and seeks away; the owner's own
// fetches are left alone), Shown on the consumer thread.
#pragma once

#include <mutex>
#include <thread>

#include <framework/mlt.h>

#include "VXDefs.h"

class VX_API CVXPlayLead {
public:
    static constexpr int kCopies = 3;

    // A play of producer starts at position (nothing made again when -1).
    void Arm(mlt_producer producer, int position);
    // The producer goes, or a play starts without a rest before it.
    void Disarm();
    void Mark(mlt_frame frame);
    // As a playing frame is shown.
    void Shown() { Disarm(); }

private:
    // A copy's sound: silence of the samples asked for.
    static int SilentAudio(mlt_frame frame, void** buffer, mlt_audio_format* format, int* frequency, int* channels,
                           int* samples);

    std::mutex m_mutex;
    mlt_producer m_producer = nullptr;
    int m_nPosition = -1;
    int m_nCopies = 0; // still to make
    std::thread::id m_owner = std::this_thread::get_id();
};
