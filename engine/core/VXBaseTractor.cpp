/*
 * Keeps a tractor's tracks and its chain of transitions in step. Transitions apply in planting
 * order, so PlantTrack and RemoveTrackAt lift those affected by a change, alter the track list,
 * then plant them again with new track numbers; PlantUserTransition lifts and replants in the same
 * way to slot one in. All three hold the field's service lock meanwhile. Init puts the base track
 * at index 0, and user tracks are placed relative to it, with the first video index and the video
 * count marking where the next video track goes.
 */
#include "VXBaseTractor.h"

#include <algorithm>

#include "VXBase.h"
#include "VXLog.h"
#include "VXMIEditLock.h"
#include "VXMIField.h"
#include "VXMIProfile.h"
#include "VXRTrackClip.h"
#include "VXServiceLock.h"
#include "VXTrack.h"

namespace {

// A transition without this property reads as 0, which is how the code below tells user
// transitions from the engine's.
constexpr const char* kEngineType = "DefTTSType";

// Calls visit on every transition of the field's chain, from the last planted
// to the first; visit may take the transition out of the chain.
template <typename Visit>
void WalkTransitions(CVXMIField* field, Visit visit)
{
    if (!field)
        return;
    std::unique_ptr<CVXMIService> node(field->GetRootProducer());
    while (node) {
        // The next node is fetched before visit runs, because a transition taken out of the chain
        // no longer leads to its neighbour.
        std::unique_ptr<CVXMIService> next(node->GetNextProducer());
        const int type = node->GetType();
        // Filters share this chain and are stepped over without ending the walk.
        if (type == mlt_service_transition_type)
            visit(node.get());
        else if (type != mlt_service_filter_type)
            break; // the multitrack: the chain ends here
        node = std::move(next);
    }
}

// Takes the transition out of the field and off its inputs; the wrapper
// keeps it alive.
std::unique_ptr<CVXMITransition> Lift(CVXMIField* field, CVXMIService* service)
{
    // Made before the disconnect, which may drop the field's reference.
    auto transition = std::make_unique<CVXMITransition>(service);
    field->Disconnect(service);
    transition->DisconnectAll();
    return transition;
}

} // namespace

CVXBaseTractor::CVXBaseTractor(CVXMIProfile* profile) : CVXMITractor(profile), m_pProfile(profile) {}

CVXBaseTractor::~CVXBaseTractor()
{
    ReleaseProducerRecord();
}

int CVXBaseTractor::Init(CVXMIProfile* profile)
{
    CreateBaseTrack(profile);
    return m_pBaseTrack ? 1 : 0;
}

CVXTrack* CVXBaseTractor::NewTrack(CVXMIProfile* profile)
{
    auto* track = new CVXTrack(profile);
    track->EnsureLoaded();
    return track;
}

void CVXBaseTractor::ReleaseTracks()
{
    if (m_pBaseTrack && GetCount() > 0)
        RemoveTrackAt(-1);
    m_pBaseTrack.reset();
    m_pSpareTrack.reset();
    ReleaseProducerRecord();
}

void CVXBaseTractor::SetProducerRecord(CVXRBase* record)
{
    // Setting the same record again must not release it, or the tractor would keep a pointer it
    // has given up.
    if (record == m_pProducerRecord)
        return;
    ReleaseProducerRecord();
    m_pProducerRecord = record;
}

void CVXBaseTractor::ReleaseProducerRecord()
{
    if (m_pProducerRecord)
        m_pProducerRecord->Release();
    m_pProducerRecord = nullptr;
}

CVXTrack* CVXBaseTractor::GetTrack(int tractorIndex) const
{
    if (!GetTractorHandle())
        return nullptr;
    mlt_producer handle = mlt_tractor_get_track(GetTractorHandle(), tractorIndex);
    // Only a playlist can be wrapped as a track, so other kinds of producer give null.
    if (!handle || mlt_service_identify(MLT_PRODUCER_SERVICE(handle)) != mlt_service_playlist_type)
        return nullptr;
    auto* track = new CVXTrack(m_pProfile);
    track->Wrap(reinterpret_cast<mlt_playlist>(handle));
    return track;
}

int CVXBaseTractor::GetContentLength(int withBase) const
{
    mlt_playlist base = m_pBaseTrack ? m_pBaseTrack->GetPlayListHandle() : nullptr;
    int longest = 0;
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        mlt_producer track = mlt_tractor_get_track(GetTractorHandle(), i);
        // The base is recognised by its playlist handle. Without this test its length, 7500 frames
        // at first, would hide any shorter content.
        if (!track || (!withBase && base && track == reinterpret_cast<mlt_producer>(base)))
            continue;
        longest = std::max(longest, mlt_producer_get_length(track));
    }
    return longest;
}

void CVXBaseTractor::CreateBaseTrack(CVXMIProfile* profile)
{
    if (m_pBaseTrack || !GetTractorHandle())
        return;
    CVXMIProducer black(profile, nullptr, "color:black");
    if (!black.GetProducerHandle()) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXBaseTractor: the black base producer cannot be made");
        return;
    }
    black.Set("length", kBaseLength);
    black.Set("id", "black");
    black.Set("set.test_audio", 0);
    auto track = std::make_unique<CVXTrack>(profile);
    // m_pBaseTrack is set only after both steps succeed, so Init answers 0 if either fails.
    if (track->Add(&black, -1, -1) == -1 || !SetTrack(track->GetProducerHandle(), 0)) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXBaseTractor: the base track cannot be set");
        return;
    }
    m_pBaseTrack = std::move(track);
}

void CVXBaseTractor::SetBaseLength(int length)
{
    CVXMIEditLock edit;
    if (!m_pBaseTrack || !m_pBaseTrack->GetPlayListHandle() || length <= 0)
        return;
    mlt_producer cut = m_pBaseTrack->GetClipHandle(0);
    if (!cut)
        return;
    // The cut in the playlist and its parent each carry their own length, in and out. Length is
    // set first because the framework limits in and out to it: growing from 50 to 100 frames would
    // otherwise stop at out 49 instead of 99.
    mlt_producer parent = mlt_producer_cut_parent(cut);
    for (mlt_producer producer : {cut, parent}) {
        mlt_properties_set_position(MLT_PRODUCER_PROPERTIES(producer), "length", length);
        mlt_producer_set_in_and_out(producer, 0, length - 1);
    }
    m_pBaseTrack->UpdateList(0);
    m_pBaseTrack->SetSection(0, 0, length - 1);
}

int CVXBaseTractor::GetBaseLength() const
{
    return m_pBaseTrack ? m_pBaseTrack->GetClipLength(0) : 0;
}

CVXTrack* CVXBaseTractor::CreateTrack(CVXMIProfile* profile, int video, int index)
{
    // The smart pointer deletes the wrapper when planting fails.
    std::unique_ptr<CVXTrack> track(NewTrack(profile));
    if (!track || !PlantTrack(track.get(), profile, video, index))
        return nullptr;
    return track.release();
}

void CVXBaseTractor::Plant(CVXMITransition* transition, int aTrack, int bTrack)
{
    PlantTransition(transition, aTrack, bTrack);
}

void CVXBaseTractor::ReplantTransitions(TransitionList& list)
{
    // Transitions planted as A, B, C are lifted as C, B, A, so going backwards restores their
    // order.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        Plant(it->get(), (*it)->GetATrack(), (*it)->GetBTrack());
    list.clear();
}

int CVXBaseTractor::PlantTrack(CVXTrack* track, CVXMIProfile* profile, int video, int index)
{
    if (!track || !track->EnsureLoaded() || !GetTractorHandle())
        return 0;
    const int count = GetCount();
    int t = 0;
    // With the base at 0, videos at 1 and 2 and audio at 3, a new video track gets 1 + 2 = 3 and
    // pushes the audio track to 4, while a new audio track gets 4. An explicit index 0 means
    // tractor index 1.
    if (index != -1)
        t = index + m_nFirstUserIndex;
    else if (video)
        t = m_nFirstVideoIndex == -1 ? m_nFirstUserIndex : m_nFirstVideoIndex + m_nVideoCount;
    else
        t = count;

    std::unique_ptr<CVXMIField> field(GetField());
    CVXServiceLock lock(field.get());
    TransitionList earlier;
    TransitionList later;
    // A track appended on top renumbers no other track, so nothing needs lifting.
    if (t < count)
        LiftTransitionsForInsert(field.get(), later, earlier, t);

    if (!InsertTrack(track->GetProducerHandle(), t)) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXBaseTractor: a track cannot be inserted at %d", t);
        ReplantTransitions(earlier);
        ReplantTransitions(later);
        return 0;
    }
    CVXMITransition mix(profile, "mix", nullptr);
    // The chain is rebuilt as earlier, new mix, new overlay, later. User transitions whose b track
    // was at t thus run before the new track's own transitions, and the engine transitions of the
    // tracks above run after them.
    ReplantTransitions(earlier);

    if (video) {
        track->Set("VIDEO", 1);
        // The first video track fixes the start of the block; further ones only raise the count.
        if (m_nFirstVideoIndex == -1)
            m_nFirstVideoIndex = t;
        ++m_nVideoCount;
    } else {
        // Value 1 in hide turns the picture off; the or keeps the other bits, so 2 becomes 3.
        track->Set("hide", track->GetInt("hide") | 1);
    }

    if (mix.GetTransitionHandle()) {
        mix.Set("sum", 1);
        mix.Set(kEngineType, kMixType);
        Plant(&mix, 0, t);
    } else {
        VXI_LogOut(EVX_LOG_WARNING, "CVXBaseTractor: the \"mix\" transition cannot be made");
    }
    if (video) {
        CVXMITransition overlay(profile, "VXGLVF.Overlay", nullptr);
        if (overlay.GetTransitionHandle()) {
            overlay.Set(kEngineType, kOverlayType);
            Plant(&overlay, 0, t);
        } else {
            VXI_LogOut(EVX_LOG_WARNING, "CVXBaseTractor: the \"VXGLVF.Overlay\" transition cannot be made");
        }
    }
    ReplantTransitions(later);
    return 1;
}

void CVXBaseTractor::LiftTransitionsForInsert(CVXMIField* field, TransitionList& later, TransitionList& earlier,
                                              int t)
{
    WalkTransitions(field, [&](CVXMIService* service) {
        CVXMITransition probe(service);
        const int a = probe.GetATrack();
        const int b = probe.GetBTrack();
        // Transitions whose b track lies below t keep their place in the chain.
        if (b < t)
            return;
        auto lifted = Lift(field, service);
        if (lifted->GetInt(kEngineType) != 0) {
            // Track 0 never moves, so only b changes: with t at 2, an overlay (0, 2) becomes (0,
            // 3).
            lifted->SetTracks(0, b + 1);
            later.push_back(std::move(lifted));
        } else {
            // Both tracks move: with t at 2, (3, 2) becomes (4, 3) and goes to earlier, while (4,
            // 3) becomes (5, 4) and goes to later.
            lifted->SetTracks(a + 1, b + 1);
            (b == t ? earlier : later).push_back(std::move(lifted));
        }
    });
}

int CVXBaseTractor::LiftTransitionsForRemove(CVXMIField* field, int removed, TransitionList& overlays,
                                             TransitionList& users, int threshold)
{
    int lifted = 0;
    WalkTransitions(field, [&](CVXMIService* service) {
        CVXMITransition probe(service);
        const int engineType = probe.GetInt(kEngineType);
        if (engineType != 0) {
            // Both mix and overlay of the removed track go, as the wrapper Lift returns is
            // discarded at once. Mixes of other tracks stay in the chain and are not counted.
            if (probe.GetBTrack() == removed) {
                Lift(field, service);
            } else if (engineType == kOverlayType) {
                overlays.push_back(Lift(field, service));
                ++lifted;
            }
            return;
        }
        if (probe.GetATrack() >= threshold)
            users.push_back(Lift(field, service));
    });
    return lifted;
}

int CVXBaseTractor::LiftUserTransitions(CVXMIField* field, TransitionList& overlays,
                                        std::vector<mlt_transition>& handles)
{
    // Without this return the overlays would be lifted although no transition is to be taken out.
    if (handles.empty())
        return 0;
    int lifted = 0;
    WalkTransitions(field, [&](CVXMIService* service) {
        CVXMITransition probe(service);
        if (probe.GetInt(kEngineType) == kOverlayType) {
            overlays.push_back(Lift(field, service));
            ++lifted;
            return;
        }
        // Compared by the underlying handle, since each walk makes new wrappers.
        const auto found = std::find(handles.begin(), handles.end(), probe.GetTransitionHandle());
        if (found == handles.end())
            return;
        // Handles still in the list after the walk were not found in this field.
        handles.erase(found);
        Lift(field, service);
    });
    return lifted;
}

void CVXBaseTractor::DropEngineTransitions(CVXMIField* field, int t)
{
    // Nothing is kept for replanting, and no other transition is lifted or renumbered.
    WalkTransitions(field, [&](CVXMIService* service) {
        CVXMITransition probe(service);
        if (probe.GetInt(kEngineType) != 0 && probe.GetBTrack() == t)
            field->Disconnect(service);
    });
}

void CVXBaseTractor::PlantUserTransition(CVXMITransition* transition, int aTrack)
{
    if (!transition || !transition->GetTransitionHandle())
        return;
    std::unique_ptr<CVXMIField> field(GetField());
    CVXServiceLock lock(field.get());
    TransitionList overlays;
    TransitionList users;
    // No track goes away here, so -1 stands for no b track and no engine transition is dropped.
    LiftTransitionsForRemove(field.get(), -1, overlays, users, aTrack);
    // The new transition precedes those already at aTrack or above: planting at 3 beside an
    // existing (4, 3) gives (3, 2), (4, 3), then the overlays.
    Plant(transition, aTrack, aTrack - 1);
    ReplantTransitions(users);
    ReplantTransitions(overlays);
}

void CVXBaseTractor::RemoveTrackAt(int index)
{
    // With the first user index at 1, index -1 gives 0, the base track, and index 0 gives 1.
    const int r = index + m_nFirstUserIndex;
    const int count = GetCount();
    if (r < 0 || r >= count)
        return;
    std::unique_ptr<CVXTrack> track(GetTrack(r));
    std::unique_ptr<CVXMIField> field(GetField());
    {
        CVXServiceLock lock(field.get());
        // PlantTrack sets VIDEO on the tracks it counts, so a track without it leaves the count
        // alone.
        if (track && track->GetPropertyHandle() && track->Get("VIDEO"))
            --m_nVideoCount;
        TransitionList overlays;
        TransitionList users;
        const int lifted = LiftTransitionsForRemove(field.get(), r, overlays, users, r);
        RemoveTrack(r);
        // User transitions follow their tracks one down: with r at 2, (4, 3) becomes (3, 2).
        for (auto it = users.rbegin(); it != users.rend(); ++it) {
            (*it)->SetTracks((*it)->GetATrack() - 1, (*it)->GetBTrack() - 1);
            Plant(it->get(), (*it)->GetATrack(), (*it)->GetBTrack());
        }
        users.clear();
        if (lifted) {
            // Overlays come last so that they stay behind the user transitions. With r at 2, (0,
            // 3) becomes (0, 2) and (0, 1) is unchanged; the overlay of r itself has already been
            // dropped.
            for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
                const int b = (*it)->GetBTrack();
                Plant(it->get(), (*it)->GetATrack(), b >= r ? b - 1 : b);
            }
            overlays.clear();
        }
    }
    // count predates the removal, so 2 means the base and one user track. Once that track is gone,
    // the next video track starts a new block at m_nFirstUserIndex. With more tracks the old start
    // is kept, even at a video count of 0.
    if (count == 2)
        m_nFirstVideoIndex = -1;
}

int CVXBaseTractor::AddOverlayTrack(CVXMIProfile* profile, CVXTrack* track)
{
    if (!track || !track->EnsureLoaded())
        return -1;
    // On top nothing needs renumbering, so nothing is lifted. The track gets no mix and no VIDEO
    // mark, and stays out of the video count.
    const int t = GetCount();
    if (!InsertTrack(track->GetProducerHandle(), t))
        return -1;
    CVXMITransition overlay(profile, "VXGLVF.Overlay", nullptr);
    if (overlay.GetTransitionHandle()) {
        overlay.Set(kEngineType, kOverlayType);
        Plant(&overlay, 0, t);
    }
    return t;
}
