// Text-style records: the five parts of a CZEStyleData (font, fill brush,
// second brush, border, shadow), each a CZEGCUnitData value with its type id,
// copied between records of the same type. Plain values owned by their
// holder (the UI resources' style list); one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "VXWString.h"

class CVXLogObject;
class CZEGCUnitData;
namespace tinyxml2 {
class XMLElement;
}

// Makes the drawing object of a style part (the control kit registers it);
// without one CreateDrawObject answers null.
using ZEGCDrawObjectFactory = CVXLogObject* (*)(const CZEGCUnitData& part);
void ZE_SetGCDrawObjectFactory(ZEGCDrawObjectFactory factory);

// Brush types.
enum EZE_GC_BRUSH : int32_t {
    ZE_GC_BRUSH_NONE = 0,
    ZE_GC_BRUSH_SOLID = 1,
    ZE_GC_BRUSH_GRADIENT = 2,
    ZE_GC_BRUSH_IMAGE = 3,
    ZE_GC_BRUSH_PATTERN = 4,
};

class CZEGCUnitData {
public:
    virtual ~CZEGCUnitData() = default;
    virtual int GetType() const = 0;
    // A new drawing object of the part's kind, the caller's; null without a
    // registered factory.
    virtual CVXLogObject* CreateDrawObject() const;
    // Copies every field of other; 0 when other is null or of another type.
    virtual int CopyFrom(const CZEGCUnitData* other) = 0;

    // Bit 0: the part is enabled; bit 1: the part's option.
    int32_t m_nFlags = 0;
};

// The type id and CopyFrom of every record, once.
template <class Self, int kType>
class CZEGCUnitOf : public CZEGCUnitData {
public:
    static constexpr int kTypeId = kType;
    int GetType() const override { return kType; }
    int CopyFrom(const CZEGCUnitData* other) override
    {
        if (!other || other->GetType() != kType)
            return 0;
        static_cast<Self&>(*this) = static_cast<const Self&>(*other);
        return 1;
    }
};

class CZEGCFontData : public CZEGCUnitOf<CZEGCFontData, 1> {
public:
    uint8_t m_nStyle = 0;
    int32_t m_nSize = 100;
    CVXWString m_strFace;
};

class CZEGCBorderData : public CZEGCUnitOf<CZEGCBorderData, 2> {
public:
    float m_fWidth = -1.0f;
    uint32_t m_nColor = 0xFFFFFFFF;
};

class CZEGCBrushData : public CZEGCUnitOf<CZEGCBrushData, 4> {
public:
    int32_t m_nGradientMode = 0;
    int32_t m_nPatternStyle = 0;
    uint8_t m_nImageAlpha = 255;
    int32_t m_nImageResId = -1;
    CVXWString m_strImagePath;
    int32_t m_nBrushType = ZE_GC_BRUSH_NONE;
    uint32_t m_nSolidColor = 0xFFFFFFFF;
    uint32_t m_nGradientColor1 = 0xFFFFFFFF;
    uint32_t m_nGradientColor2 = 0xFF000000;
    uint32_t m_nPatternForeColor = 0xFF000000;
    uint32_t m_nPatternBackColor = 0xFFFFFFFF;
};

class CZEGCShadowData : public CZEGCUnitOf<CZEGCShadowData, 5> {
public:
    float m_fValueA = 0.0f;
    int32_t m_nValueB = 0; // drawn as a byte
    uint32_t m_nColor = 0xFFFFFFFF;
};

class CZEStyleData {
public:
    // Copies every part of other.
    void Assign(const CZEStyleData& other) { *this = other; }
    // The graphics-unit form: each "GCUnit" child's "GPCUType" (1 font, 2
    // border, 4 fill, 5 second brush, 6 shadow) picks the part it fills.
    static void ReadGCUnits(CZEStyleData& style, const tinyxml2::XMLElement* element);
    // The attribute form: "VID100" ... "VID140" set the parts' fields.
    static void ReadVidAttributes(CZEStyleData& style, const tinyxml2::XMLElement* element);

    CZEGCFontData m_font;
    CZEGCBrushData m_fillBrush;
    CZEGCBrushData m_secondBrush;
    CZEGCBorderData m_border;
    CZEGCShadowData m_shadow;
};

// Reads a "CRTextArr" element ("GPText" nonzero: the graphics-unit form) and
// appends one style per "CRUserStyle" child to styles; its "Count" is never
// trusted. Answers how many were appended.
int ZE_LoadUserStyleList(const tinyxml2::XMLElement* element, std::vector<std::unique_ptr<CZEStyleData>>& styles);
