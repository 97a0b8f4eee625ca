// CZEListBox: the skinned one-column list of the option pages over the kit
// list box: highlighted items as rounded bars, an optional 1-pixel separator
// under each item, and per item an optional extra record: a second text in a
// right-hand column and a number that shows a small clickable icon at the
// item's right end. An icon click (press and release on the same item's
// icon) posts ZE_CTRL_NOTIFY2 (2027) to the parent with wParam 0 and the
// item's index. The extra records are used only while there is one per item.
// The object belongs to its creator; UI thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "ZECtrlBG.h"
#include "ui/kit/ListBox.h"

struct CZESubListItem {
    std::u16string strText;
    int32_t nNumber = 0; // non-zero shows the icon
    int32_t nValue = -1;
};

class CZEListBox : public ui::kit::ListBox, public CZECtrlBG {
public:
    CZEListBox();

    void AddItem(const std::u16string& text, const CZESubListItem* extra);
    void SetItemExtra(int index, const CZESubListItem* extra, bool redraw);
    const CZESubListItem* GetItemExtra(int index) const;
    void ReleaseIcons();
    // Icons: normal, hovered, pressed (a missing one falls back to the next).
    void SetIcons(const QImage& normal, const QImage& hovered, const QImage& pressed);
    bool RecordsInStep() const;
    // The icon rectangle of an item (client coordinates).
    ui::RECT IconRect(int index) const;

    void DrawItem(ui::kit::DRAWITEMSTRUCT* item) override;
    void MeasureItem(ui::kit::MEASUREITEMSTRUCT* item) override;

    int m_nExtraItemHeight = 0;
    gdi::COLORREF m_clrBack = 0xFFFFFFFFu; // -1: the kit's window colour
    int m_nFixedItemHeight = -1;
    int m_nSeparator = 0;
    bool m_bIconHovered = false;
    bool m_bIconPressed = false;
    gdi::HFONT m_pItemFont = nullptr;
    gdi::HFONT m_pSelectedFont = nullptr;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    std::vector<std::unique_ptr<CZESubListItem>> m_extras;
    QImage m_icons[3];
    gdi::SIZE m_iconSize{0, 0};
    int m_nPressHot = -1;
};
