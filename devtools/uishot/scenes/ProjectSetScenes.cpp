// The project size and rate dialogs: "project-settings" (a 1920 × 1080 project
// at 29.97 fps, the lock on) and "new-project" (the form over a custom size,
// its name and folder filled).
#include <memory>

#include <QTemporaryDir>

#include "ZEAppSettingStore.h"
#include "ZENewProjectDlg.h"
#include "ZEProjectContent.h"
#include "ZEProjectSetDlg.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEShotScene.h"

namespace {

class CShotProfile : public CZEProjectContent {
public:
    CShotProfile(int width, int height, double fps) : m_width(width), m_height(height), m_fps(fps) {}
    void GetProfile(int& width, int& height, double& fps) override
    {
        width = m_width;
        height = m_height;
        fps = m_fps;
    }
    // Nothing is stored, so GetProfile goes on giving the constructor's values whatever the dialog
    // applies.
    void ChangeProfile(int, int, double) override {}
    void Clear(bool) override {}
    int ReadSection(CZEProjElement&, const CVXWString&, bool) override { return 0; }
    // Reports success although nothing is written, so a caller sees no failure.
    bool WriteMediaBin(CZEProjElement&, std::vector<CVXWString>*) override { return true; }
    bool WriteTracks(CZEProjElement&) override { return true; }

private:
    int m_width, m_height;
    double m_fps;
};

template <class Dialog>
class CProjectSetScene : public CZEShotScene {
public:
    CProjectSetScene(int width, int height, double fps) : m_profile(width, height, fps) {}
    ~CProjectSetScene() override
    {
        // The dialog goes first; both registrations point at members of this scene and must be
        // cleared before those are destroyed.
        m_dialog.reset();
        ZE_SetProjectContent(nullptr);
        ZE_SetSettingStore(nullptr);
    }

    bool Build() override
    {
        m_store.SetValue(5, 11, int32_t(1));
        m_store.SetValue(4, 1, CVXWString(QString(m_dir.path() + "/Qor Vantel Projects").toStdU16String().c_str()));
        m_store.SetValue(5, 1, CVXWString(u"Summer trip"));
        ZE_SetSettingStore(&m_store);
        ZE_SetProjectContent(&m_profile);
        m_dialog = std::make_unique<Dialog>(nullptr);
        // Any dialog type other than CZENewProjectDlg gets the project settings template, so a
        // third dialog would need its own case here.
        const ui::UINT id = std::is_same_v<Dialog, CZENewProjectDlg> ? ZE_NEW_PROJECT_TEMPLATE : ZE_PROJECT_SET_TEMPLATE;
        if (!m_dialog->Create(id, nullptr))
            return false;
        m_dialog->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
        m_dialog->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_dialog);
        return true;
    }

private:
    QTemporaryDir m_dir;
    CZEAppSettingStore m_store{nullptr};
    CShotProfile m_profile;
    std::unique_ptr<Dialog> m_dialog;
};

class CProjectSettingsScene : public CProjectSetScene<CZEProjectSetDlg> {
public:
    // The quotient is about 29.97003, the exact NTSC rate rather than the rounded 29.97.
    CProjectSettingsScene() : CProjectSetScene(1920, 1080, 30000.0 / 1001.0) {}
};

class CNewProjectScene : public CProjectSetScene<CZENewProjectDlg> {
public:
    CNewProjectScene() : CProjectSetScene(1000, 700, 25) {}
};

} // namespace

ZE_SHOT_SCENE(project-settings, CProjectSettingsScene);
ZE_SHOT_SCENE(new-project, CNewProjectScene);
