// CQVData: the library's byte buffer (bytes, capacity, length), always kept
// with one zero byte after its capacity so a text read into it ends in 0.
// Owned by value by its user; one thread at a time.
#pragma once

#include <cstdint>

class CQVData {
public:
    CQVData() = default;
    // The buffer is owned, so copies are refused rather than shared.
    CQVData(const CQVData&) = delete;
    CQVData& operator=(const CQVData&) = delete;
    ~CQVData() { Free(); }

    // Makes room for at least capacity bytes, keeping the bytes held so far;
    // 1 on success, 0 for a negative capacity or a failed growth (the old
    // buffer then stays).
    int Reserve(int32_t capacity);
    void Free();

    unsigned char* GetData() const { return m_pData; }
    int32_t GetCapacity() const { return m_nCapacity; }
    int32_t GetLength() const { return m_nLength; }
    // Clamped to 0 .. capacity.
    void SetLength(int32_t length);

private:
    unsigned char* m_pData = nullptr;
    int32_t m_nCapacity = 0;
    int32_t m_nLength = 0;
};
