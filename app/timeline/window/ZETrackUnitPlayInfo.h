// The play information of a unit or range being trimmed or moved: its
// initial range and time codes, the range now, and how much the duration
// changed. The timeline window holds the running one and publishes it to the
// play-information listeners (the dock's control bar) at every change.
// Time codes are packed (hours, minutes, seconds, frames); 29.97 frames a
// second count as 30.
#pragma once

#include <cstdint>

#include "ZEPlayInfo.h"
#include "ZETimecode.h"

class CZEEIFFeatureUnit;
class CZEEIFTransFilter;

class CZETrackUnitPlayInfo {
public:
    // A plain record of [start, end) at the engine's rate fps.
    CZETrackUnitPlayInfo(double fps, int start, int end);
    virtual ~CZETrackUnitPlayInfo() = default;
    CZETrackUnitPlayInfo(const CZETrackUnitPlayInfo&) = delete;
    CZETrackUnitPlayInfo& operator=(const CZETrackUnitPlayInfo&) = delete;

    // Each answers 1 when something changed or was reset, 0 when the request
    // equals the range now.
    virtual int SetStart(int frame);
    virtual int SetEnd(int frame);
    int SetPosition(int frame);
    int SetRange(int first, int end);

    // The event the listeners get: grows, duration now, change, start and
    // end time now.
    CZEPlayInfo GetEvent() const;
    int GetCurrentStart() const { return m_nCurStart; }
    int GetCurrentEnd() const { return m_nCurEnd; }
    const SZE_FRAME_RATES& GetRates() const { return m_rates; }

protected:
    // Whether the edge now stands away from its initial place (1) or went
    // back (0).
    virtual void EdgeChanged(bool /*startEdge*/, bool /*changed*/) {}

    int m_nStart, m_nEnd;

private:
    SZE_TIMECODE TimeAt(int64_t frame) const;
    SZE_TIMECODE Frames(int64_t count) const;
    void Reset();
    void ChangeBy(int64_t frames, bool grows);

    SZE_FRAME_RATES m_rates;
    int m_nGrows = 1;
    int m_nCurStart, m_nCurEnd;
    SZE_TIMECODE m_startTime, m_endTime, m_duration;
    SZE_TIMECODE m_curStartTime, m_curEndTime, m_curDuration, m_change;
};

// A clip's record: its section (in, out) follows a trimmed edge.
class CZETrackClipPlayInfo : public CZETrackUnitPlayInfo {
public:
    CZETrackClipPlayInfo(double fps, int start, int end, int in, int out);
    int GetCurrentIn() const { return m_nCurIn; }
    int GetCurrentOut() const { return m_nCurOut; }

protected:
    void EdgeChanged(bool startEdge, bool changed) override;

private:
    int m_nIn, m_nOut, m_nCurIn, m_nCurOut;
};

// A transition's or a trans-filter's record: the range is its engine
// section.
class CZETrackTransitionPlayInfo : public CZETrackUnitPlayInfo {
public:
    CZETrackTransitionPlayInfo(double fps, const CZEEIFFeatureUnit& transition);
};

class CZETrackTransFilterPlayInfo : public CZETrackUnitPlayInfo {
public:
    CZETrackTransFilterPlayInfo(double fps, const CZEEIFTransFilter& filter);
};

// The rates of fps: frames a second, × 60 a minute, × 3600 an hour;
// 29.97 counts as 30.
SZE_FRAME_RATES ZE_PlayInfoRates(double fps);
int32_t ZE_PackTimecode(const SZE_TIMECODE& code);
