// CVXRestGate: keeps the preview consumer's read-ahead thread from drawing
// paused frames nobody sees. MLT 7.12's "sdl2_audio" shows a paused frame and
// rests until a refresh, then purges what its read-ahead thread made
// meanwhile. That thread fills its queue (25 frames) with the same picture in
// the meantime, each drawn in full, and is in the middle of one when the next
// edit's refresh comes: the edit's frame waits for a picture that is thrown
// away, and the drawing takes the processors from it.
//
// The frame made after a paused frame was shown is not drawn (the consumer
// either rests, and a purge takes it, or goes on at once, and its own purge
// takes it), and the drawing of the next waits until that one was shown or
// closed, a stop, or a time limit (a case not foreseen costs that much, never
// a stall). After a purge (one of ours, or the consumer's own, seen as it
// closes a queued frame) the read-ahead thread drops the next frame it queues
// unshown: unless one is being drawn, that one is not drawn either. A frame
// not drawn that is shown all the same is marked, and the shown-frame handler
// asks for another. A frame not drawn carries a shared blank picture of the
// size asked for: without one MLT draws its checkerboard test picture anew
// for each, on the processors the next edit's frame needs.
//
// Mark runs where the consumer makes a frame (its read-ahead thread; the
// owner's own fetches are never held), Shown on the consumer thread, the rest
// on any thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <framework/mlt.h>

#include "VXDefs.h"

class VX_API CVXRestGate {
public:
    static constexpr std::chrono::milliseconds kHoldLimit{1000};

    // Gates the drawing of frame when it is paused and made off the owner's
    // thread (the one that made the gate).
    void Mark(mlt_frame frame);
    // On the consumer thread, as a paused frame is shown.
    void Shown(mlt_frame frame);
    // As a playing frame is shown, and before the consumer starts: the next
    // paused frame is drawn.
    void Reset();
    // After each purge of the consumer's queue.
    void Purged();
    // Opened while the consumer stops: its threads are joined.
    void SetOpen(bool open);
    // True for a frame that was not drawn.
    static bool IsUndrawn(mlt_frame frame);
    // True for a frame Mark gated (paused, made off the owner's thread).
    static bool IsGated(mlt_frame frame);
    // Paused frames held so far, and frames not drawn (for the tests).
    int HeldCount() const;
    int UndrawnCount() const;

private:
    struct Shared {
        mutable std::mutex mutex;
        std::condition_variable cond;
        uint64_t ahead = 0; // the frame let through and not yet shown or closed, 0 for none
        uint64_t next = 0;
        bool afterShow = false; // a paused frame was shown since the last let through
        bool open = false;
        bool dropNext = false; // the next frame queued is dropped
        bool drawing = false; // a frame let through is being drawn
        std::thread::id reader; // the read-ahead thread
        int held = 0;
        int undrawn = 0;
        std::shared_ptr<const std::vector<uint8_t>> blank; // zeros, handed to undrawn frames
    };
    struct Token {
        std::shared_ptr<Shared> shared;
        uint64_t id;
    };
    static void Release(void* token);
    static void Settle(Token& token);
    // Hands frame the blank of format and size to read (0), or 1 (MLT's
    // test picture then) for a picture to write or of no plain format.
    static int GiveBlank(Shared& shared, mlt_frame frame, uint8_t** image, mlt_image_format format, int width,
                         int height, int writable);
    static int GetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height,
                        int writable);

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    std::thread::id m_owner = std::this_thread::get_id();
};
