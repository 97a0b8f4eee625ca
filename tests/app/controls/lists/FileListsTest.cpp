// The backup list: its row geometry beside the scroll-bar room, clicks on
// the row and on the trash icon, null and placed insertions, rows of other
// kinds, the hover highlight, and the records deleted with the rows. The
// bad-file list: the full path in a tooltip below the row under the pointer,
// hidden by the wheel. Runs at the process's scale.
#include <gtest/gtest.h>

#include "ProcessScale.h"
#include "ZEBackupListCtrl.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// A record that tells when it is deleted.
class WatchedBackup : public CZEBackupFileData {
public:
    WatchedBackup(const char16_t* path, int* deleted, uint8_t kind = ZE_FILE_ITEM_KIND)
        : CZEBackupFileData(kind), m_deleted(deleted)
    {
        SetName(path);
        m_nValue = 1767225600; // 2026-01-01
    }
    ~WatchedBackup() override { ++*m_deleted; }
    int* m_deleted;
};

class FileListsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override
    {
        ZE_CreateUIFontCache();
        m_spy.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        if (GetCapture())
            ReleaseCapture();
        testkit::DrainPosted();
        ZE_ReleaseUIFontCache();
    }
    // A list 500 wide with rows 40 high (scaled).
    template <class List>
    void Make(List& list)
    {
        ASSERT_EQ(list.Create(SIZE{500, S(40)}, RECT{0, 0, 500, S(200)}, &m_spy, 9), 1);
    }
    std::vector<WPARAM> Posted() const
    {
        std::vector<WPARAM> codes;
        for (const auto& m : m_spy.Of(ZE_CTRL_NOTIFY))
            if (m.posted)
                codes.push_back(m.wParam);
        return codes;
    }
    static LPARAM At(int x, int y) { return MAKELPARAM(x, y); }
    // Light pixels (text or icon) in columns [left, right) of a row.
    static int LightPixels(const QImage& shot, int left, int right, int top, int bottom)
    {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = std::max(0, left); x < std::min(shot.width(), right); ++x)
                count += qGray(shot.pixel(x, y)) > 0x60;
        return count;
    }

    CZEUIResources m_resources;
    testkit::SpyParent m_spy{{26}, 600, 400}; // 26: the base list's selection records
    int m_deleted = 0;
};

TEST_F(FileListsTest, ABackupRowLeavesTheScrollBarsRoomAndPlacesNameTimeAndIcon)
{
    CZEBackupListCtrl list;
    Make(list);
    ASSERT_FALSE(list.GetStyle() & WS_VSCROLL);
    const int bar = Screen::GetSystemMetrics(SM_CXVSCROLL);
    ASSERT_EQ(list.AddBackupItem(new WatchedBackup(u"/home/u/backup/A very long project title that needs an "
                                                   u"ellipsis at its end.bqvxp",
                                                   &m_deleted),
                                 -1),
              0);
    auto* row = dynamic_cast<CZEBackupListItem*>(list.GetItem(0));
    ASSERT_NE(row, nullptr);
    const RECT r = row->RowRect(RECT{0, 0, 500, S(40)});
    EXPECT_EQ(r.right, 500 - bar);
    const RECT icon = CZEBackupListItem::TrashBox(r);
    EXPECT_EQ(icon.right, 500 - bar - S(20));
    EXPECT_EQ(icon.left, 500 - bar - S(40));
    EXPECT_EQ(icon.Height(), S(20));
    if (S(20) == 20 && bar == 17) {
        EXPECT_EQ(icon.left, 443); // at 100 % the icon spans 443-463
        EXPECT_EQ(icon.right, 463);
    }
    // Drawn: the name stops 30 before the time, which ends at the icon.
    const QImage shot = testkit::Render(list.GetSafeHwnd());
    const int timeLeft = icon.left - S(160), nameRight = timeLeft - S(30);
    EXPECT_GT(LightPixels(shot, S(7), nameRight, 0, S(40)), 20);
    EXPECT_EQ(LightPixels(shot, nameRight, timeLeft, 0, S(40)), 0);
    EXPECT_GT(LightPixels(shot, timeLeft, icon.left, 0, S(40)), 20);
    EXPECT_GT(LightPixels(shot, icon.left, icon.right, 0, S(40)), 5); // the trash can
    EXPECT_EQ(LightPixels(shot, 0, S(7), 0, S(40)), 0);
    EXPECT_EQ(shot.pixel(2, 2) & 0xFFFFFF, 0x111111u);
}

TEST_F(FileListsTest, AClickOnTheTrashPostsTwentyOneAndElsewhereOnTheRowTwenty)
{
    CZEBackupListCtrl list;
    Make(list);
    list.AddBackupItem(new WatchedBackup(u"/b/One.bqvxp", &m_deleted), -1);
    list.AddBackupItem(new WatchedBackup(u"/b/Two.bqvxp", &m_deleted), -1);
    const int bar = Screen::GetSystemMetrics(SM_CXVSCROLL);
    const int iconLeft = 500 - bar - S(40), iconRight = 500 - bar - S(20);
    const int row1 = S(40);
    const struct {
        int x, y;
        std::vector<WPARAM> codes;
    } clicks[] = {
        {iconLeft + S(5), row1 + S(20), {ZE_BACKUP_DELETE}},
        {iconRight + S(5), row1 + S(20), {ZE_BACKUP_OPEN}}, // right of the icon, on the row
        {S(30), S(20), {ZE_BACKUP_OPEN}},
        {iconLeft + S(5), row1 + S(5), {ZE_BACKUP_OPEN}}, // above the icon's hit box
        {500 - bar / 2, S(20), {}},                       // the scroll bar's room
        {S(30), S(150), {}},                              // below the rows
    };
    for (const auto& c : clicks) {
        m_spy.Clear();
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(c.x, c.y));
        list.SendMessage(WM_LBUTTONUP, 0, At(c.x, c.y));
        testkit::DrainPosted();
        EXPECT_EQ(Posted(), c.codes) << c.x << "," << c.y;
        for (const auto& m : m_spy.Of(ZE_CTRL_NOTIFY))
            if (m.posted)
                EXPECT_EQ(m.lParam, LPARAM(static_cast<Wnd*>(&list)));
    }
    // The receiver then reads the selected row.
    m_spy.Clear();
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(S(30), row1 + S(20)));
    list.SendMessage(WM_LBUTTONUP, 0, At(S(30), row1 + S(20)));
    std::vector<int> selected;
    list.GetSelectedIndices(selected);
    EXPECT_EQ(selected, std::vector<int>{1});
    // Right clicks are eaten: nothing is selected or asked.
    list.DropSelection(-1, true);
    list.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, At(S(30), S(20)));
    list.SendMessage(WM_RBUTTONUP, 0, At(S(30), S(20)));
    selected.clear();
    list.GetSelectedIndices(selected);
    EXPECT_TRUE(selected.empty());
}

TEST_F(FileListsTest, InsertionsOtherKindsHoverAndTheRecordsLifetime)
{
    {
        CZEBackupListCtrl list;
        Make(list);
        EXPECT_EQ(list.AddBackupItem(nullptr, -1), -1);
        EXPECT_EQ(list.GetItemCount(), 0);
        auto* second = new WatchedBackup(u"/b/Second.bqvxp", &m_deleted);
        auto* first = new WatchedBackup(u"/b/First.bqvxp", &m_deleted, 1); // not a file record
        EXPECT_EQ(list.AddBackupItem(second, -1), 0);
        EXPECT_EQ(list.AddBackupItem(first, 0), 0);
        ASSERT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(static_cast<CZEPathListItem*>(list.GetItem(0))->m_pData, first);
        EXPECT_EQ(list.GetItem(0)->m_nExtent, S(40));
        QImage shot = testkit::Render(list.GetSafeHwnd());
        EXPECT_EQ(LightPixels(shot, 0, 500, 0, S(40)), 0);      // kind 1: background only
        EXPECT_GT(LightPixels(shot, 0, 500, S(40), S(80)), 20); // kind 7: drawn
        // The row under the pointer: the rounded highlight and white text.
        list.SendMessage(WM_MOUSEMOVE, 0, At(S(100), S(60)));
        ASSERT_EQ(list.m_hover.index, 1);
        shot = testkit::Render(list.GetSafeHwnd());
        EXPECT_EQ(shot.pixel(S(100), S(42)) & 0xFFFFFF, 0x353535u);
        EXPECT_EQ(shot.pixel(0, S(40)) & 0xFFFFFF, 0x111111u); // the round corner
        list.DeleteAllItems();
        EXPECT_EQ(m_deleted, 2);
        EXPECT_EQ(list.GetItemCount(), 0);
        EXPECT_EQ(list.m_hover.item, nullptr);
        list.AddBackupItem(new WatchedBackup(u"/b/Third.bqvxp", &m_deleted), -1);
    }
    EXPECT_EQ(m_deleted, 3); // the list's end deletes its records
}

TEST_F(FileListsTest, TheBadFileListShowsThePathBelowTheRowUntilTheWheelTurns)
{
    int deleted = 0;
    {
        CZEBadFileListCtrl list;
        Make(list);
        ASSERT_NE(list.GetToolTip(), nullptr);
        EXPECT_EQ(list.GetToolTip()->m_nMarginX, S(10));
        const char16_t* paths[] = {u"/media/a/first.mp4", u"/media/b/second clip.mov", u"/media/c/third.png"};
        for (const char16_t* path : paths) {
            auto* data = new CZEBadFileData;
            data->SetName(path);
            list.InsertItem(new CZEBadFileListItem(&list, data), -1, true);
        }
        CZEToolTipCtrl& tip = *list.GetToolTip();
        list.SendMessage(WM_MOUSEMOVE, 0, At(S(50), S(40) + S(15)));
        ASSERT_EQ(list.m_hover.index, 1);
        EXPECT_EQ(list.m_nTipIndex, 1);
        EXPECT_EQ(tip.GetText(), u"/media/b/second clip.mov");
        EXPECT_TRUE(IsWindowVisible(tip.GetSafeHwnd()));
        POINT below{S(17), 2 * S(40) + 2};
        list.ClientToScreen(&below);
        EXPECT_EQ(tip.m_nFixedX, below.x);
        EXPECT_EQ(tip.m_nFixedY, below.y);
        // The drawn row: the name only, inset 10 + 7.
        const QImage shot = testkit::Render(list.GetSafeHwnd());
        EXPECT_EQ(shot.pixel(S(5), S(60)) & 0xFFFFFF, 0x111111u);  // outside the inner rectangle
        EXPECT_EQ(shot.pixel(S(12), S(60)) & 0xFFFFFF, 0x353535u); // the hover highlight
        EXPECT_GT(LightPixels(shot, S(17), 500, S(40), S(80)), 20);
        // The wheel hides it and keeps the row.
        list.SendMessage(WM_MOUSEWHEEL, WPARAM(uint32_t(uint16_t(-120)) << 16), At(S(50), S(55)));
        EXPECT_FALSE(IsWindowVisible(tip.GetSafeHwnd()));
        EXPECT_TRUE(tip.GetText().empty());
        EXPECT_EQ(tip.m_nFixedX, -1);
        EXPECT_EQ(list.m_nTipIndex, 1);
        // Back on another row, the tip follows.
        list.SendMessage(WM_MOUSEMOVE, 0, At(S(50), S(15)));
        EXPECT_EQ(list.m_nTipIndex, 0);
        EXPECT_EQ(tip.GetText(), u"/media/a/first.mp4");
        auto* watched = new WatchedBackup(u"/media/d/x.mp4", &deleted);
        list.InsertItem(new CZEBadFileListItem(&list, watched), -1, true);
    }
    EXPECT_EQ(deleted, 1); // the list deletes its records
}

} // namespace
