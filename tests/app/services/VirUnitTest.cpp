// Drag mirrors of timeline units: pixels from their rows, snap edges that
// follow them, shifting, visible ranges and drawing.
#include <QImage>

#include <gtest/gtest.h>

#include "QFListWnd.h"
#include "QFSnap.h"
#include "QFVirUnit.h"
#include "ZEWnd.h"
#include "gdi/Dc.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

// A row at two pixels per frame.
class ZoomRow : public CQFListWnd {
public:
    int FrameToPixel(int frame, int) override { return frame * 2; }
};

class UnitList : public CQFVirUnitList {
public:
    explicit UnitList(int kind) : m_kind(kind) {}
    int GetKind() const override { return m_kind; }

private:
    int m_kind;
};

class Styles : public CQFVirDrawPack {
public:
    const SQFVirStyle* GetStyle(int) const override { return &m_style; }
    SQFVirStyle m_style {128, 0x0000FF, 0x00FF00}; // red, green (COLORREF)
};

class VirUnits : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::testkit::EnsureApp();
        m_parent = std::make_unique<ui::testkit::SpyParent>(); // a window needs the application first
        for (int i = 0; i < 2; ++i) {
            const ui::RECT rect {0, 10 + i * 30, 400, 30 + i * 30};
            ASSERT_TRUE(ZE_CreateWndOfClassPrefix(&m_rows[i], u"CZELISTCTRL", ui::WS_CHILD | ui::WS_VISIBLE, &rect,
                                                  m_parent.get(), 10 + i));
        }
        ui::testkit::DrainPosted();
        auto pack = std::make_unique<CQFVirUnitPackList>();
        for (int i = 0; i < 2; ++i) {
            auto list = std::make_unique<UnitList>(3);
            list->m_pRow = list->m_pDraw = &m_rows[i];
            m_lists[i] = list.get();
            pack->m_lists.Add(list.release());
        }
        m_mt.m_packs.Add(pack.release());
        m_mt.m_pDrawPack = std::make_unique<Styles>();
        m_parent->GetWindowRect(&m_clip);
    }

    void TearDown() override
    {
        for (ZoomRow& row : m_rows)
            row.DestroyWindow();
        m_parent.reset();
    }

    std::unique_ptr<ui::testkit::SpyParent> m_parent;
    ZoomRow m_rows[2];
    UnitList* m_lists[2] {};
    CQFVirUnitPackMTList m_mt;
    ui::RECT m_clip {};
};

} // namespace

TEST_F(VirUnits, PixelsSnapEdgesAndShifts)
{
    CQFSnapFinder finder;
    finder.snapWidth = 4;
    int unitA = 0, unitB = 0;
    CQFVirUnit* a = m_lists[0]->AddUnit(3, &unitA, 10, 20, &finder);
    CQFVirUnit* b = m_lists[1]->AddUnit(3, &unitB, 30, 45, nullptr);
    EXPECT_EQ(a->m_nLeft, 20);
    EXPECT_EQ(a->m_nRight, 40);
    EXPECT_EQ(a->m_pUnit, &unitA);
    ASSERT_EQ(finder.references.GetCount(), 2);
    EXPECT_EQ(finder.references[0]->low, 20);
    EXPECT_EQ(finder.references[0]->high, 24);

    int first = 0, last = 0;
    ASSERT_TRUE(m_mt.GetFrameRange(first, last));
    EXPECT_EQ(first, 10);
    EXPECT_EQ(last, 45);

    m_mt.ShiftUnits(5);
    EXPECT_EQ(a->m_nStart, 15);
    EXPECT_EQ(a->m_nEnd, 25);
    EXPECT_EQ(a->m_nLeft, 30);
    EXPECT_EQ(b->m_nEnd, 50);
    EXPECT_EQ(*finder.references[0]->position, 30); // the reference follows its unit
    m_mt.ShiftUnits(-20);
    EXPECT_EQ(a->m_nStart, -10);
    m_mt.ShiftUnits(0);
    EXPECT_EQ(a->m_nStart, 10);
    EXPECT_EQ(a->m_nEnd, 20);
    EXPECT_EQ(b->m_nStart, 30);
    EXPECT_EQ(b->m_nRight, 90);

    CQFVirUnitPackMTList empty;
    EXPECT_FALSE(empty.GetFrameRange(first, last));
    EXPECT_EQ(first, -1);
    EXPECT_EQ(last, -1);
}

TEST_F(VirUnits, VisibleRangesAndDrawing)
{
    m_lists[0]->AddUnit(3, nullptr, 0, 10, nullptr);   // 0..20 px: partly left of the view at offset 10
    m_lists[0]->AddUnit(3, nullptr, 20, 30, nullptr);  // 40..60
    m_lists[0]->AddUnit(3, nullptr, 300, 310, nullptr); // 600..620: beyond the clip
    m_lists[0]->AddUnit(3, nullptr, 40, 50, nullptr);  // after an invisible one: the scan stopped
    m_mt.UpdateVisibleRange(m_clip, 10);
    EXPECT_EQ(m_lists[0]->m_nFirstVisible, 0);
    EXPECT_EQ(m_lists[0]->m_nLastVisible, 1);
    EXPECT_EQ(m_lists[1]->m_nFirstVisible, -1); // no units

    QImage surface(m_clip.right - m_clip.left, m_clip.bottom - m_clip.top, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::black);
    {
        gdi::Dc dc(&surface, QPoint(0, 0), QRegion(surface.rect()));
        int extent[2] = {100000, -100000};
        m_mt.Draw(&dc, m_clip, 10, 3, extent);
        ui::RECT row {};
        m_rows[0].GetWindowRect(&row);
        EXPECT_EQ(extent[0], row.top);    // only the list with units widens it
        EXPECT_EQ(extent[1], row.bottom);
        int none[2] = {100000, -100000};
        m_mt.Draw(&dc, m_clip, 10, 4, none); // another kind: nothing
        EXPECT_EQ(none[0], 100000);
    }
    ui::RECT row {};
    m_rows[0].GetWindowRect(&row);
    const int y = (row.top + row.bottom) / 2 - m_clip.top;
    // Unit 2 spans 30..50 after the offset: opaque edge, translucent inside.
    const QColor edge = surface.pixelColor(30, y);
    const QColor inside = surface.pixelColor(40, y);
    EXPECT_EQ(edge.red(), 255);
    EXPECT_NEAR(inside.red(), 128, 2);
    EXPECT_EQ(inside.green(), 0);
    // The first unit is clipped at the left, not skipped: 0..10 drawn.
    EXPECT_EQ(surface.pixelColor(9, y).red(), 255);
    // Nothing beyond the visible range, nothing in the empty row.
    EXPECT_EQ(surface.pixelColor(80, y).red(), 0);
    ui::RECT second {};
    m_rows[1].GetWindowRect(&second);
    EXPECT_EQ(surface.pixelColor(40, (second.top + second.bottom) / 2 - m_clip.top).red(), 0);

    // The alternate colour while the drawing state says so.
    m_mt.m_pDrawPack->m_state.alternate = true;
    surface.fill(Qt::black);
    {
        gdi::Dc dc(&surface, QPoint(0, 0), QRegion(surface.rect()));
        int extent[2] = {0, 0};
        m_mt.Draw(&dc, m_clip, 10, 3, extent);
    }
    EXPECT_EQ(surface.pixelColor(30, y).green(), 255);
    EXPECT_EQ(surface.pixelColor(30, y).red(), 0);
}
