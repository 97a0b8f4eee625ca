// CVXPNGLoader: animated PNGs written chunk by chunk in the test, their
// frames, composition, timing and selection, and broken files that must end
// cleanly.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AnimatedLoad.h"
#include "LogFile.h"
#include "PictureBytes.h"
#include "TempDir.h"
#include "VXPNGLoader.h"
#include "gdi/Image.h"

namespace {

using namespace picture_bytes;

// Colours are written 0xRRGGBBAA, the order PngPixel packs, so the last byte is alpha: 0xFF0000FF
// is opaque red and 0 is transparent black.
constexpr uint32_t kPngRed = 0xFF0000FF, kPngGreen = 0x00FF00FF, kPngBlue = 0x0000FFFF, kPngClear = 0;

std::unique_ptr<CVXPNGLoader> LoadPng(const std::string& bytes)
{
    return LoadAnimated<CVXPNGLoader>(EVX_IMG_FORMAT_PNG, bytes);
}

// The current frame's pixel as 0xRRGGBBAA.
uint32_t PngPixel(CVXPNGLoader& loader, int x, int y)
{
    // Rows lie one after another with no padding, four bytes per pixel: in a frame 2 wide, pixel
    // (1, 1) starts at byte (1 * 2 + 1) * 4 = 12. There must be a current frame, since a closed
    // loader hands back a null pointer.
    ST_SIZE size;
    loader.GetLoadSize(size);
    int bytes = 0;
    const unsigned char* p = loader.LockDataPtr(bytes) + (size_t(y) * size.width + x) * 4;
    // Each byte is widened before the shift, because a byte promotes to int and 0xFF << 24 does
    // not fit in a signed 32-bit value.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The default delay of 1/10 gives 100 ms per frame. Offset, dispose and blend keep the values
// FrameControl starts with.
FrameControl Full(uint32_t sequence, uint32_t w, uint32_t h, uint16_t num = 1, uint16_t den = 10)
{
    FrameControl f;
    f.sequence = sequence;
    f.width = w;
    f.height = h;
    f.delayNum = num;
    f.delayDen = den;
    return f;
}

// The delay comes from Full's default, 100 ms. The dispose values are APNG's: 0 leaves the canvas,
// 1 clears the region, 2 brings back what was there before. Blend 0 overwrites, alpha included,
// and 1 composes over the canvas.
FrameControl Region(uint32_t sequence, uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint8_t dispose, uint8_t blend)
{
    FrameControl f = Full(sequence, w, h);
    f.x = x;
    f.y = y;
    f.dispose = dispose;
    f.blend = blend;
    return f;
}

// Frames of one colour filling the canvas, the first one the default image.
std::string FullFrames(const std::vector<uint32_t>& colours, const std::vector<std::pair<uint16_t, uint16_t>>& delays,
    uint32_t w = 2, uint32_t h = 2)
{
    // The delays are indexed in step with the colours, so there must be at least as many of them.
    std::string png = kPngSignature + Ihdr(w, h) + Actl(uint32_t(colours.size()));
    uint32_t sequence = 0;
    for (size_t i = 0; i < colours.size(); ++i) {
        // Frame controls and fdAT chunks draw on one running sequence, while IDAT carries no
        // number. Three frames therefore give fcTL 0, IDAT, fcTL 1, fdAT 2, fcTL 3, fdAT 4.
        png += Fctl(Full(sequence++, w, h, delays[i].first, delays[i].second));
        png += i == 0 ? Idat(RgbaData(w, h, colours[i])) : Fdat(sequence++, RgbaData(w, h, colours[i]));
    }
    return png + Iend();
}

} // namespace

TEST(PNGLoaderTest, DefaultImageAsFirstFrame)
{
    auto loader = LoadPng(FullFrames({kPngRed, kPngGreen, kPngBlue}, {{1, 10}, {1, 10}, {1, 10}}));
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->IsSteamLoader(), 1);
    EXPECT_EQ(loader->IsHasAlpha(), 1);
    EXPECT_EQ(loader->IsRGBOrder(), 0);
    EXPECT_EQ(loader->GetFirstFrameOffset(), 0);
    EXPECT_EQ(loader->GetLength(), 3);
    // The timing list holds the time each frame ends, not its own length: three delays of 100 ms
    // add up to 100, 200 and 300.
    EXPECT_EQ(loader->GetTiming(), (std::vector<uint32_t>{100, 200, 300}));
    EXPECT_FLOAT_EQ(loader->GetFPS(), 10.0f);
    // The duration is in microseconds, the last end time of 300 ms times 1000.
    EXPECT_EQ(loader->GetDuration(), 300000);
    ASSERT_NE(loader->GetImgSize(), nullptr);
    EXPECT_EQ(loader->GetImgSize()->width, 2);
    ST_SIZE frame;
    loader->GetFrameSize(frame);
    EXPECT_EQ(frame.height, 2);

    EXPECT_EQ(loader->GetCurIndex(), 0);
    EXPECT_EQ(PngPixel(*loader, 1, 1), kPngRed);
    // 25 fps: position 6 is 240 ms, the third frame; position 2 (80 ms) the
    // first again; the frame already shown answers 0.
    EXPECT_EQ(loader->SetCurPos(6, 25.0f, 0), 1);
    EXPECT_EQ(loader->GetCurIndex(), 2);
    EXPECT_EQ(PngPixel(*loader, 0, 0), kPngBlue);
    EXPECT_EQ(loader->SetCurPos(2, 25.0f, 1), 1);
    EXPECT_EQ(loader->GetCurIndex(), 0);
    // Position 1 is 40 ms, still inside the first frame, so nothing changes and the answer is 0.
    EXPECT_EQ(loader->SetCurPos(1, 25.0f, 0), 0);
    EXPECT_EQ(loader->SetCurIndex(1), 1);
    EXPECT_EQ(PngPixel(*loader, 0, 1), kPngGreen);
    // Valid indexes here are 0 to 2. One past the end and a negative one are both refused with 0.
    EXPECT_EQ(loader->SetCurIndex(3), 0);
    EXPECT_EQ(loader->SetCurIndex(-1), 0);
    // Position 1000 is 40 s, far past the 300 ms end. The last frame is held; wrapping round would
    // leave 40000 mod 300 = 100 ms, which is not in the third frame.
    EXPECT_EQ(loader->SetCurPos(1000, 25.0f, 0), 1);
    EXPECT_EQ(loader->GetCurIndex(), 2);
}

TEST(PNGLoaderTest, RatesThatGiveNoTimeSelectNothing)
{
    auto loader = LoadPng(FullFrames({kPngRed, kPngGreen}, {{1, 10}, {1, 10}}));
    ASSERT_TRUE(loader);
    // At 25 fps position 5 would be 200 ms and leave the first frame, so an unchanged index shows
    // that the rate was refused or led nowhere. Dividing by 0 gives infinity, by -25 a negative
    // time, and by NAN no number at all.
    for (float fps : {0.0f, -25.0f, NAN, INFINITY}) {
        EXPECT_EQ(loader->SetCurPos(5, fps, 0), 0) << fps;
        EXPECT_EQ(loader->GetCurIndex(), 0);
    }
}

TEST(PNGLoaderTest, HiddenDefaultImageIsStoredButNeverShown)
{
    // The default image is red; the first frame covers only the middle.
    const std::string png = kPngSignature + Ihdr(4, 4) + Actl(2) + Idat(RgbaData(4, 4, kPngRed)) +
        Fctl(Region(0, 1, 1, 2, 2, 0, 1)) + Fdat(1, RgbaData(2, 2, kPngGreen)) + Fctl(Full(2, 4, 4)) +
        Fdat(3, RgbaData(4, 4, kPngBlue)) + Iend();
    auto loader = LoadPng(png);
    ASSERT_TRUE(loader);
    // The offset of 1 stands for the stored default image in front of the animation. Length,
    // timing and indexes leave it out, so index 0 is the green region and not the red picture.
    EXPECT_EQ(loader->GetFirstFrameOffset(), 1);
    EXPECT_EQ(loader->GetLength(), 2);
    EXPECT_EQ(loader->GetTiming(), (std::vector<uint32_t>{100, 200}));
    EXPECT_EQ(loader->GetCurIndex(), 0);
    EXPECT_EQ(PngPixel(*loader, 1, 1), kPngGreen);
    // The animation starts from a clear canvas, not from the default image.
    EXPECT_EQ(PngPixel(*loader, 0, 0), kPngClear);
    EXPECT_EQ(PngPixel(*loader, 3, 3), kPngClear);
    // Position 100 is 4 s, past the 200 ms total, so the last frame is chosen.
    EXPECT_EQ(loader->SetCurPos(100, 25.0f, 0), 1);
    EXPECT_EQ(loader->GetCurIndex(), 1);
    EXPECT_EQ(PngPixel(*loader, 0, 0), kPngBlue);
    EXPECT_EQ(loader->SetCurIndex(0), 1);
    EXPECT_EQ(loader->SetCurIndex(1), 1);
}

TEST(PNGLoaderTest, DisposeAndBlendRules)
{
    constexpr uint32_t kHalfWhite = 0xFFFFFF80;
    // Disposal takes effect when the next frame is composed, so frame 1 still shows its red square
    // and frame 2 is the first to show the cleared one. Frame 2's green is undone in the same way
    // before frame 3. That leaves column 1 of the top rows clear and column 2 blue for the last
    // blend.
    const std::string png = kPngSignature + Ihdr(4, 4) + Actl(4) + Fctl(Full(0, 4, 4)) +
        Idat(RgbaData(4, 4, kPngBlue)) +
        // red top-left, then cleared to transparent black
        Fctl(Region(1, 0, 0, 2, 2, 1, 0)) + Fdat(2, RgbaData(2, 2, kPngRed)) +
        // green bottom-right, then the canvas as it was before it
        Fctl(Region(3, 2, 2, 2, 2, 2, 0)) + Fdat(4, RgbaData(2, 2, kPngGreen)) +
        // half-transparent white over columns 1-2 of the top rows
        Fctl(Region(5, 1, 0, 2, 2, 0, 1)) + Fdat(6, RgbaData(2, 2, kHalfWhite)) + Iend();
    auto loader = LoadPng(png);
    ASSERT_TRUE(loader);
    ASSERT_EQ(loader->GetLength(), 4);
    // Blending white with alpha 0x80 over opaque blue gives red and green 255 * 128 / 255 = 128 =
    // 0x80, while blue stays 0xFF and the result is opaque: 0x8080FFFF.
    const struct {
        int frame, x, y;
        uint32_t rgba;
    } cases[] = {
        {0, 0, 0, kPngBlue},
        {0, 3, 3, kPngBlue},
        {1, 0, 0, kPngRed},
        {1, 1, 1, kPngRed},
        {1, 2, 0, kPngBlue},
        {1, 0, 2, kPngBlue},
        {2, 0, 0, kPngClear},
        {2, 1, 1, kPngClear},
        {2, 2, 2, kPngGreen},
        {2, 3, 3, kPngGreen},
        {2, 3, 0, kPngBlue},
        // Over a clear pixel the source is copied; over blue it blends.
        {3, 1, 0, kHalfWhite},
        {3, 1, 1, kHalfWhite},
        {3, 2, 0, 0x8080FFFF},
        {3, 2, 1, 0x8080FFFF},
        {3, 0, 0, kPngClear},
        {3, 2, 2, kPngBlue},
        {3, 3, 3, kPngBlue},
        {3, 3, 0, kPngBlue},
    };
    for (const auto& c : cases) {
        // The result is not checked, because consecutive cases share a frame and choosing the one
        // already shown answers 0.
        loader->SetCurIndex(c.frame);
        EXPECT_EQ(PngPixel(*loader, c.x, c.y), c.rgba) << "frame " << c.frame << " at " << c.x << "," << c.y;
    }
}

TEST(PNGLoaderTest, DelaysBecomeEndTimesInMilliseconds)
{
    // Ends are running sums in whole milliseconds: 1/3 s is cut to 333. The rate is the frame
    // count over the last end, so two frames ending at 0 and 100 give 2 * 1000 / 100 = 20 fps. A
    // zero delay stays zero as long as some other frame has time; the uniform 100 ms applies only
    // when the total is zero.
    const struct {
        std::vector<std::pair<uint16_t, uint16_t>> delays;
        std::vector<uint32_t> ends;
        float fps;
    } cases[] = {
        {{{1, 10}, {1, 10}, {1, 10}}, {100, 200, 300}, 10.0f},
        {{{3, 0}}, {30}, 1000.0f / 30.0f}, // a denominator of 0 means hundredths
        {{{1, 3}}, {333}, 1000.0f / 333.0f},
        {{{0, 10}, {1, 10}}, {0, 100}, 20.0f},
        // No time at all: every frame takes the uniform 100 ms.
        {{{0, 1}, {0, 0}}, {100, 200}, 10.0f},
    };
    for (const auto& c : cases) {
        // One colour per delay keeps the two lists in FullFrames the same length.
        std::vector<uint32_t> colours(c.delays.size(), kPngRed);
        auto loader = LoadPng(FullFrames(colours, c.delays));
        ASSERT_TRUE(loader);
        EXPECT_EQ(loader->GetTiming(), c.ends);
        EXPECT_NEAR(loader->GetFPS(), c.fps, 1e-3);
        EXPECT_EQ(loader->GetDuration(), int64_t(c.ends.back()) * 1000);
    }
}

TEST(PNGLoaderTest, ColourTypesAndTransparency)
{
    TempDir dir;
    // Palette with a transparent second entry, over two frames, so the
    // palette chunks are replayed for the second.
    const std::string palette =
        Chunk("PLTE", std::string("\xFF\0\0\0\xFF\0", 6)) + Chunk("tRNS", std::string("\xFF\0", 2));
    // Index 0 is opaque red and index 1 is green with alpha 0, which reads back as 0x00FF0000: the
    // colour survives under the zero alpha. The second frame swaps the indexes, so its expected
    // pixels are the same two in reverse.
    const std::string indices = ImageData({0, 1}, 2, 1, 1);
    const std::string paletted = kPngSignature + Ihdr(2, 1, 3) + palette + Actl(2) + Fctl(Full(0, 2, 1)) +
        Idat(indices) + Fctl(Full(1, 2, 1)) + Fdat(2, ImageData({1, 0}, 2, 1, 1)) + Iend();
    // RGB with black as its transparent colour.
    const std::string keyed = kPngSignature + Ihdr(1, 1, 2) + Chunk("tRNS", std::string(6, '\0')) + Actl(1) +
        Fctl(Full(0, 1, 1)) + Idat(ImageData({0, 0, 0}, 1, 1, 3)) + Iend();
    // A single grey sample is spread over red, green and blue and made opaque, so 0x80 becomes
    // 0x808080FF.
    const std::string grey =
        kPngSignature + Ihdr(1, 1, 0) + Actl(1) + Fctl(Full(0, 1, 1)) + Idat(ImageData({0x80}, 1, 1, 1)) + Iend();
    // The alpha flag in the info structure is separate from IsHasAlpha. The keyed and grey files
    // report 0 there, although the loader answers 1 for all three and delivers four-byte pixels
    // with alpha.
    const struct {
        const char* name;
        const std::string& bytes;
        int hasAlpha;
        std::vector<uint32_t> firstPixels, secondPixels;
    } cases[] = {
        {"paletted.png", paletted, 1, {kPngRed, 0x00FF0000}, {0x00FF0000, kPngRed}},
        {"keyed.png", keyed, 0, {0x00000000}, {}},
        {"grey.png", grey, 0, {0x808080FF}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(c.name);
        WriteFile(path, c.bytes);
        const std::u16string wide = QString::fromStdString(path).toStdU16String();
        SVX_IMG_INFO info;
        // Neither 0 nor 1, so the later check also proves that Create fills the field in.
        info.hasAlpha = 7;
        // This form of Create is given a path and no format, so the cast below checks that a PNG
        // loader was chosen. The caller owns the returned object.
        std::unique_ptr<CVXImgLoader> loader(CVXAniImgLoader::Create(wide.c_str(), info));
        auto* png = dynamic_cast<CVXPNGLoader*>(loader.get());
        ASSERT_NE(png, nullptr);
        EXPECT_EQ(info.flag, 1);
        EXPECT_EQ(info.hasAlpha, c.hasAlpha);
        EXPECT_EQ(png->IsHasAlpha(), 1);
        for (size_t x = 0; x < c.firstPixels.size(); ++x)
            EXPECT_EQ(PngPixel(*png, int(x), 0), c.firstPixels[x]) << x;
        if (!c.secondPixels.empty()) {
            png->SetCurIndex(1);
            for (size_t x = 0; x < c.secondPixels.size(); ++x)
                EXPECT_EQ(PngPixel(*png, int(x), 0), c.secondPixels[x]) << x;
        }
    }
}

TEST(PNGLoaderTest, BitmapHandlesViewTheFrameWithoutCopying)
{
    auto loader = LoadPng(FullFrames({kPngRed, kPngGreen}, {{1, 10}, {1, 10}}));
    ASSERT_TRUE(loader);
    int bytes = 0;
    const unsigned char* pixels = loader->LockDataPtr(bytes);
    EXPECT_EQ(bytes, 2 * 2 * 4);
    void* first = loader->GetBitmapHandle();
    void* second = loader->GetBitmapHandle();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Each call makes a separate handle to be released on its own, yet both images point at the
    // very bytes LockDataPtr returned.
    EXPECT_NE(first, second);
    for (void* handle : {first, second}) {
        const auto* image = static_cast<const gdi::Image*>(handle);
        EXPECT_EQ(image->constBits(), pixels);
        EXPECT_EQ(image->format(), QImage::Format_ARGB32);
        EXPECT_EQ(image->size(), QSize(2, 2));
        // R, G, B, A bytes read as B, G, R, A: red shows as blue until swapped.
        EXPECT_EQ(image->pixel(0, 0), 0xFF0000FFu);
    }
    // Release takes the address of the handle so that it can null the caller's variable. Both go
    // before Close, as their images look into the loader's own pixels. A null address is accepted.
    loader->ReleaseBitmapHandle(&first);
    EXPECT_EQ(first, nullptr);
    loader->ReleaseBitmapHandle(&second);
    loader->ReleaseBitmapHandle(nullptr);

    // A closed loader can still be queried: pointers come back null, the length is 0, and index
    // and duration are -1. Selecting a position answers 0.
    loader->Close();
    EXPECT_EQ(loader->LockDataPtr(bytes), nullptr);
    EXPECT_EQ(bytes, 0);
    EXPECT_EQ(loader->GetBitmapHandle(), nullptr);
    EXPECT_EQ(loader->GetLength(), 0);
    EXPECT_EQ(loader->GetCurIndex(), -1);
    EXPECT_EQ(loader->GetDuration(), -1);
    EXPECT_EQ(loader->GetImgSize(), nullptr);
    EXPECT_EQ(loader->SetCurPos(1, 25.0f, 0), 0);
}

TEST(PNGLoaderTest, StillPngsAreRefused)
{
    // An animation needs its acTL before the image data and at least one fcTL. The first file has
    // neither, the second has its acTL too late, and the third announces one frame but never
    // describes it.
    const std::string still = kPngSignature + Ihdr(2, 2) + Idat(RgbaData(2, 2, kPngRed)) + Iend();
    const std::string lateControl = kPngSignature + Ihdr(2, 2) + Idat(RgbaData(2, 2, kPngRed)) + Actl(1) + Iend();
    // Animated, but only the hidden default image: nothing to play.
    const std::string onlyDefault = kPngSignature + Ihdr(2, 2) + Actl(1) + Idat(RgbaData(2, 2, kPngRed)) + Iend();
    for (const std::string* bytes : {&still, &lateControl, &onlyDefault})
        EXPECT_FALSE(LoadPng(*bytes));
    // Missing input yields no loader either: null data with a length of 10, a null path, and a
    // path that does not exist, whichever format is asked for.
    EXPECT_EQ(CVXAniImgLoader::Create(EVX_IMG_FORMAT_PNG, nullptr, 10), nullptr);
    SVX_IMG_INFO info;
    EXPECT_EQ(CVXAniImgLoader::Create(nullptr, info), nullptr);
    EXPECT_EQ(CVXAniImgLoader::Create(EVX_IMG_FORMAT_PNG, u"/no/such/file.png", info), nullptr);
    EXPECT_EQ(CVXAniImgLoader::Create(EVX_IMG_FORMAT_JPEG, u"/no/such/file.png", info), nullptr);
}

// Broken files: each ends cleanly with the frames composed before the fault,
// or with no loader, and says nothing. Run from memory and from a file (whose
// stream measures lengths differently).
TEST(PNGLoaderTest, BrokenFilesEndCleanly)
{
    LogFile log;
    // The pieces carry fixed sequence numbers, 0 for the first frame, 1 and 2 for the second, 3
    // and 4 for the third, so they must be joined in this order to make a valid file.
    const std::string head = kPngSignature + Ihdr(2, 2) + Actl(3);
    const std::string frame0 = Fctl(Full(0, 2, 2)) + Idat(RgbaData(2, 2, kPngRed));
    const std::string fctl1 = Fctl(Full(1, 2, 2));
    const std::string fdat1 = Fdat(2, RgbaData(2, 2, kPngGreen));
    const std::string fctl2 = Fctl(Full(3, 2, 2));
    const std::string fdat2 = Fdat(4, RgbaData(2, 2, kPngBlue));
    const std::string good = head + frame0 + fctl1 + fdat1 + fctl2 + fdat2 + Iend();
    const std::string twoFrames = head + frame0 + fctl1 + fdat1;
    // Swaps the third frame's control for a faulty one. The chunk itself is whole, so it still
    // ends the second frame, and these cases keep two frames.
    auto withFctl = [&](FrameControl f) { return twoFrames + Fctl(f) + fdat2 + Iend(); };
    // The header promises a length but only 8 bytes follow, with no checksum.
    auto lengthOnly = [](uint32_t length, const char* type) { return Be32(length) + type + std::string(8, 'x'); };

    std::string texts;
    // The explicit length of 8 keeps the NUL that separates keyword and text in a tEXt chunk. The
    // case using these chunks puts them right after IHDR, which takes 4 + 4 + 13 + 4 = 25 bytes;
    // that is the 25 it skips in the good file.
    for (int i = 0; i < 100; ++i)
        texts += Chunk("tEXt", std::string("Comment\0", 8) + std::to_string(i));

    // A kept frame's colour in the top and in the bottom row of the 2 by 2
    // canvas.
    struct Frame {
        uint32_t top, bottom;
    };
    const Frame red{kPngRed, kPngRed}, green{kPngGreen, kPngGreen};
    const std::vector<Frame> all{red, green, {kPngBlue, kPngBlue}}, firstTwo{red, green}, firstOnly{red};
    // A frame is kept once the next fcTL or IEND ends it, so a file lacking only IEND loses its
    // third frame, and a control cut at 17 of its 38 bytes loses the pending second one too. Other
    // cases sit on a limit: a chunk of 27 bytes needs 31 with its checksum where 30 follow, and y
    // = 1 plus height 0xFFFFFFFF wraps to 0 in 32 bits, which a plain sum would let through.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<Frame> frames; // none: no loader
    } cases[] = {
        {"complete", good, all},
        // Only the first chunks before the image data are replayed per frame.
        {"many text chunks", kPngSignature + Ihdr(2, 2) + texts + good.substr(kPngSignature.size() + 25), all},
        {"empty", "", {}},
        {"signature cut", kPngSignature.substr(0, 5), {}},
        {"signature only", kPngSignature, {}},
        {"not a png", "GIF89a" + good.substr(6), {}},
        {"short IHDR", kPngSignature + Chunk("IHDR", std::string(12, '\1')) + Actl(1) + frame0 + Iend(), {}},
        {"first chunk not IHDR", kPngSignature + Actl(1) + Ihdr(2, 2) + frame0 + Iend(), {}},
        {"zero width", kPngSignature + Ihdr(0, 2) + Actl(1) + frame0 + Iend(), {}},
        {"huge sides", kPngSignature + Ihdr(0x7FFFFFFF, 0x7FFFFFFF) + Actl(1) + frame0 + Iend(), {}},
        {"width past 32 bits", kPngSignature + Ihdr(0xFFFFFFFF, 1) + Actl(1) + frame0 + Iend(), {}},
        {"canvas past the limit", kPngSignature + Ihdr(20000, 20000) + Actl(1) + frame0 + Iend(), {}},
        {"length past the file", head + lengthOnly(0xFFFFFFF0, "fcTL"), {}},
        {"length one past the end", head + Be32(27) + "fcTL" + std::string(30, '\0'), {}},
        {"no IEND", twoFrames + fctl2 + fdat2, firstTwo},
        {"cut in a frame's data", twoFrames + fctl2 + fdat2.substr(0, 20), firstTwo},
        // A chunk that breaks before the pending frame's end leaves it out.
        {"cut in a frame control", twoFrames + fctl2.substr(0, 17), firstOnly},
        {"fdAT longer than the file", twoFrames + fctl2 + lengthOnly(0x7FFFFFFF, "fdAT"), firstTwo},
        {"fdAT without sequence", twoFrames + fctl2 + Chunk("fdAT", "abc") + Iend(), firstTwo},
        {"region past the right edge", withFctl(Region(3, 1, 0, 2, 2, 0, 0)), firstTwo},
        {"region past the bottom", withFctl(Region(3, 0, 1, 2, 2, 0, 0)), firstTwo},
        {"x offset wraps 32 bits", withFctl(Region(3, 0xFFFFFFFF, 0, 2, 2, 0, 0)), firstTwo},
        {"height wraps 32 bits", withFctl(Region(3, 0, 1, 1, 0xFFFFFFFF, 0, 0)), firstTwo},
        {"zero-sized region", withFctl(Region(3, 0, 0, 0, 2, 0, 0)), firstTwo},
        {"dispose op 3", withFctl(Region(3, 0, 0, 2, 2, 3, 0)), firstTwo},
        {"blend op 2", withFctl(Region(3, 0, 0, 2, 2, 0, 2)), firstTwo},
        {"short fcTL", twoFrames + Chunk("fcTL", std::string(25, '\0')) + fdat2 + Iend(), firstTwo},
        {"first region smaller than the canvas",
            head + Fctl(Region(0, 0, 0, 1, 1, 0, 0)) + Idat(RgbaData(2, 2, kPngRed)) + Iend(), {}},
        {"type with a digit", twoFrames + Chunk("ab1d", "xyz") + fctl2 + fdat2 + Iend(), firstOnly},
        // libpng takes bad compressed data as a benign error: rows such a
        // frame never delivers keep what the raw frame buffer held (the
        // previous frame's rows; transparent black before the first).
        {"frame data not zlib", twoFrames + fctl2 + Fdat(4, "this is no zlib stream") + Iend(), {red, green, green}},
        {"frame data one row short", twoFrames + fctl2 + Fdat(4, RgbaData(2, 1, kPngBlue)) + Iend(),
            {red, green, {kPngBlue, kPngGreen}}},
        {"default image not zlib", head + Fctl(Full(0, 2, 2)) + Idat("garbage") + fctl1 + fdat1 + Iend(),
            {{kPngClear, kPngClear}, green}},
        {"unknown critical chunk first", kPngSignature + Ihdr(2, 2) + Chunk("ABCD", "x") + Actl(1) + frame0 + Iend(),
            {}},
    };
    // Every kept frame is a whole canvas of the colours it was composed from.
    auto expectFrames = [](CVXPNGLoader* png, const std::vector<Frame>& frames) {
        // No loader counts as zero frames, so cases without frames pass with a null pointer. A
        // failed ASSERT leaves only this lambda, and the remaining cases still run.
        ASSERT_EQ(png ? png->GetLength() : 0, int(frames.size()));
        for (int k = 0; k < int(frames.size()); ++k) {
            png->SetCurIndex(k);
            int bytes = 0;
            png->LockDataPtr(bytes);
            // 2 * 2 * 4 bytes; checked first because PngPixel reads by coordinate without looking
            // at the size.
            ASSERT_EQ(bytes, 16);
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 2; ++x)
                    EXPECT_EQ(PngPixel(*png, x, y), y == 0 ? frames[k].top : frames[k].bottom)
                        << "frame " << k << " at " << x << "," << y;
        }
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner block ends this trace and destroys the first loader before the file run
            // starts, so a failure names just one source.
            SCOPED_TRACE("from memory");
            auto fromMemory = LoadPng(c.bytes);
            expectFrames(fromMemory.get(), c.frames);
        }
        // One file name serves all cases. The loader reading it is destroyed at the end of each
        // pass, before the next case overwrites the file.
        const std::string path = dir.File("broken.png");
        WriteFile(path, c.bytes);
        const std::u16string wide = QString::fromStdString(path).toStdU16String();
        SVX_IMG_INFO info;
        std::unique_ptr<CVXImgLoader> fromFile(CVXAniImgLoader::Create(wide.c_str(), info));
        SCOPED_TRACE("from a file");
        expectFrames(dynamic_cast<CVXPNGLoader*>(fromFile.get()), c.frames);
    }
    EXPECT_TRUE(log.Quiet());
}
