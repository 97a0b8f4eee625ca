/*
 * Builds two background panels that add controls of their own to the generic row panel. The row
 * controls still come from the record and are read, written and refreshed by the base class. The
 * extra controls are not rows, so each class creates, places and clips them itself and catches
 * their messages before the base sees them. Both depend on the order of the record's rows: the
 * circle takes rows 1 and 2 as its colours, the radial panel takes each block of four rows as one
 * point.
 */
#include "ZEColorBkgdHooks.h"

#include <algorithm>

#include "ZEBaseAdjust.h"
#include "ZEChildInput.h"
#include "ZEColorButton.h"
#include "ZENotifyCodes.h"
#include "ZEOffsetCtrls.h"
#include "ZERowLayout.h"
#include "ZEScale.h"
#include "ZETabWnd.h"
#include "ZEUIResources.h"
#include "ZEUnitAdjustTarget.h"
#include "ui/Window.h"

namespace {

constexpr ui::UINT kSwapId = 10793, kSwapLabelId = 10794;

// Gives the panel its own copy of the rows, which the base constructor moves into m_rows. A null
// record gives a panel without rows.
std::vector<SZE_ADJUST_ROW> RowsOf(const SZE_UNIT_ADJUST_RECORD* record)
{
    return record ? std::vector<SZE_ADJUST_ROW>(record->rows.begin(), record->rows.end()) : std::vector<SZE_ADJUST_ROW>{};
}

} // namespace

CZEBaseUnitAdjust* ZE_MakeColorCircle2Bkgd(const SZE_UNIT_ADJUST_RECORD* record)
{
    return new CZEColorCircle2Bkgd(record);
}

CZEBaseUnitAdjust* ZE_MakeColorRadialBkgd(const SZE_UNIT_ADJUST_RECORD* record)
{
    return new CZEColorRadialBkgd(record);
}

// ---- The circle ---------------------------------------------------------------

CZEColorCircle2Bkgd::CZEColorCircle2Bkgd(const SZE_UNIT_ADJUST_RECORD* record)
    : CZEGenericUnitAdjust(record, RowsOf(record))
{
}

void CZEColorCircle2Bkgd::InitLabels()
{
    CZEGenericUnitAdjust::InitLabels();
    m_swapLabel.m_clrBack = ZE_ADJ_BACKGROUND;
    m_swapLabel.m_clrText = 0xAAAAAA;
    m_swap.SetImages(2082, 2082, 2082, 2082, 0);
    m_swap.SetFaceColors(ZE_ADJ_BACKGROUND, ZE_ADJ_BACKGROUND, ZE_ADJ_BACKGROUND, ZE_ADJ_BACKGROUND, false);
}

void CZEColorCircle2Bkgd::LayoutControls(int width, int height)
{
    // The base places the rows and sets the total height; the swap controls share an existing row
    // and add nothing to it.
    CZEGenericUnitAdjust::LayoutControls(width, height);
    if (!m_swap.GetSafeHwnd())
        return;
    // In the pop-up's row: the label from the half, the button after it.
    const int top = ZE_ScaleInt(16), L = m_nLabelColumnWidth;
    // At scale 1 with width 400 and a label column of 75, the label spans 200 to 275 and the
    // button 275 to 334.
    m_swapLabel.MoveWindow(width / 2, top, L, ZE_ScaleInt(30), ui::TRUE);
    m_swap.MoveWindow(width / 2 + L, top, ZE_ScaleInt(59), ZE_ScaleInt(30), ui::TRUE);
}

void CZEColorCircle2Bkgd::PaintLabels(gdi::Dc* dc)
{
    CZEGenericUnitAdjust::PaintLabels(dc);
    // The base excludes just its rows. Without these two calls the background fill would paint
    // over the label and the button.
    ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, m_swapLabel.GetSafeHwnd());
    ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, m_swap.GetSafeHwnd());
}

void CZEColorCircle2Bkgd::OnSwapColors()
{
    // Rows 1 and 2 are the two colours.
    const int left = m_rows.ValueAt(1), right = m_rows.ValueAt(2);
    m_rows.SetValueAt(1, right);
    m_rows.SetValueAt(2, left);
    // An unbound panel still swaps the values its rows hold, but has nothing to write them to.
    if (!m_pUnit)
        return;
    CZEUnitAdjustTarget target(m_pUnit, CZEUnitAdjustTarget::SINGLE);
    m_rows.WriteRow(target, 1, SZE_ADJUST_KEYS{});
    m_rows.WriteRow(target, 2, SZE_ADJUST_KEYS{});
    // One refresh after both writes, so the picture is not redrawn with the same colour in both
    // rows.
    RefreshUnit();
}

ui::LRESULT CZEColorCircle2Bkgd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_CREATE) {
        // The base goes first so that the rows' controls exist; -1 from any step makes the window
        // creation fail.
        const ui::LRESULT result = CZEGenericUnitAdjust::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        const CVXWString text = ZE_GetResText(6385);
        if (!m_swapLabel.Create(text.GetString(), ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_CENTERIMAGE, ui::RECT{}, this,
                                kSwapLabelId) ||
            !m_swap.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, kSwapId))
            return -1;
        return result;
    }
    // Caught ahead of the base class, which would otherwise look for a row with this id.
    if (message == ui::WM_COMMAND && ui::LOWORD(wParam) == kSwapId) {
        OnSwapColors();
        return 0;
    }
    return CZEGenericUnitAdjust::WindowProc(message, wParam, lParam);
}

// ---- The radial points --------------------------------------------------------

CZEColorRadialBkgd::CZEColorRadialBkgd(const SZE_UNIT_ADJUST_RECORD* record)
    : CZEGenericUnitAdjust(record, RowsOf(record))
{
}

CZEColorRadialBkgd::~CZEColorRadialBkgd()
{
    // The window is destroyed here while its C++ object is still alive; the unique_ptr deletes the
    // object afterwards.
    if (m_pTabs && m_pTabs->GetSafeHwnd())
        m_pTabs->DestroyWindow();
}

void CZEColorRadialBkgd::ResetExtraDefaults()
{
    CZEGenericUnitAdjust::ResetExtraDefaults();
    m_nPoint = 0;
}

void CZEColorRadialBkgd::SelectPoint(int point)
{
    // The inner max keeps the upper bound at 0 when there are no rows, as clamp needs its low
    // bound not above its high one. With three points, 5 becomes 2 and -1 becomes 0.
    m_nPoint = std::clamp(point, 0, std::max(0, PointCount() - 1));
    // Integer division maps a row to its point: rows 0 to 3 give 0, rows 4 to 7 give 1.
    for (int i = 0; i < m_rows.Count(); ++i)
        if (ui::Wnd* control = m_rows.WindowAt(i); control && control->GetSafeHwnd())
            control->ShowWindow(i / 4 == m_nPoint ? ui::SW_SHOW : ui::SW_HIDE);
    if (GetSafeHwnd())
        Invalidate(ui::TRUE);
}

void CZEColorRadialBkgd::RefreshControls()
{
    if (m_pTabs && m_pTabs->GetSafeHwnd())
        m_pTabs->SelectTab(m_nPoint);
    // Called directly and not left to the tab bar, so the right rows show even when there are no
    // tabs yet.
    SelectPoint(m_nPoint);
    CZEGenericUnitAdjust::RefreshControls();
}

void CZEColorRadialBkgd::LayoutControls(int width, int height)
{
    (void)height;
    // A size change can arrive before the controls exist; nothing is moved then and the total
    // height keeps its value.
    if (!m_pTabs || !m_pTabs->GetSafeHwnd() || m_rows.Count() < 4 || !m_rows.WindowAt(1)->GetSafeHwnd())
        return;
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    const int L = m_nLabelColumnWidth;
    m_pTabs->MoveWindow(0, S(20), width, S(30) + S(2), ui::TRUE);
    // Every point's controls in the same places; one point is shown.
    const int colourTop = S(20) + S(16) + S(30) + S(2), pairTop = colourTop + S(30) + S(16);
    // At scale 1 the colour row starts at 68, the pair at 114, the radius at 148 and the feather
    // at 182, which makes the total height 182 + 18 + 16 = 216.
    const int radiusTop = pairTop + S(18) + S(16), featherTop = radiusTop + S(18) + S(16);
    for (int p = 0; p < PointCount(); ++p) {
        gdi::RECT r{0, colourTop, width, colourTop + S(30)};
        ZE_PlaceTypedButton(ZE_TYPED_COLOR_CTRL, m_rows.WindowAt(4 * p), &r, L);
        // The cast is unchecked, so the second row of each block has to be a pair row.
        const auto* pair = static_cast<CZEPairCtrlWnd*>(m_rows.WindowAt(4 * p + 1));
        m_rows.WindowAt(4 * p + 1)->MoveWindow(0, pairTop, L + pair->CalcWidth(), S(18), ui::TRUE);
        m_rows.WindowAt(4 * p + 2)->MoveWindow(0, radiusTop, width, S(18), ui::TRUE);
        m_rows.WindowAt(4 * p + 3)->MoveWindow(0, featherTop, width, S(18), ui::TRUE);
    }
    m_nTotalHeight = featherTop + S(18) + S(16);
}

void CZEColorRadialBkgd::PaintLabels(gdi::Dc* dc)
{
    CZEGenericUnitAdjust::PaintLabels(dc);
    if (m_pTabs)
        ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, m_pTabs->GetSafeHwnd());
}

ui::LRESULT CZEColorRadialBkgd::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    if (code == ZE_NOTIFY_VALUE_CHANGED && m_pTabs) {
        // The wrapper takes over the sent record and frees it on the tab path. For another sender
        // it has to be given up with Release, or the base would free it a second time.
        CZENotifyRecord record(lParam);
        // A tab: its point is shown, bound or not; nothing is written.
        if (record.IsFrom(m_pTabs.get())) {
            // Another kind of notification from the tab bar is swallowed and leaves the point as
            // it was.
            if (record.IsKind(ZE_NOTIFY_KIND_LIST))
                SelectPoint(record.Read<int32_t>(m_nPoint));
            return 0;
        }
        // Not the tab bar's: the rows' handling frees it.
        return CZEGenericUnitAdjust::OnCtrlNotify(code, reinterpret_cast<ui::LPARAM>(record.Release()));
    }
    return CZEGenericUnitAdjust::OnCtrlNotify(code, lParam);
}

ui::LRESULT CZEColorRadialBkgd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_CREATE) {
        const ui::LRESULT result = CZEGenericUnitAdjust::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        m_pTabs = std::make_unique<CZESeparateTabBar>();
        // On failure the pointer is cleared, so the tests of m_pTabs elsewhere do not meet a bar
        // that has no window.
        if (!ZE_CreateZEWnd(m_pTabs.get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0)) {
            m_pTabs.reset();
            return -1;
        }
        // Tabs are added in point order, so a tab's index can go straight to SelectPoint. Three
        // points use the ids 6266, 6267 and 6268.
        for (int p = 0; p < PointCount(); ++p)
            m_pTabs->AddTab(6266 + p);
        return result;
    }
    return CZEGenericUnitAdjust::WindowProc(message, wParam, lParam);
}
