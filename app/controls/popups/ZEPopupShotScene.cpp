/*
 * Builds a fixed picture for the screenshot tool: a coloured host window, then a rounded pop-up
 * placed over it. Build registers each window as top-level once it is shown, and the scene keeps
 * both until it is destroyed.
 */
#include "ZEPopupShotScene.h"

#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZEXLayWnd.h"

namespace {

class CPopupScene : public CZEShotScene {
public:
    ~CPopupScene() override
    {
        // The pop-up was created with the host as parent, so it goes first; the tracker goes last,
        // and only if this scene found none at the start.
        m_popup.reset();
        m_host.reset();
        if (m_ownTracker)
            ZE_ReleasePopupTracker();
    }

    bool Build() override
    {
        m_ownTracker = ZE_GetPopupTracker() == nullptr;
        ZE_CreatePopupTracker();
        m_host = std::make_unique<CZEShotColorWnd>(0x1C1C1C);
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        m_host->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), ZE_ScaleInt(400), ZE_ScaleInt(260),
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);
        m_popup = std::make_unique<CZERoundRectWnd>(m_host.get(), CZERoundRectWnd::kDefaultColor,
                                                    CZERoundRectWnd::kDefaultBackgroundId);
        if (!m_popup->Create(m_host.get()))
            return false;
        // Only the size counts here, as SWP_NOMOVE ignores the zeros; ShowAt sets the position.
        m_popup->SetWindowPos(nullptr, 0, 0, ZE_ScaleInt(220), ZE_ScaleInt(140),
                              ui::SWP_NOMOVE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        const ui::POINT at{ZE_ScaleInt(130), ZE_ScaleInt(100)};
        CZEXLayWnd::ShowAt(m_popup.get(), true, &at);
        AddTopLevel(*m_popup);
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_host; // the skin's darkest background
    std::unique_ptr<CZERoundRectWnd> m_popup;
    bool m_ownTracker = false;
};

} // namespace

std::unique_ptr<CZEShotScene> ZE_MakePopupShotScene()
{
    return std::make_unique<CPopupScene>();
}
