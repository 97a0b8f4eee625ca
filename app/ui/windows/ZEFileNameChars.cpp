/*
 * Checks and trims typed names, and undoes a bad entry by writing the dialog's stored data back.
 */
#include "ZEFileNameChars.h"

#include "ui/Window.h"
#include "ui/kit/Edit.h"

bool ZE_HasBadFileNameChar(std::u16string_view text)
{
    return text.find_first_of(u"\"*/:<>?\\|") != std::u16string_view::npos;
}

std::u16string ZE_TrimBlanks(std::u16string_view text)
{
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0x3000; };
    size_t first = 0, last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    // Blank-only text ends with first equal to last and gives an empty string; " a b " keeps its
    // inner blank.
    while (last > first && blank(text[last - 1]))
        --last;
    return std::u16string(text.substr(first, last - first));
}

bool ZE_RevertOnBadFileNameChar(ui::kit::Dialog* dialog, int editId)
{
    if (!dialog || !dialog->GetSafeHwnd())
        return false;
    const ui::HWND edit = ui::GetDlgItem(dialog->GetSafeHwnd(), editId);
    if (!edit || !ZE_HasBadFileNameChar(ui::GetWindowText(edit)))
        return false;
    dialog->UpdateData(ui::FALSE);
    // Refilling the controls can run handlers that destroy the edit; the revert has still
    // happened, hence true.
    if (!ui::IsWindow(edit))
        return true;
    const int end = int(ui::SendMessage(edit, ui::WM_GETTEXTLENGTH, 0, 0));
    ui::SendMessage(edit, ui::kit::EM_SETSEL, ui::WPARAM(end), end);
    ui::SendMessage(edit, ui::kit::EM_SCROLLCARET, 0, 0);
    return true;
}
