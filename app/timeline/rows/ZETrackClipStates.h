// CZETrackClipStates: the engine's states of a clip row's clips for one
// write of the row, read in one engine call ("GetTrackClipStates") through the clip manager: the
// speed of speed copies, and the unit of every clip when units are wrapped
// (its level and mute). Entry i is the track's clip at the row's item i. The
// unit handles no item took are released when it goes. UI thread.
#pragma once

#include <cstddef>
#include <vector>

#include "VXTrackClipStates.h"

class CZEClipMgr;
class CZETrackListCtrl;

class CZETrackClipStates {
public:
    CZETrackClipStates(CZEClipMgr* manager, CZETrackListCtrl* row);
    ~CZETrackClipStates();
    CZETrackClipStates(const CZETrackClipStates&) = delete;
    CZETrackClipStates& operator=(const CZETrackClipStates&) = delete;

    // The state of the clip at index; null when the engine read none there.
    SVX_TRACK_CLIP_STATE* At(int index)
    {
        return index >= 0 && index < m_nFilled ? &m_states[std::size_t(index)] : nullptr;
    }

private:
    CZEClipMgr* m_pManager;
    std::vector<SVX_TRACK_CLIP_STATE> m_states;
    int m_nFilled = 0;
};
