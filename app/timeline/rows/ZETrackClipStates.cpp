/*
 * Collects, in one engine call, the states of a row's clips and holds them until the object dies.
 * The constructor marks in each entry what is wanted, passes the array to the engine and records
 * how many entries were filled, which limits what At hands out.
 */
#include "ZETrackClipStates.h"

#include <algorithm>
#include <utility>

#include "VXValue.h"
#include "ZEClipMgr.h"
#include "ZEEIFClipUnit.h"
#include "ZEMediaData.h"
#include "ZETrackData.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"

CZETrackClipStates::CZETrackClipStates(CZEClipMgr* manager, CZETrackListCtrl* row) : m_pManager(manager)
{
    CVXIFObject* track = row ? row->GetEngineTrack() : nullptr;
    const int count = row ? row->GetItemCount() : 0;
    if (!m_pManager || !m_pManager->HasEngine() || !track || count <= 0)
        return;
    const int32_t unit = ZE_GetEIFClipUnitFactory() ? VX_TRACK_CLIP_UNIT : 0;
    m_states.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        const CZETrackItem* item = row->GetTrackItem(i);
        CZEMediaData* media = item && !item->IsBlank() ? item->GetUnit()->m_pMedia : nullptr;
        if (media)
            m_states[size_t(i)].wanted = unit | (media->GetStoreKind() == 1 ? VX_TRACK_CLIP_SPEED : 0);
    }
    VXValue argument = VXValue::Array(3);
    argument.array[0] = VXValue::Object(track);
    argument.array[1] = VXValue::Object(m_states.data());
    argument.array[2] = VXValue::Int(count);
    const VXValue filled = m_pManager->CallNamedCommand(VX_CMD_GET_TRACK_CLIP_STATES, std::move(argument));
    // A result that is not an integer counts as nothing filled. With 5 items, an answer of 7
    // becomes 5 and -1 becomes 0, so At stays inside the vector.
    m_nFilled = filled.type == VXValue::kInt ? std::clamp(filled.intValue, 0, count) : 0;
}

CZETrackClipStates::~CZETrackClipStates()
{
    // Whoever takes a unit must null the field, or it is released here as well. Entries exist only
    // if the constructor found a manager, so the pointer holds inside the loop.
    for (SVX_TRACK_CLIP_STATE& state : m_states)
        if (state.unit)
            m_pManager->ReleaseObjUnit(&state.unit);
}
