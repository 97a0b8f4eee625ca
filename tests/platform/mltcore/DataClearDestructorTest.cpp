/*
 * Checks who frees a data value in an MLT property list once its destructor has been taken out.
 * SetOwned stores a heap int with FreeCounted as destructor; mlt_properties_data_clear_destructor
 * then hands that function to the caller, while pointer, size and serialiser stay readable in the
 * list. From then on the caller must free the data, and the list must not. Frees are counted in
 * one global, which SetUp resets, so the tests rely on running one after another.
 */
#include <gtest/gtest.h>

#include "vxmlcore.h"

namespace {

// Data whose frees are counted.
int g_freed = 0;

void FreeCounted(void* data)
{
    ++g_freed;
    delete static_cast<int*>(data);
}

class DataClearDestructorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_freed = 0;
        m_properties = mlt_properties_new();
    }
    void TearDown() override { mlt_properties_close(m_properties); }

    int* SetOwned(const char* name, int value = 7)
    {
        auto* data = new int(value);
        EXPECT_EQ(vxmlcore_properties_set_data(m_properties, name, data, sizeof(int), FreeCounted,
                                               nullptr),
                  0);
        return data;
    }

    mlt_properties m_properties = nullptr;
};

TEST_F(DataClearDestructorTest, TakenDataSurvivesEveryLaterChangeOfTheProperty)
{
    enum class Change { Replace, Clear, Close };
    for (Change change : {Change::Replace, Change::Clear, Change::Close}) {
        SCOPED_TRACE(static_cast<int>(change));
        // Each round ends with one free, so the count must restart before the next.
        g_freed = 0;
        int* data = SetOwned("ani_kfrm", 42);

        mlt_destructor destructor = mlt_properties_data_clear_destructor(m_properties, "ani_kfrm");
        ASSERT_EQ(destructor, FreeCounted);
        int size = 0;
        EXPECT_EQ(mlt_properties_get_data(m_properties, "ani_kfrm", &size), data);
        EXPECT_EQ(size, static_cast<int>(sizeof(int)));

        switch (change) {
        case Change::Replace:
            mlt_properties_set_data(m_properties, "ani_kfrm", nullptr, 0, nullptr, nullptr);
            break;
        case Change::Clear:
            mlt_properties_clear(m_properties, "ani_kfrm");
            break;
        case Change::Close:
            mlt_properties_close(m_properties);
            // TearDown closes m_properties, so the closed list must be replaced by a live one.
            m_properties = mlt_properties_new();
            break;
        }
        EXPECT_EQ(g_freed, 0);
        EXPECT_EQ(*data, 42);
        destructor(data); // the new owner frees it once
        EXPECT_EQ(g_freed, 1);
    }
}

TEST_F(DataClearDestructorTest, WithoutTakingTheOwnedDataIsFreedOnceByTheProperties)
{
    SetOwned("a");
    SetOwned("b");
    SetOwned("a"); // replacing frees the first "a"
    EXPECT_EQ(g_freed, 1);
    mlt_properties_close(m_properties);
    // Cleared so that TearDown does not close the same list twice.
    m_properties = nullptr;
    // One free from the replacement, then the second "a" and "b" at the close.
    EXPECT_EQ(g_freed, 3);
}

TEST_F(DataClearDestructorTest, SecondTakeAnswersNothingAndFreesNothing)
{
    int* data = SetOwned("d");
    mlt_destructor first = mlt_properties_data_clear_destructor(m_properties, "d");
    EXPECT_EQ(mlt_properties_data_clear_destructor(m_properties, "d"), nullptr);
    // The pointer remains readable after the take, but only until its new owner frees it.
    EXPECT_EQ(mlt_properties_get_data(m_properties, "d", nullptr), data);
    first(data);
    EXPECT_EQ(g_freed, 1);
}

TEST_F(DataClearDestructorTest, NothingToTakeAnswersNull)
{
    int local = 1;
    // Stored without a destructor: the list never owned this stack variable, so there is nothing
    // to hand over.
    mlt_properties_set_data(m_properties, "borrowed", &local, 0, nullptr, nullptr);
    mlt_properties_set(m_properties, "text", "abc");
    EXPECT_EQ(mlt_properties_data_clear_destructor(m_properties, "missing"), nullptr);
    EXPECT_EQ(mlt_properties_data_clear_destructor(m_properties, "borrowed"), nullptr);
    EXPECT_EQ(mlt_properties_data_clear_destructor(m_properties, "text"), nullptr);
    EXPECT_EQ(mlt_properties_data_clear_destructor(nullptr, "d"), nullptr);
    EXPECT_EQ(mlt_properties_data_clear_destructor(m_properties, nullptr), nullptr);
    EXPECT_NE(vxmlcore_properties_set_data(nullptr, "d", &local, 0, nullptr, nullptr), 0);
}

TEST_F(DataClearDestructorTest, StoringTheHeldPointerAgainKeepsItAlive)
{
    int* data = SetOwned("same", 5);
    // Replacing a value normally frees the old one. Here old and new are the same pointer, so
    // freeing it would leave the entry pointing at dead memory.
    ASSERT_EQ(vxmlcore_properties_set_data(m_properties, "same", data, sizeof(int), FreeCounted,
                                           nullptr),
              0);
    EXPECT_EQ(g_freed, 0);
    EXPECT_EQ(*static_cast<int*>(mlt_properties_get_data(m_properties, "same", nullptr)), 5);
    // Still owned once: the take hands it over, the close frees nothing.
    mlt_destructor destructor = mlt_properties_data_clear_destructor(m_properties, "same");
    ASSERT_EQ(destructor, FreeCounted);
    destructor(data);
    EXPECT_EQ(g_freed, 1);
}

TEST_F(DataClearDestructorTest, SerialiserStaysAfterTheTake)
{
    // MLT keeps the returned string and releases it with free, hence strdup rather than a literal.
    auto serialise = [](void*, int) -> char* { return strdup("serialised"); };
    auto* data = new int(3);
    vxmlcore_properties_set_data(m_properties, "s", data, sizeof(int), FreeCounted, serialise);
    mlt_destructor destructor = mlt_properties_data_clear_destructor(m_properties, "s");
    EXPECT_STREQ(mlt_properties_get(m_properties, "s"), "serialised");
    // Freed only after the read above, because the serialiser is handed the data pointer.
    destructor(data);
}

} // namespace
