// The date field's and the style swatches' pictures uiart draws: the
// calendar's month chevrons (4120-4127, 16 x 16: normal, bright, dim, mid
// grey), the field's calendar icons (4128-4131, 20 x 20: normal, hot,
// disabled, pressed), the swatch highlight rings (3732, 3733, 45 x 45) and
// delete crosses (3730, 3731, 12 x 12).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> DateArt();
