#include "ZEProjectFlows.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <QString>
#include <tinyxml2.h>

#include "AtomicFile.h"
#include "VXLog.h"
#include "ZEAppSettingStore.h"
#include "ZEAppState.h"
#include "ZEAutoBackup.h"
#include "ZEProjDoc.h"
#include "ZEFileUtil.h"
#include "ZEPaths.h"
#include "ZEProjectContent.h"
#include "ZEProjectLimits.h"
#include "ZEProjectNames.h"
#include "ZEProjectProducer.h"
#include "ZEQtText.h"
#include "ZEUIResources.h"
#include "ZEVersion.h"
#include "ZEWnd.h"
#include "ui/Input.h"

namespace {

// Files before "1, 0, 0, 3" (old and not of that version) whose tracks made
// units of their own changed how those units look.
bool TracksChangeOldUnits(const char* version)
{
    int numbers[4] = {};
    return ZE_IsOldProjectVersion(version) && ZE_ParseVersionText(version, numbers) && numbers[3] != 3;
}

} // namespace

namespace {

CVXWString Join(const CVXWString& folder, const VXWChar* name)
{
    CVXWString path = folder;
    if (!path.IsEmpty() && path.GetAt(path.GetLength() - 1) != u'/')
        path += u"/";
    path += name;
    return path;
}

CVXWString ProductFile(const VXWChar* name)
{
    CVXWString folder;
    return ZE_GetProductAppDataFolder(folder) ? Join(folder, name) : CVXWString();
}

// A project file a package save overwrites, kept until the save is done so
// that a failed save puts it back: a second name for the same file (no room
// needed on a full drive), or its bytes where the drive has no links. The
// second name is a temporary one of this process: a save killed half way
// leaves it for the next start to remove.
class CKeptFile {
public:
    explicit CKeptFile(const std::filesystem::path& file) : m_file(file)
    {
        std::error_code error;
        if (!std::filesystem::exists(m_file, error))
            return;
        for (int attempt = 0; attempt < 4; ++attempt) {
            m_link = vx::NewTempPath(m_file.string());
            if (::link(m_file.c_str(), m_link.c_str()) == 0)
                return;
            if (errno != EEXIST)
                break;
        }
        m_link.clear();
        std::ifstream in(m_file, std::ios::binary);
        m_bytes.assign(std::istreambuf_iterator<char>(in), {});
        m_held = bool(in) || in.eof();
    }
    CKeptFile(const CKeptFile&) = delete;
    CKeptFile& operator=(const CKeptFile&) = delete;
    ~CKeptFile()
    {
        std::error_code error;
        if (!m_link.empty())
            std::filesystem::remove(m_link, error);
    }
    // The file as it was before the save, under its name or as; false when
    // there was none.
    bool Restore(const std::filesystem::path& as = {})
    {
        const std::filesystem::path& target = as.empty() ? m_file : as;
        std::error_code error;
        if (!m_link.empty()) {
            // Still the same file (the save never replaced it): rename would
            // leave both names.
            if (std::filesystem::equivalent(m_link, target, error))
                return true; // the destructor removes the second name
            std::filesystem::rename(m_link, target, error);
            if (!error)
                m_link.clear();
            return !error;
        }
        return m_held && vx::WriteFileAtomic(target.string(), m_bytes);
    }

private:
    std::filesystem::path m_file, m_link;
    std::string m_bytes;
    bool m_held = false;
};

// The saver's stored names of a package save as (source, copy) pairs.
void ListPackageCopies(CZEProjectSaver& saver, std::vector<CVXWString>& pairs)
{
    const std::unique_ptr<CQFFilePathMapArray> map = saver.TakePathMap();
    if (!map)
        return;
    for (const CQFFilePathMap* entry : map->m_entries) {
        pairs.push_back(entry->m_strSource);
        pairs.push_back(entry->m_strDest);
    }
}

} // namespace

CZEProjectFlows::CZEProjectFlows(CZEAppState* state, CZEAppSettingStore* settings, CZEAutoBackup* backup)
    : m_state(state), m_settings(settings), m_backup(backup)
{
}

void CZEProjectFlows::StopBackup(bool deleteFile)
{
    if (!m_backup)
        return;
    int32_t on = 1;
    if (m_settings)
        m_settings->GetValue(6, 0, on);
    if (on || (m_backup->GetFlags() & CZEAutoBackup::TIMER_ARMED)) {
        m_backup->StopTimer();
        m_backup->StopSaver();
        if (deleteFile)
            m_backup->DeleteBackupFile();
    }
}

void CZEProjectFlows::RestartBackup(const VXWChar* path)
{
    if (!m_backup)
        return;
    if (path && *path) {
        CVXWString title;
        ZE_GetFileNameFromPath(title, path, false);
        m_backup->SetBackupName(title);
        m_backup->SetProjectFile(CVXWString(path));
    }
    m_backup->NewDatName();
    m_backup->Enable(true);
}

void CZEProjectFlows::SetProjectPath(const VXWChar* path)
{
    m_path = path ? path : u"";
    m_recoveryPath = ZE_IsRecoveryPath(path) ? m_path : CVXWString();
    m_caption = ZE_GetCaptionTitle(m_path.GetString());
    if (projectPathChanged)
        projectPathChanged();
}

namespace {

// The flows' preview hold for a scope.
class PreviewHold {
public:
    explicit PreviewHold(const std::function<void(bool)>& hold) : m_hold(hold)
    {
        if (m_hold)
            m_hold(true);
    }
    ~PreviewHold()
    {
        if (m_hold)
            m_hold(false);
    }
    PreviewHold(const PreviewHold&) = delete;
    PreviewHold& operator=(const PreviewHold&) = delete;

private:
    const std::function<void(bool)>& m_hold;
};

} // namespace

void CZEProjectFlows::NewProject(const VXWChar* path, bool keep)
{
    const PreviewHold preview(holdPreview);
    CVXWString target;
    if (path) {
        target = path;
    } else {
        CVXWString folder, name;
        if (m_settings) {
            m_settings->GetValue(4, 1, folder);
            m_settings->GetValue(5, 1, name);
        }
        if (name.IsEmpty())
            name = ZE_GetResText(6808);
        target = Join(folder, name.GetString());
        target += u".qvxp";
    }
    SetProjectPath(target.GetString());
    if (!keep)
        StopBackup(true);
    if (clearUndo)
        clearUndo();
    if (CZEProjectContent* content = ZE_GetProjectContent())
        content->Clear(false);
    if (m_state) {
        // Nothing of the new project is unsaved, whatever the old one left.
        m_state->ChangeState(ZE_WORD_DOCUMENT, ZE_DOC_UNTITLED, ZE_DOC_MODIFIED);
        m_state->ChangeState(ZE_WORD_CONTENTS, 0x2, 0);
    }
    if (path && m_backup) {
        CVXWString title;
        ZE_GetFileNameFromPath(title, path, false);
        m_backup->SetBackupName(title);
        m_backup->NewDatName();
    }
    if (m_backup)
        m_backup->SetProjectFile(path ? CVXWString(path) : CVXWString());
    if (m_backup)
        m_backup->Enable(true);
}

bool CZEProjectFlows::OpenBackupProject(const VXWChar* path)
{
    CVXWString checked;
    int flag = 0;
    return ZE_CheckBackupProject(path, checked, flag) && Load(checked.GetString(), true);
}

namespace {

// Reads a project's sections in their order from the first: the media bin
// ("CRClipArr", then "CROwneUnitArr") and the tracks ("CRTrackArr").
// ownedBefore takes the owned-unit count the tracks found. 0 read, 2 the
// program must close, anything else a damaged section (3 a section out of
// place).
int ReadSections(CZEProjectContent* content, CZEProjElement& section, const CVXWString& folder, bool relative,
                 int& ownedBefore)
{
    ownedBefore = 0;
    if (!section.IsNamed("CRClipArr"))
        return 3;
    int result = content ? content->ReadSection(section, folder, relative) : 0;
    bool more = result == 0 && section.NextSiblingElement();
    if (more && section.IsNamed("CROwneUnitArr")) {
        result = content ? content->ReadSection(section, folder, relative) : 0;
        more = result == 0 && section.NextSiblingElement();
    }
    ownedBefore = content ? content->GetOwnedUnitCount() : 0;
    if (more)
        result = !section.IsNamed("CRTrackArr") ? 3 : content ? content->ReadSection(section, folder, relative) : 0;
    return result;
}

// The open project as a save would write it, printed before an open touches
// anything: a file refused half way through its sections gives the open
// project back from it. Empty when it cannot be written.
std::string PrintOpenProject(const SZE_PROJECT_VIEW& view, const CVXWString& path)
{
    CZEProjectSaver saver(view);
    saver.SetPath(path.IsEmpty() ? u"untitled.qvxp" : path.GetString(), 0);
    if (!saver.OpenNew() || saver.WriteRootAttributes(nullptr) != CZEProjectSaver::STATE_ROOT ||
        saver.WriteMediaSections() != CZEProjectSaver::STATE_MEDIA ||
        saver.WriteTrackSection() != CZEProjectSaver::STATE_TRACKS)
        return {};
    return saver.GetText();
}

// Reads the printed project back into the emptied content (its paths stand
// as they were printed); false when it does not read whole.
bool ReadPrintedProject(CZEProjectContent* content, const std::string& text)
{
    CZEProjDoc doc;
    if (text.empty() || !doc.LoadFromUtf8(text))
        return false;
    const std::unique_ptr<CZEProjElement> root = doc.GetRootElement();
    std::unique_ptr<CZEProjElement> section = root ? root->FirstChildElement() : nullptr;
    int ownedBefore = 0;
    return !section || ReadSections(content, *section, CVXWString(), false, ownedBefore) == 0;
}

// The temporary files that saves killed half way left beside the project.
void RemoveKilledSaves(const VXWChar* path)
{
    if (!path || !*path)
        return;
    const std::filesystem::path folder = std::filesystem::path(ZE_ToUtf8(path)).parent_path();
    if (!folder.empty())
        vx::RemoveStaleTempFiles(folder.string());
}

// A path a save cannot take for the file it names: name + "*" + extension.
CVXWString MarkedPath(const VXWChar* path)
{
    CVXWString folder, name;
    ZE_GetFolderOfPath(folder, path, true);
    ZE_GetFileNameFromPath(name, path, false);
    const QString suffix = ZE_ToQString(path).section(u'.', -1);
    CVXWString marked = folder;
    marked += name;
    marked += u"*.";
    marked += ZE_FromQString(suffix);
    return marked;
}

} // namespace

bool CZEProjectFlows::Load(const VXWChar* path, bool asRecovery)
{
    // The read lets messages through; a key typed into the editor meanwhile
    // waits for the end, or its edit would be made half way and then lost
    // when the opened project starts unchanged with no history.
    const ui::KeyHold keys(ZE_GetMainWindow());
    const PreviewHold preview(holdPreview);
    // The open project's backup stays until another project takes its place.
    if (!asRecovery)
        StopBackup(false);
    // Reading a file makes its version the loaded one: a refused file gives
    // the open project's back.
    const SZE_VERSION_RANGE openVersion = ZE_GetVersionRecord(ZE_VERSION_LOADED_PROJECT);
    auto refuseUntouched = [&] {
        ZE_SetVersionRecord(ZE_VERSION_LOADED_PROJECT, openVersion);
        if (m_state)
            m_state->ChangeProcessFlags(0, ZE_PROCESS_LOADING);
        if (!asRecovery)
            RestartBackup(nullptr); // the open project goes on as it was
        return false;
    };
    RemoveKilledSaves(path);
    CZEProjectLoader loader;
    if (!loader.Open(path)) {
        VXI_LogOut(EVX_LOG_WARNING, "CZEProjectFlows: the project %s cannot be read",
                   path ? ZE_ToUtf8(path).c_str() : "(none)");
        Show(ZE_TEXT_PROJECT_UNREADABLE);
        return refuseUntouched();
    }
    const bool relative = loader.IsRelative();
    auto section = loader.FirstSection();
    CZEProjectContent* content = ZE_GetProjectContent();
    // What a refusal half way through the sections gives back (printed
    // before the load starts: it is no save of the file being read).
    const std::string openProject = section && content ? PrintOpenProject(view, m_path) : std::string();
    if (m_state)
        m_state->ChangeProcessFlags(ZE_PROCESS_LOADING, 0);
    if (section && !loader.CheckMedia(*section)) {
        if (showMissingMedia)
            showMissingMedia(loader.GetMissingItems());
        return refuseUntouched();
    }
    // More tracks, clips or media than the timeline and the bin can show:
    // refused before anything is read.
    if (const EZE_PROJECT_LIMIT limit = ZE_CheckProjectLimits(loader.GetRoot()->GetElement())) {
        VXI_LogOut(EVX_LOG_WARNING, "CZEProjectFlows: the project %s is past limit %d", ZE_ToUtf8(path).c_str(),
                   int(limit));
        const int textId = ZE_TEXT_PROJECT_TOO_MANY_TRACKS + int(limit) - ZE_PROJECT_TOO_MANY_TRACKS;
        if (showMessageText)
            showMessageText(ZE_FromQString(ZE_ToQString(ZE_GetResText(textId))
                                               .replace(QStringLiteral("%d"), QString::number(ZE_GetProjectLimit(limit)))));
        else
            Show(textId);
        return refuseUntouched();
    }

    int width = 0, height = 0;
    double fps = 0;
    if (content)
        content->GetProfile(width, height, fps);
    CZEProjElement& root = *loader.GetRoot();
    int fileWidth = width, fileHeight = height;
    const double fileFps = root.GetAttribute("Fps") ? root.GetDoubleAttribute("Fps") : fps;
    loader.GetResolution(fileWidth, fileHeight);
    const bool profileChange = fileWidth != width || fileHeight != height || fileFps != fps;

    int result = 0;
    int ownedBefore = 0;
    bool restored = false;
    CVXWString unread; // the media file a damaged media section names
    std::vector<CVXWString> unrestored; // what the tracks could not place
    if (section) {
        if (content)
            content->Clear(true);
        if (m_state)
            m_state->ChangeProcessFlags(ZE_PROCESS_FROZEN, 0);
        if (section->IsNamed("CRClipArr") && profileChange && content)
            content->ChangeProfile(fileWidth, fileHeight, fileFps);
        result = ReadSections(content, *section, loader.GetFileFolder(), relative, ownedBefore);
        if (result == 0 && content)
            unrestored = content->GetUnrestoredItems();
        if (result != 0 && result != 2 && content) {
            unread = content->GetUnreadFile();
            content->Clear(true);
            if (profileChange)
                content->ChangeProfile(width, height, fps);
            // The open project was printed by this program: it reads as one
            // of its own version.
            ZE_ResetLoadedProjectVersion();
            restored = ReadPrintedProject(content, openProject);
            if (!restored) {
                VXI_LogOut(EVX_LOG_ERROR, "CZEProjectFlows: the open project could not be given back");
                content->Clear(false);
            }
        }
        if (m_state)
            m_state->ChangeProcessFlags(0, ZE_PROCESS_FROZEN);
        if (reportState)
            reportState();
    }

    bool ok = false;
    if (result == 2) {
        if (clearUndo)
            clearUndo();
        if (requestClose)
            requestClose();
    } else if (result != 0) {
        ZE_SetVersionRecord(ZE_VERSION_LOADED_PROJECT, openVersion);
        VXI_LogOut(EVX_LOG_WARNING, "CZEProjectFlows: the project %s is damaged (%d); the open project %s",
                   ZE_ToUtf8(path).c_str(), result, restored ? "stays" : "was emptied");
        if (!restored) {
            // An emptied project: a save must not take the open one's file.
            if (clearUndo)
                clearUndo();
            if (!m_path.IsEmpty())
                SetProjectPath(MarkedPath(m_path.GetString()).GetString());
        }
        if (!unread.IsEmpty() && showMessageText)
            showMessageText(ZE_FromQString(ZE_ToQString(ZE_GetResText(ZE_TEXT_PROJECT_MEDIA_UNREADABLE))
                                               .replace(QStringLiteral("%s"), ZE_ToQString(unread))));
        else
            Show(ZE_TEXT_PROJECT_UNREADABLE);
    } else {
        // The history of the project that was open goes with it.
        if (clearUndo)
            clearUndo();
        if (applyPaneRatios)
            applyPaneRatios(float(root.GetDoubleAttribute("RatioX")), float(root.GetDoubleAttribute("RatioY")));
        if (!asRecovery)
            StopBackup(true); // the project it backed up is gone
        SetProjectPath(path);
        // The project now has its own file and nothing unsaved.
        if (m_state)
            m_state->ChangeState(ZE_WORD_DOCUMENT, 0, ZE_DOC_UNTITLED | ZE_DOC_MODIFIED);
        ok = true;
        // Font faces the sections named but this system lacks (they show in
        // the default face) and clips the tracks could not place: the person
        // is told which.
        unrestored.insert(unrestored.begin(), loader.GetMissingItems().begin(), loader.GetMissingItems().end());
        if (!unrestored.empty() && showUnrestoredItems)
            showUnrestoredItems(unrestored);
        // An old file's tracks made units of their own in place of those its
        // sections listed first: those go (the notice counts what the tracks
        // made).
        const bool madeUnits = content && content->GetOwnedUnitCount() > ownedBefore;
        if (content && ZE_IsOldProjectVersion(loader.GetVersionText()))
            content->DeleteOwnedUnitsAtHead(ownedBefore);
        if (showUnitsModified && madeUnits && TracksChangeOldUnits(loader.GetVersionText()))
            showUnitsModified();
    }
    if (m_state) {
        m_state->ChangeProcessFlags(0, ZE_PROCESS_LOADING);
        m_state->ChangeState(ZE_WORD_CONTENTS, 0x2, 0);
    }
    if (asRecovery) {
        StopBackup(true);
        if (m_state) {
            m_state->SetUntitled();
            m_state->SetModified();
        }
    } else {
        RestartBackup(ok ? m_path.GetString() : nullptr);
    }
    return ok;
}

bool CZEProjectFlows::SaveProject(const VXWChar* path, std::vector<CVXWString>* mediaToCopy)
{
    // The backup holds the edit until the saved file is in place: a save
    // killed half way leaves it for the next start to offer.
    StopBackup(false);
    RemoveKilledSaves(path);
    if (m_state) {
        m_state->ChangeProcessFlags(ZE_PROCESS_SAVING, 0);
        m_state->ChangeState(ZE_WORD_DOCUMENT, ZE_DOC_SAVING, 0);
    }
    CZEProjectSaver saver(view);
    // A package save stores every media path as a name in the package and
    // hands back the copies those names promise.
    saver.SetPath(path, mediaToCopy ? 1 : 0);
    const bool ok = path && *path && saver.Run(mediaToCopy);
    if (ok && mediaToCopy)
        ListPackageCopies(saver, *mediaToCopy);
    if (ok) {
        if (!mediaToCopy && !m_recoveryPath.IsEmpty())
            ZE_DeleteFileIfExists(m_recoveryPath.GetString());
        // Package storage follows this program's own version from now on.
        if (!mediaToCopy)
            ZE_ResetLoadedProjectVersion();
        if (m_state)
            m_state->ChangeState(ZE_WORD_DOCUMENT, 0, ZE_DOC_UNTITLED | ZE_DOC_MODIFIED);
        if (markUndoSaved)
            markUndoSaved();
        SetProjectPath(path);
    } else if (mediaToCopy) {
        mediaToCopy->clear();
    }
    if (m_state) {
        m_state->ChangeProcessFlags(0, ZE_PROCESS_SAVING);
        m_state->ChangeState(ZE_WORD_DOCUMENT, 0, ZE_DOC_SAVING);
    }
    // Saved: the backup of what is now in the file goes with its old name.
    // Not saved: it still holds the edit.
    RestartBackup(ok ? path : nullptr);
    // What earlier runs backed up of this file is older than what it holds now.
    if (ok && m_backup)
        m_backup->RetireBackupsOf(CVXWString(path));
    return ok;
}

bool CZEProjectFlows::SaveWithMedia(const VXWChar* targetFolder, const VXWChar* name, const MediaCopier& copyMedia)
{
    // The package folder is removed on failure, so its name must make exactly
    // one new level below the target, never the target or its parent.
    if (!targetFolder || !*targetFolder || !ZE_IsValidPackageName(name)) {
        VXI_LogOut(EVX_LOG_WARNING, "CZEProjectFlows: the package name \"%s\" is refused",
                   name ? ZE_ToUtf8(name).c_str() : "");
        return false;
    }
    const CVXWString package = Join(CVXWString(targetFolder), name);
    const bool folderExisted = ZE_FileExists(package.GetString());
    CVXWString project = Join(package, name);
    project += u".qvxp";
    const bool projectExisted = ZE_FileExists(project.GetString());
    if (!folderExisted && !ZE_CreateFolderPath(package.GetString())) {
        Show(ZE_TEXT_PACKAGE_NOT_SAVED);
        return false;
    }
    // Removes only what this save made; a project file it overwrote comes back.
    CKeptFile kept(ZE_ToUtf8(project));
    // The project's save takes the backup of the edit, which a media copy
    // that fails after it gives back.
    StopBackup(false);
    CKeptFile keptBackup(m_backup ? ZE_ToUtf8(m_backup->GetBackupPath()) : std::string());
    const std::filesystem::path packagePath(ZE_ToUtf8(package));
    std::set<std::filesystem::path> before;
    std::error_code listError;
    if (folderExisted)
        for (const auto& entry : std::filesystem::directory_iterator(packagePath, listError))
            before.insert(entry.path().filename());
    auto undo = [&] {
        if (!folderExisted) {
            ZE_DeleteFolderTree(package.GetString());
            return;
        }
        if (!projectExisted || !kept.Restore())
            ZE_DeleteFileIfExists(project.GetString());
        // Media folders the copy made in a folder that was there (only when
        // what was there is known).
        if (listError)
            return;
        std::error_code error;
        std::vector<std::filesystem::path> made;
        for (const auto& entry : std::filesystem::directory_iterator(packagePath, error))
            if (!before.count(entry.path().filename()) && entry.path().filename().string()[0] != '.')
                made.push_back(entry.path());
        for (const auto& path : made)
            std::filesystem::remove_all(path, error);
    };
    std::vector<CVXWString> media;
    const CVXWString previousPath = m_path;
    const int32_t previousDocument =
        m_state ? m_state->GetDocumentWord() & (ZE_DOC_UNTITLED | ZE_DOC_MODIFIED) : 0;
    if (!SaveProject(project.GetString(), &media)) {
        undo();
        Show(ZE_TEXT_PACKAGE_NOT_SAVED);
        return false;
    }
    if (media.empty() || !copyMedia)
        return true;
    const int answer = copyMedia(package, media);
    if (answer == ZE_COPY_DONE || answer == ZE_COPY_NOTHING)
        return true;
    undo();
    if (answer == ZE_COPY_NO_ROOM)
        Show(ZE_TEXT_NO_ROOM_FOR_MEDIA);
    else if (answer != ZE_COPY_CANCELLED)
        Show(ZE_TEXT_PACKAGE_NOT_SAVED);
    // The package is gone: the open project is again the one it was, with
    // its unsaved changes, so the save question still guards them.
    SetProjectPath(previousPath.GetString());
    if (m_state)
        m_state->ChangeState(ZE_WORD_DOCUMENT, previousDocument, 0);
    RestartBackup(previousPath.GetString());
    if (m_backup)
        keptBackup.Restore(ZE_ToUtf8(m_backup->GetBackupPath()));
    if (answer == ZE_COPY_CANCELLED && requestClose)
        requestClose();
    return false;
}

void CZEProjectFlows::RemoveKilledSavesOfRecent()
{
    if (!m_settings)
        return;
    std::vector<CVXWString> recent;
    m_settings->GetValue(5, 4, recent);
    std::set<std::filesystem::path> swept;
    for (const CVXWString& project : recent) {
        const std::filesystem::path folder = std::filesystem::path(ZE_ToUtf8(project)).parent_path();
        if (!folder.empty() && swept.insert(folder).second)
            vx::RemoveStaleTempFiles(folder.string());
    }
}

bool CZEProjectFlows::AddRecentProject(const VXWChar* path)
{
    if (!m_settings || !path || !*path)
        return false;
    std::vector<CVXWString> recent;
    m_settings->GetValue(5, 4, recent);
    bool found = false;
    for (auto it = recent.begin(); it != recent.end(); ++it)
        if (*it == path) {
            recent.erase(it);
            found = true;
            break;
        }
    if (!found && recent.size() >= size_t(ZE_MAX_RECENT_PROJECTS))
        recent.erase(recent.begin() + (ZE_MAX_RECENT_PROJECTS - 1));
    recent.insert(recent.begin(), CVXWString(path));
    m_settings->SetValue(5, 4, recent);
    m_settings->Save();
    return true;
}

bool CZEProjectFlows::SetPendingProject(const VXWChar* path)
{
    m_pendingPath.Empty();
    if (!path)
        return false;
    QString text = ZE_ToQString(path);
    text.remove(u'"');
    m_pendingPath = ZE_FromQString(text);
    if (!m_pendingPath.IsEmpty() && ZE_FileExists(m_pendingPath.GetString()))
        return true;
    m_pendingPath.Empty();
    return false;
}

bool CZEProjectFlows::IsBusy() const { return m_state && m_state->IsBusy(); }

bool CZEProjectFlows::OpenHandedOver(const VXWChar* path)
{
    if (IsBusy()) {
        VXI_LogOut(EVX_LOG_INFO, "CZEProjectFlows: a project handed over while busy is not opened");
        return false;
    }
    return LoadProject(path);
}

bool CZEProjectFlows::LoadFavorites(const std::function<bool(tinyxml2::XMLElement*)>& read)
{
    auto doc = std::make_unique<CZEFavorityDoc>();
    const CVXWString file = ProductFile(u"favority.dat");
    m_bFavoritesKept = false;
    if (file.IsEmpty())
        return false;
    if (!doc->LoadFile(file.GetString()) || !doc->GetRoot()) {
        std::error_code ec;
        m_bFavoritesKept = std::filesystem::exists(ZE_ToUtf8(file), ec);
        if (m_bFavoritesKept)
            VXI_LogOut(EVX_LOG_WARNING, "CZEProjectFlows: favority.dat could not be read; it is kept as it is");
        return false;
    }
    return read && read(doc->GetRoot()->FirstChildElement());
}

bool CZEProjectFlows::SaveFavorites(const std::function<bool(tinyxml2::XMLElement*)>& write)
{
    if (m_bFavoritesKept)
        return false;
    auto doc = std::make_unique<CZEFavorityDoc>();
    const CVXWString file = ProductFile(u"favority.dat");
    if (file.IsEmpty() || !doc->NewDocument() || !doc->GetRoot() || !write || !write(doc->GetRoot()))
        return false;
    return doc->SaveFile(file.GetString());
}

bool CZEProjectFlows::LoadUserStyles(const std::function<bool(tinyxml2::XMLElement*)>& read)
{
    const CVXWString file = ProductFile(u"userstyle.dat");
    m_bUserStylesKept = false;
    if (file.IsEmpty())
        return false;
    if (ZE_LoadUserStyleFile(file.GetString(), read))
        return true;
    // A file that is there but does not read is not written over at exit.
    std::error_code ec;
    m_bUserStylesKept = std::filesystem::exists(ZE_ToUtf8(file), ec);
    if (m_bUserStylesKept)
        VXI_LogOut(EVX_LOG_WARNING, "CZEProjectFlows: userstyle.dat could not be read; it is kept as it is");
    return false;
}

bool CZEProjectFlows::SaveUserStyles(const std::function<bool(tinyxml2::XMLElement*)>& write)
{
    if (m_bUserStylesKept)
        return false;
    const CVXWString file = ProductFile(u"userstyle.dat");
    return !file.IsEmpty() && ZE_SaveUserStyleFile(file.GetString(), write);
}

bool ZE_LoadUserStyleFile(const VXWChar* path, const std::function<bool(tinyxml2::XMLElement*)>& read)
{
    CZEUserStyleDoc doc;
    if (!doc.LoadFile(path) || !doc.GetRoot())
        return false;
    return read && read(doc.GetRoot()->FirstChildElement());
}

bool ZE_SaveUserStyleFile(const VXWChar* path, const std::function<bool(tinyxml2::XMLElement*)>& write)
{
    CZEUserStyleDoc doc;
    if (!path || !*path || !doc.NewDocument() || !doc.GetRoot() || !write || !write(doc.GetRoot()))
        return false;
    return doc.SaveFile(path) != 0;
}
