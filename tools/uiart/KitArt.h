// The pictures of the second share of the control kit that uiart draws: the
// object frames' 9 x 9 handles, the scroll-bar arrows, the offset arrows (the
// text shadow's placements too) and step buttons, the pop-up selector's
// numbered preset tiles and the volume bar's mute button.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> KitArt();
