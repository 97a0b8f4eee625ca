/*
 * Walks a preset folder in two ways: one pass loads its files into a property list, the other sums
 * up the tree as a string from file status alone. Both take their names from the same filtered,
 * sorted listing and recurse into subfolders, so a change to which entries are taken reaches
 * loader and stamp together.
 */
#include "VXExportPresets.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "VXLog.h"

namespace {

constexpr size_t kMaxPath = 4096;
constexpr size_t kMaxKey = 1024;

// The leading-dot test also drops "." and "..", which would otherwise send the recursion back into
// the folder itself and its parent.
bool Skipped(const char* name)
{
    const size_t length = std::strlen(name);
    return name[0] == '.' || (length > 0 && name[length - 1] == '~');
}

// "<prefix>/<name>", or name alone without a prefix; false when it is cut.
bool Join(char* out, size_t size, const char* prefix, const char* name)
{
    const int written = prefix ? std::snprintf(out, size, "%s/%s", prefix, name)
                               : std::snprintf(out, size, "%s", name);
    return written >= 0 && size_t(written) < size;
}

// The names of folder the loader takes, in byte order; false when it cannot
// be opened. readdir's order is the file system's; byte order lists
// time-stamped user presets oldest first, the same on every machine.
bool SortedNames(const char* folder, std::vector<std::string>& names)
{
    DIR* dir = opendir(folder);
    if (!dir)
        return false;
    while (const dirent* entry = readdir(dir))
        if (!Skipped(entry->d_name))
            names.emplace_back(entry->d_name);
    closedir(dir);
    std::sort(names.begin(), names.end());
    return true;
}

void AppendStamp(std::string& stamp, const char* folder)
{
    std::vector<std::string> names;
    if (!SortedNames(folder, names)) {
        // A NUL marks a folder that could not be opened, which keeps its stamp apart from that of
        // an empty folder, where nothing is added.
        stamp += '\0';
        return;
    }
    for (const std::string& name : names) {
        char path[kMaxPath];
        struct stat info;
        if (!Join(path, sizeof(path), folder, name.c_str()) || stat(path, &info) != 0)
            continue;
        char line[160];
        // The change time shows a rewrite that kept size and modification time, the inode a file
        // swapped for another of the same name.
        std::snprintf(line, sizeof(line), "\n%d %lld %lld.%09ld %lld.%09ld %llu ", S_ISDIR(info.st_mode) ? 1 : 0,
                      static_cast<long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
                      info.st_mtim.tv_nsec, static_cast<long long>(info.st_ctim.tv_sec), info.st_ctim.tv_nsec,
                      static_cast<unsigned long long>(info.st_ino));
        stamp += line;
        stamp += name;
        if (S_ISDIR(info.st_mode)) {
            AppendStamp(stamp, path);
            // Closes the subfolder: without it, folder s holding a and b would list the same names
            // in the same order as s holding a with b beside it.
            stamp += "\n..";
        }
    }
}

} // namespace

std::string VXExport_PresetFolderStamp(const char* folder)
{
    std::string stamp = folder ? folder : "";
    if (folder)
        AppendStamp(stamp, folder);
    return stamp;
}

void VXExport_LoadPresetFolder(mlt_properties list, const char* prefix, const char* folder)
{
    if (!list || !folder)
        return;
    std::vector<std::string> names;
    if (!SortedNames(folder, names)) {
        VXI_LogOut(EVX_LOG_WARNING, "presets: no folder %s", folder);
        return;
    }
    for (const std::string& entry : names) {
        const char* name = entry.c_str();
        char path[kMaxPath];
        char key[kMaxKey];
        if (!Join(path, sizeof(path), folder, name) || !Join(key, sizeof(key), prefix, name)) {
            VXI_LogOut(EVX_LOG_WARNING, "presets: %s/%s is too long", folder, name);
            continue;
        }
        struct stat info;
        if (stat(path, &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            // The key so far becomes the prefix below: with prefix "user", file b in subfolder a
            // is stored as "user/a/b".
            VXExport_LoadPresetFolder(list, key, path);
            continue;
        }
        mlt_properties preset = mlt_properties_load(path);
        // From here the list closes the preset when the entry is replaced or the list goes; an
        // empty one never enters it and is closed here.
        if (preset && mlt_properties_count(preset) > 0)
            mlt_properties_set_data(list, key, preset, 0, reinterpret_cast<mlt_destructor>(mlt_properties_close),
                                    nullptr);
        else if (preset)
            mlt_properties_close(preset);
    }
}
