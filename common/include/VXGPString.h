// CVXGPString: one run of a rich text (text, outline path, pooled attribute
// set); CVXGPStrLine a row of runs and CVXGPStrLineArray the lines, each
// owning its elements. Owned by their CVXGPText and used with it; a run gives
// its attribute back through the text attribute's pool when it goes, so the
// pool must outlive it. Not copyable: CVXGPText::CopyRun copies.
#pragma once

#include <cstdint>
#include <memory>

#include "VXArray.h"
#include "VXBase.h"
#include "VXDefs.h"
#include "VXGPPath.h"
#include "VXWString.h"

class CVXGPTextAtt;
class CVXRGPStrAtt;

class VX_API CVXGPString : public CVXBase {
public:
    // pool is where the run's attribute is given back (null: nowhere).
    explicit CVXGPString(CVXGPTextAtt* pool);
    CVXGPString(const CVXGPString&) = delete;
    CVXGPString& operator=(const CVXGPString&) = delete;
    ~CVXGPString() override;

    int IsChanged() const { return (m_nChanged & 0x01) ? 1 : 0; }
    // The outline must be rebuilt: the text or the font changed.
    void SetChanged() { m_nChanged |= 0x01; }
    void ClearChanged() { m_nChanged &= uint8_t(~0x01); }
    int GetLength() const { return m_strText.GetLength(); }
    // The attribute's hash code; 0 without attribute.
    uint32_t GetAttHash() const;
    // Gives the held attribute back through the pool and takes over the
    // caller's reference on att (null allowed).
    void SetAtt(CVXRGPStrAtt* att);

    uint8_t m_nChanged = 0;
    CVXWString m_strText;
    // The outline, made at the run's first draw: a text loaded and never
    // drawn (every title of a project's open) makes none.
    std::unique_ptr<CVXGPPath> m_pPath;
    // The page ratio the outline was made at: a title laid out for another
    // output size (the player's, then an export's) makes it anew.
    float m_fPathRatio = 0.0f;
    // One reference, obtained from and given back to the pool.
    CVXRGPStrAtt* m_pAtt = nullptr;
    // The run's own text as CVXGPText::MeasureRun last measured it, with the
    // realised font's hash and the page ratio it was measured in: a typed
    // character's text is shaped once, not by every layout step and draw.
    struct Measured {
        CVXWString text;
        uint32_t font = 0;
        float ratio = 0.0f;
        ST_FSIZE size{};
    };
    Measured m_measured;

private:
    CVXGPTextAtt* m_pPool;
};

class VX_API CVXGPStrLine : public CVXOBJArray<CVXGPString> {};
class VX_API CVXGPStrLineArray : public CVXOBJArray<CVXGPStrLine> {};
