/*
 * Creates and places the home screen's child controls so that its windows share one look. The
 * create helpers make a control with an empty rectangle, set its text or picture and report
 * whether the window was made; the statics also get their colours here, and the caller places the
 * control later. The place, show and visibility helpers look a child up by its id on each call and
 * pass over a missing one.
 */
#include "ZEHomeLook.h"

#include <algorithm>

#include "ZEExportLook.h"
#include "ZEImageHelpers.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

// Without loaded resources the base size counts as 0, so the offset alone is the size asked for.
gdi::HFONT ZE_HomeFont(int offset, bool bold)
{
    const CZEUIResources* resources = CZEUIResources::Get();
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + offset, bold ? ZE_FONT_BOLD : 0);
}

bool ZE_CreateHomeStatic(CZEStatic& label, const SZE_HOME_STATIC& row, ui::Wnd* parent)
{
    const CVXWString text = row.textId ? ZE_GetResText(row.textId) : CVXWString();
    const ui::RECT empty{};
    if (!label.Create(text.GetString() ? text.GetString() : u"", ui::WS_CHILD | ui::WS_VISIBLE | row.align |
                                                                     ui::SS_CENTERIMAGE | ui::SS_NOPREFIX,
                      empty, parent, ui::UINT(row.id)))
        return false;
    label.m_clrText = row.text;
    label.m_clrBack = row.background;
    label.m_clrBackground = row.background;
    if (gdi::HFONT font = ZE_HomeFont(row.fontOffset ? row.fontOffset : 9, row.bold))
        label.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
    return true;
}

bool ZE_CreateHomePicture(CZEStatic& label, int id, int pictureId, gdi::COLORREF background, ui::Wnd* parent)
{
    const ui::RECT empty{};
    if (!label.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE, empty, parent, ui::UINT(id)))
        return false;
    label.m_clrBack = background;
    label.m_clrBackground = background;
    // A missing picture is no failure: the static stays empty and the result is still true.
    if (ZEImagePtr picture = ZE_LoadScaledPngResource(pictureId); picture && !picture->isNull())
        label.SetImage(std::move(picture), true);
    return true;
}

bool ZE_CreateHomeButton(CZEButton& button, int id, int textId, ui::Wnd* parent)
{
    const CVXWString text = textId ? ZE_GetResText(textId) : CVXWString();
    const ui::RECT empty{};
    return button.Create(text.GetString() ? text.GetString() : u"", ui::WS_CHILD | ui::WS_VISIBLE, empty, parent,
                         ui::UINT(id)) != 0;
}

void ZE_PlaceChild(ui::Wnd* parent, int id, int x, int y, int cx, int cy)
{
    if (const ui::HWND child = parent ? ui::GetDlgItem(parent->GetSafeHwnd(), id) : nullptr)
        ui::SetWindowPos(child, nullptr, x, y, cx, cy, ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
}

void ZE_ShowChild(ui::Wnd* parent, int id, bool show)
{
    if (const ui::HWND child = parent ? ui::GetDlgItem(parent->GetSafeHwnd(), id) : nullptr)
        ui::ShowWindow(child, show ? ui::SW_SHOW : ui::SW_HIDE);
}

bool ZE_IsChildVisible(ui::Wnd* parent, int id)
{
    const ui::HWND child = parent ? ui::GetDlgItem(parent->GetSafeHwnd(), id) : nullptr;
    return child && ui::IsWindowVisible(child);
}

// Unscaled in a 400 x 300 client, Cancel spans x 286 to 376 and OK 186 to 276, a gap of 10, both
// from y 246 to 276; the separator lies at y 235 and is at least 1 pixel high.
void ZE_PlaceOkCancelBand(ui::Wnd& ok, ui::Wnd& cancel, ui::Wnd& separator, int cx, int cy)
{
    ZE_PlacePixels(cancel, cx - ZE_ScaleInt(114), cy - ZE_ScaleInt(54), ZE_ScaleInt(90), ZE_ScaleInt(30));
    ZE_PlacePixels(ok, cx - ZE_ScaleInt(214), cy - ZE_ScaleInt(54), ZE_ScaleInt(90), ZE_ScaleInt(30));
    ZE_PlacePixels(separator, 0, cy - ZE_ScaleInt(65), cx, std::max(1, ZE_ScaleInt(1)));
}
