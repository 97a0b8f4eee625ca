// The colour controls' pictures uiart draws: the palette's "more colours"
// icon, the add-colour and eyedropper buttons in their states, and the
// colour button's four letter icons, and the colour preset pop-up's palette
// bars (from the palette table the pop-up lists).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> ColourArt();
