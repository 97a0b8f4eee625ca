// CVXGLValueBuffer: the bytes of one parameter value: up to 8 held inline,
// longer ones in an owned block with a zero byte behind them. Owned by its
// shader or effect parameter; the thread holding the graphics context.
#pragma once

#include <cstdint>

#include "VXDefs.h"

class VX_API CVXGLValueBuffer {
public:
    static constexpr int kInline = 8;

    CVXGLValueBuffer() = default;
    // Owns its heap block.
    CVXGLValueBuffer(const CVXGLValueBuffer&) = delete;
    CVXGLValueBuffer& operator=(const CVXGLValueBuffer&) = delete;
    ~CVXGLValueBuffer() { Clear(); }

    // Copies length bytes; nothing for null bytes or a negative length. False
    // (the value unchanged) when a longer block cannot be had.
    bool Set(const void* bytes, int length);
    void Clear();

    // Whether the value is exactly these bytes.
    bool Equals(const void* bytes, int length) const;
    bool HasValue() const { return m_nLength > 0; }
    // Null without a value.
    const unsigned char* Get() const;
    int GetLength() const { return m_nLength; }

private:
    unsigned char m_inline[kInline] = {};
    unsigned char* m_pHeap = nullptr;
    int m_nLength = 0;
};
