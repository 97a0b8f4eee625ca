/*
 * Checks what graphic objects share, using CVXGPImg as the concrete class: page ratio and maximum
 * length, fitting to the rendered frame, and neutral placement without an attribute. It then tests
 * the attribute CVXRGPUnitAtt, whose hash follows its brush, and the cache units it realises from
 * that brush for its owner. A realised unit is a counted hold in CVXGCUnitMgr and must be given
 * back. The last test covers CVXGPUnitSelAtt, which records where other brushes differ from a base
 * attribute. The attribute fixture creates the cache before each of its tests and deletes it
 * afterwards.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GPTestDoubles.h"
#include "VXGCUnitMgr.h"
#include "VXGPImg.h"
#include "VXGPUnitSelAtt.h"
#include "VXHash.h"
#include "VXLogBrush.h"
#include "VXLogPen.h"
#include "VXRGPUnitAtt.h"
#include "VXXValue.h"

namespace {

using AttPtr = std::unique_ptr<CVXRGPUnitAtt, CVXRGPUnitAtt::Releaser>;

uint32_t HashOfText(const std::string& text) { return vx::HashBytes(text.c_str()); }

// One entry of the text an attribute hashes: the code, the hash as a signed decimal, then a colon.
// Code 5 with hash 0xFFFFFFFF gives "5-1:"; an unsigned print would give another text and so
// another hash.
std::string Entry(int code, uint32_t hash) { return std::to_string(code) + std::to_string(int32_t(hash)) + ":"; }

} // namespace

TEST(GPObjectTest, PageRatioFollowsThePageHeight)
{
    // The ratio is page height / 1080 x 0.7 and the margin 14 times the ratio: a height of 720
    // gives about 0.467 and 6.53. A page of zero width counts as no page and keeps ratio 1.
    const struct {
        ST_SIZE page;
        float ratio, margin;
    } cases[] = {
        {{1920, 1080}, 0.7f, 9.8f},
        {{0, 1080}, 1.0f, 14.0f},
        {{1280, 720}, float(double(720.0f / 1080.0f) * 0.7), 14.0f * float(double(720.0f / 1080.0f) * 0.7)},
    };
    for (const auto& c : cases) {
        CVXGPImg object(nullptr);
        object.SetPageRes(c.page);
        EXPECT_FLOAT_EQ(object.GetRatio(), c.ratio) << c.page.width << "x" << c.page.height;
        EXPECT_FLOAT_EQ(object.GetDefHorMargin(), c.margin);
    }
}

TEST(GPObjectTest, MaximumPageLengthAndChecks)
{
    const struct {
        int maxPageSize;
        int length; // -1: none
        // A single length must stay further inside the limit than a page does: against 1920, 1919
        // passes and 1919.2 fails, yet a page exactly 1920 wide passes.
        int len1919, len1919_2, res1920x1080;
    } cases[] = {
        {4096, 1920, 1, 0, 1},
        {2048, 960, 0, 0, 0},
        {0, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CVXGPImg object(nullptr);
        object.SetPageRes({1920, 1080});
        object.SetMaxPageSize(c.maxPageSize);
        CVXFSize res;
        EXPECT_EQ(object.GetPageMaxRes(res), c.length != -1 ? 1 : 0) << c.maxPageSize;
        if (c.length != -1) {
            EXPECT_EQ(res, CVXFSize(float(c.length), float(c.length)));
        }
        EXPECT_EQ(object.IsValidPageLen(1919.0f), c.len1919);
        EXPECT_EQ(object.IsValidPageLen(1919.2f), c.len1919_2);
        EXPECT_EQ(object.IsValidPageRes(CVXFSize(1920.0f, 1080.0f)), c.res1920x1080);
        EXPECT_EQ(object.GetMaxPageSize() != nullptr, c.maxPageSize != 0);
    }
}

TEST(GPObjectTest, OnlyANewPageResolutionDropsTheCachedLength)
{
    CVXGPImg object(nullptr);
    object.SetMaxPageSize(4096);
    EXPECT_EQ(object.SetPageRes({1920, 1080}), 1);
    EXPECT_EQ(object.IsInvalidData(), 1);
    CVXFSize res;
    object.GetPageMaxRes(res);
    EXPECT_EQ(res.width, 1920.0f);

    object.SetMaxPageSize(2048); // the cached length stands
    EXPECT_EQ(object.SetPageRes({1920, 1080}), 0);
    object.GetPageMaxRes(res);
    EXPECT_EQ(res.width, 1920.0f);

    EXPECT_EQ(object.SetPageRes({1280, 720}), 1);
    object.GetPageMaxRes(res);
    // Both late changes show here: the halved maximum takes 1920 to 960, and the page, two thirds
    // as wide, takes that to 640.
    EXPECT_EQ(res.width, 640.0f);
}

TEST(GPObjectTest, HugeMaximumPageSizeDoesNotOverflow)
{
    CVXGPImg object(nullptr);
    object.SetPageRes({1920, 1080});
    // Multiplied as int by either page side this passes 2147483647, which could turn the length
    // negative or zero.
    object.SetMaxPageSize(2000000000);
    CVXFSize res;
    ASSERT_EQ(object.GetPageMaxRes(res), 1);
    EXPECT_GT(res.width, 0.0f);
}

TEST(GPObjectTest, UnitPageRatioFitsTheRenderedFrame)
{
    CVXGPImg object(nullptr);
    object.SetPageRes({1920, 1080});
    CVXFSize out;
    {
        // The engine is loaded for this block only, which is why each setup has its own braces and
        // the last call finds none.
        gptest::ScopedPreviewEngine engine(1920, 1080);
        // b = 896, c = 504, both fit 1920 x 1080 exactly.
        EXPECT_EQ(object.GetUnitPageRatio(CVXFSize(1280.0f, 720.0f), out), 1);
        EXPECT_FLOAT_EQ(out.width, 896.0f / 1920.0f);
        EXPECT_FLOAT_EQ(out.height, 504.0f / 1080.0f);
        // A zero native side has no ratio: neutral scale, no division by zero.
        EXPECT_EQ(object.GetUnitPageRatio(CVXFSize(0.0f, 720.0f), out), 0);
        // Failure still writes the result, so a caller that ignores the 0 scales by 1.
        EXPECT_EQ(out, CVXFSize(1.0f, 1.0f));
    }
    {
        gptest::ScopedPreviewEngine engine(0, 0); // no output size reported
        EXPECT_EQ(object.GetUnitPageRatio(CVXFSize(1280.0f, 720.0f), out), 0);
        EXPECT_EQ(out, CVXFSize(1.0f, 1.0f));
    }
    EXPECT_EQ(object.GetUnitPageRatio(CVXFSize(1280.0f, 720.0f), out), 0); // no engine loaded
}

TEST(GPObjectTest, RenderSizeRefreshGoesToTheOwningUnit)
{
    gptest::FakeRenderUnit unit(1);
    CVXGPImg owned(&unit);
    EXPECT_EQ(owned.UpdateResByRendOut(), 1);
    EXPECT_EQ(unit.calls, 1);
    CVXGPImg orphan(nullptr);
    EXPECT_EQ(orphan.UpdateResByRendOut(), 0);
}

TEST(GPObjectTest, WithoutAttributePlacementIsNeutral)
{
    CVXGPImg object(nullptr);
    ST_FSIZE scale{};
    object.GetScale(scale);
    EXPECT_EQ(CVXFSize(scale), CVXFSize(1.0f, 1.0f));
    // The pointer form has nothing to point at here, so callers must test it; the form that fills
    // a size answers 1 x 1 instead.
    EXPECT_EQ(object.GetScale(), nullptr);
    object.SetPosType(EVX_POS_CENTER);
    EXPECT_EQ(object.GetPosType(), EVX_POS_FREE);
    EXPECT_EQ(object.GetCUnitObject(EVX_GPOBJ_CUNIT_BGBRUSH), nullptr);
    EXPECT_EQ(object.Load(nullptr), 0);
}

class GPUnitAttTest : public ::testing::Test {
protected:
    void SetUp() override { CVXGCUnitMgr::Create(); }
    void TearDown() override { CVXGCUnitMgr::Delete(); }

    // Built before SetUp makes the cache and destroyed after TearDown has deleted it, so its
    // construction and destruction have to do without a cache.
    CVXGPImg m_owner{nullptr};
};

TEST_F(GPUnitAttTest, HashTextNamesTheBrushPartByMode)
{
    CVXLogSolidBrush brush(0xFF336699u);
    // The mode, not the type given to SetObject, picks the code: the same call with type 4 yields
    // entry 5 in mode 1 and entry 4 in mode 0. Without a brush both code and hash are 0, hence
    // "00:".
    const struct {
        int bgMode;
        bool withBrush;
        std::string text;
    } cases[] = {
        {1, false, "00:"},
        {1, true, Entry(5, brush.GetHashCode())},
        {0, true, Entry(4, brush.GetHashCode())},
    };
    for (const auto& c : cases) {
        AttPtr att(new CVXRGPUnitAtt(&m_owner, c.bgMode));
        if (c.withBrush) {
            ASSERT_EQ(att->SetObject(4, &brush), 1);
        }
        EXPECT_EQ(att->GetHashCode(), HashOfText(c.text)) << c.text;
    }
}

TEST_F(GPUnitAttTest, WouldBeHashEqualsTheHashAfterSetting)
{
    CVXLogSolidBrush first(0xFF000000u);
    CVXLogGradientBrush second(0xFFFF0000u, 0xFF0000FFu, EVX_GRADIENT_VERTICAL);
    for (int bgMode : {0, 1}) {
        for (int type : {4, 5}) {
            AttPtr att(new CVXRGPUnitAtt(&m_owner, bgMode));
            att->SetObject(4, &first);
            const uint32_t before = att->GetHashCode();
            // MakeHashCode foretells the hash without touching the attribute. Types 4 and 5 reach
            // the same brush in either mode, so all four combinations must agree with what
            // SetObject then produces.
            const uint32_t wouldBe = att->MakeHashCode(type, &second);
            EXPECT_EQ(att->GetHashCode(), before); // unchanged by asking
            ASSERT_EQ(att->SetObject(type, &second), 1);
            EXPECT_EQ(att->GetHashCode(), wouldBe) << bgMode << "/" << type;
            EXPECT_NE(wouldBe, before);
        }
    }
}

TEST_F(GPUnitAttTest, RefusedObjectsChangeNothing)
{
    CVXLogSolidBrush brush(0xFF123456u);
    CVXLogSolidPen pen(0xFF000000u, 2.0f);
    AttPtr att(new CVXRGPUnitAtt(&m_owner, 1));
    att->SetObject(5, &brush);
    // Taken once the brush is in, so that the comparison after the refusals would catch a lost or
    // replaced brush.
    const uint32_t hash = att->GetHashCode();
    EXPECT_EQ(att->SetObject(5, nullptr), 0);
    EXPECT_EQ(att->SetObject(1, &brush), 0); // not a part of this set
    EXPECT_EQ(att->SetObject(4, &pen), 0);   // not a brush
    EXPECT_EQ(att->SetImage(nullptr), 0);
    EXPECT_EQ(att->GetHashCode(), hash);
    EXPECT_EQ(att->GetObject(7), nullptr);
    EXPECT_EQ(att->GetDuration(), -1);
    EXPECT_EQ(att->SetCurFrame(3, 25.0f, 0), 0);
    EXPECT_EQ(att->MakeAtt(4, nullptr), nullptr);
}

TEST_F(GPUnitAttTest, ClonesAndCopiesAreIndependentValues)
{
    CVXLogSolidBrush brush(0xFF00FF00u);
    AttPtr source(new CVXRGPUnitAtt(&m_owner, 1));
    source->SetObject(5, &brush);

    // A null owner leaves the clone with the source's owner. The clone starts with one reference,
    // which AttPtr gives back.
    AttPtr clone(source->Clone(nullptr));
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->GetRef(), 1);
    EXPECT_EQ(clone->GetOwner(), &m_owner);
    EXPECT_EQ(clone->IsBGMode(), 1);
    EXPECT_EQ(clone->GetHashCode(), source->GetHashCode());
    EXPECT_NE(clone->GetObject(5), source->GetObject(5)); // its own brush

    CVXLogSolidBrush other(0xFFFF0000u);
    AttPtr changed(source->MakeAtt(5, &other));
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->GetHashCode(), source->MakeHashCode(5, &other));
    EXPECT_EQ(source->GetObject(5)->GetHashCode(), brush.GetHashCode()); // source untouched

    // A copy of an empty set is empty: the old brush must not survive under
    // the copied hash.
    AttPtr empty(new CVXRGPUnitAtt(&m_owner, 1));
    clone->CopyData(empty.get());
    EXPECT_EQ(clone->GetObject(5), nullptr);
    EXPECT_EQ(clone->GetHashCode(), empty->GetHashCode());
    clone->CopyData(clone.get()); // self: nothing
    clone->CopyData(nullptr);
}

TEST_F(GPUnitAttTest, RealisedBrushesAreHeldForTheOwnerAndBalance)
{
    CVXGCUnitMgr* cache = CVXGCUnitMgr::GetPtr();
    CVXLogGradientBrush gradient(0xFFFF0000u, 0xFF0000FFu, EVX_GRADIENT_HORIZONTAL);
    AttPtr att(new CVXRGPUnitAtt(&m_owner, 0));
    EXPECT_EQ(att->GetGCBrush(), nullptr); // no brush yet
    att->SetObject(4, &gradient);

    // Each of these calls takes a hold of its own. The plain and zero-side calls return the same
    // unit, so it carries two holds besides the pool's reference: 3 in all.
    CVXGCBrush* plain = att->GetGCBrush();
    ST_SIZE size{200, 50};
    CVXGCBrush* spanned = att->GetGCBrush(&size);
    ST_SIZE half{200, 0};
    CVXGCBrush* zeroSide = att->GetGCBrush(&half);
    ASSERT_TRUE(plain && spanned && zeroSide);
    EXPECT_EQ(plain->GetHashCode(), gradient.GetHashCode());
    EXPECT_NE(spanned->GetHashCode(), gradient.GetHashCode()); // the size extension
    EXPECT_EQ(zeroSide, plain);
    EXPECT_EQ(cache->GetPoolCount(EVX_GC_UNIT_BRUSH), 2);

    // A solid brush takes no size: the plain brush is realised.
    CVXLogSolidBrush solid(0xFF010203u);
    att->SetObject(4, &solid);
    CVXGCBrush* solidUnit = att->GetGCBrush(&size);
    ASSERT_TRUE(solidUnit);
    EXPECT_EQ(solidUnit->GetHashCode(), solid.GetHashCode());
    CVXLogSolidBrush measured(0xFF010203u);
    CVXSizeValue value(size);
    EXPECT_EQ(att->GetMeasureGCUnit(&measured, &value), nullptr);

    // The shared plain unit is listed twice because it was taken twice. Its gradient has since
    // been replaced in the attribute, yet the holds are still given back through it: 3 - 2 leaves
    // 1.
    for (CVXGCUnit* unit : {static_cast<CVXGCUnit*>(plain), static_cast<CVXGCUnit*>(spanned),
                            static_cast<CVXGCUnit*>(zeroSide), static_cast<CVXGCUnit*>(solidUnit)})
        att->ReleaseGCBrush(unit);
    att->ReleaseGCUnit(nullptr);
    EXPECT_EQ(plain->GetRef(), 1); // only the pool's own reference left
}

TEST_F(GPUnitAttTest, AGraphicObjectGivesBackItsHoldsWhenItGoes)
{
    CVXGCUnitMgr* cache = CVXGCUnitMgr::GetPtr();
    const int owners = cache->GetOwnerCount();
    {
        CVXGPImg object(nullptr);
        object.Create(nullptr);
        CVXLogSolidBrush brush(0xFF445566u);
        ASSERT_EQ(object.SetCurCUnitObject(EVX_GPOBJ_CUNIT_BGBRUSH, &brush), 0);
        // Taken and never given back: the object's end must do it.
        ASSERT_NE(object.GetObjAtt()->GetUnitAtt()->GetGCBrush(), nullptr);
        EXPECT_EQ(cache->GetOwnerCount(), owners + 1);
    }
    EXPECT_EQ(cache->GetOwnerCount(), owners);
}

TEST(GPUnitSelAttTest, RegistersBrushDifferencesOnly)
{
    // No cache is created: the comparison works on logical brushes and realises none.
    CVXGPImg owner(nullptr);
    AttPtr base(new CVXRGPUnitAtt(&owner, 0));
    CVXLogSolidBrush red(0xFFFF0000u);
    base->SetObject(4, &red);

    CVXGPUnitSelAtt same(base.get());
    CVXLogSolidBrush alsoRed(0xFFFF0000u);
    same.RegSelOther(4, &alsoRed);
    same.RegSelOther(1, &alsoRed);
    // An equal colour in another object is no difference, and type 1 is no brush part, so neither
    // registers.
    EXPECT_EQ(same.IsNull(), 1);
    EXPECT_EQ(same.IsMultiSelAtt(4, EVX_OT_BRUSH_SOLID_COLOR), 0);

    CVXGPUnitSelAtt differs(base.get());
    AttPtr other(new CVXRGPUnitAtt(&owner, 0));
    CVXLogSolidBrush blue(0xFF0000FFu);
    other->SetObject(4, &blue);
    differs.RegSelOther(other.get());
    EXPECT_EQ(differs.IsNull(), 0);
    EXPECT_EQ(differs.IsMultiSelAtt(4, EVX_OT_BRUSH_SOLID_COLOR), 1);
    // One differing brush marks both brush types, 4 and 5, though the base is in mode 0.
    EXPECT_EQ(differs.IsMultiSelAtt(5, EVX_OT_BRUSH_SOLID_COLOR), 1);
    EXPECT_EQ(differs.IsMultiSelAtt(1, EVX_OT_BRUSH_SOLID_COLOR), 0);

    CVXGPUnitSelAtt orphan(nullptr);
    orphan.RegSelOther(other.get());
    orphan.RegSelOther(static_cast<const CVXRGPUnitAtt*>(nullptr));
    EXPECT_EQ(orphan.IsNull(), 1);
}
