// The program's own copy of a text or picture drawn by the engine: filled
// from an engine picker, cloned, compared, built from plain text and a style
// record, and served back to the engine through the program's pickers
// (ZEGPUnitPicker.h). Styles are style units: a picture's brush and picture
// unit in its attribute; a text's object brush in its attribute and the
// runs' fonts, borders, brushes and shadows in four pools that the runs
// index. Everything is owned top-down (object, attribute, pools, units,
// lines, runs). UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "QFObject.h"
#include "VXWString.h"
#include "ZELogGCUnit.h"

class CVXIFGPObjUnitPicker;
class CZEGPTextGCAttData;
class CZEIEGPTextUnitPicker;

// The four pools of a text's runs by pool kind (1 font, 2 border, 4 brush,
// 5 shadow); the brush pool alone for other objects.
class CZEGPUnitAttPool : public CQFObject {
public:
    CZEGPUnitAttPool() : m_brush(4) {}
    // The unit's index in the pool of its kind: an existing unit with the
    // same code gives its index, existed 1, and the caller keeps the unit;
    // otherwise the pool takes it over. -1 for null or a kind not kept.
    virtual int AddUnit(CZELogGCUnit* unit, int* existed);
    virtual int FindIndex(int poolKind, int32_t code) const;
    virtual CZELogGCUnitPool* GetPool(int poolKind);
    const CZELogGCUnitPool* GetPool(int poolKind) const { return const_cast<CZEGPUnitAttPool*>(this)->GetPool(poolKind); }
    virtual int CopyTo(CZEGPUnitAttPool* target) const;
    virtual int IsEqual(const CZEGPUnitAttPool* other) const;

protected:
    CZELogGCUnitPool m_brush;
};

class CZEGPStrAttPool : public CZEGPUnitAttPool {
public:
    CZEGPStrAttPool() : m_font(1), m_border(2), m_shadow(5) {}
    using CZEGPUnitAttPool::GetPool;
    CZELogGCUnitPool* GetPool(int poolKind) override;
    int CopyTo(CZEGPUnitAttPool* target) const override;
    int IsEqual(const CZEGPUnitAttPool* other) const override;
    // A new set with a copy of every pool; null when copying fails.
    CZEGPStrAttPool* Clone() const;

private:
    CZELogGCUnitPool m_font, m_border, m_shadow;
};

// Placement and the object's own style units (part 4 brush and part 7
// picture for pictures, part 5 brush for texts).
class CZEGPObjAtt {
public:
    virtual ~CZEGPObjAtt() = default;
    virtual const CZELogGCUnit* GetUnit(int part) const;
    // Takes the unit over; the one in the slot before is deleted.
    virtual void SetUnit(int part, CZELogGCUnit* unit);
    virtual CZEGPObjAtt* Clone() const = 0;
    virtual int CopyTo(CZEGPObjAtt* target) const;
    virtual int IsEqual(const CZEGPObjAtt* other) const;
    // Whether offset and scale belong to the saved form.
    virtual int IsPositioned() const { return 1; }
    // Codes 1-9 stay, any other becomes 0 (free).
    void SetPosType(int type) { m_nPosType = type >= 1 && type <= 9 ? type : 0; }

    int32_t m_size[2] = {0, 0};
    float m_offset[2] = {0, 0};
    float m_scale[2] = {1, 1};
    int32_t m_nPosType = 0;

protected:
    std::unique_ptr<CZELogGCUnit> m_pBrush;
    std::unique_ptr<CZELogGCUnit> m_pPicture;
};

class CZEGPImgAtt : public CZEGPObjAtt {
public:
    CZEGPObjAtt* Clone() const override;
    int CopyTo(CZEGPObjAtt* target) const override;
    int IsEqual(const CZEGPObjAtt* other) const override;
    int32_t m_nFixedRatio = 1;
};
using CZEGPImgCTxtAtt = CZEGPImgAtt;

class CZEGPTextAtt : public CZEGPObjAtt {
public:
    CZEGPTextAtt() : m_pPools(std::make_unique<CZEGPStrAttPool>()) {}
    const CZELogGCUnit* GetUnit(int part) const override;
    void SetUnit(int part, CZELogGCUnit* unit) override;
    CZEGPObjAtt* Clone() const override;
    int CopyTo(CZEGPObjAtt* target) const override;
    int IsEqual(const CZEGPObjAtt* other) const override;
    int IsPositioned() const override { return 0; }
    void SetHorTextAlign(int align) { m_nHorAlign = align; }
    CZEGPStrAttPool* GetPools() const { return m_pPools.get(); }

    int32_t m_nHorAlign = 0;

private:
    std::unique_ptr<CZEGPStrAttPool> m_pPools;
};
using CZEGPTextCTxtAtt = CZEGPTextAtt;

// One run: its text and its indexes into the four pools (-1 none).
class CZEGPString {
public:
    virtual ~CZEGPString() = default;
    // A copy whose indexes point at the units of the same code in target;
    // null for a plain run, or when the font has no counterpart there.
    virtual CZEGPString* CloneInto(const CZEGPUnitAttPool& /*source*/, const CZEGPUnitAttPool& /*target*/) const
    {
        return nullptr;
    }
    // The index of a pool kind (1 font, 2 border, 4 brush, 5 shadow).
    int32_t IndexOf(int poolKind) const;
    void SetIndex(int poolKind, int32_t index);

    CVXWString m_strText;
    int32_t m_nFont = -1, m_nBorder = -1, m_nBrush = -1, m_nShadow = -1;
};

class CZEGPCTxtString : public CZEGPString {
public:
    CZEGPString* CloneInto(const CZEGPUnitAttPool& source, const CZEGPUnitAttPool& target) const override;
};

using CZEGPStrLine = std::vector<std::unique_ptr<CZEGPString>>;

class CZEGPObjFeature {
public:
    virtual ~CZEGPObjFeature() = default;
};
class CZEGPImgFeature : public CZEGPObjFeature {};

// The line-and-run walk a program picker serves to the engine: each move
// hands the picker the run it lands on (SetGPLine, SetString).
class CZEGPTextFeature : public CZEGPObjFeature {
public:
    virtual int GetGPLineCount() = 0;
    virtual int GetFirstGPLine(CZEIEGPTextUnitPicker* picker) = 0;
    virtual int GetNextGPLine(CZEIEGPTextUnitPicker* picker) = 0;
    virtual int GetGPStringCount(CZEIEGPTextUnitPicker* picker) = 0;
    virtual int GetNextGPString(CZEIEGPTextUnitPicker* picker) = 0;
};

class CZEGPObject : public CQFObject {
public:
    explicit CZEGPObject(CZEGPObjAtt* attribute) : m_pAtt(attribute) {}
    virtual int GetType() const = 0;
    // A copy, null when copying fails. The caller owns it.
    virtual CZEGPObject* Clone() const = 0;
    virtual int IsEqual(const CZEGPObject* other) const;
    virtual int CopyTo(CZEGPObject* target) const;
    // Appends what the picker serves.
    virtual int Load(CVXIFGPObjUnitPicker* picker) = 0;
    CZEGPObjAtt* GetAtt() const { return m_pAtt.get(); }

protected:
    std::unique_ptr<CZEGPObjAtt> m_pAtt;
};

class CZEGPImg : public CZEGPObject, public CZEGPImgFeature {
public:
    CZEGPImg() : CZEGPObject(new CZEGPImgCTxtAtt) {}
    int GetType() const override { return 2; }
    CZEGPObject* Clone() const override;
    int IsEqual(const CZEGPObject* other) const override;
    int Load(CVXIFGPObjUnitPicker* picker) override;
    CZEGPImgAtt* GetImgAtt() const { return static_cast<CZEGPImgAtt*>(m_pAtt.get()); }
};

class CZEGPText : public CZEGPObject, public CZEGPTextFeature {
public:
    CZEGPText() : CZEGPObject(new CZEGPTextCTxtAtt) {}
    int GetType() const override { return 1; }
    CZEGPObject* Clone() const override;
    int IsEqual(const CZEGPObject* other) const override;
    int CopyTo(CZEGPObject* target) const override;
    int Load(CVXIFGPObjUnitPicker* picker) override;
    // Appends one line per line of text (CR LF, CR and LF all end a line),
    // each a single run styled by the record's parts; the object brush from
    // its part 5.
    int SetString(const VXWChar* text, CZEGPTextGCAttData& style);

    int GetGPLineCount() override { return int(m_lines.size()); }
    int GetFirstGPLine(CZEIEGPTextUnitPicker* picker) override;
    int GetNextGPLine(CZEIEGPTextUnitPicker* picker) override;
    int GetGPStringCount(CZEIEGPTextUnitPicker* picker) override;
    int GetNextGPString(CZEIEGPTextUnitPicker* picker) override;

    CZEGPTextAtt* GetTextAtt() const { return static_cast<CZEGPTextAtt*>(m_pAtt.get()); }
    std::vector<CZEGPStrLine>& GetLines() { return m_lines; }
    const std::vector<CZEGPStrLine>& GetLines() const { return m_lines; }

private:
    int ServeRun(CZEIEGPTextUnitPicker* picker, int line, int run);
    // The run's unit for a part from the style record, added to the pools.
    void StyleRun(CZEGPString& run, CZEGPTextGCAttData& style);

    std::vector<CZEGPStrLine> m_lines;
};

// A placement code: one of the page's nine anchor points (1-9), any other
// value 0.
int ZE_LimitCode(int code);
