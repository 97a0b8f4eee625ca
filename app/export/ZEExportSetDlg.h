// The export settings dialog (template 474) that the export dialog's
// advanced button opens: a tab bar (Video, Audio), a tab dialog holding the
// two pages, and reset, OK and cancel buttons. OK writes both pages into the
// export settings and the settings store and tells the export dialog (code
// 25); Cancel writes nothing but the keep-aspect lock. While the container is
// MP3 only the Audio page is offered. Modal on the export dialog's stack; the
// dialog owns the bar and the tab dialog, which owns the pages. UI thread.
#pragma once

#include <memory>
#include <vector>

#include "ZEButton.h"
#include "ZEDialog.h"
#include "ZEExportBandDlg.h"
#include "ZETabDialog.h"

class CZEClipPlant;
class CZEEIFObjProperty;
class CZEExportDlg;
class CZEExportSetAudioDlg;
class CZEExportSetVideoDlg;

inline constexpr ui::UINT ZE_EXPORT_SET_DLG_TEMPLATE = 474, ZE_EXPORT_TAB_BAR_TEMPLATE = 475,
                          ZE_EXPORT_TAB_DLG_TEMPLATE = 476;

class CZEExportSetTabBar : public CZEDialog {
public:
    enum : int { ID_VIDEO = 10348, ID_AUDIO = 10349 };
    CZEExportSetTabBar(ui::Wnd* parent, bool audioOnly);

    ui::BOOL OnInitDialog() override;
    void Select(int tab);
    void Layout(int cx);
    int GetSelected() const { return m_nSelected; }
    bool IsShown(int tab) const;

    CZEButton m_btnVideo, m_btnAudio;
    int m_nFirstVisible;
    int m_nSelected;
    int m_nShownRow = -1;
    bool m_bLaidOut = false;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

class CZEExportSetTabDlg : public CZETabDialog {
public:
    CZEExportSetTabDlg(CZEClipPlant* plant, CZEEIFObjProperty* settings, CZEExportDlg* exportDlg, ui::Wnd* parent);
    ~CZEExportSetTabDlg() override;

    bool SaveToSet(CZEEIFObjProperty* set);
    void SaveAspectLock();
    CZEExportSetVideoDlg* GetVideoPage() const { return m_pVideo.get(); }
    CZEExportSetAudioDlg* GetAudioPage() const { return m_pAudio.get(); }

protected:
    int OnCreate(ui::CREATESTRUCTW* create) override;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    CZEClipPlant* m_pPlant;
    CZEEIFObjProperty* m_pSettings;
    CZEExportDlg* m_pExportDlg;
    std::unique_ptr<CZEExportSetVideoDlg> m_pVideo;
    std::unique_ptr<CZEExportSetAudioDlg> m_pAudio;
};

class CZEExportSetDlg : public CZEExportBandDlg {
public:
    enum : int { ID_RESET = 11350 };
    CZEExportSetDlg(CZEClipPlant* plant, CZEEIFObjProperty* settings, CZEExportDlg* exportDlg);
    ~CZEExportSetDlg() override;

    ui::BOOL OnInitDialog() override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    void OnReset();
    void Layout(int cx, int cy) override;

    CZEExportSetTabBar* GetTabBar() const { return m_pTabBar.get(); }
    CZEExportSetTabDlg* GetTabDlg() const { return m_pTabDlg.get(); }
    CZERoundBDerButton m_btnReset;
    CZERoundButton m_btnOK, m_btnCancel;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    int OnCreate() override;
    void Paint() override;

private:
    CZEClipPlant* m_pPlant;
    CZEEIFObjProperty* m_pSettings;
    CZEExportDlg* m_pExportDlg;
    std::unique_ptr<CZEExportSetTabBar> m_pTabBar;
    std::unique_ptr<CZEExportSetTabDlg> m_pTabDlg;
};
