// The records a clip's edge trans-filters travel in: snapshots of real
// engine trans-filters by edge kind, and the holders that own a wrapper while
// a clip floats.
#include <gtest/gtest.h>

#include "EngineSuite.h"
#include "ZEEIFWrappers.h"
#include "ZETransFilterRecords.h"

using namespace plantest;

namespace {

class TransFilterRecords : public EngineSuite {
protected:
    std::unique_ptr<CZEEIFTransFilter> Filter(int in, int out)
    {
        std::unique_ptr<CZEEIFTransFilter> filter(ZE_NewTransFilter(1, Engine()));
        if (filter)
            filter->SetSection(in, out);
        return filter;
    }
};

TEST_F(TransFilterRecords, SnapshotsAnswerTheirEdges)
{
    auto filter = Filter(20, 34);
    ASSERT_NE(filter, nullptr);
    const CZETransFilterAtt empty;
    EXPECT_EQ(empty.m_nKind, -1);
    EXPECT_EQ(empty.m_nEnd, -1);

    // Single records: an edge whose low four bits are 1 is the start.
    const struct {
        int edge;
        int start, end; // edge kinds answered (0: null)
    } cases[] = {{1, 1, 0}, {17, 17, 0}, {2, 0, 2}, {18, 0, 18}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        CZETransFilterSingleData single(filter.get(), c.edge);
        int edge = 99;
        const CZETransFilterAtt* att = single.GetStartAtt(&edge);
        EXPECT_EQ(edge, c.start);
        EXPECT_EQ(att != nullptr, c.start != 0);
        edge = 99;
        att = single.GetEndAtt(&edge);
        EXPECT_EQ(edge, c.end);
        EXPECT_EQ(att != nullptr, c.end != 0);
    }
    CZETransFilterSingleData single(filter.get(), 2);
    filter->SetSection(0, 9); // a snapshot, not a view
    int edge = 0;
    const CZETransFilterAtt* att = single.GetEndAtt(&edge);
    ASSERT_NE(att, nullptr);
    EXPECT_EQ(att->m_nKind, 0);
    EXPECT_EQ(att->m_nId, 1);
    EXPECT_EQ(att->m_nStart, 20);
    EXPECT_EQ(att->m_nEnd, 34);

    // Pack records: shared edges answer 17 and 18; a missing edge leaves
    // the kind out alone.
    CZETransFilterPackData pack;
    pack.SetEnd(filter.get(), false);
    edge = 99;
    EXPECT_EQ(pack.GetStartAtt(&edge), nullptr);
    EXPECT_EQ(edge, 99);
    ASSERT_NE(pack.GetEndAtt(&edge), nullptr);
    EXPECT_EQ(edge, 2);
    pack.SetStart(filter.get(), true);
    pack.SetEnd(filter.get(), true);
    ASSERT_NE(pack.GetStartAtt(&edge), nullptr);
    EXPECT_EQ(edge, 17);
    ASSERT_NE(pack.GetEndAtt(&edge), nullptr);
    EXPECT_EQ(edge, 18);
    EXPECT_EQ(pack.GetEndAtt(&edge)->m_nStart, 0);
    pack.SetEnd(nullptr, true);
    EXPECT_EQ(pack.GetEndAtt(&edge), nullptr);
    EXPECT_EQ(pack.m_nFlags, CZETransFilterPackData::kStartShared);
}

// Holders own their wrapper: replacing, clearing and deleting pairs leave
// nothing behind (LSan) and nothing deleted twice (ASan).
TEST_F(TransFilterRecords, HoldersOwnTheirWrapper)
{
    SZE_OBJ_HOLDER* holder = nullptr;
    ZE_SetObjHolder(holder, nullptr, 1, false);
    EXPECT_EQ(holder, nullptr);

    ZE_SetObjHolder(holder, Filter(0, 9).release(), 1, true);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->flags, 0x11);
    SZE_OBJ_HOLDER* kept = holder;
    CZEEIFFeatureUnit* second = Filter(10, 19).release();
    ZE_SetObjHolder(holder, second, 2, false);
    EXPECT_EQ(holder, kept);
    EXPECT_EQ(holder->object, second);
    EXPECT_EQ(holder->flags, 2);
    ZE_SetObjHolder(holder, second, 1, false); // the same wrapper again stays held
    EXPECT_EQ(holder->object, second);
    int in = 0, out = 0;
    holder->object->GetSection(in, out);
    EXPECT_EQ(out, 19);

    SZE_OBJ_HOLDER_PAIR pair {holder, nullptr};
    ZE_SetObjHolder(pair.end, Filter(20, 29).release(), 2, false);
    ZE_DeleteObjHolderPair(pair);
    EXPECT_EQ(pair.start, nullptr);
    EXPECT_EQ(pair.end, nullptr);

    SZE_OBJ_HOLDER* other = nullptr;
    ZE_SetObjHolder(other, Filter(0, 4).release(), 2, false);
    ZE_SetObjHolder(other, nullptr, 2, false);
    EXPECT_EQ(other, nullptr);
}

} // namespace
