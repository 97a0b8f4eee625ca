// Context menus in the running program, a picture imported through the
// chooser: the right button on its bin tile opens the bin's menu
// (media-bin-menu-xvfb.png), on its clip in the timeline the clip menu
// (timeline-clip-menu-xvfb.png); Esc closes each. A menu is found as the
// kit's menu window in the program's window-tree dump, never by pixels that a
// hover tip may change too.
#include <cstdlib>
#include <fstream>
#include <optional>

#include <QColor>

#include "SmokeSupport.h"
#include "XInput.h"

namespace {

using namespace smoke;

constexpr uint32_t kEscape = 0xFF1B;

// The centre of the red pixels of the box; false without any.
bool RedCentre(const QImage& picture, const QRect& box, QPoint& centre)
{
    long count = 0, sx = 0, sy = 0;
    for (int y = std::max(0, box.top()); y <= std::min(box.bottom(), picture.height() - 1); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(box.right(), picture.width() - 1); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90) {
                ++count;
                sx += x;
                sy += y;
            }
        }
    if (count)
        centre = QPoint(int(sx / count), int(sy / count));
    return count > 0;
}

// Grabs the window until test holds, for at most 60 seconds; the last picture.
template <typename Test>
QImage WaitFor(xcb_connection_t* c, xcb_window_t window, Test test)
{
    QImage shot;
    const auto until = Clock::now() + std::chrono::seconds(60);
    do {
        shot = GrabWindow(c, window);
        if (!shot.isNull() && test(shot))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (Clock::now() < until);
    return shot;
}

// Waits until no menu window is left in the dump.
bool WaitMenuClosed(const WindowLocator& locator)
{
    const WindowQuery menu = WindowQuery().Class("QVKitPopupMenu");
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (locator.Find(menu) && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return !locator.Find(menu).has_value();
}

TEST_F(ProgramSmoke, TheBinsMenuOpensOnATileAndEscClosesIt)
{
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    XInput input(xvfb.Display());
    ASSERT_TRUE(input.Ok()) << "no XTEST on the test's server";
    xcb_connection_t* c = input.Connection();
    const std::string project = m_dir.File("menu.qvxp");
    std::ofstream(project) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"/>\n";
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(QColor(0xE0, 0x30, 0x30));
    ASSERT_TRUE(picture.save(QString::fromStdString(m_dir.File("red.png"))));

    // The program runs in the picture's folder.
    const std::string dump = m_dir.File("window-tree.txt");
    Child program({VX_PROGRAM, project}, ProgramEnv(xvfb.Display(), dump), m_dir.Path().string());
    ASSERT_TRUE(program.Started());
    const xcb_window_t frame = WaitForFrame(c, input.Root(), program);
    ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
    // The editor is up once its timeline rows are painted.
    QImage shot = WaitFor(c, frame, [](const QImage& s) { return s.pixel(s.width() / 2, s.height() * 3 / 4) != s.pixel(0, 0); });
    ASSERT_FALSE(shot.isNull());
    const QPoint origin = WindowRect(c, frame).topLeft();
    ASSERT_TRUE(ImportByChooser(input, frame, "red.png", std::chrono::seconds(30))) << "no import chooser";
    const QRect contents(0, 40, shot.width() / 2, shot.height() / 2 - 40);
    shot = WaitFor(c, frame, [&](const QImage& s) { return Reds(s, contents) > 2000; });
    ASSERT_GT(Reds(shot, contents), 2000) << "the bin's tile";
    QPoint tile;
    ASSERT_TRUE(RedCentre(shot, contents, tile));

    // The right button on the tile: the menu, a window of its own, opens
    // at the pointer.
    const WindowLocator locator(dump);
    const WindowQuery menu = WindowQuery().Class("QVKitPopupMenu");
    ASSERT_FALSE(locator.Find(menu).has_value()) << "no menu before the click";
    input.Click(origin + tile, 3);
    const std::optional<TreeWindow> shown = locator.Wait(menu, std::chrono::seconds(60));
    ASSERT_TRUE(shown.has_value()) << "no menu over the pane";
    EXPECT_LE(std::abs(shown->left - (origin.x() + tile.x())), 8) << "at the pointer";
    EXPECT_GT(shown->Height(), 100) << "the bin's items";
    shot = WaitFor(c, input.Root(), [&](const QImage& s) { return !s.isNull(); });
    SaveShot(shot, "media-bin-menu");

    // Esc closes it.
    ASSERT_TRUE(input.Key(kEscape));
    EXPECT_TRUE(WaitMenuClosed(locator)) << "the menu stayed open";
}

TEST_F(ProgramSmoke, TheClipMenuOpensOnATimelineClipAndEscClosesIt)
{
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    XInput input(xvfb.Display());
    ASSERT_TRUE(input.Ok()) << "no XTEST on the test's server";
    xcb_connection_t* c = input.Connection();
    const std::string project = m_dir.File("clip.qvxp");
    std::ofstream(project) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"/>\n";
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(QColor(0xE0, 0x30, 0x30));
    ASSERT_TRUE(picture.save(QString::fromStdString(m_dir.File("red.png"))));
    const std::string dump = m_dir.File("window-tree.txt");
    Child program({VX_PROGRAM, project}, ProgramEnv(xvfb.Display(), dump), m_dir.Path().string());
    ASSERT_TRUE(program.Started());
    const xcb_window_t frame = WaitForFrame(c, input.Root(), program);
    ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
    QImage shot = WaitFor(c, frame, [](const QImage& s) { return s.pixel(s.width() / 2, s.height() * 3 / 4) != s.pixel(0, 0); });
    ASSERT_FALSE(shot.isNull());
    const QPoint origin = WindowRect(c, frame).topLeft();
    ASSERT_TRUE(ImportByChooser(input, frame, "red.png", std::chrono::seconds(30))) << "no import chooser";
    const QRect contents(0, 40, shot.width() / 2, shot.height() / 2 - 40);
    shot = WaitFor(c, frame, [&](const QImage& s) { return Reds(s, contents) > 2000; });
    ASSERT_GT(Reds(shot, contents), 2000) << "the bin's tile";

    // Q adds the selected picture at the timeline's cursor; its clip shows
    // the red picture.
    const QRect rows(0, shot.height() / 2, shot.width(), shot.height() / 2);
    ASSERT_TRUE(input.Key('q'));
    shot = WaitFor(c, frame, [&](const QImage& s) { return Reds(s, rows) > 500; });
    QPoint clip;
    ASSERT_TRUE(RedCentre(shot, rows, clip)) << "the clip on the timeline";

    // The right button on the clip: the clip menu, the longest of the
    // program's menus, at the pointer.
    const WindowLocator locator(dump);
    const WindowQuery menu = WindowQuery().Class("QVKitPopupMenu");
    const QPoint at = origin + clip;
    input.Click(at, 3);
    const std::optional<TreeWindow> shown = locator.Wait(menu, std::chrono::seconds(60));
    ASSERT_TRUE(shown.has_value()) << "no menu over the clip";
    EXPECT_LE(std::abs(shown->left - at.x()), 8) << "at the pointer";
    EXPECT_GT(shown->Height(), 400) << "the clip's items";
    shot = WaitFor(c, input.Root(), [&](const QImage& s) { return !s.isNull(); });
    SaveShot(shot, "timeline-clip-menu");

    ASSERT_TRUE(input.Key(kEscape));
    EXPECT_TRUE(WaitMenuClosed(locator)) << "the menu stayed open";
}

} // namespace
