/*
 * Builds the program and data folder paths, sorts files into media types by their extension, and
 * wraps a few file system calls. The folder queries start from vx::ProgramFolder, whose answer
 * ends in '/' or is empty. The path-based extension functions share ExtensionDot, and the dump
 * functions all end in VXI_DumpDataFileEx. Narrow string results leave through SetString, and no
 * state is kept here between calls.
 */
#include "VXPathFunc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "VXLog.h"
#include "VXProgramFolder.h"
#include "VXStrData.h"
#include "VXString.h"
#include "VXUtfConv.h"

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The last dot of the path's last element, or null.
const char* ExtensionDot(const char* path)
{
    const char* dot = nullptr;
    for (const char* p = path; *p; ++p) {
        // A separator forgets dots seen in folder names: "a.b/c" has no extension, "a.tar.gz"
        // yields ".gz", and a name such as ".rc" counts as all extension.
        if (IsSeparator(*p))
            dot = nullptr;
        else if (*p == '.')
            dot = p;
    }
    return dot;
}

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c; }

// Only text is folded, so upper must already be in capitals; letters outside ASCII have to match
// byte for byte.
bool EqualsNoCase(const char* text, const char* upper)
{
    for (; *text && *upper; ++text, ++upper)
        if (UpperAscii(*text) != *upper)
            return false;
    // Equal only when both ended together: "JP" against "JPG" stops with 'G' left over and is
    // refused.
    return *text == *upper;
}

std::string WorkingPath(int keepSeparator)
{
    std::string path = vx::ProgramFolder();
    // The folder ends in '/', so dropping one character turns "/opt/app/" into "/opt/app"; the
    // empty check keeps pop_back legal when no folder was found.
    if (!keepSeparator && !path.empty())
        path.pop_back();
    return path;
}

void SetString(CVXString& target, const std::string& text)
{
    // An empty text empties the string but keeps a buffer it already has.
    if (text.empty())
        target.Empty();
    else
        target.SetString(text.data(), int(text.size()));
}

} // namespace

void VXI_GetWorkingPath(CVXString& path, int keepSeparator) { SetString(path, WorkingPath(keepSeparator)); }

void VXI_GetWorkingPath(CVXWStrData& path, int keepSeparator)
{
    const std::string utf8 = WorkingPath(keepSeparator);
    // The first call, without a buffer, only returns the number of UTF-16 units; the second fills
    // a vector of exactly that size, with no terminator, hence the explicit length below.
    std::vector<VXWChar> wide(vx::utf::Utf8ToUtf16(utf8.data(), utf8.size(), nullptr));
    vx::utf::Utf8ToUtf16(utf8.data(), utf8.size(), wide.data());
    path.Set(wide.data(), int(wide.size()));
}

void VXI_GetDataPath(CVXString& path, int withSlash)
{
    std::string folder;
    const char* overridden = std::getenv("VX_DATA_PATH");
    if (overridden && *overridden) {
        folder = overridden;
        // Trailing slashes go so that withSlash alone decides the ending; stopping at one
        // character keeps "/" from becoming empty.
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
    } else {
        // Without a known program folder this is the relative path "data".
        folder = vx::ProgramFolder() + "data";
    }
    if (withSlash)
        folder += '/';
    SetString(path, folder);
}

EVX_MEDIA_TYPE VXI_GetMediaTypeByFileExt(const char* extension)
{
    struct Row {
        const char* name;
        EVX_MEDIA_TYPE type;
    };
    static constexpr Row kRows[] = {
        {"BMP", EVX_MEDIA_TYPE_IMAGE}, {"JPG", EVX_MEDIA_TYPE_IMAGE},  {"JPEG", EVX_MEDIA_TYPE_IMAGE},
        {"GIF", EVX_MEDIA_TYPE_IMAGE}, {"PNG", EVX_MEDIA_TYPE_IMAGE},  {"FLV", EVX_MEDIA_TYPE_VIDEO},
        {"MP4", EVX_MEDIA_TYPE_VIDEO}, {"WMV", EVX_MEDIA_TYPE_VIDEO},  {"AVI", EVX_MEDIA_TYPE_VIDEO},
        {"MP3", EVX_MEDIA_TYPE_AUDIO}, {"FLAC", EVX_MEDIA_TYPE_AUDIO}, {"WMA", EVX_MEDIA_TYPE_AUDIO},
        {"OGG", EVX_MEDIA_TYPE_AUDIO}, {"WAV", EVX_MEDIA_TYPE_AUDIO},
    };
    if (!extension)
        return EVX_MEDIA_TYPE_OTHER;
    // Accepts "mp4" and ".mp4" alike; one dot is skipped, not more.
    if (*extension == '.')
        ++extension;
    for (const Row& row : kRows)
        if (EqualsNoCase(extension, row.name))
            return row.type;
    return EVX_MEDIA_TYPE_OTHER;
}

EVX_MEDIA_TYPE VXI_GetMediaType(const char* path)
{
    const char* dot = path ? ExtensionDot(path) : nullptr;
    return dot ? VXI_GetMediaTypeByFileExt(dot + 1) : EVX_MEDIA_TYPE_OTHER;
}

void VXI_GetFileExt(const char* path, int withDot, CVXString& extension)
{
    const char* dot = path ? ExtensionDot(path) : nullptr;
    SetString(extension, dot ? std::string(withDot ? dot : dot + 1) : std::string());
}

void VXI_MakeDir(CVXString* path, uint32_t attributes)
{
    (void)attributes;
    if (!path || path->IsEmpty())
        return;
    struct stat info;
    // lstat does not follow links, so anything already at the path, even a dangling link or a
    // plain file, ends the call quietly. Only the last folder is created; its parents must exist.
    if (lstat(path->GetString(), &info) == 0)
        return;
    if (mkdir(path->GetString(), 0755) != 0)
        VXI_LogOut(EVX_LOG_WARNING, "VXI_MakeDir: cannot create %s", path->GetString());
}

int VXI_IsExistFile(const char* path)
{
    // stat follows links, so a link counts as what it points to; anything but a folder counts as a
    // file.
    struct stat info;
    return path && stat(path, &info) == 0 && !S_ISDIR(info.st_mode) ? 1 : 0;
}

void VXI_DumpDataFileEx(const char* folder, const char* name, const unsigned char* data, int size)
{
    // Checked before DumpFolder, which creates folders as a side effect, so empty data leaves
    // nothing on disk.
    if (!data || size <= 0)
        return;
    const std::string path = vx::DumpFolder(folder) + (name ? name : "VXEData") + ".dat";
    // A debugging aid: a dump that cannot be written is left out, unreported.
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size_t(size), file);
        std::fclose(file);
    }
}

void VXI_DumpDataFile(const char* name, const unsigned char* data, int size)
{
    VXI_DumpDataFileEx(nullptr, name, data, size);
}

void VXI_DumpDataFileC(const char* name, const unsigned char* data, int size)
{
    VXI_DumpDataFileEx(nullptr, name, data, size);
}
