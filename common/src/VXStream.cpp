/*
 * Gives a file the stream interface and keeps its length in m_nLength, so Length() does not touch
 * the file. Open closes the previous file first and measures the new one, and Close resets the
 * length to 0. The length is not updated by reads or seeks; UpdateLength has to be called for
 * that.
 */
#include "VXStream.h"

CVXStream::~CVXStream() = default;

int CVXStream::Length() { return m_nLength; }

void CVXStream::Close() { m_nLength = 0; }

CVXFileStream::~CVXFileStream() { CVXFileStream::Close(); }

int CVXFileStream::Open(const char* path, EVX_FILE_MODE mode)
{
    Close();
    if (!m_file.Open(path, mode))
        return 0;
    UpdateLength();
    return 1;
}

int CVXFileStream::Open(const VXWChar* path, EVX_FILE_MODE mode)
{
    Close();
    if (!m_file.Open(path, mode))
        return 0;
    UpdateLength();
    return 1;
}

void CVXFileStream::UpdateLength()
{
    if (!m_file.IsOpen()) {
        m_nLength = 0;
        return;
    }
    // The length is the position at the end of the file. The old position is put back, so a caller
    // in the middle of reading is not disturbed.
    const int here = Tell();
    Seek(0, EVX_SEEK_END);
    m_nLength = Tell();
    Seek(here, EVX_SEEK_BEGIN);
}

int CVXFileStream::Tell() { return m_file.Tell(); }

int CVXFileStream::Seek(int offset, EVX_SEEK_TYPE type) { return m_file.Seek(offset, type); }

int CVXFileStream::Read(unsigned char* buffer, int count) { return m_file.Read(buffer, count); }

int CVXFileStream::IsEOF() { return m_file.IsEOF(); }

void CVXFileStream::Close()
{
    m_file.Close();
    CVXStream::Close();
}
