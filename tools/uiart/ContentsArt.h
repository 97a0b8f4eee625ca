// The contents window's pictures uiart draws: the eight tabs' icons (media,
// text, image, object, effect, overlay, trans-filter, transition) in their
// four states.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> ContentsArt();
