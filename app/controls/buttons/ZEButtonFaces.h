// Skins a batch of kit buttons: grey text colours and the rounded face
// pictures (segment 3332 in 0x353535, hot in 0x444444, over 0x222222), made
// once per button size by a cache that lives for the batch. UI thread.
#pragma once

#include <vector>

#include "ui/kit/Button.h"

void ZE_SetButtonFaceImages(const std::vector<ui::kit::Button*>& buttons);
