// The timeline's pictures uiart draws: the zoom bar's buttons, the track
// header's buttons (hide video, mute, lock, effect row; the expand chevrons
// are the section headers'), the track items' badges and kind icons, and the
// edge cursors over clips, transitions and trans-filters.
#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> TimelineArt();
