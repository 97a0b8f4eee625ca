/*
 * Runs the advanced settings dialog: a tab bar on top, a tab dialog with the video and audio pages
 * below it, and a band of buttons. A click in the bar is sent to the settings dialog as a
 * notification, which then switches the page, so bar and pages know nothing of each other. The
 * pages hold their edits until OK writes them into the property set shared with the export dialog
 * and notifies that dialog. Whether the container is MP3 is read while the dialog is built and
 * leaves just the audio tab.
 */
#include "ZEExportSetDlg.h"

#include "ZEAppSettingStore.h"
#include "ZEExportDlg.h"
#include "ZEExportLook.h"
#include "ZEExportSetAudioDlg.h"
#include "ZEExportSetVideoDlg.h"
#include "ZEExportValues.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

namespace {

// Used both for the bar's buttons and for the names of the tabs.
constexpr int kVideoText = 6007, kAudioText = 6009;

} // namespace

// ---- tab bar ----

CZEExportSetTabBar::CZEExportSetTabBar(ui::Wnd* parent, bool audioOnly)
    : CZEDialog(ZE_EXPORT_TAB_BAR_TEMPLATE, parent), m_nFirstVisible(audioOnly ? 1 : 0), m_nSelected(audioOnly ? 1 : 0)
{
    m_nFontSize += 8 - 9;
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_PASSES;
}

ui::BOOL CZEExportSetTabBar::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    // The same bold font is used in Layout to measure the texts, so the button widths fit what is
    // drawn.
    const gdi::HFONT bold = ZE_ExportFont(8, true);
    for (auto [button, id, text] : {std::tuple{&m_btnVideo, int(ID_VIDEO), kVideoText},
                                    std::tuple{&m_btnAudio, int(ID_AUDIO), kAudioText}}) {
        button->Create(ZE_ExportText(text).c_str(), ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, ui::UINT(id));
        button->SetFaceColors(ZE_EXPORT_BACK, ZE_EXPORT_BACK, ZE_EXPORT_BACK, ZE_EXPORT_BACK, false);
        button->m_clrHeldFace = ZE_EXPORT_BACK;
        button->SetTextColors(0xAAAAAA, 0xFFFFFF, 0xFFFFFF, 0x444444);
        // Both buttons get the underline here; the Select call below leaves it on the selected
        // one.
        button->m_nContentFlags |= ZE_BTN_BOTTOM_LINE;
        button->m_clrBottomLine = 0xF2365A;
        ZE_SetExportFont({button}, bold);
    }
    // Layout starts at m_nFirstVisible, so it does not show the hidden video button again.
    if (m_nFirstVisible == 1)
        m_btnVideo.ShowWindow(ui::SW_HIDE);
    Select(m_nSelected);
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right);
    return result;
}

bool CZEExportSetTabBar::IsShown(int tab) const
{
    // Any tab other than 0 is taken as audio. The button's own style bit is tested, so a hidden
    // parent does not change the answer.
    const ui::Wnd& button = tab == 0 ? static_cast<const ui::Wnd&>(m_btnVideo) : m_btnAudio;
    return button.GetSafeHwnd() && (button.GetStyle() & ui::WS_VISIBLE);
}

void CZEExportSetTabBar::Select(int tab)
{
    // Before the buttons exist only the index is recorded; OnInitDialog applies it. Selecting here
    // does not switch the page: the parent is told only when a button is clicked.
    m_nSelected = tab;
    if (!m_btnVideo.GetSafeHwnd())
        return;
    // Only the selected tab keeps its underline.
    m_btnVideo.SetSelect(tab == 0, true);
    m_btnAudio.SetSelect(tab == 1, true);
    m_btnVideo.m_nContentFlags = tab == 0 ? (m_btnVideo.m_nContentFlags | ZE_BTN_BOTTOM_LINE) : (m_btnVideo.m_nContentFlags & ~ZE_BTN_BOTTOM_LINE);
    m_btnAudio.m_nContentFlags = tab == 1 ? (m_btnAudio.m_nContentFlags | ZE_BTN_BOTTOM_LINE) : (m_btnAudio.m_nContentFlags & ~ZE_BTN_BOTTOM_LINE);
    m_btnVideo.Invalidate();
    m_btnAudio.Invalidate();
}

void CZEExportSetTabBar::Layout(int cx)
{
    if (!m_btnVideo.GetSafeHwnd() || cx <= 0)
        return;
    const gdi::HFONT font = ZE_ExportFont(8, true);
    std::vector<ui::Wnd*> buttons;
    std::vector<int> widths;
    for (int tab = m_nFirstVisible; tab < 2; ++tab) {
        CZEButton& button = tab == 0 ? m_btnVideo : m_btnAudio;
        buttons.push_back(&button);
        // Text width plus 10 on each side.
        widths.push_back(ZE_GetTextWidth(button.GetWindowText().c_str(), font) + 2 * ZE_ScaleInt(10));
    }
    int needed = 0;
    for (int width : widths)
        needed += width;
    // The test for an empty list keeps the unsigned size - 1 from wrapping round.
    needed += ZE_ScaleInt(10) * int(widths.size() > 0 ? widths.size() - 1 : 0);
    // Rows: a row ends before the button that would run past the bar; only
    // the first row is shown.
    size_t shown = widths.size();
    // -1 means that everything fits; 0 means that the buttons were split and the first row is
    // showing.
    m_nShownRow = -1;
    // Example at 100 % with two texts 60 wide: each button is 80 and 170 is needed. A bar of 500
    // shows both. A bar of 180 offers 160, so the loop runs: the sum is 100 after the first button
    // and 200 after the second, which is over 163, and the second is hidden.
    if (cx - ZE_ScaleInt(20) < needed) {
        int running = 0;
        for (size_t i = 0; i < widths.size(); ++i) {
            running += widths[i] + ZE_ScaleInt(20);
            // The first button stays however narrow the bar is.
            if (i > 0 && running > cx - ZE_ScaleInt(20) + ZE_ScaleInt(3)) {
                shown = i;
                break;
            }
        }
        m_nShownRow = 0;
    }
    int x = ZE_ScaleInt(10);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i < shown) {
            ZE_PlacePixels(*buttons[i], x, ZE_ScaleInt(17), widths[i], ZE_ScaleInt(34));
            buttons[i]->ShowWindow(ui::SW_SHOW);
            x += widths[i];
        } else {
            buttons[i]->ShowWindow(ui::SW_HIDE);
        }
    }
    // From now on WM_SIZE may lay the bar out; earlier sizes are ignored, as OnInitDialog makes
    // the first layout once the buttons are ready.
    m_bLaidOut = true;
}

ui::LRESULT CZEExportSetTabBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND:
        if (ui::HIWORD(wParam) == ui::BN_CLICKED && (ui::LOWORD(wParam) == ID_VIDEO || ui::LOWORD(wParam) == ID_AUDIO)) {
            // The bar marks its button first, then tells the parent which button id was clicked.
            // SendMessage returns after the parent has handled it, so the page has been switched
            // by then.
            Select(ui::LOWORD(wParam) == ID_VIDEO ? 0 : 1);
            if (ui::Wnd* parent = GetParent())
                parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_TAB_COMMAND, ui::LOWORD(wParam));
            return 0;
        }
        break;
    case ui::WM_SIZE:
        if (m_bLaidOut)
            Layout(ui::LOWORD(lParam));
        break;
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        ZE_PaintExportBackground(this, {});
        return 0;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// ---- tab dialog ----

CZEExportSetTabDlg::CZEExportSetTabDlg(CZEClipPlant* plant, CZEEIFObjProperty* settings, CZEExportDlg* exportDlg,
                                       ui::Wnd* parent)
    : CZETabDialog(ZE_EXPORT_TAB_DLG_TEMPLATE, parent), m_pPlant(plant), m_pSettings(settings), m_pExportDlg(exportDlg)
{
    m_nFlags |= ZE_DLG_ESC_PASSES;
}

CZEExportSetTabDlg::~CZEExportSetTabDlg()
{
    // The page windows are destroyed while their objects still exist; the smart pointers free the
    // objects afterwards.
    for (CZEDialog* page : {static_cast<CZEDialog*>(m_pVideo.get()), static_cast<CZEDialog*>(m_pAudio.get())})
        if (page && page->GetSafeHwnd())
            page->DestroyWindow();
}

int CZEExportSetTabDlg::OnCreate(ui::CREATESTRUCTW* create)
{
    // The base class goes first because the pages are created as children of its tab window. A
    // result of -1 from here stops the window's creation.
    if (CZETabDialog::OnCreate(create) == -1)
        return -1;
    m_wndTab.m_nStripStyle = 0;
    m_pVideo = std::make_unique<CZEExportSetVideoDlg>(m_pPlant, m_pSettings, m_pExportDlg, &m_wndTab);
    m_pAudio = std::make_unique<CZEExportSetAudioDlg>(m_pPlant, m_pSettings, m_pExportDlg, &m_wndTab);
    if (!m_pVideo->Create(ZE_EXPORT_VIDEO_TEMPLATE, &m_wndTab) || !m_pAudio->Create(ZE_EXPORT_AUDIO_TEMPLATE, &m_wndTab))
        return -1;
    // The order of adding fixes the indices used everywhere else: 0 is video, 1 is audio.
    m_wndTab.AddTab(m_pVideo.get(), ZE_ExportText(kVideoText));
    m_wndTab.AddTab(m_pAudio.get(), ZE_ExportText(kAudioText));
    // The tab window makes the first page active without showing it.
    m_pVideo->ShowDialog(1);
    // Audio starts hidden and the active index is set to match, since the settings dialog compares
    // against it before it switches.
    m_pAudio->ShowDialog(0);
    m_nActiveTab = 0;
    return 0;
}

bool CZEExportSetTabDlg::SaveToSet(CZEEIFObjProperty* set)
{
    // A null set writes nothing and gives false. Both pages write into the same set, video first.
    if (!set)
        return false;
    bool saved = true;
    if (m_pVideo)
        saved = m_pVideo->SaveToSet(set);
    if (m_pAudio)
        saved = m_pAudio->SaveToSet(set);
    return saved;
}

// Keeps the video page's aspect lock as 1 or 0 in the settings store, apart from the property set.
// OK and Cancel both call it, so the lock outlives a cancelled dialog.
void CZEExportSetTabDlg::SaveAspectLock()
{
    if (!m_pVideo)
        return;
    if (CZEAppSettingStore* store = ZE_GetExportStore())
        store->SetValue(5, 11, int32_t(m_pVideo->IsAspectLocked() ? 1 : 0));
}

ui::LRESULT CZEExportSetTabDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // WM_CREATE does not go on to the base WindowProc, which is why OnCreate has to call the base
    // class's OnCreate itself.
    if (message == ui::WM_CREATE)
        return OnCreate(reinterpret_cast<ui::CREATESTRUCTW*>(lParam));
    return CZETabDialog::WindowProc(message, wParam, lParam);
}

// ---- settings dialog ----

CZEExportSetDlg::CZEExportSetDlg(CZEClipPlant* plant, CZEEIFObjProperty* settings, CZEExportDlg* exportDlg)
    : CZEExportBandDlg(ZE_EXPORT_SET_DLG_TEMPLATE, exportDlg), m_btnReset(ZE_EXPORT_BACK, false, false),
      m_btnOK(ZE_EXPORT_BACK, false, false), m_btnCancel(ZE_EXPORT_BACK, false, false), m_pPlant(plant),
      m_pSettings(settings), m_pExportDlg(exportDlg)
{
}

CZEExportSetDlg::~CZEExportSetDlg()
{
    // Both child windows go while their objects and this dialog's members are still alive.
    for (CZEDialog* child : {static_cast<CZEDialog*>(m_pTabDlg.get()), static_cast<CZEDialog*>(m_pTabBar.get())})
        if (child && child->GetSafeHwnd())
            child->DestroyWindow();
}

int CZEExportSetDlg::OnCreate()
{
    // The bar is told at construction whether to offer audio alone. The tab dialog still makes
    // both pages; OnInitDialog moves it to the audio page.
    const bool mp3 = m_pExportDlg && m_pExportDlg->GetContainer() == ZE_CONTAINER_MP3;
    m_pTabBar = std::make_unique<CZEExportSetTabBar>(this, mp3);
    if (!m_pTabBar->Create(ZE_EXPORT_TAB_BAR_TEMPLATE, this))
        return -1;
    m_pTabDlg = std::make_unique<CZEExportSetTabDlg>(m_pPlant, m_pSettings, m_pExportDlg, this);
    if (!m_pTabDlg->Create(ZE_EXPORT_TAB_DLG_TEMPLATE, this))
        return -1;
    return 0;
}

ui::BOOL CZEExportSetDlg::OnInitDialog()
{
    const ui::BOOL result = CZEExportBandDlg::OnInitDialog();
    ZE_SetScaledWindowSize(this, 500, 632);
    SetWindowText(ZE_ExportText(6033).c_str());
    CreateButtonBand({{&m_btnReset, ID_RESET, 7086}}, m_btnOK, 7103, m_btnCancel);
    // The tab dialog opens on video, so for MP3 it is switched to audio, the one tab the bar
    // shows. Reset is hidden after CreateButtonBand, which has to make the button first.
    if (m_pExportDlg && m_pExportDlg->GetContainer() == ZE_CONTAINER_MP3) {
        if (m_pTabDlg && m_pTabDlg->m_nActiveTab != 1)
            m_pTabDlg->SelectTab(1);
        m_btnReset.ShowWindow(ui::SW_HIDE);
    }
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    // Laid out last, when bar, pages and buttons all exist.
    Layout(client.right, client.bottom);
    return result;
}

ui::LRESULT CZEExportSetDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    // The payload is the id of the clicked button. A click on the tab already showing does
    // nothing, so the page is not switched needlessly.
    if (wParam == ZE_NOTIFY_TAB_COMMAND && m_pTabDlg) {
        if (lParam == CZEExportSetTabBar::ID_VIDEO && m_pTabDlg->m_nActiveTab != 0)
            m_pTabDlg->SelectTab(0);
        else if (lParam == CZEExportSetTabBar::ID_AUDIO && m_pTabDlg->m_nActiveTab != 1)
            m_pTabDlg->SelectTab(1);
    }
    return 1;
}

void CZEExportSetDlg::OnReset()
{
    // Reloads the pages from the selected preset without calling SaveToSet; the shared set is
    // written in OnOK, so Cancel after a reset still drops it.
    if (!m_pTabDlg)
        return;
    if (CZEExportSetVideoDlg* video = m_pTabDlg->GetVideoPage())
        video->ResetFromPreset();
    if (CZEExportSetAudioDlg* audio = m_pTabDlg->GetAudioPage())
        audio->ResetFromPreset();
}

void CZEExportSetDlg::OnOK()
{
    if (m_pSettings && m_pTabDlg) {
        // The pages are saved before the message goes out, because the export dialog refreshes its
        // settings window while SendMessage is running and must find the new values. The payload
        // is the set itself, which stays owned by the export dialog.
        m_pTabDlg->SaveToSet(m_pSettings);
        if (m_pExportDlg && m_pExportDlg->GetSafeHwnd())
            m_pExportDlg->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_SETTINGS_APPLIED,
                                      reinterpret_cast<ui::LPARAM>(m_pSettings));
    }
    if (m_pTabDlg)
        m_pTabDlg->SaveAspectLock();
    EndDialog(1);
}

void CZEExportSetDlg::OnCancel()
{
    // The pages' edits are dropped with the pages; the aspect lock alone is kept.
    if (m_pTabDlg)
        m_pTabDlg->SaveAspectLock();
    EndDialog(2);
}

void CZEExportSetDlg::Layout(int cx, int cy)
{
    if (cx <= 0 || cy <= 0)
        return;
    if (m_pTabBar)
        ZE_PlacePixels(*m_pTabBar, 0, 0, cx, ZE_ScaleInt(51));
    if (m_pTabDlg)
        ZE_PlacePixels(*m_pTabDlg, 0, ZE_ScaleInt(53), cx, cy - ZE_ScaleInt(118));
    PlaceButtonBand(cx, cy - ZE_ScaleInt(54));
}

void CZEExportSetDlg::Paint()
{
    ui::RECT client{};
    GetClientRect(&client);
    ZE_PaintExportBackground(this, {ui::RECT{0, ZE_ScaleInt(51), client.right, ZE_ScaleInt(53)},
                                    ui::RECT{0, client.bottom - ZE_ScaleInt(65), client.right,
                                             client.bottom - ZE_ScaleInt(65) + std::max(1, ZE_ScaleInt(1))}});
}

ui::LRESULT CZEExportSetDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // Reset is handled here because it is this dialog's own button; the confirming button and
    // Cancel go on to the base class.
    if (message == ui::WM_COMMAND && ui::HIWORD(wParam) == ui::BN_CLICKED && ui::LOWORD(wParam) == ID_RESET) {
        OnReset();
        return 0;
    }
    return CZEExportBandDlg::WindowProc(message, wParam, lParam);
}
