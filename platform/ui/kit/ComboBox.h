// The "COMBOBOX" window class and the kit's combo box object: a face that
// shows the selected item (CBS_DROPDOWNLIST) or an edit (CBS_DROPDOWN) with
// a drop-down arrow, and a pop-up list ("ComboLBox", ListBox.h) that holds
// the items. CB_* messages work on that list; CBN_* notifications go to the
// parent as WM_COMMAND.
// - As in Win32 the height the combo is made with is the face plus the
//   dropped list: the window keeps the face's height (item height + 6) and
//   the rest becomes the list's height (at least one item, at most the
//   items there are);
// - a press on the face, F4 or Alt+Down, or CB_SHOWDROPDOWN opens the list
//   below the face (CBN_DROPDOWN first, so the parent may fill it); the list
//   holds the mouse while open: moving highlights, a release on an item
//   chooses it (CBN_SELENDOK, CBN_SELCHANGE when it changed, CBN_CLOSEUP); a
//   press outside the list and face, Esc, or losing the mouse cancels
//   (CBN_SELENDCANCEL, CBN_CLOSEUP). Enter chooses the highlighted item. The
//   kit object's PreTranslateMessage eats Esc and Enter while the list is
//   open, so a dialog never sees them;
// - Up/Down and the wheel over a closed combo step the selection
//   (CBN_SELCHANGE), as in Win32; the pointer over an idle face makes it hot;
// - owner-drawn combos (CBS_OWNERDRAWFIXED / VARIABLE) ask their parent to
//   draw the face (itemState ODS_COMBOBOXEDIT) and the list items with
//   WM_DRAWITEM (ODT_COMBOBOX), reflected to the combo when the parent
//   answers 0; the combo object's DrawItem then runs, and its default is the
//   kit's look.
// The window state belongs to the window; the object to its creator. UI
// thread only.
#pragma once

#include <string>

#include "ui/Wnd.h"
#include "ui/kit/ListBox.h"

namespace ui::kit {

inline constexpr uint32_t CBS_SIMPLE = 0x1, CBS_DROPDOWN = 0x2, CBS_DROPDOWNLIST = 0x3, CBS_OWNERDRAWFIXED = 0x10,
                          CBS_OWNERDRAWVARIABLE = 0x20, CBS_AUTOHSCROLL = 0x40, CBS_SORT = 0x100,
                          CBS_HASSTRINGS = 0x200;
inline constexpr UINT CB_GETEDITSEL = 0x0140, CB_LIMITTEXT = 0x0141, CB_SETEDITSEL = 0x0142, CB_ADDSTRING = 0x0143,
                      CB_DELETESTRING = 0x0144, CB_GETCOUNT = 0x0146, CB_GETCURSEL = 0x0147, CB_GETLBTEXT = 0x0148,
                      CB_GETLBTEXTLEN = 0x0149, CB_INSERTSTRING = 0x014A, CB_RESETCONTENT = 0x014B,
                      CB_FINDSTRING = 0x014C, CB_SELECTSTRING = 0x014D, CB_SETCURSEL = 0x014E,
                      CB_SHOWDROPDOWN = 0x014F, CB_GETITEMDATA = 0x0150, CB_SETITEMDATA = 0x0151,
                      CB_GETDROPPEDCONTROLRECT = 0x0152, CB_SETITEMHEIGHT = 0x0153, CB_GETITEMHEIGHT = 0x0154,
                      CB_GETDROPPEDSTATE = 0x0157, CB_FINDSTRINGEXACT = 0x0158, CB_GETTOPINDEX = 0x015B,
                      CB_SETTOPINDEX = 0x015C, CB_GETDROPPEDWIDTH = 0x015F, CB_SETDROPPEDWIDTH = 0x0160,
                      CB_GETCOMBOBOXINFO = 0x0164, CB_SETMINVISIBLE = 0x1701, CB_GETMINVISIBLE = 0x1702;
inline constexpr LRESULT CB_ERR = -1;
inline constexpr WPARAM CBN_SELCHANGE = 1, CBN_DBLCLK = 2, CBN_SETFOCUS = 3, CBN_KILLFOCUS = 4, CBN_EDITCHANGE = 5,
                        CBN_EDITUPDATE = 6, CBN_DROPDOWN = 7, CBN_CLOSEUP = 8, CBN_SELENDOK = 9,
                        CBN_SELENDCANCEL = 10;

struct COMBOBOXINFO {
    uint32_t cbSize = sizeof(COMBOBOXINFO);
    RECT rcItem;   // the face's text part (client coordinates)
    RECT rcButton; // the arrow part
    uint32_t stateButton = 0;
    HWND hwndCombo = nullptr;
    HWND hwndItem = nullptr; // the edit of a CBS_DROPDOWN combo
    HWND hwndList = nullptr;
};

// The kit's face colours (dark skin).
inline constexpr COLORREF kComboFace = 0x353535, kComboFaceHot = 0x444444, kComboFaceDisabled = 0x2D2D2D,
                          kComboText = 0xAAAAAA, kComboTextHot = 0xFFFFFF, kComboTextDisabled = 0x444444;

void EnsureComboBoxClass();

// What the face drawing needs to know.
struct ComboFace {
    HWND hwnd = nullptr;
    bool disabled = false;
    bool dropped = false;
    bool hot = false;
    bool focus = false;
    int selection = -1;
    std::u16string text;
    gdi::HFONT font = nullptr;
};

class ComboBox : public Wnd {
public:
    ComboBox();
    BOOL Create(uint32_t style, const RECT& rect, Wnd* parent, UINT id);

    int AddString(const char16_t* text) { return int(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
    int InsertString(int index, const char16_t* text)
    {
        return int(SendMessage(CB_INSERTSTRING, WPARAM(index), reinterpret_cast<LPARAM>(text)));
    }
    int DeleteString(int index) { return int(SendMessage(CB_DELETESTRING, WPARAM(index))); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return int(SendMessage(CB_GETCOUNT)); }
    int GetCurSel() const { return int(SendMessage(CB_GETCURSEL)); }
    int SetCurSel(int index) { return int(SendMessage(CB_SETCURSEL, WPARAM(index))); }
    uintptr_t GetItemData(int index) const { return uintptr_t(SendMessage(CB_GETITEMDATA, WPARAM(index))); }
    int SetItemData(int index, uintptr_t data) { return int(SendMessage(CB_SETITEMDATA, WPARAM(index), LPARAM(data))); }
    std::u16string GetLBText(int index) const;
    void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, WPARAM(show)); }
    BOOL GetDroppedState() const { return BOOL(SendMessage(CB_GETDROPPEDSTATE)); }
    HWND GetListWindow() const;
    bool IsHot() const;

    // Drawing hooks: the closed face and one list item (the reflected
    // WM_DRAWITEM of owner-drawn combos lands in DrawItem).
    virtual void OnDrawFace(gdi::Dc* dc, const RECT& rect, const ComboFace& face);
    virtual void DrawItem(DRAWITEMSTRUCT* item);
    virtual void MeasureItem(MEASUREITEMSTRUCT* item);
    ComboFace GetFaceState() const;

    // Esc and Enter close an open list before anyone else sees them.
    BOOL PreTranslateMessage(MSG* msg) override;
    // The open list's height from the kit's (derived combos add to it).
    virtual int AdjustDroppedHeight(int height) const { return height; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The combo list's reports to its combo (ListBox.cpp calls them).
void ComboListNotify(HWND combo, WPARAM code, int current);
void ComboListPress(HWND combo, POINT listClient, HWND list);
void ComboListChoose(HWND combo, int index);
void ComboListLostCapture(HWND combo);
// The list side (ListBox.cpp): marks a list as a combo's and sets its
// highlighted item.
void ListSetCombo(HWND list, HWND combo);
void ListSetHot(HWND list, int index);

} // namespace ui::kit
