/*
 * Checks filters, transitions and transition filters: their sections, the key-frame list a filter
 * carries, owner commands and shared handles. A filter reaches its key-frame list only through a
 * table of functions, so the fixture swaps in a table that records the calls. The transition tests
 * watch reference counts to see who holds a service. The last suite runs one retiming test over
 * both transition classes.
 */
#include <algorithm>
#include <memory>

#include "ObjectLayerTest.h"
#include "VXMIFilter.h"
#include "VXMITransFilter.h"
#include "VXMITransition.h"

namespace {

// Exposes the protected owner command.
class OwnedFilter : public CVXMIFilter {
public:
    using CVXMIFilter::CVXMIFilter;
    using CVXMIFilter::SendOwnerCmd;
};

// Records what a filter asks of the key-frame list it carries.
struct KeyFrameListDouble {
    // -1 appears in no test section, so a call that was never made stays visible.
    int setIn = -1;
    int setOut = -1;
    int adjusted[5] = {-1, -1, -1, -1, -1};

    // Static with an untyped list pointer, to match the function table. The pointer is the one
    // stored in the filter's "ani_kfrm" property.
    static void SetSection(void* list, int in, int out)
    {
        auto* self = static_cast<KeyFrameListDouble*>(list);
        self->setIn = in;
        self->setOut = out;
    }
    static void AdjustSection(void* list, int in, int out, int recompute, int clipLength, int speedPercent)
    {
        auto* self = static_cast<KeyFrameListDouble*>(list);
        const int values[5] = {in, out, recompute, clipLength, speedPercent};
        std::copy(values, values + 5, self->adjusted);
    }
};

// The filter class is handed the address of this table, so it has to outlive the tests that use
// it.
constexpr SVX_KEYFRM_SECTION_OPS kDoubleOps = {&KeyFrameListDouble::SetSection, &KeyFrameListDouble::AdjustSection};

// The key-frame list is replaced by the double for each test.
class FilterTest : public vxtest::ObjectLayerTest {
protected:
    void SetUp() override
    {
        ObjectLayerTest::SetUp();
        // The table belongs to the class, not to one filter. The earlier one comes back from the
        // call and is restored in TearDown, so other tests do not end up with the double.
        m_listOps = CVXMIFilter::SetKeyFrameSectionOps(&kDoubleOps);
    }
    void TearDown() override { CVXMIFilter::SetKeyFrameSectionOps(m_listOps); }

    const SVX_KEYFRM_SECTION_OPS* m_listOps = nullptr;
};

TEST_F(FilterTest, SetSectionWithoutKeyFramesOnlySetsTheSection)
{
    CVXMIFilter filter(m_profile.get(), "brightness");
    filter.SetSection(CVXSection(10, 40));
    CVXSection section;
    filter.GetSection(section);
    EXPECT_EQ(section.in, 10);
    EXPECT_EQ(section.out, 40);
    // Both ends count: 40 - 10 + 1 = 31.
    EXPECT_EQ(filter.GetLength(), 31);
}

TEST_F(FilterTest, SectionChangesMoveTheKeyFrameList)
{
    KeyFrameListDouble list;
    CVXMIFilter filter(m_profile.get(), "brightness");
    // The cast makes this a pointer property. The list is declared before the filter, so it is
    // still alive when the filter goes.
    filter.Set("ani_kfrm", static_cast<void*>(&list));
    filter.SetSection(5, 25);
    EXPECT_EQ(list.setIn, 5);
    EXPECT_EQ(list.setOut, 25);

    // One call does three things: it sets the section, stores clip length and speed, and passes
    // all five numbers to the list unchanged.
    filter.AdjustSection(2, 12, 1, 100, 200);
    EXPECT_EQ(filter.GetClipLength(), 100);
    EXPECT_EQ(filter.GetSpeed(), 200);
    int in = 0;
    int out = 0;
    filter.GetSection(in, out);
    EXPECT_EQ(in, 2);
    EXPECT_EQ(out, 12);
    const int expected[5] = {2, 12, 1, 100, 200};
    EXPECT_TRUE(std::equal(expected, expected + 5, list.adjusted));
}

int s_ownerCalls = 0;
int OwnerCommand(void* owner, int command, ...)
{
    // Counting the calls shows whether the function was reached, whatever it returns.
    ++s_ownerCalls;
    return owner && command == 4 ? 1 : 0;
}

TEST_F(FilterTest, OwnerCommandsNeedBothOwnerAndFunction)
{
    OwnedFilter filter(m_profile.get(), "brightness");
    // Only its address matters, as an owner that is not null.
    int owner = 0;
    s_ownerCalls = 0;
    filter.Set("CBOwnerCMD.Owner", static_cast<void*>(&owner));
    // With an owner but no function there is nothing to call, so the command is dropped.
    filter.SendOwnerCmd(4);
    EXPECT_EQ(s_ownerCalls, 0);
    filter.Set("CBOwnerCMDFunc", reinterpret_cast<void*>(&OwnerCommand));
    filter.SendOwnerCmd(4);
    EXPECT_EQ(s_ownerCalls, 1);
}

TEST_F(FilterTest, RangeAndEmptyFilters)
{
    // A filter made without a name still has a service of its own, unlike one whose name is not
    // found.
    CVXMIFilter filter;
    ASSERT_NE(filter.GetFilterHandle(), nullptr);
    filter.SetRange(-10, 10);
    EXPECT_EQ(filter.GetInt("min"), -10);
    EXPECT_EQ(filter.GetInt("max"), 10);

    CVXMIFilter unknown(m_profile.get(), "vxtest.no.such.filter");
    EXPECT_EQ(unknown.GetFilterHandle(), nullptr);
    // Without a service the section is dropped and the length is 0, not 2 - 1 + 1 = 2.
    unknown.SetSection(1, 2);
    EXPECT_EQ(unknown.GetLength(), 0);
}

TEST_F(FilterTest, ATransitionHoldsOnlyAServiceOfItsKind)
{
    CVXMIFilter filter(m_profile.get(), "brightness");
    // The service is a filter, so the transition takes no handle and stays empty.
    CVXMITransition overFilter(&filter);
    EXPECT_EQ(overFilter.GetTransitionHandle(), nullptr);

    CVXMITransition original(m_profile.get(), "mix", nullptr);
    ASSERT_NE(original.GetTransitionHandle(), nullptr);
    const int before = mlt_properties_ref_count(original.GetPropertyHandle());
    {
        CVXMITransition shared(&original);
        EXPECT_EQ(shared.GetTransitionHandle(), original.GetTransitionHandle());
        // Sharing adds one reference, and the end of the block takes it back.
        EXPECT_EQ(mlt_properties_ref_count(original.GetPropertyHandle()), before + 1);
    }
    EXPECT_EQ(mlt_properties_ref_count(original.GetPropertyHandle()), before);

    CVXMITransition later(&filter);
    later.SetService(&original);
    EXPECT_EQ(later.GetTransitionHandle(), original.GetTransitionHandle());
    // Setting the same service again must not add up: the count stays at one more than before.
    later.SetService(&original);
    EXPECT_EQ(mlt_properties_ref_count(original.GetPropertyHandle()), before + 1);
    // Both wrappers hold one handle, so tracks set through one are read through the other.
    later.SetTracks(1, 2);
    EXPECT_EQ(original.GetATrack(), 1);
    EXPECT_EQ(original.GetBTrack(), 2);
}

TEST_F(FilterTest, ATransitionFilterIsAServiceOfType12)
{
    CVXMITransFilter mix(m_profile.get(), "VXTEST.Mix", nullptr);
    ASSERT_NE(mix.GetTransFilterHandle(), nullptr);
    EXPECT_EQ(mix.GetType(), 12);
    CVXMITransFilter shared(&mix);
    EXPECT_EQ(shared.GetTransFilterHandle(), mix.GetTransFilterHandle());
    // The check works both ways: a transition refuses a transition filter, and a transition filter
    // refuses a transition.
    CVXMITransition asTransition(&mix);
    EXPECT_EQ(asTransition.GetTransitionHandle(), nullptr);
    CVXMITransition transition(m_profile.get(), "mix", nullptr);
    CVXMITransFilter overTransition(&transition);
    EXPECT_EQ(overTransition.GetTransFilterHandle(), nullptr);
    CVXMITransFilter unknown(m_profile.get(), "vxtest.no.such.transfilter", nullptr);
    EXPECT_EQ(unknown.GetTransFilterHandle(), nullptr);
}

template <typename T>
class RetimedSectionTest : public FilterTest {};

// Each maker hides the class and service name, so the typed test can build either kind with the
// same call.
struct TransitionMaker {
    static std::unique_ptr<CVXMITransition> Make(CVXMIProfile* p)
    {
        return std::make_unique<CVXMITransition>(p, "mix", nullptr);
    }
};
struct TransFilterMaker {
    static std::unique_ptr<CVXMITransFilter> Make(CVXMIProfile* p)
    {
        return std::make_unique<CVXMITransFilter>(p, "VXTEST.Mix", nullptr);
    }
};

using Makers = ::testing::Types<TransitionMaker, TransFilterMaker>;
// The list goes in by its alias, because a comma between the types would split the macro's
// arguments.
TYPED_TEST_SUITE(RetimedSectionTest, Makers);

TYPED_TEST(RetimedSectionTest, ReCalcDurationRetimesTheSection)
{
    // The fixture is a template here, so its members are only found through "this".
    auto service = TypeParam::Make(this->m_profile.get());
    service->SetSection(25, 50);
    // Going from rate 25 to 30 scales both ends by 30 / 25: 25 becomes 30 and 50 becomes 60. The
    // length is then 60 - 30 + 1 = 31.
    service->ReCalcDuration(25, 30);
    ST_SECTION section;
    service->GetSection(section);
    EXPECT_EQ(section.in, 30);
    EXPECT_EQ(section.out, 60);
    EXPECT_EQ(service->GetLength(), 31);
    // Equal rates still set the (unchanged) section.
    service->ReCalcDuration(30, 30);
    service->GetSection(section);
    EXPECT_EQ(section.in, 30);
    EXPECT_EQ(section.out, 60);
}

} // namespace
