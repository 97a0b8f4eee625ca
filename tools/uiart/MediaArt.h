// The media bin's pictures uiart draws: the file list's kind badges (3010,
// 3011, 3012, 3014, 3539), the media bar's buttons (import 3541-3543,
// layered-image import 3535-3537, search 2901/2902, filter looks 2848-2850,
// 902-904, 2784-2787, 2386-2388, 2776-2779), the view-type button's three
// looks (867-871, 890-894, 906-910), the category column's icons (2768-2775,
// AI voice 4415-4418) and the filter pop-up's "all media" entry (2852-2855)
// with the other entries' pressed looks (2827, 2831, 2839, 2843).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> MediaArt();
