/*
 * Gives the export windows one common way to choose fonts, place and create child controls, paint
 * their background and convert text. The creating functions make labels with an empty rectangle
 * and lists with a provisional one, so a later placement call has to give them their real
 * position. Placement and font calls skip controls that have no window yet. The functions keep no
 * state of their own.
 */
#include "ZEExportLook.h"

#include <algorithm>
#include <iterator>

#include "ZEComboBox.h"
#include "ZEScale.h"
#include "ZEStatic.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

gdi::HFONT ZE_ExportFont(int plus, bool bold)
{
    // Without the skin's resources the base size counts as 0 and plus alone is the size.
    const CZEUIResources* resources = CZEUIResources::Get();
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + plus, bold ? ZE_FONT_BOLD : 0);
}

// A string must not be built from a null pointer, hence the test.
std::u16string ZE_ExportText(const CVXWString& text) { return text.GetString() ? std::u16string(text.GetString()) : std::u16string(); }

std::u16string ZE_ExportText(int id) { return ZE_ExportText(ZE_GetResText(id)); }

void ZE_PlacePixels(ui::Wnd& control, int x, int y, int w, int h)
{
    // Negative sizes, as a very small parent gives, become 0. The stacking order and activation
    // stay as they are.
    if (control.GetSafeHwnd())
        ui::SetWindowPos(control.GetSafeHwnd(), nullptr, x, y, std::max(0, w), std::max(0, h),
                         ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
}

void ZE_PlaceScaled(ui::Wnd& control, int x, int y, int w, int h)
{
    ZE_PlacePixels(control, ZE_ScaleInt(x), ZE_ScaleInt(y), ZE_ScaleInt(w), ZE_ScaleInt(h));
}

bool ZE_CreateExportLabel(CZEStatic& label, ui::Wnd* parent, int id, int textId, const std::u16string& text)
{
    // A non-zero text id wins over the text passed in.
    const std::u16string caption = textId ? ZE_ExportText(textId) : text;
    label.m_clrText = ZE_EXPORT_LABEL;
    return label.Create(caption.c_str(), ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_CENTERIMAGE | ui::SS_NOPREFIX,
                        ui::RECT{}, parent, ui::UINT(id)) != 0;
}

bool ZE_CreateExportCombo(CZEComboBox& combo, ui::Wnd* parent, int id)
{
    // The height of a drop-down list's rectangle takes in the opened list, so 300 bounds the list,
    // not the closed field.
    if (!combo.Create(ui::WS_CHILD | ui::WS_VISIBLE | ui::kit::CBS_DROPDOWNLIST,
                      ui::RECT{0, 0, 10, ZE_ScaleInt(300)}, parent, ui::UINT(id)))
        return false;
    // Index -1 addresses the selection field instead of the entries; at 100 % it becomes 30 - 6 =
    // 24 high.
    combo.SendMessage(ui::kit::CB_SETITEMHEIGHT, ui::WPARAM(-1), ui::LPARAM(ZE_ScaleInt(30) - 2 * ZE_ScaleInt(3)));
    return true;
}

void ZE_FillExportCombo(CZEComboBox& combo, std::initializer_list<std::u16string> entries)
{
    // Emptied first, so filling a list again replaces its entries and indices start at 0.
    combo.ResetContent();
    for (const std::u16string& entry : entries)
        combo.AddString(entry.c_str());
}

int ZE_ExportPageLabelWidth()
{
    static constexpr int kLabelIds[] = {6092, 6157, 6093, 6156, 6160, 6156, 6090, 6091, 6162, 6089};
    return ZE_GetMaxTextWidthById(kLabelIds, int(std::size(kLabelIds)), ZE_ExportFont(8, true)) + ZE_ScaleInt(20);
}

void ZE_SetExportFont(std::initializer_list<ui::Wnd*> children, gdi::HFONT font)
{
    if (!font)
        return;
    // Redrawn: a font handed out after the first paint (a dialog's deferred
    // step) otherwise shows only at the next hover.
    for (ui::Wnd* child : children)
        if (child && child->GetSafeHwnd())
            child->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 1);
}

void ZE_PaintExportBackground(ui::Wnd* window, std::initializer_list<ui::RECT> lines)
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(window->GetSafeHwnd(), &ps);
    if (!dc)
        return;
    // Solid fills only: straight to the window, whose fills stay fills; a
    // buffer would write and copy every pixel of the page at each paint.
    ui::RECT client;
    window->GetClientRect(&client);
    // The background goes first; the lines are drawn over it.
    dc->FillSolidRect(client, ZE_EXPORT_BACK);
    for (const ui::RECT& line : lines)
        dc->FillSolidRect(line, ZE_EXPORT_LINE);
    ui::EndPaint(window->GetSafeHwnd(), &ps);
}


CVXWString ZE_ExportWide(const std::u16string& text) { return CVXWString(text.c_str()); }

// Each byte becomes one UTF-16 unit, which is right for ASCII alone.
std::u16string ZE_ExportAscii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

std::string ZE_ExportNarrow(const std::u16string& text)
{
    std::string out;
    out.reserve(text.size());
    // One character out for each unit in, so the length is kept; a surrogate pair gives two
    // question marks.
    for (char16_t c : text)
        out += c < 128 ? char(c) : '?';
    return out;
}
