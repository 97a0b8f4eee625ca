// Animated PNG thumbnails: frames, durations, the hidden default image,
// composition rules, resources and broken files.
#include <memory>

#include <gtest/gtest.h>

#include "AnimatedLoad.h"
#include "PictureBytes.h"
#include "TempDir.h"
#include "VXPNGLoader.h"
#include "ZEPNGLoader.h"
#include "ZEPngResources.h"
#include "ZEQtText.h"

using namespace picture_bytes;

namespace {

// Two 2 x 1 frames: opaque red, then a half-transparent blue blended over
// it; the delays given. fcTL before IDAT unless hiddenDefault.
std::string TwoFrames(bool hiddenDefault, uint16_t num0 = 1, uint16_t den0 = 10, uint16_t num1 = 0, uint16_t den1 = 0,
                      uint8_t dispose0 = 0)
{
    // Pixels are packed as RGBA, so 0xFF0000FF is opaque red and 0x0000FF80 is blue with alpha
    // 0x80 = 128.
    const std::string red = RgbaData(2, 1, 0xFF0000FF);
    const std::string blue = RgbaData(2, 1, 0x0000FF80);
    // acTL counts only animation frames. With a hidden default image the file announces 1, though
    // the loader later reports 2 because it counts the default image too.
    std::string png = kPngSignature + Ihdr(2, 1) + Actl(hiddenDefault ? 1 : 2);
    // fcTL and fdAT draw on one sequence counter; IDAT carries no number and must not advance it.
    uint32_t seq = 0;
    if (hiddenDefault) {
        // In this form the only fcTL describes the blue frame, which takes num0/den0 and replaces
        // its area instead of blending; num1 and den1 go unused.
        png += Idat(red);
        png += Fctl({seq++, 2, 1, 0, 0, num0, den0, dispose0, 0}) + Fdat(seq++, blue);
    } else {
        png += Fctl({seq++, 2, 1, 0, 0, num0, den0, dispose0, 0}) + Idat(red);
        png += Fctl({seq++, 2, 1, 0, 0, num1, den1, 0, 1}) + Fdat(seq++, blue);
    }
    return png + Iend();
}

// Leaves the loader on the given frame. The pixels are copied, so a result stays valid after
// another frame is selected; an index without a frame gives an empty vector.
std::vector<uint8_t> Bits(CZEPNGLoader& loader, int index)
{
    loader.SetFrame(index);
    int size = 0;
    const uint8_t* bits = loader.GetFrameBits(&size);
    return bits ? std::vector<uint8_t>(bits, bits + size) : std::vector<uint8_t>();
}

bool Load(CZEPNGLoader& loader, const std::string& bytes)
{
    return loader.LoadBytes(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
}

} // namespace

TEST(PNGLoader, DurationsAndTheDefaultImage)
{
    CZEPNGLoader loader;
    ASSERT_TRUE(Load(loader, TwoFrames(false, 1, 10, 3, 0)));
    EXPECT_EQ(loader.IsAnimated(), 1);
    EXPECT_EQ(loader.IsDefaultImageHidden(), 0);
    EXPECT_EQ(loader.GetFrameCount(), 2);
    EXPECT_EQ(loader.GetCurrentFrame(), -1); // loading selects nothing
    EXPECT_EQ(loader.GetFrameDuration(), 0u);
    // SetFrame answers whether the selection changed, so choosing frame 0 again is false although
    // the frame is valid.
    EXPECT_TRUE(loader.SetFrame(0));
    EXPECT_FALSE(loader.SetFrame(0));
    // 1/10 of a second is 100 ms. A zero denominator counts as 100, so the 3/0 below is 3 × 1000 /
    // 100 = 30 ms.
    EXPECT_EQ(loader.GetFrameDuration(), 100u);
    loader.SetFrame(1);
    EXPECT_EQ(loader.GetFrameDuration(), 30u); // 3/0: hundredths
    int w = 0, h = 0;
    EXPECT_EQ(loader.GetFrameSize(w, h), 1);
    EXPECT_EQ(w, 2);

    CZEPNGLoader zero;
    ASSERT_TRUE(Load(zero, TwoFrames(false, 1, 10, 0, 0)));
    zero.SetFrame(1);
    // A zero numerator stays 0 ms; the loader puts no minimum in its place.
    EXPECT_EQ(zero.GetFrameDuration(), 0u);

    // fcTL after IDAT: the default image is stored first and hidden.
    CZEPNGLoader hidden;
    ASSERT_TRUE(Load(hidden, TwoFrames(true)));
    EXPECT_EQ(hidden.IsDefaultImageHidden(), 1);
    EXPECT_EQ(hidden.GetFrameCount(), 2);
    const std::vector<uint8_t> first = Bits(hidden, 0);
    // 2 x 1 pixels at 4 bytes each.
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first[0], 255); // the red default image

    // Out of range: no frame.
    hidden.SetFrame(5);
    // Starts at -1 so that the 0 below proves the call wrote it.
    int size = -1;
    EXPECT_EQ(hidden.GetFrameBits(&size), nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(hidden.GetFrameSize(w, h), 0);
}

TEST(PNGLoader, BlendOverAndEqualToTheBaseLoader)
{
    const std::string bytes = TwoFrames(false);
    CZEPNGLoader loader;
    ASSERT_TRUE(Load(loader, bytes));
    const std::vector<uint8_t> over = Bits(loader, 1);
    ASSERT_EQ(over.size(), 8u);
    // Half-transparent blue over opaque red: (s × sa + d × (255 − sa)) / 255.
    EXPECT_EQ(over[0], (0 * 128 + 255 * 127) / 255);
    // Blue comes to 128 and red drops to 127; alpha stays 255 because the frame beneath is opaque.
    EXPECT_EQ(over[2], (255 * 128 + 0 * 127) / 255);
    EXPECT_EQ(over[3], 255);

    std::unique_ptr<CVXPNGLoader> base = LoadAnimated<CVXPNGLoader>(EVX_IMG_FORMAT_PNG, bytes);
    ASSERT_TRUE(base);
    // Both loaders must compose each frame to the same bytes, so a change in blending or disposal
    // in only one of them shows up here.
    for (int i = 0; i < loader.GetFrameCount(); ++i) {
        base->SetCurIndex(i);
        int bytesInFrame = 0;
        const unsigned char* pixels = base->LockDataPtr(bytesInFrame);
        const std::vector<uint8_t> mine = Bits(loader, i);
        // Stops on a length mismatch before the contents are compared.
        ASSERT_EQ(int(mine.size()), bytesInFrame);
        EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + bytesInFrame), mine) << i;
    }
}

TEST(PNGLoader, ResourcesFilesAndBrokenInput)
{
    TempDir dir;
    const std::string bytes = TwoFrames(false);
    // The folder source finds a resource by its number plus ".png", so this file is resource 3607.
    WriteFile(dir.File("3607.png"), bytes);
    CZEPngFolderSource source(QString::fromStdString(dir.Path().string()));
    // The source is registered globally by address while it lives on this stack frame, so it has
    // to be taken out again before the test returns.
    ZE_SetPngResourceSource(&source);
    CZEPNGLoader loader;
    EXPECT_TRUE(loader.LoadResource(3607));
    EXPECT_EQ(loader.GetFrameCount(), 2);
    EXPECT_FALSE(loader.LoadResource(3608));
    // A failed load also drops the frames of the one before it.
    EXPECT_EQ(loader.GetFrameCount(), 0);
    ZE_SetPngResourceSource(nullptr);
    EXPECT_FALSE(loader.LoadResource(3607));

    // A direct path needs no resource source; none is set at this point.
    EXPECT_TRUE(loader.LoadFile(ZE_FromQString(QString::fromStdString(dir.File("3607.png"))).GetString()));
    EXPECT_FALSE(loader.LoadFile(u"/nonexistent.png"));
    EXPECT_FALSE(loader.LoadFile(nullptr));

    // A still PNG, truncations and flipped bits: a clear answer, never a crash.
    const std::string still = kPngSignature + Ihdr(2, 1) + Idat(RgbaData(2, 1, 0xFF0000FF)) + Iend();
    EXPECT_FALSE(Load(loader, still));
    // The first cut is 0 bytes, so empty input is covered too. The load's answer is ignored: only
    // the frame count is bounded, by the two frames of the whole file.
    for (size_t cut = 0; cut < bytes.size(); cut += 7) {
        CZEPNGLoader broken;
        Load(broken, bytes.substr(0, cut));
        EXPECT_LE(broken.GetFrameCount(), 2);
    }
    // Starting at 8 keeps the PNG signature intact, so the damage falls in the chunks. XOR with
    // 0x5A flips four bits and therefore changes the byte every time.
    for (size_t i = 8; i < bytes.size(); i += 5) {
        std::string flipped = bytes;
        flipped[i] = char(flipped[i] ^ 0x5A);
        CZEPNGLoader broken;
        Load(broken, flipped);
        EXPECT_LE(broken.GetFrameCount(), 2);
    }
}
