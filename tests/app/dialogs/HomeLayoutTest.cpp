// The home screen's layout table on a 1280 x 850 home frame, each length
// scaled term by term (the same table runs at 1.5 in a process of its own),
// with the figures at 100 % checked as they stand.
#include "HomeFixture.h"
#include "ZEHomeCtrlBar.h"
#include "ZEHomeFrm.h"
#include "ZEHomeMainDlg.h"

namespace {

// Creates a real home frame under the spy parent, sizes it with MoveWindow and reads back where
// the header, bar, panel and their children landed. Nothing drains posted messages between the
// move and the checks, so the layout has to be finished when MoveWindow returns. One test holds a
// single size against a table of rectangles; the other changes only the height to follow the empty
// picture. Each test's frame is a local, destroyed before TearDown withdraws the settings store,
// resources and fonts.
class HomeLayout : public HomeFixture {};

TEST_F(HomeLayout, TheFrameHeaderBarPanelAndSlidesFollowTheTable)
{
    CZEHomeFrm home;
    ASSERT_TRUE(home.Create(&m_spy, true));
    home.MoveWindow(0, 0, 1280, 850);
    CZEHomeHeader& header = *home.GetHeader();
    CZEHomeCtrlBar& bar = *home.GetCtrlBar();
    CZEHomeMainDlg& panel = *home.GetMainDlg();
    const int F = FixedFrame(), V = VScroll();
    // The bar and the panel split the 1280 width at column, and bodyH is the height both get below
    // the header: 850 - 76 = 774 at 100 %.
    const int column = S(250) - S(2) - F, headerH = S(76), bodyH = 850 - headerH, panelW = 1280 - column;
    // S(2) + F is taken off the left margin and given back on the right, so at 100 % x0 is 40 - 2
    // - 3 = 35 and P is 1035 + 3 + 2 - 40 = 1000.
    const int P = panelW + F + S(2) - S(40), x0 = S(40) - S(2) - F, B = S(44);
    const int sizeX = P - S(42) - V - S(140);

    // Each rectangle is relative to its direct parent, so the bar's and panel's children count
    // from 0 below the header and end against bodyH, not 850. ChildRect ignores visibility, which
    // lets the list and the empty state's button be checked in the same run. An id without a
    // window yields all zeros and fails its row.
    struct Row {
        const char* what;
        ui::RECT actual;
        ui::RECT expected;
    } const rows[] = {
        {"header", WindowIn(home, header), {0, 0, 1280, headerH}},
        {"bar", WindowIn(home, bar), {0, headerH, column, 850}},
        {"panel", WindowIn(home, panel), {column, headerH, 1280, 850}},
        {"backups", ChildRect(header, CZEHomeHeader::ID_BACKUPS),
         {1280 + S(2) + F - S(40) - B - 2 * S(10) - B, (headerH - B) / 2, 1280 + S(2) + F - S(40) - 2 * S(10) - B,
          (headerH - B) / 2 + B}},
        {"back", ChildRect(header, CZEHomeHeader::ID_BACK), {x0, (headerH - B) / 2, x0 + B, (headerH - B) / 2 + B}},
        {"tile", ChildRect(bar, CZEHomeCtrlBar::ID_NEW), {x0, S(40), column - S(40), S(40) + S(167)}},
        {"open", ChildRect(bar, CZEHomeCtrlBar::ID_OPEN),
         {x0, S(40) + S(167) + S(10), column - S(40), S(40) + S(167) + S(10) + S(42)}},
        {"support", ChildRect(bar, CZEHomeCtrlBar::ID_SUPPORT),
         {x0, bodyH - S(40) - S(42), column - S(40), bodyH - S(40)}},
        {"notice", ChildRect(bar, CZEHomeCtrlBar::ID_NOTICE),
         {x0, bodyH - S(40) - 5 * S(42), column - S(40), bodyH - S(40) - 4 * S(42)}},
        {"slides", WindowIn(panel, panel.GetSlides()), {0, S(40), P, S(40) + S(236)}},
        {"title", ChildRect(panel, CZEHomeMainDlg::ID_TITLE), {0, S(326), P, S(326) + S(20)}},
        {"size column", ChildRect(panel, CZEHomeMainDlg::ID_SIZE_HEADER), {sizeX, S(368), sizeX + S(140), S(388)}},
        {"date column", ChildRect(panel, CZEHomeMainDlg::ID_DATE_HEADER),
         {sizeX - S(160), S(368), sizeX, S(388)}},
        {"list", ChildRect(panel, CZEHomeProjectListCtrl::kId), {0, S(403), P, bodyH - S(40)}},
        {"empty new", ChildRect(panel, CZEHomeMainDlg::ID_EMPTY_NEW),
         {(P - S(170)) / 2, S(502), (P - S(170)) / 2 + S(170), S(542)}},
        {"pager bar", ChildRect(panel.GetSlides(), CZEHomeOfflineCtrl::ID_BAR_0),
         {(P - S(30) - S(6) - S(10)) / 2, S(230), (P - S(30) - S(6) - S(10)) / 2 + S(30), S(236)}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.actual.left, r.expected.left) << r.what;
        EXPECT_EQ(r.actual.top, r.expected.top) << r.what;
        EXPECT_EQ(r.actual.right, r.expected.right) << r.what;
        EXPECT_EQ(r.actual.bottom, r.expected.bottom) << r.what;
    }
    if (ZE_GetScaleFactor() == 1.0) {
        // The figures at 100 % (F = 3, V = 17).
        EXPECT_EQ(F, 3);
        EXPECT_EQ(V, 17);
        EXPECT_EQ(column, 245);
        EXPECT_EQ(P, 1000);
        // From the right: 1280 + 2 + 3 - 40 = 1245, less a 44 slot, two gaps of 10 and the
        // button's own 44.
        EXPECT_EQ(ChildRect(header, CZEHomeHeader::ID_BACKUPS).left, 1137);
        EXPECT_EQ(ChildRect(bar, CZEHomeCtrlBar::ID_NEW).left, 35);
        EXPECT_EQ(ChildRect(bar, CZEHomeCtrlBar::ID_OPEN).top, 217);
        EXPECT_EQ(ChildRect(bar, CZEHomeCtrlBar::ID_SUPPORT).top, 692);
        EXPECT_EQ(sizeX, 801);
        EXPECT_EQ(ChildRect(panel, CZEHomeProjectListCtrl::kId).bottom, 734);
        EXPECT_EQ(ChildRect(panel, CZEHomeMainDlg::ID_EMPTY_NEW).left, 415);
        EXPECT_EQ(ChildRect(panel.GetSlides(), CZEHomeOfflineCtrl::ID_BAR_0).left, 477);
    }
}

// The empty state's picture keeps its place on a tall frame, rises to stay
// inside the frame on a lower one and goes when it would reach the button.
TEST_F(HomeLayout, TheEmptyPictureStaysInsideItsFrame)
{
    CZEHomeFrm home;
    ASSERT_TRUE(home.Create(&m_spy, true));
    CZEHomeMainDlg& panel = *home.GetMainDlg();
    // The picture belongs to the empty state, so a stored recent project would hide it at any
    // height.
    ASSERT_FALSE(panel.HasRecent());
    const int headerH = S(76);
    // At 100 % the limit is bodyH - 48 and the picture takes 165: body 819 leaves it at 586, 779
    // lifts it to 566, 763 to 550. That is 8 below the button's bottom at 542, so at 762 it goes.
    // The 20 and the 1 are unscaled pixels.
    struct Case {
        int bodyH;
        bool shown;
        int top;
    } const cases[] = {
        {S(586) + S(165) + S(48) + 20, true, S(586)},
        {S(586) + S(165) + S(48) - 20, true, S(586) - 20},
        {S(550) + S(165) + S(48), true, S(550)},
        {S(550) + S(165) + S(48) - 1, false, 0},
    };
    for (const Case& c : cases) {
        home.MoveWindow(0, 0, 1280, headerH + c.bodyH);
        SCOPED_TRACE(c.bodyH);
        EXPECT_EQ(Visible(panel, CZEHomeMainDlg::ID_EMPTY_PICTURE), c.shown);
        // A hidden picture has no agreed place; the 0 in its row is only a filler.
        if (!c.shown)
            continue;
        const ui::RECT picture = ChildRect(panel, CZEHomeMainDlg::ID_EMPTY_PICTURE);
        EXPECT_EQ(picture.top, c.top);
        EXPECT_LE(picture.bottom, c.bodyH - S(40) - S(8)) << "inside the frame";
        EXPECT_GE(picture.top, ChildRect(panel, CZEHomeMainDlg::ID_EMPTY_NEW).bottom + S(8)) << "below the button";
    }
}

} // namespace
