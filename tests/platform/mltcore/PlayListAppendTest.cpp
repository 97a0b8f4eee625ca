#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VXMltTest.h"

namespace {

// One append: a colour clip with its in and out (-1 -1: the whole clip), a
// cut of it made beforehand, or a blank ("") of out + 1 frames.
struct Step {
    const char* colour;
    int in, out;
    bool asCut = false;
};

// What a list holds, as the core's own calls read it back.
struct Entry {
    mlt_producer parent;
    mlt_position start, in, out, count;
    bool blank;
    bool operator==(const Entry&) const = default;
};

struct Facts {
    std::vector<Entry> entries;
    mlt_position length, out;
    int changes;
    bool operator==(const Facts&) const = default;
};

class PlayListAppendTest : public vxtest::MltTest {
protected:
    void TearDown() override
    {
        for (mlt_playlist list : m_lists)
            mlt_playlist_close(list);
        for (mlt_producer producer : m_sources)
            mlt_producer_close(producer);
    }

    mlt_producer Source(const char* colour)
    {
        std::string name = colour;
        for (size_t i = 0; i < m_names.size(); ++i)
            if (m_names[i] == name)
                return m_sources[i];
        mlt_producer producer = mlt_factory_producer(m_profile.get(), "color", colour);
        EXPECT_NE(producer, nullptr);
        mlt_properties_set_position(MLT_PRODUCER_PROPERTIES(producer), "length", 1000);
        mlt_producer_set_in_and_out(producer, 0, 999);
        m_names.push_back(name);
        m_sources.push_back(producer);
        return producer;
    }

    // A list with a counter of the "producer-changed" it fires.
    mlt_playlist NewList()
    {
        mlt_playlist list = mlt_playlist_new(m_profile.get());
        m_lists.push_back(list);
        mlt_events_listen(MLT_PLAYLIST_PROPERTIES(list), this, "producer-changed",
                          [](mlt_properties owner, void*, mlt_event_data) {
                              mlt_properties_set_int(owner, "_test.changes",
                                                     mlt_properties_get_int(owner, "_test.changes") + 1);
                          });
        return list;
    }

    // Appends each step with append (the core's or ours), answering what
    // each append answered.
    template <class Append>
    std::vector<int> Build(mlt_playlist list, const std::vector<Step>& steps, Append append)
    {
        std::vector<int> answers;
        for (const Step& step : steps) {
            if (!*step.colour) {
                answers.push_back(append(list, nullptr, 0, step.out));
                continue;
            }
            mlt_producer source = Source(step.colour);
            if (!step.asCut) {
                answers.push_back(append(list, source, step.in, step.out));
                continue;
            }
            mlt_producer cut = mlt_producer_cut(source, step.in, step.out);
            answers.push_back(append(list, cut, -1, -1));
            mlt_producer_close(cut);
        }
        return answers;
    }

    static Facts Read(mlt_playlist list)
    {
        Facts facts;
        for (int i = 0; i < mlt_playlist_count(list); ++i) {
            mlt_playlist_clip_info info;
            EXPECT_EQ(mlt_playlist_get_clip_info(list, &info, i), 0);
            // A blank's producer is its own list's blank.
            const bool blank = mlt_playlist_is_blank(list, i) != 0;
            facts.entries.push_back(
                {blank ? nullptr : info.producer, info.start, info.frame_in, info.frame_out, info.frame_count, blank});
        }
        mlt_properties properties = MLT_PLAYLIST_PROPERTIES(list);
        facts.length = mlt_properties_get_position(properties, "length");
        facts.out = mlt_properties_get_position(properties, "out");
        facts.changes = mlt_properties_get_int(properties, "_test.changes");
        return facts;
    }

    vxtest::ProfilePtr m_profile = vxtest::SmallProfile();
    std::vector<std::string> m_names;
    std::vector<mlt_producer> m_sources;
    std::vector<mlt_playlist> m_lists;
};

int CoreAppend(mlt_playlist list, mlt_producer producer, mlt_position in, mlt_position out)
{
    return producer ? mlt_playlist_append_io(list, producer, in, out) : mlt_playlist_blank(list, out);
}

// Every kind of append, past the sizes at which either array grows: the list
// reads back as the core's append leaves it, and it says it changed as often.
TEST_F(PlayListAppendTest, LeavesTheListAsTheCoresAppendDoes)
{
    const std::vector<Step> kinds = {
        {"red", 0, 24}, {"", 0, 9}, {"blue", 10, 10}, {"red", -1, -1}, {"blue", 5, 19, true}, {"", 0, 0},
        {"red", 990, 5000}, // an out past the clip's end is clamped by the core
    };
    std::vector<Step> steps;
    for (int round = 0; round < 6; ++round)
        steps.insert(steps.end(), kinds.begin(), kinds.end());

    mlt_playlist core = NewList();
    mlt_playlist ours = NewList();
    const std::vector<int> coreAnswers = Build(core, steps, CoreAppend);
    const std::vector<int> ourAnswers = Build(ours, steps, vxmlcore_playlist_append_io);
    EXPECT_EQ(ourAnswers, coreAnswers);
    const Facts expected = Read(core), got = Read(ours);
    ASSERT_EQ(got.entries.size(), steps.size());
    EXPECT_TRUE(got == expected);
    EXPECT_EQ(got.length, expected.length);
    EXPECT_EQ(got.changes, expected.changes);

    // Later edits by the core's own calls see a sound list.
    ASSERT_EQ(mlt_playlist_remove(ours, 3), 0);
    ASSERT_EQ(mlt_playlist_remove(core, 3), 0);
    ASSERT_EQ(mlt_playlist_resize_clip(ours, 0, 2, 12), 0);
    ASSERT_EQ(mlt_playlist_resize_clip(core, 0, 2, 12), 0);
    EXPECT_TRUE(Read(ours) == Read(core));
}

// Emptied from its end, with its position in the last entry or before it,
// the list reads back at every step as the core's removal leaves it.
TEST_F(PlayListAppendTest, RemovingTheLastEntryLeavesTheListAsTheCoresRemoveDoes)
{
    const std::vector<Step> steps = {{"red", 0, 24}, {"", 0, 9}, {"blue", 10, 19}, {"red", 5, 9},
                                     {"", 0, 14},    {"blue", 0, 29}, {"red", 0, 0}};
    for (const mlt_position seek : {mlt_position(0), mlt_position(60), mlt_position(98)}) {
        SCOPED_TRACE(seek);
        mlt_playlist core = NewList();
        mlt_playlist ours = NewList();
        Build(core, steps, CoreAppend);
        Build(ours, steps, CoreAppend);
        mlt_producer_seek(MLT_PLAYLIST_PRODUCER(core), seek);
        mlt_producer_seek(MLT_PLAYLIST_PRODUCER(ours), seek);
        while (mlt_playlist_count(core) > 0) {
            SCOPED_TRACE(mlt_playlist_count(core));
            ASSERT_EQ(mlt_playlist_remove(core, mlt_playlist_count(core) - 1), 0);
            ASSERT_EQ(vxmlcore_playlist_remove_last(ours), 0);
            EXPECT_TRUE(Read(ours) == Read(core));
            EXPECT_EQ(Read(ours).length, Read(core).length);
            EXPECT_EQ(mlt_producer_position(MLT_PLAYLIST_PRODUCER(ours)),
                      mlt_producer_position(MLT_PLAYLIST_PRODUCER(core)));
        }
        EXPECT_EQ(vxmlcore_playlist_remove_last(ours), 1);
    }
}

TEST_F(PlayListAppendTest, PlaysTheFramesOfItsEntries)
{
    mlt_playlist list = NewList();
    ASSERT_EQ(vxmlcore_playlist_append_io(list, Source("red"), 0, 4), 0);
    ASSERT_EQ(vxmlcore_playlist_append_io(list, nullptr, 0, 2), 0);
    ASSERT_EQ(vxmlcore_playlist_append_io(list, Source("blue"), 0, 4), 0);
    EXPECT_EQ(mlt_producer_get_length(MLT_PLAYLIST_PRODUCER(list)), 13);
    const std::vector<std::pair<mlt_position, int>> where = {{0, 0}, {4, 0}, {5, 1}, {7, 1}, {8, 2}, {12, 2}};
    for (const auto& [position, clip] : where)
        EXPECT_EQ(mlt_playlist_get_clip_index_at(list, position), clip) << position;
    EXPECT_EQ(vxmlcore_playlist_append_io(nullptr, Source("red"), 0, 4), 1);
}

} // namespace
