/*
 * Lists the regular files of one folder, picks a target size from the free disk space and deletes
 * oldest first until the total reaches it. Held files are skipped but still count in the total, so
 * the folder can end above the target.
 */
#include "ZEProxyTrim.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr int64_t kLowFreeMB = 10241, kFolderLimitMB = 10241, kKeepBytes = 5368709120LL;
}

int ZE_TrimProxyFolder(const SZE_PROXY_TRIM& trim)
{
    struct File {
        fs::path path;
        int64_t size;
        fs::file_time_type time;
    };
    std::vector<File> files;
    int64_t total = 0;
    std::error_code error;
    for (fs::directory_iterator it(trim.folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code e;
        if (!it->is_regular_file(e) || e)
            continue;
        const int64_t size = int64_t(it->file_size(e));
        const fs::file_time_type time = it->last_write_time(e);
        if (e)
            continue;
        files.push_back({it->path(), size, time});
        total += size;
    }
    int64_t target = 0;
    // Low space leaves the target at 0. Otherwise the total is shifted from bytes to whole MB:
    // 10240 MB returns here, 10241 MB is trimmed to 5368709120 bytes.
    if (trim.freeMB >= kLowFreeMB) {
        if ((total >> 20) < kFolderLimitMB)
            return 0;
        target = kKeepBytes;
    }
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.time < b.time; });
    int deleted = 0;
    for (const File& file : files) {
        if (total <= target || (trim.stop && *trim.stop))
            break;
        if (trim.held && trim.held(file.path.filename().string()))
            continue;
        std::error_code e;
        // Only a file really removed lowers the total; after a failed removal the next file is
        // tried.
        if (fs::remove(file.path, e)) {
            total -= file.size;
            ++deleted;
        }
    }
    return deleted;
}
