// The four audio filter classes (category 2, kinds 1-4), each a row of the
// descriptor table in VXAudioFilters.cpp: fade in, fade out and gain drive
// "VXAF.Volume", the audio wave "audiowave". Made by VXEffect_CreateFilter;
// user-interface thread.
#pragma once

#include <span>

#include "VXEffectRowFilter.h"

VX_EFFECT_ROW_CLASS(CVXAEFilterFadeIn, CVXAEffectFilter);
VX_EFFECT_ROW_CLASS(CVXAEFilterFadeOut, CVXAEffectFilter);
VX_EFFECT_ROW_CLASS(CVXAEFilterGain, CVXAEffectFilter);
VX_EFFECT_ROW_CLASS(CVXAEFilterAudioWave, CVXAEffectFilter);

// The rows by kind (index kind - 1).
VX_API std::span<const SVX_EFFECT_CLASS> VXEffect_AudioRows();
// A new audio filter of kind 1-4; null for any other kind.
VX_API CVXIEFilter* VXEffect_NewAudioFilter(int kind);
