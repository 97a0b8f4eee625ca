// The one way the program replaces a file: the bytes go to a new temporary
// file in the same folder, are flushed to the disk and renamed over the old
// file, so a crash or a full disk never leaves a half-written file in place
// of a good one. Free function; any thread.
#pragma once

#include <string>
#include <string_view>

namespace vx {

// Writes bytes to path (UTF-8), creating missing folders with mode 0700.
// True when the new content is in place; on failure the old file is untouched
// and no temporary file stays behind.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);

} // namespace vx
