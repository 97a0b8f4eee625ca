#include "ZEProjectTarget.h"

#include "ZEFileNameChars.h"
#include "ZEFileUtil.h"
#include "ZEMessageBox.h"
#include "ZEPaths.h"
#include "ZEUIResources.h"

namespace {

constexpr int kNameOrFolderMissing = 6923, kReplaceProject = 6933, kUnwritableFolder = 7901;

} // namespace

bool ZE_CheckProjectTarget(const CVXWString& folder, std::u16string& name, ui::HWND owner)
{
    const std::u16string trimmed = ZE_TrimBlanks(name);
    if (folder.IsEmpty() || trimmed.empty() || !ZE_IsValidFileName(trimmed.c_str())) {
        ZE_MessageBoxOKById(kNameOrFolderMissing, owner);
        return false;
    }
    // A folder that cannot be made is said at once: the save that follows
    // would otherwise fail with the dialog already gone.
    if (!ZE_FileExists(folder.GetString()) && !ZE_CreateFolderPath(folder.GetString())) {
        ZE_MessageBoxOKById(kUnwritableFolder, owner);
        return false;
    }
    name = trimmed;
    return true;
}

bool ZE_ConfirmReplaceProject(const CVXWString& path, ui::HWND owner)
{
    if (!ZE_FileExists(path.GetString()))
        return true;
    const int buttons[] = {ui::kit::IDOK, ui::kit::IDCANCEL};
    const CVXWString text = ZE_GetResText(kReplaceProject);
    return ZE_MessageBox(text.GetString(), buttons, 2, owner, nullptr) == ui::kit::IDOK;
}
