/*
 * The constructor only stores its values; the picture is loaded on the first request and kept even
 * when empty, so a failed load answers null without another try.
 */
#include "ZEExtraMemObjData.h"

#include "ZEBitmap.h"

CZEExtraMemObjData::CZEExtraMemObjData(int kind, int value1, int value2, int nameText, int iconId)
    : CZEItemData(uint8_t(kind)), m_nValue1(value1), m_nValue2(value2), m_nNameText(nameText), m_nIconId(iconId)
{
}

CZEExtraMemObjData::~CZEExtraMemObjData() = default;

CZEBitmap* CZEExtraMemObjData::GetThumbImage()
{
    if (!m_pPicture) {
        m_pPicture = std::make_unique<CZEBitmap>();
        m_pPicture->LoadPngResource(m_nIconId);
    }
    return m_pPicture->IsEmpty() ? nullptr : m_pPicture.get();
}
