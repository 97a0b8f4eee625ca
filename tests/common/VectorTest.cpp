/*
 * Checks who owns the elements of two pointer vectors: one merely refers to them, the other
 * deletes them. CountedEntry writes its id to a shared list when it dies, so the tests can compare
 * both the number and the order of deletions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "VXBase.h"
#include "VXVector.h"

namespace {

class CountedEntry : public CVXObject {
public:
    CountedEntry(std::vector<int>* deaths, int id) : m_deaths(deaths), m_id(id) {}
    ~CountedEntry() override { m_deaths->push_back(m_id); }
    int Id() const { return m_id; }

private:
    std::vector<int>* m_deaths;
    int m_id;
};

} // namespace

TEST(PtrVector, IndexesTakesAndNeverDeletes)
{
    std::vector<int> deaths;
    // These live on the stack, so a vector that deleted them would be a fault; the empty list
    // after the scope shows that neither the vector nor its copy did.
    CountedEntry a(&deaths, 0), b(&deaths, 1), c(&deaths, 2);
    {
        CVXPTRVector<CountedEntry> v;
        EXPECT_EQ(v.Add(&a), 0);
        EXPECT_EQ(v.Add(&c), 1);
        v.Insert(1, &b);
        // A negative index is ignored, which keeps the count at 3 rather than 4.
        v.Insert(-1, &b);
        EXPECT_EQ(v.GetCount(), 3);
        EXPECT_EQ(v.GetIndex(&b), 1);
        EXPECT_EQ(v.TakeAt(3), nullptr);
        EXPECT_EQ(v.TakeAt(0), &a);
        EXPECT_EQ(v.Get(0), &b);
        CVXPTRVector<CountedEntry> copy(v);
        EXPECT_EQ(copy.GetCount(), 2);
    }
    EXPECT_TRUE(deaths.empty());
}

TEST(ObjVector, DeletesOwnedElementsExactlyOnce)
{
    std::vector<int> deaths;
    {
        CVXOBJVector<CountedEntry> v;
        for (int i = 0; i < 4; ++i)
            v.Add(new CountedEntry(&deaths, i));
        v.Add(nullptr);
        v.DeleteAt(1);
        v.DeleteAt(9);
        EXPECT_EQ(deaths, (std::vector<int>{1}));
        EXPECT_EQ(v.Get(1)->Id(), 2);

        CVXOBJVector<CountedEntry> moved(std::move(v));
        EXPECT_TRUE(v.IsEmpty());
        moved.DeleteAll();
        // DeleteAt(1) came first, then DeleteAll went from front to back over 0, 2 and 3, passing
        // over the null entry.
        EXPECT_EQ(deaths, (std::vector<int>{1, 0, 2, 3}));
        EXPECT_TRUE(moved.IsEmpty());
        // Added after DeleteAll to show that the emptied vector is still usable and that its
        // destructor deletes what it holds.
        moved.Add(new CountedEntry(&deaths, 7));
    }
    EXPECT_EQ(deaths, (std::vector<int>{1, 0, 2, 3, 7}));
}
