// The AI voice window: CZEAIVoiceMainDlg (template 521, modal) holds two
// pages of one size: the contents page CZEAIVoiceContentsDlg (template 524:
// the filter bar, the All and Favourites tabs and the voice list) and the
// create page; choosing a voice shows the create page for it, its back
// button the list again. The main frame runs it with the initial text it
// owns; UI thread only.
#pragma once

#include <memory>

#include "VXWString.h"
#include "ZEAIVoiceBarDlg.h"
#include "ZEAIVoiceCreateDlg.h"
#include "ZEAIVoiceListDlg.h"
#include "ZEDialog.h"
#include "ZETabWnd.h"

inline constexpr ui::UINT ZE_AIVOICE_MAIN_TEMPLATE = 521;
inline constexpr ui::UINT ZE_AIVOICE_CONTENTS_TEMPLATE = 524;

class CZEAIVoiceContentsDlg : public CZEWaitLogoDialog {
public:
    explicit CZEAIVoiceContentsDlg(ui::Wnd* parent);
    ~CZEAIVoiceContentsDlg() override;

    ui::BOOL OnInitDialog() override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;

    CZEAIVoiceBarDlg* GetBar() const { return m_pBar.get(); }
    CZEAIVoiceListDlg* GetListPage() const { return m_pList.get(); }
    CZESeparateTabBar* GetTabBar() const { return m_pTabs.get(); }
    int GetCurrentTab() const { return m_nTab; }
    void SelectTab(int tab);

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    int OnCreate(ui::CREATESTRUCTW* create) override;

private:
    std::unique_ptr<CZEAIVoiceBarDlg> m_pBar;
    std::unique_ptr<CZEAIVoiceListDlg> m_pList;
    std::unique_ptr<CZESeparateTabBar> m_pTabs;
    int m_nTab = 0;
};

class CZEAIVoiceMainDlg : public CZEDialog {
public:
    // text: the initial text (taken over), or null.
    CZEAIVoiceMainDlg(CVXWString* text, ui::Wnd* parent);
    ~CZEAIVoiceMainDlg() override;

    ui::BOOL OnInitDialog() override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;

    CZEAIVoiceContentsDlg* GetContents() const { return m_pContents.get(); }
    CZEAIVoiceCreateDlg* GetCreate() const { return m_pCreate.get(); }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void ShowCreate(CZEAIVoiceItemData* data);

    std::unique_ptr<CZEAIVoiceContentsDlg> m_pContents;
    std::unique_ptr<CZEAIVoiceCreateDlg> m_pCreate;
    std::unique_ptr<CVXWString> m_pText;
};

// The payload deleter of a posted command 48 whose text was never taken.
void ZE_FreeAIVoiceText(ui::WPARAM wParam, ui::LPARAM lParam);
