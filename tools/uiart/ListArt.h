// The list and page-switcher pictures uiart draws: the category icons of the
// sub-category column (3557-3560), the font list's marks (2904, 2905), the
// object list's tile badges (3309/3310,
// 3435/3436, 3438/3439, 3441/3442, 3444/3445, 2781), its empty notices
// (2577, 3412), the pictures of an empty my-items list (2578 texts, 608
// stickers, 4035 shapes) and of a fruitless search (3545), and the window
// scroll bars' arrows (3049-3060).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> ListArt();
