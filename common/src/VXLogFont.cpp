/*
 * Implements a font description of name, height and style bits with a cached hash. Setters return
 * 1 and rehash only on a change, while SetValue() merges a partial record and rehashes once at the
 * end. A float value can turn the font into an extension object.
 */
#include "VXLogFont.h"

#include <new>
#include <string_view>

#include "VXLogObjValue.h"
#include "VXXValue.h"

namespace {

// SetValue() cuts both of the record's masks to these bits, so other style bits keep their value.
constexpr uint8_t kStyleBits = EVX_FONT_ITALIC | EVX_FONT_BOLD | EVX_FONT_UNDERLINE;

} // namespace

CVXLogFont::CVXLogFont(const CVXLogObjFlag* flags) : CVXLogObject(flags) {}

CVXLogFont::CVXLogFont(const VXWChar* name, uint8_t style, int32_t height, const CVXLogObjFlag* flags)
    : CVXLogObject(flags), m_nStyle(style), m_nHeight(height), m_strName(name)
{
    MakeHashCode();
}

int CVXLogFont::IsEmpty() const { return m_nHeight == 0 ? 1 : 0; }

int CVXLogFont::IsSupportExtLog(CVXXValue* value) const
{
    return value && value->GetType() == EVX_VALUE_FLOAT ? 1 : 0;
}

CVXLogObject* CVXLogFont::Clone() const { return new (std::nothrow) CVXLogFont(*this); }

CVXExtLogObject* CVXLogFont::GetExtLogObject(CVXXValue* value) { return CreateExtLogObject(value, EVX_VALUE_FLOAT); }

const VXWChar* CVXLogFont::GetName() const { return m_strName.IsEmpty() ? nullptr : m_strName.GetString(); }

int CVXLogFont::SetName(const VXWChar* name)
{
    if (!name)
        return 0;
    // A font that has no name yet skips this comparison, so setting even an empty name then
    // returns 1.
    if (!m_strName.IsEmpty() && std::u16string_view(name) ==
                                    std::u16string_view(m_strName.GetString(), size_t(m_strName.GetLength())))
        return 0;
    m_strName.SetString(name);
    MakeHashCode();
    return 1;
}

int CVXLogFont::SetStyle(uint8_t style)
{
    if (style == m_nStyle)
        return 0;
    m_nStyle = style;
    MakeHashCode();
    return 1;
}

int CVXLogFont::SetHeight(int32_t height)
{
    if (height == m_nHeight)
        return 0;
    m_nHeight = height;
    MakeHashCode();
    return 1;
}

// The name's code units follow the text behind its last ':'.
uint32_t CVXLogFont::GetHashCodeEx(const CVXLogObjFlag& flags, const VXWChar* name, int32_t height, uint8_t style)
{
    // Without a name the hash is 0, whatever the height and style are.
    if (!name || !*name)
        return 0;
    return HashText(name, u"%d:%d:%d:%d:", int(kObjType), int(flags.Get()), height, int(style));
}

void CVXLogFont::SetValue(CVXLogObjValue* value)
{
    const auto* record = dynamic_cast<const CVXLogFontValue*>(value);
    if (!record)
        return;
    if (const VXWChar* name = record->GetName())
        m_strName.SetString(name);
    if (const int32_t* height = record->GetHeight())
        m_nHeight = *height;
    // A bit both switched on and off is switched on.
    const uint8_t on = record->GetEnableBits() & kStyleBits;
    // With an italic font, a record that enables bold and disables bold and italic gives on = bold
    // and off = italic, so the result is bold alone.
    const uint8_t off = record->GetDisableBits() & kStyleBits & ~on;
    m_nStyle = uint8_t((m_nStyle & ~off) | on);
    MakeHashCode();
}

void CVXLogFont::Reset()
{
    // The base sets the hash to 0, which is also what MakeHashCode() gives for an empty name, so
    // no rehash is needed below.
    CVXLogObject::Reset();
    m_nStyle = 0;
    m_nHeight = 0;
    m_strName.Empty();
}

void CVXLogFont::MakeHashCode() { m_nHashCode = GetHashCodeEx(m_flag, GetName(), m_nHeight, m_nStyle); }
