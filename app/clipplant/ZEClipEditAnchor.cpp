/*
 * Keeps the windows that share one open edit in step and closes the edit for all of them. A change
 * enters through one window, the sender; the anchor applies it to the timeline or the frame data,
 * then tells the listed parters and last the primary one. Ending runs in a fixed order: offer the
 * take-over, tell the parters, reset, then recompute the application's edit bit. That bit is
 * shared by both anchor types, so each live anchor is kept in a file-level list that is scanned
 * when an edit ends.
 */
#include "ZEClipEditAnchor.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "VXInterface.h"
#include "ZEAppState.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEEIFClipUnit.h"
#include "ZEEIFWrappers.h"

namespace {

// Null when there is no application state or it is of another type; ZE_SetEditOpenState then does
// nothing.
CZEAppState* AppState() { return dynamic_cast<CZEAppState*>(ZE_GetAppStateWords()); }

// Whether the application state asks to skip the take-over step (closing).
bool SkipsTakeOver()
{
    // Without application state the answer is false, so the take-over is still offered.
    const CZEAppStateWords* words = ZE_GetAppStateWords();
    return words && (words->GetProcessFlags() & ZE_PROCESS_CLOSING);
}

// A rectangle frame data for frame kind 2, a polygon one for 3; else info is
// deleted and null answered.
CZEObjFrameData* NewFrameData(CZEObjFrameInfo* info, const int section[2], ui::SIZE unitSize)
{
    switch (info->GetFrameKind()) {
    case 2: return new CZERectFrameData(info, section, unitSize);
    case 3: return new CZEPolyFrameData(info, section, unitSize);
    default: delete info; return nullptr;
    }
}

// Every live anchor, so the end of one edit can tell whether another stays
// open (UI thread).
std::vector<const CZEClipEditAnchor*> g_clipAnchors;
std::vector<const CZEPreSetAnchor*> g_presetAnchors;

template <class T> void Forget(std::vector<const T*>& anchors, const T* anchor)
{
    anchors.erase(std::remove(anchors.begin(), anchors.end(), anchor), anchors.end());
}

} // namespace

// Both lists are scanned because a preset edit may still be open when a clip edit ends, and the
// other way round.
void ZE_RefreshEditOpenState()
{
    const bool open =
        std::any_of(g_clipAnchors.begin(), g_clipAnchors.end(), [](auto* a) { return a->GetEditKind() != 0; }) ||
        std::any_of(g_presetAnchors.begin(), g_presetAnchors.end(), [](auto* a) { return a->GetPresetKind() != 0; });
    ZE_SetEditOpenState(open);
}

void ZE_SetEditOpenState(bool open)
{
    CZEAppState* state = AppState();
    if (!state)
        return;
    // The edit bit goes into exactly one of the two masks, set or clear. Undo and redo are
    // recomputed afterwards, so that they see the new word.
    state->ChangeState(ZE_WORD_DOCUMENT, open ? ZE_DOC_EDIT_OPEN : 0, open ? 0 : ZE_DOC_EDIT_OPEN);
    state->UpdateUndoRedoState();
}

// --- Clip edit anchor ---

CZEClipEditAnchor::CZEClipEditAnchor(CZEClipMgr* mgr) : m_pMgr(mgr), m_backs(mgr ? mgr->GetPlant() : nullptr)
{
    g_clipAnchors.push_back(this);
}

// The anchor leaves the list before its data goes, so a later scan in ZE_RefreshEditOpenState
// cannot reach a dead pointer.
CZEClipEditAnchor::~CZEClipEditAnchor()
{
    Forget(g_clipAnchors, static_cast<const CZEClipEditAnchor*>(this));
    Reset();
}

void CZEClipEditAnchor::SetEditData(CZEObjEditData* edit)
{
    // Setting the same edit data again must not delete it, or the field would be left dangling.
    if (edit != m_pEditData)
        delete m_pEditData;
    m_pEditData = edit;
}

void CZEClipEditAnchor::AddParter(CZEClipEditParter* parter)
{
    if (parter && m_parters.GetIndex(parter) < 0)
        m_parters.Add(parter);
}

void CZEClipEditAnchor::RemoveParter(CZEClipEditParter* parter)
{
    const int index = m_parters.GetIndex(parter);
    if (index >= 0)
        m_parters.TakeAt(index);
    // The primary parter is held apart from the list, so it has to be cleared even when the parter
    // was never added.
    if (m_pPrimary == parter)
        m_pPrimary = nullptr;
}

// Tells nobody: EndEdit notifies the parters first, while the edit data still exists. The snapshot
// handle belongs to m_backs, so the pointer is dropped before Clear destroys what it points to.
void CZEClipEditAnchor::Reset()
{
    delete std::exchange(m_pFrameData, nullptr);
    delete std::exchange(m_pEditData, nullptr);
    m_pPrimary = nullptr;
    m_pSnapshot = nullptr;
    m_parters.RemoveAll();
    m_backs.Clear();
}

CZEObjEditData* CZEClipEditAnchor::GetEditDataOfKind(int kind) const
{
    return m_pEditData && GetEditKind() == kind ? m_pEditData : nullptr;
}

// Calls the listed parters except the sender, then the primary. With primaryWhenSender the primary
// is called even if it is the sender, which EndEdit uses so that the primary also hears of an end
// it asked for itself.
template <class F> void CZEClipEditAnchor::ToParters(CZEClipEditParter* sender, bool primaryWhenSender, F call)
{
    // A parter may leave the list while it is told: walk a copy.
    CVXPTRArray<CZEClipEditParter> parters;
    for (int i = 0; i < m_parters.GetCount(); ++i)
        parters.Add(m_parters[i]);
    CZEClipEditParter* primary = m_pPrimary;
    for (int i = 0; i < parters.GetCount(); ++i)
        if (parters[i] != sender)
            call(parters[i]);
    if (primary && (primaryWhenSender || primary != sender))
        call(primary);
}

int CZEClipEditAnchor::RestoreFromSnapshot(CZEClipEditParter* sender, int mode)
{
    if (!m_pSnapshot)
        return 0;
    int result = 0;
    const int kind = GetEditKind();
    // A track clip (kind 2) accepts modes 2 to 4 only; other kinds pass the mode on to the
    // snapshot. Mode 5 on a track clip therefore yields 0, yet the parters still get
    // OnEditUpdate(0). The preview is redrawn only for a non-zero result.
    if (kind == 2 ? (mode >= 2 && mode <= 4) : kind != 0)
        result = m_pSnapshot->data ? m_pSnapshot->data->Apply(mode, m_pEditData) : 0;
    ToParters(sender, false, [result](CZEClipEditParter* p) { p->OnEditUpdate(result); });
    CZEClipPlant* plant = m_pMgr ? m_pMgr->GetPlant() : nullptr;
    if (result != 0 && plant && !plant->IsRefreshLocked() && plant->GetEngine())
        plant->GetEngine()->RefreshPreview(0, 0, 0);
    return result;
}

void CZEClipEditAnchor::NotifyPartersUpdate(CZEClipEditParter* sender, int code)
{
    ToParters(sender, false, [code](CZEClipEditParter* p) { p->OnEditUpdate(code); });
}

void CZEClipEditAnchor::NotifyPartersChanged(CZEClipEditParter* sender, int code)
{
    ToParters(sender, false, [code](CZEClipEditParter* p) { p->OnEditValueChanged(code); });
    // Comes after the calls, so that parters can still read the changes while they are being told.
    if (m_pFrameData && m_pFrameData->m_pInfo)
        m_pFrameData->m_pInfo->ResetChanges();
}

void CZEClipEditAnchor::EndEdit(CZEClipEditParter* sender, int result)
{
    if (!m_pEditData || GetEditKind() == 0)
        return;
    // Result 0 leaves the outcome open: the parters are asked in list order until one answers
    // non-zero, and the primary is asked only if none did. Any other result skips this step.
    if (result == 0 && !SkipsTakeOver()) {
        bool taken = false;
        for (int i = 0; i < m_parters.GetCount() && !taken; ++i)
            taken = m_parters[i]->TakeOverEnd(this) != 0;
        if (!taken && m_pPrimary)
            m_pPrimary->TakeOverEnd(this);
    }
    ToParters(sender, true, [result](CZEClipEditParter* p) { p->OnEditEnd(result); });
    Reset();
    // Must follow Reset: until the edit data is gone, the scan would count this anchor as open and
    // leave the bit set.
    ZE_RefreshEditOpenState();
}

void CZEClipEditAnchor::FinishEdit(CZEClipEditParter* sender)
{
    int result = 0;
    // Only a contents item (kind 1) takes its result from the contents; other kinds end with 0 and
    // so go through the take-over.
    if (GetEditKind() == 1 && m_pMgr && m_pMgr->GetContents())
        result = m_pMgr->GetContents()->GetEditResult();
    EndEdit(sender, result);
}

CZEObjFrameData* CZEClipEditAnchor::CreateFrameData(CZEClipEditParter* sender, CZEObjFrameInfo* info)
{
    const int kind = GetEditKind();
    if (!info)
        return nullptr;
    // Only kinds 1 and 2 get past this check, which the cast of the attached data below relies on.
    if (!m_pEditData || (kind != 1 && kind != 2)) {
        delete info;
        return nullptr;
    }
    auto* att = static_cast<CZEClipObjEditAttData*>(m_pEditData->GetAttData());
    CZEEIFClipUnit* unit = att->GetUnitEIF();
    ui::SIZE size {-1, -1};
    if (!(info->m_nStyle & ZE_FRAME_NO_UNIT_SIZE)) {
        int width = 0, height = 0;
        if (unit)
            unit->GetPictureSize(width, height);
        size = {width, height};
    }
    int section[2] = {0, 0};
    if (unit) {
        int in = 0, out = 0;
        unit->GetSection(in, out);
        // The unit's out frame is inclusive and the section's end is not: in 10, out 59 gives {0,
        // 50}. A media record starting at 100 then shifts it to {100, 150}.
        section[1] = out - in + 1;
    }
    // A media's clip the timeline shows is framed over its own frames there.
    if (auto* media = kind == 1 ? dynamic_cast<CZEClipEditModeData*>(att->GetRecord()) : nullptr) {
        section[0] += media->m_nStart;
        section[1] += media->m_nStart;
    }
    CZEObjFrameData* data = NewFrameData(info, section, size);
    CZEObjFrameData* old = std::exchange(m_pFrameData, data);
    // The old frame data is deleted only after the parters have been told, so a pointer they still
    // hold stays valid during the call. The two are equal only when both are null, and then there
    // is nothing to tell.
    if (old != data)
        NotifyPartersChanged(sender, 1);
    delete old;
    return data;
}

int CZEClipEditAnchor::CheckEditTarget(CZEClipEditParter* sender, int kind, int track, int index)
{
    if (!m_pEditData)
        return 0;
    const int edited = GetEditKind();
    if (edited != kind || edited == 0)
        return edited;
    if (!m_pEditData->GetAttData()->IsEditing(index, track)) {
        // Result 0 gives the parters the chance to take over the end, unlike EndEditIfTarget,
        // which passes 1.
        EndEdit(sender, 0);
        return 0;
    }
    return 1;
}

int CZEClipEditAnchor::EndEditIfTarget(CZEClipEditParter* sender, int kind, int track, int index)
{
    if (m_pEditData && kind != 0 && GetEditKind() == kind && m_pEditData->GetAttData()->IsEditing(index, track))
        EndEdit(sender, 1);
    return 0;
}

// The end is exclusive. A negative slot or index means refusal, and the edit data is then left
// alone; only after a successful move does SetPlace record the new start and index, so that later
// steps address the transition where it now lies.
bool CZEClipEditAnchor::PlaceTransition(int start, int end)
{
    CZETimelineSeam* timeline = m_pMgr ? m_pMgr->GetTimeline() : nullptr;
    if (GetEditKind() != 3 || !timeline)
        return false;
    auto* att = static_cast<CZETransitionEditAttData*>(m_pEditData->GetAttData());
    CZEEIFFeatureUnit* transition = att->GetFeature();
    const int trackKind = att->GetSecondInfo();
    const int row = att->GetFirstInfo();
    const int slot = timeline->FindFreeSlot(trackKind, row, start, end, transition);
    if (slot < 0)
        return false;
    const int index = timeline->MoveEffectUnit(trackKind, row, transition, slot, start, end);
    if (index < 0)
        return false;
    timeline->RefreshAfterEdit(trackKind, row, true);
    att->SetPlace(start, index);
    return true;
}

bool CZEClipEditAnchor::MoveEditedTransition(CZEClipEditParter* sender, int start)
{
    if (GetEditKind() != 3)
        return false;
    auto* att = static_cast<CZETransitionEditAttData*>(m_pEditData->GetAttData());
    // The section is inclusive and its length is kept: a transition over 20 to 29 moved to 50 is
    // placed as (50, 60), ten frames.
    int in = 0, out = 0;
    if (CZEEIFFeatureUnit* transition = att->GetFeature())
        transition->GetSection(in, out);
    if (!PlaceTransition(start, start + (out - in) + 1))
        return false;
    NotifyPartersUpdate(sender, 1);
    return true;
}

// Takes an inclusive last frame, so 40 to 49 is placed as (40, 50). Unlike MoveEditedTransition it
// sends the parters no update.
int CZEClipEditAnchor::PlaceEditedTransition(int start, int last)
{
    PlaceTransition(start, last + 1);
    return 0;
}

bool CZEClipEditAnchor::SetEditedEdge(CZEClipEditParter* sender, int frame, int which)
{
    CZETimelineSeam* timeline = m_pMgr ? m_pMgr->GetTimeline() : nullptr;
    const int kind = GetEditKind();
    if (!timeline || (kind != 2 && kind != 3))
        return false;
    CZEObjEditAttData* att = m_pEditData->GetAttData();
    if (kind == 3) {
        auto* field = static_cast<CZEFieldEditAttData*>(att);
        const int index = att->GetItemIndex();
        if (!timeline->SetTransitionEdge(field->GetSecondInfo(), field->GetFirstInfo(), index, frame, which))
            return false;
        NotifyPartersUpdate(sender, 2);
        return true;
    }
    auto* clip = static_cast<CZETClipEditAttData*>(att);
    // The current section is read first so that only one edge changes: with 100 to 200, frame 180
    // and which 1, the timeline gets 100 to 180. A which of 0 moves the start, any other value the
    // end.
    int section[2] = {0, 0};
    clip->GetSection(section);
    section[which == 0 ? 0 : 1] = frame;
    CZETClipEditModeData* record = clip->GetClipRecord();
    if (!timeline->SetClipSection(record->m_nTrackKind, record->m_nRow, clip->m_nIndex, section[0], section[1]))
        return false;
    timeline->RefreshAfterEdit(record->m_nTrackKind, record->m_nRow, false);
    CZEClipPlant* plant = m_pMgr->GetPlant();
    if (plant && !plant->IsRefreshLocked() && plant->GetEngine())
        plant->GetEngine()->RefreshPreview(0, 0, 0);
    NotifyPartersUpdate(sender, 0x30);
    return true;
}

// --- Preset anchor ---

CZEPreSetAnchor::CZEPreSetAnchor(CZEClipMgr* mgr) : m_pMgr(mgr) { g_presetAnchors.push_back(this); }

CZEPreSetAnchor::~CZEPreSetAnchor()
{
    Forget(g_presetAnchors, static_cast<const CZEPreSetAnchor*>(this));
    delete m_pFrameData;
}

void CZEPreSetAnchor::BeginPreset(CZEPreSetEditParter* parter, int kind)
{
    // Kind 0 means that no preset is open, so accepting it would set the edit bit with nothing to
    // end.
    if (kind == 0)
        return;
    m_nKind = kind;
    if (parter && m_parters.GetIndex(parter) < 0)
        m_parters.Add(parter);
    ZE_SetEditOpenState(true);
}

void CZEPreSetAnchor::AddParter(CZEPreSetEditParter* parter)
{
    if (parter && m_parters.GetIndex(parter) < 0)
        m_parters.Add(parter);
}

void CZEPreSetAnchor::RemoveParter(CZEPreSetEditParter* parter)
{
    const int index = m_parters.GetIndex(parter);
    if (index >= 0)
        m_parters.TakeAt(index);
    if (m_pPrimary == parter)
        m_pPrimary = nullptr;
}

void CZEPreSetAnchor::NotifyPartersChanged(CZEPreSetEditParter* sender, int code)
{
    // Walks a copy, since a parter may remove itself while it is told. The primary is read after
    // the loop, so one that RemoveParter cleared meanwhile is not called.
    CVXPTRArray<CZEPreSetEditParter> parters;
    for (int i = 0; i < m_parters.GetCount(); ++i)
        parters.Add(m_parters[i]);
    for (int i = 0; i < parters.GetCount(); ++i)
        if (parters[i] != sender)
            parters[i]->OnPresetUpdate(code);
    if (m_pPrimary && m_pPrimary != sender)
        m_pPrimary->OnPresetUpdate(code);
    if (m_pFrameData && m_pFrameData->m_pInfo)
        m_pFrameData->m_pInfo->ResetChanges();
}

void CZEPreSetAnchor::EndEdit(CZEPreSetEditParter* sender, int result)
{
    if (m_nKind == 0)
        return;
    // The frame data goes first, while the kind is still set. The field is already null when the
    // parters are told, so they find no frame data on the anchor.
    if (m_pFrameData) {
        delete std::exchange(m_pFrameData, nullptr);
        NotifyPartersChanged(sender, 1);
    }
    if (result == 0 && !SkipsTakeOver()) {
        bool taken = false;
        for (int i = 0; i < m_parters.GetCount() && !taken; ++i)
            taken = m_parters[i]->TakeOverPresetEnd(this) != 0;
        if (!taken && m_pPrimary)
            m_pPrimary->TakeOverPresetEnd(this);
    }
    // Copied after the take-over, so a parter that left the list during it is not told of the end.
    CVXPTRArray<CZEPreSetEditParter> parters;
    for (int i = 0; i < m_parters.GetCount(); ++i)
        parters.Add(m_parters[i]);
    CZEPreSetEditParter* primary = m_pPrimary;
    for (int i = 0; i < parters.GetCount(); ++i)
        if (parters[i] != sender)
            parters[i]->OnPresetEnd(result);
    if (primary)
        primary->OnPresetEnd(result);
    // A virtual call, so a derived anchor's own Reset runs here. The kind must be back to 0 before
    // the edit bit is recomputed.
    Reset();
    ZE_RefreshEditOpenState();
}

CZEObjFrameData* CZEPreSetAnchor::CreateFrameData(CZEPreSetEditParter* sender, CZEObjFrameInfo* info, intptr_t extra)
{
    if (m_nKind != 2 || !m_pPrimary || !info) {
        delete info;
        return nullptr;
    }
    // Starts at -1, -1 and is filled in by the primary parter if it has a section to give.
    int section[2] = {-1, -1};
    CVXIFObject* source = m_pPrimary->GetPresetSource(section, info, extra);
    if (!source) {
        delete info;
        return nullptr;
    }
    return MakeFrameData(sender, info, source, section);
}

// Takes info on every path. The size stays -1, -1 when the style asks for no unit size or there is
// no engine to ask for the resolution.
CZEObjFrameData* CZEPreSetAnchor::MakeFrameData(CZEPreSetEditParter* sender, CZEObjFrameInfo* info,
                                                CVXIFObject* source, const int section[2])
{
    if (m_nKind == 0 || !info || !source) {
        delete info;
        return nullptr;
    }
    ui::SIZE size {-1, -1};
    CVXInterface* engine = m_pMgr ? m_pMgr->Engine() : nullptr;
    if (!(info->m_nStyle & ZE_FRAME_NO_UNIT_SIZE) && engine) {
        int width = 0, height = 0;
        engine->GetClipResolution(source, &width, &height);
        size = {width, height};
    }
    CZEObjFrameData* data = NewFrameData(info, section, size);
    // For an unsupported frame kind NewFrameData has already deleted info. The previous frame data
    // stays in place here, while the clip anchor drops its old one in that case.
    if (!data)
        return nullptr;
    delete std::exchange(m_pFrameData, data);
    NotifyPartersChanged(sender, 1);
    return data;
}

void CZEPreSetAnchor::Reset()
{
    // The release depends on the kind, so this has to run before m_nKind is cleared. For other
    // kinds the object is only forgotten.
    if (m_nKind == 2 && m_pObject && m_pMgr && m_pMgr->Engine())
        m_pMgr->Engine()->ReleaseObject(&m_pObject);
    m_pObject = nullptr;
    delete std::exchange(m_pFrameData, nullptr);
    m_pPrimary = nullptr;
    m_pSelected = nullptr;
    m_nItemIndex = -1;
    m_pSecond = nullptr;
    m_nKind = 0;
    m_parters.RemoveAll();
}
