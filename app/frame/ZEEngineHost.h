// CZEEngineHost: the main frame's hold on the editing engine: the clip plant
// (which loads the engine, VXIEG_Load, and posts its reports to the frame as
// ZE_ENGINE_EVENT) and the clip manager over it. The manager goes before the
// plant, and the plant unloads the engine. Owned by the main frame, which
// deletes it last (after every window that could call the engine); UI
// thread.
#pragma once

#include <functional>
#include <memory>

#include "ui/UiTypes.h"

class CVXInterface;
class CZEClipMgr;
class CZEClipboard;
class CZEClipPlant;

namespace ui {
class Wnd;
}

class CZEEngineHost {
public:
    // Null when the engine cannot start.
    static std::unique_ptr<CZEEngineHost> Load();
    // A host that holds no engine (pictures of the windows without one).
    static std::unique_ptr<CZEEngineHost> WithoutEngine();
    CZEEngineHost(const CZEEngineHost&) = delete;
    CZEEngineHost& operator=(const CZEEngineHost&) = delete;
    ~CZEEngineHost();

    CVXInterface* GetEngine() const;
    CZEClipPlant* GetPlant() const { return m_pPlant.get(); }
    CZEClipMgr* GetManager() const { return m_pManager.get(); }
    // Deletes the clip manager ahead of the plant (the frame does so before
    // the environment goes; the destructor does it otherwise).
    void ReleaseManager();
    // The window the plant posts the engine's events to (null: none).
    void SetEventWindow(ui::Wnd* frame);
    // Called by the destructor right before the engine unloads (tests look
    // at what has gone by then).
    void SetUnloadHook(std::function<void()> hook) { m_unloadHook = std::move(hook); }

private:
    CZEEngineHost() = default;

    std::unique_ptr<CZEClipPlant> m_pPlant;
    std::unique_ptr<CZEClipMgr> m_pManager;
    // The program's clipboard over the manager, registered while it lives
    // (it goes before the manager).
    std::unique_ptr<CZEClipboard> m_pClipboard;
    std::function<void()> m_unloadHook;
};
