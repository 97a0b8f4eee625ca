// CZEProjectFlows: the project-level flows the main frame runs: new, open
// (with the missing-media check), save, save with the media collected into a
// package, the recent list, the pending path of a hand-over, favourites and
// user styles. The sections inside a project are the clip plant's
// (CZEProjectContent); documents come from the document layer. The frame
// owns the object and fills the hooks that reach its windows. UI thread.
#pragma once

#include <functional>
#include <vector>

#include "VXWString.h"
#include "ZEProjectProducer.h"

namespace tinyxml2 {
class XMLElement;
}

class CZEAppSettingStore;
class CZEAppState;
class CZEAutoBackup;

// Texts the flows show.
enum : int {
    ZE_TEXT_PROJECT_UNREADABLE = 6859,
    ZE_TEXT_PROJECT_MEDIA_UNREADABLE = 9662, // names the media file ("%s")
    ZE_TEXT_NO_ROOM_FOR_MEDIA = 7338,
    ZE_TEXT_PACKAGE_NOT_SAVED = 9621,
    // A project past the limits of tracks, clips on a track, media ("%d" the limit).
    ZE_TEXT_PROJECT_TOO_MANY_TRACKS = 9671,
    ZE_TEXT_PROJECT_TOO_MANY_TRACK_CLIPS = 9672,
    ZE_TEXT_PROJECT_TOO_MANY_MEDIA = 9673,
};

inline constexpr int ZE_MAX_RECENT_PROJECTS = 10;

// The answers of the media copy of a package save.
enum : int {
    ZE_COPY_DONE = 0,      // every file copied
    ZE_COPY_NOTHING = 1,   // nothing to do: the package stays
    ZE_COPY_CANCELLED = 2, // the wait reported a close or a cancel
    ZE_COPY_FAILED = 3,    // a file could not be copied
    ZE_COPY_NO_ROOM = 100,
};

class CZEProjectFlows {
public:
    // None of them is owned; each may be null.
    CZEProjectFlows(CZEAppState* state, CZEAppSettingStore* settings, CZEAutoBackup* backup);

    // Hooks into the frame's windows; unset hooks do nothing.
    std::function<void(int textId)> showMessage;
    // A message of its own text (one naming a file); unset, its text id's
    // plain form goes to showMessage.
    std::function<void(const CVXWString& text)> showMessageText;
    // The missing-media dialog (mode 0) with the missing paths.
    std::function<void(const std::vector<CVXWString>& missing)> showMissingMedia;
    // The list of what an opened project could not restore (mode 2).
    std::function<void(const std::vector<CVXWString>& items)> showUnrestoredItems;
    // The units notice: an opened project older than "1, 0, 0, 3" whose
    // tracks made generated units of their own.
    std::function<void()> showUnitsModified;
    // The root's pane ratios of an opened project.
    std::function<void(float ratioX, float ratioY)> applyPaneRatios;
    // ZE_FRAME_CMD_QUIT with 1: close after the questions.
    std::function<void()> requestClose;
    // The path or caption changed (the caption bar redraws).
    std::function<void()> projectPathChanged;
    // A save succeeded: the undo history's saved position becomes its done count.
    std::function<void()> markUndoSaved;
    // A new project starts or a project's sections are read: the undo
    // history of the old one goes.
    std::function<void()> clearUndo;
    // The sections of an opened project were read with the state words
    // frozen: the windows that report into them (the timeline's track and
    // edit-command bits, which the export and part-range buttons follow)
    // report again once the read ends.
    std::function<void()> reportState;
    // true holds the preview stopped while a project is read or cleared,
    // false lets it go: each track the timeline adds or removes would stop
    // and start it again (about a fifth of a second each).
    std::function<void(bool on)> holdPreview;
    // The pane ratios the saver writes into the root.
    SZE_PROJECT_VIEW view;

    // A new, untitled project at path (null: the default path of the
    // settings). keep (the start-up project) leaves the auto-backup and its
    // file alone until it is enabled, so a crashed run's backup survives.
    void NewProject(const VXWChar* path, bool keep = false);
    // Opens the project file; false shows 6859 (or the missing-media list)
    // and leaves the open project as it was, its undo history and backup
    // too: a section refused half way through the read gives the open
    // project back as it was printed before the read. Media whose content
    // cannot be read are named instead (9662).
    bool LoadProject(const VXWChar* path) { return Load(path, false); }
    // Opens a backup chosen after an unclean end as a new project, untitled
    // and modified (the auto-backup stays stopped until the frame has it
    // saved under a name of the user's choice); false when the file is no
    // project document or did not load.
    bool OpenBackupProject(const VXWChar* path);
    // Saves to path; with mediaToCopy (a package save) the file stores every
    // media path as its copy's name in the package's folders and the
    // (source, copy) pairs to make are handed out.
    bool SaveProject(const VXWChar* path, std::vector<CVXWString>* mediaToCopy = nullptr);
    // Saves into the package folder target/name/name.qvxp and has copyMedia
    // copy the media there. A refused name does nothing; a failure removes
    // only what this save made (never a folder that was there before) and,
    // unless the person cancelled, says why: no room, or not saved.
    using MediaCopier = std::function<int(const CVXWString& packageFolder, const std::vector<CVXWString>& media)>;
    bool SaveWithMedia(const VXWChar* targetFolder, const VXWChar* name, const MediaCopier& copyMedia);

    // The temporary files that saves killed half way left beside the recent
    // projects go (those whose writer no longer runs): the start's sweep.
    void RemoveKilledSavesOfRecent();

    // Puts path at the front of the recent list (a full list drops its tenth
    // entry) and saves the settings.
    bool AddRecentProject(const VXWChar* path);

    void SetProjectPath(const VXWChar* path);
    const CVXWString& GetProjectPath() const { return m_path; }
    const CVXWString& GetRecoveryPath() const { return m_recoveryPath; }
    const CVXWString& GetCaptionTitle() const { return m_caption; }
    // Stores path without its double quotes; true when it exists.
    bool SetPendingProject(const VXWChar* path);
    const CVXWString& GetPendingProject() const { return m_pendingPath; }

    // A project is being loaded or saved, or a background work runs: a
    // hand-over must not open anything now.
    bool IsBusy() const;
    // A project handed over by a second instance: opened unless busy.
    bool OpenHandedOver(const VXWChar* path);

    // Favourites "favority.dat" and user styles "userstyle.dat" in the
    // product's data folder: load hands the root's first child element to
    // read (false: no file, a damaged or refused one, or read answered false);
    // save lets write fill the root and writes the file when it answers true.
    // A favourites file that exists but was refused (damaged, another root,
    // a newer version) is never written over: what it holds stays for a
    // program that can read it.
    bool LoadFavorites(const std::function<bool(tinyxml2::XMLElement*)>& read);
    bool SaveFavorites(const std::function<bool(tinyxml2::XMLElement*)>& write);
    bool LoadUserStyles(const std::function<bool(tinyxml2::XMLElement*)>& read);
    bool SaveUserStyles(const std::function<bool(tinyxml2::XMLElement*)>& write);

private:
    bool m_bFavoritesKept = false; // a refused favourites file is kept as it is
    bool m_bUserStylesKept = false; // so is a refused user-style file
    bool Load(const VXWChar* path, bool asRecovery);
    // Timer and saver stop; deleteFile: the backup file goes too (its
    // project is replaced).
    void StopBackup(bool deleteFile);
    void RestartBackup(const VXWChar* path);
    void Show(int textId)
    {
        if (showMessage)
            showMessage(textId);
    }

    CZEAppState* m_state;
    CZEAppSettingStore* m_settings;
    CZEAutoBackup* m_backup;
    CVXWString m_path;
    CVXWString m_recoveryPath;
    CVXWString m_caption;
    CVXWString m_pendingPath;
};

// The user-style file's rule: root "CBRANWEKUS" carrying a "Version"; read
// gets its first child element. False without either or for a damaged file.
bool ZE_LoadUserStyleFile(const VXWChar* path, const std::function<bool(tinyxml2::XMLElement*)>& read);
// A new user-style file that write fills; written only when write answers
// true, in place of the old one.
bool ZE_SaveUserStyleFile(const VXWChar* path, const std::function<bool(tinyxml2::XMLElement*)>& write);
