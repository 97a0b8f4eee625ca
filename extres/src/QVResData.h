// CQVResData: one opened pack of the extra-resources library: its table of
// contents, its file, the stream OpenStream made current and the scratch
// buffer of packed bytes. No stream cache: a stream is the entry and path it
// was opened for, ended when released. Owned by a CQVResLoader; every field
// is guarded by m_lock, which a successful OpenStream keeps held by the
// opening thread until the matching ReleaseStream.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "QVFile.h"
#include "VXPackScratch.h"
#include "VXResToc.h"

class CQVResData;

// An open stream as its caller holds it: the entry's unpacked size and the
// pack (null when nothing is open). The library's own; callers are internal.
struct ST_RES_HANDLE {
    int32_t nSize = 0;
    CQVResData* pResData = nullptr;
};

class CQVResData {
public:
    // Opens the pack file at path (UTF-8) for reading against root; IsOpen
    // tells whether it opened.
    CQVResData(const ST_RES_FOLDER* root, const std::string& path);
    CQVResData(const CQVResData&) = delete;
    CQVResData& operator=(const CQVResData&) = delete;

    bool IsOpen() const { return m_pRoot != nullptr; }

    // Makes the entry at path the current stream (kept when it already is)
    // and fills handle. On success answers 1 with the lock held until
    // ReleaseStream; otherwise clears handle, leaves the lock and answers 0.
    int OpenStream(const char* path, ST_RES_HANDLE& handle);
    // Decodes the current stream into buffer: the unpacked size, or 0 for a
    // capacity below it, no current stream or a block that does not read or
    // decode. Only on the thread that holds the stream open.
    int32_t ReadStream(unsigned char* buffer, int32_t capacity);
    // Ends the current stream, leaves the lock once and clears handle's pack;
    // nothing when this thread holds no stream open.
    void ReleaseStream(ST_RES_HANDLE& handle);

private:
    std::recursive_mutex m_lock;
    CQVFile m_file;
    const ST_RES_FOLDER* m_pRoot = nullptr; // null while closed
    const ST_RES_ENTRY* m_pCurEntry = nullptr;
    std::string m_curPath;
    vx::pack::CVXPackScratch m_scratch;
    // Opens whose release has not come yet, so a stray release never leaves
    // a lock it does not hold.
    int32_t m_nOpenCount = 0;
};
