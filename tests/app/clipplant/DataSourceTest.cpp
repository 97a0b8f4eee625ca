// The drag source of the media lists: what it caches for a media list, the
// receiver's reading of its payload while a scripted drag runs, and that no
// live payload outlives the source.
#include <memory>

#include <QMimeData>

#include <gtest/gtest.h>

#include "ZEDataSource.h"
#include "ZEDropData.h"
#include "ZEMediaData.h"
#include "ui/kit/DragDrop.h"

namespace {

// Tests that need a drag script it with a driver function, which plays the part of the drop
// target. SetUp notes the count of live payloads and TearDown demands the same count, so a payload
// that is left behind fails the test even when the test's own checks pass. The two media objects
// belong to the fixture, which keeps the pointers in the lists valid until after that last check.
class DataSource : public ::testing::Test {
protected:
    void SetUp() override { m_live = ui::kit::LiveDragPayloadCount(); }
    void TearDown() override
    {
        // The drivers capture locals of the test body by reference. Those are gone by now, so a
        // driver left in place would dangle in the next test.
        ui::kit::SetDragDriver(nullptr);
        EXPECT_EQ(ui::kit::LiveDragPayloadCount(), m_live);
    }

    CZENormalMData m_first {3, u"/m/first.mp4", nullptr, nullptr};
    CZENormalMData m_second {3, u"/m/second.mp4", nullptr, nullptr};
    size_t m_live = 0;
};

TEST_F(DataSource, CachesAMediaListOnlyWhenClipsAreAllowedAndTheListHasItems)
{
    int drags = 0;
    ui::kit::SetDragDriver([&](QMimeData&, ui::HWND) {
        ++drags;
        return uint32_t(ui::kit::DROPEFFECT_COPY);
    });
    // The clip bit is 4: 15 (8+4+2+1) and 4 contain it, while 8 and 3 (2+1) do not. Caching needs
    // that bit and at least one item.
    const struct {
        uint8_t allowed;
        int items;
        bool cached;
    } cases[] = {{15, 1, true}, {4, 2, true}, {8, 1, false}, {3, 2, false}, {4, 0, false}, {15, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "allowed " << int(c.allowed) << ", items " << c.items);
        CZEMediaDataArray list;
        for (int i = 0; i < c.items; ++i)
            list.Add(i ? &m_second : &m_first, i);
        drags = 0;
        {
            // The inner scope destroys the source before the row's final count is taken.
            CZEDataSource source(c.allowed);
            // The answer is 0 whether or not anything was cached, so the kind, payload and cache
            // have to tell the cases apart.
            EXPECT_EQ(source.CacheMediaClip(list), 0);
            EXPECT_EQ(source.GetKind(), c.cached ? 4 : 0);
            EXPECT_EQ(source.GetPayload() != nullptr, c.cached);
            EXPECT_EQ(source.GetCache() && source.GetCache()->hasFormat(ZE_MIME_DROP_CLIP), c.cached);
            EXPECT_EQ(ui::kit::LiveDragPayloadCount(), m_live + (c.cached ? 1 : 0));
            EXPECT_EQ(source.StartDrag(nullptr), c.cached);
            EXPECT_EQ(drags, c.cached ? 1 : 0); // an empty source never starts a drag
        }
        // Destroying a source, dragged or not, leaves no live payload.
        EXPECT_EQ(ui::kit::LiveDragPayloadCount(), m_live);
    }
}

TEST_F(DataSource, TheReceiverReadsThePayloadWhileTheDragRunsAndNothingAfter)
{
    CZEMediaDataArray list;
    list.Add(&m_first, 7);
    list.Add(&m_second, 9);
    auto source = std::make_unique<CZEDataSource>(15);
    source->CacheMediaClip(list);
    list.RemoveAll(); // the source keeps its own copy of the list

    QMimeData seen;
    int read = 0, count = 0, index = -1;
    CZEMediaData* first = nullptr;
    // Captured by reference, so the same driver can refuse the second drag.
    uint32_t effect = ui::kit::DROPEFFECT_COPY;
    ui::kit::SetDragDriver([&](QMimeData& data, ui::HWND) {
        // Copying the bytes out lets the same data be tried again after the source is gone.
        for (const QString& format : data.formats())
            seen.setData(format, data.data(format));
        // The target lives only inside the driver, so its findings are copied to the outer locals.
        CZETargetDropData target;
        read = target.ReadDataObject(&data);
        if (auto* clips = dynamic_cast<CZEDropMediaClipData*>(target.GetPayload())) {
            count = clips->m_pMedia->GetCount();
            if (count == 2) {
                first = clips->m_pMedia->Get(0);
                index = clips->m_pMedia->GetIndexAt(1);
            }
        }
        return effect;
    });
    EXPECT_TRUE(source->StartDrag(nullptr));
    EXPECT_EQ(read, 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(first, &m_first);
    // The 9 given to Add comes back, not the position 1.
    EXPECT_EQ(index, 9);
    EXPECT_EQ(ui::kit::FindDragPayload(&seen, ZE_MIME_DROP_CLIP), source->GetPayload());

    effect = ui::kit::DROPEFFECT_NONE; // a refused drop
    EXPECT_FALSE(source->StartDrag(nullptr));

    // The copied bytes still name the payload. With its owner destroyed, the lookup must find
    // nothing.
    source.reset();
    EXPECT_EQ(ui::kit::FindDragPayload(&seen, ZE_MIME_DROP_CLIP), nullptr);
    CZETargetDropData late;
    EXPECT_EQ(late.ReadDataObject(&seen), 0);
}

TEST_F(DataSource, PayloadsAreOwnedOnceAndCachedOnlyUnderAProgramFormat)
{
    CZEDataSource source(15);
    EXPECT_EQ(source.SetPayload(nullptr), 0);
    EXPECT_EQ(source.CachePayload(), 0); // no payload
    EXPECT_FALSE(source.StartDrag(nullptr));

    // The source takes ownership of the raw pointer, so the test never deletes it.
    EXPECT_EQ(source.SetPayload(new CZEDropContentsObjData), 1);
    EXPECT_EQ(source.CachePayload(), 0); // kind 0 has no format
    EXPECT_EQ(source.GetCache(), nullptr);
    EXPECT_EQ(ui::kit::LiveDragPayloadCount(), m_live + 1);
    // A second payload replaces the first, which leaves the table.
    EXPECT_EQ(source.SetPayload(new CZEDropContentsObjData), 1);
    EXPECT_EQ(ui::kit::LiveDragPayloadCount(), m_live + 1);

    CZEMediaDataArray list;
    list.Add(&m_first);
    source.CacheMediaClip(list);
    EXPECT_EQ(ui::kit::LiveDragPayloadCount(), m_live + 1);
    list.RemoveAll();
    source.CacheMediaClip(list); // an empty list empties the source
    EXPECT_EQ(source.GetKind(), 0);
    EXPECT_EQ(source.GetPayload(), nullptr);
    EXPECT_EQ(ui::kit::LiveDragPayloadCount(), m_live);
}

} // namespace
