// CZEAudioPropertyDlg: the audio pane the main contents window shows while a
// clip's attribute edit runs (Alt+D, "Edit Clip Attributes…"): the clip's
// name, its volume panel (CZEClipEditVolumeDlg: the level in dB and Mute) in
// a scrolling host (CZEAudioPropertyWnd), Reset, OK and Cancel. Each change
// goes to the clip's unit at once and is told to the edit's parters; the
// contents window ends the edit with OK (the timeline records one undo
// step) or Cancel (the opening level and mute come back). Owned by the
// contents window; UI thread only.
#pragma once

#include <memory>

#include "ZEBtnContents.h"
#include "ZEButton.h"
#include "ZECheckRadioButton.h"
#include "ZECommonCtrlWnd.h"
#include "ZEDialog.h"
#include "ZEObjectPaneDlg.h"
#include "ZEScrollWnd.h"
#include "ZEStatic.h"

class CZEClipEditAnchor;
class CZEEIFClipUnit;
class CZEObjEditData;

inline constexpr int ZE_AUDIOPANE_TEMPLATE = 208, ZE_CLIPVOLUME_TEMPLATE = 396;
inline constexpr ui::UINT ZE_AUDIOPANE_TITLE_ID = 10031, ZE_AUDIOPANE_RESET_ID = 10541, ZE_AUDIOPANE_OK_ID = 10053,
                          ZE_AUDIOPANE_CANCEL_ID = 10360, ZE_CLIPVOLUME_MUTE_ID = 11062;

// The pane's title: text 7364, " - " and the clip's name on one line with
// every "&" doubled (so that it shows as itself).
std::u16string ZE_AudioPaneTitle(const VXWChar* name);

// The volume panel over the running edit's clip.
class CZEClipEditVolumeDlg : public CZEDialog {
public:
    // anchor: the running clip edit (its data is read at initialisation).
    explicit CZEClipEditVolumeDlg(CZEClipEditAnchor* anchor);

    bool CreatePanel(ui::Wnd* parent);
    int GetContentHeight() const { return m_nContentHeight; }
    void LoadValues();
    void Layout(int width);
    // Mute clicked, and Reset (unmuted at 0 dB); both apply.
    void OnMuteClick();
    void ResetValues();
    // The controls' values to the clip, told to the edit's parters (64).
    void ApplyValues();

    CZECommonCtrlWnd& GetLevelCtrl() { return m_level; }
    CZECheckRadioButton& GetMuteCheck() { return m_mute; }
    bool IsMuted() const { return m_bMute; }

    ui::BOOL OnInitDialog() override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    CZEEIFClipUnit* Unit() const;

    CZEClipEditAnchor* m_pAnchor;
    CZECommonCtrlWnd m_level;
    CZECheckRadioButton m_mute;
    bool m_bMute = false;
    int m_nContentHeight = 0;
};

// The scrolling host of the one volume panel.
class CZEAudioPropertyWnd : public CZEScrollWnd {
public:
    CZEAudioPropertyWnd();
    ~CZEAudioPropertyWnd() override;

    // Makes the panel anew for the running edit when its clip has sound;
    // false when one was due but could not be made.
    bool RebuildPanel(CZEClipEditAnchor* anchor);
    void DestroyPanel();
    CZEClipEditVolumeDlg* GetPanel() const { return m_pPanel.get(); }
    void Relayout();
    void LayoutContent(int width, int height) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Paint();
    std::unique_ptr<CZEClipEditVolumeDlg> m_pPanel;
};

class CZEAudioPropertyDlg : public CZEObjectPaneDlg {
public:
    CZEAudioPropertyDlg();
    ~CZEAudioPropertyDlg() override;

    // The running clip edit's pane: its panel and title; 0 without an edit.
    virtual int BindTimeline(CZEClipEditAnchor* anchor, const VXWChar* clipName);
    virtual void EndClipEdit(int result) { (void)result; }
    void OnReset();
    // OK (0) or Cancel (1): the parent ends the edit.
    void FinishEdit(int result);

    ui::BOOL Bind(const VXWChar* itemName) override;
    void EndEdit(int result) override;
    void OnOK() override { FinishEdit(0); }
    void OnCancel() override { FinishEdit(1); }

    CZEAudioPropertyWnd* GetHost() const { return m_pHost.get(); }
    CZEClipEditVolumeDlg* GetPanel() const { return m_pHost ? m_pHost->GetPanel() : nullptr; }
    CZEStatic& GetTitleStatic() { return m_title; }

    ui::BOOL OnInitDialog() override;
    void DoDataExchange(ui::kit::DataExchange* dx) override;
    void Layout(int cx, int cy) override;

protected:
    using CZEObjectPaneDlg::Layout;
    int OnCreate() override;
    bool OnCommand(ui::UINT id, ui::UINT code) override;

private:

    CZEStatic m_title;
    CZEImageButton m_reset;
    CZERoundButton m_ok, m_cancel;
    std::unique_ptr<CZEAudioPropertyWnd> m_pHost;
};
