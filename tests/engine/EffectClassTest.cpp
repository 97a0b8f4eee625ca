// The effect classes the engine makes: every kind's class on its service, the
// catalogues the engine installs, and what every class shares (unknown ids,
// split, clone, owner properties, key-frame lists, the owner command).
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "EffectTestSupport.h"
#include "VXIEG.h"
#include "VXTransitionCatalogue.h"
#include "VXVEffectTransition.h"

namespace vxtest {
namespace {

// Adds nothing to the engine fixture. It gives the plain tests below their suite name and is the
// base that the parameterised fixture extends.
class EffectClassTest : public EffectEngineTest {};

// One category number as Make takes it, with the table of its kinds. The span only views the
// table, so the table has to outlive it.
struct Category {
    int category;
    std::span<const KindRow> kinds;
};

TEST_F(EffectClassTest, EveryKindMakesItsClassOnItsService)
{
    const Category categories[] = {{0, kColourKinds}, {1, kVideoKinds}, {2, kAudioKinds}};
    for (const Category& c : categories) {
        EXPECT_EQ(Make(c.category, 0), nullptr) << c.category;
        // Kinds are expected to run from 1 to the table's size, so 0, one past the end and a
        // negative number must all give null. With 194 video rows this line asks for kind 195.
        EXPECT_EQ(Make(c.category, int(c.kinds.size()) + 1), nullptr) << c.category;
        EXPECT_EQ(Make(c.category, -1), nullptr) << c.category;
        for (const KindRow& row : c.kinds) {
            SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(row.kind));
            FilterPtr filter = Make(c.category, row.kind);
            ASSERT_TRUE(filter);
            EXPECT_EQ(ClassName(*filter), row.className);
            ASSERT_NE(Framework(filter.get()), nullptr);
            EXPECT_STREQ(Framework(filter.get())->Get("mlt_service"), row.service);
            // The framework filter carries a plain pointer back to the effect object that owns it.
            // Split and clone have to set it anew, which the tests further down check.
            EXPECT_EQ(Framework(filter.get())->GetData("CBOwnerCMD.Owner"), filter.get());
        }
    }
    // The categories stop at 2, so an otherwise valid kind number in category 3 gives null too.
    EXPECT_EQ(Make(3, 1), nullptr);
    // Two calls, two objects with a framework filter each.
    FilterPtr a = Make(1, 194);
    FilterPtr b = Make(1, 194);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(Framework(a.get())->GetFilterHandle(), Framework(b.get())->GetFilterHandle());
}

// The effects module serves its lists whole: a list is either all its own
// services or (not landed yet) all stand-ins.
TEST_F(EffectClassTest, WithTheEffectsModuleEveryServiceIsItsOwn)
{
    int landed = 0;
    for (std::span<const KindRow> table : {std::span<const KindRow>(kColourKinds), std::span<const KindRow>(kVideoKinds),
                                           std::span<const KindRow>(kTransFilterKinds),
                                           std::span<const KindRow>(kTransitionKinds)}) {
        const bool transFilters = table.data() == kTransFilterKinds.data();
        int real = 0;
        for (const KindRow& row : table)
            real += (transFilters ? IsTransFilterStandIn(row.service) : IsStandIn(row.service)) ? 0 : 1;
        // A table without one real service has not landed and is passed over. One with only some
        // real services goes on and fails: 37 real out of 38 transitions is not 0, and is not the
        // 38 expected below.
        if (real == 0)
            continue;
        ++landed;
        EXPECT_EQ(real, static_cast<int>(table.size())) << table.front().service;
    }
    // If every table was passed over, nothing was compared, so the test reports a skip and not a
    // pass.
    if (landed == 0)
        GTEST_SKIP() << "the effects module has not landed: every service is a stand-in";
}

// Every colour, video, transition-filter and transition kind's service is
// one the effects module registers and can make: none is a stand-in of the
// tests, and the repository makes each under its own name. (The audio kinds'
// services come from the core modules.)
TEST_F(EffectClassTest, TheEffectsModuleServesEveryKindsService)
{
    // The profile belongs to the preview controller and is only borrowed here for the factory
    // calls, so the test does not close it.
    mlt_profile profile = Controller()->GetPreviewProfile()->GetHandle();
    struct Table {
        const char* what;
        std::span<const KindRow> kinds;
        // The expected number of rows, written out by hand. The loop checks only rows that are
        // present, so without this number a row lost from a table would go unnoticed.
        size_t count;
    };
    const Table tables[] = {{"colour", kColourKinds, 6},
                            {"video", kVideoKinds, 194},
                            {"transition filter", kTransFilterKinds, 35},
                            {"transition", kTransitionKinds, 38}};
    for (const Table& t : tables) {
        EXPECT_EQ(t.kinds.size(), t.count) << t.what;
        const bool transFilters = t.kinds.data() == kTransFilterKinds.data();
        const bool transitions = t.kinds.data() == kTransitionKinds.data();
        for (const KindRow& row : t.kinds) {
            SCOPED_TRACE(std::string(t.what) + " " + std::to_string(row.kind) + " " + row.service);
            EXPECT_FALSE(transFilters ? IsTransFilterStandIn(row.service) : IsStandIn(row.service));
            std::string service;
            bool made = false;
            // Records whether the factory gave an object and under which service name. Null
            // properties leave made false and the name empty, so a failed creation shows up in the
            // checks after the branches. The name is copied into a string because the object that
            // holds it is closed before the comparison.
            auto name = [&](mlt_properties properties) {
                made = properties != nullptr;
                const char* id = properties ? mlt_properties_get(properties, "mlt_service") : nullptr;
                service = id ? id : "";
            };
            // Each sort of service has its own factory call and its own close. In all three
            // branches name runs before the close, while the properties can still be read.
            if (transFilters) {
                mlt_transfilter filter = mlt_factory_transfilter(profile, row.service, nullptr);
                name(filter ? MLT_TRANSFILTER_PROPERTIES(filter) : nullptr);
                mlt_transfilter_close(filter);
            } else if (transitions) {
                mlt_transition transition = mlt_factory_transition(profile, row.service, nullptr);
                name(transition ? MLT_TRANSITION_PROPERTIES(transition) : nullptr);
                mlt_transition_close(transition);
            } else {
                mlt_filter filter = mlt_factory_filter(profile, row.service, nullptr);
                name(filter ? MLT_FILTER_PROPERTIES(filter) : nullptr);
                mlt_filter_close(filter);
            }
            EXPECT_TRUE(made);
            // Creation alone is not enough: the object must also carry the row's own service name.
            EXPECT_EQ(service, row.service);
        }
    }
}

// An effect over a 100..199 section of a 300-frame clip with keys at frames
// 0 and 150 of its key-frame list.
struct Keyed {
    int category;
    int kind;
};

// Joins the engine fixture with a category and kind parameter, so every TEST_P of this suite runs
// once for each pair in the instantiation below.
class EffectBaseCaseTest : public EffectClassTest, public ::testing::WithParamInterface<Keyed> {
protected:
    FilterPtr MakeKeyed()
    {
        FilterPtr filter = Make(GetParam().category, GetParam().kind);
        CVXMIFilter* framework = Framework(filter.get());
        framework->Set("OCLIP_Len", 300);
        framework->SetSection(100, 199);
        // The key-frame list is reached through CVXIEFilter, so the interface pointer is cast
        // down. The cast is unchecked and relies on the classes listed in the instantiation
        // deriving from it.
        auto* engine = static_cast<CVXIEFilter*>(filter.get());
        EXPECT_EQ(VXEffect_CreateKeyFrameList(engine), 1);
        engine->GetKeyFrameList()->AddObject("vxtest.value", 1.0f);
        // The position counts from the start of the section: 50 in a section starting at 100 is
        // frame 150 of the clip. With the list's own key at frame 0 that makes two keys.
        EXPECT_GE(engine->GetKeyFrameList()->AddKeyFrame(50), 0);
        return filter;
    }
};

TEST_P(EffectBaseCaseTest, UnknownIdsAnswerZeroAndTouchNothing)
{
    FilterPtr filter = Make(GetParam().category, GetParam().kind);
    const int count = Framework(filter.get())->GetCount();
    // A recognisable pattern: if a refused GetValue wrote to the buffer, the comparison after the
    // loop would fail.
    int32_t buffer = 0x5a5a5a5a;
    for (int id : {-1, 2, 57, 99, 130}) {
        EXPECT_EQ(filter->GetValue(id, &buffer), 0) << id;
        EXPECT_EQ(filter->SetValue(id, &buffer), 0) << id;
    }
    EXPECT_EQ(buffer, 0x5a5a5a5a);
    // The property count is the same as before, so a refused SetValue left no new property behind
    // on the framework filter.
    EXPECT_EQ(Framework(filter.get())->GetCount(), count);
    EXPECT_EQ(filter->GetValue(3, nullptr), 0);
}

TEST_P(EffectBaseCaseTest, SplitAndCloneCarrySectionKeysAndTheirOwnOwner)
{
    FilterPtr filter = MakeKeyed();
    const std::vector<int> keys = KeyPositions(filter.get());
    ASSERT_EQ(keys.size(), 2u);

    // The split position counts from the section start and the caller owns the returned tail.
    // Splitting 100..199 at 10 leaves 100..109, ten frames, in the filter and gives 110..199,
    // ninety frames, to the tail.
    FilterPtr tail(filter->SplitAt(10));
    ASSERT_TRUE(tail);
    EXPECT_EQ(ClassName(*tail), ClassName(*filter));
    int in = 0;
    int out = 0;
    filter->GetSection(&in, &out);
    EXPECT_EQ(in, 100);
    EXPECT_EQ(out, 109);
    tail->GetSection(&in, &out);
    EXPECT_EQ(in, 110);
    EXPECT_EQ(out, 199);
    // Both halves keep the complete list, not just the keys inside their own section: the head
    // still has the key at 150 although it now ends at 109.
    EXPECT_EQ(KeyPositions(tail.get()), keys);
    EXPECT_EQ(KeyPositions(filter.get()), keys);
    // A back pointer carried over with the other properties would still name the first filter. The
    // tail's must name the tail.
    EXPECT_EQ(Framework(tail.get())->GetData("CBOwnerCMD.Owner"), tail.get());

    FilterPtr copy(tail->Clone());
    ASSERT_TRUE(copy);
    copy->GetSection(&in, &out);
    EXPECT_EQ(in, 110);
    EXPECT_EQ(out, 199);
    EXPECT_EQ(KeyPositions(copy.get()), keys);
    EXPECT_EQ(Framework(copy.get())->GetData("CBOwnerCMD.Owner"), copy.get());
    // Copies, not shared lists.
    EXPECT_NE(Framework(copy.get())->GetData("ani_kfrm"), Framework(tail.get())->GetData("ani_kfrm"));
}

// A split's halves and a copy keep the filter's enable flag: a disabled
// filter on a split or copied clip stays disabled.
TEST_P(EffectBaseCaseTest, SplitAndCloneKeepTheEnableFlag)
{
    for (int enabled : {0, 1}) {
        SCOPED_TRACE(enabled);
        FilterPtr filter = MakeKeyed();
        filter->SetEnable(enabled);
        FilterPtr tail(filter->SplitAt(10));
        ASSERT_TRUE(tail);
        // The copy is taken from the tail, not from the first filter, so the flag has to survive a
        // split followed by a clone.
        FilterPtr copy(tail->Clone());
        ASSERT_TRUE(copy);
        for (CVXIFFilter* f : {filter.get(), tail.get(), copy.get()}) {
            EXPECT_EQ(f->IsEnabled(), enabled);
            EXPECT_EQ(Framework(f)->GetInt("disable"), enabled ? 0 : 1);
        }
    }
}

TEST_P(EffectBaseCaseTest, KeyFrameListsGoWhenOneKeyIsLeftAndOnlyOnCommandZero)
{
    FilterPtr filter = MakeKeyed();
    // The owner command is a function pointer stored as a data property. It is called with the
    // owner object and a command number, so it has to be cast back to this exact signature.
    auto command = reinterpret_cast<int (*)(void*, int, ...)>(Framework(filter.get())->GetData("CBOwnerCMDFunc"));
    ASSERT_NE(command, nullptr);
    // Command 1 is answered with 1 as well but leaves the list in place. Only command 0 drops it,
    // both from the effect and from the framework filter's data.
    EXPECT_EQ(command(filter.get(), 1), 1);
    EXPECT_EQ(filter->HasKeyFrames(), 1);
    EXPECT_EQ(command(filter.get(), 0), 1);
    EXPECT_EQ(filter->HasKeyFrames(), 0);
    EXPECT_EQ(Framework(filter.get())->GetData("ani_kfrm"), nullptr);

    filter = MakeKeyed();
    // Index 1 is the key at frame 150. Deleting it leaves only the key at frame 0, and a list with
    // a single key is dropped as a whole.
    filter->DeleteKeyFrame(1);
    EXPECT_EQ(filter->HasKeyFrames(), 0);
    EXPECT_EQ(Framework(filter.get())->GetData("ani_kfrm"), nullptr);

    // Key values without a list.
    int32_t value = 7;
    EXPECT_EQ(filter->SetKeyFrameValue(3, 0, &value), 0);
    EXPECT_EQ(filter->GetKeyFrameValue(3, 0, &value), 0);
    EXPECT_EQ(value, 7);
}

// A colour, an audio and a video class.
INSTANTIATE_TEST_SUITE_P(Classes, EffectBaseCaseTest,
                         ::testing::Values(Keyed{0, 1}, Keyed{2, 3}, Keyed{1, 194}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ within the suite. The pair 2 and 3 becomes category2kind3.
                             return "category" + std::to_string(info.param.category) + "kind" +
                                    std::to_string(info.param.kind);
                         });

TEST_F(EffectClassTest, AKeyThePositionRefusesWritesNoValues)
{
    // Gain: the first key frame of a section starting at 100 lands behind the
    // list's own key at frame 0, so index -1 would name that key.
    FilterPtr gain = Make(2, 3);
    CVXMIFilter* framework = Framework(gain.get());
    framework->Set("OCLIP_Len", 300);
    framework->SetSection(100, 199);
    const int32_t five = 5;
    const int32_t nine = 9;
    ASSERT_EQ(gain->SetValue(3, &five), 1);
    // Position 0 is clip frame 100, so the new key gets index 0 and the list's own key at frame 0
    // is reached as index -1. The 5 set earlier stays on that own key, while the 9 goes to frame
    // 100.
    gain->AddKeyFrame(0);
    ASSERT_EQ(gain->SetKeyFrameValue(3, 0, &nine), 1);
    CVXMIAniKeyFrame* list = static_cast<CVXIEFilter*>(gain.get())->GetKeyFrameList();
    ASSERT_NE(list, nullptr);
    const int count = list->GetTotalCount();
    int32_t before = 0;
    list->GetKeyFrameValue("level", -1, &before);
    EXPECT_EQ(before, 5);

    gain->AddKeyFrame(250); // frame 350 of a 300-frame clip
    EXPECT_EQ(list->GetTotalCount(), count);
    int32_t after = 0;
    // Had the refused key's index of -1 been used for writing, the value at frame 0 would have
    // changed from 5.
    list->GetKeyFrameValue("level", -1, &after);
    EXPECT_EQ(after, 5);
}

TEST(EngineCatalogueTest, TheEngineInstallsItsCataloguesWhileLoaded)
{
    // The last argument 0 keeps a driver already chosen in the environment. Otherwise the dummy
    // driver lets the engine load on a machine without sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    MltEnvironment::Start();
    RegisterEngineStandIns();
    PreviewHost host;
    ASSERT_NE(VXIEG_Load(host.GetHostCallback()), nullptr);
    // A service the repository lacks leaves an object that answers nothing.
    if (!mlt_properties_get_data(mlt_repository_filters(mlt_factory_repository()), "VXGLVF.grayscale", nullptr)) {
        // This has to run before the effect services are registered below, since afterwards the
        // repository would have the service. The object still exists and can be split, but it has
        // no framework filter and leaves the caller's value alone.
        FilterPtr gray(VXEffect_CreateFilter(0, 2));
        ASSERT_TRUE(gray);
        EXPECT_EQ(Framework(gray.get()), nullptr);
        int32_t value = 4;
        EXPECT_EQ(gray->SetValue(9, &value), 0);
        EXPECT_EQ(gray->GetValue(9, &value), 0);
        EXPECT_EQ(value, 4);
        FilterPtr copy(gray->SplitAt(1));
        EXPECT_TRUE(copy);
    }
    RegisterEffectStandIns();
    FilterPtr sepia(VXEffect_CreateFilter(0, 1));
    std::unique_ptr<CVXIFTransition> fade(VXEffect_CreateTransition(1));
    std::unique_ptr<CVXIFTransFilter> fadeFilter(VXEffect_CreateTransFilter(1));
    EXPECT_TRUE(sepia);
    EXPECT_TRUE(fade);
    EXPECT_TRUE(fadeFilter);
    // The three objects go before the engine is unloaded, so none of them outlives what it was
    // made from.
    sepia.reset();
    fade.reset();
    fadeFilter.reset();
    VXIEG_Unload();
    vxmlcore_factory_init(nullptr);
    // The same three calls that made objects while the engine was loaded now answer null.
    EXPECT_EQ(VXEffect_CreateFilter(0, 1), nullptr);
    EXPECT_EQ(VXEffect_CreateTransition(1), nullptr);
    EXPECT_EQ(VXEffect_CreateTransFilter(1), nullptr);
}

} // namespace
} // namespace vxtest
