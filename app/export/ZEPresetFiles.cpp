/*
 * Moves encoder presets between folders, the engine's presets bag and text files. Listing and
 * lookup by key each ask the plant for a new presets property and read the nested sets in it, so
 * no preset is cached here and each call sees what the engine hands out at that moment. For
 * storing, ZE_PresetFileText flattens a set into lines and ZE_WriteNewPresetFile creates a file
 * from such text; the stamp ZE_UserPresetFileName puts before a name is what ZE_StripPresetStamp
 * cuts off again.
 */
#include "ZEPresetFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "VXIFObjProperty.h"
#include "ZEClipPlant.h"
#include "ZEEIFObjProperty.h"
#include "ZEEncoderSet.h"
#include "ZEFileUtil.h"
#include "ZEPaths.h"
#include "ZEQtText.h"
#include "ZETextUtil.h"
#include "ZEUIResources.h"

const SZE_SHIPPED_PRESET g_ZEShippedPresets[ZE_SHIPPED_PRESETS] = {
    {u"UHD 4K DCI (2160p)", 7784}, {u"UHD 4K (2160p)", 7783}, {u"FHD (1080p)", 7529},
    {u"HD (720p)", 7530},          {u"SD (480p)", 7531},      {u"Youtube (16:9)", 7532},
    {u"Mobile (9:16)", 7533},      {u"Instagram (1:1)", 7534}, {u"Audio", 6009},
};

namespace {

std::filesystem::path PathOf(const CVXWString& text) { return std::filesystem::path(ZE_ToUtf8(text)); }

CVXWString FromUtf8(const std::string& text)
{
    CVXWString out;
    ZE_Utf8ToCString(text.c_str(), out);
    return out;
}

} // namespace

bool ZE_GetPresetsFolder(CVXWString& folder)
{
    if (!ZE_GetProductAppDataFolder(folder) || folder.IsEmpty()) {
        folder.Empty();
        return false;
    }
    // Only a missing closing slash is added, so the path gets no double one; the IsEmpty test
    // above also keeps the index GetLength() - 1 from going negative.
    if (folder.GetAt(folder.GetLength() - 1) != u'/')
        folder += u"/";
    folder += u"share/presets";
    return true;
}

void ZE_GetShippedPresetsFolder(CVXWString& folder)
{
    ZE_GetModuleFolder(folder);
    // Appended without a separator, so the module folder has to end in a slash already.
    folder += u"data/presets";
}

int ZE_InstallShippedPresets(const CVXWString& shipped, const CVXWString& presets)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path from = PathOf(shipped), to = PathOf(presets);
    // The error_code overloads make a missing or unreadable folder answer false instead of
    // throwing; there is then nothing to install.
    if (shipped.IsEmpty() || presets.IsEmpty() || !fs::is_directory(from, error))
        return 0;
    fs::create_directories(to, error);
    int copied = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        if (!entry.is_regular_file(error))
            continue;
        const fs::path target = to / entry.path().filename();
        if (fs::exists(target, error))
            continue;
        // skip_existing covers a file that appears after the exists test: copy_file then leaves it
        // alone and answers false, so it is not counted.
        if (fs::copy_file(entry.path(), target, fs::copy_options::skip_existing, error))
            ++copied;
    }
    return copied;
}

CVXWString ZE_StripPresetStamp(const CVXWString& name)
{
    // Only the first dash counts, so "20240105090703-My-Web" gives "My-Web" and dashes in the name
    // itself survive.
    const int dash = name.Find(u"-");
    return dash < 0 ? name : name.Mid(dash + 1);
}

int ZE_ShippedCategory(const CVXWString& name)
{
    for (int i = 0; i < ZE_SHIPPED_PRESETS; ++i)
        if (name == g_ZEShippedPresets[i].name)
            return i + 1;
    return 0;
}

CVXWString ZE_PresetDisplayName(CZEEIFObjProperty* preset, const std::string& key)
{
    if (ZE_PropertyHasValue(preset, "meta.preset.name"))
        return FromUtf8(ZE_PropGetText(preset, "meta.preset.name"));
    // Either kind of slash ends the folder part, so "a/b/20240105090703-Web" is shown as "Web".
    const size_t slash = key.find_last_of("/\\");
    return ZE_StripPresetStamp(FromUtf8(slash == std::string::npos ? key : key.substr(slash + 1)));
}

CZEEIFObjProperty* ZE_GetPresetSetByKey(CZEClipPlant* plant, const std::string& key)
{
    if (!plant || key.empty())
        return nullptr;
    std::unique_ptr<CZEEIFObjProperty> presets(plant->CreatePresetsProperty());
    CVXIFObjProperty* bag = presets ? presets->GetProperty() : nullptr;
    CVXIFObjProperty* nested = nullptr;
    if (!bag || !bag->Get(key.c_str(), EVX_OBJPROP_LIST, &nested, nullptr) || !nested)
        return nullptr;
    return new CZEEIFObjProperty(nested, plant->GetEngine());
}

void ZE_ListPresets(CZEClipPlant* plant, std::vector<SZE_PRESET_ENTRY>& shipped, std::vector<SZE_PRESET_ENTRY>& user)
{
    // Both lists are reset before the plant is checked, so shipped holds nine entries even on an
    // early return and can be indexed by category - 1.
    shipped.assign(ZE_SHIPPED_PRESETS, SZE_PRESET_ENTRY{});
    user.clear();
    if (!plant)
        return;
    std::unique_ptr<CZEEIFObjProperty> presets(plant->CreatePresetsProperty());
    CVXIFObjProperty* bag = presets ? presets->GetProperty() : nullptr;
    if (!bag)
        return;
    const int count = bag->GetCount();
    for (int i = 0; i < count; ++i) {
        const char* name = bag->GetName(i);
        CVXIFObjProperty* nested = nullptr;
        // Entries without a nested set (the engine's mark of the bag itself)
        // are no presets, wherever they stand.
        if (!name || !bag->Get(name, EVX_OBJPROP_LIST, &nested, nullptr) || !nested)
            continue;
        CZEEIFObjProperty preset(nested, plant->GetEngine());
        SZE_PRESET_ENTRY entry{name, ZE_PresetDisplayName(&preset, name), CVXWString()};
        const int category = ZE_ShippedCategory(entry.name);
        const int textId = category ? g_ZEShippedPresets[category - 1].textId : 0;
        entry.shown = textId ? ZE_GetResText(textId) : entry.name;
        // An empty resource text would leave a blank caption, so the untranslated name stands in.
        if (entry.shown.IsEmpty())
            entry.shown = entry.name;
        // Tested before the category, so a user preset that bears a shipped name goes to the user
        // list and takes no button. Among the others the first match in bag order keeps its place.
        if (entry.key.find("custom") != std::string::npos)
            user.push_back(std::move(entry));
        else if (category && shipped[category - 1].key.empty())
            // Framework presets and unknown names are left out: the buttons
            // hold the nine shipped presets by name.
            shipped[category - 1] = std::move(entry);
    }
}

CVXWString ZE_UserPresetFileName(const std::tm& t, const CVXWString& name)
{
    CVXWString text;
    // std::tm counts years from 1900 and months from 0: tm_year 124 and tm_mon 0 on the 5th at
    // 09:07:03 give "20240105090703-". The zero padding keeps the stamp at 14 digits for
    // four-digit years.
    text.Format(u"%04d%02d%02d%02d%02d%02d-", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                t.tm_sec);
    text += name;
    return text;
}

std::string ZE_PresetFileText(CZEEIFObjProperty* set)
{
    std::string text;
    CVXIFObjProperty* bag = set ? set->GetProperty() : nullptr;
    if (!bag)
        return text;
    const int count = bag->GetCount();
    for (int i = 0; i < count; ++i) {
        const char* name = bag->GetName(i);
        const char* value = nullptr;
        if (!name || !bag->Get(name, EVX_OBJPROP_TEXT, &value, nullptr) || !value)
            continue;
        // A line break inside a value would start a setting of its own.
        std::string line = std::string(name) + "=" + value;
        // Name and value are both covered, one blank for each character, so a CR LF pair becomes
        // two blanks. The closing line feed is added afterwards and stays.
        for (char& c : line)
            if (c == '\n' || c == '\r')
                c = ' ';
        text += line + "\n";
    }
    return text;
}

bool ZE_WriteNewPresetFile(const CVXWString& folder, const CVXWString& name, const std::string& text)
{
    const std::string path = (PathOf(folder) / PathOf(name)).string();
    // O_EXCL makes the open fail when the name exists, in one step with creating it. An existing
    // preset is therefore not overwritten, and the unlink below can only follow a file this call
    // created.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    size_t written = 0;
    // write may take fewer bytes than asked, so the loop goes on from what was written. Empty text
    // skips the loop and leaves an empty file, which counts as success.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            break;
        written += size_t(n);
    }
    // Some file systems report a failed write only on close, so its result counts too. On failure
    // the partial file is removed, which frees the name for another try.
    const bool closed = ::close(fd) == 0;
    const bool ok = written == text.size() && closed;
    if (!ok)
        ::unlink(path.c_str());
    return ok;
}
