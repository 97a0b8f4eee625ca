// The object panes in the real main frame over the real engine
// (FramePaneRig.h: two small clips with sound on video track 1 and the
// cursor between them):
// - the transition pane tried from the library's tile at the cursor (the
//   frame's command, the transition put on the track, the pane loaded and
//   shown in the contents window) to its first paint, against a Qt form of
//   the same controls (title, description, picture, variant list of 29,
//   length, Reverse, two intensity sliders, Wrap, OK and Cancel), same run:
//   medians of 20 after one not counted, and pane / form, in wall time and
//   in the UI thread's processor time; Cancel after each;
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
// - Blur's slider in the clip effects pane (the clip double-clicked) moved
//   60 steps: each step's UI time (the notice, the write, the commit and
//   the pane drawn), p50 and p99, and until the player painted the new
//   picture: its time from the step, p50 and p99, and the frames it painted
//   per step (1: it followed at once), steps it did not follow within 1 s.
// - a linear two-colour background's clip after them edited in its pane (as
//   the timeline opens it), its midpoint moved 60 steps: the same figures.
// - the line shape's frame dragged and turned on the player 60 steps (the
//   edit's notice as the frame window gives it): UI time p50 and p99, and
//   steps whose angle box did not follow.
// - a sticker's W box in its pane committed 60 times: the same figures as
//   Blur's;
// - the frame of the transform's and the overlap's panel dragged on the
//   player 60 steps (the edit's notice as the frame window gives it): UI
//   time p50 and p99, until the player painted.
// One family; the UI scale from VX_WND_TEST_DPI (96 for 1.0 without it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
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

#include "FramePaneRig.h"
#include "VXIFFilter.h"
#include "ZEAdjustNotify.h"
#include "ZEAudioPropertyDlg.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipEditSpeedDlg.h"
#include "ZEDB.h"
#include "ZEFrameCommands.h"
#include "ZEGenericAdjust.h"
#include "ZEEIFGPUnit.h"
#include "ZEGPObject.h"
#include "ZEGenericUnitAdjust.h"
#include "ZELogGCUnit.h"
#include "ZEMediaDlg.h"
#include "ZEMenuCommands.h"
#include "ZENotify.h"
#include "ZENotifyCodes.h"
#include "ZEObjFrame.h"
#include "ZEPictureAttDlg.h"
#include "ZEPicturePropertyDlg.h"
#include "ZEPropertiesDlg.h"
#include "ZEPropertyWnd.h"
#include "ZETrackListCtrlMenu.h"
#include "ZETransitionPropertyDlg.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ZEUnitPropertyDlg.h"
#include "ZEUnitPropertyWnd.h"
#include "ui/kit/ComboBox.h"

namespace object_pane_bench { // named: the benchmarks share unity batches

using namespace framepanerig;


// The blend transition: a variant list of 29 and Reverse.
constexpr int kTransition = 56;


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


// The library's tile: the pane tries the transition at the cursor.
CZETransitionPropertyDlg* TryTransition(Rig* rig, const TransitionItem& item)
{
    rig->Frame()->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_SHOW_TRANSITION_PANE,
                              reinterpret_cast<ui::LPARAM>(item.item.get()));
    ui::testkit::DrainPosted();
    auto* pane = rig->PaneOf<CZETransitionPropertyDlg>(CZEMainContentsWnd::PANE_TRANSITION);
    return rig->Shown(CZEMainContentsWnd::PANE_TRANSITION) && pane->GetTransition() ? pane : nullptr;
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
    std::vector<double> pane, form, paneCpu, formCpu;
    // Round 0 is not counted: the pane's first showing makes its controls.
    for (int round = 0; round <= 20; ++round) {
        const Clock::time_point start = Clock::now();
        double cpu = ThreadCpuMs();
        CZETransitionPropertyDlg* shown = TryTransition(rig, item);
        if (!shown) {
            state.SkipWithError("the transition pane did not show");
            return;
        }
        benchmark::DoNotOptimize(ui::testkit::Render(shown->GetSafeHwnd()));
        const double ms = Ms(start);
        const double msCpu = ThreadCpuMs() - cpu;
        ui::RECT size;
        shown->GetClientRect(&size);
        Click(shown, ZE_TRANSPANE_CANCEL_ID);
        if (rig->Track()->m_transitions.GetCount() != 0) {
            state.SkipWithError("Cancel left the tried transition");
            return;
        }
        cpu = ThreadCpuMs();
        const double qt = QtTransitionForm(size);
        if (round > 0) {
            pane.push_back(ms);
            form.push_back(qt);
            paneCpu.push_back(msCpu);
            formCpu.push_back(ThreadCpuMs() - cpu);
        }
    }
    const double p = Percentile(pane, 0.5), q = Percentile(form, 0.5);
    state.counters["pane_ms"] = p;
    state.counters["qt_form_ms"] = q;
    state.counters["ratio"] = q > 0 ? p / q : 0;
    const double pc = Percentile(paneCpu, 0.5), qc = Percentile(formCpu, 0.5);
    state.counters["pane_cpu_ms"] = pc;
    state.counters["qt_form_cpu_ms"] = qc;
    state.counters["cpu_ratio"] = qc > 0 ? pc / qc : 0;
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
    benchmark::DoNotOptimize(ui::testkit::Render(pane->GetSafeHwnd())); // the test kit's first picture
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
        benchmark::DoNotOptimize(ui::testkit::Render(handle)); // the test kit's first picture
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


// A row of a panel moved 60 steps as a drag moves it, the pane drawn after
// each; the UI time of each step and until the player painted.
template <class Panel, class Pane>
void StepsPlayerFollows(benchmark::State& state, Rig* rig, Pane* pane, Panel* panel, int row, int first, int stride)
{
    StepsPlayerFollows(rig, pane->GetSafeHwnd(), [&](int i) {
        panel->Rows().SetValueAt(row, first + stride * i);
        panel->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                           reinterpret_cast<ui::LPARAM>(
                               ZE_NewNotifyData(ZE_NOTIFY_KIND_VALUE, 0, nullptr, panel->Rows().WindowAt(row))));
    }).Report(state);
}

void BlurSliderPlayerFollows(benchmark::State& state, Rig* rig)
{
    rig->Row()->SelectItem(0, 0x22, false);
    ui::testkit::DrainPosted();
    CZEEIFFilter* blur = rig->Frame()->m_pDock->AddEffectToSelectedClip(1, 19);
    rig->Frame()->TimelineWindow()->EnterClipEditMode(2);
    ui::testkit::DrainPosted();
    auto* pane = rig->PaneOf<CZEPropertiesDlg>(CZEMainContentsWnd::PANE_PROPERTIES);
    CZEPropertyPannel* section = pane && pane->GetList() ? pane->GetList()->PannelAt(0) : nullptr;
    auto* panel = section ? dynamic_cast<CZEGenericAdjust*>(section->Adjust()) : nullptr;
    if (!blur || !rig->Shown(CZEMainContentsWnd::PANE_PROPERTIES) || !panel) {
        state.SkipWithError("the clip effects pane did not show Blur");
        return;
    }
    StepsPlayerFollows(state, rig, pane, panel, 0, 20, 1);
    Click(pane, ZE_PROPS_CANCEL_ID);
    while (rig->Frame()->m_pDock->RemoveClipFilterAt(0)) {
    }
    ui::testkit::DrainPosted();
}


void MidpointPlayerFollows(benchmark::State& state, Rig* rig)
{
    CZETrackItem* item = EditUnitClip(rig, 8, 1);
    auto* pane = dynamic_cast<CZEBackgroundPropertyDlg*>(rig->Contents()->GetPane(CZEMainContentsWnd::PANE_BACKGROUND));
    auto* panel = pane ? dynamic_cast<CZEGenericUnitAdjust*>(pane->GetUnitWnd()->GetPanel()) : nullptr;
    if (!item || !panel || rig->Contents()->GetShownPane() != pane) {
        state.SkipWithError("the background pane did not show");
        return;
    }
    StepsPlayerFollows(state, rig, pane, panel, 3, 200, 10);
    Click(pane, ZE_UNITPANE_CANCEL_ID);
}

// The line shape's frame dragged and turned on the player, alternately, 60
// steps: what the frame window hands the edit (its record changed, the
// edit's notice to its windows): the unit's write and refresh, the panel's
// boxes and angle following, the pane drawn. The frame window's own drag is
// ObjFrameBench's.
void LineFrameDragAndTurn(benchmark::State& state, Rig* rig)
{
    CZETrackItem* item = EditUnitClip(rig, 9, 0);
    auto* pane = dynamic_cast<CZEShapeClipPropertyDlg*>(rig->Contents()->GetPane(CZEMainContentsWnd::PANE_SHAPE));
    auto* panel = pane ? dynamic_cast<CZEGenericUnitAdjust*>(pane->GetUnitWnd()->GetPanel()) : nullptr;
    CZEClipEditAnchor* anchor = rig->Manager()->GetEditAnchor();
    CZEObjFrameData* frame = anchor ? anchor->GetFrameData() : nullptr;
    if (!item || !panel || rig->Contents()->GetShownPane() != pane || !frame || frame->m_pInfo->GetFrameKind() != 2) {
        state.SkipWithError("the line's pane or its frame on the player did not show");
        return;
    }
    auto* info = static_cast<CZERectFrameInfo*>(frame->m_pInfo);
    benchmark::DoNotOptimize(ui::testkit::Render(pane->GetSafeHwnd())); // the test kit's first picture
    std::vector<double> steps;
    int behind = 0;
    for (int i = 0; i < 60; ++i) {
        const Clock::time_point start = Clock::now();
        if (i % 2 == 0) {
            info->m_position[0] = 0.1f + 0.005f * float(i);
            info->m_position[1] = 0.3f;
            info->m_nChanged = 0x02;
        } else {
            info->m_nValue = 10 + 3 * i;
            info->m_nChanged = 0x08;
        }
        anchor->NotifyPartersChanged(nullptr, 2);
        ui::testkit::DrainPosted();
        benchmark::DoNotOptimize(ui::testkit::Render(pane->GetSafeHwnd()));
        steps.push_back(Ms(start));
        behind += i % 2 == 1 && panel->Rows().ValueAt(1) != 10 + 3 * i;
    }
    Click(pane, ZE_UNITPANE_CANCEL_ID);
    state.counters["p50_ms"] = Percentile(steps, 0.5);
    state.counters["p99_ms"] = Percentile(steps, 0.99);
    state.counters["angle_behind_steps"] = behind;
}

// The frame of a clip effect's panel dragged on the player 60 steps (what
// the frame window hands the edit: its record moved and the edit's notice
// to its windows): the effect's write, the panel's boxes, the pane drawn;
// UI time p50 and p99, and until the player painted.
void EffectFrameDrag(benchmark::State& state, Rig* rig, int index, int positionId)
{
    rig->Row()->SelectItem(0, 0x22, false);
    ui::testkit::DrainPosted();
    CZEEIFFilter* effect = rig->Frame()->m_pDock->AddEffectToSelectedClip(1, index);
    rig->Frame()->TimelineWindow()->EnterClipEditMode(2);
    ui::testkit::DrainPosted();
    auto* pane = rig->PaneOf<CZEPropertiesDlg>(CZEMainContentsWnd::PANE_PROPERTIES);
    CZEClipEditAnchor* anchor = rig->Manager()->GetEditAnchor();
    CZEObjFrameData* frame = anchor ? anchor->GetFrameData() : nullptr;
    if (!effect || !rig->Shown(CZEMainContentsWnd::PANE_PROPERTIES) || !frame || frame->m_pInfo->GetFrameKind() != 2) {
        state.SkipWithError("the effect's frame is not on the player");
        if (rig->Shown(CZEMainContentsWnd::PANE_PROPERTIES))
            Click(pane, ZE_PROPS_CANCEL_ID);
        while (rig->Frame()->m_pDock->RemoveClipFilterAt(0)) {
        }
        return;
    }
    auto* info = static_cast<CZERectFrameInfo*>(frame->m_pInfo);
    const auto position = [&] {
        float at[2] = {0, 0};
        effect->GetFilter()->GetValue(positionId, at);
        return std::pair<float, float>{at[0], at[1]};
    };
    const std::pair<float, float> opening = position();
    const SPlayerSteps steps = StepsPlayerFollows(rig, pane->GetSafeHwnd(), [&](int i) {
        info->m_position[0] = 0.1f + 0.005f * float(i);
        info->m_position[1] = 0.2f + 0.002f * float(i);
        info->m_nChanged = 0x02;
        anchor->NotifyPartersChanged(nullptr, 2);
    });
    if (position() == opening)
        state.SkipWithError("the drags did not move the effect");
    Click(pane, ZE_PROPS_CANCEL_ID);
    while (rig->Frame()->m_pDock->RemoveClipFilterAt(0)) {
    }
    ui::testkit::DrainPosted();
    state.counters["p50_ms"] = Percentile(steps.ui, 0.5);
    state.counters["p99_ms"] = Percentile(steps.ui, 0.99);
    state.counters["player_p50_ms"] = Percentile(steps.player, 0.5);
    state.counters["player_p99_ms"] = Percentile(steps.player, 0.99);
    state.counters["player_missed"] = steps.missed;
}
// The transform's position pair is 102; the overlap's square frame, 14.
void TransformFrameDrag(benchmark::State& state, Rig* rig) { EffectFrameDrag(state, rig, 2, 102); }
void OverlapFrameDrag(benchmark::State& state, Rig* rig) { EffectFrameDrag(state, rig, 168, 14); }

// A 64 x 48 still for the sticker.
std::string Still()
{
    const std::filesystem::path folder = vxbench::Folder("objectpanes");
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "sticker.png").string();
    if (!std::filesystem::exists(file)) {
        const std::string command = "ffmpeg -v error -y -f lavfi -i testsrc2=s=64x48 -frames:v 1 '" + file + "'";
        if (std::system(command.c_str()) != 0)
            return {};
    }
    return file;
}

// A sticker of the still on the track after the clips, its pane opened as
// "Edit Properties..." opens it, its W box committed 60 times (each a typed
// size, from 102 %, the opening size being 100 %): UI time p50 and p99,
// and until the player painted.
void StickerWidthPlayerFollows(benchmark::State& state, Rig* rig)
{
    CZEClipMgr* manager = rig->Manager();
    const std::string still = Still();
    int index = -1;
    CZEMediaData* sticker = still.empty() ? nullptr : manager->CreateOwnedUnitData(13, 0, -1, u"Sticker", 50, index);
    {
        std::unique_ptr<CZEEIFClipUnit> unit(sticker ? ZE_NewClipUnitOf(manager->Engine(), sticker->GetProducer(nullptr))
                                                     : nullptr);
        auto* picture = dynamic_cast<CZEEIFGPClipUnit*>(unit.get());
        CZEGPImg image;
        auto* source = new CZELogGCImg;
        source->m_strPath = ZE_FromUtf8(still.c_str());
        image.GetImgAtt()->SetUnit(7, source);
        if (!picture || picture->LoadEngineObject(image) != 1) {
            state.SkipWithError("no sticker");
            return;
        }
    }
    CZETrackListCtrl* row = rig->Row();
    const CZETrackItem* last = row->GetTrackItem(row->GetItemCount() - 1);
    rig->Frame()->TimelineWindow()->SetActiveTrackAt(0, 1);
    rig->Frame()->m_pDock->SetPlayCursorPos(last->m_nStart + last->GetLength(), true);
    ui::testkit::DrainPosted();
    CZETrackItem* item = nullptr;
    if (rig->Frame()->AddMediaToTimeline({sticker}, 0)) {
        ui::testkit::DrainPosted();
        for (int i = 0; i < row->GetItemCount() && !item; ++i)
            if (!row->GetTrackItem(i)->IsBlank() && row->GetTrackItem(i)->GetUnit()->m_pMedia == sticker)
                item = row->GetTrackItem(i);
    }
    if (!item) {
        state.SkipWithError("the sticker did not go on the track");
        return;
    }
    rig->Frame()->PostMessage(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_SEEK, item->m_nStart + 10);
    rig->Frame()->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_EDIT_CONTENTS_UNIT,
                              reinterpret_cast<ui::LPARAM>(item->GetUnit()));
    ui::testkit::DrainPosted();
    auto* pane = rig->PaneOf<CZEPicturePropertyDlg>(CZEMainContentsWnd::PANE_STICKER);
    if (!rig->Shown(CZEMainContentsWnd::PANE_STICKER) || !pane->GetAttDlg()) {
        state.SkipWithError("the sticker pane did not show");
        return;
    }
    CZEPercentNumCtrl& width = pane->GetAttDlg()->GetBox(CZEPictureAttDlg::ID_W);
    std::vector<std::u16string> typed; // made before the steps: no step's time
    for (int i = 0; i < 60; ++i)
        typed.push_back(QString::number(102 + 2 * i).append(QStringLiteral(".0")).toStdU16String());
    const SPlayerSteps steps =
        StepsPlayerFollows(rig, pane->GetSafeHwnd(), [&](int i) { width.CommitEditText(typed[size_t(i)]); });
    Click(pane, CZEPicturePropertyDlg::ID_CANCEL);
    steps.Report(state);
}

struct SCase {
    const char* name;
    void (*run)(benchmark::State&, Rig*);
};
constexpr SCase kCases[] = {{"TransitionPaneOpen", TransitionPaneOpen},
                            {"TransitionTakeOverUndoRedo", TransitionTakeOverUndoRedo},
                            {"AudioLevelSixtySteps", AudioLevelSteps},
                            {"SpeedDragSixtySteps", SpeedDrag},
                            {"BlurSliderPlayerFollows", BlurSliderPlayerFollows},
                            {"Linear2MidpointPlayerFollows", MidpointPlayerFollows},
                            {"LineFrameDragAndTurn", LineFrameDragAndTurn},
                            {"StickerWidthPlayerFollows", StickerWidthPlayerFollows},
                            {"TransformFrameDrag", TransformFrameDrag},
                            {"OverlapFrameDrag", OverlapFrameDrag}};

void BM_ObjectPanes(benchmark::State& state)
{
    const CaseEnd closes;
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
