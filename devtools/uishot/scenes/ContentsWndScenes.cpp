// The contents window on each of its eight pages: the tab bar with the
// page's tab selected, the category column (all items chosen) and the grid
// of the page's presets with their pictures, read from the shipped asset
// databases; the media page with media the scene makes (pictures and, with
// ffmpeg, a video) in its bin; the text page's empty my-items category. The
// scenes take the run's shared engine, so object items without a stored
// picture show a frame of their unit and the media their thumbnails.
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "ShotDatabases.h"
#include "ShotEngine.h"
#include "ZECategoryColumn.h"
#include "ZEClipMgr.h"
#include "ZEContentsWnd.h"
#include "ZEDB.h"
#include "ZEDBMgr.h"
#include "ZEEngineHost.h"
#include "ZEFileListCtrl.h"
#include "ZEMainContentsWnd.h"
#include "ZEFontFaces.h"
#include "ZEFontInfoMgr.h"
#include "ZEPropertyPaneDlg.h"
#include "ZETextPropertyDlg.h"
#include "ZEMediaData.h"
#include "ZEMediaDlg.h"
#include "ZEMediaThumb.h"
#include "ZEMediaWnd.h"
#include "ZEObjectContentWnd.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

class CContentsPageScene : public CZEShotScene {
public:
    explicit CContentsPageScene(int tab) : m_nTab(tab) {}
    ~CContentsPageScene() override
    {
        m_wnd.reset();
        m_host.reset();
        if (m_set && g_pZEDBMgr == m_set)
            g_pZEDBMgr = nullptr; // the run keeps the set open for the next scene
    }

    bool Build() override
    {
        // The run's one engine, before the pages bind its clip manager.
        m_engine = ZE_ShotEngine();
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
        ui::testkit::DrainPosted();
        return Fill();
    }

protected:
    // What a scene puts on its page after the tab was chosen.
    virtual bool Fill() { return true; }
    CZEContentsWnd* Wnd() const { return m_wnd.get(); }
    CZEClipMgr* Manager() const { return m_engine ? m_engine->GetManager() : nullptr; }
    const QTemporaryDir& Folder() const { return m_dir; }

private:
    // The run's shared copies of the asset databases qvdbbuild ships.
    bool FillDatabases()
    {
        m_set = ZE_ShotDatabases();
        if (!m_set || !m_dir.isValid())
            return false;
        g_pZEDBMgr = m_set;
        return true;
    }

    int m_nTab;
    CZEEngineHost* m_engine = nullptr; // the run's, not owned
    QTemporaryDir m_dir; // the media scene's files
    CZEDBMgr* m_set = nullptr; // the run's, not owned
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

class CContentsOverlayScene : public CContentsPageScene {
public:
    CContentsOverlayScene() : CContentsPageScene(5) {}
};

class CContentsTransFilterScene : public CContentsPageScene {
public:
    CContentsTransFilterScene() : CContentsPageScene(6) {}
};

// A picture of a gradient with a light disc, written as PNG.
bool WritePicture(const QString& path, QColor from, QColor to)
{
    QImage picture(640, 360, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 640, 360);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(picture.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawEllipse(QPointF(450, 120), 60, 60);
    painter.end();
    return picture.save(path, "PNG");
}

// Six seconds of ffmpeg's test pattern; false without ffmpeg.
bool WriteVideo(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-y"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc2=size=320x180:rate=25"),
                  QStringLiteral("-t"), QStringLiteral("6"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// The media page: two pictures and a video in the bin, the first picture
// selected; the shot waits for the thumbnails the bin makes.
class CContentsMediaScene : public CContentsPageScene {
public:
    CContentsMediaScene() : CContentsPageScene(0) {}

protected:
    bool Fill() override
    {
        CZEClipMgr* manager = Manager();
        CZEMediaWnd* pane = Wnd()->GetMediaWnd();
        CZEMediaDlg* bin = pane ? pane->GetBin() : nullptr;
        if (!manager || !bin)
            return false;
        // The bin's pictures come from the engine, as the program's timeline
        // window sets them up.
        ZE_InstallMediaThumbMaker();
        const QDir dir(Folder().path());
        QStringList paths;
        if (WriteVideo(dir.filePath("city-pattern.mp4")))
            paths << dir.filePath("city-pattern.mp4");
        if (WritePicture(dir.filePath("sunset.png"), QColor(0xF2, 0x8C, 0x38), QColor(0x5A, 0x2D, 0x82)))
            paths << dir.filePath("sunset.png");
        if (WritePicture(dir.filePath("meadow.png"), QColor(0x2E, 0x7D, 0x32), QColor(0xC0, 0xCA, 0x33)))
            paths << dir.filePath("meadow.png");
        for (const QString& path : paths) {
            const QByteArray utf8 = path.toUtf8();
            if (CZEMediaData* media = manager->LoadMediaFile(ZE_FromUtf8(utf8.constData()).GetString(), -1, -1))
                bin->AddMediaItem(media, false, false, true);
        }
        ui::testkit::DrainPosted();
        if (CZEObjListCtrl* list = bin->GetMediaList(); list && list->GetItemCount() > 1)
            list->SelectItem(1, 0x22, true);
        return !paths.isEmpty();
    }
    void BeforeShot() override
    {
        CZEObjListCtrl* list = Wnd()->GetMediaWnd()->GetBin()->GetMediaList();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        const auto drawn = [list] {
            for (int i = 0; i < list->GetItemCount(); ++i)
                if (CZEItemData* data = list->GetItem(i)->m_pData; data && !data->m_pThumb)
                    return false;
            return true;
        };
        while (!drawn() && std::chrono::steady_clock::now() < deadline) {
            ui::testkit::DrainPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        list->UpdateLayout(true);
        ui::testkit::DrainPosted();
    }
};

// The text page's my-items category while the user has saved none: the
// boxed notice with its picture, title and two lines.
class CContentsMyItemsEmptyScene : public CContentsPageScene {
public:
    CContentsMyItemsEmptyScene() : CContentsPageScene(1) {}

protected:
    bool Fill() override
    {
        auto* page = dynamic_cast<CZEObjectContentWnd*>(Wnd()->GetTabDlg()->GetPage(1));
        auto* categories = page ? page->GetCategories() : nullptr;
        if (!categories)
            return false;
        categories->SelectCategory(ZE_CATEGORY_FIRST_ID + 3);
        ui::testkit::DrainPosted();
        return page->GetListDlg()->GetList()->GetItemCount() == 0;
    }
};

// The contents pane while an effect of the library is shown in its property
// pane: the select bar and the effect pane with its name, the effect's and
// the Done button, over the whole pane.
class CContentsEffectPaneScene : public CContentsPageScene {
public:
    CContentsEffectPaneScene() : CContentsPageScene(4) {}
    ~CContentsEffectPaneScene() override { m_main.reset(); }

protected:
    bool Fill() override
    {
        ui::Wnd* host = Wnd()->GetParent();
        Wnd()->ShowWindow(ui::SW_HIDE);
        m_main = std::make_unique<CZEMainContentsWnd>();
        if (!host || !m_main->CreatePane(host))
            return false;
        ui::RECT client;
        host->GetClientRect(&client);
        m_main->MoveWindow(0, 0, client.right, client.bottom, ui::TRUE);
        m_main->ShowWindow(ui::SW_SHOW);
        m_effect.SetName(u"Blur");
        m_main->ShowEffectPane(&m_effect);
        ui::testkit::DrainPosted();
        return m_main->GetShownPane() == static_cast<ui::Wnd*>(m_main->GetPane(CZEMainContentsWnd::PANE_EFFECT));
    }

private:
    CZEItemData m_effect;
    std::unique_ptr<CZEMainContentsWnd> m_main;
};

// The text pane with its face combo filled from a loaded font catalogue,
// "DejaVu Sans" chosen.
class CContentsTextPaneScene : public CContentsPageScene {
public:
    CContentsTextPaneScene() : CContentsPageScene(4) {}
    ~CContentsTextPaneScene() override
    {
        m_main.reset();
        if (ZE_GetFontFaceCatalogue() == &m_catalogue)
            ZE_SetFontFaceCatalogue(nullptr);
    }

protected:
    bool Fill() override
    {
        ui::Wnd* host = Wnd()->GetParent();
        Wnd()->ShowWindow(ui::SW_HIDE);
        m_main = std::make_unique<CZEMainContentsWnd>();
        if (!host || !m_main->CreatePane(host) || !m_catalogue.Start() || !m_catalogue.WaitLoaded())
            return false;
        ZE_SetFontFaceCatalogue(&m_catalogue);
        ui::RECT client;
        host->GetClientRect(&client);
        m_main->MoveWindow(0, 0, client.right, client.bottom, ui::TRUE);
        m_main->ShowWindow(ui::SW_SHOW);
        auto* text = dynamic_cast<CZETextPropertyDlg*>(m_main->GetPane(CZEMainContentsWnd::PANE_TEXT));
        if (!text)
            return false;
        text->FillFaceCombo();
        CZEFontComboBox& combo = text->GetFaceCombo();
        for (int row = 0; row < combo.GetCount(); ++row)
            if (combo.GetItemData(row) && combo.GetLBText(row) == u"DejaVu Sans") {
                combo.SetCurSel(row);
                break;
            }
        text->Bind(u"Title 1");
        m_main->GetContentsWnd()->ShowWindow(ui::SW_HIDE);
        text->ShowWindow(ui::SW_SHOW);
        ui::testkit::DrainPosted();
        return combo.GetCount() > 3;
    }

private:
    CZEFontInfoMgr m_catalogue;
    std::unique_ptr<CZEMainContentsWnd> m_main;
};

} // namespace

ZE_SHOT_SCENE(contents-pane-effect, CContentsEffectPaneScene);
ZE_SHOT_SCENE(contents-pane-text, CContentsTextPaneScene);
ZE_SHOT_SCENE(contents-media, CContentsMediaScene);
ZE_SHOT_SCENE(contents-overlay, CContentsOverlayScene);
ZE_SHOT_SCENE(contents-transfilter, CContentsTransFilterScene);
ZE_SHOT_SCENE(contents-my-items-empty, CContentsMyItemsEmptyScene);
ZE_SHOT_SCENE(contents-effect, CContentsEffectScene);
ZE_SHOT_SCENE(contents-transition, CContentsTransitionScene);
ZE_SHOT_SCENE(contents-text, CContentsTextScene);
ZE_SHOT_SCENE(contents-image, CContentsImageScene);
ZE_SHOT_SCENE(contents-object, CContentsObjectScene);
