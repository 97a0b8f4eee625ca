/*
 * Shows a placement on the timeline through a temporary track and takes it back in Clear. PlaceAt
 * appends the producer to that track and may put blanks into the caller's tracks; PlaceTrackClip
 * leaves it empty and hides the tracks above the clip's own. Both clear first, so one placement
 * exists at a time. What was altered sits in m_changed, while m_lower lists the tracks under an
 * overlay for ShowTracks. Inserting a track shifts indices, so TrackInserted has to follow;
 * play-list handles are what tracks are found by again.
 */
#include "VXVirtualTractor.h"

#include <memory>

#include "VXLog.h"
#include "VXMIEditLock.h"
#include "VXMIField.h"
#include "VXRProducer.h"
#include "VXRTrackClip.h"
#include "VXServiceLock.h"
#include "VXTrack.h"
#include "VXTractor.h"
#include "VXVirtualTrack.h"

namespace {

// "hide" of a track whose picture and sound are both hidden.
constexpr int kHiddenBoth = 3;

} // namespace

CVXVirtualTractor::CVXVirtualTractor(CVXTractor* tractor) : m_pTractor(tractor) {}

CVXVirtualTractor::~CVXVirtualTractor() { Clear(); }

std::shared_ptr<CVXVirtualTractor> CVXVirtualTractor::Make(CVXTractor* timeline)
{
    return timeline ? std::make_shared<CVXVirtualTractor>(timeline) : nullptr;
}

int CVXVirtualTractor::PutTempTrack(CVXMIProfile* profile)
{
    // The track object is made once and reused; Clear takes it off the tractor but keeps it here.
    if (!m_pTempTrack) {
        auto track = std::make_unique<CVXTrack>(profile);
        if (!track->EnsureLoaded()) {
            VXI_LogOut(EVX_LOG_ERROR, "No temporary track for a placement");
            return -1;
        }
        track->Set("VIDEO", 1);
        m_pTempTrack = std::move(track);
    }
    m_nTempIndex = m_pTractor->AddOverlayTrack(profile, m_pTempTrack.get());
    return m_nTempIndex;
}

int CVXVirtualTractor::PlaceAt(CVXMIProfile* profile, CVXRProducer* producer, CVXTrack* const* tracks, int count)
{
    // Runs ahead of the argument check, so a call with a null producer still ends the current
    // placement.
    Clear();
    if (!producer || !m_pTractor)
        return 0;
    CVXServiceLock lock(m_pTractor);
    if (PutTempTrack(profile) == -1)
        return 0;
    // Set only once the temporary track stands, so a failure above leaves the kind at kNone.
    m_nKind = kOverlay;
    // This reference keeps the producer alive until Clear releases it.
    producer->AddRef();
    m_pPlaced = producer;
    m_nStart = m_pTractor->GetPosition();
    const int length = producer->GetLength();
    // The last frame, inclusive: start 100 with 50 frames gives 149. The range below uses the
    // boundary after it, 150.
    m_nEnd = m_nStart + length - 1;

    if (tracks && count > 0) {
        int range[2] = {m_nStart, m_nStart + length};
        // With both ends at -1 no cut can match, as cuts start at 0 or later, so no blank is put
        // in.
        if (m_nStart == -1 && length == 1)
            range[0] = range[1] = -1;
        for (int i = 0; i < count; ++i) {
            // The caller's wrappers are borrowed and used again when Clear restores them, so those
            // kept must live until then.
            auto changed = std::make_unique<CVXVirtualTrack>(tracks[i], 1);
            if (changed->CutAround(producer, range))
                m_changed.push_back(std::move(changed));
        }
    }

    const int first = m_pTractor->GetFirstVideoIndex() != -1 ? m_pTractor->GetFirstVideoIndex() : 0;
    for (int i = first; i < m_nTempIndex; ++i) {
        auto lower = std::make_unique<CVXVirtualTrack>(m_pTractor->GetTrack(i), 0);
        if (lower->GetTrack() && lower->GetTrack()->GetCount() > 0 && lower->GetKeptHide() != kHiddenBoth)
            m_lower.push_back(std::move(lower));
    }

    if (m_nStart != 0)
        m_pTempTrack->AddBlank(m_nStart - 1);
    // The end is relative to the producer: 149 - 100 = 49 for 50 frames. The index is 1 behind a
    // leading blank and 0 without one.
    m_nPlacedIndex = m_pTempTrack->AppendClip(producer, 0, m_nEnd - m_nStart);
    return 1;
}

int CVXVirtualTractor::PlaceTrackClip(CVXMIProfile* profile, CVXRTrackClip* clip, int trackIndex, int position)
{
    Clear();
    if (!clip || !m_pTractor)
        return 0;
    CVXServiceLock lock(m_pTractor);
    if (PutTempTrack(profile) == -1)
        return 0;
    m_nKind = kTrackClip;
    m_nClipTrackIndex = trackIndex + m_pTractor->GetFirstUserIndex();
    int in = 0;
    int out = 0;
    clip->GetSection(in, out);
    m_nStart = position;
    // Both section ends are inclusive: section 30 to 79 at position 200 ends at 249.
    m_nEnd = position + (out - in);

    // The handle is kept because the track's index may move; TrackInserted looks the track up by
    // it.
    if (std::unique_ptr<CVXTrack> own(m_pTractor->GetTrack(m_nClipTrackIndex)); own)
        m_pClipList = own->GetPlayListHandle();
    const int videoEnd = m_pTractor->GetFirstVideoIndex() + m_pTractor->GetVideoCount();
    // A clip below the end of the video tracks hides only video tracks. With video tracks 1 to 3,
    // a clip on 2 hides 3, while a clip on 5 hides everything from 6 up to the temporary track.
    const int top = m_nClipTrackIndex < videoEnd ? videoEnd : m_nTempIndex;
    for (int i = m_nClipTrackIndex + 1; i < top; ++i) {
        auto above = std::make_unique<CVXVirtualTrack>(m_pTractor->GetTrack(i), 0);
        // Tracks that are empty or already wholly hidden are not kept; their wrappers go at the
        // end of the pass.
        if (above->GetTrack() && above->GetTrack()->GetCount() > 0 && above->GetKeptHide() != kHiddenBoth) {
            above->SetHide(kHiddenBoth);
            m_changed.push_back(std::move(above));
        }
    }
    return 1;
}

int CVXVirtualTractor::IndexOf(mlt_playlist list) const
{
    if (!list)
        return -1;
    // GetTrack's wrappers are owned and dropped on each pass, so the play-list handle is compared,
    // not the wrapper.
    for (int i = 0; i < m_pTractor->GetCount(); ++i)
        if (std::unique_ptr<CVXTrack> track(m_pTractor->GetTrack(i)); track && track->GetPlayListHandle() == list)
            return i;
    return -1;
}

void CVXVirtualTractor::TrackInserted(CVXTrack* track)
{
    if (m_nKind == kNone || !track || !m_pTractor)
        return;
    CVXServiceLock lock(m_pTractor);
    // Every index after the new track moved: the temporary track's (which
    // Clear takes off; a stale one took a user track) and the clip's.
    m_nTempIndex = IndexOf(m_pTempTrack ? m_pTempTrack->GetPlayListHandle() : nullptr);
    if (m_nKind != kTrackClip)
        return;
    m_nClipTrackIndex = IndexOf(m_pClipList);
    const int at = IndexOf(track->GetPlayListHandle());
    const int videoEnd = m_pTractor->GetFirstVideoIndex() + m_pTractor->GetVideoCount();
    const int top = m_nClipTrackIndex < videoEnd ? videoEnd : m_nTempIndex;
    // Only a track strictly between the clip's and top needs hiding. A track that was not found
    // has -1 and leaves here too.
    if (m_nClipTrackIndex < 0 || at <= m_nClipTrackIndex || at >= top)
        return;
    // Empty now, it takes clips next: hidden already, as the lone clip's
    // preview hides every track above it.
    auto above = std::make_unique<CVXVirtualTrack>(m_pTractor->GetTrack(at), 0);
    if (above->GetTrack() && above->GetKeptHide() != kHiddenBoth) {
        above->SetHide(kHiddenBoth);
        m_changed.push_back(std::move(above));
    }
}

void CVXVirtualTractor::RemoveTempTrack()
{
    CVXMIEditLock edit;
    std::unique_ptr<CVXMIField> field(m_pTractor->GetField());
    // Transitions are dropped by track index, so this has to happen while the index still names
    // the temporary track.
    CVXBaseTractor::DropEngineTransitions(field.get(), m_nTempIndex);
    // The object layer keeps track removal to the tractor classes; the
    // temporary track is no user track, so it leaves the framework tractor
    // directly (its video count untouched).
    mlt_tractor_remove_track(m_pTractor->GetTractorHandle(), m_nTempIndex);
}

void CVXVirtualTractor::Clear()
{
    if (!m_pTempTrack || !m_pTractor)
        return;
    CVXServiceLock lock(m_pTractor);
    if (m_nTempIndex != -1) {
        if (m_nKind == kOverlay) {
            // The clip goes before the blank, since removing entry 0 first would shift its index.
            // A placement at frame 0 has no blank, so the list is then empty and the second
            // removal is skipped.
            if (m_nPlacedIndex != -1)
                m_pTempTrack->Remove(m_nPlacedIndex);
            if ((m_nStart != -1 || m_nEnd != -1) && m_pTempTrack->GetCount() > 0)
                m_pTempTrack->Remove(0);
        }
        m_changed.clear(); // each restores its track
        m_lower.clear();
        // Found by its play list: tracks may have come or gone since.
        m_nTempIndex = IndexOf(m_pTempTrack->GetPlayListHandle());
        if (m_nTempIndex != -1)
            RemoveTempTrack();
    }
    if (m_pPlaced)
        m_pPlaced->Release();
    m_pPlaced = nullptr;
    m_nStart = m_nEnd = m_nPlacedIndex = m_nTempIndex = m_nClipTrackIndex = -1;
    m_pClipList = nullptr;
    m_nKind = kNone;
}

int CVXVirtualTractor::GetInsertedBlank(mlt_playlist track) const
{
    if (m_nKind != kOverlay || !track)
        return -1;
    // Handles are compared because the caller may hold another wrapper of the same track.
    for (const auto& changed : m_changed)
        if (changed->GetTrack() && changed->GetTrack()->GetPlayListHandle() == track)
            return changed->GetBlankIndex();
    return -1;
}

int CVXVirtualTractor::ShowTracks(int kind, int show)
{
    if (kind != m_nKind || m_nKind == kNone)
        return 0;
    // An overlay toggles the tracks beneath it, a lone track clip the ones above it.
    auto& tracks = m_nKind == kOverlay ? m_lower : m_changed;
    CVXServiceLock lock(m_pTractor);
    int changed = 0;
    // Showing gives back the kept value, not 0: a track that had its sound hidden returns to 2.
    // The result is 1 when at least one track was written.
    for (auto& track : tracks)
        if (track->GetBlankIndex() == -1)
            changed |= track->SetHide(show ? track->GetKeptHide() : kHiddenBoth);
    return changed;
}
