// The one way the program replaces a file: the bytes go to a new temporary
// file in the same folder, are flushed to the disk and renamed over the old
// file, so a crash or a full disk never leaves a half-written file in place
// of a good one. The temporary file is named ".<name>.vxtmp-<pid>-XXXXXX":
// one a killed writer left behind is known by its name and removed by the
// next start (RemoveStaleTempFiles). Free functions; any thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vx {

// Writes bytes to path (UTF-8), creating missing folders with mode 0700. A
// file that is replaced keeps its permission bits; a new one is 0600.
// True when the new content is in place; on failure the old file is untouched
// and no temporary file stays behind.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);

// Removes from folder the temporary files of writers that no longer run
// (their process is gone, or its number now runs another program or started
// after the file was written); a running process whose program cannot be
// told keeps its file. Answers how many went.
int RemoveStaleTempFiles(const std::string& folder);

// True when name is a temporary file name of WriteFileAtomic.
bool IsAtomicTempName(std::string_view name);

// A new name beside path of the same form (".<name>.vxtmp-<pid>-" and six
// random letters or digits), for another temporary file of this process
// that the next start is to remove once the process is gone.
std::string NewTempPath(const std::string& path);

// Tests only: runs after the temporary file is written and flushed, before
// the rename (temporary path, target path). Null removes it.
void SetAtomicWriteHookForTests(std::function<void(const std::string& temp, const std::string& path)> hook);

} // namespace vx
