// The main window with the editor showing: caption bar with its menus, save
// and support buttons, and the placeholder panes in their splitters. The
// frame is made without the engine; its layout values go to Qt's test
// folders, never to the user's.
#include <memory>

#include <QStandardPaths>

#include "MainFrm.h"
#include "ZEEngineHost.h"
#include "ZEShotScene.h"

namespace {

class CMainFrameScene : public CZEShotScene {
public:
    ~CMainFrameScene() override { m_frame.reset(); }

    bool Build() override
    {
        QStandardPaths::setTestModeEnabled(true);
        m_frame = std::make_unique<CMainFrame>(0);
        if (!m_frame->InitFrame([] { return CZEEngineHost::WithoutEngine(); }))
            return false;
        m_frame->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_frame);
        return true;
    }

private:
    std::unique_ptr<CMainFrame> m_frame;
};

} // namespace

ZE_SHOT_SCENE(main-frame, CMainFrameScene);
