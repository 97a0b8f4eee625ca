// Scenes for the screenshot tool (devtools/uishot): a scene builds a few windows
// so that a person can look at what the layer draws. A scene file lives in
// devtools/uishot/scenes/ (compiled straight into the tool, so its registration
// is never dropped by the linker) and registers itself with ZE_SHOT_SCENE.
// The tool owns each scene object for one shot; UI thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gdi/GdiTypes.h"
#include "ui/UiTypes.h"
#include "ZEWnd.h"

class CZEShotScene {
public:
    CZEShotScene() = default;
    CZEShotScene(const CZEShotScene&) = delete;
    CZEShotScene& operator=(const CZEShotScene&) = delete;
    // Destroys every registered top-level window still alive (after the
    // subclass's members, which own the window objects, have gone).
    virtual ~CZEShotScene();

    // Makes the windows at the current UI scale factor (already set by the
    // tool) and registers the top-level ones with AddTopLevel; false when the
    // scene could not be built (the tool reports it and goes on).
    virtual bool Build() = 0;
    // Called after the tool has drained the message queue, just before the
    // shot: last chance to wait for worker-drawn frames. Default: nothing.
    virtual void BeforeShot() {}

    // Top-level windows in z-order, bottom first.
    const std::vector<ui::HWND>& TopLevels() const { return m_topLevels; }

protected:
    void AddTopLevel(ui::HWND hwnd) { m_topLevels.push_back(hwnd); }
    // Gives every window under parent the UI font a panel dialog hands its
    // children (the skin's base size + 9), as the rows would get it on a
    // parameter panel; scenes without a dialog call it after building.
    static void GiveDialogFont(ui::HWND parent);

private:
    std::vector<ui::HWND> m_topLevels;
};

// A window of a scene that paints its whole client area one colour.
class CZEShotColorWnd : public CZEWnd {
public:
    explicit CZEShotColorWnd(gdi::COLORREF color) : m_color(color) {}

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    gdi::COLORREF m_color;
};

using ZEShotSceneFactory = std::unique_ptr<CZEShotScene> (*)();

struct ZEShotSceneEntry {
    std::string name;
    ZEShotSceneFactory make = nullptr;
};

// Registers a scene under a unique name ([a-z0-9_-]); answers false (logged)
// for a duplicate or empty name or a null factory. Runs at static
// initialisation.
bool ZE_RegisterShotScene(const char* name, ZEShotSceneFactory make);
// Every registered scene, sorted by name.
std::vector<ZEShotSceneEntry> ZE_ShotScenes();

// ZE_SHOT_SCENE(splitter, CMySplitterScene) in a scene file.
#define ZE_SHOT_SCENE(NAME, CLASS)                                                                   \
    static const bool s_zeShotScene_##CLASS = ZE_RegisterShotScene(                                  \
        #NAME, []() -> std::unique_ptr<CZEShotScene> { return std::make_unique<CLASS>(); })
