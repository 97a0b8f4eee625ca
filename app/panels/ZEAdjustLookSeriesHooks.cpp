#include "ZEAdjustLookSeriesHooks.h"

#include <vector>

#include "ZEAdjustCreator.h"
#include "ZEAdjustTable.h"
#include "ZEGenericAdjust.h"
#include "ZENotifyCodes.h"
#include "ZEPresetTables.h"
#include "ui/Window.h"

namespace zelookhooks {

template <class Panel>
CZEBaseAdjust* MakeLookHooked(int kind, int index)
{
    const SZE_ADJUST_RECORD* head = ZE_FindAdjustHead(kind, index);
    const SZE_ADJUST_RECORD* record = ZE_FindAdjustRecord(kind, index);
    if (!head || !record || !record->HasRows())
        return nullptr;
    ZE_EnsureAdjustTemplate(*record);
    return new Panel(head, *record, kind, index, std::vector<SZE_ADJUST_ROW>(record->rows.begin(), record->rows.end()));
}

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

} // namespace zelookhooks

const SZE_ADJUST_HOOKS kZEGradationRectHooks{zelookhooks::MakeLookHooked<zelookhooks::CZEGradationRectHooked>,
                                             "the gradient preset picker fills both colours, never stored"};
