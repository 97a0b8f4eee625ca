// Qt's scale variables before Qt starts: one factor becomes the program's own
// scale (the logical DPI grows by it) and every variable is cleared, so Qt
// never scales the windows behind the layer's back.
#include <cstdlib>
#include <string>

#include "UiTestSupport.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

using namespace uitest;

// The environment and the scale belong to the whole process, so teardown resets both, even when a
// check stopped the test early.
class QtScaleVariables : public UiTest {
protected:
    void TearDown() override
    {
        for (const char* name : kNames)
            unsetenv(name);
        Screen::SetEnvironmentScale(1.0);
        UiTest::TearDown();
    }
    static constexpr const char* kNames[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                             "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_DEVICE_PIXEL_RATIO"};
};

} // namespace

TEST_F(QtScaleVariables, OneFactorBecomesTheProgramsScaleAndEveryVariableIsCleared)
{
    // This is the DPI before any factor. Each row is measured against it, so factors must replace
    // one another: from 96, the row 1.5 gives 144 and the next row 2 gives 192, not 288.
    const int dpi = Screen::GetDeviceCaps(LOGPIXELSX);
    // A null leaves the variable unset. QT_SCALE_FACTOR wins over a list per screen, a lone screen
    // factor counts as the factor, and text that is no positive number gives 1.
    const struct {
        const char* factor;
        const char* screens;
        const char* autoScale;
        double scale;
    } cases[] = {
        {"1.5", nullptr, nullptr, 1.5},
        {"2", nullptr, "1", 2.0},
        {nullptr, "1.25", nullptr, 1.25},
        {"1.5", "HDMI-1=2;DP-1=1", nullptr, 1.5},
        {"abc", nullptr, nullptr, 1.0},
        {"-1", nullptr, nullptr, 1.0},
        {"0", nullptr, nullptr, 1.0},
        {"1,5", nullptr, nullptr, 1.0},
        {nullptr, nullptr, "1", 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.factor ? c.factor : "-") + " / " + (c.screens ? c.screens : "-"));
        if (c.factor)
            setenv("QT_SCALE_FACTOR", c.factor, 1);
        if (c.screens)
            setenv("QT_SCREEN_SCALE_FACTORS", c.screens, 1);
        if (c.autoScale)
            setenv("QT_AUTO_SCREEN_SCALE_FACTOR", c.autoScale, 1);
        // This call also clears the variables for the next row, which is why null entries need no
        // unsetenv.
        PrepareQtEnvironment();
        EXPECT_DOUBLE_EQ(Screen::EnvironmentScale(), c.scale);
        EXPECT_EQ(Screen::GetDeviceCaps(LOGPIXELSX), int(std::lround(dpi * c.scale)));
        EXPECT_EQ(Screen::GetDeviceCaps(LOGPIXELSY), int(std::lround(dpi * c.scale)));
        for (const char* name : kNames)
            EXPECT_EQ(std::getenv(name), nullptr) << name;
        // Qt's own scaling is switched off as well, so the factor is not applied twice.
        EXPECT_STREQ(std::getenv("QT_ENABLE_HIGHDPI_SCALING"), "0");
    }
    Screen::SetEnvironmentScale(1.0);
    PrepareQtEnvironment();
    EXPECT_EQ(Screen::GetDeviceCaps(LOGPIXELSX), dpi) << "without variables the scale is 1";
}
