// CVXVirtualTrack: what a temporary placement changed on one timeline track
// (its "hide" value, a blank put in), undone by Restore or on destruction.
// Owned by the placement tractor; the track wrapper is owned unless borrowed
// from the caller. User-interface thread, under the tractor's service lock.
#pragma once

#include <cstdint>

#include "VXDefs.h"

class CVXMIProducer;
class CVXTrack;

class VX_API CVXVirtualTrack {
public:
    // Keeps the track's current "hide"; borrowed: the wrapper is the caller's.
    CVXVirtualTrack(CVXTrack* track, int borrowed);
    ~CVXVirtualTrack();
    CVXVirtualTrack(const CVXVirtualTrack&) = delete;
    CVXVirtualTrack& operator=(const CVXVirtualTrack&) = delete;

    // Takes the inserted blank out, gives "hide" back and lets go of the track.
    void Restore();
    // Puts a blank before the cuts of placed's producer that meet range
    // {start, end}; 1 when one was put, 0 otherwise (no track, an empty or
    // wholly hidden track, no such cut).
    int CutAround(CVXMIProducer* placed, const int range[2]);
    // Writes hide unless the track has it already; 1 when written.
    int SetHide(int hide);

    CVXTrack* GetTrack() const { return m_pTrack; }
    int GetKeptHide() const { return m_nKeptHide; }
    int GetBlankIndex() const { return m_nBlank; }

private:
    uint8_t m_nBorrowed;
    CVXTrack* m_pTrack;
    int32_t m_nKeptHide = 0;
    int32_t m_nBlank = -1;
};
