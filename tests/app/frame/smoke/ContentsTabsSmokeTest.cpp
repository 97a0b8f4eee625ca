// The built program's Effect tab on Xvfb: a click on its button (id 10026)
// shows the effect page, whose list (class "CZEObjListCtrl:…", id 1) holds the
// tiles of the shipped preset rows; the page is written as
// contents-effect-xvfb.png and must not be a plain face.
#include <fstream>
#include <set>

#include "SmokeSupport.h"
#include "XInput.h"

namespace {

using namespace smoke;

TEST_F(ProgramSmoke, TheEffectTabShowsTheShippedEffects)
{
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    XInput input(xvfb.Display());
    ASSERT_TRUE(input.Ok()) << "no XTEST on the test's server";
    const std::string project = m_dir.File("effects.qvxp");
    std::ofstream(project) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"/>\n";
    const std::string dump = m_dir.File("window-tree.txt");
    Child program({VX_PROGRAM, project}, ProgramEnv(xvfb.Display(), dump));
    ASSERT_TRUE(program.Started());
    xcb_connection_t* c = input.Connection();
    const xcb_window_t frame = WaitForFrame(c, input.Root(), program);
    ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";

    const WindowLocator locator(dump);
    const std::optional<TreeWindow> tab = locator.Wait(WindowQuery().Id(10026), std::chrono::seconds(60));
    ASSERT_TRUE(tab.has_value()) << "no Effect tab button";
    const std::optional<QPoint> centre = input.CentreOf(locator, *tab);
    ASSERT_TRUE(centre.has_value());
    input.Click(*centre);
    // The list's class carries the layer's suffix after its name.
    std::optional<TreeWindow> list;
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (!list && Clock::now() < until) {
        for (const TreeWindow& w : ReadWindowTree(dump))
            if (w.visible && w.id == 1 && w.className.rfind("CZEObjListCtrl:", 0) == 0)
                list = w;
        if (!list)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_TRUE(list.has_value()) << "the effect page's list is not shown";
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const QImage shot = GrabWindow(c, input.Root());
    ASSERT_FALSE(shot.isNull());
    SaveShot(shot, "contents-effect");
    // The list's area holds the tiles' captions: more than its face colour.
    const std::optional<QPoint> origin = input.ToRoot(locator, *list, 0, 0);
    ASSERT_TRUE(origin.has_value());
    const QRect area = QRect(*origin, QSize(list->Width(), list->Height())).intersected(shot.rect());
    ASSERT_FALSE(area.isEmpty());
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2)
            colours.insert(shot.pixel(x, y) & 0xFFFFFF);
    EXPECT_GT(colours.size(), 8u) << "the effect list looks empty";

    SendDeleteRequest(c, frame);
    const std::optional<int> exit = program.Wait(std::chrono::seconds(60));
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
}

} // namespace
