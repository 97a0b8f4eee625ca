// The transition and transition-filter classes: every kind's class on its
// service, the default section from the engine's export settings, values by
// id, and the picture a fade makes between two tracks and across a cut.
#include <gtest/gtest.h>

#include "EngineTestServices.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "EffectTestMedia.h"
#include "EffectTestSupport.h"
#include "VXVEffectTransition.h"

namespace vxtest {
namespace {

class TransitionClassTest : public EffectEngineTest {
protected:
    void TearDown() override
    {
        for (int key : {EVX_DEFLEN_TRANSITION, EVX_DEFLEN_TRANSFILTER})
            SetDefault(key, 2);
        while (Tractor() && Tractor()->GetCount() > 1)
            m_if->RemoveTrack(0);
        EffectEngineTest::TearDown();
    }

    template <class Object, void (CVXInterface::*Release)(Object**)>
    struct Released {
        Released(CVXInterface* o, Object* p) : owner(o), object(p) {}
        Released(const Released&) = delete;
        ~Released() { (owner->*Release)(&object); }
        CVXInterface* owner;
        Object* object;
        Object* operator->() const { return object; }
        explicit operator bool() const { return object != nullptr; }
    };
    using TransitionPtr = Released<CVXIFTransition, &CVXInterface::ReleaseTransition>;
    using TransFilterPtr = Released<CVXIFTransFilter, &CVXInterface::ReleaseTransFilter>;

    TransitionPtr Transition(int kind) { return {m_if, m_if->CreateTransition(0, kind)}; }
    TransFilterPtr TransFilter(int kind) { return {m_if, m_if->CreateTransFilter(0, kind)}; }
    void SetDefault(int key, int seconds) { m_if->SetExportValue(4, key, &seconds); }
    static std::pair<int, int> Section(CVXIFFeatureUnit* unit)
    {
        int in = -7;
        int out = -7;
        unit->GetSection(&in, &out);
        return {in, out};
    }
    static CVXMITransition* Framework(CVXIFTransition* t)
    {
        return static_cast<CVXVEffectTransition*>(t)->GetTransition();
    }
    static CVXMITransFilter* Framework(CVXIFTransFilter* f)
    {
        return static_cast<CVXVEffectTransFilter*>(f)->GetTransFilter();
    }
};

TEST_F(TransitionClassTest, EveryKindMakesItsClassOnItsService)
{
    for (int kind : {0, 39, -1}) {
        EXPECT_EQ(m_if->CreateTransition(0, kind), nullptr) << kind;
        EXPECT_EQ(m_if->CreateTransFilter(0, kind == 39 ? 36 : kind), nullptr) << kind;
    }
    EXPECT_EQ(m_if->CreateTransition(1, 1), nullptr);
    for (const KindRow& row : kTransitionKinds) {
        TransitionPtr t = Transition(row.kind);
        ASSERT_TRUE(t) << row.kind;
        EXPECT_EQ(ClassName(*t.object), row.className);
        ASSERT_NE(Framework(t.object), nullptr) << row.kind;
        EXPECT_STREQ(Framework(t.object)->Get("mlt_service"), row.service);
        EXPECT_EQ(Framework(t.object)->GetInt("TTSType"), 2);
    }
    for (const KindRow& row : kTransFilterKinds) {
        TransFilterPtr f = TransFilter(row.kind);
        ASSERT_TRUE(f) << row.kind;
        EXPECT_EQ(ClassName(*f.object), row.className);
        ASSERT_NE(Framework(f.object), nullptr) << row.kind;
        EXPECT_STREQ(Framework(f.object)->Get("mlt_service"), row.service);
    }
}

TEST_F(TransitionClassTest, DefaultSectionsComeFromTheirOwnSettingsKey)
{
    // Two seconds while the keys were never set (or hold 2).
    SetFps(30000.0 / 1001);
    EXPECT_EQ(Section(Transition(1).object), std::make_pair(0, 59));
    EXPECT_EQ(Section(TransFilter(1).object), std::make_pair(0, 59));
    SetFps(25.0);
    EXPECT_EQ(Section(Transition(2).object), std::make_pair(0, 49));

    SetFps(30.0);
    SetDefault(EVX_DEFLEN_TRANSFILTER, 3);
    EXPECT_EQ(Section(TransFilter(2).object), std::make_pair(0, 89));
    EXPECT_EQ(Section(Transition(2).object), std::make_pair(0, 59)); // key 21 unchanged
    SetDefault(EVX_DEFLEN_TRANSITION, 1);
    EXPECT_EQ(Section(Transition(2).object), std::make_pair(0, 29));
    EXPECT_EQ(Section(TransFilter(2).object), std::make_pair(0, 89));

    // A stored 0 s is a section of no frames.
    SetDefault(EVX_DEFLEN_TRANSITION, 0);
    EXPECT_EQ(Section(Transition(3).object), std::make_pair(0, -1));

    // Given seconds are used as they are.
    SetFps(25.0);
    TransitionPtr t = Transition(4);
    TransFilterPtr f = TransFilter(4);
    static_cast<CVXVEffectTransition*>(t.object)->SetDuration(5);
    static_cast<CVXVEffectTransFilter*>(f.object)->SetDuration(5);
    EXPECT_EQ(Section(t.object), std::make_pair(0, 124));
    EXPECT_EQ(Section(f.object), std::make_pair(0, 124));
}

TEST_F(TransitionClassTest, StoredDefaultsThatMakeNoLengthGiveTwoSeconds)
{
    for (int seconds : {-3, 100000000}) {
        SetDefault(EVX_DEFLEN_TRANSITION, seconds);
        SetDefault(EVX_DEFLEN_TRANSFILTER, seconds);
        EXPECT_EQ(Section(Transition(1).object), std::make_pair(0, 49)) << seconds;
        EXPECT_EQ(Section(TransFilter(1).object), std::make_pair(0, 49)) << seconds;
    }
}

TEST_F(TransitionClassTest, ValuesByIdAndNothingElse)
{
    TransitionPtr t = Transition(5);
    const char* names[] = {"reverse", "direction.type", "Horizontal.Intensity", "Vertical.Intensity", "UV.Wrap"};
    for (int id = 0; id < 5; ++id) {
        const int value = id + 3;
        EXPECT_EQ(t->SetValue(id, &value), 1);
        EXPECT_EQ(Framework(t.object)->GetInt(names[id]), value);
    }
    int untouched = 77;
    for (int id : {-1, 5}) {
        EXPECT_EQ(t->GetValue(id, &untouched), 0);
        EXPECT_EQ(t->SetValue(id, &untouched), 0);
    }
    // A trans-filter has its variant and the side the host links it to.
    TransFilterPtr f = TransFilter(5);
    const int variant = 2;
    EXPECT_EQ(f->SetValue(0, &variant), 1);
    EXPECT_EQ(Framework(f.object)->GetInt("type"), 2);
    const int side = 16;
    EXPECT_EQ(f->SetValue(1, &side), 1);
    EXPECT_EQ(Framework(f.object)->GetInt("side"), 16);
    for (int id : {-1, 2}) {
        EXPECT_EQ(f->GetValue(id, &untouched), 0);
        EXPECT_EQ(f->SetValue(id, &untouched), 0);
    }
    EXPECT_EQ(untouched, 77);
}

// A colour whose red and blue are both well present.
void ExpectMixed(const std::array<double, 3>& colour, int frame)
{
    EXPECT_GT(colour[0], 60.0) << frame;
    EXPECT_GT(colour[2], 60.0) << frame;
}

class TransitionPictureTest : public TransitionClassTest {
protected:
    // The mean colour of the middle 16 x 16 pixels of a width x height picture.
    static std::array<double, 3> MiddleColour(const Picture& picture, int width, int height)
    {
        Picture middle;
        for (int y = height / 2 - 8; !picture.empty() && y < height / 2 + 8; ++y) {
            const auto row = picture.begin() + (size_t(y) * width + width / 2 - 8) * 4;
            middle.insert(middle.end(), row, row + 16 * 4);
        }
        return MeanColour(middle);
    }
    Handle Solid(const char* colour)
    {
        return Handle(m_if->CreateClip(EffectMedia::Solid(colour).c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
    }
};

TEST_F(TransitionPictureTest, AFadeBetweenTwoTracksMixesInsideItsSection)
{
    Handle lower = VideoTrack();
    Handle upper = VideoTrack();
    Handle red = Solid("red");
    Handle blue = Solid("blue");
    ASSERT_GE(m_if->InsertClip(lower.get(), red.get(), 0, 29, -1), 0);
    ASSERT_GE(m_if->InsertClip(upper.get(), blue.get(), 0, 29, -1), 0);
    TransitionPtr fade = Transition(1);
    fade->SetSection(10, 19);
    ASSERT_EQ(m_if->PlantTransition(fade.object, 1), 1);
    // Through the export, as the user gets it: the real fade draws on the GL
    // chain, which an export sets up.
    const std::vector<Picture> pictures = ExportTimeline("tracks-fade.mp4", {15, 3, 26});
    ASSERT_EQ(pictures.size(), 3u);
    for (const Picture& picture : pictures)
        ASSERT_FALSE(picture.empty());
    ExpectMixed(MiddleColour(pictures[0], kExportWidth, kExportHeight), 15);
    for (int i : {1, 2}) {
        const auto colour = MiddleColour(pictures[size_t(i)], kExportWidth, kExportHeight);
        EXPECT_TRUE(colour[0] < 40.0 || colour[2] < 40.0) << i; // one clip, unmixed
    }
    m_if->RemoveTransition(fade.object);
}

TEST_F(TransitionPictureTest, AFadeFilterAcrossACutMixesInsideItsSection)
{
    // The effects module's fade mixes on the GL chain once its source landed.
    if (!IsTransFilterStandIn("VXGLVF.Fade") && !ShaderSourceLanded("transitions/tr_fade.frag"))
        GTEST_SKIP() << "the fade's shader source has not landed";
    Handle track = VideoTrack();
    Handle red = Solid("red");
    Handle blue = Solid("blue");
    ASSERT_GE(m_if->InsertClip(track.get(), red.get(), 0, 9, -1), 0);
    ASSERT_GE(m_if->InsertClip(track.get(), blue.get(), 0, 9, -1), 0);
    TransFilterPtr fade = TransFilter(1);
    fade->SetSection(5, 14);
    ASSERT_EQ(m_if->InsertTransFilter(track.get(), 0, fade.object), 1);
    // Through the export, as the user gets it.
    const std::vector<Picture> pictures = ExportTimeline("fade.mp4", {10, 2, 17});
    ASSERT_EQ(pictures.size(), 3u);
    for (const Picture& picture : pictures)
        ASSERT_FALSE(picture.empty());
    ExpectMixed(MiddleColour(pictures[0], kExportWidth, kExportHeight), 10);
    const auto before = MiddleColour(pictures[1], kExportWidth, kExportHeight);
    const auto after = MiddleColour(pictures[2], kExportWidth, kExportHeight);
    EXPECT_GT(before[0], 150.0);
    EXPECT_LT(before[2], 40.0);
    EXPECT_GT(after[2], 150.0);
    EXPECT_LT(after[0], 40.0);
    m_if->RemoveTransFilter(track.get(), fade.object);
}

// A logo (a picture with clear parts) on the upper track with a fade over it:
// the clip on the track below stays in view through the logo's clear parts
// before, at and after the fade's first frame, and the fade leaves the logo
// as it shows outside the fade (it showed on black, the clip below blanked).
TEST_F(TransitionPictureTest, AFadeOverAPictureWithClearPartsKeepsTheTrackBelow)
{
    Handle lower = VideoTrack();
    Handle upper = VideoTrack();
    Handle red = Solid("red");
    constexpr int kPictureType = 1; // a picture file, as the program opens one
    Handle logo(m_if->CreateClip(Media::Logo(kExportWidth, kExportHeight).c_str(), kPictureType, 0, 0.0f, 30, 0, 1));
    ASSERT_TRUE(logo);
    ASSERT_GE(m_if->InsertClip(lower.get(), red.get(), 0, 29, -1), 0);
    ASSERT_GE(m_if->InsertClip(upper.get(), logo.get(), 0, 29, -1), 0);
    TransitionPtr fade = Transition(1);
    fade->SetSection(10, 19);
    ASSERT_EQ(m_if->PlantTransition(fade.object, 1), 1);
    const std::vector<int> frames = {9, 10, 11, 15, 19, 20};
    const std::vector<Picture> pictures = ExportTimeline("logo-fade.mp4", {9, 10, 11, 15, 19, 20});
    ASSERT_EQ(pictures.size(), frames.size());
    std::vector<std::array<double, 3>> middles;
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(frames[i]));
        const Picture& picture = pictures[i];
        ASSERT_FALSE(picture.empty());
        // The logo's clear corner: the red clip below, never black.
        Picture corner;
        for (int y = 2; y < 12; ++y) {
            const auto row = picture.begin() + (size_t(y) * kExportWidth + 2) * 4;
            corner.insert(corner.end(), row, row + 10 * 4);
        }
        const auto colour = MeanColour(corner);
        EXPECT_GT(colour[0], 200.0);
        EXPECT_LT(colour[1] + colour[2], 40.0);
        middles.push_back(MiddleColour(picture, kExportWidth, kExportHeight));
    }
    // The logo's white box: as outside the fade at its first frame, on its way
    // to the clip below inside it, the clip alone at its end.
    EXPECT_LT(ColourDistance(middles[0], middles[1]), 12.0);
    EXPECT_GT(middles[1][1], 200.0);
    EXPECT_GT(middles[3][1], 40.0);
    EXPECT_LT(middles[3][1], 215.0);
    EXPECT_LT(middles[4][1], 40.0);
    EXPECT_GT(middles[5][1], 200.0);
    m_if->RemoveTransition(fade.object);
}

} // namespace
} // namespace vxtest
