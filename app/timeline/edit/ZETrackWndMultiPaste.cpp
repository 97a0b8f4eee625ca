// The timeline window's copy and paste of the multi-selection's clips and
// transitions: the copy is a unit tractor on the program's clipboard; the
// paste lays its packs out from the active row and a frame, the first pack
// of the active row's kind on the active row, the rows of the other kind
// moved by the same number of rows, tracks added at the end for packs past
// the last row, transitions on the effect rows that take them. One undo
// step; a pack that cannot land puts everything back.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "ZECBUTUnitTractor.h"
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZEClipboard.h"
#include "ZEEIFWrappers.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZETrackData.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackVirItem.h"
#include "ZETrackWnd.h"
#include "ZETrackWndHelpers.h"
#include "ZEUndoTClipRecords.h"

namespace {

using zetrack::ProgramClipboard;

} // namespace

int CZETrackWnd::CopyMultiSelection()
{
    CZEClipboard* clipboard = ProgramClipboard();
    if (!clipboard || !HasMultiSelUnits())
        return 0;
    CZECBUTUnitTractor tractor;
    for (CZETrackListCtrl* row : GetMultiSelClipRows()) {
        const bool audio = row->GetKind() == 1;
        const int track = IndexOfRow(audio, row);
        CZEClipTrackArray& tracks = m_pManager->TracksOfKind(row->GetKind());
        for (int i : row->GetSelectedClipIndices()) {
            CZETrackItem* item = row->GetTrackItem(i);
            CZEClipIndex clip;
            if (!m_pManager->DescribeTrackClip(tracks, track, i, item->GetUnit(), clip))
                continue;
            // Trans-filters stay with their row.
            clip.m_pTransFilters = nullptr;
            CZECBUTClip& copy = tractor.AddClip(audio ? 1 : 0, track, item->m_nStart);
            copy.m_clip = clip;
            copy.m_pMedia = item->GetUnit()->m_pMedia;
            if (item->GetUnit()->m_pFilters)
                copy.m_pFilters.reset(item->GetUnit()->m_pFilters->Clone());
        }
    }
    for (CZETrackEffectListCtrl* row : GetMultiSelEffectRows()) {
        const int kind = EffectRowKind(row);
        const int track = IndexOfEffectRow(kind == 1, row);
        CZEClipTrack* units = m_pManager->GetClipTrack(kind, track);
        std::vector<int> indices;
        row->GetList().GetSelectedIndices(indices);
        for (int i : indices) {
            const CZEFieldItem* item = row->GetList().GetItem(i);
            const CZEEIFTransition* unit =
                units && i < units->m_transitions.GetCount() ? units->GetTransition(i) : nullptr;
            std::unique_ptr<CZEEIFFeatureUnit> copy(unit ? unit->CreateCopy(unit->m_pEngine) : nullptr);
            if (item && copy)
                tractor.AddEffect(kind, track, item->m_nStart, item->m_nEnd).m_pUnit = std::move(copy);
        }
    }
    tractor.Normalize();
    return tractor.m_nLength > 0 ? clipboard->CopyUnits(&tractor) : 0;
}

int CZETrackWnd::PasteMultiSelection(int position, int mode)
{
    CZEClipboard* clipboard = ProgramClipboard();
    CZETrackListCtrl* active = GetEditRow();
    if (!clipboard || !active || position < 0)
        return 0;
    std::unique_ptr<CQFObject> item(clipboard->GetItemOfKind(7, nullptr));
    auto* tractor = dynamic_cast<CZECBUTUnitTractor*>(item.get());
    if (!tractor || tractor->m_nLength <= 0)
        return 0;
    // The first pack of the active kind lands on the active row; without
    // one the other kind's first pack does.
    const int kind = active->GetKind();
    CZECBUTUnitPackMTList& primary = kind == 1 ? tractor->m_audio : tractor->m_video;
    CZECBUTUnitPackMTList& secondary = kind == 1 ? tractor->m_video : tractor->m_audio;
    if (!primary.m_packs.empty()) {
        const int delta = m_nActive - primary.m_packs.front().m_nKey;
        primary.Offset(delta, position);
        secondary.Offset(delta, position);
    } else if (!secondary.m_packs.empty()) {
        secondary.Offset(m_nActive - secondary.m_packs.front().m_nKey, position);
    }
    // Every pack needs an unlocked row of its kind; those past the last row
    // get new tracks at the end, none is made above the first.
    const int before[2] = {int(m_videoRows.size()), int(m_audioRows.size())};
    int after[2] = {before[0], before[1]};
    for (const CZECBUTUnitPackMTList* list : {&tractor->m_video, &tractor->m_audio})
        for (const CZECBUTUnitPackList& pack : list->m_packs) {
            if (pack.m_nKey < 0)
                return 0;
            CZETrackListCtrl* row = GetTrackRow(list->m_nAudio, pack.m_nKey);
            if (row && (row->GetFlags() & ZE_ROW_LOCKED))
                return 0;
            int& count = after[list->m_nAudio ? 1 : 0];
            count = std::max(count, pack.m_nKey + 1);
        }
    EndRunningEdits();
    CZEUndoTClipMakeAdt adapter(this);
    const bool addsTracks = after[0] != before[0] || after[1] != before[1];
    std::vector<std::pair<int, int>> touched;
    // Rows by kind and index: a refused paste's added rows are gone.
    const auto refresh = [&] {
        if (addsTracks)
            RefreshAll();
        for (const auto& [trackKind, trackIndex] : touched)
            if (CZETrackListCtrl* row = GetTrackRow(trackKind, trackIndex))
                RefreshAfterClipEdit(row);
    };
    const auto refuse = [&] {
        adapter.Rollback();
        if (addsTracks)
            SetTrackCounts(before);
        refresh();
        return 0;
    };
    if (addsTracks && !SetTrackCounts(after))
        return refuse();
    std::vector<std::pair<CZETrackEffectListCtrl*, std::vector<SZE_FLOAT_TEFFECT>>> landedEffects;
    for (CZECBUTUnitPackMTList* list : {&tractor->m_video, &tractor->m_audio})
        for (CZECBUTUnitPackList& pack : list->m_packs) {
            CZETrackListCtrl* row = GetTrackRow(list->m_nAudio, pack.m_nKey);
            touched.emplace_back(list->m_nAudio, pack.m_nKey);
            const int end = position + tractor->m_nLength;
            if (!pack.m_clips.empty() && !LandClips(row, pack.m_nKey, pack.m_clips, position, end, mode, &adapter))
                return refuse();
            // Transitions land on effect rows that take them; none on the
            // bottom video track's.
            CZETrackEffectListCtrl* effects = GetEffectRow(list->m_nAudio, pack.m_nKey);
            if (pack.m_effects.empty() || !TakesGroupEffects(effects))
                continue;
            std::vector<SZE_FLOAT_TEFFECT> units(pack.m_effects.size());
            for (size_t k = 0; k < units.size(); ++k) {
                const CZEEIFFeatureUnit* copy = pack.m_effects[k].m_pUnit.get();
                units[k].unit.reset(copy ? copy->CreateCopy(copy->m_pEngine) : nullptr);
                units[k].start = pack.m_effects[k].m_nStart;
                units[k].end = pack.m_effects[k].m_nEnd;
                if (!units[k].unit)
                    return refuse();
            }
            if (!LandTEffects(effects, pack.m_nKey, units, position, end, mode, &adapter))
                return refuse();
            landedEffects.emplace_back(effects, std::move(units));
        }
    if (adapter.IsEmpty())
        return refuse();
    if (addsTracks)
        adapter.NoteTrackCounts(before, after);
    adapter.Push(ZE_TCLIP_EDIT_PASTE, kind, m_nActive, -1);
    // What was pasted becomes the multi-selection.
    m_pMultiSel->Clear();
    for (CZECBUTUnitPackMTList* list : {&tractor->m_video, &tractor->m_audio})
        for (const CZECBUTUnitPackList& pack : list->m_packs) {
            CZETrackListCtrl* row = GetTrackRow(list->m_nAudio, pack.m_nKey);
            if (SelectLandedClips(row, pack.m_clips))
                m_pMultiSel->AddTrackRow(row);
        }
    for (auto& [effects, units] : landedEffects) {
        std::vector<const void*> placed;
        for (const SZE_FLOAT_TEFFECT& unit : units)
            placed.push_back(unit.placed);
        effects->GetList().SelectByData(placed);
        m_pMultiSel->AddEffectRow(effects);
        RefreshAfterEffectEdit(effects);
    }
    refresh();
    RefreshPreviewUnlessHeld();
    return 1;
}
