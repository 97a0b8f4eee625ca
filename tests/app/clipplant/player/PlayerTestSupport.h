// What the player tests share: the process's UI scale (1.0, or 1.5 when CTest
// runs a second process with VX_WND_TEST_DPI=144), the environment the panel
// registers with (fonts, pop-up tracker, application state, settings) and a
// player window under a spy parent.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "ZEAppState.h"
#include "ZEPlayerCtrlPanel.h"
#include "ZEPlayerWnd.h"
#include "ZEPopupTracker.h"
#include "ZEPreviewPanel.h"
#include "ZEPreviewWnd.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace playertest {

inline double EnsureProcessScale()
{
    static const double scale = [] {
        if (const char* dpi = std::getenv("VX_WND_TEST_DPI")) {
            ui::ScreenOverride screen;
            screen.dpi = std::atoi(dpi);
            screen.monitors.push_back({ui::RECT{0, 0, 1920, 1080}, ui::RECT{0, 0, 1920, 1040}});
            ui::Screen::SetOverride(screen);
            CZEScaleInfo info;
            info.Init();
            return std::atoi(dpi) / 96.0;
        }
        return 1.0;
    }();
    return scale;
}

// Numbers in memory, as the settings store keeps them.
class MemoryStore : public CZESettingStore {
public:
    void GetValue(int, int, uint8_t&) const override {}
    void GetValue(int, int, CVXWString&) const override {}
    void GetValue(int section, int key, int32_t& value) const override
    {
        if (auto it = values.find({section, key}); it != values.end())
            value = it->second;
    }
    void SetValue(int section, int key, int32_t value) override { values[{section, key}] = value; }
    std::map<std::pair<int, int>, int32_t> values;
};

// The environment of a player: made before it, gone after it.
class PlayerEnvironment {
public:
    PlayerEnvironment()
    {
        ui::testkit::EnsureApp();
        EnsureProcessScale();
        ZE_CreateUIFontCache();
        ZE_CreatePopupTracker();
        ZE_SetSettingStore(&store);
    }
    ~PlayerEnvironment()
    {
        ZE_SetSettingStore(nullptr);
        ZE_ReleasePopupTracker();
        ui::testkit::DrainPosted();
    }

    CZEUIResources resources;
    MemoryStore store;
    CZEAppState state;
};

// A player window of width x height inside a spy parent.
inline std::unique_ptr<CZEPlayerWnd> MakePlayer(ui::testkit::SpyParent& parent, int width, int height)
{
    auto player = std::make_unique<CZEPlayerWnd>();
    const ui::RECT rect{0, 0, width, height};
    EXPECT_TRUE(ZE_CreateZEWnd(player.get(), ui::WS_CHILD | ui::WS_VISIBLE, &rect, &parent, 1));
    return player;
}

// A child's rectangle in its parent's client coordinates.
inline ui::RECT ChildRect(const ui::Wnd& child)
{
    ui::RECT r;
    child.GetWindowRect(&r);
    ui::POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ui::MapWindowPoints(nullptr, ui::GetParent(child.GetSafeHwnd()), corners, 2);
    return ui::RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

} // namespace playertest
