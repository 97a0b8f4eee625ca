// The options dialog on each of its pages: "options-general",
// "options-edit", "options-save" and "options-hotkey" (a row selected with
// its key in the key field). The store holds a few changed values.
#include <memory>

#include <QTemporaryDir>

#include "ZEAppSettingStore.h"
#include "ZEHotKeyMgr.h"
#include "ZEOptionDlg.h"
#include "ZEOptionPageHotkey.h"
#include "ZEOptionTabs.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEShotScene.h"

namespace {

// Passes the text as a null-terminated UTF-16 string, so anything after an embedded null would be
// lost.
CVXWString Wide(const QString& text) { return CVXWString(text.toStdU16String().c_str()); }

template <int Page>
class COptionScene : public CZEShotScene {
public:
    // The dialog goes first, while the store and the hot keys it was built on still exist. The
    // global store pointer is then cleared, because m_store is a member and dies with the scene.
    ~COptionScene() override
    {
        m_dialog.reset();
        ZE_SetSettingStore(nullptr);
        if (m_bOwnKeys)
            ZE_ReleaseHotKeys();
    }

    bool Build() override
    {
        // Creates the hot keys only if there are none yet, and remembers it, so that the
        // destructor leaves a manager made elsewhere alone.
        if (!ZE_GetHotKeyMgr()) {
            ZE_CreateHotKeys();
            m_bOwnKeys = true;
        }
        // A temporary directory's path differs from run to run, and so do the folder settings
        // below. The subfolders are only named, not created.
        const QString base = m_dir.path();
        // The casts fix the type each number is passed with; a bare 2 would go in as int.
        m_store.SetValue(4, 0, uint8_t(2));
        m_store.SetValue(4, 1, Wide(base + "/Qor Vantel Projects"));
        m_store.SetValue(4, 2, Wide(base + "/Exports"));
        m_store.SetValue(4, 4, Wide(base + "/Snapshots"));
        m_store.SetValue(4, 5, uint8_t(3));
        m_store.SetValue(5, 1, CVXWString(u"Summer trip"));
        m_store.SetValue(5, 2, CVXWString(u"QorVantel_"));
        m_store.SetValue(5, 3, uint8_t(5));
        m_store.SetValue(5, 7, int32_t(1));
        m_store.SetValue(5, 10, int32_t(1));
        m_store.SetValue(6, 0, int32_t(1));
        m_store.SetValue(6, 1, int32_t(4));
        m_store.SetValue(7, 0, int32_t(7));
        // Installed after the values are filled in and before the dialog is created.
        ZE_SetSettingStore(&m_store);
        m_dialog = std::make_unique<CZEOptionDlg>(nullptr);
        if (!m_dialog->Create(ZE_OPTION_TEMPLATE, nullptr))
            return false;
        // SWP_NOSIZE makes the two zeros ignored, so the dialog keeps its size.
        m_dialog->SetWindowPos(nullptr, ZE_ScaleInt(20), ZE_ScaleInt(20), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
        if (m_dialog->m_pTabBar)
            m_dialog->m_pTabBar->ChooseTab(Page);
        if (Page == 3 && m_dialog->m_pTabDlg && m_dialog->m_pTabDlg->m_pHotkey) {
            CZEOptionPageHotkey& page = *m_dialog->m_pTabDlg->m_pHotkey;
            if (CZEOptionHotkeyBaseDlg* list = page.m_pCurrentList) {
                // The order matters: the row is selected, the list acts on the selection, then the
                // page refreshes its key field from it.
                list->m_list.SetCurSel(3);
                list->SelectRow();
                page.UpdateKeyField();
            }
        }
        m_dialog->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_dialog);
        return true;
    }

private:
    QTemporaryDir m_dir;
    CZEAppSettingStore m_store{nullptr};
    std::unique_ptr<CZEOptionDlg> m_dialog;
    bool m_bOwnKeys = false;
};

using COptionsGeneralScene = COptionScene<0>;
using COptionsEditScene = COptionScene<1>;
using COptionsSaveScene = COptionScene<2>;
using COptionsHotkeyScene = COptionScene<3>;

} // namespace

ZE_SHOT_SCENE(options-general, COptionsGeneralScene);
ZE_SHOT_SCENE(options-edit, COptionsEditScene);
ZE_SHOT_SCENE(options-save, COptionsSaveScene);
ZE_SHOT_SCENE(options-hotkey, COptionsHotkeyScene);
