// The picture producers "VXDRENDER" and "VXDRENDER.MTImg" on pictures made
// at test time, and pictures reaching them through the framework's loader.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "DRenderTestSupport.h"
#include "VXMotionData.h"

namespace {

class DRPictureTest : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        vxtest::MltTest::SetUp();
        vxtest::EnsureGuiApp();
        drtest::RegisterFilterStandIns();
        m_profile = vxtest::SmallProfile();
    }

    mlt_producer Open(const std::string& path, int mode = 0, const char* id = "VXDRENDER")
    {
        const std::string arg = std::to_string(mode) + ":" + path;
        return mlt_factory_producer(m_profile.get(), id, arg.c_str());
    }

    static int Int(mlt_producer producer, const char* name)
    {
        return mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(producer), name);
    }

    // A GIF of frames 8 x 8 lasting 4 hundredths each (25 fps): the first red,
    // the last green, those between blue.
    static std::string TenFrameGif()
    {
        std::vector<picture_bytes::GifFrame> frames;
        for (int i = 0; i < 10; ++i) {
            picture_bytes::GifFrame f;
            f.width = 8;
            f.height = 8;
            f.delay = 4;
            f.indices.assign(64, uint8_t(i == 0 ? 1 : i == 9 ? 2 : 3));
            frames.push_back(f);
        }
        return drtest::Pictures::Bytes("ten.gif", picture_bytes::Gif(8, 8, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF}, frames));
    }

    vxtest::ProfilePtr m_profile;
};

// 4000 x 3000 fitted into 1920 x 1080 is 1440 x 1080; pixels are
// premultiplied B, G, R, A with "rgb_corder" 1; a still repeats without
// drawing.
TEST_F(DRPictureTest, LargeJpegIsFittedIntoTheAskedSize)
{
    const std::string path =
        drtest::Pictures::Solid("big.jpg", 4000, 3000, QColor(255, 0, 0), "jpeg");
    mlt_producer producer = Open(path);
    ASSERT_NE(producer, nullptr);
    EXPECT_EQ(Int(producer, "width"), 4000);
    EXPECT_EQ(Int(producer, "height"), 3000);
    EXPECT_EQ(Int(producer, "unlmt_len"), 1);
    EXPECT_EQ(Int(producer, "length"), 100); // 4 s at 25 fps
    EXPECT_STREQ(mlt_properties_get(MLT_PRODUCER_PROPERTIES(producer), "resource"), path.c_str());
    drtest::Pulled pulled = drtest::Pull(producer, 0, 1920, 1080);
    ASSERT_EQ(pulled.error, 0);
    EXPECT_EQ(pulled.width, 1440);
    EXPECT_EQ(pulled.height, 1080);
    mlt_properties frame = MLT_FRAME_PROPERTIES(pulled.frame.get());
    EXPECT_EQ(mlt_properties_get_int(frame, "width"), 1440);
    EXPECT_EQ(mlt_properties_get_int(frame, "rgb_corder"), 1);
    EXPECT_EQ(mlt_properties_get_int(frame, "premtp_alpha"), 0);
    const uint8_t* centre = pulled.image + (540 * 1440 + 720) * 4;
    EXPECT_LT(centre[0], 8);   // blue
    EXPECT_LT(centre[1], 8);   // green
    EXPECT_GT(centre[2], 245); // red
    EXPECT_EQ(centre[3], 255);
    drtest::Pulled again = drtest::Pull(producer, 5, 1920, 1080);
    EXPECT_EQ(again.image, pulled.image);
    mlt_producer_close(producer);
}

// An EXIF quarter turn swaps the reported sides.
TEST_F(DRPictureTest, ExifQuarterTurnSwapsWidthAndHeight)
{
    // Left half red, right half blue: turned a quarter clockwise, red on top.
    QImage wide(40, 20, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            wide.setPixel(x, y, qRgb(255, 0, 0));
    const std::string path = drtest::Pictures::Bytes("turned.jpg", picture_bytes::JpegWithOrientation(wide, 6));
    mlt_producer producer = Open(path);
    ASSERT_NE(producer, nullptr);
    EXPECT_EQ(Int(producer, "width"), 20);
    EXPECT_EQ(Int(producer, "height"), 40);
    drtest::Pulled pulled = drtest::Pull(producer, 0, 20, 40);
    ASSERT_EQ(pulled.error, 0);
    EXPECT_EQ(pulled.width, 20);
    EXPECT_EQ(pulled.height, 40);
    const uint8_t* top = pulled.image + (5 * 20 + 10) * 4;
    const uint8_t* bottom = pulled.image + (35 * 20 + 10) * 4;
    EXPECT_GT(top[2], 200);    // red
    EXPECT_GT(bottom[0], 200); // blue
    // Fitted into a smaller frame it is turned the same.
    drtest::Pulled small = drtest::Pull(producer, 1, 10, 20);
    ASSERT_EQ(small.error, 0);
    EXPECT_EQ(small.width, 10);
    EXPECT_GT(small.image[(2 * 10 + 5) * 4 + 2], 200);
    mlt_producer_close(producer);
}

// An animated GIF takes its own duration and may not be stretched; mode 2
// makes it a still.
TEST_F(DRPictureTest, AnimatedGifTakesItsDuration)
{
    const std::string path = drtest::Pictures::FromFfmpeg("anim.gif", "testsrc=size=64x48:rate=10:duration=2");
    mlt_producer producer = Open(path);
    ASSERT_NE(producer, nullptr);
    EXPECT_EQ(Int(producer, "length"), 50);
    EXPECT_EQ(Int(producer, "out"), 49);
    EXPECT_EQ(mlt_properties_get(MLT_PRODUCER_PROPERTIES(producer), "unlmt_len"), nullptr);
    mlt_producer_close(producer);

    mlt_producer still = Open(path, 2);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(Int(still, "unlmt_len"), 1);
    EXPECT_EQ(Int(still, "length"), 100);
    drtest::Pulled first = drtest::Pull(still, 0, 64, 48);
    std::vector<uint8_t> a(first.image, first.image + 64 * 48 * 4);
    first.frame.reset();
    drtest::Pulled later = drtest::Pull(still, 30, 64, 48);
    EXPECT_TRUE(std::equal(a.begin(), a.end(), later.image));
    mlt_producer_close(still);
}

TEST_F(DRPictureTest, TransparencyMarksFramesPremultiplied)
{
    struct Case {
        std::string path;
        int alpha;
    } cases[] = {
        {drtest::Pictures::Solid("half.png", 16, 16, QColor(0, 0, 255, 128), "png"), 1},
        {drtest::Pictures::Solid("solid.bmp", 16, 16, QColor(0, 255, 0), "bmp"), 0},
    };
    for (const Case& c : cases) {
        mlt_producer producer = Open(c.path);
        ASSERT_NE(producer, nullptr) << c.path;
        drtest::Pulled pulled = drtest::Pull(producer, 0, 16, 16);
        ASSERT_EQ(pulled.error, 0) << c.path;
        EXPECT_EQ(mlt_properties_get_int(MLT_FRAME_PROPERTIES(pulled.frame.get()), "premtp_alpha"), c.alpha)
            << c.path;
        if (c.alpha) {
            // Blue at half: premultiplied B, G, R, A is about (128, 0, 0, 128).
            EXPECT_NEAR(pulled.image[0], 128, 2);
            EXPECT_EQ(pulled.image[2], 0);
            EXPECT_NEAR(pulled.image[3], 128, 2);
        } else {
            EXPECT_EQ(pulled.image[1], 255);
            EXPECT_EQ(pulled.image[3], 255);
        }
        mlt_producer_close(producer);
    }
}

// Bad pictures make a producer of size 0 whose frames are transparent at
// the asked size.
TEST_F(DRPictureTest, BadPicturesGiveTransparentFrames)
{
    const std::string good = picture_bytes::Encoded(QImage(8, 8, QImage::Format_RGB32), "png");
    const std::string cases[] = {
        drtest::Pictures::Bytes("empty.png", ""),
        drtest::Pictures::Bytes("truncated.png", good.substr(0, good.size() / 2)),
        drtest::Pictures::Bytes("mislabelled.jpg", "GIF89a not really anything"),
        drtest::Pictures::Folder() + "/missing.png",
    };
    for (const std::string& path : cases) {
        mlt_producer producer = Open(path);
        ASSERT_NE(producer, nullptr) << path;
        EXPECT_EQ(Int(producer, "width"), 0) << path;
        drtest::Pulled pulled = drtest::Pull(producer, 0, 32, 24);
        ASSERT_EQ(pulled.error, 0) << path;
        ASSERT_NE(pulled.image, nullptr) << path;
        EXPECT_EQ(pulled.width, 32) << path;
        EXPECT_EQ(pulled.height, 24) << path;
        EXPECT_TRUE(drtest::AllZero(pulled.image, 32 * 24 * 4)) << path;
        mlt_producer_close(producer);
    }
}

// The picture loaders' kept fuzz inputs pass through the producer.
TEST_F(DRPictureTest, FuzzInputsReplay)
{
    int replayed = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VXDR_FUZZ_INPUTS)) {
        if (!entry.is_regular_file())
            continue;
        const std::string folder = entry.path().parent_path().filename().string();
        const std::string copy = drtest::Pictures::Folder() + "/fuzz_" + std::to_string(replayed) +
                                 (folder == "gif" ? ".gif" : ".png");
        std::filesystem::copy_file(entry.path(), copy, std::filesystem::copy_options::overwrite_existing);
        mlt_producer producer = Open(copy);
        ASSERT_NE(producer, nullptr) << entry.path();
        for (int position : {0, 3, 40}) {
            drtest::Pulled pulled = drtest::Pull(producer, position, 24, 16);
            EXPECT_EQ(pulled.error, 0) << entry.path();
        }
        mlt_producer_close(producer);
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}

// PNG, GIF and JPEG files opened by name through the framework's loader reach
// this module (never "pixbuf") and give frames.
TEST_F(DRPictureTest, LoaderOpensPicturesThroughThisModule)
{
    const std::string paths[] = {
        drtest::Pictures::Solid("loader.png", 16, 12, QColor(255, 255, 0), "png"),
        drtest::Pictures::FromFfmpeg("loader.gif", "testsrc=size=16x12:rate=10:duration=1"),
        drtest::Pictures::Solid("loader.jpg", 16, 12, QColor(0, 255, 255), "jpeg"),
    };
    // The picture rows of the object layer's format table.
    mlt_properties formats = mlt_properties_new();
    for (const char* row : {"*.png=VXDRENDER,pixbuf", "*.gif=VXDRENDER,pixbuf", "*.jpg=VXDRENDER,pixbuf"})
        mlt_properties_parse(formats, row);
    mlt_properties_set_data(mlt_global_properties(), "custom.format.loader", formats, 0,
                            reinterpret_cast<mlt_destructor>(mlt_properties_close), nullptr);
    for (const std::string& path : paths) {
        mlt_producer producer = mlt_factory_producer(m_profile.get(), "VXCORE.loader", path.c_str());
        ASSERT_NE(producer, nullptr) << path;
        EXPECT_NE(mlt_properties_get_data(MLT_PRODUCER_PROPERTIES(producer), "DREND.Image", nullptr), nullptr)
            << path;
        drtest::Pulled pulled = drtest::Pull(producer, 0, 16, 12);
        EXPECT_EQ(pulled.error, 0) << path;
        EXPECT_NE(pulled.image, nullptr) << path;
        mlt_producer_close(producer);
    }
    mlt_properties_set_data(mlt_global_properties(), "custom.format.loader", nullptr, 0, nullptr, nullptr);
}

// The motion picture hands a blank frame and the picture beside it; an
// animation of 10 frames holds its last from the eleventh frame on, or with
// repeat starts again.
TEST_F(DRPictureTest, MotionPictureHoldsOrRepeatsItsAnimation)
{
    const std::string path = TenFrameGif();
    mlt_producer producer = Open(path, 0, "VXDRENDER.MTImg");
    ASSERT_NE(producer, nullptr);
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    EXPECT_EQ(Int(producer, "clip_option"), 1);
    EXPECT_EQ(Int(producer, "length"), 100);
    EXPECT_NE(mlt_properties_get_data(properties, "VXGLVF.Motion", nullptr), nullptr);
    auto* motion = static_cast<CVXMotionData*>(mlt_properties_get_data(properties, "motion.data", nullptr));
    ASSERT_NE(motion, nullptr);
    EXPECT_EQ(motion->GetRepeat(), 1);

    // Red (B, G, R = 0, 0, 255) first, green last.
    auto shown = [&](int position) {
        drtest::Pulled pulled = drtest::Pull(producer, position, 64, 48);
        EXPECT_EQ(pulled.error, 0);
        EXPECT_TRUE(drtest::AllZero(pulled.image, 64 * 48 * 4));
        mlt_properties frame = MLT_FRAME_PROPERTIES(pulled.frame.get());
        EXPECT_EQ(mlt_properties_get_int(frame, "TEXImg.cx"), 48);
        EXPECT_EQ(mlt_properties_get_int(frame, "TEXImg.cy"), 48);
        int size = 0;
        auto* bytes = static_cast<uint8_t*>(mlt_properties_get_data(frame, "TEXImg.Data", &size));
        EXPECT_EQ(size, 48 * 48 * 4);
        return bytes ? std::array<int, 3>{bytes[0], bytes[1], bytes[2]} : std::array<int, 3>{};
    };
    // Which loader frame a position shows is the base library's; past the
    // animation's 10 frames the producer wraps (repeat) or holds the last.
    const auto first = shown(0);
    const auto last = shown(9);
    EXPECT_EQ(first, (std::array<int, 3>{0, 0, 255}));
    EXPECT_NE(last, first);
    EXPECT_EQ(shown(10), first);
    EXPECT_EQ(shown(21), shown(1));
    motion->SetRepeat(0);
    EXPECT_EQ(shown(10), last);
    EXPECT_EQ(shown(25), last);
    mlt_producer_close(producer);
}

// Frames of a shared picture carry a serial naming what their pixels show
// (readers keep their uploads by it): a still keeps one serial, an
// animation's pictures each get their own even when a later picture is
// drawn into the same pixels (each frame goes before the next is pulled),
// and a writable copy carries none. The motion picture's frame is a blank
// of one serial, its picture beside it ("TEXImg.Data") named by
// "TEXImg.serial" alike.
struct SerialCase {
    const char* name;
    bool animated;
    std::vector<int> positions;
    bool motion = false;
};

class DRPictureSerials : public DRPictureTest, public ::testing::WithParamInterface<SerialCase> {};

TEST_P(DRPictureSerials, NameWhatThePixelsShow)
{
    const SerialCase& c = GetParam();
    const std::string path = c.animated
                                 ? drtest::Pictures::FromFfmpeg("serials.gif", "testsrc=size=64x48:rate=10:duration=2")
                                 : drtest::Pictures::Solid("serials.png", 64, 48, QColor(0, 128, 255), "png");
    mlt_producer producer = Open(path, 0, c.motion ? "VXDRENDER.MTImg" : "VXDRENDER");
    ASSERT_NE(producer, nullptr);
    struct Shown {
        int64_t serial;
        std::vector<uint8_t> bytes;
    };
    std::vector<Shown> shown;
    int64_t blank = 0;
    for (int position : c.positions) {
        drtest::Pulled pulled = drtest::Pull(producer, position, 64, 48);
        ASSERT_EQ(pulled.error, 0);
        ASSERT_EQ(pulled.width, 64);
        mlt_properties frame = MLT_FRAME_PROPERTIES(pulled.frame.get());
        EXPECT_EQ(mlt_properties_get_int64(frame, "vx.picture_at"), int64_t(reinterpret_cast<intptr_t>(pulled.image)));
        const int64_t serial = mlt_properties_get_int64(frame, "vx.picture_serial");
        if (c.motion) {
            EXPECT_TRUE(drtest::AllZero(pulled.image, 64 * 48 * 4));
            EXPECT_NE(serial, 0) << "position " << position;
            EXPECT_TRUE(!blank || serial == blank) << "position " << position;
            blank = serial;
            int size = 0;
            const auto* picture = static_cast<const uint8_t*>(mlt_properties_get_data(frame, "TEXImg.Data", &size));
            ASSERT_NE(picture, nullptr);
            shown.push_back({mlt_properties_get_int64(frame, "TEXImg.serial"),
                             std::vector<uint8_t>(picture, picture + size)});
        } else {
            shown.push_back({serial, std::vector<uint8_t>(pulled.image, pulled.image + 64 * 48 * 4)});
        }
        EXPECT_NE(shown.back().serial, 0) << "position " << position;
    }
    int pictures = 1;
    for (size_t i = 1; i < shown.size(); ++i) {
        const bool same = shown[i].bytes == shown[i - 1].bytes;
        pictures += same ? 0 : 1;
        if (!same)
            EXPECT_NE(shown[i].serial, shown[i - 1].serial) << "positions " << c.positions[i - 1] << ", "
                                                            << c.positions[i];
        if (!c.animated)
            EXPECT_EQ(shown[i].serial, shown[0].serial);
    }
    if (c.animated)
        EXPECT_GE(pictures, 3); // the case shows the animation moving

    drtest::Pulled copy = drtest::Pull(producer, c.positions.back(), 64, 48, 1);
    ASSERT_EQ(copy.error, 0);
    EXPECT_NE(mlt_properties_get_int64(MLT_FRAME_PROPERTIES(copy.frame.get()), "vx.picture_at"),
              int64_t(reinterpret_cast<intptr_t>(copy.image)));
    mlt_producer_close(producer);
}

INSTANTIATE_TEST_SUITE_P(Table, DRPictureSerials,
                         ::testing::Values(SerialCase{"Still", false, {0, 1, 7, 40, 3}},
                                           SerialCase{"Animation", true, {0, 1, 3, 4, 6, 9, 9, 20, 0}},
                                           SerialCase{"MotionStill", false, {0, 1, 7, 40, 3}, true},
                                           SerialCase{"MotionAnimation", true, {0, 1, 3, 4, 6, 9, 9, 20, 0}, true}),
                         [](const ::testing::TestParamInfo<SerialCase>& info) { return info.param.name; });

} // namespace
