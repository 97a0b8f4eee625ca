// Edit snapshots: when an edit of a timeline item starts, the back-data
// manager keeps the item's state (kind 2 a track clip's place and filters,
// 3 a transition's range, 4 a transition filter's range) so that applying the
// snapshot restores it; the answer's bits say what changed. The manager owns
// its snapshots and their handles until it is cleared. UI thread.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "ZEItemData.h"
#include "ZEObjEditData.h"
#include "ZEValueData.h"

class CZEBackDataMgr;
class CZEClipPlant;
class CZEEIFFeatureUnit;
class CZETrackData;

class CZEBackData : public CQFObject {
public:
    explicit CZEBackData(CZEBackDataMgr* manager) : m_pManager(manager) {}
    virtual int GetKind() const = 0;
    virtual int Take(CZEObjEditData* edit) = 0;
    virtual int Apply(int mode, CZEObjEditData* edit) = 0;

    CZEBackDataMgr* m_pManager;
};

class CZEFilterBackData : public CQFObject {
public:
    int32_t m_nCategory = -1;
    int32_t m_nId = -1;
    CZEValueData m_values;
};

class CZEClipFilterBackData : public CQFObject {
public:
    CZEObjArray m_filters; // of CZEFilterBackData
};

class CZETClipBackData : public CZEBackData {
public:
    using CZEBackData::CZEBackData;
    ~CZETClipBackData() override { delete m_pFilters; }
    int GetKind() const override { return 2; }
    int Take(CZEObjEditData* edit) override;
    // Modes 2 attributes, 3 filters, 4 both.
    int Apply(int mode, CZEObjEditData* edit) override;

    int32_t m_nUnitValueA = 0;
    int32_t m_nPosition = 0;
    int32_t m_nState = -1;
    int32_t m_section[2] = {0, 0};
    int32_t m_nUnitValueB = 0;
    CZEClipFilterBackData* m_pFilters = nullptr; // owned
    // The clip's level (dB) and mute at the edit start; put back by modes 2
    // and 4 when the clip has a unit.
    int32_t m_nLevel = 0;
    int32_t m_nMute = 0;
    bool m_bHasLevel = false;

private:
    void Reset();
};

// Kinds 3 and 4 keep a range (end one past the last frame).
class CZETransitionBackData : public CZEBackData {
public:
    using CZEBackData::CZEBackData;
    int GetKind() const override { return 3; }
    int Take(CZEObjEditData* edit) override;
    // Mode 5: 8 when the range is unchanged, else 11 or 9.
    int Apply(int mode, CZEObjEditData* edit) override;

    int32_t m_nStart = 0;
    int32_t m_nEnd = 0;
    CZEValueData m_values;
};

class CZETransFilterBackData : public CZEBackData {
public:
    using CZEBackData::CZEBackData;
    int GetKind() const override { return 4; }
    int Take(CZEObjEditData* edit) override;
    // Mode 6: 0 when the range and form are unchanged, else 3 when the
    // timeline put them back.
    int Apply(int mode, CZEObjEditData* edit) override;

    int32_t m_nStart = 0;
    int32_t m_nEnd = 0;
    int32_t m_nPosState = -1; // -1: the form was not known
};

struct CZEBackHandle {
    int32_t index;
    CZEBackData* data; // not owned
};

class CZEBackDataMgr {
public:
    explicit CZEBackDataMgr(CZEClipPlant* plant) : m_pPlant(plant) {}
    CZEBackDataMgr(const CZEBackDataMgr&) = delete;
    CZEBackDataMgr& operator=(const CZEBackDataMgr&) = delete;
    virtual ~CZEBackDataMgr() { Clear(); }

    // Null for no edit, a kind outside 2..4 or a failed snapshot.
    CZEBackHandle* Take(int kind, CZEObjEditData* edit);
    void Clear();
    int GetCount() const { return m_data.GetCount(); }

    CZEClipPlant* m_pPlant;

private:
    CVXOBJArray<CZEBackData> m_data;
    CVXPTRArray<CZEBackHandle> m_handles;
};

// The handle's snapshot when it is of kind; else null.
CZEBackData* ZE_GetBackDataOfKind(int kind, CZEBackHandle* handle);
