// The program's internal clipboard: at most one record (kinds 1 media item, 2
// track clip, 3 transition, 4 media items, 5 key-frame values, 6 transition
// filter, 7 multi-selection); a copy replaces it, a failed copy leaves it
// empty. A record keeps a private copy and makes a fresh item for each paste.
// The main frame owns the clipboard (with the clip manager as its context)
// and registers it as the program's clipboard query. UI thread.
#pragma once

#include <cstdint>

#include "ZEClipMgr.h"
#include "ZEClipboard.h"
#include "ZETransFilterRecords.h"
#include "ZEValueData.h"

class CVXIFKFrameValueData;
class CZEClipboard;

// The values of every parameter at one key, owned.
class CZEEIFKFValues : public CQFObject {
public:
    explicit CZEEIFKFValues(CVXIFKFrameValueData* data) : m_pData(data) {}
    CZEEIFKFValues(const CZEEIFKFValues&) = delete;
    CZEEIFKFValues& operator=(const CZEEIFKFValues&) = delete;
    ~CZEEIFKFValues() override;
    CVXIFKFrameValueData* GetData() const { return m_pData; }

private:
    CVXIFKFrameValueData* m_pData;
};

class CZEClipboardData : public CQFObject {
public:
    explicit CZEClipboardData(CZEClipboard* clipboard) : m_pClipboard(clipboard) {}
    CZEClipboardData(const CZEClipboardData&) = delete;
    CZEClipboardData& operator=(const CZEClipboardData&) = delete;
    ~CZEClipboardData() override { delete m_pItem; }

    virtual int GetKind() const = 0;
    virtual void ClearItem()
    {
        delete m_pItem;
        m_pItem = nullptr;
    }
    // A new item for pasting (the caller owns it), or null.
    virtual CQFObject* MakeItem(void* arg) = 0;
    virtual int UsesMedia(CZEMediaData* media) const { return (void)media, 0; }

    CQFObject* m_pItem = nullptr; // owned
    CZEClipboard* m_pClipboard;
};

// Kind 1: a copy of a media-bin item.
class CZEClipCBData : public CZEClipboardData {
public:
    using CZEClipboardData::CZEClipboardData;
    int GetKind() const override { return 1; }
    void ClearItem() override;
    int CopyFromClip(CZEMediaData* item);
    CQFObject* MakeItem(void* arg) override;
    int UsesMedia(CZEMediaData* media) const override;

    int32_t m_nUnitKind = -1;
    // The generated unit's sub-kind and length, which its new producer is
    // made with (-1: none).
    int32_t m_nSubKind = -1;
    int32_t m_nLength = -1;
    CZEValueData m_values;
};

// Kind 4: several media-bin items.
class CZEClipCBDatas : public CZEClipboardData {
public:
    using CZEClipboardData::CZEClipboardData;
    int GetKind() const override { return 4; }
    CQFObject* MakeItem(void* arg) override;
    int UsesMedia(CZEMediaData* media) const override;
    CZEObjArray* GetList() const { return static_cast<CZEObjArray*>(m_pItem); }
};

// The records of timeline items answer their track kind and section.
class CZETrackUnitCBData : public CZEClipboardData {
public:
    using CZEClipboardData::CZEClipboardData;
    virtual int GetTrackKind() const = 0;
    virtual int GetSection(int out[2]) const = 0;
};

// Kind 2: a copy of a track clip with how it was placed.
class CZETrackClipCBData : public CZETrackUnitCBData {
public:
    using CZETrackUnitCBData::CZETrackUnitCBData;
    ~CZETrackClipCBData() override { delete m_pTransFilters; }
    int GetKind() const override { return 2; }
    void ClearItem() override;
    int CopyFromTrackClip(CZEClipTrack* row, CZETrackData* data, CVXIFObject* track, int index);
    // arg: the placement options (SZE_TRACK_CLIP_OPT) to fill, or null.
    CQFObject* MakeItem(void* arg) override;
    int UsesMedia(CZEMediaData* media) const override;
    int GetTrackKind() const override;
    int GetSection(int out[2]) const override;
    CZETrackData* GetData() const { return static_cast<CZETrackData*>(m_pItem); }

    int32_t m_nClipType = 0;
    int32_t m_nSpeed = -1;
    int32_t m_nLength = -1;
    int32_t m_nUnitValueA = 0;
    int32_t m_nUnitValueB = 0;
    int32_t m_section[2] = {-1, -1};
    // The clip's edge trans-filters (a pack for both, a single record for
    // one; null for none), lent to the placement options of each paste.
    CZETransFilterUnitData* m_pTransFilters = nullptr; // owned
};

// Kinds 3 and 6: a copy of a transition or of a transition filter, made
// again through the engine for each paste.
class CZETrackFeatureCBData : public CZETrackUnitCBData {
public:
    int GetKind() const override { return m_nKind; }
    CQFObject* MakeItem(void* arg) override;
    // 0 for a transition or filter of kind 0, -1 otherwise or when empty.
    int GetTrackKind() const override;
    int GetSection(int out[2]) const override;
    CZEEIFFeatureUnit* GetUnit() const { return static_cast<CZEEIFFeatureUnit*>(m_pItem); }

protected:
    CZETrackFeatureCBData(CZEClipboard* clipboard, int kind) : CZETrackUnitCBData(clipboard), m_nKind(kind) {}
    // Holds a duplicate of unit; 0 when none could be made.
    int Hold(const CZEEIFFeatureUnit* unit);

private:
    int m_nKind;
};

class CZETrackTransitionCBData : public CZETrackFeatureCBData {
public:
    explicit CZETrackTransitionCBData(CZEClipboard* clipboard) : CZETrackFeatureCBData(clipboard, 3) {}
    int CopyFrom(const CZEEIFTransition* transition) { return Hold(transition); }
};

class CZETrackTransEffectCBData : public CZETrackFeatureCBData {
public:
    explicit CZETrackTransEffectCBData(CZEClipboard* clipboard) : CZETrackFeatureCBData(clipboard, 6) {}
    int CopyFrom(const CZEEIFTransFilter* filter) { return Hold(filter); }
};

// What the clipboard needs of the timeline's copied multi-selection (its
// unit tractor): a copy for each paste and whether it refers to an object.
class CZECBUnitTractor : public CQFObject {
public:
    virtual CZECBUnitTractor* Clone() const = 0;
    virtual int RefersTo(const void* object) const = 0;
};

// Kind 7: a copy of a multi-selection of timeline units.
class CZECBUTractorCBData : public CZEClipboardData {
public:
    using CZEClipboardData::CZEClipboardData;
    // Holds a copy of tractor; 0 without one.
    int CopyFrom(const CZECBUnitTractor* tractor);
    CZECBUnitTractor* GetTractor() const { return static_cast<CZECBUnitTractor*>(m_pItem); }
};

class CZETCBUTractorCBData : public CZECBUTractorCBData {
public:
    using CZECBUTractorCBData::CZECBUTractorCBData;
    int GetKind() const override { return 7; }
    CQFObject* MakeItem(void* arg) override;
    int UsesMedia(CZEMediaData* media) const override;
};

// Kind 5: the values of one key frame of an effect of a category and id.
class CZEKFrameValuesCBData : public CZEClipboardData {
public:
    using CZEClipboardData::CZEClipboardData;
    int GetKind() const override { return 5; }
    CQFObject* MakeItem(void* arg) override;

    int32_t m_nCategory = -1;
    int32_t m_nId = -1;
};

class CZEClipboard : public CZEClipboardQuery {
public:
    explicit CZEClipboard(CZEClipMgr* manager) : m_pManager(manager) {}
    CZEClipboard(const CZEClipboard&) = delete;
    CZEClipboard& operator=(const CZEClipboard&) = delete;
    ~CZEClipboard() override
    {
        Drop();
        if (ZE_GetClipboard() == this)
            ZE_SetClipboard(nullptr);
    }

    int CopyClips(const CVXPTRArray<CZEMediaData>& items);
    int CopyTrackClip(CZETrackData* data, CVXIFObject* track, int index);
    int CopyKeyFrameValues(CZEEIFFilter* source, int index);
    // The timeline's copies of a transition, a transition filter and a
    // multi-selection; each replaces the record, 1 on success.
    int CopyTransition(const CZEEIFTransition* transition);
    int CopyTransFilter(const CZEEIFTransFilter* filter);
    int CopyUnits(const CZECBUnitTractor* tractor);
    // Takes a record made elsewhere (transitions, trans-filters, selections).
    void SetData(CZEClipboardData* record);
    bool HasDataLike(const SZE_CLIP_QUERY& query) const override;
    CQFObject* GetItemOfKind(int kind, void* arg);
    // Empties the clipboard when its record uses media; true when it did.
    bool DropIfUses(CZEMediaData* media);
    void Drop();
    CZEClipboardData* GetData() const { return m_pData; }
    CZEClipMgr* GetManager() const { return m_pManager; }

    int32_t m_nWord = 0;

private:
    CZEClipboardData* m_pData = nullptr; // owned
    CZEClipMgr* m_pManager;
};
