/*
 * Passes mouse messages on to the parties interested in clicks around an open pop-up, before
 * normal dispatch sees them. Each message is reduced to a command bit; presses and wheel turns are
 * tested against the listeners, and then the current pop-up is told if its mask takes the bit. One
 * shared tracker holds these pointers, and without it messages go straight to the window walk.
 */
#include "ZEPopupTracker.h"

#include <memory>

#include <QPoint>

#include "ui/MessageLoop.h"

namespace {

std::unique_ptr<CZEPopupTracker> g_tracker;

// The wheel counts as a press; button releases do not, so they skip the hit test and reach the
// current pop-up with a hit flag of 0.
bool IsPress(uint32_t bits)
{
    return bits & (ZE_MOUSE_LDOWN | ZE_MOUSE_RDOWN | ZE_MOUSE_NC_LDOWN | ZE_MOUSE_NC_RDOWN | ZE_MOUSE_WHEEL);
}

} // namespace

uint32_t CZEPopupTracker::CommandBits(ui::UINT message)
{
    switch (message) {
    case ui::WM_LBUTTONDOWN: return ZE_MOUSE_LDOWN;
    case ui::WM_LBUTTONUP: return ZE_MOUSE_LUP;
    case ui::WM_RBUTTONDOWN: return ZE_MOUSE_RDOWN;
    case ui::WM_RBUTTONUP: return ZE_MOUSE_RUP;
    case ui::WM_NCLBUTTONDOWN: return ZE_MOUSE_NC_LDOWN;
    case ui::WM_NCRBUTTONDOWN: return ZE_MOUSE_NC_RDOWN;
    case ui::WM_MOUSEWHEEL: return ZE_MOUSE_WHEEL;
    default: return 0;
    }
}

void CZEPopupTracker::OnMouseMessage(const ui::MSG& msg)
{
    const uint32_t bits = CommandBits(msg.message);
    if (!bits)
        return;
    const QPoint point(msg.pt.x, msg.pt.y);
    bool hit = false;
    if (IsPress(bits)) {
        // A copy: a listener may unregister itself while it is asked.
        const std::vector<CZEMouseCmdListener*> listeners = m_hitTestListeners;
        for (CZEMouseCmdListener* listener : listeners) {
            // The first hit settles it; later listeners are not asked.
            if (listener && listener->HitTest(point)) {
                hit = true;
                break;
            }
        }
        if (!hit && m_pOutsideHandler)
            m_pOutsideHandler->OnListen(0, bits);
    }
    // Read only after the listeners have run, so a pop-up cleared by one of them is no longer
    // called. A mask of 0 lets nothing through, since bits is nonzero here.
    if (m_pCurrent && (bits & ~m_nMask) == 0)
        m_pCurrent->OnOutsideClick(bits, point, hit && m_nMode == 1 ? 1 : 0);
}

void CZEPopupTracker::ClearCurrent()
{
    // The outside handler, the mode and the hit-test list stay as they are.
    m_pCurrent = nullptr;
    m_nMask = 0;
}

void ZE_CreatePopupTracker()
{
    if (!g_tracker)
        g_tracker = std::make_unique<CZEPopupTracker>();
}

void ZE_ReleasePopupTracker()
{
    g_tracker.reset();
}

CZEPopupTracker* ZE_GetPopupTracker()
{
    return g_tracker.get();
}

bool ZE_AppPreTranslateMessage(ui::MSG* msg)
{
    if (!msg)
        return false;
    if (CZEPopupTracker* tracker = ZE_GetPopupTracker())
        tracker->OnMouseMessage(*msg); // only mouse messages carry command bits
    // This walk alone decides whether the message is eaten.
    return ui::WalkPreTranslateTree(msg);
}
