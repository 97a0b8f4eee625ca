// The settings a contact sheet shows each class at: its defaults, then up
// to three further ones that show what the class does over its range.
// Transitions go to progress 0.25 and 0.75 and to another variant halfway;
// animated classes to three other times; the others move their first
// values to the ends of their scale (picture choices step to the next two
// pictures, angles turn to 270 degrees), never to their defaults or to an
// earlier cell's values; short of three, the first value goes to points
// between its ends; a class with nothing else to move moves its place, and
// one with nothing more to show gets fewer cells. No panel ranges are
// known here, so a value's scale is inferred from its default (0..1,
// 0..100, -100..100, degrees, or up to twice it); sources clamp what falls
// outside their range to a defined look.
#pragma once

#include <string>
#include <vector>

#include "EffectRender.h"

struct STVXSHEET_SETTING {
    std::string caption; // what differs from the defaults, empty for them
    VXEffectValues values;
    STVXEFFECT_MOMENT moment;
};

// The defaults first, then up to three further settings.
std::vector<STVXSHEET_SETTING> VXSheetSettings(const STVXGLVF_EFFECT_ROW& row, const VXEffectValues& defaults);
