/*
 * Wraps a few POSIX and standard library file calls, turning the program's UTF-16 paths into UTF-8
 * first. Failures come back as false or an empty text, never as an exception from the move itself.
 */
#include "ZEFileUtil.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "VXLog.h"
#include "VXPathFunc.h"
#include "VXString.h"
#include "ZEQtText.h"

bool ZE_FileExists(const VXWChar* path)
{
    if (!path)
        return false;
    struct stat info;
    // stat follows links, so a link whose target is gone counts as missing.
    return stat(ZE_ToUtf8(path).c_str(), &info) == 0;
}

bool ZE_ReplaceFile(const VXWChar* existing, const VXWChar* target)
{
    if (!existing || !target)
        return false;
    const std::filesystem::path from(ZE_ToUtf8(existing)), to(ZE_ToUtf8(target));
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error == std::errc::cross_device_link) {
        // Another file system: copy over the target, then remove the source.
        error.clear();
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
        // The source goes only after a complete copy; a failed removal also makes the answer
        // false.
        if (!error)
            std::filesystem::remove(from, error);
    }
    if (error)
        VXI_LogOut(EVX_LOG_ERROR, "ZE_ReplaceFile: %s -> %s: %s", from.c_str(), to.c_str(), error.message().c_str());
    return !error;
}

void ZE_GetModuleFolder(CVXWString& folder)
{
    CVXString path;
    VXI_GetWorkingPath(path, 1);
    folder = ZE_FromQString(QString::fromUtf8(path.GetString() ? path.GetString() : ""));
}

bool ZE_CanWriteFolder(const VXWChar* folder)
{
    if (!folder || !*folder)
        return false;
    std::string path = ZE_ToUtf8(folder);
    // Trailing slashes are cut before one is added, so "/tmp//" gives "/tmp/", while the root
    // stays "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (path != "/")
        path += '/';
    path += "QORVANTELTEMP.temp";
    // O_EXCL refuses an existing name, so a file already there is neither overwritten nor removed.
    const int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    close(fd);
    unlink(path.c_str());
    return true;
}
