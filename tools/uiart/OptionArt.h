// The pictures of the options dialog that uiart draws: the pages' reset
// button (18 x 18), the backup interval's minus and plus steps (16 x 20) and
// the delete mark of a shortcut row (12 x 12), each in its states.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> OptionArt();
