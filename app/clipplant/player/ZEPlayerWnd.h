// CZEPlayerWnd: the player pane of the main frame: the preview panel (which
// holds the engine's preview window) over the control panel's strip, framed
// by a one-pixel line. As the clip manager's player seam it carries the
// engine's shown frames and play-state changes into the control panel. It
// takes part in item and preset edits, whose object frame the preview panel
// lays over the picture. Made
// by the main frame as a pane and owned by it; it owns both children. UI
// thread only.
#pragma once

#include <memory>

#include "ZEClipEditAnchor.h"
#include "ZEPlayerSeams.h"
#include "ZEWnd.h"

class CZEClipMgr;
class CZEClipPlant;
class CZEPlayerCtrlPanel;
class CZEPreviewPanel;
class CZEPreviewWnd;

class CZEPlayerWnd : public CZEWnd, public CZEClipEditParter, public CZEPreSetEditParter, public CZEPlayerSeam {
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
    bool IsInEdit() const { return m_pClipAnchor || m_pPresetAnchor; }
    CZEClipEditAnchor* GetClipAnchor() const { return m_pClipAnchor; }
    CZEPreSetAnchor* GetPresetAnchor() const { return m_pPresetAnchor; }
    // The section bar's position and the play state the panel shows
    // (ZE_PLAY_PLAYING, else ZE_PLAY_PAUSED).
    int GetPos() const;
    int GetPlayState() const;
    // The object frame's hide reasons (1, 2, 4, 8, 16).
    uint8_t GetFrameHideReasons() const;

    // CZEClipEditParter: items of kinds 1 and 2 (a contents clip, a track
    // clip) only; the anchor's updates reach the preview panel.
    void JoinEdit(CZEClipEditAnchor* anchor, CZEObjEditModeData* record) override;
    void OnEditEnd(int result) override;
    void OnEditBegin(CZEObjEditData* edit) override { (void)edit; }
    void OnEditUpdate(int code) override;
    void OnEditValueChanged(int code) override;
    int TakeOverEnd(CZEClipEditAnchor* anchor) override { return (void)anchor, 0; }
    // CZEPreSetEditParter: preset kinds 1 and 2 only.
    void JoinPreset(CZEPreSetAnchor* anchor, int kind) override;
    void OnPresetEnd(int result) override;
    CVXIFObject* GetPresetSource(int section[2], CZEObjFrameInfo* info, intptr_t extra) override
    {
        return (void)section, (void)info, (void)extra, nullptr;
    }
    void OnPresetUpdate(int code) override;
    int TakeOverPresetEnd(CZEPreSetAnchor* anchor) override { return (void)anchor, 0; }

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
    CZEClipEditParter* GetEditParter() override { return this; }
    CZEPreSetEditParter* GetPresetParter() override { return this; }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate();
    void Layout(int cx, int cy);
    void Paint();
    // Leaves the joined anchor: the frame goes, the section follows the mode.
    void LeaveEdit();

    CZEClipMgr* m_pClipMgr = nullptr;
    std::unique_ptr<CZEPreviewPanel> m_pPreview;
    std::unique_ptr<CZEPlayerCtrlPanel> m_pCtrlPanel;
    CZEClipEditAnchor* m_pClipAnchor = nullptr;
    CZEPreSetAnchor* m_pPresetAnchor = nullptr;
};
