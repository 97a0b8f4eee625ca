/*
 * Grows a tree of folders and entries from the flat paths of a PackList, then sorts each level by
 * name. Paths are walked component by component, and folders are made when first met. The counting
 * functions and EntriesByPath walk the finished tree recursively. References and pointers into the
 * tree point into its vectors, so they hold only while no folder or entry is added, removed or
 * sorted.
 */
#include "PackTree.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "VXResToc.h"

namespace vxpack {

namespace {

PackFolder& SubFolder(PackFolder& folder, std::string_view name)
{
    // The linear search keeps each name to one folder, however many paths run through it. Adding a
    // folder may move its siblings, so use the result before adding another beside it.
    for (PackFolder& sub : folder.folders)
        if (sub.name == name)
            return sub;
    folder.folders.push_back(PackFolder{std::string(name), {}, {}});
    return folder.folders.back();
}

// The folder holding path's last component, made as needed; the rest of path
// is left in name.
PackFolder& FolderOf(PackFolder& root, std::string_view path, std::string_view& name)
{
    // For "effects/art/halftone.frag" this goes down through effects to art and leaves
    // "halftone.frag" in name, a view into path that lives no longer than path does.
    PackFolder* folder = &root;
    for (size_t slash; (slash = path.find('/')) != std::string_view::npos;) {
        folder = &SubFolder(*folder, path.substr(0, slash));
        path.remove_prefix(slash + 1);
    }
    name = path;
    return *folder;
}

void SortTree(PackFolder& folder)
{
    std::sort(folder.folders.begin(), folder.folders.end(),
              [](const PackFolder& a, const PackFolder& b) { return a.name < b.name; });
    std::sort(folder.entries.begin(), folder.entries.end(),
              [](const PackEntry& a, const PackEntry& b) { return a.name < b.name; });
    // The recursion comes after the sort, when the subfolders have reached their final places.
    for (PackFolder& sub : folder.folders)
        SortTree(sub);
}

void CollectEntries(PackFolder& folder, std::vector<PackEntry*>& out)
{
    for (PackEntry& entry : folder.entries)
        out.push_back(&entry);
    for (PackFolder& sub : folder.folders)
        CollectEntries(sub, out);
}

} // namespace

PackFolder MakeTree(const PackList& list, const std::string& rootName)
{
    PackFolder root{rootName, {}, {}};
    std::string_view name;
    for (const std::string& folder : list.folders)
        SubFolder(FolderOf(root, folder, name), name);
    for (const std::string& path : list.entries) {
        PackFolder& folder = FolderOf(root, path, name);
        // Offset and sizes start at 0 and are filled in by packing; the kind is settled here from
        // the file name.
        folder.entries.push_back(PackEntry{std::string(name), path, 0, 0, 0, KindOf(name)});
    }
    SortTree(root);
    return root;
}

int CountFolders(const PackFolder& folder)
{
    // The folder counts itself, so a tree with nothing below its root gives 1.
    int count = 1;
    for (const PackFolder& sub : folder.folders)
        count += CountFolders(sub);
    return count;
}

int CountEntries(const PackFolder& folder)
{
    int count = static_cast<int>(folder.entries.size());
    for (const PackFolder& sub : folder.folders)
        count += CountEntries(sub);
    return count;
}

std::vector<PackEntry*> EntriesByPath(PackFolder& root)
{
    std::vector<PackEntry*> entries;
    CollectEntries(root, entries);
    // The walk meets a folder's own entries before its subfolders, so "b.frag" is collected ahead
    // of "a/x.frag"; sorting by full path puts "a/x.frag" first.
    std::sort(entries.begin(), entries.end(), [](const PackEntry* a, const PackEntry* b) { return a->path < b->path; });
    return entries;
}

int32_t KindOf(std::string_view name)
{
    static constexpr std::array<std::string_view, 6> kPictures = {".png", ".jpg", ".jpeg", ".gif", ".bmp", ".webp"};
    // The last dot decides, and case does not matter: "Photo.PNG" is a picture, "a.png.txt" and a
    // name without a dot are text.
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return EVX_RES_KIND_TEXT;
    std::string extension(name.substr(dot));
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::find(kPictures.begin(), kPictures.end(), extension) != kPictures.end() ? EVX_RES_KIND_PICTURE
                                                                                   : EVX_RES_KIND_TEXT;
}

} // namespace vxpack
