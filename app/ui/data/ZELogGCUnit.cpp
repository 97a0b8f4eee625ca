#include "ZELogGCUnit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <tinyxml2.h>

#include "VXLogBorder.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogImg.h"
#include "VXLogImgBrush.h"
#include "VXLogPen.h"
#include "VXLogShadow.h"
#include "ZEStyleData.h"
#include "ZEUserStyleXml.h"
#include "ZEXmlInt.h"
#include "ZEQtText.h"
#include "ZETextUtil.h"

namespace {

uint32_t AsColor(const char* text) { return uint32_t(ZE_StrToLL(text)); }
int32_t AsInt(const char* text) { return int32_t(ZE_AtoI(text)); }
float AsFloat(const char* text) { return std::strtof(text, nullptr); }

template <class T>
const T* Same(const CZELogGCUnit& unit, const CZELogGCUnit& other)
{
    return (unit.GetType() == other.GetType() && unit.GetSubType() == other.GetSubType())
               ? static_cast<const T*>(&other)
               : nullptr;
}

void ExportFlags(const CZELogGCUnit& unit, CZEGCUnitData& part)
{
    if (part.m_nFlags != unit.m_nFlags)
        part.m_nFlags = unit.m_nFlags;
}

// Colours and integers go out as signed 32-bit decimals.
void SetVID(tinyxml2::XMLElement* element, int number, int32_t value)
{
    char name[16];
    std::snprintf(name, sizeof name, "VID%d", number);
    element->SetAttribute(name, value);
}
void SetVID(tinyxml2::XMLElement* element, int number, uint32_t colour) { SetVID(element, number, int32_t(colour)); }
void SetVID(tinyxml2::XMLElement* element, int number, float value)
{
    char name[16];
    std::snprintf(name, sizeof name, "VID%d", number);
    element->SetAttribute(name, value);
}
void SetVID(tinyxml2::XMLElement* element, int number, const CVXWString& text)
{
    char name[16];
    std::snprintf(name, sizeof name, "VID%d", number);
    element->SetAttribute(name, ZE_ToUtf8(text).c_str());
}

template <class T>
CZELogGCUnit* CloneOf(const T& unit)
{
    auto* copy = new T;
    copy->CopyValues(unit);
    return copy;
}

} // namespace

void CZELogGCUnit::SaveValues(tinyxml2::XMLElement*) const {}

tinyxml2::XMLElement* CZELogGCUnit::SaveXml(tinyxml2::XMLElement* parent, int gpcuType) const
{
    if (!parent)
        return nullptr;
    tinyxml2::XMLElement* element = parent->InsertNewChildElement("GCUnit");
    if (gpcuType != 0)
        element->SetAttribute("GPCUType", gpcuType);
    element->SetAttribute("Type", GetType());
    SetVID(element, 0, int32_t(m_nFlags));
    SaveValues(element);
    return element;
}

bool CZELogGCUnit::ExportTo(CZEGCUnitData& part) const
{
    if (part.GetType() != GetType())
        return false;
    ExportFlags(*this, part);
    return true;
}

bool CZELogGCUnit::CopyValues(const CZELogGCUnit& other)
{
    if (other.GetType() != GetType() || other.GetSubType() != GetSubType())
        return false;
    m_nCode = other.m_nCode;
    m_nFlags = other.m_nFlags;
    return true;
}

void CZELogGCUnit::LoadValue(int number, const char* text)
{
    if (number == 0)
        m_nFlags = uint8_t(AsInt(text));
}

// ---- font ----
bool CZELogGCFont::ExportTo(CZEGCUnitData& part) const
{
    if (!CZELogGCUnit::ExportTo(part))
        return false;
    auto& font = static_cast<CZEGCFontData&>(part);
    font.m_nStyle = m_nStyle;
    font.m_nSize = m_nHeight;
    font.m_strFace = m_strFace;
    return true;
}
bool CZELogGCFont::CopyValues(const CZELogGCUnit& other)
{
    const auto* o = Same<CZELogGCFont>(*this, other);
    if (!o || !CZELogGCUnit::CopyValues(other))
        return false;
    m_nStyle = o->m_nStyle;
    m_nHeight = o->m_nHeight;
    m_strFace = o->m_strFace;
    return true;
}
void CZELogGCFont::LoadValue(int number, const char* text)
{
    switch (number) {
    case 100: m_nStyle = uint8_t(AsInt(text)); break;
    case 101: m_nHeight = AsInt(text); break;
    case 102: ZE_Utf8ToCString(text, m_strFace); break;
    default: CZELogGCUnit::LoadValue(number, text);
    }
}

void CZELogGCFont::SaveValues(tinyxml2::XMLElement* element) const
{
    SetVID(element, 100, int32_t(m_nStyle));
    SetVID(element, 101, m_nHeight);
    SetVID(element, 102, m_strFace);
}
CZELogGCUnit* CZELogGCFont::Clone() const { return CloneOf(*this); }

// ---- border ----
void CZELogGCBorder::SaveValues(tinyxml2::XMLElement* element) const { element->SetAttribute("SubType", GetSubType()); }
// A null border is made fresh: code -1, flags 0.
CZELogGCUnit* CZELogNullGCBorder::Clone() const { return new CZELogNullGCBorder; }
CZELogGCUnit* CZELogSolidGCBorder::Clone() const { return CloneOf(*this); }
void CZELogSolidGCBorder::SaveValues(tinyxml2::XMLElement* element) const
{
    CZELogGCBorder::SaveValues(element);
    SetVID(element, 100, m_fRatio);
    SetVID(element, 101, m_nColor);
}
bool CZELogSolidGCBorder::ExportTo(CZEGCUnitData& part) const
{
    if (!CZELogGCUnit::ExportTo(part))
        return false;
    auto& border = static_cast<CZEGCBorderData&>(part);
    border.m_fWidth = m_fRatio;
    border.m_nColor = m_nColor;
    return true;
}
bool CZELogSolidGCBorder::CopyValues(const CZELogGCUnit& other)
{
    const auto* o = Same<CZELogSolidGCBorder>(*this, other);
    if (!o || !CZELogGCUnit::CopyValues(other))
        return false;
    m_nColor = o->m_nColor;
    m_fRatio = o->m_fRatio;
    return true;
}
void CZELogSolidGCBorder::LoadValue(int number, const char* text)
{
    switch (number) {
    case 100: m_fRatio = AsFloat(text); break;
    case 101: m_nColor = AsColor(text); break;
    default: CZELogGCUnit::LoadValue(number, text);
    }
}

// ---- brushes ----
bool CZELogGCBrush::ExportTo(CZEGCUnitData& part) const
{
    if (!CZELogGCUnit::ExportTo(part))
        return false;
    static_cast<CZEGCBrushData&>(part).m_nBrushType = GetSubType();
    return true;
}
bool CZELogSolidGCBrush::ExportTo(CZEGCUnitData& part) const
{
    if (!CZELogGCBrush::ExportTo(part))
        return false;
    static_cast<CZEGCBrushData&>(part).m_nSolidColor = m_nColor;
    return true;
}
bool CZELogSolidGCBrush::CopyValues(const CZELogGCUnit& other)
{
    const auto* o = Same<CZELogSolidGCBrush>(*this, other);
    if (!o || !CZELogGCUnit::CopyValues(other))
        return false;
    m_nColor = o->m_nColor;
    return true;
}
void CZELogSolidGCBrush::LoadValue(int number, const char* text)
{
    if (number == 100)
        m_nColor = AsColor(text);
    else
        CZELogGCUnit::LoadValue(number, text);
}
bool CZELogGradientGCBrush::ExportTo(CZEGCUnitData& part) const
{
    if (!CZELogGCBrush::ExportTo(part))
        return false;
    auto& brush = static_cast<CZEGCBrushData&>(part);
    brush.m_nGradientColor1 = m_nColor1;
    brush.m_nGradientColor2 = m_nColor2;
    brush.m_nGradientMode = m_nGradientType;
    return true;
}
bool CZELogGradientGCBrush::CopyValues(const CZELogGCUnit& other)
{
    const auto* o = Same<CZELogGradientGCBrush>(*this, other);
    if (!o || !CZELogGCUnit::CopyValues(other))
        return false;
    m_nColor1 = o->m_nColor1;
    m_nColor2 = o->m_nColor2;
    m_nGradientType = o->m_nGradientType;
    return true;
}
void CZELogGradientGCBrush::LoadValue(int number, const char* text)
{
    switch (number) {
    case 101: m_nColor1 = uint32_t(AsInt(text)); break;
    case 102: m_nColor2 = uint32_t(AsInt(text)); break;
    case 103: m_nGradientType = AsInt(text); break;
    default: CZELogGCUnit::LoadValue(number, text);
    }
}
bool CZELogImgGCBrush::ExportTo(CZEGCUnitData& part) const
{
    if (!CZELogGCBrush::ExportTo(part))
        return false;
    auto& brush = static_cast<CZEGCBrushData&>(part);
    brush.m_nImageAlpha = m_nOpacity;
    brush.m_nImageResId = m_nResource;
    brush.m_strImagePath = m_strPath;
    return true;
}
bool CZELogImgGCBrush::CopyValues(const CZELogGCUnit& other)
{
    const auto* o = Same<CZELogImgGCBrush>(*this, other);
    if (!o || !CZELogGCUnit::CopyValues(other))
        return false;
    m_nOpacity = o->m_nOpacity;
    m_nResource = o->m_nResource;
    m_strPath = o->m_strPath;
    return true;
}
void CZELogImgGCBrush::LoadValue(int number, const char* text)
{
    switch (number) {
    case 104: m_nOpacity = uint8_t(AsInt(text)); break;
    case 105: m_nResource = AsInt(text); break;
    case 106: ZE_Utf8ToCString(text, m_strPath); break;
    default: CZELogGCUnit::LoadValue(number, text);
    }
}
bool CZELogPatternGCBrush::ExportTo(CZEGCUnitData& part) const
{
    if (!CZELogGCBrush::ExportTo(part))
        return false;
    auto& brush = static_cast<CZEGCBrushData&>(part);
    brush.m_nPatternForeColor = m_nForeColor;
    brush.m_nPatternBackColor = m_nBackColor;
    brush.m_nPatternStyle = m_nHatchStyle;
    return true;
}
bool CZELogPatternGCBrush::CopyValues(const CZELogGCUnit& other)
{
    const auto* o = Same<CZELogPatternGCBrush>(*this, other);
    if (!o || !CZELogGCUnit::CopyValues(other))
        return false;
    m_nForeColor = o->m_nForeColor;
    m_nBackColor = o->m_nBackColor;
    m_nHatchStyle = o->m_nHatchStyle;
    return true;
}
void CZELogPatternGCBrush::LoadValue(int number, const char* text)
{
    switch (number) {
    case 107: m_nForeColor = uint32_t(AsInt(text)); break;
    case 108: m_nBackColor = uint32_t(AsInt(text)); break;
    case 109: m_nHatchStyle = AsInt(text); break;
    default: CZELogGCUnit::LoadValue(number, text);
    }
}

void CZELogGCBrush::SaveValues(tinyxml2::XMLElement* element) const { element->SetAttribute("SubType", GetSubType()); }
CZELogGCUnit* CZELogNullGCBrush::Clone() const { return CloneOf(*this); }
CZELogGCUnit* CZELogSolidGCBrush::Clone() const { return CloneOf(*this); }
void CZELogSolidGCBrush::SaveValues(tinyxml2::XMLElement* element) const
{
    CZELogGCBrush::SaveValues(element);
    SetVID(element, 100, m_nColor);
}
CZELogGCUnit* CZELogGradientGCBrush::Clone() const { return CloneOf(*this); }
void CZELogGradientGCBrush::SaveValues(tinyxml2::XMLElement* element) const
{
    CZELogGCBrush::SaveValues(element);
    SetVID(element, 103, m_nGradientType);
    SetVID(element, 101, m_nColor1);
    SetVID(element, 102, m_nColor2);
}
CZELogGCUnit* CZELogImgGCBrush::Clone() const { return CloneOf(*this); }
void CZELogImgGCBrush::SaveValues(tinyxml2::XMLElement* element) const
{
    CZELogGCBrush::SaveValues(element);
    SetVID(element, 104, int32_t(m_nOpacity));
    if (m_nResource == -1)
        SetVID(element, 106, m_strPath);
    else
        SetVID(element, 105, m_nResource);
}
CZELogGCUnit* CZELogPatternGCBrush::Clone() const { return CloneOf(*this); }
void CZELogPatternGCBrush::SaveValues(tinyxml2::XMLElement* element) const
{
    CZELogGCBrush::SaveValues(element);
    SetVID(element, 109, m_nHatchStyle);
    SetVID(element, 107, m_nForeColor);
    SetVID(element, 108, m_nBackColor);
}

// ---- shadow ----
CZELogGCUnit* CZELogGCShadow::Clone() const { return CloneOf(*this); }
void CZELogGCShadow::SaveValues(tinyxml2::XMLElement* element) const
{
    SetVID(element, 100, m_fRatio);
    SetVID(element, 101, m_nColor);
    SetVID(element, 102, int32_t(m_nShadowType));
}
bool CZELogGCShadow::ExportTo(CZEGCUnitData& part) const
{
    if (!CZELogGCUnit::ExportTo(part))
        return false;
    auto& shadow = static_cast<CZEGCShadowData&>(part);
    shadow.m_fValueA = m_fRatio;
    shadow.m_nValueB = m_nShadowType;
    shadow.m_nColor = m_nColor;
    return true;
}
bool CZELogGCShadow::CopyValues(const CZELogGCUnit& other)
{
    const auto* o = Same<CZELogGCShadow>(*this, other);
    if (!o || !CZELogGCUnit::CopyValues(other))
        return false;
    m_nColor = o->m_nColor;
    m_nShadowType = o->m_nShadowType;
    m_fRatio = o->m_fRatio;
    return true;
}
void CZELogGCShadow::LoadValue(int number, const char* text)
{
    switch (number) {
    case 100: m_fRatio = AsFloat(text); break;
    case 101: m_nColor = AsColor(text); break;
    case 102: m_nShadowType = uint8_t(AsInt(text)); break;
    default: CZELogGCUnit::LoadValue(number, text);
    }
}

// ---- reading ----
CZELogGCUnit* ZE_LoadGCUnit(const tinyxml2::XMLElement* element)
{
    if (!element || std::strcmp(element->Name(), "GCUnit") != 0)
        return nullptr;
    // "Type" and "SubType" found in one walk (first of each name, as the
    // lookups by name would).
    const tinyxml2::XMLAttribute* typeAttribute = nullptr;
    const tinyxml2::XMLAttribute* subAttribute = nullptr;
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a && !(typeAttribute && subAttribute);
         a = a->Next()) {
        const char* name = a->Name();
        if (!typeAttribute && std::strcmp(name, "Type") == 0)
            typeAttribute = a;
        else if (!subAttribute && std::strcmp(name, "SubType") == 0)
            subAttribute = a;
    }
    int type = 0;
    if (typeAttribute)
        ZE_QueryXmlInt(*typeAttribute, &type);
    const char* subText = subAttribute ? subAttribute->Value() : nullptr;
    const int sub = subText ? ZE_AtoI(subText) : -1;
    std::unique_ptr<CZELogGCUnit> unit;
    switch (type) {
    case 1: unit = std::make_unique<CZELogGCFont>(); break;
    case 2:
        if (!subText)
            return nullptr;
        unit = sub == 1 ? std::unique_ptr<CZELogGCUnit>(new CZELogSolidGCBorder) : std::make_unique<CZELogNullGCBorder>();
        break;
    case 4:
        if (!subText)
            return nullptr;
        switch (sub) {
        case 1: unit = std::make_unique<CZELogSolidGCBrush>(); break;
        case 2: unit = std::make_unique<CZELogGradientGCBrush>(); break;
        case 3: unit = std::make_unique<CZELogImgGCBrush>(); break;
        case 4: unit = std::make_unique<CZELogPatternGCBrush>(); break;
        default: unit = std::make_unique<CZELogNullGCBrush>(); break;
        }
        break;
    case 5: unit = std::make_unique<CZELogGCShadow>(); break;
    case 3:
        if (!subText)
            return nullptr;
        unit = sub == 1 ? std::unique_ptr<CZELogGCUnit>(new CZELogSolidGCPen) : std::make_unique<CZELogNullGCPen>();
        break;
    case 6: unit = std::make_unique<CZELogGCImg>(); break;
    default: return nullptr;
    }
    const tinyxml2::XMLAttribute* attribute = element->FirstAttribute();
    if (!attribute)
        return nullptr;
    const bool valued = unit->GetType() == 1 || unit->GetType() == 5 || unit->GetType() == 6 || unit->GetSubType() != 0;
    for (; attribute; attribute = attribute->Next()) {
        const char* name = attribute->Name();
        const char* vid = std::strncmp(name, "VID", 3) == 0 ? name : std::strstr(name, "VID");
        const int number = vid ? ZE_AtoI(vid + 3) : -1;
        unit->LoadValue(number, attribute->Value());
        if (!valued)
            break; // the null kinds look at their first attribute only
    }
    if (unit->GetType() == 1 && static_cast<CZELogGCFont*>(unit.get())->m_strFace.IsEmpty())
        return nullptr;
    if (unit->GetType() == 6) {
        const auto& image = static_cast<const CZELogGCImg&>(*unit);
        if (image.m_nIndex == -1 && image.m_strPath.IsEmpty())
            return nullptr;
    }
    return unit.release();
}

// ---- from logical objects ----
namespace {

// 0xAARRGGBB <-> 0xAABBGGRR: the lowest and third bytes swap.
uint32_t SwapRB(uint32_t colour) { return (colour & 0xFF00FF00u) | (colour & 0xFFu) << 16 | (colour >> 16 & 0xFFu); }

// Bits 0-2 pass; the logical per-run gradient bit (4) becomes bit 3.
uint8_t UnitFlags(const CVXLogObject& object)
{
    const uint8_t bits = object.GetObjFlag()->Get();
    return uint8_t((bits & 0x07) | ((bits & CVXLogObjFlag::kGradEachMode) ? 0x08 : 0));
}

CZELogGCUnit* BrushUnit(const CVXLogBrush& brush)
{
    switch (brush.GetType()) {
    case EVX_BRUSH_SOLID: {
        auto* unit = new CZELogSolidGCBrush;
        unit->m_nColor = SwapRB(static_cast<const CVXLogSolidBrush&>(brush).GetColor());
        return unit;
    }
    case EVX_BRUSH_GRADIENT: {
        const auto& gradient = static_cast<const CVXLogGradientBrush&>(brush);
        auto* unit = new CZELogGradientGCBrush;
        unit->m_nColor1 = SwapRB(gradient.GetColor1());
        unit->m_nColor2 = SwapRB(gradient.GetColor2());
        unit->m_nGradientType = int32_t(gradient.GetGradientType());
        return unit;
    }
    case EVX_BRUSH_IMAGE: {
        const auto& image = static_cast<const CVXLogImgBrush&>(brush);
        auto* unit = new CZELogImgGCBrush;
        unit->m_nOpacity = image.GetOpacity();
        unit->m_nResource = image.GetIndex();
        if (unit->m_nResource == -1 && image.GetPath())
            unit->m_strPath = image.GetPath();
        return unit;
    }
    case EVX_BRUSH_PATTERN: {
        const auto& pattern = static_cast<const CVXLogPatternBrush&>(brush);
        auto* unit = new CZELogPatternGCBrush;
        unit->m_nForeColor = SwapRB(pattern.GetColor1());
        unit->m_nBackColor = SwapRB(pattern.GetColor2());
        unit->m_nHatchStyle = pattern.GetPatternStyle();
        return unit;
    }
    default: return nullptr;
    }
}

} // namespace

CZELogGCUnit* ZE_CreateGCUnit(const CVXLogObject* object)
{
    if (!object)
        return nullptr;
    CZELogGCUnit* unit = nullptr;
    switch (object->GetObjType()) {
    case EVX_LOG_OBJ_FONT: {
        const auto& font = static_cast<const CVXLogFont&>(*object);
        auto* f = new CZELogGCFont;
        if (font.GetName())
            f->m_strFace = font.GetName();
        f->m_nStyle = font.GetStyle();
        f->m_nHeight = font.GetHeight();
        unit = f;
        break;
    }
    case EVX_LOG_OBJ_BORDER: {
        const auto& border = static_cast<const CVXLogBorder&>(*object);
        if (border.GetType() != EVX_BORDER_SOLID)
            return new CZELogNullGCBorder;
        auto* b = new CZELogSolidGCBorder;
        b->m_nColor = SwapRB(static_cast<const CVXLogSolidBorder&>(border).GetColor());
        b->m_fRatio = border.GetRatio();
        unit = b;
        break;
    }
    case EVX_LOG_OBJ_BRUSH:
        unit = BrushUnit(static_cast<const CVXLogBrush&>(*object));
        if (!unit)
            return new CZELogNullGCBrush;
        break;
    case EVX_LOG_OBJ_PEN: {
        const auto& pen = static_cast<const CVXLogPen&>(*object);
        if (pen.GetType() != EVX_PEN_SOLID)
            return new CZELogNullGCPen;
        auto* p = new CZELogSolidGCPen;
        p->m_nColor = SwapRB(static_cast<const CVXLogSolidPen&>(pen).GetColor());
        p->m_fWidth = static_cast<const CVXLogSolidPen&>(pen).GetWidth();
        unit = p;
        break;
    }
    case EVX_LOG_OBJ_IMAGE: {
        const auto& image = static_cast<const CVXLogImg&>(*object);
        const CVXResUnitID& id = image.GetResUnitID();
        auto* i = new CZELogGCImg;
        if (id.GetIndex() != -1) {
            i->m_nIndex = id.GetIndex();
            i->m_nResType = id.GetResType();
            i->m_nFieldType = id.GetFieldType() == 1 ? 1 : 0;
        } else if (image.GetPath()) {
            i->m_strPath = image.GetPath();
        } else {
            delete i;
            return nullptr;
        }
        unit = i;
        break;
    }
    case EVX_LOG_OBJ_SHADOW: {
        const auto& shadow = static_cast<const CVXLogShadow&>(*object);
        auto* s = new CZELogGCShadow;
        s->m_nColor = SwapRB(shadow.GetColor());
        s->m_nShadowType = shadow.GetShadowType();
        s->m_fRatio = shadow.GetRatio();
        unit = s;
        break;
    }
    default: return nullptr;
    }
    unit->m_nCode = int32_t(object->GetHashCode());
    unit->m_nFlags = UnitFlags(*object);
    return unit;
}

// ---- back to logical objects ----
namespace {

// Bits 0-2 pass; unit bit 3 becomes the logical per-run gradient bit.
CVXLogObjFlag LogFlags(const CZELogGCUnit& unit)
{
    CVXLogObjFlag flags;
    flags.SetEnable(unit.m_nFlags & 0x01);
    flags.SetTileMode(unit.m_nFlags & 0x02);
    flags.SetGPOutline(unit.m_nFlags & 0x04);
    flags.SetGradEachMode(unit.m_nFlags & 0x08);
    return flags;
}

CVXLogObject* LogBrush(const CZELogGCUnit& unit, const CVXLogObjFlag& flags)
{
    switch (unit.GetSubType()) {
    case 1: return new CVXLogSolidBrush(SwapRB(static_cast<const CZELogSolidGCBrush&>(unit).m_nColor), &flags);
    case 2: {
        const auto& b = static_cast<const CZELogGradientGCBrush&>(unit);
        return new CVXLogGradientBrush(SwapRB(b.m_nColor1), SwapRB(b.m_nColor2), EVX_GRADIENT_TYPE(b.m_nGradientType),
                                       &flags);
    }
    case 3: {
        const auto& b = static_cast<const CZELogImgGCBrush&>(unit);
        if (b.m_nResource == -1)
            return new CVXLogImgBrush(b.m_strPath.GetString(), b.m_nOpacity, &flags);
        return new CVXLogImgBrush(b.m_nResource, b.m_nOpacity, &flags);
    }
    case 4: {
        const auto& b = static_cast<const CZELogPatternGCBrush&>(unit);
        return new CVXLogPatternBrush(SwapRB(b.m_nForeColor), SwapRB(b.m_nBackColor), b.m_nHatchStyle, &flags);
    }
    default: return new CVXLogNullBrush;
    }
}

} // namespace

CVXLogObject* ZE_CreateLogObject(const CZELogGCUnit* unit)
{
    if (!unit)
        return nullptr;
    const CVXLogObjFlag flags = LogFlags(*unit);
    switch (unit->GetType()) {
    case 1: {
        const auto& f = static_cast<const CZELogGCFont&>(*unit);
        return new CVXLogFont(f.m_strFace.GetString(), f.m_nStyle, int16_t(f.m_nHeight), &flags);
    }
    case 2:
        if (unit->GetSubType() == 1) {
            const auto& b = static_cast<const CZELogSolidGCBorder&>(*unit);
            return new CVXLogSolidBorder(SwapRB(b.m_nColor), b.m_fRatio, &flags);
        }
        return new CVXLogNullBorder;
    case 3:
        if (unit->GetSubType() == 1) {
            const auto& p = static_cast<const CZELogSolidGCPen&>(*unit);
            return new CVXLogSolidPen(SwapRB(p.m_nColor), p.m_fWidth, &flags);
        }
        return new CVXLogNullPen;
    case 4: return LogBrush(*unit, flags);
    case 6: {
        const auto& i = static_cast<const CZELogGCImg&>(*unit);
        if (i.m_nIndex != -1)
            return new CVXLogImg(CVXResUnitID(i.m_nIndex, i.m_nResType, EVX_RES_FIELD_TYPE(i.m_nFieldType == 1 ? 1 : 0)),
                                 0, &flags);
        if (!i.m_strPath.IsEmpty())
            return new CVXLogImg(i.m_strPath.GetString(), 0, &flags);
        return nullptr;
    }
    case 5: {
        const auto& s = static_cast<const CZELogGCShadow&>(*unit);
        return new CVXLogShadow(SwapRB(s.m_nColor), s.m_nShadowType, s.m_fRatio, &flags);
    }
    default: return nullptr;
    }
}

// ---- pools ----

const CZELogGCUnit* CZELogGCUnitPool::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_units[size_t(index)].get() : nullptr;
}

int CZELogGCUnitPool::Add(CZELogGCUnit* unit)
{
    if (!unit)
        return -1;
    m_units.emplace_back(unit);
    return GetCount() - 1;
}

int CZELogGCUnitPool::FindIndex(int32_t code) const
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (m_units[size_t(i)]->m_nCode == code)
            return i;
    return -1;
}

int CZELogGCUnitPool::CopyTo(CZELogGCUnitPool* target) const
{
    if (!target)
        return 0;
    for (const auto& unit : m_units)
        target->Add(unit->Clone());
    return 1;
}

bool CZELogGCUnitPool::IsEqual(const CZELogGCUnitPool& other) const
{
    if (GetCount() != other.GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (m_units[size_t(i)]->m_nCode != other.m_units[size_t(i)]->m_nCode)
            return false;
    return true;
}

int CZELogGCUnitPool::LoadXml(const tinyxml2::XMLElement* element)
{
    if (!element)
        return 0;
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (std::strcmp(child->Name(), "GCUnit") != 0)
            break;
        std::unique_ptr<CZELogGCUnit> unit(ZE_LoadGCUnit(child));
        if (unit && unit->GetType() == m_nPoolType)
            m_units.push_back(std::move(unit));
    }
    return GetCount() > 0 ? 1 : 0;
}

void CZELogGCUnitPool::SaveXml(tinyxml2::XMLElement* element) const
{
    for (const auto& unit : m_units)
        unit->SaveXml(element, 0);
}

// ---- pens, pictures ----
void CZELogGCPen::SaveValues(tinyxml2::XMLElement* element) const { element->SetAttribute("SubType", GetSubType()); }
// A null pen is made fresh: code -1, flags 0.
CZELogGCUnit* CZELogNullGCPen::Clone() const { return new CZELogNullGCPen; }
CZELogGCUnit* CZELogSolidGCPen::Clone() const { return CloneOf(*this); }
bool CZELogSolidGCPen::CopyValues(const CZELogGCUnit& other)
{
    const auto* o = Same<CZELogSolidGCPen>(*this, other);
    if (!o || !CZELogGCUnit::CopyValues(other))
        return false;
    m_fWidth = o->m_fWidth;
    m_nColor = o->m_nColor;
    return true;
}
void CZELogSolidGCPen::LoadValue(int number, const char* text)
{
    switch (number) {
    case 100: m_fWidth = AsFloat(text); break;
    case 101: m_nColor = AsColor(text); break;
    default: CZELogGCUnit::LoadValue(number, text);
    }
}
void CZELogSolidGCPen::SaveValues(tinyxml2::XMLElement* element) const
{
    CZELogGCPen::SaveValues(element);
    SetVID(element, 100, m_fWidth);
    SetVID(element, 101, m_nColor);
}

CZELogGCUnit* CZELogGCImg::Clone() const { return CloneOf(*this); }
bool CZELogGCImg::CopyValues(const CZELogGCUnit& other)
{
    const auto* o = Same<CZELogGCImg>(*this, other);
    if (!o || !CZELogGCUnit::CopyValues(other))
        return false;
    m_nFieldType = o->m_nFieldType;
    m_nResType = o->m_nResType;
    m_nIndex = o->m_nIndex;
    m_strPath = o->m_strPath;
    return true;
}
void CZELogGCImg::LoadValue(int number, const char* text)
{
    switch (number) {
    case 100: {
        // "field:type:index"; fewer than two colons: no resource.
        const char* first = std::strchr(text, ':');
        const char* second = first ? std::strchr(first + 1, ':') : nullptr;
        if (!second) {
            m_nFieldType = 0;
            m_nResType = m_nIndex = -1;
            break;
        }
        m_nFieldType = AsInt(text);
        m_nResType = AsInt(first + 1);
        m_nIndex = AsInt(second + 1);
        break;
    }
    case 101: ZE_Utf8ToCString(text, m_strPath); break;
    default: CZELogGCUnit::LoadValue(number, text);
    }
}
void CZELogGCImg::SaveValues(tinyxml2::XMLElement* element) const
{
    if (m_nIndex == -1) {
        SetVID(element, 101, m_strPath);
        return;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%d:%d:%d", int(m_nFieldType), int(m_nResType), int(m_nIndex));
    element->SetAttribute("VID100", text);
}

CVXWString* ZE_GetGCUnitPath(CZELogGCUnit& unit)
{
    if (auto* image = dynamic_cast<CZELogGCImg*>(&unit))
        return image->m_nIndex == -1 ? &image->m_strPath : nullptr;
    if (auto* brush = dynamic_cast<CZELogImgGCBrush*>(&unit))
        return brush->m_nResource == -1 ? &brush->m_strPath : nullptr;
    return nullptr;
}

int ZE_MakeLogValueKey(int objectType, char letter, int* key)
{
    bool valid = false;
    switch (objectType) {
    case 1:
    case 6: valid = letter >= 'd' && letter <= 'f'; break;
    case 2:
    case 3: valid = letter == 'd' || letter == 'e'; break;
    case 4:
    case 5: valid = letter == 'd' || letter == 'e' || (letter >= 'g' && letter <= 'm'); break;
    default: break;
    }
    if (key)
        *key = valid ? letter : 0;
    return objectType >= 1 && objectType <= 6 ? objectType : 0;
}

CZELogGCUnit* ZE_NewGCUnitOfPart(const CZEGCUnitData& part)
{
    std::unique_ptr<CZELogGCUnit> unit;
    switch (part.GetType()) {
    case CZEGCFontData::kTypeId: {
        const auto& font = static_cast<const CZEGCFontData&>(part);
        auto* made = new CZELogGCFont;
        unit.reset(made);
        made->m_nStyle = font.m_nStyle;
        made->m_nHeight = font.m_nSize;
        made->m_strFace = font.m_strFace;
        break;
    }
    case CZEGCBorderData::kTypeId: {
        const auto& border = static_cast<const CZEGCBorderData&>(part);
        if (border.m_fWidth < 0) {
            unit = std::make_unique<CZELogNullGCBorder>();
            break;
        }
        auto* made = new CZELogSolidGCBorder;
        unit.reset(made);
        made->m_fRatio = border.m_fWidth;
        made->m_nColor = border.m_nColor;
        break;
    }
    case CZEGCBrushData::kTypeId: {
        const auto& brush = static_cast<const CZEGCBrushData&>(part);
        switch (brush.m_nBrushType) {
        case ZE_GC_BRUSH_SOLID: {
            auto* made = new CZELogSolidGCBrush;
            unit.reset(made);
            made->m_nColor = brush.m_nSolidColor;
            break;
        }
        case ZE_GC_BRUSH_GRADIENT: {
            auto* made = new CZELogGradientGCBrush;
            unit.reset(made);
            made->m_nColor1 = brush.m_nGradientColor1;
            made->m_nColor2 = brush.m_nGradientColor2;
            made->m_nGradientType = brush.m_nGradientMode;
            break;
        }
        case ZE_GC_BRUSH_IMAGE: {
            auto* made = new CZELogImgGCBrush;
            unit.reset(made);
            made->m_nOpacity = brush.m_nImageAlpha;
            made->m_nResource = brush.m_nImageResId;
            made->m_strPath = brush.m_strImagePath;
            break;
        }
        case ZE_GC_BRUSH_PATTERN: {
            auto* made = new CZELogPatternGCBrush;
            unit.reset(made);
            made->m_nForeColor = brush.m_nPatternForeColor;
            made->m_nBackColor = brush.m_nPatternBackColor;
            made->m_nHatchStyle = brush.m_nPatternStyle;
            break;
        }
        default: unit = std::make_unique<CZELogNullGCBrush>(); break;
        }
        break;
    }
    case CZEGCShadowData::kTypeId: {
        const auto& shadow = static_cast<const CZEGCShadowData&>(part);
        auto* made = new CZELogGCShadow;
        unit.reset(made);
        made->m_fRatio = shadow.m_fValueA;
        made->m_nShadowType = uint8_t(shadow.m_nValueB);
        made->m_nColor = shadow.m_nColor;
        break;
    }
    default: return nullptr;
    }
    unit->m_nFlags = uint8_t(part.m_nFlags);
    return unit.release();
}
