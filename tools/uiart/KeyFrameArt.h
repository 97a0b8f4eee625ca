// The pictures of the key-frame bar and the easing pop-up that uiart draws:
// the 32 easing curves (1096-1127) plotted from the key-frame easing table,
// the key-frame points and the start placeholder, and the bar's add, remove,
// reset, previous and next button glyphs in their four states.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> KeyFrameArt();
