// CZEOptionBaseDlg: the common base of the options dialog's pages. It gives
// each page the settings store, the regular and bold fonts of the pages (the
// skin's base size + 8) and the small helpers every page lays its controls
// out with; each page rereads its values from the store in Refresh, which
// writes nothing back. Pages change the store at once: there is no cancel.
// The page objects belong to the options dialog's tab dialog; UI thread only.
#pragma once

#include <initializer_list>

#include "VXWString.h"
#include "ZEBtnContents.h"
#include "ZEButton.h"
#include "ZECheckRadioButton.h"
#include "ZEComboBox.h"
#include "ZEDialog.h"
#include "ZEStatic.h"

class CZEAppSettingStore;

// The page templates.
inline constexpr ui::UINT ZE_OPTION_GENERAL_TEMPLATE = 306, ZE_OPTION_EDIT_TEMPLATE = 313,
                          ZE_OPTION_SAVE_TEMPLATE = 469, ZE_OPTION_HOTKEY_TEMPLATE = 302;

// The page's reset button pictures: normal, hot, pressed, disabled.
inline constexpr int ZE_OPTION_RESET_IMAGES[4] = {1059, 1060, 1062, 1061};

class CZEOptionBaseDlg : public CZEDialog {
public:
    CZEOptionBaseDlg(ui::UINT templateId, ui::Wnd* parent);

    // Rereads every value of the page from the store and shows it.
    virtual void Refresh() = 0;
    // Lays the page's controls out for a client area of cx × cy; the base
    // runs it on every non-empty WM_SIZE.
    virtual void Layout(int cx, int cy) = 0;

    // The program's store (null when none is registered: the page then shows
    // and stores nothing).
    CZEAppSettingStore* m_pStore;
    gdi::HFONT m_pRegularFont = nullptr;
    gdi::HFONT m_pBoldFont = nullptr;
    // Set while Refresh puts values into the controls: the notifications
    // that raises store nothing.
    bool m_bRefreshing = false;

    // A made child at client pixels (negative sizes as 0); the font of a made
    // child. Nothing for a window not made; the options' other windows use
    // them too.
    static void Place(ui::Wnd& control, int x, int y, int width, int height);
    static void SetFont(ui::Wnd& control, gdi::HFONT font);
    // A tab or group button of the options (dark face, grey text that turns
    // white when hot or chosen); false when it cannot be made.
    static bool CreateTabButton(CZEButton& button, ui::Wnd* parent, int id, int textId, uint32_t style);

protected:
    // The style of a page's child controls.
    static constexpr uint32_t kChild = ui::WS_CHILD | ui::WS_VISIBLE;

    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // Layout for the client area the page has now (its initialisation).
    void LayoutClient();
    // Runs fill with m_bRefreshing set.
    template <class Fill>
    void Refreshing(Fill fill)
    {
        const bool was = m_bRefreshing;
        m_bRefreshing = true;
        fill();
        m_bRefreshing = was;
    }
    // A folder the user chose: true when files can be written there;
    // otherwise message 7901 says so and the caller keeps its folder.
    bool AcceptFolder(const CVXWString& folder);
    // Control makers; false when the window cannot be made.
    bool CreateLabel(CZEStatic& label, int id, int textId);
    bool CreateLabelText(CZEStatic& label, int id, const CVXWString& text);
    bool CreateCheck(CZECheckRadioButton& box, int id, int textId);
    bool CreateCombo(CZEComboBox& combo, int id);
    bool CreateImageButton(CZEImageButton& button, int id, const int images[4]);
    // The combo's items by text id.
    static void FillCombo(CZEComboBox& combo, std::initializer_list<int> textIds);
    // The widest of the texts in font.
    static int MaxWidth(std::initializer_list<int> textIds, gdi::HFONT font);
    static int TextWidth(int textId, gdi::HFONT font);
};
