// CZEItemPopupDlg: the content of the notice that describes an item while
// the pointer rests on it: the item's name and up to two detail lines, in
// labels laid out from the notice's margins. The details come from the item
// when it offers them (CZEItemDetailSource); an empty one hides its label.
// The dialog refers to the item, never owns it. UI thread only.
#pragma once

#include <string>

#include "ZEItemData.h"
#include "ZEPopupWnd.h"
#include "ZELineStatic.h"

// What a content item tells a notice about itself: detail line 0 or 1
// (empty: none).
class CZEItemDetailSource {
public:
    virtual ~CZEItemDetailSource() = default;
    virtual std::u16string GetDetailText(int line) const = 0;
};

class CZEItemPopupDlg : public CZEPopupDlg {
public:
    static constexpr int kLineGap = 5;

    explicit CZEItemPopupDlg(CZEItemData* item) : m_pItem(item) {}

    void SetName(const std::u16string& name) { m_strName = name; }
    // Makes the labels and reports the content size: the widest shown text
    // plus both horizontal margins, the lines with their gaps plus both
    // vertical margins.
    void InitPopupContents() override;

    // The text as a label shows it: "&" doubled, line breaks as blanks.
    static std::u16string LabelText(const std::u16string& text);

    CZELineStatic m_name;
    CZELineStatic m_details[2];
    std::u16string m_strName;
    CZEItemData* m_pItem;
    int m_nLines = 1;
};
