// The texture and shape panels' pictures uiart draws: the texture pop-up's
// colour pairs, the Duotone and Marble presets of the background preset
// window (from the tables the panels apply), the progress circle's types,
// the rectangle's stroke types and the optical flare's two type rows.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> ShapeArt();
