// The project file dialogs: "backup-list" (three backups in a private backup
// folder, written at 09:00, 10:00 and 11:00, listed newest first) and
// "save-collect" (the save-with-media dialog, its folder from the settings
// and a name typed), "bad-files" (three media a project did not find).
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ZEAppSettingStore.h"
#include "ZEBackupDlg.h"
#include "ZEBadFileDlg.h"
#include "ZEPaths.h"
#include "ZESaveCollectDlg.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEShotScene.h"

namespace {

// Points the user folders at dir while it lives (the backups are found there).
class CPrivateFolders {
public:
    // Saves each variable before replacing it. The value is copied into a string because the
    // pointer from getenv may not survive setenv, and an unset variable is kept as nullopt so that
    // it is not confused with an empty one. The change applies to the whole process.
    explicit CPrivateFolders(const QString& dir)
    {
        for (const char* name : kNames) {
            const char* old = std::getenv(name);
            m_old.push_back(old ? std::optional<std::string>(old) : std::nullopt);
            setenv(name, dir.toUtf8().constData(), 1);
        }
    }
    ~CPrivateFolders()
    {
        // Entry i of m_old belongs to name i, as the constructor pushed them in that order. A
        // variable that was unset before is removed again rather than left empty.
        for (size_t i = 0; i < std::size(kNames); ++i) {
            if (m_old[i])
                setenv(kNames[i], m_old[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char* kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    std::vector<std::optional<std::string>> m_old;
};

// The zero width and height are ignored because of SWP_NOSIZE, so the dialog keeps the size it was
// created with.
void Place(ui::Wnd& dialog)
{
    dialog.SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
    dialog.ShowWindow(ui::SW_SHOW);
}

class CBackupListScene : public CZEShotScene {
public:
    // The dialog goes first, while the folders still point at the private directory. Then the
    // members go in reverse order: m_folders restores the environment, and m_dir removes the
    // directory last.
    ~CBackupListScene() override { m_dialog.reset(); }

    bool Build() override
    {
        // Must come before the backup folder is asked for, or the lookup would use the user's own
        // folders.
        m_folders = std::make_unique<CPrivateFolders>(m_dir.path());
        CVXWString folder;
        if (!ZE_GetBackupFolder(folder))
            return false;
        const QString backups = QString::fromUtf16(folder.GetString());
        // A fixed day, so the files carry the same times on every run.
        const QDateTime day(QDate(2026, 12, 14), QTime(0, 0));
        const struct {
            const char* name;
            int hour;
        } files[] = {{"Holiday film.bqvxp", 10}, {"Wedding highlights.bqvxp", 11}, {"Untitled.bqvxp", 9}};
        // The table is not in time order: files are made at hours 10, 11 and 9, so the list's 11,
        // 10, 9 cannot come from the order of creation.
        for (const auto& f : files) {
            QFile file(backups + "/" + f.name);
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write("<?xml version=\"1.0\"?><CBRANWEKP/>");
            file.flush(); // written before the time is set, so closing keeps it
            // Seconds are counted from midnight: hour 10 gives 36000, which is 10:00. The file has
            // to be open for this call.
            if (!file.setFileTime(day.addSecs(f.hour * 3600), QFileDevice::FileModificationTime))
                return false;
        }
        // Made only after all the files have their times, so the dialog finds the complete set.
        m_dialog = std::make_unique<CZEBackupDlg>(nullptr);
        if (!m_dialog->Create(ZE_BACKUP_TEMPLATE, nullptr))
            return false;
        Place(*m_dialog);
        AddTopLevel(*m_dialog);
        return true;
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CPrivateFolders> m_folders;
    std::unique_ptr<CZEBackupDlg> m_dialog;
};

class CSaveCollectScene : public CZEShotScene {
public:
    ~CSaveCollectScene() override
    {
        // The dialog is destroyed while the store is still registered. The registration is then
        // withdrawn, since it points at a member that is about to go.
        m_dialog.reset();
        ZE_SetSettingStore(nullptr);
    }

    bool Build() override
    {
        // Stored before the dialog is created so that it can be read from there. The folder is
        // only named here, under the temporary directory, and not created.
        m_store.SetValue(4, 1, CVXWString(QString(m_dir.path() + "/Qor Vantel Projects").toStdU16String().c_str()));
        ZE_SetSettingStore(&m_store);
        m_dialog = std::make_unique<CZESaveCollectDlg>();
        if (!m_dialog->Create(ZE_SAVE_COLLECT_TEMPLATE, nullptr))
            return false;
        // The text can be set only once Create has made the edit window.
        m_dialog->m_editName.SetWindowText(u"Summer trip");
        Place(*m_dialog);
        AddTopLevel(*m_dialog);
        return true;
    }

private:
    QTemporaryDir m_dir;
    CZEAppSettingStore m_store{nullptr};
    std::unique_ptr<CZESaveCollectDlg> m_dialog;
};

} // namespace

// The notice of media a project load did not find (mode 0).
class CBadFilesScene : public CZEShotScene {
public:
    // This class is outside the unnamed namespace, so its name must stay unique across the whole
    // program.
    ~CBadFilesScene() override { m_dialog.reset(); }

    bool Build() override
    {
        // The paths are sample text; the scene creates none of these files.
        m_dialog = std::make_unique<CZEBadFileDlg>(
            std::vector<CVXWString>{CVXWString(u"/home/me/Videos/Harbour at dawn.mov"),
                                    CVXWString(u"/home/me/Music/Theme.mp3"), CVXWString(u"/media/card/DSC_0042.JPG")},
            0, nullptr);
        if (!m_dialog->Create(ZE_BADFILE_TEMPLATE, nullptr))
            return false;
        Place(*m_dialog);
        AddTopLevel(*m_dialog);
        return true;
    }

private:
    std::unique_ptr<CZEBadFileDlg> m_dialog;
};

ZE_SHOT_SCENE(backup-list, CBackupListScene);
ZE_SHOT_SCENE(bad-files, CBadFilesScene);
ZE_SHOT_SCENE(save-collect, CSaveCollectScene);
