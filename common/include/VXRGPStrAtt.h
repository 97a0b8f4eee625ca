// CVXRGPStrAtt: the attribute set of one run of a rich text: font, text fill,
// border, shadow and image, realised through the cache under the owning
// text's key and scaled by its page ratio. Reference counted; pooled and
// shared by the runs of one text (CVXGPTextAtt's pool indexes them). Used
// on the text's rendering thread. Not copyable: Clone and CopyData copy.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXRGPUnitAtt.h"

class CVXLogBorder;
class CVXLogFont;
class CVXLogShadow;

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

protected:
    ~CVXRGPStrAtt() override;

    void Delete() override;
    void GetMakeHashString(int type, CVXLogObject* object, CVXString& text) override;
    using CVXRGPUnitAtt::GetMakeHashString;

    int SetFont(CVXLogFont* font);
    int SetBorder(CVXLogBorder* border);
    int SetShadow(CVXLogShadow* shadow);
    void DeleteFont() { DeleteObject(reinterpret_cast<CVXLogObject**>(&m_pFont)); }
    void DeleteBorder() { DeleteObject(reinterpret_cast<CVXLogObject**>(&m_pBorder)); }
    void DeleteShadow() { DeleteObject(reinterpret_cast<CVXLogObject**>(&m_pShadow)); }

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
