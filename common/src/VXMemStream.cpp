/*
 * Reads a data object in memory as a seekable stream and owns that object while it is open. Both
 * Open calls first close what was open, then check the new data and pass it to Take, which rewinds
 * and fixes the length. If Open returns 0, the object still belongs to the caller.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "VXStream.h"

CVXMemStream::~CVXMemStream() { CVXMemStream::Close(); }

int CVXMemStream::Open(CVXRORawData* data)
{
    CloseFor(data);
    if (!data || !data->m_pData || data->m_nLength <= 0)
        return 0;
    return Take(data);
}

int CVXMemStream::Open(CVXRawData* data, EVX_FILE_MODE mode)
{
    CloseFor(data);
    if (!data)
        return 0;
    // Write together with create empties the data first; write alone keeps the old contents.
    if ((mode & EVX_FILE_MODE_WRITE) && (mode & EVX_FILE_MODE_CREATE))
        data->ClearData();
    // Bytes to read must exist: a length without a buffer is refused too.
    if (!(mode & EVX_FILE_MODE_WRITE) && (!data->m_pData || data->m_nLength <= 0))
        return 0;
    return Take(data);
}

void CVXMemStream::CloseFor(const CVXRawData* data)
{
    // Closing would delete the very object being opened again.
    if (data && data == m_pData.get())
        (void)m_pData.release();
    Close();
}

int CVXMemStream::Take(CVXRawData* data)
{
    m_pData.reset(data);
    m_nPos = 0;
    // Never read past the block, whatever the length field claims.
    m_nLength = std::clamp(data->m_nLength, 0, std::max(data->m_nCapacity, 0));
    return 1;
}

int CVXMemStream::Tell() { return m_nPos; }

int CVXMemStream::Seek(int offset, EVX_SEEK_TYPE type)
{
    if (!m_pData)
        return 0;
    // The sum is made in 64 bits so that a large offset cannot overflow int before it is clamped.
    int64_t position;
    switch (type) {
    case EVX_SEEK_BEGIN: position = offset; break;
    // The offset counts back from the end: length 100 and offset 10 give position 90, and a
    // negative offset clamps to 100.
    case EVX_SEEK_END: position = int64_t(m_nLength) - offset; break;
    default: position = int64_t(m_nPos) + offset; break;
    }
    m_nPos = int(std::clamp<int64_t>(position, 0, m_nLength));
    return 1;
}

int CVXMemStream::Read(unsigned char* buffer, int count)
{
    if (!m_pData || !buffer || count <= 0 || !m_pData->m_pData)
        return 0;
    // Near the end the count is cut short: 20 bytes asked for at position 90 of 100 give 10, and
    // the next call gives 0.
    const int n = std::min(count, m_nLength - m_nPos);
    std::memcpy(buffer, m_pData->m_pData + m_nPos, size_t(n));
    m_nPos += n;
    return n;
}

int CVXMemStream::IsEOF() { return m_pData && m_nPos == m_nLength ? 1 : 0; }

void CVXMemStream::Close()
{
    if (!m_pData)
        return;
    m_pData.reset();
    m_nPos = -1;
    CVXStream::Close();
}
