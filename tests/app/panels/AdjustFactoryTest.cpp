// The panel factory over its table: which identities have a panel and of
// which class, template, base and index; a panel whose window cannot be
// made answers none; every parameter a record (or the fallback) binds is in
// its effect's parameter set with the type the row writes. And the
// conversions between controls and parameters, including the product moved
// away from zero that lets a written value read back as itself.
#include <cmath>
#include <string>

#include "PanelSuite.h"
#include "ZEAdjustTable.h"
#include "ZEEIFEffectRecords.h"
#include "ZEGenericAdjust.h"
#include "ui/DialogTemplates.h"

namespace {

using namespace paneltest;

const SZE_ADJUST_RECORD* RecordOf(CZEBaseAdjust* panel)
{
    if (auto* p = dynamic_cast<CZEGenericAdjust*>(panel))
        return p->GetRecord();
    if (auto* p = dynamic_cast<CZEGenericRectAdjust*>(panel))
        return p->GetRecord();
    if (auto* p = dynamic_cast<CZEGenericPolyAdjust*>(panel))
        return p->GetRecord();
    return nullptr;
}

// The type a parameter has in its effect's saved set; 0 when it has none.
int TypeInSet(int kind, int index, int id)
{
    if (kind == 1) {
        const SZE_VIDEO_EFFECT_RECORD* record = ZE_GetVideoEffectRecord(index);
        for (const SZE_VPARAM& p : record->params->save)
            if (p.id == id)
                return p.type;
        return 0;
    }
    const auto& table = kind == 0 ? std::span<const SZE_PLAIN_FILTER_RECORD>(kZEColorFilterRecords)
                                  : std::span<const SZE_PLAIN_FILTER_RECORD>(kZEAudioFilterRecords);
    for (const SZE_PLAIN_FILTER_RECORD& record : table)
        if (record.id == index)
            for (int k = 0; k < record.valueCount; ++k)
                if (record.valueIds[k] == id)
                    return ZE_VP_INT;
    return 0;
}

// The parameter type a row writes.
int TypeOfRow(const SZE_ADJUST_ROW& row)
{
    switch (row.kind) {
    case ZE_ADJ_PAIR: return row.conv == ZE_ADJ_FLOAT_PAIR ? -1 : ZE_VP_INT; // -1: a point or a size
    case ZE_ADJ_CHECK: return -2;                                             // an int flag (or the anchor)
    default: return row.conv == ZE_ADJ_TENTHS || row.conv == ZE_ADJ_FLOAT ? ZE_VP_FLOAT : ZE_VP_INT;
    }
}

bool Agrees(int rowType, int setType)
{
    if (rowType == -1)
        return setType == ZE_VP_FPOINT || setType == ZE_VP_FSIZE;
    if (rowType == -2)
        return setType == ZE_VP_INT || setType == ZE_VP_ANCHOR;
    return rowType == setType;
}

class AdjustFactory : public PanelSuite {};

TEST_F(AdjustFactory, TheTableAnswersByIdentity)
{
    struct Case {
        int kind, index;
        const char* className; // null: no panel
        int templateId;
        EZE_ADJUST_BASE base;
    };
    const Case cases[] = {
        {1, 40, "CZELookupTableAdjust", 232, ZE_ADJ_BASE_PLAIN},
        {1, 53, "CZELookupTableAdjust", 232, ZE_ADJ_BASE_PLAIN},
        {1, 54, "CZERain01Adjust", 230, ZE_ADJ_BASE_PLAIN},
        {1, 19, "CZEBlurAdjust", 204, ZE_ADJ_BASE_PLAIN},
        {1, 123, "CZECropCircleMaskAdjust", 327, ZE_ADJ_BASE_RECT},
        {1, 124, "CZECrop4PointsMaskAdjust", 399, ZE_ADJ_BASE_POLY},
        {0, 1, "CZEGrayAdjust", 156, ZE_ADJ_BASE_PLAIN},
        {2, 0, "CZEDurationAdjust", 164, ZE_ADJ_BASE_PLAIN},
        {2, 1, "CZEDurationAdjust", 164, ZE_ADJ_BASE_PLAIN},
        {2, 2, "CZEGainAdjust", 397, ZE_ADJ_BASE_PLAIN},
        {0, 2, nullptr, 0, ZE_ADJ_BASE_PLAIN},
        {0, 3, nullptr, 0, ZE_ADJ_BASE_PLAIN},
        {0, 6, nullptr, 0, ZE_ADJ_BASE_PLAIN},
        {2, 3, nullptr, 0, ZE_ADJ_BASE_PLAIN},
        {3, 0, nullptr, 0, ZE_ADJ_BASE_PLAIN},
        {1, 207, nullptr, 0, ZE_ADJ_BASE_PLAIN},
        {1, -1, nullptr, 0, ZE_ADJ_BASE_PLAIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.kind << ", " << c.index << ")");
        CZEBaseAdjust* panel = Make(c.kind, c.index);
        if (!c.className) {
            EXPECT_EQ(panel, nullptr);
            continue;
        }
        ASSERT_NE(panel, nullptr);
        EXPECT_STREQ(panel->GetClassName(), c.className);
        EXPECT_EQ(panel->GetTemplateId(), ui::UINT(c.templateId));
        EXPECT_EQ(panel->GetEffectKind(), c.kind);
        EXPECT_EQ(panel->GetEffectIndex(), c.index) << "the panel knows the index it serves";
        EXPECT_EQ(RecordOf(panel)->base, c.base);
        const bool rect = dynamic_cast<CZERectFrameBaseAdjust*>(panel) != nullptr;
        const bool poly = dynamic_cast<CZEPolyFrameBaseAdjust*>(panel) != nullptr;
        EXPECT_EQ(rect, c.base == ZE_ADJ_BASE_RECT);
        EXPECT_EQ(poly, c.base == ZE_ADJ_BASE_POLY);
    }
    EXPECT_EQ(FilterCount(), 0) << "making a panel adds no effect";
}

TEST_F(AdjustFactory, TheBasesFollowTheTable)
{
    int rect = 0, poly = 0;
    for (const SZE_ADJUST_RECORD& head : kZEAdjustHeads) {
        rect += head.base == ZE_ADJ_BASE_RECT ? 1 : 0;
        poly += head.base == ZE_ADJ_BASE_POLY ? 1 : 0;
        if (head.base != ZE_ADJ_BASE_PLAIN) {
            EXPECT_EQ(head.kind, 1) << head.className;
        }
    }
    EXPECT_EQ(rect, 14);
    EXPECT_EQ(poly, 5);
}

TEST_F(AdjustFactory, TheTwoFadePanelsDifferOnlyInTheirIndex)
{
    CZEAdjustCreator creator;
    std::unique_ptr<CZEBaseAdjust> in(creator.CreateAdjust(2, 0, m_parent.get()));
    std::unique_ptr<CZEBaseAdjust> out(creator.CreateAdjust(2, 1, m_parent.get()));
    ASSERT_TRUE(in && out);
    EXPECT_EQ(typeid(*in), typeid(*out));
    EXPECT_STREQ(in->GetClassName(), out->GetClassName());
    EXPECT_EQ(in->GetTemplateId(), out->GetTemplateId());
    // The title follows the index: "Fade In", "Fade Out".
    EXPECT_EQ(in->GetTitleTextId(), 6022);
    EXPECT_EQ(out->GetTitleTextId(), 6023);
    EXPECT_EQ(in->GetEffectIndex(), 0);
    EXPECT_EQ(out->GetEffectIndex(), 1);
    EXPECT_EQ(RowsOf(in.get())->Count(), RowsOf(out.get())->Count());
}

TEST_F(AdjustFactory, APanelWhoseWindowFailsAnswersNone)
{
    // A template whose control has no window class: its window cannot be
    // made, and the half-made panel goes.
    ui::DialogTemplate broken;
    broken.id = 60001;
    broken.style = ui::WS_CHILD | ui::DS_SETFONT;
    broken.units = ui::RECT{0, 0, 309, 176};
    ui::DialogItemTemplate item;
    item.className = u"NoSuchClassAnywhere";
    item.id = 61001;
    item.style = ui::WS_CHILD | ui::WS_VISIBLE;
    item.units = ui::RECT{0, 0, 10, 10};
    broken.items.push_back(item);
    ui::DialogTemplates::Add(broken);
    SZE_ADJUST_RECORD record = *ZE_FindAdjustHead(1, 19);
    record.templateId = 60001;
    EXPECT_EQ(CZEAdjustCreator::CreateFromRecord(record, record, 1, 19, m_parent.get()), nullptr);
    EXPECT_EQ(FilterCount(), 0);
}

TEST_F(AdjustFactory, EveryBoundIdIsInItsEffectsSetAsTheRowWritesIt)
{
    // Every identity with a panel: its rows (a family's or the fallback's)
    // and the frame block's ids.
    for (const SZE_ADJUST_RECORD& head : kZEAdjustHeads) {
        SCOPED_TRACE(head.className + std::string(" ") + std::to_string(head.kind) + "/" + std::to_string(head.index));
        SZE_ADJUST_RECORD record = *ZE_FindAdjustRecord(head.kind, head.index);
        std::vector<SZE_ADJUST_ROW> rows = record.HasRows() ? std::vector<SZE_ADJUST_ROW>(record.rows.begin(), record.rows.end())
                                                            : ZE_AdjustFallbackRows(record, head.kind, head.index);
        for (const SZE_ADJUST_ROW& row : rows) {
            if (row.id < 0)
                continue;
            EXPECT_TRUE(Agrees(TypeOfRow(row), TypeInSet(head.kind, head.index, row.id))) << "id " << row.id;
            if (row.id2 >= 0) {
                EXPECT_EQ(TypeInSet(head.kind, head.index, row.id2), ZE_VP_INT) << "id " << row.id2;
            }
        }
        if (record.base == ZE_ADJ_BASE_POLY) {
            for (int id : record.points)
                EXPECT_EQ(TypeInSet(head.kind, head.index, id), ZE_VP_FPOINT) << "point " << id;
        }
        if (record.base == ZE_ADJ_BASE_RECT && record.lock) {
            EXPECT_EQ(TypeInSet(head.kind, head.index, 13), ZE_VP_ANCHOR);
        }
    }
}

TEST(AdjustConversions, ControlsAndParametersConvertBothWays)
{
    // Tenths: a slider's value written as value / 10, a float read back.
    EXPECT_FLOAT_EQ(ZE_AdjustTenthsToFloat(12), 1.2f);
    struct Read {
        float value;
        float scale;
        int shown;
    };
    const Read reads[] = {
        {1.25f, 10, 12},       {1.9999f, 10, 19},     {0.7f, 10, 7},    {-0.7f, 10, -7},
        {0.972f, 1000, 972},   {-0.1f, 1000, -100},   {0.5f, 1000, 500}, {0.1234f, 1000, 123},
        {-0.0005f, 1000, 0},   {0.0f, 10, 0},         {97.2f, 10, 972},  {-97.2f, 10, -972},
    };
    for (const Read& r : reads)
        EXPECT_EQ(ZE_AdjustTruncScaled(r.value, r.scale), r.shown) << r.value << " x " << r.scale;
    // Every tenth a panel writes reads back as itself.
    for (int tenths = -2000; tenths <= 2000; ++tenths)
        ASSERT_EQ(ZE_AdjustFloatToTenths(ZE_AdjustTenthsToFloat(tenths)), tenths);
    for (int perMille = -5000; perMille <= 5000; ++perMille)
        ASSERT_EQ(ZE_AdjustToPerMille(ZE_AdjustFromPerMille(perMille)), perMille);
    // What is no number reads as 0; what is beyond an int stops at its ends.
    EXPECT_EQ(ZE_AdjustTruncScaled(std::nanf(""), 10), 0);
    EXPECT_EQ(ZE_AdjustTruncScaled(INFINITY, 10), 0);
    EXPECT_EQ(ZE_AdjustTruncScaled(3e9f, 10), 2147483647);
    EXPECT_EQ(ZE_AdjustTruncScaled(-3e9f, 10), -2147483647 - 1);
}

} // namespace
