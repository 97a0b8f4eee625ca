// A title edited in the real main frame over the real engine (FramePaneRig.h),
// its text pane opened as a double click opens it, its frame on the player:
// - characters typed into the pane's edit as the keyboard posts them (a key
//   press and release to the edit's widget), 60 of them, each at the
//   text's start, in four rounds (the text put back between them, untimed:
//   of 60 times the 99th percentile is the slowest one): each one's UI time
//   (the edit, the engine's text, the refresh, the pane drawn), p50 and p99,
//   and until the player painted the new picture (a paint of the picture
//   before the character does not count): p50, p99 and the slowest, the
//   frames it painted per character and characters it did not follow
//   within 1 s;
// - the title's move handle dragged 60 steps (what the frame window hands
//   the edit: its record moved and the edit's notice to its windows; the
//   frame window's own drag is ObjFrameBench's): the same figures.
// One family; the UI scale from VX_WND_TEST_DPI (96 for 1.0 without it).
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "FramePaneRig.h"
#include "VXIFObjUnit.h"
#include "ZEClipEditAnchor.h"
#include "ZEEIFGPUnit.h"
#include "ZEFrameCommands.h"
#include "ZEMediaData.h"
#include "ZEObjFrame.h"
#include "ZETextAttrDlg.h"
#include "ZETextPropertyDlg.h"
#include "ZETrackData.h"
#include "ui/kit/Edit.h"

namespace title_edit_bench { // named: the benchmarks share unity batches

using namespace framepanerig;

// A title on the track after the clips, the cursor on it, and its text
// pane opened as a double click opens it; the pane, or null.
CZETextPropertyDlg* OpenTitle(Rig* rig)
{
    CZEClipMgr* manager = rig->Manager();
    int index = -1;
    CZEMediaData* title = manager->CreateOwnedUnitData(12, 0, -1, u"Title", 50, index);
    if (!title)
        return nullptr;
    {
        std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(manager->Engine(), title->GetProducer(nullptr)));
        auto* feature = unit ? dynamic_cast<CVXIFGPTextUnitFeature*>(unit->GetFeature()) : nullptr;
        if (!feature)
            return nullptr;
        feature->InputString(u"Title", -1);
    }
    CZETrackListCtrl* row = rig->Row();
    const CZETrackItem* last = row->GetTrackItem(row->GetItemCount() - 1);
    rig->Frame()->TimelineWindow()->SetActiveTrackAt(0, 1);
    rig->Frame()->m_pDock->SetPlayCursorPos(last->m_nStart + last->GetLength(), true);
    ui::testkit::DrainPosted();
    if (!rig->Frame()->AddMediaToTimeline({title}, 0))
        return nullptr;
    ui::testkit::DrainPosted();
    for (int i = 0; i < row->GetItemCount(); ++i) {
        CZETrackItem* item = row->GetTrackItem(i);
        if (item->IsBlank() || item->GetUnit()->m_pMedia != title)
            continue;
        rig->Frame()->PostMessage(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_SEEK, item->m_nStart + 10);
        rig->Frame()->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_EDIT_CONTENTS_UNIT,
                                  reinterpret_cast<ui::LPARAM>(item->GetUnit()));
        ui::testkit::DrainPosted();
        auto* pane = dynamic_cast<CZETextPropertyDlg*>(rig->Contents()->GetPane(CZEMainContentsWnd::PANE_TEXT));
        return pane && rig->Contents()->GetShownPane() == pane ? pane : nullptr;
    }
    return nullptr;
}

constexpr int kTypingRounds = 4;

// A key press and release to the edit's widget, as the keyboard posts them.
void TypeKey(QWidget* inner, int key, QChar c, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(c));
    QCoreApplication::sendEvent(inner, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(c));
    QCoreApplication::sendEvent(inner, &release);
}

void Typing(benchmark::State& state, Rig* rig, CZETextPropertyDlg* pane)
{
    CZETextAttrDlg* page = pane->GetPage();
    page->GetEdit().SetFocus();
    QWidget* inner = ui::kit::EditInnerWidget(page->GetEdit().GetSafeHwnd());
    if (!inner) {
        state.SkipWithError("no edit widget");
        return;
    }
    // Each at the start of the text, the caret put there before it as a
    // click puts it: typed at the end, the line runs past the picture's edge
    // after some 50 characters and the picture no longer changes.
    const auto caretAtStart = [page](int) {
        page->GetEdit().SetSel(0, 0);
        page->SyncSelection(false);
    };
    SPlayerSteps steps;
    for (int round = 0; round < kTypingRounds; ++round) {
        if (round > 0) {
            // The text put back as typed over the whole of it.
            page->GetEdit().SetSel(0, -1);
            page->SyncSelection(false);
            TypeKey(inner, Qt::Key_T, u'T', Qt::ShiftModifier);
            for (const char16_t c : std::u16string_view(u"itle"))
                TypeKey(inner, Qt::Key_A + (c - u'a'), QChar(c));
            ui::testkit::DrainPosted();
        }
        steps.Append(StepsPlayerFollows(rig, pane->GetSafeHwnd(), [&](int i) {
            TypeKey(inner, Qt::Key_A + i % 26, QChar(ushort('a' + i % 26)));
        }, true, caretAtStart));
    }
    steps.Report(state);
}

void MoveHandle(benchmark::State& state, Rig* rig, CZETextPropertyDlg* pane)
{
    CZEClipEditAnchor* anchor = rig->Manager()->GetEditAnchor();
    CZEObjFrameData* frame = anchor ? anchor->GetFrameData() : nullptr;
    if (!frame || frame->m_pInfo->GetFrameKind() != 2) {
        state.SkipWithError("the title's frame is not on the player");
        return;
    }
    auto* info = static_cast<CZERectFrameInfo*>(frame->m_pInfo);
    StepsPlayerFollows(rig, pane->GetSafeHwnd(), [&](int i) {
        info->m_position[0] = 0.1f + 0.005f * float(i);
        info->m_position[1] = 0.2f + 0.002f * float(i);
        info->m_nChanged = 0x02;
        anchor->NotifyPartersChanged(nullptr, 2);
    }, true).Report(state);
}

struct SCase {
    const char* name;
    void (*run)(benchmark::State&, Rig*, CZETextPropertyDlg*);
};
constexpr SCase kCases[] = {{"TypingFourRoundsOfSixty", Typing}, {"MoveHandleSixtySteps", MoveHandle}};

void BM_TitleEdit(benchmark::State& state)
{
    const CaseEnd closes;
    const SCase& c = kCases[state.range(0)];
    state.SetLabel(c.name);
    Rig* rig = Rig::Get();
    CZETextPropertyDlg* pane = rig ? OpenTitle(rig) : nullptr;
    if (!pane) {
        state.SkipWithError("the main frame, the title or its pane did not start");
        return;
    }
    for (auto _ : state)
        c.run(state, rig, pane);
    Click(pane, CZETextPropertyDlg::ID_CANCEL);
    state.counters["scale"] = ZE_GetScaleFactor();
}
BENCHMARK(BM_TitleEdit)->Unit(benchmark::kMillisecond)->Iterations(1)->DenseRange(0, int(std::size(kCases)) - 1);

} // namespace title_edit_bench
