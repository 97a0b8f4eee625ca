// The hooked effect panels' bases, shared by the three series' hooks: the
// generic panel with the row lookups the hooks use, the panel whose controls
// follow one another after every refresh, control change and template
// command, and the maker that builds a hooked panel from its table record.
// UI thread only.
#pragma once

#include <initializer_list>
#include <vector>

#include "ZEAdjustCreator.h"
#include "ZEAdjustTable.h"
#include "ZECommonCtrlWnd.h"
#include "ZEColorButton.h"
#include "ZEGenericAdjust.h"
#include "ZENotifyCodes.h"
#include "ZEObjFrame.h"
#include "ZEPopupCtrlWnd.h"

template <class Base>
class CZEHookedAdjust : public CZEGenericAdjustOn<Base> {
public:
    using Generic = CZEGenericAdjustOn<Base>;
    using Generic::Generic;

    static constexpr EZE_ADJUST_CTRL ZE_ADJ_CTRL_KINDS_ANY = EZE_ADJUST_CTRL(ZE_ADJ_CTRL_KINDS);

protected:
    // The first row bound to id (of kind, when given), -1 for none.
    int RowOf(int id, EZE_ADJUST_CTRL kind = ZE_ADJ_CTRL_KINDS_ANY)
    {
        for (int i = 0; i < this->Rows().Count(); ++i) {
            const SZE_ADJUST_ROW& row = this->Rows().RowAt(i);
            if (row.id == id && (kind == ZE_ADJ_CTRL_KINDS_ANY || row.kind == kind))
                return i;
        }
        return -1;
    }
    bool Live(int row) { return row >= 0 && this->Rows().WindowAt(row) && this->Rows().WindowAt(row)->GetSafeHwnd(); }
    // The row's control once its window exists, else null.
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

// A hooked panel with a step after every refresh, control change and
// template command: where a panel's controls follow one another.
template <class Base>
class CZEFollowingAdjust : public CZEHookedAdjust<Base> {
public:
    using Hooked = CZEHookedAdjust<Base>;
    using Hooked::Hooked;

    void RefreshControls() override
    {
        Hooked::RefreshControls();
        Follow();
    }
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override
    {
        const ui::LRESULT result = Hooked::OnCtrlNotify(code, lParam);
        Follow();
        return result;
    }

protected:
    virtual void Follow() {}
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        const ui::LRESULT result = Hooked::WindowProc(message, wParam, lParam);
        if (message == ui::WM_COMMAND && this->Rows().Count() > 0)
            Follow();
        return result;
    }
};

// A hooked panel of the record of (kind, index), null when it has no rows.
template <class Panel>
CZEBaseAdjust* ZE_MakeHookedAdjust(int kind, int index)
{
    const SZE_ADJUST_RECORD* head = ZE_FindAdjustHead(kind, index);
    const SZE_ADJUST_RECORD* record = ZE_FindAdjustRecord(kind, index);
    if (!head || !record || !record->HasRows())
        return nullptr;
    ZE_EnsureAdjustTemplate(*record);
    return new Panel(head, *record, kind, index, std::vector<SZE_ADJUST_ROW>(record->rows.begin(), record->rows.end()));
}
