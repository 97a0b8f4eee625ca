#include "ZELogGCUnit.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <tinyxml2.h>

#include "ZEStyleData.h"
#include "ZETextUtil.h"

namespace {

uint32_t AsColor(const char* text) { return uint32_t(std::strtoll(text, nullptr, 10)); }
int32_t AsInt(const char* text) { return int32_t(std::atoi(text)); }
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

} // namespace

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

// ---- border ----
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

// ---- shadow ----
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
    const int type = element->IntAttribute("Type", 0);
    const char* subText = element->Attribute("SubType");
    const int sub = subText ? std::atoi(subText) : -1;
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
    default: return nullptr;
    }
    const tinyxml2::XMLAttribute* attribute = element->FirstAttribute();
    if (!attribute)
        return nullptr;
    const bool valued = unit->GetType() == 1 || unit->GetType() == 5 || unit->GetSubType() != 0;
    for (; attribute; attribute = attribute->Next()) {
        const char* name = attribute->Name();
        const char* vid = std::strstr(name, "VID");
        const int number = vid ? std::atoi(vid + 3) : -1;
        unit->LoadValue(number, attribute->Value());
        if (!valued)
            break; // the null kinds look at their first attribute only
    }
    if (unit->GetType() == 1 && static_cast<CZELogGCFont*>(unit.get())->m_strFace.IsEmpty())
        return nullptr;
    return unit.release();
}
