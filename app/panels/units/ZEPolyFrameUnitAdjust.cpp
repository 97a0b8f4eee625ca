/*
 * Keeps four corner points in step between the panel's pairs, the unit and the polygon frame on
 * the player. The array behind m_pPoints is the meeting place: loading fills it from the unit, a
 * reset copies the defaults into it, and a pair or a dragged corner changes one entry.
 * RefreshControls carries the whole array to frame and pairs, ApplyAllValues carries it to the
 * unit. A pair's edit goes to the unit and then the frame, a dragged corner to the unit and then
 * its pair, so neither is sent back to where it came from.
 */
#include "ZEPolyFrameUnitAdjust.h"

#include <algorithm>
#include <cmath>

#include "VXIFObjUnit.h"
#include "ZEBaseAdjust.h"
#include "ZEChildInput.h"
#include "ZEEIFClipUnit.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIResources.h"
#include "ZERectFrameUnitAdjust.h"
#include "ZEUnitAdjustRecords.h"

namespace {

// Truncates, so 0.25 gives 250. NaN and infinity give 0, because converting either to int is
// undefined.
int Thousandths(float v) { return std::isfinite(v) ? int(v * 1000.0f) : 0; }

// A point the unit does not answer, or no number, keeps the one given.
void ReadPoints(CZEEIFClipUnit* wrapper, SZE_FPOINT* points)
{
    // Without a wrapper or a unit the loop never runs and the caller's points stay as they were.
    CVXIFObjUnit* unit = wrapper ? wrapper->GetUnit() : nullptr;
    for (int i = 0; unit && i < 4; ++i) {
        float p[2] = {0, 0};
        // The index is added to the first id, so i = 2 reads value 104. The finite test has to
        // come before the clamp, since std::clamp passes a NaN through.
        if (unit->GetValue(ZE_UNIT_POLY_FIRST_POINT + i, p, 0) && std::isfinite(p[0]) && std::isfinite(p[1]))
            points[i] = {std::clamp(p[0], 0.0f, 1.0f), std::clamp(p[1], 0.0f, 1.0f)};
    }
}

} // namespace

CZEPolyFrameUnitAdjust::CZEPolyFrameUnitAdjust(const SZE_UNIT_ADJUST_RECORD* record, std::vector<SZE_ADJUST_ROW> rows)
    : CZEGenericUnitAdjust(record, std::move(rows))
{
}

CZEPolyFrameUnitAdjust::~CZEPolyFrameUnitAdjust()
{
    // The windows are destroyed while the member objects behind them still exist. The handle test
    // covers a panel whose creation stopped halfway.
    for (ui::Wnd* w : {static_cast<ui::Wnd*>(&m_point2), static_cast<ui::Wnd*>(&m_point1),
                       static_cast<ui::Wnd*>(&m_point3), static_cast<ui::Wnd*>(&m_point0),
                       static_cast<ui::Wnd*>(&m_bottomCaption), static_cast<ui::Wnd*>(&m_topCaption)})
        if (w->GetSafeHwnd())
            w->DestroyWindow();
}

CZEPairCtrlWnd* CZEPolyFrameUnitAdjust::PairOfPoint(int index)
{
    switch (index) {
    case 0: return &m_point0;
    case 1: return &m_point1;
    case 2: return &m_point2;
    case 3: return &m_point3;
    default: return nullptr;
    }
}

CZEPolyFrameInfo* CZEPolyFrameUnitAdjust::PreviewPoly()
{
    // The kind test is what makes the static_cast valid; a frame of another kind counts as no
    // polygon.
    CZEObjFrameData* frame = GetPreviewFrame();
    return frame && frame->m_pInfo && frame->m_pInfo->GetFrameKind() == 3 ? static_cast<CZEPolyFrameInfo*>(frame->m_pInfo)
                                                                           : nullptr;
}

void CZEPolyFrameUnitAdjust::InitLabels()
{
    CZEGenericUnitAdjust::InitLabels();
    m_topCaption.m_clrBackground = ZE_ADJ_BACKGROUND;
    m_bottomCaption.m_clrBackground = ZE_ADJ_BACKGROUND;
}

void CZEPolyFrameUnitAdjust::ResetExtraDefaults()
{
    // Only the panel's points change here. Pairs and frame follow in RefreshControls, the unit in
    // ApplyAllValues.
    std::copy(std::begin(m_defaultPoints), std::end(m_defaultPoints), m_pPoints);
}

void CZEPolyFrameUnitAdjust::TakeFrameDefaults(CZEEIFClipUnit* unit)
{
    // A record's panel keeps the points it was made with.
    if (!m_pRecord || !m_pRecord->HasFrameDefaults())
        ReadPoints(unit, m_defaultPoints);
}

int CZEPolyFrameUnitAdjust::LoadValues()
{
    // A point the unit does not answer keeps the value the panel already held.
    ReadPoints(m_pUnit, m_pPoints);
    return CZEGenericUnitAdjust::LoadValues();
}

void CZEPolyFrameUnitAdjust::RefreshControls()
{
    // The frame takes all four points at once. It is notified even when it is no polygon; without
    // a frame only the pairs are set.
    if (GetPreviewFrame()) {
        if (CZEPolyFrameInfo* info = PreviewPoly())
            info->SetPoints(m_pPoints, 4);
        NotifyFrameChanged();
    }
    for (int i = 0; i < 4; ++i)
        PairOfPoint(i)->SetValues(Thousandths(m_pPoints[i].x), Thousandths(m_pPoints[i].y));
    CZEGenericUnitAdjust::RefreshControls();
}

void CZEPolyFrameUnitAdjust::WritePoint(int index)
{
    CVXIFObjUnit* unit = m_pUnit ? m_pUnit->GetUnit() : nullptr;
    // The range test guards both the array and the unit's value ids. Nothing is refreshed here, so
    // a caller can write several points and refresh once.
    if (unit && index >= 0 && index < 4) {
        const float p[2] = {m_pPoints[index].x, m_pPoints[index].y};
        unit->SetValue(ZE_UNIT_POLY_FIRST_POINT + index, p, 0);
    }
}

void CZEPolyFrameUnitAdjust::ApplyAllValues()
{
    for (int i = 0; i < 4; ++i)
        WritePoint(i);
    CZEGenericUnitAdjust::ApplyAllValues();
}

void CZEPolyFrameUnitAdjust::OnFramePointChanged(int index, const SZE_FPOINT* point, int flag)
{
    (void)flag;
    if (!point || index < 0 || index >= 4)
        return;
    // A corner dragged past the picture stays on its edge: x = 1.2 is stored as 1.0. Refreshing
    // the unit is left to the caller.
    m_pPoints[index] = {std::clamp(point->x, 0.0f, 1.0f), std::clamp(point->y, 0.0f, 1.0f)};
    WritePoint(index);
}

void CZEPolyFrameUnitAdjust::CreateFrameInfo()
{
    auto* info = new CZEPolyFrameInfo;
    info->m_nStyle = m_bFreeShape ? 0 : 0x80;
    info->m_pOwner = m_pUnit;
    info->m_nValue2 = m_nFrameIndex;
    // No corner is selected at first; CommitPointToFrame names one later.
    info->m_nSelected = -1;
    info->m_nValue = 0;
    info->SetPoints(m_pPoints, 4);
    AttachPreviewFrame(info);
}

void CZEPolyFrameUnitAdjust::CommitPointToFrame(int index)
{
    if (!GetPreviewFrame())
        return;
    CZEPolyFrameInfo* info = PreviewPoly();
    // The index must fit both the frame's own list, which may be shorter, and the panel's four
    // points.
    if (info && index >= 0 && index < int(info->m_points.size()) && index < 4) {
        info->m_points[size_t(index)] = m_pPoints[index];
        // Selection and mark are set before the notice goes out, so whoever receives it can tell
        // which corner moved.
        info->m_nSelected = index;
        info->m_nChanged = 1;
    }
    NotifyFrameChanged();
}

int CZEPolyFrameUnitAdjust::ApplyFramePointChange(CZEObjFrameData* frame)
{
    CZEObjFrameInfo* info = frame ? frame->m_pInfo : nullptr;
    // Bit 0 is the mark CommitPointToFrame sets too; a frame without it has no moved corner to
    // take.
    if (!info || !(info->m_nChanged & 1))
        return 0;
    int index = -1;
    const SZE_FPOINT* point = info->GetSelectedPoint(index);
    if (!point || !std::isfinite(point->x) || !std::isfinite(point->y))
        return 0;
    // The pointer leads into the frame's data. The copy keeps the coordinates steady while the
    // virtual call below runs.
    const SZE_FPOINT copy = *point;
    OnFramePointChanged(index, &copy, 0);
    // The pair shows the stored, clamped point and not the frame's raw one, so a drag to 1.2 reads
    // 1000.
    if (CZEPairCtrlWnd* pair = PairOfPoint(index); pair && index < 4)
        pair->SetValues(Thousandths(m_pPoints[index].x), Thousandths(m_pPoints[index].y));
    return 1;
}

int CZEPolyFrameUnitAdjust::OnPreviewFrameChanged(CZEObjFrameData* frame, int code)
{
    // The frame is going away, so the pointer is dropped and nothing is read from it.
    if (code == ZE_ADJ_FRAME_GONE) {
        m_pFrameData = nullptr;
        return 0;
    }
    // A null frame stands for the panel's own. The unit is refreshed only after a corner was
    // really taken.
    if (!ApplyFramePointChange(frame ? frame : GetPreviewFrame()))
        return 0;
    RefreshUnit();
    UpdateData(ui::FALSE);
    return 1;
}

ui::LRESULT CZEPolyFrameUnitAdjust::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    if (code == ZE_NOTIFY_VALUE_CHANGED && lParam) {
        const auto* record = reinterpret_cast<const ui::SZE_NOTIFY_DATA*>(lParam);
        for (int i = 0; i < 4; ++i) {
            CZEPairCtrlWnd* pair = PairOfPoint(i);
            // A notice from another sender is left unfreed, because the base class still has to
            // read it.
            if (record->sender != pair)
                continue;
            CZENotifyRecord owned(lParam); // freed here
            // Returning here still frees the record, as its owner leaves scope.
            if (!m_pUnit)
                return 0;
            m_pPoints[i] = {pair->m_first.m_fValue, pair->m_second.m_fValue};
            // The unit is written and refreshed before the frame is told, so the frame's notice
            // finds the unit up to date.
            WritePoint(i);
            RefreshUnit();
            CommitPointToFrame(i);
            return 0;
        }
    }
    return CZEGenericUnitAdjust::OnCtrlNotify(code, lParam);
}

void CZEPolyFrameUnitAdjust::EnableFrameControls(ui::BOOL on)
{
    for (int i = 0; i < 4; ++i)
        PairOfPoint(i)->EnableControl(on != ui::FALSE);
}

void CZEPolyFrameUnitAdjust::LayoutFrameControls(gdi::RECT& r)
{
    // Before the pairs have windows the rectangle goes back unchanged, and the rows below simply
    // start at its bottom.
    if (!m_point0.GetSafeHwnd())
        return;
    const int ids[2] = {6317, 6318};
    const int widest = ZE_GetMaxTextWidthById(ids, 2, m_pLabelFont);
    // The label part is at least 50 wide. Unscaled, a 60 pixel label gives 66 and a 30 pixel one
    // stays at 50.
    const int p = std::max(ZE_ScaleInt(50), ZE_ScaleInt(6) + widest);
    const int L = m_nLabelColumnWidth, gap = ZE_ScaleInt(16), h = ZE_ScaleInt(18);
    int top = r.bottom;
    const int width = m_point0.CalcWidth() + p;
    m_topCaption.MoveWindow(0, top, L, h, ui::TRUE);
    // Points run round the shape, but the pairs are stacked top-left, top-right, bottom-left,
    // bottom-right, hence 0, 3, 1, 2. Unscaled, they start at 0, 34, 68 and 102 below the incoming
    // bottom and end at 120; no gap is added after the last.
    for (CZEPairCtrlWnd* pair : {&m_point0, &m_point3, &m_point1, &m_point2}) {
        if (pair == &m_point1)
            m_bottomCaption.MoveWindow(0, top, L, h, ui::TRUE);
        pair->MoveWindow(L, top, width, h, ui::TRUE);
        if (pair != &m_point2)
            top += h + gap;
    }
    // The caller reads this bottom to place the rows that follow.
    r = gdi::RECT{L, top, L + width, top + h};
}

void CZEPolyFrameUnitAdjust::LayoutControls(int width, int height)
{
    m_nTotalHeight = ZE_LayoutFramedRows(this, m_rows, width, height, m_nLabelColumnWidth,
                                         [&](gdi::RECT& r) { LayoutFrameControls(r); });
}

void CZEPolyFrameUnitAdjust::PaintLabels(gdi::Dc* dc)
{
    CZEGenericUnitAdjust::PaintLabels(dc);
    // Excluding a child affects only what is drawn on this dc afterwards; it keeps that drawing
    // off the controls.
    for (ui::Wnd* w : {static_cast<ui::Wnd*>(&m_topCaption), static_cast<ui::Wnd*>(&m_bottomCaption),
                       static_cast<ui::Wnd*>(&m_point0), static_cast<ui::Wnd*>(&m_point1),
                       static_cast<ui::Wnd*>(&m_point2), static_cast<ui::Wnd*>(&m_point3)})
        ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, w->GetSafeHwnd());
}

ui::LRESULT CZEPolyFrameUnitAdjust::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_CREATE) {
        const ui::LRESULT result = CZEGenericUnitAdjust::WindowProc(message, wParam, lParam);
        // Answering -1 to WM_CREATE makes the window's creation fail, so a panel lacking one of
        // its controls never appears.
        if (result == -1)
            return -1;
        const CVXWString top = ZE_GetResText(6315), bottom = ZE_GetResText(6316);
        const uint32_t style = ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_CENTERIMAGE;
        if (!m_topCaption.Create(top.GetString(), style, ui::RECT{}, this, ZE_UNIT_POLY_TOP_ID) ||
            !m_bottomCaption.Create(bottom.GetString(), style, ui::RECT{}, this, ZE_UNIT_POLY_BOTTOM_ID))
            return -1;
        for (CZEPairCtrlWnd* pair : {&m_point0, &m_point3, &m_point1, &m_point2})
            if (!ZE_CreateZEWnd(pair, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0))
                return -1;
        return result;
    }
    return CZEGenericUnitAdjust::WindowProc(message, wParam, lParam);
}
