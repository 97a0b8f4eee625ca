// The attribute records of title and picture wrappers: a mirror, in style
// units, of the style parts the engine's text or picture has at its
// selection (1 font, 2 border, 4 brush of the runs, 5 the object's brush,
// 6 shadow, 7 picture), for the property panes. Each holder is refreshed
// from the engine attribute and kept while its hash is unchanged. Owned by
// the wrapper; the engine attribute is borrowed. UI thread.
#pragma once

#include <memory>

class CVXIFGPObjAtt;
class CZEGPObjGCAttData;
class CZELogGCUnit;

class CZEEIFGPUnitAtt {
public:
    // flags bit 0: the brush holder mirrors part 5, else part 4.
    CZEEIFGPUnitAtt(CVXIFGPObjAtt* engine, int flags) : m_nFlags(flags), m_pEngine(engine) {}
    virtual ~CZEEIFGPUnitAtt();
    virtual void ResetParts();
    virtual void RefreshAll();
    virtual void RefreshPart(int part);
    // The held unit of the part, null when none or not mirrored.
    virtual const CZELogGCUnit* GetPart(int part) const;
    // The held unit, now the caller's.
    virtual CZELogGCUnit* DetachPart(int part);
    // Copies each mirrored part into the record's part of that number, or
    // switches that part off when nothing is held.
    virtual void ApplyTo(CZEGPObjGCAttData& target) const;

protected:
    std::unique_ptr<CZELogGCUnit>* Holder(int part);
    // Keeps the held unit while its code equals the engine object's hash.
    void Refresh(int part);

    int m_nFlags;
    CVXIFGPObjAtt* m_pEngine;
    std::unique_ptr<CZELogGCUnit> m_pBrush, m_pImage, m_pFont, m_pBorder, m_pShadow;
    int m_nLastHash = 0;
    bool m_bText = false;
};

// The runs' parts of a text (1, 2, 4, 6), refreshed only when the engine
// attribute's hash changed.
class CZEEIFGPStrAtt : public CZEEIFGPUnitAtt {
public:
    explicit CZEEIFGPStrAtt(CVXIFGPObjAtt* engine) : CZEEIFGPUnitAtt(engine, 0) { m_bText = true; }
    void RefreshAll() override;
    void RefreshPart(int part) override;
};

// The record of a picture (parts 5 and 7) or a text (part 5 here, the runs'
// parts in its string record). Reset and destruction release the engine
// attribute's selection state; giving it back is the wrapper's.
class CZEEIFGPObjAtt {
public:
    CZEEIFGPObjAtt(CVXIFGPObjAtt* engine, bool text);
    virtual ~CZEEIFGPObjAtt();
    void ResetParts();
    void RefreshAll();
    void RefreshPart(int part);
    const CZELogGCUnit* GetPart(int part) const;
    CZELogGCUnit* DetachPart(int part);
    void ApplyTo(CZEGPObjGCAttData& target) const;
    CVXIFGPObjAtt* GetEngineAtt() const { return m_pEngine; }

private:
    CZEEIFGPUnitAtt* RecordOf(int part) const;

    CVXIFGPObjAtt* m_pEngine;
    std::unique_ptr<CZEEIFGPUnitAtt> m_object;
    std::unique_ptr<CZEEIFGPStrAtt> m_pString;
};
using CZEEIFGPImgAtt = CZEEIFGPObjAtt;
using CZEEIFGPTextAtt = CZEEIFGPObjAtt;
