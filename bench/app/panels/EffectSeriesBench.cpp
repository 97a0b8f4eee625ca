// The effect series' panels over the real engine, on the fixture's selected
// clip: a panel made by the factory, reloaded from its effect, laid out at
// the pane's width and first painted, against a QWidget form of the same
// controls (a row of the panel's kind each: slider and box, colour button,
// two boxes, check box, picture buttons, combo box, tab bar, time and number
// boxes, notes; the frame block and the key-frame bar where the panel has
// them) made and first painted in the same run, medians and pane / form;
// every panel of the second series so, its median and worst ratio; and steps
// the user takes on a panel (a slider, a pick from a list, a strip or a
// palette, on a key or not), 60 each: the UI time of one step (the notice,
// the writes, the engine's commit and refresh, the panel drawn), p50 and p99.
// One UI scale per process: VX_WND_TEST_DPI=144 for 1.5.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "../RowsForm.h"
#include "PanelBenchFixture.h"
#include "ZEAdjustCreator.h"
#include "ZEAdjustFamilies.h"
#include "ZEAdjustNotify.h"
#include "ZEAdjustRecords.h"
#include "ZEAppPopups.h"
#include "ZEBaseAdjust.h"
#include "ZEEIFWrappers.h"
#include "ZEGenericAdjust.h"
#include "ZENotify.h"
#include "ZENotifyCodes.h"
#include "ui/kit/ComboBox.h"

namespace {

using namespace panelbench;
using benchform::Form;
using benchform::SShape;

// The panel's rows (null for a panel that is not row-made).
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

ui::WPARAM Command(int id, int code) { return ui::WPARAM((uint32_t(code) << 16) | uint32_t(id)); }

int PanelWidth() { return ZE_ScaleInt(kPaneWidth - 20); }

// The panel of (kind, index) on the fixture's clip, made, reloaded, laid
// out at the pane's width and shown; null when none.
std::unique_ptr<CZEBaseAdjust> MakePanel(Fixture* f, int kind, int index)
{
    CZEAdjustCreator creator;
    std::unique_ptr<CZEBaseAdjust> panel(creator.CreateAdjust(kind, index, f->Host()));
    if (!panel)
        return nullptr;
    panel->ReloadValues(1, 0);
    const int width = PanelWidth();
    panel->MoveWindow(0, 0, width, panel->GetHeightForWidth(width), ui::TRUE);
    panel->ShowWindow(ui::SW_SHOW);
    return panel;
}

void ClosePanel(std::unique_ptr<CZEBaseAdjust>& panel)
{
    if (panel && panel->GetSafeHwnd())
        panel->DestroyWindow();
    panel.reset();
    ui::testkit::DrainPosted();
}

double FormOpenMs(const SShape& shape)
{
    const Clock::time_point start = Clock::now();
    std::unique_ptr<QWidget> form = Form(shape);
    form->resize(PanelWidth(), form->sizeHint().height());
    benchmark::DoNotOptimize(form->grab());
    return Ms(start);
}

// The effect on the clip alone, and what its panel is made of; false when
// the effect does not add or has no row-made panel.
bool Prepare(Fixture* f, int kind, int index, SShape& shape)
{
    if (!f->SetEffects(0) || !f->Dock()->AddEffectToSelectedClip(kind, index))
        return false;
    const SZE_ADJUST_RECORD* record = ZE_FindAdjustRecord(kind, index);
    std::unique_ptr<CZEBaseAdjust> panel = MakePanel(f, kind, index);
    CZEAdjustRows* rows = RowsOf(panel.get());
    if (!rows || !record)
        return false;
    shape.rows.clear();
    for (int i = 0; i < rows->Count(); ++i)
        shape.rows.push_back(rows->RowAt(i));
    shape.base = record->base;
    shape.keyBar = record->keyFrameBar;
    ClosePanel(panel);
    return true;
}

// Ours and the form's medians over rounds, alternating.
struct SOpen {
    double pane = 0, form = 0;
    double Ratio() const { return form > 0 ? pane / form : 0; }
};
SOpen OpenRounds(Fixture* f, int kind, int index, const SShape& shape, int rounds)
{
    std::vector<double> pane, form;
    for (int r = 0; r < rounds; ++r) {
        const Clock::time_point start = Clock::now();
        std::unique_ptr<CZEBaseAdjust> panel = MakePanel(f, kind, index);
        benchmark::DoNotOptimize(ui::testkit::Render(panel->GetSafeHwnd()));
        pane.push_back(Ms(start));
        ClosePanel(panel);
        form.push_back(FormOpenMs(shape));
    }
    return {Percentile(pane, 0.5), Percentile(form, 0.5)};
}

// One panel: Colorama (1, 187), FractalNoise (186), MagicParticles (98),
// Radial (133), OverlayColorRadial3 (114).
void BM_PanelOpened(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    const int kind = int(state.range(0)), index = int(state.range(1));
    SShape shape;
    if (!f || !Prepare(f, kind, index, shape)) {
        state.SkipWithError("no engine, effect or row-made panel");
        return;
    }
    SOpen open;
    for (auto _ : state)
        open = OpenRounds(f, kind, index, shape, 20);
    if (const SZE_ADJUST_RECORD* record = ZE_FindAdjustRecord(kind, index))
        state.SetLabel(record->className);
    state.counters["pane_ms"] = open.pane;
    state.counters["qwidget_ms"] = open.form;
    state.counters["ratio"] = open.Ratio();
    state.counters["scale"] = ZE_GetScaleFactor();
}
BENCHMARK(BM_PanelOpened)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Args({1, 187})
    ->Args({1, 186})
    ->Args({1, 98})
    ->Args({1, 133})
    ->Args({1, 114});

// Every panel of the second series: the median ratio and the worst.
void BM_SecondSeriesPanelsOpened(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f) {
        state.SkipWithError("no engine");
        return;
    }
    std::vector<double> ratios, panes;
    std::string worst;
    double worstRatio = 0;
    int failed = 0;
    for (auto _ : state)
        for (const SZE_ADJUST_RECORD& record : ZE_SecondSeriesAdjustRecords()) {
            SShape shape;
            if (!Prepare(f, record.kind, record.index, shape)) {
                ++failed;
                continue;
            }
            const SOpen open = OpenRounds(f, record.kind, record.index, shape, 7);
            ratios.push_back(open.Ratio());
            panes.push_back(open.pane);
            if (open.Ratio() > worstRatio) {
                worstRatio = open.Ratio();
                worst = std::string(record.className) + " " + std::to_string(open.pane) + " ms";
            }
        }
    state.SetLabel("worst " + worst);
    state.counters["panels"] = double(ratios.size());
    state.counters["not_made"] = failed;
    state.counters["pane_median_ms"] = Percentile(panes, 0.5);
    state.counters["ratio_median"] = Percentile(ratios, 0.5);
    state.counters["ratio_worst"] = worstRatio;
    state.counters["scale"] = ZE_GetScaleFactor();
}
BENCHMARK(BM_SecondSeriesPanelsOpened)->Unit(benchmark::kMillisecond)->Iterations(1);

// A step the user takes on a panel.
enum EStep { kSlider, kComboPick, kStripPick, kPalettePick };
struct SStepCase {
    const char* name;
    int kind, index;
    EStep step;
    int row;          // the row moved (the combo's control id for kComboPick)
    int first, count; // the values stepped through: first + i % count
    bool keys;        // keys at 0 and 20, the bar on the second
    int setupRow = -1, setupValue = 0; // a choice made before (a layout's type)
};
constexpr SStepCase kSteps[] = {
    {"ColoramaMap", 1, 187, kComboPick, 11274, 1, 39, false},
    {"FractalNoiseKeyedOffset", 1, 186, kSlider, -116, 100, 60, true},
    {"TransformSize", 1, 2, kSlider, 1, 1000, 60, false},
    {"HueSaturationBrightnessKeyedHue", 0, 5, kSlider, 0, 10, 60, true},
    {"PIPCell", 1, 169, kStripPick, 3, 0, 4, false, 1, 3},
    {"Rain01Slider", 1, 54, kSlider, -1, 0, 60, false},
    {"LightLeakType", 1, 173, kStripPick, 1, 0, 3, false},
    {"OverlayColorRadial2RadialPick", 1, 112, kStripPick, 2, 1, 60, false},
    {"MagicParticlesPalettePick", 1, 98, kPalettePick, 1, 0, 18, false},
};

// The row of the case: by index, by parameter id (negative), or the first
// value row (-1).
int RowOfCase(CZEAdjustRows& rows, int row)
{
    if (row >= 0)
        return row;
    for (int i = 0; i < rows.Count(); ++i)
        if (rows.RowAt(i).kind == ZE_ADJ_VALUE && (row == -1 || rows.RowAt(i).id == -row))
            return i;
    return -1;
}

void Take(CZEBaseAdjust* panel, CZEAdjustRows& rows, const SStepCase& c, int row, int value)
{
    switch (c.step) {
    case kComboPick:
        rows.SetValueAt(row, value);
        panel->SendMessage(ui::WM_COMMAND, Command(c.row, ui::kit::CBN_SELCHANGE), 0);
        return;
    case kPalettePick: {
        panel->SendMessage(ui::WM_COMMAND, Command(11000 + row, ui::BN_CLICKED), 0);
        if (CZEColorPresetPopupWnd* popup = rows.PopupOf(row)) {
            popup->m_nValue = value;
            panel->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_ITEM, reinterpret_cast<ui::LPARAM>(popup));
        }
        return;
    }
    case kSlider:
    case kStripPick:
        rows.SetValueAt(row, value);
        panel->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                           reinterpret_cast<ui::LPARAM>(
                               ZE_NewNotifyData(ZE_NOTIFY_KIND_VALUE, 0, nullptr, rows.WindowAt(row))));
        return;
    }
}

void BM_PanelStep(benchmark::State& state)
{
    const SStepCase& c = kSteps[state.range(0)];
    state.SetLabel(c.name);
    Fixture* f = Fixture::Get();
    CZEEIFFilter* effect = f && f->SetEffects(0) ? f->Dock()->AddEffectToSelectedClip(c.kind, c.index) : nullptr;
    if (!effect) {
        state.SkipWithError("no engine or effect");
        return;
    }
    if (c.keys) {
        effect->AddKeyFrame(0);
        effect->AddKeyFrame(20);
    }
    std::unique_ptr<CZEBaseAdjust> panel = MakePanel(f, c.kind, c.index);
    CZEAdjustRows* rows = RowsOf(panel.get());
    const int row = rows ? (c.step == kComboPick ? -1 : RowOfCase(*rows, c.row)) : -1;
    int comboRow = -1;
    for (int i = 0; rows && i < rows->Count(); ++i)
        if (rows->RowAt(i).kind == ZE_ADJ_COMBO && rows->RowAt(i).ctrlId == c.row)
            comboRow = i;
    const int moved = c.step == kComboPick ? comboRow : row;
    if (!rows || moved < 0 || (c.keys && !panel->InKeyFrameMode())) {
        state.SkipWithError("no such row, or no keys");
        return;
    }
    if (c.keys)
        panel->SyncToPosition(20);
    if (c.setupRow >= 0)
        Take(panel.get(), *rows, SStepCase{c.name, c.kind, c.index, kStripPick, c.setupRow, 0, 1, false}, c.setupRow,
             c.setupValue);
    ui::testkit::DrainPosted();
    benchmark::DoNotOptimize(ui::testkit::Render(panel->GetSafeHwnd())); // the test kit's first picture
    std::vector<double> steps;
    int round = 0;
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i, ++round) {
            const Clock::time_point start = Clock::now();
            Take(panel.get(), *rows, c, moved, c.first + round % c.count);
            ui::testkit::DrainPosted();
            benchmark::DoNotOptimize(ui::testkit::Render(panel->GetSafeHwnd()));
            steps.push_back(Ms(start));
        }
    }
    ClosePanel(panel);
    state.counters["p50_ms"] = Percentile(steps, 0.5);
    state.counters["p99_ms"] = Percentile(steps, 0.99);
    state.counters["scale"] = ZE_GetScaleFactor();
}
BENCHMARK(BM_PanelStep)->Unit(benchmark::kMillisecond)->Iterations(3)->DenseRange(0, int(std::size(kSteps)) - 1);

} // namespace
