/*
 * Reads the file's time and size from disk at each call and hashes them with the path, so an
 * edited or replaced file normally gets a new key.
 */
#include "ZEMediaFileKey.h"

#include <sys/stat.h>

#include <string>

#include "ZEQtText.h"

uint32_t ZE_MediaFileKey(const VXWChar* path)
{
    if (!path || !*path)
        return 0;
    const std::string utf8 = ZE_ToUtf8(path);
    struct stat st {};
    if (::stat(utf8.c_str(), &st) != 0)
        return 0;
    const std::string text = utf8 + "_" + std::to_string(int64_t(st.st_mtime)) + "_" + std::to_string(int64_t(st.st_size));
    uint32_t key = 5381;
    for (char byte : text)
        key = key * 33u + uint32_t(int32_t(static_cast<signed char>(byte)));
    return key;
}
