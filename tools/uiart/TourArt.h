// The guided tour's pictures uiart draws: each step's title picture
// (3876-3895, 636 × 36: the step's number and the tour's progress) and its
// large picture (5001-5020, 938 × 703: a sketch of the program's window with
// the part the step explains lit in the accent colour).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> TourArt();
