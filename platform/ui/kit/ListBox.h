// The "LISTBOX" window class and the kit's list box object: a one-column
// list of text items with item data, single, multiple (LBS_MULTIPLESEL) or
// extended (LBS_EXTENDEDSEL: Ctrl toggles, Shift extends from the anchor)
// selection, keyboard moves, the wheel and a window scroll bar (WS_VSCROLL)
// over the top index. Owner-drawn lists (LBS_OWNERDRAWFIXED / VARIABLE) ask
// their parent with WM_MEASUREITEM and WM_DRAWITEM; a parent answering 0
// reflects the question to the list itself (OCM_MEASUREITEM / OCM_DRAWITEM),
// and an unanswered draw falls back to the kit's dark item. The kit adds hot
// tracking (the item under the pointer, drawn with ODS_HOTLIGHT; the list
// holds the mouse while hovering) and caption items (not selectable, drawn
// as headers). LBN_* notifications go to the parent as WM_COMMAND when
// LBS_NOTIFY is set. A list made for a combo box ("ComboLBox") reports to
// its combo instead, and the combo's object draws all its items
// (ComboBox.h). The window state belongs to the window; the object to its
// creator. UI thread only.
#pragma once

#include <string>

#include "ui/Wnd.h"

namespace ui::kit {

inline constexpr uint32_t LBS_NOTIFY = 0x1, LBS_SORT = 0x2, LBS_MULTIPLESEL = 0x8, LBS_OWNERDRAWFIXED = 0x10,
                          LBS_OWNERDRAWVARIABLE = 0x20, LBS_HASSTRINGS = 0x40, LBS_NOINTEGRALHEIGHT = 0x100,
                          LBS_WANTKEYBOARDINPUT = 0x400, LBS_EXTENDEDSEL = 0x800;

inline constexpr UINT LB_ADDSTRING = 0x0180, LB_INSERTSTRING = 0x0181, LB_DELETESTRING = 0x0182,
                      LB_RESETCONTENT = 0x0184, LB_SETSEL = 0x0185, LB_SETCURSEL = 0x0186, LB_GETSEL = 0x0187,
                      LB_GETCURSEL = 0x0188, LB_GETTEXT = 0x0189, LB_GETTEXTLEN = 0x018A, LB_GETCOUNT = 0x018B,
                      LB_SELECTSTRING = 0x018C, LB_GETTOPINDEX = 0x018E, LB_FINDSTRING = 0x018F,
                      LB_GETSELCOUNT = 0x0190, LB_GETSELITEMS = 0x0191, LB_SETTOPINDEX = 0x0197,
                      LB_GETITEMRECT = 0x0198, LB_GETITEMDATA = 0x0199, LB_SETITEMDATA = 0x019A,
                      LB_SETCARETINDEX = 0x019E, LB_GETCARETINDEX = 0x019F, LB_SETITEMHEIGHT = 0x01A0,
                      LB_GETITEMHEIGHT = 0x01A1, LB_FINDSTRINGEXACT = 0x01A2, LB_ITEMFROMPOINT = 0x01A9;
inline constexpr LRESULT LB_ERR = -1;
inline constexpr WPARAM LBN_SELCHANGE = 1, LBN_DBLCLK = 2, LBN_SELCANCEL = 3, LBN_SETFOCUS = 4, LBN_KILLFOCUS = 5;

// Owner drawing.
inline constexpr UINT WM_DRAWITEM = 0x002B, WM_MEASUREITEM = 0x002C;
inline constexpr UINT OCM_DRAWITEM = 0x2000 + WM_DRAWITEM, OCM_MEASUREITEM = 0x2000 + WM_MEASUREITEM;
inline constexpr UINT ODT_LISTBOX = 2, ODT_COMBOBOX = 3, ODT_MENU = 1;
inline constexpr UINT ODA_DRAWENTIRE = 1, ODA_SELECT = 2, ODA_FOCUS = 4;
inline constexpr UINT ODS_SELECTED = 0x1, ODS_GRAYED = 0x2, ODS_DISABLED = 0x4, ODS_CHECKED = 0x8, ODS_FOCUS = 0x10,
                      ODS_HOTLIGHT = 0x40, ODS_COMBOBOXEDIT = 0x1000;

struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;     // -1 (as UINT) for an empty list's focus or a combo face without selection
    UINT itemAction = ODA_DRAWENTIRE;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    gdi::HDC hDC = nullptr;
    RECT rcItem;
    uintptr_t itemData = 0;
};

struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    uintptr_t itemData = 0;
};

// The kit's list colours (dark skin).
inline constexpr COLORREF kListBackground = 0x353535, kListText = 0xAAAAAA, kListHighlight = 0x7A5A3A,
                          kListHighlightText = 0xFFFFFF, kListHot = 0x444444, kListCaption = 0x2D2D2D,
                          kListBorder = 0x444444;

// Registers "LISTBOX" and the combo box's list class "ComboLBox" (once;
// EnsureKitControls calls it).
void EnsureListBoxClass();

// The kit's parts of a list window (any "LISTBOX" or "ComboLBox"): the hot
// item (-1 none) and caption items.
int ListGetHotItem(HWND list);
void ListEnableHotTracking(HWND list, bool on);
// Adds a caption item (answers its index, LB_ERR on failure).
int ListAddCaption(HWND list, const char16_t* text);
bool ListIsCaptionItem(HWND list, int index);

// The default look of one item, for owner drawers that only add to it.
void DrawListItemDefault(const DRAWITEMSTRUCT& item, const std::u16string& text, bool caption);

class ListBox : public Wnd {
public:
    ListBox();
    BOOL Create(uint32_t style, const RECT& rect, Wnd* parent, UINT id);

    int AddString(const char16_t* text) { return int(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
    int InsertString(int index, const char16_t* text)
    {
        return int(SendMessage(LB_INSERTSTRING, WPARAM(index), reinterpret_cast<LPARAM>(text)));
    }
    int DeleteString(int index) { return int(SendMessage(LB_DELETESTRING, WPARAM(index))); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int GetCount() const { return int(SendMessage(LB_GETCOUNT)); }
    int GetCurSel() const { return int(SendMessage(LB_GETCURSEL)); }
    int SetCurSel(int index) { return int(SendMessage(LB_SETCURSEL, WPARAM(index))); }
    int GetSel(int index) const { return int(SendMessage(LB_GETSEL, WPARAM(index))); }
    int SetSel(int index, BOOL select = TRUE) { return int(SendMessage(LB_SETSEL, WPARAM(select), index)); }
    int GetSelCount() const { return int(SendMessage(LB_GETSELCOUNT)); }
    int GetTopIndex() const { return int(SendMessage(LB_GETTOPINDEX)); }
    int SetTopIndex(int index) { return int(SendMessage(LB_SETTOPINDEX, WPARAM(index))); }
    uintptr_t GetItemData(int index) const { return uintptr_t(SendMessage(LB_GETITEMDATA, WPARAM(index))); }
    int SetItemData(int index, uintptr_t data) { return int(SendMessage(LB_SETITEMDATA, WPARAM(index), LPARAM(data))); }
    std::u16string GetText(int index) const;
    int GetItemRect(int index, RECT* rect) const
    {
        return int(SendMessage(LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(rect)));
    }
    int GetHotItem() const { return ListGetHotItem(m_hWnd); }
    void EnableHotTracking(bool on = true) { ListEnableHotTracking(m_hWnd, on); }
    int AddCaption(const char16_t* text) { return ListAddCaption(m_hWnd, text); }
    bool IsCaptionItem(int index) const { return ListIsCaptionItem(m_hWnd, index); }

    // Owner drawing by the object (the reflected WM_DRAWITEM / WM_MEASUREITEM
    // land here): the defaults draw the kit's item and keep the height.
    virtual void DrawItem(DRAWITEMSTRUCT* item);
    virtual void MeasureItem(MEASUREITEMSTRUCT* item);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

} // namespace ui::kit
