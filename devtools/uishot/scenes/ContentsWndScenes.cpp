// The contents window on an effect or object page: the tab bar with the
// page's tab selected, the category column (all items chosen) and the grid
// of the page's presets with their pictures, read from the shipped asset
// databases.
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ZEContentsWnd.h"
#include "ZEDB.h"
#include "ZEDBMgr.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ui/Window.h"

namespace {

class CContentsPageScene : public CZEShotScene {
public:
    explicit CContentsPageScene(int tab) : m_nTab(tab) {}
    ~CContentsPageScene() override
    {
        m_wnd.reset();
        m_host.reset();
        if (g_pZEDBMgr == &m_set)
            g_pZEDBMgr = nullptr;
        m_set.CloseAll();
    }

    bool Build() override
    {
        if (!FillDatabases())
            return false;
        m_host = std::make_unique<CZEShotColorWnd>(0x111111);
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        const int width = ZE_ScaleInt(860), height = ZE_ScaleInt(480);
        m_host->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), width, height,
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);
        m_wnd = std::make_unique<CZEContentsWnd>();
        if (!m_wnd->CreateWnd(m_host.get()))
            return false;
        m_wnd->MoveWindow(0, 0, width, height, ui::TRUE);
        m_wnd->ShowWindow(ui::SW_SHOW);
        // As a click on the page's tab does.
        m_wnd->GetTabBar()->SendMessage(ui::WM_COMMAND, ui::WPARAM(g_zeContentsTabs[size_t(m_nTab)].buttonId), 0);
        return true;
    }

private:
    // The asset databases qvdbbuild ships (with their pictures), copied
    // into a private folder so nothing the pages write reaches the build's.
    bool FillDatabases()
    {
        const QDir shipped(QCoreApplication::applicationDirPath() + "/data");
        if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath("data") || !QDir(m_dir.path()).mkpath("common"))
            return false;
        for (const QString& name : shipped.entryList({"ze*.dat"}, QDir::Files))
            if (!QFile::copy(shipped.filePath(name), m_dir.filePath("data/" + name)))
                return false;
        m_set.m_strPresetFolder = CVXWString(m_dir.filePath("data").toStdU16String().c_str());
        m_set.m_strCommonFolder = CVXWString(m_dir.filePath("common").toStdU16String().c_str());
        if (!m_set.Start() || !m_set.WaitLoaded(60000))
            return false;
        g_pZEDBMgr = &m_set;
        return true;
    }

    int m_nTab;
    QTemporaryDir m_dir;
    CZEDBMgr m_set;
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::unique_ptr<CZEContentsWnd> m_wnd;
};

class CContentsEffectScene : public CContentsPageScene {
public:
    CContentsEffectScene() : CContentsPageScene(4) {}
};

class CContentsTransitionScene : public CContentsPageScene {
public:
    CContentsTransitionScene() : CContentsPageScene(7) {}
};

class CContentsTextScene : public CContentsPageScene {
public:
    CContentsTextScene() : CContentsPageScene(1) {}
};

class CContentsImageScene : public CContentsPageScene {
public:
    CContentsImageScene() : CContentsPageScene(2) {}
};

class CContentsObjectScene : public CContentsPageScene {
public:
    CContentsObjectScene() : CContentsPageScene(3) {}
};

} // namespace

ZE_SHOT_SCENE(contents-effect, CContentsEffectScene);
ZE_SHOT_SCENE(contents-transition, CContentsTransitionScene);
ZE_SHOT_SCENE(contents-text, CContentsTextScene);
ZE_SHOT_SCENE(contents-image, CContentsImageScene);
ZE_SHOT_SCENE(contents-object, CContentsObjectScene);
