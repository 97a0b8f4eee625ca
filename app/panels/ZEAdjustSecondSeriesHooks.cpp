#include "ZEAdjustSecondSeriesHooks.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

#include "VXIFFilter.h"
#include "VXInterface.h"
#include "ZEAdjustCreator.h"
#include "ZEAdjustTable.h"
#include "ZEChildInput.h"
#include "ZEClipMgr.h"
#include "ZEColorButton.h"
#include "ZECommonCtrlWnd.h"
#include "ZEEIFWrappers.h"
#include "ZEGenericAdjust.h"
#include "ZEKeyFrmBar.h"
#include "ZENotifyCodes.h"
#include "ZEObjFrame.h"
#include "ZEOffsetCtrls.h"
#include "ZEPopupCtrlWnd.h"
#include "ZEScale.h"
#include "ZEWnd.h"

// Named, not anonymous: the unity build joins the family files.
namespace zesecondhooks {

// The generic panel with the lookups the hooks share.
template <class Base>
class CZEHookedAdjust : public CZEGenericAdjustOn<Base> {
public:
    using Generic = CZEGenericAdjustOn<Base>;
    using Generic::Generic;

protected:
    // The first row bound to id of kind, -1 for none.
    int RowOf(int id, EZE_ADJUST_CTRL kind)
    {
        for (int i = 0; i < this->Rows().Count(); ++i)
            if (this->Rows().RowAt(i).id == id && this->Rows().RowAt(i).kind == kind)
                return i;
        return -1;
    }
    bool Live(int row) { return row >= 0 && this->Rows().WindowAt(row) && this->Rows().WindowAt(row)->GetSafeHwnd(); }
    template <class T>
    T* Control(int row)
    {
        return Live(row) ? static_cast<T*>(this->Rows().WindowAt(row)) : nullptr;
    }
    // Enables a value, colour or pop-up row's control.
    void EnableRow(int row, bool on)
    {
        if (!Live(row))
            return;
        switch (this->Rows().RowAt(row).kind) {
        case ZE_ADJ_VALUE: Control<CZECommonCtrlWnd>(row)->EnableControl(on); break;
        case ZE_ADJ_COLOR: Control<CZEColorCtrlWnd>(row)->EnableControl(on); break;
        case ZE_ADJ_POPUP: Control<CZEPopupCtrlWnd>(row)->EnableControl(on); break;
        default: this->Rows().WindowAt(row)->EnableWindow(on ? ui::TRUE : ui::FALSE); break;
        }
    }
    static CZERectFrameInfo* RectOf(CZEObjFrameData* frame)
    {
        return frame && frame->m_pInfo && frame->m_pInfo->GetFrameKind() == 2
                   ? static_cast<CZERectFrameInfo*>(frame->m_pInfo)
                   : nullptr;
    }
    // The sender of a control's change, without taking the payload.
    static const void* SenderOf(ui::WPARAM code, ui::LPARAM lParam)
    {
        if (code != ZE_NOTIFY_VALUE_CHANGED || !lParam)
            return nullptr;
        return reinterpret_cast<ui::SZE_NOTIFY_DATA*>(lParam)->sender;
    }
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
class CZETypeEnablesAdjust : public CZEHookedAdjust<CZEBaseAdjust> {
public:
    using CZEHookedAdjust::CZEHookedAdjust;

    void RefreshControls() override
    {
        CZEHookedAdjust::RefreshControls();
        Follow();
    }
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const ui::LRESULT result = CZEHookedAdjust::OnCtrlNotify(code, lParam);
        Follow();
        return result;
    }

private:
    void Follow()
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
// Toning's six gradings: intensity, second intensity, saturation, input
// black and white, vibrance, blur, white point, exposure, gamma.
constexpr int kToningIds[] = {100, 101, 102, 103, 104, 105, 109, 106, 107, 108};
constexpr int kToningPresets[] = {
    0,   30, 30,  0,  255, 0,   0,  1000, 10, 14, //
    0,   15, 10,  40, 250, -5,  10, 1000, 10, 11, //
    50,  20, 30,  10, 245, 10,  5,  1000, 10, 14, //
    150, 10, 20,  40, 255, -5,  40, 1000, 10, 10, //
    200, 10, 10,  70, 250, -40, 0,  1000, 10, 14, //
    100, 10, -10, 70, 245, -45, 0,  1000, 10, 11, //
};
// The transparent screen's 36 views: angle and offset.
constexpr int kScreenIds[] = {100, 101};
constexpr int kScreenPresets[] = {
    80, 500, -100, 500, 100, 500, -80, 500, 90, 500, -90, 500,      //
    80, 330, 80, 670, -100, 330, 90, 330, 90, 670, -90, 330,        //
    80, 250, 80, 500, 80, 750, -100, 250, 90, 250, 90, 500,         //
    90, 750, -90, 250, 10, 500, -170, 500, -10, 500, 170, 500,      //
    0, 500, -180, 500, 10, 330, -10, 670, 170, 330, 0, 330,         //
    0, 670, -180, 330, 45, 500, -135, 500, -45, 500, 135, 500,      //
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
};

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
        const int pair = this->RowOf(14, ZE_ADJ_PAIR), size = SizeRow();
        if (!square || pair < 0 || size < 0)
            return 0;
        auto* info = new CZERectFrameInfo;
        info->m_nStyle = uint8_t(square->style | (Locked() ? ZE_RECT_FRAME_CENTRED : 0));
        info->m_nChanged = 0x1E;
        info->m_nChanged2 = 0;
        info->m_nValue = 0;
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
        const int pair = this->RowOf(14, ZE_ADJ_PAIR), size = SizeRow();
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
            return this->Rows().WriteRow(effect, pair, this->Keys(0)) || written;
        }
        if (written)
            ReadBackPosition(effect);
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
        const int pair = this->RowOf(14, ZE_ADJ_PAIR);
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
        const int pair = this->RowOf(14, ZE_ADJ_PAIR), size = SizeRow();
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
        corner[which] = ZE_CentredCorner(Side(), length, side);
        boxes->SetFloatValues(corner[0], corner[1]);
        const SZE_ADJUST_KEYS keys = this->Keys(0);
        const bool keyed = this->Rows().RowAt(pair).keyed && keys.keyMode;
        if (!(keyed ? filter->SetKeyFrameValue(14, keys.key, corner) : filter->SetValue(14, corner)))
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
        const int pair = this->RowOf(14, ZE_ADJ_PAIR);
        float at[2] = {0, 0};
        CVXIFFilter* filter = effect ? effect->GetFilter() : nullptr;
        const SZE_ADJUST_KEYS keys = this->Keys(this->m_pKeyFrmBar ? this->m_pKeyFrmBar->CursorFrame() : 0);
        if (pair < 0 || !filter ||
            !(keys.keyMode ? filter->GetKeyFrameValue(14, keys.frame, at) : filter->GetValue(14, at)))
            return;
        if (std::isfinite(at[0]) && std::isfinite(at[1]))
            this->Rows().SetValueAt(pair, ZE_AdjustToPerMille(at[0]), ZE_AdjustToPerMille(at[1]));
    }
    // The frame follows the rows.
    virtual void Follow()
    {
        CZEObjFrameData* frame = this->GetPreviewFrameInfo();
        CZERectFrameInfo* info = Hooked::RectOf(frame);
        const int pair = this->RowOf(14, ZE_ADJ_PAIR);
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

} // namespace zesecondhooks

const SZE_ADJUST_HOOKS kZETypeEnablesHooks{zesecondhooks::MakeHooked<zesecondhooks::CZETypeEnablesAdjust>,
                                           "a value row used only by some types"};
const SZE_ADJUST_HOOKS kZESquareFrameHooks{zesecondhooks::MakeHooked<zesecondhooks::CZESquareFrameAdjust<>>,
                                           "a square over the player without a frame base, centred by its bar"};
const SZE_ADJUST_HOOKS kZEFrameAngleHooks{zesecondhooks::MakeHooked<zesecondhooks::CZEFrameAngleAdjust>,
                                          "the frame turned by the angle row"};
const SZE_ADJUST_HOOKS kZEPresetFillHooks{zesecondhooks::MakeHooked<zesecondhooks::CZEPresetFillAdjust>,
                                          "a preset pick fills rows, one write of all"};
