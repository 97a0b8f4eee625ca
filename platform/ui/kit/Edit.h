// The "EDIT" window class and the kit's edit object: one-line and multi-line
// text boxes over an inner QLineEdit / QPlainTextEdit that only ever draws
// and keeps the text. Everything else goes through messages, so subclasses
// see it first:
// - a key on the inner widget becomes WM_KEYDOWN, then WM_CHAR, through
//   pre-translation; the class procedure then moves the caret (WM_KEYDOWN)
//   or types the character (WM_CHAR), so eating WM_CHAR keeps a character
//   out; Ctrl+C/X/V/Z/A become WM_COPY/CUT/PASTE/UNDO and a select-all;
// - mouse presses, moves and releases arrive as the window's mouse messages
//   and are handed to the inner widget (a press takes focus and capture);
// - text changes send WM_COMMAND EN_UPDATE and EN_CHANGE to the parent
//   (also for WM_SETTEXT of a one-line edit, never for a multi-line one, as
//   in Win32); focus changes send EN_SETFOCUS / EN_KILLFOCUS;
// - painting asks the parent for colours with WM_CTLCOLOREDIT (read-only and
//   disabled edits: WM_CTLCOLORSTATIC); a parent answering 0 reflects the
//   question to the edit itself (OCM_CTLCOLOREDIT/STATIC), then the kit's
//   dark colours apply. The brush fills the client area, the dc's text
//   colour draws the text, and the inner widget is drawn into the surface at
//   the formatting rectangle (EM_SETRECT);
// - input-method composition on the inner widget arrives as
//   WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION (GCS_COMPSTR while composing,
//   GCS_RESULTSTR with the committed text) and WM_IME_ENDCOMPOSITION, and
//   WM_IME_NOTIFY IMN_SETCOMPOSITIONWINDOW; the default hands the composition
//   to the inner widget. ImmGetCompositionString reads it meanwhile.
// The window state belongs to the window; the object to its creator. UI
// thread only.
#pragma once

#include <string>

#include "ui/Wnd.h"

class QWidget;

namespace ui::kit {

// Edit styles.
inline constexpr uint32_t ES_LEFT = 0x0, ES_CENTER = 0x1, ES_RIGHT = 0x2, ES_MULTILINE = 0x4, ES_UPPERCASE = 0x8,
                          ES_LOWERCASE = 0x10, ES_PASSWORD = 0x20, ES_AUTOVSCROLL = 0x40, ES_AUTOHSCROLL = 0x80,
                          ES_NOHIDESEL = 0x100, ES_READONLY = 0x800, ES_WANTRETURN = 0x1000, ES_NUMBER = 0x2000;

// Edit messages.
inline constexpr UINT EM_GETSEL = 0x00B0, EM_SETSEL = 0x00B1, EM_GETRECT = 0x00B2, EM_SETRECT = 0x00B3,
                      EM_SETRECTNP = 0x00B4, EM_SCROLLCARET = 0x00B7, EM_GETMODIFY = 0x00B8,
                      EM_SETMODIFY = 0x00B9, EM_GETLINECOUNT = 0x00BA, EM_REPLACESEL = 0x00C2,
                      EM_LIMITTEXT = 0x00C5, EM_SETLIMITTEXT = 0x00C5, EM_CANUNDO = 0x00C6, EM_UNDO = 0x00C7,
                      EM_EMPTYUNDOBUFFER = 0x00CD, EM_SETREADONLY = 0x00CF, EM_GETLIMITTEXT = 0x00D5;
inline constexpr UINT WM_CUT = 0x0300, WM_COPY = 0x0301, WM_CLEAR = 0x0303, WM_UNDO = 0x0304;
// Notification codes (WM_COMMAND's high word).
inline constexpr WPARAM EN_SETFOCUS = 0x0100, EN_KILLFOCUS = 0x0200, EN_CHANGE = 0x0300, EN_UPDATE = 0x0400,
                        EN_MAXTEXT = 0x0501;
// Reflected messages: the control's own copy of a notification its parent
// left unanswered.
inline constexpr UINT WM_REFLECT_BASE = 0x2000;
inline constexpr UINT OCM_CTLCOLOREDIT = WM_REFLECT_BASE + WM_CTLCOLOREDIT,
                      OCM_CTLCOLORSTATIC = WM_REFLECT_BASE + WM_CTLCOLORSTATIC;
// Input-method messages and flags.
inline constexpr UINT WM_IME_STARTCOMPOSITION = 0x010D, WM_IME_ENDCOMPOSITION = 0x010E;
inline constexpr LPARAM GCS_COMPSTR = 0x0008, GCS_CURSORPOS = 0x0080, GCS_RESULTSTR = 0x0800;
inline constexpr WPARAM IMN_SETCOMPOSITIONWINDOW = 0x000B;

// The colours an edit paints with when neither its parent nor itself
// answers WM_CTLCOLOR*: the kit's dark face and text.
inline constexpr COLORREF kEditBackground = 0x1C1C1C, kEditText = 0xCCCCCC, kEditSelection = 0x7A5A3A;

// Registers the "EDIT" class procedure (once; EnsureKitControls calls it).
void EnsureEditClass();

// The running composition of an edit (GCS_COMPSTR or GCS_RESULTSTR); empty
// when there is none.
std::u16string ImmGetCompositionString(HWND edit, LPARAM which);

// The inner text widget of an edit window (null for other windows); tests
// send Qt key and input-method events to it.
QWidget* EditInnerWidget(HWND edit);

class Edit : public Wnd {
public:
    Edit();

    BOOL Create(uint32_t style, const RECT& rect, Wnd* parent, UINT id);

    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const char16_t* text, BOOL canUndo = FALSE);
    void GetRect(RECT* rect) const;
    void SetRect(const RECT* rect);
    BOOL Undo();
    BOOL CanUndo() const;
    void Cut();
    void Copy();
    void Paste();
    void Clear();
    void SetLimitText(UINT max);
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    int GetLineCount() const;
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
};

} // namespace ui::kit
