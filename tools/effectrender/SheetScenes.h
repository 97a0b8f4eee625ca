// The pictures effects are shown over in contact sheets and look tests:
// drawn scenes with sky, greys, skin tones and saturated colours, so every
// kind of effect has something to act on.
#pragma once

#include "EffectRender.h"

enum class EVXSheetScene {
    Day,   // sky, sun, hills, a face, colour bars and a grey ramp
    Dusk,  // an evening city under a violet sky
    Bars,  // eight colour bars over a grey ramp
};

STVXEFFECT_PICTURE VXDrawSheetScene(EVXSheetScene scene, int width, int height);
