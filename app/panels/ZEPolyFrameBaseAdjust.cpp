/*
 * Keeps four corner points in step between m_points, the number pairs on the panel and the polygon
 * record drawn over the player. A drag on the player arrives in OnPreviewFrameChanged, passes
 * through the derived panel's ApplyPoint and ends in the matching pair, while CommitPoint carries
 * a stored point the other way, into the record. RefreshControls pushes m_points to both sides.
 * The child windows are made during WM_CREATE, and the layout does nothing until they exist.
 */
#include "ZEPolyFrameBaseAdjust.h"

#include <algorithm>

#include "ZEChildInput.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIResources.h"

namespace {

// The frame kind is tested before the static_cast, since m_pInfo may describe another shape; a
// null frame, a missing info or any kind but 3 gives null.
CZEPolyFrameInfo* PolyOf(CZEObjFrameData* frame)
{
    return frame && frame->m_pInfo && frame->m_pInfo->GetFrameKind() == 3 ? static_cast<CZEPolyFrameInfo*>(frame->m_pInfo)
                                                                           : nullptr;
}

} // namespace

CZEPolyFrameBaseAdjust::CZEPolyFrameBaseAdjust(const SZE_ADJUST_RECORD* head, int kind, int index)
    : CZEBaseAdjust(head, kind, index)
{
}

CZEPolyFrameBaseAdjust::~CZEPolyFrameBaseAdjust()
{
    // The windows go while the member objects behind them still exist. The handle test skips those
    // that were never made, as when creation stopped halfway.
    for (ui::Wnd* w : {static_cast<ui::Wnd*>(&m_pairD), static_cast<ui::Wnd*>(&m_pairC),
                       static_cast<ui::Wnd*>(&m_pairB), static_cast<ui::Wnd*>(&m_pairA),
                       static_cast<ui::Wnd*>(&m_lowerCaption), static_cast<ui::Wnd*>(&m_upperCaption)})
        if (w->GetSafeHwnd())
            w->DestroyWindow();
}

bool CZEPolyFrameBaseAdjust::CreateFrameControls()
{
    // A false return makes WindowProc answer WM_CREATE with -1, so the panel is not created with
    // only some of its controls.
    const uint32_t caption = ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_CENTERIMAGE;
    if (!m_upperCaption.Create(ZE_GetResText(6315).GetString(), caption, ui::RECT{}, this, ZE_POLY_UPPER_ID) ||
        !m_lowerCaption.Create(ZE_GetResText(6316).GetString(), caption, ui::RECT{}, this, ZE_POLY_LOWER_ID))
        return false;
    for (CZEPairCtrlWnd* pair : {&m_pairA, &m_pairB, &m_pairC, &m_pairD})
        if (!ZE_CreateZEWnd(pair, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0))
            return false;
    return true;
}

void CZEPolyFrameBaseAdjust::InitLabels()
{
    m_upperCaption.m_clrBack = ZE_ADJ_BACKGROUND;
    m_lowerCaption.m_clrBack = ZE_ADJ_BACKGROUND;
}

CZEPairCtrlWnd* CZEPolyFrameBaseAdjust::PairOfPoint(int index)
{
    // The points run round the shape while the pairs are lettered row by row, so the order
    // differs: index 3, the top-right point, is pair B, which starts at 0.9, 0.1. PointOfPair is
    // the inverse and must change together with this switch.
    switch (index) {
    case 0: return &m_pairA;
    case 1: return &m_pairC;
    case 2: return &m_pairD;
    case 3: return &m_pairB;
    default: return nullptr;
    }
}

int CZEPolyFrameBaseAdjust::PointOfPair(const void* pair) const
{
    if (pair == &m_pairA)
        return 0;
    if (pair == &m_pairC)
        return 1;
    if (pair == &m_pairD)
        return 2;
    if (pair == &m_pairB)
        return 3;
    return -1;
}

void CZEPolyFrameBaseAdjust::ShowPoints()
{
    // Needs at least four entries in m_points, as the indices are not checked here.
    for (int i = 0; i < 4; ++i)
        PairOfPoint(i)->SetValues(ZE_AdjustToPerMille(m_points[size_t(i)].x), ZE_AdjustToPerMille(m_points[size_t(i)].y));
}

int CZEPolyFrameBaseAdjust::AttachPreviewFrame()
{
    auto* info = new CZEPolyFrameInfo;
    info->m_nStyle = m_bHandles ? 0 : ZE_FRAME_NO_OUTLINE;
    info->m_nValue = 0;
    info->m_nValue2 = m_nRecordTag;
    info->m_nPlacement = 0;
    info->m_pOwner = GetEffectInstance(false);
    info->SetPoints(m_points.data(), int(m_points.size()));
    // The record starts with no point selected and without the 0x01 flag, so OnPreviewFrameChanged
    // ignores it until a point has been changed.
    info->m_nSelected = -1;
    info->m_nChanged = 0x02;
    return CreatePreviewFrame(info);
}

void CZEPolyFrameBaseAdjust::RefreshControls()
{
    CZEObjFrameData* frame = GetPreviewFrameInfo();
    // Without a polygon on the player only the pairs are refreshed, from the same m_points.
    if (CZEPolyFrameInfo* info = PolyOf(frame)) {
        info->SetPoints(m_points.data(), int(m_points.size()));
        NotifyEffectChange(frame, ZE_ADJ_FRAME_MOVED);
    }
    ShowPoints();
    CZEBaseAdjust::RefreshControls();
}

int CZEPolyFrameBaseAdjust::OnPreviewFrameChanged(CZEObjFrameData* frame)
{
    CZEPolyFrameInfo* info = PolyOf(frame);
    // Flag 0x01 marks a changed point; a notice without it, or without a selected point, returns 0
    // and leaves the panel as it is.
    if (!info || !(info->m_nChanged & 0x01))
        return 0;
    int index = -1;
    const SZE_FPOINT* point = info->GetSelectedPoint(index);
    if (!point)
        return 0;
    // The pair is filled from m_points and not from the dragged point, so ApplyPoint has to store
    // the point it accepts there first. It is called with commit 0 for changes coming from the
    // player.
    ApplyPoint(index, *point, 0);
    if (CZEPairCtrlWnd* pair = PairOfPoint(index))
        pair->SetValues(ZE_AdjustToPerMille(m_points[size_t(index)].x), ZE_AdjustToPerMille(m_points[size_t(index)].y));
    return 1;
}

void CZEPolyFrameBaseAdjust::CommitPoint(int index)
{
    CZEObjFrameData* frame = GetPreviewFrameInfo();
    CZEPolyFrameInfo* info = PolyOf(frame);
    if (!info)
        return;
    // The caller puts the new value into m_points beforehand. The index is checked against both
    // lists because the record holds its own copy of the points.
    if (index >= 0 && index < int(info->m_points.size()) && index < int(m_points.size())) {
        info->m_points[size_t(index)] = m_points[size_t(index)];
        info->m_nSelected = index;
        // Assigned, not or-ed: the record then reports just this point, whatever flags it carried
        // before.
        info->m_nChanged = 0x01;
    }
    NotifyEffectChange(frame, ZE_ADJ_FRAME_MOVED);
}

void CZEPolyFrameBaseAdjust::EnableControls(int enable)
{
    for (CZEPairCtrlWnd* pair : {&m_pairA, &m_pairB, &m_pairC, &m_pairD})
        pair->EnableControl(enable != 0);
}

void CZEPolyFrameBaseAdjust::LayoutFrameControls(gdi::RECT& row, int width)
{
    (void)width;
    if (!m_pairA.GetSafeHwnd())
        return;
    const int L = m_nLabelColumnWidth, h = ZE_ScaleInt(18), gap = ZE_ScaleInt(16);
    const int ids[] = {6317, 6318};
    // Room for the wider of the two labels, with a scaled minimum of 50. At 100 % a text 60 wide
    // gives 66, and one 40 wide gives 50 rather than 46.
    const int P = std::max(ZE_ScaleInt(6) + ZE_GetMaxTextWidthById(ids, 2, m_pLabelFont), ZE_ScaleInt(50));
    // Stacking starts at the incoming row.bottom and returns the last row's lower edge there, with
    // no gap after it. At 100 % a bottom of 100 puts the rows at 100, 134, 168 and 202 and returns
    // 220.
    int top = row.bottom;
    m_upperCaption.MoveWindow(0, top, L, h, ui::TRUE);
    // Pair B reuses the width of A, and D that of C, so both rows of a group end at the same x.
    const int widthA = P + m_pairA.CalcWidth();
    m_pairA.MoveWindow(L, top, widthA, h, ui::TRUE);
    top += h + gap;
    m_pairB.MoveWindow(L, top, widthA, h, ui::TRUE);
    top += h + gap;
    m_lowerCaption.MoveWindow(0, top, L, h, ui::TRUE);
    const int widthC = P + m_pairC.CalcWidth();
    m_pairC.MoveWindow(L, top, widthC, h, ui::TRUE);
    top += h + gap;
    m_pairD.MoveWindow(L, top, widthC, h, ui::TRUE);
    row.bottom = top + h;
}

void CZEPolyFrameBaseAdjust::PaintLabels(gdi::Dc* dc)
{
    // The children paint themselves; taking their areas out of the clip keeps the panel's own
    // painting from covering them.
    for (ui::Wnd* w : {static_cast<ui::Wnd*>(&m_upperCaption), static_cast<ui::Wnd*>(&m_pairA),
                       static_cast<ui::Wnd*>(&m_pairB), static_cast<ui::Wnd*>(&m_lowerCaption),
                       static_cast<ui::Wnd*>(&m_pairC), static_cast<ui::Wnd*>(&m_pairD)})
        ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, w->GetSafeHwnd());
}

ui::LRESULT CZEPolyFrameBaseAdjust::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_CREATE) {
        // The base handles WM_CREATE first, and the frame controls are added only if it succeeded.
        // A result of -1 makes the window creation fail.
        const ui::LRESULT result = CZEBaseAdjust::WindowProc(message, wParam, lParam);
        if (result == -1 || !CreateFrameControls())
            return -1;
        return result;
    }
    return CZEBaseAdjust::WindowProc(message, wParam, lParam);
}
