// The screenshot scene of a layered pop-up: a dark host window with a
// rounded pop-up shown over it. The screenshot tool registers it under
// "layered-popup" (it needs the control records, so it is made here).
// UI thread only.
#pragma once

#include <memory>

#include "ZEShotScene.h"

std::unique_ptr<CZEShotScene> ZE_MakePopupShotScene();
