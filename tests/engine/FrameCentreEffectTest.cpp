// The frame-centre effect family through the engine's factory: each class's
// default box and what its framework filter sees, the geometry ids with the
// anchor rules, the one-number sizes, the clip size after attaching, copies
// that keep their own box, and fields that outlive the engine object.
#include <gtest/gtest.h>

#include <framework/mlt.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <string>
#include <vector>

#include "EffectTestSupport.h"
#include "VXCircleEffects.h"
#include "VXFrameCentreEffects.h"
#include "VXMIService.h"
#include "VXRProducer.h"
#include "VXScaledFrameEffects.h"
#include "VXVECircleFrame.h"
#include "VXVEScaledFrame.h"
#include "VXVEFrameCenter.h"

namespace vxtest {
namespace {

struct Pair {
    float x;
    float y;
};

class FrameCentreEffectTest : public FullHDEffectTest {
protected:
    FilterPtr MakeVideo(int kind) { return Make(1, kind); }

    // The result is a reference into the filter's own frame-centre part, so later writes show
    // through it and the filter must outlive it. The kind must belong to the family: for other
    // kinds the lookup gives null, which is dereferenced here.
    static const SVX_FRAME_CENTRE& Fields(CVXIFFilter* filter)
    {
        return VXEffect_FrameCenterOf(*static_cast<CVXIEFilter*>(filter))->Fields();
    }
    // The pair a data property of the framework filter points at.
    static Pair Published(CVXIFFilter* filter, const char* name)
    {
        // The property holds an address, not a copy, so this reads whatever the effect's fields
        // contain now. A missing property becomes -99, which no expected value uses, so the
        // comparison fails instead of the test crashing.
        const auto* pair = static_cast<const float*>(Framework(filter)->GetData(name));
        return pair ? Pair{pair[0], pair[1]} : Pair{-99.0f, -99.0f};
    }
    // Hands back the answer of SetValue, so a test can check for 1 or use the call purely as
    // setup.
    static int Set2(CVXIFFilter* filter, int id, float x, float y)
    {
        const float value[2] = {x, y};
        return filter->SetValue(id, value);
    }
    static Pair Get2(CVXIFFilter* filter, int id)
    {
        // Starting at -1 exposes a getter that answers 1 without filling the buffer.
        float value[2] = {-1.0f, -1.0f};
        EXPECT_EQ(filter->GetValue(id, value), 1) << id;
        return {value[0], value[1]};
    }

};

// A macro rather than a function, so a failure is reported at the line of the test that used it.
// The argument is evaluated once into p_, which matters because it is usually a call, and the
// do/while makes the whole a single statement.
#define EXPECT_PAIR(actual, ex, ey)                                                                \
    do {                                                                                           \
        const Pair p_ = (actual);                                                                  \
        EXPECT_FLOAT_EQ(p_.x, ex);                                                                 \
        EXPECT_FLOAT_EQ(p_.y, ey);                                                                 \
    } while (0)

// How a class shows its box to the plug-in.
enum class Shows { Box, TrimPath, Percent, Fraction };

// One kind with its expected start values: offset and size in fractions of the frame, centre in
// whole pixels of 1920 x 1080.
struct DefaultRow {
    int kind;
    Shows shows;
    Pair offset;
    Pair size;
    // Normally offset plus half the size: kind 157 gives (0 + 0.25) x 1920 = 480 and (0.15 + 0.35)
    // x 1080 = 540. The rows with 0.359 and 0.281 expect 960 although their rounded fractions work
    // out slightly lower, so the start centre can't be recomputed from the pair.
    int centre[2];
};

// The catalogue's defaults; the centre is the frame's middle except where the
// default box is off it (PIP, PIPAspect).
const DefaultRow kDefaults[] = {
    {11, Shows::TrimPath, {0.25f, 0.45f}, {0.5f, 0.1f}, {960, 540}},
    {12, Shows::TrimPath, {0.25f, 0.25f}, {0.5f, 0.5f}, {960, 540}},
    {17, Shows::Box, {0.25f, 0.25f}, {0.5f, 0.5f}, {960, 540}},
    {60, Shows::Box, {0.25f, 0.25f}, {0.5f, 0.5f}, {960, 540}},
    {61, Shows::Box, {0.25f, 0.25f}, {0.5f, 0.5f}, {960, 540}},
    {64, Shows::Box, {0.359f, 0.25f}, {0.281f, 0.5f}, {960, 540}},
    {65, Shows::Box, {0.359f, 0.25f}, {0.281f, 0.5f}, {960, 540}},
    {73, Shows::Box, {0.4f, 0.45f}, {0.2f, 0.1f}, {960, 540}},
    {103, Shows::Percent, {0.1f, 0.1f}, {0.8f, 0.8f}, {960, 540}},
    {104, Shows::Box, {0.359f, 0.25f}, {0.281f, 0.5f}, {960, 540}},
    {111, Shows::Box, {0.359f, 0.25f}, {0.281f, 0.5f}, {960, 540}},
    {137, Shows::Percent, {0.1f, 0.1f}, {0.8f, 0.8f}, {960, 540}},
    {146, Shows::Box, {0.25f, 0.4f}, {0.5f, 0.2f}, {960, 540}},
    {150, Shows::Percent, {0.1f, 0.1f}, {0.8f, 0.8f}, {960, 540}},
    {151, Shows::Percent, {0.1f, 0.1f}, {0.8f, 0.8f}, {960, 540}},
    {156, Shows::Percent, {0.15f, 0.15f}, {0.7f, 0.7f}, {960, 540}},
    {157, Shows::Box, {0.0f, 0.15f}, {0.5f, 0.7f}, {480, 540}},
    {158, Shows::Percent, {0.0f, 0.25f}, {0.5f, 0.5f}, {480, 540}},
    {190, Shows::Fraction, {0.1f, 0.1f}, {0.8f, 0.8f}, {960, 540}},
    {192, Shows::Box, {0.25f, 0.25f}, {0.5f, 0.5f}, {960, 540}},
    {193, Shows::Box, {0.359f, 0.25f}, {0.281f, 0.5f}, {960, 540}},
};

TEST_F(FrameCentreEffectTest, EachClassStartsWithItsBoxOnTheFrame)
{
    int family = 0;
    // The temporary filter lives until the end of this statement, long enough for the pointer to
    // be tested against null but not to be kept.
    for (const KindRow& row : kVideoKinds)
        family += VXEffect_FrameCenterOf(*static_cast<CVXIEFilter*>(MakeVideo(row.kind).get())) ? 1 : 0;
    // Equals the number of rows in kDefaults. A kind that joins the family changes this count,
    // which is the reminder to give it a row there as well.
    EXPECT_EQ(family, 21);
    for (const DefaultRow& row : kDefaults) {
        SCOPED_TRACE(std::to_string(row.kind));
        FilterPtr filter = MakeVideo(row.kind);
        ASSERT_TRUE(filter);
        // A live view of the fields, not a snapshot; the filter declared above keeps it valid for
        // the whole pass.
        const SVX_FRAME_CENTRE& f = Fields(filter.get());
        EXPECT_EQ(f.frameSize[0], 1920);
        EXPECT_EQ(f.frameSize[1], 1080);
        EXPECT_EQ(f.clipSize[0], 1920);
        EXPECT_EQ(f.clipSize[1], 1080);
        EXPECT_EQ(f.centre[0], row.centre[0]);
        EXPECT_EQ(f.centre[1], row.centre[1]);
        EXPECT_EQ(f.anchor, 1);
        EXPECT_PAIR(Get2(filter.get(), 14), row.offset.x, row.offset.y);
        CVXMIFilter* framework = Framework(filter.get());
        switch (row.shows) {
        case Shows::Box:
            EXPECT_PAIR(Published(filter.get(), "offset"), row.offset.x, row.offset.y);
            EXPECT_PAIR(Published(filter.get(), "size"), row.size.x, row.size.y);
            EXPECT_PAIR(Get2(filter.get(), 15), row.size.x, row.size.y);
            break;
        case Shows::TrimPath:
            // The pairs as data properties; the doubles once the host moves the path.
            EXPECT_PAIR(Published(filter.get(), "offset"), row.offset.x, row.offset.y);
            EXPECT_TRUE(UntouchedByEngine(framework, "pos_x"));
            EXPECT_PAIR(Get2(filter.get(), 15), row.size.x, row.size.y);
            break;
        case Shows::Percent:
            EXPECT_PAIR(Published(filter.get(), "offset"), row.offset.x, row.offset.y);
            // The fraction is stored as a whole percentage: 0.8 becomes 80. The added 0.001 keeps
            // a product that lands just below a whole number from being cut down to the number
            // before it.
            EXPECT_DOUBLE_EQ(framework->GetDouble("size"), double(int(row.size.x * 100.0f + 0.001f)));
            break;
        case Shows::Fraction:
            EXPECT_PAIR(Published(filter.get(), "offset"), row.offset.x, row.offset.y);
            // One number stands for both sides and is stored as the fraction itself, with no
            // conversion to a percentage.
            EXPECT_DOUBLE_EQ(framework->GetDouble("size"), double(row.size.x));
            break;
        }
        if (row.shows == Shows::Percent || row.shows == Shows::Fraction) {
            float unused[2] = {};
            // Id 15 takes a width and height pair, which a class with a one-number size can't
            // hold, so the write is refused with 0.
            EXPECT_EQ(filter->SetValue(15, unused), 0);
        }
        // Unknown ids and missing buffers touch nothing.
        EXPECT_EQ(filter->SetValue(14, nullptr), 0);
        EXPECT_EQ(filter->GetValue(14, nullptr), 0);
        const int any = 1;
        EXPECT_EQ(filter->SetValue(99, &any), 0);
    }
}

TEST_F(FrameCentreEffectTest, TheGeometryIdsFollowTheAnchor)
{
    FilterPtr crop = MakeVideo(65);
    // Anchored: the box grows around the centre (960, 540).
    EXPECT_EQ(Set2(crop.get(), 15, 0.5f, 0.5f), 1);
    EXPECT_PAIR(Get2(crop.get(), 14), 0.25f, 0.25f);
    EXPECT_PAIR(Published(crop.get(), "offset"), 0.25f, 0.25f);
    EXPECT_PAIR(Published(crop.get(), "size"), 0.5f, 0.5f);
    // Free: the corner stays.
    const int free = 0;
    EXPECT_EQ(crop->SetValue(13, &free), 1);
    // The anchor is published by address like the pairs, so it is read through an int pointer and
    // not with GetInt.
    EXPECT_EQ(*static_cast<const int*>(Framework(crop.get())->GetData("anchor")), 0);
    EXPECT_EQ(Set2(crop.get(), 15, 0.5f, 0.1f), 1);
    EXPECT_PAIR(Get2(crop.get(), 14), 0.25f, 0.25f);
    // The box is now 0.5 x 0.1, or 960 x 108 pixels. Moving its corner to (192, 216) carries the
    // centre along: 192 + 480 = 672 and 216 + 54 = 270.
    EXPECT_EQ(Set2(crop.get(), 14, 0.1f, 0.2f), 1);
    EXPECT_EQ(Fields(crop.get()).centre[0], 672);
    EXPECT_EQ(Fields(crop.get()).centre[1], 270);
    EXPECT_PAIR(Published(crop.get(), "offset"), 0.1f, 0.2f);

    // PIP starts at (480, 540) and keeps that centre.
    FilterPtr pip = MakeVideo(157);
    // The new box is 480 x 378 pixels, so its corner is 480 - 240 = 240 across (0.125) and 540 -
    // 189 = 351 down (0.325).
    EXPECT_EQ(Set2(pip.get(), 15, 0.25f, 0.35f), 1);
    EXPECT_PAIR(Published(pip.get(), "offset"), 0.125f, 0.325f);
    // Matches the distance of the centre from the frame's middle as a fraction: (480 - 960) / 1920
    // = -0.25, and 0 down.
    EXPECT_PAIR(Published(pip.get(), "Position.Offset"), -0.25f, 0.0f);
    // Id 102 sets this property directly, replacing the value that came from the resize.
    EXPECT_EQ(Set2(pip.get(), 102, 0.1f, 0.2f), 1);
    EXPECT_PAIR(Get2(pip.get(), 102), 0.1f, 0.2f);
    EXPECT_PAIR(Published(pip.get(), "Position.Offset"), 0.1f, 0.2f);

    // A trim path writes plain doubles.
    FilterPtr line = MakeVideo(11);
    // A box of 384 x 216 around (960, 540) has its corner at (768, 432), which is 0.4 of both
    // sides.
    EXPECT_EQ(Set2(line.get(), 15, 0.2f, 0.2f), 1);
    EXPECT_PAIR(Get2(line.get(), 14), 0.4f, 0.4f);
    CVXMIFilter* framework = Framework(line.get());
    // Compared in single precision: the doubles come from float arithmetic, and 0.4f widened to a
    // double isn't the double 0.4.
    EXPECT_FLOAT_EQ(float(framework->GetDouble("pos_x")), 0.4f);
    EXPECT_FLOAT_EQ(float(framework->GetDouble("pos_y")), 0.4f);
    EXPECT_FLOAT_EQ(float(framework->GetDouble("width")), 0.2f);
    EXPECT_FLOAT_EQ(float(framework->GetDouble("height")), 0.2f);
}

TEST_F(FrameCentreEffectTest, OneNumberSizesKeepTheCentreAndReadBackAsWritten)
{
    FilterPtr flag = MakeVideo(137);
    const float half = 0.5f;
    // Anchored, the box shrinks from 0.8 to 0.5 around (960, 540), so the corner moves from 0.1 to
    // 0.25.
    EXPECT_EQ(flag->SetValue(100, &half), 1);
    EXPECT_PAIR(Published(flag.get(), "offset"), 0.25f, 0.25f);
    EXPECT_EQ(Framework(flag.get())->GetInt("size"), 50);

    FilterPtr free = MakeVideo(137);
    const int zero = 0;
    // The anchor has to be released before the size is written, otherwise the corner would move as
    // it did above. With the corner left at (192, 108), the centre becomes 192 + 480 = 672 and 108
    // + 270 = 378.
    free->SetValue(13, &zero);
    free->SetValue(100, &half);
    EXPECT_PAIR(Published(free.get(), "offset"), 0.1f, 0.1f);
    EXPECT_EQ(Fields(free.get()).centre[0], 672);
    EXPECT_EQ(Fields(free.get()).centre[1], 378);

    // Whole percentages: single-precision products just under a whole number
    // store that number.
    struct Case {
        float size;
        int stored;
        // Kept apart from size because reading back gives the stored percentage divided by 100,
        // which loses anything finer than one percent.
        float read;
    };
    // 0.53f x 100 falls a little short of 53 in single precision, and plain truncation would store
    // 52. The last case shows that fractions are still cut, not rounded: 0.555 gives 55 and reads
    // back as 0.55. The values above 1 show that a size isn't limited to the frame.
    const Case cases[] = {{0.53f, 53, 0.53f}, {0.59f, 59, 0.59f}, {1.05f, 105, 1.05f}, {1.06f, 106, 1.06f},
                          {1.17f, 117, 1.17f}, {1.18f, 118, 1.18f}, {0.555f, 55, 0.55f}};
    for (int kind : {103, 137, 150, 151, 156}) {
        // A single filter takes the cases in turn, so each write must replace the previous size
        // rather than scale it.
        FilterPtr filter = MakeVideo(kind);
        for (const Case& c : cases) {
            EXPECT_EQ(filter->SetValue(100, &c.size), 1);
            EXPECT_EQ(Framework(filter.get())->GetInt("size"), c.stored) << kind << " " << c.size;
            float read = 0.0f;
            EXPECT_EQ(filter->GetValue(100, &read), 1);
            EXPECT_FLOAT_EQ(read, c.read) << kind;
        }
    }
    FilterPtr pipAspect = MakeVideo(158);
    const float size = 0.53f;
    // The same percentage rule as above, but this class takes its size under id 103; id numbers
    // belong to the class, not to the family.
    EXPECT_EQ(pipAspect->SetValue(103, &size), 1);
    EXPECT_EQ(Framework(pipAspect.get())->GetInt("size"), 53);

    FilterPtr warp = MakeVideo(190);
    EXPECT_EQ(warp->SetValue(101, &half), 1);
    EXPECT_DOUBLE_EQ(Framework(warp.get())->GetDouble("size"), 0.5);
    EXPECT_PAIR(Published(warp.get(), "offset"), 0.25f, 0.25f);
}

TEST_F(FrameCentreEffectTest, TheClipPictureIsFittedIntoTheFrame)
{
    struct Case {
        int clip[2];
        int fitted[2];
    };
    // The portrait picture is scaled by 1080 / 1920 = 0.5625, giving 607.5, rounded to 608. The
    // small one is enlarged by 1.5 to fill the frame, so fitting works in both directions. A side
    // of 0 can't be scaled and gives the frame size.
    const Case cases[] = {{{1080, 1920}, {608, 1080}}, {{1280, 720}, {1920, 1080}}, {{0, 720}, {1920, 1080}}};
    for (const Case& c : cases) {
        FilterPtr filter = MakeVideo(65);
        // UpdateClipSize takes the clip's size from these two properties, so both must be set
        // before it is called.
        Framework(filter.get())->Set("OCLIP_Width", c.clip[0]);
        Framework(filter.get())->Set("OCLIP_Height", c.clip[1]);
        static_cast<CVXIEFilter*>(filter.get())->UpdateClipSize();
        EXPECT_EQ(Fields(filter.get()).clipSize[0], c.fitted[0]);
        EXPECT_EQ(Fields(filter.get()).clipSize[1], c.fitted[1]);
        const ST_SIZE size{c.clip[0], c.clip[1]};
        FilterPtr other = MakeVideo(104);
        // The second way in: the size is passed directly instead of being read from properties,
        // and must be fitted just the same.
        other->SetClipSize(&size);
        EXPECT_EQ(Fields(other.get()).clipSize[0], c.fitted[0]);
    }
}

TEST_F(FrameCentreEffectTest, AttachingToAPortraitClipFitsItsPictureIntoTheFrame)
{
    Handle track = VideoTrack();
    Handle clip(m_if->CreateClip(Media::Pattern(1, 1080, 1920).c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
    ASSERT_TRUE(clip);
    // The answer matches the clip's index on the track: 0 here and 1 for the second clip below.
    // AttachFilterAt is then given that index.
    ASSERT_EQ(m_if->InsertClip(track.get(), clip.get(), 0, 24, -1), 0);
    // These kinds keep their clip size in three different parts, so the attach path is checked for
    // each family.
    for (int kind : {65, 3, 154}) {
        SCOPED_TRACE(std::to_string(kind));
        FilterPtr filter = MakeVideo(kind);
        ASSERT_EQ(m_if->AttachFilterAt(track.get(), 0, filter.get()), 1);
        // Starts at zero, so a kind that none of the three lookups recognises fails the size
        // checks below.
        ST_SIZE fitted{};
        auto* engine = static_cast<CVXIEFilter*>(filter.get());
        // Each lookup answers null for a filter without that part, which lets the chain find the
        // right one without knowing the kind.
        if (CVXVEFrameCenter* part = VXEffect_FrameCenterOf(*engine))
            fitted = {part->Fields().clipSize[0], part->Fields().clipSize[1]};
        else if (CVXVEScaledFrame* scaled = VXEffect_ScaledFrameOf(*engine))
            fitted = {scaled->Fields().clipSize[0], scaled->Fields().clipSize[1]};
        else if (CVXVECircleFrame* circle = VXEffect_CircleFrameOf(*engine))
            fitted = {circle->Fields().clipSize[0], circle->Fields().clipSize[1]};
        EXPECT_EQ(fitted.width, 608);
        EXPECT_EQ(fitted.height, 1080);
        // A write while attached still reaches the framework filter's pairs.
        if (kind == 65) {
            EXPECT_EQ(Set2(filter.get(), 14, 0.1f, 0.1f), 1);
            EXPECT_PAIR(Published(filter.get(), "offset"), 0.1f, 0.1f);
        }
        // Taken off before the next kind is attached, so just one filter at a time sits on the
        // clip.
        m_if->DetachFilterAt(track.get(), 0, filter.get());
    }
    // A clip of a generated picture or text ("clip_option" 1) fills the
    // frame: Transform keeps the frame size on it.
    Handle generated(m_if->CreateClip(Media::Pattern(1, 1080, 1920).c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
    ASSERT_TRUE(generated);
    // Set before the filter is attached, since the clip size is checked right after attaching. The
    // picture has the same 1080 x 1920 size as the first clip, so without this mark 608 x 1080
    // would be expected.
    static_cast<CVXRProducer*>(generated.get()->GetObject(EVX_IFOBJ_CLIP))->Set("clip_option", 1);
    ASSERT_EQ(m_if->InsertClip(track.get(), generated.get(), 0, 24, -1), 1);
    FilterPtr transform = MakeVideo(3);
    ASSERT_EQ(m_if->AttachFilterAt(track.get(), 1, transform.get()), 1);
    const CVXVEScaledFrame* scaled = VXEffect_ScaledFrameOf(*static_cast<CVXIEFilter*>(transform.get()));
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->Fields().clipSize[0], 1920);
    EXPECT_EQ(scaled->Fields().clipSize[1], 1080);
    m_if->DetachFilterAt(track.get(), 1, transform.get());
    m_if->RemoveTrack(0);
}

TEST_F(FrameCentreEffectTest, WritesWaitForARenderHoldingTheClipLock)
{
    Handle track = VideoTrack();
    Handle clip = Clip();
    ASSERT_EQ(m_if->InsertClip(track.get(), clip.get(), 0, 24, -1), 0);
    FilterPtr crop = MakeVideo(65);
    ASSERT_EQ(m_if->AttachFilterAt(track.get(), 0, crop.get()), 1);
    // The clip's service, whose lock a write has to take; it is there once the filter has been
    // attached.
    CVXMIService* parent = static_cast<CVXIEFilter*>(crop.get())->GetClipParent();
    ASSERT_NE(parent, nullptr);
    // A render thread reads the pair under the lock: the write lands after it.
    parent->LockService();
    // Atomic because this thread reads it while the other one may be setting it.
    std::atomic<bool> written{false};
    // The lambda uses locals of this test by reference, so the thread must be joined before they
    // go away. Between here and the join only EXPECT is used: an ASSERT would return early and
    // destroy a joinable thread, which ends the process.
    std::thread host([&] {
        Set2(crop.get(), 14, 0.1f, 0.2f);
        written = true;
    });
    // Gives the writer time to reach the lock. A thread that starts late still leaves the flag
    // false, so a busy machine can't make the next checks fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(written.load());
    EXPECT_PAIR(Published(crop.get(), "offset"), 0.359f, 0.25f);
    // Must come before the join: the writer is waiting for this lock, and joining first would
    // block both threads for good.
    parent->UnLockService();
    host.join();
    EXPECT_TRUE(written.load());
    EXPECT_PAIR(Published(crop.get(), "offset"), 0.1f, 0.2f);
    m_if->DetachFilterAt(track.get(), 0, crop.get());
    m_if->RemoveTrack(0);
}

TEST_F(FrameCentreEffectTest, ACopyKeepsItsOwnBoxAndItsOwnFields)
{
    for (bool split : {true, false}) {
        SCOPED_TRACE(split ? "split" : "clone");
        FilterPtr crop = MakeVideo(65);
        // The size goes first, while the box is anchored to the middle; the offset then moves the
        // corner. That leaves a 384 x 216 box at (192, 108), with its centre at (384, 216).
        Set2(crop.get(), 15, 0.2f, 0.2f);
        Set2(crop.get(), 14, 0.1f, 0.1f);
        // Both calls return a new filter, and the FilterPtr takes over its ownership.
        FilterPtr copy(split ? crop->SplitAt(0) : crop->Clone());
        ASSERT_TRUE(copy);
        EXPECT_PAIR(Get2(copy.get(), 14), 0.1f, 0.1f);
        EXPECT_PAIR(Published(copy.get(), "offset"), 0.1f, 0.1f);
        EXPECT_EQ(Fields(copy.get()).anchor, 1);
        // Resized with the anchor, the copied box keeps its centre (384, 216).
        Set2(copy.get(), 15, 0.4f, 0.4f);
        EXPECT_EQ(Fields(copy.get()).centre[0], 384);
        EXPECT_EQ(Fields(copy.get()).centre[1], 216);
        EXPECT_PAIR(Published(copy.get(), "offset"), 0.0f, 0.0f);
        // The original's pairs are its own.
        EXPECT_PAIR(Published(crop.get(), "offset"), 0.1f, 0.1f);
        EXPECT_PAIR(Published(crop.get(), "size"), 0.2f, 0.2f);
    }
    FilterPtr flag = MakeVideo(137);
    const float half = 0.5f;
    flag->SetValue(100, &half);
    FilterPtr flagCopy(flag->Clone());
    EXPECT_EQ(Framework(flagCopy.get())->GetInt("size"), 50);
    EXPECT_PAIR(Published(flagCopy.get(), "offset"), 0.25f, 0.25f);
    FilterPtr line = MakeVideo(11);
    // This kind publishes its box as plain doubles, so the copy has to carry values over and not
    // only addresses.
    Set2(line.get(), 14, 0.3f, 0.3f);
    FilterPtr lineCopy(line->Clone());
    EXPECT_FLOAT_EQ(float(Framework(lineCopy.get())->GetDouble("pos_x")), 0.3f);
}

TEST_F(FrameCentreEffectTest, WavesOverlapAndPIPAspectCopyInTheirOwnOrder)
{
    // The copy writes each value in its class's order, so a copy's new
    // properties are listed (and saved) in that order. A real service lists
    // its defaults at construction, in its own order; then only the values
    // and the box can be checked.
    struct Case {
        int kind;
        int sizeId;
        std::vector<const char*> order;
    };
    const Case cases[] = {
        {150, 100, {"amplitude", "speed", "Position.Offset", "vertical", "Fixed.End", "Wobble", "frequency"}},
        {151, 100, {"amplitude", "speed", "vertical", "frequency", "invert"}},
        {156, 100, {"zoom", "Shadow.Offset", "Black.N.White", "Use.Blur", "Shadow", "Use.Shadow.Feather", "Color1",
                    "pos_2_x", "pos_2_y", "brightness", "contrast"}},
        {158, 103, {"bShow", "Color1", "type", "sub.type"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind));
        FilterPtr source = MakeVideo(c.kind);
        // Written in reverse, so id order would not pass for the copy's order.
        for (auto name = c.order.rbegin(); name != c.order.rend(); ++name)
            Framework(source.get())->Set(*name, std::string(*name) == "frequency" ? 2.5 : 7.0);
        const float half = 0.5f;
        source->SetValue(c.sizeId, &half);
        // Written after the size, because an anchored resize would move the corner again.
        Set2(source.get(), 14, 0.2f, 0.3f);
        FilterPtr copy(source->Clone());
        ASSERT_TRUE(copy);
        CVXMIFilter* framework = Framework(copy.get());
        std::vector<std::string> written;
        // The outer loop follows the filter's property list and the inner one only picks out the
        // names of interest, so written ends up in list order and not in the order of the case.
        for (int i = 0; i < framework->GetCount(); ++i)
            for (const char* name : c.order)
                if (framework->GetName(i) && std::string(framework->GetName(i)) == name)
                    written.emplace_back(name);
        // The table is indexed by kind - 1, which requires its rows to run from kind 1 without
        // gaps.
        if (IsStandIn(kVideoKinds[c.kind - 1].service))
            EXPECT_EQ(written, std::vector<std::string>(c.order.begin(), c.order.end()));
        for (const char* name : c.order)
            EXPECT_DOUBLE_EQ(framework->GetDouble(name), std::string(name) == "frequency" ? 2.5 : 7.0) << name;
        EXPECT_EQ(framework->GetInt("size"), 50);
        EXPECT_DOUBLE_EQ(framework->GetDouble(c.order.front()), 7.0);
        EXPECT_PAIR(Published(copy.get(), "offset"), 0.2f, 0.3f);
        // Equal values aren't enough: the address must be that of the copy's own field, or the
        // copy would read the source's box and lose it when the source goes away.
        EXPECT_EQ(framework->GetData("offset"), static_cast<const void*>(Fields(copy.get()).offset));
    }
}

TEST_F(FrameCentreEffectTest, OwnIdsAndTheGenericReadsOfTheCropClasses)
{
    // Reads of unlisted ids go to the generic ids on the crop classes and PIP
    // only; writes of them answer 0 everywhere.
    struct Case {
        int kind;
        int id;
        const char* property;
        int answer;
    };
    const Case cases[] = {
        {65, 3, "level", 1},  {157, 9, "type", 1},     {104, 9, "type", 1},  {111, 11, "intensity", 1},
        {192, 3, "level", 1}, {193, 3, "level", 1},    {64, 3, "level", 0},  {73, 3, "level", 0},
        {137, 9, "type", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.id));
        FilterPtr filter = MakeVideo(c.kind);
        Framework(filter.get())->Set(c.property, 5);
        // Stays -1 when the read is refused, which shows that the buffer is left alone in that
        // case.
        int read = -1;
        EXPECT_EQ(filter->GetValue(c.id, &read), c.answer);
        EXPECT_EQ(read, c.answer ? 5 : -1);
        const int value = 9;
        EXPECT_EQ(filter->SetValue(c.id, &value), 0);
        // Still the 5 set on the framework filter, so the refused write of 9 had no side effect.
        EXPECT_EQ(Framework(filter.get())->GetInt(c.property), 5);
    }
    // The classes' own ids, and copies of them.
    FilterPtr crop = MakeVideo(65);
    // For this kind id 100 is a whole-number line width, while for kind 137 it is the float size
    // of the box.
    const int width = 4;
    EXPECT_EQ(crop->SetValue(100, &width), 1);
    EXPECT_EQ(Framework(crop.get())->GetInt("LineWidth"), 4);
    FilterPtr star = MakeVideo(193);
    // 0.75 is exact in binary, so it survives the trip from float to double and the exact
    // comparison on the copy below holds.
    const float curvature = 0.75f;
    EXPECT_EQ(star->SetValue(104, &curvature), 1);
    float read = 0.0f;
    EXPECT_EQ(star->GetValue(104, &read), 1);
    EXPECT_FLOAT_EQ(read, 0.75f);
    FilterPtr starCopy(star->Clone());
    EXPECT_DOUBLE_EQ(Framework(starCopy.get())->GetDouble("curvature"), 0.75);
    FilterPtr cropCopy(crop->SplitAt(0));
    EXPECT_EQ(Framework(cropCopy.get())->GetInt("LineWidth"), 4);
}

TEST_F(FrameCentreEffectTest, KeyFramesAnimateTheBoxByTheAnchorRules)
{
    for (int kind : {104, 111, 192, 193, 17, 73, 11, 12}) {
        SCOPED_TRACE(std::to_string(kind));
        FilterPtr mask = MakeVideo(kind);
        const float pair[2] = {0.2f, 0.4f};
        // Without a list nothing is keyed.
        EXPECT_EQ(mask->SetKeyFrameValue(15, 0, pair), 0);
        float read[2] = {};
        EXPECT_EQ(mask->GetKeyFrameValue(14, 0, read), 0);
        // Read before the key is added, to show that a new key takes over the box the filter has
        // at that moment.
        const Pair start = Get2(mask.get(), 14);
        const Pair size = Get2(mask.get(), 15);
        mask->AddKeyFrame(0);
        ASSERT_TRUE(mask->HasKeyFrames());
        EXPECT_EQ(mask->GetKeyFrameValue(14, 0, read), 1);
        EXPECT_FLOAT_EQ(read[0], start.x);
        EXPECT_EQ(mask->GetKeyFrameValue(15, 0, read), 1);
        EXPECT_FLOAT_EQ(read[1], size.y);
        // Anchored: the box grows around its centre (the key read above put
        // it at the key's box: 958 for a 0.359 / 0.281 default), at once.
        const int cx = Fields(mask.get()).centre[0];
        const int cy = Fields(mask.get()).centre[1];
        // The box becomes 384 x 432 pixels. For a centre of (960, 540) the corner moves to (768,
        // 324), or 0.4 and 0.3.
        EXPECT_EQ(mask->SetKeyFrameValue(15, 0, pair), 1);
        EXPECT_EQ(Fields(mask.get()).centre[0], cx);
        EXPECT_EQ(Fields(mask.get()).centre[1], cy);
        const float ox = float(cx - 192) / 1920.0f;
        const float oy = float(cy - 216) / 1080.0f;
        EXPECT_PAIR(Get2(mask.get(), 14), ox, oy);
        EXPECT_EQ(mask->GetKeyFrameValue(14, 0, read), 1);
        EXPECT_FLOAT_EQ(read[0], ox);
        EXPECT_FLOAT_EQ(read[1], oy);
        const float moved[2] = {0.1f, 0.1f};
        // Moving the corner takes the centre along: 0.1 x 1920 = 192, plus half of the 384 pixel
        // width, gives 384.
        EXPECT_EQ(mask->SetKeyFrameValue(14, 0, moved), 1);
        EXPECT_EQ(Fields(mask.get()).centre[0], 192 + 192);
        // A key's size read moves the size, not the centre.
        mask->AddKeyFrame(20);
        const float other[2] = {0.6f, 0.6f};
        const int free = 0;
        mask->SetValue(13, &free);
        // The second argument is the index of the key, so 1 means the key added at 20. With the
        // anchor off the corner stays at 192, and the centre becomes 192 + 1152 / 2 = 768.
        EXPECT_EQ(mask->SetKeyFrameValue(15, 1, other), 1);
        EXPECT_EQ(mask->GetKeyFrameValue(15, 0, read), 1);
        // Reading key 0 brought its 0.2 width back into the fields, while the centre still belongs
        // to the 0.6 box written last.
        EXPECT_FLOAT_EQ(Fields(mask.get()).size[0], 0.2f);
        EXPECT_EQ(Fields(mask.get()).centre[0], 192 + 576);
    }
}

TEST_F(FrameCentreEffectTest, RemovingTheKeysOfACropMaskRestoresItsFirstBox)
{
    for (int kind : {104, 111, 192, 193}) {
        SCOPED_TRACE(std::to_string(kind));
        FilterPtr mask = MakeVideo(kind);
        mask->AddKeyFrame(0);
        const float first[2] = {0.3f, 0.2f};
        mask->SetKeyFrameValue(14, 0, first);
        mask->AddKeyFrame(20);
        const float later[2] = {0.6f, 0.5f};
        mask->SetKeyFrameValue(14, 1, later);
        mask->ClearKeyFrames();
        EXPECT_FALSE(mask->HasKeyFrames());
        // The box of key 0 returns, not the 0.6 and 0.5 of the key written last.
        EXPECT_PAIR(Published(mask.get(), "offset"), 0.3f, 0.2f);
        // The centre of the restored box: trunc(1920 x 0.281) / 2 + 576.
        EXPECT_EQ(Fields(mask.get()).centre[0], kind == 192 ? 480 + 576 : 539 / 2 + 576);
    }
    // Other keyed classes keep their fields as the last key read left them.
    FilterPtr zoom = MakeVideo(73);
    zoom->AddKeyFrame(0);
    const float first[2] = {0.3f, 0.2f};
    zoom->SetKeyFrameValue(14, 0, first);
    const float moved[2] = {0.5f, 0.5f};
    // Written past the keys, so it differs from key 0; after clearing, 0.5 must remain where a
    // crop mask would go back to 0.3.
    zoom->SetValue(14, moved);
    zoom->ClearKeyFrames();
    EXPECT_PAIR(Get2(zoom.get(), 14), 0.5f, 0.5f);
}

TEST_F(FrameCentreEffectTest, AFrameworkFilterThatOutlivesItsEffectReadsTheLastBox)
{
    FilterPtr crop = MakeVideo(104);
    Set2(crop.get(), 14, 0.2f, 0.3f);
    mlt_filter handle = Framework(crop.get())->GetFilterHandle();
    mlt_properties properties = MLT_FILTER_PROPERTIES(handle);
    // The extra reference keeps the framework filter alive when the effect drops its own below.
    // The published pairs must stay readable for as long as the filter exists.
    mlt_properties_inc_ref(properties);
    crop.reset();
    // Read under ASan: freed fields would be reported here.
    const auto* offset = static_cast<const float*>(mlt_properties_get_data(properties, "offset", nullptr));
    ASSERT_NE(offset, nullptr);
    EXPECT_FLOAT_EQ(offset[0], 0.2f);
    EXPECT_FLOAT_EQ(offset[1], 0.3f);
    // The size was not written in this test, so the default width has to survive the effect as
    // well.
    const auto* anchorless = static_cast<const float*>(mlt_properties_get_data(properties, "size", nullptr));
    ASSERT_NE(anchorless, nullptr);
    EXPECT_FLOAT_EQ(anchorless[0], 0.281f);
    // Gives back the reference taken above; the pointers read from the properties must not be used
    // after this.
    mlt_filter_close(handle);
}

} // namespace
} // namespace vxtest
