// Dialogs in the dark skin: captioned dialogs active (its close button
// hot), inactive, maximized and minimized, the wait-logo dialog; the program message box in English and
// Korean.
#include <memory>
#include <string>
#include <vector>

#include "ZEDialog.h"
#include "ZEMessageBox.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEShotScene.h"
#include "ZEUIResources.h"
#include "ui/DialogTemplates.h"
#include "ui/Input.h"
#include "ui/NonClient.h"
#include "ui/kit/VisualManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/Static.h"

namespace {

// Templates of the scenes (made in code, kept out of the program's file).
constexpr int kCaptioned = 9901, kWaitLogo = 9902;

void AddSceneTemplates()
{
    ui::DialogTemplate captioned;
    captioned.id = kCaptioned;
    captioned.style = ui::WS_POPUP | ui::WS_CAPTION | ui::WS_SYSMENU | ui::WS_THICKFRAME | ui::WS_MAXIMIZEBOX |
                      ui::WS_MINIMIZEBOX;
    captioned.units = ui::RECT{0, 0, 220, 90};
    captioned.caption = u"Clip properties";
    captioned.file = "uishot";
    ui::DialogItemTemplate label;
    label.className = u"STATIC";
    label.text = u"The dialog font, the dark background and a framed caption.";
    label.id = 10001;
    label.style = ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_LEFT;
    label.units = ui::RECT{10, 10, 210, 30};
    captioned.items.push_back(label);
    ui::DialogItemTemplate ok = label;
    ok.className = u"BUTTON";
    ok.text = u"OK";
    ok.id = ui::kit::IDOK;
    ok.style = ui::WS_CHILD | ui::WS_VISIBLE | ui::BS_PUSHBUTTON;
    ok.units = ui::RECT{104, 66, 154, 80};
    captioned.items.push_back(ok);
    ui::DialogItemTemplate cancel = ok;
    cancel.text = u"Cancel";
    cancel.id = ui::kit::IDCANCEL;
    cancel.units = ui::RECT{160, 66, 210, 80};
    captioned.items.push_back(cancel);
    ui::DialogItemTemplate check = ok;
    check.text = u"Keep the aspect";
    check.id = 10002;
    check.style = ui::WS_CHILD | ui::WS_VISIBLE | ui::BS_AUTOCHECKBOX;
    check.units = ui::RECT{10, 40, 110, 50};
    captioned.items.push_back(check);
    ui::DialogTemplates::Add(captioned);

    ui::DialogTemplate logo;
    logo.id = kWaitLogo;
    logo.style = ui::WS_POPUP | ui::WS_CAPTION;
    logo.units = ui::RECT{0, 0, 180, 60};
    logo.file = "uishot";
    ui::DialogTemplates::Add(logo);
}

class CaptionedDialog : public CZEDialog {
public:
    explicit CaptionedDialog(ui::UINT id) : CZEDialog(id, nullptr) { m_bFramedCaption = ui::TRUE; }
};

class WaitLogoDialog : public CZEWaitLogoDialog {
public:
    WaitLogoDialog() : CZEWaitLogoDialog(kWaitLogo, nullptr) { m_bFramedCaption = ui::TRUE; }
};

class CDialogFrameScene : public CZEShotScene {
public:
    ~CDialogFrameScene() override { m_dialogs.clear(); }

    bool Build() override
    {
        AddSceneTemplates();
        // Bottom first: the maximized one lies under the others on the desktop.
        auto maximized = std::make_unique<CaptionedDialog>(kCaptioned);
        if (!maximized->Create(kCaptioned, nullptr))
            return false;
        maximized->SetWindowText(u"Maximized");
        maximized->ShowWindow(ui::SW_MAXIMIZE);
        AddTopLevel(*maximized);
        m_dialogs.push_back(std::move(maximized));

        auto inactive = std::make_unique<CaptionedDialog>(kCaptioned);
        if (!inactive->Create(kCaptioned, nullptr))
            return false;
        inactive->SetWindowText(u"Inactive dialog with a title too long to fit before the caption buttons");
        inactive->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(60), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
        inactive->ShowWindow(ui::SW_SHOWNA);
        AddTopLevel(*inactive);

        auto active = std::make_unique<CaptionedDialog>(kCaptioned);
        if (!active->Create(kCaptioned, nullptr))
            return false;
        active->SetWindowPos(nullptr, ZE_ScaleInt(420), ZE_ScaleInt(60), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
        active->ShowWindow(ui::SW_SHOWNA);
        ui::SendMessage(ui::GetDlgItem(*active, 10002), ui::kit::BM_SETCHECK, ui::kit::BST_CHECKED, 0);
        ui::SetActiveWindow(*active);
        AddTopLevel(*active);

        auto logo = std::make_unique<WaitLogoDialog>();
        if (!logo->Create(kWaitLogo, nullptr))
            return false;
        logo->SetWindowPos(nullptr, ZE_ScaleInt(420), ZE_ScaleInt(330), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
        logo->ShowWindow(ui::SW_SHOWNA);
        AddTopLevel(*logo);

        m_dialogs.push_back(std::move(inactive));
        // The pointer resting on the active dialog's close button: hot.
        const std::vector<ui::kit::CaptionButton> buttons = active->GetCaptionButtons();
        if (!buttons.empty()) {
            ui::RECT window;
            active->GetWindowRect(&window);
            const ui::POINT over{window.left + (buttons[0].rect.left + buttons[0].rect.right) / 2,
                                 window.top + (buttons[0].rect.top + buttons[0].rect.bottom) / 2};
            ui::SetCursorPos(over.x, over.y);
            active->SendMessage(ui::WM_NCMOUSEMOVE, ui::kit::HTKIT_CLOSE, ui::MAKELPARAM(over.x, over.y));
        }

        // A minimized dialog: all caption, with the restore button.
        auto minimized = std::make_unique<CaptionedDialog>(kCaptioned);
        if (!minimized->Create(kCaptioned, nullptr))
            return false;
        minimized->SetWindowText(u"Minimized");
        minimized->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(330), ZE_ScaleInt(200), ui::GetCaptionHeight() + 6, ui::SWP_NOZORDER);
        minimized->ShowWindow(ui::SW_SHOWNA);
        minimized->ShowWindow(ui::SW_SHOWMINNOACTIVE);
        AddTopLevel(*minimized);

        m_dialogs.push_back(std::move(active));
        m_dialogs.push_back(std::move(logo));
        m_dialogs.push_back(std::move(minimized));
        return true;
    }

private:
    std::vector<std::unique_ptr<ui::Wnd>> m_dialogs;
};

class CMessageBoxScene : public CZEShotScene {
public:
    ~CMessageBoxScene() override { m_boxes.clear(); }

    bool Build() override
    {
        CZEUIResources* resources = CZEUIResources::Get();
        if (!resources)
            return false;
        const int previous = resources->GetLanguage();
        const int yesNo[] = {ui::kit::IDYES, ui::kit::IDNO};
        const struct {
            int language;
            const char16_t* text;
            int x, y;
        } boxes[] = {
            {ZE_LANGUAGE_ENGLISH, u"The project has changed. Save the changes before closing?", 60, 80},
            {ZE_LANGUAGE_KOREAN, u"프로젝트가 바뀌었습니다. 닫기 전에 저장할까요?", 60, 320},
        };
        for (const auto& box : boxes) {
            resources->LoadLanguageModule(box.language);
            auto window = ui::kit::CreateMessageBoxWindow(ZE_MakeMessageBoxParams(box.text, yesNo, 2, nullptr, nullptr));
            if (!window)
                return false;
            window->SetWindowPos(nullptr, ZE_ScaleInt(box.x), ZE_ScaleInt(box.y), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
            ui::SetActiveWindow(*window);
            AddTopLevel(*window);
            m_boxes.push_back(std::move(window));
        }
        resources->LoadLanguageModule(previous);
        return true;
    }

private:
    std::vector<std::unique_ptr<ui::kit::Dialog>> m_boxes;
};

// The notice of an import stopped by an outside command, listing the files
// it did not reach.
class CImportStoppedScene : public CZEShotScene {
public:
    ~CImportStoppedScene() override { m_box.reset(); }

    bool Build() override
    {
        const int ok[] = {ui::kit::IDOK};
        const std::u16string text =
            ZE_GetResText(9761).GetString() + std::u16string();
        std::u16string shown = text;
        const size_t at = shown.find(u"%s");
        if (at != std::u16string::npos)
            shown.replace(at, 2, u"/home/user/Videos/beach.mp4\n/home/user/Videos/harbour at night.mov");
        m_box = ui::kit::CreateMessageBoxWindow(ZE_MakeMessageBoxParams(shown.c_str(), ok, 1, nullptr, nullptr));
        if (!m_box)
            return false;
        m_box->SetWindowPos(nullptr, ZE_ScaleInt(60), ZE_ScaleInt(80), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
        ui::SetActiveWindow(*m_box);
        AddTopLevel(*m_box);
        return true;
    }

private:
    std::unique_ptr<ui::kit::Dialog> m_box;
};

} // namespace

ZE_SHOT_SCENE(import-stopped, CImportStoppedScene);
ZE_SHOT_SCENE(dialog-frame, CDialogFrameScene);
ZE_SHOT_SCENE(message-box, CMessageBoxScene);
