/*
 * Draws CVXGPText and judges it by pixels: shadows, fills, borders, line bands, alignment,
 * baselines, underlines and outline reuse. The fixture rebuilds the text's lines from short run
 * descriptions, renders into a bitmap of the text's bound size and copies the result into a
 * Picture, which finds the bounds of matching colours. Expected positions come largely from the
 * text's own measures of box, line and run, with which the ink is compared. After changing runs
 * the code calls InvalidData, and SetChanged too when it writes new text into a run that was
 * already drawn.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TextObjectTest.h"
#include "VXBitmap.h"
#include "VXGCUnitMgr.h"
#include "VXGPDC.h"
#include "VXGPText.h"
#include "VXLogBorder.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogPen.h"
#include "VXLogShadow.h"
#include "VXRGPStrAtt.h"
#include "VXWString.h"

namespace {

// Premultiplied ARGB pixels of a drawn text, with ink searches.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    static int Alpha(uint32_t p) { return int(p >> 24); }
    static int Red(uint32_t p) { return int((p >> 16) & 0xFF); }
    static int Green(uint32_t p) { return int((p >> 8) & 0xFF); }
    static int Blue(uint32_t p) { return int(p & 0xFF); }

    // Bounds {left, top, right, bottom} (inclusive) of the pixels that match
    // within rows [y0, y1) and columns [x0, x1); right < left when none do.
    ST_RECT Ink(const std::function<bool(uint32_t)>& match, int y0 = 0, int y1 = -1, int x0 = 0, int x1 = -1) const
    {
        // Starts inside out, so the first match sets all four sides and no match leaves right at
        // -1, below left.
        ST_RECT box{width, height, -1, -1};
        const int yEnd = y1 < 0 ? height : std::min(y1, height);
        const int xEnd = x1 < 0 ? width : std::min(x1, width);
        for (int y = std::max(0, y0); y < yEnd; ++y)
            for (int x = std::max(0, x0); x < xEnd; ++x)
                if (match(At(x, y))) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x);
                    box.bottom = std::max(box.bottom, y);
                }
        return box;
    }
    int Count(int y, const std::function<bool(uint32_t)>& match) const
    {
        int n = 0;
        for (int x = 0; x < width; ++x)
            n += match(At(x, y)) ? 1 : 0;
        return n;
    }
};

bool Painted(uint32_t p) { return Picture::Alpha(p) > 0; }
bool Opaque(uint32_t p) { return Picture::Alpha(p) == 0xFF; }
// Colours are premultiplied, so a half-covered white pixel reads near 0x80 in each channel. The
// opacity test keeps such antialiased edges out and the ink bounds on full pixels.
bool White(uint32_t p) { return Opaque(p) && Picture::Red(p) > 200 && Picture::Blue(p) > 200; }
// Without the opacity test every clear pixel, 0 in all channels, would count as dark.
bool Dark(uint32_t p) { return Opaque(p) && Picture::Red(p) < 60 && Picture::Green(p) < 60 && Picture::Blue(p) < 60; }

struct DrawRun {
    std::u16string text;
    int height = 0; // 0: the text's font
    uint8_t style = 0;
};

// A text without page resolution (ratio 1) in DejaVu Sans 50, built run by
// run, drawn into a bitmap of its bound size.
class GPTextDrawTest : public vxtest::TextObjectTest {
protected:
    GPTextDrawTest() : TextObjectTest(50, false) {}

    void SetLines(const std::vector<std::vector<DrawRun>>& lines)
    {
        CVXGPStrLineArray& array = *m_text.GetLines();
        // The first run of the present text is the pattern for the new ones, so the text must hold
        // at least one line with a run. It lives in the array, which is why the new lines are
        // built completely before DeleteAll.
        CVXGPString& model = *array.Get(0)->Get(0);
        std::vector<std::unique_ptr<CVXGPStrLine>> built;
        for (const auto& specs : lines) {
            auto line = std::make_unique<CVXGPStrLine>();
            for (const auto& spec : specs) {
                CVXGPString* run = m_text.CopyRun(model, 0);
                ASSERT_NE(run, nullptr);
                run->m_strText.SetString(spec.text.c_str(), int(spec.text.size()));
                // A style without a height still needs a full font, so the height falls back to
                // 50.
                if (spec.height || spec.style) {
                    CVXLogFont font(u"DejaVu Sans", spec.style, spec.height ? spec.height : 50);
                    m_text.ApplyPart(*run, 1, &font);
                }
                line->Add(run);
            }
            built.push_back(std::move(line));
        }
        array.DeleteAll();
        for (auto& line : built)
            array.Add(line.release());
        m_text.InvalidData();
    }
    // Applies part type (2 border, 5 fill, 6 shadow) to every run.
    void ApplyToRuns(int type, CVXLogObject* object)
    {
        for (CVXGPStrLine* line : *m_text.GetLines())
            for (CVXGPString* run : *line)
                m_text.ApplyPart(*run, type, object);
        m_text.InvalidData();
    }
    CVXGPString& Run(int line, int run) { return *m_text.GetLines()->Get(line)->Get(run); }

    Picture Render()
    {
        const CVXSize bound = m_text.GetBoundSize();
        Picture picture;
        CVXBitmap bitmap;
        // A bitmap that cannot be made leaves a picture of width 0. Two such pictures compare
        // equal, so a comparison proves something only once the width is known to be above 0.
        if (bitmap.Create(ST_SIZE{bound.width, bound.height}, 1) != 1)
            return picture;
        CVXGPDC dc;
        dc.SetBitmap(&bitmap);
        m_text.Draw(&dc, ST_FRECT{});
        dc.SetBitmap(nullptr);
        ST_SIZE size;
        const uint8_t* bytes = bitmap.GetBitDataPtr(size);
        picture.width = size.width;
        picture.height = size.height;
        picture.pixels.resize(size_t(size.width) * size_t(size.height));
        // Takes the rows as packed, width x 4 bytes each, and the bytes of a pixel as one
        // little-endian ARGB word.
        std::memcpy(picture.pixels.data(), bytes, picture.pixels.size() * 4);
        return picture;
    }
    // The box's top left in the bound, as drawing places it.
    ST_POINT BoxOrigin()
    {
        const CVXSize box = m_text.GetTextBox();
        const CVXSize bound = m_text.GetBoundSize();
        // Negative when the box is wider than the bound: 110 in 100 gives -5. That is why pixel
        // lookups clamp it to 0.
        return {(bound.width - box.width) / 2, (bound.height - box.height) / 2};
    }
};

// Units of a run's attribute, given back when the test ends.
struct AttUnits {
    CVXRGPStrAtt* att;
    std::vector<CVXGCUnit*> held;
    // Has to run before att goes: in a loop that rebuilds the lines, the units are released at the
    // end of each pass, while the run that owns the attribute still exists.
    ~AttUnits()
    {
        for (CVXGCUnit* unit : held)
            att->ReleaseGCUnit(unit);
    }
    template <class Unit>
    Unit* Keep(Unit* unit)
    {
        if (unit)
            held.push_back(unit);
        return unit;
    }
};

TEST_F(GPTextDrawTest, ShadowFallsOneTwentyFifthOfTheFontHeightAwayInItsDirection)
{
    SetLines({{{u"A"}}});
    CVXRGPStrAtt& att = *Run(0, 0).m_pAtt;
    struct Case {
        uint8_t type;
        // Types 1 to 9 lie as a 3 x 3 grid read row by row, y growing downwards: 1 is up-left, 5
        // the centre, 9 down-right. The distance is 50 / 25 = 2.
        float dx, dy;
    };
    // Height 50 at ratio 1: d = 2; types past 9 fall down-right.
    const Case cases[] = {{1, -2, -2}, {2, 0, -2}, {3, 2, -2}, {4, -2, 0}, {5, 0, 0},
                          {6, 2, 0},   {7, -2, 2}, {8, 0, 2},  {9, 2, 2},  {10, 2, 2}};
    for (const Case& c : cases) {
        CVXLogShadow shadow(0xFF000000, c.type, 0.1f);
        ASSERT_EQ(att.SetObject(6, &shadow), 1);
        // GetShadowPos moves the given point rather than replacing it: type 3 turns 10, 20 into
        // 12, 18. Type 5 does not move it but still answers 1, as there is a shadow to draw.
        ST_FPOINT pos{10, 20};
        EXPECT_EQ(att.GetShadowPos(pos), 1) << int(c.type);
        EXPECT_FLOAT_EQ(pos.x, 10 + c.dx) << int(c.type);
        EXPECT_FLOAT_EQ(pos.y, 20 + c.dy) << int(c.type);
    }
    // Type 0 is no shadow, and a clear colour shows none.
    CVXLogShadow nones[] = {CVXLogShadow(0xFF000000, 0, 0.1f), CVXLogShadow(0x00000000, 3, 0.1f)};
    for (CVXLogShadow& none : nones) {
        att.SetObject(6, &none);
        ST_FPOINT pos{10, 20};
        EXPECT_EQ(att.GetShadowPos(pos), 0);
        EXPECT_FLOAT_EQ(pos.x, 10);
    }
}

TEST_F(GPTextDrawTest, ShadowUnitsOnlyWhenTheShadowHasSomethingToShadow)
{
    struct Case {
        bool fill, border, shadowOn;
        // A visible fill needs a shadow of the outline and the inside, so pen and brush; a border
        // alone casts just a pen shadow.
        bool pen, brush;
    };
    const Case cases[] = {
        {true, false, true, true, true},
        {false, true, true, true, false},
        {false, false, true, false, false}, // nothing visible
        {true, true, false, false, false},
    };
    // A null flag leaves the part enabled; passing this one switches it off.
    CVXLogObjFlag off; // not enabled
    for (const Case& c : cases) {
        SetLines({{{u"A"}}});
        CVXRGPStrAtt& att = *Run(0, 0).m_pAtt;
        CVXLogSolidBrush fill(0xFFFFFFFF, c.fill ? nullptr : &off);
        CVXLogSolidBorder border(0xFF00FF00, 0.2f, c.border ? nullptr : &off);
        CVXLogShadow shadow(0xFF000000, 3, 0.2f, c.shadowOn ? nullptr : &off);
        att.SetObject(5, &fill);
        att.SetObject(2, &border);
        att.SetObject(6, &shadow);
        AttUnits units{&att, {}};
        CVXGCPen* pen = units.Keep(att.GetShadowGCPen());
        CVXGCBrush* brush = units.Keep(att.GetShadowGCBrush());
        EXPECT_EQ(pen != nullptr, c.pen) << c.fill << c.border << c.shadowOn;
        EXPECT_EQ(brush != nullptr, c.brush) << c.fill << c.border << c.shadowOn;
        if (pen) {
            auto* logical = dynamic_cast<CVXLogSolidPen*>(pen->GetLogObject());
            ASSERT_NE(logical, nullptr);
            // Half the font height times the shadow's share: 0.5 x 50 x 0.2 = 5.
            EXPECT_FLOAT_EQ(logical->GetWidth(), 0.5f * 50 * 0.2f);
            EXPECT_EQ(logical->GetColor(), 0xFF000000u);
        }
    }
}

TEST_F(GPTextDrawTest, ReferenceTitleFillsItsBoxAndPutsEachLineInItsBand)
{
    SetLines({{{u"AB", 0, EVX_FONT_UNDERLINE}}, {{u"CD"}}});
    CVXLogGradientBrush background(0xFF000080, 0xFF0000FF, EVX_GRADIENT_VERTICAL);
    m_text.GetTextAtt()->SetObject(5, &background);
    CVXLogGradientBrush fill(0xFFFF0000, 0xFFFFFF00, EVX_GRADIENT_VERTICAL);
    CVXLogSolidBorder border(0xFF00FF00, 0.1f);
    CVXLogShadow shadow(0xFF000000, 9, 0.05f);
    ApplyToRuns(5, &fill);
    ApplyToRuns(2, &border);
    ApplyToRuns(6, &shadow);

    const Picture picture = Render();
    ASSERT_GT(picture.width, 0);
    const CVXSize box = m_text.GetTextBox();
    const ST_POINT origin = BoxOrigin();
    // The background covers the box (clipped to the bound) and nothing else.
    const ST_RECT painted = picture.Ink(Painted);
    // The box may reach past the bound on the left, so its visible edge is clamped; Ink's bounds
    // are inclusive, hence the - 1 on the far sides.
    EXPECT_EQ(painted.left, std::max(0, origin.x));
    EXPECT_EQ(painted.top, origin.y);
    EXPECT_EQ(painted.right, std::min(picture.width, origin.x + box.width) - 1);
    EXPECT_EQ(painted.bottom, origin.y + box.height - 1);
    // The gradient spans the box: darker at the top, brighter at the bottom.
    EXPECT_LT(Picture::Blue(picture.At(std::max(0, origin.x), origin.y)),
              Picture::Blue(picture.At(std::max(0, origin.x), origin.y + box.height - 1)));

    // Text (red to yellow) lies in each line's band, inset by the margin.
    auto text = [](uint32_t p) { return Opaque(p) && Picture::Red(p) > 150 && Picture::Blue(p) < 100; };
    const float h0 = m_text.GetLineSize(*m_text.GetLines()->Get(0), nullptr).height;
    const float h1 = m_text.GetLineSize(*m_text.GetLines()->Get(1), nullptr).height;
    const int band0 = origin.y + int(h0);
    // The mask takes the fill alone: red and yellow both have full red and no blue, while the
    // green border, black shadow and blue background fail on red.
    const ST_RECT ink0 = picture.Ink(text, origin.y, band0);
    const ST_RECT ink1 = picture.Ink(text, band0, band0 + int(h1));
    ASSERT_GE(ink0.right, ink0.left);
    ASSERT_GE(ink1.right, ink1.left);
    // 14 is the horizontal margin at ratio 1; the tolerance of 4 leaves room for the glyph's own
    // side gap and its border.
    EXPECT_NEAR(ink0.left, origin.x + 14, 4);
    EXPECT_NEAR(ink1.left, origin.x + 14, 4);
    EXPECT_GT(ink1.top, ink0.bottom - 2); // the second line starts below the first

    // The first line is underlined across its run at the band's bottom.
    const float w0 = m_text.GetRunWidth(Run(0, 0));
    // The band's last row: the underline must cover 90 % of the run there, while the plain second
    // line stays under half in its own last row.
    EXPECT_GE(picture.Count(band0 - 1, text), int(w0 * 0.9f));
    EXPECT_LT(picture.Count(band0 + int(h1) - 1, text), int(m_text.GetRunWidth(Run(1, 0)) * 0.5f));
    // The shadow shows below and right of the glyphs.
    const ST_RECT dark = picture.Ink(Dark);
    // Only the shadow is dark: the background's darkest blue is 0x80 = 128, above the limit of 60.
    // Type 9 moves it 2 right and 2 down, so it reaches past the text on those sides.
    ASSERT_GE(dark.right, dark.left);
    EXPECT_GT(dark.right, ink1.right);
    EXPECT_GT(dark.bottom, ink1.bottom);
}

TEST_F(GPTextDrawTest, ShadowIsOffsetByItsTypeUnderTheText)
{
    SetLines({{{u"H"}}});
    // The pen is 0.5 x 50 x 0.02 = 0.5 wide, so it widens the shadow by a quarter pixel per side
    // and the offset of 2 stays measurable.
    CVXLogShadow shadow(0xFF000000, 3, 0.02f); // right and up, a hairline pen
    ApplyToRuns(6, &shadow);
    const Picture picture = Render();
    const ST_RECT white = picture.Ink(White);
    const ST_RECT dark = picture.Ink(Dark);
    ASSERT_GE(white.right, white.left);
    ASSERT_GE(dark.right, dark.left);
    EXPECT_NEAR(dark.right - white.right, 2, 1);
    EXPECT_NEAR(dark.top - white.top, -2, 1);
}

TEST_F(GPTextDrawTest, AlignmentShiftsShortLinesWithinTheSpan)
{
    SetLines({{{u"WWWWW"}}, {{u"W"}}});
    const CVXSize box = m_text.GetTextBox();
    const float span = float(box.width) - 2 * 14.0f;
    // What the short line leaves free between the margins: centring shifts it by half of this,
    // right alignment by all of it.
    const float room = span - m_text.GetLineSize(*m_text.GetLines()->Get(1), nullptr).width;
    const int band = BoxOrigin().y + int(m_text.GetLineSize(*m_text.GetLines()->Get(0), nullptr).height);
    const int left = Render().Ink(White, band).left;
    struct Case {
        EVX_HOR_ALIGN_TYPE align;
        float share;
    };
    for (const Case c : {Case{EVX_HOR_ALIGN_CENTER, 0.5f}, Case{EVX_HOR_ALIGN_RIGHT, 1.0f}}) {
        m_text.SeHorTextAlign(c.align);
        EXPECT_NEAR(Render().Ink(White, band).left - left, room * c.share, 1.5f) << int(c.align);
    }
}

TEST_F(GPTextDrawTest, RunsOfDifferentHeightsShareTheBaseline)
{
    SetLines({{{u"H", 60}, {u"H", 30}}});
    const Picture picture = Render();
    // The column where the second run starts: box edge, margin, then the first run's width.
    const int split = BoxOrigin().x + 14 + int(m_text.GetRunWidth(Run(0, 0)));
    const ST_RECT big = picture.Ink(White, 0, -1, 0, split);
    const ST_RECT small = picture.Ink(White, 0, -1, split);
    ASSERT_GE(big.right, big.left);
    ASSERT_GE(small.right, small.left);
    // An H has no descender, so its lowest ink is the baseline.
    EXPECT_NEAR(big.bottom, small.bottom, 1);
    EXPECT_GT(small.top, big.top + 10);
}

TEST_F(GPTextDrawTest, UnderlineIsAFifteenthOfTheFontsLineHeightAtTheRunsBottom)
{
    SetLines({{{u"ab", 0, EVX_FONT_UNDERLINE}}});
    const Picture picture = Render();
    CVXGPString& run = Run(0, 0);
    const float h = m_text.GetRunHeight(run);
    const float w = m_text.GetRunWidth(run);
    const int bottom = BoxOrigin().y + int(h);
    int rows = 0;
    // Counts full-width rows upwards from the run's bottom and stops at the first short one.
    // Neither a nor b goes below the baseline, so these rows are the underline alone; 2 pixels are
    // allowed for soft ends.
    for (int y = bottom - 1; y >= 0 && picture.Count(y, White) >= int(w) - 2; --y)
        ++rows;
    CVXGCFont* font = run.m_pAtt->GetGCFont();
    ASSERT_NE(font, nullptr);
    const float s = font->GetObject()->GetPixelHeight();
    // GetGCFont takes a hold on the cached font, which must be given back once its height is read.
    run.m_pAtt->ReleaseGCFont(font);
    EXPECT_NEAR(rows, s / 15.0f, 1.0f);
    EXPECT_GE(rows, 1);
}

TEST_F(GPTextDrawTest, EmptyRunsDrawNothingAndDoNotMoveTheNext)
{
    SetLines({{{u"A"}, {u"B"}}});
    const Picture plain = Render();
    SetLines({{{u"A"}, {u""}, {u"B"}}});
    const Picture withEmpty = Render();
    ASSERT_GT(plain.width, 0);
    EXPECT_EQ(plain.pixels, withEmpty.pixels);
}

TEST_F(GPTextDrawTest, ChangedRunsRebuildTheirOutline)
{
    SetLines({{{u"B"}}});
    const Picture fresh = Render();
    SetLines({{{u"O"}}});
    // Draws the O so that the run has an outline to go stale; without SetChanged below it could be
    // drawn again in place of the B.
    Render();
    CVXGPString& run = Run(0, 0);
    run.m_strText.SetString(u"B", 1);
    run.SetChanged();
    m_text.InvalidData();
    EXPECT_EQ(Render().pixels, fresh.pixels);
}

// A run makes its outline at its first draw, whatever its changed bit says:
// runs are made without one, and one not marked changed must not draw empty.
TEST_F(GPTextDrawTest, RunsMakeTheirOutlineAtTheirFirstDraw)
{
    const std::vector<std::vector<DrawRun>> cases[] = {
        {{{u"B"}}},
        {{{u"A"}, {u"B"}}},
        {{{u"A"}}, {{u"CD"}}},
    };
    for (const auto& lines : cases) {
        SetLines(lines);
        const Picture marked = Render();
        ASSERT_GT(marked.width, 0);
        SetLines(lines);
        for (int l = 0; l < m_text.GetGPLineCount(); ++l)
            for (CVXGPString* run : *m_text.GetLines()->Get(l)) {
                EXPECT_EQ(run->m_pPath, nullptr);
                // Clears the mark while there is still no outline: the draw has to go by the
                // missing path, not by the bit.
                run->ClearChanged();
            }
        const Picture unmarked = Render();
        EXPECT_EQ(unmarked.pixels, marked.pixels) << lines.size() << " lines";
        EXPECT_NE(Run(0, 0).m_pPath, nullptr);
    }
}

// What a run keeps from its last draw (its outline and its text's measure)
// goes when its text, face, size, style or page changes: the change made to
// a drawn text draws the bytes, in the box, of a text made changed and drawn
// once. The second run changes: its measure makes the box.
TEST_F(GPTextDrawTest, ARunChangedAfterADrawDrawsAsOneMadeChanged)
{
    const auto font = [](CVXGPText& text, CVXGPString& run, const char16_t* face, uint8_t style, int height) {
        CVXLogFont changed(face, style, height);
        // ApplyPart itself has to mark the run as changed, while text written directly into a run
        // needs SetChanged from the caller.
        text.ApplyPart(run, 1, &changed);
    };
    const auto retext = [](CVXGPString& run, const std::u16string& to) {
        run.m_strText.SetString(to.c_str(), int(to.size()));
        run.SetChanged();
    };
    struct Case {
        const char* name;
        std::function<void(CVXGPText&, CVXGPString&)> change;
    };
    // The text of equal length is there because a check on length alone would miss it. The page
    // case takes the ratio from 1 to 540 / 1080 x 0.7 = 0.35.
    const Case cases[] = {
        {"a character typed", [&](CVXGPText&, CVXGPString& run) { retext(run, u"tles"); }},
        {"a character taken out", [&](CVXGPText&, CVXGPString& run) { retext(run, u"te"); }},
        {"as long, other characters", [&](CVXGPText&, CVXGPString& run) { retext(run, u"tWe"); }},
        {"face", [&](CVXGPText& text, CVXGPString& run) { font(text, run, u"DejaVu Serif", 0, 50); }},
        {"size", [&](CVXGPText& text, CVXGPString& run) { font(text, run, u"DejaVu Sans", 0, 64); }},
        {"bold", [&](CVXGPText& text, CVXGPString& run) { font(text, run, u"DejaVu Sans", EVX_FONT_BOLD, 50); }},
        {"italic", [&](CVXGPText& text, CVXGPString& run) { font(text, run, u"DejaVu Sans", EVX_FONT_ITALIC, 50); }},
        {"page", [](CVXGPText& text, CVXGPString&) { text.SetPageRes(ST_SIZE{960, 540}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page case leaves a page behind, so each half starts by going back to ratio 1.
        m_text.SetPageRes(ST_SIZE{0, 0});
        SetLines({{{u"Ti"}, {u"tle"}}});
        // First the change is made before any draw, which gives the expected picture; the second
        // half makes it after a draw, when outline and measure are already kept.
        c.change(m_text, Run(0, 1));
        m_text.InvalidData();
        const Picture made = Render();
        const CVXSize madeBox = m_text.GetTextBox();
        ASSERT_GT(made.width, 0);

        m_text.SetPageRes(ST_SIZE{0, 0});
        SetLines({{{u"Ti"}, {u"tle"}}});
        const Picture before = Render();
        c.change(m_text, Run(0, 1));
        m_text.InvalidData();
        const Picture after = Render();
        EXPECT_NE(after.pixels, before.pixels);
        EXPECT_EQ(m_text.GetTextBox().width, madeBox.width);
        EXPECT_EQ(m_text.GetTextBox().height, madeBox.height);
        EXPECT_EQ(after.width, made.width);
        EXPECT_EQ(after.height, made.height);
        if (after.width == made.width && after.height == made.height)
            EXPECT_EQ(after.pixels, made.pixels);
    }
    m_text.SetPageRes(ST_SIZE{0, 0});
}

TEST_F(GPTextDrawTest, NoBackgroundAndNoDeviceContext)
{
    SetLines({{{u"A"}}});
    m_text.Draw(nullptr, ST_FRECT{}); // answers nothing, paints nothing
    const Picture picture = Render();
    const ST_POINT origin = BoxOrigin();
    EXPECT_EQ(picture.At(std::max(0, origin.x), origin.y), 0u); // only the runs are painted
    EXPECT_GE(picture.Ink(White).right, 0);
    EXPECT_EQ(m_text.IsInvalidData(), 0);
}

} // namespace
