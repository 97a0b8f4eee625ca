// The journey of a person making a video, in the built program on an X
// server of its own, with real XTEST pointer and key input: start, a new
// project, media imported through the bin's chooser and one dropped from
// another program (a broken file refused),
// clips put on the timeline, playback, save, quit, restart and reopen from
// the recent list, and an export through the export dialog and its progress
// window, read back with ffprobe. Every step leaves NN-step.png and a line
// in journey.html beside the pictures; a failed check names its step.
#include "JourneySupport.h"

namespace {

using namespace journey;

TEST_F(Journey, FromStartToExport)
{
    // Media as a person brings them: two clips with moving pictures and a
    // tone, one at 29.97 fps in full HD, a picture, a sound, and a text file
    // named like a movie. Two seconds each: the steps, not the lengths, are
    // what the journey walks through, and the export's length is the
    // timeline's.
    const auto clip = [](const std::string& name, const std::string& source, const std::string& size,
                         const std::string& rate, int tone) {
        return Media::Make(name, {"-f", "lavfi", "-i", source + "=size=" + size + ":rate=" + rate + ":duration=2", "-f",
                                  "lavfi", "-i", "sine=frequency=" + std::to_string(tone) + ":duration=2", "-c:v",
                                  "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
    };
    const std::string first = clip("beach.mp4", "testsrc", "1280x720", "25", 440);
    const std::string second = clip("forest.mp4", "testsrc2", "1280x720", "25", 660);
    const std::string tall = clip("city.mp4", "smptebars", "1920x1080", "30000/1001", 550);
    const std::string picture = Media::Still("sunset.png", 1280, 720);
    const std::string sound = Media::Make("music.wav", {"-f", "lavfi", "-i", "sine=frequency=330:duration=2", "-c:a",
                                                        "pcm_s16le"});
    std::ofstream(Media::Folder() + "/broken.mp4") << "plain text, no movie";
    for (const std::string& file : {first, second, tall, picture, sound})
        ASSERT_TRUE(fs::exists(file)) << file;

    ASSERT_NO_FATAL_FAILURE(StartServer());
    m_locator = std::make_unique<WindowLocator>(m_dump);

    // 1. Start: the home screen. The auto backup is set to every minute in
    // the options (step 11 waits for it).
    const auto started = Clock::now();
    ASSERT_NO_FATAL_FAILURE(Start());
    QImage shot = WaitForView(0x353535);
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x353535u) << "step 1: the home screen's new-project tile";
    Figure("start-up to the usable home screen: " + std::to_string(Seconds(started)) + " s");
    Record("01-start.png", "The program starts on its home screen.", shot);
    PointAtFrame();
    ASSERT_TRUE(m_input->Key(0xFFC2)) << "step 1: F5";
    const xcb_window_t options = WaitForWindow(C(), m_input->Root(), "Options", kLong);
    ASSERT_NE(options, 0u) << "step 1: the options";
    ASSERT_TRUE(ClickId(11325)) << "step 1: the options' Save page";
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ClickId(11146)) << "step 1: the backup interval's minus";
    EXPECT_TRUE(m_locator->Wait(WindowQuery().Id(11089).Title("1"), kLong)) << "step 1: a backup every minute";
    Record("01-options.png", "The options' Save page: an auto backup every minute.", GrabWindow(C(), options));
    ASSERT_TRUE(ClickId(10867)) << "step 1: the options' Close";
    WaitUntilHidden(C(), options, kLong);
    ASSERT_FALSE(IsViewable(C(), options)) << "step 1: the options stay after their Close";

    // 2. A new project through the tile and its form.
    ASSERT_TRUE(ClickOn(WindowQuery().Id(11179))) << "step 2: the new-project tile";
    const xcb_window_t form = WaitForWindow(C(), m_input->Root(), "New Project", kLong);
    ASSERT_NE(form, 0u) << "step 2: no new-project form";
    Record("02-new-project-form.png", "The new-project form asks for a name and a folder.", GrabWindow(C(), form));
    ASSERT_TRUE(ClickOn(WindowQuery().Id(1).Title("OK"))) << "step 2: the form's OK";
    WaitUntilHidden(C(), form, kLong);
    ASSERT_FALSE(IsViewable(C(), form)) << "step 2: the new-project form stays after its OK";
    // The first project from the tile brings the guided tour over the
    // editor; its close button leaves the editor to work in.
    ASSERT_TRUE(m_locator->Wait(WindowQuery().Id(11265), kLong).has_value())
        << "step 2: no guided tour after the tile's first project";
    Record("02-guided-tour.png", "The first project from the tile opens the guided tour over the editor.", Grab());
    ASSERT_TRUE(ClickOn(WindowQuery().Id(11265))) << "step 2: the tour's close";
    for (const auto until = Clock::now() + kLong; m_locator->Find(WindowQuery().Id(11265)) && Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_FALSE(m_locator->Find(WindowQuery().Id(11265)).has_value()) << "step 2: the guided tour stays";
    shot = WaitForView(0x222222);
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x222222u) << "step 2: the editor";
    std::vector<std::string> projects;
    const auto written = Clock::now() + kLong;
    while ((projects = FilesUnder(m_dir.Path().string(), ".qvxp")).empty() && Clock::now() < written)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(projects.size(), 1u) << "step 2: the new project's file";
    m_project = projects[0];
    EXPECT_NE(ReadFile(m_project).find("Fps=\"25\" Resolution=\"1920:1080\""), std::string::npos) << "step 2";
    Record("02-new-project.png", "OK in the form opens the editor; the project file is written at once.", shot);

    // 3. The five files through the bin's chooser, the picture dropped on
    // the bin from another program; the broken one refused.
    const QImage emptyEditor = shot;
    const auto importing = Clock::now();
    for (const std::string& file : {first, second, tall, picture, sound}) {
        const QImage before = Grab();
        if (file == picture)
            ASSERT_NO_FATAL_FAILURE(DropOnBin(file)) << "step 3";
        else
            ASSERT_NO_FATAL_FAILURE(Import(fs::path(file).filename().string())) << "step 3";
        shot = WaitForSettled(before, Contents(before), 1000);
        EXPECT_GT(Changed(shot, before, Contents(before)), 1000) << "step 3: a tile for " << file;
    }
    Figure("import of the five files to their tiles: " + std::to_string(Seconds(importing)) + " s");
    std::string xml = Save();
    EXPECT_EQ(Count(xml, "<CRClip "), 5) << "step 3: five media in the saved bin\n" << xml;
    Record("03-imported.png", "Five files imported, four through Ctrl+I's chooser and sunset.png dropped on the bin from another "
                               "program: each has its tile with a picture.", shot);

    const QImage beforeBroken = Grab();
    ASSERT_NO_FATAL_FAILURE(Import("broken.mp4")) << "step 3";
    const std::optional<TreeWindow> refusal = m_locator->Wait(WindowQuery().Id(10053), kLong);
    ASSERT_TRUE(refusal.has_value()) << "step 3: the list of refused files";
    Record("03-refused.png", "A text file named broken.mp4 is refused in the list of files that could not be imported.",
           Grab());
    ASSERT_TRUE(ClickOn(WindowQuery().Id(10053))) << "step 3: OK of the refusal";
    EXPECT_TRUE(WaitGone(WindowQuery().Id(10053))) << "step 3: the refusal closed";
    // Where a sixth tile would go stays empty.
    const QRect sixth = TileBox(5);
    shot = WaitForShot([&](const QImage& s) { return Changed(s, beforeBroken, sixth) == 0; }, std::chrono::seconds(30));
    EXPECT_EQ(Changed(shot, beforeBroken, sixth), 0) << "step 3: no tile for the refused file";
    EXPECT_EQ(ReadFile(m_project), xml) << "step 3: the refused file changed nothing";

    // 4. A click on a row makes its track the active one, a click on a tile
    // selects the media, Q puts it at the end of that track: two clips on
    // the main video track, the 29.97 fps clip on V2, the sound on the
    // audio track. Rows: 0 V2, 1 Main V1, 2 Main A1.
    {
        const struct {
            int tile;
            size_t row;
            bool heldClips;
        } adds[] = {{0, 1, false}, {1, 1, true}, {4, 2, false}, {2, 0, false}};
        // The first video on the empty timeline offers its 1280 x 720 to
        // the project; Cancel keeps the project's 1920 x 1080.
        const auto cancelProfile = [&] {
            const WindowQuery cancel = WindowQuery().Id(2).Title("Cancel");
            ASSERT_TRUE(m_locator->Wait(cancel, kLong).has_value()) << "step 4: the profile question";
            ASSERT_TRUE(ClickOn(cancel)) << "step 4: Cancel of the profile question";
            EXPECT_TRUE(WaitGone(cancel)) << "step 4: the question closed";
        };
        for (const auto& add : adds) {
            ASSERT_NO_FATAL_FAILURE(AddAtRowEnd(add.row, add.tile, add.heldClips, "step 4", shot,
                                                add.tile == 0 ? std::function<void()>(cancelProfile) : nullptr));
        }
        xml = Save();
        auto tracks = SavedTracks(xml);
        EXPECT_EQ(tracks["Main V1"], (std::vector<SavedClip>{{0, 0, 50}, {1, 50, 50}})) << Describe(tracks["Main V1"]);
        ASSERT_EQ(tracks["V2"].size(), 1u) << "step 4: " << Describe(tracks["V2"]);
        EXPECT_EQ(tracks["V2"][0].media, 2);
        EXPECT_EQ(tracks["V2"][0].start, 0);
        EXPECT_EQ(tracks["Main A1"], (std::vector<SavedClip>{{4, 0, 50}})) << Describe(tracks["Main A1"]);
        Record("04-on-timeline.png", "A click on a track's row, one on a tile and Q: two clips on the main video track, "
                                     "the 29.97 fps clip on V2 and the sound on the audio track.", shot);
    }

    // 5. Trim, split and move; the rows and the saved clip positions agree.
    std::string edited;
    // Where the main track ends and the V2 clip starts before and after the
    // edits (row-relative x).
    int plainEnd = 0, plainUpper = 0, editedEnd = 0, editedUpper = 0;
    // Where frame 0 lies in the rows and the ruler (row-relative x), and the
    // pixels of one frame: the seeks of step 7 click the ruler there.
    int frameZero = 0;
    double framePixels = 0;
    {
        const std::vector<TreeWindow> rows = Rows();
        ASSERT_EQ(rows.size(), 3u);
        const TreeWindow& main = rows[1];
        QImage before = Grab();
        const std::optional<int> mainStart = ClipStart(before, main);
        const std::optional<int> end = ClipEnd(before, main);
        ASSERT_TRUE(mainStart && end) << "step 5: the main track's clips";
        plainEnd = *end;
        const double perFrame = double(*end - *mainStart) / 100; // two clips of 50 frames
        frameZero = *mainStart;
        framePixels = perFrame;
        // The second clip's end dragged to the left.
        const std::optional<QPoint> from = m_input->ToRoot(*m_locator, main, *end - 1, main.Height() / 2);
        ASSERT_TRUE(from.has_value());
        m_input->Drag(*from, *from - QPoint(20, 0), 10);
        shot = WaitForShot([&](const QImage& s) { const auto e = ClipEnd(s, main); return e && *e < *end - 10; });
        const std::optional<int> trimmed = ClipEnd(shot, main);
        ASSERT_TRUE(trimmed.has_value());
        EXPECT_LT(*trimmed, *end - 10) << "step 5: the clip ends earlier";
        Record("05-trimmed.png", "The second clip's end edge dragged to the left shortens it.", shot);

        // A click on the ruler above the first clip's middle puts the cursor
        // there, one on the clip selects it, Ctrl+K splits it.
        const std::optional<TreeWindow> ruler = m_locator->Find(WindowQuery().Id(3).Class("CQFWnd:400000:8:7f00:10"));
        ASSERT_TRUE(ruler.has_value()) << "step 5: the ruler";
        const std::optional<QPoint> middle = m_input->ToRoot(*m_locator, *ruler, *mainStart + int(25 * perFrame),
                                                             ruler->Height() / 2);
        ASSERT_TRUE(middle.has_value());
        m_input->Click(*middle);
        ASSERT_TRUE(ClickInRow(1, *mainStart + int(10 * perFrame))) << "step 5: the first clip";
        before = Grab();
        PointAtFrame();
        ASSERT_TRUE(m_input->Key('k', {kControl}));
        shot = WaitForSettled(before, Rows(before), 30);
        xml = Save();
        auto tracks = SavedTracks(xml);
        ASSERT_EQ(tracks["Main V1"].size(), 3u) << "step 5: the split\n" << Describe(tracks["Main V1"]);
        EXPECT_EQ(tracks["Main V1"][0].media, 0);
        EXPECT_EQ(tracks["Main V1"][1].media, 0);
        EXPECT_EQ(tracks["Main V1"][0].length + tracks["Main V1"][1].length, 50) << "step 5: the split keeps the clip";
        EXPECT_NEAR(tracks["Main V1"][0].length, 25, 3) << "step 5: split at the cursor";
        EXPECT_LT(tracks["Main V1"][2].length, 45) << "step 5: the trim";
        EXPECT_NEAR(*trimmed - *mainStart, perFrame * TimelineFrames(xml.substr(0, xml.find("Name=\"V2\""))), 3)
            << "step 5: the row and the saved trim agree";
        Record("05-split.png", "Ctrl+K splits the selected first clip at the cursor.", shot);

        // The V2 clip dragged by its body 40 pixels to the right.
        const TreeWindow& upper = rows[0];
        before = Grab();
        const std::optional<int> upperStart = ClipStart(before, upper);
        ASSERT_TRUE(upperStart.has_value()) << "step 5: the V2 clip";
        plainUpper = *upperStart;
        const std::optional<QPoint> body = m_input->ToRoot(*m_locator, upper, *upperStart + 20, upper.Height() / 2);
        ASSERT_TRUE(body.has_value());
        m_input->Drag(*body, *body + QPoint(40, 0), 10);
        shot = WaitForShot([&](const QImage& s) { const auto st = ClipStart(s, upper); return st && *st > *upperStart + 20; });
        const std::optional<int> moved = ClipStart(shot, upper);
        ASSERT_TRUE(moved.has_value());
        EXPECT_GT(*moved, *upperStart + 20) << "step 5: the V2 clip moved";
        editedUpper = *moved;
        editedEnd = *trimmed;
        xml = Save();
        tracks = SavedTracks(xml);
        ASSERT_EQ(tracks["V2"].size(), 2u) << "step 5: a blank, then the clip\n" << Describe(tracks["V2"]);
        EXPECT_EQ(tracks["V2"][1].media, 2);
        EXPECT_NEAR(*moved - *mainStart, perFrame * tracks["V2"][1].start, 3) << "step 5: the row and the saved move agree";
        Record("05-moved.png", "The V2 clip dragged along its track; the saved project places it where the row shows it.",
               shot);
        edited = xml;
    }
    NotePeak();

    // 8. Three undos take back the move, the split and the trim; three
    // redos bring them back: the project saved under a new name is the one
    // before the undos.
    {
        const std::vector<TreeWindow> rows = Rows();
        ASSERT_EQ(rows.size(), 3u);
        // The main track's end and the V2 clip's start as the rows show them.
        const auto showing = [&](const QImage& s, int end, int upper) {
            const std::optional<int> e = ClipEnd(s, rows[1]), u = ClipStart(s, rows[0]);
            return e && u && std::abs(*e - end) <= 1 && std::abs(*u - upper) <= 1;
        };
        PointAtFrame();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(m_input->Key('z', {kControl}));
        shot = WaitForShot([&](const QImage& s) { return showing(s, plainEnd, plainUpper); });
        EXPECT_TRUE(showing(shot, plainEnd, plainUpper)) << "step 8: the trim and the move taken back";
        Record("08-undone.png", "Ctrl+Z three times: the move, the split and the trim are taken back.", shot);
        PointAtFrame();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(m_input->Key('y', {kControl}));
        shot = WaitForShot([&](const QImage& s) { return showing(s, editedEnd, editedUpper); });
        EXPECT_TRUE(showing(shot, editedEnd, editedUpper)) << "step 8: the trim and the move back again";
        // After the redos the project is the one before the undos (saved
        // under a new name: back at its saved state it has nothing to save).
        m_project = SaveAs("redone");
        ASSERT_FALSE(m_project.empty()) << "step 8: saved as redone.qvxp";
        EXPECT_EQ(ReadFile(m_project), edited) << "step 8: after the redos the project is the one before the undos";
        Record("08-redone.png", "Ctrl+Y three times brings them back; the saved project is the one before the undos.",
               shot);
    }

    // 6. An effect from the contents window's effect page on the first clip
    // of the main track, then a transition from the transition page at the
    // cursor on V2 (the main track's own effect row is the bottom one, where
    // a transition has nothing below it to mix with). Ctrl+Z takes the
    // transition off, Ctrl+Y puts it back.
    {
        const std::vector<TreeWindow> rows = Rows();
        ASSERT_EQ(rows.size(), 3u);
        const std::optional<int> mainStart = ClipStart(Grab(), rows[1]);
        ASSERT_TRUE(mainStart.has_value()) << "step 6: the main track's first clip";
        ASSERT_TRUE(ClickInRow(1, *mainStart + 10)) << "step 6: the first clip selected";
        const std::optional<TreeWindow> effects = ShowPage(10026);
        ASSERT_TRUE(effects.has_value()) << "step 6: the effect page";
        ASSERT_TRUE(TileDrawn(*effects, 3)) << "step 6: Blur's tile is never drawn";
        const QImage withoutEffect = Grab();
        Record("06-effect-page.png", "The contents window's effect page.", withoutEffect);
        ASSERT_TRUE(AddFromPage(*effects, 3)) << "step 6: Blur's add mark";
        ASSERT_FALSE(Refused(withoutEffect)) << "step 6: the effect was refused";
        xml = Save();
        EXPECT_EQ(Count(xml, "<CRFilter "), 1) << "step 6: one effect in the saved project";
        {
            // The effect belongs to the first clip of the main track.
            const size_t main = xml.find("Name=\"Main V1\"");
            const size_t first = xml.find("<CRTrackClip ", main), second = xml.find("<CRTrackClip ", first + 1);
            const size_t filter = xml.find("<CRFilter ", main);
            EXPECT_TRUE(main != std::string::npos && filter > first && filter < second)
                << "step 6: the effect on the first clip of the main track";
        }
        Record("06-effect.png", "Blur from the effect page, added by its tile's add mark to the selected first clip.",
               Grab());

        ASSERT_TRUE(ClickInRow(0, rows[0].Width() - 40)) << "step 6: V2 made the active track";
        const std::optional<TreeWindow> transitions = ShowPage(10027);
        ASSERT_TRUE(transitions.has_value()) << "step 6: the transition page";
        ASSERT_TRUE(TileDrawn(*transitions, 0)) << "step 6: the first transition's tile is never drawn";
        const QImage withoutTransition = Grab();
        ASSERT_TRUE(AddFromPage(*transitions, 0)) << "step 6: the first transition's add mark";
        ASSERT_FALSE(Refused(withoutTransition)) << "step 6: the transition was refused";
        xml = Save();
        EXPECT_EQ(Count(xml, "<CRTransition "), 1) << "step 6: one transition in the saved project";
        EXPECT_EQ(Count(xml, "<CRFilter "), 1) << "step 6: the effect stays";
        {
            // V2's effect row is open below its clip row (new tracks open
            // theirs), so the transition shows there.
            std::optional<TreeWindow> effects;
            for (const TreeWindow& w : ReadWindowTree(m_locator->Path()))
                if (w.visible && w.className.rfind("CZETELISTCTRL", 0) == 0 && w.Width() > 500 &&
                    std::abs(w.topEdge - (rows[0].bottom + 1)) <= 1)
                    effects = w;
            ASSERT_TRUE(effects.has_value()) << "step 6: V2's effect row open below its clip row";
            EXPECT_EQ(effects->Height(), 26) << "step 6: an open effect row";
        }
        Record("06-transition.png", "The first transition added at the cursor on V2 from the transition page.", Grab());
        const std::string withTransition = xml;

        PointAtFrame();
        ASSERT_TRUE(m_input->Key('z', {kControl}));
        xml = Save();
        EXPECT_EQ(Count(xml, "<CRTransition "), 0) << "step 6: Ctrl+Z takes the transition off";
        EXPECT_EQ(Count(xml, "<CRFilter "), 1) << "step 6: and leaves the effect";
        PointAtFrame();
        ASSERT_TRUE(m_input->Key('y', {kControl}));
        xml = Save();
        EXPECT_EQ(xml, withTransition) << "step 6: Ctrl+Y puts the transition back as it was";
        Record("06-undo-redo.png", "Ctrl+Z takes the transition off, Ctrl+Y puts it back; the saved project agrees.",
               Grab());
        edited = xml;
        ASSERT_TRUE(ShowPage(10025).has_value()) << "step 6: the media page again";
    }
    NotePeak();

    // 7. Play for two seconds: the preview shows moving pictures; pause.
    {
        const QImage before = Grab();
        ASSERT_TRUE(ClickId(10392)) << "step 7: the play button";
        std::this_thread::sleep_for(std::chrono::seconds(2)); // a person watches
        shot = WaitForShot([&](const QImage& s) { return Changed(s, before, Preview(before)) > 1000; });
        EXPECT_GT(Changed(shot, before, Preview(before)), 1000) << "step 7: the preview shows the clips";
        ASSERT_TRUE(ClickId(10392)) << "step 7: pause";
        Record("07-played.png", "The play button plays the timeline for two seconds and pauses again.", shot);
    }
    // Then the player seeks by clicks on the ruler. Its picture at the
    // effect's time is blurred against ffmpeg's frame of the source, while
    // the plain main track after V2 keeps its edges; the transition's middle
    // is a mix, unlike either clip alone.
    std::optional<PictureTimes> times = TimesOf(edited);
    ASSERT_TRUE(times.has_value()) << "step 7: the effect, transition and plain times of\n" << edited;
    // The bin's first three media with their rates: ffmpeg's frame of one at
    // a time in timeline frames (25 fps).
    const std::pair<std::string, double> sources[] = {{first, 25}, {second, 25}, {tall, 30000.0 / 1001}};
    const auto sourceFrame = [&](const SourceFrame& at) {
        if (at.media < 0 || at.media >= int(std::size(sources)))
            return QImage();
        const auto& [file, rate] = sources[at.media];
        return QImage(QString::fromStdString(Media::FrameOf(file, int(std::lround(at.frame * rate / 25)))));
    };
    {
        const QImage effectSource = sourceFrame(times->effectSource), plainSource = sourceFrame(times->plainSource),
                     mixUpper = sourceFrame(times->mixUpper), mixLower = sourceFrame(times->mixLower);
        // Waited for: the blurred and the plain picture each show their source
        // (against a plain picture's usual noise, about 12), the transition's
        // middle is unlike either clip.
        const auto of = [](const QImage& source) {
            return [&source](const QImage& s) { return OfSource(Apart(s, source), 12); };
        };
        const std::optional<QImage> effect = SeekPreview(times->effect, frameZero, framePixels, of(effectSource));
        ASSERT_TRUE(effect.has_value()) << "step 7: the player's picture at frame " << times->effect;
        const std::optional<QImage> plain = SeekPreview(times->plain, frameZero, framePixels, of(plainSource));
        ASSERT_TRUE(plain.has_value()) << "step 7: the player's picture at frame " << times->plain;
        const PictureCheck blur = CompareBlur(*effect, effectSource, *plain, plainSource);
        Figure("step 7, the player: " + blur.text);
        EXPECT_TRUE(blur.ok) << "step 7: the blur in the player: " << blur.text;
        const std::optional<QImage> mix = SeekPreview(times->mix, frameZero, framePixels, [&](const QImage& s) {
            return CompareMix(s, mixUpper, mixLower, blur.noise).ok;
        });
        ASSERT_TRUE(mix.has_value()) << "step 7: the player's picture at frame " << times->mix;
        const PictureCheck mixed = CompareMix(*mix, mixUpper, mixLower, blur.noise);
        Figure("step 7, the player: " + mixed.text);
        EXPECT_TRUE(mixed.ok) << "step 7: the transition in the player: " << mixed.text;
        Record("07-effect.png", "Seeked to the blurred clip's time: the player's picture is softer than ffmpeg's frame "
                                "of the source.", m_seekShots[0]);
        Record("07-transition.png", "Seeked into the transition: the player shows a mix of the two clips.",
               m_seekShots[2]);
    }

    // 9. Save under a typed name, quit by the caption's close button, start
    // again and open the project from the recent list.
    m_project = SaveAs("journey");
    ASSERT_FALSE(m_project.empty()) << "step 9: saved as journey.qvxp";
    const std::string saved = ReadFile(m_project);
    EXPECT_EQ(saved, edited) << "step 9: saved as the last save left it";
    EXPECT_EQ(Count(saved, "<CRFilter "), 1) << "step 9: with the effect";
    EXPECT_EQ(Count(saved, "<CRTransition "), 1) << "step 9: and the transition";
    const std::string folder = fs::path(m_project).parent_path().string();
    NotePeak();
    ASSERT_TRUE(ClickId(61536)) << "step 9: the caption's close button";
    std::optional<int> exit = m_program->Wait(std::chrono::seconds(120));
    ASSERT_TRUE(exit.has_value()) << "step 9: the program did not end after its close button";
    EXPECT_EQ(*exit, 0) << "step 9";
    ASSERT_NO_FATAL_FAILURE(Start());
    shot = WaitForView(0x353535);
    const std::optional<TreeWindow> recent = m_locator->Wait(WindowQuery().Id(11196), kLong);
    ASSERT_TRUE(recent.has_value()) << "step 9: the recent list";
    Record("09-restarted.png", "Started again, the home screen lists the project.", shot);
    const std::optional<QPoint> row = m_input->ToRoot(*m_locator, *recent, recent->Width() / 4, 34);
    ASSERT_TRUE(row.has_value());
    const auto reopening = Clock::now();
    m_input->Click(*row);
    shot = WaitForView(0x222222);
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x222222u) << "step 9: the editor after the recent row";
    // Loaded: the last tile has its picture and the rows show the edited
    // clips where they were.
    {
        const std::vector<TreeWindow> rows = Rows();
        ASSERT_EQ(rows.size(), 3u);
        const QRect lastTile = TileBox(4);
        // The rows drawn whole (the sound's row too) and holding still: the
        // later steps compare against them.
        QImage lastRows;
        const auto loaded = [&](const QImage& s) {
            const std::optional<int> e = ClipEnd(s, rows[1]), u = ClipStart(s, rows[0]), a = ClipEnd(s, rows[2]);
            const QImage now = s.copy(Rows(s));
            return Changed(s, emptyEditor, lastTile) > 500 && e && u && a && std::abs(*e - editedEnd) <= 1 &&
                   std::abs(*u - editedUpper) <= 1 && ClipPictured(s, rows[1], frameZero, frameZero + int(20 * framePixels)) &&
                   ClipPictured(s, rows[0], editedUpper, editedUpper + 40) && std::exchange(lastRows, now) == now;
        };
        shot = WaitForShot(loaded);
        EXPECT_TRUE(loaded(shot)) << "step 9: the last tile's picture and the edited clips where they were";
    }
    Figure("reopen from the recent row to the tiles and rows shown: " + std::to_string(Seconds(reopening)) + " s");
    // Saved under another name, the project continues in that file.
    m_project = SaveAs("reopened");
    EXPECT_EQ(ReadFile(m_project), saved) << "step 9: the reopened project saves as it was saved";
    Record("09-reopened.png", "A click on the recent row reopens the project with its media and clips.", shot);

    // Bad input: a project file cut short, opened from the File menu: a
    // message, and the open project stays.
    {
        const std::string cut = folder + "/cut.qvxp";
        std::ofstream(cut) << saved.substr(0, saved.size() / 2);
        const QImage before = Grab();
        const std::optional<TreeWindow> fileButton = m_locator->Wait(WindowQuery().Id(5025), kLong);
        ASSERT_TRUE(fileButton.has_value()) << "the File menu's button";
        const std::optional<QPoint> under = m_input->ToRoot(*m_locator, *fileButton, 0, fileButton->Height() + 6);
        ASSERT_TRUE(under.has_value());
        const QRect menuBox(*under, QSize(150, 100));
        const QImage closed = GrabWindow(C(), m_input->Root());
        ASSERT_TRUE(ClickId(5025)) << "the File menu";
        // The keys go to the menu once it shows under its button.
        const QImage menu = WaitForRoot([&](const QImage& s) { return Changed(s, closed, menuBox) > 500; });
        ASSERT_GT(Changed(menu, closed, menuBox), 500) << "the File menu never opened";
        ASSERT_TRUE(m_input->Key(0xFF54) && m_input->Key(0xFF54) && m_input->Key(kReturn)) << "File > Open Project";
        ASSERT_TRUE(ChooseInDialog("Open Project", "cut.qvxp")) << "the open dialog";
        const std::optional<TreeWindow> message = WaitForMessage();
        Record("12-cut-project.png", "A project file cut short, opened from File > Open Project, is refused with a message.",
               GrabWindow(C(), m_input->Root()));
        ASSERT_TRUE(message.has_value()) << "a project cut short: no message";
        ASSERT_TRUE(AnswerMessage(*message));
        shot = WaitForShot([&](const QImage& s) { return Changed(s, before, Rows(before)) < 50; }, std::chrono::seconds(30));
        EXPECT_LT(Changed(shot, before, Rows(before)), 50) << "the open project stays";
        m_project = SaveAs("after-cut");
        EXPECT_EQ(ReadFile(m_project), saved) << "the open project stays";
    }

    // 10. Export through the dialog and its progress window.
    const int frames = TimelineFrames(ReadFile(m_project));
    ASSERT_TRUE(ClickOn(WindowQuery().Id(10022))) << "step 10: the timeline's Export button";
    const std::optional<TreeWindow> advanced = m_locator->Wait(WindowQuery().Id(10376), kLong);
    ASSERT_TRUE(advanced.has_value()) << "step 10: the export dialog";
    std::optional<TreeWindow> exportButton;
    for (const TreeWindow& w : m_locator->ChildrenOf(advanced->parent))
        if (w.id == 1)
            exportButton = w;
    ASSERT_TRUE(exportButton.has_value()) << "step 10: the dialog's Export button";
    // The HD preset: MP4, H.264 on the processor, 1280 x 720 (at its own
    // rate, which the dialog shows).
    ASSERT_TRUE(ClickOn(WindowQuery().Title("HD (720p)"))) << "step 10: the HD (720p) preset";
    ASSERT_TRUE(m_locator->Wait(WindowQuery().Id(10378).Title("1280  x  720"), kLong))
        << "step 10: the HD preset's size in the dialog";
    const std::optional<TreeWindow> rateLabel = m_locator->Wait(WindowQuery().Id(10483), kLong);
    ASSERT_TRUE(rateLabel.has_value()) << "step 10: the dialog's frame rate";
    const double exportRate = std::atof(rateLabel->title.c_str());
    ASSERT_GT(exportRate, 0) << "step 10: the dialog's frame rate " << rateLabel->title;
    Record("10-export-dialog.png", "The export dialog with the HD (720p) preset chosen: MP4, H.264, 1280 x 720.",
           GrabWindow(C(), m_input->Root()));
    const auto exporting = Clock::now();
    m_input->Click(*m_input->CentreOf(*m_locator, *exportButton));
    // The progress window's button (found beside its Open Folder) with id
    // and text, once it shows.
    const auto progressButton = [&](long long id, const std::string& text) {
        std::optional<TreeWindow> found;
        const auto until = Clock::now() + std::chrono::seconds(540);
        while (!found && Clock::now() < until) {
            if (const std::optional<TreeWindow> folderButton = m_locator->Find(WindowQuery().Id(10891)))
                for (const TreeWindow& w : m_locator->ChildrenOf(folderButton->parent))
                    if (w.id == id && w.title == text)
                        found = w;
            if (!found)
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        return found;
    };
    // The end of the export: Cancel becomes Close and Pause becomes Play.
    const std::optional<TreeWindow> close = progressButton(2, "Close");
    const double exportSeconds = Seconds(exporting);
    NotePeak();
    // The window's last paint: its picture holds still between two grabs.
    QImage lastGrab;
    Record("10-exported.png", "The progress window at the end of the export.", WaitForRoot([&](const QImage& s) {
               return std::exchange(lastGrab, s) == s;
           }, std::chrono::seconds(30)));
    ASSERT_TRUE(close.has_value()) << "step 10: the export did not end (the progress window's Cancel stays)";
    EXPECT_TRUE(progressButton(1, "Play").has_value()) << "step 10: the progress window's Pause becomes Play";
    {
        // The time label shows the exported length at the project's 25 fps.
        char length[32];
        std::snprintf(length, sizeof length, "Length : %.2d:%.2d:%.2d", frames / 25 / 3600, frames / 25 / 60 % 60,
                      frames / 25 % 60);
        const std::optional<TreeWindow> label = m_locator->Find(WindowQuery().Id(10836));
        ASSERT_TRUE(label.has_value()) << "step 10: the progress window's time label";
        EXPECT_EQ(label->title.rfind(length, 0), 0u) << "step 10: " << label->title << " for " << frames << " frames";
    }
    // The program's background proxies of the large clips are movies too.
    std::vector<std::string> outputs = FilesUnder(m_dir.Path().string(), ".mp4");
    outputs.erase(std::remove_if(outputs.begin(), outputs.end(),
                                 [](const std::string& file) { return fs::path(file).parent_path().filename() == "proxy"; }),
                  outputs.end());
    ASSERT_EQ(outputs.size(), 1u) << "step 10: one exported file";
    const ProbeResult probe = Probe(outputs[0]);
    ASSERT_FALSE(probe.streams.empty()) << "step 10: the export did not end, or ffprobe cannot read it";
    EXPECT_EQ(probe.streams[0], (std::pair<std::string, std::string>{"video", "h264"})) << "step 10";
    EXPECT_EQ(std::count_if(probe.streams.begin(), probe.streams.end(), [](const auto& s) { return s.first == "audio"; }), 1)
        << "step 10: one sound stream";
    EXPECT_EQ(probe.width, 1280) << "step 10: the preset's size";
    EXPECT_EQ(probe.height, 720) << "step 10: the preset's size";
    const double rate = RateOf(probe.rate);
    EXPECT_NEAR(rate, exportRate, 0.01) << "step 10: the rate the dialog showed, " << probe.rate;
    EXPECT_NEAR(probe.videoFrames / std::max(rate, 1.0), frames / 25.0, 1 / std::max(rate, 1.0))
        << "step 10: " << probe.videoFrames << " frames at " << probe.rate << " for the timeline's " << frames
        << " at 25 fps";
    {
        // The exported pictures against the sources, as the player's in step 7,
        // at the same times of the project as exported. The export shows
        // timeline frame f from its frame ceil(f * rate / 25) on (its frame n
        // shows timeline frame floor(n * 25 / rate)).
        const std::string exportedProject = ReadFile(m_project);
        const std::optional<PictureTimes> shown = TimesOf(exportedProject);
        ASSERT_TRUE(shown.has_value()) << "step 10: the effect, transition and plain times of\n" << exportedProject;
        const auto exported = [&](int frame) {
            const int n = int(std::ceil(frame * rate / 25 - 1e-6));
            return QImage(QString::fromStdString(Media::FrameOf(outputs[0], n)));
        };
        const PictureCheck blur = CompareBlur(exported(shown->effect), sourceFrame(shown->effectSource),
                                              exported(shown->plain), sourceFrame(shown->plainSource));
        Figure("step 10, the export: " + blur.text);
        EXPECT_TRUE(blur.ok) << "step 10: the blur in the export: " << blur.text;
        const PictureCheck mixed = CompareMix(exported(shown->mix), sourceFrame(shown->mixUpper),
                                              sourceFrame(shown->mixLower), blur.noise);
        Figure("step 10, the export: " + mixed.text);
        EXPECT_TRUE(mixed.ok) << "step 10: the transition in the export: " << mixed.text;
    }
    m_input->Click(*m_input->CentreOf(*m_locator, *close));
    ASSERT_TRUE(WaitGone(WindowQuery().Id(10891))) << "step 10: the progress window closed";
    // Bad input: a save into a folder that cannot be written: a message, and
    // the project stays modified (Ctrl+S then saves it where it was). After
    // the export: the clip it adds at V2's end would make the timeline, and
    // with it the export, longer.
    {
        ASSERT_NO_FATAL_FAILURE(AddAtRowEnd(0, 0, true, "the picture added before the read-only save", shot));
        // The project's folder made read-only; root writes past the rights,
        // not past the immutable attribute.
        const bool root = geteuid() == 0;
        const auto lockFolder = [&](bool on) {
            if (root)
                vxtest::RunProgram({"/usr/bin/chattr", on ? "+i" : "-i", folder});
            else
                fs::permissions(folder, on ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
        };
        lockFolder(true);
        ASSERT_TRUE(OpenSaveAs()) << "the save dialog";
        ASSERT_TRUE(ChooseInDialog("Save Project As", "locked")) << "the save dialog";
        const std::optional<TreeWindow> message = WaitForMessage();
        Record("13-read-only-save.png", "A save into a read-only folder is refused with a message.",
               GrabWindow(C(), m_input->Root()));
        if (message)
            AnswerMessage(*message);
        lockFolder(false);
        ASSERT_TRUE(message.has_value()) << "a save into a read-only folder: no message";
        EXPECT_FALSE(fs::exists(folder + "/locked.qvxp"));
        const std::string withPicture = Save();
        auto tracks = SavedTracks(withPicture);
        ASSERT_EQ(tracks["V2"].size(), 3u) << "the clip added before the refused save is kept\n" << Describe(tracks["V2"]);
        EXPECT_EQ(tracks["V2"][2].media, 0);
    }
    NotePeak();

    // 11. One more edit (the sound again at the audio track's end), the
    // auto backup written, the program killed; started again, the backup
    // is offered and restoring it gives the edited project.
    {
        ASSERT_NO_FATAL_FAILURE(AddAtRowEnd(2, 4, true, "step 11: the sound added at the audio track's end", shot));
        Record("11-edited.png", "One more edit: the sound again at the end of the audio track.", shot);
        {
            // ffmpeg alone encoding a picture of the export's size, rate and
            // length with the same codec: what the export costs beyond the
            // encoding. Measured while the program, idle, waits for its next
            // backup.
            const auto alone = Clock::now();
            vxtest::RunProgram({VX_FFMPEG_PROGRAM, "-v", "error", "-y", "-i", outputs[0], "-c:v", "libx264", "-c:a", "aac",
                                m_dir.File("alone.mp4")});
            const double aloneSeconds = Seconds(alone);
            std::ostringstream line;
            line << "export of " << frames << " frames (" << probe.width << "x" << probe.height << "): " << exportSeconds
                 << " s; ffmpeg re-encoding the same output alone: " << aloneSeconds << " s; ratio "
                 << exportSeconds / std::max(aloneSeconds, 0.001);
            Figure(line.str());
        }
        std::string backup;
        const auto until = Clock::now() + std::chrono::seconds(150);
        while (Clock::now() < until) {
            for (const std::string& file : FilesUnder(m_dir.Path().string(), ".bqvxp")) {
                const std::string text = ReadFile(file);
                if (SavedTracks(text)["Main A1"].size() == 2 && text.find("</CBRANWEKP>") != std::string::npos)
                    backup = file;
            }
            if (!backup.empty())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        ASSERT_FALSE(backup.empty()) << "step 11: no backup with the edit within the backup interval";
        NotePeak();
        m_program.reset(); // SIGKILL
        ASSERT_NO_FATAL_FAILURE(Start());
        const std::optional<TreeWindow> list = m_locator->Wait(WindowQuery().Id(11011), kLong);
        ASSERT_TRUE(list.has_value()) << "step 11: the backup offer";
        // The first row (the list's window starts below its column header),
        // once drawn: its rows are read after the offer shows, and a click
        // before that selects nothing.
        const std::optional<QPoint> first = m_input->ToRoot(*m_locator, *list, list->Width() / 3, 15);
        const std::optional<QPoint> corner = m_input->ToRoot(*m_locator, *list, 0, 0);
        ASSERT_TRUE(first && corner);
        const QRect firstRow(*corner, QSize(list->Width(), 30));
        const QImage offer = WaitForRoot([&](const QImage& s) { return Varied(s, firstRow) > 50; });
        ASSERT_GT(Varied(offer, firstRow), 50) << "step 11: the backup offer's row is never drawn";
        Record("11-backup-offer.png", "Started after the kill, the program offers the backup.", offer);
        // The click ends the offer at once and the backup opens after it,
        // which takes long under load: clicked once, so that no second click
        // lands in the editor.
        m_input->Click(*first);
        const bool opened = WaitGone(WindowQuery().Id(11011));
        ASSERT_TRUE(opened) << "step 11: a click on the backup's row opens it";
        const std::optional<TreeWindow> question = WaitForMessage();
        Record("11-recovered-question.png", "A click on the backup's row: the question to save the recovered project.",
               GrabWindow(C(), m_input->Root()));
        ASSERT_TRUE(question.has_value()) << "step 11: the question to save the recovered project";
        ASSERT_TRUE(AnswerMessage(*question));
        ASSERT_TRUE(ChooseInDialog("Save Project As", "recovered")) << "step 11: the save dialog";
        const std::string text = ReadFile(Saved("recovered"));
        auto tracks = SavedTracks(text);
        EXPECT_EQ(tracks["Main A1"].size(), 2u) << "step 11: the recovered project has the edit\n" << text;
        EXPECT_EQ(tracks["V2"].size(), 3u) << "step 11: and what was saved before";
        shot = WaitForView(0x222222);
        Record("11-recovered.png", "The backup restored and saved under a new name holds the last edit.", shot);
    }

    SendDeleteRequest(C(), m_frame);
    exit = m_program->Wait(std::chrono::seconds(120));
    ASSERT_TRUE(exit.has_value()) << "the program did not end";
}

} // namespace
