// CVXFrmPosition: the bookkeeping of shown preview positions that turns shown
// frames into host callbacks (type 1 shown, 2 past the range end, 3 end
// reached while playing) and drops stale frames. Owned by the preview
// controller; OnFrame runs on the consumer thread under the controller mutex,
// the rest on the user-interface thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXInterface.h"
#include "VXShownRecord.h"
#include "VXTextFunc.h"

class CVXMIFrame;
class CVXMIProducer;
class CVXPreviewEngine;

class VX_API CVXFrmPosition {
public:
    // The frame property that carries the generation of the request a frame
    // answers (stamped by the preview controller as the frame is made).
    static constexpr const char* kGenerationProperty = "_vx_preview_generation";

    explicit CVXFrmPosition(CVXPreviewEngine* engine) : m_pEngine(engine) {}

    // Loop off, range 0 .. -1, nothing shown.
    void Clear() { SetRange(0, -1, 0); }
    // The range (out -1: none) and loop bit; nothing shown since.
    void SetRange(int in, int out, int loop);
    // Before a play: current and last none, the time that of the range in.
    void ResetForPlay(CVXMIProducer* producer);

    // Books the frame shown by producer and calls the host, the record
    // carrying the frame's generation; 1 when the frame is to be drawn, 0
    // when it is past the range end, the end reported while playing, or
    // stale. playState is the controller's EVX_PLAY_STATE.
    int OnFrame(CVXMIProducer* producer, CVXMIFrame* frame, const int* playState);

    int GetPosition() const { return m_shown.position; }
    const SVX_SHOWN_POSITION& GetShown() const { return m_shown; }
    int GetLast() const { return m_nLast; }
    int GetRangeIn() const { return m_nRangeIn; }
    int GetRangeOut() const { return m_nRangeOut; }
    int IsLoop() const { return m_nFlags & kLoop; }

private:
    enum : uint8_t { kLoop = 1 };

    void Call(uint32_t type, void* first, void* second) const;
    // current = position, with its time code at producer's rate.
    void Take(CVXMIProducer* producer, int position);

    uint8_t m_nFlags = 0;
    int32_t m_nLast = -1;
    int32_t m_nRangeIn = 0;
    int32_t m_nRangeOut = -1;
    CVXPreviewEngine* m_pEngine;
    SVX_SHOWN_POSITION m_shown;
};
