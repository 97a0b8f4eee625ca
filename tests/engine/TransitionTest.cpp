/*
 * Checks that transitions and transition filters map small integer value ids onto named properties
 * of a framework object, keep a section of frames and rescale it when the frame rate changes. The
 * units own their framework objects, which the fixture builds on the test profile. Both types are
 * also driven through their common base, so one loop holds them to the same rules, including doing
 * nothing when no framework object exists. The last test registers a catalogue with the effect
 * factories, which check the kind first and then let the catalogue build the unit.
 */
#include <memory>
#include <string>

#include "ModelTestSupport.h"
#include "VXIETransFilter.h"
#include "VXIETransition.h"
#include "VXTransitionCatalogue.h"

namespace {

class TransitionTest : public vxtest::ModelTest {
protected:
    std::unique_ptr<CVXIETransition> Transition(const char* service = "luma")
    {
        return std::make_unique<CVXIETransition>(
            std::make_unique<CVXMITransition>(m_profile.get(), service, nullptr));
    }
    std::unique_ptr<CVXIETransFilter> TransFilter(const char* service = "VXTEST.Mix")
    {
        return std::make_unique<CVXIETransFilter>(
            std::make_unique<CVXMITransFilter>(m_profile.get(), service, nullptr));
    }
};

TEST_F(TransitionTest, TransitionValuesAreItsIntProperties)
{
    auto transition = Transition();
    ASSERT_NE(transition->GetTransition(), nullptr);
    const char* names[] = {"reverse", "direction.type", "Horizontal.Intensity", "Vertical.Intensity", "UV.Wrap"};
    for (int id = 0; id < 5; ++id) {
        const int value = 10 + id;
        EXPECT_EQ(transition->SetValue(id, &value), 1) << id;
        // Reading the framework property by name catches two swapped ids, which a round trip
        // through SetValue and GetValue would hide.
        EXPECT_EQ(transition->GetTransition()->GetInt(names[id]), value) << names[id];
        int out = -1;
        EXPECT_EQ(transition->GetValue(id, &out), 1);
        EXPECT_EQ(out, value);
    }
    // Ids outside 0-4 answer 0 and write nothing; so do missing pointers.
    const int count = transition->GetTransition()->GetCount();
    int untouched = 77;
    for (int id : {-1, 5}) {
        EXPECT_EQ(transition->SetValue(id, &untouched), 0);
        EXPECT_EQ(transition->GetValue(id, &untouched), 0);
    }
    EXPECT_EQ(untouched, 77);
    EXPECT_EQ(transition->GetTransition()->GetCount(), count);
    EXPECT_EQ(transition->GetValue(0, nullptr), 0);
    EXPECT_EQ(transition->SetValue(0, nullptr), 0);
}

TEST_F(TransitionTest, TransitionFilterHasTheTypeAndTheSide)
{
    auto filter = TransFilter();
    ASSERT_NE(filter->GetTransFilter(), nullptr);
    const int variant = 3;
    EXPECT_EQ(filter->SetValue(0, &variant), 1);
    EXPECT_EQ(filter->GetTransFilter()->GetInt("type"), 3);
    int out = 0;
    EXPECT_EQ(filter->GetValue(0, &out), 1);
    EXPECT_EQ(out, 3);
    const int side = 2;
    EXPECT_EQ(filter->SetValue(1, &side), 1);
    EXPECT_EQ(filter->GetTransFilter()->GetInt("side"), 2);
    EXPECT_EQ(filter->GetValue(1, &out), 1);
    EXPECT_EQ(out, 2);
    EXPECT_EQ(filter->SetValue(2, &variant), 0);
    EXPECT_EQ(filter->GetValue(2, &out), 0);
}

TEST_F(TransitionTest, SectionsAndTheirRetiming)
{
    struct Case {
        int in;
        int out;
        double from;
        double to;
        int newIn;
        int newOut;
    };
    // The expected frames match each end times to / from, rounded to the nearest frame: 49 * 30 /
    // 25 = 58.8 gives 59 and 1 * 25 / 30 = 0.83 gives 1, where truncating would give 58 and 0.
    const Case cases[] = {
        {0, 49, 25.0, 30.0, 0, 59},
        {10, 49, 25.0, 30.0, 12, 59},
        {1, 1, 30.0, 25.0, 1, 1},
        {0, 59, 30000.0 / 1001, 25.0, 0, 49},
    };
    auto transition = Transition();
    auto filter = TransFilter();
    for (CVXIFFeatureUnit* unit : {static_cast<CVXIFFeatureUnit*>(transition.get()),
                                   static_cast<CVXIFFeatureUnit*>(filter.get())}) {
        for (const Case& c : cases) {
            unit->SetSection(c.in, c.out);
            int in = -1;
            int out = -1;
            unit->GetSection(&in, &out);
            EXPECT_EQ(in, c.in);
            EXPECT_EQ(out, c.out);
            // Both ends belong to the section: 10..49 is 49 - 10 + 1 = 40 frames.
            EXPECT_EQ(unit->GetLength(), c.out - c.in + 1);
            unit->ReCalcDuration(c.from, c.to);
            unit->GetSection(&in, &out);
            EXPECT_EQ(in, c.newIn) << c.in << ".." << c.out << " at " << c.to;
            EXPECT_EQ(out, c.newOut) << c.in << ".." << c.out << " at " << c.to;
        }
        unit->GetSection(nullptr, nullptr);
    }
}

TEST_F(TransitionTest, WithoutFrameworkObjectEverythingIsANoOp)
{
    // Four ways to lack a framework object: two service names that do not exist, a null pointer
    // handed over, and construction by name alone with no engine.
    auto transition = Transition("vxtest.no.such.transition");
    auto filter = TransFilter("vxtest.no.such.filter");
    CVXIETransition empty(std::unique_ptr<CVXMITransition>{});
    CVXIETransition withoutEngine("luma");
    for (CVXIFFeatureUnit* unit : {static_cast<CVXIFFeatureUnit*>(transition.get()),
                                   static_cast<CVXIFFeatureUnit*>(filter.get()),
                                   static_cast<CVXIFFeatureUnit*>(&empty),
                                   static_cast<CVXIFFeatureUnit*>(&withoutEngine)}) {
        const int value = 1;
        int out = 5;
        int in = 5;
        EXPECT_EQ(unit->SetValue(0, &value), 0);
        EXPECT_EQ(unit->GetValue(0, &out), 0);
        unit->SetSection(1, 2);
        unit->GetSection(&in, &out);
        // The 5s survive, so no section comes back even after SetSection(1, 2); GetLength answers
        // 0 and does not derive a length from the ends.
        EXPECT_EQ(in, 5);
        EXPECT_EQ(out, 5);
        EXPECT_EQ(unit->GetLength(), 0);
        unit->ReCalcDuration(25.0, 30.0);
        unit->Refresh(); // no engine: nothing to refresh
    }
}

// What the effect catalogue installs: every kind on one test service.
class OneServiceCatalogue : public CVXTransitionCatalogue {
public:
    explicit OneServiceCatalogue(CVXMIProfile* profile) : m_pProfile(profile) {}
    CVXIFTransition* CreateTransition(int kind) override
    {
        auto* transition =
            new CVXIETransition(std::make_unique<CVXMITransition>(m_pProfile, "luma", nullptr));
        // Stores the kind under id 1, direction.type, where the test can read back which kind
        // reached the catalogue; the caller owns the returned object.
        transition->SetValue(1, &kind);
        return transition;
    }
    CVXIFTransFilter* CreateTransFilter(int kind) override
    {
        auto* filter = new CVXIETransFilter(std::make_unique<CVXMITransFilter>(m_pProfile, "VXTEST.Mix", nullptr));
        filter->SetValue(0, &kind);
        return filter;
    }

private:
    // Borrowed from the fixture, so the profile has to outlive the catalogue.
    CVXMIProfile* m_pProfile;
};

TEST_F(TransitionTest, FactoriesAskTheCatalogueForKnownKindsOnly)
{
    EXPECT_EQ(VXEffect_CreateTransition(1), nullptr); // no catalogue yet
    OneServiceCatalogue catalogue(m_profile.get());
    EXPECT_EQ(VXEffect_SetTransitionCatalogue(&catalogue), nullptr);
    struct Case {
        int kind;
        bool transition;
        bool transFilter;
    };
    // Both factories refuse 0 and 39, while filters stop after 35 and transitions still accept 38.
    // This catalogue would build any kind, so a null result comes from the factory's own check of
    // the kind.
    const Case cases[] = {{-1, false, false}, {0, false, false}, {1, true, true},  {35, true, true},
                          {36, true, false},  {38, true, false}, {39, false, false}};
    for (const Case& c : cases) {
        std::unique_ptr<CVXIFTransition> transition(VXEffect_CreateTransition(c.kind));
        std::unique_ptr<CVXIFTransFilter> filter(VXEffect_CreateTransFilter(c.kind));
        EXPECT_EQ(transition != nullptr, c.transition) << c.kind;
        EXPECT_EQ(filter != nullptr, c.transFilter) << c.kind;
        int value = 0;
        if (transition) {
            EXPECT_EQ(transition->GetValue(1, &value), 1);
            EXPECT_EQ(value, c.kind);
        }
    }
    // Setting a catalogue answers the one it replaces. The catalogue is a local object, so it has
    // to be taken out before the test ends, or the factories would be left with a dangling
    // pointer.
    EXPECT_EQ(VXEffect_SetTransitionCatalogue(nullptr), &catalogue);
}

} // namespace
