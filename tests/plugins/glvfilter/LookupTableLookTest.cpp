// The colour looks of the lookup-table effect, drawn into the image pack at
// build time, through the real chain on Mesa: the identity gives the input
// over a colour cube, every other look clearly differs from it, keeps a grey
// ramp in order without flattening its ends, and the looks of one group
// differ from each other at thumbnail size.
#include <gtest/gtest.h>

#include "ColorEffectLookSupport.h"

namespace vxtest {
namespace {

class LookupTableLook : public EffectLookTest {
protected:
    LookPicture Look(int picture, const LookPicture& in)
    {
        const auto groups = VXGLVF_LookupTableGroups();
        for (size_t g = 0; g < groups.size(); ++g)
            if (picture >= groups[g].first && picture < groups[g].first + groups[g].count)
                return Render("ColorLookupTable",
                              {{"group", std::to_string(g)}, {"entry", std::to_string(picture - groups[g].first)},
                               {"u_exposure", "0"}, {"u_gamma", "1.0"}},
                              in);
        ADD_FAILURE() << "no group holds picture " << picture;
        return {};
    }
};

constexpr int kIdentity = 117; // "sns_normal"

TEST_F(LookupTableLook, TheIdentityGivesTheInputOverAColourCube)
{
    LookPicture cube(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            cube.Set(x, y, (x % 16) * 17, (y % 16) * 17, ((x / 16) + (y / 16) * 4) * 17);
    EXPECT_LE(MaxDifference(Look(kIdentity, cube), cube), 2);
}

TEST_F(LookupTableLook, EveryLookDiffersKeepsARampInOrderAndLooksOfAGroupDiffer)
{
    // One render a look: a 64 x 36 scene with a grey ramp in the two rows
    // below it.
    constexpr int kW = 64, kScene = 36;
    LookPicture probe(kW, kScene + 2);
    const LookPicture scene = Scene(kW, kScene), ramp = GreyRamp(kW, 2);
    std::copy(scene.rgba.begin(), scene.rgba.end(), probe.rgba.begin());
    std::copy(ramp.rgba.begin(), ramp.rgba.end(), probe.rgba.begin() + scene.rgba.size());
    auto scenePart = [&](const LookPicture& p) {
        LookPicture part(kW, kScene);
        std::copy_n(p.rgba.begin(), part.rgba.size(), part.rgba.begin());
        return part;
    };
    std::vector<LookPicture> looks(182);
    for (int id = 0; id < 182; ++id) {
        SCOPED_TRACE(id);
        const LookPicture graded = Look(id, probe);
        looks[id] = scenePart(graded);
        if (id == kIdentity)
            continue;
        EXPECT_GT(MeanDifference(looks[id], scene), 8.0);
        int clipped = 0;
        for (int ch = 0; ch < 3; ++ch)
            for (int x = 0; x < kW; ++x) {
                const int v = graded.At(x, kScene + 1)[ch];
                if (x > 0)
                    EXPECT_GE(v, graded.At(x - 1, kScene + 1)[ch] - 1) << "channel " << ch << " at " << x;
                clipped += v == 0 || v == 255;
            }
        // The ramp's own ends may stay at black and white.
        EXPECT_LE(clipped, 6 + 3 * kW * 2 / 100);
    }
    for (const STVXGLVF_LUT_GROUP& group : VXGLVF_LookupTableGroups())
        for (int a = group.first; a < group.first + group.count; ++a)
            for (int b = a + 1; b < group.first + group.count; ++b)
                EXPECT_GT(MeanDifference(looks[a], looks[b]), 8.0) << a << " and " << b;
}

// Exposure and gamma act before the table: one stop up lightens the
// identity's picture, a gamma above 1 lightens its midtones.
TEST_F(LookupTableLook, ExposureAndGammaShapeTheInputOfTheTable)
{
    const LookPicture grey = Flat(8, 8, 100, 100, 100);
    const LookPicture stop = Render("ColorLookupTable", {{"group", "5"}, {"entry", "27"}, {"u_exposure", "25"}, {"u_gamma", "1.0"}}, grey);
    EXPECT_NEAR(LevelToLinear(stop.At(4, 4)[1]) / LevelToLinear(100), 2.0, 0.1);
    const LookPicture light = Render("ColorLookupTable", {{"group", "5"}, {"entry", "27"}, {"u_exposure", "0"}, {"u_gamma", "2.0"}}, grey);
    EXPECT_GT(light.At(4, 4)[1], 130);
}

} // namespace
} // namespace vxtest
