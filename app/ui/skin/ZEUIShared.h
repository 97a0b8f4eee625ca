// Helpers the windows of the program's libraries each wrote alike: a length
// scaled to the screen, one scaled pixel, the resources' base font size, the
// length of a name edit. One
// definition, so that a library's sources also compile in one unity batch; a
// source takes them with a using-declaration (using zeui::S).
#pragma once

#include "ZEScale.h"
#include "ZEUIResources.h"

namespace zeui {

// A length given at 100 %, scaled.
inline int S(int length) { return ZE_ScaleInt(length); }

// One pixel at 100 %: 1, or the factor rounded.
inline int S1() { return ZE_GetScaleFactor() == 1.0 ? 1 : int(ZE_GetScaleFactor() + 0.5); }

// The resources' base font size; 0 before they are loaded.
inline int FontSizeBase()
{
    const CZEUIResources* resources = CZEUIResources::Get();
    return resources ? resources->GetFontSizeBase() : 0;
}

} // namespace zeui

// The characters a dialog's name edit takes (its SetLimitText).
inline constexpr int ZE_NAME_EDIT_LIMIT = 100;
