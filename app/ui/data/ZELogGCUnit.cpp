/*
 * Converts drawing attributes (fonts, borders, brushes, pens, shadows and pictures) between unit
 * objects, "GCUnit" XML elements, style parts and the engine's logical objects. A compile-time
 * table of members per class drives loading, saving, copying, exporting and making a unit from a
 * part, so that these stay in step; the null kinds and the picture's text form are handled by
 * hand. The conversions to and from logical objects are written out per type and swap red and blue
 * each way. Functions that make a unit or a logical object leave it to the caller, while a pool
 * owns the units added to it.
 */
#include "ZELogGCUnit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <tinyxml2.h>
#include <tuple>
#include <type_traits>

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

int32_t AsInt(const char* text) { return int32_t(ZE_AtoI(text)); }
float AsFloat(const char* text) { return std::strtof(text, nullptr); }

// Type and subtype together name the concrete class, which is what makes the cast valid; a null
// answer means the two units are of different classes.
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
// A colour such as 0xFF0000FF goes out as -16776961; read back through ZE_StrToLL and cast to 32
// bits it gives the same bit pattern.
void SetVID(tinyxml2::XMLElement* element, int number, uint32_t colour) { SetVID(element, number, int32_t(colour)); }
void SetVID(tinyxml2::XMLElement* element, int number, uint8_t value) { SetVID(element, number, int32_t(value)); }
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

// T must be the unit's concrete class. Two units of one class pass the type checks in CopyValues,
// so its answer is not looked at.
template <class T>
CZELogGCUnit* CloneOf(const T& unit)
{
    auto* copy = new T;
    copy->CopyValues(unit);
    return copy;
}

} // namespace

// Ends the chain of Base::SaveValues calls for units without attributes of their own; the shared
// attributes are written by SaveXml.
void CZELogGCUnit::SaveValues(tinyxml2::XMLElement*) const {}

// Writes the shared attributes and lets the virtual SaveValues add those of the class. The element
// answered belongs to the XML document, not to the caller.
tinyxml2::XMLElement* CZELogGCUnit::SaveXml(tinyxml2::XMLElement* parent, int gpcuType) const
{
    if (!parent)
        return nullptr;
    tinyxml2::XMLElement* element = parent->InsertNewChildElement("GCUnit");
    // 0 stands for no GPCUType attribute; a pool saves its units that way.
    if (gpcuType != 0)
        element->SetAttribute("GPCUType", gpcuType);
    element->SetAttribute("Type", GetType());
    SetVID(element, 0, int32_t(m_nFlags));
    SaveValues(element);
    return element;
}

bool CZELogGCUnit::ExportTo(CZEGCUnitData& part) const
{
    // The derived versions cast part to a concrete style part, so they must call this check first
    // and stop when it fails.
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
    // Number 0 is shared by all units. Any other number that reaches this point, including the -1
    // given for attributes without a VID, is ignored.
    if (number == 0)
        m_nFlags = uint8_t(AsInt(text));
}

// ---- the value tables ----
namespace {

// How a VID's text is read into its member: as a 32-bit int (ZE_AtoI), as
// a 64-bit one cut to the member (ZE_StrToLL, for colours past 0x7FFFFFFF),
// as a float, as UTF-8 text, or not at all (the class reads it itself).
enum EGCText { kGCAtoI, kGCStrToLL, kGCStrToF, kGCUtf8, kGCOwn };

// One member of a unit class: its VID, how its text reads, the member and
// the style part's member it exports to and is made from (none: a member
// of CZEGCUnitData's own type, left null), and, where it is saved only
// sometimes, when.
template <class U, class T, class P = CZEGCUnitData, class PT = T>
struct SGCValue {
    using Part = P;
    int vid;
    EGCText text;
    T U::*member;
    PT P::*part = nullptr;
    bool (*saved)(const U&) = nullptr;
};

// The type_identity_t keeps saved out of template deduction, so that a captureless lambda can
// convert to the function pointer; deducing U from a lambda would fail to compile.
template <class U, class T>
constexpr SGCValue<U, T> GCValue(int vid, EGCText text, T U::*member,
                                 std::type_identity_t<bool (*)(const U&)> saved = nullptr)
{
    return {vid, text, member, nullptr, saved};
}
// T and PT may differ: an export converts implicitly from T to PT, and UnitOfPart casts back the
// other way.
template <class U, class T, class P, class PT>
constexpr SGCValue<U, T, P, PT> GCValue(int vid, EGCText text, T U::*member, PT P::*part,
                                        std::type_identity_t<bool (*)(const U&)> saved = nullptr)
{
    return {vid, text, member, part, saved};
}

// Each class's members in the order SaveValues writes them (after the
// "SubType" of borders, brushes and pens).
template <class U>
constexpr auto kGCValues = std::tuple{};
template <>
constexpr auto kGCValues<CZELogGCFont> = std::tuple{
    GCValue(100, kGCAtoI, &CZELogGCFont::m_nStyle, &CZEGCFontData::m_nStyle),
    GCValue(101, kGCAtoI, &CZELogGCFont::m_nHeight, &CZEGCFontData::m_nSize),
    GCValue(102, kGCUtf8, &CZELogGCFont::m_strFace, &CZEGCFontData::m_strFace)};
template <>
constexpr auto kGCValues<CZELogSolidGCBorder> = std::tuple{
    GCValue(100, kGCStrToF, &CZELogSolidGCBorder::m_fRatio, &CZEGCBorderData::m_fWidth),
    GCValue(101, kGCStrToLL, &CZELogSolidGCBorder::m_nColor, &CZEGCBorderData::m_nColor)};
template <>
constexpr auto kGCValues<CZELogSolidGCBrush> = std::tuple{
    GCValue(100, kGCStrToLL, &CZELogSolidGCBrush::m_nColor, &CZEGCBrushData::m_nSolidColor)};
template <>
constexpr auto kGCValues<CZELogGradientGCBrush> = std::tuple{
    GCValue(103, kGCAtoI, &CZELogGradientGCBrush::m_nGradientType, &CZEGCBrushData::m_nGradientMode),
    GCValue(101, kGCAtoI, &CZELogGradientGCBrush::m_nColor1, &CZEGCBrushData::m_nGradientColor1),
    GCValue(102, kGCAtoI, &CZELogGradientGCBrush::m_nColor2, &CZEGCBrushData::m_nGradientColor2)};
// A picture brush saves its resource, or without one its path.
template <>
constexpr auto kGCValues<CZELogImgGCBrush> = std::tuple{
    GCValue(104, kGCAtoI, &CZELogImgGCBrush::m_nOpacity, &CZEGCBrushData::m_nImageAlpha),
    GCValue(106, kGCUtf8, &CZELogImgGCBrush::m_strPath, &CZEGCBrushData::m_strImagePath,
            [](const CZELogImgGCBrush& b) { return b.m_nResource == -1; }),
    GCValue(105, kGCAtoI, &CZELogImgGCBrush::m_nResource, &CZEGCBrushData::m_nImageResId,
            [](const CZELogImgGCBrush& b) { return b.m_nResource != -1; })};
template <>
constexpr auto kGCValues<CZELogPatternGCBrush> = std::tuple{
    GCValue(109, kGCAtoI, &CZELogPatternGCBrush::m_nHatchStyle, &CZEGCBrushData::m_nPatternStyle),
    GCValue(107, kGCAtoI, &CZELogPatternGCBrush::m_nForeColor, &CZEGCBrushData::m_nPatternForeColor),
    GCValue(108, kGCAtoI, &CZELogPatternGCBrush::m_nBackColor, &CZEGCBrushData::m_nPatternBackColor)};
template <>
constexpr auto kGCValues<CZELogGCShadow> = std::tuple{
    GCValue(100, kGCStrToF, &CZELogGCShadow::m_fRatio, &CZEGCShadowData::m_fValueA),
    GCValue(101, kGCStrToLL, &CZELogGCShadow::m_nColor, &CZEGCShadowData::m_nColor),
    GCValue(102, kGCAtoI, &CZELogGCShadow::m_nShadowType, &CZEGCShadowData::m_nValueB)};
// These rows name no part member, so an export passes on the flags alone, and ZE_NewGCUnitOfPart
// makes no pens.
template <>
constexpr auto kGCValues<CZELogSolidGCPen> = std::tuple{
    GCValue(100, kGCStrToF, &CZELogSolidGCPen::m_fWidth),
    GCValue(101, kGCStrToLL, &CZELogSolidGCPen::m_nColor)};
// These rows serve the copy. Loading and saving are written by hand in the class, because VID100
// packs three members into one text.
template <>
constexpr auto kGCValues<CZELogGCImg> = std::tuple{
    GCValue(100, kGCOwn, &CZELogGCImg::m_nFieldType), GCValue(100, kGCOwn, &CZELogGCImg::m_nResType),
    GCValue(100, kGCOwn, &CZELogGCImg::m_nIndex), GCValue(101, kGCOwn, &CZELogGCImg::m_strPath)};

// The fold calls fn row by row in table order, which fixes the order of saved attributes. The rows
// have different types, so fn must be a generic lambda.
template <class U, class Fn>
void EachGCValue(Fn&& fn)
{
    std::apply([&fn](const auto&... value) { (fn(value), ...); }, kGCValues<U>);
}

// The choice by T has to be made at compile time, since a string member could not be the target of
// the numeric casts. A string whose row names a numeric reading stays unchanged.
template <class T>
void ReadGCText(EGCText text, const char* from, T& to)
{
    if constexpr (std::is_same_v<T, CVXWString>) {
        if (text == kGCUtf8)
            ZE_Utf8ToCString(from, to);
    } else if (text == kGCAtoI) {
        to = static_cast<T>(AsInt(from));
    } else if (text == kGCStrToLL) {
        // The text 4278190335 is too large for a signed 32-bit int; read as 64 bits and cast to
        // uint32_t it gives 0xFF0000FF.
        to = static_cast<T>(ZE_StrToLL(from));
    } else if (text == kGCStrToF) {
        to = static_cast<T>(AsFloat(from));
    }
}

} // namespace

template <class Self, class Base, int kSubType>
bool CZELogGCUnitOf<Self, Base, kSubType>::ExportTo(CZEGCUnitData& part) const
{
    // Base checks the part's type before any cast below, and for brushes it also stores the brush
    // type.
    if (!Base::ExportTo(part))
        return false;
    const auto& self = static_cast<const Self&>(*this);
    EachGCValue<Self>([&](const auto& value) {
        using Part = typename std::remove_cvref_t<decltype(value)>::Part;
        // A null member pointer marks a row that has no counterpart in the style part.
        if (value.part)
            static_cast<Part&>(part).*value.part = self.*value.member;
    });
    return true;
}

template <class Self, class Base, int kSubType>
bool CZELogGCUnitOf<Self, Base, kSubType>::CopyValues(const CZELogGCUnit& other)
{
    // Both checks come before the first write to a table member, so a mismatch, such as a gradient
    // brush copied into a solid one, answers false and changes nothing.
    const auto* o = Same<Self>(*this, other);
    if (!o || !CZELogGCUnit::CopyValues(other))
        return false;
    auto& self = static_cast<Self&>(*this);
    EachGCValue<Self>([&](const auto& value) { self.*value.member = o->*value.member; });
    return true;
}

// Hands the text to the first table row with this number. A number without a row goes to the base
// class, which takes 0 as the flags and ignores the rest.
template <class Self, class Base, int kSubType>
void CZELogGCUnitOf<Self, Base, kSubType>::LoadValue(int number, const char* text)
{
    auto& self = static_cast<Self&>(*this);
    bool read = false;
    EachGCValue<Self>([&](const auto& value) {
        if (!read && value.vid == number && value.text != kGCOwn) {
            ReadGCText(value.text, text, self.*value.member);
            read = true;
        }
    });
    if (!read)
        CZELogGCUnit::LoadValue(number, text);
}

template <class Self, class Base, int kSubType>
CZELogGCUnit* CZELogGCUnitOf<Self, Base, kSubType>::Clone() const
{
    return CloneOf(static_cast<const Self&>(*this));
}

template <class Self, class Base, int kSubType>
void CZELogGCUnitOf<Self, Base, kSubType>::SaveValues(tinyxml2::XMLElement* element) const
{
    // Base comes first, so a "SubType" stands before the values in the element.
    Base::SaveValues(element);
    const auto& self = static_cast<const Self&>(*this);
    EachGCValue<Self>([&](const auto& value) {
        // For example, a picture brush with resource 12 writes VID104 and VID105 but no VID106;
        // with resource -1 it writes VID104 and VID106.
        if (value.text != kGCOwn && (!value.saved || value.saved(self)))
            SetVID(element, value.vid, self.*value.member);
    });
}

// The template's members are defined in this source file, so each class built on it needs a line
// here or its users will not link. The tables must be specialised above this point, because
// instantiating a class uses its table.
template class CZELogGCUnitOf<CZELogGCFont, CZELogGCUnit, 0>;
template class CZELogGCUnitOf<CZELogSolidGCBorder, CZELogGCBorder, 1>;
// This class has no table, so the empty default tuple leaves its loops with nothing to do and just
// the base code acts.
template class CZELogGCUnitOf<CZELogNullGCBrush, CZELogGCBrush, 0>;
// The brush subtypes 1 to 4 must agree with the switches in ZE_LoadGCUnit and LogBrush, which pick
// the class to make or cast to by the same numbers.
template class CZELogGCUnitOf<CZELogSolidGCBrush, CZELogGCBrush, 1>;
template class CZELogGCUnitOf<CZELogGradientGCBrush, CZELogGCBrush, 2>;
template class CZELogGCUnitOf<CZELogImgGCBrush, CZELogGCBrush, 3>;
template class CZELogGCUnitOf<CZELogPatternGCBrush, CZELogGCBrush, 4>;
template class CZELogGCUnitOf<CZELogGCShadow, CZELogGCUnit, 0>;
template class CZELogGCUnitOf<CZELogSolidGCPen, CZELogGCPen, 1>;
template class CZELogGCUnitOf<CZELogGCImg, CZELogGCUnit, 0>;

// ---- the kinds' own parts ----
void CZELogGCBorder::SaveValues(tinyxml2::XMLElement* element) const { element->SetAttribute("SubType", GetSubType()); }
// A null border is made fresh: code -1, flags 0.
CZELogGCUnit* CZELogNullGCBorder::Clone() const { return new CZELogNullGCBorder; }

bool CZELogGCBrush::ExportTo(CZEGCUnitData& part) const
{
    if (!CZELogGCUnit::ExportTo(part))
        return false;
    // The subtype is stored as it is, so its numbers must match the ZE_GC_BRUSH constants by which
    // BrushOfPart turns a part back into a unit.
    static_cast<CZEGCBrushData&>(part).m_nBrushType = GetSubType();
    return true;
}
void CZELogGCBrush::SaveValues(tinyxml2::XMLElement* element) const { element->SetAttribute("SubType", GetSubType()); }

void CZELogGCPen::SaveValues(tinyxml2::XMLElement* element) const { element->SetAttribute("SubType", GetSubType()); }
// A null pen is made fresh: code -1, flags 0.
CZELogGCUnit* CZELogNullGCPen::Clone() const { return new CZELogNullGCPen; }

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
        // "1:2:30" gives field type 1, resource type 2 and index 30. The first two readings rely
        // on ZE_AtoI stopping at the colon.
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
    // Index -1 marks a picture known by its path, so an element carries either VID101 or VID100
    // and not both.
    if (m_nIndex == -1) {
        SetVID(element, 101, m_strPath);
        return;
    }
    // Three ints of at most 11 characters each, two colons and the final zero need 36 bytes, which
    // fits.
    char text[48];
    std::snprintf(text, sizeof text, "%d:%d:%d", int(m_nFieldType), int(m_nResType), int(m_nIndex));
    element->SetAttribute("VID100", text);
}

// ---- reading ----
CZELogGCUnit* ZE_LoadGCUnit(const tinyxml2::XMLElement* element)
{
    // Makes the class that "Type" and "SubType" name, then feeds it the attributes one by one. The
    // caller owns the result; null means a foreign element, an unknown type, a missing subtype
    // where one is needed, or a font or picture without its essential value.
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
    // Without a "Type" attribute this stays 0, and the switch below then answers null.
    int type = 0;
    if (typeAttribute)
        ZE_QueryXmlInt(*typeAttribute, &type);
    const char* subText = subAttribute ? subAttribute->Value() : nullptr;
    // Borders, brushes and pens are refused when "SubType" is missing, but one with an unknown
    // number becomes the null kind of its type.
    const int sub = subText ? ZE_AtoI(subText) : -1;
    std::unique_ptr<CZELogGCUnit> unit;
    switch (type) {
    case 1: unit = std::make_unique<CZELogGCFont>(); break;
    case 2:
        if (!subText)
            return nullptr;
        // Naming the base pointer in one arm lets the other convert to it; two unrelated
        // unique_ptr types would not compile in one conditional.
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
    // Fonts, shadows and pictures have subtype 0 yet carry values, so they are named by type; for
    // the others subtype 0 means a null kind.
    const bool valued = unit->GetType() == 1 || unit->GetType() == 5 || unit->GetType() == 6 || unit->GetSubType() != 0;
    for (; attribute; attribute = attribute->Next()) {
        const char* name = attribute->Name();
        // The test at the start of the name settles the usual case, and the search also accepts a
        // prefix: "XVID100" counts as 100. A name such as "Type" gives -1, which no table row has.
        const char* vid = std::strncmp(name, "VID", 3) == 0 ? name : std::strstr(name, "VID");
        const int number = vid ? ZE_AtoI(vid + 3) : -1;
        unit->LoadValue(number, attribute->Value());
        if (!valued)
            break; // the null kinds look at their first attribute only
    }
    // A font must have a face, and a picture a resource index or a path; otherwise the unique_ptr
    // frees the unit and the element counts as unreadable.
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
    // LogFlags is the inverse of this mapping, so a new flag bit has to be added to both.
    const uint8_t bits = object.GetObjFlag()->Get();
    return uint8_t((bits & 0x07) | ((bits & CVXLogObjFlag::kGradEachMode) ? 0x08 : 0));
}

// Answers null for a brush type without a class of its own, which ZE_CreateGCUnit turns into a
// null brush.
CZELogGCUnit* BrushUnit(const CVXLogBrush& brush)
{
    switch (brush.GetType()) {
    case EVX_BRUSH_SOLID: {
        auto* unit = new CZELogSolidGCBrush;
        // Red and blue change places while alpha and green stay: 0xFF102030 becomes 0xFF302010.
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
        // The path is taken only without a resource index, and a null path leaves the member
        // empty.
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

// Each case fills a unit of the matching class, and the end of the function adds the code and
// flags common to all. Null is answered for a null object, an unknown type and a picture with
// neither resource nor path.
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
        // The null kinds return at once and so skip the code and flags set at the end, keeping the
        // values they were made with.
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
            // Any field type other than 1 is stored as 0, and ZE_CreateLogObject applies the same
            // rule on the way back.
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
    // The object's hash becomes the unit's code, which is what FindIndex and IsEqual compare, so a
    // pool can be searched for an object's unit without comparing values.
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

// The subtype decides the cast, so it must name the unit's concrete class. A null brush is made
// without the flags.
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
        // Index -1 selects the path; any other index wins, even if a path is also present.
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

// Answers a new object that the caller owns, or null for a null unit, an unknown type or a picture
// with neither index nor path. The null border, pen and brush are made without the unit's flags.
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
    // An index outside the pool gives null, and that includes the -1 by which Add and FindIndex
    // report failure, so their answers can be passed on unchecked.
    return index >= 0 && index < GetCount() ? m_units[size_t(index)].get() : nullptr;
}

// Takes ownership of unit and answers its index. Neither its type nor an equal unit already
// present is checked for here, so a caller that wants no duplicates asks FindIndex first.
int CZELogGCUnitPool::Add(CZELogGCUnit* unit)
{
    if (!unit)
        return -1;
    m_units.emplace_back(unit);
    return GetCount() - 1;
}

int CZELogGCUnitPool::FindIndex(int32_t code) const
{
    // The search runs from the end, so the latest of several units with one code is found: codes
    // 7, 9, 7 answer index 2 for 7.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (m_units[size_t(i)]->m_nCode == code)
            return i;
    return -1;
}

int CZELogGCUnitPool::CopyTo(CZELogGCUnitPool* target) const
{
    if (!target)
        return 0;
    // Clones are added behind what target already holds, so indexes carry over unchanged only into
    // an empty pool; with 3 units there, the first clone gets index 3. The target must be another
    // pool, as Add would otherwise grow the vector being walked.
    for (const auto& unit : m_units)
        target->Add(unit->Clone());
    return 1;
}

bool CZELogGCUnitPool::IsEqual(const CZELogGCUnitPool& other) const
{
    if (GetCount() != other.GetCount())
        return false;
    // Codes are compared place by place, so the same units in another order count as different.
    for (int i = 0; i < GetCount(); ++i)
        if (m_units[size_t(i)]->m_nCode != other.m_units[size_t(i)]->m_nCode)
            return false;
    return true;
}

// Appends the readable units of the pool's own type to those already held. The answer tells
// whether the pool holds any unit afterwards, not whether this call added one.
int CZELogGCUnitPool::LoadXml(const tinyxml2::XMLElement* element)
{
    if (!element)
        return 0;
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        // The first child with another name ends the reading, even if more "GCUnit" elements
        // follow it.
        if (std::strcmp(child->Name(), "GCUnit") != 0)
            break;
        std::unique_ptr<CZELogGCUnit> unit(ZE_LoadGCUnit(child));
        // A rejected child takes no place: if the second of three is dropped, the third gets index
        // 1 in a pool that was empty.
        if (unit && unit->GetType() == m_nPoolType)
            m_units.push_back(std::move(unit));
    }
    return GetCount() > 0 ? 1 : 0;
}

// Elements are appended in pool order, so the position in the file follows the index.
void CZELogGCUnitPool::SaveXml(tinyxml2::XMLElement* element) const
{
    for (const auto& unit : m_units)
        unit->SaveXml(element, 0);
}

// Answers a pointer into the unit itself, so the path can be changed in place; it is valid only as
// long as the unit lives. A unit that uses a resource index answers null, and changing the path
// leaves the unit's code as it was.
CVXWString* ZE_GetGCUnitPath(CZELogGCUnit& unit)
{
    if (auto* image = dynamic_cast<CZELogGCImg*>(&unit))
        return image->m_nIndex == -1 ? &image->m_strPath : nullptr;
    if (auto* brush = dynamic_cast<CZELogImgGCBrush*>(&unit))
        return brush->m_nResource == -1 ? &brush->m_strPath : nullptr;
    return nullptr;
}

// The answer and the key are decided separately: type 1 with letter 'z' answers 1 but sets the key
// to 0. For types 4 and 5 the letter 'f' is left out, so it also gives key 0.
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

namespace {

// A unit of class U with the values of its style part.
template <class U, class P>
std::unique_ptr<CZELogGCUnit> UnitOfPart(const P& part)
{
    // The reverse of the table-driven ExportTo. A row without a part member leaves the unit's
    // value as the constructor set it.
    auto unit = std::make_unique<U>();
    EachGCValue<U>([&](const auto& value) {
        if (value.part)
            (*unit).*value.member = static_cast<std::remove_cvref_t<decltype((*unit).*value.member)>>(part.*value.part);
    });
    return unit;
}

std::unique_ptr<CZELogGCUnit> BrushOfPart(const CZEGCBrushData& brush)
{
    switch (brush.m_nBrushType) {
    case ZE_GC_BRUSH_SOLID: return UnitOfPart<CZELogSolidGCBrush>(brush);
    case ZE_GC_BRUSH_GRADIENT: return UnitOfPart<CZELogGradientGCBrush>(brush);
    case ZE_GC_BRUSH_IMAGE: return UnitOfPart<CZELogImgGCBrush>(brush);
    case ZE_GC_BRUSH_PATTERN: return UnitOfPart<CZELogPatternGCBrush>(brush);
    // An unknown brush type gives a null brush instead of a failure, so the caller always gets a
    // unit to set flags on.
    default: return std::make_unique<CZELogNullGCBrush>();
    }
}

} // namespace

// Builds a new unit, owned by the caller, from a style part, or answers null for a part type not
// listed. Its code is not set here, as there is no logical object to take a hash from.
CZELogGCUnit* ZE_NewGCUnitOfPart(const CZEGCUnitData& part)
{
    std::unique_ptr<CZELogGCUnit> unit;
    switch (part.GetType()) {
    case CZEGCFontData::kTypeId: unit = UnitOfPart<CZELogGCFont>(static_cast<const CZEGCFontData&>(part)); break;
    case CZEGCBorderData::kTypeId: {
        const auto& border = static_cast<const CZEGCBorderData&>(part);
        // A negative width stands for no border; a width of 0 still makes a solid border with
        // ratio 0.
        if (border.m_fWidth < 0)
            unit = std::make_unique<CZELogNullGCBorder>();
        else
            unit = UnitOfPart<CZELogSolidGCBorder>(border);
        break;
    }
    case CZEGCBrushData::kTypeId: unit = BrushOfPart(static_cast<const CZEGCBrushData&>(part)); break;
    case CZEGCShadowData::kTypeId: unit = UnitOfPart<CZELogGCShadow>(static_cast<const CZEGCShadowData&>(part)); break;
    default: return nullptr;
    }
    // Unlike in ZE_CreateGCUnit, the null kinds get the flags here too.
    unit->m_nFlags = uint8_t(part.m_nFlags);
    return unit.release();
}
