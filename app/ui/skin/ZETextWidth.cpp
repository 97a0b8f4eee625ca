/*
 * Loads texts by string id and measures them, so that labels and buttons fit the current language.
 * Each measurement goes through TextWidthById, and padding is added to the text's width before the
 * minimum is applied.
 */
#include "ZETextWidth.h"

#include <algorithm>

#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"

namespace {

constexpr int kUIFontOffset = 10;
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
    for (int i = 0; ids && i < count; ++i)
        widest = std::max(widest, TextWidthById(ids[i], font));
    return widest;
}

int ZE_GetLabelWidthById(int id, int padding, int minimum, gdi::HFONT font)
{
    return std::max(TextWidthById(id, font) + padding, minimum);
}

int ZE_GetUITextWidthById(int id)
{
    if (!ZE_HasUIFontCache())
        return 0;
    const CZEUIResources* resources = CZEUIResources::Get();
    const int base = resources ? resources->GetFontSizeBase() : 0;
    return TextWidthById(id, ZE_GetUIFont(base + kUIFontOffset, 0));
}

int ZE_GetButtonWidthById(int id, int minimum)
{
    // Only -1 stands for the default; 0 or another negative minimum is taken as it is. At 100 % a
    // 60-pixel text with the default gives max(60 + 20, 90) = 90.
    const int least = minimum == -1 ? ZE_ScaleInt(kDefaultButtonMinimum) : minimum;
    return std::max(ZE_GetUITextWidthById(id) + ZE_ScaleInt(kButtonPadding), least);
}
