// The multi-selection's layers: the rubber band, opened hidden at a press
// on empty row space, and the group's drag layer, opened hidden at a press
// on a selected clip or transition; each shown once the pointer leaves the press point by
// more than a pixel, closed by the timeline window when its release notice
// arrives.
#include <cstdlib>

#include "ZEMultiSelTrackUnit.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackSelUnitMouse.h"
#include "ZETrackWnd.h"
#include "ZEVirTUnitTractor.h"
#include "ui/Messages.h"

namespace {

// Within a pixel of the press nothing starts.
bool NearPress(ui::POINT client, ui::POINT press)
{
    return std::abs(client.x - press.x) <= 1 && std::abs(client.y - press.y) <= 1;
}

} // namespace

bool CZEMultiSelTrackUnit::OpenSelectLayer(ui::POINT screen)
{
    CloseSelectLayer();
    CloseDragLayer();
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

bool CZEMultiSelTrackUnit::OpenDragLayer(CZETrackListCtrl* row, ui::POINT screen)
{
    CloseSelectLayer();
    CloseDragLayer();
    if (!m_pOwner || !m_pOwner->GetSafeHwnd() || !row)
        return false;
    ui::RECT layer;
    m_pOwner->GetWindowRect(&layer);
    auto drag = std::make_unique<CZEVirTUnitTractor>(m_pOwner, this, layer, screen, row);
    if (!drag->Open())
        return false;
    m_pDrag = std::move(drag);
    return true;
}

bool CZEMultiSelTrackUnit::OpenDragLayer(CZETrackEffectListCtrl* row, ui::POINT screen)
{
    // The group follows the pointer by the track of the pressed row: the
    // clip row of the transition's track stands for it.
    if (!m_pOwner || !row)
        return false;
    const int kind = CZETrackWnd::EffectRowKind(row);
    const int track = m_pOwner->IndexOfEffectRow(kind == 1, row);
    CZETrackListCtrl* clips = track < 0 ? nullptr : m_pOwner->GetTrackRow(kind, track);
    return clips && OpenDragLayer(clips, screen);
}

bool CZEMultiSelTrackUnit::ShowLayerOnMove(ui::POINT screen)
{
    CZELayerWnd* layer = m_pBand ? static_cast<CZELayerWnd*>(m_pBand.get()) : m_pDrag.get();
    if (!layer)
        return false;
    const uint8_t flag = m_pBand ? ZE_MSEL_BAND : ZE_MSEL_DRAG_LAYER;
    ui::POINT client = screen;
    layer->ScreenToClient(&client);
    if (!(m_nFlags & flag)) {
        if (NearPress(client, m_pBand ? m_pBand->m_ptAnchor : m_pDrag->m_ptPress))
            return true;
        m_nFlags |= flag;
        layer->Show(true);
    }
    layer->SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::MAKELPARAM(client.x, client.y));
    return true;
}

bool CZEMultiSelTrackUnit::ReleaseLayer(ui::POINT screen)
{
    if (m_pDrag) {
        const bool shown = (m_nFlags & ZE_MSEL_DRAG_LAYER) != 0;
        ui::POINT client = screen;
        m_pDrag->ScreenToClient(&client);
        m_pDrag->SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(client.x, client.y));
        return shown;
    }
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

bool CZEMultiSelTrackUnit::CloseDragLayer()
{
    const bool shown = (m_nFlags & ZE_MSEL_DRAG_LAYER) != 0;
    m_nFlags &= ~ZE_MSEL_DRAG_LAYER;
    if (m_pDrag) {
        if (m_pDrag->GetSafeHwnd())
            m_pDrag->DestroyWindow();
        m_pDrag.reset();
    }
    return shown;
}
