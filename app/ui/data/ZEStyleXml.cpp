/*
 * Turns "CRTextArr" elements into lists of text styles and back. Loading goes from the section
 * check to the list reader, which makes one default style per "CRUserStyle" child and fills it
 * either from child units or from numbered attributes, as "GPText" says. Saving writes the unit
 * form alone, so the attribute form is input only. The role numbers written on saving must match
 * those the unit reader switches on.
 */
#include <cstdlib>
#include <cstring>
#include <memory>
#include <tinyxml2.h>

#include "ZELogGCUnit.h"
#include "ZEStyleData.h"
#include "ZEUserStyleXml.h"
#include "ZETextUtil.h"

namespace {

// "RGB": the low 24 bits of value replace the colour's; "alpha": value's low
// byte becomes the colour's top byte.
void SetRgb(uint32_t& color, uint32_t value) { color = (color & 0xFF000000u) | (value & 0x00FFFFFFu); }
void SetAlpha(uint32_t& color, uint32_t value) { color = (color & 0x00FFFFFFu) | ((value & 0xFFu) << 24); }
void SetBit(int32_t& flags, int32_t bit, bool on) { flags = on ? (flags | bit) : (flags & ~bit); }

// The fields of one brush at VID base (101 fill, 111 second brush).
void ReadBrush(CZEGCBrushData& brush, int offset, const char* text)
{
    const int32_t value = std::atoi(text);
    // The offset is the attribute number less the brush's base, so VID103 and VID113 both arrive
    // here as 2.
    switch (offset) {
    case 0: brush.m_nBrushType = value; break;
    case 1: brush.m_nGradientMode = value; break;
    // The solid colour and the first gradient colour share one attribute and are set together;
    // case 4 does the same for their alpha.
    case 2:
        SetRgb(brush.m_nSolidColor, uint32_t(value));
        SetRgb(brush.m_nGradientColor1, uint32_t(value));
        break;
    case 3: SetRgb(brush.m_nGradientColor2, uint32_t(value)); break;
    case 4:
        SetAlpha(brush.m_nSolidColor, uint32_t(value));
        SetAlpha(brush.m_nGradientColor1, uint32_t(value));
        break;
    case 5: SetAlpha(brush.m_nGradientColor2, uint32_t(value)); break;
    case 6: brush.m_nImageResId = value; break;
    // Only the low byte is kept, so 256 becomes 0.
    case 7: brush.m_nImageAlpha = uint8_t(value); break;
    case 8: SetBit(brush.m_nFlags, 2, value == 0); break; // cleared when nonzero
    case 9: ZE_Utf8ToCString(text, brush.m_strImagePath); break;
    default: break;
    }
}

} // namespace

void CZEStyleData::ReadGCUnits(CZEStyleData& style, const tinyxml2::XMLElement* element)
{
    if (!element)
        return;
    // Children are picked by "GPCUType" alone; their element names are not checked. If two
    // children have the same type, the later one is exported over the earlier.
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        CZEGCUnitData* part = nullptr;
        // These are roles, not the records' type ids: both brushes have type id 4, and the shadow
        // has type id 5 but role 6.
        switch (child->IntAttribute("GPCUType", 0)) {
        case 1: part = &style.m_font; break;
        case 2: part = &style.m_border; break;
        case 4: part = &style.m_fillBrush; break;
        case 5: part = &style.m_secondBrush; break;
        case 6: part = &style.m_shadow; break;
        // This continues the outer loop, so part is never null when the unit is exported.
        default: continue;
        }
        // The unit is only a carrier and is freed at the end of each pass. Without one, the part
        // keeps what it had.
        const std::unique_ptr<CZELogGCUnit> unit(ZE_NewGCUnitFromXml(child));
        if (unit)
            unit->ExportTo(*part); // a unit of another type than its part is not copied
    }
}

void CZEStyleData::ReadVidAttributes(CZEStyleData& style, const tinyxml2::XMLElement* element)
{
    if (!element)
        return;
    // VID137 marks an element that states its enable bits itself; without it they are derived
    // after the loop.
    bool fillEnableSeen = false;
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
        const char* name = a->Name();
        // "VID137" gives 137. A name without "VID" gives -1, which falls through to the default
        // case.
        const int number = std::strstr(name, "VID") && std::strlen(name) > 3 ? std::atoi(name + 3) : -1;
        const char* text = a->Value();
        const int32_t value = std::atoi(text);
        // Both brushes use the same layout of ten numbers, so one reader serves them with
        // different bases.
        if (number >= 101 && number <= 110) {
            ReadBrush(style.m_fillBrush, number - 101, text);
            continue;
        }
        if (number >= 111 && number <= 120) {
            ReadBrush(style.m_secondBrush, number - 111, text);
            continue;
        }
        switch (number) {
        case 100: ZE_Utf8ToCString(text, style.m_font.m_strFace); break;
        case 121: SetRgb(style.m_border.m_nColor, uint32_t(value)); break;
        case 122: SetAlpha(style.m_border.m_nColor, uint32_t(value)); break;
        case 123: style.m_border.m_fWidth = std::strtof(text, nullptr); break;
        case 124: style.m_shadow.m_nValueB = value; break;
        case 125: SetRgb(style.m_shadow.m_nColor, uint32_t(value)); break;
        case 126: SetAlpha(style.m_shadow.m_nColor, uint32_t(value)); break;
        case 127: style.m_shadow.m_fValueA = std::strtof(text, nullptr); break;
        case 128: style.m_font.m_nStyle = uint8_t(value); break;
        // VID129 sets the bit that VID109 sets inversely. Attributes are applied in document
        // order, so the later of the two wins.
        case 129: SetBit(style.m_fillBrush.m_nFlags, 2, value != 0); break;
        case 130: SetBit(style.m_secondBrush.m_nFlags, 2, value != 0); break;
        case 131: style.m_fillBrush.m_nPatternStyle = value; break;
        case 132: SetRgb(style.m_fillBrush.m_nPatternForeColor, uint32_t(value)); break;
        case 133: SetRgb(style.m_fillBrush.m_nPatternBackColor, uint32_t(value)); break;
        case 134: style.m_secondBrush.m_nPatternStyle = value; break;
        case 135: SetRgb(style.m_secondBrush.m_nPatternForeColor, uint32_t(value)); break;
        case 136: SetRgb(style.m_secondBrush.m_nPatternBackColor, uint32_t(value)); break;
        case 137:
            SetBit(style.m_fillBrush.m_nFlags, 1, value != 0);
            fillEnableSeen = true;
            break;
        case 138: SetBit(style.m_border.m_nFlags, 1, value != 0); break;
        case 139: SetBit(style.m_secondBrush.m_nFlags, 1, value != 0); break;
        case 140: SetBit(style.m_shadow.m_nFlags, 1, value != 0); break;
        default: break;
        }
    }
    // The bits can be derived only after the loop, since they depend on fields that may come in
    // any order. This also replaces what VID138 to VID140 set. With no attributes at all, the
    // border ends up enabled, because its default width -1 is not zero and its alpha is 255, while
    // both brushes and the shadow end up disabled.
    if (!fillEnableSeen) {
        SetBit(style.m_fillBrush.m_nFlags, 1, style.m_fillBrush.m_nBrushType != 0);
        SetBit(style.m_secondBrush.m_nFlags, 1, style.m_secondBrush.m_nBrushType != 0);
        SetBit(style.m_border.m_nFlags, 1, style.m_border.m_fWidth != 0.0f && (style.m_border.m_nColor >> 24) != 0);
        SetBit(style.m_shadow.m_nFlags, 1, style.m_shadow.m_fValueA != 0.0f && (style.m_shadow.m_nColor >> 24) != 0);
    }
}

int ZE_LoadUserStyleList(const tinyxml2::XMLElement* element, std::vector<std::unique_ptr<CZEStyleData>>& styles)
{
    if (!element || std::strcmp(element->Name(), "CRTextArr") != 0)
        return 0;
    // A missing "GPText" means the attribute form.
    const bool units = element->IntAttribute("GPText", 0) != 0;
    int added = 0;
    for (const tinyxml2::XMLElement* child = element->FirstChildElement("CRUserStyle"); child;
         child = child->NextSiblingElement("CRUserStyle")) {
        // Each style starts from the defaults, so fields absent from the XML do not carry over
        // from the previous one. Styles already in the list stay in front.
        auto style = std::make_unique<CZEStyleData>();
        if (units)
            CZEStyleData::ReadGCUnits(*style, child);
        else
            CZEStyleData::ReadVidAttributes(*style, child);
        styles.push_back(std::move(style));
        ++added;
    }
    return added;
}

int ZE_SaveUserStyleSection(tinyxml2::XMLElement* element, const std::vector<std::unique_ptr<CZEStyleData>>& styles)
{
    if (!element)
        return 1;
    tinyxml2::XMLElement* section = element->InsertNewChildElement("CRTextArr");
    // Null entries are counted too, as each still gets an empty child below. Positions in the list
    // are kept that way, and such an entry loads back as a default style.
    section->SetAttribute("Count", int(styles.size()));
    section->SetAttribute("GPText", 1);
    for (const auto& style : styles) {
        tinyxml2::XMLElement* child = section->InsertNewChildElement("CRUserStyle");
        if (!style)
            continue;
        // The role is stored beside the part because the part's own type id cannot tell the fill
        // brush from the second brush.
        const struct {
            const CZEGCUnitData* part;
            int role;
        } parts[] = {{&style->m_font, 1}, {&style->m_fillBrush, 4}, {&style->m_border, 2},
                     {&style->m_shadow, 6}, {&style->m_secondBrush, 5}};
        for (const auto& p : parts)
            if (const std::unique_ptr<CZELogGCUnit> unit(ZE_NewGCUnitOfPart(*p.part)); unit)
                unit->SaveXml(child, p.role);
    }
    return 1;
}

int ZE_LoadUserStyleSection(const tinyxml2::XMLElement* element, std::vector<std::unique_ptr<CZEStyleData>>& styles)
{
    // A "Count" of zero, or none, skips the section. Any other value only opens the way: the
    // number of styles comes from the children present.
    if (element && std::strcmp(element->Name(), "CRTextArr") == 0 && element->IntAttribute("Count", 0) != 0)
        ZE_LoadUserStyleList(element, styles);
    return 1;
}
