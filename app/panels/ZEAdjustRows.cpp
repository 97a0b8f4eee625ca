/*
 * Turns a panel's row records into child controls and carries values between those controls and an
 * effect's parameters. The constructor makes a control object for each row that has one, Create or
 * Exchange gives it a window, and InitLabels then fills in texts and choices, passing over rows
 * that have no window yet. Reset and Read fill the controls, while WriteRow and WriteAll send
 * their values back through a CZEAdjustTarget, which hides whether a plain or a key-framed value
 * is meant. Rows are addressed by their index in the record list throughout. Refresh derives
 * enabling and tab pages from the current values, and Layout stacks the live rows from the top
 * down.
 */
#include "ZEAdjustRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "VXIFFilter.h"
#include "ZEBaseAdjust.h"
#include "ZEChildInput.h"
#include "ZEColorButton.h"
#include "ZEAppPopups.h"
#include "ZEBtnContents.h"
#include "ZEColorPresetPalettes.h"
#include "ZEComboBox.h"
#include "ZECheckRadioButton.h"
#include "ZECommonCtrlWnd.h"
#include "ZEEaseCtrlWnd.h"
#include "ZEEIFWrappers.h"
#include "ZEImgBtnWnd.h"
#include "ZENumCtrl.h"
#include "ZEOffsetCtrls.h"
#include "ZEPaletteTypeButton.h"
#include "ZEPresetTables.h"
#include "ZEPopupCtrlWnd.h"
#include "ZEPopupToggles.h"
#include "ZERowLayout.h"
#include "ZEScale.h"
#include "ZEStatic.h"
#include "ZETabWnd.h"
#include "ZETimeButton.h"
#include "ZEUIResources.h"
#include "ZEWnd.h"
#include "ui/kit/Dialog.h"

namespace {

// The note line's control id, and the first id of check boxes and combos
// made at run time (the template's keep their own).
constexpr ui::UINT kNoteId = 10994, kFirstRunId = 11000;

// A label that is a number (rows of the fallback panel name their id).
std::u16string NumberText(int n)
{
    const std::string text = std::to_string(n);
    return std::u16string(text.begin(), text.end());
}

// The kinds whose value picks one of several items. For these the parameter is the control's index
// plus the row's offset, so reading takes the offset off and writing puts it on.
bool Choice(EZE_ADJUST_CTRL kind)
{
    return kind == ZE_ADJ_STRIP || kind == ZE_ADJ_POPUP || kind == ZE_ADJ_COMBO || kind == ZE_ADJ_TAB ||
           kind == ZE_ADJ_EASE || kind == ZE_ADJ_COLOR_TYPE;
}

// The first value of a choice: pop-ups and easing curves count from 1.
int FirstChoice(EZE_ADJUST_CTRL kind) { return kind == ZE_ADJ_POPUP || kind == ZE_ADJ_EASE ? 1 : 0; }

// True when the bound parameter is a single four-byte float. Float pairs are not included, so code
// that cares about them has to test for the pair kind itself.
bool FloatConv(const SZE_ADJUST_ROW& row) { return row.conv == ZE_ADJ_TENTHS || row.conv == ZE_ADJ_FLOAT; }

// The palette button's width beside the label column, at 100 %.
constexpr int kPaletteButtonWidth = 142;

// The value kind of a labelled value row.
int ValueKind(const SZE_ADJUST_ROW& row)
{
    // A display kind set in the record wins. Only -1 falls through to the choice by conversion,
    // where both tenths conversions give 1 and the others 0.
    if (row.valueKind >= 0)
        return row.valueKind;
    return row.conv == ZE_ADJ_TENTHS || row.conv == ZE_ADJ_TENTHS_INT ? 1 : 0;
}

// Whether the row's extreme values show in more characters than the narrow
// box holds: three digits (or a sign and two), in tenths "99.9" (999 stored).
bool NeedsWideBox(const SZE_ADJUST_ROW& row)
{
    const auto chars = [](int v) { return int(std::to_string(v).size()); };
    // The minus sign counts as a character: 999 and -99 have three and keep the narrow box, while
    // 1000 and -100 have four and need the wide one.
    return std::max(chars(row.minimum), chars(row.maximum)) > 3;
}

// An effect's engine filter as the rows' target.
class CFilterTarget final : public CZEAdjustTarget {
public:
    // The filter is borrowed. The methods below build a target on the stack for one call, so it
    // must not outlive the effect that owns the filter.
    explicit CFilterTarget(CVXIFFilter* filter) : m_filter(filter) {}
    bool Get(int id, bool keyed, const SZE_ADJUST_KEYS& keys, void* out) override
    {
        if (!m_filter || id < 0)
            return false;
        // Key-framed access needs both the row's keyed flag and key mode, otherwise the plain
        // value is read. Reading goes by keys.frame, whereas Set writes to keys.key, so both have
        // to be filled in before a panel reads and writes. The buffer must match the parameter:
        // four bytes for a single value, two floats for a float pair.
        return (keyed && keys.keyMode ? m_filter->GetKeyFrameValue(id, keys.frame, out)
                                      : m_filter->GetValue(id, out)) != 0;
    }
    int Set(int id, bool keyed, const SZE_ADJUST_KEYS& keys, const void* in) override
    {
        if (!m_filter || id < 0)
            return 0;
        return keyed && keys.keyMode ? m_filter->SetKeyFrameValue(id, keys.key, in) : m_filter->SetValue(id, in);
    }

private:
    CVXIFFilter* m_filter;
};

// An unbound id gives false and leaves the buffer untouched, so callers set it to zero first and
// may ignore the result.
bool ReadRaw(CZEAdjustTarget& target, int id, bool keyed, const SZE_ADJUST_KEYS& keys, void* out)
{
    return id >= 0 && target.Get(id, keyed, keys, out);
}

// An unbound id counts as nothing written, which lets a pair without a second parameter go through
// the same path.
int WriteRaw(CZEAdjustTarget& target, int id, bool keyed, const SZE_ADJUST_KEYS& keys, const void* in)
{
    return id >= 0 ? target.Set(id, keyed, keys, in) : 0;
}

} // namespace

// One row: its own copy of the record, the control, and the state that the control does not hold
// itself. The item owns the control, the caption and the open pop-up.
struct CZEAdjustRows::Item {
    SZE_ADJUST_ROW row;
    std::unique_ptr<ui::Wnd> wnd;
    // It also holds a palette button's 0-based choice. For both kinds this field is the value and
    // the window merely shows it, so it is valid before the window exists.
    int flag = 0;        // a check box's
    // Set by Read when the effect gave a value the control cannot show as it is, so that a default
    // or a trimmed value stands there instead. Reset, a new Read and a write of the row clear it.
    bool refused = false;
    int commandId = 0;   // the WM_COMMAND id of a check box, combo or palette button
    std::unique_ptr<CZEStatic> caption; // a labelled combo's or palette button's, in the label column
    uint32_t raw = 0;    // a held value's four bytes, as the effect keeps them
    std::unique_ptr<CZEColorPresetPopupWnd> popup; // a palette button's open pop-up

    // The cast is unchecked: T has to be the class the constructor made for this row's kind, or a
    // base of it. For a held row the result is null.
    template <class T>
    T* As() const
    {
        return static_cast<T*>(wnd.get());
    }
    // False for a held row, and for a template control until it is bound. Code that sends messages
    // or moves windows tests this first.
    bool Live() const { return wnd && wnd->GetSafeHwnd(); }
};

// Makes the objects without windows, since the panel does not exist for them yet. One item is
// pushed per record, held rows and notes included, so an index into the records is also an index
// here, which dependsOn relies on.
CZEAdjustRows::CZEAdjustRows(std::vector<SZE_ADJUST_ROW> rows)
{
    for (const SZE_ADJUST_ROW& row : rows) {
        auto item = std::make_unique<Item>();
        item->row = row;
        switch (row.kind) {
        case ZE_ADJ_VALUE:
            item->wnd = std::make_unique<CZECommonCtrlWnd>(row.label, row.def, row.minimum, row.maximum, ValueKind(row));
            break;
        case ZE_ADJ_COLOR: item->wnd = std::make_unique<CZEColorCtrlWnd>(); break;
        case ZE_ADJ_PAIR:
            // The record keeps a pair's defaults in thousandths while the control takes fractions,
            // so 359 is passed as 0.359.
            item->wnd = std::make_unique<CZEPairCtrlWnd>(row.label, ZE_AdjustFromPerMille(row.def),
                                                         ZE_AdjustFromPerMille(row.def2));
            break;
        case ZE_ADJ_CHECK: item->wnd = std::make_unique<CZECheckRadioButton>(); break;
        case ZE_ADJ_STRIP:
            item->wnd = std::make_unique<CZEImgBtnWnd>(row.text, std::max(1, row.count), row.def, true);
            break;
        // Pop-ups count from 1, so a record that leaves its default at 0 starts on the first item.
        case ZE_ADJ_POPUP: item->wnd = std::make_unique<CZEPopupCtrlWnd>(std::max(1, row.def), row.text, false); break;
        case ZE_ADJ_COMBO: item->wnd = std::make_unique<CZEComboBox>(17, 0x222222); break;
        case ZE_ADJ_TAB: item->wnd = std::make_unique<CZESeparateTabBar>(); break;
        case ZE_ADJ_TIME: item->wnd = std::make_unique<CZETimeButton>(0x222222, 25.0f); break;
        // For a number box count is the scale, not a number of choices. The floor of 1 keeps it
        // usable as a divisor when the record leaves it at 0.
        case ZE_ADJ_NUMBER: item->wnd = std::make_unique<CZEFloatNumCtrl>(0x1C1C1C, std::max(1, row.count)); break;
        case ZE_ADJ_NOTE: item->wnd = std::make_unique<CZEStatic>(); break;
        case ZE_ADJ_EASE: item->wnd = std::make_unique<CZEEaseCtrlWnd>(std::max(1, row.def), true, false); break;
        case ZE_ADJ_COLOR_TYPE: item->wnd = std::make_unique<CZEPaletteTypeButton>(0x1C1C1C); break;
        // A held row keeps a null window. That alone makes InitLabels, Refresh and Layout pass it
        // by, while SetValueAt and ValueAt work on its raw bytes.
        case ZE_ADJ_HELD: break;
        }
        m_items.push_back(std::move(item));
    }
}

CZEAdjustRows::~CZEAdjustRows()
{
    // Children go before the panel; template controls only unbind.
    ClosePopups();
    // The pop-ups are closed before this loop because closing one still uses its row's button,
    // which is destroyed here.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if ((*it)->caption && (*it)->caption->GetSafeHwnd())
            (*it)->caption->DestroyWindow();
        if ((*it)->Live())
            (*it)->wnd->DestroyWindow();
    }
}

const SZE_ADJUST_ROW& CZEAdjustRows::RowAt(int i) const { return m_items[size_t(i)]->row; }

// Null for an index out of range and for a held row, so a caller may pass the -1 of a failed
// search without testing it.
ui::Wnd* CZEAdjustRows::WindowAt(int i) const
{
    return i >= 0 && i < Count() ? m_items[size_t(i)]->wnd.get() : nullptr;
}

// Makes the windows with empty rectangles, as Layout gives them their places later. It stops at
// the first failure and returns false; the windows made up to then stay and go with the
// destructor.
bool CZEAdjustRows::Create(CZEDialog* panel)
{
    const ui::RECT none{};
    for (size_t i = 0; i < m_items.size(); ++i) {
        auto& item = m_items[i];
        const SZE_ADJUST_ROW& row = item->row;
        if (row.kind == ZE_ADJ_HELD)
            continue;
        const bool commanded = row.kind == ZE_ADJ_CHECK || row.kind == ZE_ADJ_COMBO || row.kind == ZE_ADJ_COLOR_TYPE;
        // Kinds that report through WM_COMMAND need an id that OnTemplateCommand can match. The
        // template's id is used where there is one, else 11000 plus the index, so row 3 gets
        // 11003. The others keep 0, which means no command.
        item->commandId = commanded ? (row.ctrlId != 0 ? row.ctrlId : int(kFirstRunId + i)) : 0;
        if ((row.kind == ZE_ADJ_COMBO || row.kind == ZE_ADJ_COLOR_TYPE) && row.label > 0) {
            item->caption = std::make_unique<CZEStatic>();
            const CVXWString text = ZE_GetResText(row.label);
            if (!item->caption->Create(text.GetString() ? text.GetString() : u"",
                                       ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_CENTERIMAGE, none, panel, kNoteId))
                return false;
            item->caption->m_clrBack = ZE_ADJ_BACKGROUND;
        }
        // These check boxes and combos already exist in the dialog template and are bound by
        // Exchange. A palette button is made here even when its record names a control id.
        if (commanded && row.ctrlId != 0 && row.kind != ZE_ADJ_COLOR_TYPE)
            continue; // the template's
        bool made = false;
        switch (row.kind) {
        case ZE_ADJ_COLOR: made = item->As<CZEColorCtrlWnd>()->Create(panel, none, 0) != ui::FALSE; break;
        case ZE_ADJ_CHECK:
            made = item->As<CZECheckRadioButton>()->Create(u"", ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP |
                                                                    ui::BS_AUTOCHECKBOX,
                                                           none, panel, ui::UINT(item->commandId)) != ui::FALSE;
            break;
        case ZE_ADJ_COMBO:
            made = item->As<CZEComboBox>()->Create(ui::WS_CHILD | ui::WS_VISIBLE | ui::kit::CBS_DROPDOWNLIST, none,
                                                   panel, ui::UINT(item->commandId)) != ui::FALSE;
            break;
        case ZE_ADJ_TIME:
            made = item->As<CZETimeButton>()->Create(u"", ui::WS_CHILD | ui::WS_VISIBLE, none, panel, 0) != ui::FALSE;
            break;
        case ZE_ADJ_COLOR_TYPE:
            made = item->As<CZEXRDropImgButton>()->Create(u"", ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP, none,
                                                         panel, ui::UINT(item->commandId)) != ui::FALSE;
            break;
        case ZE_ADJ_NUMBER:
            made = item->As<CZEFloatNumCtrl>()->Create(u"", ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_CENTERIMAGE, none,
                                                       panel, 0) != ui::FALSE;
            break;
        case ZE_ADJ_NOTE: {
            const CVXWString text = ZE_GetResText(row.label);
            made = item->As<CZEStatic>()->Create(text.GetString(), ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_CENTERIMAGE,
                                                 none, panel, kNoteId) != ui::FALSE;
            break;
        }
        default:
            // Value rows, pairs, strips, pop-ups, tabs and easing selectors arrive here. The cast
            // requires a class derived from CZEWnd, so a new kind that is not one needs a case of
            // its own above.
            made = ZE_CreateZEWnd(static_cast<CZEWnd*>(item->wnd.get()), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, panel,
                                  0) != ui::FALSE;
            break;
        }
        if (!made)
            return false;
    }
    return true;
}

// Binds the template controls that Create passed over; the condition has to stay the counterpart
// of the one there. Until this has run those rows have no window, and InitLabels, Refresh and
// Layout ignore them.
void CZEAdjustRows::Exchange(ui::kit::DataExchange* dx)
{
    for (auto& item : m_items)
        if (item->row.ctrlId != 0 && (item->row.kind == ZE_ADJ_CHECK || item->row.kind == ZE_ADJ_COMBO))
            ui::kit::DDX_Control(dx, item->row.ctrlId, *item->wnd);
}

// The text ids of the labels that stand in the label column, in row order and with repeats. Zero
// means no label and a negative one is a number shown as text, so neither is a text id and both
// are left out. Colour buttons, pop-ups and notes are not listed.
std::vector<int> CZEAdjustRows::LabelIds() const
{
    std::vector<int> ids;
    for (const auto& item : m_items)
        if ((item->row.kind == ZE_ADJ_VALUE || item->row.kind == ZE_ADJ_PAIR || item->row.kind == ZE_ADJ_COMBO ||
             item->row.kind == ZE_ADJ_COLOR_TYPE) &&
            item->row.label > 0)
            ids.push_back(item->row.label);
    return ids;
}

// The labels that use the narrower or wider group column. LabelIds does not look at the group
// flag, so these ids are in its list as well.
std::vector<int> CZEAdjustRows::GroupLabelIds() const
{
    std::vector<int> ids;
    for (const auto& item : m_items)
        if (item->row.kind == ZE_ADJ_VALUE && item->row.group && item->row.label > 0)
            ids.push_back(item->row.label);
    return ids;
}

// Gives the live controls their texts, choices and label widths. It can run again: combos are
// emptied before they are filled and tabs are added only to an empty bar, so nothing is doubled.
void CZEAdjustRows::InitLabels(int labelColumn, int groupColumn)
{
    for (auto& item : m_items) {
        const SZE_ADJUST_ROW& row = item->row;
        if (!item->Live())
            continue;
        switch (row.kind) {
        case ZE_ADJ_VALUE: {
            auto* value = item->As<CZECommonCtrlWnd>();
            // A negative group column means the panel has none, and a grouped row then uses the
            // ordinary label column.
            value->m_nLabelWidth = row.group && groupColumn >= 0 ? groupColumn : labelColumn;
            // A range past three digits (a fallback's widened one) gets the
            // wide box, so that its value is not cut off.
            value->m_bWideBox = NeedsWideBox(row) ? 1 : 0;
            value->ApplySettings();
            // A negative label is shown as its number without the sign: -109 reads "109".
            if (row.label < 0)
                value->m_label.SetWindowText(NumberText(-row.label).c_str());
            break;
        }
        case ZE_ADJ_PAIR:
            if (row.label < 0)
                item->As<CZEPairCtrlWnd>()->m_label.SetWindowText(NumberText(-row.label).c_str());
            break;
        case ZE_ADJ_CHECK: {
            auto* check = item->As<CZECheckRadioButton>();
            check->m_clrBackground = ZE_ADJ_BACKGROUND;
            check->SetWindowText(ZE_GetResText(row.label).GetString());
            break;
        }
        case ZE_ADJ_COLOR:
            item->As<CZEColorCtrlWnd>()->ApplySettings();
            if (row.label > 0)
                item->As<CZEColorCtrlWnd>()->SetLabelText(row.label);
            break;
        case ZE_ADJ_POPUP:
            if (row.label > 0)
                item->As<CZEPopupCtrlWnd>()->SetLabelText(row.label);
            break;
        case ZE_ADJ_COMBO: {
            auto* combo = item->As<CZEComboBox>();
            combo->ResetContent();
            // The combo's text field selects the source: -1 the blend modes, -2 the numbers from 1
            // to count, and 0 or more the text ids. With count 3, -2 gives "1", "2" and "3".
            if (row.text == -1)
                ZE_FillBlendModeCombo(combo->GetSafeHwnd());
            for (int k = 0; k < row.count && row.text == -2; ++k)
                combo->AddString(NumberText(k + 1).c_str());
            // A list in items replaces the consecutive ids, but text must still be 0 or more for
            // this loop to run at all. Text 500 with count 3 and no list takes 500, 501 and 502.
            for (int k = 0; k < row.count && row.text >= 0; ++k)
                combo->AddString(ZE_GetResText(row.items ? row.items[k] : row.text + k).GetString());
            // Items came after the reset: the default shows until a read.
            if (combo->GetCurSel() < 0)
                combo->SetCurSel(row.def);
            break;
        }
        case ZE_ADJ_TAB: {
            auto* tab = item->As<CZESeparateTabBar>();
            if (tab->GetTabCount() == 0)
                for (int k = 0; k < row.count; ++k)
                    tab->AddTab(row.text + k);
            break;
        }
        case ZE_ADJ_NOTE: item->As<CZEStatic>()->m_clrBack = ZE_ADJ_BACKGROUND; break;
        case ZE_ADJ_STRIP: {
            auto* strip = item->As<CZEImgBtnWnd>();
            // Bounded by the record's count as well as by the buttons, because the picture and
            // tooltip arrays hold count entries.
            for (int k = 0; k < int(strip->m_buttons.size()) && k < row.count; ++k) {
                if (row.pictures)
                    strip->m_buttons[size_t(k)]->SetImages(row.pictures[k], 0, 0, 0, 0);
                if (row.tips) {
                    const CVXWString tip = ZE_GetResText(row.tips[k]);
                    strip->m_buttons[size_t(k)]->SetTooltipText(tip.GetString() ? tip.GetString() : u"");
                }
            }
            break;
        }
        case ZE_ADJ_EASE: item->As<CZEEaseCtrlWnd>()->ApplySettings(); break;
        case ZE_ADJ_COLOR_TYPE: item->As<CZEXRDropImgButton>()->m_clrOuter = ZE_ADJ_BACKGROUND; break;
        default: break;
        }
    }
}

// ---- Values ----------------------------------------------------------------

void CZEAdjustRows::SetValueAt(int i, int value, int second)
{
    // An index out of range is ignored, so callers such as the panel hooks can pass a failed row
    // search straight in. The value is in the control's own units, without a choice's offset, and
    // nothing is written to the effect here.
    if (i < 0 || i >= Count())
        return;
    Item& item = *m_items[size_t(i)];
    const SZE_ADJUST_ROW& row = item.row;
    switch (row.kind) {
    case ZE_ADJ_VALUE: {
        auto* control = item.As<CZECommonCtrlWnd>();
        // The lower bound is never above the upper, as std::clamp requires. With a minimum of 10
        // and a maximum of 0 both bounds become 0.
        control->SetValue(std::clamp(value, std::min(control->m_nMin, control->m_nMax), control->m_nMax));
        break;
    }
    case ZE_ADJ_COLOR: item.As<CZEColorCtrlWnd>()->m_button.SetColor(gdi::COLORREF(value)); break;
    case ZE_ADJ_PAIR: item.As<CZEPairCtrlWnd>()->SetValues(value, second); break;
    case ZE_ADJ_CHECK:
        // The flag is stored even without a window; Refresh sends it to the box again once there
        // is one.
        item.flag = value ? 1 : 0;
        if (item.Live())
            item.wnd->SendMessage(ui::kit::BM_SETCHECK, ui::WPARAM(item.flag));
        break;
    case ZE_ADJ_STRIP: item.As<CZEImgBtnWnd>()->SelectButton(value); break;
    case ZE_ADJ_POPUP: {
        auto* popup = item.As<CZEPopupCtrlWnd>();
        popup->m_nSelection = value;
        // The selection counts from 1 and the pictures are consecutive, so with a first picture of
        // 1000 selection 3 shows 1002.
        popup->m_nFaceId = popup->m_nFirstId + value - 1;
        // The drop button shows the chosen picture, as a pick in the pop-up does.
        if (popup->m_nFirstId)
            popup->m_btnDrop.SetImages(popup->m_nFaceId, 0, 0, 0, 0);
        if (popup->GetSafeHwnd())
            popup->Invalidate(ui::FALSE);
        break;
    }
    case ZE_ADJ_COMBO:
        // Without a window the choice is dropped, and ValueAt answers with the record's default
        // until the combo exists.
        if (item.Live())
            item.As<CZEComboBox>()->SetCurSel(value);
        break;
    case ZE_ADJ_TAB: item.As<CZESeparateTabBar>()->SelectTab(value); break;
    case ZE_ADJ_TIME: item.As<CZETimeButton>()->SetFrame(value); break;
    case ZE_ADJ_NUMBER:
        // The integer is divided by the row's scale: 250 with a count of 100 shows 2.5. ValueAt
        // multiplies by the same number on the way back.
        item.As<CZEFloatNumCtrl>()->SetValue(float(value) / float(std::max(1, row.count)), false);
        break;
    case ZE_ADJ_NOTE: break;
    case ZE_ADJ_EASE: {
        auto* ease = item.As<CZEEaseCtrlWnd>();
        ease->m_nCurrentEase = value;
        // A curve below 1 shows the first picture, so that no picture before the set is asked for.
        ease->m_btnEase.SetImages(ease->m_nFirstImage + std::max(value, 1) - 1, 0, 0, 0, 0);
        if (ease->m_btnEase.GetSafeHwnd())
            ease->m_btnEase.Invalidate(ui::FALSE);
        break;
    }
    case ZE_ADJ_COLOR_TYPE: {
        item.flag = value;
        // row.text names the first palette's picture, 1071.
        item.As<CZEPaletteTypeButton>()->SetPalette(row.text + std::max(value, 0) - ZE_COLOR_PRESET_FIRST_IMAGE);
        break;
    }
    case ZE_ADJ_HELD:
        if (FloatConv(row)) {
            // A held value is stored in the effect's form, not the panel's: 7 in tenths becomes
            // the bytes of 0.7f. WriteRow can then send the four bytes without converting, and a
            // value that was read goes back bit for bit.
            const float f = float(value) / (row.conv == ZE_ADJ_TENTHS ? 10.0f : float(std::max(1, row.count)));
            std::memcpy(&item.raw, &f, sizeof f);
        } else {
            item.raw = uint32_t(value);
        }
        break;
    }
}

// The counterpart of SetValueAt, in the same units; the second argument matters for pairs alone,
// where anything but 0 asks for the second box. An index out of range gives 0, which cannot be
// told from a real 0.
int CZEAdjustRows::ValueAt(int i, int which) const
{
    if (i < 0 || i >= Count())
        return 0;
    const Item& item = *m_items[size_t(i)];
    const SZE_ADJUST_ROW& row = item.row;
    switch (row.kind) {
    case ZE_ADJ_VALUE: return item.As<CZECommonCtrlWnd>()->m_nValue;
    case ZE_ADJ_COLOR: return int(item.As<CZEColorCtrlWnd>()->m_button.GetColor());
    case ZE_ADJ_PAIR: {
        const auto* pair = item.As<CZEPairCtrlWnd>();
        return ZE_AdjustToPerMille(which ? pair->m_second.m_fValue : pair->m_first.m_fValue);
    }
    case ZE_ADJ_CHECK: return item.flag;
    case ZE_ADJ_STRIP: return item.As<CZEImgBtnWnd>()->m_nSelected;
    case ZE_ADJ_POPUP: return item.As<CZEPopupCtrlWnd>()->m_nSelection;
    case ZE_ADJ_COMBO: return item.Live() ? item.As<CZEComboBox>()->GetCurSel() : row.def;
    case ZE_ADJ_TAB: return item.As<CZESeparateTabBar>()->GetSelectedIndex();
    case ZE_ADJ_TIME: return int(item.As<CZETimeButton>()->GetFrame());
    case ZE_ADJ_NUMBER:
        return ZE_AdjustTruncScaled(item.As<CZEFloatNumCtrl>()->m_fValue, float(std::max(1, row.count)));
    case ZE_ADJ_NOTE: return 0;
    case ZE_ADJ_EASE: return item.As<CZEEaseCtrlWnd>()->m_nCurrentEase;
    case ZE_ADJ_COLOR_TYPE: return item.flag;
    case ZE_ADJ_HELD: {
        if (!FloatConv(row))
            return int(item.raw);
        float f = 0;
        std::memcpy(&f, &item.raw, sizeof f);
        return ZE_AdjustTruncScaled(f, row.conv == ZE_ADJ_TENTHS ? 10.0f : float(std::max(1, row.count)));
    }
    }
    return 0;
}

// The value as the parameter has it. A strip at index 2 with offset 1 gives 3, and that is the
// number enableValues is tested against.
int CZEAdjustRows::ParamValue(int i) const
{
    return ValueAt(i) + (i >= 0 && i < Count() && Choice(RowAt(i).kind) ? RowAt(i).offset : 0);
}

bool CZEAdjustRows::Refused(int i) const { return i >= 0 && i < Count() && m_items[size_t(i)]->refused; }

// Puts the defaults into the controls and leaves the effect alone. A panel that wants the effect
// reset has to call WriteAll and commit afterwards.
void CZEAdjustRows::Reset()
{
    for (int i = 0; i < Count(); ++i) {
        m_items[size_t(i)]->refused = false;
        SetValueAt(i, m_items[size_t(i)]->row.def, m_items[size_t(i)]->row.def2);
    }
}

// Without an effect or a filter the controls keep what they show.
void CZEAdjustRows::Read(CZEEIFFilter* effect, const SZE_ADJUST_KEYS& keys)
{
    CVXIFFilter* filter = effect ? effect->GetFilter() : nullptr;
    if (!filter)
        return;
    CFilterTarget target(filter);
    Read(target, keys);
}

void CZEAdjustRows::Read(CZEAdjustTarget& filter, const SZE_ADJUST_KEYS& keys)
{
    for (int i = 0; i < Count(); ++i) {
        Item& item = *m_items[size_t(i)];
        const SZE_ADJUST_ROW& row = item.row;
        // A marker row is the panel's own state, so what the effect holds must not overwrite it.
        if (row.id < 0 || row.kind == ZE_ADJ_NOTE || row.marker)
            continue;
        item.refused = false;
        if (row.kind == ZE_ADJ_HELD) {
            // Kept as the four bytes the effect gives; a float that is no
            // number shows (and keeps) the default.
            uint32_t raw = 0;
            const bool read = ReadRaw(filter, row.id, row.keyed, keys, &raw);
            float f = 0;
            std::memcpy(&f, &raw, sizeof f);
            // A failed read and an unusable float both bring the default, but only the second
            // marks the row refused, because there the effect did give a value.
            if (!read || (FloatConv(row) && !std::isfinite(f))) {
                item.refused = read;
                SetValueAt(i, row.def);
            } else {
                item.raw = raw;
            }
            continue;
        }
        if (row.kind == ZE_ADJ_PAIR) {
            if (row.conv == ZE_ADJ_PER_MILLE) {
                int32_t first = 0, second = 0;
                // Two separate integer parameters, already in thousandths, so they go to the
                // control without conversion. The results are not tested: an unbound half shows 0.
                ReadRaw(filter, row.id, row.keyed, keys, &first);
                ReadRaw(filter, row.id2, row.keyed, keys, &second);
                SetValueAt(i, first, second);
            } else {
                float pair[2] = {0, 0};
                // One parameter fills both floats. If either is infinite or not a number, both
                // boxes take their defaults, so a half-valid point is never shown.
                ReadRaw(filter, row.id, row.keyed, keys, pair);
                item.refused = !std::isfinite(pair[0]) || !std::isfinite(pair[1]);
                if (item.refused)
                    SetValueAt(i, row.def, row.def2);
                else
                    SetValueAt(i, ZE_AdjustToPerMille(pair[0]), ZE_AdjustToPerMille(pair[1]));
            }
            continue;
        }
        int value = 0;
        if (row.conv == ZE_ADJ_TENTHS || row.conv == ZE_ADJ_FLOAT) {
            float f = 0;
            ReadRaw(filter, row.id, row.keyed, keys, &f);
            // Tested before the conversion below, because casting such a float to an int is
            // undefined. The row shows its default and is marked refused.
            if (!std::isfinite(f)) {
                item.refused = true;
                SetValueAt(i, row.def);
                continue;
            }
            value = row.conv == ZE_ADJ_TENTHS ? ZE_AdjustFloatToTenths(f)
                                              : ZE_AdjustTruncScaled(f, float(std::max(1, row.count)));
        } else {
            int32_t v = 0;
            // Whether a failed read means the default is up to the target. The offset is added
            // because the choice step below takes it off again: default 2 with offset 1 becomes 3
            // here and 2 there.
            if (!ReadRaw(filter, row.id, row.keyed, keys, &v) && filter.DefaultOnMiss())
                v = row.def + (Choice(row.kind) ? row.offset : 0);
            value = v;
            // A colour is 24 bits; a top byte is dropped.
            if (row.conv == ZE_ADJ_COLORREF && (uint32_t(value) & 0xFF000000u)) {
                item.refused = true;
                value = int(uint32_t(value) & 0x00FFFFFFu);
            }
        }
        if (Choice(row.kind)) {
            // Back from the parameter to the control's index, then checked against the choices. A
            // pop-up with count 5 accepts 1 to 5. A strip with offset 1 whose parameter is 0
            // arrives at -1, so it shows the default and is marked refused.
            value -= row.offset;
            const int first = FirstChoice(row.kind);
            if (value < first || value >= first + std::max(1, row.count)) {
                item.refused = true;
                value = row.def;
            }
        }
        // A value row is clamped to its range in here, and this does not set the refused mark.
        SetValueAt(i, value);
    }
}

int CZEAdjustRows::WriteRow(CZEEIFFilter* effect, int i, const SZE_ADJUST_KEYS& keys)
{
    CVXIFFilter* filter = effect ? effect->GetFilter() : nullptr;
    if (!filter)
        return 0;
    CFilterTarget target(filter);
    return WriteRow(target, i, keys);
}

// Sends one control's value in the parameter's form and returns what the target reports, 0 when
// there is nothing to write. It neither commits nor compares: callers commit once after their last
// row, and Unchanged is a separate question to ask beforehand.
int CZEAdjustRows::WriteRow(CZEAdjustTarget& filter, int i, const SZE_ADJUST_KEYS& keys)
{
    if (i < 0 || i >= Count())
        return 0;
    Item& item = *m_items[size_t(i)];
    const SZE_ADJUST_ROW& row = item.row;
    if (row.id < 0 || row.kind == ZE_ADJ_NOTE)
        return 0;
    // Cleared before the write, since from here on the control's value is the one meant for the
    // effect.
    item.refused = false;
    if (row.kind == ZE_ADJ_HELD)
        return WriteRaw(filter, row.id, row.keyed, keys, &item.raw);
    if (row.kind == ZE_ADJ_PAIR) {
        const int first = ValueAt(i, 0), second = ValueAt(i, 1);
        if (row.conv == ZE_ADJ_PER_MILLE) {
            const int32_t a = first, b = second;
            // The two halves are separate writes and their results are added, so the sum does not
            // tell which of them was taken.
            return WriteRaw(filter, row.id, row.keyed, keys, &a) + WriteRaw(filter, row.id2, row.keyed, keys, &b);
        }
        const float pair[2] = {ZE_AdjustFromPerMille(first), ZE_AdjustFromPerMille(second)};
        return WriteRaw(filter, row.id, row.keyed, keys, pair);
    }
    // The offset that Read took off goes back on, for choices alone: index 2 with offset 1 is
    // written as 3.
    const int value = ValueAt(i) + (Choice(row.kind) ? row.offset : 0);
    if (row.conv == ZE_ADJ_TENTHS) {
        const float f = ZE_AdjustTenthsToFloat(value);
        return WriteRaw(filter, row.id, row.keyed, keys, &f);
    }
    if (row.conv == ZE_ADJ_FLOAT) {
        const float f = float(value) / float(std::max(1, row.count));
        return WriteRaw(filter, row.id, row.keyed, keys, &f);
    }
    const int32_t v = value;
    return WriteRaw(filter, row.id, row.keyed, keys, &v);
}

bool CZEAdjustRows::Unchanged(CZEEIFFilter* effect, int i, const SZE_ADJUST_KEYS& keys) const
{
    CVXIFFilter* filter = effect ? effect->GetFilter() : nullptr;
    if (!filter)
        return false;
    CFilterTarget target(filter);
    return Unchanged(target, i, keys);
}

// Tells a caller that a user's change would write what the effect already holds. Any doubt answers
// false, which leads to a write: rows without the compare flag, unbound rows, float parameters,
// pairs, held values and failed reads.
bool CZEAdjustRows::Unchanged(CZEAdjustTarget& filter, int i, const SZE_ADJUST_KEYS& keys) const
{
    if (i < 0 || i >= Count())
        return false;
    const SZE_ADJUST_ROW& row = m_items[size_t(i)]->row;
    if (!row.compare || row.id < 0 || row.kind == ZE_ADJ_PAIR || row.kind == ZE_ADJ_HELD || FloatConv(row))
        return false;
    int32_t held = 0;
    if (!ReadRaw(filter, row.id, row.keyed, keys, &held))
        return false;
    return held == ValueAt(i) + (Choice(row.kind) ? row.offset : 0);
}

// Finds the row of a notifying control by address. The null test is needed because held rows have
// a null window and would otherwise match a null sender.
int CZEAdjustRows::RowOf(const void* sender) const
{
    for (int i = 0; i < Count(); ++i)
        if (sender && static_cast<const void*>(m_items[size_t(i)]->wnd.get()) == sender)
            return i;
    return -1;
}

int CZEAdjustRows::WriteAll(CZEEIFFilter* effect, const SZE_ADJUST_KEYS& keys)
{
    CVXIFFilter* filter = effect ? effect->GetFilter() : nullptr;
    if (!filter)
        return 0;
    CFilterTarget target(filter);
    return WriteAll(target, keys);
}

// Writes the rows in the order the effect needs and returns the sum of the results. Marker rows
// are included although Read skips them, and the commit is left to the caller.
int CZEAdjustRows::WriteAll(CZEAdjustTarget& effect, const SZE_ADJUST_KEYS& keys)
{
    int taken = 0;
    // With an explicit order, each id takes the first unwritten row bound to it by either of its
    // ids, and the remaining rows follow in row order. The early flags have no effect on this
    // path.
    if (!m_order.empty()) {
        std::vector<bool> written(m_items.size(), false);
        for (int id : m_order)
            for (int i = 0; i < Count(); ++i) {
                const SZE_ADJUST_ROW& row = RowAt(i);
                // A pair is written as a whole when one of its ids comes up. The written mark
                // keeps the other id, or a repeated one, from writing it a second time.
                if (written[size_t(i)] || row.kind == ZE_ADJ_NOTE || (row.id != id && row.id2 != id))
                    continue;
                taken += WriteRow(effect, i, keys);
                written[size_t(i)] = true;
                break;
            }
        for (int i = 0; i < Count(); ++i)
            if (!written[size_t(i)])
                taken += WriteRow(effect, i, keys);
        return taken;
    }
    // The first pass takes the early rows and the second the rest, each in row order. If of rows
    // A, B and C only B is early, the order is B, A, C.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < Count(); ++i)
            if (m_items[size_t(i)]->row.early == (pass == 0))
                taken += WriteRow(effect, i, keys);
    return taken;
}

// -1 means that the sender is none of the rows. That differs from 0, where the row was found but
// nothing was taken.
int CZEAdjustRows::WriteSender(CZEEIFFilter* effect, const void* sender, const SZE_ADJUST_KEYS& keys)
{
    for (int i = 0; i < Count(); ++i)
        if (sender && static_cast<const void*>(m_items[size_t(i)]->wnd.get()) == sender)
            return WriteRow(effect, i, keys);
    return -1;
}

int CZEAdjustRows::OnTemplateCommand(int ctrlId, int code)
{
    for (int i = 0; i < Count(); ++i) {
        Item& item = *m_items[size_t(i)];
        // Rows without a command keep the id 0, so a command with id 0 must not match them.
        if (item.commandId != ctrlId || ctrlId == 0)
            continue;
        if (item.row.kind == ZE_ADJ_CHECK && code == ui::BN_CLICKED) {
            // The stored flag decides, not the window: it is flipped and sent to the box, which
            // keeps the two in step whether or not the box has toggled itself. The caller gets the
            // row's index and does the writing.
            SetValueAt(i, 1 - item.flag);
            return i;
        }
        if (item.row.kind == ZE_ADJ_COMBO && code == ui::kit::CBN_SELCHANGE)
            return i;
        if (item.row.kind == ZE_ADJ_COLOR_TYPE && code == ui::BN_CLICKED)
            return i;
    }
    return -1;
}

// ---- Palette pop-ups --------------------------------------------------------

void CZEAdjustRows::TogglePopup(int i, ui::Wnd* owner)
{
    if (i < 0 || i >= Count() || RowAt(i).kind != ZE_ADJ_COLOR_TYPE)
        return;
    Item& item = *m_items[size_t(i)];
    auto* button = item.As<CZEXRDropImgButton>();
    // The pop-up pointer doubles as the open state: set means this click closes it, null means it
    // opens with the current choice passed along.
    if (item.popup)
        ZE_ToggleColorPresetPopup(false, item.popup, button, nullptr, -1);
    else
        ZE_ToggleColorPresetPopup(true, item.popup, button, owner, item.flag);
}

// Finds the row whose open pop-up sent a message. Addresses are compared as ui::Wnd, so the caller
// has to pass that base pointer and not a differently typed one.
int CZEAdjustRows::PopupRowOf(const void* popup) const
{
    for (int i = 0; i < Count() && popup; ++i)
        if (static_cast<const void*>(static_cast<ui::Wnd*>(m_items[size_t(i)]->popup.get())) == popup)
            return i;
    return -1;
}

// The pop-up's choice, read while it is still open, or -1 when there is none or it lies outside
// the row's palettes. With count 7 the valid picks are 0 to 6.
int CZEAdjustRows::PopupPick(int i) const
{
    if (i < 0 || i >= Count() || !m_items[size_t(i)]->popup)
        return -1;
    const int pick = m_items[size_t(i)]->popup->m_nValue;
    return pick >= 0 && pick < std::max(1, RowAt(i).count) ? pick : -1;
}

// The item stays the owner; the pointer is good until the pop-up is closed.
CZEColorPresetPopupWnd* CZEAdjustRows::PopupOf(int i) const
{
    return i >= 0 && i < Count() ? m_items[size_t(i)]->popup.get() : nullptr;
}

void CZEAdjustRows::ClosePopups()
{
    for (auto& item : m_items)
        if (item->popup)
            ZE_ToggleColorPresetPopup(false, item->popup, item->As<CZEXRDropImgButton>(), nullptr, -1);
}

// ---- Enabling --------------------------------------------------------------

bool CZEAdjustRows::HasKeyed() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const auto& item) { return item->row.keyed; });
}

// The first live keyed row answers for all of them, since Refresh applies the same editable flag
// to each. That row's own dependsOn condition takes part in the answer too. Without such a row the
// result is true.
bool CZEAdjustRows::KeyedEnabled() const
{
    for (const auto& item : m_items)
        if (item->row.keyed && item->Live())
            return ui::IsWindowEnabled(item->wnd->GetSafeHwnd()) != ui::FALSE;
    return true;
}

// Value rows count as on when they are not 0, other kinds by their flag. The index is not checked
// here; Enabled does that before it calls.
bool CZEAdjustRows::Holds(int row) const
{
    const Item& on = *m_items[size_t(row)];
    return on.row.kind == ZE_ADJ_VALUE ? ValueAt(row) != 0 : on.flag != 0;
}

bool CZEAdjustRows::Enabled(const Item& item) const
{
    // The last argument is the answer for a condition the row does not have. It must be neutral
    // for the way the two are joined: true where both have to hold, false where either is enough.
    const auto met = [this, &item](int depends, bool inverse, bool none) {
        if (depends < 0 || depends >= Count())
            return none;
        if (item.row.enableValues != 0 && depends == item.row.dependsOn) {
            const int v = ParamValue(depends);
            // The range test keeps the shift defined for 32 bits. The set {1, 3} is stored as 10:
            // value 3 finds bit 3 set and enables the row, value 2 finds a 0 and does not. It
            // applies to dependsOn; a different second row follows the check rule.
            const bool in = v >= 0 && v < 32 && ((item.row.enableValues >> unsigned(v)) & 1u) != 0;
            return in != inverse;
        }
        if (RowAt(depends).kind == ZE_ADJ_TAB)
            return true; // a page: shown or hidden, never greyed
        return Holds(depends) != inverse;
    };
    // The either rule needs a second condition. If the record has none, the line below applies and
    // the first condition decides alone.
    if (item.row.dependsEither && item.row.dependsOn2 >= 0)
        return met(item.row.dependsOn, item.row.inverse, false) || met(item.row.dependsOn2, item.row.inverse2, false);
    return met(item.row.dependsOn, item.row.inverse, true) && met(item.row.dependsOn2, item.row.inverse2, true);
}

void CZEAdjustRows::Refresh(bool editable)
{
    for (auto& item : m_items) {
        if (!item->Live())
            continue;
        // Sent again because a value may have been set before the box had a window, when only the
        // flag could be kept.
        if (item->row.kind == ZE_ADJ_CHECK)
            item->wnd->SendMessage(ui::kit::BM_SETCHECK, ui::WPARAM(item->flag));
        // Both have to hold: the row's own conditions, and for a key-framed row that the panel is
        // editable at the moment. Since the conditions read other rows' current values, this has
        // to run again after a change to a row that others depend on.
        const bool on = Enabled(*item) && (!item->row.keyed || editable);
        switch (item->row.kind) {
        case ZE_ADJ_VALUE: item->As<CZECommonCtrlWnd>()->EnableControl(on); break;
        case ZE_ADJ_COLOR: item->As<CZEColorCtrlWnd>()->EnableControl(on); break;
        case ZE_ADJ_PAIR: item->As<CZEPairCtrlWnd>()->EnableControl(on); break;
        case ZE_ADJ_POPUP: item->As<CZEPopupCtrlWnd>()->EnableControl(on); break;
        case ZE_ADJ_EASE: item->As<CZEEaseCtrlWnd>()->EnableControl(on); break;
        default: item->wnd->EnableWindow(on ? ui::TRUE : ui::FALSE); break;
        }
        // A page's rows show while their tab is chosen.
        if (const int tab = item->row.dependsOn; item->row.page >= 0 && tab >= 0 && tab < Count()) {
            // The page number is compared with the tab's 0-based choice. Captions follow their
            // control here, though the switch above does not grey them.
            const int show = ValueAt(tab) == item->row.page ? ui::SW_SHOW : ui::SW_HIDE;
            item->wnd->ShowWindow(show);
            if (item->caption && item->caption->GetSafeHwnd())
                item->caption->ShowWindow(show);
        }
    }
}

// ---- Layout ----------------------------------------------------------------

int CZEAdjustRows::Layout(int width, int y, int labelColumn, int first, int last)
{
    // The line a caption opened, and the previous row's top (halves).
    int captionTop = -1, lastTop = y;
    // Pages of a tab bar: where they start, the lowest bottom so far, and
    // the page of the previous row.
    int pageTop = y, pageBottom = y, lastPage = -1;
    // Clamped at both ends, so a caller may name a last row beyond the list. Rows without a window
    // take no space, and y is the bottom reached so far, which becomes the result.
    last = std::min(last, Count() - 1);
    for (size_t index = size_t(std::max(0, first)); int(index) <= last; ++index) {
        auto& item = m_items[index];
        if (!item->Live())
            continue;
        const SZE_ADJUST_ROW& row = item->row;
        // Pages are laid over each other. Starting at 100, page 0 may end at 180; page 1 then
        // begins at 100 again and ends at 140, and the next row outside the pages continues below
        // the longest one, at 180. The rows of one tab bar therefore have to stand together in the
        // record.
        if (row.page != lastPage) {
            if (lastPage < 0) {
                pageTop = pageBottom = y;
            } else {
                pageBottom = std::max(pageBottom, y);
                y = row.page >= 0 ? pageTop : pageBottom;
            }
            lastPage = row.page;
        }
        // A row followed by a half stays in the left half.
        const bool halfFollows = index + 1 < m_items.size() && m_items[index + 1]->row.place == ZE_ADJ_PLACE_HALF;
        if (row.place == ZE_ADJ_PLACE_CAPTION && row.kind == ZE_ADJ_NOTE) {
            // The caption does not move y. The next row takes over captionTop as its own top, so
            // its gap is not applied a second time.
            captionTop = y + ZE_ScaleInt(row.gap);
            item->wnd->MoveWindow(0, captionTop, labelColumn, ZE_ScaleInt(18), ui::TRUE);
            continue;
        }
        const bool beside = captionTop >= 0 || row.place == ZE_ADJ_PLACE_INDENT;
        const bool half = row.place == ZE_ADJ_PLACE_HALF;
        const bool onLast = half || row.place == ZE_ADJ_PLACE_BESIDE || row.place == ZE_ADJ_PLACE_NEXT;
        // The gap counts only for a row that opens a line of its own: y 100 with gap 16 gives 116
        // at 100 %. A row on a shared line takes the earlier row's top.
        const int top = onLast ? lastTop : captionTop >= 0 ? captionTop : y + ZE_ScaleInt(row.gap);
        captionTop = -1;
        lastTop = top;
        // The bottom before this row. A row that shares a line must not pull y up past a taller
        // neighbour, so the shared placements below take the larger of the two.
        const int below = y;
        if (half && (row.kind == ZE_ADJ_COLOR || row.kind == ZE_ADJ_POPUP)) {
            gdi::RECT r{width / 2, top, width, top + ZE_ScaleInt(30)};
            ZE_PlaceTypedButton(row.kind == ZE_ADJ_COLOR ? ZE_TYPED_COLOR_CTRL : ZE_TYPED_POPUP_CTRL, item->wnd.get(),
                                &r, labelColumn);
            y = std::max(below, top + ZE_ScaleInt(30));
            continue;
        }
        if (row.place == ZE_ADJ_PLACE_BESIDE && row.kind == ZE_ADJ_VALUE) {
            // Right of the colour button before it, centred on its 30-high row.
            const int left = labelColumn + ZE_ScaleInt(59) + ZE_ScaleInt(16);
            // With a label column of 80 the row starts at 80 + 59 + 16 = 155 at 100 %. It is moved
            // down by 6 so that its 18 sit in the middle of the button's 30.
            item->wnd->MoveWindow(left, top + ZE_ScaleInt(6), std::max(0, width - left), ZE_ScaleInt(18), ui::TRUE);
            y = std::max(below, top + ZE_ScaleInt(6) + ZE_ScaleInt(18));
            continue;
        }
        if (row.place == ZE_ADJ_PLACE_BESIDE && row.kind == ZE_ADJ_COLOR) {
            // A bare colour button at the right edge, centred on the row before it.
            const int h = ZE_ScaleInt(30), w = ZE_ScaleInt(59);
            // The button is taller than the 18-high row it joins and starts half the difference
            // above it: for a top of 100 it runs from 94 to 124 at 100 %.
            const int at = top - (h - ZE_ScaleInt(18)) / 2;
            item->wnd->MoveWindow(std::max(0, width - w), at, w, h, ui::TRUE);
            y = std::max(below, at + h);
            continue;
        }
        if (beside && row.kind == ZE_ADJ_VALUE) {
            // It leaves the right edge to a colour button beside it.
            const bool button = index + 1 < m_items.size() && m_items[index + 1]->row.kind == ZE_ADJ_COLOR &&
                                m_items[index + 1]->row.place == ZE_ADJ_PLACE_BESIDE;
            // The next record is looked at in advance, because its colour button is placed at the
            // right edge only afterwards. In a panel 400 wide the row then ends at 325 at 100 %,
            // which leaves 16 before the 59-wide button.
            const int right = button ? width - ZE_ScaleInt(59) - ZE_ScaleInt(16) : width;
            item->wnd->MoveWindow(labelColumn, top, std::max(0, right - labelColumn), ZE_ScaleInt(18), ui::TRUE);
            y = top + ZE_ScaleInt(18);
            continue;
        }
        switch (row.kind) {
        case ZE_ADJ_CHECK: {
            if (row.place == ZE_ADJ_PLACE_NEXT) {
                // Between the colour button before it and the middle, on its line.
                const int height = std::max(ZE_ScaleInt(20), below - top);
                // It takes the height of the line so far, but at least 20, and ends 16 before the
                // middle, which leaves the right half to a row placed there.
                gdi::RECT r{labelColumn + ZE_ScaleInt(59) + ZE_ScaleInt(16), top, std::max(0, width / 2 - ZE_ScaleInt(16)),
                            top + height};
                ZE_PlaceLabeledCtrlInRow(item->wnd.get(), &r, ZE_ROW_CHECKBOX, row.label, false);
                y = std::max(below, top + height);
                break;
            }
            // Beside the previous row: in its right half, its height; else
            // its own row's (20 unless the row says 18 or 30).
            const int height = half ? std::max(ZE_ScaleInt(20), below - top) : ZE_ScaleInt(row.height > 0 ? row.height : 20);
            // In the right half the box uses the height of its neighbour, 30 beside a colour
            // button, so that both are centred alike.
            gdi::RECT r{half ? width / 2 : 0, top, width, top + height};
            ZE_PlaceLabeledCtrlInRow(item->wnd.get(), &r, ZE_ROW_CHECKBOX, row.label, false);
            y = std::max(half ? below : 0, top + height);
            break;
        }
        case ZE_ADJ_COLOR:
        case ZE_ADJ_POPUP: {
            gdi::RECT r{0, top, width, top + ZE_ScaleInt(30)};
            ZE_PlaceTypedButton(row.kind == ZE_ADJ_COLOR ? ZE_TYPED_COLOR_CTRL : ZE_TYPED_POPUP_CTRL,
                                item->wnd.get(), &r, labelColumn);
            y = top + ZE_ScaleInt(30);
            break;
        }
        case ZE_ADJ_PAIR: {
            const auto* pair = item->As<CZEPairCtrlWnd>();
            item->wnd->MoveWindow(0, top, labelColumn + pair->CalcWidth(), ZE_ScaleInt(18), ui::TRUE);
            y = top + ZE_ScaleInt(18);
            break;
        }
        case ZE_ADJ_NOTE: {
            const int left = half ? width / 2 : labelColumn;
            item->wnd->MoveWindow(left, top, std::max(0, width - left), ZE_ScaleInt(18), ui::TRUE);
            y = std::max(half ? below : 0, top + ZE_ScaleInt(18));
            break;
        }
        case ZE_ADJ_STRIP: {
            // Rows of 66 x 40 buttons, 10 apart, from the left edge.
            auto* strip = item->As<CZEImgBtnWnd>();
            const int count = std::max(1, row.count);
            const int perRow = row.perRow > 0 ? std::min<int>(row.perRow, count) : count;
            // Rounded up, so a partly filled last line gets its space: 5 buttons at 3 per row make
            // 2 lines, 2 x 40 + 10 = 90 high at 100 %.
            const int lines = (count + perRow - 1) / perRow;
            strip->m_nColumns = perRow;
            const int height = lines * ZE_ScaleInt(40) + (lines - 1) * ZE_ScaleInt(10);
            item->wnd->MoveWindow(0, top, width, height, ui::TRUE);
            y = top + height;
            break;
        }
        case ZE_ADJ_COMBO:
        case ZE_ADJ_TAB:
        case ZE_ADJ_TIME: {
            const int height = ZE_ScaleInt(row.height > 0 ? row.height : 22);
            // A combo from the middle has its caption there; one with a half
            // beside it ends 16 before the middle.
            const int start = row.kind == ZE_ADJ_COMBO && half ? width / 2 : 0;
            // A tab bar has no label and spans the panel, while combos and time buttons begin
            // after the label column. A combo in the right half adds that column to the middle, as
            // its caption stands there.
            const int left = row.kind == ZE_ADJ_TAB ? 0 : start + labelColumn;
            // With a width of 400 the left combo ends at 184 and its neighbour's line begins at
            // 200, at 100 %.
            const int right = row.kind == ZE_ADJ_COMBO && halfFollows ? width / 2 - ZE_ScaleInt(16) : width;
            item->wnd->MoveWindow(left, top, std::max(0, right - left), height, ui::TRUE);
            if (item->caption && item->caption->GetSafeHwnd())
                item->caption->MoveWindow(start, top, labelColumn, height, ui::TRUE);
            y = std::max(half ? below : 0, top + height);
            break;
        }
        case ZE_ADJ_EASE: {
            gdi::RECT r{0, top, width, top + ZE_ScaleInt(30)};
            ZE_PlaceTypedButton(ZE_TYPED_EASE_CTRL, item->wnd.get(), &r, labelColumn);
            y = top + ZE_ScaleInt(30);
            break;
        }
        case ZE_ADJ_COLOR_TYPE: {
            // The caption in the label column, the button beside it.
            const int height = ZE_ScaleInt(30);
            if (item->caption && item->caption->GetSafeHwnd())
                item->caption->MoveWindow(0, top, labelColumn, height, ui::TRUE);
            item->wnd->MoveWindow(labelColumn, top, ZE_ScaleInt(kPaletteButtonWidth), height, ui::TRUE);
            y = top + height;
            break;
        }
        case ZE_ADJ_HELD: break;
        case ZE_ADJ_NUMBER:
            item->wnd->MoveWindow(labelColumn, top, ZE_ScaleInt(50), ZE_ScaleInt(18), ui::TRUE);
            y = top + ZE_ScaleInt(18);
            break;
        case ZE_ADJ_VALUE:
            item->wnd->MoveWindow(0, top, width, ZE_ScaleInt(18), ui::TRUE);
            y = top + ZE_ScaleInt(18);
            break;
        }
    }
    // If the rows end within a page, the last page may be shorter than an earlier one, so the
    // lowest bottom of all the pages is returned.
    return lastPage >= 0 ? std::max(y, pageBottom) : y;
}

// Keeps the panel's own painting off the rows and their captions. Captions are windows of their
// own and need excluding separately from the controls they belong to.
void CZEAdjustRows::ExcludeFromClip(ui::HWND panel, gdi::Dc* dc) const
{
    for (const auto& item : m_items) {
        if (item->Live())
            ZE_ExcludeChildFromClip(panel, dc, item->wnd->GetSafeHwnd());
        if (item->caption && item->caption->GetSafeHwnd())
            ZE_ExcludeChildFromClip(panel, dc, item->caption->GetSafeHwnd());
    }
}
