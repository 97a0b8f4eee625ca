// CZEPlayerWnd: the player pane of the main frame: the preview panel (which
// holds the engine's preview window) over the control panel's strip, framed
// by a one-pixel line. As the clip manager's player seam it carries the
// engine's shown frames and play-state changes into the control panel. Made
// by the main frame as a pane and owned by it; it owns both children. UI
// thread only.
#pragma once

#include <memory>

#include "ZEPlayerSeams.h"
#include "ZEWnd.h"

class CZEClipMgr;
class CZEClipPlant;
class CZEPlayerCtrlPanel;
class CZEPreviewPanel;
class CZEPreviewWnd;

class CZEPlayerWnd : public CZEWnd, public CZEPlayerSeam {
public:
    CZEPlayerWnd();
    ~CZEPlayerWnd() override;

    // Wiring by the main frame.
    void SetClipManager(CZEClipMgr* manager);
    void SetPlant(CZEClipPlant* plant);
    // The picture's aspect follows the engine's project size (after a
    // preview switch or a profile change).
    void RefreshContentSize();
    CZEClipMgr* GetClipManager() const { return m_pClipMgr; }
    CZEPreviewPanel* GetPreviewPanel() const { return m_pPreview.get(); }
    CZEPlayerCtrlPanel* GetCtrlPanel() const { return m_pCtrlPanel.get(); }
    // The engine's host target (null before the window exists).
    CZEPreviewWnd* GetPreviewWnd() const;

    // The least size the pane layout keeps; 0 while the preview panel has no
    // window.
    int GetMinSize(int size[2]) const;
    // Moves the play mark in (or out) to frame, clamped by the other mark
    // and the range.
    void SetSectionMark(bool in, int frame);
    // Whether the window takes part in an item or preset edit.
    bool IsInEdit() const { return false; }
    // The section bar's position and the play state the panel shows
    // (ZE_PLAY_PLAYING, else ZE_PLAY_PAUSED).
    int GetPos() const;
    int GetPlayState() const;
    // The object frame's hide reasons (1, 2, 4, 8, 16).
    uint8_t GetFrameHideReasons() const { return m_nFrameHide; }

    // CZEPlayerSeam.
    int GetMinimum() const override;
    int GetMaximum() const override;
    int GetMark(int handle) const override;
    void SetMark(int handle, int value) override;
    void SetPos(int position) override;
    void ShowPlayTimeAt(int position) override;
    void Redraw() override;
    void SetFrameHideReason(int reason, bool on, int position) override;
    void ShowPlayTime(const SZE_PLAY_TIME* time) override;
    void ChangePlayState(int state, bool repeatRule) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate();
    void Layout(int cx, int cy);
    void Paint();

    CZEClipMgr* m_pClipMgr = nullptr;
    std::unique_ptr<CZEPreviewPanel> m_pPreview;
    std::unique_ptr<CZEPlayerCtrlPanel> m_pCtrlPanel;
    uint8_t m_nFrameHide = 1;
};
