// The effect-series panel tests' walk: the rows a panel is made of, a value
// other than each row's default, the value held in the engine in the
// control's units, an outside write, and the user's move of a row the way the
// kit's controls report it. Shared by the three series' tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>

#include "PanelSuite.h"
#include "ZEAdjustFamilies.h"
#include "ZEAdjustTable.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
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
    // rows' defaults.
    void WalkControls(std::span<const SZE_ADJUST_RECORD> records)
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
            for (int i = 0; i < rows->Count(); ++i) {
                const SZE_ADJUST_ROW& row = rows->RowAt(i);
                if (!Bound(row))
                    continue;
                SCOPED_TRACE("row " + std::to_string(i) + " id " + std::to_string(row.id));
                if (row.kind != ZE_ADJ_HELD) {
                    const SEdit moved = EditOf(row, 0);
                    UserMoves(panel, i, moved);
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
                panel->ReloadValues(0, 0);
                // Colorama's last stop in use always shows 100.
                const bool lastStop = record.kind == 1 && record.index == 187 && row.id == 104 + IntOf(effect, 100);
                EXPECT_EQ(rows->ValueAt(i), lastStop ? 100 : outside.first) << "an outside change reads back";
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
