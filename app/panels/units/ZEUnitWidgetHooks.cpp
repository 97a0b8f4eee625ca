/*
 * Runs two unit panels with child controls that their rows cannot describe: a pie chart with its
 * slices on a second tab, and a digital date with a date field beside the format list. Both create
 * the extra controls in WM_CREATE after the base has succeeded, load them from the unit, and write
 * them back either singly on a change or with the rest in ApplyAllValues. The panels keep the
 * values while no unit is set; writing needs m_pUnit, and RefreshUnit follows once the writes are
 * done.
 */
#include "ZEUnitWidgetHooks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "VXIFObjUnit.h"
#include "ZEChildInput.h"
#include "ZEEIFClipUnit.h"
#include "ZEEIFFrameUnits.h"
#include "ZENotify.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUnitAdjustRecords.h"
#include "ZEUnitAdjustTarget.h"

namespace {

std::vector<SZE_ADJUST_ROW> RowsOf(const SZE_UNIT_ADJUST_RECORD* record)
{
    return record ? std::vector<SZE_ADJUST_ROW>(record->rows.begin(), record->rows.end())
                  : std::vector<SZE_ADJUST_ROW>{};
}

// Reads lParam as a notice only for ZE_NOTIFY_VALUE_CHANGED, and frees nothing, so the notice can
// still be passed to the base.
const void* SenderOf(ui::WPARAM code, ui::LPARAM lParam)
{
    return code == ZE_NOTIFY_VALUE_CHANGED && lParam ? reinterpret_cast<const ui::SZE_NOTIFY_DATA*>(lParam)->sender
                                                     : nullptr;
}

void Destroy(ui::Wnd& w)
{
    if (w.GetSafeHwnd())
        w.DestroyWindow();
}

// ---- Pie chart ------------------------------------------------------------------

// The settings page's rows: count, inner radius, caption, animation check
// and its duration.
constexpr int kCountRow = 0, kAnimatedRow = 3, kDurationRow = 4;
// Slice k uses 104 + k for its value and 114 + k for its colour, so the slice labelled 3 (k = 2)
// has 106 and 116. Ten values fill 104 to 113, right up to the first colour: an eleventh would
// overlap.
constexpr int kFirstValue = 104, kFirstColour = 114;
// Indexed by slice number in ResetExtraDefaults, so it needs an entry for each element of
// m_slices.
constexpr gdi::COLORREF kSliceColours[10] = {0x0000FF, 0xFF6229, 0xD4BC00, 0x28CAFF, 0x007CF5,
                                             0xAA248E, 0x1C1CB7, 0x00FFFF, 0x00C4FF, 0x03FF76};

// "Item 3": the slice's label, text 6698 and its number.
std::u16string SliceLabel(int k)
{
    // k counts from 0, the label from 1. A null text gives an empty prefix, and the digits are
    // plain ASCII, so widening them char by char is enough.
    const CVXWString text = ZE_GetResText(6698);
    std::u16string label = text.GetString() ? text.GetString() : u"";
    const std::string number = std::to_string(k + 1);
    return label + u" " + std::u16string(number.begin(), number.end());
}

} // namespace

CZEPieChartClip::CZEPieChartClip(const SZE_UNIT_ADJUST_RECORD* record)
    : CZEFixRectFrameUnitAdjust(record, RowsOf(record))
{
    CZEFixRectFrameUnitAdjust::TakeFrameDefaults(nullptr);
}

CZEPieChartClip::~CZEPieChartClip()
{
    // Reverse of the order in WM_CREATE: slices from last to first, value before colour, then the
    // tab bar. Destroy skips a control that has no window, as after a failed creation.
    for (auto it = m_slices.rbegin(); it != m_slices.rend(); ++it) {
        Destroy(it->value);
        Destroy(it->colour);
    }
    if (m_pTabBar)
        Destroy(*m_pTabBar);
}

ui::LRESULT CZEPieChartClip::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_CREATE) {
        // The base goes first, and its -1 is passed on. Returning -1 from WM_CREATE makes the
        // creation of the window fail.
        const ui::LRESULT result = CZEFixRectFrameUnitAdjust::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        m_pTabBar = std::make_unique<CZESeparateTabBar>();
        if (!ZE_CreateZEWnd(m_pTabBar.get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0) ||
            !m_pTabBar->AddTab(6696) || !m_pTabBar->AddTab(6697))
            return -1;
        // Empty rectangles are enough here; LayoutControls places the slices and ShowPage decides
        // whether they show.
        const ui::RECT none{};
        for (Slice& slice : m_slices)
            if (!slice.colour.Create(this, none, 0) ||
                !slice.value.Create(u"", ui::WS_CHILD | ui::SS_CENTERIMAGE, none, this, 0))
                return -1;
        return result;
    }
    // lParam is the handle of the control that sent the scroll message, and zero for the window's
    // own scroll bar; the zero test also stops a match with a slice whose box has no window. The
    // message goes on to the base even when a slice took it.
    if (message == ui::WM_HSCROLL && lParam) {
        // A slice's value box changed.
        for (int k = 0; k < int(m_slices.size()); ++k)
            if (reinterpret_cast<ui::HWND>(lParam) == m_slices[size_t(k)].value.GetSafeHwnd()) {
                // Without a unit the number just stays in the box, where ApplyAllValues reads it
                // later.
                if (m_pUnit) {
                    const int32_t v = m_slices[size_t(k)].value.m_nValue;
                    m_pUnit->GetUnit()->SetValue(kFirstValue + k, &v, 0);
                    RefreshUnit();
                }
                break;
            }
    }
    return CZEFixRectFrameUnitAdjust::WindowProc(message, wParam, lParam);
}

void CZEPieChartClip::ResetExtraDefaults()
{
    CZEFixRectFrameUnitAdjust::ResetExtraDefaults();
    // Only the field is set; RefreshControls brings that page on screen.
    m_nPage = 0;
    for (int k = 0; k < int(m_slices.size()); ++k) {
        m_slices[size_t(k)].color = int(kSliceColours[k]);
        m_slices[size_t(k)].value.SetValue(1000, false);
    }
}

void CZEPieChartClip::InitLabels()
{
    CZEFixRectFrameUnitAdjust::InitLabels();
    for (int k = 0; k < int(m_slices.size()); ++k) {
        Slice& slice = m_slices[size_t(k)];
        slice.colour.ApplySettings();
        if (slice.colour.m_label.GetSafeHwnd())
            slice.colour.m_label.SetWindowText(SliceLabel(k).c_str());
        slice.value.m_nMin = 0;
        slice.value.m_nMax = 10000;
        slice.value.m_clrBackground = 0x111111;
    }
}

int CZEPieChartClip::LoadValues()
{
    if (m_pUnit) {
        CVXIFObjUnit* unit = m_pUnit->GetUnit();
        for (int k = 0; k < int(m_slices.size()); ++k) {
            int32_t colour = m_slices[size_t(k)].color, value = 1000;
            // A failed read leaves the slice as it was. The mask drops the top byte, so 0xFF28CAFF
            // is kept as 0x28CAFF.
            if (unit->GetValue(kFirstColour + k, &colour, 0))
                m_slices[size_t(k)].color = int(uint32_t(colour) & 0x00FFFFFFu);
            // A stored 12000 shows as 10000; nothing is written back here.
            if (unit->GetValue(kFirstValue + k, &value, 0))
                m_slices[size_t(k)].value.SetValue(std::clamp(value, 0, 10000), false);
        }
    }
    return CZEFixRectFrameUnitAdjust::LoadValues();
}

void CZEPieChartClip::RefreshControls()
{
    CZEFixRectFrameUnitAdjust::RefreshControls();
    if (m_pTabBar && m_pTabBar->GetSafeHwnd())
        m_pTabBar->SelectTab(m_nPage);
    // Forced, because m_nPage already holds this page and ShowPage would return without touching
    // the controls.
    ShowPage(m_nPage, true);
    for (Slice& slice : m_slices)
        slice.colour.m_button.SetColor(gdi::COLORREF(slice.color));
    EnableFrameControls(m_rows.ValueAt(kCountRow));
}

void CZEPieChartClip::ApplyAllValues()
{
    // A null m_pUnit and a unit of another type both give null here, so nothing is written.
    auto* unit = dynamic_cast<CZEEIFFixRectFrameUnit*>(m_pUnit);
    if (!unit)
        return;
    m_fPosition[0] = m_position.m_first.m_fValue;
    m_fPosition[1] = m_position.m_second.m_fValue;
    unit->SetAspectLock(m_bAspectLock);
    // The slider counts thousandths: 500 sets a scale of 0.5.
    unit->SetScale(float(m_scaleSlider.m_nValue) / 1000.0f);
    unit->SetPosX(m_fPosition[0]);
    unit->SetPosY(m_fPosition[1]);
    CZEUnitAdjustTarget target(m_pUnit, CZEUnitAdjustTarget::WHOLE);
    // Rows go in the record's order, then all colours, then all values, with one refresh at the
    // end.
    for (int row : m_pRecord->order)
        m_rows.WriteRow(target, row, SZE_ADJUST_KEYS{});
    for (int k = 0; k < int(m_slices.size()); ++k) {
        const int32_t colour = m_slices[size_t(k)].color;
        unit->GetUnit()->SetValue(kFirstColour + k, &colour, 0);
    }
    for (int k = 0; k < int(m_slices.size()); ++k) {
        const int32_t value = m_slices[size_t(k)].value.m_nValue;
        unit->GetUnit()->SetValue(kFirstValue + k, &value, 0);
    }
    RefreshUnit();
}

// count carries the number of slices despite its BOOL type: with 3, slices 0 to 2 are enabled and
// the rest disabled.
void CZEPieChartClip::EnableFrameControls(ui::BOOL count)
{
    for (int k = 0; k < int(m_slices.size()); ++k) {
        const ui::BOOL on = k < int(count) ? ui::TRUE : ui::FALSE;
        Slice& slice = m_slices[size_t(k)];
        if (slice.colour.m_button.GetSafeHwnd())
            slice.colour.m_button.EnableWindow(on);
        if (slice.value.GetSafeHwnd())
            slice.value.EnableWindow(on);
    }
    if (auto* duration = static_cast<CZECommonCtrlWnd*>(m_rows.WindowAt(kDurationRow)))
        duration->EnableControl(m_rows.ValueAt(kAnimatedRow) != 0);
}

int CZEPieChartClip::ShowPage(int page, bool force)
{
    // The result tells OnCtrlNotify whether the page changed, and so whether to report a new
    // height.
    if (page == m_nPage && !force)
        return 0;
    m_nPage = page;
    const int settings = page == 0 ? ui::SW_SHOW : ui::SW_HIDE, items = page == 0 ? ui::SW_HIDE : ui::SW_SHOW;
    for (ui::Wnd* w : {static_cast<ui::Wnd*>(&m_scaleBar), static_cast<ui::Wnd*>(&m_position),
                       static_cast<ui::Wnd*>(&m_scaleSlider), static_cast<ui::Wnd*>(&m_lockButton)})
        if (w->GetSafeHwnd())
            w->ShowWindow(settings);
    for (int i = 0; i < m_rows.Count(); ++i)
        if (ui::Wnd* w = m_rows.WindowAt(i); w && w->GetSafeHwnd())
            w->ShowWindow(settings);
    for (Slice& slice : m_slices)
        for (ui::Wnd* w : {static_cast<ui::Wnd*>(&slice.colour), static_cast<ui::Wnd*>(&slice.value)})
            if (w->GetSafeHwnd())
                w->ShowWindow(items);
    // This window paints the labels itself, so it has to be redrawn after the switch.
    if (GetSafeHwnd())
        Invalidate(ui::TRUE);
    return 1;
}

ui::LRESULT CZEPieChartClip::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    const void* sender = SenderOf(code, lParam);
    // The sender is null for notices of another kind, and so is m_pTabBar before WM_CREATE; the
    // first test keeps those two from matching.
    if (sender && sender == m_pTabBar.get()) {
        CZEListNotify record(lParam); // freed here
        // Tab 1 is the items page; any other index counts as settings.
        if (ShowPage(record.Index(0) == 1 ? 1 : 0, false))
            ZE_PostSelfToParent(this, ZE_NOTIFY_HEIGHT_CHANGED);
        return 0;
    }
    for (int k = 0; k < int(m_slices.size()); ++k) {
        if (sender != &m_slices[size_t(k)].colour)
            continue;
        CZENotifyRecord record(lParam); // freed here
        Slice& slice = m_slices[size_t(k)];
        const int colour = int(slice.colour.m_button.GetColor());
        // The same colour picked again neither writes nor refreshes.
        if (colour == slice.color)
            return 0;
        slice.color = colour;
        if (m_pUnit) {
            const int32_t v = colour;
            m_pUnit->GetUnit()->SetValue(kFirstColour + k, &v, 0);
            RefreshUnit();
        }
        return 0;
    }
    const bool count = sender && sender == m_rows.WindowAt(kCountRow);
    const ui::LRESULT result = CZEFixRectFrameUnitAdjust::OnCtrlNotify(code, lParam);
    // The slices and the duration follow the count and the animation.
    (void)count;
    EnableFrameControls(m_rows.ValueAt(kCountRow));
    return result;
}

void CZEPieChartClip::LayoutControls(int width, int height)
{
    if (!m_pTabBar || !m_pTabBar->GetSafeHwnd())
        return;
    // Unscaled, the tab bar spans 20 to 52, and both pages start below it at 52.
    const int tabTop = ZE_ScaleInt(20), tabBottom = tabTop + ZE_ScaleInt(30) + ZE_ScaleInt(2);
    m_pTabBar->MoveWindow(0, tabTop, width, tabBottom - tabTop, ui::TRUE);
    m_nTotalHeight = ZE_LayoutFramedRows(this, m_rows, width, height, m_nLabelColumnWidth,
                                         [&](gdi::RECT& r) { LayoutFrameControls(r, width); }, tabBottom);
    // Items: five rows of two slices, the label column as wide as slice 10's.
    const std::u16string widest = SliceLabel(9);
    const int L = ZE_ScaleInt(16) + ZE_GetTextWidth(widest.c_str(), m_pLabelFont);
    const int gap = ZE_ScaleInt(16), h = ZE_ScaleInt(30), box = ZE_ScaleInt(18);
    int top = tabBottom;
    // Row j holds slices 2j and 2j + 1, left and right. Unscaled, the tops run from 68 to 252 in
    // steps of 46 (gap 16 and height 30), and the page ends at 298. The box, 18 high, sits 6 below
    // the row's top.
    for (int j = 0; j < 5; ++j) {
        top += gap;
        for (int side = 0; side < 2; ++side) {
            Slice& slice = m_slices[size_t(2 * j + side)];
            const int x = side ? width / 2 : 0;
            slice.colour.MoveWindow(x, top, L + ZE_ScaleInt(59), h, ui::TRUE);
            slice.value.MoveWindow(x + L + ZE_ScaleInt(59) + gap, top + (h - box) / 2, ZE_ScaleInt(40), box, ui::TRUE);
        }
        top += h;
    }
    m_nItemsHeight = top + gap;
}

void CZEPieChartClip::PaintLabels(gdi::Dc* dc)
{
    CZEFixRectFrameUnitAdjust::PaintLabels(dc);
    if (m_pTabBar)
        ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, m_pTabBar->GetSafeHwnd());
    // Children on show are cut out after the labels are painted, so later drawing on dc cannot
    // cover them. Hidden slices stay in the clip, because on the settings page their area belongs
    // to the rows and still has to be painted.
    for (Slice& slice : m_slices) {
        if (slice.colour.GetSafeHwnd() && ui::IsWindowVisible(slice.colour.GetSafeHwnd()))
            ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, slice.colour.GetSafeHwnd());
        if (slice.value.GetSafeHwnd() && ui::IsWindowVisible(slice.value.GetSafeHwnd()))
            ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, slice.value.GetSafeHwnd());
    }
}

CZEBaseUnitAdjust* ZE_MakePieChartClip(const SZE_UNIT_ADJUST_RECORD* record) { return new CZEPieChartClip(record); }

// ---- Digital date -----------------------------------------------------------------

namespace {

constexpr int kYear = 100, kMonth = 101, kDay = 102;
// The rows written before the date (position, size) and the format row.
constexpr int kSizeRow = 1, kFormatRow = 2;

QDateTime DefaultDate() { return QDateTime(QDate(2022, 1, 1), QTime(0, 0)); }
// Both ends count, and they match the limits given to the date field in WM_CREATE.
bool InRange(const QDate& d) { return d.isValid() && d >= QDate(1900, 1, 1) && d <= QDate(3000, 12, 31); }

} // namespace

CZEShapeDigitalDateClip::CZEShapeDigitalDateClip(const SZE_UNIT_ADJUST_RECORD* record)
    : CZEGenericUnitAdjust(record, RowsOf(record))
{
    m_date.SetDate(DefaultDate());
}

CZEShapeDigitalDateClip::~CZEShapeDigitalDateClip() { Destroy(m_date); }

ui::LRESULT CZEShapeDigitalDateClip::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_CREATE) {
        const ui::LRESULT result = CZEGenericUnitAdjust::WindowProc(message, wParam, lParam);
        if (result == -1 || !ZE_CreateZEWnd(&m_date, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0))
            return -1;
        m_date.m_clrBackground = 0x111111;
        m_date.SetRange(QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QDateTime(QDate(3000, 12, 31), QTime(0, 0)));
        if (m_pLabelFont)
            m_date.SendMessage(ui::WM_SETFONT, ui::WPARAM(m_pLabelFont), 1);
        return result;
    }
    return CZEGenericUnitAdjust::WindowProc(message, wParam, lParam);
}

int CZEShapeDigitalDateClip::LoadValues()
{
    if (m_pUnit) {
        // A stored date that is no date shows the default and writes nothing.
        int32_t y = 0, m = 0, d = 0;
        CVXIFObjUnit* unit = m_pUnit->GetUnit();
        // The zeros set above matter: a failed read leaves 0, which QDate rejects as a year, month
        // or day, so the default date is shown.
        unit->GetValue(kYear, &y, 0);
        unit->GetValue(kMonth, &m, 0);
        unit->GetValue(kDay, &d, 0);
        const QDate date(y, m, d);
        m_date.SetDate(InRange(date) ? QDateTime(date, QTime(0, 0)) : DefaultDate());
    }
    return CZEGenericUnitAdjust::LoadValues();
}

// Writes year, month and day together or not at all, and returns false when there is no unit or
// the date is out of range. It does not refresh the unit; both callers do that.
bool CZEShapeDigitalDateClip::WriteDate(const QDateTime& date)
{
    if (!m_pUnit || !date.isValid() || !InRange(date.date()))
        return false;
    CVXIFObjUnit* unit = m_pUnit->GetUnit();
    const int32_t y = date.date().year(), m = date.date().month(), d = date.date().day();
    unit->SetValue(kYear, &y, 0);
    unit->SetValue(kMonth, &m, 0);
    unit->SetValue(kDay, &d, 0);
    return true;
}

void CZEShapeDigitalDateClip::ApplyAllValues()
{
    if (!m_pUnit)
        return;
    CZEUnitAdjustTarget target(m_pUnit, CZEUnitAdjustTarget::WHOLE);
    // Position and size, the date, then format, switches and colour.
    for (int row : m_pRecord->order) {
        // The date has no row of its own, so it is slipped in just before the format row. An order
        // list without that row would leave it unwritten.
        if (row == kFormatRow)
            WriteDate(m_date.GetDate());
        m_rows.WriteRow(target, row, SZE_ADJUST_KEYS{});
    }
    RefreshUnit();
}

void CZEShapeDigitalDateClip::ResetControls()
{
    CZEGenericUnitAdjust::ResetControls();
    m_date.SetDate(DefaultDate());
}

ui::LRESULT CZEShapeDigitalDateClip::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    if (SenderOf(code, lParam) != &m_date)
        return CZEGenericUnitAdjust::OnCtrlNotify(code, lParam);
    // Only the date control's own notice, and only a date it holds.
    CZEValueNotify record(lParam);
    const QDateTime* date = record.Pointer<const QDateTime>();
    if (date && WriteDate(*date))
        RefreshUnit();
    return 0;
}

void CZEShapeDigitalDateClip::LayoutControls(int width, int height)
{
    CZEGenericUnitAdjust::LayoutControls(width, height);
    ui::Wnd* combo = m_rows.WindowAt(kFormatRow);
    if (!combo || !combo->GetSafeHwnd() || !m_date.GetSafeHwnd())
        return;
    // The format row: the list up to the middle, the date control after it.
    ui::RECT r{};
    combo->GetWindowRect(&r);
    ui::POINT p{r.left, r.top};
    // Only the corner is converted from screen coordinates; width and height come from
    // differences, which stay the same.
    ScreenToClient(&p);
    // max keeps the list from getting a negative width in a narrow panel.
    const int right = std::max(int(p.x), width / 2 - ZE_ScaleInt(16));
    combo->MoveWindow(p.x, p.y, right - p.x, r.bottom - r.top, ui::TRUE);
    // In a panel 400 wide, unscaled, the list ends at 184 and the date starts at 194.
    const int x = width / 2 + ZE_ScaleInt(10) - ZE_ScaleInt(16), h = r.bottom - r.top, narrow = ZE_ScaleInt(107);
    // This first placing matters: the part and button rectangles read below belong to the field at
    // its narrow width.
    m_date.MoveWindow(x, p.y, narrow, h, ui::TRUE);
    // 107 holds a date in the field's own parts only with narrow separators:
    // the field grows until its last part clears the drop button.
    const auto& parts = m_date.GetPartKinds();
    // An empty list would ask for part -1.
    if (!parts.empty() && m_date.m_bHasDropButton) {
        const int last = m_date.GetPartRect(int(parts.size()) - 1).right + ZE_ScaleInt(4);
        // narrow minus the button's left edge is the space from there to the field's right side.
        // With the last part ending at 100 and the button starting at 87, last is 104 and wide is
        // 104 + 107 - 87 = 124, which leaves those 20 for the button after 104.
        const int wide = last + narrow - m_date.GetDropRect().left;
        if (wide > narrow)
            m_date.MoveWindow(x, p.y, wide, h, ui::TRUE);
    }
    (void)kSizeRow;
}

void CZEShapeDigitalDateClip::PaintLabels(gdi::Dc* dc)
{
    CZEGenericUnitAdjust::PaintLabels(dc);
    // Cut out once the base has painted its labels, so later drawing on dc leaves the date field
    // alone.
    ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, m_date.GetSafeHwnd());
}

CZEBaseUnitAdjust* ZE_MakeDigitalDateClip(const SZE_UNIT_ADJUST_RECORD* record)
{
    return new CZEShapeDigitalDateClip(record);
}
