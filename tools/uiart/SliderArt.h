// The slider pictures uiart draws: track segments of the default and thin
// tracks (horizontal and vertical, enabled and disabled), the eighteen
// coloured track skins, the thumbs and the thumb halo.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> SliderArt();
