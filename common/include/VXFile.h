// CVXFile: the owner of one C runtime file opened in binary mode (the
// resource pack loader keeps its pack in one). Owned by value by its holder;
// one thread at a time. Copying is deleted: only one owner may close a file.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "VXDefs.h"

// Bit flags: without WRITE a file is read; WRITE | CREATE creates it empty
// for writing; WRITE alone appends.
enum EVX_FILE_MODE : int32_t {
    EVX_FILE_MODE_READ = 0x00,
    EVX_FILE_MODE_WRITE = 0x01,
    EVX_FILE_MODE_CREATE = 0x10,
};

constexpr EVX_FILE_MODE operator|(EVX_FILE_MODE a, EVX_FILE_MODE b) { return EVX_FILE_MODE(int32_t(a) | int32_t(b)); }

// Where a seek counts from; any value other than BEGIN and END counts from
// the current position.
enum EVX_SEEK_TYPE : int32_t {
    EVX_SEEK_BEGIN = 0,
    EVX_SEEK_END = 1,
    EVX_SEEK_CURRENT = 2,
};

// Positions and lengths are ints: a position or length past 2 GiB - 1 answers
// -1, as a closed file does. Seeks themselves are 64-bit safe.
class VX_API CVXFile {
public:
    CVXFile() = default;
    CVXFile(const CVXFile&) = delete;
    CVXFile& operator=(const CVXFile&) = delete;
    virtual ~CVXFile();

    // Closes any open file, then opens path (UTF-8, or UTF-16 converted to
    // UTF-8) in the mode's C runtime mode ("rb", "wb" or "ab"). 1 when the
    // file opened; 0 for a null path or when opening failed.
    int Open(const char* path, EVX_FILE_MODE mode);
    int Open(const VXWChar* path, EVX_FILE_MODE mode);
    void Close();
    int IsOpen() const { return m_pFile ? 1 : 0; }

    // The position, or -1.
    int Tell() const;
    // 1 when the seek succeeded; 0 when closed or it failed.
    int Seek(int offset, EVX_SEEK_TYPE type);
    // The file's size found by seeking to its end and back, or -1.
    int Length();
    // Bytes transferred; 0 when closed, for a null buffer or count <= 0.
    int Read(unsigned char* buffer, int count);
    int Write(const unsigned char* buffer, int count);
    // printf into the file when open; numbers are written in the C locale
    // whatever the user's locale is.
    void VFWrite(const char* format, va_list arguments) VX_PRINTF(2, 0);
    // The C runtime end-of-file flag; 0 when closed.
    int IsEOF() const;

private:
    std::FILE* m_pFile = nullptr;
};
