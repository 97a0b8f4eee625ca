// The export windows over the real engine (the run's shared one,
// a 1920 × 1080, 30 fps project): "export-dialog" (the defaults, one user
// preset listed), "export-dialog-mp3" (the Audio preset chosen),
// "export-settings-video" and "export-settings-audio" (the advanced dialog's
// pages), "preset-add" (naming a user preset) and "save-user-item" (naming a
// text unit among the user's items). Presets live in a private data folder.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

#include "ShotEngine.h"
#include "VXGeometry.h"
#include "VXInterface.h"
#include "ZEAddPresetDlg.h"
#include "ZEAppSettingStore.h"
#include "ZEClipPlant.h"
#include "ZEEngineHost.h"
#include "ZEExportDlg.h"
#include "ZEExportSetDlg.h"
#include "ZEItemData.h"
#include "ZEPresetFiles.h"
#include "ZEPresetWnd.h"
#include "ZESaveUserPresetDlg.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEShotScene.h"
#include "ZEUIResources.h"

namespace {

// The run's engine with the export scenes' project: 1920 × 1080 at 30 fps
// (set again for each scene, since other scenes share the engine).
CZEEngineHost* Engine()
{
    // The host can be null or have no engine yet; it is then handed back without the project set,
    // and callers must check it before use.
    CZEEngineHost* host = ZE_ShotEngine();
    if (host && host->GetEngine()) {
        ST_SIZE size{1920, 1080};
        host->GetEngine()->SetProjectSize(&size);
        host->GetPlant()->SetFPS(30.0);
    }
    return host;
}

// Sets up a private data folder and setting store in the constructor, so both are in place before
// Build runs, and puts the environment back in the destructor. A derived scene must reset its
// dialogs in its own destructor: this one runs after that and takes the store away, while
// m_export, a member here, would otherwise live on past it.
class CExportSceneBase : public CZEShotScene {
public:
    CExportSceneBase()
    {
        // The presets folder lies in a private data folder for the shot.
        const char* data = std::getenv("XDG_DATA_HOME");
        // Copied at once, as the setenv below may invalidate the pointer getenv returned.
        // m_hadData keeps an unset variable apart from an empty one, so that the destructor can
        // restore either state exactly.
        m_savedData = data ? data : "";
        m_hadData = data != nullptr;
        setenv("XDG_DATA_HOME", m_data.path().toUtf8().constData(), 1);
        m_store.ResetAll();
        m_store.SetValue(4, 3, CVXWString(QString(m_data.path() + "/Videos").toStdU16String().c_str()));
        ZE_SetSettingStore(&m_store);
    }
    ~CExportSceneBase() override
    {
        ZE_SetSettingStore(nullptr);
        if (m_hadData)
            setenv("XDG_DATA_HOME", m_savedData.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

protected:
    // Shows a made window at (40, 40) as one of the shot's top-level windows.
    void Show(ui::Wnd& window)
    {
        // The two zeros for the size are ignored because of SWP_NOSIZE; the window keeps the size
        // it was created with.
        window.SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
        window.ShowWindow(ui::SW_SHOW);
        AddTopLevel(window);
    }
    void WriteUserPreset(const char* name, const char* text)
    {
        CVXWString folder;
        // Asked for after the constructor has redirected XDG_DATA_HOME, and the preset goes in its
        // "custom" subfolder, made here if it is missing.
        ZE_GetPresetsFolder(folder);
        const QString custom = QString::fromStdU16String(folder.GetString()) + "/custom";
        QDir().mkpath(custom);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and is complete when a dialog made afterwards looks for it.
        std::ofstream((custom + "/" + name).toStdString()) << text;
    }
    // The export dialog, made modeless (shown when asked).
    bool MakeExportDialog(bool show)
    {
        // Fails when the run has no engine or the host has no manager, since the dialog is built
        // on that manager. With show false the dialog is created but stays hidden: other scenes
        // need it just for its clip plant, settings and preset window.
        CZEEngineHost* host = Engine();
        if (!host || !host->GetManager())
            return false;
        m_export = std::make_unique<CZEExportDlg>(host->GetManager(), u"Summer trip", nullptr);
        if (!m_export->Create(ZE_EXPORT_DLG_TEMPLATE, nullptr))
            return false;
        if (show) {
            Show(*m_export);
        }
        return true;
    }

    QTemporaryDir m_data;
    std::string m_savedData;
    bool m_hadData = false;
    CZEAppSettingStore m_store{nullptr};
    std::unique_ptr<CZEExportDlg> m_export;
};

class CExportDialogScene : public CExportSceneBase {
public:
    explicit CExportDialogScene(bool mp3 = false) : m_bMp3(mp3) {}
    // Resets the dialog here rather than leaving it to the base, whose destructor body would first
    // remove the setting store.
    ~CExportDialogScene() override { m_export.reset(); }
    bool Build() override
    {
        // Written before the dialog is made, so that the preset is already on disk when the dialog
        // is built.
        WriteUserPreset("20250301101500-Weekly vlog", "meta.preset.name=Weekly vlog\nwidth=1280\nheight=720\ncrf=20\nf=mp4\n");
        if (!MakeExportDialog(true))
            return false;
        if (m_bMp3) {
            // Category first, then the preset, both through the dialog's own preset window, which
            // is there once MakeExportDialog has succeeded.
            m_export->GetPresetWnd()->SelectCategory(9);
            m_export->GetPresetWnd()->ApplyPreset(9, false);
        }
        return true;
    }

private:
    bool m_bMp3;
};

class CExportDialogMp3Scene : public CExportDialogScene {
public:
    CExportDialogMp3Scene() : CExportDialogScene(true) {}
};

class CExportSettingsScene : public CExportSceneBase {
public:
    explicit CExportSettingsScene(int tab) : m_nTab(tab) {}
    ~CExportSettingsScene() override
    {
        // The settings dialog was built on the export dialog's clip plant and settings and has it
        // as parent, so it must go before the export dialog does.
        m_settings.reset();
        m_export.reset();
    }
    bool Build() override
    {
        if (!MakeExportDialog(false))
            return false;
        // Works on the settings object of the hidden export dialog, which therefore has to stay
        // alive as long as this one.
        m_settings = std::make_unique<CZEExportSetDlg>(m_export->GetClipPlant(), m_export->GetExportSettings(), m_export.get());
        if (!m_settings->Create(ZE_EXPORT_SET_DLG_TEMPLATE, m_export.get()))
            return false;
        // The tab bar and the page dialog are switched separately, so both calls are needed to
        // keep the marked tab and the visible page in step. For tab 0 the dialog is left as it
        // opens.
        if (m_nTab == 1) {
            m_settings->GetTabBar()->Select(1);
            m_settings->GetTabDlg()->SelectTab(1);
        }
        Show(*m_settings);
        return true;
    }

private:
    int m_nTab;
    std::unique_ptr<CZEExportSetDlg> m_settings;
};

class CExportVideoScene : public CExportSettingsScene {
public:
    CExportVideoScene() : CExportSettingsScene(0) {}
};

class CExportAudioScene : public CExportSettingsScene {
public:
    CExportAudioScene() : CExportSettingsScene(1) {}
};

class CPresetAddScene : public CExportSceneBase {
public:
    ~CPresetAddScene() override
    {
        // The naming dialog was given pointers to the export dialog's preset window and settings,
        // so it is destroyed before their owner.
        m_add.reset();
        m_export.reset();
    }
    bool Build() override
    {
        if (!MakeExportDialog(false))
            return false;
        // Has no parent window, unlike the settings dialog; the export dialog supplies the preset
        // window and the settings but stays hidden.
        m_add = std::make_unique<CZEAddPresetDlg>(m_export->GetPresetWnd(), m_export->GetExportSettings(), nullptr);
        if (!m_add->Create(ZE_ADD_PRESET_TEMPLATE, nullptr))
            return false;
        Show(*m_add);
        return true;
    }

private:
    std::unique_ptr<CZEAddPresetDlg> m_add;
};

// Uses the base for its setting store, private folder and Show, but never calls Engine(), so it
// can be built even when the run has no engine.
class CSaveUserItemScene : public CExportSceneBase {
public:
    ~CSaveUserItemScene() override { m_dialog.reset(); }
    bool Build() override
    {
        // The one existing item is named with the resource text followed by " 1", so that name is
        // already in the list when the dialog receives it.
        CVXWString taken = ZE_GetResText(7493);
        taken += u" 1";
        m_first.SetName(taken.GetString());
        m_items = {&m_first};
        // The dialog is given the address of the list, and the list holds a plain pointer to
        // m_first. Both are members, so they outlive the dialog, which the destructor resets
        // first.
        m_dialog = std::make_unique<CZESaveUserPresetDlg>(&m_items, CZESaveUserPresetDlg::kTextUnit, nullptr);
        if (!m_dialog->Create(ZE_SAVE_USER_ITEM_TEMPLATE, nullptr))
            return false;
        Show(*m_dialog);
        return true;
    }

private:
    CZEItemData m_first;
    std::vector<CZEItemData*> m_items;
    std::unique_ptr<CZESaveUserPresetDlg> m_dialog;
};

} // namespace

ZE_SHOT_SCENE(export-dialog, CExportDialogScene);
ZE_SHOT_SCENE(export-dialog-mp3, CExportDialogMp3Scene);
ZE_SHOT_SCENE(export-settings-video, CExportVideoScene);
ZE_SHOT_SCENE(export-settings-audio, CExportAudioScene);
ZE_SHOT_SCENE(preset-add, CPresetAddScene);
ZE_SHOT_SCENE(save-user-item, CSaveUserItemScene);
