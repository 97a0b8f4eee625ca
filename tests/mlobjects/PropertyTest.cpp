/*
 * Exercises the CVXMIProperty wrapper, the event objects it hands out and CVXMIPropertyData
 * against live MLT property lists. The fixture gives each test a fresh list with one registered
 * event, and the tests put one or more wrappers around it, so that a value or a reference count
 * changed through one holder can be read through another. The second constructor argument settles
 * ownership: 0 takes over the caller's reference, 1 adds a further one. Tests with a second thread
 * share the list with it and join that thread before the list is closed.
 */
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include <framework/mlt.h>

#include "ObjectLayerTest.h"
#include "VXMIEvent.h"
#include "VXMIProperty.h"
#include "VXMIPropertyData.h"

namespace {

constexpr const char* kEvent = "vxtest-event";

class PropertyTest : public vxtest::ObjectLayerTest {
protected:
    void SetUp() override
    {
        ObjectLayerTest::SetUp();
        m_properties = mlt_properties_new();
        // The list needs its event table before a name can be registered, and a name must be
        // registered before a listener can attach to it.
        mlt_events_init(m_properties);
        mlt_events_register(m_properties, kEvent);
    }
    // Gives back the fixture's own reference. Wrappers local to a test body are gone by now, so
    // each must have returned exactly what it took.
    void TearDown() override { mlt_properties_close(m_properties); }

    int RefCount() const { return mlt_properties_ref_count(m_properties); }
    // Listeners run on the calling thread before this returns, so a test may read its counter on
    // the next line.
    void Fire() { mlt_events_fire(m_properties, kEvent, mlt_event_data_none()); }

    mlt_properties m_properties = nullptr;
};

TEST_F(PropertyTest, AdoptingDropsTheCallersReferenceAndSharingKeepsItsOwn)
{
    // This extra reference is the one the adopting wrapper uses up: the count goes from 1 to 2
    // here and back to 1 on delete, and the fixture's list survives.
    mlt_properties_inc_ref(m_properties);
    ASSERT_EQ(RefCount(), 2);
    delete new CVXMIProperty(m_properties, 0);
    EXPECT_EQ(RefCount(), 1);

    {
        CVXMIProperty shared(m_properties, 1);
        EXPECT_EQ(RefCount(), 2);
    }
    EXPECT_EQ(RefCount(), 1);
}

// Equality means the same handle, not the same wrapper object. A null wrapper pointer equals
// nothing, but a null handle equals that of an empty wrapper; the casts choose between these two
// overloads.
TEST_F(PropertyTest, IsEqualComparesHandles)
{
    CVXMIProperty empty;
    CVXMIProperty shared(m_properties, 1);
    CVXMIProperty again(m_properties, 1);
    EXPECT_EQ(empty.IsEqual(static_cast<const CVXMIObject*>(nullptr)), 0);
    EXPECT_EQ(empty.IsEqual(static_cast<const void*>(nullptr)), 1);
    EXPECT_EQ(shared.IsEqual(&again), 1);
    EXPECT_EQ(shared.IsEqual(&empty), 0);
    EXPECT_EQ(shared.IsEqual(static_cast<const void*>(m_properties)), 1);
}

TEST_F(PropertyTest, TypedValuesRoundTrip)
{
    CVXMIProperty p(mlt_properties_new(), 0);
    EXPECT_EQ(p.Set("text", "hello"), 1);
    EXPECT_EQ(p.Set("int", 42), 1);
    EXPECT_EQ(p.Set("double", 2.5), 1);
    mlt_color red{255, 0, 0, 255};
    EXPECT_EQ(p.Set("colour", red), 1);
    int block = 7;
    EXPECT_EQ(p.Set("data", static_cast<void*>(&block)), 1);

    EXPECT_STREQ(p.Get("text"), "hello");
    EXPECT_EQ(p.GetInt("int"), 42);
    EXPECT_DOUBLE_EQ(p.GetDouble("double"), 2.5);
    EXPECT_FLOAT_EQ(p.GetFloat("double"), 2.5f);
    EXPECT_EQ(p.GetColor("colour").r, 255);
    // Starts at -1 so that the 0 below proves GetData wrote it; the pointer was set without a
    // length.
    int size = -1;
    EXPECT_EQ(p.GetData("data", &size), &block);
    EXPECT_EQ(size, 0);
    EXPECT_STREQ(p.GetName(0), "text");
    EXPECT_STREQ(p.Get(0), "hello");

    // Delete takes the value away but leaves the count as it was, so a count read before a delete
    // still holds after it.
    const int count = p.GetCount();
    p.Delete("text");
    EXPECT_EQ(p.Get("text"), nullptr);
    EXPECT_EQ(p.GetCount(), count);
}

// MLT's own calls answer 0 for success; the wrapper turns this round, so 1 is done and 0 means
// that one side was null or had no handle.
TEST_F(PropertyTest, InheritAndPassListAnswerOneOnSuccess)
{
    CVXMIProperty source(m_properties, 1);
    source.Set("a", 1);
    source.Set("b", 2);
    CVXMIProperty copy(mlt_properties_new(), 0);
    EXPECT_EQ(copy.Inherit(&source), 1);
    EXPECT_EQ(copy.GetInt("b"), 2);
    CVXMIProperty picked(mlt_properties_new(), 0);
    EXPECT_EQ(picked.PassList(&source, "a"), 1);
    EXPECT_EQ(picked.GetInt("a"), 1);
    EXPECT_EQ(picked.Get("b"), nullptr);

    CVXMIProperty empty;
    EXPECT_EQ(empty.Inherit(&source), 0);
    EXPECT_EQ(copy.Inherit(nullptr), 0);
    EXPECT_EQ(copy.PassList(nullptr, "a"), 0);
}

TEST_F(PropertyTest, AWrapperWithoutHandleAnswersEmptyValues)
{
    CVXMIProperty empty;
    EXPECT_EQ(empty.IsValid(), 0);
    EXPECT_EQ(empty.Get("x"), nullptr);
    EXPECT_EQ(empty.GetInt("x"), 0);
    // A negative count is accepted as well as 0, since a loop from 0 up to the count runs no round
    // in either case.
    EXPECT_LE(empty.GetCount(), 0);
    EXPECT_EQ(empty.GetData("x"), nullptr);
    EXPECT_EQ(empty.Set("x", 1), 0);
    EXPECT_EQ(empty.GetFramePos("00:00:01:00"), 0);
    // Nothing to wait on: answers at once.
    empty.WaitEvt(kEvent, 1);
    // An event object comes back even when there is no list to listen on. Callers must look at its
    // handle, not at the pointer, to learn whether they are attached.
    std::unique_ptr<CVXMIEvent> event(empty.SetEvtListener(kEvent, nullptr, nullptr));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->GetHandle(), nullptr);
}

// The rate comes from the profile stored on the list as "_profile". At 25 frames a second, frame
// 51 is 2 * 25 + 1, hence two seconds and one frame, and the way back gives 51 again.
TEST_F(PropertyTest, TimeTextsFollowTheProfileRate)
{
    CVXMIProperty p(m_properties, 1);
    // No destructor is passed, so the list only borrows the profile and m_profile goes on owning
    // it.
    mlt_properties_set_data(m_properties, "_profile", m_profile->GetHandle(), 0, nullptr, nullptr);
    EXPECT_STREQ(p.GetFrameTime(51, mlt_time_smpte_ndf), "00:00:02:01");
    EXPECT_EQ(p.GetFramePos("00:00:02:01"), 51);
    EXPECT_EQ(p.GetFramePos(nullptr), 0);
}

// The player's time display formats on the window's thread while the
// consumer's thread formats times on the same producer; MLT frees a time text
// it handed out at the next format, so each reader must own its text.
TEST_F(PropertyTest, TimeTextsStayWholeWhileAnotherThreadFormatsOnTheSameProperties)
{
    CVXMIProperty p(m_properties, 1);
    mlt_properties_set_data(m_properties, "_profile", m_profile->GetHandle(), 0, nullptr, nullptr);
    std::atomic<bool> stop{false};
    std::thread other([&] {
        for (int frame = 0; !stop; ++frame)
            mlt_properties_frames_to_time(m_properties, frame % 5000, mlt_time_smpte_ndf);
    });
    int wrong = 0;
    for (int i = 0; i < 20000; ++i) {
        const char* text = p.GetFrameTime(51, mlt_time_smpte_ndf);
        // The null test must come first, because a std::string may not be built from a null
        // pointer. Copying the text here, after GetFrameTime has returned, gives the other thread
        // time to format again.
        wrong += !text || std::string(text) != "00:00:02:01";
    }
    stop = true;
    other.join();
    EXPECT_EQ(wrong, 0);
}

// The linear keys are 0.0 at position 0 and 100.0 at position 10, so position 5 lies halfway and
// gives 50. The discrete key at 0 simply holds its 3, up to position 50 and beyond.
TEST_F(PropertyTest, AnimatedValuesInterpolateBetweenKeys)
{
    CVXMIProperty p(m_properties, 1);
    EXPECT_EQ(p.SetAniDouble("level", 0.0, 0, 100, mlt_keyframe_linear), 1);
    EXPECT_EQ(p.SetAniDouble("level", 100.0, 10, 100, mlt_keyframe_linear), 1);
    EXPECT_DOUBLE_EQ(p.GetAniDouble("level", 5, 100), 50.0);
    EXPECT_EQ(p.SetAniInt("step", 3, 0, 100, mlt_keyframe_discrete), 1);
    EXPECT_EQ(p.GetAniInt("step", 50, 100), 3);
    EXPECT_NE(p.GetAnimation("level"), nullptr);
}

// Counts the events that reach it. Listen finds its object through the owner pointer given at
// registration, so a Counter must outlive the event it listens with.
struct Counter {
    std::atomic<int> calls{0};
    static void Listen(mlt_properties, void* owner, mlt_event_data) { ++static_cast<Counter*>(owner)->calls; }
};

// Three events are fired, the second while the listener is blocked: 1 + 0 + 1 = 2 calls. Blocking
// keeps the listener attached, so Unblock is enough to hear again.
TEST_F(PropertyTest, ListenersHearEventsUntilBlockedOrDeleted)
{
    CVXMIProperty p(m_properties, 1);
    Counter counter;
    std::unique_ptr<CVXMIEvent> event(
        p.SetEvtListener(kEvent, &counter, &Counter::Listen));
    ASSERT_NE(event->GetHandle(), nullptr);
    Fire();
    event->Block();
    Fire();
    event->Unblock();
    Fire();
    EXPECT_EQ(counter.calls, 2);
}

// The cases tell a comparison of texts from one of numbers: "05" and "5.5" both read as 5 yet
// count as a change, while "5" does not.
TEST_F(PropertyTest, UpdateSetsAndAnnouncesOnlyAChange)
{
    mlt_events_register(m_properties, "property-changed");
    CVXMIProperty p(m_properties, 1);
    Counter counter;
    std::unique_ptr<CVXMIEvent> event(p.SetEvtListener("property-changed", &counter, &Counter::Listen));
    ASSERT_NE(event->GetHandle(), nullptr);
    struct Case {
        const char* before; // null: the property is not there
        int value;
        int announced;
    };
    const Case cases[] = {
        {nullptr, 0, 1},     // a missing property is set, even to 0
        {"5", 5, 0},         // the same text: nothing happens
        {"5", 6, 1},
        {"-7", -7, 0},
        {"5.5", 5, 1},       // reads as 5 but is not 5
        {"0=5;10=9", 5, 1},  // an animation starting at 5
        {"05", 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.before ? c.before : "(none)") << " <- " << c.value);
        mlt_properties_clear(m_properties, "value");
        if (c.before)
            mlt_properties_set(m_properties, "value", c.before);
        // Setting the starting text announces a change as well, so the counter is cleared only
        // after it.
        counter.calls = 0;
        EXPECT_EQ(p.Update("value", c.value), 1);
        EXPECT_EQ(counter.calls, c.announced);
        EXPECT_EQ(p.GetInt("value"), c.value);
        // After a change the stored text is the plain number: "0=5;10=9" has become "5" and lost
        // its keys.
        if (c.announced)
            EXPECT_STREQ(p.Get("value"), std::to_string(c.value).c_str());
    }
    CVXMIProperty empty;
    EXPECT_EQ(empty.Update("value", 1), 0);
}

TEST_F(PropertyTest, AnEventOutlivesItsProperties)
{
    Counter counter;
    mlt_properties owner = mlt_properties_new();
    mlt_events_init(owner);
    mlt_events_register(owner, kEvent);
    std::unique_ptr<CVXMIEvent> event;
    {
        // The wrapper adopts the only reference to owner, so the end of this block frees the list
        // while the event object lives on.
        CVXMIProperty p(owner, 0);
        event.reset(p.SetEvtListener(kEvent, &counter, &Counter::Listen));
        ASSERT_NE(event->GetHandle(), nullptr);
    }
    // The wrapper's own reference keeps the event valid after its list went.
    event->Block();
    event.reset();
    EXPECT_EQ(counter.calls, 0);
}

class WaitEvtTest : public PropertyTest, public ::testing::WithParamInterface<int> {};

// Fires until the waiting thread returns; afterwards firing again must not
// block on a wait left behind (closeAfter 0 included).
TEST_P(WaitEvtTest, ReturnsWhenTheEventFiresAndLeavesNoWaitBehind)
{
    CVXMIProperty p(m_properties, 1);
    std::atomic<bool> returned{false};
    // An event fired before the wait is set up would not wake it, so the thread fires every 2 ms
    // instead of once.
    std::thread firer([&] {
        while (!returned) {
            Fire();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    p.WaitEvt(kEvent, GetParam());
    returned = true;
    firer.join();
    Fire();
    // There is no value to compare: the test passes by getting here instead of hanging in the last
    // Fire.
    SUCCEED();
}

INSTANTIATE_TEST_SUITE_P(CloseAfter, WaitEvtTest, ::testing::Values(0, 1));

// Stands in as the destructor of a stored int. MLT passes it nothing but the data, so the count
// has to be static, and a test must reset it before use.
struct Owned {
    static inline int freed = 0;
    static void Free(void* data)
    {
        ++freed;
        delete static_cast<int*>(data);
    }
};

TEST_F(PropertyTest, PropertyDataTakesOverTheDataOnce)
{
    Owned::freed = 0;
    CVXMIProperty p(m_properties, 1);
    auto* value = new int(5);
    ASSERT_EQ(p.Set("owned", value, 0, &Owned::Free, nullptr), 1);
    {
        CVXMIPropertyData taken("owned", m_properties);
        EXPECT_EQ(taken.GetData(), value);
        // The properties still point at it but no longer free it.
        EXPECT_EQ(p.GetData("owned"), value);
        // A second holder sees the same pointer but does not free it again: when the block ends,
        // both go and the count is 1, not 2.
        CVXMIPropertyData second("owned", m_properties);
        EXPECT_EQ(second.GetData(), value);
    }
    EXPECT_EQ(Owned::freed, 1);
    p.Delete("owned");
    EXPECT_EQ(Owned::freed, 1);

    CVXMIPropertyData missing("missing", m_properties);
    EXPECT_EQ(missing.GetData(), nullptr);
    CVXMIPropertyData noProperties("owned", nullptr);
    EXPECT_EQ(noProperties.GetData(), nullptr);
}

} // namespace
