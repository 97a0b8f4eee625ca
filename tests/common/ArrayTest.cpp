/*
 * Checks the growing array CVXArray together with the pointer array, the owning object array and
 * the stack. Plain int elements show counts, capacities and refused arguments, while element types
 * that record their own construction or destruction show who ends an object and when. TrackedOf
 * keeps a static count of live instances that is shared between tests: they compare it with
 * absolute numbers, so a test using it must bring it back to 0. CountedItem instead writes its id
 * into a list owned by the test, which also gives the order of deletion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "VXArray.h"
#include "VXBase.h"

namespace {

// Copies through begin() and end(), so a comparison covers the count and the order along with the
// values.
template <class T>
std::vector<T> Items(const CVXArray<T>& a)
{
    return std::vector<T>(a.begin(), a.end());
}

// Opens the protected SetAtGrow to the tests.
class GrowableArray : public CVXArray<int> {
public:
    using CVXArray<int>::CVXArray;
    using CVXArray<int>::SetAtGrow;
};

// Counts live instances, so tests see every construction matched by a
// destruction; the heap-held text lets ASan see a lost or doubled one.
template <int kVariant>
class TrackedOf {
public:
    TrackedOf() : m_text(new std::string("empty, and long enough to leave the small buffer")) { ++s_live; }
    // Declaring this copy constructor leaves the class without an implicit move, so an rvalue is
    // copied as well and `m_text` is never null.
    TrackedOf(const TrackedOf& other) : m_text(new std::string(*other.m_text)) { ++s_live; }
    // Writes into the string already owned, so the live count stays as it is and self-assignment
    // is harmless.
    TrackedOf& operator=(const TrackedOf& other)
    {
        *m_text = *other.m_text;
        return *this;
    }
    ~TrackedOf()
    {
        delete m_text;
        --s_live;
    }
    // There is one counter for each kVariant, so Tracked and RelocatableTracked are counted apart.
    static inline int s_live = 0;

private:
    std::string* m_text;
};
using Tracked = TrackedOf<0>;
using RelocatableTracked = TrackedOf<1>;

// The list behind `deaths` must outlive the item, because the destructor writes to it.
class CountedItem : public CVXObject {
public:
    explicit CountedItem(std::vector<int>* deaths, int id) : m_deaths(deaths), m_id(id) {}
    ~CountedItem() override { m_deaths->push_back(m_id); }
    int Id() const { return m_id; }

private:
    std::vector<int>* m_deaths;
    int m_id;
};

// Far beyond any address space: sizing an array of these must fail cleanly.
struct Enormous {
    char bytes[1ull << 62];
};

} // namespace

// Holds only a heap pointer, so a byte copy moves it soundly.
template <>
struct vx::IsRelocatable<RelocatableTracked> : std::true_type {};

struct GrowthCase {
    int count;
    int step;
    int capacityAfterAdd;
};

class ArrayGrowth : public testing::TestWithParam<GrowthCase> {};

// The rows fit this rule: a full array grows by an eighth of its count, but by at least 4 without
// a step and at least the step with one. So 1 becomes 5, 80 becomes 90, 10 with step 3 becomes 13,
// and 16000 with step 100 grows by 2000 and not 100. The first block is the exception and holds
// just the one element.
TEST_P(ArrayGrowth, AddAtFullCapacityGrowsByTheStepRule)
{
    const GrowthCase& c = GetParam();
    CVXArray<int> a;
    ASSERT_TRUE(a.SetSize(c.count, c.step));
    // A step larger than the count is reserved at once: 10 elements with step 100 get room for
    // 100, which is why Add does not grow that row.
    ASSERT_EQ(a.GetCapacity(), std::max(c.count, c.step));
    // Add answers the index of the new element, which is the count before the call.
    EXPECT_EQ(a.Add(42), c.count);
    EXPECT_EQ(a.GetCapacity(), c.capacityAfterAdd);
    EXPECT_EQ(a.Get(c.count), 42);
}

INSTANTIATE_TEST_SUITE_P(Steps, ArrayGrowth,
                         testing::Values(GrowthCase{0, 0, 1},          // first block holds 1
                                         GrowthCase{1, 0, 5},          // 1/8 clamped up to 4
                                         GrowthCase{80, 0, 90},        // 80/8
                                         GrowthCase{16000, 0, 18000},  // 16000/8: geometric, unclamped
                                         GrowthCase{10, 3, 13},        // explicit step
                                         GrowthCase{16000, 100, 18000}, // count/8 beyond the step
                                         GrowthCase{10, 100, 100}));   // room left: no growth

TEST(Array, SetSizeWithStepReservesAndFreeingKeepsTheStep)
{
    CVXArray<int> a;
    ASSERT_TRUE(a.SetSize(10, 100));
    EXPECT_EQ(a.GetCount(), 10);
    EXPECT_EQ(a.GetCapacity(), 100);
    for (int v : a)
        EXPECT_EQ(v, 0);

    // Size 0 gives the block back, unlike a shrink to a smaller count, but the step set earlier
    // stays for later growth.
    ASSERT_TRUE(a.SetSize(0));
    EXPECT_EQ(a.GetData(), nullptr);
    EXPECT_EQ(a.GetCapacity(), 0);
    EXPECT_EQ(a.GetGrowBy(), 100);
    EXPECT_TRUE(a.IsEmpty());
}

TEST(Array, RegrowingWithinCapacityZeroFillsStaleElements)
{
    CVXArray<int> a{1, 2, 3, 4};
    // The shrink keeps the block, with the old 2, 3 and 4 possibly still in its memory, so growing
    // back has to clear those places.
    a.SetSize(1);
    a.SetSize(4);
    EXPECT_EQ(Items(a), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(a.GetCapacity(), 4);
}

TEST(Array, SetIgnoresIndexesOutOfRangeAndSetAtGrowPadsWithZero)
{
    GrowableArray a{1, 2, 3};
    a.Set(5, 9);
    a.Set(-1, 9);
    EXPECT_EQ(Items<int>(a), (std::vector<int>{1, 2, 3}));

    // Index 5 in an array of three makes the count 6: places 3 and 4 are filled with zero and 9
    // goes last.
    a.SetAtGrow(5, 9);
    EXPECT_EQ(Items<int>(a), (std::vector<int>{1, 2, 3, 0, 0, 9}));
    a.SetAtGrow(-1, 7);
    EXPECT_EQ(a.GetCount(), 6);
}

// Inserts `n` copies of 7 at `at` into {1, 2, 3}. An index past the end pads first: at 5, places 3
// and 4 become 0 and the 7 lands at 5.
struct InsertCase {
    int at;
    int n;
    std::vector<int> expected;
};

class ArrayInsert : public testing::TestWithParam<InsertCase> {};

TEST_P(ArrayInsert, StoresTheValueInEverySlotFromTheIndex)
{
    const InsertCase& c = GetParam();
    CVXArray<int> a{1, 2, 3};
    a.Insert(c.at, 7, c.n);
    EXPECT_EQ(Items(a), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArrayInsert,
                         testing::Values(InsertCase{1, 2, {1, 7, 7, 2, 3}},
                                         InsertCase{0, 1, {7, 1, 2, 3}},
                                         InsertCase{3, 1, {1, 2, 3, 7}},
                                         InsertCase{5, 1, {1, 2, 3, 0, 0, 7}},
                                         InsertCase{-1, 1, {1, 2, 3}},   // refused
                                         InsertCase{1, 0, {1, 2, 3}}));  // nothing to add

TEST(Array, RemoveClosesTheGapKeepsCapacityAndIgnoresBadRanges)
{
    CVXArray<int> a{1, 2, 3, 4};
    a.Remove(1, 2);
    EXPECT_EQ(Items(a), (std::vector<int>{1, 4}));
    EXPECT_EQ(a.GetCapacity(), 4);

    // Only two elements are left, so this range would reach index 2, past the end. It is refused
    // whole and not trimmed: the 4 at index 1 stays.
    a.Remove(1, 2);
    a.Remove(-1, 1);
    a.Remove(2, 1);
    EXPECT_EQ(Items(a), (std::vector<int>{1, 4}));
}

TEST(Array, GrowSizeAnswersTheFirstNewElement)
{
    CVXArray<int> a{1, 2};
    int* fresh = a.GrowSize(3);
    ASSERT_NE(fresh, nullptr);
    // Compared with GetData() after the call, since growing may move the block and make an earlier
    // pointer stale.
    EXPECT_EQ(fresh, a.GetData() + 2);
    EXPECT_EQ(Items(a), (std::vector<int>{1, 2, 0, 0, 0}));
    EXPECT_EQ(a.GrowSize(-1), nullptr);
}

TEST(Array, AddingOwnElementSurvivesTheBlockMoving)
{
    CVXArray<int> a{7};
    ASSERT_EQ(a.GetCapacity(), 1);
    // The single place is taken, so Add needs a new block while its argument comes from the old
    // one; the value must be secured before the old block goes.
    a.Add(a.Get(0));
    // Capacity is now 1 + 4 = 5 and six places are needed, so the block moves again, and the
    // source element is also shifted by the insertion.
    a.Insert(0, a.Get(1), 4);
    EXPECT_EQ(Items(a), (std::vector<int>(6, 7)));

    // Forty characters exceed the usual in-object buffer, so the text is on the heap and a use
    // after its release would show.
    CVXArray<std::string> texts{std::string(40, 'x')};
    texts.Add(texts.Get(0));
    EXPECT_EQ(texts.Get(1), std::string(40, 'x'));
}

TEST(Array, CopiesAreDeepAndMovesEmptyTheSource)
{
    CVXArray<std::string> source{"one", std::string(50, 'l')};
    CVXArray<std::string> copy(source);
    copy.Set(0, "changed");
    EXPECT_EQ(source.Get(0), "one");
    EXPECT_NE(copy.GetData(), source.GetData());

    CVXArray<std::string> assigned;
    assigned = source;
    // Self-assignment must not clear the elements before they are read.
    assigned = assigned;
    EXPECT_EQ(Items(assigned), Items(source));

    CVXArray<std::string> moved(std::move(copy));
    EXPECT_EQ(copy.GetData(), nullptr);
    EXPECT_EQ(copy.GetCount(), 0);
    EXPECT_EQ(Items(moved), (std::vector<std::string>{"changed", std::string(50, 'l')}));
}

TEST(Array, GrowthPastTheLargestCountIsRefusedAndKeepsTheElements)
{
    GrowableArray a{1, 2, 3};
    int* block = a.GetData();
    // The count needed here, INT_MAX - 1 + 5, does not fit an int, nor does INT_MAX + 1 or 3 +
    // INT_MAX in the next two calls. They must be refused before the block is touched, hence the
    // check for the same pointer.
    a.Insert(INT_MAX - 1, 9, 5);
    a.SetAtGrow(INT_MAX, 9);
    EXPECT_EQ(a.GrowSize(INT_MAX), nullptr);
    EXPECT_FALSE(a.SetSize(-1));
    EXPECT_EQ(a.GetData(), block);
    EXPECT_EQ(Items<int>(a), (std::vector<int>{1, 2, 3}));
}

TEST(Array, UnallocatableSizeLeavesTheArrayEmptyAndUsable)
{
    CVXArray<Enormous> a;
    // Four elements of 2^62 bytes make 2^64, which wraps to 0 in a 64-bit size; an unchecked
    // product would ask for an empty block and appear to succeed.
    EXPECT_FALSE(a.SetSize(4));
    EXPECT_EQ(a.GetData(), nullptr);
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_EQ(a.GrowSize(4), nullptr);
}

// Runs the same test for a type marked as movable by byte copy and for one that is not, so both
// kinds of block move are covered.
template <class T>
class ArrayClassElementsOf : public testing::Test {};
using ClassElementTypes = testing::Types<Tracked, RelocatableTracked>;
TYPED_TEST_SUITE(ArrayClassElementsOf, ClassElementTypes);

TYPED_TEST(ArrayClassElementsOf, EveryConstructionIsMatchedByADestruction)
{
    using Tracked = TypeParam;
    {
        CVXArray<Tracked> a;
        a.SetSize(3);
        EXPECT_EQ(Tracked::s_live, 3);
        // Each temporary ends with its statement, so only the 3 + 100 stored elements remain
        // alive.
        for (int i = 0; i < 100; ++i) // several block moves
            a.Add(Tracked());
        EXPECT_EQ(Tracked::s_live, 103);
        a.Insert(1, Tracked(), 2);
        // The array holds 105 elements here, so places 105 to 199 are filled with 95 default ones
        // before the new element, giving 201. The padding must be counted as well.
        a.Insert(200, Tracked(), 1);
        EXPECT_EQ(Tracked::s_live, a.GetCount());
        a.Remove(0, 50);
        EXPECT_EQ(Tracked::s_live, a.GetCount());
        a.SetSize(10);
        EXPECT_EQ(Tracked::s_live, 10);
        CVXArray<Tracked> copy(a);
        // The copy owns ten instances of its own beside the ten of `a`; RemoveAll on it must leave
        // the latter alone.
        EXPECT_EQ(Tracked::s_live, 20);
        copy.RemoveAll();
        EXPECT_EQ(Tracked::s_live, 10);
    }
    EXPECT_EQ(Tracked::s_live, 0);
}

TEST(ArrayClassElements, StringsKeepTheirTextThroughGrowthAndRemoval)
{
    CVXArray<std::string> a;
    // A string with its text inside may point into itself, so moving it by bytes would leave a
    // pointer into the old block. Odd numbers give such short texts, even ones 30 letters on the
    // heap.
    for (int i = 0; i < 40; ++i) // short texts live inside the string object itself
        a.Add(i % 2 ? std::to_string(i) : std::string(30, static_cast<char>('a' + i % 26)));
    a.Remove(0, 10);
    a.Insert(5, "inserted", 2);
    ASSERT_EQ(a.GetCount(), 32);
    // After ten removals index 0 holds the text made for 10, thirty times 'a' + 10 = 'k'. The two
    // insertions at 5 push the text for 15 to index 7 and the one for 39 to 31.
    EXPECT_EQ(a.Get(0), std::string(30, 'k'));
    EXPECT_EQ(a.Get(1), "11");
    EXPECT_EQ(a.Get(5), "inserted");
    EXPECT_EQ(a.Get(6), "inserted");
    EXPECT_EQ(a.Get(7), "15");
    EXPECT_EQ(a.Get(31), "39");
    a.SetSize(35);
    EXPECT_EQ(a.Get(34), "");
}

TEST(PtrArray, FindsAndTakesWithoutDeleting)
{
    std::vector<int> deaths;
    // These objects live on the stack, so the array must not delete them; an empty `deaths` at the
    // end shows that it did not.
    CountedItem one(&deaths, 1), two(&deaths, 2), absent(&deaths, 3);
    CVXPTRArray<CountedItem> a;
    a.Add(&one);
    a.Add(&two);
    EXPECT_EQ(a.GetIndex(&two), 1);
    EXPECT_EQ(a.GetIndex(&absent), -1);
    EXPECT_EQ(a.TakeAt(-1), nullptr);
    EXPECT_EQ(a.TakeAt(2), nullptr);
    EXPECT_EQ(a.TakeAt(0), &one);
    EXPECT_EQ(a.GetCount(), 1);
    EXPECT_EQ(a.Get(0), &two);
    EXPECT_TRUE(deaths.empty());
}

class ObjArray : public testing::Test {
protected:
    void Fill(int n)
    {
        for (int i = 0; i < n; ++i)
            m_array.Add(new CountedItem(&m_deaths, i));
    }
    // Declared before the array and so destroyed after it: items still held at teardown write
    // their ids here.
    std::vector<int> m_deaths;
    CVXOBJArray<CountedItem> m_array;
};

TEST_F(ObjArray, DeleteAtDeletesExactlyOneAndKeepsTheOrder)
{
    Fill(4);
    m_array.DeleteAt(1);
    // Three items are left, so 4 and -1 are both out of range and must delete nothing.
    m_array.DeleteAt(4);
    m_array.DeleteAt(-1);
    EXPECT_EQ(m_deaths, (std::vector<int>{1}));
    ASSERT_EQ(m_array.GetCount(), 3);
    EXPECT_EQ(m_array.Get(0)->Id(), 0);
    EXPECT_EQ(m_array.Get(1)->Id(), 2);
    EXPECT_EQ(m_array.Get(2)->Id(), 3);
}

TEST_F(ObjArray, DeleteAllDeletesInOrderSkippingNull)
{
    Fill(2);
    m_array.Add(nullptr);
    Fill(1);
    m_array.DeleteAll();
    // The ids start again with each Fill, so the second 0 is the item added after the null entry.
    EXPECT_EQ(m_deaths, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(m_array.GetData(), nullptr);
    EXPECT_EQ(m_array.GetCapacity(), 0);
}

TEST_F(ObjArray, DestructionAndMoveEachDeleteOnce)
{
    Fill(3);
    {
        CVXOBJArray<CountedItem> taken(std::move(m_array));
        EXPECT_EQ(m_array.GetCount(), 0);
        CVXOBJArray<CountedItem> other;
        other.Add(new CountedItem(&m_deaths, 9));
        // The target's own item, 9, is deleted by the assignment, while the three moved items
        // change owner without being deleted.
        other = std::move(taken);
        EXPECT_EQ(m_deaths, (std::vector<int>{9}));
    }
    // At the end of the block `other` deletes 0, 1 and 2, and the emptied `taken` adds nothing; a
    // second deletion would show as a repeated id.
    EXPECT_EQ(m_deaths, (std::vector<int>{9, 0, 1, 2}));
}

TEST(Stack, PushPopAndTop)
{
    CVXStack<int> s;
    EXPECT_EQ(s.GetTop(), nullptr);
    // Pop on an empty stack does nothing, and GetTop answers null there, so a caller has to test
    // the pointer before reading it.
    s.Pop();
    EXPECT_TRUE(s.IsEmpty());

    s.Push(1);
    s.Push(2);
    ASSERT_NE(s.GetTop(), nullptr);
    EXPECT_EQ(*s.GetTop(), 2);
    s.Pop();
    EXPECT_EQ(*s.GetTop(), 1);
    s.Pop();
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.GetTop(), nullptr);
}

TEST(Stack, PopEndsClassElements)
{
    {
        CVXStack<Tracked> s;
        s.Push(Tracked());
        s.Push(Tracked());
        s.Pop();
        // Pop destroys the element at once and does not leave it waiting for the next Push or the
        // stack's end.
        EXPECT_EQ(Tracked::s_live, 1);
        s.Push(Tracked());
    }
    EXPECT_EQ(Tracked::s_live, 0);
}
