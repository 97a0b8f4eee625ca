// What the home screen's tests share: the UI resources and fonts in English,
// the real settings store registered, a spy standing in for the main frame
// (it receives the frame commands), the connection check and the page
// opener answered by the test, and private user folders (the backups).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProcessScale.h"
#include "UserFolders.h"
#include "ZEAppSettingStore.h"
#include "ZEConnection.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEThreadMainWindow.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEWBrowser.h"
#include "ui/Input.h"
#include "ui/Messages.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

// A resource text as UTF-8.
inline std::string Res(int id) { return ZE_ToUtf8(ZE_GetResText(id)); }
// UTF-8 text as the windows hold it.
inline std::u16string U(const std::string& text) { return QString::fromStdString(text).toStdU16String(); }
inline int FixedFrame() { return ui::Screen::GetSystemMetrics(ui::SM_CXFIXEDFRAME); }
inline int VScroll() { return ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL); }

// A child's rectangle in its parent's client coordinates.
inline ui::RECT ChildRect(const ui::Wnd& parent, int id)
{
    const ui::HWND child = ui::GetDlgItem(parent.GetSafeHwnd(), id);
    ui::RECT box{};
    if (!child)
        return box;
    ui::GetWindowRect(child, &box);
    ui::POINT origin{0, 0};
    ui::ClientToScreen(parent.GetSafeHwnd(), &origin);
    return ui::RECT{box.left - origin.x, box.top - origin.y, box.right - origin.x, box.bottom - origin.y};
}

inline ui::RECT WindowIn(const ui::Wnd& parent, const ui::Wnd& window)
{
    ui::RECT box{};
    window.GetWindowRect(&box);
    ui::POINT origin{0, 0};
    ui::ClientToScreen(parent.GetSafeHwnd(), &origin);
    return ui::RECT{box.left - origin.x, box.top - origin.y, box.right - origin.x, box.bottom - origin.y};
}

inline bool Visible(const ui::Wnd& parent, int id)
{
    const ui::HWND child = ui::GetDlgItem(parent.GetSafeHwnd(), id);
    return child && ui::IsWindowVisible(child);
}

class HomeFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override
    {
        ZE_CreateUIFontCache();
        m_resources = std::make_unique<CZEUIResources>();
        ASSERT_TRUE(m_resources->LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
        ZE_SetSettingStore(&m_store);
        m_spy.ShowWindow(ui::SW_SHOW);
        ZE_SetThreadMainWindow(m_spy.GetSafeHwnd());
        ZE_SetConnectionCheck([this] { return m_online; });
        ZE_SetUrlOpener([this](const VXWChar* url) {
            m_opened.push_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        if (ui::GetCapture())
            ui::ReleaseCapture();
        ui::testkit::DrainPosted();
        ZE_SetWebViewFactory(nullptr);
        ZE_SetUrlOpener(nullptr);
        ZE_SetConnectionCheck(nullptr);
        ZE_SetThreadMainWindow(nullptr);
        ZE_SetSettingStore(nullptr);
        m_resources.reset();
        ZE_ReleaseUIFontCache();
    }
    // The frame commands the spy received, as (code, argument).
    std::vector<std::pair<ui::WPARAM, ui::LPARAM>> Posted()
    {
        ui::testkit::DrainPosted();
        std::vector<std::pair<ui::WPARAM, ui::LPARAM>> out;
        for (const auto& m : m_spy.Of(ui::ZE_FRAME_COMMAND))
            out.emplace_back(m.wParam, m.lParam);
        m_spy.Clear();
        return out;
    }
    void SetRecent(const std::vector<std::string>& paths)
    {
        std::vector<CVXWString> texts;
        for (const std::string& p : paths)
            texts.emplace_back(QString::fromStdString(p).toStdU16String().c_str());
        m_store.SetValue(5, 4, texts);
    }

    UserFolders m_folders;
    std::unique_ptr<CZEUIResources> m_resources;
    CZEAppSettingStore m_store{nullptr};
    ui::testkit::SpyParent m_spy{{26}, 1400, 1000};
    bool m_online = false;
    std::vector<std::u16string> m_opened;
};
