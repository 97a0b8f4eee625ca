// The home screen and the splash: "home-start" (no project open, no recent
// project, the first slide), "home-recent" (over an open project: ten recent
// projects, one hovered with its path in the tooltip, the backup button) and
// "splash". Offline, so the slides stand in for the banner.
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>

#include <QTemporaryDir>

#include "ZEAppSettingStore.h"
#include "ZEConnection.h"
#include "ZEHomeFrm.h"
#include "ZEHomeLook.h"
#include "ZEHomeMainDlg.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEShotScene.h"
#include "ZESplashLayerWnd.h"

namespace {

class CHomeScene : public CZEShotScene {
public:
    explicit CHomeScene(int mode, int projects) : m_mode(mode), m_projects(projects) {}
    ~CHomeScene() override
    {
        // The home frame is a child of the host window, so it goes first. The store and the
        // connection check are global and are cleared once no window is left to use them.
        m_home.reset();
        m_host.reset();
        ZE_SetSettingStore(nullptr);
        ZE_SetConnectionCheck(nullptr);
    }

    bool Build() override
    {
        // Installed before the windows are created, so that they find no connection from the start
        // and the picture doesn't depend on the machine's network.
        ZE_SetConnectionCheck([] { return false; });
        ZE_SetSettingStore(&m_store);
        std::vector<CVXWString> recent;
        // There are ten names and the loop indexes them directly, so m_projects must not exceed
        // 10.
        const char* names[] = {"Summer trip", "Wedding highlights", "Product teaser", "Birthday party",
                               "Tutorial episode 12", "Drone flight over the coast at sunset with music",
                               "Interview cut", "Family album", "Vlog day 3", "Concert"};
        for (int i = 0; i < m_projects; ++i) {
            const std::string path = (m_dir.path() + "/" + names[i] + ".qvxp").toStdString();
            // Filled with spaces just to give each file a different size, from 2,048 bytes for the
            // first to 335,048 for the tenth. The temporary stream closes here, before the times
            // are set; a later write would change them again.
            std::ofstream(path) << std::string(size_t(2048 + i * 37000), ' ');
            // Three days between projects, in seconds: the tenth is 27 days older than the first,
            // on 4 February. Fixed times keep the dates from changing with the day of the run.
            const std::time_t when = 1709388300 - i * 86400 * 3; // from 2 March 2024 on, backwards
            const timespec times[2] = {{when, 0}, {when, 0}};
            utimensat(AT_FDCWD, path.c_str(), times, 0);
            recent.emplace_back(QString::fromStdString(path).toStdU16String().c_str());
        }
        // Stored before the home frame is created. With no projects this writes an empty list,
        // which gives the start scene its empty state.
        m_store.SetValue(5, 4, recent);
        m_host = std::make_unique<CZEShotColorWnd>(0x111111);
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        m_host->SetWindowPos(nullptr, 0, 0, ZE_ScaleInt(1280), ZE_ScaleInt(850), ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);
        m_home = std::make_unique<CZEHomeFrm>();
        if (!m_home->Create(m_host.get(), true))
            return false;
        m_home->MoveWindow(0, 0, ZE_ScaleInt(1280), ZE_ScaleInt(850));
        m_home->Prepare(m_mode);
        // Without projects there is no row to hover, so the start scene skips both the backup
        // button and the mouse move.
        if (m_projects) {
            // The backup button as a run that did not end in order leaves it.
            ZE_ShowChild(m_home->GetHeader(), CZEHomeHeader::ID_BACKUPS, true);
            CZEHomeProjectListCtrl& list = m_home->GetMainDlg()->GetList();
            const int row = ZE_ScaleInt(CZEHomeProjectListCtrl::kRowHeight);
            // Two and a half row heights down is the middle of the third row: with rows of 60
            // pixels, y = 150. The height is already scaled, so it must not be scaled again.
            list.SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(ZE_ScaleInt(300), 2 * row + row / 2));
        }
        return true;
    }

private:
    int m_mode;
    int m_projects;
    // Owns the project files and deletes them when destroyed. Declared before the windows, it
    // outlives them.
    QTemporaryDir m_dir;
    CZEAppSettingStore m_store{nullptr};
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::unique_ptr<CZEHomeFrm> m_home;
};

class CHomeStartScene : public CHomeScene {
public:
    CHomeStartScene() : CHomeScene(1, 0) {}
};

class CHomeRecentScene : public CHomeScene {
public:
    CHomeRecentScene() : CHomeScene(0, 10) {}
};

class CSplashScene : public CZEShotScene {
public:
    ~CSplashScene() override
    {
        // The splash is taken off the screen before it is destroyed; the pointer is null if Build
        // never ran.
        if (m_splash)
            m_splash->Show(false);
        m_splash.reset();
    }
    bool Build() override
    {
        m_splash = std::make_unique<CZESplashLayerWnd>();
        if (!m_splash->Create())
            return false;
        m_splash->Show(true);
        AddTopLevel(*m_splash);
        return true;
    }

private:
    std::unique_ptr<CZESplashLayerWnd> m_splash;
};

} // namespace

ZE_SHOT_SCENE(home-start, CHomeStartScene);
ZE_SHOT_SCENE(home-recent, CHomeRecentScene);
ZE_SHOT_SCENE(splash, CSplashScene);
