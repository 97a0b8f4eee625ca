// The video effect classes' parameter sets on the real engine: snapshot keys
// and types in order with the key frames last, the attributes in save order,
// the load rule per class, and a save read into a fresh wrapper saving the
// same again.
#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "EffectSuite.h"
#include "VXIFFilter.h"
#include "ZEEIFEffectRecords.h"
#include "ZEEIFVEffectFilter.h"
#include "ZEValueData.h"

using namespace effecttest;

namespace {

std::vector<std::string> AttributeNames(const XmlElement& element)
{
    std::vector<std::string> names;
    for (const tinyxml2::XMLAttribute* a = element.raw->FirstAttribute(); a; a = a->Next())
        names.push_back(a->Name());
    return names;
}

} // namespace

TEST_F(Effects, EveryParameterSetSnapshotsSavesAndLoadsInItsOrder)
{
    int classesWithSets = 0;
    for (int id = 0; id < ZE_VIDEO_EFFECT_COUNT; ++id) {
        const SZE_VPARAM_SET* params = ZE_GetVideoEffectRecord(id)->params;
        if (!params || params->save.empty())
            continue;
        ++classesWithSets;
        SCOPED_TRACE(id);
        std::unique_ptr<CZEEIFFilter> filter(ZE_NewVideoEffectFilter(id, Engine()));
        ASSERT_NE(filter, nullptr);
        // Each value distinct.
        int k = 0;
        for (const SZE_VPARAM& param : params->save) {
            ++k;
            const float pair[2] = {0.125f * float(k), 0.0625f * float(k)};
            // The lookup table's group stays its own (it names the effect).
            const int value = param.type == ZE_VP_ANCHOR ? 1 : param.id == 101 && id >= 40 && id <= 53 ? id - 40 : k;
            filter->GetFilter()->SetValue(param.id, param.type == ZE_VP_INT || param.type == ZE_VP_ANCHOR ? static_cast<const void*>(&value) : pair);
        }
        CZEValueData snapshot;
        ASSERT_EQ(filter->SnapshotValues(&snapshot), 1);
        ASSERT_EQ(snapshot.GetCount(), int(params->snapshot.size()));
        for (size_t i = 0; i < params->snapshot.size(); ++i) {
            EXPECT_EQ(snapshot.GetAt(int(i))->m_nKey, params->snapshot[i].id);
            const EZE_VPARAM_TYPE type = params->snapshot[i].type;
            EXPECT_EQ(snapshot.GetAt(int(i))->GetType(), type == ZE_VP_ANCHOR ? ZE_VALUE_INT : int(type));
            EXPECT_NE(snapshot.GetAt(int(i))->m_nKey, 10); // key frames come last
        }
        XmlElement first("CRFilter");
        filter->SaveXml(first.get());
        std::vector<std::string> expected;
        for (const SZE_VPARAM& param : params->save)
            expected.push_back("VID" + std::to_string(param.id));
        EXPECT_EQ(AttributeNames(first), expected);

        std::unique_ptr<CZEEIFFilter> fresh(ZE_NewVideoEffectFilter(id, Engine()));
        fresh->LoadXml(first.get());
        XmlElement second("CRFilter");
        fresh->SaveXml(second.get());
        EXPECT_EQ(second.Text(), first.Text());
        EXPECT_EQ(fresh->GetEffectId(), id);

        // A key frame comes after the values, under key 10.
        filter->AddKeyFrame(0);
        CZEValueData keyed;
        filter->SnapshotValues(&keyed);
        if (filter->HasKeyFrames()) {
            ASSERT_EQ(keyed.GetCount(), int(params->snapshot.size()) + 1);
            EXPECT_EQ(keyed.GetAt(keyed.GetCount() - 1)->m_nKey, 10);
        }
    }
    EXPECT_EQ(classesWithSets, ZE_VIDEO_EFFECT_COUNT); // every class has its set
}

TEST_F(Effects, AttributesLoadByTheClassRule)
{
    struct Case {
        int id;
        const char* text;
        bool readAsFloat;
        float expected;
    } cases[] = {
        {28, "2.5", true, 2.5f},   // lift/gain/gamma: 102 is a float
        {58, "2.5", false, 0.0f},  // tint: 102 is an int, "2.5" is none
        {58, "7", false, 7.0f},
        {28, "abc", true, 0.0f},   // no number
        {28, "0,5", true, 0.0f},   // no number in the C locale either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.text);
        std::unique_ptr<CZEEIFFilter> filter(ZE_NewVideoEffectFilter(c.id, Engine()));
        ASSERT_NE(filter, nullptr);
        XmlElement element("CRFilter");
        element.raw->SetAttribute("VID102", c.text);
        filter->LoadXml(element.get());
        if (c.readAsFloat) {
            float value = -1;
            filter->GetFilter()->GetValue(102, &value);
            EXPECT_FLOAT_EQ(value, c.expected);
        } else {
            int value = -1;
            filter->GetFilter()->GetValue(102, &value);
            EXPECT_EQ(value, int(c.expected));
        }
    }
    // The posterize level is its parameter 100.
    std::unique_ptr<CZEEIFFilter> posterize(ZE_NewVideoEffectFilter(84, Engine()));
    ASSERT_NE(posterize, nullptr);
    posterize->SetLevel(6);
    EXPECT_EQ(posterize->GetLevel(), 6);
    int stored = 0;
    posterize->GetFilter()->GetValue(100, &stored);
    EXPECT_EQ(stored, 6);
    // The transform reads only its own ids; its position is its box offset.
    std::unique_ptr<CZEEIFFilter> transform(ZE_NewVideoEffectFilter(2, Engine()));
    ASSERT_NE(transform, nullptr);
    int before = -7, after = -7;
    const int answered = transform->GetFilter()->GetValue(104, &before);
    XmlElement element("CRFilter");
    element.raw->SetAttribute("VID104", 9);
    element.raw->SetAttribute("VID102", "0.25:0.75");
    transform->LoadXml(element.get());
    EXPECT_EQ(transform->GetFilter()->GetValue(104, &after), answered);
    EXPECT_EQ(after, before);
    float offset[2] = {0, 0};
    static_cast<CZEEIFVEffectFilter&>(*transform).GetBoxOffset(offset);
    EXPECT_FLOAT_EQ(offset[0], 0.25f);
    EXPECT_FLOAT_EQ(offset[1], 0.75f);
    // The lookup table keeps its id for a table number outside 0-13.
    std::unique_ptr<CZEEIFFilter> table(ZE_NewVideoEffectFilter(43, Engine()));
    const int outside = 99;
    table->GetFilter()->SetValue(101, &outside);
    EXPECT_EQ(table->GetEffectId(), 43);
    // An anchored crop and scale loading its scale stays anchored and keeps
    // its centre.
    {
        std::unique_ptr<CZEEIFFilter> cropScale(ZE_NewVideoEffectFilter(95, Engine()));
        ASSERT_NE(cropScale, nullptr);
        const float centre[2] = {0.3f, 0.4f};
        cropScale->GetFilter()->SetValue(14, centre);
        cropScale->SetAnchored(1);
        float before[2] = {0, 0};
        cropScale->GetFilter()->GetValue(14, before);
        XmlElement scale("CRFilter");
        scale.raw->SetAttribute("VID16", "1.5");
        cropScale->LoadXml(scale.get());
        float read = 0, after[2] = {0, 0};
        cropScale->GetFilter()->GetValue(16, &read);
        cropScale->GetFilter()->GetValue(14, after);
        EXPECT_EQ(cropScale->IsAnchored(), 1);
        EXPECT_FLOAT_EQ(read, 1.5f);
        EXPECT_FLOAT_EQ(after[0], before[0]);
        EXPECT_FLOAT_EQ(after[1], before[1]);
    }
    // Anchoring writes 1 for 1 only.
    std::unique_ptr<CZEEIFFilter> crop(ZE_NewVideoEffectFilter(95, Engine()));
    crop->SetAnchored(1);
    EXPECT_EQ(crop->IsAnchored(), 1);
    crop->SetAnchored(2);
    EXPECT_EQ(crop->IsAnchored(), 0);
}

TEST_F(Effects, PairsSaveAsTextAndLoadInAnyLocale)
{
    // The shape mask blur saves its box between its values.
    std::unique_ptr<CZEEIFFilter> blur(ZE_NewVideoEffectFilter(16, Engine()));
    ASSERT_NE(blur, nullptr);
    const float position[2] = {0.5f, 0.25f};
    ASSERT_TRUE(blur->GetFilter()->SetValue(14, position));
    XmlElement saved("CRFilter");
    blur->SaveXml(saved.get());
    EXPECT_EQ(AttributeNames(saved),
              (std::vector<std::string>{"VID15", "VID100", "VID101", "VID102", "VID14", "VID103", "VID104", "VID105", "VID13"}));
    EXPECT_STREQ(saved.raw->Attribute("VID14"), "0.500000:0.250000");

    struct Case {
        const char* locale;
        const char* text;
        float x, y;
    } cases[] = {
        {"C", "0.500000:0.250000", 0.5f, 0.25f},
        {"de_DE.UTF-8", "0.500000:0.250000", 0.5f, 0.25f},
        {"C", "0.3", 0.0f, 0.0f},     // no ":" is the pair (0, 0)
        {"C", "x:0.75", 0.0f, 0.75f}, // a side that is no number is 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
        if (!std::setlocale(LC_NUMERIC, c.locale))
            continue; // the locale is not installed
        std::unique_ptr<CZEEIFFilter> fresh(ZE_NewVideoEffectFilter(16, Engine()));
        XmlElement element("CRFilter");
        element.raw->SetAttribute("VID14", c.text);
        fresh->LoadXml(element.get());
        float read[2] = {-1, -1};
        fresh->GetFilter()->GetValue(14, read);
        std::setlocale(LC_NUMERIC, previous.c_str());
        EXPECT_FLOAT_EQ(read[0], c.x);
        EXPECT_FLOAT_EQ(read[1], c.y);
    }
}

// The frame effects whose panels set the centre lock keep it: saved as
// VID13 and read back; a project saved before keeps the engine's lock.
TEST_F(Effects, TheFrameEffectsKeepTheirCentreLock)
{
    for (int id : {10, 12, 16, 72, 73, 76, 77, 85, 158, 166, 169, 203}) {
        SCOPED_TRACE(id);
        std::unique_ptr<CZEEIFFilter> source(ZE_NewVideoEffectFilter(id, Engine()));
        ASSERT_NE(source, nullptr);
        const int locked = source->IsAnchored() ? 0 : 1;
        source->SetAnchored(locked);
        ASSERT_EQ(source->IsAnchored(), locked);
        XmlElement saved("CRFilter");
        source->SaveXml(saved.get());
        ASSERT_NE(saved.raw->Attribute("VID13"), nullptr) << saved.Text();
        std::unique_ptr<CZEEIFFilter> reopened(ZE_NewVideoEffectFilter(id, Engine()));
        reopened->SetAnchored(1 - locked);
        reopened->LoadXml(saved.get());
        EXPECT_EQ(reopened->IsAnchored(), locked);
        // An older file without the lock leaves the engine's.
        saved.raw->DeleteAttribute("VID13");
        std::unique_ptr<CZEEIFFilter> older(ZE_NewVideoEffectFilter(id, Engine()));
        older->SetAnchored(1 - locked);
        older->LoadXml(saved.get());
        EXPECT_EQ(older->IsAnchored(), 1 - locked);
    }
}
