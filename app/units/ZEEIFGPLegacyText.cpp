// The old form of a title: flat "VID" attributes (text, font, two brushes,
// border, shadow) instead of "GPObjectArr". They fill a text style record,
// from which a new text is built and handed to the engine.
#include <cstdlib>
#include <memory>

#include "VXIFObjUnit.h"
#include "ZEEIFGPUnit.h"
#include "ZEFontFaces.h"
#include "ZEGPObject.h"
#include "ZEGPTextGCAttData.h"
#include "ZEProjElement.h"

namespace {

uint32_t SwapRB(uint32_t colour) { return (colour & 0xFF00FF00u) | (colour & 0xFFu) << 16 | (colour >> 16 & 0xFFu); }
// The 24 colour bits, keeping the alpha.
void SetRgb(uint32_t& colour, uint32_t rgb) { colour = (colour & 0xFF000000u) | (rgb & 0x00FFFFFFu); }
void SetAlpha(uint32_t& colour, int32_t value) { colour = (colour & 0x00FFFFFFu) | (uint32_t(value) & 0xFFu) << 24; }
void SetBit(int32_t& flags, int bit, bool on) { flags = on ? (flags | bit) : (flags & ~bit); }

// One brush's attributes: base + 0 kind, 1 value 1, 2 colours 1 and 2,
// 3 colour 3, 4 their alphas, 5 colour 3 alpha, 6 image name, 7 image index,
// 8 alpha; the later ids by table.
struct SBrushIds {
    int first;     // 120 or 129
    int switchOff; // 148 or 149: bit 1 cleared when not 0
    int value2;    // 150 or 153
    int colour4;   // 151 or 154
    int switchOn;  // 156 or 157: bit 1 set when not 0
    int enable;    // 158 or 160
};
constexpr SBrushIds kBrushes[2] = {{120, 148, 150, 151, 156, 158}, {129, 149, 153, 154, 157, 160}};

// Applies one id to a brush part; false when the id is not this brush's.
bool ApplyBrush(CZEGCBrushData& brush, const SBrushIds& ids, int id, CZEProjAtt& a, bool& kindRead)
{
    const int offset = id - ids.first;
    if (offset >= 0 && offset <= 8) {
        switch (offset) {
        case 0:
            brush.m_nBrushType = a.GetInt();
            kindRead = true;
            break;
        case 1: brush.m_nGradientMode = a.GetInt(); break;
        case 2:
            SetRgb(brush.m_nSolidColor, SwapRB(a.GetUInt()));
            SetRgb(brush.m_nGradientColor1, SwapRB(a.GetUInt()));
            break;
        case 3: SetRgb(brush.m_nGradientColor2, SwapRB(a.GetUInt())); break;
        case 4:
            SetAlpha(brush.m_nSolidColor, a.GetInt());
            SetAlpha(brush.m_nGradientColor1, a.GetInt());
            break;
        case 5: SetAlpha(brush.m_nGradientColor2, a.GetInt()); break;
        case 6:
            brush.m_strImagePath = a.GetWideText();
            if (!brush.m_strImagePath.IsEmpty())
                brush.m_nImageResId = -1;
            break;
        case 7: brush.m_nImageResId = a.GetInt(); break;
        case 8: brush.m_nImageAlpha = uint8_t(a.GetInt()); break;
        }
        return true;
    }
    if (id == ids.switchOff)
        SetBit(brush.m_nFlags, 2, a.GetInt() == 0);
    else if (id == ids.switchOn)
        SetBit(brush.m_nFlags, 2, a.GetInt() != 0);
    else if (id == ids.value2)
        brush.m_nPatternStyle = a.GetInt();
    else if (id == ids.colour4)
        SetRgb(brush.m_nPatternForeColor, SwapRB(a.GetUInt()));
    else if (id == ids.colour4 + 1)
        SetRgb(brush.m_nPatternBackColor, SwapRB(a.GetUInt()));
    else if (id == ids.enable)
        SetBit(brush.m_nFlags, 1, a.GetInt() != 0);
    else
        return false;
    return true;
}

} // namespace

int CZEEIFGPTextUnit::LoadLegacyXml(CZEProjElement* element)
{
    std::unique_ptr<CZEProjAtt> a = element ? element->FirstAttribute() : nullptr;
    if (!a || !GetUnit())
        return 0;
    CZEGPTextGCAttData style;
    // A text without a height in the element is drawn at 100.
    style.m_font.m_nSize = 100;
    CVXWString text;
    int align = 0;
    bool switches = false, firstKind = false, secondKind = false;
    do {
        const int vid = a->GetVID();
        bool& kindRead = vid >= 129 && vid <= 137 ? secondKind : firstKind;
        switch (vid) {
        case 100: {
            // Old files ended lines with two line feeds.
            const std::u16string raw = a->GetWideText().GetLength() ? a->GetWideText().GetString() : u"";
            std::u16string lines;
            for (size_t i = 0; i < raw.size(); ++i) {
                if (raw[i] == u'\n' && i + 1 < raw.size() && raw[i + 1] == u'\n') {
                    lines += u"\r\n";
                    ++i;
                } else {
                    lines += raw[i];
                }
            }
            text.SetString(lines.c_str());
            break;
        }
        case 101:
            style.m_font.m_strFace = a->GetWideText();
            ZE_CheckLoadedFontFace(style.m_font.m_strFace, element->GetOwner());
            style.m_font.m_nFlags |= 1;
            break;
        case 104: SetRgb(style.m_outline.m_nColor, a->GetUInt()); break;
        case 105: SetAlpha(style.m_outline.m_nColor, a->GetInt()); break;
        case 106: style.m_outline.m_fWidth = a->GetFloat(); break;
        case 107: SetRgb(style.m_shadow.m_nColor, a->GetUInt()); break;
        case 108: SetAlpha(style.m_shadow.m_nColor, a->GetInt()); break;
        case 109: style.m_shadow.m_fValueA = a->GetFloat(); break;
        case 110: style.m_shadow.m_nValueB = a->GetInt(); break;
        case 111:
        case 112: {
            const float value = a->GetFloat();
            SetCell(vid == 111 ? 600 : 601, &value);
            break;
        }
        case 113: align = a->GetInt(); break;
        case 115: style.m_font.m_nSize = a->GetInt(); break;
        case 116: style.m_font.m_nStyle = uint8_t(a->GetInt()); break;
        case 158:
            switches = true;
            SetBit(style.m_fillBrush.m_nFlags, 1, a->GetInt() != 0);
            break;
        case 159: SetBit(style.m_outline.m_nFlags, 1, a->GetInt() != 0); break;
        case 161: SetBit(style.m_shadow.m_nFlags, 1, a->GetInt() != 0); break;
        default:
            if (!ApplyBrush(style.m_fillBrush, kBrushes[0], vid, *a, kindRead) &&
                !ApplyBrush(style.m_secondBrush, kBrushes[1], vid, *a, kindRead))
                SetValueFromAttribute(ZE_MapLegacyTextValueId(vid), a.get());
            break;
        }
    } while (a->Next());

    // Kind 0 switches a brush off (drawn as kind 1 when switched on later);
    // without explicit switches another kind switches it on, and a visible
    // border or shadow is switched on.
    for (CZEGCBrushData* brush : {&style.m_fillBrush, &style.m_secondBrush}) {
        const bool read = brush == &style.m_fillBrush ? firstKind : secondKind;
        if (!read || brush->m_nBrushType == 0) {
            SetBit(brush->m_nFlags, 1, false);
            brush->m_nBrushType = 1;
        } else if (!switches) {
            SetBit(brush->m_nFlags, 1, true);
        }
    }
    if (!switches) {
        SetBit(style.m_outline.m_nFlags, 1, (style.m_outline.m_nColor >> 24) != 0 && style.m_outline.m_fWidth != 0);
        SetBit(style.m_shadow.m_nFlags, 1, (style.m_shadow.m_nColor >> 24) != 0 && style.m_shadow.m_fValueA != 0);
    }

    CZEGPText object;
    if (!object.SetString(text.GetLength() ? text.GetString() : nullptr, style))
        return 0;
    object.GetTextAtt()->SetHorTextAlign(align);
    const int loaded = LoadEngineObject(object);
    GetUnit()->UpdateData();
    return loaded;
}
