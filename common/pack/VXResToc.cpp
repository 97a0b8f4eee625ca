/*
 * Resolves a slash-separated path to an entry by entering one folder per component from the root,
 * with a linear, case-sensitive name scan at each level.
 */
#include "VXResToc.h"

#include <string_view>

namespace vx::pack {

namespace {

bool NameIs(const char* name, std::string_view component)
{
    // An empty component matches nothing, so an empty path or a leading, doubled or trailing slash
    // finds no entry.
    return name && !component.empty() && component == std::string_view(name);
}

const ST_RES_FOLDER* SubFolder(const ST_RES_FOLDER& folder, std::string_view name)
{
    if (!folder.ppFolders)
        return nullptr;
    // The first folder of a given name wins; a later duplicate is never searched.
    for (int32_t i = 0; i < folder.nFolders; ++i) {
        const ST_RES_FOLDER* sub = folder.ppFolders[i];
        if (sub && NameIs(sub->pName, name))
            return sub;
    }
    return nullptr;
}

const ST_RES_ENTRY* Entry(const ST_RES_FOLDER& folder, std::string_view name)
{
    if (!folder.pEntries)
        return nullptr;
    for (int32_t i = 0; i < folder.nEntries; ++i)
        if (NameIs(folder.pEntries[i].pName, name))
            return &folder.pEntries[i];
    return nullptr;
}

} // namespace

const ST_RES_ENTRY* FindEntry(const ST_RES_FOLDER* root, const char* path)
{
    if (!root || !path)
        return nullptr;
    const ST_RES_FOLDER* folder = root;
    std::string_view rest(path);
    // For "f/g" this enters folder "f" and leaves "g" for the entry scan.
    for (size_t slash; (slash = rest.find('/')) != std::string_view::npos;) {
        folder = SubFolder(*folder, rest.substr(0, slash));
        if (!folder)
            return nullptr;
        rest.remove_prefix(slash + 1);
    }
    return Entry(*folder, rest);
}

} // namespace vx::pack
