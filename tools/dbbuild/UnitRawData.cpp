#include "UnitRawData.h"

#include <iterator>
#include <memory>

#include <QString>
#include <tinyxml2.h>

#include "QVExtRes.h"
#include "ZEGPObject.h"
#include "ZEGPObjectXml.h"
#include "ZEGPTextGCAttData.h"
#include "ZELogGCUnit.h"
#include "ZEProjElement.h"
#include "VXLogFont.h"
#include "VXResUnitID.h"
#include "ZEUIFont.h"

namespace {

// A unit element of type around one object, printed as the stored form; a
// cell (1-9 of the frame's three-by-three grid, 0 none) is where a text is
// laid when the row makes its unit.
std::string Stored(int type, const CZEGPObject& object, int cell = 0)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* unit = document.NewElement("CRCUnit");
    document.InsertEndChild(unit);
    // No values of the unit's own: it keeps its defaults and takes the
    // object's placement and style.
    unit->SetAttribute("Type", type);
    if (cell)
        unit->SetAttribute("VID504", cell);
    CZEProjElement element(unit);
    std::unique_ptr<CZEProjElement> array = element.InsertNewChild("GPObjectArr");
    if (!array || !ZE_SaveGPObjectXml(array.get(), object))
        return {};
    array->SetIntAttribute("Count", 1);
    tinyxml2::XMLPrinter printer(nullptr, true);
    unit->Accept(&printer);
    return std::string("<QDCDBUnit>") + printer.CStr() + "</QDCDBUnit>";
}

// The text databases' styles, in their rows' order (ShippedRows.cpp).
// The font style is the font's own bits (EVX_FONT_BOLD, EVX_FONT_ITALIC).
// Colours written ARGB here and stored in the program's order (alpha, blue,
// green, red: the style records hand them to the engine with red and blue
// exchanged); a zero width or alpha leaves the outline or shadow off.
struct STextStyle {
    int size;
    int fontStyle;
    uint32_t fill;
    float outline;
    uint32_t outlineColour;
    float shadow; // the pen's width factor; the shadow falls down and right
    uint32_t shadowColour;
    int align; // 0 left, 1 centre, 2 right
    int cell;  // where in the frame: 5 the middle, 7 bottom left, 8 bottom centre
};
const STextStyle kStyles[] = {
    {100, EVX_FONT_BOLD, 0xFFFFFFFF, 0.1f, 0xFF000000, 0.0f, 0, 1, 5},           // Title
    {150, EVX_FONT_BOLD, 0xFFFFD24A, 0.12f, 0xFF3A2400, 0.1f, 0xA0000000, 1, 5}, // Big Title
    {70, 0, 0xFFFFFFFF, 0.0f, 0, 0.1f, 0xC0000000, 1, 8},                        // Subtitle
    {60, EVX_FONT_BOLD, 0xFF9ED8FF, 0.08f, 0xFF0C2A44, 0.0f, 0, 0, 7},           // Lower Third
    {50, 0, 0xFFFFFFFF, 0.1f, 0xFF000000, 0.0f, 0, 1, 8},                        // Caption
    {64, EVX_FONT_ITALIC, 0xFFE8E8E8, 0.0f, 0, 0.1f, 0x90000000, 1, 5},          // Quote
    {60, 0, 0xFFFFFFFF, 0.0f, 0, 0.0f, 0, 1, 5},                                 // Credits
    {130, EVX_FONT_BOLD, 0xFFE8453C, 0.1f, 0xFF200000, 0.1f, 0xB0000000, 1, 5},  // The End
};

} // namespace

std::string ZE_StickerRawData(int index)
{
    CZEGPImg image;
    auto* source = new CZELogGCImg;
    // A picture of the extra-resources library: a normal id would name the
    // image pack's picture of that index instead.
    source->m_nFieldType = EVX_RES_FIELD_EXTRA;
    source->m_nResType = EQV_RES_TYPE_STICKER;
    source->m_nIndex = index;
    image.GetImgAtt()->SetUnit(7, source);
    return Stored(8, image);
}

namespace {

// An ARGB colour in the style records' order: red and blue change places.
uint32_t StoredColour(uint32_t argb)
{
    return (argb & 0xFF00FF00u) | ((argb & 0xFFu) << 16) | ((argb >> 16) & 0xFFu);
}

} // namespace

int ZE_TextStyleCount() { return int(std::size(kStyles)); }

std::string ZE_TextStyleRawData(int style, const std::string& name)
{
    if (style < 0 || style >= ZE_TextStyleCount() || name.empty())
        return {};
    const STextStyle& s = kStyles[style];
    CZEGPTextGCAttData look;
    look.m_font.m_strFace = ZE_GetDefaultFaceName();
    look.m_font.m_nSize = s.size;
    look.m_font.m_nStyle = uint8_t(s.fontStyle);
    look.m_font.m_nFlags |= 1;
    look.m_fillBrush.m_nBrushType = ZE_GC_BRUSH_SOLID;
    look.m_fillBrush.m_nSolidColor = StoredColour(s.fill);
    look.m_fillBrush.m_nFlags |= 1;
    look.m_secondBrush.m_nBrushType = ZE_GC_BRUSH_SOLID;
    look.m_outline.m_fWidth = s.outline;
    look.m_outline.m_nColor = StoredColour(s.outlineColour);
    if (s.outline > 0 && (s.outlineColour >> 24) != 0)
        look.m_outline.m_nFlags |= 1;
    look.m_shadow.m_fValueA = s.shadow;
    look.m_shadow.m_nValueB = 3; // keypad direction: down right
    look.m_shadow.m_nColor = StoredColour(s.shadowColour);
    if (s.shadow > 0 && (s.shadowColour >> 24) != 0)
        look.m_shadow.m_nFlags |= 1;
    CZEGPText text;
    const std::u16string wide = QString::fromStdString(name).toStdU16String();
    if (!text.SetString(wide.c_str(), look))
        return {};
    text.GetTextAtt()->SetHorTextAlign(s.align);
    return Stored(7, text, s.cell);
}

std::string ZE_ShapeRawData(int subId)
{
    if (subId < 0)
        return {};
    return "<QDCDBUnit><CRCUnit Type=\"3\" ID=\"" + std::to_string(subId) + "\"/></QDCDBUnit>";
}
