// The built program's contents tabs on Xvfb: a click on a tab's button shows
// its page, whose list (class "CZEObjListCtrl:…", id 1) holds the tiles of
// the shipped rows; each page is written as contents-<tab>-xvfb.png and must
// not be a plain face. The Effect tab (id 10026), then the object tabs: Text
// (11298), Image (10029) and Shapes (11299); Overlay (10028), TransFilter
// (11309) and Transition (10027).
#include <fstream>
#include <set>
#include <vector>

#include "SmokeSupport.h"

namespace {

using namespace smoke;

struct STab {
    int button;
    const char* shot;
};

class ContentsTabs : public ProgramSmoke {
protected:
    // Starts the program on an empty project, clicks each tab in turn and
    // checks its list, then ends the program.
    void ShowTabs(const std::vector<STab>& tabs)
    {
        const std::string project = m_dir.File("contents.qvxp");
        std::ofstream(project) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"/>\n";
        ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM, project}));
        XInput& input = *m_input;
        xcb_connection_t* c = input.Connection();
        const WindowLocator locator(m_dump);

        for (const STab& tab : tabs) {
            SCOPED_TRACE(tab.shot);
            const std::optional<TreeWindow> button =
                locator.Wait(WindowQuery().Id(tab.button), std::chrono::seconds(60));
            ASSERT_TRUE(button.has_value()) << "no tab button";
            const std::optional<QPoint> centre = input.CentreOf(locator, *button);
            ASSERT_TRUE(centre.has_value());
            // The list's class carries the layer's suffix after its name.
            // The page's list is one that did not show before the click.
            const auto lists = [&] {
                std::vector<TreeWindow> shown;
                for (const TreeWindow& w : ReadWindowTree(m_dump))
                    if (w.visible && w.id == 1 && w.className.rfind("CZEObjListCtrl:", 0) == 0 && w.Height() > 0)
                        shown.push_back(w);
                return shown;
            };
            std::set<uint64_t> before;
            for (const TreeWindow& w : lists())
                before.insert(w.handle);
            std::optional<TreeWindow> list;
            const auto until = Clock::now() + std::chrono::seconds(60);
            // Keys and clicks are eaten while the busy cover is up: click again.
            while (!list && Clock::now() < until) {
                input.Click(*centre);
                const auto seen = Clock::now() + std::chrono::seconds(3);
                while (!list && Clock::now() < seen) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    for (const TreeWindow& w : lists())
                        if (!before.count(w.handle))
                            list = w;
                }
            }
            ASSERT_TRUE(list.has_value()) << "the page's list is not shown";
            // The list's area holds the tiles and their captions: more than
            // its face colour; the thumbnails, which come later, many more.
            const std::optional<QPoint> origin = input.ToRoot(locator, *list, 0, 0);
            ASSERT_TRUE(origin.has_value());
            QImage shot;
            std::set<QRgb> colours;
            const auto painted = Clock::now() + std::chrono::seconds(60);
            do {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                shot = GrabWindow(c, input.Root());
                ASSERT_FALSE(shot.isNull());
                const QRect area = QRect(*origin, QSize(list->Width(), list->Height())).intersected(shot.rect());
                ASSERT_FALSE(area.isEmpty());
                colours.clear();
                for (int y = area.top(); y <= area.bottom(); y += 2)
                    for (int x = area.left(); x <= area.right(); x += 2)
                        colours.insert(shot.pixel(x, y) & 0xFFFFFF);
            } while (colours.size() <= 64 && Clock::now() < painted);
            SaveShot(shot, tab.shot);
            EXPECT_GT(colours.size(), 8u) << "the list looks empty";
        }

        SendDeleteRequest(c, m_frame);
        const std::optional<int> exit = m_program->Wait(kExitLimit);
        ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
        EXPECT_EQ(*exit, 0);
    }
};

TEST_F(ContentsTabs, TheEffectTabShowsTheShippedEffects) { ShowTabs({{10026, "contents-effect"}}); }

TEST_F(ContentsTabs, TheObjectTabsShowTheShippedPresets)
{
    ShowTabs({{11298, "contents-text"}, {10029, "contents-image"}, {11299, "contents-object"}});
}

TEST_F(ContentsTabs, TheOverlayTransFilterAndTransitionTabsShowTheShippedItems)
{
    ShowTabs({{10028, "contents-overlay"}, {11309, "contents-transfilter"}, {10027, "contents-transition"}});
}

} // namespace
