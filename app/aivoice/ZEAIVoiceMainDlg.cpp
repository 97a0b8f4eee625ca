/*
 * Runs the voice window as two stacked pages and shows one of them at a time. Child controls
 * report through notify records: the contents page turns a filter or tab change into a list
 * refresh and posts a chosen voice to the main window, which looks it up, hands it to the create
 * page and swaps the pages. A popup-close notice goes up the same way and ends the dialog. Each
 * window makes its children while handling its own creation, so OnInitDialog can use them without
 * checks.
 */
#include "ZEAIVoiceMainDlg.h"

#include "ZEAIVoiceContext.h"
#include "ZEAIVoiceLook.h"
#include "ZENotify.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZEWaitWnd.h"
#include "ZEUsageReports.h"
#include "ui/Window.h"

namespace {

int S(int v)
{
    return ZE_ScaleInt(v);
}

void FillOutside(ui::Wnd* window)
{
    ui::PAINTSTRUCT ps;
    // BeginPaint also validates the update region; the WM_PAINT handlers return 0 without calling
    // the base class, so without it the message would keep coming.
    if (gdi::Dc* dc = ui::BeginPaint(window->GetSafeHwnd(), &ps)) {
        ui::RECT client {};
        window->GetClientRect(&client);
        dc->FillSolidRect(client, 0x222222);
    }
    ui::EndPaint(window->GetSafeHwnd(), &ps);
}

} // namespace

// ---- contents page ----

CZEAIVoiceContentsDlg::CZEAIVoiceContentsDlg(ui::Wnd* parent)
    : CZEWaitLogoDialog(ZE_AIVOICE_CONTENTS_TEMPLATE, parent)
{
}

CZEAIVoiceContentsDlg::~CZEAIVoiceContentsDlg()
{
    // The window goes first: its last messages still find every member.
    if (GetSafeHwnd())
        DestroyWindow();
    // The list goes before the bar, because it was constructed with the bar's pointer.
    if (m_pList && m_pList->GetSafeHwnd())
        m_pList->DestroyWindow();
    m_pList.reset();
    if (m_pBar && m_pBar->GetSafeHwnd())
        m_pBar->DestroyWindow();
    m_pBar.reset();
    if (m_pTabs && m_pTabs->GetSafeHwnd())
        m_pTabs->DestroyWindow();
    m_pTabs.reset();
}

int CZEAIVoiceContentsDlg::OnCreate(ui::CREATESTRUCTW* create)
{
    // Returning -1 from here makes the window's creation fail, so the page never opens with a
    // child missing.
    if (CZEWaitLogoDialog::OnCreate(create) == -1)
        return -1;
    m_pBar = std::make_unique<CZEAIVoiceBarDlg>(this);
    if (!m_pBar->Create(ZE_AIVOICE_BAR_TEMPLATE, this))
        return -1;
    m_pList = std::make_unique<CZEAIVoiceListDlg>(m_pBar.get(), this);
    if (!m_pList->Create(ZE_AIVOICE_LIST_TEMPLATE, this))
        return -1;
    m_pTabs = std::make_unique<CZESeparateTabBar>();
    if (!ZE_CreateZEWnd(m_pTabs.get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0))
        return -1;
    return 0;
}

ui::BOOL CZEAIVoiceContentsDlg::OnInitDialog()
{
    CZEWaitLogoDialog::OnInitDialog();
    m_pTabs->AddTab(6935);
    m_pTabs->AddTab(6063);
    m_pTabs->m_nFirstX = S(20);
    // The stored index, the tab bar and the list all start at 0 here and have to stay in agreement
    // afterwards.
    m_nTab = 0;
    m_pTabs->SelectTab(0);
    m_pList->Refresh(0, 1);
    m_pBar->ShowWindow(ui::SW_SHOW);
    m_pList->ShowWindow(ui::SW_SHOW);
    return ui::TRUE;
}

// Switches tabs from code: unlike the tab branch of OnCtrlNotify, it must also tell the tab bar.
// The null checks allow a call before OnCreate has made the children.
void CZEAIVoiceContentsDlg::SelectTab(int tab)
{
    m_nTab = tab;
    if (m_pTabs)
        m_pTabs->SelectTab(tab);
    if (m_pList)
        m_pList->Refresh(m_nTab, 1);
}

ui::LRESULT CZEAIVoiceContentsDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (wParam == ZE_NOTIFY_POPUP_CLOSE) {
        if (ui::Wnd* parent = GetParent())
            parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_CLOSE, 0);
        return 1;
    }
    if (wParam != ZE_NOTIFY_VALUE_CHANGED)
        return 1;
    CZENotifyRecord record(lParam);
    if (!record)
        return 1;
    // Sender and kind must both match, so the same kind of notice from another control is ignored.
    // Each branch frees the record before it starts further work.
    if (record.IsFrom(m_pBar.get()) && record.IsKind(ZE_NOTIFY_KIND_FILTER)) {
        record.Free();
        m_pList->Refresh(m_nTab, 1);
    } else if (record.IsFrom(m_pTabs.get()) && record.IsKind(ZE_NOTIFY_KIND_LIST)) {
        // The index has to be read before Free releases the record.
        const int tab = record.Read<int32_t>(0);
        record.Free();
        m_nTab = tab;
        m_pList->Refresh(m_nTab, 1);
    } else if (record.IsFrom(m_pList.get()) && record.IsKind(ZE_NOTIFY_KIND_VOICE_CHOOSE)) {
        record.Free();
        // The notice serves only as a signal; the voice comes from the list's current item.
        // Without a list control the data is null, which is still posted and which ShowCreate then
        // ignores.
        CZEAIVoiceItemData* data = m_pList->GetListCtrl() ? m_pList->GetListCtrl()->GetCurrentData() : nullptr;
        ZE_PostNotifyToParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VOICE_CHOOSE, 0, data);
        if (CZEUBPMCollector* usage = ZE_GetUsageCollector())
            usage->PostAIVoiceCreate();
    }
    return 1;
}

ui::LRESULT CZEAIVoiceContentsDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE: {
        const int cx = ui::LOWORD(lParam), cy = ui::HIWORD(lParam);
        // A zero width or height, as when minimised, and a size message that comes before the list
        // exists both skip the layout.
        if (cx && cy && m_pList) {
            if (CZEWaitWnd* wait = GetWaitWnd())
                wait->MoveWindow(0, 0, cx, cy);
            // At a scale of one and a client height of 550, the bar takes 0 to 146, the tabs 146
            // to 172 and the list 196 to 550. The 24 pixels between tabs and list show the fill
            // painted by FillOutside.
            ZE_AIVoicePlace(*m_pBar, 0, 0, cx, S(146));
            ZE_AIVoicePlace(*m_pTabs, 0, S(146), cx, S(26));
            ZE_AIVoicePlace(*m_pList, 0, S(196), cx, cy - S(196));
        }
        break;
    }
    case ui::WM_ERASEBKGND:
        // Reporting the background as erased avoids a separate erase pass, since WM_PAINT fills
        // the whole client area.
        return 1;
    case ui::WM_PAINT:
        FillOutside(this);
        return 0;
    default:
        break;
    }
    return CZEWaitLogoDialog::WindowProc(message, wParam, lParam);
}

// ---- the window ----

CZEAIVoiceMainDlg::CZEAIVoiceMainDlg(CVXWString* text, ui::Wnd* parent)
    : CZEDialog(ZE_AIVOICE_MAIN_TEMPLATE, parent), m_pText(text)
{
    m_nFlags |= ZE_DLG_ESC_CLOSES;
}

CZEAIVoiceMainDlg::~CZEAIVoiceMainDlg()
{
    // The window goes first: its last messages still find every member.
    if (GetSafeHwnd())
        DestroyWindow();
    if (m_pContents && m_pContents->GetSafeHwnd())
        m_pContents->DestroyWindow();
    m_pContents.reset();
    if (m_pCreate && m_pCreate->GetSafeHwnd())
        m_pCreate->DestroyWindow();
    m_pCreate.reset();
    // The text is released last, because the create page was constructed from a pointer to its
    // buffer.
    m_pText.reset();
}

ui::BOOL CZEAIVoiceMainDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    ZE_SetScaledWindowSize(this, 890, 550);
    SetWindowText(ZE_AIVoiceText(10000).c_str());
    ui::RECT client {};
    GetClientRect(&client);
    // Both pages cover the same client area, so changing pages needs only hiding one and showing
    // the other.
    m_pContents->MoveWindow(client);
    m_pCreate->MoveWindow(client);
    return ui::TRUE;
}

// Resolves the item's value to a voice and swaps the pages; the back branch of OnCtrlNotify swaps
// them again.
void CZEAIVoiceMainDlg::ShowCreate(CZEAIVoiceItemData* data)
{
    CZEAIVoiceContext* context = ZE_GetAIVoiceContext();
    if (!data || !context)
        return; // a choice without a voice changes nothing
    CZEKAVoice* voice = context->GetVoice(int(data->m_nValue));
    if (CZEAIVoiceListCtrl* list = m_pContents->GetListPage()->GetListCtrl())
        list->SetChooseCaption(0);
    m_pContents->ShowWindow(ui::SW_HIDE);
    m_pCreate->ShowWindow(ui::SW_SHOW);
    m_pCreate->SetVoice(voice);
}

ui::LRESULT CZEAIVoiceMainDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (wParam == ZE_NOTIFY_POPUP_CLOSE) {
        EndDialog(1);
        return 1;
    }
    if (wParam != ZE_NOTIFY_VALUE_CHANGED)
        return 1;
    CZENotifyRecord record(lParam);
    if (record.IsKind(ZE_NOTIFY_KIND_VOICE_CHOOSE)) {
        // The pointer is taken out before the record is freed. It is the item data that the
        // contents page got from its list.
        CZEAIVoiceItemData* data = record.ValueAs<CZEAIVoiceItemData>();
        record.Free();
        ShowCreate(data);
    } else if (record.IsKind(ZE_NOTIFY_KIND_VOICE_BACK)) {
        record.Free();
        m_pCreate->ShowWindow(ui::SW_HIDE);
        m_pContents->ShowWindow(ui::SW_SHOW);
    }
    return 1;
}

ui::LRESULT CZEAIVoiceMainDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        // The base class finishes its own creation before children are added. A child that cannot
        // be created returns -1, which stops the whole window from opening.
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        m_pContents = std::make_unique<CZEAIVoiceContentsDlg>(this);
        if (!m_pContents->Create(ZE_AIVOICE_CONTENTS_TEMPLATE, this))
            return -1;
        m_pCreate = std::make_unique<CZEAIVoiceCreateDlg>(m_pText ? m_pText->GetString() : nullptr, this);
        if (!m_pCreate->Create(ZE_AIVOICE_CREATE_TEMPLATE, this))
            return -1;
        m_pContents->ShowWindow(ui::SW_SHOW);
        m_pCreate->ShowWindow(ui::SW_HIDE);
        return result;
    }
    case ui::WM_SIZE: {
        const int cx = ui::LOWORD(lParam), cy = ui::HIWORD(lParam);
        if (cx && cy && m_pContents) {
            m_pContents->MoveWindow(0, 0, cx, cy);
            m_pCreate->MoveWindow(0, 0, cx, cy);
        }
        break;
    }
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        FillOutside(this);
        return 0;
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

void ZE_FreeAIVoiceText(ui::WPARAM, ui::LPARAM lParam)
{
    // Deleting null does nothing, so a command posted without a text needs no check.
    delete reinterpret_cast<CVXWString*>(lParam);
}
