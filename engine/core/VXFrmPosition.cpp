/*
 * Decides for each frame the preview shows what the host is told and whether it is drawn. SetRange
 * and ResetForPlay put the record back to nothing shown; OnFrame then compares a frame with the
 * range end and the position shown before, updates the record through Take and reports through
 * Call.
 */
#include "VXFrmPosition.h"

#include "VXMIFrame.h"
#include "VXMIProducer.h"
#include "VXPreviewEngine.h"

void CVXFrmPosition::SetRange(int in, int out, int loop)
{
    m_nRangeIn = in;
    m_nRangeOut = out;
    m_nFlags = loop ? kLoop : 0;
    m_shown = SVX_SHOWN_POSITION{};
    m_nLast = -1;
}

void CVXFrmPosition::ResetForPlay(CVXMIProducer* producer)
{
    m_shown.time = SVX_MTIME{};
    if (m_nRangeIn != 0 && producer)
        producer->GetPlayTime(m_nRangeIn, m_shown.time);
    m_shown.position = -1;
    m_nLast = -1;
}

void CVXFrmPosition::Call(uint32_t type, void* first, void* second) const
{
    if (VXHostCallback callback = m_pEngine ? m_pEngine->GetHostCallback() : nullptr)
        callback(type, first, second);
}

void CVXFrmPosition::Take(CVXMIProducer* producer, int position)
{
    m_shown.position = position;
    m_shown.time = SVX_MTIME{};
    producer->GetPlayTime(position, m_shown.time);
}

int CVXFrmPosition::OnFrame(CVXMIProducer* producer, CVXMIFrame* frame, const int* playState)
{
    if (!producer || !frame || !playState)
        return 0;
    m_shown.generation = static_cast<uint32_t>(frame->GetInt(kGenerationProperty));
    int playing = 1;
    const int framePosition = frame->GetPosition();
    int end = m_nRangeOut;
    int position = framePosition;
    if (end == -1) {
        end = producer->GetOut();
    } else if (!(m_nFlags & kLoop)) {
        // Without the loop, positions count from the range start: with range 100 to 150, frame 120
        // becomes position 20 and the end becomes 50.
        position = framePosition - m_nRangeIn;
        end = m_nRangeOut - m_nRangeIn;
    }

    if (position > end) {
        if (m_shown.position != end)
            Take(producer, end);
        int stopped = 0;
        Call(EVX_HOST_PAST_RANGE_END, &m_shown, &stopped);
        return 0;
    }

    bool reset = false;
    // The first frame after a reset seeds the position, so the jump and stale tests below see no
    // difference; reset still forces Take to fill in the time.
    if (m_shown.position == -1) {
        m_shown.position = position;
        reset = true;
    }

    if (*playState == 1) {
        if (position == end) {
            // Landing on the end from two or more positions back reports the end and draws
            // nothing. m_nLast then equals end, so a further frame there is shown with playing 0.
            if (m_nLast != end && position - m_shown.position >= 2) {
                Call(EVX_HOST_PLAY_END, nullptr, nullptr);
                m_nLast = position;
                return 0;
            }
            playing = 0;
        } else if (position < m_shown.position) {
            m_nLast = position;
            return 0;
        }
    } else {
        playing = 0;
    }

    if (position != m_shown.position || reset)
        Take(producer, position);
    Call(EVX_HOST_FRAME_SHOWN, &m_shown, &playing);
    m_nLast = position;
    return 1;
}
