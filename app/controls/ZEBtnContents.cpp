#include "ZEBtnContents.h"

#include <QPainter>

#include "ZEScale.h"

uint32_t ZE_ContentStateBits(const ui::kit::ButtonPaint& state)
{
    return (state.disabled ? ZE_CONTENT_DISABLED : 0) | (state.pushed ? ZE_CONTENT_PUSHED : 0) |
           (state.held ? ZE_CONTENT_HELD : 0) | (state.hot ? ZE_CONTENT_HOT : 0);
}

void CZEBtnContents::ReleaseImages()
{
    for (ZEImagePtr& image : m_images)
        image.reset();
    m_imageSize = gdi::SIZE{0, 0};
}

void CZEBtnContents::SetImages(int normal, int hot, int disabled, int held, int pressed)
{
    ReleaseImages();
    const int ids[5] = {normal, hot, disabled, held, pressed};
    for (int i = 0; i < 5; ++i)
        if (ids[i])
            m_images[i] = ZE_LoadPngResource(ids[i]);
    if (m_images[0] && !m_images[0]->isNull())
        m_imageSize = gdi::SIZE{ZE_ScaleInt(m_images[0]->width()), ZE_ScaleInt(m_images[0]->height())};
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        m_pOwner->Invalidate(ui::TRUE);
}

const QImage* CZEBtnContents::ChooseImage(uint32_t state, bool* veiled) const
{
    auto image = [this](int i) { return m_images[i] && !m_images[i]->isNull() ? m_images[i].get() : nullptr; };
    if (veiled)
        *veiled = false;
    if (state & ZE_CONTENT_DISABLED) {
        if (image(2))
            return image(2);
        if (veiled)
            *veiled = true;
        return image(0);
    }
    if ((state & ZE_CONTENT_PUSHED) && image(4))
        return image(4);
    if ((state & ZE_CONTENT_HELD) && image(3))
        return image(3);
    if ((state & ZE_CONTENT_HOT) && image(1))
        return image(1);
    return image(0);
}

void CZEBtnContents::Draw(gdi::Dc* dc, const ui::RECT& rect, uint32_t state)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    bool veiled = false;
    const QImage* image = ChooseImage(state, &veiled);
    if (!image)
        return;
    const double ratio = std::min(double(rect.Width()) / image->width(), double(rect.Height()) / image->height());
    const int w = int(image->width() * ratio), h = int(image->height() * ratio);
    const int x = rect.left + (rect.Width() - w) / 2, y = rect.top + (rect.Height() - h) / 2;
    dc->DrawImage(ui::RECT{x, y, x + w, y + h}, *image);
    if (!veiled || !m_pOwner)
        return;
    const gdi::COLORREF veil =
        m_pOwner->m_clrDisabledFace != ZE_NO_COLOR ? m_pOwner->m_clrDisabledFace : m_pOwner->m_clrNormalFace;
    if (veil == ZE_NO_COLOR)
        return;
    QPainter painter;
    if (dc->BeginPainter(painter))
        painter.fillRect(gdi::ToQRect(rect), gdi::QColorFromColorRef(veil, ZE_DISABLED_VEIL_ALPHA));
}

CZEImageButton::CZEImageButton(bool framed) : CZEButton(framed), CZEBtnContents(this)
{
    m_clrNormalFace = m_clrHeldFace = m_clrHotFace = m_clrDisabledFace = ZE_NO_COLOR;
    m_nContentFlags |= ZE_BTN_FRAME;
}

void CZEImageButton::OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    // No face of its own: what lies under the button shows through (the
    // retained surface is cleared first, so states never pile up).
    QPainter painter;
    if (dc->BeginPainter(painter)) {
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(gdi::ToQRect(rect), Qt::transparent);
        painter.end();
    }
    CZEBtnContents::Draw(dc, rect, ZE_ContentStateBits(state));
}
