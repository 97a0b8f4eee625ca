// Scripted input for tests of nested loops (size-move, modal): each step is
// delivered on its own turn of the message queue and built when it is
// delivered, as real input is: a mouse step goes to the capture holder (else
// to the target) in that window's client coordinates at that moment, or in
// screen coordinates for the WM_NC* forms; a key step goes to the focus
// (else the target). Every step passes pre-translation like input. UI thread.
#pragma once

#include <vector>

#include "ui/Messages.h"

namespace ui::testkit {

struct InputStep {
    UINT message = WM_MOUSEMOVE;
    POINT screen;       // mouse steps
    WPARAM wParam = 0;  // key steps: the virtual key; mouse steps: MK_* bits
};

// Starts delivering the steps when the queue next runs; a script started
// while another plays replaces it.
void PlayInput(HWND target, std::vector<InputStep> steps);
// Steps not delivered yet.
size_t PendingInput();

} // namespace ui::testkit
