// The HSV colour model of the colour dialogs: CZEColorBox is a light control
// holding one colour both as ARGB and as hue, value and saturation (0 to 1
// each; a full turn of hue is 0 to 1); CZEPaletteColorCtrl is the
// saturation-value square whose marker the user drags (one WM_COMMAND to the
// host per changed marker position). ZE_HsvToRgb converts, and
// ZE_CreateCornerRoundRectPath builds the rounded outlines the colour
// controls clip to. Controls belong to their factory; UI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include <QImage>
#include <QPainterPath>

#include "ZEConControls.h"

// An opaque ARGB colour; a hue above 1 gives opaque black.
uint32_t ZE_HsvToRgb(double hue, double value, double saturation);

// A new path of the rectangle whose flagged corners (top-left, top-right,
// bottom-right, bottom-left) are arcs inscribed in an r × r square (arc 0:
// half the smaller side, rounded); the caller owns it.
std::unique_ptr<QPainterPath> ZE_CreateCornerRoundRectPath(float x, float y, float width, float height,
                                                           bool topLeft, bool topRight, bool bottomRight,
                                                           bool bottomLeft, float arc);

class CZEColorBox : public CZEControlBase {
public:
    CZEColorBox(ui::Wnd* host, int commandId);

    // Stores the colour (its alpha kept) and derives hue, value, saturation.
    void SetColor(uint32_t argb);
    uint32_t GetColor() const { return m_nColor; }

    double m_dHue = 1;
    double m_dValue = 1;
    double m_dSaturation = 1;
    uint32_t m_nColor;
    std::unique_ptr<QImage> m_pMarker; // picture 3473, unscaled
};

class CZEColorPicker : public CZEColorBox {
public:
    using CZEColorBox::CZEColorBox;
};

class CZEPaletteColorCtrl : public CZEColorPicker {
public:
    using CZEColorPicker::CZEColorPicker;

    // Saturation from x, value from y; the hue stays.
    void UpdateColorFromMarker();
    // The field's rows, the marker, the outline; nothing without an outline.
    void Paint(QPainter* graphics) override;
    int OnMouseDown(ui::POINT point) override;
    int OnMouseMove(ui::POINT point) override;
    int OnMouseUp(ui::POINT point) override;

    int32_t m_nMarkerX = 0, m_nMarkerY = 0;
    std::unique_ptr<QPainterPath> m_pOutline;

private:
    // Moves the marker to the clamped local point; answers whether it moved.
    bool TrackTo(ui::POINT point);
};
