/*
 * Keeps a list of typed values by key and turns it into attribute text and back. Each setter asks
 * Held for a value of the same kind to overwrite; otherwise Place puts a new one in the key's row
 * or at the end. ToText lets each value append its own name, key and quoted content. FromText
 * clears the list and stores the pairs through the same setters, so a later pair for a key
 * replaces the earlier one, and a text that fails part-way leaves the list empty. Changing the
 * list ends a walk with the cursor.
 */
#include "ZEValueData.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "ZEAttrParser.h"
#include "ZEItemData.h"

namespace {

void AppendFloat(std::string& out, float value)
{
    // The longest finite float needs 47 characters: a sign, 39 digits, the point and 6 decimals.
    // to_chars ignores the locale, so the point is never a comma.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::fixed, 6);
    out.append(buffer, result.ptr);
}

void AppendInt(std::string& out, long long value) { out += std::to_string(value); }

void AppendHead(std::string& out, const char* kind, int key)
{
    // Kind IUID and key 5 give IUID_5 with the equals sign and the opening quote; the caller adds
    // the value and the closing quote.
    out += kind;
    out += '_';
    AppendInt(out, key);
    out += "=\"";
}

// Leading blanks and a sign, then digits up to the first other character;
// 0 without digits; past 32 bits the nearest limit.
int32_t ParseInt(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    // Digits are still passed over once the number is above 2147483648, so it cannot overflow:
    // 99999999999 stops at 9999999999 and is then limited to 2147483647.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (value <= INT_MAX + 1LL)
            value = value * 10 + (text[i] - '0');
    value = negative ? -value : value;
    return int32_t(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

// Leading blanks skipped; a C-locale decimal number; 0 without one.
float ParseFloat(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    // from_chars accepts a minus but not a plus, so the plus is skipped here.
    if (i < text.size() && text[i] == '+')
        ++i;
    double value = 0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return text.find('-') == std::string_view::npos ? 3.402823466e38f : -3.402823466e38f;
    if (result.ec != std::errc())
        return 0;
    return float(value);
}

// The two halves at the first ':' (the second empty without one).
std::pair<std::string_view, std::string_view> Split(std::string_view text)
{
    // 10:20 splits into 10 and 20; a lone 10 leaves the second half empty, which both parsers read
    // as 0. The halves are views into text and hold no copy.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

} // namespace

// --- Value texts ---

template <class T, int Type>
void CZEPlainValue<T, Type>::AppendText(std::string& out) const
{
    if constexpr (Type == ZE_VALUE_BYTE) {
        AppendHead(out, "BUID", m_nKey);
        AppendInt(out, m_value);
    } else if constexpr (Type == ZE_VALUE_INT) {
        AppendHead(out, "IUID", m_nKey);
        AppendInt(out, m_value);
    } else if constexpr (Type == ZE_VALUE_FLOAT) {
        AppendHead(out, "FUID", m_nKey);
        AppendFloat(out, m_value);
    } else if constexpr (Type == ZE_VALUE_POINT || Type == ZE_VALUE_SIZE) {
        AppendHead(out, Type == ZE_VALUE_POINT ? "PTUID" : "SZUID", m_nKey);
        AppendInt(out, m_value.a);
        out += ':';
        AppendInt(out, m_value.b);
    } else {
        AppendHead(out, Type == ZE_VALUE_FPOINT ? "FPTUID" : "FSZUID", m_nKey);
        AppendFloat(out, m_value.a);
        out += ':';
        AppendFloat(out, m_value.b);
    }
    out += "\" ";
}

// The template's body is visible only here, so a kind used elsewhere must be instantiated in this
// list or it fails to link.
template class CZEPlainValue<uint8_t, ZE_VALUE_BYTE>;
template class CZEPlainValue<int32_t, ZE_VALUE_INT>;
template class CZEPlainValue<float, ZE_VALUE_FLOAT>;
template class CZEPlainValue<SZE_INT_PAIR, ZE_VALUE_POINT>;
template class CZEPlainValue<SZE_FLOAT_PAIR, ZE_VALUE_FPOINT>;
template class CZEPlainValue<SZE_INT_PAIR, ZE_VALUE_SIZE>;
template class CZEPlainValue<SZE_FLOAT_PAIR, ZE_VALUE_FSIZE>;

void CZEOBJPTRValue::AppendText(std::string& out) const
{
    AppendHead(out, "OPTRUID", m_nKey);
    out += "\" ";
}

void CZESOPTRValue::Free()
{
    // The mark tells how the block was allocated: 1 is a string made with new, anything else is
    // memory for free. A wrong mark would release it the wrong way.
    if (m_nMark == 1)
        delete static_cast<CVXWString*>(m_pPointer);
    else
        std::free(m_pPointer);
    m_pPointer = nullptr;
}

void CZESOPTRValue::SetValue(const void* value)
{
    // The value takes ownership, so the pointer it already holds must not be passed in: Free would
    // release it first.
    Free();
    m_pPointer = const_cast<void*>(value);
}

void CZESOPTRValue::AppendText(std::string& out) const
{
    AppendHead(out, m_nMark == 1 ? "SOSTRUID" : "SOUKUID", m_nKey);
    // The text a"b goes out as a\"b. Bytes of a multi-byte UTF-8 character are all above 127, so
    // testing byte by byte cannot split one.
    if (const CVXWString* text = GetString())
        for (char c : ZE_ToUtf8(text->GetString())) {
            // Escaped so that a quote inside never ends the value early.
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
    out += "\" ";
}

// --- The list ---

void CZEValueData::RemoveAll()
{
    // A borrowed list only lets go of its pointers, as the values belong to another; afterwards
    // the list owns what is added.
    if (m_bBorrowed) {
        m_values.RemoveAll();
        m_bBorrowed = false;
    } else if (!m_values.IsEmpty()) {
        for (CZETypeValue* value : m_values)
            delete value;
        m_values.RemoveAll();
    }
    m_nCursor = -1;
    m_pCursor = nullptr;
}

void CZEValueData::Adopt(CZETypeValue* value)
{
    m_nCursor = -1;
    m_pCursor = nullptr;
    if (value)
        m_values.Add(value);
}

int CZEValueData::MoveNext()
{
    if (m_nCursor == -1)
        return 0;
    // With two values a cursor of 0 moves to 1 and answers 1; the next call reaches 2, resets to
    // -1 and answers 0.
    if (++m_nCursor < m_values.GetCount()) {
        m_pCursor = m_values[m_nCursor];
        return 1;
    }
    m_nCursor = -1;
    m_pCursor = nullptr;
    return 0;
}

CZETypeValue* CZEValueData::Find(int key) const
{
    for (CZETypeValue* value : m_values)
        if (value->m_nKey == key)
            return value;
    return nullptr;
}

// A key holds one value, of the kind it was last set as: writing through a
// held value of another kind would take the new value for one of the held
// kind (a text block freed as an int's address, an int read as a pointer),
// as a stored text naming one key twice, as an int and as a text, did.
CZETypeValue* CZEValueData::Held(int key, int type, int mark)
{
    m_nCursor = -1;
    m_pCursor = nullptr;
    CZETypeValue* held = Find(key);
    if (!held || held->GetType() != type)
        return nullptr;
    // The cast holds only because a mark of 0 or more is passed with ZE_VALUE_SOPTR alone.
    if (mark >= 0 && static_cast<CZESOPTRValue*>(held)->m_nMark != mark)
        return nullptr;
    return held;
}

void CZEValueData::Place(CZETypeValue* value)
{
    for (int i = 0; i < m_values.GetCount(); ++i) {
        if (m_values[i]->m_nKey == value->m_nKey) {
            if (!m_bBorrowed)
                delete m_values[i];
            // Replacing in place keeps the value's position, and so the order of the text.
            m_values[i] = value;
            return;
        }
    }
    m_values.Add(value);
}

template <class V, class T>
void CZEValueData::Set(int key, const T& value)
{
    if (CZETypeValue* held = Held(key, V::kType))
        held->SetValue(&value);
    else
        Place(new V(key, value));
}

void CZEValueData::SetByte(int key, uint8_t value) { Set<CZEBYTEValue>(key, value); }
void CZEValueData::SetInt(int key, int32_t value) { Set<CZEINTValue>(key, value); }
void CZEValueData::SetFloat(int key, float value) { Set<CZEFLOATValue>(key, value); }
void CZEValueData::SetPoint(int key, const int32_t v[2]) { Set<CZEPOINTValue>(key, SZE_INT_PAIR {v[0], v[1]}); }
void CZEValueData::SetSize(int key, const int32_t v[2]) { Set<CZESIZEValue>(key, SZE_INT_PAIR {v[0], v[1]}); }
void CZEValueData::SetFPoint(int key, const float v[2]) { Set<CZEFPOINTValue>(key, SZE_FLOAT_PAIR {v[0], v[1]}); }
void CZEValueData::SetFSize(int key, const float v[2]) { Set<CZEFSIZEValue>(key, SZE_FLOAT_PAIR {v[0], v[1]}); }

void CZEValueData::SetObjectRef(int key, CQFObject* object)
{
    if (CZETypeValue* held = Held(key, ZE_VALUE_OBJPTR))
        held->SetValue(object);
    else
        Place(new CZEOBJPTRValue(key, object));
}

// Takes over text, which must come from new, since mark 1 makes Free delete it as a CVXWString.
void CZEValueData::SetObjectString(int key, CVXWString* text)
{
    if (CZETypeValue* held = Held(key, ZE_VALUE_SOPTR, 1))
        held->SetValue(text);
    else
        Place(new CZESOPTRValue(key, text, 1));
}

bool CZEValueData::ToText(std::string& out) const
{
    out.clear();
    if (m_values.IsEmpty())
        return false;
    // An int 7 under key 3 and a point 10:20 under key 4 give IUID_3="7" PTUID_4="10:20" with a
    // blank after each.
    for (const CZETypeValue* value : m_values)
        value->AppendText(out);
    return true;
}

bool CZEValueData::FromText(const char* text)
{
    RemoveAll();
    if (!text)
        return false;
    CZEAttrParser parser(text);
    parser.SetBackslashEscapes(true);
    // No first pair counts as success with an empty list.
    if (!parser.Next())
        return true;
    do {
        const std::string& name = parser.GetName();
        const size_t underscore = name.find('_');
        if (underscore == std::string::npos) {
            RemoveAll();
            return false;
        }
        // The views made here point into the parser's strings, so they are used up before Next
        // runs again.
        const std::string_view kind(name.data(), underscore);
        const int key = ParseInt(std::string_view(name).substr(underscore + 1));
        const std::string& value = parser.GetValue();
        const auto [first, second] = Split(value);
        if (kind == "BUID") {
            // A byte wraps instead of stopping at its limit: 300 becomes 44 and -1 becomes 255.
            SetByte(key, uint8_t(uint32_t(ParseInt(value)) & 0xFF));
        } else if (kind == "IUID") {
            SetInt(key, ParseInt(value));
        } else if (kind == "FUID") {
            SetFloat(key, ParseFloat(value));
        } else if (kind == "PTUID" || kind == "SZUID") {
            const int32_t pair[2] = {ParseInt(first), ParseInt(second)};
            kind == "PTUID" ? SetPoint(key, pair) : SetSize(key, pair);
        } else if (kind == "FPTUID" || kind == "FSZUID") {
            const float pair[2] = {ParseFloat(first), ParseFloat(second)};
            kind == "FPTUID" ? SetFPoint(key, pair) : SetFSize(key, pair);
        } else if (kind == "SOSTRUID") {
            SetObjectString(key, new CVXWString(ZE_FromUtf8(value.c_str())));
        } else {
            RemoveAll();
            return false;
        }
    } while (parser.Next());
    // A pair that cannot be read in the middle fails the whole text.
    if (!parser.AtEnd()) {
        RemoveAll();
        return false;
    }
    return true;
}
