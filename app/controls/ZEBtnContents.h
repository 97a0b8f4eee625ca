// What lies inside a button's background: CZEBtnContents chooses one of five
// state images (normal, hot, disabled, held, pressed) and draws it fitted and
// centred, under a veil of the owner's face colour when disabled without its
// own image; CZEImageButton is a push button made of it. A content drawer
// belongs to its button. UI thread only.
#pragma once

#include <cstdint>

#include "ZEButton.h"
#include "ZEImageHelpers.h"

// State bits handed to content drawers.
inline constexpr uint32_t ZE_CONTENT_DISABLED = 0x1, ZE_CONTENT_PUSHED = 0x2, ZE_CONTENT_HELD = 0x4,
                          ZE_CONTENT_HOT = 0x8;
inline constexpr int ZE_DISABLED_VEIL_ALPHA = 153;

uint32_t ZE_ContentStateBits(const ui::kit::ButtonPaint& state);

class CZEBtnContents {
public:
    explicit CZEBtnContents(CZEButton* owner) : m_pOwner(owner) {}
    virtual ~CZEBtnContents() = default;

    // PNG ids (0 = none), loaded unscaled; the owner's image size follows the
    // normal image (scaled).
    void SetImages(int normal, int hot, int disabled, int held, int pressed);
    // One picture for every state, drawn at the screen's scale by the owner:
    // shown at its own size (only a rect too small shrinks it), never
    // resampled up as the PNGs are.
    void SetDrawnImage(QImage image);
    void ReleaseImages();
    // The image a state shows and whether the veil covers it.
    const QImage* ChooseImage(uint32_t state, bool* veiled) const;
    virtual void Draw(gdi::Dc* dc, const ui::RECT& rect, uint32_t state);

    gdi::SIZE m_imageSize{};

protected:
    CZEButton* m_pOwner;
    ZEImagePtr m_images[5]; // normal, hot, disabled, held, pressed
    bool m_bDrawnImage = false;
};

// Content flags of the icon-and-text layout (with ZE_BTN_FRAME and
// ZE_BTN_PRESSED_BAR of ZEButton.h).
inline constexpr uint32_t ZE_BTN_ICON_ABOVE = 0x08, ZE_BTN_ICON_RIGHT = 0x10, ZE_BTN_ICON_TEXT_CENTRED = 0x20,
                          ZE_BTN_BADGE = 0x40, ZE_BTN_RIGHT_MARK = 0x80;

// An icon with the button's text beside or below it, an optional badge after
// the text and a mark at the right end.
class CZEIconTextContents : public CZEBtnContents {
public:
    static constexpr int kBadge = 4052, kRightMark = 2782, kKitImageMargin = 4;

    using CZEBtnContents::CZEBtnContents;

    struct Layout {
        ui::RECT icon;
        ui::RECT text;
        ui::RECT badge;
        ui::RECT mark;
    };
    // Where everything goes in rect for the text's width (badge and mark
    // empty unless their flags are set).
    Layout Measure(const ui::RECT& rect, int textWidth) const;
    void Draw(gdi::Dc* dc, const ui::RECT& rect, uint32_t state) override;

    int m_nImageMargin = -1; // -1: the kit's margin
};

// A title at the top, in one line or word-wrapped, and the description
// below it, a line gap lower, word-wrapped in the owner's second font.
class CZEMultiTextContents : public CZEBtnContents {
public:
    explicit CZEMultiTextContents(CZEButton* owner);

    struct TextBoxes {
        ui::RECT title;
        ui::RECT description;
    };
    // Where the title and the description go in rect, measured on dc with
    // the owner's fonts (the dc's font is left as it was).
    TextBoxes Measure(gdi::Dc* dc, const ui::RECT& rect) const;
    void Draw(gdi::Dc* dc, const ui::RECT& rect, uint32_t state) override;
    // The text colour of a state (held, then pushed or hot, else normal).
    gdi::COLORREF TextColor(uint32_t state) const;

    int m_nLineGap;
    // The title goes on as many lines as it needs, broken between words;
    // else one line, cut with an ellipsis.
    bool m_bWrapTitle = false;
};

class CZEImageButton : public CZEButton, public CZEBtnContents {
public:
    explicit CZEImageButton(bool framed = false);

    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;
};

class CZEIconTextButton : public CZEButton, public CZEIconTextContents {
public:
    explicit CZEIconTextButton(bool framed = false);

    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;
};

// The rounded rows with contents.
class CZERoundIconTextButton : public CZESegBGButton, public CZEIconTextContents {
public:
    CZERoundIconTextButton(gdi::COLORREF outer, bool framed, gdi::COLORREF pushedFace = ZE_NO_COLOR);

    // The new-content mark: the badge after the text.
    void SetNewMark(bool on);
    bool HasNewMark() const { return (m_nContentFlags & ZE_BTN_BADGE) != 0; }

    void OnDrawContents(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;
};

class CZERoundBDerIconTextButton : public CZERoundBDerButton, public CZEIconTextContents {
public:
    CZERoundBDerIconTextButton();

    void OnDrawContents(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;
};

class CZEXRoundImgButton : public CZEXRoundButton, public CZEBtnContents {
public:
    CZEXRoundImgButton(int cornerMask, bool framed, bool frameWanted, gdi::COLORREF outer);

    void OnDrawContents(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;
};

// A rounded image button with a drop-down arrow at its right end.
class CZEXRDropImgButton : public CZEXRoundImgButton {
public:
    explicit CZEXRDropImgButton(gdi::COLORREF outer);
};

class CZERoundMultiTextButton : public CZESegBGButton, public CZEMultiTextContents {
public:
    CZERoundMultiTextButton();

    void OnDrawContents(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;
};
