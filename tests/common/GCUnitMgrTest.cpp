/*
 * Exercises a process-wide cache that turns logical pens and brushes into shared units, found by
 * content rather than by object. The pool holds one reference on a listed unit and each owner
 * using it holds one more; repeated requests by the same owner are counted inside that owner's
 * hold. Every GetUnit therefore needs its own Release, or one ReleaseOwner for them all. A unit
 * only the pool still holds is idle, and goes when a pool over its limit is trimmed.
 */
#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "VXGCUnitMgr.h"
#include "VXLogBrush.h"
#include "VXLogPen.h"
#include "VXLogShadow.h"

namespace {

// Creates the manager anew for each test and deletes it afterwards, so no units or owners carry
// over. The tests can delete it themselves, since a second Delete has no effect.
class GCUnitMgrTest : public ::testing::Test {
protected:
    void SetUp() override { m_pMgr = CVXGCUnitMgr::Create(); }
    void TearDown() override { CVXGCUnitMgr::Delete(); }

    // Pens of distinct widths: distinct hash codes.
    static CVXLogSolidPen Pen(int n) { return CVXLogSolidPen(0xFF000000u | uint32_t(n), 1.0f + float(n)); }

    CVXGCUnitMgr* m_pMgr = nullptr;
    CVXObject m_ownerA;
    CVXObject m_ownerB;
};

TEST_F(GCUnitMgrTest, ProcessWideManagerIsMadeOnceAndDeleted)
{
    ASSERT_NE(m_pMgr, nullptr);
    // A second Create hands back the existing manager instead of replacing it.
    EXPECT_EQ(CVXGCUnitMgr::Create(), m_pMgr);
    EXPECT_EQ(CVXGCUnitMgr::GetPtr(), m_pMgr);
    CVXGCUnitMgr::Delete();
    EXPECT_EQ(CVXGCUnitMgr::GetPtr(), nullptr);
    CVXGCUnitMgr::Delete(); // nothing left: no effect
}

TEST_F(GCUnitMgrTest, OwnerAskingTwiceGetsTheSameUnitFromItsOwnList)
{
    CVXLogSolidBrush brush(0xFF112233u);
    // A separate object with the same colour: getting the same unit for it shows that the look-up
    // goes by content.
    CVXLogSolidBrush equal(0xFF112233u);
    CVXGCUnit* first = m_pMgr->GetUnit(&brush, &m_ownerA);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetUnitType(), EVX_GC_UNIT_BRUSH);
    EXPECT_EQ(first->GetHashCode(), brush.GetHashCode());
    EXPECT_EQ(m_pMgr->GetUnit(&equal, &m_ownerA), first);
    EXPECT_EQ(first->GetRef(), 2); // the pool, and the owner's one hold counted twice

    m_pMgr->Release(first, &m_ownerA);
    m_pMgr->Release(first, &m_ownerA);
    // Two requests took two releases. What remains is the pool's own reference, which keeps the
    // unit ready for the next request.
    EXPECT_EQ(first->GetRef(), 1);
    EXPECT_EQ(m_pMgr->GetPoolCount(EVX_GC_UNIT_BRUSH), 1);
}

TEST_F(GCUnitMgrTest, EqualObjectsShareOneUnitAcrossOwners)
{
    CVXLogSolidPen pen(0xFF00FF00u, 3.0f);
    CVXGCUnit* a = m_pMgr->GetUnit(&pen, &m_ownerA);
    CVXGCUnit* b = m_pMgr->GetUnit(&pen, &m_ownerB);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    // One for the pool and one for each of the two owners.
    EXPECT_EQ(a->GetRef(), 3);
    auto* realised = static_cast<CVXGCPen*>(a)->GetObject();
    ASSERT_NE(realised, nullptr);
    EXPECT_EQ(realised->GetWidth(), 3.0f);
    m_pMgr->Release(a, &m_ownerA);
    m_pMgr->Release(b, &m_ownerB);
    EXPECT_EQ(a->GetRef(), 1);
}

TEST_F(GCUnitMgrTest, DisabledAndNullBrushesShareThePoolsNullUnit)
{
    CVXLogObjFlag off; // enable bit clear
    // A default flag object has the enable bit clear, so the brush counts as disabled whatever its
    // colour.
    CVXLogSolidBrush disabled(0xFF0000FFu, &off);
    CVXLogNullBrush null;
    CVXGCUnit* a = m_pMgr->GetUnit(&disabled, &m_ownerA);
    CVXGCUnit* b = m_pMgr->GetUnit(&null, &m_ownerB);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(static_cast<CVXGCBrush*>(a)->GetObject()->IsNullBrush(), 1);
    EXPECT_EQ(m_pMgr->GetPoolCount(EVX_GC_UNIT_BRUSH), 0); // the null unit is not listed
    m_pMgr->Release(a, &m_ownerA);
    m_pMgr->Release(b, &m_ownerB);
}

TEST_F(GCUnitMgrTest, ObjectsTheCacheDoesNotRealiseAnswerNullButRegisterTheOwner)
{
    CVXLogShadow shadow(0xFF000000u, 1, 0.5f);
    EXPECT_EQ(m_pMgr->GetUnit(&shadow, &m_ownerA), nullptr);
    EXPECT_EQ(m_pMgr->GetUnit(nullptr, &m_ownerB), nullptr);
    // Both owners were entered although neither request produced a unit.
    EXPECT_EQ(m_pMgr->GetOwnerCount(), 2);

    // Releasing for an owner that holds nothing changes nothing.
    CVXLogSolidPen pen(0xFF000000u, 1.0f);
    CVXGCUnit* unit = m_pMgr->GetUnit(&pen, &m_ownerA);
    CVXObject stranger;
    m_pMgr->Release(unit, &stranger);
    m_pMgr->Release(unit, &m_ownerB);
    // Still the pool and owner A. Neither the unknown owner nor B, which is known but holds
    // nothing, could take a reference away, and the stranger was not registered either.
    EXPECT_EQ(unit->GetRef(), 2);
    EXPECT_EQ(m_pMgr->GetOwnerCount(), 2);
    m_pMgr->Release(unit, &m_ownerA);
}

// Part of the trim rule: a pool over its limit drops every idle unit at once.
TEST_F(GCUnitMgrTest, PoolOverItsLimitDropsEveryIdleUnit)
{
    // Number of pens requested, how many of them are released again, and how many the pool should
    // list after the trim.
    struct Case {
        int pens;
        int idle;
        int left;
    };
    // The limit is 20. With 21 pens all 5 idle ones go, leaving 16, not just the one in excess;
    // with exactly 20 nothing is dropped.
    for (const Case& c : {Case{21, 5, 16}, Case{20, 5, 20}}) {
        SCOPED_TRACE(c.pens);
        // A fresh manager per case, so that pens left in the pool by the first do not count in the
        // second.
        CVXGCUnitMgr::Delete();
        m_pMgr = CVXGCUnitMgr::Create();
        std::vector<CVXGCUnit*> units;
        for (int i = 0; i < c.pens; ++i) {
            CVXLogSolidPen pen = Pen(i);
            units.push_back(m_pMgr->GetUnit(&pen, &m_ownerA));
            ASSERT_NE(units.back(), nullptr);
        }
        for (int i = 0; i < c.idle; ++i)
            m_pMgr->Release(units[size_t(i)], &m_ownerA);
        // Releasing alone trims nothing; the idle units stay until the next request reaches the
        // pools.
        EXPECT_EQ(m_pMgr->GetPoolCount(EVX_GC_UNIT_PEN), c.pens);

        CVXLogSolidBrush brush(0xFFFFFFFFu); // any kind reaching the pools trims them all
        CVXGCUnit* other = m_pMgr->GetUnit(&brush, &m_ownerB);
        EXPECT_EQ(m_pMgr->GetPoolCount(EVX_GC_UNIT_PEN), c.left);
        m_pMgr->Release(other, &m_ownerB);
        // Units still in use survive the trim with both references, the pool's and owner A's. The
        // first c.idle pointers must not be followed any more, as those units may be gone.
        for (int i = c.idle; i < c.pens; ++i)
            EXPECT_EQ(units[size_t(i)]->GetRef(), 2);
        for (int i = c.idle; i < c.pens; ++i)
            m_pMgr->Release(units[size_t(i)], &m_ownerA);
    }
}

TEST_F(GCUnitMgrTest, ReleaseOwnerGivesBackItsHoldsAndForgetsIt)
{
    CVXLogSolidPen pen(0xFF000000u, 2.0f);
    CVXGCUnit* unit = m_pMgr->GetUnit(&pen, &m_ownerA);
    m_pMgr->GetUnit(&pen, &m_ownerA);
    m_pMgr->GetUnit(&pen, &m_ownerB);
    // Pool, A and B: the second request by A did not raise the count.
    EXPECT_EQ(unit->GetRef(), 3);
    m_pMgr->ReleaseOwner(&m_ownerA);
    // One call gave back both requests of A at once, leaving the pool and B.
    EXPECT_EQ(unit->GetRef(), 2);
    EXPECT_EQ(m_pMgr->GetOwnerCount(), 1);
    m_pMgr->ReleaseOwner(&m_ownerA); // already gone
    m_pMgr->Release(unit, &m_ownerB);
    EXPECT_EQ(unit->GetRef(), 1);
}

TEST_F(GCUnitMgrTest, ReleasingThePoolsShareTakesTheUnitOutOfThePool)
{
    CVXLogSolidPen pen(0xFF000000u, 2.0f);
    CVXGCUnit* unit = m_pMgr->GetUnit(&pen, &m_ownerA);
    m_pMgr->GetUnit(&pen, &m_ownerB);
    // Still held by B: the pool must not keep pointing at it.
    m_pMgr->ReleaseEx(unit, &m_ownerA, 1);
    EXPECT_EQ(m_pMgr->GetPoolCount(EVX_GC_UNIT_PEN), 0);
    // With 1 as the last argument the pool's reference went along with A's: 3 - 2 = 1, held by B.
    EXPECT_EQ(unit->GetRef(), 1);
    m_pMgr->Release(unit, &m_ownerB); // deletes it; the pool is not touched again
    // The old unit is gone, so the same pen gets a new one, held by the pool and A. The pointers
    // are not compared, because a new unit may get the freed address.
    CVXGCUnit* again = m_pMgr->GetUnit(&pen, &m_ownerA);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetRef(), 2);
    m_pMgr->Release(again, &m_ownerA);
}

// Owners on many threads share a few pens and keep the pools over their limit,
// so trims run while other threads take and give back holds.
TEST_F(GCUnitMgrTest, CountsAndLifetimesHoldAcrossThreads)
{
    constexpr int kThreads = 8;
    constexpr int kRounds = 400;
    // More than the pool limit of 20, so the pool can overflow while the threads work.
    constexpr int kPens = 30;
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            CVXObject owner;
            // Seeded from the thread index: each thread draws its own sequence, and the same one
            // in every run.
            std::mt19937 random(uint32_t(t) + 1);
            std::uniform_int_distribution<int> pick(0, kPens - 1);
            std::vector<CVXGCUnit*> held;
            for (int round = 0; round < kRounds; ++round) {
                CVXLogSolidPen pen = Pen(pick(random));
                CVXGCUnit* unit = m_pMgr->GetUnit(&pen, &owner);
                // Reading the hash also touches the unit, so one freed too early by another
                // thread's trim has a chance to show here.
                if (!unit || unit->GetHashCode() != pen.GetHashCode())
                    ++failures;
                else
                    held.push_back(unit);
                // Keeps at most six holds per thread and gives back the oldest, so units keep
                // turning idle. The same pen may be in the list twice; each entry stands for one
                // request and needs its own Release.
                if (held.size() > 6) {
                    m_pMgr->Release(held.front(), &owner);
                    held.erase(held.begin());
                }
            }
            for (CVXGCUnit* unit : held)
                m_pMgr->Release(unit, &owner);
            // Must run before the local owner is destroyed, or the manager would still list it and
            // the owner count below would not be 0.
            m_pMgr->ReleaseOwner(&owner);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(m_pMgr->GetOwnerCount(), 0);
    // Equal pens share one unit, so there can be no more units than distinct pens, even when
    // several threads ask for the same new pen at once.
    EXPECT_LE(m_pMgr->GetPoolCount(EVX_GC_UNIT_PEN), kPens);
}

} // namespace
