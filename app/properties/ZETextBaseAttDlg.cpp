/*
 * Turns user edits of a text title's look into changes of a style part, with a table of rows
 * driving both directions. ShowRows reads the bound part's fields into the row controls. A
 * control's report comes back through OnCtrlNotify to OnRowChanged, which writes the field, and
 * Apply copies the part into a temporary record and sets it on the title. Row indexes are shared
 * by the specs and the controls, so the two vectors must stay parallel. A page needs its unit set
 * and its part bound before edits have any effect.
 */
#include "ZETextBaseAttDlg.h"

#include <algorithm>
#include <cmath>

#include "VXIFObjUnit.h"
#include "ZEAdjustRecords.h"
#include "ZEChildInput.h"
#include "ZEEIFGPUnit.h"
#include "ZEGPTextGCAttData.h"
#include "ZELogGCUnit.h"
#include "ZENotify.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZETextAttrDlg.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"

namespace {
constexpr gdi::COLORREF kLookBack = 0x222222;
}

// Both conversions round to nearest, so a percentage survives the trip through alpha. 50 gives
// (12750 + 50) / 100 = 128, and 128 gives (12800 + 127) / 255 = 50. Going the other way loses
// detail, as alpha 127 also shows 50.
int ZE_LookAlphaOfPercent(int percent) { return (std::clamp(percent, 0, 100) * 255 + 50) / 100; }
int ZE_LookPercentOfAlpha(uint32_t alpha) { return int(((alpha & 0xFF) * 100 + 127) / 255); }

CZETextLookDlg::CZETextLookDlg(ui::UINT templateId, int type, std::vector<SZE_LOOK_ROW> rows, ui::Wnd* parent)
    : CZEDialog(templateId, parent), m_nType(type), m_nHeight(ZE_ScaleInt(200)), m_specs(std::move(rows))
{
    // Walks m_specs, not the parameter, which has been moved from by now. The kind picks the
    // control class here, and ColourRow and SliderRow rely on that choice for their casts. The
    // windows follow later, in OnInitDialog.
    for (const SZE_LOOK_ROW& row : m_specs) {
        if (row.kind == ZE_LOOK_COLOUR)
            m_rows.push_back(std::make_unique<CZEColorCtrlWnd>());
        else
            m_rows.push_back(std::make_unique<CZECommonCtrlWnd>(row.label, row.defaultValue, 0, 100, 0));
    }
}

CZETextLookDlg::~CZETextLookDlg()
{
    // The windows go while their row objects still exist; the vector frees the objects afterwards.
    for (auto& row : m_rows)
        if (row->GetSafeHwnd())
            row->DestroyWindow();
}

int CZETextLookDlg::GetPart() const
{
    // Indexed by page type, so type 2, the outline, edits part 2 and type 3, the shadow, edits
    // part 6. A type outside 0 to 3 takes the nearest end.
    static constexpr int kParts[4] = {4, 5, 2, 6};
    return kParts[std::clamp(m_nType, 0, 3)];
}

CZEColorCtrlWnd* CZETextLookDlg::ColourRow(int row) const
{
    // Null for an index out of range as well as for a slider row, so callers can probe a row with
    // ColourRow first and SliderRow second.
    return row >= 0 && row < RowCount() && m_specs[size_t(row)].kind == ZE_LOOK_COLOUR
               ? static_cast<CZEColorCtrlWnd*>(m_rows[size_t(row)].get())
               : nullptr;
}

CZECommonCtrlWnd* CZETextLookDlg::SliderRow(int row) const
{
    return row >= 0 && row < RowCount() && m_specs[size_t(row)].kind != ZE_LOOK_COLOUR
               ? static_cast<CZECommonCtrlWnd*>(m_rows[size_t(row)].get())
               : nullptr;
}

gdi::HFONT CZETextLookDlg::LabelFont(int plus)
{
    const CZEUIResources* resources = CZEUIResources::Get();
    // Without the UI resources the base size counts as 0 and the font is just the plus.
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + plus, 0);
}

int CZETextLookDlg::LabelColumn(const std::vector<int>& texts, int plus) const
{
    const int widest = ZE_GetMaxTextWidthById(texts.data(), int(texts.size()), LabelFont(plus));
    return std::max(ZE_ScaleInt(75), ZE_ScaleInt(5) + widest);
}

void CZETextLookDlg::MoveChild(ui::Wnd& w, int x, int y, int cx, int cy)
{
    // Children without a window are skipped, and a negative size, which a narrow page can produce
    // in the Layout arithmetic, becomes 0.
    if (w.GetSafeHwnd())
        w.MoveWindow(x, y, std::max(0, cx), std::max(0, cy), ui::TRUE);
}

ui::BOOL CZETextLookDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    const ui::RECT none{};
    // Rows start with an empty rectangle and get their place from Layout on WM_SIZE. They must
    // exist before InitControls runs, and a derived page creates its own children before calling
    // this method for the same reason.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_specs[i].kind == ZE_LOOK_COLOUR)
            static_cast<CZEColorCtrlWnd*>(m_rows[i].get())->Create(this, none, 0);
        else
            ZE_CreateZEWnd(m_rows[i].get(), ui::WS_CHILD | ui::WS_VISIBLE, &none, this, 0);
    }
    InitControls();
    return ui::FALSE;
}

void CZETextLookDlg::InitControls()
{
    // The sliders receive m_nLabelWidth as it is now, so an override has to measure its labels
    // before calling this version.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (auto* colour = ColourRow(int(i))) {
            colour->m_clrBack = kLookBack;
            colour->ApplySettings();
            colour->SetLabelText(m_specs[i].label);
        } else if (auto* slider = SliderRow(int(i))) {
            slider->m_clrBack = kLookBack;
            slider->m_nLabelWidth = m_nLabelWidth;
            slider->ApplySettings();
        }
    }
}

void CZETextLookDlg::EnableControls(int on)
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (auto* colour = ColourRow(int(i)))
            colour->EnableControl(on != 0);
        else if (auto* slider = SliderRow(int(i)))
            slider->EnableControl(on != 0);
    }
    // The page window is switched too, so a disabled page takes no mouse or keyboard input even
    // through children that have no row.
    if (GetSafeHwnd())
        EnableWindow(on ? ui::TRUE : ui::FALSE);
}

void CZETextLookDlg::ShowRows()
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        // A null field means unbound or unknown to the page; the control then keeps what it showed
        // before.
        void* field = RowField(m_specs[i].field);
        if (!field)
            continue;
        switch (m_specs[i].kind) {
        case ZE_LOOK_COLOUR: ColourRow(int(i))->m_button.SetColor(*static_cast<uint32_t*>(field) & 0xFFFFFF); break;
        // A colour row and an alpha row may point at the same uint32_t: the low 24 bits feed the
        // colour button and the top byte feeds the slider.
        case ZE_LOOK_ALPHA: SliderRow(int(i))->SetValue(ZE_LookPercentOfAlpha(*static_cast<uint32_t*>(field) >> 24)); break;
        case ZE_LOOK_BYTE_ALPHA: SliderRow(int(i))->SetValue(ZE_LookPercentOfAlpha(*static_cast<uint8_t*>(field))); break;
        case ZE_LOOK_HUNDREDTHS:
            // The clamp limits the display and leaves the field alone: a stored 1.5 shows 100 and
            // stays 1.5 until the slider reports a change.
            SliderRow(int(i))->SetValue(std::clamp(ZE_AdjustTruncScaled(*static_cast<float*>(field), 100.0f), 0, 100));
            break;
        }
    }
}

bool CZETextLookDlg::IsMixed(char code) const
{
    // The background fill is the text object's one value; the other parts
    // ask by their record's type (the shadow's is 5).
    const int part = GetPart();
    if (!m_pUnit || part == 5)
        return false;
    // Part 6 therefore asks as 5, while parts 4 and 2 ask under their own numbers.
    return m_pUnit->IsMixedSelection(part == 6 ? 5 : part, code) != 0;
}

void CZETextLookDlg::OnRowChanged(int r)
{
    const SZE_LOOK_ROW& spec = m_specs[size_t(r)];
    void* field = RowField(spec.field);
    if (!m_pUnit || !field)
        return;
    bool changed = false;
    switch (spec.kind) {
    case ZE_LOOK_COLOUR: {
        auto& colour = *static_cast<uint32_t*>(field);
        // The top byte is the opacity and belongs to another row, so it is carried over:
        // 0x80FF0000 with 0x00FF00 picked becomes 0x8000FF00.
        const uint32_t next = (colour & 0xFF000000u) | (ColourRow(r)->m_button.GetColor() & 0xFFFFFF);
        changed = next != colour;
        colour = next;
        break;
    }
    case ZE_LOOK_ALPHA: {
        auto& colour = *static_cast<uint32_t*>(field);
        // The mirror case: the RGB is kept and the percentage replaces the top byte, so 50 on
        // 0xFF112233 gives 0x80112233.
        const uint32_t next = (colour & 0xFFFFFF) | (uint32_t(ZE_LookAlphaOfPercent(SliderRow(r)->m_nValue)) << 24);
        changed = next != colour;
        colour = next;
        break;
    }
    case ZE_LOOK_BYTE_ALPHA: {
        auto& alpha = *static_cast<uint8_t*>(field);
        const auto next = uint8_t(ZE_LookAlphaOfPercent(SliderRow(r)->m_nValue));
        changed = next != alpha;
        alpha = next;
        break;
    }
    case ZE_LOOK_HUNDREDTHS: {
        auto& number = *static_cast<float*>(field);
        // The slider holds whole hundredths, so 15 writes 0.15 and finer digits of the old number
        // are lost once the row reports.
        const float next = float(SliderRow(r)->m_nValue) / 100.0f;
        changed = next != number;
        number = next;
        break;
    }
    }
    // The comparison sees just the bound part. With a mixed selection that part may already hold
    // the chosen value while other texts differ, so the value is applied regardless.
    if (changed || IsMixed(spec.mixedCode))
        Apply(spec.layout);
}

void CZETextLookDlg::Apply(bool layout)
{
    // The part goes to the title through a record of its own kind.
    CZEGPTextGCAttData one;
    const int part = GetPart();
    CZEGCUnitData* slot = one.GetUnitData(part);
    const CZEGCUnitData* source = BoundPartData();
    // Everything is checked before the title is touched; a missing unit, slot or source, or a
    // failed copy, leaves the title as it was.
    if (!m_pUnit || !slot || !source || !slot->CopyFrom(source))
        return;
    // The unit made from the record is owned here and is released when this method returns, after
    // the notification or the redraw.
    std::unique_ptr<CZELogGCUnit> unit(one.MakeUnit(part));
    m_pUnit->SetStyleUnit(part, unit.get());
    // A layout change leaves the redraw to whoever receives the report. From a kind page it first
    // reaches the fill page, whose OnCtrlNotify passes it up.
    if (layout)
        ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_TEXT_LAYOUT, 0, nullptr);
    else
        m_pUnit->GetUnit()->Refresh(1);
}

ui::LRESULT CZETextLookDlg::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    if (code != ZE_NOTIFY_VALUE_CHANGED)
        return CZEDialog::OnCtrlNotify(code, lParam);
    CZENotifyRecord record(lParam);
    if (record.IsKind(ZE_NOTIFY_KIND_TEXT_LAYOUT)) {
        // A kind page's layout report goes on to the text page.
        record.Free();
        ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_TEXT_LAYOUT, 0, nullptr);
        return 1;
    }
    if (!record.IsKind(ZE_NOTIFY_KIND_VALUE))
        return 1;
    // The sender is read before Free gives the record up; from then on it serves purely as an
    // address to compare.
    const void* sender = record.Sender();
    record.Free();
    // Reports while no title is bound are dropped.
    if (!m_pUnit)
        return 1;
    // The stored pointers are converted to ui::Wnd* so that both sides of the comparison name the
    // same base object. The index found is also the index into the specs.
    for (int i = 0; i < RowCount(); ++i)
        if (sender == static_cast<ui::Wnd*>(m_rows[size_t(i)].get())) {
            OnRowChanged(i);
            return 1;
        }
    // Not a row, so the derived page may know the sender. The report counts as handled whatever it
    // answers.
    OnChildValue(sender);
    return 1;
}

void CZETextLookDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps)) {
        ui::RECT client;
        GetClientRect(&client);
        // Children are cut out of the clip region so that the fill does not paint over them, which
        // would flicker; the region is reset once the painting is done.
        ZE_ExcludeChildrenFromClip(GetSafeHwnd(), dc);
        dc->FillSolidRect(client, kLookBack);
        // Over the background, under the children.
        PaintExtra(dc);
        dc->SelectClipRgn(nullptr);
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZETextLookDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    // Claims the erase as done, since Paint fills the background itself.
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        // An empty client area is not laid out.
        if (ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0) {
            Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
            // The slider rows place their labels and boxes without redrawing
            // them: rows first sized on a page shown later, its part off,
            // were never painted (black boxes on the screen).
            RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
        }
        return result;
    }
    case ui::WM_COMMAND:
        // Clicks that the page does not take fall through to the base dialog, as do other command
        // codes.
        if (ui::HIWORD(wParam) == ui::BN_CLICKED && !ZE_IsSwallowedClick(wParam, lParam) &&
            OnChildCommand(ui::LOWORD(wParam)))
            return 0;
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

void CZETextBaseAttDlg::SetUnit(CZEEIFGPTextUnit* unit)
{
    // A page keeps its last unit this way, whereas the kind pages' SetUnit stores null as well.
    if (unit)
        m_pUnit = unit;
}

const CZEGCUnitData* CZETextFillBaseDlg::BoundPartData() const { return m_pBrush; }
