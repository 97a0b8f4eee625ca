// The busy window over a panel: the spinner, drawn by its worker thread.
#include <chrono>
#include <thread>

#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEWaitWnd.h"
#include "ui/ClassRegistry.h"

namespace {

// A plain top-level that paints itself one colour: the "busy area".
class CPlainHost : public ui::Wnd {
public:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        if (message == ui::WM_PAINT) {
            ui::PAINTSTRUCT ps;
            if (gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps)) {
                gdi::RECT client {};
                GetClientRect(&client);
                dc->FillSolidRect(client, 0x3A3530);
            }
            ui::EndPaint(m_hWnd, &ps);
            return 0;
        }
        return Wnd::WindowProc(message, wParam, lParam);
    }
};

class CBusyScene : public CZEShotScene {
public:
    ~CBusyScene() override
    {
        m_wait.reset();
        m_host.reset();
    }

    bool Build() override
    {
        m_host = std::make_unique<CPlainHost>();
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
    std::unique_ptr<CPlainHost> m_host;
    std::unique_ptr<CZEWaitWnd> m_wait;
};

} // namespace

ZE_SHOT_SCENE(busy, CBusyScene);
