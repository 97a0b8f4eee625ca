/*
 * Checks the placement and effect record of a picture and of a text, running the same tests on
 * both classes. FillAll gives a record values unlike its defaults and ExpectAllFilled reads them
 * back, so the copy tests notice a field left behind. The image is handled apart from the other
 * fields: CopyBaseData leaves the target's own image alone, while copy construction and assignment
 * take the source's.
 */
#include <gtest/gtest.h>

#include <memory>

#include "VXMotionData.h"

namespace {

// Every field but the image set to a value no default has.
void FillAll(CVXMotionData& m)
{
    m.SetPosition({12.5f, -3.0f});
    m.SetScale({2.0f, 0.5f});
    m.SetRoateAngle(90);
    m.SetOpacity(40);
    m.SetRepeat(3);
    // Enter and out values differ in type, duration, ease function and fade, so a getter or copy
    // that mixes up the sides is caught.
    m.SetEnterEffect(5, 1.5f, 7);
    m.SetOutEffect(6, 2.5f, 8);
    m.SetFade(1, 2);
}

void ExpectAllFilled(CVXMotionData& m)
{
    EXPECT_EQ(m.GetPositionX(), 12.5f);
    EXPECT_EQ(m.GetPositionY(), -3.0f);
    EXPECT_EQ(m.GetScale()->width, 2.0f);
    EXPECT_EQ(m.GetScale()->height, 0.5f);
    EXPECT_EQ(m.GetRotateAngle(), 90);
    EXPECT_EQ(m.GetOpacity(), 40);
    EXPECT_EQ(m.GetRepeat(), 3);
    EXPECT_EQ(m.GetEnterEffectType(), 5);
    EXPECT_EQ(m.GetEnterEffectDuration(), 1.5f);
    EXPECT_EQ(m.GetEnterEaseFuncType(), 7);
    EXPECT_EQ(m.GetOutEffectType(), 6);
    EXPECT_EQ(m.GetOutEffectDuration(), 2.5f);
    EXPECT_EQ(m.GetOutEaseFuncType(), 8);
    EXPECT_EQ(m.GetEnterFade(), 1);
    EXPECT_EQ(m.GetOutFade(), 2);
}

} // namespace

// A typed suite: each TYPED_TEST below runs once per class in MotionKinds, with TypeParam standing
// for that class.
template <class T>
class MotionData : public ::testing::Test {};
using MotionKinds = ::testing::Types<CVXMotionData, CVXTextMotionData>;
TYPED_TEST_SUITE(MotionData, MotionKinds);

TYPED_TEST(MotionData, StartsAtFullSizeAndOpacityWithoutImage)
{
    TypeParam m;
    EXPECT_EQ(m.GetPosition().x, 0.0f);
    EXPECT_EQ(m.GetPosition().y, 0.0f);
    EXPECT_EQ(m.GetScale()->width, 1.0f);
    EXPECT_EQ(m.GetScale()->height, 1.0f);
    EXPECT_EQ(m.GetOpacity(), 100);
    EXPECT_EQ(m.GetRotateAngle(), 0);
    EXPECT_EQ(m.GetEnterEffectType(), 0);
    EXPECT_EQ(m.GetOutEaseFuncType(), 0);
    EXPECT_EQ(m.GetImage(), nullptr);
}

TYPED_TEST(MotionData, ImageNeedsBytes)
{
    unsigned char pixels[16] = {};
    TypeParam m;
    m.SetImage(pixels, 16, {2, 2});
    ASSERT_NE(m.GetImage(), nullptr);
    // The record holds the caller's pointer, not a copy of the bytes, so the buffer has to live as
    // long as the image is used.
    EXPECT_EQ(m.GetImage()->data, pixels);
    EXPECT_EQ(m.GetImage()->length, 16);
    EXPECT_EQ(m.GetImage()->size.width, 2);

    // A length of 0 removes the image set before, even with a valid pointer.
    m.SetImage(pixels, 0, {2, 2});
    EXPECT_EQ(m.GetImage(), nullptr);
    // Set again so that the null pointer case also starts with an image to remove.
    m.SetImage(pixels, 16, {2, 2});
    m.SetImage(nullptr, 16, {2, 2});
    EXPECT_EQ(m.GetImage(), nullptr);
}

TYPED_TEST(MotionData, EnterOrExitSettersChangeOnlyTheirSide)
{
    TypeParam m;
    // The first argument picks the side: 1 is enter, 0 is out.
    m.SetEffectType(1, 4);
    m.SetEaseFuncType(1, 9);
    m.SetEffectDuration(1, 0.75f);
    EXPECT_EQ(m.GetEnterEffectType(), 4);
    EXPECT_EQ(m.GetEnterEaseFuncType(), 9);
    EXPECT_EQ(m.GetEnterEffectDuration(), 0.75f);
    EXPECT_EQ(m.GetOutEffectType(), 0);
    EXPECT_EQ(m.GetOutEaseFuncType(), 0);
    EXPECT_EQ(m.GetOutEffectDuration(), 0.0f);

    m.SetEffectType(0, 3);
    // The out side now has its own value and the 4 set earlier on the enter side stays.
    EXPECT_EQ(m.GetOutEffectType(), 3);
    EXPECT_EQ(m.GetEnterEffectType(), 4);
}

TYPED_TEST(MotionData, CopyBaseDataCopiesEverythingButTheImage)
{
    unsigned char mine[4] = {}, theirs[8] = {};
    TypeParam source;
    FillAll(source);
    source.SetImage(theirs, 8, {1, 2});
    // Across kinds too: a text record may take a picture record's placement.
    CVXTextMotionData text;
    TypeParam target;
    // The target's own image differs from the source's in pointer and length, so taking over
    // either would show.
    target.SetImage(mine, 4, {1, 1});

    target.CopyBaseData(&source);
    ExpectAllFilled(target);
    ASSERT_NE(target.GetImage(), nullptr);
    EXPECT_EQ(target.GetImage()->data, mine);
    EXPECT_EQ(target.GetImage()->length, 4);

    // This record never had an image and must not gain the source's.
    text.CopyBaseData(&source);
    ExpectAllFilled(text);
    EXPECT_EQ(text.GetImage(), nullptr);

    // A null source changes nothing; the values copied before remain.
    target.CopyBaseData(nullptr);
    ExpectAllFilled(target);
}

TYPED_TEST(MotionData, CopiesCarryTheImagePointer)
{
    unsigned char pixels[4] = {};
    TypeParam source;
    FillAll(source);
    source.SetImage(pixels, 4, {1, 1});

    // Unlike CopyBaseData, a copy shares the source's image, so both records point at the same
    // pixels.
    TypeParam copy(source);
    ExpectAllFilled(copy);
    ASSERT_NE(copy.GetImage(), nullptr);
    EXPECT_EQ(copy.GetImage()->data, pixels);

    TypeParam assigned;
    assigned = source;
    ASSERT_NE(assigned.GetImage(), nullptr);
    EXPECT_EQ(assigned.GetImage()->data, pixels);
}
