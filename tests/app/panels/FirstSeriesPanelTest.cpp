// The panels of four-screen to halftone, the gray colour filter, the audio
// fades and gain over their records, each made by the factory on the
// selected clip's real effect: every control moved the way the user moves
// it changes its parameter by its row's conversion, an outside change reads
// back, a reset writes the rows' defaults, one clip edit of every control is
// one undo step whose undo and redo give the same saved tracks, and the
// effect's saved form keeps every value a new effect loads. Hand-checked
// cases of the tables stand beside the walk.
#include <cmath>
#include <string>

#include "PanelSuite.h"
#include "ZEAdjustFamilies.h"
#include "ZEAdjustFirstSeries.h"
#include "ZEAdjustTable.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEGenericAdjust.h"
#include "ZEProjElement.h"
#include "ZETimeButton.h"
#include "tinyxml2.h"

namespace firstseries {

using namespace paneltest;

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

bool Bound(const SZE_ADJUST_ROW& row) { return row.id >= 0 && row.kind != ZE_ADJ_NOTE; }
bool Choice(const SZE_ADJUST_ROW& row)
{
    return row.kind == ZE_ADJ_STRIP || row.kind == ZE_ADJ_POPUP || row.kind == ZE_ADJ_COMBO || row.kind == ZE_ADJ_TAB;
}

// A value of the row other than its default, in the control's units: the
// first (round 0) or another (round 1). A pair's second in second.
struct SEdit {
    int first = 0, second = 0;
};
SEdit EditOf(const SZE_ADJUST_ROW& row, int round)
{
    switch (row.kind) {
    case ZE_ADJ_CHECK: return {round == 0 ? 1 - row.def : row.def};
    case ZE_ADJ_COLOR: return {round == 0 ? 0x00123456 : 0x00ABCDEF};
    case ZE_ADJ_PAIR: return {round == 0 ? 250 : -125, round == 0 ? -500 : 375};
    case ZE_ADJ_STRIP:
    case ZE_ADJ_COMBO:
    case ZE_ADJ_TAB: return {(row.def + 1 + round) % row.count};
    case ZE_ADJ_POPUP: return {(row.def + round) % row.count + 1};
    case ZE_ADJ_TIME: return {round == 0 ? 7 : 12};
    case ZE_ADJ_NUMBER: return {round == 0 ? 250 : -125};
    default: break;
    }
    const int a = row.def != row.maximum ? row.maximum : row.minimum;
    int b = (row.minimum + row.maximum) / 2;
    if (b == a || b == row.def)
        b = row.minimum + 1 != a && row.minimum + 1 != row.def ? row.minimum + 1 : row.maximum - 1;
    return {round == 0 ? a : b};
}

// The parameter's value as the row's conversion reads it back into the
// control's units; a pair's second in second.
SEdit Held(CZEEIFFilter* effect, const SZE_ADJUST_ROW& row)
{
    SEdit held;
    CVXIFFilter* filter = effect ? effect->GetFilter() : nullptr;
    if (!filter)
        return held;
    if (row.kind == ZE_ADJ_PAIR && row.conv == ZE_ADJ_FLOAT_PAIR) {
        float pair[2] = {0, 0};
        filter->GetValue(row.id, pair);
        return {ZE_AdjustToPerMille(pair[0]), ZE_AdjustToPerMille(pair[1])};
    }
    if (row.kind == ZE_ADJ_PAIR) {
        int32_t a = 0, b = 0;
        filter->GetValue(row.id, &a);
        filter->GetValue(row.id2, &b);
        return {a, b};
    }
    if (row.conv == ZE_ADJ_TENTHS || row.conv == ZE_ADJ_FLOAT) {
        float f = 0;
        filter->GetValue(row.id, &f);
        return {row.conv == ZE_ADJ_TENTHS ? ZE_AdjustFloatToTenths(f) : ZE_AdjustTruncScaled(f, float(std::max(1, row.count)))};
    }
    int32_t v = 0;
    filter->GetValue(row.id, &v);
    return {v - (Choice(row) ? row.offset : 0)};
}

// Writes the edit straight to the engine, as another part of the program
// would.
void WriteOutside(CZEEIFFilter* effect, const SZE_ADJUST_ROW& row, SEdit value)
{
    CVXIFFilter* filter = effect->GetFilter();
    if (row.kind == ZE_ADJ_PAIR && row.conv == ZE_ADJ_FLOAT_PAIR) {
        const float pair[2] = {ZE_AdjustFromPerMille(value.first), ZE_AdjustFromPerMille(value.second)};
        filter->SetValue(row.id, pair);
    } else if (row.kind == ZE_ADJ_PAIR) {
        const int32_t a = value.first, b = value.second;
        filter->SetValue(row.id, &a);
        filter->SetValue(row.id2, &b);
    } else if (row.conv == ZE_ADJ_TENTHS || row.conv == ZE_ADJ_FLOAT) {
        const float f = row.conv == ZE_ADJ_TENTHS ? ZE_AdjustTenthsToFloat(value.first)
                                                  : float(value.first) / float(std::max(1, row.count));
        filter->SetValue(row.id, &f);
    } else {
        const int32_t v = value.first + (Choice(row) ? row.offset : 0);
        filter->SetValue(row.id, &v);
    }
}

ui::WPARAM Command(int id, int code) { return ui::WPARAM((uint32_t(code) << 16) | uint32_t(id)); }

class FirstSeries : public PanelSuite {
protected:
    // An audio clip on the first audio row for the fades and gain, selected.
    void SelectFor(int kind)
    {
        if (kind != 2)
            return;
        if (!m_audio) {
            CZEMediaData* wav = LoadWav();
            ASSERT_NE(wav, nullptr);
            AddClip(1, 0, wav, 0, 59, false);
            m_audio = true;
        }
        Select(0, 1, 0);
        ASSERT_NE(Clip(), nullptr);
    }
    // The user moves row i of panel to value.
    void UserMoves(CZEBaseAdjust* panel, int i, SEdit value)
    {
        CZEAdjustRows* rows = RowsOf(panel);
        const SZE_ADJUST_ROW& row = rows->RowAt(i);
        if (row.kind == ZE_ADJ_CHECK) {
            if (rows->ValueAt(i) != value.first)
                panel->SendMessage(ui::WM_COMMAND, Command(row.ctrlId != 0 ? row.ctrlId : 11000 + i, ui::BN_CLICKED), 0);
            return;
        }
        rows->SetValueAt(i, value.first, value.second);
        if (row.kind == ZE_ADJ_COMBO) {
            panel->SendMessage(ui::WM_COMMAND, Command(row.ctrlId != 0 ? row.ctrlId : 11000 + i, ui::kit::CBN_SELCHANGE),
                               0);
        } else if (row.kind == ZE_ADJ_TIME) {
            panel->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_TIME_COMMITTED,
                               reinterpret_cast<ui::LPARAM>(rows->WindowAt(i)));
        } else {
            Moved(panel, rows->WindowAt(i));
        }
    }
    bool m_audio = false;
};

TEST_F(FirstSeries, TheSeriesHasItsPanelsOnTheirBases)
{
    const std::span<const SZE_ADJUST_RECORD> records = ZE_FirstSeriesAdjustRecords();
    EXPECT_EQ(records.size(), 66u) << "the series' panels that walk rows";
    for (const SZE_ADJUST_RECORD& record : records) {
        SCOPED_TRACE(record.className);
        EXPECT_EQ(ZE_FindAdjustRecord(record.kind, record.index), &record) << "the factory serves the record";
        EXPECT_TRUE(record.HasRows());
        const SZE_ADJUST_RECORD* head = ZE_FindAdjustHead(record.kind, record.index);
        ASSERT_NE(head, nullptr);
        EXPECT_STREQ(head->className, record.className);
    }
}

TEST_F(FirstSeries, EachControlReachesItsParameterReadsBackAndResets)
{
    for (const SZE_ADJUST_RECORD& record : ZE_FirstSeriesAdjustRecords()) {
        SCOPED_TRACE(record.className + std::string(" ") + std::to_string(record.kind) + "/" +
                     std::to_string(record.index));
        SelectFor(record.kind);
        CZEBaseAdjust* panel = Make(record.kind, record.index);
        ASSERT_NE(panel, nullptr);
        CZEAdjustRows* rows = RowsOf(panel);
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->Count(), int(record.rows.size()));
        // A reset adds the effect and writes every row's default.
        panel->ResetValues();
        CZEEIFFilter* effect = Effect(record.kind, record.index);
        ASSERT_NE(effect, nullptr) << "a reset adds the effect";
        for (int i = 0; i < rows->Count(); ++i) {
            const SZE_ADJUST_ROW& row = rows->RowAt(i);
            if (!Bound(row) || row.kind == ZE_ADJ_TIME)
                continue;
            SCOPED_TRACE("row " + std::to_string(i) + " id " + std::to_string(row.id));
            EXPECT_EQ(Held(effect, row).first, row.def) << "reset";
            if (row.kind == ZE_ADJ_PAIR) {
                EXPECT_EQ(Held(effect, row).second, row.def2) << "reset";
            }
        }
        if (record.lock) {
            // The lock's default is a new engine filter's.
            EXPECT_EQ(IntOf(effect, 13), record.lockDefault ? 1 : 0);
        }
        for (int i = 0; i < rows->Count(); ++i) {
            const SZE_ADJUST_ROW& row = rows->RowAt(i);
            if (!Bound(row))
                continue;
            SCOPED_TRACE("row " + std::to_string(i) + " id " + std::to_string(row.id));
            const SEdit moved = EditOf(row, 0);
            UserMoves(panel, i, moved);
            const SEdit held = Held(effect, row);
            EXPECT_EQ(held.first, moved.first) << "the move reaches the parameter";
            if (row.kind == ZE_ADJ_PAIR) {
                EXPECT_EQ(held.second, moved.second);
            }
            const SEdit outside = EditOf(row, 1);
            WriteOutside(effect, row, outside);
            panel->ReloadValues(0, 0);
            EXPECT_EQ(rows->ValueAt(i), outside.first) << "an outside change reads back";
            if (row.kind == ZE_ADJ_PAIR) {
                EXPECT_EQ(rows->ValueAt(i, 1), outside.second);
            }
        }
        EXPECT_EQ(FilterCount(), 1) << "the panel's effect only";
        m_panel.reset();
        while (FilterCount() > 0 && m_dock->RemoveClipFilterAt(0)) {
        }
        ASSERT_EQ(FilterCount(), 0);
    }
}

TEST_F(FirstSeries, OneClipEditIsOneStepAndTheSavedFormKeepsIt)
{
    CVXInterface* engine = ZE_GetClipMgr()->Engine();
    for (const SZE_ADJUST_RECORD& record : ZE_FirstSeriesAdjustRecords()) {
        SCOPED_TRACE(record.className + std::string(" ") + std::to_string(record.kind) + "/" +
                     std::to_string(record.index));
        SelectFor(record.kind);
        ASSERT_NE(m_dock->AddEffectToSelectedClip(record.kind, record.index), nullptr);
        m_history.Clear();
        Rows()->EnterClipEditMode(2);
        CZEClipEditAnchor* anchor = ZE_GetClipMgr()->GetEditAnchor();
        ASSERT_EQ(anchor->GetEditKind(), 2) << "the clip's effect edit runs";
        CZEBaseAdjust* panel = Make(record.kind, record.index);
        ASSERT_NE(panel, nullptr);
        panel->ReloadValues(1, 0);
        CZEAdjustRows* rows = RowsOf(panel);
        const std::string before = Snapshot();
        // Every control moved off what the effect holds.
        for (int i = 0; i < rows->Count(); ++i)
            if (const SZE_ADJUST_ROW& row = rows->RowAt(i); Bound(row)) {
                SEdit edit = EditOf(row, 0);
                if (rows->ValueAt(i) == edit.first)
                    edit = row.kind == ZE_ADJ_CHECK ? SEdit{1 - edit.first} : EditOf(row, 1);
                UserMoves(panel, i, edit);
            }
        anchor->EndEdit(nullptr, 0);
        ui::testkit::DrainPosted();
        EXPECT_EQ(m_history.GetDoneCount(), 1) << "OK is one undo step";
        const std::string after = Snapshot();
        EXPECT_NE(after, before);
        ZE_Undo();
        EXPECT_EQ(Snapshot(), before) << "undo";
        ZE_Redo();
        EXPECT_EQ(Snapshot(), after) << "redo";

        // Saved and loaded into a new effect, every value stays, as the
        // panel shows it.
        panel->ReloadValues(0, 0);
        CZEEIFFilter* effect = Effect(record.kind, record.index);
        ASSERT_NE(effect, nullptr);
        tinyxml2::XMLDocument doc;
        tinyxml2::XMLElement* raw = doc.NewElement("CRFilter");
        doc.InsertEndChild(raw);
        CZEProjElement saved(raw);
        effect->SaveXml(&saved);
        std::unique_ptr<CZEEIFFilter> fresh(ZE_NewFilterOfCategory(record.kind, record.index, engine));
        ASSERT_NE(fresh, nullptr);
        fresh->LoadXml(&saved);
        for (int i = 0; i < rows->Count(); ++i) {
            const SZE_ADJUST_ROW& row = rows->RowAt(i);
            if (!Bound(row))
                continue;
            SCOPED_TRACE("row " + std::to_string(i) + " id " + std::to_string(row.id));
            const SEdit kept = Held(fresh.get(), row), held = Held(effect, row);
            EXPECT_EQ(kept.first, held.first) << "reopened";
            EXPECT_EQ(kept.first, rows->ValueAt(i)) << "as the panel shows it";
            if (row.kind == ZE_ADJ_PAIR) {
                EXPECT_EQ(kept.second, held.second);
            }
        }
        if (record.lock) {
            EXPECT_EQ(IntOf(fresh.get(), 13), IntOf(effect, 13)) << "the lock is saved";
        }
        m_panel.reset();
        while (FilterCount() > 0 && m_dock->RemoveClipFilterAt(0)) {
        }
        m_history.Clear();
    }
}

// Cases of the tables by hand.
TEST_F(FirstSeries, HandCheckedCases)
{
    // The cube's reset.
    CZEBaseAdjust* cube = Make(1, 191);
    ASSERT_NE(cube, nullptr);
    cube->ResetValues();
    CZEEIFFilter* effect = Effect(1, 191);
    ASSERT_NE(effect, nullptr);
    const int expected[] = {0, 0, 100, 20, 20, 20, -65, 30, 40, 0};
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(IntOf(effect, 100 + k), expected[k]) << 100 + k;

    // Cartoon01's gamma: a stored 2.75 reads 27; −3.75 reads −37 on a tenths row.
    auto* cartoon = dynamic_cast<CZEGenericAdjust*>(Make(1, 38));
    ASSERT_NE(cartoon, nullptr);
    cartoon->ResetValues();
    CZEEIFFilter* toon = Effect(1, 38);
    const float gamma = 2.75f;
    toon->GetFilter()->SetValue(102, &gamma);
    cartoon->ReloadValues(0, 0);
    EXPECT_EQ(cartoon->Rows().ValueAt(2), 27);
    EXPECT_EQ(ZE_AdjustFloatToTenths(-3.75f), -37);

    // The blur collection's position pair: 0.1234 writes 123.
    auto* collects = dynamic_cast<CZEGenericAdjust*>(Make(1, 21));
    ASSERT_NE(collects, nullptr);
    collects->Rows().SetValueAt(2, ZE_AdjustToPerMille(0.1234f), ZE_AdjustToPerMille(-0.25f));
    Moved(collects, collects->Rows().WindowAt(2));
    EXPECT_EQ(IntOf(Effect(1, 21), 102), 123);
    EXPECT_EQ(IntOf(Effect(1, 21), 103), -250);

    // Gray's strip writes its type as the index + 1; a stored 0 (no type)
    // shows the default and writes nothing.
    auto* gray = dynamic_cast<CZEGenericAdjust*>(Make(0, 1));
    ASSERT_NE(gray, nullptr);
    gray->Rows().SetValueAt(1, 3);
    Moved(gray, gray->Rows().WindowAt(1));
    CZEEIFFilter* grayEffect = Effect(0, 1);
    ASSERT_NE(grayEffect, nullptr);
    EXPECT_EQ(IntOf(grayEffect, 9), 4);
    const int32_t none = 0;
    grayEffect->GetFilter()->SetValue(9, &none);
    gray->ReloadValues(0, 0);
    EXPECT_EQ(gray->Rows().ValueAt(1), 0) << "the default button";
    EXPECT_TRUE(gray->Rows().Refused(1));
    EXPECT_EQ(IntOf(grayEffect, 9), 0) << "nothing written";

    // Blinking: the transparency box is enabled only with alpha off, and a
    // click that gives the state the effect holds writes nothing.
    auto* blinking = dynamic_cast<CZEGenericAdjust*>(Make(1, 91));
    ASSERT_NE(blinking, nullptr);
    blinking->ResetValues();
    CZEEIFFilter* blink = Effect(1, 91);
    EXPECT_EQ(IntOf(blink, 102), 1);
    EXPECT_EQ(IntOf(blink, 103), 0);
    EXPECT_FALSE(ui::IsWindowEnabled(blinking->Rows().WindowAt(2)->GetSafeHwnd())) << "alpha on";
    const int32_t off = 0;
    blink->GetFilter()->SetValue(102, &off);
    blinking->SendMessage(ui::WM_COMMAND, Command(10902, ui::BN_CLICKED), 0);
    EXPECT_EQ(blinking->Rows().ValueAt(1), 0);
    EXPECT_TRUE(ui::IsWindowEnabled(blinking->Rows().WindowAt(2)->GetSafeHwnd())) << "alpha off";

    // Four-screen: the type strip writes 1-5 and only a change.
    auto* four = dynamic_cast<CZEGenericAdjust*>(Make(1, 4));
    ASSERT_NE(four, nullptr);
    four->ResetValues();
    EXPECT_EQ(IntOf(Effect(1, 4), 100), 2);
    four->Rows().SetValueAt(0, 4);
    Moved(four, four->Rows().WindowAt(0));
    EXPECT_EQ(IntOf(Effect(1, 4), 100), 5);
}

// Values read back from a project that are past a row's table or no number
// show the default or the clamp, and a reload writes nothing.
TEST_F(FirstSeries, BadStoredValuesShowInRangeAndWriteNothing)
{
    for (const SZE_ADJUST_RECORD& record : ZE_FirstSeriesAdjustRecords()) {
        SCOPED_TRACE(record.className);
        SelectFor(record.kind);
        CZEEIFFilter* effect = m_dock->AddEffectToSelectedClip(record.kind, record.index);
        ASSERT_NE(effect, nullptr);
        for (const SZE_ADJUST_ROW& row : record.rows) {
            if (!Bound(row) || row.kind == ZE_ADJ_PAIR || row.kind == ZE_ADJ_COLOR || row.kind == ZE_ADJ_TIME)
                continue;
            if (row.conv == ZE_ADJ_TENTHS || row.conv == ZE_ADJ_FLOAT) {
                const float nan = std::nanf("");
                effect->GetFilter()->SetValue(row.id, &nan);
            } else {
                const int32_t far = row.kind == ZE_ADJ_CHECK ? 7 : 1 << 30;
                effect->GetFilter()->SetValue(row.id, &far);
            }
        }
        tinyxml2::XMLDocument doc;
        tinyxml2::XMLElement* raw = doc.NewElement("CRFilter");
        doc.InsertEndChild(raw);
        CZEProjElement before(raw);
        effect->SaveXml(&before);
        tinyxml2::XMLPrinter first(nullptr, true);
        raw->Accept(&first);
        CZEBaseAdjust* panel = Make(record.kind, record.index);
        ASSERT_NE(panel, nullptr);
        panel->ReloadValues(1, 0);
        CZEAdjustRows* rows = RowsOf(panel);
        for (int i = 0; i < rows->Count(); ++i) {
            const SZE_ADJUST_ROW& row = rows->RowAt(i);
            if (!Bound(row) || row.kind != ZE_ADJ_VALUE)
                continue;
            EXPECT_GE(rows->ValueAt(i), std::min(row.minimum, row.maximum)) << row.id;
            EXPECT_LE(rows->ValueAt(i), row.maximum) << row.id;
        }
        tinyxml2::XMLDocument doc2;
        tinyxml2::XMLElement* raw2 = doc2.NewElement("CRFilter");
        doc2.InsertEndChild(raw2);
        CZEProjElement after(raw2);
        effect->SaveXml(&after);
        tinyxml2::XMLPrinter second(nullptr, true);
        raw2->Accept(&second);
        EXPECT_STREQ(second.CStr(), first.CStr()) << "the save unchanged";
        m_panel.reset();
        while (FilterCount() > 0 && m_dock->RemoveClipFilterAt(0)) {
        }
    }
}

} // namespace
