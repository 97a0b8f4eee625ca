// The player pictures uiart draws: the transport, zoom-tool, snapshot,
// repeat and mode buttons of the control panel in their four states, and the
// play marks of its section bar.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> PlayerArt();
