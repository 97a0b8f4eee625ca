// The generated-clip panes over the real engine, at scale 1.5 unless
// VX_WND_TEST_DPI says another (96 for 1.0): the background pane of a linear
// two-colour background with its 60 preset thumbnails shown, and of a
// four-point radial background, from load to the first paint, against a
// QWidget form of the same controls and a 60-icon QListWidget in the same
// run; the shape pane of the pie chart (its settings page, and its items
// page shown) and of the analog clock against a QWidget form of the same
// rows, frame boxes and slices; the midpoint of the linear panel moved 60
// steps (each a write of the unit and one refresh) and the pie chart's pages
// switched 60 times: the UI time per step, mean and p99.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QComboBox>
#include <QFormLayout>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

#include "BenchPlant.h"
#include "RowsForm.h"
#include "ZEAppState.h"
#include "ZEBaseUnitAdjust.h"
#include "ZEClipMgr.h"
#include "ZEEIFUnit.h"
#include "ZEGenericUnitAdjust.h"
#include "ZEMediaData.h"
#include "ZENotify.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUnitWidgetHooks.h"
#include "ZEUnitPropertyDlg.h"
#include "ZEUnitPropertyWnd.h"
#include "ZEWnd.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace unit_panel_bench { // named: the benchmarks share unity batches

using Clock = std::chrono::steady_clock;

// The process at 1.5 (or VX_WND_TEST_DPI) with the program's texts and
// fonts, the engine and a clip manager.
CZEClipMgr* Prepare()
{
    static CZEClipMgr* manager = []() -> CZEClipMgr* {
        ui::testkit::EnsureApp();
        ui::ScreenOverride screen;
        const char* dpi = std::getenv("VX_WND_TEST_DPI");
        screen.dpi = dpi ? std::atoi(dpi) : 144;
        screen.monitors.push_back({ui::RECT{0, 0, 1920, 1080}, ui::RECT{0, 0, 1920, 1040}});
        ui::Screen::SetOverride(screen);
        CZEScaleInfo scale;
        scale.Init();
        static CZEUIResources resources;
        resources.LoadLanguageModule(ZE_LANGUAGE_ENGLISH);
        ZE_CreateUIFontCache();
        static CZEAppState state;
        CZEClipPlant* plant = ZEBench_Plant();
        if (!plant || !plant->GetEngine())
            return nullptr;
        ZE_RegisterEIFClipUnits();
        static CZEClipMgr mgr(plant);
        return &mgr;
    }();
    return manager;
}

// A shown top-level window the panes are children of.
class Host {
public:
    Host()
    {
        ZE_CreateZEWndEx(&m_wnd, 0, nullptr);
        m_wnd.SetWindowPos(nullptr, 0, 0, ZE_ScaleInt(440), ZE_ScaleInt(640), ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_wnd.ShowWindow(ui::SW_SHOW);
    }
    ~Host()
    {
        if (m_wnd.GetSafeHwnd())
            m_wnd.DestroyWindow();
    }
    ui::Wnd* Get() { return &m_wnd; }

private:
    CZEWnd m_wnd;
};

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// One load of the pane on a new unit of subKind, presets shown when asked,
// up to its first paint.
double PaneLoad(CZEClipMgr* manager, ui::Wnd* host, int subKind, bool presets)
{
    CZEMediaData* media = manager->CreateNormalUnitData(8, subKind, nullptr, 1, u"Bench", 0, 150, -1);
    const Clock::time_point start = Clock::now();
    auto pane = std::make_unique<CZEBackgroundPropertyDlg>();
    pane->CreatePane(host);
    pane->MoveWindow(0, 0, ZE_ScaleInt(440), ZE_ScaleInt(640), ui::TRUE);
    pane->LoadUnit(media->GetProducer(nullptr), media, false);
    if (presets)
        pane->TogglePresets();
    pane->ShowWindow(ui::SW_SHOW);
    pane->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ALLCHILDREN | ui::RDW_UPDATENOW);
    ui::testkit::DrainPosted();
    const double ms = Millis(Clock::now() - start);
    pane->EndEdit(1);
    pane->DestroyWindow();
    pane.reset();
    manager->ReleaseMedia(media);
    return ms;
}

// The same controls as a plain QWidget form: selectors (combo boxes or tab
// buttons), colour buttons, slider rows, position pairs; with presets a
// 60-icon list.
struct SForm {
    int selectors, colours, sliders, pairs;
    bool presets;
};

double FormLoad(const SForm& f)
{
    const Clock::time_point start = Clock::now();
    QWidget form;
    form.resize(ZE_ScaleInt(440), ZE_ScaleInt(640));
    auto* layout = new QFormLayout(&form);
    for (int i = 0; i < f.selectors; ++i)
        layout->addRow("Type", new QComboBox);
    for (int i = 0; i < f.colours; ++i)
        layout->addRow("Color", new QPushButton);
    for (int i = 0; i < f.pairs; ++i) {
        auto* row = new QWidget;
        new QSpinBox(row);
        new QSpinBox(row);
        layout->addRow("Position", row);
    }
    for (int i = 0; i < f.sliders; ++i) {
        auto* row = new QWidget;
        new QSlider(Qt::Horizontal, row);
        new QSpinBox(row);
        layout->addRow("Value", row);
    }
    if (f.presets) {
        auto* list = new QListWidget;
        list->setViewMode(QListView::IconMode);
        QPixmap icon(ZE_ScaleInt(30), ZE_ScaleInt(30));
        icon.fill(Qt::red);
        for (int i = 0; i < 60; ++i)
            list->addItem(new QListWidgetItem(QIcon(icon), QString()));
        layout->addRow(list);
    }
    form.show();
    form.repaint();
    ui::testkit::DrainPosted();
    return Millis(Clock::now() - start);
}

void Compare(benchmark::State& state, int subKind, const SForm& peer)
{
    CZEClipMgr* manager = Prepare();
    if (!manager) {
        state.SkipWithError("no engine");
        return;
    }
    Host host;
    double pane = 0, form = 0;
    for (auto _ : state) {
        pane += PaneLoad(manager, host.Get(), subKind, peer.presets);
        form += FormLoad(peer);
    }
    const double n = double(state.iterations());
    state.counters["pane_ms"] = pane / n;
    state.counters["qwidget_ms"] = form / n;
    state.counters["ratio"] = form > 0 ? pane / form : 0;
    state.counters["scale"] = ZE_GetScaleFactor();
}

// Linear: its direction pop-up, two colours, four sliders and the grid.
void BM_Linear2PaneWithPresets(benchmark::State& state) { Compare(state, 1, SForm{1, 2, 4, 0, true}); }
// Radial: four point tabs, and per point a colour, a pair and two sliders.
void BM_Radial4Pane(benchmark::State& state) { Compare(state, 6, SForm{4, 4, 8, 4, false}); }

// The midpoint moved 60 steps as a drag moves it: each step writes the unit
// and refreshes it once.
void BM_MidpointDrag(benchmark::State& state)
{
    CZEClipMgr* manager = Prepare();
    if (!manager) {
        state.SkipWithError("no engine");
        return;
    }
    Host host;
    CZEMediaData* media = manager->CreateNormalUnitData(8, 1, nullptr, 1, u"Bench", 0, 150, -1);
    auto pane = std::make_unique<CZEBackgroundPropertyDlg>();
    pane->CreatePane(host.Get());
    pane->MoveWindow(0, 0, ZE_ScaleInt(440), ZE_ScaleInt(640), ui::TRUE);
    pane->LoadUnit(media->GetProducer(nullptr), media, false);
    pane->ShowWindow(ui::SW_SHOW);
    auto* panel = static_cast<CZEGenericUnitAdjust*>(pane->GetUnitWnd()->GetPanel());
    std::vector<double> steps;
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i) {
            const Clock::time_point start = Clock::now();
            panel->Rows().SetValueAt(3, 200 + 10 * i);
            panel->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                               reinterpret_cast<ui::LPARAM>(
                                   ZE_NewNotifyData(ZE_NOTIFY_KIND_VALUE, 0, nullptr, panel->Rows().WindowAt(3))));
            panel->Rows().WindowAt(3)->UpdateWindow();
            steps.push_back(Millis(Clock::now() - start));
        }
    }
    std::sort(steps.begin(), steps.end());
    double sum = 0;
    for (double s : steps)
        sum += s;
    state.counters["step_mean_ms"] = steps.empty() ? 0 : sum / double(steps.size());
    state.counters["step_p99_ms"] = steps.empty() ? 0 : steps[std::min(steps.size() - 1, steps.size() * 99 / 100)];
    state.counters["scale"] = ZE_GetScaleFactor();
    pane->EndEdit(1);
    pane->DestroyWindow();
    pane.reset();
    manager->ReleaseMedia(media);
}

// The shapes: the pie chart (sub-kind 3) and the analog clock (16).
constexpr int kPieChart = 3, kAnalogClock = 16;

CZEPieChartClip* PieOf(CZEUnitPropertyDlg& pane)
{
    return dynamic_cast<CZEPieChartClip*>(pane.GetUnitWnd()->GetPanel());
}

// The shape pane on a new shape unit, laid out and loaded.
std::unique_ptr<CZEShapeClipPropertyDlg> OpenShapePane(ui::Wnd* host, CZEMediaData* media)
{
    auto pane = std::make_unique<CZEShapeClipPropertyDlg>();
    pane->CreatePane(host);
    pane->MoveWindow(0, 0, ZE_ScaleInt(440), ZE_ScaleInt(640), ui::TRUE);
    pane->LoadUnit(media->GetProducer(nullptr), media, false);
    return pane;
}

void CloseShapePane(std::unique_ptr<CZEShapeClipPropertyDlg>& pane)
{
    pane->EndEdit(1);
    pane->DestroyWindow();
    pane.reset();
}

// One load of the shape pane, the pie chart's items page shown when asked,
// up to its first paint; what its panel shows into shape.
double ShapePaneLoad(CZEClipMgr* manager, ui::Wnd* host, int subKind, bool items, benchform::SShape* shape)
{
    CZEMediaData* media = manager->CreateNormalUnitData(9, subKind, nullptr, 1, u"Bench", 0, 150, -1);
    if (!media)
        return -1;
    const Clock::time_point start = Clock::now();
    std::unique_ptr<CZEShapeClipPropertyDlg> pane = OpenShapePane(host, media);
    if (CZEPieChartClip* pie = PieOf(*pane); pie && items)
        pie->ShowPage(1, true);
    pane->ShowWindow(ui::SW_SHOW);
    pane->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ALLCHILDREN | ui::RDW_UPDATENOW);
    ui::testkit::DrainPosted();
    const double ms = Millis(Clock::now() - start);
    if (auto* panel = shape ? dynamic_cast<CZEGenericUnitAdjust*>(pane->GetUnitWnd()->GetPanel()) : nullptr) {
        shape->rows.clear();
        for (int i = 0; i < panel->Rows().Count(); ++i)
            shape->rows.push_back(panel->Rows().RowAt(i));
        // The fixed frame's position and size boxes.
        shape->extraPairs = dynamic_cast<CZEFixRectFrameUnitAdjust*>(panel) ? 2 : 0;
        if (PieOf(*pane)) { // the page tabs and the ten slices
            shape->rows.push_back({.kind = ZE_ADJ_TAB, .count = 2});
            for (int i = 0; i < 10; ++i) {
                shape->rows.push_back({.kind = ZE_ADJ_COLOR});
                shape->rows.push_back({.kind = ZE_ADJ_NUMBER});
            }
        }
    }
    CloseShapePane(pane);
    manager->ReleaseMedia(media);
    return ms;
}

double ShapeFormLoad(const benchform::SShape& shape)
{
    const Clock::time_point start = Clock::now();
    std::unique_ptr<QWidget> form = benchform::Form(shape);
    form->resize(ZE_ScaleInt(440), ZE_ScaleInt(640));
    form->show();
    form->repaint();
    ui::testkit::DrainPosted();
    return Millis(Clock::now() - start);
}

void CompareShape(benchmark::State& state, int subKind, bool items)
{
    CZEClipMgr* manager = Prepare();
    Host host;
    benchform::SShape shape;
    if (!manager || ShapePaneLoad(manager, host.Get(), subKind, items, &shape) < 0 || shape.rows.empty()) {
        state.SkipWithError("no engine, shape or row-made panel");
        return;
    }
    double pane = 0, form = 0;
    for (auto _ : state) {
        pane += ShapePaneLoad(manager, host.Get(), subKind, items, nullptr);
        form += ShapeFormLoad(shape);
    }
    const double n = double(state.iterations());
    state.counters["pane_ms"] = pane / n;
    state.counters["qwidget_ms"] = form / n;
    state.counters["ratio"] = form > 0 ? pane / form : 0;
    state.counters["scale"] = ZE_GetScaleFactor();
}

void BM_PieChartPane(benchmark::State& state) { CompareShape(state, kPieChart, false); }
void BM_PieChartPaneItemsPage(benchmark::State& state) { CompareShape(state, kPieChart, true); }
void BM_AnalogClockPane(benchmark::State& state) { CompareShape(state, kAnalogClock, false); }

// The pie chart's tab bar switched between its pages 60 times, each step to
// the pane drawn again.
void BM_PieChartPageSwitch(benchmark::State& state)
{
    CZEClipMgr* manager = Prepare();
    Host host;
    CZEMediaData* media = manager ? manager->CreateNormalUnitData(9, kPieChart, nullptr, 1, u"Bench", 0, 150, -1) : nullptr;
    if (!media) {
        state.SkipWithError("no engine or pie chart");
        return;
    }
    std::unique_ptr<CZEShapeClipPropertyDlg> pane = OpenShapePane(host.Get(), media);
    pane->ShowWindow(ui::SW_SHOW);
    CZEPieChartClip* pie = PieOf(*pane);
    std::vector<double> steps;
    int page = 0;
    for (auto _ : state) {
        for (int i = 0; pie && i < 60; ++i) {
            const Clock::time_point start = Clock::now();
            page = 1 - page;
            const int32_t index = page;
            pie->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                             reinterpret_cast<ui::LPARAM>(
                                 ZE_NewNotifyData(ZE_NOTIFY_KIND_LIST, sizeof index, &index, pie->m_pTabBar.get())));
            ui::testkit::DrainPosted();
            pane->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ALLCHILDREN | ui::RDW_UPDATENOW);
            steps.push_back(Millis(Clock::now() - start));
        }
    }
    if (!pie || pie->m_nPage != page)
        state.SkipWithError("the pages did not switch");
    std::sort(steps.begin(), steps.end());
    double sum = 0;
    for (double s : steps)
        sum += s;
    state.counters["step_mean_ms"] = steps.empty() ? 0 : sum / double(steps.size());
    state.counters["step_p99_ms"] = steps.empty() ? 0 : steps[std::min(steps.size() - 1, steps.size() * 99 / 100)];
    state.counters["scale"] = ZE_GetScaleFactor();
    CloseShapePane(pane);
    manager->ReleaseMedia(media);
}

BENCHMARK(BM_Linear2PaneWithPresets)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Radial4Pane)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_MidpointDrag)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PieChartPane)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PieChartPaneItemsPage)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_AnalogClockPane)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PieChartPageSwitch)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace unit_panel_bench
