// The media bin's context menu in the running program: a picture imported
// through the chooser, the right button on its tile opens the bin's menu
// over the editor (media-bin-menu-xvfb.png) with the items a picture
// enables; Esc closes it.
#include <fstream>

#include <QColor>

#include "SmokeSupport.h"
#include "XInput.h"

namespace {

using namespace smoke;

constexpr uint32_t kControl = 0xFFE3, kReturn = 0xFF0D, kEscape = 0xFF1B;

// The red pixels of the box and their centre.
int Reds(const QImage& picture, const QRect& box, QPoint* centre = nullptr)
{
    int count = 0;
    long sx = 0, sy = 0;
    for (int y = std::max(0, box.top()); y <= std::min(box.bottom(), picture.height() - 1); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(box.right(), picture.width() - 1); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90) {
                ++count;
                sx += x;
                sy += y;
            }
        }
    if (centre && count)
        *centre = QPoint(int(sx / count), int(sy / count));
    return count;
}

// Grabs the frame until test holds, for at most 60 seconds; the last picture.
template <typename Test>
QImage WaitFor(xcb_connection_t* c, xcb_window_t frame, Test test)
{
    QImage shot;
    const auto until = Clock::now() + std::chrono::seconds(60);
    do {
        shot = GrabWindow(c, frame);
        if (!shot.isNull() && test(shot))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (Clock::now() < until);
    return shot;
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

    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(m_dir.Path());
    Child program({VX_PROGRAM, project}, ProgramEnv(xvfb.Display()));
    std::filesystem::current_path(previous);
    ASSERT_TRUE(program.Started());
    const xcb_window_t frame = WaitForFrame(c, input.Root(), program);
    ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
    QImage shot = WaitFor(c, frame, [](const QImage& s) { return s.pixel(s.width() / 2, s.height() * 3 / 4) != s.pixel(0, 0); });
    ASSERT_FALSE(shot.isNull());
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr);
    ASSERT_NE(geometry, nullptr);
    const QPoint origin(geometry->x, geometry->y);
    free(geometry);
    input.MoveTo(origin + QPoint(shot.width() / 2, shot.height() / 2));

    ASSERT_TRUE(input.Key('i', {kControl}));
    const xcb_window_t chooser = WaitForWindow(c, input.Root(), "Import Media", std::chrono::seconds(30));
    ASSERT_NE(chooser, 0u) << "no import chooser";
    for (char k : std::string("red.png"))
        ASSERT_TRUE(input.Key(uint32_t(k)));
    ASSERT_TRUE(input.Key(kReturn));
    WaitUntilHidden(c, chooser, std::chrono::seconds(30));
    const QRect contents(0, 40, shot.width() / 2, shot.height() / 2 - 40);
    shot = WaitFor(c, frame, [&](const QImage& s) { return Reds(s, contents) > 2000; });
    QPoint tile;
    ASSERT_GT(Reds(shot, contents, &tile), 2000) << "the bin's tile";

    // The right button on the tile: the menu, a window of its own, opens
    // beside the pointer (the screen's picture below and right of the tile
    // changes).
    const QImage before = GrabWindow(c, input.Root());
    input.Click(origin + tile, 3);
    const QRect below(origin.x() + tile.x(), origin.y() + tile.y(), 120, 200);
    auto changed = [&](const QImage& s) {
        int count = 0;
        for (int y = below.top(); y <= std::min(below.bottom(), s.height() - 1); ++y)
            for (int x = below.left(); x <= std::min(below.right(), s.width() - 1); ++x)
                if (s.pixel(x, y) != before.pixel(x, y))
                    ++count;
        return count > 2000;
    };
    shot = WaitFor(c, input.Root(), changed);
    SaveShot(shot, "media-bin-menu");
    ASSERT_TRUE(changed(shot)) << "no menu over the pane";

    // Esc closes it.
    ASSERT_TRUE(input.Key(kEscape));
    shot = WaitFor(c, input.Root(), [&](const QImage& s) { return !changed(s); });
    EXPECT_FALSE(changed(shot)) << "the menu stayed open";
}

} // namespace
