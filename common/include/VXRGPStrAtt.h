// CVXRGPStrAtt: the attribute set of one run of a rich text: font, text fill,
// border, shadow and image, realised through the cache under the owning
// text's key and scaled by its page ratio. Reference counted; pooled and
// shared by the runs of one text (CVXGPTextAtt's pool indexes them). Used
// on the text's rendering thread. Not copyable: Clone and CopyData copy.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGeometry.h"
#include "VXRGPUnitAtt.h"

class CVXLogBorder;
class CVXLogFont;
class CVXLogShadow;

// Where a shadow falls, as on a keypad: 1 up-left to 9 down-right, 5 under
// the text.
enum EVX_SHADOW_TYPE : uint8_t {
    EVX_SHADOW_LEFT_TOP = 1,
    EVX_SHADOW_TOP = 2,
    EVX_SHADOW_RIGHT_TOP = 3,
    EVX_SHADOW_LEFT = 4,
    EVX_SHADOW_CENTER = 5,
    EVX_SHADOW_RIGHT = 6,
    EVX_SHADOW_LEFT_BOTTOM = 7,
    EVX_SHADOW_BOTTOM = 8,
    EVX_SHADOW_RIGHT_BOTTOM = 9,
};

class VX_API CVXRGPStrAtt : public CVXRGPUnitAtt {
public:
    // BG mode off: the brush is the text fill.
    explicit CVXRGPStrAtt(CVXGPObject* owner) : CVXRGPUnitAtt(owner, 0) {}

    // A clone of font, a null border and an opaque white fill; 0 for a null
    // font or one that cannot be cloned, leaving the set empty.
    int Create(CVXLogFont* font);

    // 1 font, 2 border, 4 and 5 fill, 6 shadow, 7 image.
    CVXLogObject* GetObject(int type) override;
    int SetObject(int type, CVXLogObject* object) override;
    CVXRGPUnitAtt* Clone(CVXGPObject* owner) override;
    void CopyData(CVXRGPUnitAtt* other) override;

    // The hash of the set Create (font) makes once border (2), fill (4) and
    // shadow (6) of parts are set, without making it. A part null, not of
    // its kind, or hashing as the one Create puts is cleared: setting it
    // would leave the set as Create made it.
    static uint32_t MakeCreateHashCode(const CVXLogFont* font, const CVXLogObject* parts[3]);

    CVXLogFont* GetFont() const { return m_pFont; }
    CVXLogBorder* GetBorder() const { return m_pBorder; }
    CVXLogShadow* GetShadow() const { return m_pShadow; }
    // 0 without font.
    int GetFontHeight() const;
    // Font height x the owner's page ratio; 1.0 without font.
    float GetFontHeightByRatio() const;

    // Realised units held for the owner; give each back with its Release.
    CVXGCFont* GetGCFont() { return GetGCFont(m_pFont); }
    // The font at another height and style, as measuring asks.
    CVXGCFont* GetMeasureGCFont(int height, uint8_t style);
    // Null unless the border is enabled and draws something.
    CVXGCBorder* GetGCBorder();
    void ReleaseGCFont(CVXGCFont* unit) { ReleaseGCUnit(unit); }
    void ReleaseGCBorder(CVXGCBorder* unit) { ReleaseGCUnit(unit); }

    // The shadow. 0 without a drawable shadow; else adds its offset (font
    // height x page ratio / 25 in the shadow's direction) to pos and answers 1.
    int GetShadowPos(ST_FPOINT& pos) const;
    // Solid units of the shadow's colour, held for the owner; null when the
    // shadow is off or what it shadows (the fill; for the pen, the fill or
    // the border) is not drawn.
    CVXGCBrush* GetShadowGCBrush();
    CVXGCPen* GetShadowGCPen();

protected:
    ~CVXRGPStrAtt() override;

    void Delete() override;
    void GetMakeHashString(int type, CVXLogObject* object, CVXHashText& text) override;
    using CVXRGPUnitAtt::GetMakeHashString;

    int SetFont(CVXLogFont* font);
    int SetBorder(CVXLogBorder* border);
    int SetShadow(CVXLogShadow* shadow);
    void DeleteFont() { DeleteObject(reinterpret_cast<CVXLogObject**>(&m_pFont)); }
    void DeleteBorder() { DeleteObject(reinterpret_cast<CVXLogObject**>(&m_pBorder)); }
    void DeleteShadow() { DeleteObject(reinterpret_cast<CVXLogObject**>(&m_pShadow)); }

    // Turns the positive offset p into the direction of type; types outside
    // 1-9 keep it (down-right).
    static void GetShadowOffset(EVX_SHADOW_TYPE type, ST_FPOINT& p);

    // font scaled by the page ratio when the owner has a page resolution.
    CVXGCFont* GetGCFont(CVXLogFont* font);

private:
    // Stores a clone of object in slot (after deleting the old part).
    template <class Kind>
    int SetPart(Kind*& slot, Kind* object);

    CVXLogFont* m_pFont = nullptr;
    CVXLogBorder* m_pBorder = nullptr;
    CVXLogShadow* m_pShadow = nullptr;
};
