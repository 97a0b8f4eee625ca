// The first clip's profile question: media put on a timeline whose video
// rows hold no clip offers its picture size (at most 4096 on a side) and
// frame rate (23.97 to 60) to the project, on the real engine with
// ffmpeg-made media; the candidate's arithmetic on its own, with bad sizes
// and rates that raise no question.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ClipEditFixture.h"
#include "ZEMediaDataArray.h"
#include "ZETrackProfile.h"
#include "ui/kit/Dialog.h"
#include "ui/testkit/MessageBoxAnswers.h"

namespace {

using namespace clipedit;

TEST(ProfileCandidate, SidesFitInto4096AndRatesInto24To60)
{
    struct Case {
        int width, height;
        double rate;
        SZE_PROFILE expected;
    };
    const Case cases[] = {
        {8000, 2000, 25, {4096, 1024, 25}},   {2000, 8000, 25, {1024, 4096, 25}},
        {4096, 4096, 30, {4096, 4096, 30}},   {5000, 5000, 30, {4096, 4096, 30}},
        {1920, 1080, 120, {1920, 1080, 60}},  {1920, 1080, 10, {1920, 1080, 23.97}},
        {1280, 720, 29.97, {1280, 720, 29.97}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" + std::to_string(c.rate));
        SZE_PROFILE out;
        ASSERT_TRUE(ZE_MakeProfileCandidate(c.width, c.height, c.rate, out));
        EXPECT_EQ(out.width, c.expected.width);
        EXPECT_EQ(out.height, c.expected.height);
        EXPECT_DOUBLE_EQ(out.rate, c.expected.rate);
    }
    // Sizes or rates of 0, negative or not finite make no candidate.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (const auto& [w, h, r] : std::vector<std::tuple<int, int, double>>{
             {0, 1080, 25}, {1920, 0, 25}, {-5, 1080, 25}, {1920, 1080, 0}, {1920, 1080, -25}, {1920, 1080, nan},
             {1920, 1080, inf}}) {
        SZE_PROFILE out;
        EXPECT_FALSE(ZE_MakeProfileCandidate(w, h, r, out)) << w << "x" << h << "@" << r;
    }
    // Rates compare and show to a hundredth, floored.
    EXPECT_FALSE(ZE_ProfilesDiffer({1920, 1080, 23.976}, {1920, 1080, 23.979}));
    EXPECT_TRUE(ZE_ProfilesDiffer({1920, 1080, 25}, {1920, 1080, 25.01}));
    EXPECT_TRUE(ZE_ProfilesDiffer({1920, 1080, 25}, {1920, 1088, 25}));
    for (const auto& [rate, text] : std::vector<std::pair<double, std::u16string>>{
             {25, u"25"}, {29.97, u"29.97"}, {23.976, u"23.97"}, {12.5, u"12.5"}, {60, u"60"}, {nan, u"0"}})
        EXPECT_EQ(std::u16string(ZE_FormatProfileRate(rate).GetString()), text) << rate;
}

class ProfileQuestion : public ClipEdits {
protected:
    void SetUp() override
    {
        ClipEdits::SetUp();
        CVXInterface* engine = m_mgr->GetPlant()->GetEngine();
        engine->GetProjectSize(&m_project);
        m_rate = engine->GetFPS();
        const int size[2] = {160, 90};
        m_mgr->ChangeProfile(size, 25, false);
    }
    void TearDown() override
    {
        // The engine outlives the test: later ones meet the project as it was.
        const int size[2] = {m_project.width, m_project.height};
        m_mgr->ChangeProfile(size, m_rate, false);
        ClipEdits::TearDown();
    }
    CZEMediaData* Load(const std::string& path)
    {
        CZEMediaData* media = m_mgr->LoadMediaFile(ZE_FromUtf8(path.c_str()).GetString(), -1, -1);
        EXPECT_NE(media, nullptr) << path;
        return media;
    }
    // The window's answer and what the user was shown, answering with button.
    struct Asked {
        int answer;
        std::vector<int> size;
        double rate;
        std::vector<std::u16string> shown;
    };
    Asked Ask(CZEMediaData* media, int button)
    {
        ui::testkit::MessageBoxAnswers answers({button});
        Asked asked{0, {-1, -1}, 0, {}};
        int size[2] = {-1, -1};
        asked.answer = Rows()->AskMatchProfile(media, size, asked.rate);
        asked.size = {size[0], size[1]};
        for (const auto& box : answers.Shown())
            asked.shown.push_back(box.text);
        return asked;
    }

    ST_SIZE m_project{};
    double m_rate = 0;
};

TEST_F(ProfileQuestion, TheFirstVideoOffersItsSizeAndRate)
{
    struct Case {
        const char* name;
        std::string path;
        std::vector<int> size;
        double rate;
        const char16_t* offered; // null: no question
    };
    const Case cases[] = {
        {"8000 x 2000", plantest::TestMedia::HugeVideo(), {4096, 1024}, 25, u"4096 x 1024 at 25 fps"},
        {"120 fps", plantest::TestMedia::FastVideo(), {160, 90}, 60, u"160 x 90 at 60 fps"},
        {"a picture at the project's rate", plantest::TestMedia::Png(), {64, 48}, 25, u"64 x 48 at 25 fps"},
        {"the project's own", plantest::TestMedia::LongVideo(), {-1, -1}, 0, nullptr},
        {"a sound", plantest::TestMedia::Wav(), {-1, -1}, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CZEMediaData* media = Load(c.path);
        ASSERT_NE(media, nullptr);
        const Asked asked = Ask(media, ui::kit::IDOK);
        EXPECT_EQ(asked.answer, c.offered ? 1 : 0);
        EXPECT_EQ(asked.size, c.size);
        EXPECT_DOUBLE_EQ(asked.rate, c.rate);
        if (!c.offered) {
            EXPECT_TRUE(asked.shown.empty());
            continue;
        }
        ASSERT_EQ(asked.shown.size(), 1u);
        EXPECT_NE(asked.shown[0].find(u"160 x 90 at 25 fps"), std::u16string::npos) << "the project's first";
        EXPECT_NE(asked.shown[0].find(c.offered), std::u16string::npos);
        // Declined: nothing handed out.
        const Asked declined = Ask(media, ui::kit::IDCANCEL);
        EXPECT_EQ(declined.answer, 0);
        EXPECT_EQ(declined.size, (std::vector<int>{-1, -1}));
        EXPECT_EQ(declined.shown.size(), 1u);
    }
}

// Only the first clip asks: not once a video row holds a clip, not with an
// audio row active.
TEST_F(ProfileQuestion, OnlyTheFirstVideoClipAsks)
{
    CZEMediaData* huge = Load(plantest::TestMedia::HugeVideo());
    ASSERT_NE(huge, nullptr);
    Rows()->SetActiveTrackAt(1, 0);
    EXPECT_EQ(Ask(huge, ui::kit::IDOK).shown.size(), 0u) << "audio row";
    Rows()->SetActiveTrackAt(0, 0);
    Build({B(0, 29)});
    EXPECT_EQ(Ask(huge, ui::kit::IDOK).shown.size(), 1u) << "blanks only";
    AddSpan(C(30, 59), 0, 0);
    EXPECT_EQ(Ask(huge, ui::kit::IDOK).shown.size(), 0u) << "a clip on the timeline";
}

// Every add of the window asks once, before the media goes on: the five
// modes one by one and a list of several (its first item asks). Accepted,
// the project takes the picture's size at its own rate; declined, it keeps
// its own; the media goes on either way.
TEST_F(ProfileQuestion, EveryAddOfTheWindowAsksOnce)
{
    CZEMediaData* picture = Load(plantest::TestMedia::Png());
    ASSERT_NE(picture, nullptr);
    CVXInterface* engine = m_mgr->GetPlant()->GetEngine();
    const auto project = [engine] {
        ST_SIZE shown{};
        engine->GetProjectSize(&shown);
        return std::pair{shown.width, shown.height};
    };
    CZEMediaDataArray list;
    list.Add(picture);
    list.Add(m_long);
    const struct {
        const char* name;
        std::function<int()> add;
        size_t items;
    } paths[] = {
        {"append", [&] { return Rows()->AddTClipByMode(0, picture, {-1, -1}, 0, 0); }, 1},
        {"insert", [&] { return Rows()->AddTClipByMode(1, picture, {-1, -1}, 0, 0); }, 1},
        {"overwrite", [&] { return Rows()->AddTClipByMode(2, picture, {-1, -1}, 0, 0); }, 1},
        {"at a blank", [&] { return Rows()->AddTClipByMode(4, picture, {-1, -1}, 0, 0); }, 1},
        {"a list", [&] { return Rows()->AddTClipsByMode(1, list, 0); }, 2},
    };
    for (const auto& path : paths)
        for (const int answer : {ui::kit::IDCANCEL, ui::kit::IDOK}) {
            SCOPED_TRACE(std::string(path.name) + (answer == ui::kit::IDOK ? ", accepted" : ", declined"));
            const int size[2] = {160, 90};
            m_mgr->ChangeProfile(size, 25, false);
            ui::testkit::MessageBoxAnswers answers({answer});
            ASSERT_EQ(path.add(), 1);
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_NE(answers.Shown()[0].text.find(u"64 x 48 at 25 fps"), std::u16string::npos);
            const std::pair<int, int> expected = answer == ui::kit::IDOK ? std::pair{64, 48} : std::pair{160, 90};
            EXPECT_EQ(project(), expected);
            EXPECT_DOUBLE_EQ(engine->GetFPS(), 25);
            EXPECT_EQ(Spans().size(), path.items);
            ZE_Undo();
            ASSERT_TRUE(Spans().empty());
        }
}

} // namespace
