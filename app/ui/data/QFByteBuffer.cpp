/*
 * Resizes the byte block with realloc, keeping a zero right after the filled part and another in
 * the extra last byte.
 */
#include "QFByteBuffer.h"

#include <cstdlib>

#include "VXLog.h"

int CQFByteBuffer::Reserve(uint32_t newCapacity)
{
    // Widened before adding 1, so a 64-bit size_t does not wrap to 0 for capacity 0xFFFFFFFF.
    const size_t bytes = static_cast<size_t>(newCapacity) + 1;
    auto* block = static_cast<uint8_t*>(std::realloc(data, bytes));
    if (!block) {
        VXI_LogOut(EVX_LOG_ERROR, "CQFByteBuffer::Reserve: no memory for %zu bytes", bytes);
        return 0;
    }
    data = block;
    capacity = newCapacity;
    if (length > capacity)
        length = capacity;
    data[length] = 0;
    data[capacity] = 0;
    return 1;
}

void CQFByteBuffer::Free()
{
    std::free(data);
    data = nullptr;
    length = 0;
    capacity = 0;
}
