// The colour dialogs' light controls drawn by their host: CZEColorCtrl, one
// rounded swatch (hover, press and selection, a click sent to the host as
// ZE_CTRL_NOTIFY code 17 with the swatch itself); CZEUserColorCtrl, the row of
// nine swatches holding the user's colours (settings section 5, key 0); and
// CZELumColorCtrl, the vertical hue strip with its marker. Swatch colours are
// COLORREF (0x00BBGGRR); -1 is "no colour", 0xFF2D2D2D an empty, inert slot.
// Owners create and delete them; UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QImage>
#include <QPainterPath>

#include "ZEColorBox.h"
#include "ZENotifyCodes.h"

inline constexpr uint32_t kZENoColor = 0xFFFFFFFFu;
inline constexpr uint32_t kZEEmptyUserColor = 0xFF2D2D2Du;
inline constexpr int kZENotifyColorPicked = int(ZE_NOTIFY_SELECTED);

// The nine default user colours (COLORREF), built on the first call.
const std::vector<uint32_t>& ZE_GetDefaultUserColors();

class CZEColorCtrl : public CZEControlBase {
public:
    enum State : uint32_t { Selected = 2, Pressed = 4, Hover = 8 };
    enum Shape : int { Middle = 0, Top = 1, Bottom = 2, Single = 3 };

    explicit CZEColorCtrl(ui::Wnd* host);
    CZEColorCtrl(uint32_t selectedColor, ui::Wnd* host);

    // Geometry once per swatch; selects it when it holds the remembered colour.
    void Create(const gdi::RECT& rect, uint32_t color, int shape, float radius);
    void DrawBody(QPainter* graphics) const;
    void DrawState(QPainter* graphics) const;

    int OnMouseDown(ui::POINT point) override;
    int OnMouseUp(ui::POINT point) override;
    int OnMouseMove(ui::POINT point) override;

    uint32_t m_nColor = kZENoColor;
    uint32_t m_nSelectedColor = kZENoColor;
    int32_t m_nShape = Middle;
    uint32_t m_nState = 0;
    std::unique_ptr<QImage> m_pNoColor; // picture 3454
    gdi::RECT m_rcRepaint{};
    std::unique_ptr<QPainterPath> m_pBody, m_pFill, m_pHighlight, m_pRing;

private:
    bool Inside(ui::POINT point) const;
    void Repaint();
    void DrawNoColor(QPainter* graphics) const;
};

class CZEUserColorCtrl : public CZEControlBase {
public:
    explicit CZEUserColorCtrl(ui::Wnd* host);

    // Nine single swatches from first, each next one 5 further right and 18
    // wide (scaled); the stored colours replace the first defaults.
    void Create(const gdi::RECT& first, std::vector<gdi::RECT>* rects, float radius);
    // Puts the defaults back and stores them.
    void ResetColors();

    void Paint(QPainter* graphics) override;
    int OnMouseDown(ui::POINT point) override;
    int OnMouseUp(ui::POINT point) override;
    int OnMouseMove(ui::POINT point) override;

    std::vector<std::unique_ptr<CZEColorCtrl>> m_swatches;
};

class CZEColorSlider : public CZEColorBox {
public:
    using CZEColorBox::CZEColorBox;
};

class CZELumColorCtrl : public CZEColorSlider {
public:
    using CZEColorSlider::CZEColorSlider;

    // Rows of hue (red at both ends), the marker, the outline.
    void Paint(QPainter* graphics) override;
    int OnMouseDown(ui::POINT point) override;
    int OnMouseMove(ui::POINT point) override;
    int OnMouseUp(ui::POINT point) override;
    // Takes the colour and moves the marker to its hue.
    void SetColor(uint32_t argb);

    int32_t m_nMarkerY = 0;
    std::unique_ptr<QPainterPath> m_pOutline;

private:
    void PickHue(ui::POINT point);
};
