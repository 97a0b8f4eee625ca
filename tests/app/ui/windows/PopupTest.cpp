// Layered pop-ups: ShowAt's registration with the tracker, code 6 on a
// press or wheel outside (through the layer's real mouse input and the
// application's pre-translation) and on losing activation, nothing inside
// or on a release, the body drawn into the window's picture, a destroyed
// pop-up leaving the tracker clear; and the picture window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include "TempDir.h"
#include "ui/Input.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"
#include "WindowTestApp.h"
#include "ZEPngResources.h"
#include "ZEPopupShotScene.h"
#include "ZEPopupTracker.h"
#include "ZEStaticWnd.h"
#include "ZEXLayWnd.h"

namespace {

using namespace ui;

// Checks layered pop-ups together with the shared pop-up tracker, using real Qt mouse and wheel
// events as well as direct messages. The fixture saves skin pictures to a temporary folder,
// creates the tracker, installs the pre-translate hook and builds a 60 x 40 pop-up that reports to
// m_target. ShowAt registers and arms the pop-up; a press outside then travels through the hook to
// the tracker, and the pop-up posts a note that OutsideNotes counts. Further tests cover the drawn
// surface, the picture window and the screenshot scene.
class Popup : public vxtest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The skin pictures: a 4 x 4 corner (3333) and the frame's corner,
        // side and top edges.
        Save(3333, 4, 4);
        Save(3336, 4, 4);
        Save(3340, 1, 4);
        Save(3334, 4, 1);
        // The source must be set before the pop-up is created, because its inset of 4 by 4 comes
        // from the skin's corner picture.
        ZE_SetPngResourceSource(&m_source);
        ZE_CreatePopupTracker();
        // The hook is how the tracker gets to see input meant for other windows; without it a
        // press on m_target would go unnoticed.
        SetPreTranslateHook(&ZE_AppPreTranslateMessage);
        SetWindowPos(m_target, nullptr, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
        m_popup = std::make_unique<CZERoundRectWnd>(&m_target, CZERoundRectWnd::kDefaultColor,
                                                    CZERoundRectWnd::kDefaultBackgroundId);
        ASSERT_TRUE(m_popup->Create(&m_target));
        // Only the size is set here; the position comes from ShowAt.
        m_popup->SetWindowPos(nullptr, 0, 0, 60, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    void TearDown() override
    {
        // The pop-up goes first, while the tracker it has to clear still exists. The picture
        // source is unset before m_source, a member, is destroyed.
        m_popup.reset();
        ZE_ReleasePopupTracker();
        ZE_SetPngResourceSource(nullptr);
        WindowTest::TearDown();
    }
    void Save(int id, int width, int height)
    {
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(0xFFFFFFFFu);
        picture.save(QString::fromStdString(m_dir.File(std::to_string(id) + ".png")));
    }
    void Show(int x, int y)
    {
        const POINT at{x, y};
        CZEXLayWnd::ShowAt(m_popup.get(), true, &at);
    }
    // Posted notes show up only after draining. The log is not cleared, so the count is a running
    // total over the test: 1, 2, 3.
    size_t OutsideNotes()
    {
        testkit::DrainPosted();
        size_t count = 0;
        // The pointer is cast to Wnd* before the comparison because the pop-up is a
        // CZEMouseCmdListener as well, and with several bases the address of one base can differ
        // from that of the object.
        for (const auto& m : m_target.Of(ZE_CTRL_NOTIFY))
            if (m.wParam == ZE_NOTIFY_POPUP_OUTSIDE && m.lParam == reinterpret_cast<LPARAM>(static_cast<Wnd*>(m_popup.get())))
                ++count;
        return count;
    }
    // A real button event on the target window, at a screen point.
    void Press(QEvent::Type type, Qt::MouseButton button, POINT screen)
    {
        POINT client = screen;
        ScreenToClient(m_target, &client);
        // Qt's button state excludes the button that has just been released, so a release passes
        // NoButton there while a press passes the button itself.
        QMouseEvent event(type, QPointF(client.x, client.y), QPointF(screen.x, screen.y), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(GetWindowWidget(m_target), &event);
    }
    void Wheel(HWND over, POINT screen)
    {
        POINT client = screen;
        ScreenToClient(over, &client);
        // An angle delta of 120 is one notch of an ordinary wheel.
        QWheelEvent wheel(QPointF(client.x, client.y), QPointF(screen.x, screen.y), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(GetWindowWidget(over), &wheel);
    }

    TempDir m_dir;
    CZEPngFolderSource m_source{QString::fromStdString(m_dir.Path().string())};
    testkit::SpyParent m_target;
    std::unique_ptr<CZERoundRectWnd> m_popup;
};

TEST_F(Popup, ShowAtRegistersAndArmsOnce)
{
    EXPECT_FALSE(m_popup->IsWindowVisible());
    EXPECT_EQ(GetWindowLong(*m_popup, GWL_EXSTYLE) & (WS_EX_LAYERED | WS_EX_NOACTIVATE),
              intptr_t(WS_EX_LAYERED | WS_EX_NOACTIVATE));
    EXPECT_EQ(m_popup->m_szInset.cx, 4);
    EXPECT_EQ(m_popup->m_szInset.cy, 4);
    CZEXLayWnd::ShowAt(m_popup.get(), true, nullptr);
    EXPECT_FALSE(m_popup->IsWindowVisible()) << "no point, nothing";

    Show(200, 150);
    CZEPopupTracker* tracker = ZE_GetPopupTracker();
    EXPECT_TRUE(m_popup->IsWindowVisible());
    EXPECT_TRUE(m_popup->IsArmed());
    EXPECT_EQ(tracker->m_pCurrent, static_cast<CZEMouseCmdListener*>(m_popup.get()));
    EXPECT_EQ(tracker->m_nMask, 0x115u);
    EXPECT_EQ(tracker->m_nMode, 0);
    RECT r;
    m_popup->GetWindowRect(&r);
    // The point is the top left corner: 200 + 60 gives 260 and 150 + 40 gives 190.
    EXPECT_EQ(r, (RECT{200, 150, 260, 190}));

    // Already visible: only armed again, neither moved nor registered.
    tracker->ClearCurrent();
    m_popup->m_nState = 0;
    Show(10, 10);
    m_popup->GetWindowRect(&r);
    EXPECT_EQ(r.left, 200);
    EXPECT_EQ(tracker->m_pCurrent, nullptr);
    EXPECT_TRUE(m_popup->IsArmed());

    CZEXLayWnd::ShowAt(m_popup.get(), false, nullptr);
    EXPECT_FALSE(m_popup->IsWindowVisible());
    EXPECT_FALSE(m_popup->IsArmed());
}

TEST_F(Popup, PressesAndWheelOutsidePostCodeSixInsideNothing)
{
    Show(200, 150);
    // The event goes to m_target's widget although the point lies within the pop-up's 200..260 by
    // 150..190, so the position decides and not the receiving window.
    Press(QEvent::MouseButtonPress, Qt::LeftButton, POINT{210, 160}); // over the pop-up
    // This point is outside, so only the event type keeps it from counting.
    Press(QEvent::MouseButtonRelease, Qt::LeftButton, POINT{20, 20});
    EXPECT_EQ(OutsideNotes(), 0u) << "inside, or a release";

    Press(QEvent::MouseButtonPress, Qt::LeftButton, POINT{20, 20});
    EXPECT_EQ(OutsideNotes(), 1u);
    // The note's lParam is the pop-up itself, so there is no record for the receiver to free.
    EXPECT_FALSE(m_target.Of(ZE_CTRL_NOTIFY).back().hasRecord);
    EXPECT_TRUE(m_target.Of(ZE_CTRL_NOTIFY).back().posted);
    Press(QEvent::MouseButtonPress, Qt::RightButton, POINT{30, 20});
    EXPECT_EQ(OutsideNotes(), 2u);
    Wheel(m_target, POINT{40, 40});
    EXPECT_EQ(OutsideNotes(), 3u);
    Wheel(*m_popup, POINT{220, 170});
    EXPECT_EQ(OutsideNotes(), 3u) << "a wheel over the pop-up";

    // The message itself always goes on to its window.
    EXPECT_FALSE(m_target.Of(WM_LBUTTONDOWN).empty());
    EXPECT_FALSE(m_target.Of(WM_MOUSEWHEEL).empty());

    // Disarmed: nothing.
    m_popup->m_nState = 0;
    // The pop-up is still visible and registered, so its state alone keeps it silent.
    Press(QEvent::MouseButtonPress, Qt::LeftButton, POINT{20, 20});
    EXPECT_EQ(OutsideNotes(), 3u);
}

TEST_F(Popup, LosingActivationWhileArmedPostsCodeSix)
{
    // A wParam of FALSE means that the application is being deactivated. The same message is sent
    // again once the pop-up is armed, and only then is it reported.
    m_popup->SendMessage(WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_EQ(OutsideNotes(), 0u) << "not armed";
    Show(200, 150);
    m_popup->SendMessage(WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_EQ(OutsideNotes(), 0u);
    m_popup->SendMessage(WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_EQ(OutsideNotes(), 1u);
}

TEST_F(Popup, TheBodyAndFrameAreDrawnIntoTheLayeredPicture)
{
    Show(200, 150);
    const QImage* surface = GetWindowSurface(*m_popup);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->size(), QSize(60, 40));
    const QColor centre = QColor::fromRgba(surface->pixel(30, 20));
    EXPECT_EQ(centre.alpha(), 255);
    // All three channels of 0x353535 are equal, so the differing channel order of COLORREF and
    // QRgb plays no part.
    EXPECT_EQ(centre.rgb() & 0xFFFFFF, 0x353535u) << "the body in the pop-up's colour";
    // This is the middle of the top row. The edge pictures were saved white, so 0x444444 must come
    // from the pop-up's frame colour and not from the file.
    const QColor edge = QColor::fromRgba(surface->pixel(30, 0));
    EXPECT_EQ(edge.rgb() & 0xFFFFFF, 0x444444u) << "the frame in its colour";
}

TEST_F(Popup, DestroyingThePopupClearsTheTracker)
{
    Show(200, 150);
    m_popup.reset();
    EXPECT_EQ(ZE_GetPopupTracker()->m_pCurrent, nullptr);
    EXPECT_EQ(ZE_GetPopupTracker()->m_nMask, 0u);
    // With a stale pointer in the tracker, this press would be passed on to the deleted pop-up.
    Press(QEvent::MouseButtonPress, Qt::LeftButton, POINT{20, 20});
    testkit::DrainPosted();

    // Destroying only the window clears it as well.
    m_popup = std::make_unique<CZERoundRectWnd>(&m_target, 0x353535, 3333);
    ASSERT_TRUE(m_popup->Create(&m_target));
    m_popup->SetWindowPos(nullptr, 0, 0, 60, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Show(200, 150);
    // The object outlives its window here, so the clearing can't be left to the destructor alone.
    m_popup->DestroyWindow();
    EXPECT_EQ(ZE_GetPopupTracker()->m_pCurrent, nullptr);
}

TEST(StaticWnd, KeptAspectGivesACentredBoxOfEvenSize)
{
    struct Case {
        uint32_t flags;
        gdi::SIZE client, picture;
        RECT rect;
    };
    // The picture is scaled to the tighter side, the other side is rounded down to even, and the
    // box is centred. In the second row 50 / 40 gives a 50 x 50 box, with its left edge at (100 -
    // 50) / 2 = 25. In the third, 25 becomes 24 and the top is (100 - 24) / 2 = 38. The tighter
    // side may stay odd, like the 3 in the fourth row.
    const Case cases[] = {
        {0, {100, 50}, {40, 40}, {0, 0, 100, 50}},
        {ZE_STATICWND_KEEP_ASPECT, {100, 50}, {40, 40}, {25, 0, 75, 50}},
        {ZE_STATICWND_KEEP_ASPECT, {50, 100}, {40, 20}, {0, 38, 50, 62}}, // height 25 rounded down to 24
        {ZE_STATICWND_KEEP_ASPECT, {10, 3}, {10, 10}, {4, 0, 6, 3}},      // width 3 rounded down to 2
        {ZE_STATICWND_KEEP_ASPECT, {10, 1}, {10, 10}, {4, 0, 5, 1}},      // a width of 1 stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(CZEStaticWnd::PictureRect(c.flags, c.client, c.picture), c.rect) << c.client.cx << "x" << c.client.cy;
}

TEST_F(Popup, APictureWindowPaintsItsColourAndPicture)
{
    CZEStaticWnd picture;
    ASSERT_TRUE(picture.Create(&m_target, RECT{0, 0, 40, 20}, 9));
    // A COLORREF keeps red in its low byte, so this is red, which QImage reports as 0xFF0000.
    picture.m_crBack = 0x0000FF;
    picture.m_nPngId = 3333;
    picture.m_nFlags = ZE_STATICWND_KEEP_ASPECT;
    picture.Invalidate();
    QImage shot = testkit::Render(picture);
    // The square picture fills a 20 x 20 box in the 40 x 20 window, from x 10 to 30, so x 2 is
    // beside it and x 20 inside.
    EXPECT_EQ(shot.pixel(2, 10) & 0xFFFFFFu, 0xFF0000u) << "the colour beside the picture";
    EXPECT_EQ(shot.pixel(20, 10) & 0xFFFFFFu, 0xFFFFFFu) << "the picture, centred";
    picture.m_nPngId = 4242; // no such picture: only the colour
    picture.Invalidate();
    shot = testkit::Render(picture);
    EXPECT_EQ(shot.pixel(20, 10) & 0xFFFFFFu, 0xFF0000u);
    picture.Show(false);
    EXPECT_FALSE(picture.IsWindowVisible());
}

TEST_F(Popup, TheScreenshotSceneShowsAPopupOverItsHost)
{
    // The fixture's own pop-up is removed so that what the tracker holds afterwards comes from the
    // scene alone.
    m_popup.reset();
    std::unique_ptr<CZEShotScene> scene = ZE_MakePopupShotScene();
    ASSERT_TRUE(scene->Build());
    ASSERT_EQ(scene->TopLevels().size(), 2u);
    // The host comes first in the list and the pop-up second.
    const HWND popup = scene->TopLevels()[1];
    EXPECT_TRUE(IsWindowVisible(popup));
    EXPECT_TRUE(GetWindowLong(popup, GWL_EXSTYLE) & WS_EX_LAYERED);
    const QImage* surface = GetWindowSurface(popup);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(QColor::fromRgba(surface->pixel(surface->width() / 2, surface->height() / 2)).rgb() & 0xFFFFFF,
              0x353535u);
    // Dropping the scene must also take its pop-up out of the tracker, which lives on until
    // TearDown.
    scene.reset();
    EXPECT_EQ(ZE_GetPopupTracker()->m_pCurrent, nullptr);
}

} // namespace
