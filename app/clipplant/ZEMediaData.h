// The media records: one per item of material the timeline can play (a file,
// a generated unit, a sample sound, a copy at another speed, the blank gap).
// A record owns its producer, name and thumbnail. Pools own the records
// (ZEMediaPools.h); a media unit record belongs to its track item alone.
// Normal records count the tracks that use them (keys are the tracks' engine
// handles) and give every track after the first a producer of its own.
// UI thread.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "ZEItemData.h"
#include "ZERefClip.h"

struct SZE_LIST_NODE;

// Store kinds: which owner deletes a media record.
enum : int {
    ZE_STORE_NORMAL = 0,
    ZE_STORE_SPEED_COPY = 1,
    ZE_STORE_ENGINE_COPY = 2,
    ZE_STORE_OWNED_UNIT = 3,
    ZE_STORE_TRACK_ITEM = 4,
};

// The unit description a media unit keeps in memory (content library); the
// media unit record owns it.
class CZEClipUnitMemData : public CQFObject {
public:
    virtual const VXWChar* GetName() = 0;
    virtual int GetKind() = 0;
    virtual bool GetOption1() { return false; }
    virtual bool GetOption2() { return false; }
    virtual int GetUnitNumber() { return -1; }
    virtual int GetUnitIndex() { return -1; }
    virtual void FillTitle(CVXWString& title) { (void)title; }
};

class CZEMediaData : public CZEClipData {
public:
    CZEMediaData(uint8_t kind, CVXIFObject* producer) : CZEClipData(kind, producer) {}

    void Clear() override;
    virtual int GetStoreKind() = 0;
    virtual void MakeThumbImage() {}
    virtual bool HasReferrer(const void* key) { return (void)key, false; }
    virtual int GetReferrerUseCount(const void* key) { return (void)key, 0; }
    virtual int AddReferrer(const void* key, bool shared) { return (void)key, (void)shared, 0; }
    virtual int ReleaseReferrer(const void* key) { return (void)key, 0; }
    virtual bool IsReferenced() { return false; }
    virtual int GetReferrerCount() { return 0; }
    virtual CZEMediaData* GetSourceMedia() { return this; }
    virtual bool HasRefClips() { return false; }
    virtual bool IsUsedMoreThanOnce() { return false; }
    virtual int AddRefClipUse(const void* key) { return (void)key, 0; }
    virtual CVXIFObject* GetProducerFor(const void* key) { return (void)key, nullptr; }
    virtual int ReleaseRefClipUse(const void* key) { return (void)key, 0; }
    virtual int GetReferrerKeys(CVXPTRArray<const void>& keys) { return keys.RemoveAll(), 0; }
    virtual int GetRefClipProducers(CVXPTRArray<CVXIFObject>& producers) { return producers.RemoveAll(), 0; }
    virtual void SetUnitLength(int length) { (void)length; }
    virtual int GetUnitLength() { return -1; }
    virtual bool IsUnlimited() { return m_bUnlimited; }
    virtual const VXWChar* GetPath() { return nullptr; }
    virtual int GetTag() { return m_nTag; }
    virtual bool IsSample() { return false; }
    virtual void SetSample(bool sample) { (void)sample; }
    virtual int GetSampleId() { return 0; }
    virtual void SetSampleId(int id) { (void)id; }
    virtual int GetUnitNumber() { return -1; }
    virtual const VXWChar* GetTitle() { return nullptr; }
    virtual void SetTitle(const VXWChar* title) { (void)title; }
    virtual void SetUnitIndex(int index) { (void)index; }
    virtual CZEMediaData* Clone(CVXIFObject* producer) { return (void)producer, nullptr; }
    // For a fresh record: takes producer without releasing one held before.
    virtual bool CopyFrom(CZEMediaData* other, CVXIFObject* producer);

    // Its owner lets the record go: deleted now, or, while copies of it
    // (CZERefineMData) still hold it, with the last of them.
    void Dispose();
    // A copy's hold on its source, taken for the copy's whole life.
    void HoldByCopy() { ++m_nCopyHolds; }
    void DropCopyHold();

    int m_nTag = -1;
    bool m_bUnlimited = false;
    SZE_LIST_NODE* m_pNode = nullptr; // in its pool's list; null outside a pool

private:
    int m_nCopyHolds = 0;
    bool m_bDisposed = false;
};

class CZENormalMData : public CZEMediaData {
public:
    // The name defaults to the path's file name with its extension.
    CZENormalMData(uint8_t kind, const VXWChar* path, CVXIFObject* producer, const VXWChar* name);
    ~CZENormalMData() override;

    CVXIFObject* GetProducer(const void* key) override;
    int GetStoreKind() override { return ZE_STORE_NORMAL; }
    void MakeThumbImage() override;
    bool HasReferrer(const void* key) override { return m_refs.Find(key) != nullptr; }
    int GetReferrerUseCount(const void* key) override;
    int AddReferrer(const void* key, bool shared) override { return m_refs.AddRef(key, shared); }
    int ReleaseReferrer(const void* key) override { return m_refs.Release(key); }
    bool IsReferenced() override { return !m_refs.IsEmpty(); }
    int GetReferrerCount() override { return m_refs.GetCount(); }
    bool HasRefClips() override;
    bool IsUsedMoreThanOnce() override;
    int AddRefClipUse(const void* key) override;
    CVXIFObject* GetProducerFor(const void* key) override;
    int ReleaseRefClipUse(const void* key) override;
    int GetReferrerKeys(CVXPTRArray<const void>& keys) override;
    int GetRefClipProducers(CVXPTRArray<CVXIFObject>& producers) override;
    const VXWChar* GetPath() override { return m_path.GetString(); }
    bool IsSample() override { return m_bSample; }
    void SetSample(bool sample) override { m_bSample = sample; }
    int GetSampleId() override { return m_nSampleId; }
    void SetSampleId(int id) override { m_nSampleId = id; }
    bool CopyFrom(CZEMediaData* other, CVXIFObject* producer) override;

    bool m_bSample = false;
    int m_nSampleId = 0;
    CVXWString m_path;
    CZERefClipArray m_refs;
};

// The one blank (gap) record of the normal pool: it counts no referrers.
class CZEBlankUnitData : public CZENormalMData {
public:
    CZEBlankUnitData() : CZENormalMData(1, nullptr, nullptr, nullptr) {}
    int AddReferrer(const void*, bool) override { return 0; }
    CVXIFObject* GetProducerFor(const void*) override { return GetProducer(nullptr); }
    int AddRefClipUse(const void*) override { return 0; }
    int ReleaseRefClipUse(const void*) override { return 0; }
};

class CZENormalUnitData : public CZENormalMData {
public:
    CZENormalUnitData(uint8_t kind, const VXWChar* path, CVXIFObject* producer, const VXWChar* name, int unitNumber)
        : CZENormalMData(kind, path, producer, name), m_nUnitNumber(unitNumber)
    {
    }
    int GetUnitIndex() override { return m_nUnitIndex; }
    int GetUnitNumber() override { return m_nUnitNumber; }
    void SetUnitIndex(int index) override { m_nUnitIndex = index; }
    CZEMediaData* Clone(CVXIFObject* producer) override;
    bool CopyFrom(CZEMediaData* other, CVXIFObject* producer) override;

    int m_nUnitNumber;
    int m_nUnitIndex = -1;
};

class CZEOwneUnitData : public CZENormalUnitData {
public:
    CZEOwneUnitData(uint8_t kind, CVXIFObject* producer, int unitNumber, const VXWChar* name)
        : CZENormalUnitData(kind, nullptr, producer, name, unitNumber)
    {
    }
    int GetStoreKind() override { return ZE_STORE_OWNED_UNIT; }
    const VXWChar* GetTitle() override { return m_title.IsEmpty() ? nullptr : m_title.GetString(); }
    void SetTitle(const VXWChar* title) override
    {
        if (title)
            m_title = title;
    }
    CZEMediaData* Clone(CVXIFObject* producer) override;

    CVXWString m_title;
};

// A media derived from another: a speed copy (1) or an engine copy (2). The
// copy holds its source, so a source removed from its pool while the copy
// lives stays until the copy goes. A track's use counts on the source (the
// referrer calls pass through) and on the copy itself, so that a removal can
// find the tracks whose clips play this copy.
class CZERefineMData : public CZEMediaData {
public:
    CZERefineMData(CZEMediaData* source, CVXIFObject* producer, int refineKind)
        : CZEMediaData(uint8_t(source->GetKind()), producer), m_nRefineKind(refineKind), m_pSource(source)
    {
        source->HoldByCopy();
    }
    ~CZERefineMData() override;
    CZERefineMData(const CZERefineMData&) = delete;
    CZERefineMData& operator=(const CZERefineMData&) = delete;
    const VXWChar* GetName() override { return m_pSource->GetName(); }
    int GetStoreKind() override { return m_nRefineKind; }
    int AddReferrer(const void* key, bool shared) override;
    int ReleaseReferrer(const void* key) override;
    bool HasReferrer(const void* key) override { return GetReferrerUseCount(key) > 0; }
    // The copy's own uses on the track.
    int GetReferrerUseCount(const void* key) override;
    bool IsReferenced() override { return !m_uses.empty(); }
    int GetReferrerCount() override { return int(m_uses.size()); }
    CZEMediaData* GetSourceMedia() override { return m_pSource; }
    bool IsUnlimited() override { return m_pSource->IsUnlimited(); }
    int GetTag() override { return m_pSource->GetTag(); }
    int GetUnitNumber() override { return m_pSource->GetUnitNumber(); }

    int m_nRefineKind;
    CZEMediaData* m_pSource;
    std::vector<std::pair<const void*, int>> m_uses; // track handle, clips of this copy on it
};

// A unit kept in memory for one track item (store kind 4).
class CZEMediaUnitData : public CZEMediaData {
public:
    explicit CZEMediaUnitData(CZEClipUnitMemData* unit);
    ~CZEMediaUnitData() override;

    void Clear() override;
    int GetUnitIndex() override { return m_pUnit ? m_pUnit->GetUnitIndex() : -1; }
    int GetStoreKind() override { return ZE_STORE_TRACK_ITEM; }
    void SetUnitLength(int length) override { m_nUnitLength = length; }
    int GetUnitLength() override { return m_nUnitLength; }
    int GetUnitNumber() override { return m_pUnit ? m_pUnit->GetUnitNumber() : -1; }
    const VXWChar* GetTitle() override;

    CVXWString m_titleCache;
    CZEClipUnitMemData* m_pUnit; // owned
    int m_nUnitLength = -1;
};

// The media-thumbnail service of the content library: the image for a
// producer of a kind (null until registered).
using ZE_MediaThumbMaker = CZEBitmap* (*)(CVXIFObject* producer, int kind);
void ZE_SetMediaThumbMaker(ZE_MediaThumbMaker maker);
CZEBitmap* ZE_GetMediaThumbImage(CVXIFObject* producer, int kind);
