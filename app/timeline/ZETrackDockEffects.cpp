// The dock's effect commands: they hold the automatic backup in an edit
// batch and hand the work to the timeline window.
#include "ZEAutoBackup.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZEObjEditAttData.h"
#include "ZEObjEditData.h"
#include "ZETrackData.h"
#include "ZETrackItem.h"
#include "ZETrackDockWnd.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"

CZEEIFFilter* CZETrackDockWnd::AddEffectToSelectedClip(int kind, int index)
{
    CZETrackWnd* window = GetTrackWnd();
    if (!window)
        return nullptr;
    CZEBackupBatch batch;
    // Without a previewed preset to commit, the addition is recorded here.
    if (window->GetPresetAnchor()->GetMode() != 0)
        return window->AddEffectToSelectedClip(kind, index);
    return window->AddEffectToSelectedClipRecorded(kind, index);
}

CZETrackData* CZETrackDockWnd::GetSelectedClip() const
{
    CZETrackWnd* window = GetTrackWnd();
    CZETrackListCtrl* row = window ? window->GetActiveRow() : nullptr;
    CZETrackData* unit = row ? row->GetSelectedUnit() : nullptr;
    return unit && !unit->IsBlank() ? unit : nullptr;
}

namespace {

// The active row, the selected clip and its index on the row; false without
// a clip there.
bool SelectedClipOnRow(const CZETrackDockWnd& dock, CZETrackListCtrl*& row, CZETrackData*& unit, int& index)
{
    CZETrackWnd* window = dock.GetTrackWnd();
    row = window ? window->GetActiveRow() : nullptr;
    unit = row ? row->GetSelectedUnit() : nullptr;
    index = unit && !unit->IsBlank() ? row->IndexOfUnit(unit) : -1;
    return index >= 0 && window->GetManager();
}

} // namespace

int CZETrackDockWnd::GetSelectedClipStart() const
{
    CZETrackListCtrl* row = nullptr;
    CZETrackData* unit = nullptr;
    int index = -1;
    if (!SelectedClipOnRow(*this, row, unit, index))
        return -1;
    const CZETrackItem* item = row->GetTrackItem(index);
    return item ? item->m_nStart : -1;
}

int CZETrackDockWnd::GetSelectedClipLength() const
{
    CZETrackListCtrl* row = nullptr;
    CZETrackData* unit = nullptr;
    int index = -1;
    if (!SelectedClipOnRow(*this, row, unit, index))
        return 0;
    const CZETrackItem* item = row->GetTrackItem(index);
    return item ? item->GetLength() : 0;
}

int CZETrackDockWnd::MoveClipFilter(int from, int to)
{
    CZETrackListCtrl* row = nullptr;
    CZETrackData* unit = nullptr;
    int index = -1;
    if (!SelectedClipOnRow(*this, row, unit, index) || !unit->m_pFilters || from < 0 ||
        from >= unit->m_pFilters->GetCount())
        return 0;
    CZEBackupBatch batch;
    const int done = GetTrackWnd()->GetManager()->MoveClipFilter(row->GetEngineTrack(), index, unit, from, to);
    row->InvalidateItem(index);
    return done;
}

int CZETrackDockWnd::RemoveClipFilterAt(int at)
{
    CZETrackListCtrl* row = nullptr;
    CZETrackData* unit = nullptr;
    int index = -1;
    if (!SelectedClipOnRow(*this, row, unit, index) || !unit->m_pFilters || at < 0 ||
        at >= unit->m_pFilters->GetCount())
        return 0;
    CZEBackupBatch batch;
    GetTrackWnd()->GetManager()->RemoveClipFilter(row->GetEngineTrack(), index, unit, at);
    row->InvalidateItem(index);
    return 1;
}

CZEEIFTransition* CZETrackDockWnd::AddEffectUnitAtCursor(int kind, int index)
{
    CZETrackWnd* window = GetTrackWnd();
    if (!window || window->GetActiveIndex() < 0 || !window->GetActiveEffectRow())
        return nullptr;
    CZEBackupBatch batch;
    const int at = window->AddTEffectAtPos(kind, index, GetCursor());
    CZEClipTrack* track = at >= 0 && window->GetManager()
                              ? window->GetManager()->GetClipTrack(0, window->GetActiveIndex())
                              : nullptr;
    return track ? track->GetTransition(at) : nullptr;
}

int CZETrackDockWnd::GetFrameLimit() const
{
    CZETrackWnd* window = GetTrackWnd();
    CZETrackRulerWnd* ruler = window ? window->GetRuler() : nullptr;
    return ruler ? ruler->GetMaxFrames() : GetTimelineLength();
}

bool CZETrackDockWnd::ResizeSelectedTransition(int start, int last)
{
    // The selected one, or the one the cursor's addition put at start.
    CZETrackWnd* window = GetTrackWnd();
    CZEClipTrack* track = window && window->GetManager()
                              ? window->GetManager()->GetClipTrack(window->GetActiveKind(), window->GetActiveIndex())
                              : nullptr;
    for (int index = 0; track && index < track->m_transitions.GetCount(); ++index)
        if (track->GetTransition(index)->GetSectionStart() == start)
            return ResizeTransition(window->GetActiveKind(), window->GetActiveIndex(), index, last - start);
    return false;
}

bool CZETrackDockWnd::ResizeTransition(int trackKind, int row, int index, int lastOffset)
{
    CZETrackWnd* window = GetTrackWnd();
    if (!window)
        return false;
    CZEBackupBatch batch;
    return window->ApplyTransitionRange(trackKind, row, index, lastOffset, 1) != 0;
}

bool CZETrackDockWnd::ApplyTransFilterParam(int trackKind, int row, int index, void* parameter, int& code)
{
    code = 0;
    CZETrackWnd* window = GetTrackWnd();
    if (!window)
        return false;
    CZEBackupBatch batch;
    return window->ApplyTransFilterParam(trackKind, row, index, parameter, code);
}

namespace {

// The dock's preset edit partner: a preview ended by its taker is kept as
// one undo step (the take-over), any end clears the clip's mark and an
// end with a non-zero result takes the previewed filter off again.
class CZETrackDockPresetParter final : public CZEPreSetEditParter {
public:
    explicit CZETrackDockPresetParter(CZETrackDockWnd* dock) : m_pDock(dock) {}
    void JoinPreset(CZEPreSetAnchor* anchor, int kind) override { (void)anchor, (void)kind; }
    void OnPresetEnd(int result) override
    {
        if (CZETrackWnd* window = m_pDock->GetTrackWnd()) {
            CZEBackupBatch batch;
            window->EndPresetTarget(result != 0);
        }
    }
    // A frame over the player for an effect tried on the selected clip
    // (kind 2): the clip's picture over its own frames.
    CVXIFObject* GetPresetSource(int section[2], CZEObjFrameInfo* info, intptr_t extra) override
    {
        (void)info, (void)extra;
        CZETrackListCtrl* row = nullptr;
        CZETrackData* unit = nullptr;
        int index = -1;
        if (!SelectedClipOnRow(*m_pDock, row, unit, index) || !unit->m_pMedia)
            return nullptr;
        const CZETrackItem* item = row->GetTrackItem(index);
        section[0] = 0;
        section[1] = item ? item->GetLength() : 0;
        return unit->m_pMedia->m_pProducer;
    }
    void OnPresetUpdate(int code) override { (void)code; }
    int TakeOverPresetEnd(CZEPreSetAnchor* anchor) override
    {
        (void)anchor;
        CZETrackWnd* window = m_pDock->GetTrackWnd();
        return window ? window->CommitPresetTarget() : 0;
    }

private:
    CZETrackDockWnd* m_pDock;
};

// The dock's clip edit partner: the primary parter of the edits the
// timeline window begins, joining a trans-filter's edit begun elsewhere;
// it hands the edit's changes and its end to the window.
class CZETrackDockEditParter final : public CZEClipEditParter {
public:
    explicit CZETrackDockEditParter(CZETrackDockWnd* dock) : m_pDock(dock) {}
    ~CZETrackDockEditParter() override
    {
        if (m_pAnchor)
            m_pAnchor->RemoveParter(this);
    }
    void JoinEdit(CZEClipEditAnchor* anchor, CZEObjEditModeData* record) override
    {
        (void)record;
        if (!anchor || anchor->GetEditKind() != 4)
            return;
        anchor->AddParter(this);
        m_pAnchor = anchor;
    }
    void OnEditEnd(int result) override
    {
        (void)result;
        m_pAnchor = nullptr;
    }
    void OnEditBegin(CZEObjEditData* edit) override
    {
        CZEObjEditAttData* att = edit ? edit->GetAttData() : nullptr;
        m_pAnchor = att ? att->GetAnchor() : nullptr;
        // A trans-filter's form goes into its record before the snapshot
        // keeps it and the pane shows it.
        if (edit && edit->GetEditKind() == 4) {
            CZEEditParam describe;
            ZE_ApplyEditParam(edit, &describe);
        }
    }
    void OnEditUpdate(int code) override
    {
        if (CZETrackWnd* window = m_pDock->GetTrackWnd())
            window->OnEditUpdate(code);
    }
    void OnEditValueChanged(int code) override { (void)code; }
    int TakeOverEnd(CZEClipEditAnchor* anchor) override
    {
        CZETrackWnd* window = m_pDock->GetTrackWnd();
        if (!window)
            return 0;
        CZEBackupBatch batch;
        return window->OnEditTakeOver(anchor);
    }

private:
    CZETrackDockWnd* m_pDock;
    CZEClipEditAnchor* m_pAnchor = nullptr; // while an edit it takes part in runs
};

} // namespace

std::unique_ptr<CZEClipEditParter> ZE_MakeTrackDockEditParter(CZETrackDockWnd* dock)
{
    return std::make_unique<CZETrackDockEditParter>(dock);
}

std::unique_ptr<CZEPreSetEditParter> ZE_MakeTrackDockPresetParter(CZETrackDockWnd* dock)
{
    return std::make_unique<CZETrackDockPresetParter>(dock);
}
