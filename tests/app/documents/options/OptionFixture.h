// What the options dialog's tests share: the English texts and UI fonts,
// private user folders with the program's registry key, the real settings
// store (started, so that saving and registry writes work) whose engine
// hand-over is recorded, the shortcut manager with its default keys, and a
// spy standing in for the main frame.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <QString>

#include "ProcessScale.h"
#include "Registry.h"
#include "UserFolders.h"
#include "ZEAppSettingStore.h"
#include "ZEHotKeyMgr.h"
#include "ZEOptionDlg.h"
#include "ZEOptionPageEdit.h"
#include "ZEOptionPageGeneral.h"
#include "ZEOptionPageHotkey.h"
#include "ZEOptionPageSave.h"
#include "ZEOptionTabs.h"
#include "ZEQtText.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEPaths.h"
#include "ZEScale.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Messages.h"
#include "ui/Window.h"
#include "ui/kit/ComboBox.h"
#include "ui/kit/Edit.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

// A folder nobody can write into, whoever runs the tests (root included).
inline const std::string kUnwritable = "/proc/sys";

inline std::u16string U(const std::string& text) { return QString::fromStdString(text).toStdU16String(); }
inline std::string Narrow(const CVXWString& text) { return ZE_ToUtf8(text); }

class OptionFixture : public ::testing::Test {
protected:
    static constexpr const char16_t* kKey = u"SOFTWARE\\Qor\\QorVantel";

    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override
    {
        ZE_CreateUIFontCache();
        m_resources = std::make_unique<CZEUIResources>();
        ASSERT_TRUE(m_resources->LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
        ASSERT_EQ(reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, kKey, 0, reg::KEY_ALL_ACCESS, &m_key, nullptr),
                  reg::ERROR_SUCCESS);
        ZE_CreateHotKeys();
        m_store = std::make_unique<CZEAppSettingStore>(m_key);
        m_store->StartUp();
        m_store->SetValue(4, 0, uint8_t(2));
        m_store->SetExportValueSink([this](int section, int key, const void* value) {
            m_handed.emplace_back(section, key, *static_cast<const int32_t*>(value));
        });
        ZE_SetSettingStore(m_store.get());
        m_spy.ShowWindow(ui::SW_SHOW);
    }
    void TearDown() override
    {
        m_dialog.reset();
        ui::testkit::DrainPosted();
        ZE_SetSettingStore(nullptr);
        m_store.reset();
        ZE_ReleaseHotKeys();
        reg::RegCloseKey(m_key);
        m_resources.reset();
        ZE_ReleaseUIFontCache();
    }

    // The dialog made modeless over the spy, its after-initialisation done.
    CZEOptionDlg& Open()
    {
        m_dialog = std::make_unique<CZEOptionDlg>(&m_spy);
        EXPECT_TRUE(m_dialog->Create(ZE_OPTION_TEMPLATE, &m_spy));
        m_dialog->ShowWindow(ui::SW_SHOW);
        ui::testkit::DrainPosted();
        return *m_dialog;
    }
    CZEOptionTabDlg& Tabs() { return *m_dialog->m_pTabDlg; }
    CZEOptionPageGeneral& General() { return *Tabs().m_pGeneral; }
    CZEOptionPageEdit& Edit() { return *Tabs().m_pEdit; }
    CZEOptionPageSave& Save() { return *Tabs().m_pSave; }
    CZEOptionPageHotkey& Hotkey() { return *Tabs().m_pHotkey; }

    // A click as the kit reports it to the control's parent.
    static void Click(ui::Wnd& parent, int id)
    {
        parent.SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::BN_CLICKED << 16) | unsigned(id)),
                           reinterpret_cast<ui::LPARAM>(ui::GetDlgItem(parent.GetSafeHwnd(), id)));
    }
    // The user picks an item of a combo.
    static void Choose(ui::Wnd& parent, ui::kit::ComboBox& combo, int item)
    {
        combo.SetCurSel(item);
        parent.SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::kit::CBN_SELCHANGE << 16) | unsigned(combo.GetDlgCtrlID())),
                           reinterpret_cast<ui::LPARAM>(combo.GetSafeHwnd()));
    }
    // The user ticks or clears a check box.
    static void Tick(ui::Wnd& parent, ui::kit::Button& box, bool on)
    {
        box.SetCheck(on ? 1 : 0);
        Click(parent, box.GetDlgCtrlID());
    }

    template <class T>
    T Value(int section, int key) const
    {
        T value{};
        m_store->GetValue(section, key, value);
        return value;
    }
    std::string Text(int section, int key) const { return Narrow(Value<CVXWString>(section, key)); }
    std::string OptionFile() const
    {
        std::ifstream in(Narrow(m_store->GetFilePath()));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    uint32_t RegistryDword(const char16_t* name) const
    {
        uint32_t value = 0;
        reg::DWORD type = 0, size = 4;
        reg::HKEY key = nullptr;
        reg::RegOpenKeyExW(reg::HKEY_CURRENT_USER, kKey, 0, reg::KEY_READ, &key);
        reg::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(&value), &size);
        reg::RegCloseKey(key);
        return value;
    }
    // A folder of the private home.
    std::string Folder(const std::string& name) const
    {
        const std::filesystem::path path = m_folders.m_dir.Path() / std::filesystem::path(name);
        std::filesystem::create_directories(path);
        return path.string();
    }

    UserFolders m_folders;
    std::unique_ptr<CZEUIResources> m_resources;
    reg::HKEY m_key = nullptr;
    std::unique_ptr<CZEAppSettingStore> m_store;
    std::vector<std::tuple<int, int, int32_t>> m_handed;
    ui::testkit::SpyParent m_spy{{}, 1400, 1000};
    std::unique_ptr<CZEOptionDlg> m_dialog;
};
