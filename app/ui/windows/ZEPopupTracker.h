// CZEPopupTracker: the one record through which a shown layered pop-up learns
// of clicks outside it. The application's pre-translation feeds it every
// mouse message (ZE_AppPreTranslateMessage); it asks the hit-test listeners,
// calls the outside handler when none is hit, and tells the current pop-up
// of the messages its mask wants. Made and freed by the environment
// (ZE_CreatePopupTracker / ZE_ReleasePopupTracker); it owns none of the
// listeners it names. UI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/Messages.h"
#include "ZEListener.h"

class CZEPopupTracker {
public:
    // The mouse-command bit of a mouse message; 0 for any other message and
    // for the non-client button-ups, which never reach the tracker.
    static uint32_t CommandBits(ui::UINT message);

    // Runs the dispatch for one message; never eats it.
    void OnMouseMessage(const ui::MSG& msg);

    // Appends a listener to the hit-test list (null is ignored).
    void AddHitTestListener(CZEMouseCmdListener* listener)
    {
        if (listener)
            m_hitTestListeners.push_back(listener);
    }

    // Forgets the current pop-up and its mask (a pop-up being destroyed calls
    // it, whatever pop-up they name).
    void ClearCurrent();

    CZEListener* m_pOutsideHandler = nullptr;
    CZEMouseCmdListener* m_pCurrent = nullptr;
    uint32_t m_nMask = 0;
    // 1: the current pop-up is told whether a hit-test listener was hit.
    int32_t m_nMode = 0;
    std::vector<CZEMouseCmdListener*> m_hitTestListeners;
};

// The bits a layered pop-up registers: left down, right down, non-client
// left down, wheel.
inline constexpr uint32_t ZE_POPUP_TRACK_MASK = 0x115;

void ZE_CreatePopupTracker();
void ZE_ReleasePopupTracker();
// Null before ZE_CreatePopupTracker and after ZE_ReleasePopupTracker.
CZEPopupTracker* ZE_GetPopupTracker();

// The application's pre-translation as far as the UI foundation needs it:
// mouse messages go to the pop-up tracker first (never eaten), then the
// platform's walk from the target window up. True when the message was
// eaten. The application installs it (with its key filter in front) as the
// window layer's pre-translate hook.
bool ZE_AppPreTranslateMessage(ui::MSG* msg);
