// The layered windows' pictures uiart draws: the loading layer's two busy
// animations (24 frames 3345-3368 of a 120 × 50 bar of sliding dots, 12
// frames 3455-3466 of a 66 × 66 ring) and the backup list's trash can (4049
// normal, 4050 hot, 20 × 20).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> LayerArt();
