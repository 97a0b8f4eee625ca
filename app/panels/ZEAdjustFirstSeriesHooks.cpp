#include "ZEAdjustFirstSeriesHooks.h"

#include <algorithm>
#include <array>
#include <memory>

#include "VXIFFilter.h"
#include "VXInterface.h"
#include "ZEAdjustCreator.h"
#include "ZEAdjustTable.h"
#include "ZEClipMgr.h"
#include "ZEColorButton.h"
#include "ZEComboBox.h"
#include "ZECommonCtrlWnd.h"
#include "ZEEIFWrappers.h"
#include "ZEGenericAdjust.h"
#include "ZEImgBtnWnd.h"
#include "ZEMessageBox.h"
#include "ZEOffsetCtrls.h"
#include "ZEPopupCtrlWnd.h"
#include "ZEPresetTables.h"
#include "ZERowLayout.h"
#include "ZEScale.h"
#include "ZETabWnd.h"
#include "ZETimeButton.h"
#include "ZENotifyCodes.h"
#include "ui/kit/ComboBox.h"

// clang-format off
const SZE_COLOR_PAIR kZEDuotonePresets[ZE_DUOTONE_PRESET_COUNT] = {
    {0xF9FEFF, 0x1A14B5}, {0xF1FDFF, 0x14B9E0}, {0x00F7FF, 0x9B29B8}, {0x00F0FF, 0x9801FF}, {0x36D1FF, 0x6A5528},
    {0xD7CEFF, 0xF7003E}, {0xD4CEFF, 0x303334}, {0x65C9FF, 0xF60243}, {0x28A3FF, 0x48303E}, {0x0162FF, 0x10051B},
    {0x8CEEF8, 0x498215}, {0x00D3F3, 0x111E1E}, {0xE20DF3, 0xA90658}, {0xFFFCF1, 0x483706}, {0x2331EF, 0x651D2A},
    {0xFFDDEE, 0xFF0050}, {0xFDF8EB, 0x16120D}, {0xA6E6E6, 0x1F1D1D}, {0xE0E2E2, 0x673C27}, {0xC2E0E2, 0x1E2121},
    {0x84C1E2, 0x0E0F23}, {0xF0F6DD, 0x2C2C54}, {0xA5D7D7, 0x0E0843}, {0x75BBCC, 0x664543}, {0xD3A0C5, 0x1A0B16},
    {0x13EF9B, 0x822567}, {0xDDCC93, 0xC8510C}, {0x9DFE92, 0xDFB20C}, {0xC4D58E, 0x851B4A}, {0xFDFE86, 0xC03372},
    {0x7CE77D, 0x602923}, {0x6FD16D, 0x654734}, {0xEEDE3E, 0x6E0E9B}, {0xC7D022, 0xDB1444}, {0x70A000, 0x552A08},
};

// Values in the order of the panel's value rows: contrast, brightness,
// scale, scale width, scale height, offset x and y (tenths), complexity
// (tenths), evolution, evolution angle, speed, seed, opacity.
const SZE_FRACTAL_PRESET kZEFractalPresets[ZE_FRACTAL_PRESET_COUNT] = {
    {1, 3, 2, 0, {70, -75, 100, 350, 40, 0, 0, 50, 5, 250, 3, 15, 100}, 0x8D6614, 0x000000},
    {2, 3, 1, 8, {400, -100, 900, 600, 700, 0, 0, 20, 50, 8, 10, 0, 100}, 0x40ABFF, 0x000000},
    {0, 3, 1, 0, {350, 10, 200, 100, 300, 0, 0, 60, 20, 95, 30, 10, 100}, 0xFFFFFF, 0x000000},
    {0, 3, 1, 0, {70, -80, 180, 150, 250, 0, 0, 50, 20, 90, 20, 50, 100}, 0xFFFFFF, 0x000000},
    {0, 3, 1, 0, {50, -100, 150, 350, 200, 0, 0, 10, 5, 225, 5, 0, 100}, 0xFFFFFF, 0x000000},
    {1, 3, 1, 0, {400, 60, 650, 150, 70, 0, 0, 60, 1, 125, 1, 0, 100}, 0xFFFFFF, 0xFF8A44},
    {0, 1, 1, 0, {250, -15, 550, 10, 800, 0, 0, 40, 3, 0, 0, 0, 100}, 0x00009E, 0x000000},
    {0, 0, 1, 0, {400, -50, 580, 400, 10, 0, 0, 40, 500, 180, 100, 0, 100}, 0xFFFFFF, 0x000000},
};
// clang-format on

namespace {

// The generic panel with a step after every refresh, control change and
// template command: where a panel's controls follow one another.
template <class Base>
class CZEFollowingAdjust : public CZEGenericAdjustOn<Base> {
public:
    using Generic = CZEGenericAdjustOn<Base>;
    using Generic::Generic;

    void RefreshControls() override
    {
        Generic::RefreshControls();
        Follow();
    }
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const ui::LRESULT result = Generic::OnCtrlNotify(code, lParam);
        Follow();
        return result;
    }

protected:
    virtual void Follow() {}
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        const ui::LRESULT result = Generic::WindowProc(message, wParam, lParam);
        if (message == ui::WM_COMMAND && this->Rows().Count() > 0)
            Follow();
        return result;
    }
    // The first row bound to id (a choice bound to nothing: its kind's
    // first), -1 for none.
    int RowOf(int id, EZE_ADJUST_CTRL kind = ZE_ADJ_CTRL_KINDS_ANY)
    {
        for (int i = 0; i < this->Rows().Count(); ++i) {
            const SZE_ADJUST_ROW& row = this->Rows().RowAt(i);
            if (row.id == id && (kind == ZE_ADJ_CTRL_KINDS_ANY || row.kind == kind))
                return i;
        }
        return -1;
    }
    template <class T>
    T* Control(int row)
    {
        return row >= 0 ? static_cast<T*>(this->Rows().WindowAt(row)) : nullptr;
    }
    bool Live(int row) { return row >= 0 && this->Rows().WindowAt(row) && this->Rows().WindowAt(row)->GetSafeHwnd(); }
    // Writes rows (in order) and commits once; the effect added when missing.
    void WriteRows(std::initializer_list<int> rows)
    {
        CZEEIFFilter* effect = this->GetEffectInstance(true);
        if (!effect)
            return;
        for (int row : rows)
            this->Rows().WriteRow(effect, row, this->Keys(0));
        CZEBaseAdjust::Commit(effect);
    }
    // The sender of a control's change, without taking the payload.
    static const void* SenderOf(ui::WPARAM code, ui::LPARAM lParam)
    {
        if (code != ZE_NOTIFY_VALUE_CHANGED || !lParam)
            return nullptr;
        return reinterpret_cast<ui::SZE_NOTIFY_DATA*>(lParam)->sender;
    }

    static constexpr EZE_ADJUST_CTRL ZE_ADJ_CTRL_KINDS_ANY = EZE_ADJUST_CTRL(ZE_ADJ_CTRL_KINDS);
};

template <class Panel>
CZEBaseAdjust* MakeHooked(int kind, int index)
{
    const SZE_ADJUST_RECORD* head = ZE_FindAdjustHead(kind, index);
    const SZE_ADJUST_RECORD* record = ZE_FindAdjustRecord(kind, index);
    if (!head || !record || !record->HasRows())
        return nullptr;
    ZE_EnsureAdjustTemplate(*record);
    return new Panel(head, *record, kind, index, std::vector<SZE_ADJUST_ROW>(record->rows.begin(), record->rows.end()));
}

// ---- Four-screen -----------------------------------------------------------

// The sub-type pictures follow the type; the slider is for types 1-4 with
// sub-type 0 or 1 only.
class CZE4ScreenHooked : public CZEFollowingAdjust<CZEBaseAdjust> {
public:
    using CZEFollowingAdjust::CZEFollowingAdjust;

protected:
    void Follow() override
    {
        const int typeRow = RowOf(100), slider = RowOf(101), subRow = RowOf(102);
        if (!Live(typeRow) || !Live(subRow) || !Live(slider))
            return;
        const int type = Rows().ValueAt(typeRow) + 1, sub = Rows().ValueAt(subRow);
        auto* types = Control<CZEImgBtnWnd>(typeRow);
        auto* subs = Control<CZEImgBtnWnd>(subRow);
        if (types->m_buttons.size() == 5)
            types->m_buttons[4]->SetImages(2734, 0, 0, 0, 0);
        const int own = type == 5 ? 2734 : 839 + type - 1;
        const int first = type == 5 ? 2735 : 2700 + 4 * (type - 1);
        for (size_t i = 0; i < subs->m_buttons.size() && i < 5; ++i) {
            const int picture = i == 0 ? own : first + int(i) - 1;
            subs->m_buttons[i]->SetImages(picture, 0, 0, 0, 0);
            subs->m_buttons[i]->Invalidate(ui::FALSE);
        }
        Control<CZECommonCtrlWnd>(slider)->EnableControl(type != 5 && (sub == 0 || sub == 1));
    }
};

// ---- Blur collection -------------------------------------------------------

// Only the types 3-7 use the position pair.
class CZEBlurCollectsHooked : public CZEFollowingAdjust<CZEBaseAdjust> {
public:
    using CZEFollowingAdjust::CZEFollowingAdjust;

protected:
    void Follow() override
    {
        const int typeRow = RowOf(100), pair = RowOf(102);
        if (!Live(typeRow) || !Live(pair))
            return;
        auto* types = Control<CZEImgBtnWnd>(typeRow);
        static constexpr int kPictures[10] = {1186, 1187, 1188, 1189, 1190, 1191, 2470, 2471, 3343, 3344};
        for (size_t i = 0; i < types->m_buttons.size() && i < 10; ++i)
            types->m_buttons[i]->SetImages(kPictures[i], 0, 0, 0, 0);
        const int type = Rows().ValueAt(typeRow);
        Control<CZEPairCtrlWnd>(pair)->EnableControl(type >= 3 && type <= 7);
    }
};

// ---- Bokeh blur ------------------------------------------------------------

// Key frames animate the intensity: the animated option is off and not
// available while the bar is in key-frame mode.
class CZEBokehBlurHooked : public CZEFollowingAdjust<CZEBaseAdjust> {
public:
    using CZEFollowingAdjust::CZEFollowingAdjust;

protected:
    void Follow() override
    {
        const int check = RowOf(100, ZE_ADJ_CHECK);
        if (!Live(check))
            return;
        if (InKeyFrameMode()) {
            if (Rows().ValueAt(check) != 0) {
                Rows().SetValueAt(check, 0);
                if (GetEffectInstance(false))
                    WriteRows({check});
            }
            Rows().Refresh(CanEditAtFrame());
            Rows().WindowAt(check)->EnableWindow(ui::FALSE);
        }
    }
};

// ---- Glow ------------------------------------------------------------------

// Mode 1 has no colour and no light intensity, and its second value is the
// intensity, not the feather.
class CZEGlowHooked : public CZEFollowingAdjust<CZEBaseAdjust> {
public:
    using CZEFollowingAdjust::CZEFollowingAdjust;

protected:
    void Follow() override
    {
        const int mode = RowOf(103), colour = RowOf(102), second = RowOf(101), light = RowOf(104);
        if (!Live(mode) || !Live(colour) || !Live(second) || !Live(light))
            return;
        const bool first = Rows().ValueAt(mode) == 0;
        Control<CZEColorCtrlWnd>(colour)->EnableControl(first);
        Control<CZECommonCtrlWnd>(light)->EnableControl(first);
        auto* value = Control<CZECommonCtrlWnd>(second);
        const int label = first ? 6178 : 6173;
        if (value->m_nLabelId != label)
            value->SetLabelText(label);
    }
};

// ---- Colour presets --------------------------------------------------------

// A preset pop-up bound to nothing sets the two colour rows that follow it
// and writes them, one commit.
template <class Base>
class CZEColorPresetHooked : public CZEFollowingAdjust<Base> {
public:
    using CZEFollowingAdjust<Base>::CZEFollowingAdjust;

    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const int preset = this->RowOf(-1, ZE_ADJ_POPUP);
        if (preset >= 0 && SenderOf(code, lParam) == this->Rows().WindowAt(preset)) {
            CZENotifyRecord record(lParam);
            ApplyPreset(this->Rows().ValueAt(preset));
            return 0;
        }
        return CZEFollowingAdjust<Base>::OnCtrlNotify(code, lParam);
    }

protected:
    using CZEFollowingAdjust<Base>::SenderOf;
    virtual bool PresetColors(int n, uint32_t& first, uint32_t& second) const = 0;
    void ApplyPreset(int n)
    {
        uint32_t first = 0, second = 0;
        if (!PresetColors(n, first, second))
            return;
        int colours[2] = {-1, -1};
        int found = 0;
        for (int i = this->RowOf(-1, ZE_ADJ_POPUP) + 1; i < this->Rows().Count() && found < 2; ++i)
            if (this->Rows().RowAt(i).kind == ZE_ADJ_COLOR)
                colours[found++] = i;
        if (found < 2)
            return;
        this->Rows().SetValueAt(colours[0], int(first));
        this->Rows().SetValueAt(colours[1], int(second));
        this->WriteRows({colours[0], colours[1]});
    }
};

class CZEDuotoneHooked : public CZEColorPresetHooked<CZEBaseAdjust> {
public:
    using CZEColorPresetHooked::CZEColorPresetHooked;

protected:
    bool PresetColors(int n, uint32_t& first, uint32_t& second) const override
    {
        if (n < 1 || n > ZE_DUOTONE_PRESET_COUNT)
            return false;
        first = kZEDuotonePresets[n - 1].first;
        second = kZEDuotonePresets[n - 1].second;
        return true;
    }
};

// The outline masks: the gradient presets give the outline's two colours,
// and the outline's controls are for a thickness above 0 only.
class CZEOutlineMaskHooked : public CZEColorPresetHooked<CZERectFrameBaseAdjust> {
public:
    using CZEColorPresetHooked::CZEColorPresetHooked;

protected:
    bool PresetColors(int n, uint32_t& first, uint32_t& second) const override
    {
        if (n < 1 || n > 60)
            return false;
        ZE_GetGradient2Preset(1204 + n - 1, first, second);
        return true;
    }
    void Follow() override
    {
        int thickness = -1;
        for (int i = 0; i < Rows().Count(); ++i)
            if (Rows().RowAt(i).label == 6940)
                thickness = i;
        if (!Live(thickness))
            return;
        const bool outline = Rows().ValueAt(thickness) > 0;
        for (int i = thickness + 1; i < Rows().Count(); ++i) {
            if (!Live(i))
                continue;
            const SZE_ADJUST_ROW& row = Rows().RowAt(i);
            if (row.kind == ZE_ADJ_POPUP)
                Control<CZEPopupCtrlWnd>(i)->EnableControl(outline);
            else if (row.kind == ZE_ADJ_COLOR)
                Control<CZEColorCtrlWnd>(i)->EnableControl(outline);
        }
    }
};

// ---- Fractal noise ---------------------------------------------------------

// Eight presets set every value at once, refused in key-frame mode; any
// other change forgets the chosen preset.
class CZEFractalNoiseHooked : public CZEFollowingAdjust<CZEBaseAdjust> {
public:
    using CZEFollowingAdjust::CZEFollowingAdjust;

    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const bool value = code == ZE_NOTIFY_VALUE_CHANGED && lParam;
        const ui::LRESULT result = CZEFollowingAdjust::OnCtrlNotify(code, lParam);
        if (value)
            ClearPresetChoice();
        return result;
    }

protected:
    static constexpr int kPresetList = 11274;
    int PresetRow() { return RowOf(-1, ZE_ADJ_COMBO); }
    void ClearPresetChoice()
    {
        const int row = PresetRow();
        m_nPreset = 0;
        if (row >= 0 && Rows().ValueAt(row) != 0)
            Rows().SetValueAt(row, 0);
    }
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        if (message == ui::WM_COMMAND && ui::HIWORD(wParam) == ui::kit::CBN_SELCHANGE) {
            const int id = ui::LOWORD(wParam);
            if (id == kPresetList) {
                OnPresetChosen();
                return 0;
            }
            const ui::LRESULT result = CZEFollowingAdjust::WindowProc(message, wParam, lParam);
            if (id == 11217 || id == 11219 || id == 11221)
                ClearPresetChoice();
            return result;
        }
        return CZEFollowingAdjust::WindowProc(message, wParam, lParam);
    }
    void OnPresetChosen()
    {
        const int row = PresetRow();
        if (row < 0)
            return;
        const int chosen = Rows().ValueAt(row);
        if (InKeyFrameMode()) {
            ZE_MessageBoxOKById(7348, GetSafeHwnd());
            Rows().SetValueAt(row, m_nPreset);
            return;
        }
        m_nPreset = chosen;
        if (chosen < 1 || chosen > ZE_FRACTAL_PRESET_COUNT)
            return;
        const SZE_FRACTAL_PRESET& preset = kZEFractalPresets[chosen - 1];
        const std::pair<int, int> choices[] = {{100, preset.fractal}, {101, preset.noise}, {102, preset.overflow},
                                               {113, preset.blend}, {110, 0}};
        for (const auto& [id, v] : choices)
            Rows().SetValueAt(RowOf(id), v);
        static constexpr int kValueIds[13] = {103, 104, 105, 106, 107, 116, 117, 112, 108, 109, 115, 111, 114};
        for (int k = 0; k < 13; ++k)
            Rows().SetValueAt(RowOf(kValueIds[k]), preset.values[k]);
        Rows().SetValueAt(RowOf(118), int(preset.first));
        Rows().SetValueAt(RowOf(119), int(preset.second));
        Rows().Refresh(CanEditAtFrame());
        ApplyAllValues();
    }
    int m_nPreset = 0;
};

// ---- Colour balance --------------------------------------------------------

// The tone tabs: the three balance rows of the shown tone share three
// places; a reset or a reload shows the midtones.
class CZEColorBalanceHooked : public CZEFollowingAdjust<CZEBaseAdjust> {
public:
    using CZEFollowingAdjust::CZEFollowingAdjust;

    void ReloadValues(int rebind, int frame) override
    {
        if (const int tab = RowOf(-1, ZE_ADJ_TAB); tab >= 0)
            Rows().SetValueAt(tab, 1);
        CZEFollowingAdjust::ReloadValues(rebind, frame);
    }
    void LayoutControls(int width, int height) override
    {
        CZEFollowingAdjust::LayoutControls(width, height);
        const int tab = RowOf(-1, ZE_ADJ_TAB), check = RowOf(109, ZE_ADJ_CHECK);
        if (!Live(tab) || !Live(check))
            return;
        int y = ZE_ScaleInt(20);
        Rows().WindowAt(tab)->MoveWindow(0, y, width, ZE_ScaleInt(30) + ZE_ScaleInt(2), ui::TRUE);
        y += ZE_ScaleInt(30) + ZE_ScaleInt(2);
        for (int k = 0; k < 3; ++k) {
            y += ZE_ScaleInt(16);
            for (int tone = 0; tone < 3; ++tone)
                if (const int row = RowOf(100 + 3 * tone + k); Live(row))
                    Rows().WindowAt(row)->MoveWindow(0, y, width, ZE_ScaleInt(18), ui::TRUE);
            y += ZE_ScaleInt(18);
        }
        y += ZE_ScaleInt(16);
        gdi::RECT r{0, y, width, y + ZE_ScaleInt(20)};
        ZE_PlaceLabeledCtrlInRow(Rows().WindowAt(check), &r, ZE_ROW_CHECKBOX, 7373, false);
        m_nTotalHeight = y + ZE_ScaleInt(20) + ZE_ScaleInt(16);
    }

protected:
    void Follow() override
    {
        const int tab = RowOf(-1, ZE_ADJ_TAB);
        if (!Live(tab))
            return;
        const int tone = std::clamp(Rows().ValueAt(tab), 0, 2);
        for (int t = 0; t < 3; ++t)
            for (int k = 0; k < 3; ++k)
                if (const int row = RowOf(100 + 3 * t + k); Live(row))
                    Rows().WindowAt(row)->ShowWindow(t == tone ? ui::SW_SHOW : ui::SW_HIDE);
        Invalidate(ui::TRUE);
    }
};

// ---- Audio fades -----------------------------------------------------------

// The fade's length counts the project's frames: one second by default,
// at most the clip's section.
class CZEDurationHooked : public CZEFollowingAdjust<CZEBaseAdjust> {
public:
    using CZEFollowingAdjust::CZEFollowingAdjust;

    void ResetExtraDefaults() override
    {
        CZEFollowingAdjust::ResetExtraDefaults();
        const int row = RowOf(8, ZE_ADJ_TIME);
        if (row < 0)
            return;
        CZEClipMgr* manager = ZE_GetClipMgr();
        CVXInterface* engine = manager ? manager->Engine() : nullptr;
        const float rate = engine ? float(engine->GetFPS()) : 0.0f;
        auto* button = Control<CZETimeButton>(row);
        button->SetFrameRate(rate);
        if (rate > 0)
            Rows().SetValueAt(row, int(rate));
    }
    void ReloadValues(int rebind, int frame) override
    {
        const int row = RowOf(8, ZE_ADJ_TIME);
        CZEEIFFilter* effect = GetEffectInstance(rebind != 0);
        if (row >= 0 && effect && effect->GetFilter()) {
            int in = 0, out = 0;
            effect->GetFilter()->GetSection(&in, &out);
            Control<CZETimeButton>(row)->SetMaxFrame(std::max(0, out - in));
        }
        CZEFollowingAdjust::ReloadValues(rebind, frame);
    }
};

} // namespace

const SZE_ADJUST_HOOKS kZE4ScreenHooks{MakeHooked<CZE4ScreenHooked>,
                                       "the sub-type pictures follow the type; the slider only for some types"};
const SZE_ADJUST_HOOKS kZEBlurCollectsHooks{MakeHooked<CZEBlurCollectsHooked>,
                                            "the position pair only for the types that use it"};
const SZE_ADJUST_HOOKS kZEBokehBlurHooks{MakeHooked<CZEBokehBlurHooked>, "no animation option in key-frame mode"};
const SZE_ADJUST_HOOKS kZEColorBalanceHooks{MakeHooked<CZEColorBalanceHooked>, "the tone tabs show one tone's rows"};
const SZE_ADJUST_HOOKS kZEDuotoneHooks{MakeHooked<CZEDuotoneHooked>, "35 colour-pair presets"};
const SZE_ADJUST_HOOKS kZEDurationHooks{MakeHooked<CZEDurationHooked>, "the fade counts the project's frames"};
const SZE_ADJUST_HOOKS kZEFractalNoiseHooks{MakeHooked<CZEFractalNoiseHooked>,
                                            "eight presets, refused in key-frame mode"};
const SZE_ADJUST_HOOKS kZEGlowHooks{MakeHooked<CZEGlowHooked>, "the mode disables and relabels controls"};
const SZE_ADJUST_HOOKS kZEOutlineMaskHooks{MakeHooked<CZEOutlineMaskHooked>,
                                           "gradient colour presets; the outline group follows the thickness"};
