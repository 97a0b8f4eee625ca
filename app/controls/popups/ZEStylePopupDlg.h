// The text-style pop-up's content: CZEStylePopupDlg shows the twenty
// built-in text styles (one constexpr table, built into records once per
// process) as swatches, the user's ten saved styles below them, and Save,
// which stores the owner's current look as the newest user style. A chosen
// swatch reaches the owner as ZE_CTRL_NOTIFY code 26, posted, with a kind-25
// record whose value is a copy of the style the receiver owns (delete it),
// so that a later delete or save in the list cannot free what it reads. The
// owner is a text page when it offers CZETextStyleOwner; any other owner
// gets no choice. Owned by its pop-up; UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "ZEButton.h"
#include "ZEDialog.h"
#include "ZEStatic.h"
#include "ZEStyleCtrl.h"
#include "ZEStyleData.h"

class CVXInterface;
class CZERoundRectWnd;

inline constexpr ui::UINT ZE_STYLE_POPUP_TEMPLATE = 458, ZE_STYLE_POPUP_SAVE_ID = 11315,
                          ZE_STYLE_POPUP_HEADING_ID = 11316;
inline constexpr int ZE_BUILTIN_TEXT_STYLE_COUNT = 20, ZE_USER_TEXT_STYLE_MAX = 10;

// What the pop-up asks of a text page that owns it.
class CZETextStyleOwner {
public:
    virtual ~CZETextStyleOwner() = default;
    // Whether a title is bound (choices and saves need one).
    virtual bool HasTextObject() const = 0;
    // The look of the bound title's selection: font, fill, outline, shadow.
    virtual void GetCurrentLook(CZEStyleData& look) const = 0;
    // The engine that draws the swatches' previews (null: none).
    virtual CVXInterface* GetStyleEngine() const = 0;
};

// One built-in style as written in its table: colours 0xRRGGBB, alphas apart.
struct SZE_BUILTIN_TEXT_STYLE {
    const char16_t* face; // null: the UI face, bold
    int fillKind;         // 1 solid, 2 gradient
    int gradientKind;
    uint32_t fill1, fill2;
    bool border;
    uint32_t borderColor;
    int borderAlpha;
    float borderWidth;
    bool shadow;
    uint32_t shadowColor;
    int shadowAlpha;
    float shadowSize;
    int shadowKind;
};
extern const SZE_BUILTIN_TEXT_STYLE ZE_BUILTIN_TEXT_STYLES[ZE_BUILTIN_TEXT_STYLE_COUNT];

// 0xRRGGBB with alpha as the records keep colours (red in the low byte).
constexpr uint32_t ZE_StyleColor(uint32_t rgb, int alpha = 255)
{
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16) | (uint32_t(alpha & 0xFF) << 24);
}

// The built-in styles as records, built on first use. A part a style leaves
// off keeps the style before it's values (off, they draw nothing).
const std::vector<CZEStyleData>& ZE_GetBuiltInTextStyles();

// The payload deleter of a posted choice (deletes the style, frees the record).
void ZE_FreeStyleChoice(ui::WPARAM wParam, ui::LPARAM lParam);

class CZEStylePopupDlg : public CZEDialog {
public:
    CZEStylePopupDlg(CZERoundRectWnd* popup, ui::Wnd* owner);
    ~CZEStylePopupDlg() override;

    ui::BOOL OnInitDialog() override;

    CZEStyleCtrl* GetBuiltInTile(int index) const;
    CZEUserStyleCtrl* GetUserStrip() const { return m_pUser.get(); }
    const std::vector<gdi::RECT>& GetTileRects() const { return m_rects; }
    // The Save button's step.
    void SaveCurrentLook();

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;

private:
    CZETextStyleOwner* TextOwner() const;
    void RebindUserStyles();
    void Paint();
    void Layout(int cx, int cy);

    CZERoundRectWnd* m_pPopup;
    ui::Wnd* m_pOwner;
    std::vector<std::unique_ptr<CZEStyleCtrl>> m_tiles;
    std::vector<gdi::RECT> m_rects;
    std::unique_ptr<CZEUserStyleCtrl> m_pUser;
    CZEStatic m_heading;
    CZERoundBDerButton m_save;
    bool m_bPressedInside = false;
};
