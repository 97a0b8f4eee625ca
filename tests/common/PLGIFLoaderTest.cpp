// CVXPLGIFLoader: GIFs written byte by byte in the test, their frames read
// forward and again from the start, their timing from the frame delays, and
// broken files.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AnimatedLoad.h"
#include "PictureBytes.h"
#include "TempDir.h"
#include "VXPLGIFLoader.h"
#include "gdi/Image.h"

namespace {

using namespace picture_bytes;

// Palette indices 0-3 and their colours as QImage ARGB.
const std::vector<uint32_t> kPalette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
// Fully opaque forms of the first three palette entries, comparable directly with what qRgba
// returns.
constexpr QRgb kGifRed = 0xFFFF0000, kGifGreen = 0xFF00FF00, kGifBlue = 0xFF0000FF;

std::unique_ptr<CVXPLGIFLoader> LoadGif(const std::string& bytes)
{
    return LoadAnimated<CVXPLGIFLoader>(EVX_IMG_FORMAT_GIF, bytes);
}

// The current frame's pixel as ARGB (the bytes lie B, G, R, A).
QRgb GifPixel(CVXImgLoader& loader, int x, int y)
{
    ST_SIZE size;
    loader.GetLoadSize(size);
    int bytes = 0;
    // Rows follow each other without padding, four bytes to a pixel: in a 2 x 2 frame (1, 1)
    // starts at (1 * 2 + 1) * 4 = 12.
    const unsigned char* p = loader.LockDataPtr(bytes) + (size_t(y) * size.width + x) * 4;
    loader.UnLockDataPtr();
    return qRgba(p[2], p[1], p[0], p[3]);
}

// A rectangle filled with one palette index, placed at (x, y) on the canvas. The delay is in
// hundredths of a second; -1 leaves out the block that would carry it.
GifFrame Patch(uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint8_t index, int delay)
{
    GifFrame f;
    f.x = x;
    f.y = y;
    f.width = w;
    f.height = h;
    f.indices.assign(size_t(w) * h, index);
    f.delay = delay;
    return f;
}

// 2 x 2: red all over, then a green dot at (1, 1), then a blue one at (0, 0);
// each frame keeps what the one before drew.
std::string ThreeFrames(int d0 = 10, int d1 = 20, int d2 = 30)
{
    return Gif(2, 2, kPalette, {Patch(0, 0, 2, 2, 0, d0), Patch(1, 1, 1, 1, 1, d1), Patch(0, 0, 1, 1, 2, d2)});
}

} // namespace

TEST(PLGIFLoaderTest, FramesAndTimingFromTheDelays)
{
    auto loader = LoadGif(ThreeFrames());
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->IsSteamLoader(), 1);
    EXPECT_EQ(loader->IsRGBOrder(), 1);
    EXPECT_EQ(loader->IsHasAlpha(), 0);
    EXPECT_EQ(loader->GetLength(), 3);
    // Timing holds the end of each frame, not its length: 10, 10 + 20, 10 + 20 + 30.
    EXPECT_EQ(loader->GetTiming(), (std::vector<uint32_t>{10, 30, 60}));
    // The 60 hundredths are given in microseconds, and three frames in 0.6 s make 5 per second.
    EXPECT_EQ(loader->GetDuration(), 600000);
    EXPECT_FLOAT_EQ(loader->GetFPS(), 5.0f);
    ST_SIZE size;
    loader->GetFrameSize(size);
    EXPECT_EQ(size.width, 2);
    ASSERT_NE(loader->GetImgSize(), nullptr);
    EXPECT_EQ(loader->GetImgSize()->height, 2);

    // Loading already shows frame 0; no selection is needed first.
    EXPECT_EQ(loader->GetCurIndex(), 0);
    EXPECT_EQ(GifPixel(*loader, 1, 1), kGifRed);
    // 25 fps: position 5 is 20 hundredths, in the second frame.
    EXPECT_EQ(loader->SetCurPos(5, 25.0f, 0), 1);
    EXPECT_EQ(loader->GetCurIndex(), 1);
    EXPECT_EQ(GifPixel(*loader, 1, 1), kGifGreen);
    EXPECT_EQ(GifPixel(*loader, 0, 0), kGifRed);
    // 0 says that the frame did not change, which is not a failure.
    EXPECT_EQ(loader->SetCurPos(5, 25.0f, 0), 0); // already shown
    EXPECT_EQ(loader->SetCurIndex(2), 1);
    EXPECT_EQ(GifPixel(*loader, 0, 0), kGifBlue);
    // The dot from frame 1 is still there, since frame 2 draws only at (0, 0).
    EXPECT_EQ(GifPixel(*loader, 1, 1), kGifGreen);
}

TEST(PLGIFLoaderTest, JumpingBackReadsAgainFromTheStart)
{
    auto loader = LoadGif(ThreeFrames());
    ASSERT_TRUE(loader);
    // The order mixes steps forward, a skip over frame 1 and jumps back. Frames build on one
    // another, so a jump back that kept old pixels would show blue or green where frame 0 is red.
    const struct {
        int index;
        QRgb at00, at11;
    } steps[] = {
        {2, kGifBlue, kGifGreen},
        {0, kGifRed, kGifRed},
        {1, kGifRed, kGifGreen},
        {0, kGifRed, kGifRed},
        {2, kGifBlue, kGifGreen},
        {1, kGifRed, kGifGreen},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(loader->SetCurIndex(s.index), 1) << s.index;
        EXPECT_EQ(GifPixel(*loader, 0, 0), s.at00) << s.index;
        EXPECT_EQ(GifPixel(*loader, 1, 1), s.at11) << s.index;
    }
    // An index outside the frames answers 0 and leaves the current frame in place.
    EXPECT_EQ(loader->SetCurIndex(3), 0);
    EXPECT_EQ(loader->SetCurIndex(-1), 0);
    // NAN is false in every ordered comparison, so a test for fps <= 0 alone would let it through.
    // Frame 1, the last step above, stays selected.
    for (float fps : {0.0f, -1.0f, NAN}) {
        EXPECT_EQ(loader->SetCurPos(3, fps, 0), 0);
        EXPECT_EQ(loader->GetCurIndex(), 1);
    }
}

TEST(PLGIFLoaderTest, ALockOutlivesAFrameChange)
{
    auto loader = LoadGif(ThreeFrames());
    ASSERT_TRUE(loader);
    int bytes = 0;
    const unsigned char* first = loader->LockDataPtr(bytes);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(bytes, 16);
    int again = 0;
    // A second lock gives the same pointer, and the single unlock further down ends both.
    EXPECT_EQ(loader->LockDataPtr(again), first);
    // The frame changes while first is still held, so the locked pixels must stay apart from the
    // new ones.
    EXPECT_EQ(loader->SetCurIndex(1), 1);
    // Still frame 0's pixels: (1, 1) is red, not the new green.
    EXPECT_EQ(qRgba(first[14], first[13], first[12], first[15]), kGifRed);
    // From here on a new lock gives the pixels of frame 1.
    loader->UnLockDataPtr();
    EXPECT_EQ(GifPixel(*loader, 1, 1), kGifGreen);
    EXPECT_EQ(static_cast<gdi::Image*>(loader->GetBitmapHandle())->pixel(1, 1), kGifGreen);
}

TEST(PLGIFLoaderTest, MissingAndZeroDelaysTakeTheUniformStep)
{
    // Without any delay above zero, frames last 10 hundredths each. Frames after the last given
    // delay also get 10, so {50, -1, -1} ends at 50, 60 and 70. A zero beside a real delay stays
    // zero, and that frame ends where it begins.
    const struct {
        const char* name;
        std::vector<int> delays; // -1: no graphic control extension
        std::vector<uint32_t> ends;
    } cases[] = {
        {"no delays", {-1, -1, -1}, {10, 20, 30}},
        {"only zero delays", {0, 0}, {10, 20}},
        {"frames past the delays", {50, -1, -1}, {50, 60, 70}},
        {"a zero among others", {0, 20}, {0, 20}},
        {"one still frame", {-1}, {10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GifFrame> frames;
        // The index cycles through three colours, so neighbouring frames differ.
        for (int delay : c.delays)
            frames.push_back(Patch(0, 0, 2, 2, uint8_t(frames.size() % 3), delay));
        auto loader = LoadGif(Gif(2, 2, kPalette, frames));
        ASSERT_TRUE(loader);
        EXPECT_EQ(loader->GetTiming(), c.ends);
        EXPECT_EQ(loader->GetDuration(), int64_t(c.ends.back()) * 10000);
        // Frames divided by total seconds: 3 frames over 70 hundredths give about 4.29.
        EXPECT_NEAR(loader->GetFPS(), 100.0 * double(c.ends.size()) / c.ends.back(), 1e-4);
    }
}

TEST(PLGIFLoaderTest, AStillGifIsOneFrameAlwaysSelected)
{
    auto loader = LoadGif(Gif(2, 2, kPalette, {Patch(0, 0, 2, 2, 2, -1)}));
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->IsSteamLoader(), 1);
    EXPECT_EQ(loader->GetLength(), 1);
    // Position 100 at 25 fps is 4 s, far past the frame's end, yet it stays selected. Each call
    // answers 0 because there is nothing to change to.
    for (int position : {0, 1, 100})
        EXPECT_EQ(loader->SetCurPos(position, 25.0f, 0), 0);
    EXPECT_EQ(loader->GetCurIndex(), 0);
    EXPECT_EQ(GifPixel(*loader, 1, 0), kGifBlue);
}

TEST(PLGIFLoaderTest, TransparencyIsSeenInTheFirstFrame)
{
    TempDir dir;
    GifFrame holed = Patch(0, 0, 2, 2, 0, 10);
    // Entry 3 is the pixel at (1, 1), row by row. Its palette index is the one declared
    // transparent on the next line.
    holed.indices[3] = 3;
    holed.transparent = 3;
    // Alpha is judged by the pixels and not by the declaration, so this one counts as opaque.
    GifFrame declaredOnly = Patch(0, 0, 2, 2, 0, 10);
    declaredOnly.transparent = 3; // a transparent index no pixel uses
    const struct {
        const char* name;
        std::string bytes;
        int hasAlpha;
    } cases[] = {
        {"opaque.gif", ThreeFrames(), 0},
        {"holed.gif", Gif(2, 2, kPalette, {holed}), 1},
        {"unused.gif", Gif(2, 2, kPalette, {declaredOnly}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(c.name);
        WriteFile(path, c.bytes);
        const std::u16string wide = QString::fromStdString(path).toStdU16String();
        SVX_IMG_INFO info;
        // No format is passed here: Create settles on the loader itself and fills info. The caller
        // owns the result.
        std::unique_ptr<CVXImgLoader> loader(CVXAniImgLoader::Create(wide.c_str(), info));
        ASSERT_NE(dynamic_cast<CVXPLGIFLoader*>(loader.get()), nullptr);
        EXPECT_EQ(info.flag, 1);
        EXPECT_EQ(info.width, 2u);
        EXPECT_EQ(info.height, 2u);
        EXPECT_EQ(info.hasAlpha, c.hasAlpha);
        EXPECT_EQ(loader->IsHasAlpha(), c.hasAlpha);
        if (c.hasAlpha) {
            EXPECT_EQ(qAlpha(GifPixel(*loader, 1, 1)), 0);
        }
    }
}

TEST(PLGIFLoaderTest, BrokenFilesFailOrKeepWhatReads)
{
    const std::string good = ThreeFrames();
    EXPECT_FALSE(LoadGif(""));
    EXPECT_FALSE(LoadGif("GIF89a"));
    // 13 bytes are the signature and the screen descriptor, so the data ends before the palette
    // and any frame.
    EXPECT_FALSE(LoadGif(good.substr(0, 13)));
    EXPECT_FALSE(LoadGif("GIF89a" + std::string(100, '\xFF')));
    // Valid picture data of another kind is refused when GIF is asked for.
    EXPECT_FALSE(LoadGif(Encoded(QImage(2, 2, QImage::Format_ARGB32), "png")));
    EXPECT_EQ(CVXAniImgLoader::Create(EVX_IMG_FORMAT_GIF, nullptr, 5), nullptr);
    SVX_IMG_INFO info;
    EXPECT_EQ(CVXAniImgLoader::Create(u"/no/such/file.gif", info), nullptr);

    // Cut inside the last frame: what reads is shown, the rest answers 0 and
    // leaves the last frame read in place.
    auto loader = LoadGif(good.substr(0, good.size() - 6));
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->SetCurIndex(1), 1);
    // The answer is left unchecked. The pixel at (1, 1) is green whether or not the cut frame was
    // read, because that frame draws only at (0, 0).
    loader->SetCurIndex(loader->GetLength() - 1);
    EXPECT_EQ(GifPixel(*loader, 1, 1), kGifGreen);
    // Going back still works after reading has run into the cut.
    EXPECT_EQ(loader->SetCurIndex(0), 1);
    EXPECT_EQ(GifPixel(*loader, 1, 1), kGifRed);

    loader->Close();
    // Preset to 7 so that the 0 below proves LockDataPtr writes the size even when it returns
    // null.
    int bytes = 7;
    EXPECT_EQ(loader->LockDataPtr(bytes), nullptr);
    EXPECT_EQ(bytes, 0);
    EXPECT_EQ(loader->GetBitmapHandle(), nullptr);
    EXPECT_EQ(loader->GetLength(), 0);
    // A closed loader has duration -1, while its length is 0.
    EXPECT_EQ(loader->GetDuration(), -1);
    EXPECT_EQ(loader->SetCurIndex(0), 0);
}
