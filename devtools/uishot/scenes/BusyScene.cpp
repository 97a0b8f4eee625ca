// The busy window over a panel: the spinner, drawn by its worker thread.
#include <chrono>
#include <thread>

#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEWaitWnd.h"

namespace {

class CBusyScene : public CZEShotScene {
public:
    ~CBusyScene() override
    {
        m_wait.reset();
        m_host.reset();
    }

    bool Build() override
    {
        m_host = std::make_unique<CZEShotColorWnd>(0x3A3530);
        if (!m_host->CreateEx(0, ZE_WaitWndClassName(), u"Busy", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(80),
                              ZE_ScaleInt(80), ZE_ScaleInt(360), ZE_ScaleInt(220), nullptr, 0))
            return false;
        AddTopLevel(*m_host);
        m_wait = std::make_unique<CZEWaitWnd>();
        const gdi::RECT area {ZE_ScaleInt(20), ZE_ScaleInt(20), ZE_ScaleInt(340), ZE_ScaleInt(200)};
        if (!m_wait->CreateChild(*m_host, area))
            return false;
        m_wait->Show(true);
        m_wait->Start();
        return true;
    }

    void BeforeShot() override
    {
        // Let the worker draw a few frames of the turning ring.
        std::this_thread::sleep_for(std::chrono::milliseconds(180));
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_host; // the busy area
    std::unique_ptr<CZEWaitWnd> m_wait;
};

} // namespace

ZE_SHOT_SCENE(busy, CBusyScene);
