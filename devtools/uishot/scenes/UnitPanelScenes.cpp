// The generated-clip panels and their panes on the run's engine: each
// panel scene makes a fresh unit of its record's kind and sub-kind (the
// colour, pattern and scene backgrounds' rows, the textures' and shapes'
// fallback) and shows the factory's panel bound to it in a host as wide as
// the pane's unit window; the pane scenes show the background pane of a
// linear two-colour background (its panel, then its preset thumbnails) and
// the shape-clip pane of a circle.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ShotEngine.h"
#include "ZEAppState.h"
#include "ZEBaseUnitAdjust.h"
#include "ZEClipMgr.h"
#include "ZEEIFClipUnit.h"
#include "ZEEIFUnit.h"
#include "ZEEngineHost.h"
#include "ZEMediaData.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEUnitAdjustRecords.h"
#include "ZEUnitCreator.h"
#include "ZEUnitPropertyDlg.h"
#include "ZEUnitWidgetHooks.h"
#include "ZEWaitWnd.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

// The engine, one new unit and a shown host.
class CUnitSceneBase : public CZEShotScene {
public:
    ~CUnitSceneBase() override
    {
        m_unit.reset();
        if (CZEClipMgr* manager = Manager(); manager && m_pMedia)
            manager->ReleaseMedia(m_pMedia);
        m_host.reset();
        m_state.reset();
    }

protected:
    CZEClipMgr* Manager() const { return m_engine ? m_engine->GetManager() : nullptr; }
    bool MakeUnit(int kind, int subKind, int width, int height)
    {
        m_state = std::make_unique<CZEAppState>();
        m_engine = ZE_ShotEngine();
        CZEClipMgr* manager = Manager();
        if (!manager)
            return false;
        ZE_RegisterEIFClipUnits();
        m_pMedia = manager->CreateNormalUnitData(kind, subKind, nullptr, 1, u"Unit", 0, 150, -1);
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
        return true;
    }

    std::unique_ptr<CZEAppState> m_state;
    CZEEngineHost* m_engine = nullptr; // the run's, not owned
    CZEMediaData* m_pMedia = nullptr;  // the manager's
    std::unique_ptr<CZEEIFClipUnit> m_unit;
    std::unique_ptr<CZEShotColorWnd> m_host;
};

// The panel of record Index, bound as the pane binds it.
template <int Index>
class CUnitPanelScene : public CUnitSceneBase {
public:
    ~CUnitPanelScene() override { m_panel.reset(); }
    bool Build() override
    {
        const auto records = ZE_UnitAdjustRecords();
        if (Index >= int(records.size()))
            return false;
        const SZE_UNIT_ADJUST_RECORD& record = records[Index];
        if (!MakeUnit(record.kind, record.subKind, 380, 520))
            return false;
        CZEUnitCreator creator;
        m_panel.reset(creator.Create(m_unit.get(), record.kind, m_host.get()));
        if (!m_panel)
            return false;
        m_panel->Bind(m_unit.get(), nullptr);
        m_panel->MoveWindow(0, 0, ZE_ScaleInt(380), ZE_ScaleInt(520), ui::TRUE);
        m_panel->MoveWindow(0, 0, ZE_ScaleInt(380), std::max(1, m_panel->GetContentHeight()), ui::TRUE);
        m_panel->ShowWindow(ui::SW_SHOW);
        m_panel->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
        ui::testkit::DrainPosted();
        return true;
    }

private:
    std::unique_ptr<CZEBaseUnitAdjust> m_panel;
};

// The panes: a background (its panel or its presets) or a shape clip.
template <class Pane, int Kind, int SubKind, bool Presets>
class CUnitPaneScene : public CUnitSceneBase {
public:
    ~CUnitPaneScene() override
    {
        if (m_pane && m_pane->GetSafeHwnd())
            m_pane->DestroyWindow();
        m_pane.reset();
    }
    bool Build() override
    {
        if (!MakeUnit(Kind, SubKind, 440, 640))
            return false;
        m_pane = std::make_unique<Pane>();
        if (!m_pane->CreatePane(m_host.get()))
            return false;
        m_pane->MoveWindow(0, 0, ZE_ScaleInt(440), ZE_ScaleInt(640), ui::TRUE);
        m_pane->Bind(m_pMedia->GetName());
        if (!m_pane->LoadUnit(m_pMedia->GetProducer(nullptr), m_pMedia, false))
            return false;
        if constexpr (Presets)
            m_pane->TogglePresets();
        m_pane->ShowWindow(ui::SW_SHOW);
        ui::testkit::DrainPosted();
        return true;
    }

private:
    std::unique_ptr<Pane> m_pane;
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

using CBackgroundPaneScene = CUnitPaneScene<CZEBackgroundPropertyDlg, 8, 1, false>;
using CBackgroundPresetsScene = CUnitPaneScene<CZEBackgroundPropertyDlg, 8, 1, true>;

class CShapeClipPaneScene : public CUnitSceneBase {
public:
    ~CShapeClipPaneScene() override
    {
        if (m_pane && m_pane->GetSafeHwnd())
            m_pane->DestroyWindow();
        m_pane.reset();
    }
    bool Build() override
    {
        if (!MakeUnit(9, 2, 440, 640))
            return false;
        m_pane = std::make_unique<CZEShapeClipPropertyDlg>();
        if (!m_pane->CreatePane(m_host.get()))
            return false;
        m_pane->MoveWindow(0, 0, ZE_ScaleInt(440), ZE_ScaleInt(640), ui::TRUE);
        m_pane->Bind(m_pMedia->GetName());
        m_pane->LoadUnit(m_pMedia->GetProducer(nullptr), m_pMedia, false);
        m_pane->ShowWindow(ui::SW_SHOW);
        ui::testkit::DrainPosted();
        return true;
    }

private:
    std::unique_ptr<CZEShapeClipPropertyDlg> m_pane;
};

// The pie chart on its items page: the ten slices.
class CPieItemsScene : public CUnitSceneBase {
public:
    ~CPieItemsScene() override { m_panel.reset(); }
    bool Build() override
    {
        if (!MakeUnit(9, 3, 380, 520))
            return false;
        CZEUnitCreator creator;
        m_panel.reset(dynamic_cast<CZEPieChartClip*>(creator.Create(m_unit.get(), 9, m_host.get())));
        if (!m_panel)
            return false;
        m_panel->Bind(m_unit.get(), nullptr);
        m_panel->MoveWindow(0, 0, ZE_ScaleInt(380), ZE_ScaleInt(520), ui::TRUE);
        m_panel->ShowPage(1, false);
        m_panel->m_pTabBar->SelectTab(1);
        m_panel->MoveWindow(0, 0, ZE_ScaleInt(380), std::max(1, m_panel->GetContentHeight()), ui::TRUE);
        m_panel->ShowWindow(ui::SW_SHOW);
        m_panel->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
        ui::testkit::DrainPosted();
        return true;
    }

private:
    std::unique_ptr<CZEPieChartClip> m_panel;
};

} // namespace

ZE_SHOT_SCENE(unit-panel-PieChartClip-items, CPieItemsScene);
ZE_SHOT_SCENE(pane-Background, CBackgroundPaneScene);
ZE_SHOT_SCENE(pane-Background-presets, CBackgroundPresetsScene);
ZE_SHOT_SCENE(pane-ShapeClip, CShapeClipPaneScene);
