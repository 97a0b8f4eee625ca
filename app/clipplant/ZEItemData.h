// The item records: CZEItemData is the base of every record the windows pass
// around (media, track clips, library objects, backup files, voice items);
// CZEClipData adds the engine producer it owns. CZEObjArray is the owning
// array of framework objects the records and the clipboard use.
// Each record is owned by the pool, list or record that holds it; UI thread.
#pragma once

#include <cstdint>
#include <string>

#include "QFObject.h"
#include "VXWString.h"
#include "ZEOPtrArray.h"

class CZEBitmap;
class CVXIFObject;
class CVXInterface;

// The engine of the one holder (the clip plant), null when none is loaded.
CVXInterface* ZE_GetEngine();
// UTF-8 of a wide text (empty for null).
std::string ZE_ToUtf8(const VXWChar* text);
// The wide text of UTF-8 (empty for null).
CVXWString ZE_FromUtf8(const char* text);

class CZEItemData : public CQFObject {
public:
    explicit CZEItemData(uint8_t kind = 0) : m_nKind(kind) {}
    CZEItemData(const CZEItemData&) = delete;
    CZEItemData& operator=(const CZEItemData&) = delete;
    ~CZEItemData() override;

    virtual int GetKind() { return m_nKind; }
    virtual CZEBitmap* GetThumbImage() { return m_pThumb; }
    virtual bool IsBlank() { return GetKind() == 1; }
    virtual void SetName(const VXWChar* name) { m_name = name ? name : u""; }
    // Null when the name is empty.
    virtual const VXWChar* GetName() { return m_name.IsEmpty() ? nullptr : m_name.GetString(); }
    virtual int GetUnitIndex() { return -1; }
    virtual void ReleaseThumbImage();
    // Back to an empty record (kind and flags 0, no name, no thumbnail).
    virtual void Clear();

    uint8_t m_nKind;
    uint8_t m_nFlags = 0;
    CZEBitmap* m_pThumb = nullptr; // owned
    CVXWString m_name;
};

class CZEClipData : public CZEItemData {
public:
    CZEClipData(uint8_t kind, CVXIFObject* producer) : CZEItemData(kind), m_pProducer(producer) {}
    ~CZEClipData() override;

    // Releases the producer first.
    void Clear() override;
    // The producer a referrer (key) plays; the base ignores the key.
    virtual CVXIFObject* GetProducer(const void* key) { return (void)key, m_pProducer; }
    void ReleaseProducer();

    CVXIFObject* m_pProducer; // owned, given back through the engine
};

// Items whose users (the backup-file list, the voice item list) fill one
// more 64-bit value.
class CZEBackupFileData : public CZEItemData {
public:
    using CZEItemData::CZEItemData;
    int64_t m_nValue = 0;
    // The project it backs up was saved after it: opening it goes back.
    bool m_bOlderThanProject = false;
};

class CZEAIVoiceItemData : public CZEItemData {
public:
    using CZEItemData::CZEItemData;
    int64_t m_nValue = 0;
};

// An owning array of framework objects: RemoveAll and the destructor delete
// every element.
class CZEObjArray : public CQFObject, public CZEOPtrArray<CQFObject> {
public:
    CZEObjArray() = default;
    ~CZEObjArray() override = default;
    virtual void RemoveAll() { this->DeleteAll(); }
};

// Deletes every element of array through its virtual destructor and frees the
// storage (the array itself stays).
void ZE_DeleteObjectArrayItems(CVXPTRArray<CQFObject>& array);
