// The pool of freed picture stores: a store freed is what the next one of
// about its size gets, bitmaps made from one start clear, small stores stay
// on the heap, and the pool keeps only so much.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "gdi/GdiObjects.h"
#include "gdi/PixelStore.h"

namespace {

using namespace gdi;

TEST(PixelStore, AFreedStoreServesTheNextOfAboutItsSize)
{
    // Sizes no other test uses, so the pool holds nothing else that fits.
    const uchar* freed = nullptr;
    {
        QImage store = NewPixelStore(337, 211);
        ASSERT_FALSE(store.isNull());
        EXPECT_EQ(store.format(), QImage::Format_ARGB32_Premultiplied);
        freed = store.constBits();
    }
    EXPECT_GE(PooledPixelBytes(), size_t(337) * 211 * 4);
    EXPECT_NE(NewPixelStore(337, 53).constBits(), freed) << "a quarter of the size does not take it";
    const QImage again = NewPixelStore(331, 211);
    EXPECT_EQ(again.constBits(), freed);
}

TEST(PixelStore, SmallStoresComeFromTheHeap)
{
    const size_t pooled = PooledPixelBytes();
    { QImage store = NewPixelStore(60, 40); ASSERT_FALSE(store.isNull()); }
    EXPECT_EQ(PooledPixelBytes(), pooled);
}

TEST(PixelStore, ABitmapOverAFreedPictureStartsClear)
{
    {
        QImage store = NewPixelStore(347, 199);
        store.fill(Qt::red);
    }
    const HBITMAP bitmap = CreateBitmap32(347, 199);
    ASSERT_NE(bitmap, nullptr);
    const QImage picture = bitmap->Picture();
    for (const QPoint at : {QPoint(0, 0), QPoint(200, 100), QPoint(346, 198)})
        EXPECT_EQ(picture.pixel(at), 0u);
    DeleteObject(bitmap);
}

TEST(PixelStore, ThePoolKeepsAtMost64MiB)
{
    {
        std::vector<QImage> stores;
        for (int i = 0; i < 40; ++i)
            stores.push_back(NewPixelStore(1024, 512 + i)); // 2 MiB and more each
    }
    EXPECT_LE(PooledPixelBytes(), size_t(64) << 20);
    EXPECT_GE(PooledPixelBytes(), size_t(60) << 20);
}

} // namespace
