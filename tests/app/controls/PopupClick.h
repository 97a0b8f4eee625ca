// Clicks a picture pop-up's button as the pointer does: press and release
// at its centre.
#pragma once

#include "RectCentre.h"
#include "ZEBasePopupWnd.h"

inline bool ClickPopupButton(CZEBasePopupWnd& popup, int index)
{
    CZEImageButton* button = popup.GetButton(index);
    if (!button)
        return false;
    ui::RECT r;
    button->GetClientRect(&r);
    const ui::POINT c = CentreOf(r);
    button->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(c.x, c.y));
    button->SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(c.x, c.y));
    return true;
}

// The selected buttons' indexes.
inline std::vector<int> SelectedButtons(const CZEBasePopupWnd& popup)
{
    std::vector<int> selected;
    const CZEBasePopupDlg* content = popup.GetContent();
    for (int i = 0; content && i < content->GetButtonCount(); ++i)
        if (content->GetButton(i)->IsSelected())
            selected.push_back(i);
    return selected;
}
