// Numbered temporary data files in the user's private temporary folder, the
// received-data record CQFTempData (a web answer kept in memory or in such a
// file), and CQFFilePathMapArray, which gives every media file copied into a
// project package a unique destination name. Owned by their user; one thread
// at a time.
#pragma once

#include <cstdint>
#include <cstdio>

#include "QFArray.h"
#include "QFObject.h"
#include "VXWString.h"

class CQFFile {
public:
    CQFFile() = default;
    CQFFile(const CQFFile&) = delete;
    CQFFile& operator=(const CQFFile&) = delete;
    virtual ~CQFFile() { Close(); }
    void Close();

    FILE* m_pFile = nullptr;
};

// The per-user private temporary folder (created 0700; refused when another
// user owns it), with a trailing '/'; false and empty when unusable.
bool ZE_GetTempFolder(CVXWString& folder);
// ((((year × 34 + month) × 34 + day) × 34 + hour) × 34 + minute) × 34 +
// second + 1830844736 of the UTC time, wrapping at 32 bits.
uint32_t ZE_MakeTempFileNumber();
// Creates a new "<number>.dat" in the temporary folder (never an existing
// file: the next free number is taken, so files of one second stay apart)
// and opens it for writing; null when none could be made.
FILE* ZE_CreateTempFile(CVXWString& path);
// Writes length bytes to a new temporary file; 1 with its path, else 0 and
// an empty path (no half file left).
int ZE_WriteTempFile(const void* data, int length, CVXWString& path);

class CQFTempData {
public:
    enum : int { MODE_MEMORY = 0, MODE_FILE = 1 };
    CQFTempData() = default;
    CQFTempData(const CQFTempData&) = delete;
    CQFTempData& operator=(const CQFTempData&) = delete;
    ~CQFTempData() { Clear(true); }

    // Clears the record, then makes a chunk buffer of wanted bytes clamped to
    // 4 KiB .. 4 MiB (size tells it; 0 on failure) and, in file mode, a new
    // temporary file. Answers the chunk buffer, or null.
    uint8_t* Begin(int tag, int wanted, int& size);
    // Stores the first length bytes of the chunk buffer: appended to memory
    // (kept zero-terminated) or written to the file. False on failure.
    bool AppendChunk(int length);
    // Frees the chunk buffer and closes the file.
    void End();
    // The memory length, or the size of the file at the path (0 when gone).
    int64_t GetSize() const;
    // Frees the chunk buffer and drops the file; with remove also the memory
    // data, the temporary file and its path, and the tag.
    void Clear(bool remove);

    int m_nMode = MODE_MEMORY;
    int m_nTag = 0;
    uint8_t* m_pChunk = nullptr;
    int m_nChunkSize = 0;
    uint8_t* m_pData = nullptr;
    uint32_t m_nDataLength = 0;
    CQFFile* m_pFile = nullptr;
    CVXWString m_strPath;
};

// The receive record of an HTTP reply under its other name, with its
// operations.
using SZE_RECV_DATA = CQFTempData;
inline uint8_t* ZE_RecvDataBegin(SZE_RECV_DATA* record, int kind, int wanted, int& size)
{
    return record ? record->Begin(kind, wanted, size) : nullptr;
}
inline void ZE_RecvDataClear(SZE_RECV_DATA* record, bool withData)
{
    if (record)
        record->Clear(withData);
}
inline int64_t ZE_RecvDataGetSize(const SZE_RECV_DATA* record) { return record ? record->GetSize() : 0; }
inline void ZE_RecvDataFree(SZE_RECV_DATA* record) { delete record; }

class CQFFilePathMap : public CQFObject {
public:
    int32_t m_nSourceHash = 0;
    int32_t m_nDestHash = 0;
    CVXWString m_strSource;
    CVXWString m_strDest;
};

class CQFFilePathMapArray {
public:
    explicit CQFFilePathMapArray(const VXWChar* baseFolder = nullptr) : m_strBase(baseFolder) {}
    // The destination name (file name and extension) of source in the base
    // folder (or its subfolder): a source mapped before keeps its name; a
    // name already used as any entry's destination or source gets "_01",
    // "_02"... ("_%03d" from 100 entries, "_%04d" from 1000). 0 for a null
    // source.
    int MapPath(const VXWChar* source, const VXWChar* subfolder, CVXWString& name);

    CVXWString m_strBase;
    CQFTPtrArray<CQFFilePathMap*> m_entries;
};

// djb2 over UTF-16 units: 5381, then h × 33 + unit, wrapping at 32 bits.
int32_t ZE_HashPath(const VXWChar* text, uint32_t start = 5381);
