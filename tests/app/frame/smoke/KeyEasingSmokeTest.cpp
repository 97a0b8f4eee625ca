// A key-frame bar's easing pop-up in the built program on Xvfb under
// openbox, with real XTEST input: Crop Circle Mask tried on a clip, a key at
// the start and one near the end with the mask moved left; between them the
// play head; the easing button's pop-up and one of its curves change the
// keys' curve, so the player's picture there moves (key-easing-xvfb.png).
#include <optional>

#include "EffectTrial.h"
#include "PictureInTheBin.h"

namespace key_easing_smoke {

using namespace smoke;

constexpr auto kLimit = std::chrono::seconds(120);
constexpr const char* kProject = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" "
                                 "Resolution=\"1280:720\" Fps=\"25\"><CRClipArr/></CBRANWEKP>\n";
// The key-frame bar's add and easing buttons and its ruler; the position
// pair's first box; the easing pop-up's first button.
constexpr long long kAdd = 10279, kEase = 10344, kRuler = 10276, kFirstBox = 10233, kFirstCurve = 10925;

class KeyEasing : public ProgramSmoke {
protected:
    std::optional<TreeWindow> Visible(long long id) const
    {
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.id == id && w.Width() > 0)
                return w;
        return std::nullopt;
    }
    // Clicks a visible window of id at (fx, fy) of its size.
    bool ClickIn(long long id, double fx = 0.5, double fy = 0.5)
    {
        const WindowLocator locator(m_dump);
        if (!locator.Wait(WindowQuery().Id(id), kLimit))
            return false;
        const std::optional<TreeWindow> w = Visible(id);
        if (!w)
            return false;
        const std::optional<QPoint> at = m_run.input->ToRoot(locator, *w, int(w->Width() * fx), int(w->Height() * fy));
        return at && (m_run.input->Click(*at), true);
    }

    // The frame's picture once the player's box stays the same over three
    // grabs a fifth of a second apart.
    QImage Settled(const QRect& box) const
    {
        QImage last = GrabWindow(m_run.C(), m_run.frame);
        int same = 0;
        const auto until = Clock::now() + kLimit;
        while (same < 2 && Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const QImage shot = GrabWindow(m_run.C(), m_run.frame);
            same = !shot.isNull() && shot.size() == last.size() && Changed(shot, last, box) == 0 ? same + 1 : 0;
            last = shot;
        }
        return last;
    }

    PictureInTheBin m_run;
    std::string m_dump;
};

TEST_F(KeyEasing, TheEasingPopupChangesTheKeysCurveAndThePicture)
{
    m_run.mediaName = "grid.mp4";
    m_run.mediaFilter = ",drawgrid=w=80:h=80:t=6:c=white";
    m_dump = m_dir.File("window-tree.txt");
    ASSERT_NO_FATAL_FAILURE(m_run.Open(m_dir, *m_site, "easing.qvxp", kProject, m_dump));
    ASSERT_NO_FATAL_FAILURE(m_run.AddWithQ());
    xcb_connection_t* c = m_run.C();
    XInput& input = *m_run.input;
    const WindowLocator locator(m_dump);
    const EffectTrial trial(m_run, m_dump, kLimit);
    ASSERT_TRUE(trial.Try("crop circle mask", "Crop Circle Mask")) << ReadFile(m_dump);
    const QRect preview = PlayerPreview(locator, kLimit);
    ASSERT_FALSE(preview.isEmpty());

    // A key at the start; the play head near the end, a second key there,
    // the mask's left edge typed to 5 %.
    ASSERT_TRUE(ClickIn(kAdd));
    ASSERT_TRUE(ClickIn(kRuler, 0.9, 0.5));
    Settled(preview);
    ASSERT_TRUE(ClickIn(kAdd));
    ASSERT_TRUE(ClickIn(kFirstBox));
    ASSERT_TRUE(input.Key('a', {kControl}) && Type(input, "5") && input.Key(kReturn));
    // The play head between the keys.
    ASSERT_TRUE(ClickIn(kRuler, 0.3, 0.5));
    const QImage before = Settled(preview);

    // The easing pop-up, then a curve of its other row.
    std::optional<TreeWindow> curve;
    const auto until = Clock::now() + kLimit;
    while (!curve && Clock::now() < until) {
        ASSERT_TRUE(ClickIn(kEase));
        const auto shown = Clock::now() + std::chrono::seconds(5);
        while (!(curve = Visible(kFirstCurve + 4)) && Clock::now() < shown)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(curve.has_value()) << "no easing pop-up:\n" << ReadFile(m_dump);
    input.Click(*input.CentreOf(locator, *curve));
    const QImage after = WaitForChange(c, m_run.frame, before, preview, 50, std::chrono::seconds(20));
    SaveShot(after, "key-easing");
    if (Changed(after, before, preview) <= 50)
        SaveShot(before, "key-easing-before");
    EXPECT_GT(Changed(after, before, preview), 50) << "the curve left the picture between the keys as it was:\n"
                                                   << ReadFile(m_dump);
    ASSERT_TRUE(trial.ClickAway(kTrialPaneOk));
}

} // namespace key_easing_smoke
