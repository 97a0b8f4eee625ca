/*
 * Converts between attribute text and the numbers, colours, points, lists and wide strings that
 * saved objects hold, working on tinyxml2 nodes. Floating values are read with std::from_chars and
 * written with std::to_chars, so a user's decimal comma never gets in, and text that does not
 * parse completely reads as 0. A wrapper may stand on nothing: its getters then give empty or zero
 * values and its setters do nothing. Wrappers made from an element carry its owner pointer along,
 * because path conversion and held text go through that owner. A child can be linked at once,
 * built unlinked and linked when complete, or handed over as finished text.
 */
#include "ZEProjElement.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>

#include <tinyxml2.h>

#include "ZEQtText.h"
#include "ZEXmlInt.h"
#include "ZEXmlTextWriter.h"

namespace {

// A C-locale number after leading blanks; 0 for text, NaN or infinity.
double ParseNumber(const char* text, const char* end = nullptr)
{
    if (!text)
        return 0;
    if (!end)
        end = text + std::strlen(text);
    while (text < end && *text == ' ')
        ++text;
    // std::from_chars accepts no leading plus sign, so it is stepped over here.
    if (text < end && *text == '+')
        ++text;
    double value = 0;
    const auto result = std::from_chars(text, end, value);
    // Catches text that is no number, a value out of range such as "1e999", and the "nan" and
    // "inf" spellings that from_chars does accept.
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    const char* rest = result.ptr;
    while (rest < end && *rest == ' ')
        ++rest;
    // Only trailing blanks may follow the number: "1.5 " gives 1.5, while "0,5" stops at the comma
    // and gives 0.
    return rest == end ? value : 0;
}

// A whole decimal number within 32 bits (signed, or unsigned as colours are
// sometimes written, kept as the same bits); 0 for anything else.
int ParseInt(const char* text)
{
    if (!text)
        return 0;
    // The short decimals the program writes, without the measuring.
    int quick = 0;
    const char* quickEnd = ZE_ShortDecimal(text, &quick);
    // The quick result counts only when it used the text up to its terminator; blanks or other
    // leftovers go to the full parse below.
    if (quickEnd && *quickEnd == '\0')
        return quick;
    const char* end = text + std::strlen(text);
    while (text < end && *text == ' ')
        ++text;
    if (text < end && *text == '+')
        ++text;
    long long value = 0;
    const auto result = std::from_chars(text, end, value);
    // The range runs from the signed minimum to the unsigned maximum, so both spellings of a
    // colour give the same bits: "4278190080" and "-16777216" both come back as -16777216
    // (0xFF000000).
    if (result.ec != std::errc() || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<uint32_t>::max())
        return 0;
    const char* rest = result.ptr;
    while (rest < end && *rest == ' ')
        ++rest;
    return rest == end ? static_cast<int>(static_cast<uint32_t>(value)) : 0;
}

// UTF-8 as the program's UTF-16 text. Plain ASCII (names, numbers, most
// paths and titles) is widened on the stack; anything else goes through Qt,
// so malformed bytes read as they always have. Both give the same string.
// Widens ASCII text into units; -1 when text is longer or not ASCII.
int WidenAscii(const char* text, char16_t (&units)[256])
{
    size_t n = 0;
    // Subtracting 1 unsigned makes one test of two: the terminator wraps to a huge value and bytes
    // from 0x80 up give at least 0x7F, so both end the loop and 1 to 127 pass.
    for (; n < std::size(units) && static_cast<unsigned char>(text[n]) - 1u < 0x7Fu; ++n)
        units[n] = char16_t(text[n]);
    // Reading text[n] is within bounds even at n = 256, since the 256 characters before it were
    // not terminators. Exactly 256 characters still fit, as the length is returned and no
    // terminator is stored.
    return text[n] == '\0' ? int(n) : -1;
}

CVXWString WideText(const char* text)
{
    char16_t units[256];
    const int n = WidenAscii(text, units);
    return n >= 0 ? CVXWString(units, n) : ZE_FromQString(QString::fromUtf8(text));
}

// "VID<id>" without a heap string: units set dozens of these each.
class VidName {
public:
    explicit VidName(int id) { ZE_VidName(m_text, id); }
    const char* c_str() const { return m_text; }

private:
    char m_text[16];
};

} // namespace

void ZE_AppendFixed(std::string& out, float value)
{
    char buffer[64];
    // The largest float has 39 digits before the point, so with sign, point and six decimals it
    // fits in 64 characters. A magnitude below half a millionth is written as zero.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::fixed, 6);
    out.append(buffer, result.ec == std::errc() ? result.ptr : buffer);
}

void ZE_AppendShortest(std::string& out, float value)
{
    char buffer[64];
    // The value must stay a float here: 0.1f gives "0.1", whereas widened to double it would give
    // its long double expansion.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ec == std::errc() ? result.ptr : buffer);
}

const char* ZE_VidName(char (&buffer)[16], int id)
{
    // The longest id, "-2147483648", takes 11 characters, so prefix, number and terminator need 15
    // of the 16.
    std::memcpy(buffer, "VID", 3);
    *std::to_chars(buffer + 3, buffer + sizeof buffer - 1, id).ptr = '\0';
    return buffer;
}

void ZE_SetIntAttribute(tinyxml2::XMLElement* element, const char* name, int64_t value)
{
    // An int64_t needs at most 20 characters. Taking 64 bits lets a caller pass a signed or an
    // unsigned 32-bit value and keep its sign as written.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr = '\0';
    if (element)
        element->SetAttribute(name, buffer);
}

void ZE_SetRangeAttribute(tinyxml2::XMLElement* element, const char* name, int start, int end)
{
    char buffer[32];
    // The limit of 12 leaves room for any 32-bit start (11 characters); colon, end and terminator
    // then bring the total to at most 24.
    char* at = std::to_chars(buffer, buffer + 12, start).ptr;
    *at++ = ':';
    at = std::to_chars(at, buffer + sizeof buffer - 1, end).ptr;
    *at = '\0';
    if (element)
        element->SetAttribute(name, buffer);
}

// --- CZEProjAtt ---

const char* CZEProjAtt::GetName() const { return m_attribute ? m_attribute->Name() : ""; }

const char* CZEProjAtt::GetValue() const { return m_attribute ? m_attribute->Value() : ""; }

int CZEProjAtt::Next()
{
    if (m_attribute)
        m_attribute = m_attribute->Next();
    return m_attribute ? 1 : 0;
}

int CZEProjAtt::GetVID() const
{
    const char* name = GetName();
    // Saved names start with "VID"; only others need the search.
    const char* found = std::strncmp(name, "VID", 3) == 0 ? name : std::strstr(name, "VID");
    // Digits must follow the first "VID" and reach the end of the name: "VID105" gives 105, while
    // "VID", "VID12a" and a negative number give -1.
    if (!found)
        return -1;
    const char* digits = found + 3;
    int id = -1;
    if (const char* end = ZE_ShortDecimal(digits, &id); end && *end == '\0')
        return id >= 0 ? id : -1;
    const auto result = std::from_chars(digits, digits + std::strlen(digits), id);
    return result.ec == std::errc() && *result.ptr == '\0' && id >= 0 ? id : -1;
}

int CZEProjAtt::GetInt() const { return m_attribute ? ParseInt(m_attribute->Value()) : 0; }

float CZEProjAtt::GetFloat() const { return m_attribute ? float(ParseNumber(m_attribute->Value())) : 0.0f; }

void CZEProjAtt::GetFPoint(float& x, float& y) const
{
    x = y = 0;
    const char* value = GetValue();
    const char* colon = std::strchr(value, ':');
    if (!colon)
        return;
    // The first half is bounded by the colon, the second by the terminator. ":2" gives 0 and 2;
    // "0.5:1:2" gives 0.5 and 0, because "1:2" is not one number.
    x = float(ParseNumber(value, colon));
    y = float(ParseNumber(colon + 1));
}

CVXWString CZEProjAtt::GetWideText() const
{
    return m_attribute ? WideText(m_attribute->Value()) : CVXWString();
}

void CZEProjAtt::GetWideText(CVXWString& out) const
{
    char16_t units[256];
    // Without an attribute the length is 0, which empties out; -1 can come only from a real
    // attribute, so the else branch may dereference it.
    const int n = m_attribute ? WidenAscii(m_attribute->Value(), units) : 0;
    if (n >= 0)
        out.SetString(units, n); // as assigning CVXWString(units, n), without the copy
    else
        out = WideText(m_attribute->Value());
}

// --- CZEProjElement ---

const char* CZEProjElement::GetName() const { return m_element ? m_element->Name() : ""; }

bool CZEProjElement::IsNamed(const char* name) const { return m_element && std::strcmp(m_element->Name(), name) == 0; }

std::unique_ptr<CZEProjElement> CZEProjElement::FirstChildElement() const
{
    tinyxml2::XMLElement* child = m_element ? m_element->FirstChildElement() : nullptr;
    return child ? std::make_unique<CZEProjElement>(child, m_pOwner) : nullptr;
}

bool CZEProjElement::NextSiblingElement()
{
    // The cursor keeps its element at the end, so a loop has to stop on the answer and not on a
    // null element.
    tinyxml2::XMLElement* next = m_element ? m_element->NextSiblingElement() : nullptr;
    if (!next)
        return false;
    m_element = next;
    return true;
}

std::unique_ptr<CZEProjAtt> CZEProjElement::FirstAttribute() const
{
    const tinyxml2::XMLAttribute* first = m_element ? m_element->FirstAttribute() : nullptr;
    return first ? std::make_unique<CZEProjAtt>(first) : nullptr;
}

CZEProjElement CZEProjElement::FirstChild() const
{
    // With no child the result wraps null, so a reader tests GetElement() before it starts a
    // sibling loop.
    return CZEProjElement(m_element ? m_element->FirstChildElement() : nullptr, m_pOwner);
}

CZEProjAtt CZEProjElement::Attributes() const { return CZEProjAtt(m_element ? m_element->FirstAttribute() : nullptr); }

int CZEProjElement::GetIntAttribute(const char* name) const { return ParseInt(GetAttribute(name)); }

double CZEProjElement::GetDoubleAttribute(const char* name) const { return ParseNumber(GetAttribute(name)); }

const char* CZEProjElement::GetAttribute(const char* name) const { return m_element ? m_element->Attribute(name) : nullptr; }

CVXWString CZEProjElement::GetWideTextAttribute(const char* name) const
{
    const char* text = GetAttribute(name);
    return text ? WideText(text) : CVXWString();
}

void CZEProjElement::SetIntAttribute(const char* name, int value) { ZE_SetIntAttribute(m_element, name, value); }

void CZEProjElement::SetFloatAttribute(const char* name, float value)
{
    std::string text;
    ZE_AppendShortest(text, value);
    SetTextAttribute(name, text.c_str());
}

void CZEProjElement::SetDoubleAttribute(const char* name, double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr = '\0';
    if (m_element)
        m_element->SetAttribute(name, buffer);
}

void CZEProjElement::SetTextAttribute(const char* name, const char* utf8)
{
    if (m_element)
        m_element->SetAttribute(name, utf8 ? utf8 : "");
}

void CZEProjElement::SetWideTextAttribute(const char* name, const VXWChar* text)
{
    // The converted text is a temporary that lasts until the call ends, which is enough because
    // tinyxml2 copies attribute values.
    if (m_element)
        m_element->SetAttribute(name, text ? ZE_ToUtf8(text).c_str() : "0");
}

void CZEProjElement::SetFPointAttribute(const char* name, float x, float y)
{
    std::string value;
    ZE_AppendFixed(value, x);
    value += ':';
    ZE_AppendFixed(value, y);
    SetTextAttribute(name, value.c_str());
}

void CZEProjElement::SetIntListAttribute(const char* name, int count, const int* values)
{
    std::string value;
    // A null array counts as empty whatever count says. The separator goes before every value but
    // the first: 1, 2, 3 gives "1:2:3".
    for (int i = 0; i < count && values; ++i) {
        if (i)
            value += ':';
        value += std::to_string(values[i]);
    }
    SetTextAttribute(name, value.c_str());
}

void CZEProjElement::SetFloatListValue(int count, const float* values)
{
    std::string value;
    for (int i = 0; i < count && values; ++i) {
        if (i)
            value += ':';
        ZE_AppendFixed(value, values[i]);
    }
    SetTextAttribute("Value", value.c_str());
}

// The VidName is a temporary on the stack; tinyxml2 copies attribute names, so nothing points at
// it after the call.
void CZEProjElement::SetVIDAttribute(int id, int value) { SetIntAttribute(VidName(id).c_str(), value); }

void CZEProjElement::SetVIDFloatAttribute(int id, float value) { SetFloatAttribute(VidName(id).c_str(), value); }

void CZEProjElement::SetVIDFPointAttribute(int id, float x, float y) { SetFPointAttribute(VidName(id).c_str(), x, y); }

void CZEProjElement::SetVIDWideTextAttribute(int id, const VXWChar* text) { SetWideTextAttribute(VidName(id).c_str(), text); }

void CZEProjElement::ToXmlText(CVXWString& out) const
{
    out = CVXWString();
    if (!m_element)
        return;
    // The second argument selects compact output, without line breaks or indentation.
    tinyxml2::XMLPrinter printer(nullptr, true);
    m_element->Accept(&printer);
    out = ZE_FromQString(QString::fromUtf8(printer.CStr()));
}

int CZEProjElement::ConvertPath(int kind, const VXWChar* path, CVXWString& out) const
{
    return m_pOwner ? m_pOwner->ConvertPath(kind, path, out) : 0;
}

std::unique_ptr<CZEProjElement> CZEProjElement::NewElement(const char* name) const
{
    if (!m_element)
        return nullptr;
    // The document owns the new node even while it is unlinked, so dropping the wrapper does not
    // free it.
    tinyxml2::XMLElement* element = m_element->GetDocument()->NewElement(name);
    return element ? std::make_unique<CZEProjElement>(element, m_pOwner) : nullptr;
}

bool CZEProjElement::InsertEndChild(CZEProjElement& child)
{
    return m_element && child.m_element && m_element->InsertEndChild(child.m_element);
}

std::unique_ptr<CZEProjElement> CZEProjElement::InsertNewChild(const char* name)
{
    if (!m_element)
        return nullptr;
    // The child is in the tree before its attributes are written; a writer that may give up
    // halfway needs CZEProjUnitSaver instead.
    tinyxml2::XMLElement* child = m_element->InsertNewChildElement(name);
    return child ? std::make_unique<CZEProjElement>(child, m_pOwner) : nullptr;
}

int CZEProjElement::GetDepth() const
{
    int depth = 0;
    // The walk ends at the document node, which is no element: a root gives 0, its child 1.
    for (const tinyxml2::XMLNode* node = m_element ? m_element->Parent() : nullptr; node && node->ToElement();
         node = node->Parent())
        ++depth;
    return depth;
}

bool CZEProjElement::InsertPrintedChild(const char* name, std::string text)
{
    return InsertPrintedChild(name, CZEXmlTextParts(std::move(text)));
}

bool CZEProjElement::InsertPrintedChild(const char* name, CZEXmlTextParts text)
{
    if (!m_element)
        return false;
    tinyxml2::XMLElement* placeholder = m_element->GetDocument()->NewElement(name);
    // The owner is asked before anything is linked, so a refusal leaves the tree as it was. Once
    // it accepts, the placeholder is linked last to mark where the text will be printed.
    if (m_pOwner && m_pOwner->HoldPrintedElement(placeholder, text)) {
        m_element->InsertEndChild(placeholder);
        return true;
    }
    // The refused placeholder is deleted, otherwise it would stay in the document's memory until
    // the document goes. The text is still whole and is parsed into a real element.
    m_element->GetDocument()->DeleteNode(placeholder);
    return ZE_InsertParsedElement(m_element, text.Text());
}

// --- CZEProjUnitSaver ---

void CZEProjUnitSaver::Finish(int commit)
{
    // Linking comes first because it needs the wrapper that is reset next. Afterwards both
    // pointers are null, so a second Finish does nothing and GetChild() answers null.
    if (m_pChild && commit && m_pParent)
        m_pParent->InsertEndChild(*m_pChild);
    m_pChild.reset();
    m_pParent = nullptr;
}
