// The main window with the editor showing: caption bar with its menus, save
// and support buttons, and the placeholder panes in their splitters; and the
// same window with the caption bar's file menu open on its recent projects.
// The frame is made without the engine, the network or the system bus; its
// layout values go to Qt's test folders, never to the user's.
#include <memory>
#include <vector>

#include <QStandardPaths>

#include "MainFrm.h"
#include "Registry.h"
#include "ZELayoutOverDlg.h"
#include "ZEConnection.h"
#include "ZEEngineHost.h"
#include "ZEPower.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEDocumentServices.h"
#include "ZEShotScene.h"
#include "ui/kit/PopupMenu.h"
#include "ui/testkit/TestKit.h"

namespace {

class CMainFrameScene : public CZEShotScene {
public:
    ~CMainFrameScene() override { m_frame.reset(); }

    bool Build() override
    {
        QStandardPaths::setTestModeEnabled(true);
        // The picture needs no network and no system bus.
        ZE_SetConnectionCheck([] { return true; });
        ZE_SetLogindCaller([](const SZE_LOGIND_CALL&, int& fd) {
            fd = -1;
            return false;
        });
        // The desktop is smaller than the default window: the start's layout
        // notice is marked as not wanted, so that the picture is the frame's.
        reg::HKEY key = nullptr;
        if (reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_ALL_ACCESS, &key, nullptr) ==
            reg::ERROR_SUCCESS) {
            const uint64_t stamp = 1;
            reg::RegSetValueExW(key, ZE_LAYOUT_NOTICE_VALUE, 0, reg::REG_QWORD,
                                reinterpret_cast<const uint8_t*>(&stamp), sizeof stamp);
            reg::RegCloseKey(key);
        }
        m_frame = std::make_unique<CMainFrame>(0);
        if (!m_frame->InitFrame([] { return CZEEngineHost::WithoutEngine(); }))
            return false;
        m_frame->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_frame);
        return true;
    }

protected:
    std::unique_ptr<CMainFrame> m_frame;
};

class CCaptionMenuScene : public CMainFrameScene {
public:
    ~CCaptionMenuScene() override { ui::kit::PopupMenu::CloseActive(); }

    bool Build() override
    {
        if (!CMainFrameScene::Build())
            return false;
        ui::testkit::DrainPosted();
        CZEDocumentServices* documents = ZE_GetDocumentServices();
        if (!documents)
            return false;
        // A few recent projects (in memory only) and unsaved changes.
        documents->Settings().SetValue(5, 4, std::vector<CVXWString>{u"/home/user/Videos/Holiday 2026.qvxp",
                                                                      u"/home/user/Videos/Wedding.qvxp",
                                                                      u"/home/user/Documents/Intro.qvxp"});
        if (CZEAppState* state = ZE_GetAppState())
            state->SetModified();
        m_frame->m_wndCaptionBar.OpenMenu(5025);
        ui::kit::PopupMenu* popup = ui::kit::PopupMenu::GetActive();
        if (!popup)
            return false;
        AddTopLevel(*popup);
        // The recent projects' submenu open beside it.
        const auto& items = popup->Items();
        for (int i = 0; i < int(items.size()); ++i)
            if (items[size_t(i)].sub) {
                popup->SetHotItem(i, true);
                if (ui::kit::PopupMenu* sub = popup->GetSubMenuPopup())
                    AddTopLevel(*sub);
            }
        return true;
    }
};

} // namespace

ZE_SHOT_SCENE(main-frame, CMainFrameScene);
ZE_SHOT_SCENE(caption-menu, CCaptionMenuScene);
