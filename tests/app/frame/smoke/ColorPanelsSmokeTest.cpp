// Colour panels in the running program on Xvfb. Colorama: a red video with
// a white grid goes on the timeline with Q; the effect page's search finds
// Colorama, whose tile tries it; its eleventh map chosen in the map list
// changes the player's picture (colorama-panel-xvfb.png); OK keeps it,
// Ctrl+Z gives the first picture back and Ctrl+Y the map's; the save holds
// the map's six stops, and the program started again on it shows the map's
// picture. Chroma key: on a flat red video the eyedropper clicked on the
// player takes the clip's red as the player shows it for the key colour.
#include <cstdlib>

#include "EffectTrial.h"

namespace color_panels_smoke { // named: the smoke files share one unity batch

using namespace smoke;

constexpr auto kLimit = std::chrono::seconds(120);

constexpr const char* kProject = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" "
                                 "Resolution=\"1280:720\" Fps=\"25\"><CRClipArr/></CBRANWEKP>\n";
constexpr const char* kEmptied = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- emptied -->\n<CBRANWEKP "
                                 "Version=\"1, 0, 0, 4\" Resolution=\"1280:720\" Fps=\"25\"><CRClipArr/>"
                                 "</CBRANWEKP>\n";

// Colorama's map list and the chroma key's eyedropper.
constexpr int kMapList = 11274, kEyedropper = 10905;
constexpr uint32_t kDown = 0xFF54;

// The mean colour of the picture's middle (the colour bar an open Colorama
// panel shows at the bottom left out), every fourth pixel.
QColor MeanColour(const QImage& shot, const QRect& box)
{
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = box.top() + box.height() / 10; y < box.top() + box.height() * 8 / 10; y += 4)
        for (int x = box.left() + box.width() / 20; x < box.right() - box.width() / 20; x += 4) {
            if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height())
                continue;
            const QRgb p = shot.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
        }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

// Whether two mean colours are within tolerance in each channel.
bool Near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class ColorPanels : public ProgramSmoke {
protected:
    void Start(const std::string& media, const std::string& filter)
    {
        m_run.mediaName = media;
        m_run.mediaFilter = filter;
        m_dump = m_dir.File("window-tree.txt");
        ASSERT_NO_FATAL_FAILURE(m_run.Open(m_dir, *m_site, "colours.qvxp", kProject, m_dump));
        ASSERT_NO_FATAL_FAILURE(m_run.AddWithQ());
        m_trial = std::make_unique<EffectTrial>(m_run, m_dump, kLimit);
        m_preview = PlayerPreview(WindowLocator(m_dump), kLimit);
        ASSERT_FALSE(m_preview.isEmpty()) << "the player's preview";
        // The clip's red on the player.
        m_shot = PictureUntil([&](const QImage& shot) { return Reds(shot, m_preview) >= Area() / 4; });
        ASSERT_GE(Reds(m_shot, m_preview), Area() / 4) << "the clip on the player";
    }
    int Area() const { return m_preview.width() * m_preview.height(); }

    // Grabs until the player's picture holds done(picture); the last grab.
    template <typename Done> QImage PictureUntil(Done done)
    {
        QImage shot;
        const auto until = Clock::now() + kLimit;
        do {
            shot = GrabWindow(m_run.C(), m_run.frame);
            if (!shot.isNull() && done(shot))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        } while (Clock::now() < until);
        return shot;
    }
    // The player's picture once three grabs in a row show the same mean
    // colour and done holds.
    template <typename Done> QImage SettledUntil(Done done)
    {
        QColor last;
        int same = 0;
        return PictureUntil([&](const QImage& shot) {
            const QColor mean = MeanColour(shot, m_preview);
            same = last.isValid() && Near(mean, last, 1) ? same + 1 : 0;
            last = mean;
            return same >= 2 && done(shot);
        });
    }
    QColor Mean(const QImage& shot) const { return MeanColour(shot, m_preview); }
    // Ctrl+S (again while nothing comes) until the project, emptied first,
    // holds name in its first effect; its value.
    std::optional<int> SaveValue(const std::string& name)
    {
        std::optional<int> value;
        const auto until = Clock::now() + kLimit;
        do {
            std::ofstream(m_run.project) << kEmptied;
            if (!m_run.input->Key('s', {kControl}))
                break;
            const auto wait = Clock::now() + std::chrono::seconds(10);
            do {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                value = SavedEffectValue(m_run.project, name);
            } while (!value && Clock::now() < wait);
        } while (!value && Clock::now() < until);
        return value;
    }
    std::string Tree() const { return ReadFile(m_dump); }

    PictureInTheBin m_run;
    std::string m_dump;
    std::unique_ptr<EffectTrial> m_trial;
    QRect m_preview;
    QImage m_shot;
};

TEST_F(ColorPanels, ColoramaMapChangesThePictureUndoesRedoesAndIsKept)
{
    ASSERT_NO_FATAL_FAILURE(Start("grid.mp4", ",drawgrid=w=80:h=80:t=6:c=white"));
    XInput& input = *m_run.input;
    const WindowLocator locator(m_dump);
    const QImage first = m_shot;
    const std::optional<QPoint> onClip = m_trial->ClipOnRows();
    ASSERT_TRUE(onClip.has_value()) << "the clip on the rows";

    // Tried from its tile: the player shows Colorama's first map.
    ASSERT_TRUE(m_trial->Try("colorama", "Colorama")) << "no trial of Colorama from its tile:\n" << Tree();
    const QImage tried = SettledUntil([&](const QImage& s) { return !Near(Mean(s), Mean(first), 20); });
    ASSERT_FALSE(Near(Mean(tried), Mean(first), 20)) << "the trial did not reach the player";

    // The eleventh map from the map list (its first item is none).
    const std::optional<TreeWindow> list = locator.Wait(WindowQuery().Id(kMapList), kLimit);
    ASSERT_TRUE(list.has_value()) << "no map list in the pane:\n" << Tree();
    input.Click(*input.CentreOf(locator, *list));
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(input.Key(kDown));
    ASSERT_TRUE(input.Key(kReturn));
    const QImage mapped = SettledUntil([&](const QImage& s) { return !Near(Mean(s), Mean(tried), 10); });
    SaveShot(mapped, "colorama-panel");
    ASSERT_FALSE(Near(Mean(mapped), Mean(tried), 10)) << "the map did not change the picture";

    // OK: the map's picture (without the panel's colour bar) stays.
    ASSERT_TRUE(m_trial->ClickAway(kTrialPaneOk)) << "the pane stayed after OK";
    const QImage kept = SettledUntil([&](const QImage& s) { return Near(Mean(s), Mean(mapped), 10); });
    ASSERT_TRUE(Near(Mean(kept), Mean(mapped), 10)) << "OK did not keep the map";

    // Ctrl+Z: the first picture; Ctrl+Y: the map's.
    input.Click(*onClip); // the keys go to the frame
    ASSERT_TRUE(input.Key('z', {kControl}));
    const QImage undone = PictureUntil([&](const QImage& s) { return Near(Mean(s), Mean(first), 8); });
    EXPECT_TRUE(Near(Mean(undone), Mean(first), 8)) << "Ctrl+Z did not give the first picture back";
    ASSERT_TRUE(input.Key('y', {kControl}));
    const QImage redone = PictureUntil([&](const QImage& s) { return Near(Mean(s), Mean(kept), 8); });
    EXPECT_TRUE(Near(Mean(redone), Mean(kept), 8)) << "Ctrl+Y did not give the map back";

    // Saved: the map's six stops at 0, 20, 40, 65, 85 and 100.
    const std::optional<int> count = SaveValue("VID100");
    ASSERT_TRUE(count.has_value()) << ReadFile(m_run.project);
    EXPECT_EQ(*count, 6);
    EXPECT_EQ(SavedEffectValue(m_run.project, "VID107").value_or(-1), 40);
    EXPECT_EQ(SavedEffectValue(m_run.project, "VID108").value_or(-1), 65);
    const std::string saved = ReadFile(m_run.project);

    // Started again on the saved project: the map's picture.
    m_run.program.reset();
    std::ofstream(m_run.project) << saved;
    m_run.program = std::make_unique<Child>(std::vector<std::string>{VX_PROGRAM, m_run.project},
                                            ProgramEnvironment(m_dir, *m_site, m_run.xvfb->Display(), m_dump),
                                            m_dir.Path().string());
    ASSERT_TRUE(m_run.program->Started());
    m_run.frame = WaitForProgramFrame(m_run.C(), input.Root(), *m_run.program);
    ASSERT_NE(m_run.frame, 0u);
    const QRect reopened = PlayerPreview(WindowLocator(m_dump), kLimit);
    ASSERT_EQ(reopened, m_preview) << "the player's place";
    const QImage again = PictureUntil([&](const QImage& s) { return Near(Mean(s), Mean(kept), 8); });
    EXPECT_TRUE(Near(Mean(again), Mean(kept), 8)) << "the reopened project lost the map";
}

TEST_F(ColorPanels, ChromaKeyEyedropperTakesTheClipsColourOffThePlayer)
{
    ASSERT_NO_FATAL_FAILURE(Start("flat.mp4", ""));
    XInput& input = *m_run.input;
    const WindowLocator locator(m_dump);
    // The clip's red as the player shows it, where the eyedropper takes it.
    const QPoint inPreview(m_preview.width() * 3 / 10, m_preview.height() * 3 / 10);
    const QRgb shown = m_shot.pixel(m_preview.topLeft() + inPreview);
    ASSERT_TRUE(m_trial->Try("chroma", "Chromakey 01")) << "no trial of the chroma key from its tile:\n" << Tree();

    // The eyedropper, then a click on the player away from the frame's
    // handles.
    const std::optional<TreeWindow> dropper = locator.Wait(WindowQuery().Id(kEyedropper), kLimit);
    ASSERT_TRUE(dropper.has_value()) << "no eyedropper in the pane:\n" << Tree();
    input.Click(*input.CentreOf(locator, *dropper));
    xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
        m_run.C(), xcb_translate_coordinates(m_run.C(), m_run.frame, input.Root(), 0, 0), nullptr);
    ASSERT_NE(origin, nullptr);
    const QPoint onPlayer = QPoint(origin->dst_x, origin->dst_y) + m_preview.topLeft() + inPreview;
    free(origin);
    input.MoveTo(onPlayer + QPoint(4, 4));
    input.MoveTo(onPlayer);
    input.Click(onPlayer);
    const bool closed = m_trial->ClickAway(kTrialPaneOk);
    if (!closed)
        SaveShot(GrabWindow(m_run.C(), input.Root()), "chroma-key-open");
    ASSERT_TRUE(closed) << "the pane stayed after OK";

    // Saved: the key colour is the clip's red as shown, within 8 a channel.
    input.MoveTo(WindowRect(m_run.C(), m_run.frame).center());
    std::optional<int> key;
    const auto until = Clock::now() + kLimit;
    do
        key = SaveValue("VID104");
    while (key && *key == 0x00FF00 && Clock::now() < until);
    ASSERT_TRUE(key.has_value()) << ReadFile(m_run.project);
    const int r = *key & 0xFF, g = (*key >> 8) & 0xFF, b = (*key >> 16) & 0xFF;
    EXPECT_NEAR(r, qRed(shown), 8) << std::hex << *key << " " << shown;
    EXPECT_NEAR(g, qGreen(shown), 8) << std::hex << *key << " " << shown;
    EXPECT_NEAR(b, qBlue(shown), 8) << std::hex << *key << " " << shown;
    EXPECT_GT(r, 180) << "a red";
    EXPECT_EQ(SavedEffectValue(m_run.project, "VID103").value_or(0), 0) << "the pick mode ends with the pick";
}

} // namespace color_panels_smoke
