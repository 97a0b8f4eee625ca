// The dock's control bar: its place and its buttons' lefts, the enable rules
// over the application state's words, and the time codes of a move or trim.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "TimelineSuite.h"
#include "UsageCallLog.h"
#include "ZETrackCtrlBar.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"

namespace {

class TrackCtrlBar : public timelinetest::TimelineSuite {
protected:
    CZETrackCtrlBar* Bar() const { return m_dock->GetCtrlBar(); }
    ui::RECT InBar(const ui::Wnd* child) const
    {
        ui::RECT rect;
        child->GetWindowRect(&rect);
        ui::POINT corner{rect.left, rect.top};
        ui::ScreenToClient(Bar()->GetSafeHwnd(), &corner);
        return ui::RECT{corner.x, corner.y, corner.x + rect.Width(), corner.y + rect.Height()};
    }
    bool Enabled(ui::UINT id) const
    {
        ui::Wnd* control = id == ZE_TRACKBAR_EXPORT ? static_cast<ui::Wnd*>(&Bar()->GetExportButton())
                                                    : static_cast<ui::Wnd*>(Bar()->GetButton(id));
        return ui::IsWindowEnabled(control->GetSafeHwnd()) != 0;
    }
    bool Shown(ui::UINT id) const { return ui::IsWindowVisible(Bar()->GetStatic(id)->GetSafeHwnd()) != 0; }
    std::u16string Shows(ui::UINT id) const { return Bar()->GetStatic(id)->GetWindowText(); }
    // Sets exactly these bits of a word.
    void SetWord(EZE_STATE_WORD word, int32_t value)
    {
        m_state->ChangeState(word, value, ~value);
        ui::testkit::DrainPosted();
    }
};

// The bar spans the dock's top under its one-pixel line; the buttons are
// 20 pixels square, centred in its height, at the lefts of the design.
TEST_F(TrackCtrlBar, TheBarAndItsButtonsSitWhereTheDesignPutsThem)
{
    ASSERT_NE(Bar(), nullptr);
    ui::RECT bar;
    Bar()->GetWindowRect(&bar);
    ui::POINT corner{bar.left, bar.top};
    ui::ScreenToClient(m_dock->GetSafeHwnd(), &corner);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, ZE_ScaleInt(1));
    EXPECT_EQ(bar.Width(), kDockWidth);
    EXPECT_EQ(bar.Height(), ZE_ScaleInt(40));
    if (ZE_ScaleInt(100) != 100)
        GTEST_SKIP() << "the lefts are the design's at 1.0";
    const struct {
        ui::UINT id;
        int left;
    } lefts[] = {{ZE_TRACKBAR_UNDO, 60},       {ZE_TRACKBAR_REDO, 96},         {ZE_TRACKBAR_ADD_END, 204},
                 {ZE_TRACKBAR_ADD_AFTER, 240}, {ZE_TRACKBAR_INSERT, 276},      {ZE_TRACKBAR_OVERWRITE, 312},
                 {ZE_TRACKBAR_DELETE, 382},    {ZE_TRACKBAR_RIPPLE, 418},      {ZE_TRACKBAR_SPLIT, 476},
                 {ZE_TRACKBAR_TIMING, 534},    {ZE_TRACKBAR_EFFECTS, 570},     {ZE_TRACKBAR_PROPERTIES, 606},
                 {ZE_TRACKBAR_BOOKMARK, 642},  {ZE_TRACKBAR_PART_FORWARD, 700}, {ZE_TRACKBAR_PART_BACKWARD, 736}};
    for (const auto& l : lefts) {
        SCOPED_TRACE(l.id);
        EXPECT_EQ(InBar(Bar()->GetButton(l.id)), (ui::RECT{l.left, 10, l.left + 20, 30}));
    }
    EXPECT_EQ(InBar(Bar()->GetStatic(ZE_TRACKBAR_SEPARATOR)), (ui::RECT{356, 0, 358, 40}));
    EXPECT_EQ(InBar(&Bar()->GetExportButton()), (ui::RECT{kDockWidth - 110, 5, kDockWidth - 20, 35}));
    // The face and the strip over the header column's edge.
    const QImage picture = Picture(Bar());
    EXPECT_EQ(picture.pixel(170, 3) & 0xFFFFFF, 0x1C1C1Cu);
    EXPECT_EQ(picture.pixel(177, 3) & 0xFFFFFF, 0x111111u);
    EXPECT_EQ(picture.pixel(178, 3) & 0xFFFFFF, 0x111111u);
    EXPECT_EQ(picture.pixel(180, 3) & 0xFFFFFF, 0x1C1C1Cu);
}

// Right after creation only the bookmark button works; then each button
// follows its bits of the four words, and an open edit disables the edits.
TEST_F(TrackCtrlBar, TheButtonsFollowTheStateWords)
{
    const ui::UINT all[] = {ZE_TRACKBAR_UNDO,      ZE_TRACKBAR_REDO,      ZE_TRACKBAR_ADD_END,
                            ZE_TRACKBAR_ADD_AFTER, ZE_TRACKBAR_INSERT,    ZE_TRACKBAR_OVERWRITE,
                            ZE_TRACKBAR_DELETE,    ZE_TRACKBAR_RIPPLE,    ZE_TRACKBAR_SPLIT,
                            ZE_TRACKBAR_TIMING,    ZE_TRACKBAR_EFFECTS,   ZE_TRACKBAR_PROPERTIES,
                            ZE_TRACKBAR_BOOKMARK,  ZE_TRACKBAR_PART_FORWARD, ZE_TRACKBAR_PART_BACKWARD,
                            ZE_TRACKBAR_EXPORT};
    for (ui::UINT id : all)
        EXPECT_EQ(Enabled(id), id == ZE_TRACKBAR_BOOKMARK) << id;

    const struct {
        int32_t document, contents, commands;
        std::vector<ui::UINT> on;
    } cases[] = {
        {0, 0, 0x04 | 0x80, {ZE_TRACKBAR_DELETE, ZE_TRACKBAR_RIPPLE, ZE_TRACKBAR_EFFECTS, ZE_TRACKBAR_TIMING}},
        {0, 0, 0x04, {ZE_TRACKBAR_DELETE, ZE_TRACKBAR_RIPPLE}},
        {0, 0, 0x08 | 0x100, {ZE_TRACKBAR_DELETE, ZE_TRACKBAR_RIPPLE}},
        {0, 0, 0x10, {ZE_TRACKBAR_DELETE}},
        {0, 0, 0x20 | 0x200, {ZE_TRACKBAR_SPLIT, ZE_TRACKBAR_PROPERTIES}},
        {0, 0, 0x01, {ZE_TRACKBAR_PART_FORWARD, ZE_TRACKBAR_PART_BACKWARD, ZE_TRACKBAR_EXPORT}},
        {ZE_DOC_UNDO, 0x03, 0,
         {ZE_TRACKBAR_UNDO, ZE_TRACKBAR_ADD_END, ZE_TRACKBAR_ADD_AFTER, ZE_TRACKBAR_INSERT, ZE_TRACKBAR_OVERWRITE}},
        {ZE_DOC_REDO, 0x180, 0,
         {ZE_TRACKBAR_REDO, ZE_TRACKBAR_ADD_END, ZE_TRACKBAR_ADD_AFTER, ZE_TRACKBAR_INSERT, ZE_TRACKBAR_OVERWRITE}},
        {0, 0x01, 0, {}},
        // An open edit: only undo, redo and the bookmark keep their state.
        {ZE_DOC_EDIT_OPEN | ZE_DOC_UNDO, 0x03, 0x04 | 0x80 | 0x01, {ZE_TRACKBAR_UNDO}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.document << " " << c.contents << " " << c.commands);
        SetWord(ZE_WORD_DOCUMENT, c.document);
        SetWord(ZE_WORD_CONTENTS, c.contents);
        SetWord(ZE_WORD_EDIT_CMD, c.commands);
        for (ui::UINT id : all) {
            const bool expected =
                id == ZE_TRACKBAR_BOOKMARK || std::find(c.on.begin(), c.on.end(), id) != c.on.end();
            EXPECT_EQ(Enabled(id), expected) << id;
        }
    }
}

// A move shows the start and end; a trim the change (with its sign), the
// length and the trimmed edge, or, with a part range, the edge alone.
TEST_F(TrackCtrlBar, PlayInformationFillsTheTimeCodesOfAMoveOrATrim)
{
    const ui::UINT values[] = {10440, 10453, 10441, 10454, 10442, 10455, 10443, 10456, 10444};
    for (ui::UINT id : values)
        EXPECT_FALSE(Shown(id)) << id;
    auto packed = [](int h, int m, int s, int f) { return int32_t(h | (m << 8) | (s << 16) | (f << 24)); };
    CZEPlayInfo info;
    info.sign = 0;
    info.change = packed(0, 0, 1, 5);
    info.length = packed(0, 0, 4, 0);
    info.start = packed(0, 0, 2, 10);
    info.end = packed(0, 0, 6, 9);

    Bar()->ShowModeButtons(1, true);
    for (ui::UINT id : values)
        EXPECT_EQ(Shown(id), id == 10455 || id == 10443 || id == 10456 || id == 10444) << id;
    EXPECT_EQ(ZE_NotifyPlayInfo(info, 1), 0);
    EXPECT_EQ(Shows(ZE_TRACKBAR_START), u"00:00:02;10");
    EXPECT_EQ(Shows(ZE_TRACKBAR_END), u"00:00:06;09");
    EXPECT_EQ(Shows(ZE_TRACKBAR_CHANGE), u"+ 00:00:00:00") << "a move leaves the change alone";

    for (const int mode : {4, 5}) {
        SCOPED_TRACE(mode);
        Bar()->ShowModeButtons(0, false);
        Bar()->ShowModeButtons(mode, true);
        for (ui::UINT id : values)
            EXPECT_EQ(Shown(id), id == 10440 || id == 10453 || id == 10441 || id == 10454 || id == 10442) << id;
        EXPECT_EQ(ZE_NotifyPlayInfo(info, 1), 1);
        EXPECT_EQ(Shows(ZE_TRACKBAR_CHANGE), u"- 00:00:01;05");
        EXPECT_EQ(Shows(ZE_TRACKBAR_LENGTH), u"00:00:04;00");
        const CVXWString edge = ZE_LoadString(mode == 4 ? 6806 : 6807);
        EXPECT_EQ(Shows(10454), std::u16string(edge.GetString(), size_t(edge.GetLength())));
        EXPECT_EQ(Shows(ZE_TRACKBAR_EDGE), mode == 4 ? u"00:00:02;10" : u"00:00:06;09");
    }
    info.sign = 1;
    ZE_NotifyPlayInfo(info, 1);
    EXPECT_EQ(Shows(ZE_TRACKBAR_CHANGE), u"+ 00:00:01;05");

    Bar()->ShowModeButtons(0, false);
    SetWord(ZE_WORD_EDIT_CMD, 0x800);
    Bar()->ShowModeButtons(4, true);
    for (ui::UINT id : values)
        EXPECT_EQ(Shown(id), id == 10454 || id == 10442) << id;
}

// The bar with the program's UI fonts, so that its time codes are as wide
// as their texts.
class TrackCtrlBarText : public TrackCtrlBar {
protected:
    void SetUp() override
    {
        ZE_CreateUIFontCache();
        TrackCtrlBar::SetUp();
    }
    void TearDown() override
    {
        TrackCtrlBar::TearDown();
        ZE_ReleaseUIFontCache();
    }
};

// The time codes keep to their own room between the last edit button and the
// export button at every width: a value that no longer fits is hidden with
// its label (and the codes left of them), never drawn over a button; the
// rightmost value shows once its room is there, every code of the mode on a
// wide bar.
TEST_F(TrackCtrlBarText, TheTimeCodesNeverCoverTheButtons)
{
    auto packed = [](int h, int m, int s, int f) { return int32_t(h | (m << 8) | (s << 16) | (f << 24)); };
    CZEPlayInfo info;
    info.sign = 0;
    info.change = packed(0, 0, 1, 5);
    info.length = packed(0, 0, 4, 0);
    info.start = packed(0, 0, 2, 10);
    info.end = packed(0, 0, 6, 9);
    const ui::UINT buttons[] = {ZE_TRACKBAR_UNDO,       ZE_TRACKBAR_REDO,          ZE_TRACKBAR_ADD_END,
                                ZE_TRACKBAR_ADD_AFTER,  ZE_TRACKBAR_INSERT,        ZE_TRACKBAR_OVERWRITE,
                                ZE_TRACKBAR_DELETE,     ZE_TRACKBAR_RIPPLE,        ZE_TRACKBAR_SPLIT,
                                ZE_TRACKBAR_TIMING,     ZE_TRACKBAR_EFFECTS,       ZE_TRACKBAR_PROPERTIES,
                                ZE_TRACKBAR_BOOKMARK,   ZE_TRACKBAR_PART_FORWARD,  ZE_TRACKBAR_PART_BACKWARD};
    const auto overlap = [](const ui::RECT& a, const ui::RECT& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    struct Mode {
        int mode;
        std::vector<ui::UINT> codes; // left to right
    };
    const Mode modes[] = {{1, {10455, 10443, 10456, 10444}},
                          {4, {10440, 10453, 10441, 10454, 10442}},
                          {5, {10440, 10453, 10441, 10454, 10442}}};
    enum Shows { kNone, kUnchecked, kRightmost, kAll };
    struct Case {
        int width; // at 1.0
        Shows shows;
    };
    // From 772 to the export button's left less 126 the codes have room: at
    // 1000 about as much as the rightmost value and its label take.
    const Case cases[] = {{700, kNone},      {900, kNone},      {1000, kUnchecked}, {1100, kRightmost},
                          {1200, kRightmost}, {1400, kAll},      {1800, kAll}};
    for (const Case& c : cases) {
        Bar()->MoveWindow(0, ZE_ScaleInt(1), ZE_ScaleInt(c.width), ZE_ScaleInt(40), ui::TRUE);
        ui::testkit::DrainPosted();
        std::vector<ui::RECT> taken;
        for (ui::UINT id : buttons)
            taken.push_back(InBar(Bar()->GetButton(id)));
        taken.push_back(InBar(Bar()->GetStatic(ZE_TRACKBAR_SEPARATOR)));
        taken.push_back(InBar(&Bar()->GetExportButton()));
        for (const Mode& m : modes) {
            SCOPED_TRACE(testing::Message() << "width " << c.width << ", mode " << m.mode);
            Bar()->ShowModeButtons(0, false);
            Bar()->ShowModeButtons(m.mode, true);
            ZE_NotifyPlayInfo(info, 1);
            std::vector<ui::RECT> codes;
            for (ui::UINT id : m.codes) {
                if (!Shown(id))
                    continue;
                const ui::RECT code = InBar(Bar()->GetStatic(id));
                EXPECT_GT(code.Width(), 0) << id;
                for (const ui::RECT& other : taken)
                    EXPECT_FALSE(overlap(code, other))
                        << id << " at " << code.left << "-" << code.right << " over a control at " << other.left
                        << "-" << other.right;
                for (const ui::RECT& other : codes)
                    EXPECT_FALSE(overlap(code, other)) << id << " over another code";
                codes.push_back(code);
            }
            if (c.shows != kUnchecked) {
                EXPECT_EQ(Shown(m.codes.back()), c.shows != kNone) << "the rightmost value";
            }
            if (c.shows == kAll) {
                EXPECT_EQ(codes.size(), m.codes.size()) << "every code on a wide bar";
            }
        }
    }
    Bar()->ShowModeButtons(0, false);
}

// The time codes' one line stands on the buttons' centre line: the white
// value's ink is as far from the bar's top as from its bottom.
TEST_F(TrackCtrlBarText, TheTimeCodesStandOnTheButtonsCentreLine)
{
    Bar()->MoveWindow(0, ZE_ScaleInt(1), ZE_ScaleInt(1800), ZE_ScaleInt(40), ui::TRUE);
    CZEPlayInfo info;
    info.sign = 0;
    info.start = 0x0A020000; // 00:00:02;10
    info.end = 0x09060000;
    Bar()->ShowModeButtons(1, true);
    ZE_NotifyPlayInfo(info, 1);
    ui::testkit::DrainPosted();
    ASSERT_TRUE(Shown(ZE_TRACKBAR_END));
    const ui::RECT code = InBar(Bar()->GetStatic(ZE_TRACKBAR_END));
    const QImage picture = Picture(Bar());
    int top = picture.height(), bottom = -1;
    for (int y = code.top; y < code.bottom; ++y)
        for (int x = code.left; x < code.right; ++x)
            if (qGray(picture.pixel(x, y)) > 0xC0) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(bottom, top) << "no ink of the value";
    const ui::RECT button = InBar(Bar()->GetButton(ZE_TRACKBAR_UNDO));
    // Digits have no descenders: their ink's middle sits on the button's
    // middle within the rounding of a pixel or two.
    EXPECT_LE(std::abs((top + bottom + 1) - (button.top + button.bottom)), 2 * ZE_ScaleInt(2))
        << "ink " << top << "-" << bottom << ", button " << button.top << "-" << button.bottom;
    Bar()->ShowModeButtons(0, false);
}

} // namespace

// The add buttons tell the usage statistics how a clip is added (2 at the
// end, 5 after, 3 insert, 4 overwrite); other buttons tell nothing.
TEST_F(TrackCtrlBar, TheAddButtonsCountHowClipsAreAdded)
{
    UsageCallLog usage;
    for (ui::UINT id : {ZE_TRACKBAR_ADD_END, ZE_TRACKBAR_ADD_AFTER, ZE_TRACKBAR_INSERT, ZE_TRACKBAR_OVERWRITE,
                        ZE_TRACKBAR_UNDO, ZE_TRACKBAR_SPLIT})
        Bar()->SendMessage(ui::WM_COMMAND, id, 0);
    ui::testkit::DrainPosted();
    EXPECT_EQ(usage.log, (std::vector<std::string> {"pattern 2", "pattern 5", "pattern 3", "pattern 4"}));
}
