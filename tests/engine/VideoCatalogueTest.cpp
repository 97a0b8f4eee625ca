// The video effect kinds without a geometry family against the published
// catalogue (VideoCatalogueFixture.h): every id's property and type, reads
// back at single precision, unknown ids, what splits and clones carry and in
// which order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EffectTestSupport.h"
#include "EngineTestServices.h"
#include "VXIFDKFrameInfo.h"
#include "VideoCatalogueFixture.h"

namespace vxtest {
namespace {

constexpr int kVideo = 1;

struct KindCatalogue {
    int kind = 0;
    std::vector<CatalogueValue> values;
    std::vector<std::string> copyOrder;
};

std::vector<std::string> SplitNames(const std::string& text)
{
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('|', start), text.size());
        names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

std::vector<KindCatalogue> CatalogueByKind()
{
    std::map<int, KindCatalogue> kinds;
    for (const CatalogueValue& value : kVideoCatalogue) {
        kinds[value.kind].kind = value.kind;
        kinds[value.kind].values.push_back(value);
    }
    for (const CatalogueCopy& copy : kVideoCatalogueCopies)
        kinds[copy.kind].copyOrder = SplitNames(copy.order);
    std::vector<KindCatalogue> list;
    for (auto& [kind, catalogue] : kinds)
        list.push_back(catalogue);
    return list;
}

const char* ServiceOf(int kind)
{
    return kVideoKinds[kind - 1].service;
}

// Distinct values per kind and id: ints too long for a six-digit double text,
// floats with an exact binary fraction.
int32_t IntValue(int kind, int id)
{
    return kind * 100000 + id * 10 + 3;
}
float FloatValue(int kind, int id)
{
    return static_cast<float>(kind * 1000 + id) + 0.375f;
}

class VideoCatalogueTest : public EffectEngineTest {
protected:
    FilterPtr Video(int kind) { return Make(kVideo, kind); }

    static int SetInt(CVXIFFilter* filter, int id, int32_t value) { return filter->SetValue(id, &value); }
    static int SetFloat(CVXIFFilter* filter, int id, float value) { return filter->SetValue(id, &value); }
    static int32_t GetInt(CVXIFFilter* filter, int id)
    {
        int32_t value = -77;
        EXPECT_EQ(filter->GetValue(id, &value), 1) << id;
        return value;
    }
    static float GetFloat(CVXIFFilter* filter, int id)
    {
        float value = -77.0f;
        EXPECT_EQ(filter->GetValue(id, &value), 1) << id;
        return value;
    }

    // Every listed value of catalogue, as SetAll wrote them, on filter; with a
    // stand-in service (no initial values) the listed properties also first
    // appear in the copy order.
    static void ExpectCarries(CVXIFFilter* filter, const KindCatalogue& catalogue, bool standIn)
    {
        CVXMIFilter* framework = Framework(filter);
        ASSERT_NE(framework, nullptr);
        std::set<std::string> listed;
        for (const CatalogueValue& value : catalogue.values) {
            listed.insert(value.property);
            if (value.isFloat)
                EXPECT_EQ(framework->GetDouble(value.property), FloatValue(catalogue.kind, value.id))
                    << value.property;
            else
                EXPECT_EQ(framework->GetInt(value.property), IntValue(catalogue.kind, value.id)) << value.property;
        }
        if (!standIn)
            return;
        std::vector<std::string> order;
        for (int i = 0; i < framework->GetCount(); ++i)
            if (const char* name = framework->GetName(i); name && listed.count(name))
                order.push_back(name);
        EXPECT_EQ(order, catalogue.copyOrder);
    }
};

TEST_F(VideoCatalogueTest, EveryKindAnswersItsIdsWithItsPropertiesAndCopiesThem)
{
    const std::vector<KindCatalogue> kinds = CatalogueByKind();
    ASSERT_EQ(kinds.size(), kVideoCatalogueCopies.size());
    for (const KindCatalogue& catalogue : kinds) {
        SCOPED_TRACE("kind " + std::to_string(catalogue.kind) + " " + kVideoKinds[catalogue.kind - 1].className);
        FilterPtr filter = Video(catalogue.kind);
        ASSERT_TRUE(filter);
        CVXMIFilter* framework = Framework(filter.get());
        ASSERT_NE(framework, nullptr);
        const bool standIn = IsStandIn(ServiceOf(catalogue.kind));

        std::set<int> ids;
        for (const CatalogueValue& value : catalogue.values) {
            ids.insert(value.id);
            // Construction leaves every value to the service.
            if (standIn) {
                EXPECT_EQ(framework->Get(value.property), nullptr) << value.property;
            }
        }

        // Ids outside the table, generic ids included, and null buffers.
        const int count = framework->GetCount();
        int32_t buffer = 0x5a5a5a5a;
        for (int id = -1; id <= 130; ++id) {
            if (ids.count(id))
                continue;
            EXPECT_EQ(filter->GetValue(id, &buffer), 0) << id;
            EXPECT_EQ(filter->SetValue(id, &buffer), 0) << id;
        }
        EXPECT_EQ(buffer, 0x5a5a5a5a);
        for (int id : ids) {
            EXPECT_EQ(filter->GetValue(id, nullptr), 0) << id;
            EXPECT_EQ(filter->SetValue(id, nullptr), 0) << id;
        }
        EXPECT_EQ(framework->GetCount(), count);

        for (const CatalogueValue& value : catalogue.values) {
            SCOPED_TRACE(std::to_string(value.id) + " " + value.property);
            if (value.isFloat) {
                // A double another party wrote reads at single precision.
                framework->Set(value.property, 2.2);
                EXPECT_EQ(GetFloat(filter.get(), value.id), 2.2f);
                const float written = FloatValue(catalogue.kind, value.id);
                EXPECT_EQ(SetFloat(filter.get(), value.id, written), 1);
                EXPECT_EQ(framework->GetDouble(value.property), written);
                EXPECT_EQ(GetFloat(filter.get(), value.id), written);
            } else {
                const int32_t written = IntValue(catalogue.kind, value.id);
                EXPECT_EQ(SetInt(filter.get(), value.id, written), 1);
                // The int form: a double write would read as a rounded text.
                EXPECT_STREQ(framework->Get(value.property), std::to_string(written).c_str());
                EXPECT_EQ(GetInt(filter.get(), value.id), written);
            }
        }

        framework->SetSection(10, 59);
        FilterPtr tail(filter->SplitAt(20));
        FilterPtr copy(filter->Clone());
        ASSERT_TRUE(tail && copy);
        const struct {
            CVXIFFilter* filter;
            int in;
            int out;
        } parts[] = {{filter.get(), 10, 29}, {tail.get(), 30, 59}, {copy.get(), 10, 29}};
        for (const auto& part : parts) {
            int in = -1;
            int out = -1;
            part.filter->GetSection(&in, &out);
            EXPECT_EQ(in, part.in);
            EXPECT_EQ(out, part.out);
        }
        ExpectCarries(filter.get(), catalogue, false);
        ExpectCarries(tail.get(), catalogue, standIn);
        ExpectCarries(copy.get(), catalogue, standIn);
    }
}

} // namespace
} // namespace vxtest
