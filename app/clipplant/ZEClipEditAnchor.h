// The edit anchors. The clip edit anchor (one per clip manager) binds the
// windows that take part in the edit of one timeline or contents item (the
// parters) for the length of the edit: it holds the edit data, the snapshot
// taken at the start and the frame data over the preview, passes every
// change from one parter to the others, moves transitions and clip edges on
// the timeline on request and ends the edit. The preset anchor does the
// same, more simply, while a preset is edited; the timeline and the content
// library derive their own. Parters are not owned. UI thread.
#pragma once

#include <utility>

#include <cstdint>

#include "VXArray.h"
#include "ZEBackData.h"
#include "ZEObjEditData.h"
#include "ZEObjFrame.h"

class CVXIFObject;
class CZEClipEditAnchor;
class CZEClipMgr;
class CZEPreSetAnchor;

// A window that takes part in a clip edit.
class CZEClipEditParter {
public:
    virtual ~CZEClipEditParter() = default;
    // Appends itself to the anchor's parters (AddParter) and keeps the anchor.
    virtual void JoinEdit(CZEClipEditAnchor* anchor, CZEObjEditModeData* record) = 0;
    virtual void OnEditEnd(int result) = 0;
    virtual void OnEditBegin(CZEObjEditData* edit) = 0;
    // The item changed on the timeline or was restored.
    virtual void OnEditUpdate(int code) = 0;
    // Another parter changed a value of the item.
    virtual void OnEditValueChanged(int code) = 0;
    // Non-zero when the window finished the edit itself.
    virtual int TakeOverEnd(CZEClipEditAnchor* anchor) = 0;
};

// A window that takes part in a preset edit.
class CZEPreSetEditParter {
public:
    virtual ~CZEPreSetEditParter() = default;
    virtual void JoinPreset(CZEPreSetAnchor* anchor, int kind) = 0;
    virtual void OnPresetEnd(int result) = 0;
    // The engine object shown for the preset with its section (null: none).
    virtual CVXIFObject* GetPresetSource(int section[2], CZEObjFrameInfo* info, intptr_t extra) = 0;
    virtual void OnPresetUpdate(int code) = 0;
    virtual int TakeOverPresetEnd(CZEPreSetAnchor* anchor) = 0;
};

// Sets or clears the edit bit of the application state's document word and
// recomputes the undo and redo bits (nothing without an application state).
void ZE_SetEditOpenState(bool open);
// The edit bit after an edit ended: set while any anchor (clip edit or
// preset) still has an edit open, cleared otherwise.
void ZE_RefreshEditOpenState();

class CZEClipEditAnchor {
public:
    explicit CZEClipEditAnchor(CZEClipMgr* mgr);
    CZEClipEditAnchor(const CZEClipEditAnchor&) = delete;
    CZEClipEditAnchor& operator=(const CZEClipEditAnchor&) = delete;
    ~CZEClipEditAnchor();

    CZEClipMgr* GetClipMgr() const { return m_pMgr; }
    CZEObjEditData* GetEditData() const { return m_pEditData; }
    // The edited item's kind (0 without an edit).
    int GetEditKind() const { return m_pEditData ? m_pEditData->GetEditKind() : 0; }
    CZEClipEditParter* GetPrimaryParter() const { return m_pPrimary; }
    CZEBackDataMgr& GetBackDataMgr() { return m_backs; }
    CZEBackHandle* GetSnapshot() const { return m_pSnapshot; }
    CZEObjFrameData* GetFrameData() const { return m_pFrameData; }
    // Deletes the frame data (nothing without one); the caller tells the parters.
    void DeleteFrameData() { delete std::exchange(m_pFrameData, nullptr); }
    const CVXPTRArray<CZEClipEditParter>& GetParters() const { return m_parters; }

    // The edit start's steps (the clip manager's BeginClipEdit).
    void SetPrimaryParter(CZEClipEditParter* parter) { m_pPrimary = parter; }
    void SetEditData(CZEObjEditData* edit);
    void SetSnapshot(CZEBackHandle* handle) { m_pSnapshot = handle; }
    void AddParter(CZEClipEditParter* parter);
    // A parter that goes before the edit ends leaves the list.
    void RemoveParter(CZEClipEditParter* parter);

    void Reset();
    CZEObjEditData* GetEditDataOfKind(int kind) const;
    // Puts the edited item back to its state at the edit start; mode 1 a
    // media, 2 to 4 a track clip, 5 a transition, 6 a trans-filter.
    int RestoreFromSnapshot(CZEClipEditParter* sender, int mode);
    void NotifyPartersUpdate(CZEClipEditParter* sender, int code);
    void NotifyPartersChanged(CZEClipEditParter* sender, int code);
    void EndEdit(CZEClipEditParter* sender, int result);
    void FinishEdit(CZEClipEditParter* sender);
    // Takes info (deleted when no frame data is made).
    CZEObjFrameData* CreateFrameData(CZEClipEditParter* sender, CZEObjFrameInfo* info);
    // Ends the edit (result 0) when it no longer concerns the item at
    // (index, track) of kind; answers 0 then, the edited kind when it is
    // another kind, else whether it still edits the item.
    int CheckEditTarget(CZEClipEditParter* sender, int kind, int track, int index);
    int EndEditIfTarget(CZEClipEditParter* sender, int kind, int track, int index);
    bool MoveEditedTransition(CZEClipEditParter* sender, int start);
    int PlaceEditedTransition(int start, int last);
    bool SetEditedEdge(CZEClipEditParter* sender, int frame, int which);

private:
    // Moves the edited transition to (start, end exclusive); false when the
    // row has no room or refuses.
    bool PlaceTransition(int start, int end);
    template <class F> void ToParters(CZEClipEditParter* sender, bool primaryWhenSender, F call);

    CZEClipMgr* m_pMgr;
    CZEClipEditParter* m_pPrimary = nullptr;
    CZEObjEditData* m_pEditData = nullptr; // owned
    CZEBackDataMgr m_backs;
    CZEObjFrameData* m_pFrameData = nullptr; // owned
    CZEBackHandle* m_pSnapshot = nullptr;    // the snapshot manager's
    CVXPTRArray<CZEClipEditParter> m_parters;
};

class CZEPreSetAnchor {
public:
    explicit CZEPreSetAnchor(CZEClipMgr* mgr);
    CZEPreSetAnchor(const CZEPreSetAnchor&) = delete;
    CZEPreSetAnchor& operator=(const CZEPreSetAnchor&) = delete;
    virtual ~CZEPreSetAnchor();

    // Takes info (deleted when no frame data is made).
    virtual CZEObjFrameData* CreateFrameData(CZEPreSetEditParter* sender, CZEObjFrameInfo* info, intptr_t extra);
    virtual void Reset();

    int GetPresetKind() const { return m_nKind; }
    CZEObjFrameData* GetFrameData() const { return m_pFrameData; }
    // Deletes the frame data (nothing without one); the caller tells the parters.
    void DeleteFrameData() { delete std::exchange(m_pFrameData, nullptr); }
    const CVXPTRArray<CZEPreSetEditParter>& GetParters() const { return m_parters; }

    // Kind 0 is ignored.
    void BeginPreset(CZEPreSetEditParter* parter, int kind);
    // A window joining the open preset edit, and one that goes before it ends.
    void AddParter(CZEPreSetEditParter* parter);
    void RemoveParter(CZEPreSetEditParter* parter);
    void EndEdit(CZEPreSetEditParter* sender, int result);
    void NotifyPartersChanged(CZEPreSetEditParter* sender, int code);
    CZEObjFrameData* MakeFrameData(CZEPreSetEditParter* sender, CZEObjFrameInfo* info, CVXIFObject* source,
                                   const int section[2]);

    // Set by the derived anchors (and the clip manager's timeline select).
    void* m_pSelected = nullptr;
    int32_t m_nItemIndex = -1;
    void* m_pSecond = nullptr;
    CVXIFObject* m_pObject = nullptr; // released on reset for kind 2
    CZEPreSetEditParter* m_pPrimary = nullptr;

protected:
    int32_t m_nKind = 0;
    CZEClipMgr* m_pMgr;
    CZEObjFrameData* m_pFrameData = nullptr; // owned
    CVXPTRArray<CZEPreSetEditParter> m_parters;
};
