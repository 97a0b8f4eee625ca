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
    void ReleaseImages();
    // The image a state shows and whether the veil covers it.
    const QImage* ChooseImage(uint32_t state, bool* veiled) const;
    virtual void Draw(gdi::Dc* dc, const ui::RECT& rect, uint32_t state);

    gdi::SIZE m_imageSize{};

protected:
    CZEButton* m_pOwner;
    ZEImagePtr m_images[5]; // normal, hot, disabled, held, pressed
};

class CZEImageButton : public CZEButton, public CZEBtnContents {
public:
    explicit CZEImageButton(bool framed = false);

    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;
};
