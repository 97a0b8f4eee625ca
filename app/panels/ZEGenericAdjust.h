// CZEGenericAdjustOn<Base>: the panel that walks its rows, on any of the
// three bases: it makes the rows' controls, labels them, resets, reads and
// writes them (one parameter per changed control, one commit per action),
// stacks them below the key-frame bar and the base's frame block, and on
// the frame bases writes the frame (position 14, size 15, the lock 13, the
// four corner points) with its rows. The factory builds it for every record;
// a panel a Part makes different is a thin subclass. UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "ZEAdjustRows.h"
#include "ZEBaseAdjust.h"
#include "ZEPolyFrameBaseAdjust.h"
#include "ZERectFrameBaseAdjust.h"

template <class Base>
class CZEGenericAdjustOn : public Base {
public:
    // head: the factory's head (class, template, title); record: what the
    // panel serves (the head, a family's record or the fallback's copy) with
    // rows, its rows or the fallback's made for this effect.
    CZEGenericAdjustOn(const SZE_ADJUST_RECORD* head, const SZE_ADJUST_RECORD& record, int kind, int index,
                       std::vector<SZE_ADJUST_ROW> rows);
    ~CZEGenericAdjustOn() override;

    ui::BOOL OnInitDialog() override;
    void DoDataExchange(ui::kit::DataExchange* dx) override { m_rows.Exchange(dx); }
    void ResetExtraDefaults() override;
    void InitLabels() override;
    void ResetToDefaults() override;
    void ReloadValues(int rebind, int frame) override;
    void RefreshControls() override;
    void LayoutControls(int width, int height) override;
    // Laid out at width first: a pane asks before it gives the panel that
    // width, and the rows' stack is the height.
    int GetHeightForWidth(int width) override;
    void PaintLabels(gdi::Dc* dc) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;

    // The frame bases' pure slots (unused on the plain base).
    void ApplyAllValues();
    int ApplyPoint(int index, SZE_FPOINT point, int commit);

    CZEAdjustRows& Rows() { return m_rows; }
    const SZE_ADJUST_RECORD* GetRecord() const { return &m_record; }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    SZE_ADJUST_KEYS Keys(int frame) const;
    // Writes every row (and the frame), then one commit; the effect added
    // when missing.
    void WriteAll();
    // The marker rows' open state (open) or their closed values, one commit
    // when one changed.
    bool WriteMarkers(CZEEIFFilter* effect, bool open);

    // The record as this panel serves it (the fallback's own copy).
    SZE_ADJUST_RECORD m_record;
    const SZE_ADJUST_RECORD* m_pRecord = &m_record;
    CZEAdjustRows m_rows;
    int m_bEditable = -1; // the key-framed controls' last state, -1 before the first refresh
};

using CZEGenericAdjust = CZEGenericAdjustOn<CZEBaseAdjust>;
using CZEGenericRectAdjust = CZEGenericAdjustOn<CZERectFrameBaseAdjust>;
using CZEGenericPolyAdjust = CZEGenericAdjustOn<CZEPolyFrameBaseAdjust>;

extern template class CZEGenericAdjustOn<CZEBaseAdjust>;
extern template class CZEGenericAdjustOn<CZERectFrameBaseAdjust>;
extern template class CZEGenericAdjustOn<CZEPolyFrameBaseAdjust>;
