// The guided tour over a window: at step 0 (the first topic, no previous
// button), step 4 (the second topic, the label naming the first) and step 19
// (the last, no next button). The window under it is a stand-in with a few
// panes, darkened by the overlay.
#include <memory>
#include <vector>

#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZETutorialDlg.h"
#include "ZEWaitWnd.h"

namespace {

template <int kStep>
class CGuidedTourScene : public CZEShotScene {
public:
    ~CGuidedTourScene() override
    {
        m_tour.reset();
        m_panes.clear();
        m_window.reset();
    }

    bool Build() override
    {
        m_window = std::make_unique<CZEShotColorWnd>(0x1C1C1C);
        if (!m_window->CreateEx(0, ZE_WaitWndClassName(), u"Window", ui::WS_POPUP | ui::WS_VISIBLE, 0, 0,
                                ZE_ScaleInt(1300), ZE_ScaleInt(880), nullptr, 0))
            return false;
        // Panes in the window's own colours: media, preview, timeline.
        const struct {
            int x, y, w, h;
            gdi::COLORREF colour;
        } panes[] = {{10, 50, 420, 400, 0x333333}, {440, 50, 850, 400, 0x7A5A3C}, {10, 460, 1280, 410, 0x2A2A2A}};
        for (const auto& pane : panes) {
            auto window = std::make_unique<CZEShotColorWnd>(pane.colour);
            if (!window->CreateEx(0, ZE_WaitWndClassName(), u"", ui::WS_CHILD | ui::WS_VISIBLE, ZE_ScaleInt(pane.x),
                                  ZE_ScaleInt(pane.y), ZE_ScaleInt(pane.w), ZE_ScaleInt(pane.h),
                                  m_window->GetSafeHwnd(), 0))
                return false;
            m_panes.push_back(std::move(window));
        }
        m_window->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
        AddTopLevel(*m_window);
        m_tour = std::make_unique<CZETutorialDlg>(m_window.get(), 0);
        if (!m_tour->Create(ZE_GUIDE_OVERLAY_TEMPLATE, m_window.get()) || !m_tour->GetMain())
            return false;
        CZEGuideMainDlg& main = *m_tour->GetMain();
        // As the panes report it: the step shown and its topic selected.
        main.m_step.m_nStep = kStep;
        main.m_step.ShowStep();
        main.m_category.SelectStep(kZEGuideTopics[ZE_GuideTopicOfStep(kStep)].firstStep);
        ui::RECT window;
        m_window->GetWindowRect(&window);
        m_tour->SetWindowPos(nullptr, window.left, window.top, window.Width(), window.Height(),
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_tour->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_tour);
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_window;
    std::vector<std::unique_ptr<CZEShotColorWnd>> m_panes;
    std::unique_ptr<CZETutorialDlg> m_tour;
};

using CTourStep0Scene = CGuidedTourScene<0>;
using CTourStep4Scene = CGuidedTourScene<4>;
using CTourStep19Scene = CGuidedTourScene<19>;

} // namespace

ZE_SHOT_SCENE(guided-tour-0, CTourStep0Scene);
ZE_SHOT_SCENE(guided-tour-4, CTourStep4Scene);
ZE_SHOT_SCENE(guided-tour-19, CTourStep19Scene);
