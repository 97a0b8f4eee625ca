// The overlay effects' pictures in the image pack: every petal, leaf and
// snowflake sprite, ray strip and grunge vignette loads through CVXImage;
// sprites have a clear background around an opaque shape; ray strips join
// seamlessly across their width (they wrap around a circle); the pictures
// of a family all differ.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "VXImage.h"
#include "VXResDataLoader.h"
#include "VXResMgr.h"

namespace vxtest {
namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bgra;
    const uint8_t* At(int x, int y) const { return &bgra[(static_cast<size_t>(y) * width + x) * 4]; }
};

Picture LoadOverlay(int id)
{
    Picture p;
    CVXImage image;
    if (!image.Load(id, 0, nullptr))
        return p;
    int bytes = 0;
    const unsigned char* data = image.LockDataPtr(bytes);
    const ST_SIZE size = image.GetSize();
    if (data && size.width > 0 && size.height > 0 && bytes >= size.width * size.height * 4) {
        p.width = size.width, p.height = size.height;
        p.bgra.assign(data, data + static_cast<size_t>(size.width) * size.height * 4);
    }
    image.UnLockDataPtr();
    return p;
}

double MeanDifference(const Picture& a, const Picture& b)
{
    if (a.width != b.width || a.height != b.height)
        return 255.0;
    double sum = 0.0;
    for (size_t i = 0; i < a.bgra.size(); ++i)
        sum += std::abs(int(a.bgra[i]) - int(b.bgra[i]));
    return sum / static_cast<double>(a.bgra.size());
}

class OverlayPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(VXI_CreateResLoader(), nullptr);
        ASSERT_NE(VXI_CreateResMgr(), nullptr);
    }
};

TEST_F(OverlayPicture, FamiliesLoadAndDiffer)
{
    struct Family {
        int first, last;
    };
    for (const Family& family : {Family{250, 264}, Family{326, 345}, Family{382, 387}}) {
        std::vector<Picture> pictures;
        for (int id = family.first; id <= family.last; ++id) {
            SCOPED_TRACE(id);
            pictures.push_back(LoadOverlay(id));
            ASSERT_GT(pictures.back().width, 0);
        }
        for (size_t i = 0; i < pictures.size(); ++i)
            for (size_t j = i + 1; j < pictures.size(); ++j)
                EXPECT_GT(MeanDifference(pictures[i], pictures[j]), 8.0) << family.first + i << " and " << family.first + j;
    }
}

TEST_F(OverlayPicture, SpritesStandClearOfTheirBackground)
{
    for (int id = 250; id <= 264; ++id) {
        SCOPED_TRACE(id);
        const Picture p = LoadOverlay(id);
        ASSERT_GT(p.width, 0);
        size_t clear = 0, solid = 0;
        for (size_t i = 3; i < p.bgra.size(); i += 4)
            clear += p.bgra[i] == 0, solid += p.bgra[i] == 255;
        const size_t n = p.bgra.size() / 4;
        // Corners clear, a real shape in the middle.
        EXPECT_EQ(p.At(0, 0)[3], 0);
        EXPECT_EQ(p.At(p.width - 1, p.height - 1)[3], 0);
        EXPECT_GT(clear, n / 5);
        EXPECT_GT(solid, n / 20);
    }
}

TEST_F(OverlayPicture, RayStripsAreSeamlessAcrossTheirWidth)
{
    for (int id = 326; id <= 345; ++id) {
        SCOPED_TRACE(id);
        const Picture p = LoadOverlay(id);
        ASSERT_GT(p.width, 2);
        // The step from the last column to the first is no larger than the
        // picture's typical step between neighbouring columns.
        double seam = 0.0, inside = 0.0;
        for (int y = 0; y < p.height; ++y)
            for (int k = 0; k < 3; ++k) {
                seam += std::abs(int(p.At(p.width - 1, y)[k]) - int(p.At(0, y)[k]));
                for (int x = 1; x < p.width; ++x)
                    inside += std::abs(int(p.At(x, y)[k]) - int(p.At(x - 1, y)[k]));
            }
        inside /= p.width - 1;
        EXPECT_LE(seam, inside * 3.0 + p.height);
    }
}

} // namespace
} // namespace vxtest
