// The reference table of a normal media record: one row per referrer (the
// engine handle of a track that plays the media) with a plain use count and,
// for video and audio, a reference clip holding the producer that track
// plays. The first referrer borrows the media's own producer; every other one
// gets a producer opened from the same file, with the same proxy setting.
// Owned by its media record; UI thread.
#pragma once

#include <cstdint>

#include "QFObject.h"
#include "VXArray.h"

class CVXIFObject;
class CZENormalMData;

class CZERefObject : public CQFObject {};

// One producer used by one referrer; deletes itself at use count 0.
class CZERefClip : public CZERefObject {
public:
    CZERefClip(CVXIFObject* producer, bool borrowed) : m_pProducer(producer), m_bBorrowed(borrowed) {}
    ~CZERefClip() override; // releases the producer unless borrowed
    virtual void Release();

    int m_nUseCount = 1;
    CVXIFObject* m_pProducer;
    bool m_bBorrowed;
};

struct CZEClipRefData {
    CZEClipRefData(const void* key, bool shared) : m_bShared(shared), m_pKey(key) {}
    CZEClipRefData(const CZEClipRefData&) = delete;
    CZEClipRefData& operator=(const CZEClipRefData&) = delete;
    virtual ~CZEClipRefData() { delete m_pClip; }

    bool m_bShared;
    const void* m_pKey;
    int m_nPlainCount = 0;
    CZERefClip* m_pClip = nullptr; // owned
};

class CZERefClipArray : public CVXPTRArray<CZEClipRefData> {
public:
    explicit CZERefClipArray(CZENormalMData* owner) : m_pOwner(owner) {}
    // Rows still held are deleted with the table (a media record with rows
    // is never deleted by the manager; this only matters at shut-down).
    ~CZERefClipArray() override;

    CZEClipRefData* Find(const void* key) const;
    int IndexOf(const void* key) const;
    int AddRef(const void* key, bool shared);
    int Release(const void* key);
    CVXIFObject* GetProducerFor(const void* key);
    CVXIFObject* MakeProducer(bool& borrowed);
    // Deletes the row and forgets it as borrower.
    void DeleteRow(CZEClipRefData* row);

    CZENormalMData* m_pOwner;
    CZEClipRefData* m_pBorrower = nullptr;
};
