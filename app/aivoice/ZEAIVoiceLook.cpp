/*
 * Wraps the shared font, string, drawing and placing calls so that a missing resource object,
 * string, device context or window gives a fallback or no action.
 */
#include "ZEAIVoiceLook.h"

#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZETextWidth.h"

gdi::HFONT ZE_AIVoiceFont(int plus, bool bold)
{
    const CZEUIResources* resources = CZEUIResources::Get();
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + plus, bold ? 2 : 0);
}

std::u16string ZE_AIVoiceText(int id)
{
    const CVXWString text = ZE_LoadString(id);
    // A null buffer must not reach the std::u16string constructor, so it becomes an empty string.
    return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
}

void ZE_AIVoiceDrawText(gdi::Dc* dc, const std::u16string& text, ui::RECT box, gdi::HFONT font, gdi::COLORREF color,
                        uint32_t format)
{
    if (!dc || text.empty())
        return;
    // The old font, mode and colour are put back after drawing because the context belongs to the
    // caller; a null font keeps the selected one.
    const gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    const int mode = dc->SetBkMode(gdi::TRANSPARENT);
    const gdi::COLORREF oldColor = dc->SetTextColor(color);
    dc->DrawText(text, &box, format);
    dc->SetTextColor(oldColor);
    dc->SetBkMode(mode);
    if (old)
        dc->SelectObject(old);
}

void ZE_AIVoicePlace(ui::Wnd& child, int x, int y, int w, int h)
{
    if (child.GetSafeHwnd())
        child.SetWindowPos(nullptr, x, y, w, h, ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
}

int ZE_AIVoiceTextWidth(const std::u16string& text, gdi::HFONT font)
{
    return ZE_GetTextWidth(text.c_str(), font);
}
