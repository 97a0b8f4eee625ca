// The multi-selection's rubber band: opened hidden at a press on empty row
// space, shown once the pointer leaves the press point by more than a pixel,
// closed by the timeline window when the band's release notice arrives.
#include <cstdlib>

#include "ZEMultiSelTrackUnit.h"
#include "ZETrackSelUnitMouse.h"
#include "ZETrackWnd.h"
#include "ui/Messages.h"

bool CZEMultiSelTrackUnit::OpenSelectLayer(ui::POINT screen)
{
    CloseSelectLayer();
    if (!m_pOwner || !m_pOwner->GetSafeHwnd())
        return false;
    ui::RECT layer;
    m_pOwner->GetWindowRect(&layer);
    auto band = std::make_unique<CZETrackSelUnitMouse>(m_pOwner, this, layer, screen);
    if (!band->Open())
        return false;
    m_pBand = std::move(band);
    return true;
}

bool CZEMultiSelTrackUnit::ShowLayerOnMove(ui::POINT screen)
{
    if (!m_pBand)
        return false;
    ui::POINT client = screen;
    m_pBand->ScreenToClient(&client);
    if (!(m_nFlags & ZE_MSEL_BAND)) {
        // Within a pixel of the press nothing starts.
        if (std::abs(client.x - m_pBand->m_ptAnchor.x) <= 1 && std::abs(client.y - m_pBand->m_ptAnchor.y) <= 1)
            return true;
        m_nFlags |= ZE_MSEL_BAND;
        m_pBand->Show(true);
    }
    m_pBand->SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::MAKELPARAM(client.x, client.y));
    return true;
}

bool CZEMultiSelTrackUnit::ReleaseLayer(ui::POINT screen)
{
    if (!m_pBand)
        return false;
    if (!(m_nFlags & ZE_MSEL_BAND)) {
        CloseSelectLayer();
        return false;
    }
    ui::POINT client = screen;
    m_pBand->ScreenToClient(&client);
    m_pBand->SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(client.x, client.y));
    return true;
}

bool CZEMultiSelTrackUnit::CloseSelectLayer()
{
    const bool shown = (m_nFlags & ZE_MSEL_BAND) != 0;
    m_nFlags &= ~ZE_MSEL_BAND;
    if (m_pBand) {
        if (m_pBand->GetSafeHwnd())
            m_pBand->DestroyWindow();
        m_pBand.reset();
    }
    return shown;
}
