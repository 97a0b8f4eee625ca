/*
 * Runs the kit's file and folder choosers with the program's filters and turns their UTF-16
 * results into the caller's strings. Each browse function fills a request, runs it and treats an
 * empty result as cancelled; those that choose a single item write their outputs only after the
 * last check, so the caller's values survive a cancel. For the file choosers, folder goes in as
 * the start and comes back as the chosen file's folder, so passing the same variable again starts
 * there. The colours are a separate step that hands the kit one palette.
 */
#include "ZEFileDialogs.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QPalette>

#include "ZEMessageBox.h"
#include "ZEPaths.h"
#include "ZEProjectNames.h"
#include "ZEQtText.h"
#include "ZEUIResources.h"
#include "ui/kit/CommonDialogs.h"

namespace {

constexpr int kProjectFilesText = 6083;
constexpr int kMediaFilesText = 6586, kAllFilesText = 6587;

// A null string becomes an empty one, since std::u16string cannot be built from a null pointer.
std::u16string ToU16(const CVXWString& text) { return text.GetString() ? std::u16string(text.GetString()) : u""; }

// Where a chooser without a folder of its own starts: the person's videos
// folder, else the home folder (never the program's working folder).
std::u16string StartFolder(const CVXWString& folder)
{
    // The folder is used only if it exists now; a deleted one, or a path that names a file, falls
    // through to the videos folder.
    if (!folder.IsEmpty() && QFileInfo(ZE_ToQString(folder)).isDir())
        return ToU16(folder);
    CVXWString videos;
    if (ZE_GetVideosFolder(videos) && QFileInfo(ZE_ToQString(videos)).isDir())
        return ToU16(videos);
    return QDir::homePath().toStdU16String();
}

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
    // The filter is made of pairs of text and patterns, parted by bars and closed by a double bar;
    // here it is one pair with four patterns.
    request.filter = ToU16(ZE_GetResText(kProjectFilesText)) + u"|*.qvxp;*.qxbp;*.qvlp;*.qvdp||";
    const std::vector<std::u16string> chosen = ui::kit::RunFileDialog(request, owner);
    if (chosen.empty())
        return false;
    // The chosen name is tested as well as filtered, and path and folder are still untouched if it
    // is refused.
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
    // Cutting a backup's path to its bare name keeps the backup's own folder and extension out of
    // the proposal.
    if (ZE_IsRecoveryPath(name.GetString())) {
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
    // Only the part after the last dot counts: trip.v2 becomes trip.v2.qvxp, while trip.QVXP stays
    // as it is.
    if (QFileInfo(file).suffix().compare(QStringLiteral("qvxp"), Qt::CaseInsensitive) != 0)
        file += QStringLiteral(".qvxp");
    path = ZE_FromQString(file);
    folder = FolderOf(chosen.front());
    return true;
}

bool ZE_BrowseMediaFiles(const VXWChar* title, ui::HWND owner, std::vector<CVXWString>& paths, CVXWString& folder)
{
    ui::kit::FileDialogRequest request;
    request.mode = ui::kit::FileDialogMode::OpenMany;
    request.title = title ? title : u"";
    request.folder = StartFolder(folder);
    request.filter = ToU16(ZE_GetResText(kMediaFilesText)) + u"|" + ZE_GetMediaFilePatterns() + u"|" +
                     ToU16(ZE_GetResText(kAllFilesText)) + u"|*||";
    const std::vector<std::u16string> chosen = ui::kit::RunFileDialog(request, owner);
    // Every chosen file goes on: one the engine cannot open is reported by
    // the import among those that could not be imported.
    paths.clear();
    for (const std::u16string& file : chosen)
        paths.emplace_back(file.c_str());
    // On a cancel the caller's list has already been emptied, unlike folder, which keeps its
    // value.
    if (paths.empty())
        return false;
    // The first file's folder stands for the whole choice.
    folder = FolderOf(chosen.front());
    return true;
}

bool ZE_BrowseOpenFile(const VXWChar* title, ui::HWND owner, CVXWString& path, CVXWString& folder)
{
    ui::kit::FileDialogRequest request;
    request.mode = ui::kit::FileDialogMode::Open;
    request.title = title ? title : u"";
    // The project choosers pass folder on as it is; here an empty or vanished one is replaced by
    // the videos or home folder.
    request.folder = StartFolder(folder);
    request.filter = u"*.*|*.*||";
    const std::vector<std::u16string> chosen = ui::kit::RunFileDialog(request, owner);
    if (chosen.empty())
        return false;
    path = chosen.front().c_str();
    folder = FolderOf(chosen.front());
    return true;
}

bool ZE_BrowseForFolder(CVXWString& folder, ui::HWND owner, const VXWChar* title)
{
    ui::kit::FileDialogRequest request;
    request.mode = ui::kit::FileDialogMode::Folder;
    request.title = title ? title : u"";
    request.folder = ToU16(folder);
    const std::vector<std::u16string> chosen = ui::kit::RunFileDialog(request, owner);
    // An empty path counts as a cancel, so it cannot wipe the caller's folder.
    if (chosen.empty() || chosen.front().empty())
        return false;
    folder = chosen.front().c_str();
    return true;
}

void ZE_ApplyFileDialogLook()
{
    // The faces, text and hot colours of the program's boxes and lists.
    const QColor face(0x22, 0x22, 0x22), base(0x1C, 0x1C, 0x1C), button(0x35, 0x35, 0x35),
        text(0xDD, 0xDD, 0xDD), dim(0x66, 0x66, 0x66), hot(0x44, 0x44, 0x44), accent(0xB8, 0x26, 0x3E);
    QPalette palette;
    // Each group is filled on its own, because setColor with a group changes that group alone.
    // Disabled differs only in its dimmer text and grey highlight.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::WindowText, disabled ? dim : text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, face);
        palette.setColor(group, QPalette::Text, disabled ? dim : text);
        palette.setColor(group, QPalette::PlaceholderText, dim);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::ButtonText, disabled ? dim : text);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        // Chosen rows in the program's accent, plainly apart from the rows.
        palette.setColor(group, QPalette::Highlight, disabled ? hot : accent);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::ToolTipBase, face);
        palette.setColor(group, QPalette::ToolTipText, text);
        // Light, Midlight, Mid and Dark should fall in brightness for raised edges to look raised:
        // here 0x44, 0x35, 0x22 and 0x1C, with the button face at 0x35.
        palette.setColor(group, QPalette::Light, hot);
        palette.setColor(group, QPalette::Midlight, button);
        palette.setColor(group, QPalette::Mid, face);
        palette.setColor(group, QPalette::Dark, base);
        palette.setColor(group, QPalette::Shadow, Qt::black);
        palette.setColor(group, QPalette::Link, QColor(0xF2, 0x36, 0x56));
    }
    ui::kit::SetFileDialogPalette(palette);
}
