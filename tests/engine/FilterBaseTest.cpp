// The engine filter base: generic values by id, section, enable flag, time
// codes, the factory's categories and kinds, and the owner callback.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <memory>

#include "FilterTestSupport.h"
#include "ModelTestSupport.h"
#include "VXTextFunc.h"

namespace vxtest {
namespace {

// Checks the engine filter's generic interface against the framework filter beneath it: values go
// in on one side and are read on the other, so a setter and getter that agree only with each other
// still fail. The fixture builds a test catalogue on the model's profile before each test, and the
// factory makes filters only while that catalogue exists. Later tests follow the owner callback,
// from its registration on the framework filter to its removal on release, and end with a filter
// that has no framework filter at all.
class FilterBaseTest : public ModelTest {
protected:
    void SetUp() override
    {
        // The base goes first because the catalogue is built on the profile it holds.
        ModelTest::SetUp();
        m_catalogue = std::make_unique<TestCatalogue>(m_profile.get());
    }
    // Resetting an already empty pointer does nothing, so a test may drop the catalogue earlier
    // itself.
    void TearDown() override { m_catalogue.reset(); }

    // Empty when the factory refuses the pair or the catalogue has no class for it.
    FilterPtr Make(int category, int kind) { return FilterPtr(VXEffect_CreateFilter(category, kind)); }

    std::unique_ptr<TestCatalogue> m_catalogue;
};

// Pairs a value id with the framework property that must hold it; the real-valued ids use it too.
struct IntId {
    int id;
    const char* property;
};

TEST_F(FilterBaseTest, IntegerIdsWriteAndReadTheirProperty)
{
    FilterPtr filter = Make(0, 1);
    ASSERT_TRUE(filter);
    const IntId ids[] = {{3, "level"},     {4, "in"},        {5, "out"},    {8, "ivalue"},
                         {9, "type"},      {11, "intensity"}, {12, "threshold"}, {13, "anchor"},
                         {19, "Color.Blend.Type"}};
    for (const IntId& entry : ids) {
        SCOPED_TRACE(entry.id);
        // Differs for each id (43 for id 3, 59 for id 19), so an id wired to another one's
        // property shows up.
        const int32_t value = 40 + entry.id;
        EXPECT_EQ(filter->SetValue(entry.id, &value), 1);
        EXPECT_EQ(Framework(filter.get())->GetInt(entry.property), value);
        int32_t read = 0;
        EXPECT_EQ(filter->GetValue(entry.id, &read), 1);
        EXPECT_EQ(read, value);
    }
}

TEST_F(FilterBaseTest, RealIdsCarryFloatsAsDoubles)
{
    FilterPtr filter = Make(0, 1);
    const IntId ids[] = {{6, "start"}, {7, "end"}, {100, "level"}};
    for (const IntId& entry : ids) {
        SCOPED_TRACE(entry.id);
        // 0.375 is exact in binary, so widening it to double changes nothing and the strict double
        // comparison holds; 0.1f would fail it.
        const float value = 0.375f;
        EXPECT_EQ(filter->SetValue(entry.id, &value), 1);
        EXPECT_DOUBLE_EQ(Framework(filter.get())->GetDouble(entry.property), 0.375);
        float read = 0.0f;
        EXPECT_EQ(filter->GetValue(entry.id, &read), 1);
        EXPECT_FLOAT_EQ(read, value);
    }
}

TEST_F(FilterBaseTest, LevelReadsAsIntegerThroughId3AndAsRealThrough100)
{
    FilterPtr filter = Make(0, 1);
    Framework(filter.get())->Set("level", 2.5);
    int32_t whole = 0;
    float real = 0.0f;
    EXPECT_EQ(filter->GetValue(3, &whole), 1);
    EXPECT_EQ(filter->GetValue(100, &real), 1);
    // The integer read loses the fraction of 2.5, while the property itself keeps it for id 100.
    EXPECT_EQ(whole, 2);
    EXPECT_FLOAT_EQ(real, 2.5f);
}

TEST_F(FilterBaseTest, UnlistedIdsAnswerZeroAndTouchNothing)
{
    FilterPtr filter = Make(0, 1);
    // Compared again after the loop, so a refused write cannot leave a new property behind
    // unnoticed.
    const int count = Framework(filter.get())->GetCount();
    // These are the gaps between the ids of the tests above, plus some beyond either end, one of
    // them negative.
    for (int id : {0, 1, 2, 10, 14, 15, 16, 17, 18, 20, 50, 99, 101, -3}) {
        SCOPED_TRACE(id);
        int32_t out = 12345;
        EXPECT_EQ(filter->GetValue(id, &out), 0);
        EXPECT_EQ(out, 12345);
        EXPECT_EQ(filter->SetValue(id, &out), 0);
    }
    EXPECT_EQ(Framework(filter.get())->GetCount(), count);
    // Id 3 is a listed one, so the 0 can only come from the null pointer.
    EXPECT_EQ(filter->GetValue(3, nullptr), 0);
    EXPECT_EQ(filter->SetValue(3, nullptr), 0);
}

TEST_F(FilterBaseTest, EnableFlagIsTheInverseOfDisable)
{
    FilterPtr filter = Make(0, 1);
    EXPECT_EQ(filter->IsEnabled(), 1);
    EXPECT_EQ(filter->SetEnable(0), 1);
    EXPECT_EQ(Framework(filter.get())->GetInt("disable"), 1);
    EXPECT_EQ(filter->IsEnabled(), 0);
    // Any nonzero value has to count as on: 7 must leave "disable" at 0, just as 1 would.
    EXPECT_EQ(filter->SetEnable(7), 1);
    EXPECT_EQ(Framework(filter.get())->GetInt("disable"), 0);
    EXPECT_EQ(filter->IsEnabled(), 1);
}

TEST_F(FilterBaseTest, SectionRangeOptionAndTimeCodes)
{
    FilterPtr filter = Make(0, 1);
    Framework(filter.get())->SetSection(10, 109);
    Framework(filter.get())->Set("OCLIP_Option", 3);
    int in = -1;
    int out = -1;
    filter->GetSection(&in, &out);
    EXPECT_EQ(in, 10);
    EXPECT_EQ(out, 109);
    EXPECT_EQ(filter->GetClipOption(), 3);
    int min = -1;
    int max = -1;
    filter->GetLevelRange(&min, &max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 100);

    // 25 frames a second: 1 min 2 s 5 frames.
    SVX_MTIME time;
    // 62 seconds at 25 frames make 1550, and the 5 single frames bring the position to 1555.
    time.minutes = 1;
    time.seconds = 2;
    time.frames = 5;
    EXPECT_EQ(filter->GetFramePosAtTime(&time), (60 + 2) * 25 + 5);
    // The failure value is -1 because 0 would be a valid frame position.
    EXPECT_EQ(filter->GetFramePosAtTime(nullptr), -1);
}

TEST_F(FilterBaseTest, EffectClassesOverrideTheLevelRange)
{
    FilterPtr gain = Make(2, 3);
    ASSERT_TRUE(gain);
    // Both start at a value that is not expected back, so the override must write each of them.
    int min = 0;
    int max = 0;
    gain->GetLevelRange(&min, &max);
    EXPECT_EQ(min, -50);
    EXPECT_EQ(max, 24);
}

TEST_F(FilterBaseTest, FactoryAsksTheCatalogueOnlyForListedKinds)
{
    // Here listed means that the factory passes the request on, not that a filter comes out of it.
    struct Case {
        int category;
        int kind;
        bool listed;
    };
    // The pairs sit at the edges of the accepted kinds: 6 is the last for category 0, 194 for
    // category 1 and 4 for category 2. Categories 3 and -1 are refused outright.
    const Case cases[] = {{0, 1, true},   {0, 6, true},    {0, 0, false},  {0, 7, false},
                          {1, 1, true},   {1, 194, true},  {1, 195, false}, {2, 1, true},
                          {2, 4, true},   {2, 5, false},   {3, 1, false},  {-1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << "/" << c.kind);
        // Cleared each round, so the count below belongs to this one call.
        m_catalogue->asked.clear();
        FilterPtr filter = Make(c.category, c.kind);
        EXPECT_EQ(m_catalogue->asked.size(), c.listed ? 1u : 0u);
    }
    EXPECT_TRUE(Make(0, 1));
    EXPECT_TRUE(Make(1, 1));
    EXPECT_FALSE(Make(0, 2)); // the catalogue has no such class
    // The direct video entry does its own range check, with 195 refused just as through category
    // 1.
    EXPECT_FALSE(VXEffect_CreateVideoFilter(0));
    EXPECT_FALSE(VXEffect_CreateVideoFilter(195));
}

TEST_F(FilterBaseTest, WithoutCatalogueNothingIsMade)
{
    // The same pair gives a filter in the tests above, so the empty result comes from the missing
    // catalogue alone.
    m_catalogue.reset();
    EXPECT_FALSE(Make(0, 1));
}

// Calls the owner command a framework filter carries, as the object layer does.
int SendOwnerCommand(CVXMIFilter* framework, int command)
{
    // Both the owner and the function must be present for a call; -1 tells a missing callback from
    // the command's own answers, 0 and 1.
    void* owner = framework->GetData("CBOwnerCMD.Owner");
    auto function = reinterpret_cast<PVX_OWNER_CMD_FUNC>(framework->GetData("CBOwnerCMDFunc"));
    return owner && function ? function(owner, command, nullptr) : -1;
}

TEST_F(FilterBaseTest, EachFilterCarriesItsOwnOwnerCallback)
{
    // Two filters of the same kind share one callback function, so only the owner pointer can tell
    // them apart.
    FilterPtr first = Make(1, 1);
    FilterPtr second = Make(1, 1);
    EXPECT_EQ(Framework(first.get())->GetData("CBOwnerCMD.Owner"), first.get());
    EXPECT_EQ(Framework(second.get())->GetData("CBOwnerCMD.Owner"), second.get());
    EXPECT_EQ(Framework(first.get())->GetData("CBOwnerCMDFunc"),
              reinterpret_cast<void*>(&VXEffect_OwnerCommand));

    first->AddKeyFrame(0);
    first->AddKeyFrame(10);
    second->AddKeyFrame(0);
    second->AddKeyFrame(10);
    // Other commands change nothing; 0 drops that owner's key frames only.
    EXPECT_EQ(SendOwnerCommand(Framework(first.get()), 5), 1);
    EXPECT_EQ(first->HasKeyFrames(), 1);
    EXPECT_EQ(SendOwnerCommand(Framework(first.get()), 0), 1);
    EXPECT_EQ(first->HasKeyFrames(), 0);
    EXPECT_EQ(Framework(first.get())->GetData("ani_kfrm"), nullptr);
    EXPECT_EQ(second->HasKeyFrames(), 1);
    // A null owner is answered with 0, where a handled command gives 1.
    EXPECT_EQ(VXEffect_OwnerCommand(nullptr, 0), 0);
}

TEST_F(FilterBaseTest, AReleasedFilterLeavesNoCallbackOnItsFrameworkFilter)
{
    FilterPtr filter = Make(0, 1);
    // A clip would hold the framework filter on after the engine filter goes.
    CVXMIFilter held(Framework(filter.get())->GetFilterHandle());
    // The framework filter outlives this through held, so the release must clear the owner entry;
    // otherwise a later command would be sent to a destroyed object.
    filter.reset();
    EXPECT_EQ(held.GetData("CBOwnerCMD.Owner"), nullptr);
    EXPECT_EQ(SendOwnerCommand(&held, 0), -1);
}

TEST_F(FilterBaseTest, AFilterWithoutFrameworkFilterAnswersFailureValues)
{
    // As an effect class whose service the framework lacks.
    struct Bare final : CVXIEFilter {
        Bare() : CVXIEFilter(VXEffect_NewFrameworkFilter("no.such.filter", nullptr)) {}
        CVXIFFilter* SplitAt(int) override { return nullptr; }
        CVXIFFilter* Clone() override { return nullptr; }
    } bare;
    EXPECT_EQ(bare.GetFilter(), nullptr);
    int32_t value = 9;
    EXPECT_EQ(bare.GetValue(3, &value), 0);
    EXPECT_EQ(bare.SetValue(3, &value), 0);
    EXPECT_EQ(bare.SetEnable(1), 0);
    EXPECT_EQ(bare.IsEnabled(), 0);
    // Starting at -1 shows that the section is really written as 0 to 0 and not just left alone.
    int in = -1;
    int out = -1;
    bare.GetSection(&in, &out);
    EXPECT_EQ(in, 0);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(VXEffect_CreateKeyFrameList(&bare), 0);
    EXPECT_EQ(VXEffect_CreateKeyFrameList(nullptr), 0);
    // Nothing to compare here: the calls pass by returning, with neither a source filter nor a
    // target.
    bare.SplitInto(nullptr, 3);
    bare.CopyInto(nullptr);
}

} // namespace
} // namespace vxtest
