// CZEEngineHost: the program's hold on the editing engine until the clip
// plant takes it over: it loads the engine (VXIEG_Load) with a host callback
// that posts the engine's reports to the main frame as ZE_ENGINE_EVENT, makes
// the engine holder (CZEEngInterface) and unloads the engine when it dies.
// Owned by the main frame, which deletes it last (after every window that
// could call the engine); UI thread, the callback on engine threads.
#pragma once

#include <memory>

#include "ui/UiTypes.h"

class CVXInterface;
class CZEEngInterface;

class CZEEngineHost {
public:
    // Null when the engine cannot start.
    static std::unique_ptr<CZEEngineHost> Load();
    // A host that holds no engine (pictures of the windows without one).
    static std::unique_ptr<CZEEngineHost> WithoutEngine();
    CZEEngineHost(const CZEEngineHost&) = delete;
    CZEEngineHost& operator=(const CZEEngineHost&) = delete;
    ~CZEEngineHost();

    CVXInterface* GetEngine() const { return m_pEngine; }
    // The window the callback posts to (the main frame once it exists).
    static void SetEventWindow(ui::HWND hwnd);

    // Export progress (0), a frame shown (1) and the end reached while playing
    // (3) are posted to the main frame as ZE_ENGINE_EVENT 0, 1 and 3 (no
    // argument); always answers 0.
    static int OnEngineCallback(unsigned type, void* first, void* second);

private:
    explicit CZEEngineHost(CVXInterface* engine);

    CVXInterface* m_pEngine = nullptr;
    std::unique_ptr<CZEEngInterface> m_pHolder;
};
