// Texts as the windows of the program's libraries each made them alike: a
// resource text, a string's characters, a search's lower case and a literal
// as UTF-16. One definition, so that a
// library's sources also compile in one unity batch; a source takes them
// with a using-declaration (using zeui::Text).
#pragma once

#include <string>

#include <QString>

#include "ZEUIResources.h"

namespace zeui {

// The resource text of <id> up to its first null; empty when it is missing.
inline std::u16string Text(int id)
{
    const CVXWString text = ZE_GetResText(id);
    return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
}

// The characters of <text>; an empty text for a null one.
inline const char16_t* Chars(const CVXWString& text) { return text.GetString() ? text.GetString() : u""; }

// <text> in lower case, for a search; a null string for a null text.
inline QString Lower(const VXWChar* text) { return text ? QString::fromUtf16(text).toLower() : QString(); }

// A literal's characters, each widened as it is.
inline std::u16string Ascii(const char* text) { return std::u16string(text, text + std::char_traits<char>::length(text)); }

} // namespace zeui
