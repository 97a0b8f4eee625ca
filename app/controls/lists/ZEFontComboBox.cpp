/*
 * Draws the items of a font list, each name in its own typeface where that is readable. It
 * replaces only the content step of CZEComboBox, so item backgrounds and the final text output
 * still come from there. Each item gets a temporary font, the shared bold UI font or no font of
 * its own, and m_lastItemFont records the choice.
 */
#include "ZEFontComboBox.h"

#include "ZEFontInfo.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"

bool ZE_IsSymbolFontFace(const std::u16string& face)
{
    static const char16_t* const kSymbols[] = {u"Marlett",     u"Wingdings",          u"MS Outlook",
                                               u"MS Reference Specialty", u"Bookshelf Symbol 7", u"Wingdings 2",
                                               u"Wingdings 3", u"Cambria Math",       u"MT Extra",
                                               u"Webdings",    u"HoloLens MDL2 Assets", u"Symbol"};
    for (const char16_t* symbol : kSymbols)
        if (face == symbol)
            return true;
    return false;
}

void CZEFontComboBox::DrawItemContent(gdi::Dc* dc, int index, ui::RECT& rect, gdi::COLORREF textColor,
                                      uintptr_t itemData)
{
    rect.left += m_nTextMargin;
    const auto* record = reinterpret_cast<const CZEFontInfo*>(itemData);
    // chosen is the font to draw with, while made is set only for a font created here. Keeping
    // them apart stops the shared UI font from being deleted below.
    gdi::HFONT made = nullptr, chosen = nullptr;
    // Cleared for each item, so a symbol font leaves the face name empty instead of showing the
    // previous item's.
    m_lastItemFont = gdi::LOGFONTW{};
    m_lastItemFont.lfFaceName.clear();
    if (record) {
        if (record->GetKind() == 2 && !m_kindBadge.isNull()) {
            const int y = rect.top + (rect.Height() - m_kindBadge.height()) / 2;
            if (dc)
                dc->DrawImage(ui::RECT{rect.left, y, rect.left + m_kindBadge.width(), y + m_kindBadge.height()},
                              m_kindBadge);
            rect.left += m_kindBadge.width() + ZE_ScaleInt(5);
        }
        if (!m_listImage.isNull() && dc) {
            const int right = rect.right - ZE_ScaleInt(10);
            const int y = rect.top + (rect.Height() - m_listImage.height()) / 2;
            dc->DrawImage(ui::RECT{right - m_listImage.width(), y, right, y + m_listImage.height()}, m_listImage);
        }
        const VXWChar* face = record->GetFaceName();
        if (face && !ZE_IsSymbolFontFace(face)) {
            gdi::LOGFONTW font;
            font.lfHeight = ZE_ScaleInt(18);
            font.lfWeight = 400;
            font.lfFaceName = face;
            // Recorded even with a null dc, when no font is created.
            m_lastItemFont = font;
            if (dc)
                made = chosen = gdi::CreateFontIndirect(&font);
        }
    } else {
        const CZEUIResources* resources = CZEUIResources::Get();
        chosen = ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 10, ZE_FONT_BOLD);
        m_lastItemFont.lfWeight = 700;
    }
    if (dc)
        DrawItemText(dc, index, rect, textColor, chosen);
    // DrawItemText has put the old font back by now; a font must not be deleted while a context
    // still has it selected.
    if (made)
        gdi::DeleteObject(made);
}
