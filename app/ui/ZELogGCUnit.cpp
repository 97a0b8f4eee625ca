/*
 * Converts fonts, borders, brushes and shadows between logical objects, value units, the part
 * structures of the attribute data and GCUnit XML elements. ZE_CreateGCUnit builds a unit from a
 * logical object and ZE_LoadGCUnit builds one from XML; ExportTo and SaveXml carry its values out
 * again. XML values are attributes named VID plus a number, and what a number means depends on the
 * kind of unit, so SaveValues and LoadValue of a class must agree. The derived ExportTo,
 * CopyValues and LoadValue rely on the base versions for the shared flags.
 */
#include "ZELogGCUnit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <tinyxml2.h>

#include "VXLogBorder.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogImgBrush.h"
#include "VXLogShadow.h"
#include "ZEStyleData.h"
#include "ZEQtText.h"
#include "ZETextUtil.h"

namespace {

// Parsing in 64 bits and then cutting to 32 accepts both the signed and the unsigned decimal of a
// colour: -1 and 4294967295 both give 0xFFFFFFFF.
uint32_t AsColor(const char* text) { return uint32_t(std::strtoll(text, nullptr, 10)); }
int32_t AsInt(const char* text) { return int32_t(std::atoi(text)); }
float AsFloat(const char* text) { return std::strtof(text, nullptr); }

// Checked downcast for CopyValues: other is cast to T only when type and subtype equal those of
// unit, otherwise the answer is null. T must be the class that unit itself has, since the cast
// rests on that pair alone.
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
// The cast keeps the bits and changes only the printed form: 0xFF000000 goes out as -16777216,
// which AsColor and AsInt both read back to the same bits.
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

// Makes the deep copy behind the Clone methods. Source and copy have the same class, so the type
// checks in CopyValues pass and its result needs no test. The caller owns the new unit.
template <class T>
CZELogGCUnit* CloneOf(const T& unit)
{
    auto* copy = new T;
    copy->CopyValues(unit);
    return copy;
}

} // namespace

// The base has no values beyond the flags, which SaveXml writes itself, so a kind without its own
// values adds nothing here.
void CZELogGCUnit::SaveValues(tinyxml2::XMLElement*) const {}

// Appends one GCUnit element and returns it; the element belongs to the parent's XML document, not
// to the caller. The shared attributes are written here and the virtual SaveValues adds those of
// the kind. m_nCode is not written, so a unit read back keeps the code it was constructed with.
tinyxml2::XMLElement* CZELogGCUnit::SaveXml(tinyxml2::XMLElement* parent, int gpcuType) const
{
    if (!parent)
        return nullptr;
    tinyxml2::XMLElement* element = parent->InsertNewChildElement("GCUnit");
    // Zero means no such attribute, so the element then begins with Type.
    if (gpcuType != 0)
        element->SetAttribute("GPCUType", gpcuType);
    element->SetAttribute("Type", GetType());
    SetVID(element, 0, int32_t(m_nFlags));
    SaveValues(element);
    return element;
}

// Copies the flags into a part of the same type and refuses any other part before touching it.
// Subtypes are not compared: a brush part accepts every kind of brush and is told which one by
// CZELogGCBrush::ExportTo.
bool CZELogGCUnit::ExportTo(CZEGCUnitData& part) const
{
    if (part.GetType() != GetType())
        return false;
    ExportFlags(*this, part);
    return true;
}

// Unlike ExportTo this also requires the same subtype, so a solid brush cannot take values from a
// gradient one. On a mismatch nothing has been changed.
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
    // The derived classes send numbers they do not know here. Number 0 holds the flags; the rest,
    // including the -1 that ZE_LoadGCUnit passes for attributes without a VID name, are ignored.
    if (number == 0)
        m_nFlags = uint8_t(AsInt(text));
}

// ---- font ----
bool CZELogGCFont::ExportTo(CZEGCUnitData& part) const
{
    // The base call has to come first: it confirms that the part has the font type, which the
    // static_cast below relies on. The other kinds follow the same order.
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
    // The null test comes first, and the base call copies code and flags before the font's own
    // fields.
    if (!o || !CZELogGCUnit::CopyValues(other))
        return false;
    m_nStyle = o->m_nStyle;
    m_nHeight = o->m_nHeight;
    m_strFace = o->m_strFace;
    return true;
}
void CZELogGCFont::LoadValue(int number, const char* text)
{
    // Numbers are local to the kind: 100 is the style here, but the ratio in a border or shadow
    // and the colour in a solid brush. Changing one breaks the reading of XML already written.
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
    // Writes SubType, without which ZE_LoadGCUnit rejects a border element; the brushes need
    // theirs for the same reason.
    CZELogGCBorder::SaveValues(element);
    SetVID(element, 100, m_fRatio);
    SetVID(element, 101, m_nColor);
}
bool CZELogSolidGCBorder::ExportTo(CZEGCUnitData& part) const
{
    if (!CZELogGCUnit::ExportTo(part))
        return false;
    auto& border = static_cast<CZEGCBorderData&>(part);
    // The ratio is handed over as the width without any scaling.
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
    // One part structure serves all brush kinds, and this field tells which of its members count.
    // Each kind then fills only its own members, so values from an earlier kind stay in the part:
    // exporting a solid brush leaves the gradient colours as they were.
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
    // Expects the signed decimal that SetVID writes: -65536 becomes 0xFFFF0000.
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
    // A different brush kind was already turned away by Same, so opacity, resource and path are
    // copied together or not at all.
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
    // The order of the attributes does not matter when reading, because LoadValue goes by the
    // number in the name.
    SetVID(element, 103, m_nGradientType);
    SetVID(element, 101, m_nColor1);
    SetVID(element, 102, m_nColor2);
}
CZELogGCUnit* CZELogImgGCBrush::Clone() const { return CloneOf(*this); }
void CZELogImgGCBrush::SaveValues(tinyxml2::XMLElement* element) const
{
    CZELogGCBrush::SaveValues(element);
    SetVID(element, 104, int32_t(m_nOpacity));
    // A resource of -1 means that the picture is named by its path, so either 106 or 105 is
    // written, not both. ZE_CreateGCUnit fills the path under the same condition.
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
    // A shadow has no SubType attribute, and ZE_LoadGCUnit does not ask for one with type 5.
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
    // Builds a unit in three steps: Type and SubType choose the class, each attribute is then
    // offered to LoadValue, and the result is checked. Null comes back for a wrong element name,
    // an unknown type, or a border or brush without SubType. The caller owns the unit returned.
    if (!element || std::strcmp(element->Name(), "GCUnit") != 0)
        return nullptr;
    const int type = element->IntAttribute("Type", 0);
    const char* subText = element->Attribute("SubType");
    // The -1 is not used to choose a class: types 2 and 4 return early when the attribute is
    // missing, and the other types do not look at it.
    const int sub = subText ? std::atoi(subText) : -1;
    std::unique_ptr<CZELogGCUnit> unit;
    switch (type) {
    case 1: unit = std::make_unique<CZELogGCFont>(); break;
    case 2:
        if (!subText)
            return nullptr;
        // Any subtype other than 1 gives a null border. The first arm is wrapped in a base-class
        // unique_ptr so that both arms of the conditional have a common type.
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
        // An unknown subtype is read as a null brush rather than refused.
        default: unit = std::make_unique<CZELogNullGCBrush>(); break;
        }
        break;
    case 5: unit = std::make_unique<CZELogGCShadow>(); break;
    default: return nullptr;
    }
    const tinyxml2::XMLAttribute* attribute = element->FirstAttribute();
    if (!attribute)
        return nullptr;
    // Fonts and shadows carry values whatever their subtype; borders and brushes do so only when
    // the subtype is not 0.
    const bool valued = unit->GetType() == 1 || unit->GetType() == 5 || unit->GetSubType() != 0;
    for (; attribute; attribute = attribute->Next()) {
        const char* name = attribute->Name();
        const char* vid = std::strstr(name, "VID");
        // The digits after VID are the number: VID101 gives 101, while Type has no VID and gives
        // -1, which no LoadValue stores.
        const int number = vid ? std::atoi(vid + 3) : -1;
        unit->LoadValue(number, attribute->Value());
        if (!valued)
            break; // the null kinds look at their first attribute only
    }
    // A font without a face name is refused, and the unique_ptr deletes the unit on the way out.
    if (unit->GetType() == 1 && static_cast<CZELogGCFont*>(unit.get())->m_strFace.IsEmpty())
        return nullptr;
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
    // Low bits 5 with the gradient bit set give 0x05 | 0x08 = 0x0D. Other logical bits are
    // dropped.
    return uint8_t((bits & 0x07) | ((bits & CVXLogObjFlag::kGradEachMode) ? 0x08 : 0));
}

// Returns a new unit holding the brush's own values, or null for a type without a case, which the
// caller turns into a null brush. Code and flags are left for ZE_CreateGCUnit to set.
CZELogGCUnit* BrushUnit(const CVXLogBrush& brush)
{
    switch (brush.GetType()) {
    case EVX_BRUSH_SOLID: {
        auto* unit = new CZELogSolidGCBrush;
        // Units keep red and blue the other way round: a logical 0xFF112233 is stored as
        // 0xFF332211, with alpha and green in place.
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
        // The path matters only without a resource index, and a null path leaves the string as
        // constructed.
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

// Copies a logical object into a new unit that the caller owns. The object type selects the cast
// and the class; null or an object type without a case gives null. Units that carry values reach
// the common end, which sets code and flags, whereas null borders and null brushes return early
// and keep the ones they were constructed with.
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
    // The hash identifies the source object and is kept as a signed 32-bit value; CopyValues
    // passes it on to clones.
    unit->m_nCode = int32_t(object->GetHashCode());
    unit->m_nFlags = UnitFlags(*object);
    return unit;
}
