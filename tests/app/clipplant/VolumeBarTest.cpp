// The volume pop-up on the real engine: the stored value read at start (absent,
// muted, above 100), the gain the engine gets from a slider move, the mute
// that keeps the slider and dims its fill, the button's pictures, and the
// value written back on every change.
#include <cstdlib>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "EngineSuite.h"
#include "EngineTestServices.h"
#include "PlantTestSupport.h"
#include "VXInterface.h"
#include "ZEClipPlant.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIResources.h"
#include "ZENotify.h"
#include "ZEVolumeBar.h"
#include "ui/Screen.h"
#include "ui/Window.h"

using namespace plantest;

namespace {

// The UI scale of the process: 1.0, or that of VX_WND_TEST_DPI (144 gives
// 1.5) when CTest runs these tests in a process of their own.
void EnsureProcessScale()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    if (const char* dpi = std::getenv("VX_WND_TEST_DPI")) {
        ui::ScreenOverride screen;
        screen.dpi = std::atoi(dpi);
        screen.monitors.push_back({ui::RECT{0, 0, 1920, 1080}, ui::RECT{0, 0, 1920, 1040}});
        ui::Screen::SetOverride(screen);
        CZEScaleInfo info;
        info.Init();
    }
}

// The settings store until the settings subsystem's lands: numbers in memory.
class MemoryStore : public CZESettingStore {
public:
    void GetValue(int, int, uint8_t&) const override {}
    void GetValue(int, int, CVXWString&) const override {}
    void GetValue(int section, int key, int32_t& value) const override
    {
        if (auto it = values.find({section, key}); it != values.end())
            value = it->second;
    }
    void SetValue(int section, int key, int32_t value) override
    {
        values[{section, key}] = value;
        ++writes;
    }
    std::map<std::pair<int, int>, int32_t> values;
    int writes = 0;
};

class VolumeBar : public vxtest::MltTest {
protected:
    // This suite makes its own plant: the one the engine suites share goes.
    static void SetUpTestSuite() { plantest::EngineSuite::UnloadSharedPlant(); }
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        vxtest::MltTest::SetUp();
        vxtest::RegisterEngineStandIns();
        ui::testkit::EnsureApp();
        EnsureProcessScale();
        m_frame = std::make_unique<FrameRecorder>();
        m_plant.reset(CZEClipPlant::Create(m_frame.get()));
        ASSERT_NE(m_plant, nullptr);
        ZE_SetSettingStore(&m_store);
    }
    void TearDown() override
    {
        m_popup.reset();
        ZE_SetSettingStore(nullptr);
        m_plant.reset();
        m_frame.reset();
        ui::testkit::DrainPosted();
        vxmlcore_factory_init(nullptr);
    }
    CZEVolumeBar& Open()
    {
        m_popup = std::make_unique<CZEVolumeBarWnd>(m_frame.get());
        EXPECT_TRUE(m_popup->Create(m_frame.get()));
        CZEVolumeBar* bar = m_popup->Bar();
        EXPECT_NE(bar, nullptr);
        return *bar;
    }
    static void Slide(CZEVolumeBar& bar, int value)
    {
        bar.SendMessage(ui::WM_VSCROLL, ZE_PackScroll(ZE_SB_THUMBTRACK, value),
                        reinterpret_cast<ui::LPARAM>(bar.m_slider.GetSafeHwnd()));
    }
    static void ClickMute(CZEVolumeBar& bar)
    {
        bar.SendMessage(ui::WM_COMMAND, (ui::WPARAM(ui::BN_CLICKED) << 16) | ZE_VOLUME_MUTE_ID,
                        reinterpret_cast<ui::LPARAM>(bar.m_btnMute.GetSafeHwnd()));
    }
    double EngineVolume() { return m_plant->m_pInterface->GetVolume(); }
    int32_t Stored() { return m_store.values[std::pair{4, 9}]; }

    CZEUIResources m_resources;
    MemoryStore m_store;
    std::unique_ptr<FrameRecorder> m_frame;
    std::unique_ptr<CZEClipPlant> m_plant;
    std::unique_ptr<CZEVolumeBarWnd> m_popup;
};

TEST_F(VolumeBar, TheStoredValueSetsTheStartingState)
{
    const struct {
        bool present;
        int32_t stored;
        int volume, mute, image;
    } cases[] = {
        {false, 0, 100, 0, 636},        // absent: 100, not muted
        {true, 50, 50, 0, 636},         {true, 65536 + 30, 30, 1, 3025},
        {true, 0, 0, 0, 634},           // silent but not muted
        {true, 250, 100, 0, 636},       // above 100 counts as 100
        {true, 0x00070000 + 10, 10, 1, 3025}, // any mute word mutes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        m_store.values.clear();
        if (c.present)
            m_store.values[std::pair{4, 9}] = c.stored;
        CZEVolumeBar& bar = Open();
        EXPECT_EQ(bar.m_nVolume, c.volume);
        EXPECT_EQ(bar.m_nMute, c.mute);
        EXPECT_EQ(bar.m_slider.GetPos(), c.volume);
        EXPECT_EQ(bar.m_slider.GetRangeMax(), 100);
        EXPECT_EQ(bool(bar.m_slider.m_nFlags & ZE_SLIDER_ALT_FILL), c.mute == 1);
        EXPECT_EQ(bar.MuteImageId(), c.image);
        EXPECT_EQ(bar.m_pClipPlant, m_plant.get());
    }
    // The pop-up is 39 x 150 and its dialog sits inside the insets.
    ui::RECT window;
    m_popup->GetWindowRect(&window);
    EXPECT_EQ(window.Width(), ZE_ScaleInt(39));
    EXPECT_EQ(window.Height(), ZE_ScaleInt(150));
    EXPECT_GE(m_popup->m_szInset.cx, ZE_ScaleInt(10));
    EXPECT_GE(m_popup->m_szInset.cy, ZE_ScaleInt(13));
    // The mute button 18 x 18 at the bottom, the slider 9 wide above it.
    CZEVolumeBar& bar = *m_popup->Bar();
    ui::RECT client, button, slider;
    bar.GetClientRect(&client);
    bar.m_btnMute.GetWindowRect(&button);
    bar.m_slider.GetWindowRect(&slider);
    EXPECT_EQ(button.Width(), ZE_ScaleInt(18));
    EXPECT_EQ(slider.Width(), ZE_ScaleInt(9));
    EXPECT_EQ(slider.Height(), client.bottom - ZE_ScaleInt(18) - ZE_ScaleInt(9));
}

TEST_F(VolumeBar, TheSliderSetsTheEngineGainAndTheStoredValue)
{
    CZEVolumeBar& bar = Open();
    const struct {
        int value;
        double gain;
        int image;
    } steps[] = {{100, 1.0, 636}, {50, 0.25, 636}, {10, 0.01, 636}, {0, 0.0, 634}};
    int writes = m_store.writes;
    for (const auto& s : steps) {
        Slide(bar, s.value);
        EXPECT_NEAR(EngineVolume(), s.gain, 1e-9) << s.value;
        EXPECT_EQ(Stored(), s.value);
        EXPECT_EQ(bar.MuteImageId(), s.image);
        EXPECT_EQ(m_store.writes, ++writes); // written on every change
    }
}

TEST_F(VolumeBar, MutingKeepsTheSliderAndDimsItsFill)
{
    m_store.values[std::pair{4, 9}] = 50;
    CZEVolumeBar& bar = Open();
    ClickMute(bar);
    EXPECT_EQ(bar.m_nMute, 1);
    EXPECT_EQ(bar.m_slider.GetPos(), 50);
    EXPECT_TRUE(bar.m_slider.m_nFlags & ZE_SLIDER_ALT_FILL);
    EXPECT_EQ(bar.MuteImageId(), 3025);
    EXPECT_EQ(Stored(), 65536 + 50);
    EXPECT_NEAR(EngineVolume(), 0.25, 1e-9);
    ClickMute(bar);
    EXPECT_EQ(bar.m_nMute, 0);
    EXPECT_FALSE(bar.m_slider.m_nFlags & ZE_SLIDER_ALT_FILL);
    EXPECT_EQ(Stored(), 50);
    // A slider move while muted unmutes, and the fill is no longer dimmed.
    ClickMute(bar);
    Slide(bar, 70);
    EXPECT_EQ(bar.m_nMute, 0);
    EXPECT_FALSE(bar.m_slider.m_nFlags & ZE_SLIDER_ALT_FILL);
    EXPECT_EQ(bar.MuteImageId(), 636);
    EXPECT_EQ(Stored(), 70);
}

} // namespace
