#include "ZEAdjustSecondSeriesHooks.h"

#include <vector>

#include "ZEAdjustCreator.h"
#include "ZEAdjustTable.h"
#include "ZECommonCtrlWnd.h"
#include "ZEGenericAdjust.h"

// Named, not anonymous: the unity build joins the family files.
namespace zesecondhooks {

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
class CZETypeEnablesAdjust : public CZEGenericAdjust {
public:
    using CZEGenericAdjust::CZEGenericAdjust;

    void RefreshControls() override
    {
        CZEGenericAdjust::RefreshControls();
        Follow();
    }
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const ui::LRESULT result = CZEGenericAdjust::OnCtrlNotify(code, lParam);
        Follow();
        return result;
    }

private:
    int RowOf(int id, EZE_ADJUST_CTRL kind)
    {
        for (int i = 0; i < Rows().Count(); ++i)
            if (Rows().RowAt(i).id == id && Rows().RowAt(i).kind == kind)
                return i;
        return -1;
    }
    bool Live(int row) { return row >= 0 && Rows().WindowAt(row) && Rows().WindowAt(row)->GetSafeHwnd(); }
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

CZEBaseAdjust* MakeTypeEnables(int kind, int index)
{
    const SZE_ADJUST_RECORD* head = ZE_FindAdjustHead(kind, index);
    const SZE_ADJUST_RECORD* record = ZE_FindAdjustRecord(kind, index);
    if (!head || !record || !record->HasRows())
        return nullptr;
    ZE_EnsureAdjustTemplate(*record);
    return new CZETypeEnablesAdjust(head, *record, kind, index,
                                    std::vector<SZE_ADJUST_ROW>(record->rows.begin(), record->rows.end()));
}

} // namespace zesecondhooks

const SZE_ADJUST_HOOKS kZETypeEnablesHooks{zesecondhooks::MakeTypeEnables, "a value row used only by some types"};
