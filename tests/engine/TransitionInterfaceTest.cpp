/*
 * Drives the engine's public interface through the whole life of a transition or transition
 * filter: creation, planting on tracks, changes of section and order, removal and release. The
 * fixture swaps in a catalogue that builds stock objects, so what is checked is the engine's
 * bookkeeping and return values and not the picture an effect makes. Results are read back from
 * the MLT tractor and play list underneath, not only from the interface's answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "InterfaceTestSupport.h"
#include "ModelTestSupport.h"
#include "VXIETransFilter.h"
#include "VXIETransition.h"
#include "VXIFObject.h"
#include "VXTransitionCatalogue.h"

namespace {

using vxtest::Handle;
using vxtest::Planted;

// Every kind on a stock transition and the test module's transition filter,
// made on the engine's preview profile as the effect classes are.
class TestCatalogue : public CVXTransitionCatalogue {
public:
    // The kind is ignored and an object comes back for any number, so a nullptr from the engine's
    // factory is the engine's own refusal and not the catalogue's.
    CVXIFTransition* CreateTransition(int) override { return new CVXIETransition("luma"); }
    CVXIFTransFilter* CreateTransFilter(int) override { return new CVXIETransFilter("VXTEST.Mix"); }
};

// The suite's engine with the test catalogue installed; user tracks are
// taken out after each test.
class TransitionInterfaceTest : public vxtest::EngineInterfaceTest {
protected:
    void SetUp() override
    {
        EngineInterfaceTest::SetUp();
        // The engine gets the catalogue by address and hands back the one it had, which TearDown
        // needs in order to restore it.
        m_previous = VXEffect_SetTransitionCatalogue(&m_catalogue);
    }
    void TearDown() override
    {
        VXEffect_SetTransitionCatalogue(m_previous);
        // Tracks above index 0 move down after each removal, so taking index 0 repeatedly empties
        // the list; the count of 1 that ends the loop is the base track. This needs the engine, so
        // the base TearDown comes last.
        while (Tractor() && Tractor()->GetCount() > 1)
            m_if->RemoveTrack(0);
        EngineInterfaceTest::TearDown();
    }

    // Released through the interface's Release operation when it goes.
    template <class Object, void (CVXInterface::*Release)(Object**)>
    struct Released {
        CVXInterface* owner;
        Object* object;
        // A test's locals are destroyed before TearDown runs, so the object is released while its
        // tracks and the test catalogue are still in place.
        ~Released() { (owner->*Release)(&object); }
    };
    using TransitionPtr = Released<CVXIFTransition, &CVXInterface::ReleaseTransition>;
    using TransFilterPtr = Released<CVXIFTransFilter, &CVXInterface::ReleaseTransFilter>;

    static mlt_playlist PlayListOf(const Handle& track)
    {
        // The cast is unchecked: pass only a handle that VideoTrack() made.
        return static_cast<CVXTrack*>(track.get()->GetObject(EVX_IFOBJ_TRACK))->GetPlayListHandle();
    }
    static std::vector<Planted> UserTransitions()
    {
        std::vector<Planted> users;
        // Keeps only the service TestCatalogue uses, so transitions of other services in the
        // tractor don't disturb the comparisons.
        for (const Planted& p : vxtest::PlantedTransitions(Tractor()->GetTractorHandle()))
            if (p.service == "luma")
                users.push_back(p);
        return users;
    }

    TestCatalogue m_catalogue;
    CVXTransitionCatalogue* m_previous = nullptr;
};

TEST_F(TransitionInterfaceTest, MadeByTheFactoriesAndReleasedWithThePointerCleared)
{
    EXPECT_EQ(m_if->CreateTransition(1, 1), nullptr);
    EXPECT_EQ(m_if->CreateTransFilter(1, 1), nullptr);
    // The first kinds past the end: 38 and 35 below are still accepted.
    EXPECT_EQ(m_if->CreateTransition(0, 39), nullptr);
    EXPECT_EQ(m_if->CreateTransFilter(0, 36), nullptr);
    CVXIFTransition* transition = m_if->CreateTransition(0, 38);
    CVXIFTransFilter* filter = m_if->CreateTransFilter(0, 35);
    ASSERT_NE(transition, nullptr);
    ASSERT_NE(filter, nullptr);
    EXPECT_NE(dynamic_cast<CVXIETransition*>(transition)->GetTransition(), nullptr);
    m_if->ReleaseTransition(&transition);
    m_if->ReleaseTransFilter(&filter);
    EXPECT_EQ(transition, nullptr);
    EXPECT_EQ(filter, nullptr);
    // Neither a null argument nor a pointer already cleared by an earlier release may crash.
    m_if->ReleaseTransition(nullptr);
    m_if->ReleaseTransFilter(&filter);
}

TEST_F(TransitionInterfaceTest, TransitionsArePlantedOnATrackAndTheOneBelow)
{
    Handle first = VideoTrack();
    Handle second = VideoTrack();
    Handle third = VideoTrack();
    TransitionPtr a{m_if, m_if->CreateTransition(0, 1)};
    TransitionPtr b{m_if, m_if->CreateTransition(0, 2)};
    // Interface track 0 has only the base track below it.
    EXPECT_EQ(m_if->PlantTransition(a.object, 0), 0);
    EXPECT_EQ(m_if->PlantTransition(a.object, -1), 0);
    EXPECT_EQ(m_if->PlantTransition(nullptr, 1), 0);
    EXPECT_EQ(m_if->PlantTransition(a.object, 9), 0);
    EXPECT_TRUE(UserTransitions().empty());

    const int t = TractorIndex(second);
    ASSERT_EQ(m_if->PlantTransition(a.object, 1), 1);
    ASSERT_EQ(m_if->PlantTransition(b.object, 2), 1);
    // Interface track 1 sits at tractor index t and is paired with t - 1; interface track 2 gives
    // t + 1 and t.
    EXPECT_EQ(UserTransitions(), (std::vector<Planted>{{"luma", 0, t, t - 1}, {"luma", 0, t + 1, t}}));

    m_if->RemoveTransition(a.object);
    EXPECT_EQ(UserTransitions(), (std::vector<Planted>{{"luma", 0, t + 1, t}}));
    // Removal takes the transition off the tracks but leaves the object alive, so it can be
    // planted again.
    ASSERT_EQ(m_if->PlantTransition(a.object, 1), 1);
    // The null entry in the middle must be skipped without ending the loop, or b would stay
    // planted.
    CVXIFTransition* both[] = {a.object, nullptr, b.object};
    m_if->RemoveTransitions(both, 3);
    EXPECT_TRUE(UserTransitions().empty());
    m_if->RemoveTransitions(nullptr, 2);
    m_if->RemoveTransition(nullptr);
}

TEST_F(TransitionInterfaceTest, TransitionFiltersGoOnATracksPlayList)
{
    Handle track = VideoTrack();
    Handle clip = Clip();
    ASSERT_GE(m_if->InsertClip(track.get(), clip.get(), 0, 24, -1), 0);
    ASSERT_GE(m_if->InsertClip(track.get(), clip.get(), 0, 24, -1), 0);
    TransFilterPtr a{m_if, m_if->CreateTransFilter(0, 1)};
    TransFilterPtr b{m_if, m_if->CreateTransFilter(0, 2)};
    // Each clip is 25 frames long, so frames 20 to 29 span the cut between frames 24 and 25.
    a.object->SetSection(20, 29);
    b.object->SetSection(0, 4);

    EXPECT_EQ(m_if->InsertTransFilter(track.get(), 0, a.object), 1);
    EXPECT_EQ(m_if->InsertTransFilter(track.get(), 1, b.object), 1);
    EXPECT_EQ(m_if->InsertTransFilter(track.get(), 0, a.object), 0); // already there
    const mlt_playlist list = PlayListOf(track);
    ASSERT_EQ(mlt_playlist_transfilter_count(list), 2);

    ST_SECTION section{22, 27};
    EXPECT_EQ(m_if->SetTransFilterSection(track.get(), 0, &section), 1);
    int in = 0;
    int out = 0;
    a.object->GetSection(&in, &out);
    EXPECT_EQ(in, 22);
    EXPECT_EQ(out, 27);
    ST_SECTION moved{1, 3};
    EXPECT_EQ(m_if->MoveTransFilter(track.get(), 0, 1, &moved), 1);
    // After the move from 0 to 1, the entry at index 1 must be a's own handle, which leaves b at
    // index 0.
    EXPECT_EQ(mlt_playlist_get_transfilter(list, 1),
              dynamic_cast<CVXIETransFilter*>(a.object)->GetTransFilter()->GetTransFilterHandle());
    // The section is changed on the object itself, behind the track's back, before the track is
    // asked to update.
    b.object->SetSection(10, 12);
    EXPECT_EQ(m_if->UpdateTransFiltersSection(track.get()), 1);

    CVXIFTransFilter* both[] = {a.object, b.object};
    m_if->RemoveTransFilters(track.get(), both, 2);
    EXPECT_EQ(mlt_playlist_transfilter_count(list), 0);
}

TEST_F(TransitionInterfaceTest, WrongHandlesAndArgumentsAnswerTheFailureValues)
{
    Handle track = VideoTrack();
    Handle clip = Clip();
    TransFilterPtr filter{m_if, m_if->CreateTransFilter(0, 1)};
    ST_SECTION section{0, 1};
    // No handle, a timeline and a clip: none of them is a track.
    for (CVXIFObject* wrong : {static_cast<CVXIFObject*>(nullptr), m_timeline.get(), clip.get()}) {
        EXPECT_EQ(m_if->InsertTransFilter(wrong, 0, filter.object), 0);
        EXPECT_EQ(m_if->SetTransFilterSection(wrong, 0, &section), 0);
        EXPECT_EQ(m_if->MoveTransFilter(wrong, 0, 0, &section), 0);
        EXPECT_EQ(m_if->UpdateTransFiltersSection(wrong), 0);
        m_if->RemoveTransFilter(wrong, filter.object);
        m_if->RemoveTransFilters(wrong, &filter.object, 1);
    }
    EXPECT_EQ(m_if->InsertTransFilter(track.get(), 0, nullptr), 0);
    EXPECT_EQ(m_if->SetTransFilterSection(track.get(), 0, nullptr), 0);
    EXPECT_EQ(m_if->MoveTransFilter(track.get(), 0, 0, nullptr), 0);
    // The section is valid and the track holds no filters, so only the index can cause the 0.
    EXPECT_EQ(m_if->SetTransFilterSection(track.get(), 3, &section), 0); // no such entry
}

} // namespace
