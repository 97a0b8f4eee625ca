// CZEVisualManager: the program's dark skin over the kit's visual manager. It
// keeps the skin's colour table, the brushes made from it, the kit's global
// colours and menu-image colours it sets, and paints the non-client area of
// dialogs and frames (caption, title, caption buttons, border). At 8 bits
// per pixel or fewer every override hands over to the base. The kit owns the
// one instance (ZE_InstallVisualManager); UI thread only.
#pragma once

#include <string>
#include <vector>

#include <QImage>

#include "ui/kit/KitColors.h"
#include "ui/kit/VisualManager.h"

// The program creates none of the kit's bars: the few facts the skin reads of
// a bar button or a bar are these small records.
struct SZE_KIT_BAR_BUTTON {
    bool inPopupMenuBar = false; // its bar is a pop-up menu bar
    bool checked = false;        // TBBS_CHECKED
};
struct SZE_KIT_BAR {
    bool toolBar = false;
    bool horizontalFlag = false; // a tool bar's horizontal flag: the band stands upright
};

class CZEVisualManager : public ui::kit::VisualManager {
public:
    static constexpr gdi::COLORREF clrLine = 0x444444;

    CZEVisualManager();
    ~CZEVisualManager() override;

    void OnUpdateSystemColors() override;
    void ModifyGlobalColors() override;
    // Fills the colour table (and the menu-image colours).
    virtual void SetSkinColors();
    ui::BOOL IsDarkStyle() const { return ui::TRUE; }
    // Sets both caption text colours and the custom-colours flag; answers
    // the previous active caption colour.
    gdi::COLORREF SetCaptionTextColor(gdi::COLORREF color, int customColors);

    // Frames, captions and dialogs.
    ui::BOOL OnNcPaint(ui::HWND hwnd, const std::vector<ui::kit::CaptionButton>& buttons,
                       const ui::RECT* update) override;
    virtual void PaintCaption(gdi::Dc* dc, ui::RECT caption, uint32_t style, uint32_t exStyle,
                              const std::u16string& title, const QImage* icon, ui::BOOL active,
                              const std::vector<ui::kit::CaptionButton>& buttons, gdi::SIZE border);
    virtual void PaintCaptionButton(gdi::Dc* dc, const ui::RECT& rect, ui::WPARAM command, int state,
                                    ui::BOOL active, ui::BOOL enabled, const ui::kit::CaptionButton& button);
    virtual int GetCaptionButtonImageState(int state, ui::BOOL active, ui::BOOL enabled) const;
    virtual void PaintCaptionText(gdi::Dc* dc, ui::RECT& rect, const std::u16string& title, ui::BOOL active,
                                  ui::BOOL rtl);
    virtual gdi::HBRUSH GetCaptionBrush(ui::BOOL active, ui::BOOL thin);
    virtual gdi::COLORREF GetFrameBorderColor(ui::BOOL active, ui::HWND hwnd) const;
    virtual void FillFrameBottomStrip(gdi::Dc* dc, const ui::RECT& rect);
    // The highlighted-area fill: for a bar button the highlight brush gives
    // the highlight fill (0x444444 in a pop-up menu bar), the pressed brush
    // 0x444444 (the highlight fill when checked), any other brush nothing;
    // without a button the given brush fills.
    virtual void OnFillHighlightedArea(gdi::Dc* dc, const ui::RECT& rect, gdi::HBRUSH brush,
                                       const SZE_KIT_BAR_BUTTON* button = nullptr);
    // A bar's gripper: a band of the 4 x 4 dot pattern in the gripper text
    // colour on the gripper background.
    virtual void OnDrawBarGripper(gdi::Dc* dc, const ui::RECT& rect, bool horizontal, const SZE_KIT_BAR& bar);
    // The gripper band of a rectangle (empty when none is drawn).
    static ui::RECT GripperBand(const ui::RECT& rect, const SZE_KIT_BAR& bar);
    gdi::COLORREF GetNcCaptionTextColor(ui::BOOL active) const override;
    void OnFillBackground(gdi::Dc* dc, const ui::RECT& rect, ui::HWND hwnd) override;
    gdi::HBRUSH GetDlgBackBrush(ui::HWND hwnd) override;
    gdi::COLORREF GetDlgHeaderTextColor() const override;
    // Push buttons, check boxes and radio buttons the kit draws.
    ui::BOOL OnDrawPushButton(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state,
                              bool defaultButton, gdi::COLORREF& textColor) override;
    ui::BOOL DrawCheckBox(gdi::Dc* dc, const ui::RECT& rect, bool highlighted, int check, bool enabled,
                          bool pressed) override;
    ui::BOOL DrawRadioButton(gdi::Dc* dc, const ui::RECT& rect, bool highlighted, bool checked, bool enabled,
                             bool pressed) override;
    // Kit popup menus: the menu face (0x353535) in a 0x444444 border, a hot
    // item filled 0x444444 two pixels in from the sides (a disabled one only
    // framed in 0x444444, one pixel in), separators in the separator colour,
    // texts 0x555555 disabled, 0xFFFFFF highlighted, else 0xAAAAAA.
    void OnFillPopupMenuBackground(gdi::Dc* dc, const ui::RECT& rect) override;
    void OnDrawMenuBorder(gdi::Dc* dc, const ui::RECT& rect) override;
    void OnHighlightMenuItem(gdi::Dc* dc, const ui::RECT& rect, bool disabled) override;
    void OnDrawMenuSeparator(gdi::Dc* dc, const ui::RECT& rect) override;
    gdi::COLORREF GetMenuItemTextColor(bool highlighted, bool disabled) const override;
    // The colour query with a selector: 0 clrLine, 1 the inactive dialog
    // border, else the button face.
    gdi::COLORREF GetColor(int selector) const;

    // Kit controls (edits, combo boxes, spins, lists, headers, scroll bars,
    // dates, sliders, progress, links, group buttons).
    ui::BOOL OnDrawControlBorder(gdi::Dc* dc, const ui::RECT& rect, ui::HWND control, bool onGlass) override;
    gdi::HBRUSH GetEditCtrlBackgroundBrush(ui::HWND edit) override;
    gdi::COLORREF GetEditCtrlTextColor(ui::HWND edit) const override;
    void OnDrawEditClearButton(gdi::Dc* dc, const ui::RECT& rect, bool hot, bool pushed) override;
    void OnDrawComboDropButton(gdi::Dc* dc, const ui::RECT& rect, bool disabled, bool dropped,
                               bool highlighted) override;
    // The drop button of a tool-bar combo (the kit's flag set on it).
    void OnDrawToolBarComboDropButton(gdi::Dc* dc, const ui::RECT& rect, bool disabled, bool dropped,
                                      bool highlighted);
    void OnDrawComboBorder(gdi::Dc* dc, const ui::RECT& rect, bool disabled, bool dropped, bool highlighted) override;
    void OnFillCombo(gdi::Dc* dc, const ui::RECT& rect, bool disabled, bool dropped, bool highlighted) override;
    gdi::COLORREF GetComboboxTextColor(bool disabled) const override;
    gdi::COLORREF OnFillComboBoxItem(gdi::Dc* dc, ui::HWND combo, int index, const ui::RECT& rect, bool highlighted,
                                     bool selected) override;
    ui::BOOL DrawComboBoxText(gdi::Dc* dc, ui::HWND combo) override;
    void OnFillSpinButton(gdi::Dc* dc, const ui::RECT& rect, bool disabled) override;
    void OnDrawSpinButtons(gdi::Dc* dc, const ui::RECT& rect, int state, bool horizontal) override;
    gdi::COLORREF OnFillListBox(gdi::Dc* dc, const ui::RECT& rect) override;
    gdi::COLORREF OnFillListBoxItem(gdi::Dc* dc, const ui::RECT& rect, bool listEnabled, bool highlighted,
                                    bool selected) override;
    gdi::COLORREF OnDrawEditListCaption(gdi::Dc* dc, const ui::RECT& rect) override;
    gdi::HBRUSH GetListControlFillBrush() override;
    gdi::COLORREF GetListControlMarkedColor() const override;
    gdi::COLORREF GetListControlTextColor() const override;
    gdi::COLORREF GetTreeControlFillColor(bool selected, bool focused) const override;
    gdi::COLORREF GetTreeControlTextColor(bool selected, bool focused) const override;
    gdi::COLORREF GetIntelliSenseFillColor(bool selected) const override;
    gdi::COLORREF GetIntelliSenseTextColor(bool selected) const override;
    void OnDrawHeaderCtrlBorder(gdi::Dc* dc, const ui::RECT& rect, bool pressed, bool highlighted,
                                bool visualManagerHeader) override;
    gdi::COLORREF GetHeaderTextColor(bool visualManagerHeader) const override;
    gdi::HBRUSH GetEditBackgroundBrush() override;
    gdi::COLORREF GetEditTextColor() const override;
    gdi::COLORREF GetEditCtrlColor(int which) const override;
    ui::BOOL IsOwnerDrawScrollBar() const override;
    void DrawScrollBarBackground(gdi::Dc* dc, const ui::RECT& rect) override;
    void DrawScrollBarThumb(gdi::Dc* dc, const ui::RECT& rect, bool horizontal, bool hot, bool pressed,
                            bool disabled) override;
    void DrawScrollBarButton(gdi::Dc* dc, ui::HWND bar, const ui::RECT& rect, bool horizontal, bool hot, bool pressed,
                             bool first, bool disabled) override;
    void OnDrawDateTimeDropButton(gdi::Dc* dc, const ui::RECT& rect, bool disabled, bool pressed,
                                  bool highlighted) override;
    void GetCalendarColors(bool extended, bool disabled, CalendarColors& colors) const override;
    void OnDrawSliderChannel(gdi::Dc* dc, const ui::RECT& rect, bool vertical, const ui::RECT* selection,
                             gdi::COLORREF selectionColor, bool disabled) override;
    void OnDrawSliderThumb(gdi::Dc* dc, const ui::RECT& rect, bool hot, bool pressed, bool disabled,
                           bool vertical) override;
    void OnDrawProgressMarqueeDot(gdi::Dc* dc, const ui::RECT& rect) override;
    gdi::COLORREF GetURLLinkColor(bool hot, bool enabled, bool visualManagerLink) const override;
    void OnDrawGroupExpandCollapse(gdi::Dc* dc, const ui::RECT& rect, bool expanded, bool hot, bool pressed,
                                   bool enabled) override;

    // Docking captions, mini frames, splitters and auto-hide buttons.
    gdi::COLORREF OnDrawControlBarCaption(gdi::Dc* dc, const ui::RECT& rect, bool active) override;
    ui::RECT OnDrawControlBarCaptionText(gdi::Dc* dc, bool active, const std::u16string& title,
                                         const ui::RECT& rect) override;
    void OnDrawCaptionButton(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::DockCaptionButton& button, bool active,
                             bool disabled, int image) override;
    void OnDrawCaptionButtonIcon(gdi::Dc* dc, const ui::RECT& rect, int image, bool active, bool disabled) override;
    gdi::COLORREF OnFillMiniFrameCaption(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::MiniFrameElement& frame,
                                         bool active) override;
    void OnDrawMiniFrameBorder(gdi::Dc* dc, const ui::kit::MiniFrameElement& frame, const ui::RECT& rect) override;
    void OnDrawSlider(gdi::Dc* dc, const ui::kit::SplitterElement& splitter, const ui::RECT& rect) override;
    void OnDrawAutoHideButtonBorder(gdi::Dc* dc, const ui::RECT& bounds, const ui::kit::AutoHideButton& button) override;
    // The 6-pixel strip along the docked side, 3 pixels short at each end.
    static ui::RECT AutoHideStrip(const ui::RECT& bounds, uint32_t align);
    virtual void FillAutoHideStrip(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::AutoHideButton& button);
    gdi::COLORREF GetAutoHideButtonTextColor(const ui::kit::AutoHideButton& button) const override;
    int CreateAutoHideButtonRegion(const ui::RECT& rect, uint32_t align, ui::POINT points[4]) const override;
    // Tab windows.
    void OnEraseTabsButton(gdi::Dc* dc, const ui::RECT& rect, bool hot, bool pushed,
                           const ui::kit::TabWindowElement& tabs) override;
    ui::BOOL OnEraseTabsFrame(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::TabWindowElement& tabs) override;
    void OnDrawTabBorder(gdi::Dc* dc, const ui::kit::TabWindowElement& tabs, const ui::RECT& rect,
                         const ui::kit::TabElement* activeTab) override;
    void OnDrawTab(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::TabElement& tab, bool active,
                   const ui::kit::TabWindowElement& tabs, const std::u16string& text) override;
    void OnDrawTabContent(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::TabElement& tab, bool active,
                          const ui::kit::TabWindowElement& tabs, gdi::COLORREF text,
                          const std::u16string& label) override;
    void OnDrawTabButton(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::TabWindowElement& tabs,
                         const ui::kit::TabElement& tab, int image, bool hot, bool pressed, bool disabled) override;
    void OnDrawTabDot(gdi::Dc* dc, const ui::kit::TabWindowElement& tabs, int shape, const ui::RECT& rect,
                      bool highlighted, bool pressed) override;
    ui::BOOL IsTabColorBar(const ui::kit::TabWindowElement& tabs, const ui::kit::TabElement& tab) const override;
    int GetTabButtonState(const ui::kit::TabWindowElement& tabs) const override;
    gdi::COLORREF GetTabAreaColor(const ui::kit::TabWindowElement& tabs) const override;
    // Outlook bars, caption bars and status bars.
    gdi::COLORREF OnFillOutlookPageButton(gdi::Dc* dc, const ui::RECT& rect, bool highlighted, bool pressed) override;
    void OnDrawOutlookPageButtonBorder(gdi::Dc* dc, const ui::RECT& rect, bool highlighted, bool pressed) override;
    gdi::COLORREF OnFillOutlookBarCaption(gdi::Dc* dc, const ui::RECT& rect) override;
    void OnDrawCaptionBarBorder(gdi::Dc* dc, const ui::kit::CaptionBarElement& bar, const ui::RECT& rect) override;
    void OnDrawCaptionBarInfoArea(gdi::Dc* dc, const ui::kit::CaptionBarElement& bar, const ui::RECT& rect) override;
    gdi::COLORREF OnFillCaptionBarButton(gdi::Dc* dc, const ui::kit::CaptionBarElement& bar, const ui::RECT& rect,
                                         bool pressed, bool highlighted, bool disabled, bool closeButton) override;
    void OnDrawCaptionBarButtonBorder(gdi::Dc* dc, const ui::kit::CaptionBarElement& bar, const ui::RECT& rect,
                                      bool pressed, bool highlighted, bool disabled, bool closeButton) override;
    gdi::COLORREF GetCaptionBarTextColor() const override;
    gdi::COLORREF GetStatusBarPaneTextColor(const ui::kit::StatusBarPane& pane) const override;
    // Ribbon elements.
    void OnDrawRibbonCategory(gdi::Dc* dc, const ui::RECT& rect, const ui::RECT& tabGap) override;
    gdi::COLORREF OnDrawRibbonCategoryTab(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::RibbonElement& tab,
                                          bool active) override;
    void OnDrawRibbonMainButton(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::RibbonElement& button) override;
    gdi::COLORREF OnDrawRibbonCategoryCaption(gdi::Dc* dc, const ui::RECT& rect, gdi::COLORREF categoryColor,
                                              int captionHeight) override;
    void OnDrawRibbonMainButtonLabel(gdi::Dc* dc, const ui::RECT& rect, const std::u16string& text) override;
    gdi::COLORREF OnDrawRibbonStatusBarPane(gdi::Dc* dc, const ui::RECT& rect,
                                            const ui::kit::RibbonElement& pane) override;
    gdi::COLORREF OnFillRibbonButton(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::RibbonElement& element) override;
    void OnDrawRibbonButtonBorder(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::RibbonElement& element) override;
    void OnDrawDefaultRibbonImage(gdi::Dc* dc, const ui::RECT& rect, bool disabled) override;
    gdi::COLORREF GetRibbonEditBackgroundColor(bool disabled) const override;
    gdi::COLORREF GetRibbonEditTextColor(bool disabled) const override;
    gdi::COLORREF GetRibbonQATTextColor(bool disabled) const override;
    void OnDrawRibbonMinimizeButtonImage(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::RibbonElement& button,
                                         bool minimized) override;
    void OnDrawRibbonProgressBar(gdi::Dc* dc, const ui::RECT& rect, const ui::RECT& progress,
                                 bool onStatusBar) override;
    void OnDrawRibbonSliderZoomButton(gdi::Dc* dc, const ui::RECT& rect, bool minus, bool hot, bool pressed,
                                      gdi::COLORREF line) override;
    void GetRibbonSliderColors(bool onStatusBar, int stateFlags, gdi::COLORREF& line,
                               gdi::COLORREF& fill) const override;
    gdi::COLORREF OnFillRibbonBackstageLeftPane(gdi::Dc* dc, const ui::RECT& rect) override;
    gdi::COLORREF OnFillRibbonPanelCaption(gdi::Dc* dc, const ui::RECT& rect) override;
    gdi::COLORREF OnDrawRibbonTabsFrame(gdi::Dc* dc, const ui::RECT& rect) override;
    gdi::COLORREF GetRibbonBackstageTextColor() const override;
    gdi::COLORREF GetRibbonBackstageInfoTextColor() const override;
    void OnDrawRibbonQATSeparator(gdi::Dc* dc, const ui::RECT& rect) override;
    void OnDrawRibbonSeparator(gdi::Dc* dc, const ui::RECT& rect) override;
    void OnFillRibbonPanelMenuBarInCtrlMode(gdi::Dc* dc, const ui::RECT& rect) override;
    void OnDrawRibbonMenuArrow(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::RibbonElement& button) override;
    void OnDrawRibbonLaunchButton(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::RibbonElement& button) override;
    void OnDrawRibbonCategoryScroll(gdi::Dc* dc, const ui::RECT& rect, bool hot, bool left, bool rtl) override;
    void OnDrawTabResizeBar(gdi::Dc* dc, const ui::kit::TabWindowElement& tabs, const ui::RECT& rect) override;
    void GetTabFrameColors(const ui::kit::TabWindowElement& tabs, TabFrameColors& colors) override;
    gdi::COLORREF OnDrawRibbonPanel(gdi::Dc* dc, const ui::RECT& rect, bool mainPanel) override;
    gdi::COLORREF OnDrawRibbonButtonsGroup(gdi::Dc* dc, const ui::RECT& rect) override;
    void OnDrawRibbonDefaultPaneButton(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::RibbonElement& button,
                                       gdi::SIZE imageSize) override;
    gdi::COLORREF OnFillRibbonElementDefault(gdi::Dc* dc, const ui::RECT& rect,
                                             const ui::kit::RibbonElement& element) override;
    int GetTabExtraHeight(const ui::kit::TabWindowElement& tabs) const override;

    // The skin's own colours.
    gdi::COLORREF clrHot = 0;
    gdi::COLORREF clrHotLight = 0;
    gdi::COLORREF clrTextHighlight = 0;
    gdi::COLORREF clrTextDisabled = 0;
    gdi::COLORREF clrGripperBack = 0;
    gdi::COLORREF clrRibbonTabsText = 0;
    gdi::COLORREF clrPanelDark = 0;
    gdi::COLORREF clrPushedText = 0;
    int bDrawRibbonBorders = 0;
    gdi::COLORREF clrFace2 = 0;
    gdi::COLORREF clrControlBack = 0;
    gdi::COLORREF clrDialogBack = 0;
    gdi::COLORREF clrEditPrompt = 0;
    gdi::COLORREF clrFocusBorder = 0;
    gdi::COLORREF clrPanelMid = 0;
    gdi::COLORREF clrCaptionText = 0;
    gdi::COLORREF clrCaptionTextInactive = 0;
    gdi::COLORREF clrDialogBorderInactive = 0; // never set: black
    gdi::COLORREF clrFace3 = 0;
    gdi::COLORREF clrComboPressed = 0;
    gdi::COLORREF clrBackground = 0;
    gdi::COLORREF clrAutoHideHot = 0;
    gdi::COLORREF clrCaptionButtonHot = 0;
    gdi::COLORREF clrCaptionButtonPressed = 0;
    gdi::COLORREF clrCheckMark = 0;
    ui::kit::OwnedBrush brLine, brHotLight, brCaption, brHot, brFace2, brControlBack, brCaptionButtonHot,
        brBackground, brCaptionButtonPressed;
    ui::HWND pPaintingWindow = nullptr;
    int bCustomCaptionColors = 0;

    // The kit's own colours the skin overwrites, by role.
    struct KitRoles {
        gdi::COLORREF highlight = 0, pressed = 0, thirdItem = 0, menuFace = 0, separator = 0, outlineA = 0,
                      outlineB = 0, captionBarButtonBorder = 0, disabledMenuFrame = 0, gripperText = 0;
        gdi::COLORREF toolBar[5] = {};
        gdi::COLORREF tab[5] = {};
        gdi::COLORREF secondHighlight[2] = {};
        gdi::COLORREF group[4] = {};
        gdi::COLORREF oneMore = 0, panelFace = 0, comboBorder = 0, comboFace = 0, comboFaceDisabled = 0;
        gdi::COLORREF lightFace[3] = {};
        gdi::COLORREF menuOutline = 0;
    } m_kit;
    // The kit's brushes made from them, and the dialog background brush.
    ui::kit::OwnedBrush m_highlightBrush, m_pressedBrush, m_dialogBackBrush;
    bool m_menuBorder = false;
};

// Installs the skin as the kit's visual manager (the application object
// calls it at start; tests and the screenshot tool call it too); a second
// call redoes the colour set-up of the installed one.
void ZE_InstallVisualManager();
