// The edit data of an open edit: made by the clip manager at the edit start
// around the edit's attribute data (which it owns) and held by the clip edit
// anchor. It offers the parters the operations that change the edited item
// on the timeline, and the snapshots what they read and set of it. One
// class per edit kind (1 a media of the main contents, 2 a track clip, 3 a
// transition, 4 a trans-filter). UI thread.
#pragma once

#include <cstdint>

#include "ZEObjEditAttData.h"

class CVXIFObject;
class CZEClipEditParter;
class CZEClipMgr;
class CZEEIFFeatureUnit;
class CZETrackData;
struct CZEUndoTBKClipInfo;

class CZEObjEditData {
public:
    // Owns att (may be null for an edit the snapshots see alone).
    explicit CZEObjEditData(CZEObjEditAttData* att = nullptr) : m_pAttData(att) {}
    CZEObjEditData(const CZEObjEditData&) = delete;
    CZEObjEditData& operator=(const CZEObjEditData&) = delete;
    virtual ~CZEObjEditData() { delete m_pAttData; }

    // The edited item's name (null without one).
    virtual const VXWChar* GetName() { return m_pAttData ? m_pAttData->GetName() : nullptr; }
    // Moves a transition to begin at start; true when it moved.
    virtual bool MoveToStart(CZEClipEditParter* sender, int start) { return (void)sender, (void)start, false; }
    // Places a transition on (start, last) without telling the parters.
    virtual int PlaceOnRange(int start, int last) { return (void)start, (void)last, 0; }
    // Moves an edge (which 0 the start) to frame.
    virtual bool SetEdge(CZEClipEditParter* sender, int frame, int which)
    {
        return (void)sender, (void)frame, (void)which, false;
    }
    // Resizes a track clip (length -1: the clips after it follow).
    virtual int SetClipRange(CZEClipEditParter* sender, int length, bool notify)
    {
        return (void)sender, (void)length, (void)notify, 0;
    }
    virtual int Reserved() { return 0; }
    // Places a transition again from its row item.
    virtual int ApplyPlacement(CZEClipEditParter* sender) { return (void)sender, 0; }

    // --- What the snapshots read and set ---
    virtual CZETrackData* GetTrackItem() { return nullptr; }
    // The track and clip index of a track item.
    virtual CVXIFObject* GetTrack() { return nullptr; }
    virtual int GetClipIndex() { return -1; }
    virtual int GetPosition() { return 0; }
    virtual void GetSection(int& in, int& out) { in = out = 0; }
    // Moves the clip to position with the section; true when it changed.
    virtual bool MoveClip(int position, int in, int out) { return (void)position, (void)in, (void)out, false; }
    // A transition's or a transition filter's wrapper.
    virtual CZEEIFFeatureUnit* GetFeature() { return nullptr; }
    // Sets the feature's range (both frames inclusive); true when it changed.
    virtual bool SetRange(int first, int last) { return (void)first, (void)last, false; }
    virtual void Refresh() {}

    CZEObjEditAttData* GetAttData() const { return m_pAttData; }
    // The edited item's kind; 0 without attribute data.
    int GetEditKind() const { return m_pAttData ? m_pAttData->GetEditKind() : 0; }

protected:
    CZEObjEditAttData* m_pAttData; // owned
};

class CZEClipEditData : public CZEObjEditData {
public:
    using CZEObjEditData::CZEObjEditData;
};

// A track clip on a row of the clip manager's tracks.
class CZETClipEditData : public CZEObjEditData {
public:
    CZETClipEditData(CZETClipEditAttData* att, CZEClipMgr* mgr) : CZEObjEditData(att), m_pMgr(mgr) {}

    int SetClipRange(CZEClipEditParter* sender, int length, bool notify) override;
    bool SetEdge(CZEClipEditParter* sender, int frame, int which) override;
    // Sets the clip's length through the manager; tells the parters (32).
    virtual int SetClipLength(CZEClipEditParter* sender, int length, int extra);

    CZETrackData* GetTrackItem() override;
    CVXIFObject* GetTrack() override;
    int GetClipIndex() override;
    int GetPosition() override;
    void GetSection(int& in, int& out) override;
    bool MoveClip(int position, int in, int out) override;

    CZETClipEditAttData* ClipAtt() const { return static_cast<CZETClipEditAttData*>(m_pAttData); }

    int32_t m_nResult = 0;
    int32_t m_nPrevLength = 0;
    int32_t m_nPrevIn = 0;
    int32_t m_nPrevOut = 0;
    int64_t m_nPrevSeconds = 0;
    CZEUndoTBKClipInfo* m_pClipInfo = nullptr; // the timeline window's, not owned

private:
    CZEClipMgr* m_pMgr;
};

// The field kinds share what the snapshots use.
class CZEFieldEditData : public CZEObjEditData {
public:
    using CZEObjEditData::CZEObjEditData;
    CZEEIFFeatureUnit* GetFeature() override;
    bool SetRange(int first, int last) override;
};

class CZETransitionEditData : public CZEFieldEditData {
public:
    using CZEFieldEditData::CZEFieldEditData;
    bool MoveToStart(CZEClipEditParter* sender, int start) override;
    int PlaceOnRange(int start, int last) override;
    bool SetEdge(CZEClipEditParter* sender, int frame, int which) override;
    int ApplyPlacement(CZEClipEditParter* sender) override;
    // Resizes the transition on its row to (start, start + lastOffset),
    // telling the parters when notify; nonzero when the row took it.
    int SetLength(CZEClipEditParter* sender, int lastOffset, int notify);
    // The transition's values changed: its item and the parters follow.
    void NotifyChanged(CZEClipEditParter* sender, void* owner, int code);
    // The row follows a range with the same start (the snapshot's put back).
    bool SetRange(int first, int last) override;
};

class CZETransFilterEditData : public CZEFieldEditData {
public:
    using CZEFieldEditData::CZEFieldEditData;
};

// The edit data of record's kind (1 to 4) with its attribute data, which
// takes record; null for any other kind or no record (the caller keeps it).
CZEObjEditData* ZE_NewObjEditData(CZEClipEditAnchor* anchor, CZEObjEditModeData* record);
// Applies a parameter to the edited trans-filter (kind 4 only) and tells
// the other parters the timeline's notify code.
int ZE_ApplyEditParam(CZEObjEditData* edit, void* parameter, CZEClipEditParter* sender = nullptr);
