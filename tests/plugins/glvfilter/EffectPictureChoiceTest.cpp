// Which image-pack picture a textured class shows for its stored choice (or
// lookup-table group and entry): values come from project files, so every
// choice is clamped into its table. No GL: the choice alone.
#include <gtest/gtest.h>

#include <memory>

#include "VXGLVFCatalogEffects.h"

namespace vxtest {
namespace {

struct ChoiceCase {
    int typeId;
    const char* value; // the value that chooses
    int choice;
    int texture; // 0 Tex1, 1 Tex2
    int picture;
};

TEST(EffectPictureChoice, ChoiceGivesTheTablesPicture)
{
    const ChoiceCase cases[] = {
        // Bump mapping on grunge pictures, seamless tiles.
        {78, "choice", 0, 0, 182},
        {78, "choice", 36, 0, 224},
        {78, "choice", 40, 0, 228},
        {78, "choice", 41, 0, 228},
        {77, "choice", 40, 0, 221},
        {79, "choice", 1, 0, 296},
        {79, "choice", 20, 0, 304},
        {79, "choice", 99, 0, 304},
        // Petals: two pictures from one table.
        {80, "choice", 0, 0, 259},
        {80, "choice2", 16, 1, 264},
        {80, "choice", 7, 0, 250},
        {80, "choice2", 13, 1, 262},
        // Grunge vignette and halos.
        {212, "choice", 0, 0, 382},
        {212, "choice", 1, 0, 382},
        {212, "choice", 6, 0, 387},
        {212, "choice", 7, 0, 387},
        {212, "choice", -3, 0, 382},
        {121, "choice", 1, 0, 326},
        {121, "choice", 20, 0, 345},
        {121, "choice", 21, 0, 345},
        {236, "choice", 21, 0, 345},
        // Backgrounds: tiles, grunge, duotone, marble.
        {163, "choice", 1, 0, 285},
        {163, "choice", 3, 0, 300},
        {163, "choice", 40, 0, 293},
        {163, "choice", 0, 0, 285},
        {163, "choice", -5, 0, 285},
        {163, "choice", 41, 0, 293},
        {164, "choice", 35, 0, 216},
        {164, "choice", 36, 0, 224},
        {165, "choice", 30, 0, 381},
        {165, "choice", 31, 0, 381},
        {149, "choice", 9, 0, 351},
    };
    for (const ChoiceCase& c : cases) {
        CVXGLVFEFParam param;
        CVXGLVFCatalogEffect effect(*VXGLVF_FindEffectRow(c.typeId), &param);
        ASSERT_NE(effect.Int(c.value), nullptr) << c.typeId;
        *effect.Int(c.value) = c.choice;
        EXPECT_EQ(effect.PictureId(c.texture), c.picture) << c.typeId << " " << c.value << " " << c.choice;
    }
    CVXGLVFEFParam param;
    CVXGLVFShapeProgressCircleEffect circle(&param);
    EXPECT_EQ(circle.PictureId(0), 346);
}

// The lookup table stays inside its 14 groups and each group's entries
// (a group or entry past the table used to read past it).
TEST(EffectPictureChoice, LookupTableClampsGroupAndEntry)
{
    struct Case {
        int group, entry, picture;
    };
    const Case cases[]
        = {{5, 41, 131}, {10, 0, 0}, {14, 0, 60}, {-1, 0, 144}, {5, 99, 131}, {0, -7, 144}, {13, 13, 73}};
    for (const Case& c : cases) {
        CVXGLVFEFParam param;
        CVXGLVFColorLookupTableEffect effect(&param);
        *effect.Int("group") = c.group;
        *effect.Int("entry") = c.entry;
        EXPECT_EQ(effect.PictureId(0), c.picture) << c.group << ", " << c.entry;
    }
}

} // namespace
} // namespace vxtest
