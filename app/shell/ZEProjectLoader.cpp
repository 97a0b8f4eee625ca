/*
 * Opens a project document and answers questions on it before its sections are read. Open has to
 * succeed first: it sets the document, the root and the project's folder, and the resolution and
 * media checks rely on these.
 */
#include "ZEProjectLoader.h"

#include <cstdio>

#include "ZEFileUtil.h"
#include "ZEPaths.h"
#include "ZEVersion.h"

bool ZE_IsOldProjectVersion(const char* version)
{
    static constexpr int kLastOld[4] = {1, 0, 0, 3};
    int numbers[4];
    if (!ZE_ParseVersionText(version, numbers))
        return false;
    for (int i = 0; i < 4; ++i)
        if (numbers[i] > kLastOld[i])
            return false;
    return true;
}

bool CZEProjectLoader::Open(const VXWChar* path)
{
    // The root wraps an element of the old document, so it goes before that document is replaced.
    m_root.reset();
    m_doc = path && *path ? ZE_NewDoc(ZE_DOC_PROJECT) : nullptr;
    if (!m_doc || !m_doc->LoadFile(path) || !m_doc->GetRoot()) {
        m_doc.reset();
        return false;
    }
    m_root = std::make_unique<CZEProjElement>(m_doc->GetRoot());
    ZE_GetFolderOfPath(m_folder, path, true);
    return true;
}

bool CZEProjectLoader::GetResolution(int& width, int& height) const
{
    const char* text = m_root ? m_root->GetAttribute("Resolution") : nullptr;
    // "1920:1080" fills both; "1920" alone sets width yet returns false.
    return text && std::sscanf(text, "%d:%d", &width, &height) == 2;
}

bool CZEProjectLoader::CheckMedia(const CZEProjElement& section, std::vector<CVXWString>& missing) const
{
    // Entries already in the list don't count against this section.
    const size_t before = missing.size();
    auto check = [&](const CZEProjElement& element) {
        CVXWString path = element.GetWideTextAttribute("Path");
        if (path.IsEmpty())
            return false;
        if (IsRelative()) {
            CVXWString full = m_folder;
            full += path;
            path = full;
        }
        if (!ZE_FileExists(path.GetString()))
            missing.push_back(path);
        // True means a path was present, even if its file is missing, so the caller doesn't try
        // the unit array.
        return true;
    };
    auto clip = section.FirstChildElement();
    for (bool more = clip != nullptr; more; more = clip->NextSiblingElement()) {
        if (!clip->IsNamed("CRClip") || check(*clip))
            continue;
        auto unit = clip->FirstChildElement();
        if (unit && unit->IsNamed("CRCUnitArr"))
            check(*unit);
    }
    return missing.size() == before;
}
