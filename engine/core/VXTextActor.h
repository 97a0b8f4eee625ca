// CVXTextActor: the drawing behind CVXIFTextActor: one text laid out by its
// outline (CVXStrPath) in a realised font, filled, outlined and shadowed
// into its own 32-bit bitmap through a device context. Reference counted
// (one reference at birth, its wrapper's); owns every drawing object.
// User-interface thread only; no lock.
#pragma once

#include <cstdint>
#include <memory>

#include "VXBase.h"
#include "VXBitmap.h"
#include "VXBrush.h"
#include "VXDC.h"
#include "VXFont.h"
#include "VXGeometry.h"
#include "VXPen.h"
#include "VXStrPath.h"

struct SVX_IMGDATA;
class CVXLogBrush;

class VX_API CVXTextActor : public CVXRBase {
public:
    // Where the text sits on the canvas.
    struct Placement {
        ST_SIZE canvas;
        ST_POINT offset;
    };

    // Makes the parts in order (device context, font, then the rest); when
    // the bitmap, the outline pen or the text brush is missing, every part
    // goes again and the actor draws nothing.
    CVXTextActor();

    // The canvas and text offset for a text size and a box (0 side: none).
    static Placement PlaceText(const ST_SIZE& text, const ST_SIZE& box);
    // The shadow's offset for shadow type 1-9 (keypad layout) at distance d.
    static ST_POINT ShadowOffset(int type, int d);

    void Render();
    void SetTextGradient(uint32_t colour1, uint32_t colour2, EVX_GRADIENT_TYPE type, int flag);
    void SetTextColor(uint32_t colour);
    void SetTextImage(int picture, uint8_t mode, int flag);
    void SetTextImageFile(const VXWChar* path, uint8_t mode, int flag);
    void SetTextPattern(uint32_t colour1, uint32_t colour2, int pattern);
    void SetBackGradient(uint32_t colour1, uint32_t colour2, EVX_GRADIENT_TYPE type);
    void SetBackColor(uint32_t colour);
    void SetBackImage(int picture, uint8_t mode, int flag);
    void SetBackImageFile(const VXWChar* path, uint8_t mode, int flag);
    void SetBackPattern(uint32_t colour1, uint32_t colour2, int pattern);
    void SetOutline(uint32_t colour, float factor);
    void SetShadow(uint32_t colour, float factor, int type);
    void SetFont(const VXWChar* face, unsigned size, int style);
    void SetText(const VXWChar* text, int length);
    int GetImage(SVX_IMGDATA* out);
    void SetBox(const ST_SIZE& box) { m_box = box; }

    // For readers of the actor's state (the text brush, the pens).
    CVXBrush* GetTextBrush() const { return m_pTextBrush.get(); }
    CVXBrush* GetBackBrush() const { return m_pBackBrush.get(); }
    CVXPen* GetOutlinePen() const { return m_pOutlinePen.get(); }
    CVXPen* GetShadowPen() const { return m_pShadowPen.get(); }
    CVXStrPath* GetTextPath() const { return m_pPath.get(); }
    int IsTextChanged() const { return (m_nFlags & kTextChanged) ? 1 : 0; }
    float GetLineMargin() const;

protected:
    // Releases device context, outline, font, outline pen, text brush,
    // background brush, shadow pen, shadow brush and bitmap, in that order.
    ~CVXTextActor() override;

private:
    static constexpr uint8_t kTextChanged = 0x01;

    void ReleaseParts();
    float FontHeight() const { return m_pFont ? m_pFont->GetFontHeight() : 0.0f; }
    // roundf(font height x 0.5 x factor).
    float PenWidth(float factor) const;
    static bool IsDrawing(const CVXPen* pen) { return pen && !pen->IsNullPen(); }
    static bool IsDrawing(const CVXBrush* brush) { return brush && !brush->IsNullBrush(); }
    ST_SIZE TextSize() const;
    // Brings the outline's line margin up to date with pens and font.
    void UpdateLineMargin();
    // Realises object into brush only when it differs from what it holds.
    static void TakeBrush(CVXBrush* brush, CVXLogBrush& object);
    static void TakeSizedBrush(CVXBrush* brush, CVXLogBrush& object, const ST_SIZE& size);
    // Both colours 0 make the null brush, else a gradient over size.
    static void TakeGradient(CVXBrush* brush, uint32_t colour1, uint32_t colour2, EVX_GRADIENT_TYPE type,
                             uint8_t flag, const ST_SIZE& size);
    static void TakeSolid(CVXBrush* brush, uint32_t colour);
    void DrawLines(CVXStrLinePath** lines, int count, const ST_POINT& offset, int dx, int dy);

    uint8_t m_nFlags = 0;
    float m_fOutlineFactor = 0.0f;
    int m_nShadowType = 0;
    float m_fShadowFactor = 0.0f;
    std::unique_ptr<CVXBitmap> m_pBitmap;
    std::unique_ptr<CVXDC> m_pDC;
    std::unique_ptr<CVXFont> m_pFont;
    std::unique_ptr<CVXPen> m_pOutlinePen;
    std::unique_ptr<CVXPen> m_pShadowPen;
    std::unique_ptr<CVXBrush> m_pShadowBrush;
    std::unique_ptr<CVXBrush> m_pTextBrush;
    std::unique_ptr<CVXBrush> m_pBackBrush;
    std::unique_ptr<CVXStrPath> m_pPath;
    ST_SIZE m_box;
};
