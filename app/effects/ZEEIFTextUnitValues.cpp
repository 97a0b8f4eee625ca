/*
 * Turns the text form of a text unit, a run of KEY="value" items, into a style, a text object and
 * typed list entries. The key's prefix gives the value's kind and the number after its underscore
 * gives the id. Ids that describe the text go into the style; the rest are converted by kind and
 * stored in the list. Once reading stops, a completion step settles which brushes, outline and
 * shadow are switched on, since that depends on several ids that may come in any order. Malformed
 * syntax ends the reading, but what was read before it stays applied.
 */
#include "ZEEIFTextUnitValues.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "ZEGPObject.h"
#include "ZEGPTextGCAttData.h"
#include "ZEValueData.h"

namespace {

using WView = std::basic_string_view<VXWChar>;

// A leading decimal int as the C library reads it, saturated at 32 bits;
// text that is no number reads 0.
int32_t ReadInt(WView text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    int64_t value = 0;
    // The cap at 2^32 keeps the next multiplication far inside 64 bits however many digits follow,
    // yet lies beyond the 32-bit range so the clamp below still saturates. "99999999999" gives
    // 2147483647, and "12px" stops at the p and gives 12.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - u'0'), int64_t{1} << 32);
    value = negative ? -value : value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// A leading float in the C locale's form, whatever the process's locale
// (the program runs under the user's); text that is no number reads 0.
float ReadFloat(WView text)
{
    std::string narrow;
    for (VXWChar c : text) {
        if (c > 0x7F)
            break;
        narrow += static_cast<char>(c);
    }
    const char* begin = narrow.c_str();
    const char* end = begin + narrow.size();
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    // from_chars accepts a minus but no plus sign, so a plus is skipped by hand.
    if (begin < end && *begin == '+')
        ++begin;
    double value = 0.0;
    // A number out of double's range also fails here and reads 0, not infinity.
    if (std::from_chars(begin, end, value).ec != std::errc())
        return 0.0f;
    return static_cast<float>(value);
}

bool SplitPair(WView text, WView& first, WView& second)
{
    // The first colon splits: "10:20:30" gives "10" and "20:30", and ReadInt then takes 20 from
    // the second part. Without a colon the outputs stay untouched.
    const size_t colon = text.find(u':');
    if (colon == WView::npos)
        return false;
    first = text.substr(0, colon);
    second = text.substr(colon + 1);
    return true;
}

// The kind a key's kind text names; -1 for any other.
int KindOf(WView text)
{
    static const struct {
        const char16_t* text;
        int kind;
    } kKinds[] = {{u"BUID", 0},  {u"IUID", 1},   {u"FUID", 2},   {u"PTUID", 3},
                  {u"FPTUID", 4}, {u"SZUID", 5}, {u"FSZUID", 6}, {u"SOSTRUID", 9}};
    for (const auto& k : kKinds)
        if (text == WView(k.text))
            return k.kind;
    return -1;
}

// Red and blue change places; the top byte stays.
uint32_t SwapRedBlue(uint32_t v)
{
    // 0x00112233 becomes 0x00332211.
    return (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
}

// Keeps the alpha already in colour and drops the text's top byte, so colour and alpha ids may
// come in either order. With colour 0x80000000, the text "255" gives 0x80FF0000.
void SetColour(uint32_t& colour, WView text)
{
    colour = (colour & 0xFF000000u) | (SwapRedBlue(static_cast<uint32_t>(ReadInt(text))) & 0x00FFFFFFu);
}

void SetAlpha(uint32_t& colour, WView text)
{
    colour = (colour & 0x00FFFFFFu) | ((static_cast<uint32_t>(ReadInt(text)) & 0xFFu) << 24);
}

void SetBit(int32_t& flags, int bit, bool on)
{
    flags = on ? (flags | (1 << bit)) : (flags & ~(1 << bit));
}

// A float given with "." reads as a float, any other as an int whose bits
// are the float's.
float ReadFloatOrBits(WView text)
{
    // "1.5" and "1069547520" (0x3FC00000) both give 1.5. A whole number needs its point: "2.0" is
    // two, but "2" is the tiny float whose bits are 2.
    if (text.find(u'.') != WView::npos)
        return ReadFloat(text);
    const int32_t bits = ReadInt(text);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int BrushType(WView text)
{
    const int32_t type = ReadInt(text);
    return type >= 1 && type <= 4 ? type : 0;
}

// Path and resource id exclude each other: a path resets the id to -1, and SetImageIndex clears
// the path for any id but -1. Whichever usable value comes last wins; an empty path changes
// neither.
void SetImagePath(CZEGCBrushData& brush, WView text)
{
    if (text.empty())
        return;
    brush.m_strImagePath = CVXWString(text.data(), static_cast<int>(text.size()));
    brush.m_nImageResId = -1;
}

void SetImageIndex(CZEGCBrushData& brush, WView text)
{
    brush.m_nImageResId = ReadInt(text);
    if (brush.m_nImageResId != -1)
        brush.m_strImagePath = CVXWString();
}

// The brush ids of the fill (120-128, 148, 150-152) and of the border's
// brush (129-137, 149, 153-155), by offset from the first of each run.
void SetBrushValue(CZEGCBrushData& brush, int offset, WView text)
{
    switch (offset) {
    case 0: brush.m_nBrushType = BrushType(text); break;
    case 1: brush.m_nGradientMode = ReadInt(text); break;
    case 2:
        // Both colours are written because the brush type may not be known yet; a solid and a
        // gradient brush then each find their first colour. Case 4 does the same for alpha.
        SetColour(brush.m_nSolidColor, text);
        SetColour(brush.m_nGradientColor1, text);
        break;
    case 3: SetColour(brush.m_nGradientColor2, text); break;
    case 4:
        SetAlpha(brush.m_nSolidColor, text);
        SetAlpha(brush.m_nGradientColor1, text);
        break;
    case 5: SetAlpha(brush.m_nGradientColor2, text); break;
    case 6: SetImagePath(brush, text); break;
    case 7: SetImageIndex(brush, text); break;
    case 8: brush.m_nImageAlpha = static_cast<uint8_t>(ReadInt(text) & 0xFF); break;
    }
}

void SetBrushExtra(CZEGCBrushData& brush, int offset, WView text)
{
    switch (offset) {
    case 0: brush.m_nPatternStyle = ReadInt(text); break;
    case 1: SetColour(brush.m_nPatternForeColor, text); break;
    case 2: SetColour(brush.m_nPatternBackColor, text); break;
    }
}

using SReadState = SZETextUnitStyle;

// The ids that describe the text; false for any other id.
bool ApplyTextValue(SReadState& s, int id, WView v)
{
    CZEGPTextGCAttData& a = s.style;
    if (id >= 120 && id <= 128) {
        SetBrushValue(a.m_fillBrush, id - 120, v);
        return true;
    }
    if (id >= 129 && id <= 137) {
        SetBrushValue(a.m_secondBrush, id - 129, v);
        return true;
    }
    if (id >= 150 && id <= 152) {
        SetBrushExtra(a.m_fillBrush, id - 150, v);
        return true;
    }
    if (id >= 153 && id <= 155) {
        SetBrushExtra(a.m_secondBrush, id - 153, v);
        return true;
    }
    switch (id) {
    case 100: s.text = CVXWString(v.data(), static_cast<int>(v.size())); return true;
    case 101:
        a.m_font.m_strFace = CVXWString(v.data(), static_cast<int>(v.size()));
        SetBit(a.m_font.m_nFlags, 0, true);
        return true;
    case 104: SetColour(a.m_outline.m_nColor, v); return true;
    case 105: SetAlpha(a.m_outline.m_nColor, v); return true;
    case 106:
        a.m_outline.m_fWidth = ReadFloatOrBits(v);
        // This bit is provisional: a later id 159 can change it, and Complete works it out again
        // unless id 158 was read.
        SetBit(a.m_outline.m_nFlags, 0, a.m_outline.m_fWidth != 0.0f);
        return true;
    case 107: SetColour(a.m_shadow.m_nColor, v); return true;
    case 108: SetAlpha(a.m_shadow.m_nColor, v); return true;
    case 109: a.m_shadow.m_fValueA = ReadFloatOrBits(v); return true;
    case 110: a.m_shadow.m_nValueB = ReadInt(v); return true;
    case 113: s.align = ReadInt(v); return true;
    case 115: a.m_font.m_nSize = ReadInt(v); return true;
    case 116: a.m_font.m_nStyle = static_cast<uint8_t>(ReadInt(v) & 0xFF); return true;
    // Ids 148 and 149 are inverted: the text 0 sets bit 1, any other number clears it.
    case 148: SetBit(a.m_fillBrush.m_nFlags, 1, ReadInt(v) == 0); return true;
    case 149: SetBit(a.m_secondBrush.m_nFlags, 1, ReadInt(v) == 0); return true;
    case 158:
        SetBit(a.m_fillBrush.m_nFlags, 0, ReadInt(v) != 0);
        // Only this id marks the enable bits as given. Without it, Complete overrides what ids 159
        // to 161 set.
        s.enableBitsGiven = true;
        return true;
    case 159: SetBit(a.m_outline.m_nFlags, 0, ReadInt(v) != 0); return true;
    case 160: SetBit(a.m_secondBrush.m_nFlags, 0, ReadInt(v) != 0); return true;
    case 161: SetBit(a.m_shadow.m_nFlags, 0, ReadInt(v) != 0); return true;
    }
    return false;
}

// A brush without a type draws solid but stays off; one with a type is on
// unless the text gave the enable bits itself.
void CompleteBrush(CZEGCBrushData& brush, bool enableBitsGiven)
{
    if (brush.m_nBrushType == ZE_GC_BRUSH_NONE) {
        brush.m_nBrushType = ZE_GC_BRUSH_SOLID;
        SetBit(brush.m_nFlags, 0, false);
    } else if (!enableBitsGiven) {
        SetBit(brush.m_nFlags, 0, true);
    }
}

void Complete(SReadState& s)
{
    CZEGPTextGCAttData& a = s.style;
    CompleteBrush(a.m_fillBrush, s.enableBitsGiven);
    CompleteBrush(a.m_secondBrush, s.enableBitsGiven);
    if (s.enableBitsGiven)
        return;
    // An outline or shadow that would not show is switched off: colour 0x80FF0000 with width 2.0
    // is on, while zero alpha or zero width is off.
    SetBit(a.m_outline.m_nFlags, 0, (a.m_outline.m_nColor >> 24) != 0 && a.m_outline.m_fWidth != 0.0f);
    SetBit(a.m_shadow.m_nFlags, 0, (a.m_shadow.m_nColor >> 24) != 0 && a.m_shadow.m_fValueA != 0.0f);
}

bool IsBlank(VXWChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

} // namespace

void ZE_AddTypedValueText(int id, int kind, const VXWChar* value, CZEValueData* list)
{
    if (!list || !value)
        return;
    // Objects never come from text: a text naming the key of an object the
    // list holds (a text unit's own text object, 8) leaves the object.
    if (const CZETypeValue* held = list->Find(id); held && held->GetType() == ZE_VALUE_OBJPTR)
        return;
    const WView v(value);
    WView a, b;
    switch (kind) {
    // Only the low byte is kept, so "300" is stored as 44.
    case 0: list->SetByte(id, static_cast<uint8_t>(ReadInt(v))); break;
    case 1: list->SetInt(id, ReadInt(v)); break;
    case 2: list->SetFloat(id, ReadFloat(v)); break;
    case 3:
    case 5:
        // A pair without a colon adds no entry, unlike a bad number, which is stored as 0.
        if (SplitPair(v, a, b)) {
            const int32_t pair[2] = {ReadInt(a), ReadInt(b)};
            kind == 3 ? list->SetPoint(id, pair) : list->SetSize(id, pair);
        }
        break;
    case 4:
    case 6:
        if (SplitPair(v, a, b)) {
            const float pair[2] = {ReadFloat(a), ReadFloat(b)};
            kind == 4 ? list->SetFPoint(id, pair) : list->SetFSize(id, pair);
        }
        break;
    case 9: list->SetObjectString(id, new CVXWString(value)); break;
    }
}

int ZE_ReadTextUnitStyle(const VXWChar* text, SZETextUnitStyle& s, CZEValueData* list)
{
    // Null reads as empty text, which is valid: the style is still completed and the result is 1.
    const WView all(text ? text : u"");
    size_t i = 0;
    bool read = true;
    while (true) {
        while (i < all.size() && IsBlank(all[i]))
            ++i;
        if (i >= all.size())
            break;
        // KEY="value": the key runs to "=", the value between two quotes.
        const size_t equals = all.find(u'=', i);
        const WView key = all.substr(i, equals == WView::npos ? WView::npos : equals - i);
        const size_t underscore = key.find(u'_');
        const size_t open = equals == WView::npos ? WView::npos : equals + 1;
        // Without "=", open is npos, which fails the size test, so this one check covers a missing
        // "=", opening quote or closing quote. Values have no escape: the next quote ends them,
        // though they may contain "=" or blanks.
        const size_t close = open < all.size() && all[open] == u'"' ? all.find(u'"', open + 1) : WView::npos;
        if (underscore == WView::npos || close == WView::npos) {
            read = false;
            break;
        }
        // For IUID_113="2" the "=" is at 8, open at 9 and close at 11, so the value is the one
        // character at 10 and reading resumes at 12.
        const WView value = all.substr(open + 1, close - open - 1);
        i = close + 1;

        const int kind = KindOf(key.substr(0, underscore));
        // An unknown prefix gives id -1 and kind -1, which neither the style nor the list
        // conversion accepts, so the item is skipped and reading goes on.
        const int id = kind < 0 ? -1 : ReadInt(key.substr(underscore + 1));
        if (!ApplyTextValue(s, id, value) && list) {
            // The view is followed by its closing quote, not a terminator, and
            // ZE_AddTypedValueText reads up to a terminator, hence the copy.
            const std::basic_string<VXWChar> owned(value);
            ZE_AddTypedValueText(id, kind, owned.c_str(), list);
        }
    }
    Complete(s);
    return read ? 1 : 0;
}

int ZE_ParseTextUnitValues(const VXWChar* text, CZEValueData* list)
{
    if (!text || !list)
        return 0;
    auto* object = new CZEGPText;
    // Set before reading, so that an item naming key 8 meets an object entry and leaves it alone.
    list->SetObjectRef(8, object);
    SZETextUnitStyle s;
    // Here a 0 leaves the object and the entries read so far in the list, whereas a failed
    // SetString below empties it.
    if (!ZE_ReadTextUnitStyle(text, s, list))
        return 0;
    object->GetTextAtt()->SetHorTextAlign(s.align);
    if (!object->SetString(s.text.GetString() ? s.text.GetString() : u"", s.style)) {
        list->RemoveAll();
        return 0;
    }
    return 1;
}
