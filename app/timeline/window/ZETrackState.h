// CZETrackState: the timeline window's snapshot of its active track, taken
// before an undo object is replayed and read afterwards to bring the active
// row back. Embedded in the timeline window; UI thread.
#pragma once

#include <cstdint>

class CZETrackListCtrl;
class CZETrackWnd;

class CZETrackState {
public:
    explicit CZETrackState(CZETrackWnd* owner) : m_pOwner(owner) {}

    // Reads the window's active track: the kind (0 video, 1 audio), -1
    // without an active track.
    int Capture();
    // Forgets the snapshot without reading the window.
    void Reset();

    int32_t m_nActive = -1;
    int32_t m_nKind = 0;
    CZETrackListCtrl* m_pRow = nullptr;

private:
    CZETrackWnd* m_pOwner;
};
