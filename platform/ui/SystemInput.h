// Input that belongs to the desktop rather than to a window: synthetic key and
// mouse events injected into the system's input stream (SendInput) and raw
// device reports (RegisterRawInputDevices). A Qt application can do neither,
// so both check their arguments as Win32 does and then do nothing. Any
// thread.
#pragma once

#include <cstdint>

#include "UiTypes.h"

namespace ui {

inline constexpr uint32_t INPUT_MOUSE = 0, INPUT_KEYBOARD = 1;
inline constexpr uint32_t KEYEVENTF_EXTENDEDKEY = 0x1, KEYEVENTF_KEYUP = 0x2;

struct KEYBDINPUT {
    uint16_t wVk = 0;
    uint32_t dwFlags = 0;
};

struct INPUT {
    uint32_t type = INPUT_KEYBOARD;
    KEYBDINPUT ki;
};

// Answers the number of events taken (all of them); 0 for null inputs or a
// record size other than sizeof(INPUT). Nothing reaches any window.
UINT SendInput(UINT count, const INPUT* inputs, int size);

inline constexpr uint32_t RIDEV_REMOVE = 0x1, RIDEV_INPUTSINK = 0x100;

struct RAWINPUTDEVICE {
    uint16_t usUsagePage = 0;
    uint16_t usUsage = 0;
    uint32_t dwFlags = 0;
    HWND hwndTarget = nullptr;
};

// TRUE for a valid request: devices given, the record size sizeof
// (RAWINPUTDEVICE), an input sink with a live target and a removal without
// one. Nothing is registered: no raw reports ever arrive.
BOOL RegisterRawInputDevices(const RAWINPUTDEVICE* devices, UINT count, UINT size);

} // namespace ui
