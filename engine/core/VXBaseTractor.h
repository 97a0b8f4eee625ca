// CVXBaseTractor: a tractor of the engine (the timeline's or the track-clip
// preview's): tractor index 0 is a black base track whose length is the
// tractor's length; user tracks follow, video tracks as one block from the
// first video index, audio tracks on top. Each user track is planted with an
// audio "mix" from track 0 and, for video, a "VXGLVF.Overlay"; user
// transitions keep their order relative to those when tracks come and go.
// Owns the base track wrapper and the producer record; owned by the
// multitrack. User-interface thread; changes of the transition chain run
// under the field's service lock.
#pragma once

#include <memory>
#include <vector>

#include "VXMITractor.h"
#include "VXMITransition.h"

class CVXMIField;
class CVXMIProfile;
class CVXRBase;
class CVXTrack;

class VX_API CVXBaseTractor : public CVXMITractor {
public:
    using TransitionList = std::vector<std::unique_ptr<CVXMITransition>>;

    // The length of a new base track, in frames.
    static constexpr int kBaseLength = 7500;
    // "DefTTSType" of the engine's own transitions: its "mix", its overlay.
    static constexpr int kMixType = 1;
    static constexpr int kOverlayType = 2;

    explicit CVXBaseTractor(CVXMIProfile* profile);
    ~CVXBaseTractor() override;

    // Makes the base track; 1 when it exists.
    virtual int Init(CVXMIProfile* profile);
    // A new empty track of this tractor's track class (the caller owns it).
    virtual CVXTrack* NewTrack(CVXMIProfile* profile);
    // Takes the base track out and drops the wrappers this tractor owns.
    virtual void ReleaseTracks();

    // A new wrapper over the track at a tractor index (the caller deletes
    // it), or null.
    CVXTrack* GetTrack(int tractorIndex) const;
    CVXTrack* GetBaseTrack() const { return m_pBaseTrack.get(); }
    // The longest track; the base track counts only with withBase.
    int GetContentLength(int withBase) const;
    void CreateBaseTrack(CVXMIProfile* profile);
    // The base track's cut and its producer span length frames.
    void SetBaseLength(int length);
    int GetBaseLength() const;

    // A new planted track (the caller owns the wrapper) at the interface
    // index, or in its place by kind when index is -1; null on failure.
    CVXTrack* CreateTrack(CVXMIProfile* profile, int video, int index);
    int PlantTrack(CVXTrack* track, CVXMIProfile* profile, int video, int index);
    // Takes out the track at the interface index; index -1 is the base track.
    void RemoveTrackAt(int index);
    // Puts track on top with an overlay from track 0; its tractor index or -1.
    int AddOverlayTrack(CVXMIProfile* profile, CVXTrack* track);

    int GetFirstUserIndex() const { return m_nFirstUserIndex; }
    int GetFirstVideoIndex() const { return m_nFirstVideoIndex; }
    int GetVideoCount() const { return m_nVideoCount; }

    // The producer record of the track-clip preview (owned, released with
    // the tracks); set by whoever makes it.
    void SetProducerRecord(CVXRBase* record);
    CVXRBase* GetProducerRecord() const { return m_pProducerRecord; }

    // --- The transition chain of a field, walked from the last planted ---
    // Lifts what reaches tractor index t: the engine's transitions and the
    // user transitions above t go to later, those whose b track is t to
    // earlier, all with their tracks moved one up.
    static void LiftTransitionsForInsert(CVXMIField* field, TransitionList& later, TransitionList& earlier,
                                         int t);
    // Drops the engine's transitions of track removed (-1: none), lifts the
    // overlays and the user transitions whose a track is threshold or above;
    // answers the overlays lifted.
    static int LiftTransitionsForRemove(CVXMIField* field, int removed, TransitionList& overlays,
                                        TransitionList& users, int threshold);
    // Lifts every overlay and takes out the listed transitions (their handles
    // leave the list); answers the overlays lifted.
    static int LiftUserTransitions(CVXMIField* field, TransitionList& overlays,
                                   std::vector<mlt_transition>& handles);
    // Takes the engine's transitions whose b track is t out of the field.
    static void DropEngineTransitions(CVXMIField* field, int t);
    // Plants the list again from the last entry to the first and empties it.
    void ReplantTransitions(TransitionList& list);
    // Plants a user transition between track a and a - 1 with every overlay
    // kept after the user transitions.
    void PlantUserTransition(CVXMITransition* transition, int aTrack);
    // Plants transition with the given tracks (both stay on the transition).
    void Plant(CVXMITransition* transition, int aTrack, int bTrack);

protected:
    CVXMIProfile* m_pProfile = nullptr;
    std::unique_ptr<CVXTrack> m_pBaseTrack;
    int m_nFirstUserIndex = 1;
    int m_nFirstVideoIndex = -1;
    int m_nVideoCount = 0;
    std::unique_ptr<CVXTrack> m_pSpareTrack;
    int m_nReserved = -1;

private:
    void ReleaseProducerRecord();

    CVXRBase* m_pProducerRecord = nullptr;
};
