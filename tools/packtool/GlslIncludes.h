// Expanding `#include "lib/name.glsl"` lines of GLSL sources at pack time.
// GLSL has no include of its own, and the chain joins every node's source
// into one program, so shared helpers are pasted into each source that asks
// for them; a file pasted once into a source is not pasted again.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vxpack {

// True for the entry kinds that are GLSL sources (.frag, .vert, .comp, .glsl).
bool IsGlslSource(const std::filesystem::path& entry);

// Replaces each line `#include "path"` of source (leading blanks allowed)
// with the file root/path, itself expanded, and a `#line` back to the next
// line of the includer. name (the entry's path) heads messages. false with a message for a missing file, a path that
// leaves root, or an include cycle.
bool ExpandGlslIncludes(std::string& source, const std::filesystem::path& root, const std::string& name,
                        std::string& error);
// The same with roots searched in order: path is the first root's that holds
// it (the source folder, then a folder the build writes helpers into).
bool ExpandGlslIncludes(std::string& source, const std::vector<std::filesystem::path>& roots,
                        const std::string& name, std::string& error);

} // namespace vxpack
