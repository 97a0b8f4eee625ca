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
// Images by number: 0 arrow down, 1 right, 2 check mark, 3 minimize,
// 4 restore, 5 close, 6 maximize, 7 arrow up, 9 left, 13/14/17/24 the large
// down/right/left/up arrows, 20/21 the tab arrows right/left, 35 the launch
// arrow, 36/37 the chevrons up/down.
class MenuImages {
public:
    static constexpr gdi::COLORREF kDefault = 0xFFFFFFFFu;
    static constexpr int kStates = 6;
    static void SetColor(int state, gdi::COLORREF color);
    static gdi::COLORREF GetColor(int state);
    // The colour a state draws in (its own, or the kit's default for it).
    static gdi::COLORREF DrawColor(int state);
    // The state that shows on a background: light images (3) on a dark
    // one, dark images (0) on a light one.
    static int GetStateByColor(gdi::COLORREF background);
    // Size of an image at 100 %.
    static gdi::SIZE Size() { return gdi::SIZE{9, 9}; }
    // Draws image centred in rect; false for an unknown image.
    static bool Draw(gdi::Dc* dc, int image, const RECT& rect, int state);
    static bool IsKnown(int image);
};

// The few facts the manager reads of the kit's docking, tab, outlook,
// caption-bar, status-bar and ribbon elements: small records the caller
// fills (the program creates none of those windows).
inline constexpr uint32_t CBRS_ALIGN_LEFT = 0x1000, CBRS_ALIGN_TOP = 0x2000, CBRS_ALIGN_RIGHT = 0x4000,
                          CBRS_ALIGN_BOTTOM = 0x8000;
struct DockCaptionButton {
    bool hot = false, pushed = false, droppedDown = false;
    int image = -1; // its own menu image (-1 none)
};
struct MiniFrameElement {
    bool holdsToolBar = false; // a floating tool bar
    bool hasWindow = true;
    bool kitFlag = false;
};
struct SplitterElement {
    uint32_t align = 0;   // CBRS_ALIGN_*
    int frameClientTop = 0; // the top-level frame's client top, in the splitter's coordinates
};
struct AutoHideButton {
    uint32_t align = CBRS_ALIGN_LEFT;
    bool hot = false;
};
struct TabWindowElement {
    int look = 0;             // 0 none, else the kit's special looks 1..5
    bool styleFlag = false;
    bool locationTop = false; // the tabs' outer edge is at the top
    bool specialState = false;
    bool dialogControl = false;
    bool activeMarking = false; // both active-marking queries answer TRUE
    bool colorBars = false;
    int borderSize = 1;
    int activeTab = 0;
};
struct TabElement {
    int index = 0;
    gdi::COLORREF back = 0xFFFFFFFFu; // its own colours (-1 none)
    gdi::COLORREF text = 0xFFFFFFFFu;
};
struct CaptionBarElement {
    gdi::COLORREF border = 0xFFFFFFFFu; // its own border and background colours (-1 none)
    gdi::COLORREF back = 0xFFFFFFFFu;
    bool dialogStyle = false;
    bool furtherFlag = false;
};
struct StatusBarPane {
    gdi::COLORREF text = 0xFFFFFFFFu; // its own text colour (-1 none)
    bool disabled = false;
};
struct RibbonElement {
    enum Kind { kButton, kEdit, kQuickAccess, kDefaultPane, kSplit } kind = kButton;
    bool hot = false, focused = false, pressed = false, disabled = false, checked = false, droppedDown = false;
    bool hasImage = false, hasMenu = false;
    bool onStatusBar = false;
    gdi::COLORREF categoryColor = 0xFFFFFFFFu;
    int separatorPercent = 0;
    RECT editPart{};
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

    // Kit controls: edits, combo boxes, spin buttons, lists, headers,
    // scroll bars, date and calendar parts, sliders, progress marquees,
    // links and group buttons. The base draws plainly (light system
    // colours); a FALSE answer of a drawing hook leaves the control its own
    // look. Colour answers of kDefaultColor mean "the control's own".
    static constexpr gdi::COLORREF kDefaultColor = 0xFFFFFFFFu;
    virtual BOOL OnDrawControlBorder(gdi::Dc* dc, const RECT& rect, HWND control, bool onGlass);
    virtual gdi::HBRUSH GetEditCtrlBackgroundBrush(HWND edit);
    virtual gdi::COLORREF GetEditCtrlTextColor(HWND edit) const;
    virtual void OnDrawEditClearButton(gdi::Dc* dc, const RECT& rect, bool hot, bool pushed);
    virtual void OnDrawComboDropButton(gdi::Dc* dc, const RECT& rect, bool disabled, bool dropped, bool highlighted);
    virtual void OnDrawComboBorder(gdi::Dc* dc, const RECT& rect, bool disabled, bool dropped, bool highlighted);
    virtual void OnFillCombo(gdi::Dc* dc, const RECT& rect, bool disabled, bool dropped, bool highlighted);
    virtual gdi::COLORREF GetComboboxTextColor(bool disabled) const;
    // Fills a combo item; answers its text colour.
    virtual gdi::COLORREF OnFillComboBoxItem(gdi::Dc* dc, HWND combo, int index, const RECT& rect, bool highlighted,
                                             bool selected);
    // The current item's text of a combo box over its field; FALSE when the
    // combo draws its own.
    virtual BOOL DrawComboBoxText(gdi::Dc* dc, HWND combo);
    virtual void OnFillSpinButton(gdi::Dc* dc, const RECT& rect, bool disabled);
    // state: 0x10 disabled, 0x04 first half hot, 0x08 second half hot, the
    // low two bits minus one the pressed half.
    virtual void OnDrawSpinButtons(gdi::Dc* dc, const RECT& rect, int state, bool horizontal);
    // List fills answer the text colour (kDefaultColor: unchanged).
    virtual gdi::COLORREF OnFillListBox(gdi::Dc* dc, const RECT& rect);
    virtual gdi::COLORREF OnFillListBoxItem(gdi::Dc* dc, const RECT& rect, bool listEnabled, bool highlighted,
                                            bool selected);
    virtual gdi::COLORREF OnDrawEditListCaption(gdi::Dc* dc, const RECT& rect);
    virtual gdi::HBRUSH GetListControlFillBrush();
    virtual gdi::COLORREF GetListControlMarkedColor() const;
    virtual gdi::COLORREF GetListControlTextColor() const;
    virtual gdi::COLORREF GetTreeControlFillColor(bool selected, bool focused) const;
    virtual gdi::COLORREF GetTreeControlTextColor(bool selected, bool focused) const;
    virtual gdi::COLORREF GetIntelliSenseFillColor(bool selected) const;
    virtual gdi::COLORREF GetIntelliSenseTextColor(bool selected) const;
    // Headers: visualManagerHeader false for a header that keeps its look.
    virtual void OnDrawHeaderCtrlBorder(gdi::Dc* dc, const RECT& rect, bool pressed, bool highlighted,
                                        bool visualManagerHeader);
    virtual gdi::COLORREF GetHeaderTextColor(bool visualManagerHeader) const;
    // The code editor's colours: background, text, and four more (0..3).
    virtual gdi::HBRUSH GetEditBackgroundBrush();
    virtual gdi::COLORREF GetEditTextColor() const;
    virtual gdi::COLORREF GetEditCtrlColor(int which) const;
    // Whether the manager draws the kit's scroll bars, and the drawing.
    virtual BOOL IsOwnerDrawScrollBar() const;
    virtual void DrawScrollBarBackground(gdi::Dc* dc, const RECT& rect);
    virtual void DrawScrollBarThumb(gdi::Dc* dc, const RECT& rect, bool horizontal, bool hot, bool pressed,
                                    bool disabled);
    virtual void DrawScrollBarButton(gdi::Dc* dc, HWND bar, const RECT& rect, bool horizontal, bool hot, bool pressed,
                                     bool first, bool disabled);
    virtual void OnDrawDateTimeDropButton(gdi::Dc* dc, const RECT& rect, bool disabled, bool pressed,
                                          bool highlighted);
    // The calendar's colour record: 1st..9th (index 0..8); extended adds the
    // 6th, 7th and 9th.
    struct CalendarColors {
        gdi::COLORREF c[9] = {kDefaultColor, kDefaultColor, kDefaultColor, kDefaultColor, kDefaultColor,
                              kDefaultColor, kDefaultColor, kDefaultColor, kDefaultColor};
    };
    virtual void GetCalendarColors(bool extended, bool disabled, CalendarColors& colors) const;
    // A slider's channel (selection: the selection range's rectangle when the
    // slider shows one, else null) and thumb.
    virtual void OnDrawSliderChannel(gdi::Dc* dc, const RECT& rect, bool vertical, const RECT* selection,
                                     gdi::COLORREF selectionColor, bool disabled);
    virtual void OnDrawSliderThumb(gdi::Dc* dc, const RECT& rect, bool hot, bool pressed, bool disabled,
                                   bool vertical);
    // The thumb's shape in rect (what OnDrawSliderThumb fills).
    static RECT SliderThumbShape(const RECT& rect, bool vertical);
    virtual void OnDrawProgressMarqueeDot(gdi::Dc* dc, const RECT& rect);
    // A link button's text colour (visualManagerLink: the link takes the
    // manager's colours and has none of its own).
    virtual gdi::COLORREF GetURLLinkColor(bool hot, bool enabled, bool visualManagerLink) const;
    virtual void OnDrawGroupExpandCollapse(gdi::Dc* dc, const RECT& rect, bool expanded, bool hot, bool pressed,
                                           bool enabled);

    // Docking captions, mini frames, splitters and auto-hide buttons. Text
    // colour answers as above; the caption text answers the gripper band it
    // drew (empty when none).
    virtual gdi::COLORREF OnDrawControlBarCaption(gdi::Dc* dc, const RECT& rect, bool active);
    virtual RECT OnDrawControlBarCaptionText(gdi::Dc* dc, bool active, const std::u16string& title, const RECT& rect);
    virtual void OnDrawCaptionButton(gdi::Dc* dc, const RECT& rect, const DockCaptionButton& button, bool active,
                                     bool disabled, int image);
    virtual void OnDrawCaptionButtonIcon(gdi::Dc* dc, const RECT& rect, int image, bool active, bool disabled);
    virtual gdi::COLORREF OnFillMiniFrameCaption(gdi::Dc* dc, const RECT& rect, const MiniFrameElement& frame,
                                                 bool active);
    virtual void OnDrawMiniFrameBorder(gdi::Dc* dc, const MiniFrameElement& frame, const RECT& rect);
    virtual void OnDrawSlider(gdi::Dc* dc, const SplitterElement& splitter, const RECT& rect);
    virtual void OnDrawAutoHideButtonBorder(gdi::Dc* dc, const RECT& bounds, const AutoHideButton& button);
    virtual gdi::COLORREF GetAutoHideButtonTextColor(const AutoHideButton& button) const;
    // The button's outline as four points; answers their count.
    virtual int CreateAutoHideButtonRegion(const RECT& rect, uint32_t align, POINT points[4]) const;
    // Tab windows.
    virtual void OnEraseTabsButton(gdi::Dc* dc, const RECT& rect, bool hot, bool pushed, const TabWindowElement& tabs);
    virtual BOOL OnEraseTabsFrame(gdi::Dc* dc, const RECT& rect, const TabWindowElement& tabs);
    virtual void OnDrawTabBorder(gdi::Dc* dc, const TabWindowElement& tabs, const RECT& rect, const TabElement* activeTab);
    virtual void OnDrawTab(gdi::Dc* dc, const RECT& rect, const TabElement& tab, bool active,
                           const TabWindowElement& tabs, const std::u16string& text);
    virtual void OnDrawTabContent(gdi::Dc* dc, const RECT& rect, const TabElement& tab, bool active,
                                  const TabWindowElement& tabs, gdi::COLORREF text, const std::u16string& label);
    virtual void OnDrawTabButton(gdi::Dc* dc, const RECT& rect, const TabWindowElement& tabs, const TabElement& tab,
                                 int image, bool hot, bool pressed, bool disabled);
    virtual void OnDrawTabDot(gdi::Dc* dc, const TabWindowElement& tabs, int shape, const RECT& rect,
                              bool highlighted, bool pressed);
    virtual BOOL IsTabColorBar(const TabWindowElement& tabs, const TabElement& tab) const;
    virtual int GetTabButtonState(const TabWindowElement& tabs) const;
    virtual gdi::COLORREF GetTabAreaColor(const TabWindowElement& tabs) const;

    // Outlook bars, caption (message) bars and status bars.
    virtual gdi::COLORREF OnFillOutlookPageButton(gdi::Dc* dc, const RECT& rect, bool highlighted, bool pressed);
    virtual void OnDrawOutlookPageButtonBorder(gdi::Dc* dc, const RECT& rect, bool highlighted, bool pressed);
    virtual gdi::COLORREF OnFillOutlookBarCaption(gdi::Dc* dc, const RECT& rect);
    virtual void OnDrawCaptionBarBorder(gdi::Dc* dc, const CaptionBarElement& bar, const RECT& rect);
    virtual void OnDrawCaptionBarInfoArea(gdi::Dc* dc, const CaptionBarElement& bar, const RECT& rect);
    virtual gdi::COLORREF OnFillCaptionBarButton(gdi::Dc* dc, const CaptionBarElement& bar, const RECT& rect,
                                                 bool pressed, bool highlighted, bool disabled, bool closeButton);
    virtual void OnDrawCaptionBarButtonBorder(gdi::Dc* dc, const CaptionBarElement& bar, const RECT& rect,
                                              bool pressed, bool highlighted, bool disabled, bool closeButton);
    virtual gdi::COLORREF GetCaptionBarTextColor() const;
    virtual gdi::COLORREF GetStatusBarPaneTextColor(const StatusBarPane& pane) const;
    // Ribbon elements.
    virtual void OnDrawRibbonCategory(gdi::Dc* dc, const RECT& rect, const RECT& tabGap);
    virtual gdi::COLORREF OnDrawRibbonCategoryTab(gdi::Dc* dc, const RECT& rect, const RibbonElement& tab,
                                                  bool active);
    virtual void OnDrawRibbonMainButton(gdi::Dc* dc, const RECT& rect, const RibbonElement& button);
    // A context category's caption (categoryColor −1: none) down to the
    // ribbon's caption height; answers the text colour.
    virtual gdi::COLORREF OnDrawRibbonCategoryCaption(gdi::Dc* dc, const RECT& rect, gdi::COLORREF categoryColor,
                                                      int captionHeight);
    virtual void OnDrawRibbonMainButtonLabel(gdi::Dc* dc, const RECT& rect, const std::u16string& text);
    virtual gdi::COLORREF OnDrawRibbonStatusBarPane(gdi::Dc* dc, const RECT& rect, const RibbonElement& pane);
    virtual gdi::COLORREF OnFillRibbonButton(gdi::Dc* dc, const RECT& rect, const RibbonElement& element);
    virtual void OnDrawRibbonButtonBorder(gdi::Dc* dc, const RECT& rect, const RibbonElement& element);
    virtual void OnDrawDefaultRibbonImage(gdi::Dc* dc, const RECT& rect, bool disabled);
    virtual gdi::COLORREF GetRibbonEditBackgroundColor(bool disabled) const;
    virtual gdi::COLORREF GetRibbonEditTextColor(bool disabled) const;
    virtual gdi::COLORREF GetRibbonQATTextColor(bool disabled) const;
    virtual void OnDrawRibbonMinimizeButtonImage(gdi::Dc* dc, const RECT& rect, const RibbonElement& button,
                                                 bool minimized);
    virtual void OnDrawRibbonProgressBar(gdi::Dc* dc, const RECT& rect, const RECT& progress, bool onStatusBar);
    virtual void OnDrawRibbonSliderZoomButton(gdi::Dc* dc, const RECT& rect, bool minus, bool hot, bool pressed,
                                              gdi::COLORREF line);
    // The ribbon slider's line and fill (stateFlags 0: the plain state).
    virtual void GetRibbonSliderColors(bool onStatusBar, int stateFlags, gdi::COLORREF& line,
                                       gdi::COLORREF& fill) const;
    virtual gdi::COLORREF OnFillRibbonBackstageLeftPane(gdi::Dc* dc, const RECT& rect);
    virtual gdi::COLORREF OnFillRibbonPanelCaption(gdi::Dc* dc, const RECT& rect);
    virtual gdi::COLORREF OnDrawRibbonTabsFrame(gdi::Dc* dc, const RECT& rect);
    virtual gdi::COLORREF GetRibbonBackstageTextColor() const;
    virtual gdi::COLORREF GetRibbonBackstageInfoTextColor() const;
    virtual void OnDrawRibbonQATSeparator(gdi::Dc* dc, const RECT& rect);
    virtual void OnDrawRibbonSeparator(gdi::Dc* dc, const RECT& rect);
    virtual void OnFillRibbonPanelMenuBarInCtrlMode(gdi::Dc* dc, const RECT& rect);
    // The arrow of a ribbon button's menu (image 0) by the button's state.
    virtual void OnDrawRibbonMenuArrow(gdi::Dc* dc, const RECT& rect, const RibbonElement& button);
    virtual void OnDrawRibbonLaunchButton(gdi::Dc* dc, const RECT& rect, const RibbonElement& button);
    virtual void OnDrawRibbonCategoryScroll(gdi::Dc* dc, const RECT& rect, bool hot, bool left, bool rtl);
    // A tab window's resize bar and extra height.
    // A tab window's frame colours: dark, black, highlight, face, dark
    // shadow, light, and the face brush.
    struct TabFrameColors {
        gdi::COLORREF dark = 0x808080, black = 0x000000, highlight = 0xFFFFFF, face = 0xD4D4D4,
                      darkShadow = 0x404040, light = 0xE5E5E5;
        gdi::HBRUSH faceBrush = nullptr;
    };
    virtual void GetTabFrameColors(const TabWindowElement& tabs, TabFrameColors& colors);
    // Ribbon panels (the main panel's commands frame), button groups, the
    // default pane button (imageSize: its image's size) and the elements'
    // default fill; the fills answer the text colour.
    virtual gdi::COLORREF OnDrawRibbonPanel(gdi::Dc* dc, const RECT& rect, bool mainPanel);
    virtual gdi::COLORREF OnDrawRibbonButtonsGroup(gdi::Dc* dc, const RECT& rect);
    virtual void OnDrawRibbonDefaultPaneButton(gdi::Dc* dc, const RECT& rect, const RibbonElement& button,
                                               gdi::SIZE imageSize);
    virtual gdi::COLORREF OnFillRibbonElementDefault(gdi::Dc* dc, const RECT& rect, const RibbonElement& element);
    virtual void OnDrawTabResizeBar(gdi::Dc* dc, const TabWindowElement& tabs, const RECT& rect);
    virtual int GetTabExtraHeight(const TabWindowElement& tabs) const;

protected:
    std::map<HWND, bool> m_active;
};

} // namespace ui::kit
