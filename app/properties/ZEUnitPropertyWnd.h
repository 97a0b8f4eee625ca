// CZEUnitPropertyWnd: the scrolling window of the unit panes that holds the
// generated clip's panel the factory builds for the unit: it loads and
// closes the panel, lays it out to its width (scrolled when taller than the
// window; a shrunk panel is pulled down, never past the top) and passes
// presets and frame changes on. Owned by its pane; UI thread only.
#pragma once

#include <memory>

#include "ZEScrollWnd.h"

class CZEBaseUnitAdjust;
class CZEEIFClipUnit;
class CZEPreSetEditParter;

class CZEUnitPropertyWnd : public CZEScrollWnd {
public:
    CZEUnitPropertyWnd();
    ~CZEUnitPropertyWnd() override;

    virtual void Layout(int cx, int cy);
    // The panel of unit (host kind 8 or 9) bound and shown; 0 when the unit
    // has none (the window stays empty).
    virtual int LoadUnit(CZEEIFClipUnit* unit, int kind, CZEPreSetEditParter* parter);
    virtual void ApplyPreset(int presetId);
    virtual void OnFrameChange(int code);
    void ClosePanel();

    CZEBaseUnitAdjust* GetPanel() const { return m_pPanel.get(); }
    int GetScrollPos() const { return m_scroll.m_ptPos.y; }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;

private:
    void Paint();
    // The panel's width for a client width (the bar's room kept).
    int PanelWidth(int cx) const;

    std::unique_ptr<CZEBaseUnitAdjust> m_pPanel;
    int m_nPanelWidth = 0, m_nPanelHeight = 0;
    int m_nContentHeight = 0;
};
