// The effect-series panel tests' walk: the rows a panel is made of, a value
// other than each row's default, the value held in the engine in the
// control's units, an outside write, and the user's move of a row the way the
// kit's controls report it. Shared by the three series' tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "FilterSpy.h"
#include "PanelSuite.h"
#include "ZEAdjustFamilies.h"
#include "ZEAdjustTable.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEKeyFrmBar.h"
#include "ZEPlayerSeams.h"
#include "ZEProjElement.h"
#include "ZEUIResources.h"
#include "ZEEIFVEffectFilter.h"
#include "VXInterface.h"
#include "tinyxml2.h"
#include "ZEAdjustRecords.h"
#include "ZEAppPopups.h"
#include "ZEGenericAdjust.h"
#include "ZENotifyCodes.h"
#include "ui/Window.h"
#include "ui/kit/ComboBox.h"

namespace paneltest {

inline bool Bound(const SZE_ADJUST_ROW& row) { return row.id >= 0 && row.kind != ZE_ADJ_NOTE; }
inline bool Choice(const SZE_ADJUST_ROW& row)
{
    return row.kind == ZE_ADJ_STRIP || row.kind == ZE_ADJ_POPUP || row.kind == ZE_ADJ_COMBO || row.kind == ZE_ADJ_TAB ||
           row.kind == ZE_ADJ_EASE || row.kind == ZE_ADJ_COLOR_TYPE;
}

// A value of the row other than its default, in the control's units: the
// first (round 0) or another (round 1). A pair's second in second.
struct SEdit {
    int first = 0, second = 0;
};
inline SEdit EditOf(const SZE_ADJUST_ROW& row, int round)
{
    switch (row.kind) {
    case ZE_ADJ_CHECK: return {round == 0 ? 1 - row.def : row.def};
    case ZE_ADJ_COLOR: return {round == 0 ? 0x00123456 : 0x00ABCDEF};
    case ZE_ADJ_PAIR: return {round == 0 ? 250 : -125, round == 0 ? -500 : 375};
    case ZE_ADJ_STRIP:
    case ZE_ADJ_COMBO:
    case ZE_ADJ_COLOR_TYPE:
    case ZE_ADJ_TAB: return {(row.def + 1 + round) % row.count};
    case ZE_ADJ_EASE:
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
inline SEdit Held(CZEEIFFilter* effect, const SZE_ADJUST_ROW& row)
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
inline void WriteOutside(CZEEIFFilter* effect, const SZE_ADJUST_ROW& row, SEdit value)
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

// The parameters a row writes: its own, a pair's second.
inline std::set<int> IdsOf(const SZE_ADJUST_ROW& row)
{
    std::set<int> ids;
    if (Bound(row))
        ids.insert(row.id);
    if (row.kind == ZE_ADJ_PAIR && row.conv == ZE_ADJ_PER_MILLE && row.id2 >= 0)
        ids.insert(row.id2);
    return ids;
}
inline std::vector<int> BoundIds(const SZE_ADJUST_RECORD& record)
{
    std::vector<int> ids;
    for (const SZE_ADJUST_ROW& row : record.rows)
        for (const int id : IdsOf(row))
            if (std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
    return ids;
}
inline bool MarkerId(const SZE_ADJUST_RECORD& record, int id)
{
    for (const SZE_ADJUST_ROW& row : record.rows)
        if (row.marker && row.id == id)
            return true;
    return false;
}
// The calls a spy saw, for a failure's message.
inline std::string Calls(const CFilterSpy& spy)
{
    std::string text;
    for (const SFilterCall& c : spy.calls) {
        switch (c.kind) {
        case SFilterCall::WRITE: text += " w" + std::to_string(c.id); break;
        case SFilterCall::KEY_WRITE: text += " k" + std::to_string(c.id) + "@" + std::to_string(c.key); break;
        case SFilterCall::CLEAR_KEYS: text += " clear"; break;
        case SFilterCall::REFRESH: text += " refresh"; break;
        }
    }
    return text.empty() ? " (none)" : text;
}
// A control's action on a panel of record: its own parameters written (a
// hook's row may write the rows it fills as well), then one refresh.
inline void ExpectOneAction(const SZE_ADJUST_RECORD& record, const SZE_ADJUST_ROW& row, const CFilterSpy& spy)
{
    EXPECT_EQ(spy.Refreshes(), 1) << "one refresh per action: " << Calls(spy);
    EXPECT_TRUE(spy.RefreshLast()) << "the refresh after the writes: " << Calls(spy);
    const std::set<int> written = spy.Written(), own = IdsOf(row);
    if (!record.hooks) {
        EXPECT_EQ(written, own) << "the row writes its parameters only: " << Calls(spy);
    } else {
        for (const int id : own)
            EXPECT_TRUE(written.count(id)) << "the row writes " << id << ": " << Calls(spy);
    }
}
// The effect's saved form as text.
inline std::string SavedXml(CZEEIFFilter* effect)
{
    if (!effect)
        return {};
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* raw = doc.NewElement("CRFilter");
    doc.InsertEndChild(raw);
    CZEProjElement saved(raw);
    effect->SaveXml(&saved);
    tinyxml2::XMLPrinter printer(nullptr, true);
    raw->Accept(&printer);
    return printer.CStr();
}

// A pane taking part in the clip's effect edit, as the clip effects pane
// does, so a panel's frame goes over the player through the anchor; and
// another parter that keeps what the panel tells the edit's windows.
class CEffectsPaneSeam : public CZEContentsSeam, public CZEClipEditParter {
public:
    ~CEffectsPaneSeam() override { Leave(); }
    void Join(CZEClipEditAnchor* anchor)
    {
        m_anchor = anchor;
        anchor->AddParter(this);
    }
    void Leave()
    {
        if (m_anchor)
            m_anchor->RemoveParter(this);
        m_anchor = nullptr;
    }
    void SetPlayPosition(int) override {}
    CZEClipEditParter* GetEditParter() override { return this; }
    void JoinEdit(CZEClipEditAnchor*, CZEObjEditModeData*) override {}
    void OnEditEnd(int) override {}
    void OnEditBegin(CZEObjEditData*) override {}
    void OnEditUpdate(int) override {}
    void OnEditValueChanged(int) override {}
    int TakeOverEnd(CZEClipEditAnchor*) override { return 0; }

private:
    CZEClipEditAnchor* m_anchor = nullptr;
};
class CToldParter : public CEffectsPaneSeam {
public:
    void OnEditValueChanged(int code) override { told.push_back(code); }
    std::vector<int> told;
};

class SeriesSuite : public PanelSuite {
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
        if (row.kind == ZE_ADJ_COLOR_TYPE) {
            // The palette button opens the pop-up with the type marked; a
            // pick posts code 5 with the pop-up.
            panel->SendMessage(ui::WM_COMMAND, Command(11000 + i, ui::BN_CLICKED), 0);
            CZEColorPresetPopupWnd* popup = rows->PopupOf(i);
            ASSERT_NE(popup, nullptr) << "the palette opens";
            EXPECT_EQ(popup->m_nValue, rows->ValueAt(i)) << "with the type marked";
            popup->m_nValue = value.first;
            panel->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_ITEM, reinterpret_cast<ui::LPARAM>(popup));
            EXPECT_EQ(rows->PopupOf(i), nullptr) << "a pick closes it";
            return;
        }
        rows->SetValueAt(i, value.first, value.second);
        if (row.kind == ZE_ADJ_COMBO) {
            panel->SendMessage(ui::WM_COMMAND, Command(row.ctrlId != 0 ? row.ctrlId : 11000 + i, ui::kit::CBN_SELCHANGE),
                               0);
        } else if (row.kind == ZE_ADJ_NUMBER) {
            // A number box reports its edit as a horizontal scroll.
            panel->SendMessage(ui::WM_HSCROLL, ui::SB_ENDSCROLL,
                               reinterpret_cast<ui::LPARAM>(rows->WindowAt(i)->GetSafeHwnd()));
        } else if (row.kind == ZE_ADJ_TIME) {
            panel->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_TIME_COMMITTED,
                               reinterpret_cast<ui::LPARAM>(rows->WindowAt(i)));
        } else {
            Moved(panel, rows->WindowAt(i));
        }
    }
    // Every record is served by the factory on its base, its texts resolve.
    void WalkBases(std::span<const SZE_ADJUST_RECORD> records, size_t expected)
    {
        EXPECT_EQ(records.size(), expected) << "the series' panels that walk rows";
        for (const SZE_ADJUST_RECORD& record : records) {
            SCOPED_TRACE(record.className);
            EXPECT_EQ(ZE_FindAdjustRecord(record.kind, record.index), &record) << "the factory serves the record";
            EXPECT_TRUE(record.HasRows());
            const SZE_ADJUST_RECORD* head = ZE_FindAdjustHead(record.kind, record.index);
            ASSERT_NE(head, nullptr);
            EXPECT_STREQ(head->className, record.className);
            // Every label and caption text resolves.
            for (const SZE_ADJUST_ROW& row : record.rows)
                if (row.label > 0) {
                    const CVXWString text = ZE_GetResText(row.label);
                    EXPECT_TRUE(text.GetString() && text.GetString()[0] != 0) << "text " << row.label;
                }
        }
    }

    // Every control moved the way the user moves it changes its parameter by
    // its row's conversion, an outside change reads back, a reset writes the
    // rows' defaults. counted: a spy over the filter also holds each action
    // to its own parameters and one refresh, a reset to every row in the
    // record's order and one refresh, and reloads to no writes.
    void WalkControls(std::span<const SZE_ADJUST_RECORD> records, bool counted = false)
    {
        for (const SZE_ADJUST_RECORD& record : records) {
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
            if (counted) {
                // A reset over the effect: every bound row written, the
                // record's order first, then one refresh.
                CFilterSpyOn spy(effect);
                panel->ResetValues();
                EXPECT_EQ(spy->Refreshes(), 1) << "one refresh per reset: " << Calls(*spy);
                EXPECT_TRUE(spy->RefreshLast()) << Calls(*spy);
                // A pair's second goes with its first.
                std::vector<int> order = spy->WriteOrder();
                for (const SZE_ADJUST_ROW& row : record.rows)
                    if (row.kind == ZE_ADJ_PAIR && row.id2 >= 0)
                        std::erase(order, row.id2);
                for (const int id : BoundIds(record))
                    EXPECT_TRUE(spy->Written().count(id)) << "the reset writes " << id;
                // The frame base's own block (position, size, lock) is not rows.
                const std::vector<int> bound = BoundIds(record);
                std::erase_if(order, [&](int id) { return std::find(bound.begin(), bound.end(), id) == bound.end(); });
                std::vector<int> wanted(record.writeOrder.begin(), record.writeOrder.end());
                std::erase_if(wanted, [&](int id) { return std::find(bound.begin(), bound.end(), id) == bound.end(); });
                for (const SZE_ADJUST_ROW& row : record.rows)
                    if (row.kind == ZE_ADJ_PAIR && row.id2 >= 0)
                        std::erase(wanted, row.id2);
                for (size_t k = 0; k < wanted.size(); ++k) {
                    ASSERT_LT(k, order.size());
                    EXPECT_EQ(order[k], wanted[k]) << "write " << k << ": " << Calls(*spy);
                }
            }
            if (counted) {
                CFilterSpyOn spy(effect);
                panel->ReloadValues(1, 0);
                for (const SFilterCall& c : spy->calls)
                    EXPECT_TRUE(c.kind == SFilterCall::REFRESH || MarkerId(record, c.id))
                        << "a binding writes only what an open panel shows: " << Calls(*spy);
            }
            for (int i = 0; i < rows->Count(); ++i) {
                const SZE_ADJUST_ROW& row = rows->RowAt(i);
                if (!Bound(row))
                    continue;
                SCOPED_TRACE("row " + std::to_string(i) + " id " + std::to_string(row.id));
                if (row.kind != ZE_ADJ_HELD) {
                    const SEdit moved = EditOf(row, 0);
                    {
                        CFilterSpyOn spy(counted ? effect : nullptr);
                        UserMoves(panel, i, moved);
                        if (counted)
                            ExpectOneAction(record, row, *spy);
                    }
                    const SEdit held = Held(effect, row);
                    EXPECT_EQ(held.first, moved.first) << "the move reaches the parameter";
                    if (row.kind == ZE_ADJ_PAIR) {
                        EXPECT_EQ(held.second, moved.second);
                    }
                }
                if (row.marker)
                    continue; // the panel's own state, never read back
                const SEdit outside = EditOf(row, 1);
                WriteOutside(effect, row, outside);
                {
                    CFilterSpyOn spy(counted ? effect : nullptr);
                    panel->ReloadValues(0, 0);
                    EXPECT_TRUE(spy->calls.empty()) << "a reload writes nothing: " << Calls(*spy);
                }
                // Colorama's last stop in use always shows 100.
                const bool lastStop = record.kind == 1 && record.index == 187 && row.id == 104 + IntOf(effect, 100);
                EXPECT_EQ(rows->ValueAt(i), lastStop ? 100 : outside.first) << "an outside change reads back";
                if (row.kind == ZE_ADJ_PAIR) {
                    EXPECT_EQ(rows->ValueAt(i, 1), outside.second);
                }
                // A compare-first check the user turns to what the effect
                // already holds writes nothing and refreshes nothing; an
                // easing pick the effect holds writes nothing, refreshed.
                if (counted && row.compare && (row.kind == ZE_ADJ_CHECK || row.kind == ZE_ADJ_EASE)) {
                    const SEdit held = row.kind == ZE_ADJ_CHECK ? SEdit{1 - rows->ValueAt(i)} : EditOf(row, 0);
                    WriteOutside(effect, row, held);
                    CFilterSpyOn spy(effect);
                    UserMoves(panel, i, held);
                    EXPECT_EQ(rows->ValueAt(i), held.first);
                    EXPECT_EQ(spy->Count(SFilterCall::WRITE), 0) << "the effect holds it: " << Calls(*spy);
                    EXPECT_EQ(spy->Refreshes(), row.kind == ZE_ADJ_EASE ? 1 : 0) << Calls(*spy);
                }
            }
            EXPECT_EQ(FilterCount(), 1) << "the panel's effect only";
            m_panel.reset();
            while (FilterCount() > 0 && m_dock->RemoveClipFilterAt(0)) {
            }
            ASSERT_EQ(FilterCount(), 0);
        }
    }

    // One clip edit of every control is one undo step whose undo and redo
    // give the same saved tracks; the effect's saved form keeps every value
    // a new effect loads.
    void WalkOneStep(std::span<const SZE_ADJUST_RECORD> records)
    {
        CVXInterface* engine = ZE_GetClipMgr()->Engine();
        for (const SZE_ADJUST_RECORD& record : records) {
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
            // Every control moved off what the effect holds (an offset pair
            // bound to nothing moves the four points).
            for (int i = 0; i < rows->Count(); ++i)
                if (const SZE_ADJUST_ROW& row = rows->RowAt(i); (Bound(row) || row.kind == ZE_ADJ_PAIR) && row.kind != ZE_ADJ_HELD) {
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
                if (int32_t closed = 0; row.marker && ZE_VideoEffectPanelMarker(record.index, row.id, &closed)) {
                    EXPECT_EQ(Held(fresh.get(), row).first, closed) << "saved as the closed panel leaves it";
                    continue;
                }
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

    // Cancel gives the effect back as it was saved before the panel opened:
    // every control moved, then the pane's Cancel (the edit's snapshot
    // restored and the edit ended with 1); no undo step.
    void WalkCancel(std::span<const SZE_ADJUST_RECORD> records)
    {
        for (const SZE_ADJUST_RECORD& record : records) {
            SCOPED_TRACE(record.className + std::string(" ") + std::to_string(record.kind) + "/" +
                         std::to_string(record.index));
            SelectFor(record.kind);
            ASSERT_NE(m_dock->AddEffectToSelectedClip(record.kind, record.index), nullptr);
            const std::string opening = SavedXml(Effect(record.kind, record.index));
            m_history.Clear();
            Rows()->EnterClipEditMode(2);
            CZEClipEditAnchor* anchor = ZE_GetClipMgr()->GetEditAnchor();
            ASSERT_EQ(anchor->GetEditKind(), 2) << "the clip's effect edit runs";
            CZEBaseAdjust* panel = Make(record.kind, record.index);
            ASSERT_NE(panel, nullptr);
            panel->ReloadValues(1, 0);
            CZEAdjustRows* rows = RowsOf(panel);
            for (int i = 0; i < rows->Count(); ++i)
                if (const SZE_ADJUST_ROW& row = rows->RowAt(i); (Bound(row) || row.kind == ZE_ADJ_PAIR) && row.kind != ZE_ADJ_HELD) {
                    SEdit edit = EditOf(row, 0);
                    if (rows->ValueAt(i) == edit.first)
                        edit = row.kind == ZE_ADJ_CHECK ? SEdit{1 - edit.first} : EditOf(row, 1);
                    UserMoves(panel, i, edit);
                }
            EXPECT_NE(SavedXml(Effect(record.kind, record.index)), opening) << "the moves changed the effect";
            // The pane ends its panel, then the edit's opening values come back.
            m_panel.reset();
            anchor->RestoreFromSnapshot(nullptr, 4);
            anchor->EndEdit(nullptr, 1);
            ui::testkit::DrainPosted();
            EXPECT_EQ(SavedXml(Effect(record.kind, record.index)), opening) << "Cancel gives the opening values";
            EXPECT_EQ(m_history.GetDoneCount(), 0) << "Cancel leaves no step";
            while (FilterCount() > 0 && m_dock->RemoveClipFilterAt(0)) {
            }
            m_history.Clear();
        }
    }

    // The panels with a key-frame bar, over an effect with points at 0 and
    // 20 and the panel's frame on the player (where it has one): between
    // the points the key-framed controls rest and the player is told 6
    // (locked), on a point they work again and it is told 5 (editable); a
    // change there writes that point only, one refresh; a reset empties the
    // points before its plain writes.
    void WalkKeyFrames(std::span<const SZE_ADJUST_RECORD> records)
    {
        for (const SZE_ADJUST_RECORD& record : records) {
            if (!record.keyFrameBar)
                continue;
            SCOPED_TRACE(record.className + std::string(" ") + std::to_string(record.kind) + "/" +
                         std::to_string(record.index));
            SelectFor(record.kind);
            CZEEIFFilter* effect = m_dock->AddEffectToSelectedClip(record.kind, record.index);
            ASSERT_NE(effect, nullptr);
            effect->AddKeyFrame(0);
            effect->AddKeyFrame(20);
            ASSERT_TRUE(effect->HasKeyFrames());
            CEffectsPaneSeam pane;
            CToldParter player;
            m_mgr->SetWindows(m_dock.get(), &pane, nullptr);
            Rows()->EnterClipEditMode(2);
            CZEClipEditAnchor* anchor = ZE_GetClipMgr()->GetEditAnchor();
            ASSERT_EQ(anchor->GetEditKind(), 2);
            pane.Join(anchor);
            player.Join(anchor);
            CZEBaseAdjust* panel = Make(record.kind, record.index);
            ASSERT_NE(panel, nullptr);
            panel->ReloadValues(1, 0);
            ASSERT_TRUE(panel->InKeyFrameMode());
            const bool framed = panel->AttachPreviewFrame() != 0 && panel->GetPreviewFrameInfo() != nullptr;
            CZEAdjustRows* rows = RowsOf(panel);
            // Off: every key-framed control rests; on: they work again
            // (each as its own rules allow, the first at least).
            auto keyedEnabled = [&](bool on) {
                int shown = 0, enabled = 0;
                for (int i = 0; i < rows->Count(); ++i)
                    if (rows->RowAt(i).keyed && rows->WindowAt(i) && rows->WindowAt(i)->GetSafeHwnd()) {
                        const bool now = ui::IsWindowEnabled(rows->WindowAt(i)->GetSafeHwnd()) != ui::FALSE;
                        ++shown;
                        enabled += now;
                        if (!on) {
                            EXPECT_FALSE(now) << "row " << i << " rests between the points";
                        }
                    }
                if (on && shown > 0) {
                    EXPECT_GT(enabled, 0) << "the key-framed controls work on a point";
                }
            };
            // What the player is told of the frame's editing.
            auto editing = [&] {
                std::vector<int> codes;
                for (const int code : player.told)
                    if (code == ZE_ADJ_FRAME_EDITABLE || code == ZE_ADJ_FRAME_LOCKED)
                        codes.push_back(code);
                return codes;
            };
            player.told.clear();
            panel->SyncToPosition(10);
            EXPECT_FALSE(panel->CanEditAtFrame()) << "between the points";
            keyedEnabled(false);
            if (framed) {
                EXPECT_EQ(editing(), std::vector<int>{ZE_ADJ_FRAME_LOCKED}) << "the player is told 6";
            }
            player.told.clear();
            panel->SyncToPosition(20);
            ASSERT_TRUE(panel->CanEditAtFrame()) << "on the second point";
            keyedEnabled(true);
            if (framed) {
                EXPECT_EQ(editing(), std::vector<int>{ZE_ADJ_FRAME_EDITABLE}) << "then 5";
            }
            const int point = panel->GetKeyFrmBar()->GetCurrentPointIndex();
            ASSERT_GE(point, 0);
            for (int i = 0; i < rows->Count(); ++i) {
                const SZE_ADJUST_ROW& row = rows->RowAt(i);
                if (!row.keyed || !Bound(row) || row.kind == ZE_ADJ_HELD)
                    continue;
                SCOPED_TRACE("keyed row " + std::to_string(i) + " id " + std::to_string(row.id));
                SEdit edit = EditOf(row, 0);
                if (rows->ValueAt(i) == edit.first)
                    edit = EditOf(row, 1);
                CFilterSpyOn spy(effect);
                UserMoves(panel, i, edit);
                EXPECT_EQ(spy->Count(SFilterCall::WRITE), 0) << "no plain write: " << Calls(*spy);
                for (const SFilterCall& c : spy->calls)
                    if (c.kind == SFilterCall::KEY_WRITE) {
                        EXPECT_EQ(c.key, point) << "the current point only: " << Calls(*spy);
                    }
                EXPECT_TRUE(spy->Written().count(row.id)) << Calls(*spy);
                EXPECT_EQ(spy->Refreshes(), 1) << Calls(*spy);
            }
            {
                CFilterSpyOn spy(effect);
                panel->ResetValues();
                ASSERT_FALSE(spy->calls.empty());
                EXPECT_EQ(spy->calls.front().kind, SFilterCall::CLEAR_KEYS) << "the points go first: " << Calls(*spy);
                EXPECT_EQ(spy->Count(SFilterCall::KEY_WRITE), 0) << Calls(*spy);
                EXPECT_GT(spy->Count(SFilterCall::WRITE), 0) << Calls(*spy);
                EXPECT_EQ(spy->Refreshes(), 1) << Calls(*spy);
            }
            EXPECT_FALSE(effect->HasKeyFrames()) << "the reset empties the points";
            EXPECT_TRUE(panel->CanEditAtFrame());
            m_panel.reset();
            anchor->EndEdit(nullptr, 1);
            ui::testkit::DrainPosted();
            player.Leave();
            pane.Leave();
            m_mgr->SetWindows(m_dock.get(), nullptr, nullptr);
            while (FilterCount() > 0 && m_dock->RemoveClipFilterAt(0)) {
            }
        }
    }

    // Stored values out of range show in range and the panel writes nothing.
    void WalkBadStored(std::span<const SZE_ADJUST_RECORD> records)
    {
        for (const SZE_ADJUST_RECORD& record : records) {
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

    bool m_audio = false;
};

} // namespace paneltest
