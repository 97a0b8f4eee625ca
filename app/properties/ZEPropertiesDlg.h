// CZEPropertiesDlg: the clip effects pane the main contents window shows
// while a clip's effect edit runs: the title with the clip's name, the
// effect panel list (ZEPropertyWnd.h), the preview-scope buttons (all
// effects, or those up to the selected one), the order buttons and OK and
// Cancel, which ask the contents window to end the edit (ZE_CTRL_NOTIFY
// code 5 with the result). It takes the stand-in panes' place in the
// contents window's table (a CZEPropertyPaneDlg: binding loads the selected
// clip, ending the edit empties the list). Owned by the contents window; UI
// thread only.
#pragma once

#include <memory>

#include "ZEBtnContents.h"
#include "ZEButton.h"
#include "ZEPropertyPaneDlg.h"
#include "ZEStatic.h"

class CZEPropertyWnd;

inline constexpr ui::UINT ZE_PROPS_TITLE_ID = 10031, ZE_PROPS_SCOPE_ALL_ID = 10916, ZE_PROPS_SCOPE_UPTO_ID = 10917,
                          ZE_PROPS_OK_ID = 10053, ZE_PROPS_CANCEL_ID = 10360, ZE_PROPS_ORDER_LABEL_ID = 10994,
                          ZE_PROPS_MOVE_FIRST_ID = 10367; // … 10370: up, down, last
inline constexpr int ZE_PROPS_TEMPLATE = 207;

class CZEPropertiesDlg : public CZEPropertyPaneDlg {
public:
    CZEPropertiesDlg();
    ~CZEPropertiesDlg() override;

    // The panels of the selected clip's effects; 1 when the list exists.
    virtual int LoadSelectedClip();
    void EndEdit(int result) override;
    ui::BOOL Bind(const VXWChar* itemName) override;
    void ApplyPreviewScope();
    void SetCropScaleShow(int show);
    void UpdateOrderButtons();
    void ShowPane(int show);

    void FollowPosition(int position) override;
    void OnFrameChange(int code) override;
    void OnPlayStateChanged(bool playing) override;

    void OnScopeAll();
    void OnScopeUpToSelected();
    void OnMove(int command);
    void OnOK() override { Finish(0); }
    void OnCancel() override { Finish(1); }

    CZEPropertyWnd* GetList() const { return m_pList.get(); }
    CZEStatic& GetTitle() { return m_title; }

    int m_nPreviewScope = 1;
    int m_bScopeHeld = 0;

    ui::BOOL OnInitDialog() override;
    void DoDataExchange(ui::kit::DataExchange* dx) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;
    int Layout() override;

private:
    int OnCreate();
    void InitControls();
    void Paint();
    void Finish(int result);

    CZERoundButton m_ok, m_cancel;
    CZEStatic m_title;
    CZEImageButton m_scopeAll{true}, m_scopeUpTo{true};
    CZEStatic m_orderLabel;
    CZEImageButton m_move[4];
    std::unique_ptr<CZEPropertyWnd> m_pList;
};
