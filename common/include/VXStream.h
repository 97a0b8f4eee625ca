// Byte streams the image loaders read: CVXStream is the common interface,
// CVXFileStream reads a file it owns, CVXMemStream reads a raw-data object it
// owns. Each stream is owned by its holder and used by one thread at a time;
// copying is deleted, since a stream owns its source.
#pragma once

#include <memory>

#include "VXData.h"
#include "VXDefs.h"
#include "VXFile.h"

class VX_API CVXStream {
public:
    CVXStream() = default;
    CVXStream(const CVXStream&) = delete;
    CVXStream& operator=(const CVXStream&) = delete;
    virtual ~CVXStream();

    // The position, or -1 when closed.
    virtual int Tell() = 0;
    // 1 on success, 0 when closed or the seek failed.
    virtual int Seek(int offset, EVX_SEEK_TYPE type) = 0;
    // Bytes copied into buffer; 0 when closed or for a null buffer.
    virtual int Read(unsigned char* buffer, int count) = 0;
    // The length measured when the stream was opened; 0 when closed.
    virtual int Length();
    virtual int IsEOF() = 0;
    // Forgets the length; subclasses release their source first.
    virtual void Close();

protected:
    int m_nLength = 0;
};

// Reads a file it opens itself. Both Open forms measure the length (-1 for a
// file past 2 GiB - 1). Seeks count as CVXFile's do.
class VX_API CVXFileStream : public CVXStream {
public:
    CVXFileStream() = default;
    ~CVXFileStream() override;

    // Closes, then opens as CVXFile::Open does; 1 when the file opened.
    int Open(const char* path, EVX_FILE_MODE mode);
    int Open(const VXWChar* path, EVX_FILE_MODE mode);

    int Tell() override;
    int Seek(int offset, EVX_SEEK_TYPE type) override;
    int Read(unsigned char* buffer, int count) override;
    int IsEOF() override;
    void Close() override;

private:
    void UpdateLength();

    CVXFile m_file;
};

// Reads bytes held by a raw-data object it owns from a successful Open on and
// deletes (it must come from new) when closed or destroyed. Positions stay
// within 0 .. length.
class VX_API CVXMemStream : public CVXStream {
public:
    CVXMemStream() = default;
    ~CVXMemStream() override;

    // Closes, then takes data when it holds bytes; 0 (the caller keeps data)
    // for null or empty data.
    int Open(CVXRORawData* data);
    // Closes, then takes data: WRITE | CREATE empties it first; a reading mode
    // refuses empty data. 0 (the caller keeps data) for null or refused data.
    // Reopening on the object the stream holds keeps it alive (handed back to
    // the caller when refused).
    int Open(CVXRawData* data, EVX_FILE_MODE mode);

    int Tell() override;
    // END counts back from the end: the position becomes length - offset.
    int Seek(int offset, EVX_SEEK_TYPE type) override;
    int Read(unsigned char* buffer, int count) override;
    // 1 when the position is at the end.
    int IsEOF() override;
    void Close() override;

private:
    // Closes without deleting data when the stream holds it already.
    void CloseFor(const CVXRawData* data);
    int Take(CVXRawData* data);

    std::unique_ptr<CVXRawData> m_pData;
    int m_nPos = -1;
};
