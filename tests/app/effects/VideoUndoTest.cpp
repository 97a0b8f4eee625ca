// The value undo of every video effect class on the real engine: a change
// since a snapshot undoes to the first saved form and redoes to the second,
// no change records nothing, a NaN float stays a change and the crop frame's
// switch is always written back on.
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "EffectSuite.h"
#include "UndoValueData.h"
#include "VXIFFilter.h"
#include "ZEEIFEffectRecords.h"
#include "ZEValueData.h"

using namespace effecttest;

namespace {

std::string SavedXml(CZEEIFFilter& filter)
{
    XmlElement element("CRFilter");
    filter.SaveXml(element.get());
    return element.Text();
}

bool Snapshotted(const SZE_VPARAM_SET& params, int id)
{
    for (const SZE_VPARAM& param : params.snapshot)
        if (param.id == id)
            return true;
    return false;
}

// Every saved and snapshotted parameter of the class moved off its current
// value; the lookup table keeps its table number (it names the effect) and
// the crop frame its switch (undo writes it on; tested on its own).
void ChangeEverySavedValue(CZEEIFFilter& filter, const SZE_VPARAM_SET& params)
{
    int k = 0;
    for (const SZE_VPARAM& param : params.save) {
        ++k;
        CVXIFFilter* engine = filter.GetFilter();
        if ((param.id == 101 && filter.GetEffectId() >= 40 && filter.GetEffectId() <= 53) || param.id == 17 ||
            !Snapshotted(params, param.id))
            continue;
        if (param.type == ZE_VP_INT || param.type == ZE_VP_ANCHOR) {
            int now = 0;
            engine->GetValue(param.id, &now);
            const int next = param.type == ZE_VP_ANCHOR ? (now == 1 ? 0 : 1) : now + k;
            engine->SetValue(param.id, &next);
        } else {
            float now[2] = {0, 0};
            engine->GetValue(param.id, now);
            const float next[2] = {now[0] + 0.125f * float(k), now[1] + 0.0625f * float(k)};
            engine->SetValue(param.id, next);
        }
    }
}

} // namespace

TEST_F(Effects, EveryVideoClassUndoesToItsSavedForms)
{
    for (int id = 0; id < ZE_VIDEO_EFFECT_COUNT; ++id) {
        SCOPED_TRACE(id);
        const SZE_VPARAM_SET* params = ZE_GetVideoEffectRecord(id)->params;
        ASSERT_NE(params, nullptr);
        std::unique_ptr<CZEEIFFilter> filter(ZE_NewVideoEffectFilter(id, Engine()));
        ASSERT_NE(filter, nullptr);
        CZEValueData snapshot;
        ASSERT_EQ(filter->SnapshotValues(&snapshot), 1);
        EXPECT_EQ(filter->MakeUndoData(&snapshot), nullptr); // nothing changed
        const std::string before = SavedXml(*filter);
        ChangeEverySavedValue(*filter, *params);
        const std::string after = SavedXml(*filter);
        std::unique_ptr<CUndoValueData> record(filter->MakeUndoData(&snapshot));
        if (after == before) { // the engine kept every value in its range
            EXPECT_EQ(record, nullptr);
            continue;
        }
        ASSERT_NE(record, nullptr);
        filter->ApplyUndoValues(record.get(), 0);
        EXPECT_EQ(SavedXml(*filter), before);
        filter->ApplyUndoValues(record.get(), 1);
        EXPECT_EQ(SavedXml(*filter), after);
    }
}

TEST_F(Effects, VideoUndoKeepsNaNsAndTheCropFramesSwitchOn)
{
    // A float that was and is NaN is still recorded.
    std::unique_ptr<CZEEIFFilter> gamma(ZE_NewVideoEffectFilter(28, Engine()));
    ASSERT_NE(gamma, nullptr);
    ASSERT_EQ(gamma->SetFloatValue102(std::numeric_limits<float>::quiet_NaN()), 1);
    float stored = 0;
    gamma->GetFilter()->GetValue(102, &stored);
    if (std::isnan(stored)) {
        CZEValueData snapshot;
        gamma->SnapshotValues(&snapshot);
        std::unique_ptr<CUndoValueData> record(gamma->MakeUndoData(&snapshot));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetCount(), 1);
    } else {
        ADD_FAILURE() << "the engine took NaN as " << stored;
    }

    // The crop frame's switch (id 17) comes back on from either side.
    std::unique_ptr<CZEEIFFilter> crop(ZE_NewVideoEffectFilter(95, Engine()));
    ASSERT_NE(crop, nullptr);
    const int on = 1, off = 0;
    ASSERT_EQ(crop->GetFilter()->SetValue(17, &on), 1);
    CZEValueData snapshot;
    crop->SnapshotValues(&snapshot);
    crop->GetFilter()->SetValue(17, &off);
    std::unique_ptr<CUndoValueData> record(crop->MakeUndoData(&snapshot));
    ASSERT_NE(record, nullptr);
    for (int side : {1, 0}) {
        crop->GetFilter()->SetValue(17, &off);
        crop->ApplyUndoValues(record.get(), side);
        int shown = -1;
        crop->GetFilter()->GetValue(17, &shown);
        EXPECT_EQ(shown, 1) << side;
    }
}
