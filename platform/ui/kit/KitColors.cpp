#include "KitColors.h"

namespace ui::kit {

namespace {

KitColors g_colors;

} // namespace

KitColors& GetKitColors()
{
    return g_colors;
}

void ResetKitColors()
{
    g_colors = KitColors{};
}

} // namespace ui::kit
