// CVXIFTextActor: draws one text with a font, text fill, background fill,
// outline and shadow into a 32-bit picture the main program reads back (for
// example a small preview of a text style). Made by
// CVXInterface::CreateTextActor, given back through ReleaseTextActor; the
// virtual-table order binds both sides. User-interface thread only.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGeometry.h"
#include "VXLogBrush.h"

struct SVX_IMGDATA;

class VX_API CVXIFActor {
public:
    CVXIFActor() = default;
    CVXIFActor(const CVXIFActor&) = delete;
    CVXIFActor& operator=(const CVXIFActor&) = delete;

    // 0: the actor belongs to its caller.
    virtual int IsShared() = 0;
    virtual void Render() = 0;
    virtual ~CVXIFActor() = default;
};

// Colours are ARGB; 0 means "none" for the solid colour, outline and shadow.
class VX_API CVXIFTextActor : public CVXIFActor {
public:
    virtual void SetTextGradient(uint32_t colour1, uint32_t colour2, EVX_GRADIENT_TYPE type, int flag) = 0;
    virtual void SetTextColor(uint32_t colour) = 0;
    virtual void SetTextImage(int picture, uint8_t mode, int flag) = 0;
    virtual void SetTextImageFile(const VXWChar* path, uint8_t mode, int flag) = 0;
    virtual void SetTextPattern(uint32_t colour1, uint32_t colour2, int pattern) = 0;
    virtual void SetBackGradient(uint32_t colour1, uint32_t colour2, EVX_GRADIENT_TYPE type) = 0;
    virtual void SetBackColor(uint32_t colour) = 0;
    virtual void SetBackImage(int picture, uint8_t mode, int flag) = 0;
    virtual void SetBackImageFile(const VXWChar* path, uint8_t mode, int flag) = 0;
    virtual void SetBackPattern(uint32_t colour1, uint32_t colour2, int pattern) = 0;
    virtual void SetOutline(uint32_t colour, float factor) = 0;
    virtual void SetShadow(uint32_t colour, float factor, int type) = 0;
    virtual void SetFont(const VXWChar* face, unsigned size, int style) = 0;
    virtual void SetText(const VXWChar* text, int length) = 0;
    // The picture {1, pixels, width, height} (pixels stay the actor's): 1;
    // 0 with the record cleared when nothing is drawn.
    virtual int GetImage(SVX_IMGDATA* out) = 0;
    virtual void SetBox(ST_SIZE box) = 0;
};
