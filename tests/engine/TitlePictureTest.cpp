// Titles through the engine: the text unit's own picture (drawn by the raster
// module, handed to the GL text filter beside the frame) comes out upright,
// at the size it was drawn and where the unit placed it, in a frame at the
// export's size and at the player's, and in an exported file over the clip
// below. The GL chain's coordinates run up the picture while the picture's
// rows and the unit's positions run down it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "EffectTestMedia.h"
#include "EffectTestSupport.h"
#include "ExportTestSupport.h"
#include "GPTestDoubles.h"
#include "GuiApp.h"
#include "TempDir.h"
#include "VXFrame.h"
#include "VXIFObjUnit.h"
#include "VXIFObject.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogImg.h"
#include "VXLogShadow.h"
#include "VXMotionData.h"
#include "VXMIDefs.h"

#include <QImage>
#include <QString>

namespace vxtest {
namespace {

// The unit's picture as the raster module drew it: premultiplied BGRA rows,
// top row first, and its top-left corner in output fractions.
struct UnitPicture {
    Picture bgra;
    int width = 0;
    int height = 0;
    double x = 0.0;
    double y = 0.0;
};

// How far a picture is from the unit picture placed at its position: the
// sum of the differences of its coverage (alpha, or with an opaque
// background the distance from the background's colour towards the unit's,
// in the channel where the two differ most) inside the unit picture's box,
// over the sum of the unit picture's alpha (its ink). Upside down, stretched,
// in blocks or elsewhere it is near 1 or above.
double Misplaced(const Picture& rgba, int width, int height, const UnitPicture& unit, const uint8_t* background)
{
    const int left = int(std::lround(unit.x * width));
    const int top = int(std::lround(unit.y * height));
    double ink = 0.0;
    double wrong = 0.0;
    for (int v = 0; v < unit.height; ++v) {
        for (int u = 0; u < unit.width; ++u) {
            const uint8_t* bgra = &unit.bgra[(size_t(v) * unit.width + u) * 4];
            ink += bgra[3];
            const int x = left + u;
            const int y = top + v;
            if (x < 0 || y < 0 || x >= width || y >= height)
                continue;
            const uint8_t* got = &rgba[(size_t(y) * width + x) * 4];
            double coverage = got[3];
            if (background) {
                // The unit's colour is white: the channel furthest from it.
                int c = 0;
                for (int k = 1; k < 3; ++k)
                    c = background[k] < background[c] ? k : c;
                coverage = 255.0 * (got[c] - background[c]) / (255.0 - background[c]);
            }
            wrong += std::abs(coverage - bgra[3]);
        }
    }
    return ink > 0.0 ? wrong / ink : 1e9;
}

// The largest difference of colour between a picture and the unit picture
// placed at its position, where the unit picture covers fully.
int ColourWhereCovered(const Picture& rgba, int width, int height, const UnitPicture& unit)
{
    const int left = int(std::lround(unit.x * width));
    const int top = int(std::lround(unit.y * height));
    int largest = 0;
    for (int v = 0; v < unit.height; ++v)
        for (int u = 0; u < unit.width; ++u) {
            const uint8_t* bgra = &unit.bgra[(size_t(v) * unit.width + u) * 4];
            const int x = left + u;
            const int y = top + v;
            if (bgra[3] < 255 || x < 0 || y < 0 || x >= width || y >= height)
                continue;
            const uint8_t* got = &rgba[(size_t(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c)
                largest = std::max(largest, std::abs(int(got[c]) - int(bgra[2 - c])));
        }
    return largest;
}

// The alpha of an RGBA picture outside the unit picture's box, over that
// picture's ink: a title drawn more than once or stretched leaves some.
double InkOutside(const Picture& rgba, int width, int height, const UnitPicture& unit)
{
    const int left = int(std::lround(unit.x * width));
    const int top = int(std::lround(unit.y * height));
    double ink = 0.0;
    for (size_t i = 3; i < unit.bgra.size(); i += 4)
        ink += unit.bgra[i];
    double outside = 0.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x < left - 1 || y < top - 1 || x > left + unit.width || y > top + unit.height)
                outside += rgba[(size_t(y) * width + x) * 4 + 3];
    return ink > 0.0 ? outside / ink : 1e9;
}

class TitlePictureTest : public EffectEngineTest {
protected:
    static void SetUpTestSuite()
    {
        // The text layout measures with Qt's fonts.
        EnsureGuiApp();
        EffectEngineTest::SetUpTestSuite();
    }

    // A title clip reading "Title" in white at the grid cell posType (1-9,
    // rows from the top) in a font every test machine has.
    Handle Title(int posType)
    {
        Handle clip(m_if->CreateUnitClip(EVX_OBJ_TEXT, 0, nullptr, 0, -1));
        CVXIFObjUnit* unit = clip ? m_if->GetClipObjUnit(clip.get(), 0, 0) : nullptr;
        auto* text = unit ? dynamic_cast<CVXIFGPTextUnitFeature*>(unit->m_pFeature) : nullptr;
        EXPECT_NE(text, nullptr);
        if (!text)
            return Handle();
        EXPECT_EQ(text->InputString(u"Title", -1), 5);
        const CVXIdxRange all{0, 5};
        text->SetCurSel(&all);
        CVXLogFont font(u"DejaVu Sans", 0, 120);
        text->SetCurCUnitObject(EVX_GPOBJ_CUNIT_FONT, &font);
        CVXLogSolidBrush white(0xFFFFFFFF);
        text->SetCurCUnitObject(EVX_GPOBJ_CUNIT_BRUSH, &white);
        EXPECT_EQ(unit->SetValue(504, &posType, 0), 1);
        unit->UpdateData();
        m_if->ReleaseObjUnit(&unit);
        return clip;
    }

    // The clip's frame at position rendered by the engine at the preview
    // profile's size (RGBA, straight alpha) and the unit's own picture of it.
    static Picture Render(CVXInterface* engine, const Handle& clip, int position, UnitPicture& unit)
    {
        Handle frame(engine->GetClipFrame(clip.get(), position));
        SVX_IMGDATA image;
        if (!frame || !engine->RenderFrameImage(frame.get(), 0, EVX_FRAME_FORMAT_RGBA, &image) || !image.pixels)
            return {};
        mlt_frame handle = static_cast<CVXFrame*>(frame.get()->GetObject(EVX_IFOBJ_FRAME))->GetFrameHandle();
        mlt_properties properties = MLT_FRAME_PROPERTIES(handle);
        int bytes = 0;
        const auto* drawn = static_cast<const uint8_t*>(mlt_properties_get_data(properties, "DREND.TextImg", &bytes));
        unit.width = mlt_properties_get_int(properties, "DREND.TextImg.cx");
        unit.height = mlt_properties_get_int(properties, "DREND.TextImg.cy");
        unit.x = mlt_properties_get_double(properties, "pos_x");
        unit.y = mlt_properties_get_double(properties, "pos_y");
        if (drawn && bytes >= unit.width * unit.height * 4)
            unit.bgra.assign(drawn, drawn + size_t(unit.width) * unit.height * 4);
        const int width = std::abs(image.width);
        const int height = std::abs(image.height);
        return Picture(image.pixels, image.pixels + size_t(width) * height * 4);
    }

    // The title on V2 over a clip of a solid colour on V1, both to just
    // past kSteady; the tracks go after the test.
    void OverClip(const std::string& colour, const Handle& title)
    {
        m_lower = VideoTrack();
        m_upper = VideoTrack();
        m_clip = Handle(m_if->CreateClip(EffectMedia::Solid(colour).c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
        ASSERT_TRUE(m_clip);
        ASSERT_TRUE(title);
        ASSERT_GE(m_if->InsertClip(m_lower.get(), m_clip.get(), 0, kSteady + 4, -1), 0);
        ASSERT_GE(m_if->InsertClip(m_upper.get(), title.get(), 0, kSteady + 4, -1), 0);
    }
    // The timeline exported (H.264) at width x height to a file named name,
    // and the file's frame at kSteady (RGBA); empty when the export did not
    // end.
    Picture Exported(const std::string& name, int width, int height)
    {
        const std::string file = m_exports.File(name);
        m_if->PreviewTimeline(0);
        SetSmallVideoExport(1, width, height);
        m_if->StartExport(file.c_str());
        const bool ended = WaitForExportEnd(std::chrono::seconds(600));
        EXPECT_TRUE(ended) << "the export of " << name;
        m_if->StopExport();
        return ended ? ExportedPicture(file, kSteady, width, height) : Picture();
    }
    void TearDown() override
    {
        while (Tractor() && Tractor()->GetCount() > 1)
            m_if->RemoveTrack(0);
        EffectEngineTest::TearDown();
    }

    // Past the title's one-second fade in and before its fade out.
    static constexpr int kSteady = 30;
    Handle m_lower, m_upper, m_clip;
};

// Upright, unscaled and where the unit put it, at the export's full size and
// at the player's preview size (576 x 324, a title a third as big): upside down,
// stretched over the frame or in blocks it differs by most of its ink.
TEST_F(TitlePictureTest, ATitleIsTheUnitsOwnPictureInPlace)
{
    struct Case {
        int width, height;
        int posType;
        bool right, bottom; // the grid cell's side
    };
    const Case cases[] = {
        {1920, 1080, 3, true, false}, // top right
        {1920, 1080, 7, false, true}, // bottom left
        {576, 324, 3, true, false},
        {576, 324, 7, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", cell " + std::to_string(c.posType));
        PreviewSize size(c.width, c.height);
        Handle title = Title(c.posType);
        ASSERT_TRUE(title);
        UnitPicture unit;
        const Picture picture = Render(m_if, title, kSteady, unit);
        ASSERT_EQ(picture.size(), size_t(c.width) * c.height * 4);
        ASSERT_FALSE(unit.bgra.empty());
        // The unit laid the title out for this output (its page is 1920 x
        // 1080 fitted into it) in the cell it was given.
        EXPECT_GT(unit.height, c.height / 20);
        EXPECT_LT(unit.height, c.height / 3);
        const double centreX = unit.x + unit.width / 2.0 / c.width;
        const double centreY = unit.y + unit.height / 2.0 / c.height;
        EXPECT_EQ(centreX > 0.5, c.right) << centreX;
        EXPECT_EQ(centreY > 0.5, c.bottom) << centreY;
        // Sampled at its own texels: its coverage within 1 % of its ink
        // (one level of rounding), its colour within two levels where it
        // covers fully, nothing drawn outside its box.
        EXPECT_LT(Misplaced(picture, c.width, c.height, unit, nullptr), 0.01);
        EXPECT_LE(ColourWhereCovered(picture, c.width, c.height, unit), 2);
        EXPECT_LT(InkOutside(picture, c.width, c.height, unit), 0.01);
    }
}

// A content tile's picture of a title (the clip's thumbnail, drawn at the
// thumbnail's own 160 x 90 on the thumbnail producer) is the unit's own
// picture in place as well, as a frame at that size shows it.
TEST_F(TitlePictureTest, ATitlesTileIsTheUnitsOwnPictureInPlace)
{
    constexpr int kWidth = 160;
    constexpr int kHeight = 90;
    PreviewSize size(kWidth, kHeight);
    Handle title = Title(3);
    ASSERT_TRUE(title);
    UnitPicture unit;
    ASSERT_FALSE(Render(m_if, title, kSteady, unit).empty());
    ASSERT_FALSE(unit.bgra.empty());
    SVX_IMGDATA image;
    Handle tile(m_if->RenderFrameImage(title.get(), kSteady, EVX_FRAME_FORMAT_RGBA, &image));
    ASSERT_TRUE(tile);
    ASSERT_EQ(std::abs(image.width), kWidth);
    ASSERT_EQ(std::abs(image.height), kHeight);
    const Picture picture(image.pixels, image.pixels + size_t(kWidth) * kHeight * 4);
    EXPECT_LT(Misplaced(picture, kWidth, kHeight, unit, nullptr), 0.01);
    EXPECT_LE(ColourWhereCovered(picture, kWidth, kHeight, unit), 2);
    EXPECT_LT(InkOutside(picture, kWidth, kHeight, unit), 0.01);
}

// A picture unit (a sticker or an image, drawn by the picture motion filter of
// the same family) is its own picture too: upright, in its own colours, at
// its scale, where its motion record places it.
TEST_F(TitlePictureTest, APictureUnitIsItsOwnPictureInPlace)
{
    constexpr int kWidth = 576;
    constexpr int kHeight = 324;
    PreviewSize size(kWidth, kHeight);
    TempDir dir;
    // Red over blue: upside down the two trade places, with red and blue
    // swapped too.
    QImage source(120, 80, QImage::Format_ARGB32);
    source.fill(Qt::blue);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x)
            source.setPixel(x, y, qRgb(255, 0, 0));
    const std::string path = dir.File("sticker.png");
    ASSERT_TRUE(source.save(QString::fromStdString(path)));
    Handle clip(m_if->CreateUnitClip(EVX_OBJ_IMAGE, 0, nullptr, 0, -1));
    CVXIFObjUnit* unit = clip ? m_if->GetClipObjUnit(clip.get(), 0, 0) : nullptr;
    auto* feature = unit ? dynamic_cast<CVXIFGPObjUnitFeature*>(unit->m_pFeature) : nullptr;
    ASSERT_NE(feature, nullptr);
    gptest::FakeImgPicker picker;
    picker.image = std::make_unique<CVXLogImg>(QString::fromStdString(path).toStdU16String().c_str(), 0);
    picker.offset = {0.45f, 0.4f};
    picker.scale = {0.5f, 0.5f};
    feature->Load(&picker);
    unit->UpdateData();
    m_if->ReleaseObjUnit(&unit);

    Handle frame(m_if->GetClipFrame(clip.get(), kSteady));
    SVX_IMGDATA image;
    ASSERT_TRUE(frame);
    ASSERT_TRUE(m_if->RenderFrameImage(frame.get(), 0, EVX_FRAME_FORMAT_RGBA, &image));
    ASSERT_EQ(std::abs(image.width), kWidth);
    ASSERT_EQ(std::abs(image.height), kHeight);
    const Picture picture(image.pixels, image.pixels + size_t(kWidth) * kHeight * 4);
    mlt_frame handle = static_cast<CVXFrame*>(frame.get()->GetObject(EVX_IFOBJ_FRAME))->GetFrameHandle();
    mlt_properties properties = MLT_FRAME_PROPERTIES(handle);
    mlt_producer producer = mlt_frame_get_original_producer(handle);
    const auto* motion = producer ? static_cast<const CVXMotionData*>(mlt_properties_get_data(
                                        MLT_PRODUCER_PROPERTIES(producer), "motion.data", nullptr))
                                  : nullptr;
    ASSERT_NE(motion, nullptr);
    ASSERT_NE(mlt_properties_get_data(properties, "TEXImg.Data", nullptr), nullptr);
    // The drawing (opaque) at the record's position and scale.
    const ST_FSIZE* scale = motion->GetScale();
    UnitPicture placed;
    placed.width = int(std::lround(mlt_properties_get_int(properties, "TEXImg.cx") * scale->width));
    placed.height = int(std::lround(mlt_properties_get_int(properties, "TEXImg.cy") * scale->height));
    placed.x = motion->GetPosition().x;
    placed.y = motion->GetPosition().y;
    EXPECT_NEAR(placed.x, 0.45, 1e-6);
    EXPECT_NEAR(placed.y, 0.4, 1e-6);
    placed.bgra.assign(size_t(placed.width) * placed.height * 4, 255);
    EXPECT_LT(Misplaced(picture, kWidth, kHeight, placed, nullptr), 0.02);
    EXPECT_LT(InkOutside(picture, kWidth, kHeight, placed), 0.02);
    // Red in the box's upper quarter, blue in its lower one.
    const int left = int(std::lround(placed.x * kWidth));
    const int top = int(std::lround(placed.y * kHeight));
    for (const auto& [from, red] : {std::pair{top + 2, true}, std::pair{top + placed.height * 3 / 4, false}}) {
        Picture band;
        for (int y = from; y < from + placed.height / 4 - 2; ++y) {
            const auto row = picture.begin() + (size_t(y) * kWidth + left + 2) * 4;
            band.insert(band.end(), row, row + size_t(placed.width - 4) * 4);
        }
        const auto colour = MeanColour(band);
        EXPECT_NEAR(colour[0], red ? 255.0 : 0.0, 3.0) << (red ? "upper" : "lower");
        EXPECT_NEAR(colour[2], red ? 0.0 : 255.0, 3.0) << (red ? "upper" : "lower");
    }
}

// Where the ink of a picture lies and which way it runs: its centre and the
// angle of its long axis (degrees, clockwise as the rows run down) from the
// second moments of its coverage (stride 4, coverage at channel).
struct InkAxis {
    double x = 0.0, y = 0.0, degrees = 0.0, ink = 0.0;
};

InkAxis AxisOf(const uint8_t* pixels, int width, int height, int channel)
{
    InkAxis a;
    double sx = 0.0, sy = 0.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double w = pixels[(size_t(y) * width + x) * 4 + channel];
            a.ink += w;
            sx += w * x;
            sy += w * y;
        }
    if (a.ink <= 0.0)
        return a;
    a.x = sx / a.ink;
    a.y = sy / a.ink;
    double xx = 0.0, yy = 0.0, xy = 0.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double w = pixels[(size_t(y) * width + x) * 4 + channel];
            xx += w * (x - a.x) * (x - a.x);
            yy += w * (y - a.y) * (y - a.y);
            xy += w * (x - a.x) * (y - a.y);
        }
    a.degrees = 0.5 * std::atan2(2.0 * xy, xx - yy) * 180.0 / M_PI;
    return a;
}

// A title turned by its rotation (502, degrees clockwise, as its frame on the
// player turns it) is drawn turned by that much about its own middle, at rest
// and while its pane edits it (it was drawn upright whatever its angle).
TEST_F(TitlePictureTest, ATurnedTitleIsDrawnTurnedAboutItsMiddle)
{
    constexpr int kWidth = 576;
    constexpr int kHeight = 324;
    PreviewSize size(kWidth, kHeight);
    struct Case {
        int32_t degrees;
        int32_t editMode;
    };
    for (const Case c : {Case{0, 0}, Case{30, 0}, Case{-40, 0}, Case{30, 1}}) {
        SCOPED_TRACE(std::to_string(c.degrees) + " degrees, edit mode " + std::to_string(c.editMode));
        Handle title = Title(5);
        ASSERT_TRUE(title);
        CVXIFObjUnit* unit = m_if->GetClipObjUnit(title.get(), 0, 0);
        ASSERT_NE(unit, nullptr);
        const int32_t turn = c.degrees < 0 ? c.degrees + 360 : c.degrees;
        EXPECT_EQ(unit->SetValue(502, &turn, 0), 1);
        EXPECT_EQ(unit->SetValue(513, &c.editMode, 0), 1);
        unit->UpdateData();
        m_if->ReleaseObjUnit(&unit);
        UnitPicture drawn;
        const Picture picture = Render(m_if, title, kSteady, drawn);
        ASSERT_EQ(picture.size(), size_t(kWidth) * kHeight * 4);
        ASSERT_FALSE(drawn.bgra.empty());
        const InkAxis upright = AxisOf(drawn.bgra.data(), drawn.width, drawn.height, 3);
        const InkAxis shown = AxisOf(picture.data(), kWidth, kHeight, 3);
        ASSERT_GT(shown.ink, upright.ink * 0.9) << "the title is drawn whole";
        EXPECT_NEAR(shown.degrees - upright.degrees, c.degrees, 3.0);
        // The ink's centre turned about the box's middle.
        const double r = c.degrees * M_PI / 180.0;
        const double dx = upright.x - drawn.width / 2.0, dy = upright.y - drawn.height / 2.0;
        const double middleX = drawn.x * kWidth + drawn.width / 2.0, middleY = drawn.y * kHeight + drawn.height / 2.0;
        EXPECT_NEAR(shown.x, middleX + std::cos(r) * dx - std::sin(r) * dy, 2.0) << "turned about its middle";
        EXPECT_NEAR(shown.y, middleY + std::sin(r) * dx + std::cos(r) * dy, 2.0) << "turned about its middle";
    }
}

// The text filter draws a title only inside its turned box, as its frame is
// the raster module's transparent blank: the picture is byte for byte the
// one drawn over the whole frame (VXGLVF_WHOLE_PHASES), upright and turned,
// in edit mode and at rest between its fades, in the middle and against the
// frame's edges, at the player's size and the export's. Each draw is of a
// title of its own: a phase keeps its picture while nothing changes.
TEST_F(TitlePictureTest, ATitleDrawnInItsBoxIsThePictureDrawnWhole)
{
    struct Case {
        int width, height, posType;
        int32_t degrees, editMode;
    };
    const Case cases[] = {
        {576, 324, 5, 0, 1},   {576, 324, 3, 30, 0},   {576, 324, 7, -40, 1},
        {576, 324, 9, 90, 0},  {1920, 1080, 1, 0, 0},  {1920, 1080, 5, 75, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", cell " +
                     std::to_string(c.posType) + ", " + std::to_string(c.degrees) + " degrees, edit mode " +
                     std::to_string(c.editMode));
        PreviewSize size(c.width, c.height);
        auto draw = [&](bool whole) {
            Handle title = Title(c.posType);
            if (!title)
                return Picture();
            CVXIFObjUnit* unit = m_if->GetClipObjUnit(title.get(), 0, 0);
            EXPECT_NE(unit, nullptr);
            if (!unit)
                return Picture();
            const int32_t turn = c.degrees < 0 ? c.degrees + 360 : c.degrees;
            EXPECT_EQ(unit->SetValue(502, &turn, 0), 1);
            EXPECT_EQ(unit->SetValue(513, &c.editMode, 0), 1);
            unit->UpdateData();
            m_if->ReleaseObjUnit(&unit);
            if (whole)
                setenv("VXGLVF_WHOLE_PHASES", "1", 1);
            UnitPicture drawn;
            Picture picture = Render(m_if, title, kSteady, drawn);
            unsetenv("VXGLVF_WHOLE_PHASES");
            return picture;
        };
        const Picture whole = draw(true);
        const Picture boxed = draw(false);
        ASSERT_EQ(whole.size(), size_t(c.width) * c.height * 4);
        ASSERT_EQ(boxed.size(), whole.size());
        size_t inked = 0;
        for (size_t i = 3; i < whole.size(); i += 4)
            inked += whole[i] != 0 ? 1 : 0;
        EXPECT_GT(inked, size_t(c.width) * c.height / 1000) << "the title is drawn";
        const auto differs = std::mismatch(whole.begin(), whole.end(), boxed.begin());
        if (differs.first != whole.end()) {
            const size_t pixel = size_t(differs.first - whole.begin()) / 4;
            ADD_FAILURE() << "first differing pixel at " << pixel % size_t(c.width) << "," << pixel / size_t(c.width);
        }
    }
}

// A title changed between two frames of the same chain (a character typed,
// at its end or, twice with a frame between, at its start; the text cut
// short; the title moved to another cell, turned) is drawn again into the
// picture the chain left only where the title was or is, and the title's
// own picture into its last texture cleared only in its old and new boxes:
// each frame is byte for byte the one drawn whole (VXGLVF_WHOLE_PHASES),
// also by a title given the same changes and drawn once, at the player's
// size and the export's, and differs from the frame before it.
TEST_F(TitlePictureTest, ATitleChangedIsDrawnAgainOnlyWhereItChangedAsTheWholeDraw)
{
    struct Change {
        const char* name;
        // A text typed over the selection, or else apply.
        CVXIdxRange selection;
        const VXWChar* typed;
        void (*apply)(CVXIFObjUnit* unit);
        int steps = 1; // each drawn
    };
    const Change changes[] = {
        {"typed", {5, 5}, u"s", nullptr},
        {"typed twice at the start", {0, 0}, u"W", nullptr, 2},
        {"cut short", {0, 5}, u"Ti", nullptr},
        {"moved", {}, nullptr, [](CVXIFObjUnit* unit) {
             const int cell = 9;
             EXPECT_EQ(unit->SetValue(504, &cell, 0), 1);
         }},
        {"turned", {}, nullptr, [](CVXIFObjUnit* unit) {
             const int32_t turn = 30;
             EXPECT_EQ(unit->SetValue(502, &turn, 0), 1);
         }},
    };
    const struct {
        int width, height;
    } sizes[] = {{576, 324}, {1920, 1080}};
    for (const auto& size : sizes) {
        PreviewSize preview(size.width, size.height);
        for (const Change& change : changes) {
            SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) + ", " + change.name);
            const auto applyTo = [this, &change](const Handle& title) {
                CVXIFObjUnit* unit = m_if->GetClipObjUnit(title.get(), 0, 0);
                ASSERT_NE(unit, nullptr);
                if (change.typed) {
                    auto* text = dynamic_cast<CVXIFGPTextUnitFeature*>(unit->m_pFeature);
                    ASSERT_NE(text, nullptr);
                    text->SetCurSel(&change.selection);
                    const int length = int(std::char_traits<VXWChar>::length(change.typed));
                    EXPECT_EQ(text->InputString(change.typed, -1), length);
                } else {
                    change.apply(unit);
                }
                unit->UpdateData();
                m_if->ReleaseObjUnit(&unit);
            };
            Handle title = Title(5);
            ASSERT_TRUE(title);
            UnitPicture drawn;
            const Picture before = Render(m_if, title, kSteady, drawn);
            Picture part;
            for (int step = 0; step < change.steps; ++step) {
                ASSERT_NO_FATAL_FAILURE(applyTo(title));
                part = Render(m_if, title, kSteady, drawn);
            }
            Handle fresh = Title(5);
            ASSERT_TRUE(fresh);
            for (int step = 0; step < change.steps; ++step)
                ASSERT_NO_FATAL_FAILURE(applyTo(fresh));
            setenv("VXGLVF_WHOLE_PHASES", "1", 1);
            const Picture whole = Render(m_if, title, kSteady, drawn);
            const Picture drawnOnce = Render(m_if, fresh, kSteady, drawn);
            unsetenv("VXGLVF_WHOLE_PHASES");
            ASSERT_EQ(whole.size(), size_t(size.width) * size.height * 4);
            ASSERT_EQ(part.size(), whole.size());
            ASSERT_EQ(before.size(), whole.size());
            EXPECT_NE(before, whole) << "the change shows";
            for (const Picture* reference : {&whole, &drawnOnce}) {
                ASSERT_EQ(reference->size(), part.size());
                const auto differs = std::mismatch(reference->begin(), reference->end(), part.begin());
                if (differs.first != reference->end()) {
                    const size_t pixel = size_t(differs.first - reference->begin()) / 4;
                    ADD_FAILURE() << (reference == &whole ? "against the whole draw" : "against a title drawn once")
                                  << ": first differing pixel at " << pixel % size_t(size.width) << ","
                                  << pixel / size_t(size.width);
                }
            }
        }
    }
}

// The title on V2 over a clip on V1 in an exported file: the file's frame is
// the clip's colour with the unit's picture over it in place, within what
// H.264 at constant quality 30 changes.
TEST_F(TitlePictureTest, AnExportedTitleIsTheUnitsPictureOverTheClip)
{
    constexpr int kWidth = 640;
    constexpr int kHeight = 360;
    PreviewSize size(kWidth, kHeight);
    Handle title = Title(3);
    ASSERT_NO_FATAL_FAILURE(OverClip("navy", title));
    UnitPicture unit;
    ASSERT_FALSE(Render(m_if, title, kSteady, unit).empty());
    ASSERT_FALSE(unit.bgra.empty());

    const Picture exported = Exported("title.mp4", kWidth, kHeight);
    ASSERT_EQ(exported.size(), size_t(kWidth) * kHeight * 4);
    const uint8_t navy[3] = {0, 0, 128};
    // Within a fifth of its ink: the encoder blurs the glyphs' edges and
    // moves the flat colour by a few levels.
    EXPECT_LT(Misplaced(exported, kWidth, kHeight, unit, navy), 0.2);
}

// A title turned by 30 degrees with a black shadow to its lower right, on V2
// over a grey clip, in an exported file: the text is turned as on the player
// and the shadow falls to the text's lower right, turned with it.
TEST_F(TitlePictureTest, AnExportedTitleIsTurnedAndCastsItsShadow)
{
    constexpr int kWidth = 640;
    constexpr int kHeight = 360;
    PreviewSize size(kWidth, kHeight);
    Handle title = Title(5);
    ASSERT_TRUE(title);
    {
        CVXIFObjUnit* unit = m_if->GetClipObjUnit(title.get(), 0, 0);
        auto* text = unit ? dynamic_cast<CVXIFGPTextUnitFeature*>(unit->m_pFeature) : nullptr;
        ASSERT_NE(text, nullptr);
        const CVXIdxRange all{0, 5};
        text->SetCurSel(&all);
        CVXLogShadow shadow(0xFF000000, 9, 0.15f);
        text->SetCurCUnitObject(EVX_GPOBJ_CUNIT_SHADOW, &shadow);
        const int32_t turn = 30;
        EXPECT_EQ(unit->SetValue(502, &turn, 0), 1);
        unit->UpdateData();
        m_if->ReleaseObjUnit(&unit);
    }
    ASSERT_NO_FATAL_FAILURE(OverClip("gray", title));
    // The text's own upright picture: its white letters' axis.
    UnitPicture unit;
    ASSERT_FALSE(Render(m_if, title, kSteady, unit).empty());
    ASSERT_FALSE(unit.bgra.empty());
    Picture letters(unit.bgra.size(), 0);
    for (size_t i = 0; i < unit.bgra.size(); i += 4)
        letters[i] = uint8_t(unit.bgra[i] > 200 && unit.bgra[i + 1] > 200 && unit.bgra[i + 2] > 200 ? 255 : 0);
    const InkAxis upright = AxisOf(letters.data(), unit.width, unit.height, 0);
    const Picture exported = Exported("title-turned.mp4", kWidth, kHeight);
    ASSERT_EQ(exported.size(), size_t(kWidth) * kHeight * 4);
    // The white text and the black shadow against the grey, as coverage.
    Picture white(exported.size(), 0), black(exported.size(), 0);
    for (size_t i = 0; i < exported.size(); i += 4) {
        const int level = (exported[i] + exported[i + 1] + exported[i + 2]) / 3;
        white[i] = uint8_t(level > 200 ? 255 : 0);
        black[i] = uint8_t(level < 50 ? 255 : 0);
    }
    const InkAxis text = AxisOf(white.data(), kWidth, kHeight, 0);
    const InkAxis shadow = AxisOf(black.data(), kWidth, kHeight, 0);
    ASSERT_GT(text.ink, 0.0) << "no title in the export";
    EXPECT_NEAR(text.degrees - upright.degrees, 30.0, 4.0) << "turned";
    EXPECT_GT(shadow.ink, text.ink * 0.2) << "the shadow shows";
    // The shadow's lower right (45 degrees down the picture) turned with the
    // text: about 75 degrees.
    const double towards = std::atan2(shadow.y - text.y, shadow.x - text.x) * 180.0 / M_PI;
    EXPECT_NEAR(towards, 75.0, 35.0) << "the shadow lies below and right of the text";
}

// A title the player showed at its small preview size, exported at a larger
// size: the export lays it out for its own picture, as large in proportion
// as the player drew it (drawn at the preview's pixel size it came out a
// third as big).
TEST_F(TitlePictureTest, ATitleShownSmallIsExportedAtTheExportsSize)
{
    constexpr int kSmallW = 320, kSmallH = 180, kWidth = 960, kHeight = 540;
    Handle title = Title(5);
    ASSERT_NO_FATAL_FAILURE(OverClip("navy", title));
    UnitPicture unit;
    Picture shown;
    {
        PreviewSize size(kSmallW, kSmallH);
        shown = Render(m_if, title, kSteady, unit);
    }
    ASSERT_EQ(shown.size(), size_t(kSmallW) * kSmallH * 4);
    const Picture exported = Exported("title-large.mp4", kWidth, kHeight);
    ASSERT_EQ(exported.size(), size_t(kWidth) * kHeight * 4);
    // The share of the picture's rows that hold the white text's ink.
    const auto inkRows = [](const Picture& rgba, int width, int height) {
        int top = height, bottom = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
                if (p[0] > 160 && p[1] > 160 && p[2] > 160) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        return bottom >= top ? double(bottom - top + 1) / height : 0.0;
    };
    const double inPlayer = inkRows(shown, kSmallW, kSmallH);
    const double inExport = inkRows(exported, kWidth, kHeight);
    ASSERT_GT(inPlayer, 0.0) << "no title on the player";
    EXPECT_GT(inExport, inPlayer * 0.75) << "player " << inPlayer << ", export " << inExport;
    EXPECT_LT(inExport, inPlayer * 1.33) << "player " << inPlayer << ", export " << inExport;
}

} // namespace
} // namespace vxtest
