/*
 * Computes pixel widths for labels and buttons from the text resources they show, so that layouts
 * fit the loaded strings.
 */
#include "ZETextWidth.h"

#include <algorithm>

#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"

namespace {

constexpr int kButtonFontOffset = 10;
constexpr int kButtonPadding = 20;
constexpr int kDefaultButtonMinimum = 90;

int TextWidthById(int id, gdi::HFONT font)
{
    const CVXWString text = ZE_LoadString(id);
    return ZE_GetTextWidth(text.GetString(), font);
}

} // namespace

CVXWString ZE_LoadString(int id) { return ZE_GetResText(id); }

int ZE_GetMaxTextWidthById(const int* ids, int count, gdi::HFONT font)
{
    int widest = 0;
    // A null list or a count of 0 gives width 0.
    for (int i = 0; ids && i < count; ++i)
        widest = std::max(widest, TextWidthById(ids[i], font));
    return widest;
}

int ZE_GetLabelWidthById(int id, int padding, int minimum, gdi::HFONT font)
{
    return std::max(TextWidthById(id, font) + padding, minimum);
}

int ZE_GetButtonWidthById(int id, int minimum)
{
    int textWidth = 0;
    // Without a font cache the text counts as 0 wide, and padding and minimum alone decide.
    if (ZE_HasUIFontCache()) {
        const CZEUIResources* resources = CZEUIResources::Get();
        const int base = resources ? resources->GetFontSizeBase() : 0;
        textWidth = TextWidthById(id, ZE_GetUIFont(base + kButtonFontOffset, 0));
    }
    // Only the default minimum is scaled; one passed in is used as it is. At a scale of 1, text of
    // 100 gives 120, while text of 50 gives 70 and is raised to 90.
    const int least = minimum == -1 ? ZE_ScaleInt(kDefaultButtonMinimum) : minimum;
    return std::max(textWidth + ZE_ScaleInt(kButtonPadding), least);
}
