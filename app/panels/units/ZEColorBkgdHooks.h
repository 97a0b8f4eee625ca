// The colour backgrounds whose panels differ from their rows: the circle's
// swap button, the radial backgrounds' point tabs. Thin subclasses of the
// generic unit panel, each with its reason; UI thread only.
#pragma once

#include <memory>

#include "ZEGenericUnitAdjust.h"
#include "ZEImgBtnWnd.h"
#include "ZEStatic.h"
#include "ZEBtnContents.h"

class CZESeparateTabBar;

// The two-colour circle: a swap button beside the centre pop-up exchanges
// the two colours.
class CZEColorCircle2Bkgd : public CZEGenericUnitAdjust {
public:
    explicit CZEColorCircle2Bkgd(const SZE_UNIT_ADJUST_RECORD* record);
    void InitLabels() override;
    void LayoutControls(int width, int height) override;
    void PaintLabels(gdi::Dc* dc) override;
    void OnSwapColors();

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    CZEStatic m_swapLabel;
    CZEImageButton m_swap;
};

// The radial backgrounds: one tab per point shows that point's colour,
// position, radius and feather; the point shown survives rebinding.
class CZEColorRadialBkgd : public CZEGenericUnitAdjust {
public:
    explicit CZEColorRadialBkgd(const SZE_UNIT_ADJUST_RECORD* record);
    ~CZEColorRadialBkgd() override;
    void ResetExtraDefaults() override;
    void RefreshControls() override;
    void LayoutControls(int width, int height) override;
    void PaintLabels(gdi::Dc* dc) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;
    // Shows point's four controls and hides the others'.
    void SelectPoint(int point);
    int GetPoint() const { return m_nPoint; }
    int PointCount() const { return m_rows.Count() / 4; }
    CZESeparateTabBar* GetTabBar() const { return m_pTabs.get(); }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    std::unique_ptr<CZESeparateTabBar> m_pTabs;
    int m_nPoint = 0;
};

// The factory's makers of the two.
CZEBaseUnitAdjust* ZE_MakeColorCircle2Bkgd(const SZE_UNIT_ADJUST_RECORD* record);
CZEBaseUnitAdjust* ZE_MakeColorRadialBkgd(const SZE_UNIT_ADJUST_RECORD* record);
