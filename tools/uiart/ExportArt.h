// The export windows' pictures uiart draws: the pages' reset button
// (1059-1062), the information marks (3868-3870), the preset rows' delete
// button (3248-3250) and the preset categories' icons (3831-3858, 4087-4090).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> ExportArt();
