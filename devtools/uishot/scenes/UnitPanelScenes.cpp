// The generated-clip panels and their panes on the run's engine: each
// panel scene makes a fresh unit of its record's kind and sub-kind and shows
// the factory's panel bound to it in a host as wide as the pane's unit
// window; the pane scenes show the background pane of a linear two-colour
// background (its panel, then its preset thumbnails) and the shape-clip pane
// of a circle. A panel with a frame (the shapes) and the shape-clip pane
// edit their unit as the main contents window does when a person opens a
// shape: the player beside the host shows the unit's picture and lays the
// panel's frame over it.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QImage>
#include <QPainter>

#include "ShotEngine.h"
#include "VXInterface.h"
#include "VXMIDefs.h"
#include "ZEAppState.h"
#include "ZEBaseUnitAdjust.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEEIFClipUnit.h"
#include "ZEEIFUnit.h"
#include "ZEEngineHost.h"
#include "ZEFrameWnd.h"
#include "ZEMediaData.h"
#include "ZEObjEditModeData.h"
#include "ZEObjFrmHandler.h"
#include "ZEPlayerCtrlPanel.h"
#include "ZEPlayerSeams.h"
#include "ZEPlayerWnd.h"
#include "ZEPreviewPanel.h"
#include "ZEPreviewWnd.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZETimecode.h"
#include "ZEUnitAdjustRecords.h"
#include "ZEUnitCreator.h"
#include "ZEUnitPropertyDlg.h"
#include "ZEUnitWidgetHooks.h"
#include "ZEWaitWnd.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

constexpr int kUnitLength = 150;
// The frame the player shows: two thirds in, where the shapes that draw
// themselves in (the pie, the lines, the progress bars) are whole and none
// fades out yet; the sparks burst in their first second, so theirs is half
// way through it.
constexpr int kShownFrame = kUnitLength * 2 / 3, kSparkFrame = 15;

// The main contents window's part in an edit it begins itself (a shape
// opened from the shapes' page or the timeline): the edit's primary parter,
// whose frame the panels' frame link takes as theirs.
class CUnitSceneContents : public CZEContentsSeam, public CZEClipEditParter {
public:
    void SetPlayPosition(int position) override { (void)position; }
    CZEClipEditParter* GetEditParter() override { return this; }
    void JoinEdit(CZEClipEditAnchor* anchor, CZEObjEditModeData* record) override { (void)anchor, (void)record; }
    void OnEditEnd(int result) override { (void)result; }
    void OnEditBegin(CZEObjEditData* edit) override { (void)edit; }
    void OnEditUpdate(int code) override { (void)code; }
    void OnEditValueChanged(int code) override { (void)code; }
    int TakeOverEnd(CZEClipEditAnchor* anchor) override { return (void)anchor, 0; }
};

// The engine, one new unit, a shown host and what the scene shows in it (a
// panel or a pane); with a player, the unit's edit and the player beside
// the host. The tear-down is here, once, in the order the program's is: the
// panel's frame off the player, the edit ended, the windows, the unit.
class CUnitSceneBase : public CZEShotScene {
public:
    ~CUnitSceneBase() override
    {
        if (m_panel)
            m_panel->OnEditClosed(1);
        m_panel.reset();
        if (m_pane && m_pane->GetSafeHwnd())
            m_pane->DestroyWindow();
        m_pane.reset();
        CZEClipMgr* manager = Manager();
        if (manager && m_player) {
            manager->GetEditAnchor()->EndEdit(nullptr, 1);
            manager->SetWindows(nullptr, nullptr, nullptr);
        }
        m_player.reset();
        m_playerHost.reset();
        m_unit.reset();
        if (manager && m_pMedia)
            manager->ReleaseMedia(m_pMedia);
        m_host.reset();
        m_state.reset();
    }

    // The engine's picture, once the windows have painted (their erase
    // paints black without the plant), and the frame the player laid over it.
    void BeforeShot() override
    {
        if (!m_player)
            return;
        CZEPreviewWnd* window = m_player->GetPreviewWnd();
        if (!m_picture.isNull())
            window->Present(m_picture.scaled(window->GetPixelSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        ui::testkit::DrainPosted();
        if (CZEObjFrmHandler* handler = m_player->GetPreviewPanel()->GetFrameHandler())
            if (CZEFrameWnd* frame = handler->GetFrame())
                AddTopLevel(*frame);
    }

protected:
    CZEClipMgr* Manager() const { return m_engine ? m_engine->GetManager() : nullptr; }
    // The unit and a host of width × height (scaled); with a shown frame
    // (not -1), the unit's edit begun and the player made at that frame (for
    // the frame the panel or pane hands it when bound).
    bool MakeUnit(int kind, int subKind, int width, int height, int shown)
    {
        m_state = std::make_unique<CZEAppState>();
        m_engine = ZE_ShotEngine();
        CZEClipMgr* manager = Manager();
        if (!manager)
            return false;
        ZE_RegisterEIFClipUnits();
        m_pMedia = manager->CreateNormalUnitData(kind, subKind, nullptr, 1, u"Unit", 0, kUnitLength, -1);
        if (!m_pMedia)
            return false;
        m_unit.reset(ZE_NewClipUnitOf(manager->Engine(), m_pMedia->GetProducer(nullptr)));
        m_host = std::make_unique<CZEShotColorWnd>(0x222222);
        if (!m_unit || !ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        m_host->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), ZE_ScaleInt(width), ZE_ScaleInt(height),
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);
        return shown < 0 || MakePlayer(width, shown);
    }
    // The host's panel of record, shown on page (the pie chart's items: 1).
    bool ShowPanel(const SZE_UNIT_ADJUST_RECORD& record, int page)
    {
        const bool spark = std::string_view(record.className).starts_with("CZESpark");
        const int shown = record.frame == ZE_UNIT_FRAME_NONE ? -1 : spark ? kSparkFrame : kShownFrame;
        if (!MakeUnit(record.kind, record.subKind, 380, 520, shown))
            return false;
        CZEUnitCreator creator;
        m_panel.reset(creator.Create(m_unit.get(), record.kind, m_host.get()));
        if (!m_panel)
            return false;
        m_panel->Bind(m_unit.get(), nullptr);
        m_panel->MoveWindow(0, 0, ZE_ScaleInt(380), ZE_ScaleInt(520), ui::TRUE);
        if (page != 0) {
            auto* pie = dynamic_cast<CZEPieChartClip*>(m_panel.get());
            if (!pie)
                return false;
            pie->ShowPage(page, false);
            pie->m_pTabBar->SelectTab(page);
        }
        m_panel->MoveWindow(0, 0, ZE_ScaleInt(380), std::max(1, m_panel->GetContentHeight()), ui::TRUE);
        m_panel->ShowWindow(ui::SW_SHOW);
        // As the unit window does once the panel shows.
        m_panel->ShowPreviewFrame();
        m_panel->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
        ui::testkit::DrainPosted();
        return AfterBinding();
    }
    // The pane of the unit (kind, sub-kind), its presets shown or not.
    template <class Pane> bool ShowPane(int kind, int subKind, bool presets, bool player)
    {
        if (!MakeUnit(kind, subKind, 440, 640, player ? kShownFrame : -1))
            return false;
        auto pane = std::make_unique<Pane>();
        if (!pane->CreatePane(m_host.get()))
            return false;
        pane->MoveWindow(0, 0, ZE_ScaleInt(440), ZE_ScaleInt(640), ui::TRUE);
        pane->Bind(m_pMedia->GetName());
        if (!pane->LoadUnit(m_pMedia->GetProducer(nullptr), m_pMedia, false))
            return false;
        if constexpr (requires(Pane& p) { p.TogglePresets(); })
            if (presets)
                pane->TogglePresets();
        pane->ShowWindow(ui::SW_SHOW);
        m_pane = std::move(pane);
        ui::testkit::DrainPosted();
        return AfterBinding();
    }

private:
    // The player beside a host width wide, to the desktop's right edge but
    // never below the least size the pane layout keeps (at the larger
    // scales it reaches past the edge), in the unit's edit as the contents
    // window begins it.
    bool MakePlayer(int hostWidth, int shown)
    {
        CZEClipMgr* manager = Manager();
        const int x = ZE_ScaleInt(40 + hostWidth + 20), y = ZE_ScaleInt(40);
        m_playerHost = std::make_unique<CZEShotColorWnd>(0x161616);
        if (!m_playerHost->CreateEx(0, ZE_WaitWndClassName(), u"Player", ui::WS_POPUP | ui::WS_VISIBLE, x, y,
                                    ZE_ScaleInt(320), ZE_ScaleInt(300), nullptr, 0))
            return false;
        AddTopLevel(*m_playerHost);
        m_player = std::make_unique<CZEPlayerWnd>();
        const ui::RECT first{0, 0, ZE_ScaleInt(320), ZE_ScaleInt(300)};
        int size[2] = {0, 0};
        if (!ZE_CreateZEWnd(m_player.get(), ui::WS_CHILD | ui::WS_VISIBLE, &first, m_playerHost.get(), 1) ||
            !m_player->GetMinSize(size))
            return false;
        // The picture at 16:9 inside the player's margins, over its strip.
        const int width = std::max(size[0], ui::Screen::GetSystemMetrics(ui::SM_CXSCREEN) - x - ZE_ScaleInt(20));
        const int height = std::max(size[1], (width - ZE_ScaleInt(17)) * 9 / 16 + ZE_ScaleInt(117 + 16));
        m_playerHost->MoveWindow(x, y, width, height, ui::TRUE);
        m_player->MoveWindow(0, 0, width, height, ui::TRUE);
        manager->Engine()->GetProfileSize(size);
        m_player->GetPreviewPanel()->SetContentSize(size[0], size[1]);
        // The strip at the shown frame of the unit, as the plant would set it.
        const int fps = std::max(1, int(std::lround(manager->Engine()->GetFPS())));
        const auto timecode = [fps](int frames) {
            return SZE_TIMECODE{0, uint8_t(frames / fps / 60), uint8_t(frames / fps % 60), uint8_t(frames % fps)};
        };
        CZEPlayerCtrlPanel& panel = *m_player->GetCtrlPanel();
        panel.m_section.SetRange(0, kUnitLength - 1, -1, true);
        m_player->SetPos(shown);
        m_nShown = shown;
        const SZE_TIMECODE length = timecode(kUnitLength), now = timecode(shown);
        panel.m_time.SetFrameRate(float(fps));
        panel.m_time.SetMaxTime(&length);
        panel.m_time.SetTime(&now, true);
        panel.m_duration.m_nSeconds = length.seconds;
        panel.m_duration.m_nFrames = length.frames;
        panel.m_duration.UpdateText();
        manager->SetWindows(nullptr, &m_contents, m_player.get());
        manager->BeginClipEdit(&m_contents,
                               new CZEClipEditModeData(0, m_pMedia, m_pMedia->GetProducer(nullptr)));
        return manager->GetEditAnchor()->GetEditKind() == 1;
    }
    // The unit's picture as the panel left it (loading writes nothing), on
    // black as the player shows a shape alone; the scene needs the panel's
    // frame on the player.
    bool AfterBinding()
    {
        if (!m_player)
            return true;
        CVXInterface* engine = Manager()->Engine();
        // The producer's frame at the preview's size (a rendered frame image
        // is a thumbnail's), read as the player's picture would be.
        SVX_IMGDATA image;
        CVXIFObject* frame = engine->GetClipFrame(m_pMedia->GetProducer(nullptr), m_nShown);
        if (frame && !engine->RenderFrameImage(frame, 0, 2, &image))
            image = SVX_IMGDATA{};
        const int w = std::abs(image.width), h = std::abs(image.height);
        if (frame && image.pixels && w > 0 && h > 0) {
            const QImage pixels(image.pixels, w, h, w * 4,
                                image.rgbOrder == 0 ? QImage::Format_RGBA8888 : QImage::Format_ARGB32);
            m_picture = QImage(w, h, QImage::Format_RGB32);
            m_picture.fill(Qt::black);
            QPainter(&m_picture).drawImage(0, 0, pixels);
        }
        if (frame)
            engine->ReleaseObject(&frame);
        CZEObjFrmHandler* handler = m_player->GetPreviewPanel()->GetFrameHandler();
        return !m_picture.isNull() && handler && handler->GetFrame() && handler->GetFrame()->IsWindowVisible();
    }

    std::unique_ptr<CZEAppState> m_state;
    CZEEngineHost* m_engine = nullptr; // the run's, not owned
    CZEMediaData* m_pMedia = nullptr;  // the manager's
    std::unique_ptr<CZEEIFClipUnit> m_unit;
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::unique_ptr<CZEBaseUnitAdjust> m_panel;
    std::unique_ptr<CZEUnitPropertyDlg> m_pane;
    CUnitSceneContents m_contents;
    std::unique_ptr<CZEShotColorWnd> m_playerHost;
    std::unique_ptr<CZEPlayerWnd> m_player;
    QImage m_picture;
    int m_nShown = 0;
};

// The panel of record Index, bound as the pane binds it.
template <int Index>
class CUnitPanelScene : public CUnitSceneBase {
public:
    bool Build() override
    {
        const auto records = ZE_UnitAdjustRecords();
        return Index < int(records.size()) && ShowPanel(records[Index], 0);
    }
};

// One scene per record: "unit-panel-" and the class name without "CZE".
template <int Index>
std::unique_ptr<CZEShotScene> MakePanelScene()
{
    return std::make_unique<CUnitPanelScene<Index>>();
}

template <int... Indexes>
bool RegisterPanelScenes(std::integer_sequence<int, Indexes...>)
{
    static std::vector<std::string> names;
    const auto records = ZE_UnitAdjustRecords();
    names.reserve(sizeof...(Indexes));
    bool all = true;
    ((Indexes < int(records.size())
          ? (names.push_back(std::string("unit-panel-") + (records[Indexes].className + 3)),
             all = ZE_RegisterShotScene(names.back().c_str(), &MakePanelScene<Indexes>) && all)
          : false),
     ...);
    return all;
}

const bool s_unitPanelScenes = RegisterPanelScenes(std::make_integer_sequence<int, 55>{});

// The pie chart on its items page: the ten slices.
class CPieItemsScene : public CUnitSceneBase {
public:
    bool Build() override
    {
        for (const SZE_UNIT_ADJUST_RECORD& record : ZE_UnitAdjustRecords())
            if (record.kind == 9 && record.subKind == 3)
                return ShowPanel(record, 1);
        return false;
    }
};

template <class Pane, int Kind, int SubKind, bool Presets, bool Player>
class CUnitPaneScene : public CUnitSceneBase {
public:
    bool Build() override { return ShowPane<Pane>(Kind, SubKind, Presets, Player); }
};

using CBackgroundPaneScene = CUnitPaneScene<CZEBackgroundPropertyDlg, 8, 1, false, false>;
using CBackgroundPresetsScene = CUnitPaneScene<CZEBackgroundPropertyDlg, 8, 1, true, false>;
using CShapeClipPaneScene = CUnitPaneScene<CZEShapeClipPropertyDlg, 9, 2, false, true>;

} // namespace

ZE_SHOT_SCENE(unit-panel-PieChartClip-items, CPieItemsScene);
ZE_SHOT_SCENE(pane-Background, CBackgroundPaneScene);
ZE_SHOT_SCENE(pane-Background-presets, CBackgroundPresetsScene);
ZE_SHOT_SCENE(pane-ShapeClip, CShapeClipPaneScene);
