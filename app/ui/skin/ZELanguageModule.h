// CZELanguageModule: one language's user-interface texts by string id, read
// from its resource file "ZERes<KOR|JPN|ENU>.txt" in the data folder (the
// stand-in for a resource-only library). The file is UTF-8: a first line
// "ZERes<TAB>1<TAB><code>", then one "<id><TAB><text>" per line, where the
// text may hold \n, \t and \\; blank lines and lines starting with '#' are
// skipped. Owned by CZEUIResources; immutable once loaded, so any thread may
// read it.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "VXWString.h"

class CZELanguageModule {
public:
    // The file's module; null (logged) when it cannot be read or its first
    // line is not the header of the version this program reads. A bad line
    // is logged with its number and skipped; of a repeated id the first text
    // stays.
    static std::unique_ptr<CZELanguageModule> Load(const std::string& path);

    // The text of id; false when the module has none.
    bool FindText(int id, CVXWString& text) const;
    const std::string& GetPath() const { return m_path; }
    const std::string& GetCode() const { return m_code; }
    size_t GetTextCount() const { return m_texts.size(); }

private:
    std::string m_path;
    std::string m_code;
    std::unordered_map<int, std::u16string> m_texts;
};
