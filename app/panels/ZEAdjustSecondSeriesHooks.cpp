#include "ZEAdjustSecondSeriesHooks.h"

#include <initializer_list>
#include <span>
#include <vector>

#include "ZEAdjustCreator.h"
#include "ZEAdjustTable.h"
#include "ZECommonCtrlWnd.h"
#include "ZEGenericAdjust.h"
#include "ZENotifyCodes.h"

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

} // namespace zesecondhooks

const SZE_ADJUST_HOOKS kZETypeEnablesHooks{zesecondhooks::MakeHooked<zesecondhooks::CZETypeEnablesAdjust>,
                                           "a value row used only by some types"};
const SZE_ADJUST_HOOKS kZEPresetFillHooks{zesecondhooks::MakeHooked<zesecondhooks::CZEPresetFillAdjust>,
                                          "a preset pick fills rows, one write of all"};
