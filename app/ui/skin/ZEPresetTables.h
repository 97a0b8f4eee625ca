// The fixed colour presets of the background and overlay panels, and the
// fillers of the blend-mode and motion-preset selectors. The fillers send
// CB_ADDSTRING (lParam the entry's UTF-16 text, valid for the call) to the
// combo box. Presets: any thread; fillers: UI thread.
#pragma once

#include <cstdint>

#include "ui/UiTypes.h"

inline constexpr ui::UINT ZE_CB_ADDSTRING = 0x0143;

// Linear two-colour gradients, ids 1204-1263.
void ZE_GetGradient2Preset(int id, uint32_t& color1, uint32_t& color2);
// Three-colour gradients, ids 1264-1278.
void ZE_GetGradient3Preset(int id, uint32_t& color1, uint32_t& color2, uint32_t& color3);
// Pattern backgrounds, ids 1481-1520.
void ZE_GetPatternColorPreset(int id, uint32_t& color1, uint32_t& color2);
// Radial gradients, ids 2239-2298: kind 1, 2, 3 or 5, the linear preset's
// colours of the same position (id − 1035) and the two sizes. Ids outside a
// table leave the outputs unchanged.
void ZE_GetRadialGradientPreset(int id, int& kind, uint32_t& color1, uint32_t& color2, int& size1, int& size2);

// "01 : Normal" … "28 : Color", then text 7223 (29 entries).
void ZE_FillBlendModeCombo(ui::HWND combo);
// Texts 6711-6745 (35 entries).
void ZE_FillMotionPresetCombo(ui::HWND combo);
// The 31 entries of the short motion list.
void ZE_FillMotionPresetComboShort(ui::HWND combo);
