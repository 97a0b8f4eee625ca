// A stdio file holder and the folder listing (sizes and times, newest first).
// Owned by their holder; a listing may be filled on a worker thread while the
// controlling thread sets the worker's interrupt bit to cancel it.
#pragma once

#include <cstdint>
#include <cstdio>

#include "QFArray.h"
#include "QFObject.h"
#include "VXWString.h"

class CZEWorkProc;

class CZEFile {
public:
    CZEFile() = default;
    explicit CZEFile(FILE* stream) : m_pFile(stream) {}
    CZEFile(const CZEFile&) = delete;
    CZEFile& operator=(const CZEFile&) = delete;
    ~CZEFile() { Close(); }
    // Opens path (UTF-16) in the fopen mode; false when it cannot.
    bool Open(const VXWChar* path, const char* mode);
    void Close();
    // Takes over stream (closing an open one).
    void Attach(FILE* stream)
    {
        Close();
        m_pFile = stream;
    }
    FILE* Get() const { return m_pFile; }

private:
    FILE* m_pFile = nullptr;
};

class CZEFileInfo : public CQFObject {
public:
    int64_t m_nSize = 0;
    int64_t m_nTime = 0; // last write time as a Windows file time; 0 for folders
    CVXWString m_strName;
};

struct CZEFolderList {
    int hasFolders = 0;
    uint64_t totalSize = 0;
    CVXWString folder;
    CQFTPtrArray<CZEFileInfo*> entries; // newest first, folders last
};

// Lists the folder of pattern ("<folder>/*.*"): clears list, keeps the
// pattern without its trailing '*' and '.' as the folder text and inserts
// each entry after every newer one. Bit 2 of the cancel source's flags empties
// the list and stops. Answers the entry count; a null pattern only clears.
int ZE_ScanFolder(CZEFolderList& list, const VXWChar* pattern, const CZEWorkProc* cancel);
