// The record kinds the effect panels, their sections and the clip effects
// pane send with ZE_NOTIFY_VALUE_CHANGED beside the shared ones
// (ZENotifyCodes.h names the codes and the reader). Constant data; UI
// thread.
#pragma once

#include <cstdint>

#include "ZENotifyCodes.h"

// A section's height changed: the list lays out again (no value).
inline constexpr int32_t ZE_ADJ_KIND_RELAYOUT = 2;
// Section to list: delete this effect ({category, id}, kept); list to pane:
// an effect was removed (no value).
inline constexpr int32_t ZE_ADJ_KIND_REMOVE = 4;
