// The clip manager's preview switching, seeks and play ranges: the plant
// seeks, the player, the timeline cursor and the property panes follow.
#include <algorithm>

#include "VXGeometry.h"
#include "VXInterface.h"
#include "VXMIDefs.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEFrameCommands.h"
#include "ui/Messages.h"

// Switches what the preview shows, moves the play position and sets the play range, keeping the
// windows in step with the plant. The window pointers stored here are shared by the other methods,
// and each may be null, so they are tested before use. The plant does the seeking, while the
// player's bar, the timeline cursor and the contents are moved beside it. Marks on the player are
// held within its range before they are set.
void CZEClipMgr::SetWindows(CZETimelineSeam* timeline, CZEContentsSeam* contents, CZEPlayerSeam* player)
{
    m_pTimeline = timeline;
    m_pContents = contents;
    m_pPlayer = player;
}

void CZEClipMgr::SetPreviewMode(int mode, CVXIFObject* producer, const int* position)
{
    if (mode == ZE_PREVIEW_PRODUCER) {
        // Without a producer nothing is shown (the media bin's focused media
        // is handed in by the caller once the bin lands).
        m_pPlant->ShowProducer(producer);
    } else {
        int at = position ? *position : -1;
        // Both a null position and a given -1 mean the timeline's cursor, or frame 0 without a
        // timeline.
        if (at == -1)
            at = m_pTimeline ? m_pTimeline->GetCursor() : 0;
        m_pPlant->ShowTimelineAt(at);
    }
    m_pPlant->SendToFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_REFRESH_PLAYER, 0);
}

void CZEClipMgr::PreviewObjectFrames(CZEMediaData* media)
{
    if (!media)
        return;
    CVXPTRArray<const void> keys;
    const int count = media->GetReferrerKeys(keys);
    std::vector<CVXIFObject*> tracks;
    // The keys are the engine tracks that play the media, stored as untyped const pointers, so
    // they are cast back for the plant.
    for (const void* key : keys)
        tracks.push_back(static_cast<CVXIFObject*>(const_cast<void*>(key)));
    m_pPlant->ShowObjectFrames(media->GetProducer(nullptr), count ? tracks.data() : nullptr, count);
    m_pPlant->SendToFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_REFRESH_PLAYER, 0);
}

void CZEClipMgr::PreviewClipAt(int kind, CVXIFObject* trackClip, int trackIndex, int position)
{
    // The engine numbers the video tracks first and the audio tracks after them: with 3 video
    // tracks, audio track 1 is engine track 4.
    const int engineIndex = kind > 0 ? trackIndex + m_videoTracks.GetCount() : trackIndex;
    m_pPlant->ShowTrackClipAt(trackClip, engineIndex, position);
    m_pPlant->SendToFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_REFRESH_PLAYER, 0);
}

// An updateMode of 0 leaves the player alone, 1 leaves the timeline cursor alone, and other values
// move both. The plant's seek and the contents' position follow in every mode.
void CZEClipMgr::SeekTo(int position, int updateMode, bool quiet)
{
    if (updateMode != 0 && m_pPlayer) {
        m_pPlayer->SetFrameHideReason(4, true, position);
        m_pPlayer->SetPos(position);
        m_pPlayer->ShowPlayTimeAt(position);
    }
    if (updateMode != 1 && m_pTimeline && m_pPlant->GetPreviewMode() == ZE_PREVIEW_TIMELINE)
        m_pTimeline->SetPlayCursorPos(position);
    m_pPlant->Seek(position, quiet);
    if (m_pContents)
        m_pContents->SetPlayPosition(position);
}

void CZEClipMgr::GoToStartOrEnd(bool start, bool quiet)
{
    if (m_pPlant->GetPreviewMode() == ZE_PREVIEW_TIMELINE) {
        // The end is the last frame that plays: the player's bar stops there.
        const int target = start ? 0 : std::max(0, m_pPlant->UpdatePlayTime(nullptr, nullptr) - 1);
        // Mode 1 holds the cursor back during the seek; it is placed by the call below, after the
        // plant has its new position.
        SeekTo(target, 1, quiet);
        if (m_pTimeline)
            m_pTimeline->SetPlayCursorPos(target);
        m_pPlant->ClearFlags(ZE_PLANT_QUIET_SEEK);
        return;
    }
    const CZEPlayTarget* target = m_pPlant->GetPlayTarget();
    // Outside the timeline the end comes from the play target: a duration of 100 seeks to 99.
    // Without a target both directions go to 0.
    m_pPlant->Seek(start || !target ? 0 : target->m_nDuration - 1, false);
}

void CZEClipMgr::GoToClipEdge(bool backward)
{
    std::vector<int> lengths;
    if (m_pPlant->GetPreviewMode() != ZE_PREVIEW_TIMELINE || !m_pTimeline ||
        !m_pTimeline->GetActiveRowClipLengths(lengths))
        return;
    const int cursor = m_pTimeline->GetCursor();
    // Going forward, -1 means that no clip ends at or after the cursor.
    int target = -1;
    int start = 0;
    if (backward) {
        target = 0;
        // The start of the clip holding the frame before the cursor; past
        // the row's clips, the row's end.
        for (int length : lengths) {
            const int end = start + length; // one past the clip
            // Looking at the frame before the cursor lets repeated steps move on. With clips of 50
            // and 30 frames, cursor 60 goes to 50, and cursor 50 then goes to 0.
            if (cursor - 1 >= start && cursor - 1 < end) {
                target = start;
                break;
            }
            start = end;
            // Remembers the furthest end passed: with the same clips, cursor 100 goes to 80. A
            // later clip that holds the frame overrides it.
            if (cursor - 1 >= end)
                target = end;
        }
    } else {
        for (int length : lengths) {
            const int last = start + length - 1;
            // With clips of 50 and 30 frames, cursor 10 goes to 50 and cursor 50 goes to 80.
            if (last >= cursor) {
                target = last + 1;
                break;
            }
            start = last + 1;
        }
        // Past the row's clips, and never past the timeline's last frame
        // (where the player's bar stops).
        const int last = std::max(0, m_pTimeline->GetTimelineLength() - 1);
        // If the timeline is 80 frames long, that 80 becomes 79.
        target = target < 0 ? last : std::min(target, last);
    }
    m_pTimeline->SeekTo(target, true);
    m_pTimeline->SetPlayCursorPos(target);
    m_pPlant->ClearFlags(ZE_PLANT_QUIET_SEEK);
}

void CZEClipMgr::SetScrubbing(int sourceKind, bool on)
{
    if (m_pPlayer)
        m_pPlayer->SetFrameHideReason(16, on, -1);
    if (on) {
        m_nScrubFlags |= 1;
        return;
    }
    // Only the lowest bit is cleared, so other scrub flags survive.
    m_nScrubFlags &= ~1;
    // The selection is brought up to date only once scrubbing ends, and not while playing or for
    // source kind 1.
    if (sourceKind != 1 && m_pPlant->GetPlayState() != ZE_PLAY_PLAYING && m_pTimeline)
        m_pTimeline->UpdateSelectionState();
}

void CZEClipMgr::SetPlaySectionAndSeek(int in, int out, bool seekToIn)
{
    if (m_pPlayer) {
        const int oldIn = m_pPlayer->GetMark(1), oldOut = m_pPlayer->GetMark(2);
        // std::clamp needs a lower bound that is not above the upper one, which the inner std::max
        // ensures. In a range of 0 to 99 with the old out mark at 99, asking for 10 to 200 sets 10
        // and 99.
        const int newIn = std::clamp(in, m_pPlayer->GetMinimum(), std::max(m_pPlayer->GetMinimum(), oldOut));
        const int newOut = std::clamp(out, newIn, std::max(newIn, m_pPlayer->GetMaximum()));
        m_pPlayer->SetMark(1, newIn);
        m_pPlayer->SetMark(2, newOut);
        if (newIn != oldIn || newOut != oldOut)
            m_pPlayer->Redraw();
    }
    m_pPlant->Seek(seekToIn ? in : out, false);
}

void CZEClipMgr::SetPlaySectionMark(bool in, int position)
{
    if (m_pPlayer) {
        const int minimum = m_pPlayer->GetMinimum(), maximum = m_pPlayer->GetMaximum();
        const int handle = in ? 1 : 2;
        const int old = m_pPlayer->GetMark(handle);
        // The marks cannot cross: with the out mark at 40, an in mark asked for at 60 stops at 40.
        const int value = in ? std::clamp(position, minimum, std::max(minimum, m_pPlayer->GetMark(2)))
                             : std::clamp(position, m_pPlayer->GetMark(1), std::max(m_pPlayer->GetMark(1), maximum));
        m_pPlayer->SetMark(handle, value);
        if (value != old)
            m_pPlayer->Redraw();
    }
    m_pPlant->Seek(position, false);
}

void CZEClipMgr::SetPlayRange(int start, int end, bool timelineOnly)
{
    ST_RANGE range {start, end};
    Engine()->SetPlayLoopRange(&range, 0);
    if (m_pPlayer) {
        const int minimum = m_pPlayer->GetMinimum(), maximum = m_pPlayer->GetMaximum();
        const int first = std::clamp(start, minimum, std::max(minimum, m_pPlayer->GetMark(6)));
        m_pPlayer->SetMark(5, first);
        // The range's end is one past its last frame, while the mark is on that frame: 10 to 50
        // sets marks 10 and 49, if the player's range allows it.
        m_pPlayer->SetMark(6, std::clamp(end - 1, first, std::max(first, maximum)));
        m_pPlayer->Redraw();
    }
    // With timelineOnly set, the timeline's part range is left as it is; the engine and the player
    // have been updated either way.
    if (!timelineOnly && m_pTimeline)
        m_pTimeline->SetPartRange(start, end);
}
