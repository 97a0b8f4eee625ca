// CVXVirtualTractor: the temporary placements over the timeline tractor:
// a producer shown on a temporary overlay track at the cursor (kind 1), or a
// track clip shown with the tracks above it hidden (kind 2). Clear undoes a
// placement completely. One per timeline, made by Make for the multitrack;
// user-interface thread, every change under the tractor's service lock.
#pragma once

#include <memory>
#include <vector>

#include <framework/mlt_types.h>

#include "VXDefs.h"

class CVXMIProfile;
class CVXRProducer;
class CVXRTrackClip;
class CVXTrack;
class CVXTractor;
class CVXVirtualTrack;

class VX_API CVXVirtualTractor {
public:
    enum EKind { kNone = 0, kOverlay = 1, kTrackClip = 2 };

    explicit CVXVirtualTractor(CVXTractor* tractor);
    ~CVXVirtualTractor();
    CVXVirtualTractor(const CVXVirtualTractor&) = delete;
    CVXVirtualTractor& operator=(const CVXVirtualTractor&) = delete;

    // The multitrack's placement maker.
    static std::shared_ptr<CVXVirtualTractor> Make(CVXTractor* timeline);

    // Shows producer on a temporary top track from the cursor on; the listed
    // tracks (borrowed; may be null) get a blank before its cuts there. 1, or
    // 0 when the temporary track cannot be made or put on the tractor.
    int PlaceAt(CVXMIProfile* profile, CVXRProducer* producer, CVXTrack* const* tracks, int count);
    // Marks the clip at position on the track (interface index) and hides the
    // tracks above it; 1, or 0 as PlaceAt.
    int PlaceTrackClip(CVXMIProfile* profile, CVXRTrackClip* clip, int trackIndex, int position);
    // Undoes the placement: every changed track gets its own state back.
    void Clear();
    // A track came onto the tractor while the placement stands (the
    // tractor's indices after it moved up): a video track above a lone
    // track clip is hidden with the others.
    void TrackInserted(CVXTrack* track);
    // Hides (show 0) or restores the lower tracks of an overlay placement
    // (kind 1) or the hidden tracks of a track-clip placement (kind 2); 1 when
    // any "hide" changed.
    int ShowTracks(int kind, int show);

    int GetKind() const { return m_nKind; }
    int GetStart() const { return m_nStart; }
    int GetEnd() const { return m_nEnd; }
    int GetPlacedIndex() const { return m_nPlacedIndex; }
    int GetTempTrackIndex() const { return m_nTempIndex; }
    int GetClipTrackIndex() const { return m_nClipTrackIndex; }
    CVXRProducer* GetPlaced() const { return m_pPlaced; }
    CVXTractor* GetTractor() const { return m_pTractor; }
    int GetChangedCount() const { return static_cast<int>(m_changed.size()); }
    int GetLowerCount() const { return static_cast<int>(m_lower.size()); }
    // The index of the blank an overlay placement put into the track with
    // that framework play list, or -1 (none, or another kind of placement).
    int GetInsertedBlank(mlt_playlist track) const;

private:
    // Makes the temporary track once and puts it on top; its index or -1.
    int PutTempTrack(CVXMIProfile* profile);
    void RemoveTempTrack();
    // The tractor index of the track with that play list now; -1 none.
    int IndexOf(mlt_playlist list) const;

    int m_nKind = kNone;
    int m_nStart = -1;
    int m_nEnd = -1;
    int m_nPlacedIndex = -1;
    int m_nTempIndex = -1;
    int m_nClipTrackIndex = -1;
    mlt_playlist m_pClipList = nullptr; // the placed track clip's track
    CVXRProducer* m_pPlaced = nullptr; // one counted reference
    std::unique_ptr<CVXTrack> m_pTempTrack;
    CVXTractor* m_pTractor;
    std::vector<std::unique_ptr<CVXVirtualTrack>> m_changed;
    std::vector<std::unique_ptr<CVXVirtualTrack>> m_lower;
};
