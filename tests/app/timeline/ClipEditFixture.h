// The clip edit tests' fixture: a timeline on the real engine with one video
// row built from spans of the long test video, snapshots of every row, the
// engine's tracks and the saved form, and an undo history to check that an
// edit is one step that undoes and redoes exactly.
#pragma once

#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>
#include <tinyxml2.h>
#include "TrackSectionText.h"
#include "TimelineSuite.h"
#include "VXGeometry.h"
#include "ZEClipboardData.h"
#include "ZESettingStore.h"
#include "ZETrackDockWnd.h"
#include "ZETrackHitPos.h"
#include "ZETrackItem.h"
#include "ZEThumbMaker.h"
#include "ZEUndoMgr.h"
#include "ZEUIResources.h"
#include "ZEUndoRun.h"
#include "ui/kit/Dialog.h"
#include "ui/testkit/MessageBoxAnswers.h"

namespace clipedit {

// Declines the profile question an add to a timeline without clips asks
// when the media's size or rate is not the project's, as a person keeping
// the project's profile does. Any other box is closed and fails the test;
// tests that answer boxes nest their own answers.
inline int DeclineProfileQuestion(const ui::kit::ShownMessageBox& shown)
{
    // The question of a sized project, or of one never given a size.
    bool asked = false;
    for (int id : {9820, 9821}) {
        const std::u16string question(ZE_GetResText(id).GetString());
        asked = asked || shown.text.starts_with(question.substr(0, question.find(u"%s")));
    }
    EXPECT_TRUE(asked) << "a box no test answers: " << ZE_ToUtf8(shown.text.c_str());
    return ui::kit::IDCANCEL;
}

// One item of a row: its first frame, its length, whether it is a blank.
struct Span {
    int start;
    int length;
    bool blank;
    bool operator==(const Span&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Span& s)
{
    return os << (s.blank ? "blank[" : "clip[") << s.start << ", " << s.start + s.length - 1 << "]";
}
// A blank or a clip over [first, last].
inline Span B(int first, int last) { return {first, last - first + 1, true}; }
inline Span C(int first, int last) { return {first, last - first + 1, false}; }
// Where the clips of a built row start in their source.
constexpr int kIn = 50;

// The paste-mode setting (5, 8) the drag items and moves read: stored 0
// insert (insert-cut for a move), 2 at a blank, 1 overwrite.
class PasteStore : public CZESettingStore {
public:
    void GetValue(int section, int key, uint8_t& value) const override
    {
        if (section == 5 && key == 8)
            value = m_nStored;
    }
    void GetValue(int, int, CVXWString&) const override {}
    uint8_t m_nStored = 0; // insert
};

class ClipEdits : public timelinetest::TimelineSuite {
protected:
    void SetUp() override
    {
        TimelineSuite::SetUp();
        m_decliner = std::make_unique<ui::testkit::MessageBoxAnswers>(std::vector<int>{}, DeclineProfileQuestion);
        ZE_SetUndoHistory(&m_history);
        m_mgr->SetWindows(m_dock.get(), nullptr, nullptr);
        Ruler()->SetLength(3000);
        m_long = m_mgr->LoadMediaFile(ZE_FromUtf8(plantest::TestMedia::LongVideo().c_str()).GetString(), -1, -1);
        ASSERT_NE(m_long, nullptr);
        Rows()->SetActiveTrackAt(0, 0);
    }
    void TearDown() override
    {
        m_history.Clear();
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        ZE_SetUndoHistory(nullptr);
        m_decliner.reset();
        TimelineSuite::TearDown();
    }
    CZETrackListCtrl* Row(int kind = 0, int index = 0) const { return Rows()->GetTrackRow(kind, index); }
    // The value of the last edit-mode request (code 11) a row posted to the
    // timeline window, taken off the queue with the window's other notices;
    // -1 when none.
    int TakeEditModeRequest()
    {
        ui::MSG msg;
        int value = -1;
        while (ui::PeekMessage(&msg, Rows()->GetSafeHwnd(), ui::ZE_CTRL_NOTIFY, ui::ZE_CTRL_NOTIFY, ui::PM_REMOVE)) {
            auto* record = reinterpret_cast<ui::SZE_NOTIFY_DATA*>(msg.lParam);
            if (msg.wParam == 11 && record) {
                value = *static_cast<const int32_t*>(record->value);
                std::free(record);
            }
        }
        return value;
    }

    // Appends a span (a clip cut from the long video, or a blank) to a row,
    // unrecorded.
    void AddSpan(const Span& s, int kind = 0, int index = 0)
    {
        AddClip(kind, index, s.blank ? m_mgr->GetNormalPool()->GetBlank() : (kind ? LoadWav() : m_long),
                s.blank ? 0 : kIn, (s.blank ? 0 : kIn) + s.length - 1, false);
    }
    // A video of n frames of the test pattern, without sound, loaded.
    CZEMediaData* LoadPattern(int n)
    {
        const std::string path = vxtest::Media::Make(
            "pattern_" + std::to_string(n) + ".mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25", "-frames:v",
                                                      std::to_string(n), "-c:v", "libx264", "-preset", "ultrafast",
                                                      "-pix_fmt", "yuv420p"});
        CZEMediaData* media = m_mgr->LoadMediaFile(ZE_FromUtf8(path.c_str()).GetString(), -1, -1);
        EXPECT_NE(media, nullptr) << path;
        return media;
    }
    // Builds a row of spans, unrecorded.
    void Build(const std::vector<Span>& spans, int kind = 0, int index = 0)
    {
        for (const Span& s : spans)
            AddSpan(s, kind, index);
        ASSERT_EQ(Spans(kind, index), spans);
    }
    // For cases with a picture clip that look at no picture: the thumbnails'
    // worker gives the engine's clip views back on its own thread, racing the
    // edits' use of the same views, so it is held and only the UI thread
    // touches them; the test picture is loaded.
    void LoadPictureHoldingThumbnails()
    {
        Rows()->GetThumbMaker()->Hold();
        m_picture = m_mgr->LoadMediaFile(ZE_FromUtf8(plantest::TestMedia::Png().c_str()).GetString(), -1, -1);
        ASSERT_NE(m_picture, nullptr);
    }
    // The first row afresh: no history, a picture clip [0, length), then
    // spans, unrecorded.
    void BuildPicture(int length, const std::vector<Span>& after)
    {
        m_history.Clear();
        ClearRow();
        AddClip(0, 0, m_picture, 0, length - 1, false);
        for (const Span& s : after)
            AddSpan(s);
    }
    // Empties a row, unrecorded.
    void ClearRow(int kind = 0, int index = 0)
    {
        while (Row(kind, index)->GetItemCount())
            Rows()->RemoveTClipAt(Row(kind, index), index, 0, nullptr);
    }
    // A case of a table starts afresh: no history, the first row rebuilt.
    void Rebuild(const std::vector<Span>& spans)
    {
        m_history.Clear();
        ClearRow();
        Build(spans);
    }
    std::vector<Span> Spans(int kind = 0, int index = 0) const
    {
        std::vector<Span> spans;
        CZETrackListCtrl* row = Row(kind, index);
        for (int i = 0; i < row->GetItemCount(); ++i) {
            CZETrackItem* item = row->GetTrackItem(i);
            spans.push_back({item->m_nStart, item->GetLength(), item->IsBlank()});
        }
        return spans;
    }
    // Every row's items, the engine's clips of every track and the rows'
    // saved form, as one text; the engine and the items must agree.
    std::string Snapshot()
    {
        std::ostringstream text;
        tinyxml2::XMLDocument doc;
        tinyxml2::XMLElement* root = doc.NewElement("CRTrackList");
        doc.InsertEndChild(root);
        CVXInterface* engine = Engine();
        for (int kind = 0; kind < 2; ++kind)
            for (int r = 0; r < int(Rows()->GetRows(kind).size()); ++r) {
                CZETrackListCtrl* row = Row(kind, r);
                CVXIFObject* track = m_mgr->TracksOfKind(kind)[r]->m_pTrack;
                // The row's engine states read once, as a save of the row
                // reads them, not once per item.
                CZETrackClipStates states(m_mgr.get(), row);
                text << "row " << kind << "/" << r << ":";
                int i = 0;
                for (;; ++i) {
                    CVXIFObject* clip = engine->GetTrackClip(track, i);
                    if (!clip)
                        break;
                    int in = -1, out = -1;
                    engine->GetSection(clip, &in, &out);
                    engine->ReleaseObject(&clip);
                    const int start = engine->GetClipStartPosition(track, i);
                    CZETrackItem* item = row->GetTrackItem(i);
                    EXPECT_NE(item, nullptr) << "engine clip " << i << " without item";
                    if (!item)
                        continue;
                    EXPECT_EQ(item->m_nStart, start) << i;
                    EXPECT_EQ(item->m_nIn, in) << i;
                    EXPECT_EQ(item->m_nOut, out) << i;
                    text << " " << (item->IsBlank() ? "b" : "c") << start << "(" << in << "-" << out << ")"
                         << (item->m_nItemFlags & ZE_ITEM_MUTED ? "m" : "");
                    CZEXmlTextWriter xml(1);
                    item->WriteXml(xml, states.At(i));
                    EXPECT_TRUE(ZE_InsertParsedElement(root, xml.Text()));
                }
                EXPECT_EQ(i, row->GetItemCount()) << "items without engine clips";
                text << "\n";
            }
        tinyxml2::XMLPrinter printer(nullptr, true);
        doc.Print(&printer);
        return text.str() + printer.CStr();
    }
    // Runs an edit that must succeed and leave spans on the active row;
    // undo gives back the state before, redo the one after, twice.
    void DoUndoRedo(const std::function<int()>& edit, const std::vector<Span>& spans, int kind = 0, int index = 0)
    {
        OneStep(edit, [&] { EXPECT_EQ(Spans(kind, index), spans); });
    }
    // An edit that must succeed as one undo step: check looks at the result;
    // undo gives back the state before (the snapshot unless state is given),
    // redo the one after, twice.
    void OneStep(const std::function<int()>& edit, const std::function<void()>& check,
                 const std::function<std::string()>& state = {})
    {
        const auto now = [&] { return state ? state() : Snapshot(); };
        const std::string before = now();
        const int done = m_history.GetDoneCount();
        ASSERT_EQ(edit(), 1);
        check();
        const std::string after = now();
        EXPECT_EQ(m_history.GetDoneCount(), done + 1) << "one undo step";
        for (int round = 0; round < 2; ++round) {
            ZE_Undo();
            EXPECT_EQ(now(), before) << "undo, round " << round;
            ZE_Redo();
            EXPECT_EQ(now(), after) << "redo, round " << round;
        }
    }
    // A refused edit changes nothing and records nothing.
    void Refused(const std::function<int()>& edit)
    {
        const std::string before = Snapshot();
        const int done = m_history.GetDoneCount();
        EXPECT_EQ(edit(), 0);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(m_history.GetDoneCount(), done);
    }
    static ST_SECTION Frames(int length) { return {10, 10 + length - 1}; }
    void Select(int index, int kind = 0, int row = 0) { Row(kind, row)->SelectItem(index, 0x22, false); }

    std::unique_ptr<ui::testkit::MessageBoxAnswers> m_decliner; // the profile question's
    CZEUndoMgr m_history{0};
    CZEMediaData* m_long = nullptr;
    CZEMediaData* m_picture = nullptr; // once loaded
};

} // namespace clipedit
