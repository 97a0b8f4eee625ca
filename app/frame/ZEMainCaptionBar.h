// CZEMainCaptionBar: the caption of the main window, which has no system
// caption. A child bar along the frame's top with the program button, the
// home button, five menu buttons, the save and support buttons and its own
// minimise, maximise, restore and close buttons. Its empty area drags the
// window and a double click on it maximises or restores (the presses are
// handed to the frame as non-client presses on the caption); its buttons end
// as frame commands or system commands of the frame. Owned (embedded) by the
// main frame; UI thread only.
#pragma once

#include <array>
#include <memory>

#include "VXWString.h"
#include "ZECaptionLayout.h"
#include "ZECaptionMenuTable.h"
#include "ZEStateListener.h"
#include "ZEWnd.h"

class CZEAppState;
class CZEButton;

// Control ids of the bar's buttons.
inline constexpr int ZE_ID_CAP_PROGRAM = 5024, ZE_ID_CAP_HOME = 5033, ZE_ID_CAP_SAVE = 5032,
                     ZE_ID_CAP_SUPPORT = 5035;
inline constexpr int ZE_ID_CAP_MENUS[5] = {5025, 5026, 5029, 5027, 5028};

class CZEMainCaptionBar : public CZEWnd, public CZEStateListener {
public:
    CZEMainCaptionBar();
    ~CZEMainCaptionBar() override;

    // Creates the bar as a child of frame with its buttons; the editor's
    // buttons (home, menus, save, support) start hidden when homeScreen is 1.
    ui::BOOL Create(ui::Wnd* frame, ui::UINT id, int homeScreen);
    // The bar height: 34 at 100 %.
    int GetBarHeight() const { return m_nBarHeight; }

    // Hit code of a screen point (ZE_CaptionHitTest).
    virtual int HitTest(ui::POINT screen) const;
    // Shows or hides the editor's buttons (home screen off or on).
    void ShowEditorButtons(bool show);
    // The frame's maximised state: the maximise button hides while zoomed and
    // the restore button shows, and back.
    void ShowMaximized(bool zoomed);
    bool IsItemVisible(int item) const;
    // What the menus' enable rules read now.
    SZEMenuState GetMenuState() const;
    const SZECaptionLayout& GetLayout() const { return m_layout; }

    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;

    // Enables the save button exactly while the document is modified.
    int OnAppStateChanged(int32_t kind, int32_t word, int32_t changed) override;
    // Leaves the application state's listeners (before the state goes).
    void DetachStateListener();

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout(int cx, int cy);
    void Paint();
    void OnCommand(ui::WPARAM wParam, ui::LPARAM lParam);
    CZEButton* Item(int item) const { return m_items[size_t(item)].get(); }

public:
    // The recent project chosen in the file menu, read by
    // ZE_MENU_CMD_OPEN_GIVEN_PROJECT.
    CVXWString m_strPendingProject;
    // 1 while the last opened file menu listed recent projects.
    int m_nRecentFiles = 0;

    // Opens the menu of a menu button (5025-5029) under it, its commands
    // enabled from the application state (ZECaptionMenus.cpp).
    void OpenMenu(int buttonId);
    // A recent project chosen (index into the list): moved to the front and
    // opened, or 6815 when its file is gone (the list then stays).
    void OnRecentProject(int index);

private:
    gdi::COLORREF m_clrBack = 0x111111;
    int m_nBarHeight = 34;
    bool m_bHome = true;
    SZECaptionLayout m_layout;
    std::array<std::unique_ptr<CZEButton>, ZE_CAP_COUNT> m_items;
    std::array<int, 5> m_menuLabelWidths{};
    CZEAppState* m_pState = nullptr;
};
