// The object panes in the running program on Xvfb, with X input, over one
// project the test writes: a red clip with a tone on Main V1; on V2 a blank,
// a blue clip with a tone and an emoji sticker; a wipe from V1's red to V2's
// blue on V2's transition row.
// - The cursor put in the wipe, a double-click on it opens the transition
//   pane; its other variant ("Left") turns the wipe on the player
//   (transition-pane-xvfb.png); OK, Ctrl+S saves the new id and VID1,
//   Ctrl+Z the old ones.
// - The sticker's "Edit Properties…" from its clip menu: W 200 makes H 200
//   and the player's sticker grows (sticker-pane-xvfb.png); Cancel: the pane
//   opened again shows W 100 and the first picture.
// - Alt+D on the red clip opens its attributes; Mute, OK: saved muted.
// - Alt+R opens the speed dialog: 2.0 halves the clip on the row and in the
//   saved file; Ctrl+Z gives its own length back.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "PictureInTheBin.h"
#include "PlayerPane.h"
#include "PollUntil.h"

namespace object_panes_smoke { // named: the smoke files share one unity batch

using namespace smoke;

constexpr auto kLimit = std::chrono::seconds(120);

// Window ids: the panes' OK and Cancel, the transition pane's variant list,
// the sticker pane's W and H boxes and Cancel, the audio pane's Mute, the speed
// dialog's speed box and length button, a number box's editor, the
// timeline's ruler.
constexpr long long kPaneOk = 10053, kVariants = 10991, kWidth = 11005, kHeight = 11006, kStickerCancel = 11386,
                    kMute = 11062, kSpeedBox = 10996, kSpeedLength = 10810, kNumEditor = 11, kRuler = 3;
// Key symbols: Alt_L, Down.
constexpr uint32_t kAlt = 0xFFE9, kDown = 0xFF54;
// "Edit Properties…" is the clip menu's eleventh entry: ten Downs from the
// menu's opening (its disabled entries count).
constexpr int kPropertiesDowns = 10;
// The clips' frames (25 fps): V1's red 0-100; on V2 a blank to 25, blue
// 25-125, the sticker 125-225; the wipe over 25-75.
constexpr int kRedFrames = 100, kWipeMiddle = 50, kStickerMiddle = 175;

constexpr const char* kEmptied = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- emptied -->\n<CBRANWEKP "
                                 "Version=\"1, 0, 0, 4\"/>\n";

std::string Project(const std::string& red, const std::string& blue)
{
    const char* clip = "ClipLength=\"-1\" Speed=\"-1\" Level=\"0\" Mute=\"0\"/>";
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<CBRANWEKP Version=\"1, 0, 0, 4\" Fps=\"25\" Resolution=\"1280:720\" Relative=\"0\">"
                       "<CRClipArr Count=\"2\"><CRClip Type=\"3\" Path=\"") +
           red + "\"/><CRClip Type=\"3\" Path=\"" + blue +
           "\"/></CRClipArr>"
           "<CROwneUnitArr Count=\"1\"><CROwneUnit Type=\"13\">"
           "<CRCUnitArr Name=\"Emoji 1\" ClipLength=\"100\" Type=\"8\" VID505=\"0\" VID506=\"1\" VID508=\"1\" "
           "VID507=\"1\" VID509=\"0\" VID510=\"1\" VID512=\"1\" VID511=\"1\" VID502=\"0\" VID503=\"100\" VID600=\"0\">"
           "<GPObjectArr Count=\"1\"><GPObject Type=\"2\"><GPObjectAtt Type=\"2\" VID8=\"0.000000:0.000000\" "
           "VID9=\"1.000000:1.000000\" VID100=\"1\"><GCUnitArr Count=\"1\"><GCUnit GPCUType=\"7\" Type=\"6\" "
           "VID0=\"0\" VID100=\"1:3:0\"/></GCUnitArr></GPObjectAtt></GPObject></GPObjectArr></CRCUnitArr>"
           "</CROwneUnit></CROwneUnitArr>"
           "<CRTrackArr Snap=\"0\" Zoom=\"25\" Length=\"7500\"><CRVideoTrackArr Count=\"2\">"
           "<CRTrackList Name=\"Main V1\" State=\"40\" Count=\"1\">"
           "<CRTrackClip Type=\"0\" ClipIndex=\"0\" Pos=\"0\" Length=\"100\" " + clip +
           "</CRTrackList><CRTrackList Name=\"V2\" State=\"96\" Count=\"3\">"
           "<CRTrackClip Type=\"0\" ClipIndex=\"-1\" Pos=\"0\" Length=\"25\" " + clip +
           "<CRTrackClip Type=\"0\" ClipIndex=\"1\" Pos=\"0\" Length=\"100\" " + clip +
           "<CRTrackClip Type=\"3\" ClipIndex=\"0\" Pos=\"0\" Length=\"100\" ClipLength=\"100\" Speed=\"-1\" "
           "Level=\"0\" Mute=\"0\"/></CRTrackList></CRVideoTrackArr>"
           "<CRVideoEFTrackArr Count=\"2\"><CRTrackEFList State=\"0\" Count=\"0\"/>"
           "<CRTrackEFList State=\"0\" Count=\"1\"><CRTransition ID=\"1\" Range=\"25:75\"/></CRTrackEFList>"
           "</CRVideoEFTrackArr><CRAudioTrackArr Count=\"1\"><CRTrackList Name=\"Main A1\" State=\"41\" "
           "Count=\"0\"/></CRAudioTrackArr></CRTrackArr></CBRANWEKP>\n";
}

// The red clip's saved attribute (Main V1's first clip).
std::string SavedRed(const std::string& text, const std::string& name)
{
    return Saved(text, "CRTrackClip", name, "<CRTrackList Name=\"Main V1\"");
}

// The clips' colours as the player shows them.
bool Red(QRgb p) { return qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90; }
bool Blue(QRgb p) { return qBlue(p) > 180 && qRed(p) < 90 && qGreen(p) < 110; }
// The emoji's face.
bool Yellow(QRgb p) { return qRed(p) > 200 && qGreen(p) > 120 && qBlue(p) < 110; }

// Pixels of the box that satisfy is.
int Count(const QImage& shot, const QRect& box, bool (*is)(QRgb))
{
    int count = 0;
    for (int y = std::max(0, box.top()); y <= std::min(box.bottom(), shot.height() - 1); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(box.right(), shot.width() - 1); ++x)
            count += is(shot.pixel(x, y)) ? 1 : 0;
    return count;
}

class ObjectPanes : public ProgramSmoke {
protected:
    std::string Tree() const { return ReadFile(m_dump); }
    const WindowLocator& Locator() const { return *m_locator; }

    // The visible window of id (in the top-level window top when given).
    std::optional<TreeWindow> Shown(long long id, uint64_t top = 0) const
    {
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.id == id && (!top || w.top == top))
                return w;
        return std::nullopt;
    }
    std::string TitleOf(long long id, uint64_t top = 0) const
    {
        const std::optional<TreeWindow> w = Shown(id, top);
        return w ? w->title : std::string();
    }
    static bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = kLimit)
    {
        return vxtest::PollUntil(done, limit);
    }
    QImage Grab() const { return GrabWindow(m_input->Connection(), m_frame); }
    // Grabs until the preview differs from before in more than `more` pixels.
    QImage PreviewChange(const QImage& before, int more) const
    {
        return WaitForChange(m_input->Connection(), m_frame, before, m_preview, more);
    }
    // Grabs until check holds for a picture whose preview the grab before
    // showed alike (the player has done drawing); the last one.
    QImage StillUntil(const std::function<bool(const QImage&)>& check) const
    {
        QImage last;
        return GrabUntil([&](const QImage& s) {
            const bool still = !last.isNull() && Changed(s, last, m_preview) == 0;
            last = s;
            return still && check(s);
        });
    }
    // Grabs until check holds for the picture; the last one.
    QImage GrabUntil(const std::function<bool(const QImage&)>& check) const
    {
        QImage shot;
        WaitFor([&] { return !(shot = Grab()).isNull() && check(shot); });
        return shot;
    }

    // The clip rows (V2, Main V1, Main A1 from the top) and V2's transition row.
    std::vector<TreeWindow> Rows(const char* prefix = "CZELISTCTRL:") const
    {
        std::vector<TreeWindow> rows;
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.id == 1 && w.className.rfind(prefix, 0) == 0 && w.Width() > 500)
                rows.push_back(w);
        std::sort(rows.begin(), rows.end(), [](const TreeWindow& a, const TreeWindow& b) { return a.topEdge < b.topEdge; });
        return rows;
    }
    // The end of the first run of clips on a row (row-relative x): the first
    // column from its left edge in the row's empty face; nullopt before any
    // clip shows.
    std::optional<int> ClipEnd(const QImage& shot, const TreeWindow& row) const
    {
        const QRect box = BoxInFrame(Locator(), row);
        if (box.isEmpty() || !shot.rect().contains(box.topLeft()) || !shot.rect().contains(box.bottomRight()))
            return std::nullopt;
        const int y = box.center().y();
        const QRgb empty = shot.pixel(box.right() - 4, y);
        if (shot.pixel(box.left() + 2, y) == empty)
            return std::nullopt;
        for (int x = box.left() + 2; x < box.right() - 8; ++x)
            if (shot.pixel(x, y) == empty && shot.pixel(x + 4, y) == empty)
                return x - box.left();
        return std::nullopt;
    }
    // The red clip's end once two grabs a moment apart agree and check holds.
    std::optional<int> SettledRedEnd(const std::function<bool(int)>& check) const
    {
        std::optional<int> end, last;
        return WaitFor([&] {
            const std::vector<TreeWindow> rows = Rows();
            if (rows.size() != 3)
                return false;
            end = ClipEnd(Grab(), rows[1]);
            const bool settled = end && end == last && check(*end);
            last = end;
            if (!settled)
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return settled;
        }) ? end : std::nullopt;
    }
    // A point of a row at a timeline frame, on the root window.
    std::optional<QPoint> AtFrame(const TreeWindow& row, int frame) const
    {
        return m_input->ToRoot(Locator(), row, int(frame * m_perFrame + 0.5), row.Height() / 2);
    }
    // Clicks the ruler at the frame, again until the preview satisfies check.
    bool CursorTo(int frame, const std::function<bool(const QImage&)>& check)
    {
        const std::optional<TreeWindow> ruler = Locator().Find(WindowQuery().Id(kRuler).Class("CQFWnd:400000:8:7f00:10"));
        if (!ruler)
            return false;
        const std::optional<QPoint> at = m_input->ToRoot(Locator(), *ruler, int(frame * m_perFrame + 0.5), ruler->Height() - 4);
        return at && WaitFor([&] {
                   m_input->Click(*at);
                   QImage shot;
                   return WaitFor([&] { return !(shot = Grab()).isNull() && check(shot); }, std::chrono::seconds(5));
               });
    }
    // Double-clicks the point (again while nothing comes) until the window
    // with id shows and stays a second.
    bool OpenBy(QPoint at, long long id)
    {
        return DoubleClickUntilShown(*m_input, Locator(), at, id, kLimit);
    }
    bool Stays(long long id) const { return StaysShown(Locator(), id); }
    // Clicks the window's centre (again while it stays: a click right after
    // a busy cover may be eaten) until it is gone.
    bool ClickAway(long long id)
    {
        const std::optional<TreeWindow> w = Shown(id);
        return w && ClickUntilGone(*w, id);
    }
    // Clicks the button's centre until the window with id is gone.
    bool ClickUntilGone(const TreeWindow& button, long long id)
    {
        const std::optional<QPoint> centre = m_input->CentreOf(Locator(), button);
        return centre && WaitFor([&] {
                   if (!Shown(id))
                       return true;
                   m_input->Click(*centre);
                   return WaitFor([&] { return !Shown(id); }, std::chrono::seconds(5));
               });
    }
    // Clicks the point, then presses the key with the modifiers (again while
    // nothing comes: the busy cover takes keys) until the window with id shows.
    bool KeyFor(QPoint at, uint32_t key, std::initializer_list<uint32_t> modifiers, long long id)
    {
        return WaitFor([&] {
            m_input->Click(at);
            m_input->Key(key, modifiers);
            return Locator().Wait(WindowQuery().Id(id), std::chrono::seconds(20)) && Stays(id);
        });
    }
    // The sticker's clip menu, then "Edit Properties…", until its pane's W
    // box shows; the box.
    std::optional<TreeWindow> StickerPane(QPoint onSticker)
    {
        WaitFor([&] {
            m_input->Click(onSticker);
            m_input->Click(onSticker, 3);
            const bool menu = WaitFor([&] {
                for (const TreeWindow& w : ReadWindowTree(m_dump))
                    if (w.visible && w.className.rfind("QVKitPopupMenu", 0) == 0)
                        return true;
                return false;
            }, std::chrono::seconds(10));
            if (!menu)
                return false;
            for (int i = 0; i < kPropertiesDowns; ++i)
                m_input->Key(kDown);
            m_input->Key(kReturn);
            if (Locator().Wait(WindowQuery().Id(kWidth), std::chrono::seconds(20)) && Stays(kWidth))
                return true;
            m_input->Key(0xFF1B); // Escape: whatever the keys reached
            return false;
        });
        return Shown(kWidth);
    }
    // Clicks the number box (in the top-level window top when given) until
    // its editor opens, types text over its own and Enter; true once the box
    // shows shown.
    bool TypeInto(long long id, const std::string& text, const std::string& shown, uint64_t top = 0)
    {
        return WaitFor([&] {
            const std::optional<TreeWindow> box = Shown(id, top);
            if (!box)
                return false;
            m_input->Click(*m_input->CentreOf(Locator(), *box));
            const bool editing = WaitFor([&] {
                for (const TreeWindow& w : Locator().ChildrenOf(box->handle))
                    if (w.visible && w.id == kNumEditor)
                        return true;
                return false;
            }, std::chrono::seconds(5));
            if (!editing)
                return false;
            m_input->Key('a', {kControl});
            Type(*m_input, text);
            m_input->Key(kReturn);
            return WaitFor([&] { return TitleOf(id, top) == shown; }, std::chrono::seconds(10));
        });
    }
    // Ctrl+S until the project, emptied first, satisfies done; the last
    // text read.
    std::string SaveUntil(const std::function<bool(const std::string&)>& done)
    {
        return SaveProjectUntil(*m_input, m_project, kEmptied, done, kLimit);
    }

    std::unique_ptr<WindowLocator> m_locator;
    std::string m_project;
    QRect m_preview;         // the player's picture in the frame's picture
    double m_perFrame = 0;   // the rows' pixels a frame
};

TEST_F(ObjectPanes, TransitionStickerAttributesAndSpeedThroughTheirPanes)
{
    // Red and blue clips with a tone, of the project's size and rate.
    for (const auto& [name, colour, tone] : {std::tuple{"red.mp4", "0xE03030", "440"}, {"blue.mp4", "0x3030E0", "660"}}) {
        const std::string make = std::string("ffmpeg -v error -y -f lavfi -i color=c=") + colour +
                                 ":size=1280x720:rate=25:d=4 -f lavfi -i sine=frequency=" + tone +
                                 ":duration=4 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -shortest '" +
                                 m_dir.File(name) + "'";
        ASSERT_EQ(std::system(make.c_str()), 0) << name;
    }
    m_project = m_dir.File("panes.qvxp");
    std::ofstream(m_project) << Project(m_dir.File("red.mp4"), m_dir.File("blue.mp4"));
    ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM, m_project}, {}, m_dir.Path().string()));
    m_locator = std::make_unique<WindowLocator>(m_dump);
    m_preview = FindPlayer(Locator(), kLimit).preview;
    ASSERT_FALSE(m_preview.isEmpty()) << "the player's preview";

    // The rows' scale from the red clip's 100 frames on Main V1.
    const std::optional<int> redEnd = SettledRedEnd([](int end) { return end > 40; });
    ASSERT_TRUE(redEnd.has_value()) << "the red clip on Main V1:\n" << Tree();
    m_perFrame = double(*redEnd) / kRedFrames;
    const std::vector<TreeWindow> rows = Rows(), transitionRows = Rows("CZETELISTCTRL:");
    ASSERT_EQ(rows.size(), 3u) << Tree();
    ASSERT_EQ(transitionRows.size(), 1u) << "V2's transition row:\n" << Tree();
    const QPoint onRed = *AtFrame(rows[1], kRedFrames / 2), onSticker = *AtFrame(rows[0], kStickerMiddle);

    // The cursor in the wipe: red left, blue right.
    const QRect left(m_preview.left(), m_preview.top(), m_preview.width() / 5, m_preview.height());
    const QRect right(m_preview.right() - m_preview.width() / 5, m_preview.top(), m_preview.width() / 5,
                      m_preview.height());
    const int most = left.width() * left.height() * 4 / 5;
    const auto wipes = [&](bool redFirst) {
        return [&, redFirst](const QImage& s) {
            return Count(s, redFirst ? left : right, Red) > most && Count(s, redFirst ? right : left, Blue) > most;
        };
    };
    ASSERT_TRUE(CursorTo(kWipeMiddle, wipes(true))) << "the wipe's middle on the player";

    // Its pane by a double-click on it; the other variant turns the wipe.
    ASSERT_TRUE(OpenBy(*AtFrame(transitionRows[0], kWipeMiddle), kVariants)) << "no transition pane:\n" << Tree();
    EXPECT_EQ(TitleOf(kVariants), "Right");
    // The list dropped by a click, the next entry by Down and Enter (again
    // while the click or the keys were lost).
    WaitFor([&] {
        const std::optional<TreeWindow> list = Shown(kVariants);
        if (!list || list->title != "Right")
            return true;
        m_input->Click(*m_input->CentreOf(Locator(), *list));
        if (WaitFor([&] { return Locator().Find(WindowQuery().Class("ComboLBox")).has_value(); },
                    std::chrono::seconds(10))) {
            m_input->Key(kDown);
            m_input->Key(kReturn);
        }
        return WaitFor([&] { return TitleOf(kVariants) != "Right"; }, std::chrono::seconds(20));
    });
    ASSERT_EQ(TitleOf(kVariants), "Left") << "the variant list:\n" << Tree();
    const QImage turned = GrabUntil(wipes(false));
    SaveShot(turned, "transition-pane");
    ASSERT_TRUE(wipes(false)(turned)) << "the player did not follow the variant";
    ASSERT_TRUE(ClickAway(kPaneOk)) << "the transition pane stayed after OK";

    // Saved with the new variant; Ctrl+Z the old.
    m_input->Click(onRed); // the keys go to the frame again
    const auto transition = [](const std::string& id, const std::string& variant) {
        return [id, variant](const std::string& t) {
            return Saved(t, "CRTransition", "ID") == id && Saved(t, "CRTransition", "VID1") == variant;
        };
    };
    std::string text = SaveUntil(transition("2", "1"));
    ASSERT_TRUE(transition("2", "1")(text)) << text;
    ASSERT_TRUE(m_input->Key('z', {kControl}));
    text = SaveUntil(transition("1", "0"));
    ASSERT_TRUE(transition("1", "0")(text)) << "Ctrl+Z: " << text;
    EXPECT_TRUE(wipes(true)(GrabUntil(wipes(true)))) << "Ctrl+Z: the wipe on the player";

    // The sticker's Edit Properties…: W 200 makes H 200, the sticker grows;
    // Cancel puts it back.
    ASSERT_TRUE(StickerPane(onSticker).has_value()) << "no sticker pane:\n" << Tree();
    EXPECT_EQ(TitleOf(kWidth), "100.0");
    // The pane's player shows the sticker whole and still at the clip's start.
    const int area = m_preview.width() * m_preview.height(), enough = area / 20;
    const QImage framed = StillUntil([&](const QImage& s) { return Count(s, m_preview, Yellow) > area / 10; });
    const int face = Count(framed, m_preview, Yellow);
    ASSERT_GT(face, area / 10) << "no sticker on the pane's player";
    ASSERT_TRUE(TypeInto(kWidth, "200", "200.0")) << "the W box:\n" << Tree();
    EXPECT_EQ(TitleOf(kHeight), "200.0") << "the fixed ratio";
    const QImage grown = GrabUntil([&](const QImage& s) { return Count(s, m_preview, Yellow) > face * 3 / 2; });
    SaveShot(GrabWindow(m_input->Connection(), m_input->Root()), "sticker-pane"); // with the frame over the player
    ASSERT_GT(Count(grown, m_preview, Yellow), face * 3 / 2) << "the sticker did not grow on the player";
    ASSERT_TRUE(ClickAway(kStickerCancel)) << "the sticker pane stayed after Cancel:\n" << Tree();
    ASSERT_TRUE(StickerPane(onSticker).has_value()) << "the sticker pane again";
    EXPECT_EQ(TitleOf(kWidth), "100.0") << "Cancel kept W 200";
    const QImage again = GrabUntil([&](const QImage& s) { return Changed(s, framed, m_preview) < enough / 10; });
    EXPECT_LT(Changed(again, framed, m_preview), enough / 10) << "Cancel kept the grown sticker";
    ASSERT_TRUE(ClickAway(kStickerCancel));

    // Alt+D on the red clip, Mute, OK: saved muted.
    ASSERT_TRUE(KeyFor(onRed, 'd', {kAlt}, kMute)) << "Alt+D opened no attributes pane:\n" << Tree();
    const std::optional<TreeWindow> mute = Shown(kMute);
    ASSERT_TRUE(mute.has_value());
    m_input->Click(*m_input->ToRoot(Locator(), *mute, 8, mute->Height() / 2));
    ASSERT_TRUE(ClickAway(kPaneOk)) << "the attributes pane stayed after OK";
    m_input->Click(onRed);
    text = SaveUntil([](const std::string& t) { return SavedRed(t, "Mute") == "1"; });
    ASSERT_EQ(SavedRed(text, "Mute"), "1") << text;

    // Alt+R: the speed 2.0 halves the red clip; Ctrl+Z gives its length back.
    ASSERT_TRUE(KeyFor(onRed, 'r', {kAlt}, kSpeedLength)) << "Alt+R opened no speed dialog:\n" << Tree();
    const std::optional<TreeWindow> length = Shown(kSpeedLength);
    ASSERT_TRUE(length.has_value());
    EXPECT_EQ(TitleOf(kSpeedBox, length->top), "1.0");
    ASSERT_TRUE(TypeInto(kSpeedBox, "2", "2.0", length->top)) << "the speed box:\n" << Tree();
    std::optional<TreeWindow> ok;
    for (const TreeWindow& w : ReadWindowTree(m_dump))
        if (w.visible && w.id == 1 && w.top == length->top && w.className == "BUTTON")
            ok = w;
    ASSERT_TRUE(ok.has_value()) << "the speed dialog's OK:\n" << Tree();
    ASSERT_TRUE(ClickUntilGone(*ok, kSpeedLength)) << "the speed dialog stayed after OK";
    const std::optional<int> halved = SettledRedEnd([&](int end) { return std::abs(end - *redEnd / 2) <= 4; });
    EXPECT_TRUE(halved && std::abs(*halved - *redEnd / 2) <= 4) << "the red clip on the row ends at "
                                                               << halved.value_or(-1) << ", not " << *redEnd / 2;
    const auto red = [](const std::string& frames, const std::string& speed) {
        return [frames, speed](const std::string& t) {
            return SavedRed(t, "Length") == frames && SavedRed(t, "Speed") == speed && SavedRed(t, "Mute") == "1";
        };
    };
    text = SaveUntil(red("50", "200"));
    ASSERT_TRUE(red("50", "200")(text)) << text;
    ASSERT_TRUE(m_input->Key('z', {kControl}));
    text = SaveUntil(red("100", "-1"));
    EXPECT_TRUE(red("100", "-1")(text)) << "Ctrl+Z: " << text;
    EXPECT_TRUE(SettledRedEnd([&](int end) { return std::abs(end - *redEnd) <= 2; }).has_value()) << "Ctrl+Z on the row";
}

} // namespace object_panes_smoke
