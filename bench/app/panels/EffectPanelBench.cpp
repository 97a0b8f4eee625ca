// The clip effects pane over the real engine, on a selected clip of a timeline
// dock: the pane opened on five effects (made, loaded, laid out and drawn)
// against a Qt form of the same labels, sliders and boxes in a scroll area
// (per effect its header and its panel's rows, frame block and key-frame bar),
// in the same run (ratio = pane / form), /0 with the preview's refresh the
// opening asks for, /1 with the refresh held (the pane's own share); Blur's slider moved 60 steps, each
// step's UI time (the write, the engine's commit and the pane drawn) as p50
// and p99; and the edit of ten changed effects taken over into the history,
// then undone and redone, in ms. One UI scale per process: run once as it is
// and once with VX_WND_TEST_DPI=144 for 1.5.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "../RowsForm.h"
#include "PanelBenchFixture.h"
#include "ZEAdjustCreator.h"
#include "ZEAdjustNotify.h"
#include "ZEBaseAdjust.h"
#include "ZEClipEditAnchor.h"
#include "ZEGenericAdjust.h"
#include "ZENotify.h"
#include "ZEPropertiesDlg.h"
#include "ZEPropertyWnd.h"

namespace {

using namespace panelbench;

// A pane on the clip's effects, laid out at the pane's size.
std::unique_ptr<CZEPropertiesDlg> OpenPane(Fixture* f)
{
    auto pane = std::make_unique<CZEPropertiesDlg>();
    if (!pane->CreatePane(f->Host()))
        return nullptr;
    pane->MoveWindow(0, 0, ZE_ScaleInt(kPaneWidth), ZE_ScaleInt(kPaneHeight), ui::TRUE);
    if (!pane->LoadSelectedClip())
        return nullptr;
    return pane;
}

void ClosePane(std::unique_ptr<CZEPropertiesDlg>& pane)
{
    if (pane && pane->GetSafeHwnd())
        pane->DestroyWindow();
    pane.reset();
}

CZEGenericAdjust* PanelAt(CZEPropertiesDlg& pane, int i)
{
    CZEPropertyPannel* section = pane.GetList() ? pane.GetList()->PannelAt(i) : nullptr;
    return section ? dynamic_cast<CZEGenericAdjust*>(section->Adjust()) : nullptr;
}

// The user moves the panel's first value row to value.
void Move(CZEGenericAdjust* panel, int value)
{
    panel->Rows().SetValueAt(0, value);
    panel->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                       reinterpret_cast<ui::LPARAM>(
                           ZE_NewNotifyData(ZE_NOTIFY_KIND_VALUE, 0, nullptr, panel->Rows().WindowAt(0))));
}

// The panel's rows, on any of the three bases (null for a hand-made panel).
CZEAdjustRows* RowsOf(CZEBaseAdjust* panel)
{
    if (auto* p = dynamic_cast<CZEGenericAdjust*>(panel))
        return &p->Rows();
    if (auto* p = dynamic_cast<CZEGenericRectAdjust*>(panel))
        return &p->Rows();
    if (auto* p = dynamic_cast<CZEGenericPolyAdjust*>(panel))
        return &p->Rows();
    return nullptr;
}

// What the pane's panel i shows: its rows, its frame block and key-frame bar.
benchform::SShape ShapeAt(CZEPropertiesDlg& pane, int i)
{
    benchform::SShape shape;
    CZEPropertyPannel* section = pane.GetList() ? pane.GetList()->PannelAt(i) : nullptr;
    CZEBaseAdjust* panel = section ? section->Adjust() : nullptr;
    if (CZEAdjustRows* rows = RowsOf(panel)) {
        for (int r = 0; r < rows->Count(); ++r)
            shape.rows.push_back(rows->RowAt(r));
    }
    if (const SZE_ADJUST_RECORD* record = panel ? ZE_FindAdjustRecord(1, panel->GetEffectIndex()) : nullptr) {
        shape.base = record->base;
        shape.keyBar = record->keyFrameBar;
    }
    return shape;
}

// The Qt form of the same controls in a scroll area of the pane's size: per
// effect a header (picture, name, expansion and reset buttons) and its
// panel's controls (RowsForm.h: rows, frame block, key-frame bar).
std::unique_ptr<QScrollArea> QtForm(const std::vector<benchform::SShape>& panels)
{
    auto area = std::make_unique<QScrollArea>();
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    for (size_t e = 0; e < panels.size(); ++e) {
        auto* header = new QHBoxLayout;
        auto* picture = new QLabel;
        picture->setPixmap(benchform::Picture());
        header->addWidget(picture);
        header->addWidget(new QLabel(QStringLiteral("Effect %1").arg(e + 1)));
        header->addWidget(new QToolButton);
        header->addWidget(new QPushButton(QStringLiteral("Reset")));
        column->addLayout(header);
        column->addWidget(benchform::Form(panels[e]).release());
    }
    area->setWidget(form);
    area->setWidgetResizable(true);
    area->resize(ZE_ScaleInt(kPaneWidth), ZE_ScaleInt(kPaneHeight));
    return area;
}

void BM_ClipEffectsPaneOnFiveEffects(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f || !f->SetEffects(5)) {
        state.SkipWithError("no engine, clip or effects");
        return;
    }
    std::vector<benchform::SShape> panels;
    int paneWidgets = 0, formWidgets = 0; // the windows each makes (Qt widgets)
    {
        const int before = int(QApplication::allWidgets().size());
        std::unique_ptr<CZEPropertiesDlg> pane = OpenPane(f);
        paneWidgets = int(QApplication::allWidgets().size()) - before;
        for (int i = 0; pane && i < 5; ++i)
            panels.push_back(ShapeAt(*pane, i));
        ClosePane(pane);
        ui::testkit::DrainPosted();
        const int formBefore = int(QApplication::allWidgets().size());
        std::unique_ptr<QScrollArea> form = QtForm(panels);
        formWidgets = int(QApplication::allWidgets().size()) - formBefore;
    }
    std::vector<double> paneMs, formMs;
    f->Plant()->SetRefreshLock(state.range(0) == 1);
    for (auto _ : state) {
        const Clock::time_point paneStart = Clock::now();
        std::unique_ptr<CZEPropertiesDlg> pane = OpenPane(f);
        if (!pane) {
            f->Plant()->SetRefreshLock(false);
            state.SkipWithError("the pane was not made");
            return;
        }
        benchmark::DoNotOptimize(ui::testkit::Render(pane->GetSafeHwnd()));
        ClosePane(pane);
        ui::testkit::DrainPosted();
        paneMs.push_back(Ms(paneStart));
        const Clock::time_point formStart = Clock::now();
        std::unique_ptr<QScrollArea> form = QtForm(panels);
        benchmark::DoNotOptimize(form->grab());
        form.reset();
        formMs.push_back(Ms(formStart));
    }
    f->Plant()->SetRefreshLock(false);
    const double pane = Percentile(paneMs, 0.5), form = Percentile(formMs, 0.5);
    state.counters["pane_ms"] = pane;
    state.counters["qt_form_ms"] = form;
    state.counters["ratio"] = form > 0 ? pane / form : 0;
    state.counters["pane_widgets"] = paneWidgets;
    state.counters["qt_widgets"] = formWidgets;
    state.counters["scale"] = ZE_GetScaleFactor();
}
BENCHMARK(BM_ClipEffectsPaneOnFiveEffects)->Unit(benchmark::kMillisecond)->Iterations(20)->Arg(0)->Arg(1);

void BM_BlurSliderSixtySteps(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f || !f->SetEffects(5)) {
        state.SkipWithError("no engine, clip or effects");
        return;
    }
    std::unique_ptr<CZEPropertiesDlg> pane = OpenPane(f);
    CZEGenericAdjust* blur = pane ? PanelAt(*pane, 0) : nullptr;
    if (!blur) {
        state.SkipWithError("no Blur panel");
        return;
    }
    std::vector<double> steps;
    benchmark::DoNotOptimize(ui::testkit::Render(pane->GetSafeHwnd())); // the test kit's first picture
    for (auto _ : state) {
        for (int step = 0; step < 60; ++step) {
            const Clock::time_point start = Clock::now();
            Move(blur, 20 + step);
            ui::testkit::DrainPosted();
            benchmark::DoNotOptimize(ui::testkit::Render(pane->GetSafeHwnd()));
            steps.push_back(Ms(start));
        }
    }
    ClosePane(pane);
    state.counters["p50_ms"] = Percentile(steps, 0.5);
    state.counters["p99_ms"] = Percentile(steps, 0.99);
    state.counters["scale"] = ZE_GetScaleFactor();
}
BENCHMARK(BM_BlurSliderSixtySteps)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TakeOverUndoRedoOfTenChangedEffects(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f || !f->SetEffects(10)) {
        state.SkipWithError("no engine, clip or ten effects");
        return;
    }
    std::vector<double> takeOver, undo, redo;
    int round = 0;
    for (auto _ : state) {
        f->Dock()->GetTrackWnd()->EnterClipEditMode(2);
        ui::testkit::DrainPosted();
        CZEClipEditAnchor* anchor = f->Manager()->GetEditAnchor();
        std::unique_ptr<CZEPropertiesDlg> pane = OpenPane(f);
        if (!pane || !anchor || anchor->GetEditKind() != 2) {
            state.SkipWithError("no clip edit");
            return;
        }
        for (int i = 0; i < 10; ++i)
            if (CZEGenericAdjust* panel = PanelAt(*pane, i); panel && panel->Rows().Count() > 0)
                Move(panel, 30 + (round + i) % 40);
        ++round;
        const int done = f->History().GetDoneCount();
        Clock::time_point start = Clock::now();
        anchor->EndEdit(nullptr, 0);
        takeOver.push_back(Ms(start));
        ClosePane(pane);
        ui::testkit::DrainPosted();
        if (f->History().GetDoneCount() != done + 1) {
            state.SkipWithError("the take-over recorded no step");
            return;
        }
        start = Clock::now();
        ZE_Undo();
        undo.push_back(Ms(start));
        start = Clock::now();
        ZE_Redo();
        redo.push_back(Ms(start));
        ui::testkit::DrainPosted();
    }
    state.counters["take_over_ms"] = Percentile(takeOver, 0.5);
    state.counters["undo_ms"] = Percentile(undo, 0.5);
    state.counters["redo_ms"] = Percentile(redo, 0.5);
}
BENCHMARK(BM_TakeOverUndoRedoOfTenChangedEffects)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
