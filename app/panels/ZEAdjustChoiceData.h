// The choices some effect panels offer as whole presets, as data only:
// the panels apply them and tools/uiart draws their buttons' pictures from
// them (header only, no dependencies).
#pragma once

#include <cstdint>

// Toning's six gradings: intensity, second intensity, saturation, input
// black and white, vibrance, blur, white point, exposure, gamma.
constexpr int kToningIds[] = {100, 101, 102, 103, 104, 105, 109, 106, 107, 108};
constexpr int kToningPresets[] = {
    0,   30, 30,  0,  255, 0,   0,  1000, 10, 14, //
    0,   15, 10,  40, 250, -5,  10, 1000, 10, 11, //
    50,  20, 30,  10, 245, 10,  5,  1000, 10, 14, //
    150, 10, 20,  40, 255, -5,  40, 1000, 10, 10, //
    200, 10, 10,  70, 250, -40, 0,  1000, 10, 14, //
    100, 10, -10, 70, 245, -45, 0,  1000, 10, 11, //
};
// The duotone presets' colour pairs (COLORREF): highlights, shadows;
// preset 1 first.
struct SZE_COLOR_PAIR {
    uint32_t first, second;
};
inline constexpr int ZE_DUOTONE_PRESET_COUNT = 35;
// clang-format off
inline constexpr SZE_COLOR_PAIR kZEDuotonePresets[ZE_DUOTONE_PRESET_COUNT] = {
    {0xF9FEFF, 0x1A14B5}, {0xF1FDFF, 0x14B9E0}, {0x00F7FF, 0x9B29B8}, {0x00F0FF, 0x9801FF}, {0x36D1FF, 0x6A5528},
    {0xD7CEFF, 0xF7003E}, {0xD4CEFF, 0x303334}, {0x65C9FF, 0xF60243}, {0x28A3FF, 0x48303E}, {0x0162FF, 0x10051B},
    {0x8CEEF8, 0x498215}, {0x00D3F3, 0x111E1E}, {0xE20DF3, 0xA90658}, {0xFFFCF1, 0x483706}, {0x2331EF, 0x651D2A},
    {0xFFDDEE, 0xFF0050}, {0xFDF8EB, 0x16120D}, {0xA6E6E6, 0x1F1D1D}, {0xE0E2E2, 0x673C27}, {0xC2E0E2, 0x1E2121},
    {0x84C1E2, 0x0E0F23}, {0xF0F6DD, 0x2C2C54}, {0xA5D7D7, 0x0E0843}, {0x75BBCC, 0x664543}, {0xD3A0C5, 0x1A0B16},
    {0x13EF9B, 0x822567}, {0xDDCC93, 0xC8510C}, {0x9DFE92, 0xDFB20C}, {0xC4D58E, 0x851B4A}, {0xFDFE86, 0xC03372},
    {0x7CE77D, 0x602923}, {0x6FD16D, 0x654734}, {0xEEDE3E, 0x6E0E9B}, {0xC7D022, 0xDB1444}, {0x70A000, 0x552A08},
};
// clang-format on
// The transparent screen's 36 views: angle and offset.
constexpr int kScreenIds[] = {100, 101};
constexpr int kScreenPresets[] = {
    80, 500, -100, 500, 100, 500, -80, 500, 90, 500, -90, 500,      //
    80, 330, 80, 670, -100, 330, 90, 330, 90, 670, -90, 330,        //
    80, 250, 80, 500, 80, 750, -100, 250, 90, 250, 90, 500,         //
    90, 750, -90, 250, 10, 500, -170, 500, -10, 500, 170, 500,      //
    0, 500, -180, 500, 10, 330, -10, 670, 170, 330, 0, 330,         //
    0, 670, -180, 330, 45, 500, -135, 500, -45, 500, 135, 500,      //
};
// The pictures in picture's ready-made layouts: a type is a layout, a
// cell one place of it.
struct SZE_PIP_CELL {
    int type, cell;
    float left, top, width, height;
    float offsetX, offsetY;
    int zoom;
};
// The picture in picture's cells; width and height are its frame's size.
constexpr SZE_PIP_CELL kPIPCells[] = {
    {0, 0, 0.0f, 0.15f, 0.5f, 0.7f, -0.25f, 0.0f, 70},     {0, 1, 0.5f, 0.15f, 0.5f, 0.7f, 0.25f, 0.0f, 70},
    {1, 0, 0.02f, 0.08f, 0.48f, 0.7f, -0.24f, -0.07f, 70}, {1, 1, 0.5f, 0.08f, 0.48f, 0.7f, 0.24f, -0.07f, 70},
    {2, 0, 0.08f, 0.1f, 0.4f, 0.8f, -0.22f, 0.0f, 80},     {2, 1, 0.52f, 0.1f, 0.4f, 0.8f, 0.22f, 0.0f, 80},
    {3, 0, 0.05f, 0.6f, 0.18f, 0.35f, -0.36f, 0.275f, 35}, {3, 1, 0.77f, 0.6f, 0.18f, 0.35f, 0.36f, 0.275f, 35},
    {4, 0, 0.05f, 0.1f, 0.3f, 0.7f, -0.3f, -0.05f, 70},    {4, 1, 0.35f, 0.1f, 0.6f, 0.7f, 0.15f, -0.05f, 70},
    {5, 0, 0.05f, 0.1f, 0.6f, 0.7f, -0.15f, -0.05f, 70},   {5, 1, 0.65f, 0.1f, 0.3f, 0.7f, 0.3f, -0.05f, 70},
    {6, 0, 0.05f, 0.1f, 0.3f, 0.7f, -0.3f, -0.05f, 70},    {6, 1, 0.4f, 0.1f, 0.55f, 0.7f, 0.175f, -0.05f, 70},
    {7, 0, 0.05f, 0.1f, 0.55f, 0.7f, -0.175f, -0.05f, 70}, {7, 1, 0.65f, 0.1f, 0.3f, 0.7f, 0.3f, -0.05f, 70},
    {8, 0, 0.05f, 0.1f, 0.3f, 0.7f, -0.3f, -0.05f, 70},    {8, 1, 0.35f, 0.1f, 0.3f, 0.7f, 0.0f, -0.05f, 70},
    {8, 2, 0.65f, 0.1f, 0.3f, 0.7f, 0.3f, -0.05f, 70},     {9, 0, 0.025f, 0.12f, 0.23f, 0.6f, -0.36f, -0.08f, 60},
    {9, 1, 0.265f, 0.12f, 0.23f, 0.6f, -0.12f, -0.08f, 60}, {9, 2, 0.505f, 0.12f, 0.23f, 0.6f, 0.12f, -0.08f, 60},
    {9, 3, 0.745f, 0.12f, 0.23f, 0.6f, 0.36f, -0.08f, 60},
};
// The fixed-aspect one's: its corner and its size in percent.
constexpr SZE_PIP_CELL kPIPAspectCells[] = {
    {0, 0, 0.0f, 0.25f, 0, 0, 0, 0, 50},  {0, 1, 0.5f, 0.25f, 0, 0, 0, 0, 50},  {1, 0, 0.05f, 0.6f, 0, 0, 0, 0, 30},
    {1, 1, 0.65f, 0.6f, 0, 0, 0, 0, 30},  {2, 0, 0.03f, 0.2f, 0, 0, 0, 0, 60},  {2, 1, 0.67f, 0.35f, 0, 0, 0, 0, 30},
    {3, 0, 0.03f, 0.35f, 0, 0, 0, 0, 30}, {3, 1, 0.37f, 0.2f, 0, 0, 0, 0, 60},
};
// The light leak's type presets (its strip's three buttons): the five values, the colour and the values without a
// control of each type (116 in tenths).
struct SZE_LIGHTLEAK_TYPE {
    int values[5]; // 101-105
    uint32_t colour; // 117
    int held[7];   // 110-116
};
constexpr SZE_LIGHTLEAK_TYPE kLightLeakTypes[] = {
    {{540, 250, -80, 100, 40}, 0x24BDFF, {3, 0, 200, 200, 0, 0, 15}},
    {{500, 300, -80, 100, 60}, 0xB73A67, {2, 0, 250, 250, 30, 0, 15}},
    {{500, 300, 80, 100, 10}, 0xF39621, {3, 2, 250, 250, 30, 0, 15}},
};
// The colour look-up tables' fourteen families by effect index: the
// family's table count, its caption and its first thumbnail.
struct SZE_LUT_FAMILY {
    int index, count, textId, firstImage;
};
constexpr SZE_LUT_FAMILY kLutFamilies[] = {
    {40, 10, 6322, 1311}, {41, 12, 6323, 1299}, {42, 24, 6324, 1321}, {43, 8, 6325, 1345}, {44, 12, 6326, 1353},
    {45, 42, 0, 1365},    {46, 12, 6328, 1407}, {47, 6, 6329, 1419},  {48, 10, 6330, 1425}, {49, 6, 6331, 1435},
    {50, 6, 6332, 1441},  {51, 8, 6333, 1447},  {52, 12, 6334, 1455}, {53, 14, 6335, 1467},
};
