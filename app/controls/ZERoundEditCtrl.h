// The rounded edits over CZEBEditCtrl: the rounded skin frame, and the
// subclasses that filter or report typing — numbers only, file names, and
// the input-method edit that reports typing, caret moves, composition and
// paste to its parent (ZE_CTRL_NOTIFY code 26 with record kinds 31-36). The
// two helpers move an edit's formatting rectangle. UI thread only.
#pragma once

#include "ZEBEditCtrl.h"

// Option bit of the number edit: a minus sign at the start is allowed.
inline constexpr uint32_t ZE_EDIT_OPT_MINUS = 0x4;
// The message the text dialogs' paste handler sends after pasting.
inline constexpr ui::UINT ZE_EDIT_PASTED = 5036;

// Kind 31's record: the character or key, 1 for the Delete key.
struct SZE_EDIT_KEY {
    int32_t nChar = 0;
    int32_t nDelete = 0;
};

class CZERoundEditCtrl : public CZEBEditCtrl {
public:
    CZERoundEditCtrl(gdi::COLORREF outer, uint8_t buttonFlags);
};

class CZERoundNumEditCtrl : public CZERoundEditCtrl {
public:
    explicit CZERoundNumEditCtrl(gdi::COLORREF outer, uint8_t buttonFlags = 0) : CZERoundEditCtrl(outer, buttonFlags) {}

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

class CZERoundPathEditCtrl : public CZERoundEditCtrl {
public:
    explicit CZERoundPathEditCtrl(gdi::COLORREF outer, uint8_t buttonFlags = 0) : CZERoundEditCtrl(outer, buttonFlags) {}

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

class CZEIMERoundEditCtrl : public CZERoundEditCtrl {
public:
    explicit CZEIMERoundEditCtrl(gdi::COLORREF outer, uint8_t buttonFlags = 0) : CZERoundEditCtrl(outer, buttonFlags) {}

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // Posts kind 34 with the selection as it is now (two ints, start and
    // end): the parent handles it after the keys queued before it, while the
    // edit may already have taken the keys typed since.
    void PostCaret();
    // Posts kind 31 for character (isDelete: the Delete key), in the same
    // queue, before the edit takes it.
    void PostKeyRecord(int32_t character, bool isDelete);
};

// An in-place number edit filling parent's client area (id 11, the parent's
// font, the initial text selected, the focus taken); null when it cannot be
// made. The caller owns the object.
CZERoundNumEditCtrl* ZE_CreateRoundNumEdit(ui::Wnd* parent, uint32_t extraStyle, const char16_t* text, bool minus);
// Moves the formatting rectangle down by dy.
void ZE_OffsetEditRectVert(ui::HWND edit, int dy);
// Puts the formatting rectangle's left edge at x and moves its right edge
// by the same amount the other way.
void ZE_SetEditRectLeft(ui::HWND edit, int x);
