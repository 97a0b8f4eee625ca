// PackTree: the table of contents of one pack as vxpack builds it, before it
// becomes C++ source: folders and entries sorted by name (byte order), each
// entry with its block's place in the pack file. Plain values; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "PackList.h"

namespace vxpack {

struct PackEntry {
    std::string name; // without folder
    std::string path; // full path below the root
    uint32_t offset = 0;
    uint32_t packedSize = 0;
    uint32_t unpackedSize = 0;
    int32_t kind = 0;
};

struct PackFolder {
    std::string name;
    std::vector<PackFolder> folders;
    std::vector<PackEntry> entries;
};

// The folders and entries list names below a root of that name, sorted;
// every size is 0 until the entries are packed.
PackFolder MakeTree(const PackList& list, const std::string& rootName);

// Folders including the root; entries in the whole tree.
int CountFolders(const PackFolder& folder);
int CountEntries(const PackFolder& folder);

// Every entry of the tree in sorted full-path order: the order of the blocks.
std::vector<PackEntry*> EntriesByPath(PackFolder& root);

// 1 (picture) for the picture file extensions, else 2 (text).
int32_t KindOf(std::string_view name);

} // namespace vxpack
