// The options' shortcut-key page (template 302): a column of three group
// buttons (CZEOptionHotkeyTabDlg, template 410) chooses which group of the
// shortcut manager's table shows; each group is a list of operations with
// their keys (CZEOptionHotkeyBaseDlg, template 411). A key pressed while a
// row is selected is captured, shown in the key field and given to the row
// with the assign button; a key another operation holds moves after a
// question. Every change goes into the manager's table at once; the settings
// file keeps it when the options close. Owned by the options' tab dialog;
// UI thread only.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ZEButton.h"
#include "ZEHotKeyMgr.h"
#include "ZEListBox.h"
#include "ZEOptionBaseDlg.h"
#include "ZERoundEditCtrl.h"
#include "ZETabWnd.h"

class CZEOptionPageHotkey;

inline constexpr ui::UINT ZE_OPTION_HOTKEY_GROUPS_TEMPLATE = 410, ZE_OPTION_HOTKEY_LIST_TEMPLATE = 411;

class CZEOptionHotkeyTabDlg : public CZEDialog {
public:
    enum : int { ID_GROUP0 = 11097, ID_GROUP1 = 11098, ID_GROUP2 = 11122 };
    static constexpr std::array<int, 3> kButtonIds = {ID_GROUP0, ID_GROUP1, ID_GROUP2};
    static constexpr std::array<int, 3> kTextIds = {6675, 6038, 6098};

    explicit CZEOptionHotkeyTabDlg(ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    // 0 when the group is already current; else 1 after telling the page
    // (ZE_CTRL_NOTIFY code 26, an int record of kind 14).
    int SelectGroup(int index);
    void Layout();

    std::array<CZEButton, 3> m_buttons;
    int m_nCurrent = 0;
    gdi::HFONT m_pBoldFont = nullptr;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

class CZEOptionHotkeyBaseDlg : public CZEDialog {
public:
    enum : int { ID_LIST = 11099 };

    CZEOptionHotkeyBaseDlg(int start, int count, CZEOptionPageHotkey* page, ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;
    ui::LRESULT OnCtrlNotify2(ui::WPARAM wParam, ui::LPARAM lParam) override;

    virtual void Refresh();
    // Gives the captured key to the selected row; a key another operation
    // holds moves there after question 7032.
    virtual void AssignKey(const std::u16string& keyText);
    virtual void ClearAllKeys();
    // 0 for -1; else the row's key goes (code 0) and 1.
    int ClearKeyAt(int index);
    // The key field shows no key (focused or not) and nothing is captured.
    void ForgetCapturedKey(bool focus);
    void SelectRow();
    // Key-downs while a row is selected: the captured key and the key field.
    void CaptureKey(const ui::MSG* msg);
    // The table row of a list row, null outside the table.
    SZE_HKEY_DATA* Entry(int row) const;

    CZEListBox m_list;
    CZEHotKeyMgr* m_pMgr;
    CZEOptionPageHotkey* m_pPage;
    int m_nStart, m_nCount;
    int m_nCaptured = 0;
    int m_nSelected = -1;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

class CZEOptionPageHotkey : public CZEOptionBaseDlg {
public:
    enum : int { ID_KEY = 11100, ID_ASSIGN = 11101, ID_CLEAR_ALL = 11102, ID_RESET = 11154 };
    static constexpr int kNoKeyText = 7089;

    explicit CZEOptionPageHotkey(ui::Wnd* parent);
    ~CZEOptionPageHotkey() override;

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;
    void Refresh() override;

    static int FindKeyOwner(int key, int* index, std::u16string* name);
    static void ClearKeyOwner(int oper, int index);
    void UpdateKeyField();
    // The key field shows text; the assign button follows it.
    void ShowKeyText(const std::u16string& text, bool focus);
    void EnableAssign(const std::u16string& shown);
    void OnReset();
    void Layout(int cx, int cy) override;

    CZEHotKeyMgr* m_pMgr;
    std::unique_ptr<CZEOptionHotkeyTabDlg> m_pGroups;
    CZETabWnd m_wndHost;
    std::array<std::unique_ptr<CZEOptionHotkeyBaseDlg>, 3> m_lists;
    CZEOptionHotkeyBaseDlg* m_pCurrentList = nullptr;
    int m_nCurrentGroup = 0;
    CZERoundEditCtrl m_edtKey;
    CZERoundButton m_btnAssign, m_btnClearAll;
    CZEImageButton m_btnReset;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate(ui::CREATESTRUCTW* create);
};
