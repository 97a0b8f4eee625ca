// The video effect classes by name over their generic class.
#pragma once

#include "ZEEIFEffectRecords.h"
#include "ZEEIFVEffectFilter.h"

#define ZE_VEF_ALIAS(ID, NAME, KIND) using CZEEIFVEF##NAME = CZEEIFVEFOf<ZE_VideoEffectClassId(ID)>;
ZE_VIDEO_EFFECT_RECORDS(ZE_VEF_ALIAS)
#undef ZE_VEF_ALIAS
