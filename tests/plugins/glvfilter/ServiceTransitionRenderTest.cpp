// Transitions rendered end to end: colour clips (each with the conversion
// service) on the tracks of a real tractor, the transitions planted as the
// engine plants them, pictures read through the conversion service.
#include "ServiceTestSupport.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>

#include "VXGLVFManager.h"
#include "VXGLVFProgramCache.h"
#include "VXGLVFRendPool.h"
#include "VXGLVFServiceGlue.h"
#include "VXSysFunc.h"
#include "vxmlcore.h"

namespace vxtest {
namespace {

class TransitionRenderTest : public ServiceTest {
protected:
    void TearDown() override
    {
        for (mlt_tractor t : m_tractors)
            mlt_tractor_close(t);
        m_tractors.clear();
        ServiceTest::TearDown();
    }
    // A tractor over clips of these colours, track 0 first.
    mlt_tractor Tractor(std::initializer_list<const char*> colours)
    {
        mlt_tractor tractor = mlt_tractor_new();
        m_tractors.push_back(tractor);
        int track = 0;
        for (const char* colour : colours) {
            mlt_producer clip = nullptr;
            Clip(nullptr, &clip, colour);
            mlt_tractor_set_track(tractor, clip, track++);
        }
        return tractor;
    }
    mlt_transition Plant(mlt_tractor tractor, const char* id, int a, int b, mlt_position out = 0)
    {
        mlt_transition t = mlt_factory_transition(m_profile.get(), id, nullptr);
        EXPECT_NE(t, nullptr) << id;
        if (!t)
            return nullptr;
        mlt_transition_set_in_and_out(t, 0, out);
        mlt_field_plant_transition(mlt_tractor_field(tractor), t, a, b);
        mlt_transition_close(t);
        return t;
    }
    static bool Near(const std::array<double, 3>& mean, std::array<double, 3> want, double tolerance = 3.0)
    {
        for (int c = 0; c < 3; ++c)
            if (std::abs(mean[c] - want[c]) > tolerance)
                return false;
        return true;
    }

    std::vector<mlt_tractor> m_tractors;
};

// BT.709 transfer, which the chain decodes and encodes RGBA clips with here.
double ToLinear(double v)
{
    v /= 255.0;
    return v < 0.081 ? v / 4.5 : std::pow((v + 0.099) / 1.099, 1.0 / 0.45);
}
double FromLinear(double l)
{
    return 255.0 * (l < 0.018 ? l * 4.5 : 1.099 * std::pow(l, 0.45) - 0.099);
}

// A half-transparent colour over a full-HD clip gives the alpha-over values
// (mixed in linear light); the overlay's own side is the clip where the
// colour is transparent.
TEST_F(TransitionRenderTest, OverlayCompositesAHalfTransparentColourOverAClip)
{
    struct Case {
        const char* top;
        double alpha;
        std::array<double, 3> colour;
    };
    const Case cases[] = {
        {"0x2060ff80", 128.0 / 255.0, {0x20, 0x60, 0xff}},
        {"0x2060ff00", 0.0, {0x20, 0x60, 0xff}},
        {"0x2060ffff", 1.0, {0x20, 0x60, 0xff}},
    };
    const std::array<double, 3> bottom = {0xc0, 0x40, 0x10};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        // The half-transparent case at full HD, the ends small.
        const bool full = &c == cases;
        m_profile->width = full ? 1920 : kWidth;
        m_profile->height = full ? 1080 : kHeight;
        mlt_tractor tractor = Tractor({"0xc04010ff", c.top});
        ASSERT_NE(Plant(tractor, "VXGLVF.Overlay", 0, 1), nullptr);
        const auto picture = Picture(MLT_TRACTOR_PRODUCER(tractor), 0, m_profile->width, m_profile->height);
        ASSERT_EQ(picture.size(), static_cast<size_t>(m_profile->width) * m_profile->height * 4u);
        std::array<double, 3> want{};
        for (int k = 0; k < 3; ++k)
            want[k] = FromLinear(ToLinear(c.colour[k]) * c.alpha + ToLinear(bottom[k]) * (1.0 - c.alpha));
        const auto mean = Mean(picture);
        EXPECT_TRUE(Near(mean, want)) << mean[0] << " " << mean[1] << " " << mean[2] << " want " << want[0] << " "
                                      << want[1] << " " << want[2];
        EXPECT_EQ(picture[3], 255);
    }
}

// Asks the picture below in 4:2:2 YCbCr, as a decoded video comes: an
// opaque picture without alpha.
int Yuv422GetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height,
                   int writable)
{
    *format = mlt_image_yuv422;
    return mlt_frame_get_image(frame, image, format, width, height, writable);
}

mlt_frame Yuv422Process(mlt_filter, mlt_frame frame)
{
    mlt_frame_push_get_image(frame, Yuv422GetImage);
    return frame;
}

// Attaches to producer a filter that does process to each frame.
void AttachProcess(mlt_producer producer, mlt_frame (*process)(mlt_filter, mlt_frame))
{
    mlt_filter filter = mlt_filter_new();
    ASSERT_NE(filter, nullptr);
    filter->process = process;
    mlt_producer_attach(producer, filter);
    mlt_filter_close(filter);
}

// Counts the fetches of the pictures of the producer it is attached to.
int g_fetches = 0;

int CountingGetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height,
                     int writable)
{
    ++g_fetches;
    return mlt_frame_get_image(frame, image, format, width, height, writable);
}

mlt_frame CountingProcess(mlt_filter, mlt_frame frame)
{
    mlt_frame_push_get_image(frame, CountingGetImage);
    return frame;
}

// An opaque clip without effects that fills the frame hides the track
// under it: the overlay hands on the clip's own picture, converted on the
// CPU, and makes no GL object nor program, not even for the first frame. The
// picture is the one the chain draws (the top colour, within the
// conversions' rounding). A clip with alpha still composites in the chain.
TEST_F(TransitionRenderTest, AnOpaqueFullFrameClipWithoutEffectsPassesTheOverlayWithoutGl)
{
    const std::array<double, 3> top{0x20, 0x60, 0xff};
    mlt_tractor tractor = mlt_tractor_new();
    m_tractors.push_back(tractor);
    mlt_producer bottom = nullptr, clip = nullptr;
    Clip(nullptr, &bottom, "0xc04010ff");
    Clip(nullptr, &clip, "0x2060ffff");
    AttachProcess(clip, Yuv422Process);
    mlt_tractor_set_track(tractor, bottom, 0);
    mlt_tractor_set_track(tractor, clip, 1);
    ASSERT_NE(Plant(tractor, "VXGLVF.Overlay", 0, 1), nullptr);

    CVXGLVFRendPool* pool = Manager()->GetRendPool();
    CVXGLVFProgramCache* cache = Manager()->GetProgramCache();
    const uint64_t objects = pool->GetMadeCount();
    const size_t programs = cache->GetProgramCount();
    for (int position : {0, 1}) {
        SCOPED_TRACE(position);
        const auto picture = Picture(MLT_TRACTOR_PRODUCER(tractor), position);
        ASSERT_EQ(picture.size(), static_cast<size_t>(kWidth) * kHeight * 4u);
        for (size_t i = 0; i < picture.size(); i += 4) {
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(picture[i + c], top[c], 4.0) << "pixel " << i / 4 << " channel " << c;
            ASSERT_EQ(picture[i + 3], 255);
        }
        EXPECT_EQ(pool->GetMadeCount(), objects);
        EXPECT_EQ(cache->GetProgramCount(), programs);
    }

    // The same colour with alpha goes through the chain and shows the same.
    mlt_tractor withAlpha = Tractor({"0xc04010ff", "0x2060ffff"});
    ASSERT_NE(Plant(withAlpha, "VXGLVF.Overlay", 0, 1), nullptr);
    const auto drawn = Picture(MLT_TRACTOR_PRODUCER(withAlpha), 0);
    ASSERT_FALSE(drawn.empty());
    EXPECT_GT(pool->GetMadeCount(), objects);
    EXPECT_TRUE(Near(Mean(drawn), top)) << Mean(drawn)[0] << " " << Mean(drawn)[1] << " " << Mean(drawn)[2];
}

// An opaque full-frame clip under effects that keep it opaque (colour, blur,
// vignette) hides the track under it too: the overlay hands on the clip's
// picture with its effects drawn, the very picture the clip shows alone, and
// builds no composite (no program beyond the clip's own), nor fetches the
// track's picture (never decoded). Under an effect the catalogue does not
// vouch for, the chain's composite shows the same.
TEST_F(TransitionRenderTest, AClipUnderEffectsThatKeepItOpaquePassesTheOverlayAsItself)
{
    struct Case {
        std::vector<const char*> effects;
        bool covers;
    };
    const Case cases[] = {
        {{"VXGLVF.Saturation"}, true},
        {{"VXGLVF.Blur"}, true},
        {{"VXGLVF.Vignette.Circle"}, true},
        {{"VXGLVF.Saturation", "VXGLVF.Blur", "VXGLVF.Vignette.Circle"}, true},
        {{"VXGLVF.Blur", "VXGLVF.Hue.Saturation.Brightness"}, false},
    };
    // The shipped pack: the blur's and the vignette's sources are in it.
    ASSERT_NE(Shipped(), nullptr);
    VXGLVF_SetShaderLib(Shipped());
    if (!Shipped()->IsLoaded())
        ASSERT_EQ(Shipped()->LoadCoreSources(), 1);
    CVXGLVFProgramCache* cache = Manager()->GetProgramCache();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.effects.back() << " of " << c.effects.size());
        mlt_producer bottom = nullptr, clip = nullptr;
        Clip(nullptr, &bottom, "0xc04010ff");
        Clip(nullptr, &clip, "0x2060ffff");
        AttachProcess(clip, Yuv422Process);
        AttachProcess(bottom, CountingProcess);
        for (const char* id : c.effects) {
            mlt_filter effect = Attach(clip, id);
            ASSERT_NE(effect, nullptr);
            if (std::string(id) == "VXGLVF.Saturation")
                mlt_properties_set_int(MLT_FILTER_PROPERTIES(effect), "ivalue", 150);
        }
        // The clip's kept chain takes values it drew twice as constants of
        // a program of its own: the count starts after that draw.
        const auto first = Picture(clip, 0);
        const auto alone = Picture(clip, 0);
        ASSERT_EQ(alone.size(), static_cast<size_t>(kWidth) * kHeight * 4u);
        EXPECT_EQ(first, alone);

        mlt_tractor tractor = mlt_tractor_new();
        m_tractors.push_back(tractor);
        mlt_tractor_set_track(tractor, bottom, 0);
        mlt_tractor_set_track(tractor, clip, 1);
        ASSERT_NE(Plant(tractor, "VXGLVF.Overlay", 0, 1), nullptr);
        const size_t programs = cache->GetProgramCount();
        g_fetches = 0;
        const auto shown = Picture(MLT_TRACTOR_PRODUCER(tractor), 0);
        ASSERT_EQ(shown.size(), alone.size());
        EXPECT_EQ(g_fetches != 0, !c.covers);
        int most = 0;
        for (size_t i = 0; i < shown.size(); ++i)
            most = std::max(most, std::abs(int(shown[i]) - int(alone[i])));
        EXPECT_LE(most, c.covers ? 0 : 1);
        if (c.covers)
            EXPECT_EQ(cache->GetProgramCount(), programs);
    }
}

// A tractor with "rf_rect" draws its chain into that rectangle of the output
// (the region hook, through the tractor's region filter): red inside, nothing
// on either side, frame after frame. Without the rectangle the picture fills
// the output; the chain built for one is not reused for the other.
TEST_F(TransitionRenderTest, ATractorsRectangleTakesTheChainsPictureOnly)
{
    m_profile->width = 160;
    m_profile->height = 90;
    mlt_tractor tractor = Tractor({"0x000000ff", "0xff0000ff"});
    ASSERT_NE(Plant(tractor, "VXGLVF.Overlay", 0, 1), nullptr);
    ASSERT_EQ(vxmlcore_tractor_use_region(tractor), 0);
    // Two rectangles of one size: moving it builds the chain anew too.
    static int32_t box[4] = {20, 0, 140, 90}, moved[4] = {40, 0, 160, 90};
    using Pixel = std::array<int, 4>;
    const Pixel red{255, 0, 0, 255}, none{0, 0, 0, 0};
    for (int32_t* rect : {static_cast<int32_t*>(nullptr), box, moved, static_cast<int32_t*>(nullptr)}) {
        const int32_t whole[4] = {0, 0, 160, 90};
        const int32_t* r = rect ? rect : whole;
        SCOPED_TRACE(testing::Message() << r[0] << "," << r[2]);
        mlt_properties_set_data(MLT_TRACTOR_PROPERTIES(tractor), "rf_rect", rect, 0, nullptr, nullptr);
        for (int position : {0, 1}) {
            const auto picture = Picture(MLT_TRACTOR_PRODUCER(tractor), position, 160, 90);
            ASSERT_EQ(picture.size(), 160u * 90u * 4u);
            auto at = [&](int x, int y) {
                const uint8_t* p = &picture[(static_cast<size_t>(y) * 160 + x) * 4];
                return Pixel{p[0], p[1], p[2], p[3]};
            };
            // Within the chain's 8-bit dither.
            auto close = [](const Pixel& a, const Pixel& b) {
                for (int c = 0; c < 4; ++c)
                    if (std::abs(a[c] - b[c]) > 2)
                        return false;
                return true;
            };
            for (int x = 0; x < 160; ++x) {
                const Pixel want = x >= r[0] && x < r[2] ? red : none;
                for (int y : {0, 45, 89})
                    EXPECT_TRUE(close(at(x, y), want)) << x << "," << y << ": " << at(x, y)[0] << " " << at(x, y)[3];
            }
        }
    }
}

// A letter-boxed export's frames in each format the encoder may ask: the
// timeline's picture inside the tractor's rectangle only (transparent where
// the chain cannot draw), the bars black, and the frame's mask (where a
// reader sees one) of the output's size and clear on the bars. A clip alone
// is no chain's drawing: its picture was stretched over the bars. The CPU
// conversions after the chain replaced the tracks' mask the tractor's frame
// had only borrowed, so that the rectangle's mask was read from freed
// memory, and converted an output-sized picture at the rectangle's size
// (its last rows never came).
TEST_F(TransitionRenderTest, ALetterBoxedFrameKeepsItsPictureAndMaskInTheRectangle)
{
    m_profile->width = 160;
    m_profile->height = 90;
    static int32_t box[4] = {20, 0, 140, 90};
    struct Case {
        const char* name;
        bool overlay;
        const char* effect; // on the clip
        bool drawn;
    };
    const Case cases[] = {
        {"the clip alone", false, nullptr, true},
        {"under the overlay", true, nullptr, true},
        {"an effect whose source is not in the pack", false, "VXGLVF.Warhol", false},
    };
    struct Format {
        mlt_image_format format;
        int bytes; // per pixel of the first plane
    };
    for (const Case& c : cases) {
        mlt_tractor tractor = c.overlay ? Tractor({"0x000000ff", "0xff0000ff"}) : Tractor({"0xff0000ff"});
        if (c.overlay) {
            ASSERT_NE(Plant(tractor, "VXGLVF.Overlay", 0, 1), nullptr);
        }
        if (c.effect) {
            Attach(m_producers.back(), c.effect);
        }
        ASSERT_EQ(vxmlcore_tractor_use_region(tractor), 0);
        mlt_properties_set_data(MLT_TRACTOR_PROPERTIES(tractor), "rf_rect", box, 0, nullptr, nullptr);
        for (const Format f : {Format{mlt_image_rgba, 4}, Format{mlt_image_yuv422, 2}, Format{mlt_image_rgb, 3}}) {
            for (int position : {0, 1}) {
                SCOPED_TRACE(testing::Message() << c.name << ", " << mlt_image_format_name(f.format) << ", frame "
                                                << position);
                mlt_producer_seek(MLT_TRACTOR_PRODUCER(tractor), position);
                mlt_frame frame = nullptr;
                mlt_service_get_frame(MLT_TRACTOR_SERVICE(tractor), &frame, 0);
                ASSERT_NE(frame, nullptr);
                mlt_image_format format = f.format;
                uint8_t* image = nullptr;
                int width = 160, height = 90;
                ASSERT_EQ(mlt_frame_get_image(frame, &image, &format, &width, &height, 0), 0);
                ASSERT_EQ(format, f.format);
                ASSERT_EQ(width, 160);
                ASSERT_EQ(height, 90);
                ASSERT_NE(image, nullptr);
                int size = 0;
                const uint8_t* mask = mlt_frame_get_alpha_size(frame, &size);
                if (mask) {
                    EXPECT_EQ(size, 160 * 90) << "a mask of another size than the picture";
                }
                int wrong = 0, wrongMask = 0;
                for (int y : {0, 45, 89}) {
                    for (int x = 0; x < 160; ++x) {
                        const bool red = c.drawn && x >= box[0] && x < box[2];
                        const uint8_t* p = image + (static_cast<size_t>(y) * 160 + x) * f.bytes;
                        // Red (its luma in 4:2:2); black elsewhere, and clear in RGBA.
                        const bool isRed = f.format == mlt_image_yuv422 ? p[0] >= 50 : p[0] >= 250 && p[1] <= 5;
                        const bool isBlack = f.format == mlt_image_yuv422 ? p[0] <= 20 : p[0] <= 5 && p[1] <= 5;
                        const bool alpha = f.format != mlt_image_rgba || p[3] == (red ? 255 : 0);
                        wrong += !(red ? isRed : isBlack) || !alpha;
                        const int want = red ? 255 : 0;
                        if (mask && size == 160 * 90 && (red || x < box[0] || x >= box[2]))
                            wrongMask += mask[y * 160 + x] != want;
                    }
                }
                EXPECT_EQ(wrong, 0) << "pixels out of place";
                EXPECT_EQ(wrongMask, 0) << "mask values out of place";
                mlt_frame_close(frame);
            }
        }
    }
}

// A fade between two clips shows the first at its start and the second at
// its end, and the mix between.
TEST_F(TransitionRenderTest, AFadeShowsAAtTheStartAndBAtTheEnd)
{
    mlt_tractor tractor = Tractor({"0xff0000ff", "0x0000ffff"});
    ASSERT_NE(Plant(tractor, "VXGLVF.Fade", 0, 1, 10), nullptr);
    const auto start = Mean(Picture(MLT_TRACTOR_PRODUCER(tractor), 0));
    const auto end = Mean(Picture(MLT_TRACTOR_PRODUCER(tractor), 10));
    const auto middle = Mean(Picture(MLT_TRACTOR_PRODUCER(tractor), 5));
    EXPECT_TRUE(Near(start, {255, 0, 0})) << start[0] << " " << start[2];
    EXPECT_TRUE(Near(end, {0, 0, 255})) << end[0] << " " << end[2];
    EXPECT_GT(middle[0], 60);
    EXPECT_GT(middle[2], 60);
}

// Frames after the first keep the fade's chain, textures and program: no
// pooled GL object and no program is made while the shape holds. The pool
// starts empty, whatever tests ran before: idle objects they left would
// hide a warm frame that takes new ones.
TEST_F(TransitionRenderTest, WarmFadeFramesMakeNoGLObjectOrProgram)
{
    mlt_tractor tractor = Tractor({"0xff0000ff", "0x0000ffff"});
    ASSERT_NE(Plant(tractor, "VXGLVF.Fade", 0, 1, 10), nullptr);
    CVXGLVFRendPool* pool = Manager()->GetRendPool();
    CVXGLVFProgramCache* cache = Manager()->GetProgramCache();
    pool->TrimAll();
    ASSERT_EQ(pool->GetIdleFrmTexCount() + pool->GetIdleFrameBufferCount() + pool->GetIdleVertexArrayCount(), 0u);
    ASSERT_EQ(pool->GetIdle2DTexBytes(), 0u);
    const uint64_t cold = pool->GetMadeCount();
    ASSERT_FALSE(Picture(MLT_TRACTOR_PRODUCER(tractor), 1).empty());
    const uint64_t objects = pool->GetMadeCount();
    ASSERT_GT(objects, cold) << "the first frame takes its objects from an empty pool";
    const size_t programs = cache->GetProgramCount();
    for (int position : {2, 3, 4}) {
        SCOPED_TRACE(position);
        ASSERT_FALSE(Picture(MLT_TRACTOR_PRODUCER(tractor), position).empty());
        // On a machine short of memory the pool empties itself after each
        // render, as it should: warm frames then take new objects.
        uint64_t pageFile = 0;
        const uint64_t available = VXI_GetAvailMem(&pageFile);
        if (pool->GetMadeCount() != objects && VXGLVF_MemoryIsShort(available, pageFile))
            GTEST_SKIP() << "memory is short (" << available << " MiB free): the pool empties after every frame";
        EXPECT_EQ(pool->GetMadeCount(), objects);
        EXPECT_EQ(cache->GetProgramCount(), programs);
    }
}

// Two consumer threads pull frames of one tractor (a fade under an overlay)
// at once: both get their pictures, none waits for ever, and the context is
// never current on both (which would leave a picture unrendered). Both pull
// one position, so every picture is known; frames at different positions
// are FadeFrameTest's.
TEST_F(TransitionRenderTest, TwoConsumersPullOneTractorAtOnce)
{
    mlt_tractor tractor = Tractor({"0x000000ff", "0xff0000ff", "0x0000ffff"});
    ASSERT_NE(Plant(tractor, "VXGLVF.Fade", 1, 2, 10), nullptr);
    ASSERT_NE(Plant(tractor, "VXGLVF.Overlay", 0, 1), nullptr);
    ReleaseContext();
    std::mutex seek;
    std::atomic<int> good[2] = {0, 0};
    auto pull = [&](int which) {
        const mlt_position position = 0;
        for (int i = 0; i < 4; ++i) {
            mlt_frame frame = nullptr;
            {
                std::scoped_lock hold(seek);
                mlt_producer_seek(MLT_TRACTOR_PRODUCER(tractor), position);
                mlt_service_get_frame(MLT_TRACTOR_SERVICE(tractor), &frame, 0);
            }
            if (!frame)
                continue;
            mlt_properties_set(MLT_FRAME_PROPERTIES(frame), "consumer.color_trc", "bt709");
            mlt_image_format format = mlt_image_rgba;
            uint8_t* image = nullptr;
            int width = kWidth, height = kHeight;
            if (mlt_frame_get_image(frame, &image, &format, &width, &height, 0) == 0 && image &&
                format == mlt_image_rgba) {
                const auto mean = Mean({image, image + width * height * 4});
                good[which] += Near(mean, {255, 0, 0});
            }
            mlt_frame_close(frame);
        }
    };
    std::thread one(pull, 0);
    std::thread two(pull, 1);
    one.join();
    two.join();
    EXPECT_EQ(good[0].load(), 4);
    EXPECT_EQ(good[1].load(), 4);
}

// One fade's frames at two positions, as a preview and an export (or a
// thumbnail) make them at once: between the first frame's get-image, which
// leaves its values in the transition's one parameter store, and its render,
// the other frame is made and rendered. Each renders its own mix.
class FadeFrameTest : public TransitionRenderTest {
protected:
    void SetUp() override
    {
        TransitionRenderTest::SetUp();
        Clip(nullptr, &m_red, "0xff0000ff");
        Clip(nullptr, &m_blue, "0x0000ffff");
        m_fade = mlt_factory_transition(m_profile.get(), "VXGLVF.Fade", nullptr);
        ASSERT_NE(m_fade, nullptr);
        mlt_transition_set_in_and_out(m_fade, 0, 10);
    }
    void TearDown() override
    {
        mlt_transition_close(m_fade);
        TransitionRenderTest::TearDown();
    }
    // The fade's first frame at position, its pictures not yet asked for.
    mlt_frame Frame(mlt_position position)
    {
        mlt_frame frames[2] = {};
        mlt_producer clips[2] = {m_red, m_blue};
        for (int i = 0; i < 2; ++i) {
            mlt_producer_seek(clips[i], position);
            mlt_service_get_frame(MLT_PRODUCER_SERVICE(clips[i]), &frames[i], 0);
        }
        if (!frames[0] || !frames[1]) {
            mlt_frame_close(frames[0]);
            mlt_frame_close(frames[1]);
            return nullptr;
        }
        mlt_frame a = mlt_transition_process(m_fade, frames[0], frames[1]);
        // The first frame keeps the second.
        mlt_properties_set_data(MLT_FRAME_PROPERTIES(a), "_test.b", frames[1], 0,
                                reinterpret_cast<mlt_destructor>(mlt_frame_close), nullptr);
        mlt_properties_set(MLT_FRAME_PROPERTIES(a), "consumer.color_trc", "bt709");
        return a;
    }
    static std::array<double, 3> Render(mlt_frame frame)
    {
        mlt_image_format format = mlt_image_rgba;
        uint8_t* image = nullptr;
        int width = kWidth, height = kHeight;
        std::vector<uint8_t> pixels;
        if (frame && mlt_frame_get_image(frame, &image, &format, &width, &height, 0) == 0 && image &&
            format == mlt_image_rgba)
            pixels.assign(image, image + width * height * 4);
        mlt_frame_close(frame);
        return Mean(pixels);
    }
    std::array<double, 3> RenderAt(mlt_position position) { return Render(Frame(position)); }

    // Runs on top of the first frame's get-image: the fade's get-image, then
    // the other frame whole, then the first frame's chain picture goes on to
    // its render.
    static int Between(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height,
                       int writable)
    {
        auto* self = static_cast<FadeFrameTest*>(mlt_frame_pop_service(frame));
        const mlt_position other = mlt_frame_pop_service_int(frame);
        *format = VXGLVF_FORMAT_CHAIN;
        const int error = mlt_frame_get_image(frame, image, format, width, height, writable);
        self->m_other = self->RenderAt(other);
        return error;
    }

    mlt_producer m_red = nullptr;
    mlt_producer m_blue = nullptr;
    mlt_transition m_fade = nullptr;
    std::array<double, 3> m_other{};
};

TEST_F(FadeFrameTest, FramesAtTwoPositionsOfOneFadeRenderTheirOwnMix)
{
    // Alone; the first makes the chain that later frames keep.
    const auto early = RenderAt(2);
    const auto late = RenderAt(8);
    ASSERT_GT(early[0], late[0] + 60);
    ASSERT_GT(late[2], early[2] + 60);
    const struct {
        mlt_position first, other;
        std::array<double, 3> wantFirst, wantOther;
    } cases[] = {{2, 8, early, late}, {8, 2, late, early}};
    for (const auto& c : cases) {
        SCOPED_TRACE("first frame at " + std::to_string(c.first));
        mlt_frame frame = Frame(c.first);
        ASSERT_NE(frame, nullptr);
        mlt_frame_push_service_int(frame, c.other);
        mlt_frame_push_service(frame, this);
        mlt_frame_push_get_image(frame, Between);
        const auto first = Render(frame);
        EXPECT_TRUE(Near(first, c.wantFirst)) << first[0] << " " << first[2] << ", alone " << c.wantFirst[0]
                                              << " " << c.wantFirst[2];
        EXPECT_TRUE(Near(m_other, c.wantOther)) << m_other[0] << " " << m_other[2];
    }
}

} // namespace
} // namespace vxtest
