/*
 * Checks the arguments of two desktop input calls and answers success or failure without passing
 * anything on or keeping any state.
 */
#include "SystemInput.h"

#include "VXLog.h"
#include "Window.h"

namespace ui {

UINT SendInput(UINT count, const INPUT* inputs, int size)
{
    if (!inputs || size != int(sizeof(INPUT)))
        return 0;
    return count;
}

BOOL RegisterRawInputDevices(const RAWINPUTDEVICE* devices, UINT count, UINT size)
{
    if (!devices || count == 0 || size != sizeof(RAWINPUTDEVICE))
        return FALSE;
    for (UINT i = 0; i < count; ++i) {
        const RAWINPUTDEVICE& device = devices[i];
        const bool remove = device.dwFlags & RIDEV_REMOVE;
        // One bad entry refuses the whole request. An entry with neither flag passes whatever its
        // target is, since only removals and input sinks are checked.
        if ((remove && device.hwndTarget) ||
            ((device.dwFlags & RIDEV_INPUTSINK) && !(device.hwndTarget && IsWindow(device.hwndTarget)))) {
            VXI_LogOut(EVX_LOG_WARNING, "RegisterRawInputDevices: bad target for usage %u:%u (flags 0x%x)",
                       device.usUsagePage, device.usUsage, device.dwFlags);
            return FALSE;
        }
    }
    return TRUE;
}

} // namespace ui
