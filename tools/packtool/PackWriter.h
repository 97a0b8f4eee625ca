// Writing a pack file: each entry whose source exists becomes one raw LZ4
// block (LZ4_compress_HC), back to back from offset 0 in sorted full-path
// order; entries without a source leave the table. Free functions; one thread.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "PackTree.h"

namespace vxpack {

struct PackReport {
    int packed = 0;
    std::vector<std::string> missing; // entry paths without a source file
    uint64_t bytes = 0;               // size of the pack file
};

// Where an entry's source file is looked for: the first root that holds it
// (a source folder, then a folder the build draws into). With glslRoot set,
// GLSL entries have their `#include` lines expanded from below it, or where
// it lacks the file, from below the other roots.
struct PackSources {
    std::vector<std::filesystem::path> roots;
    std::filesystem::path glslRoot;
};

// Packs tree's entries from the files below sources into datFile, replacing
// it whole, and fills in their offsets and sizes; entries without a source
// file are removed from tree. false with a message for an empty or unreadable
// source, a pack that would reach 2 GiB, or a failed write.
bool WritePack(PackFolder& tree, const std::filesystem::path& sources, const std::filesystem::path& datFile,
               int level, PackReport& report, std::string& error);
bool WritePack(PackFolder& tree, const PackSources& sources, const std::filesystem::path& datFile, int level,
               PackReport& report, std::string& error);

// Writes bytes to a temporary file beside file and renames it over file, so
// an interrupted build never leaves half a file behind.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);

} // namespace vxpack
