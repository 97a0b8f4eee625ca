// Helpers the effect-language tests share: token texts, error lists and
// parser texts as std::string.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VXErrorData.h"
#include "VXGLTokenStream.h"
#include "VXGPCToken.h"
#include "VXString.h"

namespace vxtest {

inline std::string Text(const CVXGPStrLexer& slice)
{
    return slice.Length() ? std::string(slice.m_pStr, size_t(slice.Length())) : std::string();
}

inline std::string Text(const CVXString& text)
{
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

// The texts of the tokens up to the end token, solid ones only when asked,
// separated by single spaces.
inline std::string Join(const CVXGPTokenArray& tokens, bool solidOnly = true)
{
    std::string joined;
    for (const CVXGPCToken& token : tokens) {
        if (token.IsEnd())
            break;
        if (solidOnly && token.IsBlank())
            continue;
        if (!joined.empty())
            joined += ' ';
        joined += Text(token.m_text);
    }
    return joined;
}

// "line:column message" per recorded error.
inline std::vector<std::string> Errors(const CVXErrorData* errors)
{
    std::vector<std::string> list;
    for (int i = 0; errors && i < errors->GetCount(); ++i) {
        const SVX_ERR_DATA* entry = errors->GetAt(i);
        list.push_back(std::to_string(entry->nLine) + ":" + std::to_string(entry->nColumn) + " " +
                       (entry->pMessage ? entry->pMessage : ""));
    }
    return list;
}

// The messages alone.
inline std::vector<std::string> Messages(const CVXErrorData* errors)
{
    std::vector<std::string> list;
    for (int i = 0; errors && i < errors->GetCount(); ++i) {
        const SVX_ERR_DATA* entry = errors->GetAt(i);
        list.emplace_back(entry->pMessage ? entry->pMessage : "");
    }
    return list;
}

// A copy of text in a block of exactly its length, with no zero behind it,
// so a reader that runs past the length is caught by the address sanitizer.
inline std::unique_ptr<char[]> Unterminated(const std::string& text)
{
    std::unique_ptr<char[]> copy(new char[text.size() ? text.size() : 1]);
    text.copy(copy.get(), text.size());
    return copy;
}

} // namespace vxtest
