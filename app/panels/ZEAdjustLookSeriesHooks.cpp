#include "ZEAdjustLookSeriesHooks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "VXInterface.h"
#include "ZEClipMgr.h"

#include "ZEAdjustChoiceData.h"
#include "ZEAdjustCreator.h"
#include "ZEAdjustTable.h"
#include "ZEAdjustHooked.h"
#include "ZEGenericAdjust.h"
#include "ZENotifyCodes.h"
#include "ZEPresetTables.h"
#include "ui/Window.h"

namespace zelookhooks {

// ---- Gradation rectangle ---------------------------------------------------

// The preset picker (bound to nothing) fills both colours from gradient
// preset 1203 + its item and writes them in one commit; the pick itself is
// never stored, and a reset applies no preset.
class CZEGradationRectHooked : public CZEGenericAdjust {
public:
    using CZEGenericAdjust::CZEGenericAdjust;

    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const int picker = PickerRow();
        if (picker < 0 || code != ZE_NOTIFY_VALUE_CHANGED || !lParam ||
            reinterpret_cast<ui::SZE_NOTIFY_DATA*>(lParam)->sender != Rows().WindowAt(picker))
            return CZEGenericAdjust::OnCtrlNotify(code, lParam);
        CZENotifyRecord record(lParam);
        const int first = ColourRow(0), second = ColourRow(1);
        if (first < 0 || second < 0)
            return 0;
        uint32_t c1 = uint32_t(Rows().ValueAt(first)), c2 = uint32_t(Rows().ValueAt(second));
        ZE_GetGradient2Preset(1203 + Rows().ValueAt(picker), c1, c2);
        Rows().SetValueAt(first, int(c1));
        Rows().SetValueAt(second, int(c2));
        if (CZEEIFFilter* effect = GetEffectInstance(true)) {
            Rows().WriteRow(effect, first, Keys(0));
            Rows().WriteRow(effect, second, Keys(0));
            CZEBaseAdjust::Commit(effect);
        }
        return 0;
    }

private:
    int PickerRow()
    {
        for (int i = 0; i < Rows().Count(); ++i)
            if (Rows().RowAt(i).kind == ZE_ADJ_POPUP && Rows().RowAt(i).id < 0)
                return i;
        return -1;
    }
    // The n-th colour row (0-based).
    int ColourRow(int n)
    {
        for (int i = 0; i < Rows().Count(); ++i)
            if (Rows().RowAt(i).kind == ZE_ADJ_COLOR && n-- == 0)
                return i;
        return -1;
    }
};


// ---- Letter box ------------------------------------------------------------

// The aspect presets of the strip's first three buttons (width : height) and
// the two white frames of the last two (the pairs' thousandths).
struct SZE_LETTERBOX_PRESET {
    float aspectW, aspectH; // 0: a frame preset
    int first[2], second[2];
    uint32_t colour;
};
constexpr SZE_LETTERBOX_PRESET kLetterBoxPresets[] = {
    {4.0f, 3.0f, {0, 0}, {0, 0}, 0x000000},
    {16.0f, 9.0f, {0, 0}, {0, 0}, 0x000000},
    {2.35f, 1.0f, {0, 0}, {0, 0}, 0x000000},
    {0.0f, 0.0f, {40, 40}, {40, 40}, 0xFFFFFF},
    {0.0f, 0.0f, {40, 40}, {40, 140}, 0xFFFFFF},
};

// The strip (bound to nothing) fills both bar pairs in one step: an aspect
// preset computes the bars that turn the preview into that aspect, a frame
// preset sets white bars; then every row is written in one commit.
class CZELetterBoxHooked : public CZEGenericAdjust {
public:
    using CZEGenericAdjust::CZEGenericAdjust;

    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const int strip = RowOfKind(ZE_ADJ_STRIP, 0);
        if (strip < 0 || code != ZE_NOTIFY_VALUE_CHANGED || !lParam ||
            reinterpret_cast<ui::SZE_NOTIFY_DATA*>(lParam)->sender != Rows().WindowAt(strip))
            return CZEGenericAdjust::OnCtrlNotify(code, lParam);
        CZENotifyRecord record(lParam);
        const int button = Rows().ValueAt(strip);
        if (button < 0 || button >= int(std::size(kLetterBoxPresets)) || !GetEffectInstance(true))
            return 0;
        const SZE_LETTERBOX_PRESET& preset = kLetterBoxPresets[button];
        if (preset.aspectW > 0.0f) {
            if (!ApplyAspectPreset(preset.aspectW, preset.aspectH))
                return 0;
        } else {
            Rows().SetValueAt(RowOfKind(ZE_ADJ_PAIR, 0), preset.first[0], preset.first[1]);
            Rows().SetValueAt(RowOfKind(ZE_ADJ_PAIR, 1), preset.second[0], preset.second[1]);
        }
        Rows().SetValueAt(RowOfKind(ZE_ADJ_COLOR, 0), int(preset.colour));
        RefreshControls();
        WriteAll();
        return 0;
    }

    // The bars that turn the preview's aspect into a : b, in thousandths:
    // the width's excess (in thousandths of the height) into the first pair,
    // the height's into the second; the opacity full and the stretch off.
    // False, and nothing changed, while the preview has no usable size.
    bool ApplyAspectPreset(float a, float b)
    {
        CZEClipMgr* manager = ZE_GetClipMgr();
        CVXInterface* engine = manager ? manager->Engine() : nullptr;
        if (!engine)
            return false;
        int preview[2] = {0, 0}, isExport = 0;
        engine->GetPreviewSize(preview, &isExport);
        const float W = float(preview[0]), H = float(preview[1]);
        if (!(W > 0.0f) || !(H > 0.0f))
            return false; // a division by nothing would reach the effect
        const float e = W / H, t = a / b;
        float g = 0.0f, f = 0.0f;
        if (e > t)
            g = (1.0f - (H / b * a / W + 0.00005f)) * 500.0f;
        else if (e < t)
            f = (1.0f - (W / a * b / H + 0.00005f)) * 500.0f;
        const float width = g * e;
        if (!std::isfinite(width) || !std::isfinite(f))
            return false;
        Rows().SetValueAt(RowOfKind(ZE_ADJ_PAIR, 0), int(width), int(width));
        Rows().SetValueAt(RowOfKind(ZE_ADJ_PAIR, 1), int(f), int(f));
        Rows().SetValueAt(RowOfKind(ZE_ADJ_VALUE, 0), 100);
        Rows().SetValueAt(RowOfKind(ZE_ADJ_CHECK, 0), 0);
        return true;
    }

private:
    // The n-th row of kind (0-based), -1 for none.
    int RowOfKind(EZE_ADJUST_CTRL kind, int n)
    {
        for (int i = 0; i < Rows().Count(); ++i)
            if (Rows().RowAt(i).kind == kind && n-- == 0)
                return i;
        return -1;
    }
};


// ---- Overlay colours --------------------------------------------------------

// The direction picker's angles, item 1 first.
constexpr int kOverlayDirectionAngles[] = {0, 180, 90, -90, 45, -135};
// The centre picker's centres in thousandths, item 1 first.
constexpr int kOverlayCentres[][2] = {{0, 0}, {1000, 0}, {0, 1000}, {1000, 1000}, {500, 500}};

// The pickers bound to nothing fill rows and write them, never stored
// themselves: the direction picker (pop-up type 2) the angle, the gradient
// pickers (types 14, 16 and 17) the two or three colours of their preset, the
// centre picker (type 0) the centre pair, the radial picker (type 15) the
// colours, the centre and both sizes (the centre written first, then all).
class CZEOverlayHooked : public CZEGenericAdjust {
public:
    using CZEGenericAdjust::CZEGenericAdjust;

    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        int picker = -1;
        if (code == ZE_NOTIFY_VALUE_CHANGED && lParam)
            for (int i = 0; i < Rows().Count(); ++i)
                if (Rows().RowAt(i).kind == ZE_ADJ_POPUP && Rows().RowAt(i).id < 0 &&
                    reinterpret_cast<ui::SZE_NOTIFY_DATA*>(lParam)->sender == Rows().WindowAt(i))
                    picker = i;
        if (picker < 0)
            return CZEGenericAdjust::OnCtrlNotify(code, lParam);
        CZENotifyRecord record(lParam);
        const int item = Rows().ValueAt(picker), type = Rows().RowAt(picker).text;
        std::vector<int> written;
        if (type == 0) {
            ApplyCentrePreset(item);
            return 0;
        }
        if (type == 15) {
            int kind = 0, size1 = 0, size2 = 0;
            uint32_t a = 0, b = 0;
            const int c1 = ColourRow(0), c2 = ColourRow(1), centre = PickerOfType(0);
            const int s1 = RowOfLabel(6274), s2 = RowOfLabel(6178);
            if (c1 < 0 || c2 < 0 || centre < 0 || s1 < 0 || s2 < 0 || item < 1 || item > 60)
                return 0;
            ZE_GetRadialGradientPreset(2238 + item, kind, a, b, size1, size2);
            Rows().SetValueAt(c1, int(a));
            Rows().SetValueAt(c2, int(b));
            Rows().SetValueAt(centre, std::clamp(kind, 1, int(std::size(kOverlayCentres))));
            Rows().SetValueAt(s1, size1);
            Rows().SetValueAt(s2, size2);
            ApplyCentrePreset(Rows().ValueAt(centre));
            WriteAll();
            return 0;
        }
        if (type == 2) {
            const int angle = RowOfLabel(6107);
            if (angle < 0 || item < 1 || item > int(std::size(kOverlayDirectionAngles)))
                return 0;
            Rows().SetValueAt(angle, kOverlayDirectionAngles[item - 1]);
            written = {angle};
        } else {
            const int c1 = ColourRow(0), c2 = ColourRow(1), c3 = ColourRow(2);
            if (c1 < 0 || c2 < 0)
                return 0;
            uint32_t a = uint32_t(Rows().ValueAt(c1)), b = uint32_t(Rows().ValueAt(c2));
            uint32_t c = c3 >= 0 ? uint32_t(Rows().ValueAt(c3)) : 0;
            if ((type == 16 || type == 17) && c3 >= 0) {
                ZE_GetGradient3Preset(1263 + item, a, b, c);
                written = {c1, c2, c3};
            } else {
                ZE_GetGradient2Preset(1203 + item, a, b);
                written = {c1, c2};
            }
            Rows().SetValueAt(c1, int(a));
            Rows().SetValueAt(c2, int(b));
            if (written.size() == 3)
                Rows().SetValueAt(c3, int(c));
        }
        if (CZEEIFFilter* effect = GetEffectInstance(true)) {
            for (int row : written)
                Rows().WriteRow(effect, row, Keys(0));
            CZEBaseAdjust::Commit(effect);
        }
        return 0;
    }

private:
    // The centre of item (1-5) into the centre pair, written in one commit.
    void ApplyCentrePreset(int item)
    {
        int pair = -1;
        for (int i = 0; i < Rows().Count() && pair < 0; ++i)
            if (Rows().RowAt(i).kind == ZE_ADJ_PAIR)
                pair = i;
        if (pair < 0 || item < 1 || item > int(std::size(kOverlayCentres)))
            return;
        Rows().SetValueAt(pair, kOverlayCentres[item - 1][0], kOverlayCentres[item - 1][1]);
        if (CZEEIFFilter* effect = GetEffectInstance(true)) {
            Rows().WriteRow(effect, pair, Keys(0));
            CZEBaseAdjust::Commit(effect);
        }
    }
    int PickerOfType(int type)
    {
        for (int i = 0; i < Rows().Count(); ++i)
            if (Rows().RowAt(i).kind == ZE_ADJ_POPUP && Rows().RowAt(i).id < 0 && Rows().RowAt(i).text == type)
                return i;
        return -1;
    }
    int RowOfLabel(int label)
    {
        for (int i = 0; i < Rows().Count(); ++i)
            if (Rows().RowAt(i).kind == ZE_ADJ_VALUE && Rows().RowAt(i).label == label)
                return i;
        return -1;
    }
    int ColourRow(int n)
    {
        for (int i = 0; i < Rows().Count(); ++i)
            if (Rows().RowAt(i).kind == ZE_ADJ_COLOR && n-- == 0)
                return i;
        return -1;
    }
};

// ---- Light leak ------------------------------------------------------------

// A type button sets the type and its whole preset (both checks off, 109
// to 0), marks its button and writes every value in one commit.
class CZELightLeakHooked : public CZEGenericAdjust {
public:
    using CZEGenericAdjust::CZEGenericAdjust;

    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const int strip = RowOf(100);
        if (strip < 0 || code != ZE_NOTIFY_VALUE_CHANGED || !lParam ||
            reinterpret_cast<ui::SZE_NOTIFY_DATA*>(lParam)->sender != Rows().WindowAt(strip))
            return CZEGenericAdjust::OnCtrlNotify(code, lParam);
        CZENotifyRecord record(lParam);
        const int type = Rows().ValueAt(strip);
        if (type < 0 || type >= int(std::size(kLightLeakTypes)))
            return 0;
        const SZE_LIGHTLEAK_TYPE& preset = kLightLeakTypes[type];
        for (int k = 0; k < 5; ++k)
            Rows().SetValueAt(RowOf(101 + k), preset.values[k]);
        Rows().SetValueAt(RowOf(117), int(preset.colour));
        Rows().SetValueAt(RowOf(107), 0);
        Rows().SetValueAt(RowOf(108), 0);
        Rows().SetValueAt(RowOf(109), 0);
        for (int k = 0; k < 7; ++k)
            Rows().SetValueAt(RowOf(110 + k), preset.held[k]);
        UpdateTypeButtons(type);
        RefreshControls();
        WriteAll();
        return 0;
    }

    // Marks the button of the type, the others unmarked.
    void UpdateTypeButtons(int type)
    {
        Rows().SetValueAt(RowOf(100), type);
        Invalidate(ui::TRUE);
    }

private:
    int RowOf(int id)
    {
        for (int i = 0; i < Rows().Count(); ++i)
            if (Rows().RowAt(i).id == id)
                return i;
        return -1;
    }
};

} // namespace zelookhooks

const SZE_ADJUST_HOOKS kZEGradationRectHooks{ZE_MakeHookedAdjust<zelookhooks::CZEGradationRectHooked>,
                                             "the gradient preset picker fills both colours, never stored"};
const SZE_ADJUST_HOOKS kZELetterBoxHooks{ZE_MakeHookedAdjust<zelookhooks::CZELetterBoxHooked>,
                                         "the strip's aspect and frame presets fill both bar pairs"};
const SZE_ADJUST_HOOKS kZELightLeakHooks{ZE_MakeHookedAdjust<zelookhooks::CZELightLeakHooked>,
                                         "a type button applies its whole preset, the values without a control too"};
const SZE_ADJUST_HOOKS kZEOverlayHooks{ZE_MakeHookedAdjust<zelookhooks::CZEOverlayHooked>,
                                             "direction, gradient, centre and radial pickers fill rows, never stored"};
