/*
 * Runs a strip of picture buttons as child windows around one selected index. WM_CREATE makes the
 * buttons and ApplySettings dresses them; WM_SIZE then places them row by row. A button's
 * WM_COMMAND first goes through SelectButton and then notifies the parent, so the parent finds
 * m_nSelected already updated.
 */
#include "ZEImgBtnWnd.h"

#include <algorithm>

#include "ZEChildInput.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ui/Window.h"

namespace {
constexpr int kCellWidth = 66, kCellHeight = 40, kStripGap = 10;
constexpr int kInset = 3; // not scaled
constexpr gdi::COLORREF kStripBackground = 0x222222;
} // namespace

// The clamped count also seeds m_nColumns, which gives a single row until the owner sets fewer
// columns; this relies on m_nCount being declared first. A count of 80 becomes 60, a negative one
// 0.
CZEImgBtnWnd::CZEImgBtnWnd(int firstImage, int count, int selected, bool radio)
    : m_nCount(std::clamp(count, 0, int(ZE_IMGBTN_MAX_COUNT))), m_nColumns(m_nCount), m_nInitial(selected),
      m_nSelected(selected), m_nFirstImage(firstImage), m_bRadio(radio)
{
}

CZEImgBtnWnd::~CZEImgBtnWnd()
{
    // The child windows are destroyed while their button objects still exist, and the strip's own
    // window goes last.
    for (auto& button : m_buttons)
        if (button)
            button->DestroyWindow();
    m_buttons.clear();
    DestroyWindow();
}

void CZEImgBtnWnd::ApplySettings()
{
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        CZEImageButton& b = *m_buttons[size_t(i)];
        b.m_clrNormalFace = kStripBackground;
        b.SetImages(m_nFirstImage + i, 0, 0, 0, 0);
        b.m_nContentFlags = ZE_BTN_FRAME;
        b.m_nHorzInset = kInset;
        b.m_nVertInset = kInset;
        if (m_bRadio) {
            b.m_nStyle |= ZE_BTN_STYLE_FRAMED;
            if (b.GetSafeHwnd())
                b.SetSelect(i == m_nSelected, false);
        }
    }
}

void CZEImgBtnWnd::SelectButton(int index)
{
    if (m_bRadio) {
        // The old button is released before m_nSelected changes, since that index is the only
        // record of it. An index out of range leaves no button drawn selected but is still stored.
        if (CZEImageButton* before = ButtonAt(m_nSelected); before && before->GetSafeHwnd())
            before->SetSelect(false, false);
        if (CZEImageButton* now = ButtonAt(index); now && now->GetSafeHwnd())
            now->SetSelect(true, false);
    }
    m_nSelected = index;
    if (GetSafeHwnd())
        Invalidate(ui::TRUE);
}

void CZEImgBtnWnd::SetTooltips(int firstId)
{
    // Does nothing before WM_CREATE has made the buttons, as the list is still empty then.
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        const CVXWString text = ZE_LoadString(firstId + i);
        m_buttons[size_t(i)]->SetTooltipText(text.GetString() ? text.GetString() : u"");
    }
}

void CZEImgBtnWnd::Layout()
{
    // Also keeps a column count of zero away from the division below.
    if (m_buttons.empty() || !m_buttons[0]->GetSafeHwnd() || m_nColumns <= 0)
        return;
    const int w = ZE_ScaleInt(kCellWidth), h = ZE_ScaleInt(kCellHeight), gap = ZE_ScaleInt(kStripGap);
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        // With 3 columns, button 4 lands in column 1, row 1, at (76, 50) at 100 %.
        const int column = i % m_nColumns, row = i / m_nColumns;
        m_buttons[size_t(i)]->MoveWindow(column * (w + gap), row * (h + gap), w, h, ui::FALSE);
    }
}

void CZEImgBtnWnd::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (dc) {
        // Cuts the buttons out of the clip so that the background fill does not paint over them.
        for (const auto& button : m_buttons)
            ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, button->GetSafeHwnd());
        ui::RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(client, kStripBackground);
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEImgBtnWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        if (CZEWnd::WindowProc(message, wParam, lParam) == -1)
            return -1;
        // The buttons start with an empty rectangle; Layout gives them their real place on
        // WM_SIZE.
        const ui::RECT empty{0, 0, 0, 0};
        for (int i = 0; i < m_nCount; ++i) {
            auto button = std::make_unique<CZEImageButton>(false);
            // Returning -1 makes the creation of the strip fail; buttons made so far stay in
            // m_buttons for the destructor.
            if (!button->Create(u"", ui::WS_VISIBLE, empty, this, ZE_IMGBTN_FIRST_ID + ui::UINT(i)))
                return -1;
            m_buttons.push_back(std::move(button));
        }
        ApplySettings();
        return 0;
    }
    case ui::WM_SIZE:
        CZEWnd::WindowProc(message, wParam, lParam);
        // A size with no width or no height keeps the previous layout.
        if (ui::LOWORD(uintptr_t(lParam)) != 0 && ui::HIWORD(uintptr_t(lParam)) != 0)
            Layout();
        return 0;
    case ui::WM_COMMAND: {
        const ui::UINT id = ui::LOWORD(wParam);
        if (id >= ZE_IMGBTN_FIRST_ID && id < ZE_IMGBTN_FIRST_ID + ui::UINT(m_buttons.size())) {
            SelectButton(int(id - ZE_IMGBTN_FIRST_ID));
            ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, 0, nullptr);
            return 0;
        }
        break;
    }
    // Paint fills the background itself, so erasing it first would only add flicker.
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
