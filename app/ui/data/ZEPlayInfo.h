// The play-information pool: while a unit is moved or trimmed the timeline
// notifies a CZEPlayInfo record (sign, length, change, start, end; the last
// four packed time codes, bytes hours, minutes, seconds, frames, lowest
// first) to the listeners registered with a mask. One pool per process; the
// record belongs to the notifier for the call. UI thread only.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "ZEListenerPool.h"

struct CZEPlayInfo {
    int32_t sign = 0; // positive when set
    int32_t length = 0;
    int32_t change = 0;
    int32_t start = 0;
    int32_t end = 0;
};

// A listener of the pool: the pool's argument is the record.
class CZEPlayInfoListener : public CZEListener {
public:
    int OnListen(intptr_t argument, uint32_t bits) final
    {
        return argument ? OnPlayInfo(*reinterpret_cast<const CZEPlayInfo*>(argument), bits) : 0;
    }
    virtual int OnPlayInfo(const CZEPlayInfo& info, uint32_t bits) = 0;
};

inline CZEListenerPool& ZE_GetPlayInfoPool()
{
    static CZEListenerPool pool;
    return pool;
}

// Notifies the record to the listeners whose mask holds bits.
inline int ZE_NotifyPlayInfo(const CZEPlayInfo& info, uint32_t bits)
{
    return ZE_GetPlayInfoPool().Notify(reinterpret_cast<intptr_t>(&info), bits);
}

// "%02d:%02d:%02d;%02d" of a packed time code.
inline std::u16string ZE_FormatPackedTime(int32_t packed)
{
    const uint32_t v = uint32_t(packed);
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d;%02d", int(v & 0xFF), int((v >> 8) & 0xFF),
                  int((v >> 16) & 0xFF), int((v >> 24) & 0xFF));
    return std::u16string(text, text + std::strlen(text));
}
