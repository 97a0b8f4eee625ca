// CZESplashWnd: the start-up picture shown while the main frame initialises:
// a topmost, layered tool window that takes no focus, 382 × 229 at 100 %,
// centred on the primary screen, showing PNG 2542. Static (painted once).
// Owned by the application, which removes it when the frame shows; UI thread.
#pragma once

#include "ZEWnd.h"

class CZESplashWnd : public CZEWnd {
public:
    // The size at the current UI scale.
    static ui::SIZE ScaledSize();
    // Creates, places and shows the window; false when it cannot be made.
    bool Show();
};
