// Listener interfaces: CZEListener is the root every listener derives from;
// a listener pool calls its OnListen with the pool's argument and event bits.
// CZEMouseCmdListener is the mouse-command listener of the pop-up tracker.
// Implemented by the listening objects, which own themselves; UI thread.
#pragma once

#include <cstdint>

#include <QPoint>

// Mouse-command bits shared by the pop-up tracker and mouse listeners.
enum EZE_MOUSE_CMD : uint32_t {
    ZE_MOUSE_LDOWN = 1,
    ZE_MOUSE_LUP = 2,
    ZE_MOUSE_RDOWN = 4,
    ZE_MOUSE_RUP = 8,
    ZE_MOUSE_NC_LDOWN = 16,
    ZE_MOUSE_NC_LUP = 32,
    ZE_MOUSE_NC_RDOWN = 64,
    ZE_MOUSE_NC_RUP = 128,
    ZE_MOUSE_WHEEL = 256,
};

class CZEListener {
public:
    virtual ~CZEListener() = default;
    // The first operation of whatever interface the listener implements, as a
    // pool calls it; the base answers 0.
    virtual int OnListen(intptr_t argument, uint32_t bits)
    {
        (void)argument;
        (void)bits;
        return 0;
    }
};

class CZEMouseCmdListener : public CZEListener {
public:
    int OnListen(intptr_t argument, uint32_t bits) final { return OnMouseCommand(static_cast<int>(argument), bits); }

    virtual int OnMouseCommand(int code, uint32_t mask) = 0;
    // point is in screen coordinates.
    virtual bool HitTest(const QPoint& point) = 0;
    virtual void OnOutsideClick(uint32_t bits, const QPoint& point, int flag) = 0;
};
