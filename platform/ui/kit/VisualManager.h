// VisualManager: the kit's drawing hooks for what the kit paints itself —
// the non-client area of its dialogs and frames (frame, caption, title,
// caption buttons), background fills — plus the kit's per-window active map
// and its menu images (small glyphs by number, coloured per image state).
// The base draws plainly in system colours; a skin derives from it and is
// installed as the one current manager (the kit owns it). At a colour depth
// of 8 bits or fewer (the plain display mode) a skin falls back to the base.
// UI thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gdi/Dc.h"
#include "ui/UiTypes.h"
#include "ui/kit/Button.h"

namespace ui::kit {

// The kit's caption-button hit codes.
inline constexpr int HTKIT_CLOSE = 19, HTKIT_MAXBUTTON = 26, HTKIT_MINBUTTON = 27, HTKIT_HELP = 28;
inline constexpr WPARAM SC_CONTEXTHELP = 0xF180;

// The kit's menu-image numbers the caption buttons use.
inline constexpr int kImageMinimize = 3, kImageRestore = 4, kImageClose = 5, kImageMaximize = 6;

// The system command of a caption button's hit code (0 for none).
WPARAM CaptionHitCommand(int hit, bool zoomed, bool iconic);
// The menu image of a caption command (-1 for none).
int CaptionCommandImage(WPARAM command);

struct CaptionButton {
    int hit = 0;
    RECT rect;          // window coordinates
    bool pushed = false;
    bool hot = false;
    bool enabled = true;
    // Pictures (PNG ids) that replace the menu image: normal, hot, pressed.
    int images[3] = {0, 0, 0};
};

// The kit's menu images: each state has a colour (-1: the kit's default).
class MenuImages {
public:
    static constexpr gdi::COLORREF kDefault = 0xFFFFFFFFu;
    static constexpr int kStates = 6;
    static void SetColor(int state, gdi::COLORREF color);
    static gdi::COLORREF GetColor(int state);
    // The colour a state draws in (its own, or the default grey).
    static gdi::COLORREF DrawColor(int state);
    // Size of an image at 100 %.
    static gdi::SIZE Size() { return gdi::SIZE{9, 9}; }
    // Draws image centred in rect; false for an unknown image.
    static bool Draw(gdi::Dc* dc, int image, const RECT& rect, int state);
};

class VisualManager {
public:
    VisualManager();
    virtual ~VisualManager();

    // The current manager (a base manager until a skin is installed).
    static VisualManager* Get();
    // Installs manager as the current one (null: back to the base); the old
    // one is destroyed first.
    static void SetInstance(std::unique_ptr<VisualManager> manager);
    // 8 bits per pixel or fewer.
    static bool IsPlainDisplay();

    // Colour set-up hooks, run by the kit at installation and on system
    // colour changes.
    virtual void OnUpdateSystemColors() {}
    virtual void ModifyGlobalColors() {}

    // Paints the non-client area of a captioned window; TRUE when painted.
    virtual BOOL OnNcPaint(HWND hwnd, const std::vector<CaptionButton>& buttons, const RECT* update);
    // Record the window's active state (never active while disabled) and
    // repaint its frame: on its own activation change and on the
    // application's.
    virtual BOOL OnFrameNcActivate(HWND hwnd, BOOL active);
    virtual void OnFrameActivateApp(HWND hwnd, BOOL active);
    bool IsWindowActive(HWND hwnd) const;
    void ForgetWindow(HWND hwnd) { m_active.erase(hwnd); }

    virtual gdi::COLORREF GetNcCaptionTextColor(BOOL active) const;
    virtual void OnFillBackground(gdi::Dc* dc, const RECT& rect, HWND hwnd);
    // The dialog background (null: the dialog paints its own).
    virtual gdi::HBRUSH GetDlgBackBrush(HWND hwnd);
    virtual gdi::COLORREF GetDlgHeaderTextColor() const;

    // The kit's own controls. A push button's face and frame (textColor
    // receives the text colour the face wants); TRUE when drawn.
    virtual BOOL OnDrawPushButton(gdi::Dc* dc, const RECT& rect, const ButtonPaint& state, bool defaultButton,
                                  gdi::COLORREF& textColor);
    // A check box (check 0, 1 or 2 indeterminate) and a radio button in rect.
    virtual BOOL DrawCheckBox(gdi::Dc* dc, const RECT& rect, bool highlighted, int check, bool enabled,
                              bool pressed);
    virtual BOOL DrawRadioButton(gdi::Dc* dc, const RECT& rect, bool highlighted, bool checked, bool enabled,
                                 bool pressed);

    // Kit popup menus: the face and border, the hot item's fill (the text
    // colour it wants), separators and item text colours.
    virtual void OnFillPopupMenuBackground(gdi::Dc* dc, const RECT& rect);
    virtual void OnDrawMenuBorder(gdi::Dc* dc, const RECT& rect);
    virtual void OnHighlightMenuItem(gdi::Dc* dc, const RECT& rect, bool disabled);
    virtual void OnDrawMenuSeparator(gdi::Dc* dc, const RECT& rect);
    virtual gdi::COLORREF GetMenuItemTextColor(bool highlighted, bool disabled) const;

protected:
    std::map<HWND, bool> m_active;
};

} // namespace ui::kit
