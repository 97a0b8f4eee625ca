// The clock shapes' time on real MLT and the GL chain, with the wall clock
// set through the services' seam, local time under a time zone the test sets
// (UTC+9, no daylight saving) and a stand-in engine interface answering the
// export state: the five actions, the 12-hour fold, the forced speed and a
// failed local-time conversion.
#include "ServiceTestSupport.h"

#include <ctime>

#include "VXInterfaceHostFacts.h"
#include "VXGLVFShapeClock.h"
#include "VXNullInterface.h"

namespace vxtest {
namespace {

// The wall clock the services read.
time_t g_now = 0;
time_t TestClock()
{
    return g_now;
}

// Local hh:mm:ss of 1 June 2026 in UTC+9, as seconds since 1970.
time_t LocalTime(int hour, int minute, int second)
{
    tm utc{};
    utc.tm_year = 126;
    utc.tm_mon = 5;
    utc.tm_mday = 1;
    utc.tm_hour = hour - 9;
    utc.tm_min = minute;
    utc.tm_sec = second;
    return timegm(&utc);
}

class TestEngine : public CVXNullInterface {
public:
    int GetExportState(int* grab) override
    {
        if (grab)
            *grab = pending;
        return state;
    }
    int state = 0;
    int pending = 0;
};

class ClockServiceTest : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        const char* tz = getenv("TZ");
        m_tz = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "TST-9", 1);
        tzset();
        m_previousClock = VXGLVF_SetWallClock(TestClock);
        g_now = LocalTime(15, 4, 5);
    }
    void TearDown() override
    {
        VXHost_SetFacts(nullptr);
        VXGLVF_SetWallClock(m_previousClock);
        if (m_tz)
            setenv("TZ", m_tz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        ServiceTest::TearDown();
    }
    // A clock on a 400-frame clip, in current-time mode unless told.
    mlt_filter MakeClock(const char* id, int current = 1)
    {
        m_filter = Clip(id, &m_producer);
        if (!m_filter)
            return nullptr;
        mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(m_producer), "length", 400);
        mlt_producer_set_in_and_out(m_producer, 0, 399);
        mlt_properties props = MLT_FILTER_PROPERTIES(m_filter);
        mlt_properties_set_int(props, "Prop.Current.Time", current);
        mlt_properties_set_int(props, "Prop.Hour", 7);
        mlt_properties_set_int(props, "Prop.Minute", 8);
        mlt_properties_set_int(props, "Prop.Seconds", 9);
        mlt_properties_set_int(props, "Prop.Time.Speed", 5);
        return m_filter;
    }
    // The hour, minute and second the frame at position handed the class.
    std::array<int, 3> Shown(int position = 0)
    {
        Picture(m_producer, position);
        CVXGLVFCatalogEffect* effect = Effect(m_filter);
        if (!effect)
            return {-100, -100, -100};
        const int32_t* second = effect->Int("u_Seconds") ? effect->Int("u_Seconds") : effect->Int("u_Second");
        return {*effect->Int("u_Hour"), *effect->Int("u_Minute"), *second};
    }
    int Prop(const char* name) const { return mlt_properties_get_int(MLT_FILTER_PROPERTIES(m_filter), name); }

    mlt_producer m_producer = nullptr;
    mlt_filter m_filter = nullptr;
    TestEngine m_engine;
    CVXInterfaceHostFacts m_facts{&m_engine};

private:
    std::optional<std::string> m_tz;
    VXGLVF_WallClock m_previousClock = nullptr;
};

// Previewed at 15:04:05 the analog clock passes 3:04:05 on the clip's first
// frame and 3:03:55 ten seconds after the in point (its class adds the ten
// seconds back); the speed is 1 whatever "Prop.Time.Speed" says, and the
// properties are left as they are. Without an engine interface a clock is
// not exporting.
TEST_F(ClockServiceTest, PreviewShowsTheWallClock)
{
    ASSERT_NE(MakeClock("VXGLVF.Shape.Analog.Clock"), nullptr);
    ASSERT_EQ(VXHost_Facts(), nullptr);
    EXPECT_EQ(Shown(0), (std::array<int, 3>{3, 4, 5}));
    EXPECT_EQ(*Effect(m_filter)->Int("time_speed"), 1);
    EXPECT_EQ(*Effect(m_filter)->Int("current_time"), 1);
    EXPECT_EQ(Shown(250), (std::array<int, 3>{3, 3, 55}));
    EXPECT_EQ(Prop("Prop.Hour"), 7);
    EXPECT_EQ(Prop("Running_Export_Mode"), 0);
}

// The dial folds 13-23 down: 12:30 stays 12, 0:30 stays 0; the digital
// clock keeps 24 hours.
TEST_F(ClockServiceTest, TheAnalogDialFoldsTheHour)
{
    ASSERT_NE(MakeClock("VXGLVF.Shape.Analog.Clock"), nullptr);
    g_now = LocalTime(12, 30, 0);
    EXPECT_EQ(Shown()[0], 12);
    g_now = LocalTime(0, 30, 0);
    EXPECT_EQ(Shown(1)[0], 0);
    Release();
    g_now = LocalTime(15, 4, 5);
    ASSERT_NE(MakeClock("VXGLVF.Shape.Digital.Clock"), nullptr);
    EXPECT_EQ(Shown(), (std::array<int, 3>{15, 4, 5}));
}

// Out of current-time mode the clock shows its properties at their speed.
TEST_F(ClockServiceTest, ConfiguredTimeKeepsItsValuesAndSpeed)
{
    ASSERT_NE(MakeClock("VXGLVF.Shape.Digital.Clock", 0), nullptr);
    m_engine.state = 2;
    VXHost_SetFacts(&m_facts);
    EXPECT_EQ(Shown(), (std::array<int, 3>{7, 8, 9}));
    EXPECT_EQ(*Effect(m_filter)->Int("time_speed"), 5);
    EXPECT_EQ(Prop("Running_Export_Mode"), 0);
}

// The action by "Running_Export_Mode", the engine's answer and its pending
// flag: keep the time read, preview (the wall clock, mode back to 0) or
// export start (the wall clock written to the properties, mode 1).
TEST_F(ClockServiceTest, TheFiveActions)
{
    enum Action { kKeep, kPreview, kExportStart };
    struct Case {
        int mode, answer, pending;
        Action action;
    };
    const Case cases[] = {
        {1, 2, 0, kKeep}, {1, 0, 1, kPreview}, {0, 1, 0, kPreview}, {0, 2, 1, kKeep}, {0, 2, 0, kExportStart},
    };
    VXHost_SetFacts(&m_facts);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.answer) + " " + std::to_string(c.pending));
        ASSERT_NE(MakeClock("VXGLVF.Shape.Analog.Clock"), nullptr);
        mlt_properties_set_int(MLT_FILTER_PROPERTIES(m_filter), "Running_Export_Mode", c.mode);
        m_engine.state = c.answer;
        m_engine.pending = c.pending;
        const auto shown = Shown(25);
        const int mode = c.action == kKeep ? c.mode : c.action == kPreview ? 0 : 1;
        EXPECT_EQ(Prop("Running_Export_Mode"), mode);
        switch (c.action) {
        case kKeep: EXPECT_EQ(shown, (std::array<int, 3>{7, 8, 9})); break;
        case kPreview: EXPECT_EQ(shown, (std::array<int, 3>{3, 4, 4})); break;
        case kExportStart:
            // Nothing subtracted: the class runs the clock on from here.
            EXPECT_EQ(shown, (std::array<int, 3>{3, 4, 5}));
            break;
        }
        const bool written = c.action == kExportStart;
        EXPECT_EQ(Prop("Prop.Hour"), written ? 3 : 7);
        EXPECT_EQ(Prop("Prop.Minute"), written ? 4 : 8);
        EXPECT_EQ(Prop("Prop.Seconds"), written ? 5 : 9);
        EXPECT_EQ(*Effect(m_filter)->Int("time_speed"), 1);
        Release();
    }
}

// An export keeps the time it captured at its start; a later preview sets
// the mode back to 0 and leaves the captured properties.
TEST_F(ClockServiceTest, AnExportCapturesOnceAndAPreviewReleases)
{
    ASSERT_NE(MakeClock("VXGLVF.Shape.Digital.Clock"), nullptr);
    m_engine.state = 2;
    VXHost_SetFacts(&m_facts);
    EXPECT_EQ(Shown(0), (std::array<int, 3>{15, 4, 5}));
    EXPECT_EQ(Prop("Running_Export_Mode"), 1);
    g_now += 60;
    EXPECT_EQ(Shown(1), (std::array<int, 3>{15, 4, 5}));
    m_engine.state = 0;
    EXPECT_EQ(Shown(2), (std::array<int, 3>{15, 5, 5}));
    EXPECT_EQ(Prop("Running_Export_Mode"), 0);
    EXPECT_EQ(Prop("Prop.Hour"), 15);
    EXPECT_EQ(Prop("Prop.Minute"), 4);
    EXPECT_EQ(Prop("Prop.Seconds"), 5);
}

// A time that local time cannot represent gives -1 for each part, in both
// the preview and the export start.
TEST_F(ClockServiceTest, AFailedLocalTimeGivesMinusOne)
{
    g_now = std::numeric_limits<time_t>::max();
    ASSERT_NE(MakeClock("VXGLVF.Shape.Analog.Clock"), nullptr);
    EXPECT_EQ(Shown(), (std::array<int, 3>{-1, -1, -1}));
    m_engine.state = 2;
    VXHost_SetFacts(&m_facts);
    EXPECT_EQ(Shown(1), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(Prop("Prop.Hour"), -1);
    EXPECT_EQ(Prop("Running_Export_Mode"), 1);
}

} // namespace
} // namespace vxtest
