// The clip manager's side of the engine events the plant posts to the main
// frame: the player, the contents and the timeline cursor follow a shown
// frame, play-state changes reach the player's control panel, and the
// removed tracks go once the engine has shown a frame without them.
#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEEngineEvents.h"

int CZEClipMgr::OnEngineEvent(int code, intptr_t argument)
{
    switch (code) {
    case ZE_ENGINE_EVT_FRAME_SHOWN: {
        const auto* target = reinterpret_cast<const CZEPlayTarget*>(argument);
        // A target shown anew has not reached its first frame yet.
        if (target && target->IsStale())
            return 0;
        // A frame of an earlier request, shown after a newer one was made
        // (its event queued behind the seek): the cursor stays where the
        // newer request put it until that request's frame shows.
        const uint32_t generation = target ? target->GetGeneration() : 0;
        int position = 0;
        SZE_PLAY_TIME time;
        if (target)
            target->GetPositionAndTime(position, time);
        if (m_pPlayer) {
            if (target)
                m_pPlayer->SetFrameHideReason(4, true, position);
            m_pPlayer->ShowPlayTime(target ? &time : nullptr);
            m_pPlayer->SetPos(position);
        }
        if (m_pContents)
            m_pContents->SetPlayPosition(position);
        if (m_pTimeline && m_pPlant->GetPreviewMode() == ZE_PREVIEW_TIMELINE && !m_pPlant->IsCursorPlacedSinceMove() &&
            !m_pPlant->AnswersEarlierRequest(generation)) {
            const CZEClipPlant::CZEFollowScope following(*m_pPlant);
            m_pTimeline->SetPlayCursorPos(position);
        }
        return 0;
    }
    case ZE_ENGINE_EVT_TARGET_SWITCHED: m_pPlant->OnTargetSwitchSeen(uint32_t(argument)); return 0;
    case ZE_ENGINE_EVT_DELETE_TRACKS: DeleteRemovedTracks(); return 0;
    default: break;
    }
    // The play state, the range end and the seek were queued before the
    // last switch of the play target: they are about an earlier one.
    if (m_pPlant->IsTargetSwitchPending())
        return 0;
    switch (code) {
    case ZE_ENGINE_EVT_PLAY_STATE:
        if (m_pPlayer)
            m_pPlayer->ChangePlayState(int(argument), true);
        if (m_pContents)
            m_pContents->SetPlayState(int(argument));
        return 0;
    case ZE_ENGINE_EVT_RANGE_END:
        if (!m_pPlant->IsRefreshLocked() && Engine())
            Engine()->RefreshPreview(0, 0, 0);
        return 0;
    case ZE_ENGINE_EVT_SEEK: SeekTo(int(argument), 2, false); return 0;
    default: return 0;
    }
}
