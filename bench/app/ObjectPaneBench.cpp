// The object panes in the real main frame over the real engine, two small
// clips with sound on video track 1 and the cursor between them:
// - the transition pane tried from the library's tile at the cursor (the
//   frame's command, the transition put on the track, the pane loaded and
//   shown in the contents window) to its first paint, against a Qt form of
//   the same controls (title, description, picture, variant list of 29,
//   length, Reverse, two intensity sliders, Wrap, OK and Cancel), same run:
//   medians of 20 after one not counted, and pane / form; Cancel after each;
// - the take-over (OK) of a transition edit whose variant changed, then
//   ZE_Undo and ZE_Redo as Ctrl+Z and Ctrl+Y call them, each with what they
//   post, in ms;
// - the audio pane's level slider stepped 60 times ("Edit Clip
//   Attributes..."): each step's UI time (the notice, the clip's write,
//   the preview's refresh and the pane drawn), p50 and p99, and the frames
//   the player painted meanwhile;
// - the speed dialog's speed control dragged 60 steps with the length
//   following: each step's UI time, p50 and p99, and steps whose length
//   did not follow.
// One family, one process (the engine loads once); the UI scale from
// VX_WND_TEST_DPI (144 for 1.5).
#include "BenchFolder.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "BenchPlant.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "ZEAppEnv.h"
#include "ZEAudioPropertyDlg.h"
#include "ZEClipEditSpeedDlg.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipTrack.h"
#include "ZEDB.h"
#include "ZEFrameCommands.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaDlg.h"
#include "ZEMenuCommands.h"
#include "ZENotifyCodes.h"
#include "ZEPlayerWnd.h"
#include "ZEPreviewWnd.h"
#include "ZEScale.h"
#include "ZETrackDockWnd.h"
#include "ZETrackListCtrl.h"
#include "ZETrackListCtrlMenu.h"
#include "ZETrackWnd.h"
#include "ZETransitionPropertyDlg.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ZEVisualManager.h"
#include "ui/Screen.h"
#include "ui/kit/ComboBox.h"
#include "ui/testkit/TestKit.h"

namespace object_pane_bench { // named: the benchmarks share unity batches

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(double(values.size()) * p))];
}

// The blend transition: a variant list of 29 and Reverse.
constexpr int kTransition = 56;

// A 2.4 s 160 x 90 clip with a tone (small pictures: the software
// rasteriser is slow).
std::string Clip()
{
    const std::filesystem::path folder = vxbench::Folder("objectpanes");
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "testsrc2-tone.mp4").string();
    if (!std::filesystem::exists(file)) {
        const std::string command = "ffmpeg -v error -y -f lavfi -i testsrc2=s=160x90:r=25 -f lavfi -i "
                                    "sine=frequency=440:sample_rate=48000 -t 2.4 -c:v libx264 -preset ultrafast "
                                    "-pix_fmt yuv420p -c:a aac '" + file + "'";
        if (std::system(command.c_str()) != 0)
            return {};
    }
    return file;
}

// A transition of the library as its page holds it.
struct TransitionItem {
    explicit TransitionItem(int id) : row(nullptr)
    {
        row.m_nType = 0;
        row.m_nSubType = int16_t(id);
        item = std::make_unique<CZEExtraRegObjData>(0, 0, &row);
    }
    ~TransitionItem() { item->m_pRow = nullptr; }
    CZEDBTUnitData row;
    std::unique_ptr<CZEExtraRegObjData> item;
};

// The main frame with the two clips, made once per process; the frame goes
// before the program's environment.
class Rig {
public:
    static Rig* Get()
    {
        static std::unique_ptr<Rig> rig = [] {
            auto r = std::make_unique<Rig>();
            return r->Open() ? std::move(r) : nullptr;
        }();
        return rig.get();
    }
    ~Rig()
    {
        if (m_plant && m_plant->GetPlayState() == ZE_PLAY_PLAYING)
            m_plant->Pause();
        m_frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        ui::Screen::ClearOverride();
    }
    CMainFrame* Frame() const { return m_frame.get(); }
    CZEClipMgr* Manager() const { return m_manager; }
    CZEMainContentsWnd* Contents() const { return m_frame->m_pContents; }
    CZETrackListCtrl* Row() const { return m_frame->TimelineWindow()->GetTrackRow(0, 1); }
    CZEClipTrack* Track() const { return m_manager->GetClipTrack(0, 1); }
    CZEPreviewWnd* Preview() const { return m_frame->m_pPreview->GetPreviewWnd(); }
    template <class Pane>
    Pane* PaneOf(int which) const
    {
        return static_cast<Pane*>(Contents()->GetPane(which));
    }
    bool Shown(int which) const { return Contents()->GetShownPane() == Contents()->GetPane(which); }

private:
    bool Open()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("MLT_REPOSITORY", VX_MLT_MODULE_DIR, 0);
        const std::string clip = Clip();
        ui::testkit::EnsureApp();
        ui::ScreenOverride screen;
        const char* dpi = std::getenv("VX_WND_TEST_DPI");
        screen.dpi = dpi ? std::atoi(dpi) : 96;
        screen.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}};
        ui::Screen::SetOverride(screen);
        CZEScaleInfo().Init();
        ZE_InstallVisualManager();
        if (clip.empty() || ZEBench_EngineTaken())
            return false;
        m_frame = std::make_unique<CMainFrame>(0);
        if (!m_frame->InitFrame())
            return false;
        ui::testkit::DrainPosted();
        m_manager = m_frame->ClipManager();
        m_plant = ZE_GetClipPlant();
        if (!m_manager || !m_plant || !m_frame->m_pPreview)
            return false;
        const int size[2] = {160, 90};
        m_manager->ChangeProfile(size, 25, false);
        CZEMediaData* media = m_manager->LoadMediaFile(ZE_FromUtf8(clip.c_str()).GetString(), -1, -1);
        if (!media)
            return false;
        m_frame->TimelineWindow()->SetActiveTrackAt(0, 1);
        if (!m_frame->AddMediaToTimeline({media}, 0) || !m_frame->AddMediaToTimeline({media}, 0))
            return false;
        m_frame->m_pDock->SetPlayCursorPos(40, true);
        ui::testkit::DrainPosted();
        return Row()->GetItemCount() >= 2;
    }

    PrivateHome m_home;
    std::unique_ptr<CMainFrame> m_frame;
    CZEClipMgr* m_manager = nullptr;
    CZEClipPlant* m_plant = nullptr;
};

// The library's tile: the pane tries the transition at the cursor.
CZETransitionPropertyDlg* TryTransition(Rig* rig, const TransitionItem& item)
{
    rig->Frame()->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_SHOW_TRANSITION_PANE,
                              reinterpret_cast<ui::LPARAM>(item.item.get()));
    ui::testkit::DrainPosted();
    auto* pane = rig->PaneOf<CZETransitionPropertyDlg>(CZEMainContentsWnd::PANE_TRANSITION);
    return rig->Shown(CZEMainContentsWnd::PANE_TRANSITION) && pane->GetTransition() ? pane : nullptr;
}

void Click(ui::Wnd* pane, ui::UINT id)
{
    pane->SendMessage(ui::WM_COMMAND, ui::WPARAM(id), 0);
    ui::testkit::DrainPosted();
}

// The transition pane's controls as a Qt form at the pane's size.
double QtTransitionForm(const ui::RECT& size)
{
    const Clock::time_point start = Clock::now();
    QWidget form;
    auto* column = new QVBoxLayout(&form);
    auto* picture = new QLabel;
    QPixmap pixmap(ZE_ScaleInt(64), ZE_ScaleInt(64));
    pixmap.fill(Qt::darkGray);
    picture->setPixmap(pixmap);
    column->addWidget(picture);
    column->addWidget(new QLabel(QStringLiteral("Transition")));
    auto* description = new QLabel(QStringLiteral("Blends the two clips by a mode over the transition's length."));
    description->setWordWrap(true);
    column->addWidget(description);
    column->addWidget(new QLabel(QStringLiteral("Mode")));
    auto* variants = new QComboBox;
    for (int i = 0; i < 29; ++i)
        variants->addItem(QStringLiteral("Mode %1").arg(i));
    column->addWidget(variants);
    column->addWidget(new QLabel(QStringLiteral("Length")));
    column->addWidget(new QTimeEdit);
    column->addWidget(new QCheckBox(QStringLiteral("Reverse")));
    for (int i = 0; i < 2; ++i) {
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(QStringLiteral("Intensity")));
        line->addWidget(new QSlider(Qt::Horizontal));
        line->addWidget(new QSpinBox);
        column->addLayout(line);
    }
    column->addWidget(new QCheckBox(QStringLiteral("Wrap")));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QPushButton(QStringLiteral("OK")));
    buttons->addWidget(new QPushButton(QStringLiteral("Cancel")));
    column->addLayout(buttons);
    column->addStretch();
    form.resize(size.right - size.left, size.bottom - size.top);
    benchmark::DoNotOptimize(form.grab());
    return Ms(start);
}

void TransitionPaneOpen(benchmark::State& state, Rig* rig)
{
    const TransitionItem item(kTransition);
    std::vector<double> pane, form;
    // Round 0 is not counted: the pane's first showing makes its controls.
    for (int round = 0; round <= 20; ++round) {
        const Clock::time_point start = Clock::now();
        CZETransitionPropertyDlg* shown = TryTransition(rig, item);
        if (!shown) {
            state.SkipWithError("the transition pane did not show");
            return;
        }
        benchmark::DoNotOptimize(ui::testkit::Render(shown->GetSafeHwnd()));
        const double ms = Ms(start);
        ui::RECT size;
        shown->GetClientRect(&size);
        Click(shown, ZE_TRANSPANE_CANCEL_ID);
        if (rig->Track()->m_transitions.GetCount() != 0) {
            state.SkipWithError("Cancel left the tried transition");
            return;
        }
        const double qt = QtTransitionForm(size);
        if (round > 0) {
            pane.push_back(ms);
            form.push_back(qt);
        }
    }
    const double p = Percentile(pane, 0.5), q = Percentile(form, 0.5);
    state.counters["pane_ms"] = p;
    state.counters["qt_form_ms"] = q;
    state.counters["ratio"] = q > 0 ? p / q : 0;
}

void TransitionTakeOverUndoRedo(benchmark::State& state, Rig* rig)
{
    const TransitionItem item(kTransition);
    CZEUndoMgr* history = ZE_GetUndoHistory();
    std::vector<double> takeOver, undo, redo;
    for (int round = 0; round < 5; ++round) {
        CZETransitionPropertyDlg* pane = TryTransition(rig, item);
        if (!pane || !history) {
            state.SkipWithError("the transition pane did not show");
            return;
        }
        pane->GetVariantList().SetCurSel(3 + round);
        pane->SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::kit::CBN_SELCHANGE << 16) | ZE_TRANSPANE_VARIANTS_ID), 0);
        ui::testkit::DrainPosted();
        const int done = history->GetDoneCount();
        Clock::time_point start = Clock::now();
        Click(pane, ZE_TRANSPANE_OK_ID);
        takeOver.push_back(Ms(start));
        if (history->GetDoneCount() != done + 1 || rig->Track()->m_transitions.GetCount() != 1) {
            state.SkipWithError("OK recorded no step");
            return;
        }
        start = Clock::now();
        ZE_Undo();
        ui::testkit::DrainPosted();
        undo.push_back(Ms(start));
        start = Clock::now();
        ZE_Redo();
        ui::testkit::DrainPosted();
        redo.push_back(Ms(start));
        ZE_Undo(); // the track as it was for the next round
        ui::testkit::DrainPosted();
        if (rig->Track()->m_transitions.GetCount() != 0) {
            state.SkipWithError("the undo left the transition");
            return;
        }
    }
    state.counters["take_over_ms"] = Percentile(takeOver, 0.5);
    state.counters["undo_ms"] = Percentile(undo, 0.5);
    state.counters["redo_ms"] = Percentile(redo, 0.5);
}

void AudioLevelSteps(benchmark::State& state, Rig* rig)
{
    rig->Row()->SelectItem(0, 0x22, false);
    ui::testkit::DrainPosted();
    rig->Frame()->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_EDIT_MEDIA_ATTRIBUTES);
    ui::testkit::DrainPosted();
    auto* pane = rig->PaneOf<CZEAudioPropertyDlg>(CZEMainContentsWnd::PANE_AUDIO);
    if (!rig->Shown(CZEMainContentsWnd::PANE_AUDIO) || !pane->GetPanel()) {
        state.SkipWithError("the audio pane did not show");
        return;
    }
    std::vector<double> steps;
    const int painted = rig->Preview()->GetPaintedCount();
    for (int i = 0; i < 60; ++i) {
        const Clock::time_point start = Clock::now();
        pane->GetPanel()->GetLevelCtrl().SetValue(-30 + i % 40);
        pane->GetPanel()->GetLevelCtrl().NotifyValueChanged();
        ui::testkit::DrainPosted();
        benchmark::DoNotOptimize(ui::testkit::Render(pane->GetSafeHwnd()));
        steps.push_back(Ms(start));
    }
    state.counters["player_paints"] = rig->Preview()->GetPaintedCount() - painted;
    Click(pane, ZE_AUDIOPANE_CANCEL_ID);
    state.counters["p50_ms"] = Percentile(steps, 0.5);
    state.counters["p99_ms"] = Percentile(steps, 0.99);
}

void SpeedDrag(benchmark::State& state, Rig* rig)
{
    CZETrackListCtrl* row = rig->Row();
    ui::RECT client;
    row->GetClientRect(&client);
    const ui::POINT p{row->FrameToPixel(70, 1) + 1, (client.bottom - client.top) / 2};
    row->SendMessage(ui::WM_RBUTTONDOWN, ui::MK_RBUTTON, ui::MAKELPARAM(p.x, p.y));
    row->SendMessage(ui::WM_RBUTTONUP, 0, ui::MAKELPARAM(p.x, p.y));
    ui::testkit::DrainPosted();
    std::vector<double> steps;
    int behind = 0;
    bool ran = false;
    ui::testkit::OnNextModal([&](ui::HWND handle) {
        ui::testkit::DrainPosted();
        auto* dialog = dynamic_cast<CZEClipEditSpeedDlg*>(ui::Wnd::FromHandle(handle));
        if (!dialog)
            return;
        ran = true;
        for (int i = 0; i < 60; ++i) {
            const int tenths = 5 + (i * 3) % 60; // 0.5 to 6.4
            const Clock::time_point start = Clock::now();
            dialog->m_speed.SetValue(tenths);
            dialog->m_speed.NotifyValueChanged();
            ui::testkit::DrainPosted();
            benchmark::DoNotOptimize(ui::testkit::Render(handle));
            steps.push_back(Ms(start));
            behind += dialog->m_btnLength.GetFrame() != dialog->LengthAtSpeed(tenths * 10);
        }
        dialog->SendMessage(ui::WM_COMMAND, ui::kit::IDCANCEL, 0);
    });
    if (!ui::testkit::ChooseMenuCommand(ZE_CMD_ROW_SPEED) || (ui::testkit::DrainPosted(), !ran)) {
        state.SkipWithError("the speed dialog did not run");
        return;
    }
    state.counters["p50_ms"] = Percentile(steps, 0.5);
    state.counters["p99_ms"] = Percentile(steps, 0.99);
    state.counters["length_behind_steps"] = behind;
}

struct SCase {
    const char* name;
    void (*run)(benchmark::State&, Rig*);
};
constexpr SCase kCases[] = {{"TransitionPaneOpen", TransitionPaneOpen},
                            {"TransitionTakeOverUndoRedo", TransitionTakeOverUndoRedo},
                            {"AudioLevelSixtySteps", AudioLevelSteps},
                            {"SpeedDragSixtySteps", SpeedDrag}};

void BM_ObjectPanes(benchmark::State& state)
{
    const SCase& c = kCases[state.range(0)];
    state.SetLabel(c.name);
    Rig* rig = Rig::Get();
    if (!rig) {
        state.SkipWithError("the main frame, the engine or the clips did not start");
        return;
    }
    for (auto _ : state)
        c.run(state, rig);
    state.counters["scale"] = ZE_GetScaleFactor();
}
BENCHMARK(BM_ObjectPanes)->Unit(benchmark::kMillisecond)->Iterations(1)->DenseRange(0, int(std::size(kCases)) - 1);

} // namespace object_pane_bench
