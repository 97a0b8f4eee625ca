/*
 * Checks transition filters attached to a play list: how the list stores them, which two frames it
 * pairs for each, and what comes out when a real dissolve is used. Most tests build a short red
 * and blue list, insert a Recorder filter over a section of frames, then pull single frames and
 * look at the calls it noted. The recorder keeps its calls in static members, since its callback
 * can capture nothing, and Pull clears them before each frame. The last tests replace the recorder
 * with a module's dissolve and compare pictures, or run the whole list through a consumer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "VXMltTest.h"

namespace {

using vxtest::ColourDistance;
using vxtest::Media;
using vxtest::MeanColour;
using vxtest::Picture;
using vxtest::PictureAt;
using vxtest::PictureOf;

// Expected mean colours. They are compared by distance, not equality; red, blue and black differ
// by 255 in at least one channel, far more than the tolerance of 40 used below.
constexpr std::array<double, 3> kRed{255, 0, 0};
constexpr std::array<double, 3> kBlue{0, 0, 255};

// One entry of a play list: a clip colour, or "" for a blank; frames.
struct Segment {
    const char* colour;
    int frames;
};

// What a recording transition filter was handed.
struct Call {
    // The defaults are values that no expected call has, so a field left unset shows up as a
    // mismatch.
    mlt_position position = -1;
    int order = -1;
    double progress = -1;
    mlt_position secondPosition = -1;
    std::array<double, 3> secondColour{};
};

// Owns the lists and the colour clips, and closes both in TearDown. Filters are not tracked here:
// whoever calls Recorder must close its own reference, with or without inserting the filter.
class PlayListTransFilterTest : public vxtest::MltTest {
protected:
    void TearDown() override
    {
        for (mlt_playlist list : m_lists)
            mlt_playlist_close(list);
        for (auto& [colour, producer] : m_sources)
            mlt_producer_close(producer);
    }

    // Opens one producer per colour and reuses it, so segments of the same colour share a source.
    // The fixture keeps the reference; callers must not close the result.
    mlt_producer Source(const std::string& colour)
    {
        for (auto& [name, producer] : m_sources)
            if (name == colour)
                return producer;
        // With no service named, MLT's default loader picks the producer that suits the file.
        mlt_producer producer = mlt_factory_producer(m_profile.get(), nullptr, Media::Clip(colour).c_str());
        EXPECT_NE(producer, nullptr);
        m_sources.emplace_back(colour, producer);
        return producer;
    }

    mlt_playlist List(std::initializer_list<Segment> segments)
    {
        mlt_playlist list = mlt_playlist_new(m_profile.get());
        for (const Segment& segment : segments) {
            // Out points are inclusive, hence the minus one: 25 frames are 0 to 24, so in a red
            // and blue list of 25 each the blue clip starts at 25 and ends at 49.
            if (*segment.colour)
                mlt_playlist_append_io(list, Source(segment.colour), 0, segment.frames - 1);
            else
                mlt_playlist_blank(list, segment.frames - 1);
        }
        m_lists.push_back(list);
        return list;
    }

    // A transition filter that records its calls and hands the first frame on.
    static mlt_transfilter Recorder(mlt_position in, mlt_position out)
    {
        mlt_transfilter filter = mlt_transfilter_new();
        mlt_transfilter_set_in_and_out(filter, in, out);
        // The callback is a plain function pointer, so this lambda cannot capture; results and
        // profile go through statics.
        filter->process = [](mlt_transfilter self, mlt_frame first, mlt_frame second) {
            Call call;
            call.position = mlt_frame_get_position(first);
            call.order = mlt_properties_get_int(MLT_FRAME_PROPERTIES(first), "order");
            // The list leaves "order" on the first frame: 0 when the frame being played belongs to
            // the earlier side of the edge, 1 when it belongs to the later side.
            call.progress = mlt_transfilter_get_progress(self, first);
            call.secondPosition = mlt_frame_get_position(second);
            // The second frame is rendered here, while the callback still holds it, because only
            // its colour is kept.
            call.secondColour = MeanColour(PictureOf(second, s_profile));
            s_calls.push_back(call);
            return first;
        };
        return filter;
    }

    // Pulls the list's frame at position, answering the calls it caused.
    std::vector<Call> Pull(mlt_playlist list, mlt_position position)
    {
        // The calls are static and outlast a pull and even a test, so old ones must go first.
        s_calls.clear();
        s_profile = m_profile.get();
        mlt_producer_seek(MLT_PLAYLIST_PRODUCER(list), position);
        mlt_frame frame = nullptr;
        EXPECT_EQ(mlt_service_get_frame(MLT_PLAYLIST_SERVICE(list), &frame, 0), 0);
        EXPECT_EQ(mlt_frame_get_position(frame), position);
        // The frame is closed without asking for its picture, so the recorded calls come from
        // fetching the frame, not from rendering it.
        mlt_frame_close(frame);
        return s_calls;
    }

    static std::vector<mlt_position> Starts(mlt_playlist list)
    {
        std::vector<mlt_position> starts;
        // Runs one index past the last entry so that the end of the list is compared as well as
        // the starts.
        for (int i = 0; i <= mlt_playlist_count(list); ++i)
            starts.push_back(mlt_playlist_clip(list, mlt_whence_relative_start, i));
        return starts;
    }

    vxtest::ProfilePtr m_profile = vxtest::SmallProfile();
    std::vector<std::pair<std::string, mlt_producer>> m_sources;
    std::vector<mlt_playlist> m_lists;

    static inline std::vector<Call> s_calls;
    static inline mlt_profile s_profile = nullptr;
};

TEST_F(PlayListTransFilterTest, EditsKeepTheListsOrderAndReferences)
{
    mlt_playlist list = List({{"red", 25}, {"blue", 25}});
    mlt_transfilter a = Recorder(0, 9);
    mlt_transfilter b = Recorder(20, 29);
    mlt_transfilter c = Recorder(40, 49);
    mlt_properties aProperties = MLT_TRANSFILTER_PROPERTIES(a);

    // Inserting answers the index the filter landed on. b goes in first and a is put before it,
    // which gives a, b; c is then appended at 2.
    EXPECT_EQ(mlt_playlist_insert_transfilter(list, b, 0), 0);
    EXPECT_EQ(mlt_playlist_insert_transfilter(list, a, 0), 0);
    EXPECT_EQ(mlt_playlist_insert_transfilter(list, c, 99), 2); // past the end appends
    EXPECT_EQ(mlt_playlist_insert_transfilter(list, a, 1), -1); // already there
    EXPECT_EQ(mlt_playlist_insert_transfilter(list, nullptr, 0), -1);
    EXPECT_EQ(mlt_playlist_insert_transfilter(nullptr, a, 0), -1);
    ASSERT_EQ(mlt_playlist_transfilter_count(list), 3);
    EXPECT_EQ(mlt_playlist_get_transfilter(list, 0), a);
    EXPECT_EQ(mlt_playlist_get_transfilter(list, 1), b);
    EXPECT_EQ(mlt_playlist_get_transfilter(list, 2), c);
    EXPECT_EQ(mlt_playlist_get_transfilter(list, 3), nullptr);
    // One reference is the test's and one the list's; the refused second insert of a added none.
    EXPECT_EQ(mlt_properties_ref_count(aProperties), 2);

    // Moving also sets a new section. Taking a from 0 to 2 turns a, b, c into b, c, a, so index 0
    // below means b.
    EXPECT_EQ(mlt_playlist_move_transfilter(list, 0, 2, 44, 47), 0);
    EXPECT_EQ(mlt_playlist_get_transfilter(list, 2), a);
    EXPECT_EQ(mlt_transfilter_get_in(a), 44);
    EXPECT_EQ(mlt_transfilter_get_out(a), 47);
    // Refused: index 3 is past the last filter, and in the next call the out point 4 lies before
    // the in point 5.
    EXPECT_NE(mlt_playlist_move_transfilter(list, 3, 0, 0, 1), 0);
    EXPECT_NE(mlt_playlist_move_transfilter(list, 0, 1, 5, 4), 0);

    EXPECT_EQ(mlt_playlist_resize_transfilter(list, 0, 21, 28), 0);
    // Both ends count: 21 to 28 is 8 frames.
    EXPECT_EQ(mlt_transfilter_get_length(b), 8);
    EXPECT_NE(mlt_playlist_resize_transfilter(list, 5, 1, 2), 0);
    EXPECT_NE(mlt_playlist_resize_transfilter(list, 0, -1, 2), 0);
    EXPECT_EQ(mlt_playlist_update_transfilter_inout(list, 1), 0);
    EXPECT_NE(mlt_playlist_update_transfilter_inout(list, -1), 0);
    EXPECT_EQ(mlt_playlist_update_transfilters_inout(list), 0);

    EXPECT_EQ(mlt_playlist_remove_transfilter_by_handle(list, c), 0);
    EXPECT_NE(mlt_playlist_remove_transfilter_by_handle(list, c), 0);
    EXPECT_EQ(mlt_playlist_transfilter_count(list), 2);

    // The list's references go with it; ours stay.
    mlt_playlist_close(list);
    // The list is already closed, so TearDown must not find it again.
    m_lists.clear();
    EXPECT_EQ(mlt_properties_ref_count(aProperties), 1);
    for (mlt_transfilter filter : {a, b, c})
        mlt_transfilter_close(filter);
}

TEST_F(PlayListTransFilterTest, AListWithoutTransFiltersAnswersTheirFailures)
{
    mlt_playlist list = List({{"red", 5}});
    mlt_transfilter filter = Recorder(0, 1);
    EXPECT_NE(mlt_playlist_remove_transfilter_by_handle(list, filter), 0);
    EXPECT_NE(mlt_playlist_resize_transfilter(list, 0, 0, 1), 0);
    EXPECT_NE(mlt_playlist_move_transfilter(list, 0, 0, 0, 1), 0);
    EXPECT_NE(mlt_playlist_update_transfilter_inout(list, 0), 0);
    // Updating all filters of a list that has none succeeds, unlike the calls that name one
    // filter; only a missing list makes it fail.
    EXPECT_EQ(mlt_playlist_update_transfilters_inout(list), 0);
    EXPECT_NE(mlt_playlist_update_transfilters_inout(nullptr), 0);
    EXPECT_EQ(mlt_playlist_transfilter_count(nullptr), 0);
    mlt_transfilter_close(filter);
}

// The second frame is the neighbour's frame nearest the cut, not one that moves along. With red at
// 0 to 24 and blue at 25 to 49, position 22 pairs with blue's frame 0, and position 27 with red's
// frame 24. Where the edge has no neighbouring clip, or the section touches no edge, the partner
// is a blank.
TEST_F(PlayListTransFilterTest, FramesArePairedAcrossTheSectionsBoundary)
{
    struct Case {
        const char* what;
        bool blankBetween;
        mlt_position in, out, position;
        int order;
        std::array<double, 3> second; // the colour of the second frame's clip
        // With the blank of 10 frames in between, blue starts at 35, so the section 35 to 39 is a
        // fade-in from the blank, not from red.
        mlt_position secondPosition;  // in that clip; -1 for a blank
    };
    const std::array<double, 3> kBlank{0, 0, 0};
    const Case cases[] = {
        {"before the cut", false, 20, 29, 22, 0, kBlue, 0},
        {"after the cut", false, 20, 29, 27, 1, kRed, 24},
        {"fade-out ending at the cut", false, 20, 24, 22, 0, kBlue, 0},
        {"fade-in of the first clip", false, 0, 4, 2, 1, kBlank, -1},
        {"fade-out of the last clip", false, 45, 49, 47, 0, kBlank, -1},
        {"inside one clip", false, 5, 9, 7, 0, kBlank, -1},
        {"fade-in after a blank", true, 35, 39, 36, 1, kBlank, -1},
        {"fade-out before a blank", true, 20, 24, 21, 0, kBlank, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mlt_playlist list = c.blankBetween ? List({{"red", 25}, {"", 10}, {"blue", 25}})
                                           : List({{"red", 25}, {"blue", 25}});
        mlt_transfilter filter = Recorder(c.in, c.out);
        ASSERT_EQ(mlt_playlist_insert_transfilter(list, filter, 0), 0);
        // The list holds its own reference now, so the filter lives on until the list is closed.
        mlt_transfilter_close(filter);

        const std::vector<Call> calls = Pull(list, c.position);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].position, c.position);
        EXPECT_EQ(calls[0].order, c.order);
        // Progress divides by the section's length, so it starts at 0 and never reaches 1:
        // position 22 in 20 to 29 gives 2 / 10 = 0.2, and the last frame gives 0.9.
        EXPECT_DOUBLE_EQ(calls[0].progress, double(c.position - c.in) / (c.out - c.in + 1));
        EXPECT_LT(ColourDistance(calls[0].secondColour, c.second), 40.0);
        if (c.secondPosition >= 0) {
            EXPECT_EQ(calls[0].secondPosition, c.secondPosition);
        }
        // The frames just outside the section must not reach the filter. The checks are skipped
        // where the section touches the start or end of the list and no such frame exists.
        if (c.in > 0) {
            EXPECT_TRUE(Pull(list, c.in - 1).empty());
        }
        if (c.out + 1 < mlt_producer_get_playtime(MLT_PLAYLIST_PRODUCER(list))) {
            EXPECT_TRUE(Pull(list, c.out + 1).empty());
        }
    }
}

// A section as long as its clip holds both of the clip's edges: its "side"
// tells which one it wipes (2 the clip's end); shorter sections, cuts and
// starts pair as before whatever their side.
TEST_F(PlayListTransFilterTest, TheSideChoosesBetweenTheClipsEdges)
{
    struct Case {
        const char* what;
        int side;
        mlt_position in, out, position;
        int order;
        std::array<double, 3> second;
        mlt_position secondPosition; // -1 for a blank
    };
    const std::array<double, 3> kBlank{0, 0, 0};
    // Several positions lie far from the edge they are paired with, so nearness cannot explain the
    // result: in the section 0 to 24 with side 2, position 2 still pairs with blue's first frame,
    // and with side 1, position 22 still pairs with the blank before the list.
    const Case cases[] = {
        {"the first clip's end, as long as the clip", 2, 0, 24, 2, 0, kBlue, 0},
        {"the first clip's end, shorter", 2, 15, 24, 17, 0, kBlue, 0},
        {"the first clip's start, as long as the clip", 1, 0, 24, 22, 1, kBlank, -1},
        {"the second clip's start, as long as the clip", 1, 25, 49, 47, 1, kRed, 24},
        {"the second clip's start, shorter", 1, 25, 34, 27, 1, kRed, 24},
        {"the second clip's end, as long as the clip", 2, 25, 49, 27, 0, kBlank, -1},
        {"across the cut, before it", 16, 20, 29, 22, 0, kBlue, 0},
        {"across the cut, after it", 16, 20, 29, 27, 1, kRed, 24},
        {"across both whole clips", 16, 0, 49, 30, 1, kRed, 24},
        {"no side: the earlier edge", 0, 0, 24, 2, 1, kBlank, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mlt_playlist list = List({{"red", 25}, {"blue", 25}});
        mlt_transfilter filter = Recorder(c.in, c.out);
        mlt_properties_set_int(MLT_TRANSFILTER_PROPERTIES(filter), "side", c.side);
        ASSERT_EQ(mlt_playlist_insert_transfilter(list, filter, 0), 0);
        mlt_transfilter_close(filter);
        const std::vector<Call> calls = Pull(list, c.position);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].order, c.order);
        EXPECT_LT(ColourDistance(calls[0].secondColour, c.second), 40.0);
        if (c.secondPosition >= 0) {
            EXPECT_EQ(calls[0].secondPosition, c.secondPosition);
        }
    }
}

TEST_F(PlayListTransFilterTest, ANewSectionAppliesOnceTheListIsTold)
{
    mlt_playlist list = List({{"red", 25}, {"blue", 25}});
    mlt_transfilter filter = Recorder(10, 14);
    mlt_playlist_insert_transfilter(list, filter, 0);

    // Changing the filter directly does not reach the list, which goes on using 10 to 14 until it
    // is told to update. That is why frame 12 is still filtered and frame 32 is not.
    mlt_transfilter_set_in_and_out(filter, 30, 34);
    EXPECT_EQ(Pull(list, 12).size(), 1u);
    EXPECT_TRUE(Pull(list, 32).empty());
    ASSERT_EQ(mlt_playlist_update_transfilters_inout(list), 0);
    EXPECT_TRUE(Pull(list, 12).empty());
    EXPECT_EQ(Pull(list, 32).size(), 1u);

    mlt_playlist_remove_transfilter_by_handle(list, filter);
    EXPECT_TRUE(Pull(list, 32).empty());
    // Removal dropped only the list's reference; this one is the test's own.
    mlt_transfilter_close(filter);
}

// A stock "luma" dissolve inside a type-12 service from a module.
class MixedListTest : public PlayListTransFilterTest {
protected:
    void SetUp() override
    {
        PlayListTransFilterTest::SetUp();
        m_plain = List({{"red", 25}, {"blue", 25}});
        m_mixed = List({{"red", 25}, {"blue", 25}});
        // Taken from the plain list, so the later comparisons show that inserting the dissolve
        // moved no clip.
        m_starts = Starts(m_plain);
        mlt_transfilter mix = mlt_factory_transfilter(m_profile.get(), "VXTEST.Mix", nullptr);
        ASSERT_NE(mix, nullptr);
        mlt_transfilter_set_in_and_out(mix, kIn, kOut);
        ASSERT_EQ(mlt_playlist_insert_transfilter(m_mixed, mix, 0), 0);
        mlt_transfilter_close(mix);
    }

    // The section covers 20 frames, 10 on each side of the cut at 25, so both clips are played as
    // the first frame at some point.
    static constexpr mlt_position kIn = 15;
    static constexpr mlt_position kOut = 34;
    mlt_playlist m_plain = nullptr;
    mlt_playlist m_mixed = nullptr;
    std::vector<mlt_position> m_starts;
};

TEST_F(MixedListTest, FramesInsideTheSectionMixBothClipsAndTheRestStayAsTheyWere)
{
    EXPECT_EQ(Starts(m_mixed), m_starts);
    // The dissolve does not overlap the clips and shorten the list: it is still 25 + 25 frames.
    EXPECT_EQ(mlt_producer_get_playtime(MLT_PLAYLIST_PRODUCER(m_mixed)), 50);

    for (mlt_position p = 0; p < 50; ++p) {
        SCOPED_TRACE(p);
        const Picture plain = PictureAt(MLT_PLAYLIST_PRODUCER(m_plain), p, m_profile.get());
        const Picture mixed = PictureAt(MLT_PLAYLIST_PRODUCER(m_mixed), p, m_profile.get());
        ASSERT_FALSE(mixed.empty());
        if (p < kIn || p > kOut) {
            EXPECT_EQ(mixed, plain);
        } else if (p > kIn) { // at the first frame the dissolve has not begun
            const auto colour = MeanColour(mixed);
            EXPECT_GT(ColourDistance(colour, kRed), 6.0);
            EXPECT_GT(ColourDistance(colour, kBlue), 6.0);
        }
    }
    // Checked again because pulling frames must not shift the clips either.
    EXPECT_EQ(Starts(m_mixed), m_starts);
}

TEST_F(MixedListTest, AThreadedConsumerRendersTheWholeList)
{
    mlt_consumer consumer = mlt_factory_consumer(m_profile.get(), "null", nullptr);
    ASSERT_NE(consumer, nullptr);
    mlt_properties properties = MLT_CONSUMER_PROPERTIES(consumer);
    // In MLT a negative value means that no frames are dropped, and its size is the number of
    // worker threads, here two. Without dropping, the count of shown frames can be compared with
    // the list's length.
    mlt_properties_set_int(properties, "real_time", -2);
    // Makes the consumer stop by itself at the end of the list, which the loop below waits for.
    mlt_properties_set_int(properties, "terminate_on_pause", 1);
    // Static because the listener cannot capture, and atomic because it may run on a consumer
    // thread. It is reset separately since a static is initialised only once, even if the test is
    // repeated.
    static std::atomic<int> shown;
    shown = 0;
    mlt_events_listen(properties, nullptr, "consumer-frame-show",
                      reinterpret_cast<mlt_listener>(+[](mlt_properties, void*, mlt_event_data) { ++shown; }));
    mlt_consumer_connect(consumer, MLT_PLAYLIST_SERVICE(m_mixed));
    ASSERT_EQ(mlt_consumer_start(consumer), 0);
    // Bounds the wait, so a consumer that never stops cannot hang the test run.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!mlt_consumer_is_stopped(consumer) && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The consumer is stopped and closed here, before TearDown closes the list it reads from.
    mlt_consumer_stop(consumer);
    mlt_consumer_close(consumer);
    EXPECT_GE(shown.load(), 50); // a paused consumer may show the last frame again
}

} // namespace
