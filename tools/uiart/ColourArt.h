// The colour controls' pictures uiart draws: the palette's "more colours"
// icon, the add-colour and eyedropper buttons in their states, and the
// colour button's four letter icons.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> ColourArt();
