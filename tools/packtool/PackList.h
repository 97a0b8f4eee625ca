// PackList: the entry paths of one resource pack as its list file names
// them, one path a line ("effects/art/halftone.frag"). A line ending in '/'
// names a folder that stays in the table even without entries; '#' starts a
// comment line. Plain value; one thread.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vxpack {

struct PackList {
    std::vector<std::string> entries; // in list order
    std::vector<std::string> folders; // without their trailing '/'
};

// Fills list from the text of a list file; false with a message naming the
// line for a path that is empty in any component, holds "." or "..", a
// control character or a leading '/', or that repeats or crosses another.
bool ParsePackList(std::string_view text, PackList& list, std::string& error);
bool ReadPackList(const std::filesystem::path& file, PackList& list, std::string& error);

} // namespace vxpack
