/*
 * Turns a button's paint state into a picture id and draws that picture with the label to its
 * right. OnDraw fills the background, ImageForState settles on an owner's id or a built-in one,
 * and DrawCheckImage loads and places it. The chain variant replaces only the table lookup,
 * through the virtual BuiltInImage.
 */
#include "ZECheckRadioButton.h"

#include "ZEDraw.h"
#include "ZEScale.h"
#include "ui/DialogTemplates.h"

namespace {

// Built-in pictures: {unchecked, checked} × {normal, hot, disabled}.
struct StateImages {
    int unchecked[3];
    int checked[3];
};
// The checked ids do not follow the unchecked order (743, 745, 744 against 742, 741, 740), so an
// id has to be looked up, not computed by an offset.
constexpr StateImages kCheckImages{{742, 741, 740}, {743, 745, 744}};
constexpr StateImages kRadioImages{{748, 747, 746}, {749, 751, 750}};
constexpr StateImages kChainImages{{3424, 3423, 3422}, {3420, 3419, 3418}};

int Pick(const StateImages& images, bool checked, bool hot, bool enabled)
{
    const int column = !enabled ? 2 : hot ? 1 : 0;
    return checked ? images.checked[column] : images.unchecked[column];
}

} // namespace

CZECheckRadioButton::CZECheckRadioButton()
{
    m_clrText = m_clrActiveText = m_clrHeldText = 0xAAAAAA;
    m_clrDisabledText = 0x444444;
}

int CZECheckRadioButton::BuiltInImage(bool checked, bool hot, bool enabled) const
{
    return Pick(IsRadioButton() ? kRadioImages : kCheckImages, checked, hot, enabled);
}

int CZEChainRadioButton::BuiltInImage(bool checked, bool hot, bool enabled) const
{
    return Pick(kChainImages, checked, hot, enabled);
}

int CZECheckRadioButton::ImageForState(const ui::kit::ButtonPaint& state) const
{
    const bool checked = state.check != 0, enabled = !state.disabled;
    const bool hot = state.hot && enabled;
    // Custom ids count only once a normal one is set. Disabled is tested first, then checked, then
    // pressed and hot, and an unset id falls back: with normal 10, hot 11 and the rest -1, a
    // pushed hot box gets 11 and a checked one at rest gets 10.
    if (!IsRadioButton() && m_nCustomNormal != -1) {
        if (!enabled)
            return m_nCustomDisabled != -1 ? m_nCustomDisabled : m_nCustomNormal;
        if (checked && m_nCustomChecked != -1)
            return m_nCustomChecked;
        if (hot) {
            if (state.pushed && m_nCustomPressed != -1)
                return m_nCustomPressed;
            return m_nCustomHot != -1 ? m_nCustomHot : m_nCustomNormal;
        }
        return m_nCustomNormal;
    }
    return BuiltInImage(checked, hot, enabled);
}

// Only the box column scales: the label starts at 20 + 6 = 26 at 100 % and at 40 + 6 = 46 at 200
// %.
int CZECheckRadioButton::LabelLeft() const { return ZE_ScaleInt(kBox) + m_nTextGap; }

void CZECheckRadioButton::DrawCheckImage(gdi::Dc* dc, const ui::RECT& box, int image)
{
    gdi::SIZE size{};
    ZEImagePtr picture = ZE_LoadScaledPngResource(image, &size);
    if (!picture || picture->isNull())
        return;
    const int y = box.top + (box.Height() - picture->height()) / 2;
    dc->DrawImage(ui::RECT{box.left, y, box.left + picture->width(), y + picture->height()}, *picture);
}

void CZECheckRadioButton::OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    m_bHotEnabled = state.hot && !state.disabled;
    dc->FillSolidRect(rect, m_clrBackground);
    const int side = ZE_ScaleInt(kBox);
    const ui::RECT box{rect.left, rect.top, rect.left + side, rect.top + side};
    // A custom picture is centred over the button's full height unless m_bBoxOnly is set; others
    // are centred in the square at the top left.
    const ui::RECT imageRect = m_nCustomNormal != -1 && !m_bBoxOnly && !IsRadioButton() ? rect : box;
    DrawCheckImage(dc, imageRect, ImageForState(state));
    ui::RECT text = rect;
    text.left = rect.left + LabelLeft();
    OnDrawText(dc, text, state);
}
