// The report a control sends its parent when the user changed its value:
// ZE_CTRL_NOTIFY code 26 (ZE_NotifyParent), with a kind-25 record from the
// value controls (the labelled value rows and their kin).
#pragma once

#include <cstdint>

#include "ui/UiTypes.h"

inline constexpr ui::WPARAM ZE_VALUE_NOTIFY_CODE = 26;
inline constexpr int32_t ZE_VALUE_NOTIFY_KIND = 25;
