// The editing records without an engine: preview frame geometry, media
// records, their pools and reference rows, and the owning arrays.
#include <gtest/gtest.h>

#include "ZEMediaPools.h"
#include "ZEObjFrame.h"

namespace {

// Builds a frame record on the heap. The tests pass it to a CZERectFrameData and don't delete it
// themselves, so each call needs a fresh record. Position and size are fractions of the view, not
// pixels.
CZERectFrameInfo* RectInfo(int placement, float x, float y, float w, float h)
{
    auto* info = new CZERectFrameInfo;
    info->m_nPlacement = placement;
    info->m_position[0] = x;
    info->m_position[1] = y;
    info->m_size[0] = w;
    info->m_size[1] = h;
    return info;
}

TEST(FrameRecords, AUnitFittedIntoTheViewGivesItsCentredRectangle)
{
    // The unit is scaled by the smaller of 640/1000 and 480/1000, so it becomes 480 by 480. The
    // spare width is split evenly, (640 - 480) / 2 = 80, and no height is left over. The frame
    // adds the view's own origin: left 10 + 80 = 90, top 20, right 90 + 480 = 570, bottom 20 + 480
    // = 500.
    CZERectFrameData data(RectInfo(2, 0, 0, 1, 1), nullptr, {1000, 1000});
    data.SetViewRect(10, 20, 640, 480);
    EXPECT_EQ(data.m_extent.cx, 480);
    EXPECT_EQ(data.m_extent.cy, 480);
    EXPECT_EQ(data.m_offset.x, 80);
    EXPECT_EQ(data.m_offset.y, 0);
    EXPECT_EQ(data.m_frame.left, 90);
    EXPECT_EQ(data.m_frame.top, 20);
    EXPECT_EQ(data.m_frame.right, 570);
    EXPECT_EQ(data.m_frame.bottom, 500);
}

TEST(FrameRecords, ExtentsByStyleAndPlacement)
{
    // Extent and frame are separate results. Placements 0 and 1 still fit the unit to 480 by 480,
    // yet the frame stays empty for 0 and covers the view for 1. The square style ignores the 1000
    // by 10 unit, which would otherwise fit as a thin strip, and takes the view's shorter side.
    // Its right edge is 480 and not 560, so this frame isn't shifted to the centre.
    const struct {
        const char* name;
        uint8_t style;
        int placement;
        gdi::SIZE unit;
        gdi::SIZE extent;
        gdi::RECT frame;
    } cases[] = {
        {"square whatever the unit", ZE_FRAME_SQUARE, 2, {1000, 10}, {480, 480}, {0, 0, 480, 480}},
        {"unknown unit size: the view", 0, 2, {-1, -1}, {640, 480}, {0, 0, 640, 480}},
        {"placement 1: the whole view", 0, 1, {1000, 1000}, {480, 480}, {0, 0, 640, 480}},
        {"placement 0: no rectangle", 0, 0, {1000, 1000}, {480, 480}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZERectFrameInfo* info = RectInfo(c.placement, 0, 0, 1, 1);
        info->m_nStyle = c.style;
        // The factor applies to m_scaledExtent alone: an extent 640 wide gives 320 there, while
        // m_extent and the frame keep their full size.
        info->m_fFactor = 0.5f;
        CZERectFrameData data(info, nullptr, c.unit);
        data.SetViewRect(0, 0, 640, 480);
        EXPECT_EQ(data.m_extent.cx, c.extent.cx);
        EXPECT_EQ(data.m_extent.cy, c.extent.cy);
        EXPECT_EQ(data.m_scaledExtent.cx, c.extent.cx / 2);
        EXPECT_EQ(data.m_frame.right, c.frame.right);
        EXPECT_EQ(data.m_frame.bottom, c.frame.bottom);
    }
}

TEST(FrameRecords, HandlePointsOfARectangleAndAPolygon)
{
    CZERectFrameData rect(RectInfo(0, 0.5f, 0.5f, 0.25f, 0.25f), nullptr, {-1, -1});
    rect.SetViewRect(0, 0, 640, 480);
    // Replacing the extent makes its height differ from the view's, which shows what each value is
    // scaled by. The position uses the view, 0.5 * 480 = 240, and the size uses the extent, 0.25 *
    // 360 = 90, so the second point lies at y = 330. Scaling the size by the view would give 360.
    rect.m_extent = {640, 360};
    std::vector<ui::POINT> points;
    ASSERT_TRUE(rect.GetHandlePoints(points));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].x, 320);
    EXPECT_EQ(points[0].y, 240);
    EXPECT_EQ(points[1].x, 480);
    EXPECT_EQ(points[1].y, 330);

    auto* poly = new CZEPolyFrameInfo;
    CZEPolyFrameData data(poly, nullptr, {-1, -1});
    // Neither a view nor points have been set yet, so there are no handles to give.
    EXPECT_FALSE(data.GetHandlePoints(points));
    data.SetViewRect(10, 10, 100, 50);
    // Pixels are stored relative to the view and converted back on reading: (60, 35) in the view
    // at (10, 10) sized 100 by 50 becomes (0.5, 0.5) and comes back as (60, 35).
    const ui::POINT pixels[] = {{10, 10}, {60, 35}, {110, 60}};
    data.SetPointsFromView(pixels, 3);
    EXPECT_EQ(poly->m_nChanged, 2);
    ASSERT_TRUE(data.GetHandlePoints(points));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1].x, 60);
    EXPECT_EQ(points[1].y, 35);
    // Three points have indices 0 to 2; an index equal to the count answers null instead of
    // reading past the end.
    EXPECT_EQ(poly->GetPointAt(3), nullptr);
    EXPECT_NE(poly->GetPointAt(2), nullptr);
    // Halves round to even: 2.5 pixels give 2, 3.5 give 4.
    data.SetViewRect(0, 0, 5, 5);
    // The precision of the product matters here. In float, 0.7f * 5 comes out as exactly 3.5 and
    // goes to 4; in double it is about 3.49999994 and would round to 3.
    poly->m_points = {{0.5f, 0.7f}};
    ASSERT_TRUE(data.GetHandlePoints(points));
    EXPECT_EQ(points[0].x, 2);
    EXPECT_EQ(points[0].y, 4);

    // A view without width or height leaves the points alone.
    data.SetViewRect(0, 0, 0, 50);
    // Clears the mark left by the earlier SetPointsFromView, so that a 0 below proves the refused
    // call marked nothing.
    poly->ResetChanges();
    data.SetPointsFromView(pixels, 3);
    EXPECT_EQ(poly->m_nChanged, 0);
    EXPECT_EQ(poly->m_points.size(), 1u);
}

TEST(FrameRecords, CentredResizeMarksOnlyARealChange)
{
    CZERectFrameData data(RectInfo(2, 0, 0, 1, 1), nullptr, {-1, -1});
    // Starts from clean marks, so the bits read next come from SetCentredResize alone.
    data.m_pInfo->ResetChanges();
    EXPECT_EQ(data.SetCentredResize(true), data.m_pInfo);
    EXPECT_EQ(data.m_pInfo->m_nChanged, 0x10);
    EXPECT_EQ(data.m_pInfo->m_nChanged2, 0x10);
    data.m_pInfo->ResetChanges();
    // Setting the value it already has returns without a mark, but the style bit stays set.
    data.SetCentredResize(true);
    EXPECT_EQ(data.m_pInfo->m_nChanged, 0);
    EXPECT_TRUE(data.m_pInfo->m_nStyle & ZE_FRAME_CENTRED_RESIZE);
    data.SetCentredResize(false);
    EXPECT_FALSE(data.m_pInfo->m_nStyle & ZE_FRAME_CENTRED_RESIZE);
    // A section starting at -1 is not kept. Without a frame record the setter has nothing to
    // change and answers null, and the frame kind falls back to 0.
    const int section[] = {-1, 9};
    CZERectFrameData without(nullptr, section, {-1, -1});
    EXPECT_EQ(without.m_pSection, nullptr);
    EXPECT_EQ(without.SetCentredResize(true), nullptr);
    EXPECT_EQ(without.GetFrameKind(), 0);
}

// --- Media records and pools ---

TEST(MediaRecords, NamesAndUnlimitedKinds)
{
    // With no name given, the name is the last component of the path.
    CZENormalMData file(3, u"/media/holiday.clip.mp4", nullptr, nullptr);
    EXPECT_EQ(std::u16string(file.GetName()), u"holiday.clip.mp4");
    EXPECT_FALSE(file.IsUnlimited());
    for (uint8_t kind : {8, 9, 12, 13}) {
        CZENormalMData unit(kind, nullptr, nullptr, u"unit");
        EXPECT_TRUE(unit.IsUnlimited()) << int(kind);
    }
    CZENormalMData image(2, u"/a.png", nullptr, nullptr); // asks the engine: none here
    EXPECT_FALSE(image.IsUnlimited());
    // With neither path nor name GetName answers null, so a caller must check before building a
    // string from it.
    CZENormalMData unnamed(9, nullptr, nullptr, nullptr);
    EXPECT_EQ(unnamed.GetName(), nullptr);
}

TEST(MediaRecords, TheBlankCountsNoReferrers)
{
    CZEBlankUnitData blank;
    // A referrer is known by its address alone, so any object's address can serve as the key.
    int key = 0;
    EXPECT_TRUE(blank.IsBlank());
    EXPECT_EQ(blank.AddReferrer(&key, false), 0);
    EXPECT_FALSE(blank.IsReferenced());
}

TEST(MediaRecords, ReferenceRowsCountPlainUses)
{
    CZENormalMData media(8, nullptr, nullptr, u"bg");
    int a = 0, b = 0;
    // The return value is the count for that key, not a total: a second use by a gives 2, while
    // the first by b gives 1. A null key adds no row.
    EXPECT_EQ(media.AddReferrer(&a, false), 1);
    EXPECT_EQ(media.AddReferrer(&a, false), 2);
    EXPECT_EQ(media.AddReferrer(&b, true), 1);
    EXPECT_EQ(media.AddReferrer(nullptr, false), 0);
    // Counts rows, one for each key, although three uses were added.
    EXPECT_EQ(media.GetReferrerCount(), 2);
    EXPECT_TRUE(media.IsUsedMoreThanOnce()); // two uses on a
    CVXPTRArray<const void> keys;
    EXPECT_EQ(media.GetReferrerKeys(keys), 2);
    EXPECT_EQ(keys[0], &a);
    EXPECT_EQ(media.ReleaseReferrer(&a), 1);
    EXPECT_FALSE(media.IsUsedMoreThanOnce()); // the shared row does not count
    // The last use takes the row away with it, and releasing a key that has no row answers 0
    // again.
    EXPECT_EQ(media.ReleaseReferrer(&a), 0);
    EXPECT_FALSE(media.HasReferrer(&a));
    EXPECT_EQ(media.ReleaseReferrer(&a), 0);
    // A row whose count already is 0 and holds no clip is deleted.
    media.m_refs.Find(&b)->m_nPlainCount = 0;
    EXPECT_EQ(media.ReleaseReferrer(&b), 0);
    EXPECT_FALSE(media.IsReferenced());
}

TEST(MediaRecords, ClonesOfOwnedUnitsKeepNumbersButNotTheTitle)
{
    CZEOwneUnitData unit(12, nullptr, 42, u"title unit");
    unit.SetUnitIndex(3);
    unit.SetTitle(u"My title");
    // A null title is ignored and the earlier one stays.
    unit.SetTitle(nullptr);
    EXPECT_EQ(std::u16string(unit.GetTitle()), u"My title");
    // The clone belongs to the caller, who deletes it below.
    CZEMediaData* clone = unit.Clone(nullptr);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetStoreKind(), ZE_STORE_OWNED_UNIT);
    EXPECT_EQ(clone->GetKind(), 12);
    EXPECT_EQ(clone->GetUnitNumber(), 42);
    EXPECT_EQ(clone->GetUnitIndex(), 3);
    EXPECT_EQ(clone->GetTitle(), nullptr);
    EXPECT_EQ(std::u16string(clone->GetName()), u"title unit");
    delete clone;
    CZENormalMData plain(3, u"/x.mp4", nullptr, nullptr);
    EXPECT_FALSE(plain.CopyFrom(nullptr, nullptr));
}

TEST(MediaPools, RecordsKnowTheirPlace)
{
    CZENormalMDataPool pool;
    auto make = [](const char16_t* name) { return new CZENormalMData(9, nullptr, nullptr, name); };
    CZEMediaData* a = make(u"a");
    // The list grows as [a], [a, b], [a, b, c], [a, d, b, c], [e, a, d, b, c]: an index inserts
    // before the record now there, and -1 appends. The null record is skipped, so the count ends
    // at 5.
    pool.AddAt(a, 0); // empty pool, index 0: the head
    CZEMediaData* b = make(u"b");
    pool.AddAt(b, 1); // the count: the end
    CZEMediaData* c = make(u"c");
    pool.AddAt(c, -1);
    CZEMediaData* d = make(u"d");
    pool.AddAt(d, 1);
    CZEMediaData* e = make(u"e");
    pool.AddAt(e, -7); // other negatives: the head
    pool.AddAt(nullptr, 0);
    const CZEMediaData* order[] = {e, a, d, b, c};
    ASSERT_EQ(pool.GetCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pool.GetAt(i), order[i]) << i;
    EXPECT_EQ(pool.IndexOf(b), 3);
    EXPECT_EQ(pool.GetAt(5), nullptr);
    // Add refuses a record without a producer, though AddAt accepted such records above. A refused
    // record still belongs to the caller.
    CZEMediaData* refused = make(u"no producer");
    EXPECT_FALSE(pool.Add(refused));
    delete refused;
    // Remove unlinks the record without deleting it: its node pointer is cleared and the caller
    // must delete it.
    EXPECT_EQ(pool.Remove(d->m_pNode), d);
    EXPECT_EQ(d->m_pNode, nullptr);
    delete d;
    EXPECT_EQ(pool.GetCount(), 4);
    EXPECT_EQ(pool.NewMedia(u"/x.mp4", nullptr, 3, nullptr, -1), nullptr);

    CZEOwneUnitDataPool owned;
    // The index is both request and answer. The units go in at 0, 1 and 0, so the third pushes the
    // others back and the order ends as third, first, second.
    int index = 0;
    int producer = 0;
    // NewUnit is given a non-null handle; the address of a local is enough, since no engine is
    // there to use it.
    auto* handle = reinterpret_cast<CVXIFObject*>(&producer);
    CZEOwneUnitData* first = owned.NewUnit(handle, 8, 1, u"one", index);
    index = 1;
    CZEOwneUnitData* second = owned.NewUnit(handle, 8, 2, u"two", index);
    EXPECT_EQ(index, 1);
    index = 0;
    CZEOwneUnitData* third = owned.NewUnit(handle, 8, 3, u"three", index);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(owned.IndexOf(first), 1);
    EXPECT_EQ(owned.IndexOf(second), 2);
    EXPECT_EQ(owned.IndexOf(third), 0);
    // The handles are no engine's: the records must not give them back.
    for (CZEMediaData* m : {static_cast<CZEMediaData*>(first), static_cast<CZEMediaData*>(second),
                            static_cast<CZEMediaData*>(third)})
        m->m_pProducer = nullptr;
}

TEST(ObjectArrays, OwningArraysDeleteTheirElements)
{
    CZEObjArray array;
    array.Add(new CZEBackupFileData(1));
    array.Add(new CZEAIVoiceItemData(2));
    array.RemoveAll();
    EXPECT_EQ(array.GetCount(), 0);
    // Left in the array on purpose, so that its destructor has an element to delete. The counts
    // can't show a deletion; a leak check can.
    array.Add(new CZEItemData(3));
    CVXPTRArray<CQFObject> plain;
    plain.Add(new CZEItemData(4));
    // Deletes the elements and also empties the array, so no dangling pointers stay behind.
    ZE_DeleteObjectArrayItems(plain);
    EXPECT_EQ(plain.GetCount(), 0);
}

} // namespace
