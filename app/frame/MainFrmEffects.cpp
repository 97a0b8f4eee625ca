// The main frame's effect commands from the library's pages: an effect's or
// a transition's pane (8, 10), an effect on the selected clip (30), a transition at the cursor (32), a trans-filter on
// a side of the selected clip or in place of the selected trans-filter (40,
// 41), and the removal of every filter of the selected clip (sub-command
// 24). A refusal is explained in a message
// box and changes nothing.
#include "MainFrm.h"
#include "ZEAutoBackup.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEEIFEffectRecords.h"
#include "ZEEIFWrappers.h"
#include "ZETrackEffectListCtrl.h"
#include "ZEMediaData.h"
#include "ZEMediaDlg.h"
#include "ZEMainContentsWnd.h"
#include "ZEMessageBox.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"

namespace {

// The library item's effect identity: kind (the row's type) and index (its
// sub-type, the effect's id, from 0); false for anything else.
bool ReadEffect(CZEItemData* item, int& kind, int& index)
{
    auto* effect = dynamic_cast<CZEExtraRegObjData*>(item);
    if (!effect)
        return false;
    kind = effect->GetType();
    index = effect->GetSubType();
    return kind >= 0 && index >= 0;
}

// The refusals every timeline command checks first (0: none): a locked
// active track, then a multi-selection.
int LockOrMultiRefusal(CZETrackWnd* window)
{
    CZETrackListCtrl* row = window->GetActiveRow();
    if (row && (row->GetFlags() & ZE_ROW_LOCKED))
        return ZE_TEXT_TRACK_LOCKED;
    if (window->HasMultiSelection())
        return 7862;
    return 0;
}

// Whether any row of the timeline has a clip selected.
bool HasSelectedClip(CZETrackWnd* window)
{
    for (const int kind : {0, 1})
        for (CZETrackListCtrl* row : window->GetRows(kind))
            if (CZETrackData* unit = row->GetSelectedUnit(); unit && !unit->IsBlank())
                return true;
    return false;
}

// Media kinds without sound.
bool IsSilentKind(int kind) { return kind == 2 || kind == 8 || kind == 9 || kind == 11 || kind == 12 || kind == 13; }

// A library item added to the timeline as a preset of kind (2 a clip's
// filter, 3 a transition) the contents window selects: the timeline marks
// it without recording it, and the end of the preset edit, when this goes,
// keeps it as one undo step (result 0) or takes it off again. A preset edit
// already open (a new bin unit's) stays open: it is the manager's again,
// with the player joined (the edit-open bit stays set: an edit is open).
class CTimelinePreset {
public:
    CTimelinePreset(CZEClipMgr* manager, CZEMainContentsWnd* contents, int kind)
        : m_pMgr(manager), m_pParter(contents ? contents->GetPresetParter() : nullptr),
          m_pOpen(manager ? manager->GetPresetAnchor() : nullptr)
    {
        if (m_pOpen && m_pOpen->GetPresetKind() == 0)
            m_pOpen = nullptr;
        if (m_pMgr)
            m_pMgr->SelectTimelineObject(m_pParter, kind);
    }
    CTimelinePreset(const CTimelinePreset&) = delete;
    CTimelinePreset& operator=(const CTimelinePreset&) = delete;
    ~CTimelinePreset()
    {
        if (!m_pMgr)
            return;
        if (CZEPreSetAnchor* anchor = m_pMgr->GetPresetAnchor(); anchor && anchor != m_pOpen)
            anchor->EndEdit(m_pParter, m_nResult);
        const bool open = m_pOpen && m_pOpen->GetPresetKind() != 0;
        m_pMgr->SetPresetAnchor(open ? m_pOpen : nullptr);
        CZEPlayerSeam* player = m_pMgr->GetPlayer();
        if (CZEPreSetEditParter* parter = player && open ? player->GetPresetParter() : nullptr)
            parter->JoinPreset(m_pOpen, m_pOpen->GetPresetKind());
    }
    void SetResult(int result) { m_nResult = result; }

private:
    CZEClipMgr* m_pMgr;
    CZEPreSetEditParter* m_pParter;
    CZEPreSetAnchor* m_pOpen;
    int m_nResult = 0;
};

// The engine redraws the preview unless the plant holds refreshes.
void RefreshPlantPreview(CZEClipMgr* manager)
{
    CZEClipPlant* plant = manager ? manager->GetPlant() : nullptr;
    if (plant && !plant->IsRefreshLocked())
        manager->RefreshPreview();
}

} // namespace

int CMainFrame::EffectRefusal(int kind, CZETrackData*& unit)
{
    CZETrackWnd* window = TimelineWindow();
    CZETrackListCtrl* row = window->GetActiveRow();
    unit = row ? row->GetSelectedUnit() : nullptr;
    int text = LockOrMultiRefusal(window);
    // No clip selected at all, or none on the active track.
    if (!text && !HasSelectedClip(window))
        text = 6775;
    else if (!text && (!unit || unit->IsBlank()))
        text = 6777;
    else if (!text && row->GetKind() == 1 && kind != 2)
        text = 6778;
    else if (!text && kind == 2 && unit->m_pMedia && IsSilentKind(unit->m_pMedia->GetKind()))
        text = 6779;
    if (text)
        ZE_MessageBoxOKById(text, m_hWnd);
    return text;
}

bool CMainFrame::AddLibraryEffect(CZEItemData* item)
{
    int kind = 0, index = 0;
    CZETrackData* unit = nullptr;
    if (!TimelineWindow() || !ReadEffect(item, kind, index) || EffectRefusal(kind, unit))
        return false;
    // The clip already carries it: nothing is added twice.
    if (unit->m_pFilters && unit->m_pFilters->FindIndex(kind, index) != -1)
        return false;
    // Previewed on the clip as the contents window's preset, then kept: the
    // timeline records it as one step as the preset edit ends.
    const CTimelinePreset preset(ClipManager(), m_pContents, 2);
    CZEEIFFilter* filter = m_pDock->AddEffectToSelectedClip(kind, index);
    // A filter that lasts a second (the audio fade-out) is given the
    // project's frames in one, truncated.
    if (filter && ZE_FilterAuxStartsAtOneSecond(kind, index))
        if (CZEClipMgr* manager = ClipManager(); manager && manager->HasEngine())
            filter->SetAuxValue(int(manager->GetFPS()));
    if (filter)
        RefreshPlantPreview(ClipManager());
    return filter != nullptr;
}

bool CMainFrame::ShowEffectPane(CZEItemData* item)
{
    int kind = 0, index = 0;
    CZETrackData* unit = nullptr;
    if (!m_pContents || !TimelineWindow() || !ReadEffect(item, kind, index) || EffectRefusal(kind, unit))
        return false;
    // An effect the clip carries opens the clip's effects at its panel; an
    // effect it lacks is tried in the effect pane.
    const int carried = unit && unit->m_pFilters ? unit->m_pFilters->FindIndex(kind, index) : -1;
    if (carried >= 0) {
        TimelineWindow()->EnterClipEditMode(1);
        m_pContents->SelectClipEffect(carried);
        return true;
    }
    m_pContents->ShowEffectPane(item);
    return true;
}

int CMainFrame::TransitionRowRefusal()
{
    CZETrackWnd* window = TimelineWindow();
    int text = LockOrMultiRefusal(window);
    CZETrackEffectListCtrl* effects = window->GetActiveEffectRow();
    if (!text && (!effects || (effects->m_nFlags & ZE_EFROW_BOTTOM)))
        text = 6776;
    if (text)
        ZE_MessageBoxOKById(text, m_hWnd);
    return text;
}

bool CMainFrame::AddTransitionAtCursor(CZEItemData* item)
{
    int kind = 0, index = 0;
    if (!TimelineWindow() || !ReadEffect(item, kind, index) || TransitionRowRefusal())
        return false;
    // Previewed on the effect row as the contents window's preset, kept
    // as one step, or taken off when it could not be placed.
    CTimelinePreset preset(ClipManager(), m_pContents, 3);
    if (!m_pDock->AddEffectUnitAtCursor(kind, index)) {
        preset.SetResult(1);
        ZE_MessageBoxOKById(6840, m_hWnd);
        return false;
    }
    return true;
}

bool CMainFrame::ShowTransitionPane(CZEItemData* item)
{
    int kind = 0, index = 0;
    if (!m_pContents || !TimelineWindow() || !ReadEffect(item, kind, index) || TransitionRowRefusal())
        return false;
    m_pContents->ShowTransitionPane(item);
    return true;
}

bool CMainFrame::ApplyTransitionEffect(CZEItemData* item, bool atStart)
{
    int kind = 0, index = 0;
    CZETrackWnd* window = TimelineWindow();
    if (!window || !ReadEffect(item, kind, index))
        return false;
    CZETrackListCtrl* row = window->GetActiveRow();
    CZETrackData* unit = row ? row->GetSelectedUnit() : nullptr;
    int text = LockOrMultiRefusal(window);
    // A selected clip takes it on the side; without one a selected
    // trans-filter is replaced by it.
    const bool clip = unit && !unit->IsBlank();
    const bool replace = !clip && window->GetSelectedTransFilter();
    if (!text && !clip && !replace)
        text = 6775;
    else if (!text && row->GetKind() == 1)
        text = 7521;
    if (text) {
        ZE_MessageBoxOKById(text, m_hWnd);
        return false;
    }
    CZEBackupBatch batch;
    if (replace)
        return window->ReplaceSelectedTransFilter(kind, index) != 0;
    return window->AddTransFilterToSelectedClip(kind, index, atStart) != nullptr;
}

void CMainFrame::RemoveAllClipFilters()
{
    if (CZETrackWnd* window = TimelineWindow()) {
        CZEBackupBatch batch;
        window->RemoveAllClipFilters();
    }
}

void CMainFrame::EditSelectedMediaUnit()
{
    CZEMediaDlg* bin = MediaBin();
    if (!bin || !m_pContents)
        return;
    const std::vector<CZEMediaData*> selected = bin->GetSelectedMedia();
    if (!selected.empty())
        m_pContents->EditContentsUnit(selected.front());
}
