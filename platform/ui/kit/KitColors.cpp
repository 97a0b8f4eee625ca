/*
 * Keeps the single colour set; resetting move-assigns a fresh one, which frees the old brushes.
 */
#include "KitColors.h"

namespace ui::kit {

namespace {

KitColors g_colors;

} // namespace

void BrushDeleter::operator()(gdi::Brush* brush) const
{
    if (brush)
        gdi::DeleteObject(brush);
}

KitColors& GetKitColors()
{
    return g_colors;
}

void ResetKitColors()
{
    g_colors = KitColors{};
}

} // namespace ui::kit
