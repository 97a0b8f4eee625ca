/*
 * Drives the mlt_transfilter service through its life: a new one with its section and type number,
 * reference counting on close, progress over a section, processing of two frames, and creation by
 * name through the module repository. TransFilterTest needs only a small profile, while
 * TransFilterRegistryTest builds on vxtest::MltTest because its tests ask the repository and the
 * factory. Hooks are lambdas without captures, stored as plain function pointers, so what they
 * count lives in global or static variables that a test resets before use.
 */
#include <gtest/gtest.h>

#include "VXMltTest.h"

namespace {

using vxtest::SmallProfile;

class TransFilterTest : public ::testing::Test {
protected:
    vxtest::ProfilePtr m_profile = SmallProfile();
};

TEST_F(TransFilterTest, NewOneIsAServiceOfType12WithAnEmptySection)
{
    mlt_transfilter filter = mlt_transfilter_new();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(vxmlcore_service_identify(MLT_TRANSFILTER_SERVICE(filter)), 12);
    EXPECT_EQ(mlt_transfilter_get_in(filter), 0);
    EXPECT_EQ(mlt_transfilter_get_out(filter), 0);
    // Both ends of a section count, so the new section 0..0 is one frame long, and 10..29 below is
    // 29 - 10 + 1 = 20 frames.
    EXPECT_EQ(mlt_transfilter_get_length(filter), 1);
    EXPECT_EQ(mlt_transfilter_set_in_and_out(filter, 10, 29), 0);
    EXPECT_EQ(mlt_transfilter_get_in(filter), 10);
    EXPECT_EQ(mlt_transfilter_get_out(filter), 29);
    EXPECT_EQ(mlt_transfilter_get_length(filter), 20);
    mlt_transfilter_close(filter);
}

TEST_F(TransFilterTest, IdentifyKeepsMltsAnswersForOtherKinds)
{
    mlt_filter filter = mlt_filter_new();
    mlt_transition transition = mlt_transition_new();
    mlt_playlist list = mlt_playlist_new(m_profile.get());
    EXPECT_EQ(vxmlcore_service_identify(MLT_FILTER_SERVICE(filter)), mlt_service_filter_type);
    EXPECT_EQ(vxmlcore_service_identify(MLT_TRANSITION_SERVICE(transition)), 7);
    EXPECT_EQ(vxmlcore_service_identify(MLT_PLAYLIST_SERVICE(list)), mlt_service_playlist_type);
    // A null service gets the invalid type as its answer.
    EXPECT_EQ(vxmlcore_service_identify(nullptr), mlt_service_invalid_type);
    mlt_playlist_close(list);
    mlt_transition_close(transition);
    mlt_filter_close(filter);
}

// Lives outside the test because a close hook is a plain function pointer and cannot capture a
// local counter.
int g_closeHooks = 0;

TEST_F(TransFilterTest, EveryCloseFunctionDropsOneReference)
{
    g_closeHooks = 0;
    // The unary plus turns each lambda into a function pointer, which gives the three entries one
    // common type to loop over.
    for (auto close : {+[](mlt_transfilter f) { mlt_transfilter_close(f); },
                       +[](mlt_transfilter f) { mlt_properties_close(MLT_TRANSFILTER_PROPERTIES(f)); },
                       +[](mlt_transfilter f) { mlt_service_close(MLT_TRANSFILTER_SERVICE(f)); }}) {
        mlt_transfilter filter = mlt_transfilter_new();
        filter->close = [](mlt_transfilter) { ++g_closeHooks; };
        // The second reference separates dropping a reference from freeing: the first close takes
        // the count from 2 to 1, the second ends the service.
        mlt_properties_inc_ref(MLT_TRANSFILTER_PROPERTIES(filter));
        close(filter);
        EXPECT_EQ(mlt_properties_ref_count(MLT_TRANSFILTER_PROPERTIES(filter)), 1);
        close(filter); // frees; ASan reports any use after it
    }
    // Six closes but three hook calls: the hook runs once for each filter, with its last
    // reference.
    EXPECT_EQ(g_closeHooks, 3);
    mlt_transfilter_close(nullptr);
}

TEST_F(TransFilterTest, ProgressRunsOverTheSection)
{
    mlt_transfilter filter = mlt_transfilter_new();
    mlt_transfilter_set_in_and_out(filter, 10, 19);
    mlt_frame frame = mlt_frame_init(nullptr);
    struct Case {
        mlt_position position;
        double progress;
    };
    // Progress is the offset from the in point divided by the length. For 10..19 the length is 10,
    // so position 15 gives 5 / 10 = 0.5 and the last frame gives 9 / 10 = 0.9, not 1.
    for (const Case& c : {Case{10, 0.0}, Case{15, 0.5}, Case{19, 0.9}}) {
        mlt_frame_set_position(frame, c.position);
        EXPECT_DOUBLE_EQ(mlt_transfilter_get_progress(filter, frame), c.progress) << c.position;
    }
    EXPECT_EQ(mlt_transfilter_get_progress(filter, nullptr), 0.0);
    EXPECT_EQ(mlt_transfilter_get_progress(nullptr, frame), 0.0);
    mlt_frame_close(frame);
    mlt_transfilter_close(filter);
}

TEST_F(TransFilterTest, Progress2ReachesOneOnTheLastFrame)
{
    mlt_transition transition = mlt_transition_new();
    mlt_frame frame = mlt_frame_init(nullptr);
    mlt_transition_set_in_and_out(transition, 10, 20);
    // Here the divisor is out - in, so 10..20 gives (15 - 10) / 10 = 0.5 and exactly 1.0 at 20.
    // The first element names its type so that the bare braces after it can convert to the same
    // pair.
    for (auto [position, progress] : {std::pair{10, 0.0}, {15, 0.5}, {20, 1.0}}) {
        mlt_frame_set_position(frame, position);
        EXPECT_DOUBLE_EQ(mlt_transition_get_progress2(transition, frame), progress) << position;
    }
    // With in equal to out the divisor would be 0; the expected answer is 1.0. The frame still
    // stands at position 20 from the loop.
    mlt_transition_set_in_and_out(transition, 7, 7);
    EXPECT_DOUBLE_EQ(mlt_transition_get_progress2(transition, frame), 1.0);
    EXPECT_EQ(mlt_transition_get_progress2(nullptr, frame), 0.0);
    mlt_frame_close(frame);
    mlt_transition_close(transition);
}

class TransFilterRegistryTest : public vxtest::MltTest {
protected:
    vxtest::ProfilePtr m_profile = SmallProfile();
};

TEST_F(TransFilterRegistryTest, ModulesRegisterType12ServicesThatTheFactoryMakes)
{
    mlt_repository repository = mlt_factory_repository();
    EXPECT_TRUE(vxmlcore_repository_has_transfilter(repository, "VXTEST.Mix"));
    // "luma" is a transition, so it is not listed here even though the test module's mix uses one
    // inside.
    EXPECT_FALSE(vxmlcore_repository_has_transfilter(repository, "luma"));
    // Stock MLT's own lists do not know it.
    EXPECT_EQ(mlt_properties_get_data(mlt_repository_filters(repository), "VXTEST.Mix", nullptr),
              nullptr);

    mlt_transfilter filter = mlt_factory_transfilter(m_profile.get(), "VXTEST.Mix", nullptr);
    ASSERT_NE(filter, nullptr);
    mlt_properties properties = MLT_TRANSFILTER_PROPERTIES(filter);
    EXPECT_EQ(vxmlcore_service_identify(MLT_TRANSFILTER_SERVICE(filter)), 12);
    // The module's creator sets only the child and the two hooks, so the service name and the
    // profile found here were filled in on the way through the factory.
    EXPECT_STREQ(mlt_properties_get(properties, "mlt_service"), "VXTEST.Mix");
    EXPECT_EQ(mlt_properties_get_data(properties, "_profile", nullptr), m_profile.get());
    EXPECT_NE(filter->process, nullptr);
    mlt_transfilter_close(filter);

    // An unknown name, a null name and the right name asked for as an ordinary filter each give
    // null.
    EXPECT_EQ(mlt_factory_transfilter(m_profile.get(), "VXTEST.Unknown", nullptr), nullptr);
    EXPECT_EQ(mlt_factory_transfilter(m_profile.get(), nullptr, nullptr), nullptr);
    EXPECT_EQ(mlt_factory_filter(m_profile.get(), "VXTEST.Mix", nullptr), nullptr);
}

TEST_F(TransFilterRegistryTest, OtherTypesGoToMltsRepository)
{
    mlt_repository repository = mlt_factory_repository();
    vxmlcore_repository_register(
        repository, mlt_service_filter_type, "VXTEST.Plain",
        [](mlt_profile, mlt_service_type, const char*, const void*) -> void* { return mlt_filter_new(); });
    // MLT's own factory finds the name, so the registration was passed on to MLT's repository
    // rather than kept in the transfilter list.
    mlt_filter filter = mlt_factory_filter(m_profile.get(), "VXTEST.Plain", nullptr);
    ASSERT_NE(filter, nullptr);
    EXPECT_FALSE(vxmlcore_repository_has_transfilter(repository, "VXTEST.Plain"));
    mlt_filter_close(filter);
}

TEST_F(TransFilterTest, ProcessWithoutASlotHandsTheFirstFrameThrough)
{
    mlt_transfilter filter = mlt_transfilter_new();
    mlt_frame first = mlt_frame_init(nullptr);
    mlt_frame second = mlt_frame_init(nullptr);
    // The second frame is not consumed when nothing processes it: the test still closes both
    // frames itself.
    EXPECT_EQ(mlt_transfilter_process(filter, first, second), first);
    EXPECT_EQ(mlt_transfilter_process(nullptr, first, second), first);
    mlt_frame_close(second);
    mlt_frame_close(first);
    mlt_transfilter_close(filter);
}

// A track edited while the consumer renders drops the transition filter
// between process and get_image: the frame keeps it alive until it closes.
TEST_F(TransFilterTest, AProcessedFrameKeepsTheFilterUntilItCloses)
{
    static int s_closed = 0;
    s_closed = 0;
    mlt_transfilter filter = mlt_transfilter_new();
    filter->close = [](mlt_transfilter) { ++s_closed; };
    filter->process = [](mlt_transfilter self, mlt_frame first, mlt_frame) {
        // The service goes onto the frame's image stack before the callback. mlt_frame_get_image
        // takes the callback off first, which then finds the service on top.
        mlt_frame_push_service(first, self);
        mlt_frame_push_get_image(first, [](mlt_frame frame, uint8_t**, mlt_image_format*, int*, int*, int) {
            auto self = static_cast<mlt_transfilter>(mlt_frame_pop_service(frame));
            return mlt_transfilter_get_in(self) == 5 ? 0 : 1; // reads the service
        });
        return first;
    };
    mlt_transfilter_set_in_and_out(filter, 5, 9);
    mlt_frame first = mlt_frame_init(nullptr);
    mlt_frame second = mlt_frame_init(nullptr);
    ASSERT_EQ(mlt_transfilter_process(filter, first, second), first);
    // This gives up the test's own reference. The hook count stays 0, so processing must have
    // taken another one for the frame.
    mlt_transfilter_close(filter); // the play list lets go
    EXPECT_EQ(s_closed, 0);
    uint8_t* image = nullptr;
    mlt_image_format format = mlt_image_rgba;
    int width = 4, height = 4;
    EXPECT_EQ(mlt_frame_get_image(first, &image, &format, &width, &height, 0), 0);
    mlt_frame_close(second);
    mlt_frame_close(first);
    // One call shows that the extra reference was given back, and only once.
    EXPECT_EQ(s_closed, 1);
}

} // namespace
