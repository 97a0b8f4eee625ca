/*
 * Gives individual effect panels behaviour that a plain table of rows cannot express. The panel
 * classes derive from the table-driven panel and override a few virtuals: Follow brings dependent
 * controls in line with the current row values, while OnCtrlNotify and WindowProc catch edits that
 * need more than a single row written. Data passes through Rows(): a handler sets row values
 * first, then writes them to the effect and commits, so that several changed rows can go out as
 * one step. Rows are looked up by parameter id when they are needed, and a negative index means
 * the panel has no such row. The constants at the end publish a factory for each concrete class
 * together with a short description.
 */
#include "ZEAdjustFirstSeriesHooks.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "VXIFFilter.h"
#include "VXInterface.h"
#include "ZEAdjustChoiceData.h"
#include "ZEAdjustCreator.h"
#include "ZEAdjustTable.h"
#include "ZEClipMgr.h"

#include "ZEBtnContents.h"
#include "ZEColorButton.h"
#include "ZEWnd.h"
#include "ZEComboBox.h"
#include "ZECommonCtrlWnd.h"
#include "ZEEIFWrappers.h"
#include "ZEAdjustHooked.h"
#include "ZEAdjustScreenPick.h"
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
#include "ZEChildInput.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Window.h"
#include "ui/kit/ComboBox.h"

// clang-format off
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
// An entry holds the stop count, then that many positions and colours. Positions never decrease,
// start at 0 and end at 100; Follow relies on the last one, because it forces the final stop to
// 100 when fewer than ten are in use. The list order matters too: the map combo's value n selects
// entry n - 1.
const SZE_COLORAMA_MAP kZEColoramaMaps[ZE_COLORAMA_MAP_COUNT] = {
    {10, {0, 11, 22, 33, 44, 55, 66, 77, 88, 100}, {0x3B1230, 0xD66045, 0xF9A836, 0xB6E41A, 0x5FFD71, 0x33EEC8, 0x38BAF9, 0x186BF6, 0x0329C9, 0x02047A}},
    {9, {0, 13, 25, 38, 50, 63, 75, 88, 100}, {0x540144, 0x7A2C47, 0x8B513B, 0x8E712C, 0x8D9021, 0x81AD27, 0x63C85C, 0x32DCAA, 0x25E7FD}},
    {9, {0, 13, 25, 38, 50, 63, 75, 88, 100}, {0x87080D, 0xA1034B, 0xA8037D, 0x9622A8, 0x7946CB, 0x5D6BE5, 0x4194F8, 0x28C3FD, 0x21F9F0}},
    {9, {0, 13, 25, 38, 50, 63, 75, 88, 100}, {0x040000, 0x44101C, 0x7B124F, 0x812581, 0x7A36B5, 0x6450E5, 0x6187FB, 0x87C2FE, 0xBFFDFC}},
    {9, {0, 13, 25, 38, 50, 63, 75, 88, 100}, {0x040000, 0x480C1F, 0x6D0F55, 0x6A2288, 0x5536BA, 0x3359E3, 0x0A8CF9, 0x32C9F9, 0xA4FFFC}},
    {10, {0, 16, 17, 33, 34, 50, 67, 67, 84, 100}, {0x0000FF, 0x02FFFD, 0x02FFF7, 0x04FC00, 0x0AFC00, 0xFFF901, 0xFD0002, 0xFD0008, 0xF500FF, 0x0600FF}},
    {6, {0, 40, 60, 80, 85, 100}, {0x000000, 0xAC5716, 0xF2A105, 0xF4FF01, 0xA9FF01, 0xFFE4F4}},
    {8, {0, 20, 55, 60, 80, 85, 90, 100}, {0x000000, 0x00004B, 0x0000A1, 0x0000F4, 0x0069FF, 0x0089FF, 0x59C1FF, 0xFFFFFF}},
    {10, {0, 11, 22, 33, 44, 55, 66, 77, 88, 100}, {0x000000, 0x01016E, 0x0107A5, 0x011DBD, 0x013BD1, 0x0159E6, 0x017EEF, 0x3BBAF9, 0x72D3F9, 0xFFFFFF}},
    {10, {0, 30, 35, 40, 60, 70, 85, 90, 95, 100}, {0x000000, 0x625952, 0x00004B, 0x493F50, 0x0000A1, 0x0000F4, 0x0069FF, 0x0089FF, 0x59C1FF, 0xFFFFFF}},
    {6, {0, 20, 40, 65, 85, 100}, {0x1D5272, 0x235980, 0x3680AC, 0x54AFD8, 0x80D8E8, 0xB3D3E8}},
    {10, {0, 11, 22, 33, 44, 55, 66, 77, 88, 100}, {0x000000, 0x001324, 0x00263D, 0x053B56, 0x1D5272, 0x366B8C, 0x4D83A8, 0x669EC4, 0x80B8E2, 0x9AD4FF}},
    {10, {0, 11, 22, 33, 44, 55, 66, 77, 88, 100}, {0x33004B, 0x331877, 0x3338A1, 0x3357CA, 0x3377F4, 0x3397FF, 0x33B6FF, 0x33D6FF, 0x33F6FF, 0x33FFFF}},
    {8, {0, 10, 25, 40, 55, 70, 85, 100}, {0x3B3367, 0x4D4285, 0x5D52A3, 0x796EB6, 0x938CC6, 0xAFACD3, 0xCDCAE4, 0xE6E4EF}},
    {10, {0, 2, 13, 22, 40, 50, 71, 83, 97, 100}, {0x000000, 0xFF0000, 0xFF8000, 0xFFFF00, 0x80FF00, 0x00FF00, 0x00FFFF, 0x0080FF, 0x0000FF, 0xFFFFFF}},
    {6, {0, 35, 61, 80, 85, 100}, {0x000000, 0x604405, 0xB39A18, 0xD4E270, 0xF2F2D4, 0xFFFFFF}},
    {7, {0, 45, 55, 65, 70, 76, 100}, {0x000000, 0x3B0000, 0x901501, 0xAF5200, 0xD67700, 0xFFDB00, 0xFFFFFF}},
    {7, {0, 30, 50, 65, 75, 90, 100}, {0xCF7401, 0xDD9E00, 0xEFD423, 0xF6DF62, 0xF9FB95, 0xF9F0D3, 0xFFFFFF}},
    {8, {0, 45, 55, 65, 70, 75, 80, 100}, {0x000000, 0x443B0C, 0x625215, 0x89752D, 0x958749, 0xC1B88C, 0xC6C8AE, 0xFFFFFF}},
    {9, {0, 20, 35, 40, 50, 65, 75, 80, 100}, {0x000000, 0x591D0A, 0x744918, 0x8E7C26, 0x9AA83D, 0x95C354, 0x91DD72, 0x93F993, 0xFFFFFF}},
    {9, {0, 20, 35, 40, 50, 65, 75, 80, 100}, {0x000000, 0x904B00, 0xB16B00, 0xC88900, 0xD4A800, 0xD6C600, 0xCDE400, 0xBCFF00, 0xFFFFFF}},
    {10, {0, 20, 35, 40, 50, 65, 75, 80, 91, 100}, {0x000000, 0x230046, 0x604601, 0x826000, 0x687CDD, 0xAB6300, 0x5B69A1, 0x526EC1, 0x20B4EF, 0x5D68FF}},
    {10, {0, 20, 35, 40, 50, 65, 75, 80, 91, 100}, {0x000000, 0x673700, 0x603613, 0x824C07, 0xE4A136, 0xB8AB16, 0xFFDC33, 0xFFD344, 0xF9DE7E, 0xFFFFFF}},
    {6, {0, 40, 55, 70, 80, 100}, {0x803513, 0xE97231, 0xE68952, 0xF7B88C, 0xFFE0C4, 0xFFFFFF}},
    {7, {0, 30, 40, 55, 65, 70, 100}, {0x541C00, 0xE85D00, 0xF99C00, 0xF6CA00, 0xEFE415, 0xFBE88E, 0xFFFFFF}},
    {5, {0, 50, 60, 90, 100}, {0xAA3634, 0x60CF00, 0x00F6FD, 0x4F5B89, 0x9AA1BC}},
    {6, {0, 30, 40, 65, 85, 100}, {0x080301, 0x970C59, 0x9009BC, 0x8E2605, 0xB6BE3D, 0xFFFFFF}},
    {6, {0, 20, 40, 60, 80, 100}, {0x000000, 0x500A11, 0x913F56, 0xCA8595, 0xFD97C3, 0xFFE4F4}},
    {6, {0, 20, 40, 60, 80, 100}, {0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF}},
    {6, {0, 20, 40, 60, 80, 100}, {0x211CE6, 0x1F64ED, 0x18DBFF, 0x49A800, 0xA7441C, 0xA33D85}},
    {9, {0, 15, 30, 45, 55, 65, 75, 90, 100}, {0x0000FF, 0x009AFF, 0x21DDCF, 0x49DB4F, 0xD8DA3F, 0xE2C82F, 0xED7E1C, 0xF7155E, 0xF70CBA}},
    {10, {0, 11, 22, 33, 44, 55, 66, 77, 88, 100}, {0x281CF9, 0x0A83FB, 0x00C3FB, 0x03E9ED, 0x0FD89A, 0x85C662, 0xFBA82D, 0xE6690A, 0xDA2B6B, 0xD400DF}},
    {6, {0, 20, 40, 60, 80, 100}, {0xDFA800, 0x903431, 0x8716E9, 0x2D2DEB, 0x2DE8FD, 0x549E00}},
    {6, {0, 20, 40, 60, 80, 100}, {0x1800FF, 0x2BA5FF, 0x41FFFF, 0x188000, 0xF9441C, 0x7C0085}},
    {5, {0, 20, 40, 60, 100}, {0xD45B50, 0xAF3480, 0x7B2ADD, 0x2885F4, 0x77DAFD}},
    {10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 100}, {0xE65D3F, 0xDB5057, 0xB33A83, 0x8334C1, 0x6B2FE1, 0x1C1CFD, 0x3F60F4, 0x3677F6, 0x44AFFB, 0x80DBFF}},
    {4, {0, 30, 50, 100}, {0x906050, 0xC1BD74, 0xBDEBAC, 0xACF2ED}},
    {4, {0, 30, 50, 100}, {0xFBB5F4, 0xB1B1FB, 0xD1F695, 0x95F6EF}},
    {7, {0, 20, 35, 50, 65, 80, 100}, {0xF7C3C8, 0x85B3F6, 0x7CF4EF, 0xCDEF89, 0xF6E4D1, 0xDFCCF7, 0xC8E4C3}},
};
// clang-format on

namespace {

// ---- Four-screen -----------------------------------------------------------

// The sub-type pictures follow the type; the slider is for types 1-4 with
// sub-type 0 or 1 only.
class CZE4ScreenHooked : public CZEFollowingAdjust<CZEBaseAdjust> {
public:
    using CZEFollowingAdjust::CZEFollowingAdjust;

protected:
    // Type and sub-type are read from their rows, then the sub-type buttons get pictures computed
    // from the type. Nothing is stored, so the method can run after any change and gives the same
    // result for the same values.
    void Follow() override
    {
        const int typeRow = RowOf(100), slider = RowOf(101), subRow = RowOf(102);
        // The three rows are checked together before any Control call, because the pointers
        // obtained below are dereferenced without another test.
        if (!Live(typeRow) || !Live(subRow) || !Live(slider))
            return;
        // The type is shifted to count from 1, the sub-type stays counted from 0.
        const int type = Rows().ValueAt(typeRow) + 1, sub = Rows().ValueAt(subRow);
        auto* types = Control<CZEImgBtnWnd>(typeRow);
        auto* subs = Control<CZEImgBtnWnd>(subRow);
        // The fifth type button needs its own picture: the run starting at 839 serves types 1 to 4
        // as 839 to 842, and type 5 uses 2734 instead of continuing it.
        if (types->m_buttons.size() == 5)
            types->m_buttons[4]->SetImages(2734, 0, 0, 0, 0);
        const int own = type == 5 ? 2734 : 839 + type - 1;
        // Each of types 1 to 4 has a block of four pictures for its sub-types after the first.
        // Type 2 gives 2700 + 4 = 2704, so its buttons show 840, 2704, 2705, 2706 and 2707. Type 5
        // shows 2734 and then 2735 to 2738.
        const int first = type == 5 ? 2735 : 2700 + 4 * (type - 1);
        for (size_t i = 0; i < subs->m_buttons.size() && i < 5; ++i) {
            // Button 0 repeats the picture of the type itself, which is why the block index is
            // shifted down by one for the others.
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
    // Besides switching the position pair, this assigns the type pictures again on every pass, so
    // the buttons do not depend on pictures set elsewhere.
    void Follow() override
    {
        const int typeRow = RowOf(100), pair = RowOf(102);
        if (!Live(typeRow) || !Live(pair))
            return;
        auto* types = Control<CZEImgBtnWnd>(typeRow);
        // The picture numbers are not one continuous run, hence a table indexed by button. The
        // loop is bounded by both the table's ten entries and the number of buttons the row really
        // has.
        static constexpr int kPictures[10] = {1186, 1187, 1188, 1189, 1190, 1191, 2470, 2471, 3343, 3344};
        for (size_t i = 0; i < types->m_buttons.size() && i < 10; ++i)
            types->m_buttons[i]->SetImages(kPictures[i], 0, 0, 0, 0);
        // Compared as stored, counted from 0, without the + 1 that the four-screen panel applies
        // to its type.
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
    // Outside key-frame mode this changes nothing. Inside it, the option is cleared in the row and
    // in the effect, and its window is disabled.
    void Follow() override
    {
        const int check = RowOf(100, ZE_ADJ_CHECK);
        if (!Live(check))
            return;
        if (InKeyFrameMode()) {
            // The test for a non-zero value keeps repeated passes from writing to the effect again
            // once the option is off.
            if (Rows().ValueAt(check) != 0) {
                Rows().SetValueAt(check, 0);
                if (GetEffectInstance(false))
                    WriteRows({check});
            }
            // Refresh has to come before the disabling: it sets up the controls for the current
            // frame, and the check box must end up disabled whatever Refresh decided.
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
    // Row 103 is the mode. Mode 0 uses the colour and the light intensity; any other value
    // disables both and gives row 101 the other label.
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
        // The label is set only when it differs, so a pass that changes nothing leaves the control
        // alone.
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

    // The preset row is recognised as the pop-up with parameter id -1, since it has no parameter
    // of its own to write. Its notification ends here and does not reach the base handler; the
    // colours it stands for are written instead.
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
    // Looks up the colours for the pop-up's value n. Returning false means there is no such
    // preset, and the caller then leaves the colour rows and the effect as they are. The
    // implementations below count presets from 1, so 0 is refused.
    virtual bool PresetColors(int n, uint32_t& first, uint32_t& second) const = 0;
    // Finds the two targets by position, not by id: the first two colour rows below the pop-up. A
    // panel table must therefore keep its preset pop-up above the colours it controls, in the
    // order first, second.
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
        // Both rows must exist before either is touched, so a preset is never applied by half.
        if (found < 2)
            return;
        this->Rows().SetValueAt(colours[0], int(first));
        this->Rows().SetValueAt(colours[1], int(second));
        // Both rows go into one WriteRows call, which keeps the preset a single commit.
        this->WriteRows({colours[0], colours[1]});
    }
};

// Supplies the preset colours from a table. The scan for the colour rows and the writing are
// inherited.
class CZEDuotoneHooked : public CZEColorPresetHooked<CZEBaseAdjust> {
public:
    using CZEColorPresetHooked::CZEColorPresetHooked;

protected:
    bool PresetColors(int n, uint32_t& first, uint32_t& second) const override
    {
        // Presets are numbered from 1 while the table is indexed from 0, so n = 1 reads entry 0.
        // The range test has to come first because n is used directly as an index.
        if (n < 1 || n > ZE_DUOTONE_PRESET_COUNT)
            return false;
        first = kZEDuotonePresets[n - 1].first;
        second = kZEDuotonePresets[n - 1].second;
        return true;
    }
};

// The masks: the gradient presets give the outline's two colours, and the
// outline's controls are for a thickness above 0 only; a rotation row is
// the frame's shape, turned on the player by its handle (a turn past 360
// counts back from -360).
class CZEOutlineMaskHooked : public CZEColorPresetHooked<CZERectFrameBaseAdjust> {
public:
    using CZEColorPresetHooked::CZEColorPresetHooked;

    // The rotation handle on the player is offered only when the panel's table has a rotation row,
    // and the angle starts again from 0. Both are set after the inherited reset, so these values
    // are the ones that stay.
    void ResetExtraDefaults() override
    {
        CZEColorPresetHooked::ResetExtraDefaults();
        m_bRotationHandle = RotationRow() >= 0 ? 1 : 0;
        m_nShapeValue = 0;
    }
    // Takes the angle in m_nShapeValue into the row and the effect. A non-zero commit argument
    // also commits the write, while 0 leaves it uncommitted. The result is 0 when there is no
    // rotation row, no effect, or nothing was written.
    int ApplyFrameShape(int commit) override
    {
        const int rotation = RotationRow();
        if (rotation < 0)
            return 0;
        // Wraps only upwards: 360 becomes -360, 370 becomes 10 - 360 = -350 and 725 becomes 5 -
        // 360 = -355. Values below 360, negative ones included, pass unchanged.
        if (m_nShapeValue >= 360)
            m_nShapeValue = m_nShapeValue % 360 - 360;
        Rows().SetValueAt(rotation, m_nShapeValue);
        CZEEIFFilter* effect = GetEffectInstance(true);
        if (!effect)
            return 0;
        const int done = Rows().WriteRow(effect, rotation, Keys(0));
        if (done && commit)
            CZEBaseAdjust::Commit(effect);
        return done;
    }
    // The display half of ApplyFrameShape: the row takes the current angle and the effect is not
    // written.
    void ShowFrameShape() override
    {
        if (const int rotation = RotationRow(); rotation >= 0)
            Rows().SetValueAt(rotation, m_nShapeValue);
    }
    // An edit of the rotation row has to reach the frame's shape as well, so after the normal
    // handling the new angle is copied to m_nShapeValue and committed through CommitFrameShape.
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const int rotation = RotationRow();
        // The sender is identified before the inherited handler deals with the notification; the
        // row is read after it.
        const bool turned = rotation >= 0 && SenderOf(code, lParam) == Rows().WindowAt(rotation);
        const ui::LRESULT result = CZEColorPresetHooked::OnCtrlNotify(code, lParam);
        if (turned) {
            m_nShapeValue = Rows().ValueAt(rotation);
            CommitFrameShape();
        }
        return result;
    }

protected:
    // The rotation row is found by its kind and label 6047, as the masks do not look it up by a
    // parameter id. The result is -1 for a mask without rotation, which the callers test for.
    int RotationRow()
    {
        for (int i = 0; i < Rows().Count(); ++i)
            if (Rows().RowAt(i).kind == ZE_ADJ_VALUE && Rows().RowAt(i).label == 6047)
                return i;
        return -1;
    }
    bool PresetColors(int n, uint32_t& first, uint32_t& second) const override
    {
        // The 60 gradient presets map to consecutive ids: n = 1 asks for 1204 and n = 60 for 1263.
        // Anything outside the range, including 0 for no choice, is refused before the lookup.
        if (n < 1 || n > 60)
            return false;
        ZE_GetGradient2Preset(1204 + n - 1, first, second);
        return true;
    }
    // Does two separate things: keeps m_nShapeValue equal to the rotation row, then enables or
    // disables the outline controls. The angle comes first so that it is also copied for effect
    // 123, which leaves early.
    void Follow() override
    {
        if (const int rotation = RotationRow(); Live(rotation))
            m_nShapeValue = Rows().ValueAt(rotation);
        // The circle's outline group stays usable at thickness 0.
        if (GetEffectIndex() == 123)
            return;
        // The thickness row is identified by label 6940. The scan does not stop at a match, so the
        // last such row counts, and -1 remains if there is none.
        int thickness = -1;
        for (int i = 0; i < Rows().Count(); ++i)
            if (Rows().RowAt(i).label == 6940)
                thickness = i;
        if (!Live(thickness))
            return;
        const bool outline = Rows().ValueAt(thickness) > 0;
        // The outline group is taken to be what follows the thickness row. Only pop-ups and
        // colours there are switched; rows of other kinds keep their state, and so does everything
        // above.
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

    // Catches value edits that arrive as notifications. Choices made in the combo boxes come
    // through WindowProc and are treated there.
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
    // Resets both the remembered preset and the combo. The remembered number is cleared even if
    // the panel has no preset row, and the row is set only when it shows something other than 0.
    void ClearPresetChoice()
    {
        const int row = PresetRow();
        m_nPreset = 0;
        if (row >= 0 && Rows().ValueAt(row) != 0)
            Rows().SetValueAt(row, 0);
    }
    // Separates the preset list from the other combos by control id. The preset list is fully
    // handled here, whereas the three listed ids first get their normal handling and then forget
    // the preset, because they change a value that a preset sets.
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
    // Runs after the combo already shows the new choice, so a refusal has to put the old one back.
    // Otherwise the preset is spread over the rows and the whole panel is applied once.
    void OnPresetChosen()
    {
        const int row = PresetRow();
        if (row < 0)
            return;
        const int chosen = Rows().ValueAt(row);
        if (InKeyFrameMode()) {
            ZE_MessageBoxOKById(7348, GetSafeHwnd());
            // m_nPreset still holds the last accepted choice at this point, which is why it is
            // updated only after the key-frame test.
            Rows().SetValueAt(row, m_nPreset);
            return;
        }
        // Recorded before the range test, so picking 0 is remembered as having no preset while the
        // current values stay as they are.
        m_nPreset = chosen;
        if (chosen < 1 || chosen > ZE_FRACTAL_PRESET_COUNT)
            return;
        const SZE_FRACTAL_PRESET& preset = kZEFractalPresets[chosen - 1];
        // The fields are paired with parameter ids here. Parameter 110 is not part of the preset
        // record and is set to 0 by every preset.
        const std::pair<int, int> choices[] = {{100, preset.fractal}, {101, preset.noise}, {102, preset.overflow},
                                               {113, preset.blend}, {110, 0}};
        for (const auto& [id, v] : choices)
            Rows().SetValueAt(RowOf(id), v);
        // The ids follow the order of the preset's values array and are not ascending, so the two
        // lists must be changed together. For the first preset, k = 0 puts contrast 70 into row
        // 103 and k = 7 puts 50, a complexity of 5.0 in tenths, into row 112.
        static constexpr int kValueIds[13] = {103, 104, 105, 106, 107, 116, 117, 112, 108, 109, 115, 111, 114};
        for (int k = 0; k < 13; ++k)
            Rows().SetValueAt(RowOf(kValueIds[k]), preset.values[k]);
        Rows().SetValueAt(RowOf(118), int(preset.first));
        Rows().SetValueAt(RowOf(119), int(preset.second));
        Rows().Refresh(CanEditAtFrame());
        // Called once after every row has its new value, so the effect does not receive a mixture
        // of the old settings and the preset.
        ApplyAllValues();
    }
    // The last accepted preset, counted from 1, or 0 for none. A choice refused in key-frame mode
    // is reverted to this.
    int m_nPreset = 0;
};

// ---- Colour balance --------------------------------------------------------

// The tone tabs: the three balance rows of the shown tone share three
// places; a reset or a reload shows the midtones.
class CZEColorBalanceHooked : public CZEFollowingAdjust<CZEBaseAdjust> {
public:
    using CZEFollowingAdjust::CZEFollowingAdjust;

    // The tab is set before the inherited reload, so the midtones (index 1) are already selected
    // when the rows are filled again.
    void ReloadValues(int rebind, int frame) override
    {
        if (const int tab = RowOf(-1, ZE_ADJ_TAB); tab >= 0)
            Rows().SetValueAt(tab, 1);
        CZEFollowingAdjust::ReloadValues(rebind, frame);
    }
    // The inherited layout runs first and places everything in a plain column; the tab, the nine
    // balance rows and the check box are then moved. At scale 1 the tab lies at 20 to 52, the
    // three places start at 68, 102 and 136, the check box at 170, and the total height becomes
    // 206.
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
            // The rows of one place are k, k + 3 and k + 6 from id 100, so the second place holds
            // 101, 104 and 107. They get the same rectangle, and Follow decides which one is
            // visible.
            for (int tone = 0; tone < 3; ++tone)
                if (const int row = RowOf(100 + 3 * tone + k); Live(row))
                    Rows().WindowAt(row)->MoveWindow(0, y, width, ZE_ScaleInt(18), ui::TRUE);
            y += ZE_ScaleInt(18);
        }
        y += ZE_ScaleInt(16);
        gdi::RECT r{0, y, width, y + ZE_ScaleInt(20)};
        ZE_PlaceLabeledCtrlInRow(Rows().WindowAt(check), &r, ZE_ROW_CHECKBOX, 7373, false);
        // Replaces the height computed by the inherited layout, which counted the nine rows one
        // below another.
        m_nTotalHeight = y + ZE_ScaleInt(20) + ZE_ScaleInt(16);
    }

protected:
    void Follow() override
    {
        const int tab = RowOf(-1, ZE_ADJ_TAB);
        if (!Live(tab))
            return;
        // Clamping makes sure that one of the three tones is shown whatever value the tab row
        // holds.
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

    // The default length is derived from the project's frame rate, which is known only at run time
    // and so cannot come from the row table. Without an engine the rate is 0, and the default set
    // by the inherited reset stays.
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
        // The rate is cut to whole frames: 25 gives 25, while 29.97 would give 29.
        if (rate > 0)
            Rows().SetValueAt(row, int(rate));
    }
    // The order matters: the button learns its maximum first, the inherited reload then fills the
    // row under that limit, and the comparison with the stored value comes last.
    void ReloadValues(int rebind, int frame) override
    {
        const int row = RowOf(8, ZE_ADJ_TIME);
        CZEEIFFilter* effect = GetEffectInstance(rebind != 0);
        CVXIFFilter* filter = effect ? effect->GetFilter() : nullptr;
        if (row >= 0 && filter) {
            int in = 0, out = 0;
            filter->GetSection(&in, &out);
            // An out point before the in point gives a maximum of 0 instead of a negative one.
            Control<CZETimeButton>(row)->SetMaxFrame(std::max(0, out - in));
        }
        CZEFollowingAdjust::ReloadValues(rebind, frame);
        // A length past the section shows the section's and is stored so:
        // the fade never outlasts its clip.
        int32_t stored = 0;
        // The raw parameter is read again to detect that the row shows something else. With a
        // section of 40 frames and a stored length of 60, the row shows 40, and 40 is written and
        // committed. If both agree there is no write, so an ordinary reload causes no commit.
        if (row >= 0 && filter && filter->GetValue(8, &stored) && stored != Rows().ValueAt(row) &&
            Rows().WriteRow(effect, row, Keys(0)))
            CZEBaseAdjust::Commit(effect);
    }
};

// ---- Colorama --------------------------------------------------------------

// The stops: the count spreads the positions and enables the stops in use
// (the first and the last position fixed, the last at 100); a ready-made
// map fills the stops in one step; a stop or count edit forgets the map.
class CZEColoramaHooked : public CZEFollowingAdjust<CZEBaseAdjust> {
public:
    using CZEFollowingAdjust::CZEFollowingAdjust;

    // A change of the stop count is handled completely here, since it alters many rows: the
    // positions are spread, the controls updated, the map forgotten, and everything is applied
    // once. Other senders take the inherited path.
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const void* sender = SenderOf(code, lParam);
        const int count = RowOf(100), opacity = RowOf(104);
        if (sender && count >= 0 && sender == Rows().WindowAt(count)) {
            CZENotifyRecord record(lParam);
            SpreadStopPositions();
            Follow();
            ClearMap();
            ApplyAllValues();
            return 0;
        }
        // The opacity is not part of a map's stops, so changing it keeps the chosen map. Any other
        // sender that reaches this point counts as a stop edit.
        const bool stop = sender && opacity >= 0 && sender != Rows().WindowAt(opacity);
        const ui::LRESULT result = CZEFollowingAdjust::OnCtrlNotify(code, lParam);
        if (stop)
            ClearMap();
        return result;
    }
    void ResetExtraDefaults() override
    {
        CZEFollowingAdjust::ResetExtraDefaults();
        m_nMap = 0;
    }

protected:
    static constexpr int kMapList = 11274;
    // The clamp guards the code that uses the result: it indexes the spread table, and it is added
    // to the first ids of the ten stop rows.
    int Count() { return std::clamp(Rows().ValueAt(RowOf(100)), 2, 10); }
    void ClearMap()
    {
        m_nMap = 0;
        if (const int map = RowOf(-1, ZE_ADJ_COMBO); map >= 0 && Rows().ValueAt(map) != 0)
            Rows().SetValueAt(map, 0);
    }
    // Puts the stops in use at even distances, rounded to whole numbers. Four stops get 0, 33, 66
    // and 100. The rows beyond the count keep their positions.
    void SpreadStopPositions()
    {
        // Indexed by the stop count itself, so the entries for 0, 1 and 2 are empty fillers.
        static constexpr int kSpread[11][10] = {
            {}, {}, {}, {0, 50, 100}, {0, 33, 66, 100}, {0, 25, 50, 75, 100}, {0, 20, 40, 60, 80, 100},
            {0, 16, 33, 50, 66, 83, 100}, {0, 14, 28, 42, 57, 71, 85, 100}, {0, 13, 25, 38, 50, 63, 75, 88, 100},
            {0, 11, 22, 33, 44, 55, 66, 77, 88, 100}};
        const int n = Count();
        // Two stops have no inner position to spread; Follow, called next, puts the second one at
        // 100.
        if (n < 3)
            return;
        for (int i = 0; i < n; ++i)
            Rows().SetValueAt(RowOf(105 + i), kSpread[n][i]);
    }
    // With n = 4 the colours of stops 0 to 3 are enabled, but only the positions of stops 1 and 2,
    // as the outer two are fixed.
    void Follow() override
    {
        // Tests the count row and the last colour row, id 124, to stand for the whole set. The ids
        // 105 to 123 in between are used without a test of their own, so a table must have the
        // complete set.
        if (!Live(RowOf(100)) || !Live(RowOf(124)))
            return;
        const int n = Count();
        for (int i = 0; i < 10; ++i) {
            Control<CZEColorCtrlWnd>(RowOf(115 + i))->EnableControl(i < n);
            Control<CZECommonCtrlWnd>(RowOf(105 + i))->EnableControl(i >= 1 && i < n - 1);
        }
        // Moves the last stop in use to the end: with n = 4 that is row 108. With ten stops the
        // last position is left as it is.
        if (n < 10)
            Rows().SetValueAt(RowOf(105 + n - 1), 100);
    }
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        if (message == ui::WM_COMMAND && ui::LOWORD(wParam) == kMapList &&
            ui::HIWORD(wParam) == ui::kit::CBN_SELCHANGE) {
            OnColorMapChosen();
            return 0;
        }
        return CZEFollowingAdjust::WindowProc(message, wParam, lParam);
    }
    // Copies a map into the rows and applies the whole panel once. Choosing 0 leaves the stops
    // alone, but still sets the opacity and applies.
    void OnColorMapChosen()
    {
        const int map = RowOf(-1, ZE_ADJ_COMBO);
        const int chosen = map >= 0 ? Rows().ValueAt(map) : 0;
        // Picking the map that is already active does nothing, so an opacity changed since then
        // survives.
        if (chosen == m_nMap)
            return;
        m_nMap = chosen;
        Rows().SetValueAt(RowOf(104), 100);
        if (chosen >= 1 && chosen <= ZE_COLORAMA_MAP_COUNT) {
            const SZE_COLORAMA_MAP& entry = kZEColoramaMaps[chosen - 1];
            Rows().SetValueAt(RowOf(100), entry.count);
            for (int i = 0; i < entry.count; ++i) {
                Rows().SetValueAt(RowOf(105 + i), entry.positions[i]);
                Rows().SetValueAt(RowOf(115 + i), int(entry.colours[i]));
            }
            // The count row has just changed, so the enabled state must be brought up to date
            // before the values are applied.
            Follow();
        }
        ApplyAllValues();
    }
    // The map the stops currently come from, counted from 1, or 0 once a stop or the count has
    // been edited.
    int m_nMap = 0;
};

// ---- Square frames ---------------------------------------------------------

// The frame over the player of the panels that keep a square without a
// frame base: its position is the position pair (parameter 14), its width
// and height both the size row over its scale; a drag on the player writes
// the size (then reads the position the effect moved) or the position.
class CZESquareFrameAdjust : public CZEFollowingAdjust<CZEBaseAdjust> {
public:
    using CZEFollowingAdjust::CZEFollowingAdjust;

    // Describes the frame in a new record built from the rows and hands it over. The row test
    // comes before the allocation, so the early return leaves nothing behind.
    int AttachPreviewFrame() override
    {
        const int pair = RowOf(14, ZE_ADJ_PAIR), size = SizeRow();
        if (pair < 0 || size < 0)
            return 0;
        auto* info = new CZERectFrameInfo;
        info->m_nStyle = uint8_t(Style() | (Locked() ? ZE_RECT_FRAME_CENTRED : 0));
        // Marks several parts as changed at once. The mask includes the bits used below: 0x02 for
        // the position, 0x04 for the size and 0x10 for the centred style.
        info->m_nChanged = 0x1E;
        info->m_nChanged2 = 0;
        info->m_nValue = 0;
        info->m_nValue2 = -1;
        info->m_nPlacement = 0;
        info->m_pOwner = GetEffectInstance(false);
        info->m_position[0] = ZE_AdjustFromPerMille(Rows().ValueAt(pair, 0));
        info->m_position[1] = ZE_AdjustFromPerMille(Rows().ValueAt(pair, 1));
        info->m_size[0] = info->m_size[1] = Side();
        info->m_fFactor = GetEffectIndex() == 203 ? 5.0f : GetEffectIndex() == 95 ? 0.0f : 1.0f;
        if (GetEffectIndex() == 95)
            info->m_nValue2 = 1; // the crop's frame, as its reader expects
        return CreatePreviewFrame(info); // it owns the record, or deletes it
    }
    // Takes a drag on the player into the rows and the effect. The changed bits tell which part
    // moved, and a non-zero result means that something was written.
    int OnPreviewFrameChanged(CZEObjFrameData* frame) override
    {
        CZERectFrameInfo* info = RectOf(frame);
        const int pair = RowOf(14, ZE_ADJ_PAIR), size = SizeRow();
        CZEEIFFilter* effect = GetEffectInstance(true);
        if (!info || pair < 0 || size < 0 || !effect)
            return 0;
        int written = 0;
        if (info->m_nChanged & 0x04) {
            // The width only: the square keeps its sides equal.
            Rows().SetValueAt(size, ZE_AdjustTruncScaled(info->m_size[0], float(Scale())));
            written = Rows().WriteRow(effect, size, Keys(0));
        }
        if (info->m_nChanged & 0x02) {
            Rows().SetValueAt(pair, ZE_AdjustToPerMille(info->m_position[0]), ZE_AdjustToPerMille(info->m_position[1]));
            // When size and position both changed, the position from the frame is written after
            // the size and wins, so nothing needs to be read back. The earlier size write still
            // counts in the result.
            return Rows().WriteRow(effect, pair, Keys(0)) || written;
        }
        // With a new size alone, the effect may have shifted the position itself, so the pair
        // takes the effect's value.
        if (written)
            ReadBackPosition(effect);
        return written;
    }
    // Handles the same side effect for an edit in the panel: once the size has been written by the
    // inherited handler, the position is read back and Follow moves the frame on the player.
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const int size = SizeRow();
        const bool resized = size >= 0 && SenderOf(code, lParam) == Rows().WindowAt(size);
        const ui::LRESULT result = CZEFollowingAdjust::OnCtrlNotify(code, lParam);
        // With the centre locked the effect moved the corner.
        if (resized && Locked())
            if (CZEEIFFilter* effect = GetEffectInstance(false)) {
                ReadBackPosition(effect);
                Follow();
            }
        return result;
    }

protected:
    // The kind is tested before the cast because a frame's record can be of another type. A null
    // frame, a missing record and another kind all give null.
    static CZERectFrameInfo* RectOf(CZEObjFrameData* frame)
    {
        return frame && frame->m_pInfo && frame->m_pInfo->GetFrameKind() == 2
                   ? static_cast<CZERectFrameInfo*>(frame->m_pInfo)
                   : nullptr;
    }
    // The size row and its scale: the chroma keys' (100), the sector's and
    // the crop's (16) in thousandths, the warp's (101) in hundredths.
    int SizeRow()
    {
        const int index = GetEffectIndex();
        return RowOf(index == 202 ? 101 : index == 203 || index == 95 ? 16 : 100, ZE_ADJ_VALUE);
    }
    // Must stay in step with the row that SizeRow picks. A side of 0.25 is the row value 250 in
    // thousandths, but 25 for effect 202, which counts in hundredths.
    int Scale() const { return GetEffectIndex() == 202 ? 100 : 1000; }
    float Side() { return float(Rows().ValueAt(SizeRow())) / float(Scale()); }
    uint8_t Style() const
    {
        const int index = GetEffectIndex();
        // The style bits have 0x0D (13) in common; effects 202 and 95 add 0x20, and 203 adds 0x40.
        // The centred flag is not included, since it depends on the lock and is added by the
        // caller.
        return index == 202 || index == 95 ? 0x2D : index == 203 ? 0x4D : 13;
    }
    // A panel without the lock row counts as unlocked.
    bool Locked()
    {
        const int lock = RowOf(13, ZE_ADJ_CHECK);
        return lock >= 0 && Rows().ValueAt(lock) != 0;
    }
    // The size moved the corner while the centre is locked: show it.
    void ReadBackPosition(CZEEIFFilter* effect)
    {
        const int pair = RowOf(14, ZE_ADJ_PAIR);
        float at[2] = {0, 0};
        CVXIFFilter* filter = effect ? effect->GetFilter() : nullptr;
        const SZE_ADJUST_KEYS keys = Keys(0);
        // In key mode the position is read at the frame being edited, otherwise the plain value is
        // taken. If the read fails, the row keeps what it shows. Nothing is written to the effect
        // here.
        if (pair < 0 || !filter ||
            !(keys.keyMode ? filter->GetKeyFrameValue(14, keys.frame, at) : filter->GetValue(14, at)))
            return;
        Rows().SetValueAt(pair, ZE_AdjustToPerMille(at[0]), ZE_AdjustToPerMille(at[1]));
    }
    // The frame follows the rows.
    void Follow() override
    {
        // Pushes the rows to the frame on the player, the reverse direction of
        // OnPreviewFrameChanged. It does nothing while the current frame is not a rectangle.
        CZEObjFrameData* frame = GetPreviewFrameInfo();
        CZERectFrameInfo* info = RectOf(frame);
        const int pair = RowOf(14, ZE_ADJ_PAIR);
        if (!info || pair < 0 || SizeRow() < 0)
            return;
        const bool locked = Locked();
        // The style is touched only when the lock really changed, so the style bit 0x10 is not
        // raised by each value edit.
        if (bool(info->m_nStyle & ZE_RECT_FRAME_CENTRED) != locked) {
            info->m_nStyle = uint8_t(locked ? info->m_nStyle | ZE_RECT_FRAME_CENTRED
                                            : info->m_nStyle & ~ZE_RECT_FRAME_CENTRED);
            info->m_nChanged |= 0x10;
            info->m_nChanged2 |= 0x10;
        }
        info->m_position[0] = ZE_AdjustFromPerMille(Rows().ValueAt(pair, 0));
        info->m_position[1] = ZE_AdjustFromPerMille(Rows().ValueAt(pair, 1));
        info->m_size[0] = info->m_size[1] = Side();
        // Added to the existing bits, so a style change marked just above is reported in the same
        // notification.
        info->m_nChanged |= 0x02 | 0x04;
        NotifyEffectChange(frame, ZE_ADJ_FRAME_MOVED);
    }
};

// ---- Chroma keys -----------------------------------------------------------

// The eyedropper: the key colour is picked anywhere on the screen, the
// effect showing its pick mode while the user picks.
class CZEChromakeyHooked : public CZESquareFrameAdjust {
public:
    using CZESquareFrameAdjust::CZESquareFrameAdjust;

    // The command id of the eyedropper button, used to create it and to recognise its click in
    // WM_COMMAND.
    static constexpr ui::UINT kEyedropper = 10905;
    // The pick-mode and key-colour parameters of the two effects.
    int PickModeId() const { return GetEffectIndex() == 78 ? 103 : 102; }
    int KeyColorId() const { return GetEffectIndex() == 78 ? 104 : 103; }

    // A reset while the player edits this frame puts it at the top-left
    // corner of the clip's picture fitted into the preview.
    void ResetToDefaults() override
    {
        // The fitted position has to follow the defaults, or they would overwrite it, and has to
        // precede the refresh and the write so that both use it.
        ResetExtraDefaults();
        FitDefaultPosition();
        RefreshControls();
        WriteAll();
    }
    // The fitted picture's corner into the position pair; nothing while the
    // player edits another frame or a size is unknown or empty (no division
    // by nothing).
    void FitDefaultPosition()
    {
        CZEObjFrameData* frame = GetPreviewFrameInfo();
        CZEClipMgr* manager = ZE_GetClipMgr();
        CVXInterface* engine = manager ? manager->Engine() : nullptr;
        const int pair = RowOf(14, ZE_ADJ_PAIR);
        if (!frame || !engine || pair < 0)
            return;
        int preview[2] = {0, 0}, isExport = 0;
        engine->GetPreviewSize(preview, &isExport);
        const int W = std::abs(preview[0]), H = std::abs(preview[1]);
        const int w = std::abs(frame->m_unitSize.cx), h = std::abs(frame->m_unitSize.cy);
        // The raw unit sizes are compared with -1 because the absolute value would turn that mark
        // into a valid size of 1.
        if (W == 0 || H == 0 || w == 0 || h == 0 || frame->m_unitSize.cx == -1 || frame->m_unitSize.cy == -1)
            return;
        // The smaller of the two ratios fits the picture wholly into the preview. A 1280 by 720
        // preview with a 640 by 480 picture gives rx = 2 and ry = 1.5, so s = 1.5 and the fitted
        // picture is 960 by 720. Its corner is at x = (640 - 480) / 1280 = 0.125 and y = 0.
        const double rx = double(W) / double(w), ry = double(H) / double(h);
        double s = ry;
        int fh = 0;
        if (ry > rx) {
            s = rx;
            // When the width limits the fit, the truncated height is raised by one. A 1280 by 640
            // picture in a 640 by 480 preview gives s = 0.5 and a height of 321.
            fh = int(double(h) * s) + 1;
        } else {
            fh = int(double(h) * s);
        }
        const int fw = int(double(w) * s);
        const float x = float(W / 2 - fw / 2) / float(W), y = float(H / 2 - fh / 2) / float(H);
        Rows().SetValueAt(pair, ZE_AdjustToPerMille(x), ZE_AdjustToPerMille(y));
    }

    // The eyedropper belongs to no row, so the inherited layout does not place it. At scale 1 its
    // top is 16 + (30 - 24) / 2 = 19.
    void LayoutControls(int width, int height) override
    {
        CZEFollowingAdjust::LayoutControls(width, height);
        const int colour = RowOf(KeyColorId(), ZE_ADJ_COLOR);
        if (!m_eyedropper.GetSafeHwnd() || !Live(colour))
            return;
        // Right of the colour button, centred on its 30-high row.
        const int x = m_nLabelColumnWidth + ZE_ScaleInt(59) + ZE_ScaleInt(16);
        const int y = ZE_ScaleInt(16) + (ZE_ScaleInt(30) - ZE_ScaleInt(24)) / 2;
        m_eyedropper.MoveWindow(x, y, ZE_ScaleInt(24), ZE_ScaleInt(24), ui::TRUE);
    }
    // The button is cut out of the clip region after the labels are drawn, so later painting into
    // the same device context leaves it intact.
    void PaintLabels(gdi::Dc* dc) override
    {
        CZEFollowingAdjust::PaintLabels(dc);
        if (m_eyedropper.GetSafeHwnd())
            ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, m_eyedropper.GetSafeHwnd());
    }
    // Writes the pick-mode parameter straight to the filter because no row stands for it, and
    // commits at once. Without an effect or filter nothing happens.
    void SetPickMode(int on)
    {
        CZEEIFFilter* effect = GetEffectInstance(true);
        if (!effect || !effect->GetFilter())
            return;
        const int32_t mode = on;
        effect->GetFilter()->SetValue(PickModeId(), &mode);
        CZEBaseAdjust::Commit(effect);
    }
    // The shared screen pick, the effect in pick mode while it runs: a left
    // press takes the colour; Esc, Enter, another button, the
    // application's deactivation, the panel's end and a quit end it
    // keeping the colour.
    void RunPicker()
    {
        // The panel keeps receiving messages during the pick, so a second click on the eyedropper
        // could start another one; the flag turns it away.
        if (m_nPicking)
            return;
        m_nPicking = 1;
        SetPickMode(1);
        // A local copy, so it can still be asked after the panel object is gone. It expires when
        // the panel resets m_alive in WM_DESTROY or in its destructor.
        const std::weak_ptr<void> alive = m_alive;
        const SZE_SCREEN_PICK pick = ZE_RunScreenPick(this, alive);
        if (pick.panelGone || alive.expired())
            return; // the panel went while it ran: nothing of it is left to touch
        m_nPicking = 0;
        const int colour = RowOf(KeyColorId(), ZE_ADJ_COLOR);
        if (pick.colour && colour >= 0)
            if (CZEEIFFilter* effect = GetEffectInstance(true)) {
                // The commit follows with the pick mode's end.
                Rows().SetValueAt(colour, int(*pick.colour & 0x00FFFFFFu));
                // Only written here. SetPickMode(0) below makes the commit, so the colour and the
                // end of the pick mode belong to one step.
                Rows().WriteRow(effect, colour, Keys(0));
            }
        SetPickMode(0);
        if (!pick.quit)
            if (ui::HWND main = ZE_GetMainWindow())
                ui::SetForegroundWindow(main);
    }

    ~CZEChromakeyHooked() override { m_alive.reset(); }

    int m_nPicking = 0;
    CZEImageButton m_eyedropper;

private:
    // A token without content of interest: the panel is its sole owner, and its release tells a
    // running pick that the panel has ended.
    std::shared_ptr<void> m_alive = std::make_shared<int>(0);

protected:
    // Creates the eyedropper with the panel, starts the pick on its click and cleans up on
    // destruction. Everything else goes to the inherited procedure.
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        switch (message) {
        case ui::WM_CREATE: {
            const ui::LRESULT result = CZEFollowingAdjust::WindowProc(message, wParam, lParam);
            // A result of -1 from WM_CREATE makes window creation fail, so it is passed on, and a
            // button that cannot be created ends the same way.
            if (result == -1)
                return -1;
            m_eyedropper.SetImages(2096, 2097, 2100, 2098, 2099);
            const ui::RECT none{};
            if (!m_eyedropper.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE, none, this, kEyedropper))
                return -1;
            return result;
        }
        case ui::WM_COMMAND:
            if (ui::LOWORD(wParam) == kEyedropper) {
                RunPicker();
                return 0;
            }
            break;
        case ui::WM_DESTROY:
            // The closed panel ends a running pick and leaves the pick mode off.
            m_alive.reset();
            if (CZEEIFFilter* effect = GetEffectInstance(false); effect && effect->GetFilter()) {
                int32_t mode = 0;
                // The mode is read first, so closing a panel that is not picking writes and
                // commits nothing.
                if (effect->GetFilter()->GetValue(PickModeId(), &mode) && mode != 0) {
                    const int32_t off = 0;
                    effect->GetFilter()->SetValue(PickModeId(), &off);
                    CZEBaseAdjust::Commit(effect);
                }
            }
            break;
        default: break;
        }
        return CZEFollowingAdjust::WindowProc(message, wParam, lParam);
    }
};

// ---- Four-point crops ------------------------------------------------------

// The offset pair moves the four points together by its change since the
// last: all four written, one commit.
class CZEOffsetPointsHooked : public CZEFollowingAdjust<CZEPolyFrameBaseAdjust> {
public:
    using CZEFollowingAdjust::CZEFollowingAdjust;

    // The pair and the remembered offset are cleared together. If only one were, the next edit
    // would move the points by a false difference.
    void ResetExtraDefaults() override
    {
        CZEFollowingAdjust::ResetExtraDefaults();
        if (const int pair = RowOf(-1, ZE_ADJ_PAIR); pair >= 0)
            Rows().SetValueAt(pair, 0, 0);
        m_offset = SZE_FPOINT{0, 0};
    }
    // Only the offset pair is treated here; the null test keeps a notification without a sender on
    // the inherited path.
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const int pair = RowOf(-1, ZE_ADJ_PAIR);
        if (pair < 0 || !SenderOf(code, lParam) || SenderOf(code, lParam) != Rows().WindowAt(pair))
            return CZEFollowingAdjust::OnCtrlNotify(code, lParam);
        CZENotifyRecord record(lParam);
        CZEEIFFilter* effect = GetEffectInstance(true);
        // Leaves before m_offset is updated, so the movement not applied now is still contained in
        // the next difference.
        if (!effect)
            return 0;
        const SZE_FPOINT now{ZE_AdjustFromPerMille(Rows().ValueAt(pair, 0)), ZE_AdjustFromPerMille(Rows().ValueAt(pair, 1))};
        // The pair holds a total offset, while the points have already taken part of it. Going
        // from 20 to 50 per mille moves them by 0.03, and going back to 0 moves them by -0.05.
        const float dx = now.x - m_offset.x, dy = now.y - m_offset.y;
        m_offset = now;
        for (int i = 0; i < 4; ++i) {
            const SZE_FPOINT moved{m_points[size_t(i)].x + dx, m_points[size_t(i)].y + dy};
            // The last argument 0 leaves the commit to the single call after the loop.
            ApplyPoint(i, moved, 0);
        }
        CZEBaseAdjust::Commit(effect);
        for (int i = 0; i < 4; ++i)
            CommitPoint(i);
        RefreshControls();
        return 0;
    }

private:
    // The offset already contained in the points, as a fraction and not in per mille.
    SZE_FPOINT m_offset{0, 0};
};

// ---- Centring --------------------------------------------------------------

// A square frame of the shorter picture side (circular sector) or a crop of
// one scale (crop scale) centred across or down the preview by the two
// buttons of a centring bar beside the position pair.
class CZECentringHooked : public CZESquareFrameAdjust {
public:
    using CZESquareFrameAdjust::CZESquareFrameAdjust;

    // Centres across (0) or down (1); false when nothing was written.
    bool Centre(int which)
    {
        const int pair = RowOf(14, ZE_ADJ_PAIR), size = SizeRow();
        CZEClipMgr* manager = ZE_GetClipMgr();
        CVXInterface* engine = manager ? manager->Engine() : nullptr;
        if (pair < 0 || size < 0 || !engine || (which != 0 && which != 1))
            return false;
        int preview[2] = {0, 0}, isExport = 0;
        engine->GetPreviewSize(preview, &isExport);
        // The direction doubles as the index into the preview size, 0 for width and 1 for height,
        // which is why it is checked above.
        const int length = preview[which];
        if (length <= 0)
            return false; // no preview: nothing to centre on
        const float scale = float(Rows().ValueAt(size)) / float(Scale());
        // The sector's side is the shorter preview side's part; the crop's
        // the side's own.
        const int side = GetEffectIndex() == 203 ? std::min(preview[0], preview[1]) : length;
        // For the sector at size 500 in a 1280 by 720 preview, the side is 720 and the extent 360.
        // Centring across gives (640 - 180) / 1280 = 0.359, and down gives (360 - 180) / 720 =
        // 0.25. The crop at the same size measures each direction by itself and gets 0.25 in both.
        const int extent = int(scale * float(side));
        const float at = float(length / 2 - extent / 2) / float(length);
        const int x = Rows().ValueAt(pair, 0), y = Rows().ValueAt(pair, 1);
        const int moved = ZE_AdjustToPerMille(at);
        // The other coordinate is passed through unchanged, so one button never disturbs the other
        // direction.
        Rows().SetValueAt(pair, which == 0 ? moved : x, which == 0 ? y : moved);
        CZEEIFFilter* effect = GetEffectInstance(true);
        if (!effect || !Rows().WriteRow(effect, pair, Keys(0)))
            return false;
        CZEBaseAdjust::Commit(effect);
        return true;
    }
    // The bar is a member and not a row, so it is recognised by its address. If its record holds
    // no direction, Read gives -1, which Centre refuses; Follow then brings the frame to the rows
    // in either case.
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        if (SenderOf(code, lParam) == &m_bar) {
            CZENotifyRecord record(lParam);
            Centre(record.Read<int32_t>(-1));
            Follow();
            return 0;
        }
        return CZESquareFrameAdjust::OnCtrlNotify(code, lParam);
    }
    void LayoutControls(int width, int height) override
    {
        // The bar is placed relative to the pair, so the inherited layout must have moved the pair
        // first.
        CZEFollowingAdjust::LayoutControls(width, height);
        const int pair = RowOf(14, ZE_ADJ_PAIR);
        if (!m_bar.GetSafeHwnd() || !Live(pair))
            return;
        ui::RECT r{};
        Rows().WindowAt(pair)->GetWindowRect(&r);
        ui::POINT corner{r.right, r.top};
        // GetWindowRect gives screen coordinates, while a child window is moved in the panel's
        // client coordinates.
        ScreenToClient(&corner);
        m_bar.MoveWindow(corner.x + ZE_ScaleInt(16), corner.y, ZE_ScaleInt(56), ZE_ScaleInt(20), ui::TRUE);
    }
    void PaintLabels(gdi::Dc* dc) override
    {
        CZEFollowingAdjust::PaintLabels(dc);
        if (m_bar.GetSafeHwnd())
            ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, m_bar.GetSafeHwnd());
    }

    // The centring bar, created with the panel. Its window handle is tested before use, because
    // layout and Follow may run without it.
    CZEOffsetScaleBarWnd m_bar{false};

protected:
    // Refreshing the rows does not reach the bar, so its enabled state is set here from whether
    // the current frame can be edited.
    void Follow() override
    {
        CZESquareFrameAdjust::Follow();
        if (m_bar.GetSafeHwnd())
            m_bar.EnableControl(CanEditAtFrame());
    }
    // Creates the bar once the inherited WM_CREATE handling has succeeded. Failure of either step
    // returns -1 and cancels the panel.
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        if (message == ui::WM_CREATE) {
            const ui::LRESULT result = CZEFollowingAdjust::WindowProc(message, wParam, lParam);
            if (result == -1 || !ZE_CreateZEWnd(&m_bar, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0))
                return -1;
            m_bar.m_nLabelWidth = -1;
            return result;
        }
        return CZEFollowingAdjust::WindowProc(message, wParam, lParam);
    }
};

} // namespace

// Each constant pairs the function that creates the panel with a text on what it adds to the plain
// one. The classes are local to this source, so these constants are the way to reach them.
const SZE_ADJUST_HOOKS kZE4ScreenHooks{ZE_MakeHookedAdjust<CZE4ScreenHooked>,
                                       "the sub-type pictures follow the type; the slider only for some types"};
const SZE_ADJUST_HOOKS kZEBlurCollectsHooks{ZE_MakeHookedAdjust<CZEBlurCollectsHooked>,
                                            "the position pair only for the types that use it"};
const SZE_ADJUST_HOOKS kZEBokehBlurHooks{ZE_MakeHookedAdjust<CZEBokehBlurHooked>, "no animation option in key-frame mode"};
const SZE_ADJUST_HOOKS kZEColorBalanceHooks{ZE_MakeHookedAdjust<CZEColorBalanceHooked>, "the tone tabs show one tone's rows"};
const SZE_ADJUST_HOOKS kZEDuotoneHooks{ZE_MakeHookedAdjust<CZEDuotoneHooked>, "35 colour-pair presets"};
const SZE_ADJUST_HOOKS kZEDurationHooks{ZE_MakeHookedAdjust<CZEDurationHooked>, "the fade counts the project's frames"};
const SZE_ADJUST_HOOKS kZEFractalNoiseHooks{ZE_MakeHookedAdjust<CZEFractalNoiseHooked>,
                                            "eight presets, refused in key-frame mode"};
const SZE_ADJUST_HOOKS kZEGlowHooks{ZE_MakeHookedAdjust<CZEGlowHooked>, "the mode disables and relabels controls"};
const SZE_ADJUST_HOOKS kZEOutlineMaskHooks{ZE_MakeHookedAdjust<CZEOutlineMaskHooked>,
                                           "gradient colour presets; the outline group follows the thickness"};
const SZE_ADJUST_HOOKS kZEColoramaHooks{ZE_MakeHookedAdjust<CZEColoramaHooked>,
                                        "the stops follow their count; 39 ready-made maps"};
const SZE_ADJUST_HOOKS kZEChromakeyHooks{ZE_MakeHookedAdjust<CZEChromakeyHooked>, "the eyedropper picks the key colour"};
const SZE_ADJUST_HOOKS kZEOffsetPointsHooks{ZE_MakeHookedAdjust<CZEOffsetPointsHooked>,
                                            "an offset pair moves the four points together"};
const SZE_ADJUST_HOOKS kZECentringHooks{ZE_MakeHookedAdjust<CZECentringHooked>,
                                        "a square frame over the player, centred by a centring bar"};
