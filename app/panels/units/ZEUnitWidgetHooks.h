// The widgets whose panels differ from their rows: the pie chart (two tab
// pages; the items page's ten slices, enabled up to the count) and the date
// (a date control for year, month and day). Thin subclasses of their bases;
// each belongs to its unit window. UI thread only.
#pragma once

#include <array>
#include <memory>

#include "ZEColorButton.h"
#include "ZEDateTimeCtrl.h"
#include "ZENumCtrl.h"
#include "ZERectFrameUnitAdjust.h"
#include "ZETabWnd.h"

class CZEPieChartClip : public CZEFixRectFrameUnitAdjust {
public:
    explicit CZEPieChartClip(const SZE_UNIT_ADJUST_RECORD* record);
    ~CZEPieChartClip() override;

    int LoadValues() override;
    void ResetExtraDefaults() override;
    void InitLabels() override;
    void RefreshControls() override;
    void ApplyAllValues() override;
    void LayoutControls(int width, int height) override;
    int GetTotalHeight() override { return m_nPage == 1 ? m_nItemsHeight : m_nTotalHeight; }
    void PaintLabels(gdi::Dc* dc) override;
    // count: the slices in use; those past it are disabled (their values
    // still written), the duration follows the animation; the frame
    // controls stay.
    void EnableFrameControls(ui::BOOL count) override;
    // Shows page 0 (settings) or 1 (items); 0 when it was shown (no force).
    int ShowPage(int page, bool force);

    struct Slice {
        CZEColorCtrlWnd colour;
        CZEIntNumCtrl value{0x1C1C1C};
        int color = 0;
    };
    std::unique_ptr<CZESeparateTabBar> m_pTabBar;
    std::array<Slice, 10> m_slices;
    int m_nPage = 0;
    int m_nItemsHeight = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;
    ui::BOOL PreTranslateEnter(ui::MSG* msg) override { return (void)msg, ui::TRUE; }
};

class CZEShapeDigitalDateClip : public CZEGenericUnitAdjust {
public:
    explicit CZEShapeDigitalDateClip(const SZE_UNIT_ADJUST_RECORD* record);
    ~CZEShapeDigitalDateClip() override;

    int LoadValues() override;
    void ApplyAllValues() override;
    void ResetControls() override;
    void LayoutControls(int width, int height) override;
    void PaintLabels(gdi::Dc* dc) override;

    CZEDateTimeCtrl m_date;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;
    // Year, month and day of date into 100-102 (a date that is none: nothing).
    bool WriteDate(const QDateTime& date);
};

CZEBaseUnitAdjust* ZE_MakePieChartClip(const SZE_UNIT_ADJUST_RECORD* record);
CZEBaseUnitAdjust* ZE_MakeDigitalDateClip(const SZE_UNIT_ADJUST_RECORD* record);
