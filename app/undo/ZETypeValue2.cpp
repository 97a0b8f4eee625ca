/*
 * Sets, copies and frees what the pointer and block holders own. The object and string holders
 * store the new pointers, then destroy the old ones they no longer hold; their destructors do the
 * same by setting two nulls. The block holder keeps its own copies, so the caller's memory may go
 * afterwards.
 */
#include "ZETypeValue2.h"

#include <cstdlib>
#include <cstring>

#include "VXWString.h"

void CZEOBJPTRValue2::SetPair(CQFObject* first, CQFObject* second)
{
    CQFObject* const old[2] = {m_pFirst, m_pSecond};
    m_pFirst = first;
    m_pSecond = second;
    // An old pointer goes only if neither new place holds it, and once if it stood in both. From
    // A, B to B, null only A is deleted; from A, A to two nulls the second pass skips A.
    for (int i = 0; i < 2; ++i)
        if (old[i] && old[i] != first && old[i] != second && (i == 0 || old[1] != old[0]))
            delete old[i];
}

void CZESOPTRValue2::Free(void* pointer) const
{
    if (m_nOwnerFlag == 1)
        delete static_cast<CVXWString*>(pointer);
    else
        std::free(pointer);
}

void CZESOPTRValue2::SetPair(void* first, void* second)
{
    void* const old[2] = {m_pFirst, m_pSecond};
    m_pFirst = first;
    m_pSecond = second;
    for (int i = 0; i < 2; ++i)
        if (old[i] && old[i] != first && old[i] != second && (i == 0 || old[1] != old[0]))
            Free(old[i]);
}

CZEDPTRValue2::CZEDPTRValue2(int key, const void* first, int firstLength, const void* second, int secondLength)
    : CZETypeValue2(key)
{
    SetPair(first, firstLength, second, secondLength);
}

CZEDPTRValue2::~CZEDPTRValue2()
{
    std::free(m_first.data);
    std::free(m_second.data);
}

void CZEDPTRValue2::Copy(Block& block, const void* data, int length)
{
    if (!data)
        return;
    if (length < 0)
        length = 0;
    // A block of the same length is overwritten in place. Otherwise length 4 takes 5 bytes, the
    // last for the zero; a failed malloc leaves null and length 0.
    if (!block.data || block.length != length) {
        std::free(block.data);
        block.data = static_cast<uint8_t*>(std::malloc(size_t(length) + 1));
        block.length = block.data ? length : 0;
        if (!block.data)
            return;
    }
    std::memcpy(block.data, data, size_t(length));
    block.data[length] = 0;
}

void CZEDPTRValue2::SetPair(const void* first, int firstLength, const void* second, int secondLength)
{
    Copy(m_first, first, firstLength);
    Copy(m_second, second, secondLength);
}

const void* CZEDPTRValue2::GetData(int* length) const
{
    if (length)
        *length = m_first.length;
    return m_first.data;
}

const void* CZEDPTRValue2::GetData2(int* length) const
{
    if (length)
        *length = m_second.length;
    return m_second.data;
}
