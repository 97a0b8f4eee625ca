// A duplicated generated unit carries its values on the real engine: the
// clip-unit wrapper reads every value of the unit's kind into a typed list
// and writes it to the new unit, and a title's text travels whole.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineSuite.h"
#include "VXIFObjUnit.h"
#include "VXWString.h"
#include "ZEEIFClipUnit.h"
#include "ZEValueData.h"

using namespace plantest;

namespace {

// One value written to the source unit before the duplication: an int, a
// float or a float pair, by id.
struct Value {
    int id;
    int type;
    float a;
    float b = 0;
};

class UnitValues : public EngineSuite {
protected:
    std::unique_ptr<CZEEIFClipUnit> UnitOf(CZEMediaData* media)
    {
        return std::unique_ptr<CZEEIFClipUnit>(ZE_NewClipUnitOf(Engine(), media->GetProducer(nullptr)));
    }
    static int Write(CVXIFObjUnit* unit, const Value& v)
    {
        const int whole = int(v.a);
        const float pair[2] = {v.a, v.b};
        const void* in = v.type == ZE_VALUE_INT ? static_cast<const void*>(&whole) : static_cast<const void*>(pair);
        return unit->SetValue(v.id, in, 0);
    }
    // The value as the unit answers it, in the same form as Value.
    static Value Read(CVXIFObjUnit* unit, const Value& v)
    {
        union {
            int32_t whole;
            float pair[2];
        } data {};
        EXPECT_NE(unit->GetValue(v.id, &data, 0), 0) << "id " << v.id;
        if (v.type == ZE_VALUE_INT)
            return {v.id, v.type, float(data.whole)};
        return {v.id, v.type, data.pair[0], v.type == ZE_VALUE_FLOAT ? 0 : data.pair[1]};
    }
    static std::u16string TextOf(CVXIFObjUnit* unit)
    {
        auto* feature = dynamic_cast<CVXIFGPTextUnitFeature*>(unit->m_pFeature);
        if (!feature)
            return u"";
        CVXWString text;
        feature->GetString(&text);
        return text.GetString() ? std::u16string(text.GetString()) : u"";
    }
};

TEST_F(UnitValues, ADuplicatedUnitCarriesItsValues)
{
    const struct {
        const char* name;
        int kind, subKind;
        bool owned;
        std::vector<Value> values;
        const char16_t* text; // a title's text, or null
    } cases[] = {
        {"mono background", 8, 0, false, {{103, ZE_VALUE_INT, 0x123456}, {102, ZE_VALUE_INT, 55}}, nullptr},
        {"two-colour background", 8, 1, false, {{100, ZE_VALUE_INT, 0x0A0B0C}, {102, ZE_VALUE_INT, 250}}, nullptr},
        {"rectangle",
         9,
         1,
         false,
         {{100, ZE_VALUE_INT, 0x00FF00}, {104, ZE_VALUE_FLOAT, 3.5f}, {5, ZE_VALUE_FSIZE, 0.3f, 0.2f},
          {3, ZE_VALUE_FLOAT, 0.25f}},
         nullptr},
        {"owned circle", 9, 2, true, {{103, ZE_VALUE_FLOAT, 2.5f}, {2, ZE_VALUE_FLOAT, 0.4f}}, nullptr},
        {"custom rectangle", 9, 14, false, {{102, ZE_VALUE_FPOINT, 0.1f, 0.9f}, {101, ZE_VALUE_FLOAT, 1.5f}}, nullptr},
        {"title", 12, 0, false, {{600, ZE_VALUE_FLOAT, 0.3f}, {507, ZE_VALUE_FLOAT, 1.25f}}, u"Grüße\r\naus Köln"},
        {"picture without a picture", 13, 0, false, {{1, ZE_VALUE_INT, 1}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZEMediaData* media = nullptr;
        if (c.owned) {
            int index = -1;
            CVXIFObject* producer = s_plant->CreateUnitProducer(c.kind, c.subKind, nullptr, 0, 40);
            ASSERT_NE(producer, nullptr);
            media = m_mgr->GetOwnedPool()->NewUnit(producer, c.kind, 2, u"Owned", index);
        } else {
            media = m_mgr->CreateNormalUnitData(c.kind, c.subKind, nullptr, 1, u"Unit", 0, 40, -1);
        }
        ASSERT_NE(media, nullptr);
        {
            std::unique_ptr<CZEEIFClipUnit> source = UnitOf(media);
            ASSERT_NE(source, nullptr);
            for (const Value& v : c.values)
                ASSERT_NE(Write(source->GetUnit(), v), 0) << "id " << v.id;
            if (c.text) {
                auto* feature = dynamic_cast<CVXIFGPTextUnitFeature*>(source->GetUnit()->m_pFeature);
                ASSERT_NE(feature, nullptr);
                feature->InputString(c.text, -1);
                ASSERT_EQ(TextOf(source->GetUnit()), c.text);
            }
        }

        CZEMediaData* copy = m_mgr->DuplicateMedia(media, -1);
        ASSERT_NE(copy, nullptr);
        std::unique_ptr<CZEEIFClipUnit> target = UnitOf(copy);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->GetSubKind(), UnitOf(media)->GetSubKind());
        for (const Value& v : c.values) {
            const Value read = Read(target->GetUnit(), v);
            EXPECT_FLOAT_EQ(read.a, v.a) << "id " << v.id;
            EXPECT_FLOAT_EQ(read.b, v.b) << "id " << v.id;
        }
        if (c.text)
            EXPECT_EQ(TextOf(target->GetUnit()), c.text);
    }
}

// A list is applied only where its key belongs to the unit's kind with the
// same type: the engine reads the layout the id implies, so an int under a
// float-pair id would be read past its end.
TEST_F(UnitValues, ValuesOfAnotherKindOrTypeAreSkipped)
{
    CZEMediaData* rectangle = m_mgr->CreateNormalUnitData(9, 1, nullptr, 1, u"Rect", 0, 40, -1);
    ASSERT_NE(rectangle, nullptr);
    std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(rectangle);
    ASSERT_NE(unit, nullptr);
    CZEValueData before;
    EXPECT_EQ(unit->SnapshotValues(&before), 1);
    ASSERT_NE(before.Find(5), nullptr);
    ASSERT_EQ(before.Find(5)->GetType(), ZE_VALUE_FSIZE);
    ASSERT_NE(before.Find(104), nullptr);

    CZEValueData wrong;
    wrong.SetInt(5, 7);         // a float pair's id as an int
    wrong.SetInt(104, 9);       // a float id as an int
    wrong.SetFloat(100, 1.0f);  // an int id as a float
    wrong.SetInt(999, 1);       // no id of a rectangle
    wrong.SetInt(505, 1);       // a title's id
    unit->ApplyValues(&wrong);

    CZEValueData after;
    unit->SnapshotValues(&after);
    std::string a, b;
    before.ToText(a);
    after.ToText(b);
    EXPECT_EQ(a, b);

    CZEValueData right;
    right.SetInt(100, 0x0000FF);
    unit->ApplyValues(&right);
    CZEValueData changed;
    unit->SnapshotValues(&changed);
    ASSERT_NE(changed.Find(100), nullptr);
    EXPECT_EQ(*static_cast<const int32_t*>(changed.Find(100)->GetValueAddress()), 0x0000FF);
}

} // namespace
