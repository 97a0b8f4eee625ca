// The pop-up selector's presets: for each preset kind the first picture id,
// the item count, the grid's columns and rows and the item size at 100 %.
// Header only: the picture generator draws the items' tiles from it.
#pragma once

struct SZE_POPUP_PRESET {
    int firstId, count, columns, rows, itemWidth, itemHeight;
};

inline constexpr SZE_POPUP_PRESET kZEPopupPresets[] = {
    {1198, 5, 5, 1, 48, 30},   {1178, 4, 4, 1, 30, 30},   {1292, 6, 2, 3, 48, 30},   {1174, 4, 4, 1, 30, 30},
    {2177, 30, 5, 6, 66, 40},  {1633, 40, 8, 5, 56, 56},  {1171, 3, 3, 1, 30, 30},   {2643, 40, 5, 8, 66, 40},
    {1675, 20, 5, 4, 56, 56},  {2607, 6, 6, 1, 66, 40},   {1182, 4, 4, 1, 30, 30},   {1521, 35, 7, 5, 66, 56},
    {1032, 11, 4, 3, 30, 30},  {1702, 15, 3, 5, 56, 56},  {1204, 60, 5, 12, 30, 30}, {2239, 60, 5, 12, 48, 30},
    {1264, 15, 5, 3, 30, 30},  {2299, 15, 5, 3, 48, 30},  {1178, 8, 4, 2, 30, 30},   {2579, 6, 3, 2, 66, 40},
    {2061, 20, 5, 4, 56, 56},  {1960, 35, 5, 7, 30, 30},  {1481, 40, 5, 8, 30, 30},  {2088, 3, 3, 1, 30, 30},
    {2485, 3, 3, 1, 38, 30},   {1765, 16, 4, 4, 66, 56},  {1942, 4, 4, 1, 38, 30},   {1136, 2, 2, 1, 30, 30},
    {2401, 6, 6, 1, 38, 30},   {2396, 5, 5, 1, 38, 30},   {1721, 36, 6, 6, 66, 40},  {2155, 5, 5, 1, 66, 40},
    {1943, 3, 3, 1, 38, 30},   {2586, 4, 4, 1, 66, 40},   {1931, 5, 5, 1, 30, 30},   {2155, 5, 5, 1, 66, 40},
    {4140, 53, 5, 11, 30, 30}, {843, 21, 5, 5, 40, 40},
};

inline constexpr int kZEPopupPresetCount = int(sizeof(kZEPopupPresets) / sizeof(kZEPopupPresets[0]));
