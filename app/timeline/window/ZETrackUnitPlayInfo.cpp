/*
 * Tracks how a unit's range moves away from its initial place and turns both into time codes for
 * the play-information event. The setters compare a request with the initial range first, then
 * with the current one, and store the new edge and its time. Trims and range changes also pass the
 * length difference to ChangeBy, and trims end in EdgeChanged, through which a clip's record moves
 * its in or out point. GetEvent packs whatever the last setter left.
 */
#include "ZETrackUnitPlayInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ZEEIFWrappers.h"

SZE_FRAME_RATES ZE_PlayInfoRates(double fps)
{
    // At 25 frames a second this gives 90000 an hour, 1500 a minute and 25 a second.
    const float perSecond = std::fabs(fps - 29.97003) < 0.001 ? 30.0f : float(fps);
    return SZE_FRAME_RATES{perSecond * 3600.0f, perSecond * 60.0f, perSecond};
}

int32_t ZE_PackTimecode(const SZE_TIMECODE& code)
{
    // Hours sit in the lowest byte and frames in the highest: 1 h 2 min 3 s 4 frames gives
    // 0x04030201.
    return int32_t(uint32_t(code.hours) | uint32_t(code.minutes) << 8 | uint32_t(code.seconds) << 16 |
                   uint32_t(code.frames) << 24);
}

// The range is half open and holds at least one frame, so the last frame, m_nEnd - 1, never lies
// before the start.
CZETrackUnitPlayInfo::CZETrackUnitPlayInfo(double fps, int start, int end)
    : m_nStart(start), m_nEnd(std::max(end, start + 1)), m_rates(ZE_PlayInfoRates(fps))
{
    m_startTime = TimeAt(m_nStart);
    m_endTime = TimeAt(m_nEnd - 1);
    ZE_TimecodeDiff(m_duration, m_startTime, m_endTime, m_nGrows, m_rates);
    Reset();
}

SZE_TIMECODE CZETrackUnitPlayInfo::TimeAt(int64_t frame) const { return Frames(std::max<int64_t>(0, frame)); }

SZE_TIMECODE CZETrackUnitPlayInfo::Frames(int64_t count) const
{
    SZE_TIMECODE code;
    ZE_FramesToTimecode(code, m_rates, count);
    return code;
}

void CZETrackUnitPlayInfo::Reset()
{
    m_nCurStart = m_nStart;
    m_nCurEnd = m_nEnd;
    m_curStartTime = m_startTime;
    m_curEndTime = m_endTime;
    m_curDuration = m_duration;
    m_change = SZE_TIMECODE{};
    m_nGrows = 1;
}

void CZETrackUnitPlayInfo::ChangeBy(int64_t frames, bool grows)
{
    // Only the size of the change goes into the time code; its direction is kept in m_nGrows.
    m_change = Frames(std::llabs(frames));
    m_nGrows = grows ? 1 : 0;
    ZE_AddTimecodes(m_curDuration, m_duration, m_change, grows, m_rates);
}

int CZETrackUnitPlayInfo::SetStart(int frame)
{
    if (frame == m_nStart) {
        Reset();
        EdgeChanged(true, false);
        return 1;
    }
    if (frame == m_nCurStart)
        return 0;
    m_nCurStart = frame;
    m_curStartTime = TimeAt(frame);
    // With a range of 100 to 200, a start of 90 passes -10 and grows, so 10 frames are added to
    // the initial duration.
    ChangeBy(int64_t(frame) - m_nStart, frame < m_nStart);
    EdgeChanged(true, true);
    return 1;
}

int CZETrackUnitPlayInfo::SetEnd(int frame)
{
    if (frame == m_nEnd) {
        Reset();
        EdgeChanged(false, false);
        return 1;
    }
    if (frame == m_nCurEnd)
        return 0;
    m_nCurEnd = frame;
    m_curEndTime = TimeAt(int64_t(frame) - 1);
    ChangeBy(int64_t(m_nEnd) - frame, frame > m_nEnd);
    EdgeChanged(false, true);
    return 1;
}

// A move keeps the initial length and leaves the duration and the change alone.
int CZETrackUnitPlayInfo::SetPosition(int frame)
{
    const int length = m_nEnd - m_nStart;
    if (frame == m_nStart) {
        // The duration and the change stay.
        m_nCurStart = m_nStart;
        m_nCurEnd = m_nEnd;
        m_curStartTime = m_startTime;
        m_curEndTime = m_endTime;
        return 1;
    }
    if (frame == m_nCurStart)
        return 0;
    m_nCurStart = frame;
    m_nCurEnd = frame + length;
    m_curStartTime = TimeAt(frame);
    m_curEndTime = TimeAt(int64_t(frame) + length - 1);
    return 1;
}

int CZETrackUnitPlayInfo::SetRange(int first, int end)
{
    if (first == m_nStart && end == m_nEnd) {
        Reset();
        return 1;
    }
    if (first == m_nCurStart && end == m_nCurEnd)
        return 0;
    if (first != m_nCurStart)
        m_curStartTime = TimeAt(first);
    if (end != m_nCurEnd)
        m_curEndTime = TimeAt(int64_t(end) - 1);
    // From 100..200 to 90..205 the end gains 5 and the start gains 10, so the range grows by 15.
    const int64_t change = (int64_t(end) - m_nEnd) - (int64_t(first) - m_nStart);
    ChangeBy(change, change >= 0);
    m_nCurStart = first;
    m_nCurEnd = end;
    return 1;
}

CZEPlayInfo CZETrackUnitPlayInfo::GetEvent() const
{
    CZEPlayInfo info;
    info.sign = m_nGrows;
    info.length = ZE_PackTimecode(m_curDuration);
    info.change = ZE_PackTimecode(m_change);
    info.start = ZE_PackTimecode(m_curStartTime);
    info.end = ZE_PackTimecode(m_curEndTime);
    return info;
}

CZETrackClipPlayInfo::CZETrackClipPlayInfo(double fps, int start, int end, int in, int out)
    : CZETrackUnitPlayInfo(fps, start, end), m_nIn(in), m_nOut(out), m_nCurIn(in), m_nCurOut(out)
{
}

// Reads the current edges, so the setters must store them first. With in point 50, a start moved
// from 100 to 110 gives 60.
void CZETrackClipPlayInfo::EdgeChanged(bool startEdge, bool changed)
{
    if (!changed) {
        m_nCurIn = m_nIn;
        m_nCurOut = m_nOut;
    } else if (startEdge) {
        m_nCurIn = m_nIn + (GetCurrentStart() - m_nStart);
    } else {
        m_nCurOut = m_nOut + (GetCurrentEnd() - m_nEnd);
    }
}

CZETrackTransitionPlayInfo::CZETrackTransitionPlayInfo(double fps, const CZEEIFFeatureUnit& transition)
    : CZETrackUnitPlayInfo(fps, transition.GetSectionStart(), transition.GetSectionEnd())
{
}

CZETrackTransFilterPlayInfo::CZETrackTransFilterPlayInfo(double fps, const CZEEIFTransFilter& filter)
    : CZETrackUnitPlayInfo(fps, filter.GetSectionStart(), filter.GetSectionEnd())
{
}
