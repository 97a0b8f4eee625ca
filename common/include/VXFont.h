// CVXFont: a realised font made from a logical font, possibly scaled through
// a float extension; pack fonts of the extra-resources library are found
// before installed ones. The handle is the platform font (a QFont*, owned,
// resolved at 96 dpi with its em size in pixels); a family that is neither a
// pack font nor installed realises with no handle, so its outlines and
// measures are empty. Made by VXI_CreateFont and owned by its caller or cache
// unit; any one thread at a time (no screen is involved). Not copyable.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXRContext.h"

class CVXExtLogObject;
class CVXLogFont;

class VX_API CVXFont : public CVXRContext {
public:
    // A font, or a float extension over one (the scale); 1 when realised.
    int Create(CVXLogObject* object) override;
    // Line spacing in pixels; 0 without a platform font.
    virtual float GetPixelHeight() = 0;
    // Empties the font: no margin, no held logical objects.
    virtual void DeleteFont();
    // Realises family at emSize pixels with the logical style bits; pack fonts
    // first unless installedOnly. 1 also when the family is unknown (see above).
    virtual int CreateFontObject(int installedOnly, const VXWChar* family, float emSize, uint8_t style) = 0;

    // The held logical font's style bits; 0 without one.
    int IsBold() const;
    int IsItalic() const;
    int IsUnderline() const;
    // The logical height times the extension's scale (1 without one); 0
    // without a logical font.
    float GetFontHeight() const;
    // The side room glyphs may need beyond their advance: 0.37 x the pixel
    // height; 0 when nothing is realised.
    float GetFontMargin() const { return m_fMargin; }
    // Realises font at height x scale. 0 for a null font, for a failure, and
    // for a font equal to the one already held (callers read that as "no
    // change").
    int CreateFont(CVXLogFont* font, float scale);

protected:
    int CreateExt(CVXExtLogObject* ext);

    float m_fMargin = 0.0f;
};

// A new font with nothing realised, the caller's (delete it).
VX_API CVXFont* VXI_CreateFont();
