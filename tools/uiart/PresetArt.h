// The background panels' preset pictures uiart draws from the preset tables
// the panels apply (app/ui's table data): the two- and three-colour
// gradients, the radial gradients, the pattern pairs, and the pop-up items
// of the gradient directions, the circle's centres and the rainbow's
// direction types.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> PresetArt();
