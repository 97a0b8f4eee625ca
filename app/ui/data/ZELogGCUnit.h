// The style units read from "GCUnit" XML elements: font (1), border (2),
// brush (4) and shadow (5), with the null, solid, gradient, image and pattern
// classes of borders and brushes. A unit copies its values into a style
// part (ExportTo) or from another unit of its class (CopyValues). Colours
// are 0xAABBGGRR, as the style parts hold them. Owned by whoever made them;
// one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "QFObject.h"
#include "VXWString.h"

namespace tinyxml2 {
class XMLElement;
}
class CZEGCUnitData;
class CVXLogObject;

class CZELogGCUnit : public CQFObject {
public:
    virtual int GetType() const = 0;
    virtual int GetSubType() const { return 0; }
    // Copies the values into part (a record of the same type); the flags only
    // when they differ. False for a part of another type.
    virtual bool ExportTo(CZEGCUnitData& part) const;
    // Copies code, flags and values of other, a unit of the same class.
    virtual bool CopyValues(const CZELogGCUnit& other);
    // Reads one VID attribute of the kind; unknown numbers: VID0 is the flags.
    virtual void LoadValue(int number, const char* text);
    // A new unit of the same class with the same code, flags and values (a
    // null border comes back with code -1 and flags 0). The caller owns it.
    virtual CZELogGCUnit* Clone() const = 0;
    // Writes the kind's attributes, the ones LoadValue reads back.
    virtual void SaveValues(tinyxml2::XMLElement* element) const;
    // Appends a "GCUnit" element to parent: "GPCUType" (only when not 0),
    // "Type", the flags as VID0, then SaveValues. Integers and colours are
    // written as signed 32-bit decimals. Answers the element.
    tinyxml2::XMLElement* SaveXml(tinyxml2::XMLElement* parent, int gpcuType) const;

    int32_t m_nCode = -1;
    uint8_t m_nFlags = 0;
};

// A unit class whose values are its table in ZELogGCUnit.cpp: each member
// with the VID it is saved as and read from, in the order it is saved, how
// its text is read, and the member of the style part it exports to. The
// overrides below walk that table (defined there, for the classes below
// only); the class adds the members.
template <class Self, class Base, int kSubType>
class CZELogGCUnitOf : public Base {
public:
    int GetSubType() const override { return kSubType; }
    bool ExportTo(CZEGCUnitData& part) const override;
    bool CopyValues(const CZELogGCUnit& other) override;
    void LoadValue(int number, const char* text) override;
    CZELogGCUnit* Clone() const override;
    void SaveValues(tinyxml2::XMLElement* element) const override;
};

class CZELogGCFont : public CZELogGCUnitOf<CZELogGCFont, CZELogGCUnit, 0> {
public:
    CZELogGCFont() { m_nCode = 0; }
    int GetType() const override { return 1; }
    uint8_t m_nStyle = 0;
    int32_t m_nHeight = 100;
    CVXWString m_strFace;
};

class CZELogGCBorder : public CZELogGCUnit {
public:
    int GetType() const override { return 2; }
    void SaveValues(tinyxml2::XMLElement* element) const override; // "SubType"
};
class CZELogNullGCBorder : public CZELogGCBorder {
public:
    CZELogGCUnit* Clone() const override;
};
class CZELogSolidGCBorder : public CZELogGCUnitOf<CZELogSolidGCBorder, CZELogGCBorder, 1> {
public:
    uint32_t m_nColor = 0;
    float m_fRatio = 0;
};

class CZELogGCBrush : public CZELogGCUnit {
public:
    int GetType() const override { return 4; }
    bool ExportTo(CZEGCUnitData& part) const override;
    void SaveValues(tinyxml2::XMLElement* element) const override; // "SubType"
};
class CZELogNullGCBrush : public CZELogGCUnitOf<CZELogNullGCBrush, CZELogGCBrush, 0> {};
class CZELogSolidGCBrush : public CZELogGCUnitOf<CZELogSolidGCBrush, CZELogGCBrush, 1> {
public:
    uint32_t m_nColor = 0;
};
class CZELogGradientGCBrush : public CZELogGCUnitOf<CZELogGradientGCBrush, CZELogGCBrush, 2> {
public:
    uint32_t m_nColor1 = 0;
    uint32_t m_nColor2 = 0;
    int32_t m_nGradientType = 0;
};
class CZELogImgGCBrush : public CZELogGCUnitOf<CZELogImgGCBrush, CZELogGCBrush, 3> {
public:
    uint8_t m_nOpacity = 0;
    int32_t m_nResource = -1;
    CVXWString m_strPath;
};
class CZELogPatternGCBrush : public CZELogGCUnitOf<CZELogPatternGCBrush, CZELogGCBrush, 4> {
public:
    uint32_t m_nForeColor = 0xFF000000;
    uint32_t m_nBackColor = 0xFFFFFFFF;
    int32_t m_nHatchStyle = 0;
};

class CZELogGCShadow : public CZELogGCUnitOf<CZELogGCShadow, CZELogGCUnit, 0> {
public:
    int GetType() const override { return 5; }
    uint32_t m_nColor = 0xFFFFFFFF;
    uint8_t m_nShadowType = 0;
    float m_fRatio = 0;
};

class CZELogGCPen : public CZELogGCUnit {
public:
    int GetType() const override { return 3; }
    virtual float GetWidth() const { return 0; }
    void SaveValues(tinyxml2::XMLElement* element) const override; // "SubType"
};
class CZELogNullGCPen : public CZELogGCPen {
public:
    CZELogGCUnit* Clone() const override;
};
class CZELogSolidGCPen : public CZELogGCUnitOf<CZELogSolidGCPen, CZELogGCPen, 1> {
public:
    float GetWidth() const override { return m_fWidth; }
    float m_fWidth = 0;
    uint32_t m_nColor = 0;
};

// A picture: a resource unit (field type, type, index; index -1 none) or a
// file path. VID100 "field:type:index", else VID101 the path: read and
// written here, not by the table.
class CZELogGCImg : public CZELogGCUnitOf<CZELogGCImg, CZELogGCUnit, 0> {
public:
    int GetType() const override { return 6; }
    void LoadValue(int number, const char* text) override;
    void SaveValues(tinyxml2::XMLElement* element) const override;
    int32_t m_nFieldType = 0;
    int32_t m_nResType = -1;
    int32_t m_nIndex = -1;
    CVXWString m_strPath;
};

// A key only (code and kind), for pools that deduplicate without keeping
// units; never saved.
class CZELogGCCode : public CZELogGCUnit {
public:
    CZELogGCCode(int32_t code, int kind) : m_nKind(kind) { m_nCode = code; }
    int GetType() const override { return m_nKind; }
    CZELogGCUnit* Clone() const override { return nullptr; }
    int32_t m_nKind;
};

// The key of one value of a logical object as the engine's selection
// attributes address it: key gets the letter when it is valid for the type
// (font and image d-f, border and pen d-e, brush and shadow d, e, g-m), else
// 0. Answers the type for 1-6, else 0.
int ZE_MakeLogValueKey(int objectType, char letter, int* key);

// The path a unit stores (image units and image brushes), null for others.
CVXWString* ZE_GetGCUnitPath(CZELogGCUnit& unit);

// Reads one "GCUnit" element of kind 1-6 ("Type"); null for another
// element, kind or a malformed unit (a font without a face, a border or brush
// without "SubType", an element without attributes). The caller owns it.
CZELogGCUnit* ZE_LoadGCUnit(const tinyxml2::XMLElement* element);
// The same seam under the name the style reader uses.
inline CZELogGCUnit* ZE_NewGCUnitFromXml(const tinyxml2::XMLElement* element) { return ZE_LoadGCUnit(element); }
// The unit that mirrors a logical font, border, brush or shadow: its hash
// code, its flags (the per-run gradient bit 4 becomes bit 3) and its values,
// colours turned from 0xAARRGGBB into 0xAABBGGRR. Null borders and brushes
// keep code -1 and flags 0. Null for null or another kind. The caller owns it.
CZELogGCUnit* ZE_CreateGCUnit(const CVXLogObject* object);

// The logical drawing object that mirrors a unit: the reverse of
// ZE_CreateGCUnit (colours back to 0xAARRGGBB, unit bit 3 back to the
// per-run gradient bit 4; null kinds carry no flags). Null for null or a
// kind without a logical form. The caller owns it.
CVXLogObject* ZE_CreateLogObject(const CZELogGCUnit* unit);

// An owning list of units of one kind; a unit's position is the index the
// runs of a text refer to. Pool types: 4 brush, 1 font, 2 border, 5 shadow.
class CZELogGCUnitPool {
public:
    explicit CZELogGCUnitPool(int poolType) : m_nPoolType(poolType) {}
    int GetPoolType() const { return m_nPoolType; }
    int GetCount() const { return int(m_units.size()); }
    // Null outside the pool.
    const CZELogGCUnit* GetAt(int index) const;
    CZELogGCUnit* GetAt(int index) { return const_cast<CZELogGCUnit*>(static_cast<const CZELogGCUnitPool*>(this)->GetAt(index)); }
    // Takes the unit over and answers its index.
    int Add(CZELogGCUnit* unit);
    // The last index whose unit has the code, -1 when none.
    int FindIndex(int32_t code) const;
    // Appends a clone of every unit to target; 0 only for a null target.
    int CopyTo(CZELogGCUnitPool* target) const;
    // Same count and the same code at every index.
    bool IsEqual(const CZELogGCUnitPool& other) const;
    // Appends the "GCUnit" children read as this pool's kind while they are
    // named so; a child that does not read is skipped. Answers whether the
    // pool holds a unit afterwards.
    int LoadXml(const tinyxml2::XMLElement* element);
    // Writes every unit as a "GCUnit" child (without "GPCUType").
    void SaveXml(tinyxml2::XMLElement* element) const;

private:
    int m_nPoolType;
    std::vector<std::unique_ptr<CZELogGCUnit>> m_units;
};
