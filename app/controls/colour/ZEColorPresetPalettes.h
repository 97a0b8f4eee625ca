// The colour presets' palettes in the order the colour preset pop-up lists
// them, entry i shown by picture 1071 + i: the single colour, fifteen
// multi-colour palettes and the two custom ones. Header only (data): the
// picture generator draws the pop-up's bars from it, and tools/palettes
// writes the shaders' table of sets 1-15 from it at build time.
#pragma once

#include <cstdint>

inline constexpr int ZE_COLOR_PRESET_MAX_COLOURS = 6;

// A palette: its colours as 0xRRGGBB; a caption is drawn over the entries
// that stand for colours chosen elsewhere (the single colour, the custom ones).
struct SZE_COLOR_PRESET_PALETTE {
    int count;
    uint32_t colours[ZE_COLOR_PRESET_MAX_COLOURS];
    const char* caption; // nullptr: none
};

inline constexpr SZE_COLOR_PRESET_PALETTE kZEColorPresetPalettes[] = {
    {1, {0xFFFFFF}, "Single"},
    {6, {0xFF3B30, 0xFF9500, 0xFFCC00, 0x4CD964, 0x5AC8FA, 0xAF52DE}, nullptr}, // rainbow
    {5, {0xFFB3BA, 0xFFDFBA, 0xFFFFBA, 0xBAFFC9, 0xBAE1FF}, nullptr},           // pastel
    {5, {0x7A0000, 0xC21807, 0xFF4500, 0xFF8C00, 0xFFD700}, nullptr},           // fire
    {5, {0x03045E, 0x0077B6, 0x00B4D8, 0x90E0EF, 0xCAF0F8}, nullptr},           // ocean
    {5, {0x1B4332, 0x2D6A4F, 0x52B788, 0x95D5B2, 0xD8F3DC}, nullptr},           // forest
    {5, {0x355C7D, 0x6C5B7B, 0xC06C84, 0xF67280, 0xF8B195}, nullptr},           // sunset
    {5, {0xFF00FF, 0x00FFFF, 0x39FF14, 0xFFFF00, 0xFF073A}, nullptr},           // neon
    {5, {0x6B2D0C, 0xA0522D, 0xD2691E, 0xE9A03B, 0xF4D35E}, nullptr},           // autumn
    {5, {0xFF6FB5, 0xFFA8D9, 0xC9A7FF, 0x8FD3FF, 0xFFF27A}, nullptr},           // candy
    {5, {0x582F0E, 0x7F4F24, 0x936639, 0xA68A64, 0xB6AD90}, nullptr},           // earth
    {5, {0xE0FBFC, 0xC2DFE3, 0x9DB4C0, 0x5C6B73, 0x253237}, nullptr},           // ice
    {5, {0xFFADAD, 0xFDFFB6, 0xCAFFBF, 0x9BF6FF, 0xFFC6FF}, nullptr},           // spring
    {4, {0xC0392B, 0x27AE60, 0xF1C40F, 0xFFFFFF}, nullptr},                     // festive
    {5, {0xD4AF37, 0xFFD700, 0xFFF8DC, 0xC0C0C0, 0xE5E4E2}, nullptr},           // gold and silver
    {5, {0x111111, 0x555555, 0x999999, 0xCCCCCC, 0xFFFFFF}, nullptr},           // grey
    {3, {0x808080, 0xA0A0A0, 0xC0C0C0}, "Custom 1"},
    {3, {0x808080, 0xA0A0A0, 0xC0C0C0}, "Custom 2"},
};

inline constexpr int ZE_COLOR_PRESET_FIRST_IMAGE = 1071;
inline constexpr int ZE_COLOR_PRESET_COUNT = int(sizeof(kZEColorPresetPalettes) / sizeof(kZEColorPresetPalettes[0]));
static_assert(ZE_COLOR_PRESET_COUNT == 18);
