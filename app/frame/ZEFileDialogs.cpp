/*
 * Runs the kit's file dialog for opening or saving a project and turns its answer into a path and
 * a folder. Both functions fill a request, run it and look only at the first chosen file. On a
 * false answer path and folder stay as the caller passed them, so the next chooser can start from
 * the same place.
 */
#include "ZEFileDialogs.h"

#include <QFileInfo>

#include "ZEMessageBox.h"
#include "ZEPaths.h"
#include "ZEProjectNames.h"
#include "ZEQtText.h"
#include "ZEUIResources.h"
#include "ui/kit/CommonDialogs.h"

namespace {

constexpr int kProjectFilesText = 6083;

// A null buffer becomes an empty string, since std::u16string may not be built from null.
std::u16string ToU16(const CVXWString& text) { return text.GetString() ? std::u16string(text.GetString()) : u""; }

CVXWString FolderOf(const std::u16string& path)
{
    CVXWString folder;
    ZE_GetFolderOfPath(folder, path.c_str(), false);
    return folder;
}

} // namespace

bool ZE_BrowseOpenProject(const VXWChar* title, ui::HWND owner, CVXWString& path, CVXWString& folder)
{
    ui::kit::FileDialogRequest request;
    request.mode = ui::kit::FileDialogMode::Open;
    request.title = title ? title : u"";
    request.folder = ToU16(folder);
    request.filter = ToU16(ZE_GetResText(kProjectFilesText)) + u"|*.qvxp;*.qxbp;*.qvlp;*.qvdp||";
    const std::vector<std::u16string> chosen = ui::kit::RunFileDialog(request, owner);
    if (chosen.empty())
        return false;
    // The filter only narrows what the dialog lists, so the extension of the chosen file is
    // checked again here.
    if (!ZE_IsProjectFile(chosen.front().c_str())) {
        ZE_MessageBoxOKById(6859, owner);
        return false;
    }
    path = chosen.front().c_str();
    folder = FolderOf(chosen.front());
    return true;
}

bool ZE_BrowseSaveProject(const VXWChar* title, ui::HWND owner, CVXWString& path, const VXWChar* proposed,
                          CVXWString& folder)
{
    CVXWString name(proposed ? proposed : u"");
    if (ZE_IsRecoveryPath(name.GetString())) {
        // The bare name goes to a second string because the input pointer belongs to name's own
        // buffer.
        CVXWString bare;
        ZE_GetFileNameFromPath(bare, name.GetString(), false);
        name = bare;
    }
    ui::kit::FileDialogRequest request;
    request.mode = ui::kit::FileDialogMode::Save;
    request.title = title ? title : u"";
    request.folder = ToU16(folder);
    request.fileName = ToU16(name);
    request.filter = ToU16(ZE_GetResText(kProjectFilesText)) + u"|*.qvxp||";
    request.defaultSuffix = u"qvxp";
    const std::vector<std::u16string> chosen = ui::kit::RunFileDialog(request, owner);
    if (chosen.empty())
        return false;
    QString file = QString::fromStdU16String(chosen.front());
    // The suffix is compared without case: "film.QVXP" stays as it is, while "film.mp4" becomes
    // "film.mp4.qvxp". The folder is the same either way.
    if (QFileInfo(file).suffix().compare(QStringLiteral("qvxp"), Qt::CaseInsensitive) != 0)
        file += QStringLiteral(".qvxp");
    path = ZE_FromQString(file);
    folder = FolderOf(chosen.front());
    return true;
}
