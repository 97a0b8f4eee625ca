// CZEClipTrack: one track of the clip manager: its engine track handle
// (owned, given back through the engine), the transitions planted between it
// and the track below and the trans-filters on its play list, both kept in
// ascending, non-overlapping order. Owned by the clip manager's track arrays
// (then its removed-track array until the engine has shown a frame without
// it). UI thread.
#pragma once

#include "ZEEIFWrappers.h"

class CVXIFObject;
class CZEClipPlant;

class CZEClipTrack {
public:
    CZEClipTrack(int kind, CZEClipPlant* plant) : m_nKind(kind), m_pPlant(plant) {}
    CZEClipTrack(const CZEClipTrack&) = delete;
    CZEClipTrack& operator=(const CZEClipTrack&) = delete;
    // Deletes the trans-filters, then the transitions, then gives the
    // engine track back.
    ~CZEClipTrack();

    // Where a transition of length n starting at start goes: the list index,
    // or -1 when there is no room; length is cut to the next transition.
    int FindTransitionPlace(int start, int& length) const;
    // Where a trans-filter over (start, end exclusive) goes, or -1.
    int FindTransFilterPlace(int start, int end) const;

    // A new transition over (start, end exclusive) planted at the engine
    // track index and put at index (-1 appends; written back). Null when it
    // cannot be made or the engine refuses.
    CZEEIFTransition* AddTransition(int trackIndex, bool noCreate, int id, int& index, int start, int end);
    // The same at start with the wrapper's default length, cut to fit.
    CZEEIFTransition* AddTransitionAtPos(int trackIndex, int start, bool noCreate, int id, int& index);
    CZEEIFTransFilter* AddTransFilter(int start, int end, bool noCreate, int id, int& index);
    void RemoveTransFilterObject(CZEEIFTransFilter* filter);
    void RemoveAllTransFilters();

    CZEEIFTransition* GetTransition(int i) const { return static_cast<CZEEIFTransition*>(m_transitions[i]); }
    CZEEIFTransFilter* GetTransFilter(int i) const { return static_cast<CZEEIFTransFilter*>(m_transFilters[i]); }

    int m_nKind; // 0 video, 1 audio
    CVXIFObject* m_pTrack = nullptr;
    CZEClipPlant* m_pPlant;
    CZETransitionData m_transitions;
    CZETransFilterData m_transFilters;
};
