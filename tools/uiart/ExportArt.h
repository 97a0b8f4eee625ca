// The export windows' pictures uiart draws: the information marks
// (3868-3870) and the preset categories' icons (3831-3858, 4087-4090). Their
// reset and delete buttons are the options pages' (OptionArt).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> ExportArt();
