#include "ZEAdjustSecondSeriesHooks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include "VXIFFilter.h"
#include "VXInterface.h"
#include "ZEAdjustChoiceData.h"
#include "ZEAdjustCreator.h"
#include "ZEAdjustTable.h"
#include "ZEChildInput.h"
#include "ZEClipMgr.h"
#include "ZEColorButton.h"
#include "ZECommonCtrlWnd.h"
#include "ZEEIFWrappers.h"
#include "ZEGenericAdjust.h"
#include "ZEImgBtnWnd.h"
#include "ZEAdjustScreenPick.h"
#include "ZEBtnContents.h"
#include "ZEContentsPannel.h"
#include "ZEExtraMemObjData.h"
#include "ZENotify.h"
#include "ZESettingStore.h"
#include "ZEUIResources.h"
#include "ZEKeyFrmBar.h"
#include "ZEAdjustHooked.h"
#include "ZENotifyCodes.h"
#include "ZEObjFrame.h"
#include "ZEOffsetCtrls.h"
#include "ZEPopupCtrlWnd.h"
#include "ZEScale.h"
#include "ZEWnd.h"

// Named, not anonymous: the unity build joins the family files.
namespace zesecondhooks {

// ---- Rows some types use ---------------------------------------------------

// A value row used only by some of its panel's types: the row of rowId is
// enabled while the type strip of typeId holds a type in typeMask.
struct SZE_TYPE_ENABLES {
    int kind, index;
    int typeId, rowId;
    unsigned typeMask;
};
constexpr SZE_TYPE_ENABLES kTypeEnables[] = {
    {1, 182, 100, 103, 1u << 1}, // roughen edge: the intensity for type 1
    {1, 151, 100, 101, 1u << 0}, // tonemap: the white point for type 0
    {1, 151, 100, 102, 1u << 1}, // tonemap: the exposure for type 1
};

// The rule runs wherever the controls are brought up to date (a reset, a
// reload, a change), so no reset or reload greys the value in use.
class CZETypeEnablesAdjust : public CZEFollowingAdjust<CZEBaseAdjust> {
public:
    using CZEFollowingAdjust::CZEFollowingAdjust;

private:
    void Follow() override
    {
        for (const SZE_TYPE_ENABLES& rule : kTypeEnables) {
            if (rule.kind != GetEffectKind() || rule.index != GetEffectIndex())
                continue;
            const int type = RowOf(rule.typeId, ZE_ADJ_STRIP), row = RowOf(rule.rowId, ZE_ADJ_VALUE);
            if (!Live(type) || !Live(row))
                continue;
            const int value = Rows().ValueAt(type);
            const bool on = value >= 0 && value < 32 && (rule.typeMask >> value & 1u) != 0;
            static_cast<CZECommonCtrlWnd*>(Rows().WindowAt(row))->EnableControl(on);
        }
    }
};

// ---- Presets that fill rows ------------------------------------------------

// A pick on the chooser (a pop-up or a strip, bound to a parameter or to
// nothing) fills the rows of ids with preset n, n = the choice - first;
// then every row is written, one commit. The values are in the controls'
// units, one line of ids.size() per preset.
struct SZE_PRESET_FILL {
    int kind, index;
    EZE_ADJUST_CTRL chooser;
    int chooserId;
    int first;
    std::span<const int> ids;
    std::span<const int> values;
};

// Sepia's U and V by its sixteen tones.
constexpr int kSepiaIds[] = {0, 1};
constexpr int kSepiaPresets[] = {
    77, 169, 65, 162, 58, 152, 86, 146, 93, 155, 98, 151, 100, 150, 121, 145,
    98, 157, 117, 158, 142, 133, 105, 124, 143, 101, 148, 112, 123, 130, 143, 124,
};
constexpr SZE_PRESET_FILL kPresetFills[] = {
    {0, 0, ZE_ADJ_POPUP, 9, 1, kSepiaIds, kSepiaPresets},
    {1, 160, ZE_ADJ_STRIP, -1, 0, kToningIds, kToningPresets},
    {1, 68, ZE_ADJ_POPUP, 108, 1, kScreenIds, kScreenPresets},
};
static_assert(std::size(kSepiaPresets) == 16 * 2 && std::size(kToningPresets) == 6 * 10 &&
              std::size(kScreenPresets) == 36 * 2);

class CZEPresetFillAdjust : public CZEHookedAdjust<CZEBaseAdjust> {
public:
    using CZEHookedAdjust::CZEHookedAdjust;

    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const SZE_PRESET_FILL* fill = Fill();
        const int chooser = fill ? RowOf(fill->chooserId, fill->chooser) : -1;
        if (chooser < 0 || !SenderOf(code, lParam) || SenderOf(code, lParam) != Rows().WindowAt(chooser))
            return CZEHookedAdjust::OnCtrlNotify(code, lParam);
        CZENotifyRecord record(lParam);
        ApplyPreset(Rows().ValueAt(chooser) - fill->first);
        return 0;
    }
    // Preset n into its rows, then every row written, one commit; nothing
    // for a preset past the table.
    bool ApplyPreset(int n)
    {
        const SZE_PRESET_FILL* fill = Fill();
        const int width = fill ? int(fill->ids.size()) : 0;
        if (!fill || width == 0 || n < 0 || n >= int(fill->values.size()) / width)
            return false;
        for (int k = 0; k < width; ++k)
            for (int i = 0; i < Rows().Count(); ++i)
                if (Rows().RowAt(i).id == fill->ids[size_t(k)] && Rows().RowAt(i).kind == ZE_ADJ_VALUE)
                    Rows().SetValueAt(i, fill->values[size_t(n * width + k)]);
        RefreshControls();
        if (CZEEIFFilter* effect = GetEffectInstance(true)) {
            Rows().WriteAll(effect, Keys(0));
            CZEBaseAdjust::Commit(effect);
        }
        return true;
    }

private:
    const SZE_PRESET_FILL* Fill() const
    {
        for (const SZE_PRESET_FILL& fill : kPresetFills)
            if (fill.kind == GetEffectKind() && fill.index == GetEffectIndex())
                return &fill;
        return nullptr;
    }
};

// ---- Square frames without a frame base ----------------------------------

// A square over the player: its corner is the position pair (parameter 14),
// both its sides the size row over its scale (of the shorter preview side
// for the circles); a centring bar beside the pair centres it across or
// down; the lock (parameter 13) keeps its centre while it is resized, the
// effect moving the corner.
struct SZE_SQUARE_FRAME {
    int index;
    int sizeId;        // the size row's parameter
    int scale;         // the size row's units per fraction of the preview
    bool shorterSide;  // measured on the shorter preview side (a circle)
    uint8_t style;     // the frame record's kind without the lock bit
    float factor;      // the record's last float
    int pairId = 14;   // the corner pair's parameter
    int rotationId = -1; // a rotation row the frame turns with, -1 none
    bool fit = false;  // centred as the object's picture fitted to the preview
};
constexpr SZE_SQUARE_FRAME kSquareFrames[] = {
    {166, 16, 1000, true, 0x4D, 0.0f},  // magnifying glass
    {12, 16, 1000, true, 0x4D, 5.0f},   // trim-path circle
    {168, 100, 100, false, 0x2D, 1.0f}, // overlap
    {170, 103, 100, false, 0x2D, 0.0f}, // picture in picture, fixed aspect
    {162, 100, 100, false, 0x2D, 1.0f}, // wave 1
    {163, 100, 100, false, 0x2D, 1.0f}, // wave 2
    {115, 100, 100, false, 0x2D, 1.0f}, // waving flag 1
    {149, 100, 100, false, 0x2D, 1.0f}, // waving flag 2
    {2, 101, 1000, false, 0x0F, 10.0f, 102, 100, true}, // transform
};

} // namespace zesecondhooks

bool ZE_CentredFit(int previewWidth, int previewHeight, int objectWidth, int objectHeight, float size, float out[2])
{
    const int W = previewWidth, H = previewHeight;
    const int w = objectWidth == -1 ? 1 : std::abs(objectWidth), h = objectHeight == -1 ? 1 : std::abs(objectHeight);
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0 || !std::isfinite(size))
        return false;
    const double ratioW = double(W) / double(w), ratioH = double(H) / double(h);
    double k = ratioH;
    int fittedHeight = 0;
    if (ratioH > ratioW) {
        k = ratioW;
        fittedHeight = int(double(h) * k) + 1;
    } else {
        fittedHeight = int(double(h) * k);
    }
    const int fittedWidth = int(k * double(w));
    const int extentW = int(float(fittedWidth) * size), extentH = int(float(fittedHeight) * size);
    out[0] = float(W / 2 - extentW / 2) / float(W);
    out[1] = float(H / 2 - extentH / 2) / float(H);
    return true;
}

namespace zesecondhooks {

// Where a centred square's corner lies on a preview side of length pixels:
// (length / 2 - extent / 2) / length with extent = trunc(fraction x side),
// the halves integer; -1 when there is no preview to centre on.
float ZE_CentredCorner(float fraction, int length, int side)
{
    if (length <= 0 || side <= 0 || !std::isfinite(fraction))
        return -1.0f;
    const int extent = ZE_AdjustTruncScaled(fraction, float(side));
    return float(length / 2 - extent / 2) / float(length);
}

template <class Base = CZEBaseAdjust>
class CZESquareFrameAdjust : public CZEHookedAdjust<Base> {
public:
    using Hooked = CZEHookedAdjust<Base>;
    using Hooked::Hooked;

    int AttachPreviewFrame() override
    {
        const SZE_SQUARE_FRAME* square = Square();
        const int pair = this->RowOf(PairId(), ZE_ADJ_PAIR), size = SizeRow();
        if (!square || pair < 0 || size < 0)
            return 0;
        auto* info = new CZERectFrameInfo;
        CZEEIFFilter* owner = this->GetEffectInstance(false);
        const bool whole = square->fit && owner && owner->GetClipOptionFlag() == 1;
        info->m_nStyle = uint8_t(square->style | (Locked() ? ZE_RECT_FRAME_CENTRED : 0) | (whole ? 0x20 : 0));
        info->m_nChanged = 0x1E;
        info->m_nChanged2 = 0;
        info->m_nValue = RotationRow() >= 0 ? this->Rows().ValueAt(RotationRow()) : 0;
        info->m_nValue2 = -1;
        info->m_nPlacement = 0;
        info->m_pOwner = this->GetEffectInstance(false);
        info->m_position[0] = ZE_AdjustFromPerMille(this->Rows().ValueAt(pair, 0));
        info->m_position[1] = ZE_AdjustFromPerMille(this->Rows().ValueAt(pair, 1));
        info->m_size[0] = info->m_size[1] = Side();
        info->m_fFactor = square->factor;
        return this->CreatePreviewFrame(info); // it owns the record, or deletes it
    }
    int OnPreviewFrameChanged(CZEObjFrameData* frame) override
    {
        CZERectFrameInfo* info = Hooked::RectOf(frame);
        const int pair = this->RowOf(PairId(), ZE_ADJ_PAIR), size = SizeRow();
        CZEEIFFilter* effect = this->GetEffectInstance(true);
        if (!info || pair < 0 || size < 0 || !effect || !Square())
            return 0;
        int written = 0;
        if (info->m_nChanged & 0x04) {
            // The width only: the square keeps its sides equal.
            this->Rows().SetValueAt(size, ZE_AdjustTruncScaled(info->m_size[0], float(Square()->scale)));
            written = this->Rows().WriteRow(effect, size, this->Keys(0));
        }
        if (info->m_nChanged & 0x02) {
            this->Rows().SetValueAt(pair, ZE_AdjustToPerMille(info->m_position[0]),
                                    ZE_AdjustToPerMille(info->m_position[1]));
            written = this->Rows().WriteRow(effect, pair, this->Keys(0)) || written;
        } else if (written) {
            ReadBackPosition(effect);
        }
        if (const int rotation = RotationRow(); rotation >= 0 && (info->m_nChanged & 0x08)) {
            this->Rows().SetValueAt(rotation, info->m_nValue);
            written = this->Rows().WriteRow(effect, rotation, this->Keys(0)) || written;
        }
        return written;
    }
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const void* sender = Hooked::SenderOf(code, lParam);
        if (sender && sender == &m_bar) {
            CZENotifyRecord record(lParam);
            Centre(record.Read<int32_t>(-1));
            Follow();
            return 0;
        }
        const int size = SizeRow();
        const bool resized = size >= 0 && sender && sender == this->Rows().WindowAt(size);
        const ui::LRESULT result = Hooked::OnCtrlNotify(code, lParam);
        // With the centre locked the effect moved the corner.
        if (resized && Locked())
            ReadBackPosition(this->GetEffectInstance(false));
        Follow();
        return result;
    }
    void RefreshControls() override
    {
        Hooked::RefreshControls();
        Follow();
        if (m_bar.GetSafeHwnd())
            m_bar.EnableControl(this->CanEditAtFrame());
    }
    void LayoutControls(int width, int height) override
    {
        Hooked::LayoutControls(width, height);
        const int pair = this->RowOf(PairId(), ZE_ADJ_PAIR);
        if (!m_bar.GetSafeHwnd() || !this->Live(pair))
            return;
        ui::RECT r{};
        this->Rows().WindowAt(pair)->GetWindowRect(&r);
        ui::POINT corner{r.right, r.top};
        this->ScreenToClient(&corner);
        m_bar.MoveWindow(corner.x + ZE_ScaleInt(16), corner.y, ZE_ScaleInt(56), ZE_ScaleInt(20), ui::TRUE);
    }
    void PaintLabels(gdi::Dc* dc) override
    {
        Hooked::PaintLabels(dc);
        if (m_bar.GetSafeHwnd())
            ZE_ExcludeChildFromClip(this->GetSafeHwnd(), dc, m_bar.GetSafeHwnd());
    }

    // Centres the square across (0) or down (1): false when nothing was
    // written (no preview, another button).
    bool Centre(int which)
    {
        const SZE_SQUARE_FRAME* square = Square();
        const int pair = this->RowOf(PairId(), ZE_ADJ_PAIR), size = SizeRow();
        CZEClipMgr* manager = ZE_GetClipMgr();
        CVXInterface* engine = manager ? manager->Engine() : nullptr;
        if (!square || pair < 0 || size < 0 || !engine || (which != 0 && which != 1))
            return false;
        int preview[2] = {0, 0}, isExport = 0;
        engine->GetPreviewSize(preview, &isExport);
        const int length = preview[which];
        const int side = square->shorterSide ? std::min(preview[0], preview[1]) : length;
        if (length <= 0 || side <= 0)
            return false; // no preview: nothing to centre on
        auto* boxes = this->template Control<CZEPairCtrlWnd>(pair);
        CZEEIFFilter* effect = this->GetEffectInstance(true);
        CVXIFFilter* filter = effect ? effect->GetFilter() : nullptr;
        if (!boxes || !filter)
            return false;
        // The corner as computed, not cut to the boxes' thousandths.
        float corner[2] = {boxes->m_first.m_fValue, boxes->m_second.m_fValue};
        if (square->fit) {
            // The object's picture fitted to the preview, at the size.
            CZEObjFrameData* frame = this->GetPreviewFrameInfo();
            float fitted[2] = {0, 0};
            if (!frame || !ZE_CentredFit(preview[0], preview[1], frame->m_unitSize.cx, frame->m_unitSize.cy, Side(), fitted))
                return false;
            corner[which] = fitted[which];
        } else {
            corner[which] = ZE_CentredCorner(Side(), length, side);
        }
        boxes->SetFloatValues(corner[0], corner[1]);
        const SZE_ADJUST_KEYS keys = this->Keys(0);
        const bool keyed = this->Rows().RowAt(pair).keyed && keys.keyMode;
        if (!(keyed ? filter->SetKeyFrameValue(PairId(), keys.key, corner) : filter->SetValue(PairId(), corner)))
            return false;
        CZEBaseAdjust::Commit(effect);
        return true;
    }

    CZEOffsetScaleBarWnd m_bar{false};

protected:
    const SZE_SQUARE_FRAME* Square() const
    {
        for (const SZE_SQUARE_FRAME& square : kSquareFrames)
            if (this->GetEffectKind() == 1 && square.index == this->GetEffectIndex())
                return &square;
        return nullptr;
    }
    int SizeRow() { return Square() ? this->RowOf(Square()->sizeId, ZE_ADJ_VALUE) : -1; }
    int PairId() const { return Square() ? Square()->pairId : 14; }
    int RotationRow() { return Square() && Square()->rotationId >= 0 ? this->RowOf(Square()->rotationId, ZE_ADJ_VALUE) : -1; }
    float Side()
    {
        const int size = SizeRow();
        return size >= 0 ? float(this->Rows().ValueAt(size)) / float(Square()->scale) : 0.0f;
    }
    bool Locked()
    {
        const int lock = this->RowOf(13, ZE_ADJ_CHECK);
        return lock >= 0 && this->Rows().ValueAt(lock) != 0;
    }
    // The corner the effect moved (at the bar's frame in key-frame mode).
    void ReadBackPosition(CZEEIFFilter* effect)
    {
        const int pair = this->RowOf(PairId(), ZE_ADJ_PAIR);
        float at[2] = {0, 0};
        CVXIFFilter* filter = effect ? effect->GetFilter() : nullptr;
        const SZE_ADJUST_KEYS keys = this->Keys(this->m_pKeyFrmBar ? this->m_pKeyFrmBar->CursorFrame() : 0);
        if (pair < 0 || !filter ||
            !(keys.keyMode ? filter->GetKeyFrameValue(PairId(), keys.frame, at) : filter->GetValue(PairId(), at)))
            return;
        if (std::isfinite(at[0]) && std::isfinite(at[1]))
            this->Rows().SetValueAt(pair, ZE_AdjustToPerMille(at[0]), ZE_AdjustToPerMille(at[1]));
    }
    // The frame follows the rows.
    virtual void Follow()
    {
        CZEObjFrameData* frame = this->GetPreviewFrameInfo();
        CZERectFrameInfo* info = Hooked::RectOf(frame);
        const int pair = this->RowOf(PairId(), ZE_ADJ_PAIR);
        if (!info || pair < 0 || SizeRow() < 0)
            return;
        const bool locked = Locked();
        if (bool(info->m_nStyle & ZE_RECT_FRAME_CENTRED) != locked) {
            info->m_nStyle = uint8_t(locked ? info->m_nStyle | ZE_RECT_FRAME_CENTRED
                                            : info->m_nStyle & ~ZE_RECT_FRAME_CENTRED);
            info->m_nChanged |= 0x10;
            info->m_nChanged2 |= 0x10;
        }
        info->m_position[0] = ZE_AdjustFromPerMille(this->Rows().ValueAt(pair, 0));
        info->m_position[1] = ZE_AdjustFromPerMille(this->Rows().ValueAt(pair, 1));
        info->m_size[0] = info->m_size[1] = Side();
        info->m_nChanged |= 0x02 | 0x04;
        if (const int rotation = RotationRow(); rotation >= 0) {
            info->m_nValue = this->Rows().ValueAt(rotation);
            info->m_nChanged |= 0x08;
        }
        this->NotifyEffectChange(frame, ZE_ADJ_FRAME_MOVED);
    }
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        if (message == ui::WM_CREATE) {
            const ui::LRESULT result = Hooked::WindowProc(message, wParam, lParam);
            if (result == -1 || !ZE_CreateZEWnd(&m_bar, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0))
                return -1;
            m_bar.m_nLabelWidth = -1;
            return result;
        }
        const ui::LRESULT result = Hooked::WindowProc(message, wParam, lParam);
        // A check box (the lock among them) changes the frame's look.
        if (message == ui::WM_COMMAND && this->Rows().Count() > 0)
            Follow();
        return result;
    }
};

// ---- Transform -------------------------------------------------------------

// The transform's square is the clip's picture: a reset while its frame is
// on the player fits the picture to the preview and centres it, written
// with the other defaults in one commit.
class CZETransformFrameAdjust : public CZESquareFrameAdjust<> {
public:
    using CZESquareFrameAdjust::CZESquareFrameAdjust;

    void ResetToDefaults() override
    {
        ResetExtraDefaults();
        if (m_pKeyFrmBar)
            m_pKeyFrmBar->ResetKeyFrames();
        float fitted[2] = {0, 0};
        bool fit = false;
        const int pair = RowOf(PairId(), ZE_ADJ_PAIR);
        CZEClipMgr* manager = ZE_GetClipMgr();
        CVXInterface* engine = manager ? manager->Engine() : nullptr;
        if (CZEObjFrameData* frame = GetPreviewFrameInfo(); frame && engine && pair >= 0) {
            int preview[2] = {0, 0}, isExport = 0;
            engine->GetPreviewSize(preview, &isExport);
            fit = ZE_CentredFit(preview[0], preview[1], frame->m_unitSize.cx, frame->m_unitSize.cy, 1.0f, fitted);
            if (fit) {
                Rows().SetValueAt(pair, ZE_AdjustToPerMille(fitted[0]), ZE_AdjustToPerMille(fitted[1]));
                if (auto* boxes = Control<CZEPairCtrlWnd>(pair))
                    boxes->SetFloatValues(fitted[0], fitted[1]);
            }
        }
        RefreshControls();
        CZEEIFFilter* effect = GetEffectInstance(true);
        if (!effect || !effect->GetFilter())
            return;
        Rows().WriteAll(effect, Keys(0));
        // The corner as fitted, not cut to the boxes' thousandths.
        if (fit)
            effect->GetFilter()->SetValue(PairId(), fitted);
        CZEBaseAdjust::Commit(effect);
    }
};

// ---- Frames turned by an angle ---------------------------------------------

// The rectangle base's frame turned by the angle row: the frame's shape is
// the angle, turned on the player by its handle (a turn of 360 or more
// counts back from -360). The trim-path rectangle's trim rows are for key
// points only, its second pair of them not for the first type, and its type
// only with key frames on.
struct SZE_FRAME_ANGLE {
    int index;
    int angleId;
};
constexpr SZE_FRAME_ANGLE kFrameAngles[] = {
    {16, 105}, // shape mask blur
    {10, 100}, // trim-path line
    {11, 100}, // trim-path rectangle
};

class CZEFrameAngleAdjust : public CZEHookedAdjust<CZERectFrameBaseAdjust> {
public:
    using CZEHookedAdjust::CZEHookedAdjust;

    void ResetExtraDefaults() override
    {
        CZEHookedAdjust::ResetExtraDefaults();
        m_bRotationHandle = 1;
        m_nShapeValue = 0;
    }
    int ApplyFrameShape(int commit) override
    {
        const int angle = AngleRow();
        CZEEIFFilter* effect = GetEffectInstance(true);
        if (angle < 0 || !effect)
            return 0;
        if (m_nShapeValue >= 360)
            m_nShapeValue = m_nShapeValue % 360 - 360;
        Rows().SetValueAt(angle, m_nShapeValue);
        const int done = Rows().WriteRow(effect, angle, Keys(0));
        if (done && commit)
            CZEBaseAdjust::Commit(effect);
        return done;
    }
    void ShowFrameShape() override
    {
        if (const int angle = AngleRow(); angle >= 0)
            Rows().SetValueAt(angle, m_nShapeValue);
    }
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const int angle = AngleRow();
        const bool turned = angle >= 0 && SenderOf(code, lParam) && SenderOf(code, lParam) == Rows().WindowAt(angle);
        const ui::LRESULT result = CZEHookedAdjust::OnCtrlNotify(code, lParam);
        if (turned) {
            m_nShapeValue = Rows().ValueAt(angle);
            CommitFrameShape();
        }
        TrimRules();
        return result;
    }
    void RefreshControls() override
    {
        if (const int angle = AngleRow(); angle >= 0)
            m_nShapeValue = Rows().ValueAt(angle);
        CZEHookedAdjust::RefreshControls();
        TrimRules();
    }

private:
    int AngleRow()
    {
        for (const SZE_FRAME_ANGLE& frame : kFrameAngles)
            if (GetEffectKind() == 1 && frame.index == GetEffectIndex())
                return RowOf(frame.angleId, ZE_ADJ_VALUE);
        return -1;
    }
    void TrimRules()
    {
        if (GetEffectKind() != 1 || GetEffectIndex() != 11)
            return;
        const bool editable = CanEditAtFrame();
        const int key = m_pKeyFrmBar ? m_pKeyFrmBar->GetCurrentPointIndex() : -1;
        const bool onKey = InKeyFrameMode() && key >= 0;
        const int type = RowOf(106, ZE_ADJ_POPUP);
        EnableRow(type, InKeyFrameMode() && editable);
        const bool first = type >= 0 && Rows().ValueAt(type) == 1;
        for (const int id : {102, 103, 104, 105})
            EnableRow(RowOf(id, ZE_ADJ_VALUE), onKey && editable && !(id >= 104 && first));
    }
};

// ---- Pages --------------------------------------------------------------

// The page panels' type chooses the one corner the user may move (the
// frame's shape number is that corner); corners stay within the picture.
// The curl moves only its two lower corners: the upper pair is hidden.
struct SZE_PAGE_TYPES {
    int index;
    int typeId;
    int count;
    int editable[4];  // the corner of types 1..count
    int pictures[4];  // the type buttons' pictures
};
constexpr SZE_PAGE_TYPES kPageTypes[] = {
    {165, 106, 2, {1, 2}, {2692, 2694}},                      // page curl
    {164, 105, 4, {0, 1, 3, 2}, {2691, 2692, 2693, 2694}},    // page peel
};

class CZEPageTypeAdjust : public CZEFollowingAdjust<CZEPolyFrameBaseAdjust> {
public:
    using CZEFollowingAdjust::CZEFollowingAdjust;

    void ResetExtraDefaults() override
    {
        CZEHookedAdjust::ResetExtraDefaults();
        m_bHandles = 0; // no outline: the page's own frame
    }
    int ApplyPoint(int index, SZE_FPOINT point, int commit) override
    {
        point.x = std::isfinite(point.x) ? std::clamp(point.x, 0.0f, 1.0f) : 0.0f;
        point.y = std::isfinite(point.y) ? std::clamp(point.y, 0.0f, 1.0f) : 0.0f;
        return CZEHookedAdjust::ApplyPoint(index, point, commit);
    }
    // The corner the type lets the user move, -1 for none.
    int EditableCorner()
    {
        const SZE_PAGE_TYPES* page = Page();
        const int row = page ? RowOf(page->typeId, ZE_ADJ_STRIP) : -1;
        const int type = row >= 0 ? Rows().ValueAt(row) : -1; // 0-based
        return page && type >= 0 && type < page->count ? page->editable[type] : -1;
    }

private:
    bool m_bPictures = false;

    const SZE_PAGE_TYPES* Page() const
    {
        for (const SZE_PAGE_TYPES& page : kPageTypes)
            if (GetEffectKind() == 1 && page.index == GetEffectIndex())
                return &page;
        return nullptr;
    }
    void Follow() override
    {
        const SZE_PAGE_TYPES* page = Page();
        if (!page || !m_pairA.GetSafeHwnd())
            return;
        if (auto* types = Control<CZEImgBtnWnd>(RowOf(page->typeId, ZE_ADJ_STRIP)); types && !m_bPictures) {
            // The curl's two pictures are not consecutive.
            for (size_t i = 0; i < types->m_buttons.size() && i < size_t(page->count); ++i)
                if (types->m_buttons[i])
                    types->m_buttons[i]->SetImages(page->pictures[i], 0, 0, 0, 0);
            m_bPictures = true;
        }
        const int corner = EditableCorner();
        const bool editable = CanEditAtFrame();
        for (int i = 0; i < 4; ++i)
            if (CZEPairCtrlWnd* pair = PairOfPoint(i))
                pair->EnableControl(editable && i == corner);
        if (page->index == 165)
            for (ui::Wnd* hidden : {static_cast<ui::Wnd*>(&m_pairA), static_cast<ui::Wnd*>(&m_pairB),
                                    static_cast<ui::Wnd*>(&m_upperCaption), static_cast<ui::Wnd*>(&m_lowerCaption)})
                hidden->ShowWindow(ui::SW_HIDE);
        if (m_nRecordTag != corner) {
            m_nRecordTag = corner;
            CZEObjFrameData* frame = GetPreviewFrameInfo();
            if (frame && frame->m_pInfo) {
                frame->m_pInfo->m_nValue2 = corner;
                frame->m_pInfo->m_nChanged |= 0x08;
                NotifyEffectChange(frame, ZE_ADJ_FRAME_MOVED);
            }
        }
    }
};

// ---- Look-up tables --------------------------------------------------------

// The fourteen families of colour look-up tables (kLutFamilies): one list of
// the family's tables (its caption numbered, or the fixed captions of family 45) whose
// choice is the table's place in the family (102); the family itself is the
// effect's and never written.
constexpr const char16_t* kLutCaptions45[42] = {
    u"SNS_197*",     u"SNS_Ade*",    u"SNS_Ama**",    u"SNS_Ash**",    u"SNS_Bran***", u"SNS_Brook***",
    u"SNS_Charm**",  u"SNS_Claren***", u"SNS_Crem*",  u"SNS_Dog*****", u"SNS_Early****", u"SNS_Ging***",
    u"SNS_Ginz*",    u"SNS_goth**",  u"SNS_Hef*",     u"SNS_Helen*",   u"SNS_Hud***",  u"SNS_Ink****",
    u"SNS_Jun*",     u"SNS_Kelv**",  u"SNS_Lar*",     u"SNS_Lo-F*",    u"SNS_Lud***",  u"SNS_Mav**",
    u"SNS_May****",  u"SNS_Moo*",    u"SNS_Nash*****", u"SNS_Normal",  u"SNS_Perp****", u"SNS_Rey**",
    u"SNS_Ris*",     u"SNS_Sier**",  u"SNS_Sky****",  u"SNS_Slum***",  u"SNS_Stins**", u"SNS_Sut**",
    u"SNS_Toast**",  u"SNS_Valen***", u"SNS_Vesp**",  u"SNS_Wald**",   u"SNS_Will**",  u"SNS_X-pr****",
};

class CZELookupTableAdjust : public CZEHookedAdjust<CZEBaseAdjust> {
public:
    using CZEHookedAdjust::CZEHookedAdjust;
    ~CZELookupTableAdjust() override
    {
        if (m_pList && m_pList->GetSafeHwnd())
            m_pList->DestroyWindow();
    }

    void ResetExtraDefaults() override
    {
        CZEHookedAdjust::ResetExtraDefaults();
        m_nSelected = 0;
    }
    // The defaults with the first table, one commit.
    void ResetToDefaults() override
    {
        ResetExtraDefaults();
        RefreshControls();
        CZEEIFFilter* effect = GetEffectInstance(true);
        if (!effect || !effect->GetFilter())
            return;
        const int32_t table = m_nSelected;
        effect->GetFilter()->SetValue(102, &table);
        Rows().WriteAll(effect, Keys(0));
        CZEBaseAdjust::Commit(effect);
    }
    void ReloadValues(int rebind, int frame) override
    {
        CZEEIFFilter* effect = GetEffectInstance(rebind != 0);
        int32_t table = 0;
        // A table past the family shows the first, written only when chosen.
        if (effect && effect->GetFilter() && effect->GetFilter()->GetValue(102, &table))
            m_nSelected = table >= 0 && table < Count() ? table : 0;
        CZEHookedAdjust::ReloadValues(rebind, frame);
    }
    void RefreshControls() override
    {
        CZEHookedAdjust::RefreshControls();
        if (m_pList && m_pList->m_bKeepSelection && m_pList->GetList() && m_pList->GetList()->GetSafeHwnd())
            m_pList->GetList()->SelectItem(m_nSelected, 34, true);
    }
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        if (code == ZE_NOTIFY_HEIGHT_CHANGED && m_pList && reinterpret_cast<ui::Wnd*>(lParam) == m_pList.get()) {
            // Folded or unfolded: the pane lays out again, then the panel.
            ZE_SendSelfToParent(this, ZE_NOTIFY_HEIGHT_CHANGED);
            ui::RECT client{};
            GetClientRect(&client);
            LayoutControls(client.right, client.bottom);
            return 0;
        }
        if (code == ZE_NOTIFY_VALUE_CHANGED && lParam && m_pList && SenderOf(code, lParam) == m_pList.get()) {
            CZENotifyRecord record(lParam);
            auto* item = static_cast<CZEItemData*>(record.Value());
            if (!record.IsKind(ZE_CONTENTS_KIND_ITEM) || !item)
                return 0;
            ChooseTable(item->GetUnitIndex());
            return 0;
        }
        return CZEHookedAdjust::OnCtrlNotify(code, lParam);
    }
    // Table n of the family chosen and written, one commit.
    bool ChooseTable(int n)
    {
        if (n < 0 || n >= Count())
            return false;
        m_nSelected = n;
        CZEEIFFilter* effect = GetEffectInstance(true);
        if (!effect || !effect->GetFilter())
            return false;
        const int32_t table = n;
        effect->GetFilter()->SetValue(102, &table);
        CZEBaseAdjust::Commit(effect);
        return true;
    }
    int GetHeightForWidth(int width) override
    {
        return (m_pList ? m_pList->CalcHeight(width) : 0) + ZE_ScaleInt(16) + ZE_ScaleInt(6) + 2 * ZE_ScaleInt(18) +
               ZE_ScaleInt(16) + ZE_ScaleInt(16);
    }
    void LayoutControls(int width, int height) override
    {
        (void)height;
        if (!m_pList || !m_pList->GetSafeHwnd())
            return;
        const int top = ZE_ScaleInt(16), list = m_pList->CalcHeight(width);
        m_pList->MoveWindow(0, top, width, list, ui::TRUE);
        const int bottom = Rows().Layout(width, top + list, GetLabelColumnWidth());
        m_nTotalHeight = bottom + ZE_ScaleInt(16);
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
    }
    void PaintLabels(gdi::Dc* dc) override
    {
        CZEHookedAdjust::PaintLabels(dc);
        if (m_pList && m_pList->GetSafeHwnd())
            ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, m_pList->GetSafeHwnd());
    }

    int Selected() const { return m_nSelected; }
    CZEContentsPannel* List() const { return m_pList.get(); }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        if (message != ui::WM_CREATE)
            return CZEHookedAdjust::WindowProc(message, wParam, lParam);
        if (CZEHookedAdjust::WindowProc(message, wParam, lParam) == -1)
            return -1;
        m_pList = std::make_unique<CZEContentsPannel>();
        if (!ZE_CreateZEWnd(m_pList.get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0)) {
            if (m_pList->GetSafeHwnd())
                m_pList->DestroyWindow();
            m_pList.reset();
            return -1;
        }
        m_pList->m_nTopMargin = m_pList->m_nBottomMargin = ZE_ScaleInt(5);
        m_pList->m_nLeftMargin = m_pList->m_nRightMargin = 0;
        m_pList->m_bKeepSelection = 1;
        Fill();
        return 0;
    }

private:
    const SZE_LUT_FAMILY* Family() const
    {
        for (const SZE_LUT_FAMILY& family : kLutFamilies)
            if (GetEffectKind() == 1 && family.index == GetEffectIndex())
                return &family;
        return nullptr;
    }
    int Count() const { return Family() ? Family()->count : 0; }
    void Fill()
    {
        const SZE_LUT_FAMILY* family = Family();
        if (!family)
            return;
        // The number on a line of its own in the Japanese captions.
        const bool ownLine = ZE_GetLanguageSetting() == 3;
        const CVXWString name = family->textId ? ZE_GetResText(family->textId) : CVXWString();
        for (int i = 1; i <= family->count; ++i) {
            auto* item = new CZEExtraMemObjData(6, 1, i - 1, 0, family->firstImage + i - 1);
            if (family->index == 45) {
                item->SetName(kLutCaptions45[i - 1]);
            } else {
                std::u16string caption(name.GetString());
                caption += ownLine ? u"\n" : u" ";
                caption += char16_t(u'0' + i / 10);
                caption += char16_t(u'0' + i % 10);
                item->SetName(caption.c_str());
            }
            m_pList->AddItem(item);
        }
    }

    std::unique_ptr<CZEContentsPannel> m_pList;
    int m_nSelected = 0;
};

// ---- Warhol's tiles -------------------------------------------------------

// With the invert on, the pop-up's tile is the page shown (the tab bar
// rests); a tab chosen shows its tile and writes nothing.
class CZEWarholAdjust : public CZEHookedAdjust<CZEBaseAdjust> {
public:
    using CZEHookedAdjust::CZEHookedAdjust;

    void RefreshControls() override
    {
        Follow();
        CZEHookedAdjust::RefreshControls();
    }
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const ui::LRESULT result = CZEHookedAdjust::OnCtrlNotify(code, lParam);
        Follow();
        Rows().Refresh(CanEditAtFrame());
        return result;
    }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        const ui::LRESULT result = CZEHookedAdjust::WindowProc(message, wParam, lParam);
        if (message == ui::WM_COMMAND && Rows().Count() > 0) {
            Follow();
            Rows().Refresh(CanEditAtFrame());
        }
        return result;
    }

private:
    void Follow()
    {
        const int invert = RowOf(101, ZE_ADJ_CHECK), tile = RowOf(102, ZE_ADJ_POPUP), tab = RowOf(-1, ZE_ADJ_TAB);
        if (invert < 0 || tile < 0 || tab < 0 || Rows().ValueAt(invert) == 0)
            return;
        Rows().SetValueAt(tab, std::clamp(Rows().ValueAt(tile) - 1, 0, 3));
    }
};

// ---- Screen pick -----------------------------------------------------------

// The second white balance's Select button picks its colour anywhere on
// the screen, the effect showing its pick mode (100) only while the pick
// runs; the mode is the panel's own, saved and left as off.
class CZEScreenPickAdjust : public CZEHookedAdjust<CZEBaseAdjust> {
public:
    using CZEHookedAdjust::CZEHookedAdjust;
    static constexpr ui::UINT kSelect = 10905;
    static constexpr int kPickModeId = 100, kColourId = 104;

    ~CZEScreenPickAdjust() override { m_alive.reset(); }

    // The pick: nothing while one runs; a left press sets the colour.
    void RunPick()
    {
        if (m_bPicking)
            return;
        m_bPicking = true;
        SetPickMode(1);
        const std::weak_ptr<void> alive = m_alive;
        const SZE_SCREEN_PICK pick = ZE_RunScreenPick(this, alive);
        if (pick.panelGone || alive.expired())
            return; // the panel went while it ran: nothing of it is left to touch
        m_bPicking = false;
        const int colour = RowOf(kColourId, ZE_ADJ_COLOR);
        if (pick.colour && colour >= 0)
            if (CZEEIFFilter* effect = GetEffectInstance(true)) {
                Rows().SetValueAt(colour, int(*pick.colour & 0x00FFFFFFu));
                Rows().WriteRow(effect, colour, Keys(0)); // the mode's end commits it
            }
        SetPickMode(0);
        if (!pick.quit)
            if (ui::HWND main = ZE_GetMainWindow())
                ui::SetForegroundWindow(main);
    }
    bool Picking() const { return m_bPicking; }

    void LayoutControls(int width, int height) override
    {
        CZEHookedAdjust::LayoutControls(width, height);
        const int colour = RowOf(kColourId, ZE_ADJ_COLOR);
        if (!m_select.GetSafeHwnd() || !Live(colour))
            return;
        ui::RECT r{};
        Rows().WindowAt(colour)->GetWindowRect(&r);
        ui::POINT corner{r.right, r.top};
        ScreenToClient(&corner);
        const int side = ZE_ScaleInt(24);
        m_select.MoveWindow(corner.x + ZE_ScaleInt(16), corner.y + (ZE_ScaleInt(30) - side) / 2, side, side, ui::TRUE);
    }
    void PaintLabels(gdi::Dc* dc) override
    {
        CZEHookedAdjust::PaintLabels(dc);
        if (m_select.GetSafeHwnd())
            ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, m_select.GetSafeHwnd());
    }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        switch (message) {
        case ui::WM_CREATE: {
            const ui::LRESULT result = CZEHookedAdjust::WindowProc(message, wParam, lParam);
            if (result == -1)
                return -1;
            m_select.SetImages(2096, 2097, 2100, 2098, 2099);
            if (!m_select.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, kSelect))
                return -1;
            return result;
        }
        case ui::WM_COMMAND:
            if (ui::LOWORD(wParam) == kSelect) {
                RunPick();
                return 0;
            }
            break;
        case ui::WM_DESTROY:
            // The closed panel leaves the pick mode off.
            m_alive.reset();
            if (CZEEIFFilter* effect = GetEffectInstance(false); effect && effect->GetFilter()) {
                int32_t mode = 0;
                if (effect->GetFilter()->GetValue(kPickModeId, &mode) && mode != 0) {
                    const int32_t off = 0;
                    effect->GetFilter()->SetValue(kPickModeId, &off);
                    CZEBaseAdjust::Commit(effect);
                }
            }
            break;
        default: break;
        }
        return CZEHookedAdjust::WindowProc(message, wParam, lParam);
    }

private:
    void SetPickMode(int on)
    {
        CZEEIFFilter* effect = GetEffectInstance(true);
        if (!effect || !effect->GetFilter())
            return;
        const int32_t mode = on;
        effect->GetFilter()->SetValue(kPickModeId, &mode);
        CZEBaseAdjust::Commit(effect);
    }

    std::shared_ptr<void> m_alive = std::make_shared<int>(0);
    bool m_bPicking = false;
    CZEImageButton m_select;
};

// ---- Layouts of cells ------------------------------------------------------

// Ready-made layouts of the pictures in picture: a type chooses the layout
// and forgets the cell (-1: none chosen); a cell moves the frame (and the
// inner picture's offset and zoom) to its preset, everything written at
// once. The cell buttons show the type's cells.
static_assert(std::size(kPIPCells) == 23 && std::size(kPIPAspectCells) == 8);

template <class Frame>
class CZELayoutsAdjust : public Frame {
public:
    using Frame::Frame;
    static constexpr bool kRect = std::is_base_of_v<CZERectFrameBaseAdjust, Frame>;

    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const void* sender = Frame::SenderOf(code, lParam);
        const int type = TypeRow(), cell = CellRow();
        if (sender && type >= 0 && sender == this->Rows().WindowAt(type)) {
            CZENotifyRecord record(lParam);
            SelectType(this->Rows().ValueAt(type));
            return 0;
        }
        if (sender && cell >= 0 && sender == this->Rows().WindowAt(cell)) {
            CZENotifyRecord record(lParam);
            ApplyCellPreset(this->Rows().ValueAt(cell));
            return 0;
        }
        const ui::LRESULT result = Frame::OnCtrlNotify(code, lParam);
        Follow();
        return result;
    }
    void ReloadValues(int rebind, int frame) override
    {
        Frame::ReloadValues(rebind, frame);
        // No cell chosen is a choice of its own (a cell past the buttons
        // shows the first, as any choice past its table).
        const int cell = CellRow();
        CZEEIFFilter* effect = this->GetEffectInstance(false);
        int32_t held = 0;
        if (cell >= 0 && effect && effect->GetFilter() &&
            effect->GetFilter()->GetValue(this->Rows().RowAt(cell).id, &held) && held == -1)
            this->Rows().SetValueAt(cell, -1);
        Follow();
    }
    void RefreshControls() override
    {
        Frame::RefreshControls();
        Follow();
    }

    // A type chosen: its cells shown, none chosen; type and cell written
    // when the effect holds others, one commit.
    void SelectType(int type)
    {
        const int typeRow = TypeRow(), cellRow = CellRow();
        if (typeRow < 0 || cellRow < 0 || type < 0 || type >= this->Rows().RowAt(typeRow).count)
            return;
        this->Rows().SetValueAt(typeRow, type);
        this->Rows().SetValueAt(cellRow, -1);
        Follow();
        CZEEIFFilter* effect = this->GetEffectInstance(true);
        if (!effect)
            return;
        int written = 0;
        for (const int row : {typeRow, cellRow}) {
            int32_t held = 0;
            if (effect->GetFilter()->GetValue(this->Rows().RowAt(row).id, &held) && held == this->Rows().ValueAt(row))
                continue;
            written += this->Rows().WriteRow(effect, row, this->Keys(0));
        }
        if (written)
            CZEBaseAdjust::Commit(effect);
    }
    // A cell chosen: the frame and the picture to its preset (a cell the
    // type lacks moves nothing), then everything written, one commit.
    void ApplyCellPreset(int cell)
    {
        const int cellRow = CellRow();
        if (cellRow < 0)
            return;
        this->Rows().SetValueAt(cellRow, Has(Type(), cell) ? cell : -1);
        if (const SZE_PIP_CELL* preset = Preset(Type(), cell)) {
            if constexpr (kRect) {
                this->m_position.SetFloatValues(preset->left, preset->top);
                this->m_size.SetFloatValues(preset->width, preset->height);
                if (const int offset = this->RowOf(102, ZE_ADJ_PAIR); offset >= 0)
                    this->Rows().SetValueAt(offset, ZE_AdjustToPerMille(preset->offsetX), ZE_AdjustToPerMille(preset->offsetY));
                if (const int zoom = this->RowOf(100, ZE_ADJ_VALUE); zoom >= 0)
                    this->Rows().SetValueAt(zoom, preset->zoom);
            } else {
                if (const int corner = this->RowOf(14, ZE_ADJ_PAIR); corner >= 0)
                    this->Rows().SetValueAt(corner, ZE_AdjustToPerMille(preset->left), ZE_AdjustToPerMille(preset->top));
                if (const int size = this->RowOf(103, ZE_ADJ_VALUE); size >= 0)
                    this->Rows().SetValueAt(size, preset->zoom);
            }
        }
        this->RefreshControls();
        this->ApplyAllValues();
    }

private:
    std::span<const SZE_PIP_CELL> Cells() const
    {
        return this->GetEffectIndex() == 169 ? std::span<const SZE_PIP_CELL>(kPIPCells)
                                             : std::span<const SZE_PIP_CELL>(kPIPAspectCells);
    }
    int TypeRow() { return this->RowOf(this->GetEffectIndex() == 169 ? 104 : 100, ZE_ADJ_STRIP); }
    int CellRow() { return this->RowOf(this->GetEffectIndex() == 169 ? 105 : 101, ZE_ADJ_STRIP); }
    int Type() { return TypeRow() >= 0 ? this->Rows().ValueAt(TypeRow()) : -1; }
    const SZE_PIP_CELL* Preset(int type, int cell) const
    {
        for (const SZE_PIP_CELL& preset : Cells())
            if (preset.type == type && preset.cell == cell)
                return &preset;
        return nullptr;
    }
    bool Has(int type, int cell) const { return Preset(type, cell) != nullptr; }
    // The cell buttons show the type's cells (the others hidden), the
    // border colour only with a border.
    void Follow()
    {
        const int cellRow = CellRow();
        auto* cells = this->template Control<CZEImgBtnWnd>(cellRow);
        if (!cells)
            return;
        const int type = Type();
        for (size_t i = 0; i < cells->m_buttons.size(); ++i) {
            CZEImageButton* button = cells->m_buttons[i].get();
            const int cell = int(i);
            int picture = 0;
            if (this->GetEffectIndex() == 169)
                picture = type >= 0 && type <= 7 ? 2798 + 2 * type + cell : type == 8 ? 2814 + cell : 2817 + cell;
            else
                picture = 2743 + 2 * std::max(0, type) + cell;
            if (button && button->GetSafeHwnd()) {
                button->SetImages(picture, 0, 0, 0, 0);
                button->ShowWindow(Has(type, cell) ? ui::SW_SHOW : ui::SW_HIDE);
                button->Invalidate(ui::FALSE);
            }
        }
        if (this->GetEffectIndex() == 169)
            this->EnableRow(this->RowOf(103, ZE_ADJ_COLOR),
                            this->RowOf(101, ZE_ADJ_VALUE) >= 0 && this->Rows().ValueAt(this->RowOf(101, ZE_ADJ_VALUE)) != 0);
    }
};

} // namespace zesecondhooks

const SZE_ADJUST_HOOKS kZETypeEnablesHooks{ZE_MakeHookedAdjust<zesecondhooks::CZETypeEnablesAdjust>,
                                           "a value row used only by some types"};
const SZE_ADJUST_HOOKS kZESquareFrameHooks{ZE_MakeHookedAdjust<zesecondhooks::CZESquareFrameAdjust<>>,
                                           "a square over the player without a frame base, centred by its bar"};
const SZE_ADJUST_HOOKS kZETransformHooks{ZE_MakeHookedAdjust<zesecondhooks::CZETransformFrameAdjust>,
                                         "the clip's picture as a square over the player, fitted on a reset"};
const SZE_ADJUST_HOOKS kZEPageTypeHooks{ZE_MakeHookedAdjust<zesecondhooks::CZEPageTypeAdjust>,
                                        "the type chooses the one corner to move"};
const SZE_ADJUST_HOOKS kZELookupTableHooks{ZE_MakeHookedAdjust<zesecondhooks::CZELookupTableAdjust>,
                                           "the family's tables as a list; its choice is the table"};
const SZE_ADJUST_HOOKS kZEWarholHooks{ZE_MakeHookedAdjust<zesecondhooks::CZEWarholAdjust>,
                                      "with the invert on the pop-up chooses the tile shown"};
const SZE_ADJUST_HOOKS kZEScreenPickHooks{ZE_MakeHookedAdjust<zesecondhooks::CZEScreenPickAdjust>,
                                          "the Select button picks the colour on the screen"};
const SZE_ADJUST_HOOKS kZEFrameAngleHooks{ZE_MakeHookedAdjust<zesecondhooks::CZEFrameAngleAdjust>,
                                          "the frame turned by the angle row"};
const SZE_ADJUST_HOOKS kZELayoutsHooks{
    ZE_MakeHookedAdjust<zesecondhooks::CZELayoutsAdjust<CZEHookedAdjust<CZERectFrameBaseAdjust>>>,
    "ready-made layouts: a cell moves the frame to its preset"};
const SZE_ADJUST_HOOKS kZELayoutsSquareHooks{
    ZE_MakeHookedAdjust<zesecondhooks::CZELayoutsAdjust<zesecondhooks::CZESquareFrameAdjust<>>>,
    "ready-made layouts of a square over the player"};
const SZE_ADJUST_HOOKS kZEPresetFillHooks{ZE_MakeHookedAdjust<zesecondhooks::CZEPresetFillAdjust>,
                                          "a preset pick fills rows, one write of all"};
