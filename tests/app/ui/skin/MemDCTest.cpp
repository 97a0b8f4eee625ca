// CZEMemDC: the buffer reaches the target only when it goes, through the
// target's clip, at the buffered rectangle's place.
#include <gtest/gtest.h>

#include <QImage>

#include "ZEMemDC.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

class MemDCTest : public ::testing::Test {
protected:
    MemDCTest() : m_surface(100, 80, QImage::Format_ARGB32_Premultiplied) { m_surface.fill(Qt::white); }
    uint32_t At(int x, int y) const { return m_surface.pixel(x, y) & 0xFFFFFF; }

    QImage m_surface;
};

TEST_F(MemDCTest, PaintReachesTheTargetOnlyWhenTheBufferGoes)
{
    gdi::Dc target(&m_surface, QPoint(0, 0), QRegion(m_surface.rect()));
    {
        CZEMemDC memory;
        memory.Begin(&target, {0, 0, 100, 80}, false);
        ASSERT_TRUE(memory);
        memory->FillSolidRect({0, 0, 100, 80}, 0x202020);
        memory->FillSolidRect({10, 10, 20, 20}, 0x0000FF);
        EXPECT_EQ(At(15, 15), kWhite) << "nothing shows before the copy";
    }
    EXPECT_EQ(At(15, 15), 0xFF0000u);
    EXPECT_EQ(At(50, 50), 0x202020u);
}

TEST_F(MemDCTest, ARectangleAwayFromTheOriginLandsInPlace)
{
    gdi::Dc target(&m_surface, QPoint(0, 0), QRegion(m_surface.rect()));
    {
        CZEMemDC memory;
        memory.Begin(&target, {40, 30, 100, 80}, true);
        ASSERT_TRUE(memory);
        memory->FillSolidRect({40, 30, 100, 80}, 0x202020);
        memory->FillSolidRect({50, 40, 60, 50}, 0xFF0000); // target coordinates
    }
    EXPECT_EQ(At(55, 45), 0x0000FFu);
    EXPECT_EQ(At(95, 75), 0x202020u) << "the buffer's far corner is copied too";
    EXPECT_EQ(At(10, 10), kWhite) << "outside the rectangle nothing changes";
}

TEST_F(MemDCTest, TheTargetsClipDecidesWhatIsCopied)
{
    const struct {
        const char* name;
        QRegion clip;
        bool leftCopied, rightCopied;
    } cases[] = {
        {"empty clip copies nothing", QRegion(), false, false},
        {"a simple clip copies its box", QRegion(0, 0, 50, 80), true, false},
        {"a complex clip copies the whole rectangle", QRegion(0, 0, 20, 20) + QRegion(70, 60, 10, 10), true, true},
    };
    for (const auto& c : cases) {
        m_surface.fill(Qt::white);
        gdi::Dc target(&m_surface, QPoint(0, 0), c.clip);
        {
            CZEMemDC memory;
            memory.Begin(&target, {0, 0, 100, 80}, false);
            ASSERT_TRUE(memory) << c.name;
            memory->FillSolidRect({0, 0, 100, 80}, 0x00FF00);
        }
        // The target's own clip still applies to the copy of a complex region.
        EXPECT_EQ(At(5, 5) != kWhite, c.leftCopied) << c.name;
        EXPECT_EQ(At(75, 65) != kWhite, c.rightCopied) << c.name;
    }
}

TEST_F(MemDCTest, AnEmptyRectangleOrNoTargetGivesNoContext)
{
    gdi::Dc target(&m_surface, QPoint(0, 0), QRegion(m_surface.rect()));
    CZEMemDC flat;
    flat.Begin(&target, {5, 5, 5, 50}, false);
    EXPECT_FALSE(flat);
    CZEMemDC noTarget;
    noTarget.Begin(nullptr, {0, 0, 10, 10}, false);
    EXPECT_FALSE(noTarget);
}

} // namespace
