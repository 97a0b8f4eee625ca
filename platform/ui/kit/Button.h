// The "BUTTON" window class and the kit's button object. The class procedure
// keeps each button window's state (pushed, held, hot, captured, check) and
// behaviour: a press captures the pointer, moving off holds, the release over
// the button clicks (auto check boxes toggle, auto radio buttons check
// themselves and clear the others of their group) and sends WM_COMMAND
// BN_CLICKED to the parent; the pointer over an idle button makes it hot
// (the kit holds the mouse for that hover). Painting asks the bound Button
// object (DDX_Control or Create) for every part, so subclasses only draw.
// The window state belongs to the window; the object to its creator. UI
// thread only.
#pragma once

#include <string>

#include <QImage>

#include "gdi/Dc.h"
#include "ui/Wnd.h"

namespace ui::kit {

inline constexpr UINT BM_GETCHECK = 0x00F0, BM_SETCHECK = 0x00F1, BM_GETSTATE = 0x00F2, BM_SETSTATE = 0x00F3,
                      BM_CLICK = 0x00F5;
inline constexpr WPARAM BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2, BST_PUSHED = 4, BST_FOCUS = 8;
inline constexpr COLORREF kKeepColor = 0xFFFFFFFFu;

// Registers the kit's procedures for the stock "BUTTON" and "STATIC" classes
// (once; dialogs and the controls call it).
void EnsureKitControls();

// What a button paint needs to know of the window (its state at paint time).
struct ButtonPaint {
    HWND hwnd = nullptr;
    uint32_t style = 0;
    bool pushed = false;
    bool held = false;
    bool hot = false;
    bool captured = false;
    bool disabled = false;
    bool focus = false;
    bool selected = false; // kept down by SetSelect (painted as pushed)
    int check = 0;
    std::u16string text;
    gdi::HFONT font = nullptr;
};

class Button : public Wnd {
public:
    Button();

    BOOL Create(const char16_t* text, uint32_t style, const RECT& rect, Wnd* parent, UINT id);

    // Visual state of the window.
    bool IsPushed() const;      // pressed with the pointer over it
    bool IsHeld() const;        // pressed, pointer moved off
    bool IsHighlighted() const; // the pointer is over it
    bool IsCaptured() const;    // the button holds the mouse (press or hover)
    int GetCheck() const;
    void SetCheck(int check);
    bool IsCheckBox() const;
    bool IsRadioButton() const;

    // Text colours: normal, active (pushed, hot or captured), held,
    // disabled; kKeepColor leaves one as it is.
    void SetTextColors(COLORREF normal, COLORREF active, COLORREF held, COLORREF disabled = kKeepColor);
    COLORREF m_clrText = 0xAAAAAA;
    COLORREF m_clrActiveText = 0xFFFFFF;
    COLORREF m_clrHeldText = 0x666666;
    COLORREF m_clrDisabledText = 0x444444;

    // Background pictures by state (the kit keeps copies; null clears one).
    // The flags after the normal and hot pictures are the caller's sharing
    // marks and change nothing here.
    void SetBGImage(gdi::HBITMAP normal, int normalFlag, gdi::HBITMAP hot, int hotFlag, gdi::HBITMAP disabled,
                    gdi::HBITMAP pushed);
    const QImage& GetBGImage(int state) const;
    // A selected button shows as pushed until unselected (tab rows).
    void SetSelect(bool select, bool redraw);
    bool IsSelected() const { return m_selected; }
    // The font while pushed or selected (null: the button's font).
    void SetSelectFont(gdi::HFONT font) { m_selectFont = font; }
    gdi::HFONT GetSelectFont() const { return m_selectFont; }
    gdi::HFONT GetFont() const;

    // The text colour of a state.
    COLORREF GetStateTextColor(const ButtonPaint& state) const;

    // Painting: the face (or the box of a check or radio button), then the
    // text. Unbound button windows paint with a default object.
    virtual void OnDraw(gdi::Dc* dc, const RECT& rect, const ButtonPaint& state);
    virtual void OnFillBackground(gdi::Dc* dc, const RECT& rect, const ButtonPaint& state);
    virtual void OnDrawText(gdi::Dc* dc, const RECT& rect, const ButtonPaint& state);
    virtual void OnDrawCheck(gdi::Dc* dc, const RECT& box, const ButtonPaint& state);
    // The state of the window now.
    virtual ButtonPaint GetPaintState() const;

    // Background picture indexes of GetBGImage.
    enum { kImageNormal, kImageHot, kImageDisabled, kImagePushed, kImageCount };

private:
    QImage m_bgImages[kImageCount];
    gdi::HFONT m_selectFont = nullptr;
    bool m_selected = false;
};

} // namespace ui::kit
