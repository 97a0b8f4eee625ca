// CZEExtraMemObjData: an item record held in memory for the lists panels
// fill themselves (the colour look-up tables of a family): its kind, two
// values, a name text, its picture's PNG resource and a caption; it answers
// its item index. Owned by the list panel that shows it; UI thread only.
#pragma once

#include <memory>

#include "ZEItemData.h"

class CZEBitmap;

class CZEExtraMemObjData : public CZEItemData {
public:
    // kind, value1, value2 (the item index), the name text id (0 none) and
    // the picture's resource id.
    CZEExtraMemObjData(int kind, int value1, int value2, int nameText, int iconId);
    ~CZEExtraMemObjData() override;

    int GetUnitIndex() override { return m_nValue2; }
    int GetItemIndex() const { return m_nValue2; }
    int GetIconId() const { return m_nIconId; }
    int GetNameText() const { return m_nNameText; }
    // The picture of the PNG resource, loaded on first use; null when the
    // resource has none.
    CZEBitmap* GetThumbImage() override;

private:
    int m_nValue1, m_nValue2, m_nNameText, m_nIconId;
    std::unique_ptr<CZEBitmap> m_pPicture;
};
