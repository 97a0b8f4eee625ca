// The information, update and urgent-notice dialogs as the program as built
// shows them (no web engine, no version service set up): "info-dialog" (the
// version page, no update), "info-dialog-update" (a newer version answered:
// the update button), "info-licence" (the licence page), "update-dialog"
// (the dark cover where the notes page would be) and "urgent-notice" (the
// box and OK on the dark face).
#include <memory>

#include "ZEAppSettingStore.h"
#include "ZEConnection.h"
#include "ZEInfoDlg.h"
#include "ZEInfoUpdateDlg.h"
#include "ZELayoutOverDlg.h"
#include "ZENoticeUnitModifyDlg.h"
#include "ZENoticeUrgencyDlg.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEShotScene.h"

namespace {

// Online, English, the dialog placed at (40, 40) and shown.
class CInfoSceneBase : public CZEShotScene {
public:
    ~CInfoSceneBase() override
    {
        m_dialog.reset();
        ZE_SetSettingStore(nullptr);
        ZE_SetConnectionCheck(nullptr);
    }

protected:
    bool Show(std::unique_ptr<ui::kit::Dialog> dialog, ui::UINT templateId)
    {
        ZE_SetConnectionCheck([] { return true; });
        m_store.SetValue(4, 0, uint8_t(2));
        ZE_SetSettingStore(&m_store);
        m_dialog = std::move(dialog);
        if (!m_dialog->Create(templateId, nullptr))
            return false;
        m_dialog->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
        m_dialog->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_dialog);
        return true;
    }

    CZEAppSettingStore m_store{nullptr};
    std::unique_ptr<ui::kit::Dialog> m_dialog;
};

// page 0 the version page (newer: a newer version answered), 1 the licence.
class CInfoScene : public CInfoSceneBase {
public:
    CInfoScene(int page, bool newer) : m_page(page), m_newer(newer) {}
    bool Build() override
    {
        auto dialog = std::make_unique<CZEInfoDlg>(nullptr);
        CZEInfoDlg* info = dialog.get();
        if (!Show(std::move(dialog), ZE_INFO_TEMPLATE))
            return false;
        if (m_newer)
            info->m_pPages->m_pVersion->ShowAnswer(true, 41);
        if (m_page)
            info->m_pTabBar->SendMessage(ui::WM_COMMAND, CZEInfoTabBar::ID_TAB_LICENSE, 0);
        return true;
    }

private:
    int m_page;
    bool m_newer;
};

class CUpdateScene : public CInfoSceneBase {
public:
    bool Build() override { return Show(std::make_unique<CZEInfoUpdateDlg>(nullptr), ZE_UPDATE_TEMPLATE); }
};

class CUrgentScene : public CInfoSceneBase {
public:
    bool Build() override
    {
        return Show(std::make_unique<CZENoticeUrgencyDlg>(CVXWString(u"https://notice.example/urgent"), nullptr),
                    ZE_URGENT_NOTICE_TEMPLATE);
    }
};

class CLayoutNoticeScene : public CInfoSceneBase {
public:
    bool Build() override { return Show(std::make_unique<CZELayoutOverDlg>(), ZE_LAYOUT_NOTICE_TEMPLATE); }
};

class CUnitsNoticeScene : public CInfoSceneBase {
public:
    bool Build() override { return Show(std::make_unique<CZENoticeUnitModifyDlg>(), ZE_UNIT_NOTICE_TEMPLATE); }
};

class CInfoVersionScene : public CInfoScene {
public:
    CInfoVersionScene() : CInfoScene(0, false) {}
};
class CInfoUpdateScene : public CInfoScene {
public:
    CInfoUpdateScene() : CInfoScene(0, true) {}
};
class CInfoLicenceScene : public CInfoScene {
public:
    CInfoLicenceScene() : CInfoScene(1, false) {}
};

} // namespace

ZE_SHOT_SCENE(info-dialog, CInfoVersionScene);
ZE_SHOT_SCENE(info-dialog-update, CInfoUpdateScene);
ZE_SHOT_SCENE(info-licence, CInfoLicenceScene);
ZE_SHOT_SCENE(update-dialog, CUpdateScene);
ZE_SHOT_SCENE(urgent-notice, CUrgentScene);
ZE_SHOT_SCENE(layout-notice, CLayoutNoticeScene);
ZE_SHOT_SCENE(units-notice, CUnitsNoticeScene);
