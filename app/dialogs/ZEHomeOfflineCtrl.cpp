/*
 * Runs a two-page slide show in a child dialog. Initialisation creates both pictures and the four
 * pager buttons, then calls SelectPage, the one place that changes the page: a timer tick and a
 * dot click both end there. It records the page and its colour, shows the matching children and
 * restarts the timer; Paint then draws the band in that colour.
 */
#include "ZEHomeOfflineCtrl.h"

#include "ZEDraw.h"
#include "ZEHomeLook.h"
#include "ZEMemDC.h"
#include "ZEScale.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kOfflineBackground = 0x222222;
constexpr int kBarImage = 3704, kDotImage = 3703;
constexpr int kPictures[2] = {5030, 5031};

// The pager buttons: id, image, page shown on.
constexpr struct {
    int id;
    int image;
    // Each page gets one bar and one dot: page 0 shows ID_BAR_0 and ID_DOT_1, page 1 the other
    // two.
    int page;
} kPager[] = {
    {CZEHomeOfflineCtrl::ID_DOT_0, kDotImage, 1},
    {CZEHomeOfflineCtrl::ID_BAR_0, kBarImage, 0},
    {CZEHomeOfflineCtrl::ID_DOT_1, kDotImage, 0},
    {CZEHomeOfflineCtrl::ID_BAR_1, kBarImage, 1},
};

} // namespace

CZEHomeOfflineCtrl::CZEHomeOfflineCtrl(ui::Wnd* parent) : CZEDialog(ZE_HOME_SLIDES_TEMPLATE, parent) {}

ui::BOOL CZEHomeOfflineCtrl::Create(ui::Wnd* parent) { return CZEDialog::Create(ZE_HOME_SLIDES_TEMPLATE, parent); }

ui::BOOL CZEHomeOfflineCtrl::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    for (int page = 0; page < 2; ++page)
        ZE_CreateHomePicture(m_pictures[page], ID_PICTURE_0 + page, kPictures[page], kPageColors[page], this);
    // m_pager and kPager share the index, so the count of 4 has to match both.
    for (int i = 0; i < 4; ++i) {
        CZEImageButton& button = m_pager[i];
        ZE_CreateHomeButton(button, kPager[i].id, 0, this);
        button.SetImages(kPager[i].image, kPager[i].image, kPager[i].image, kPager[i].image, kPager[i].image);
        button.SetFaceColors(kOfflineBackground, kOfflineBackground, kOfflineBackground, kOfflineBackground, false);
    }
    SelectPage(0);
    return result;
}

void CZEHomeOfflineCtrl::SelectPage(int page)
{
    // Stopping and setting the timer again gives a clicked page its full interval instead of the
    // rest of the previous one.
    KillTimer(kTimer);
    // Any nonzero value becomes page 1, which keeps m_nPage a valid index into kPageColors.
    m_nPage = page ? 1 : 0;
    for (const auto& button : kPager)
        ZE_ShowChild(this, button.id, button.page == m_nPage);
    ZE_ShowChild(this, ID_PICTURE_0, m_nPage == 0);
    ZE_ShowChild(this, ID_PICTURE_1, m_nPage == 1);
    m_clrPage = kPageColors[m_nPage];
    Invalidate();
    SetTimer(kTimer, kIntervalMs, nullptr);
}

void CZEHomeOfflineCtrl::StopTimer() { KillTimer(kTimer); }

void CZEHomeOfflineCtrl::Layout(int width)
{
    const int pictureW = ZE_ScaleInt(994), pictureH = ZE_ScaleInt(220);
    for (int page = 0; page < 2; ++page)
        ZE_PlaceChild(this, ID_PICTURE_0 + page, (width - pictureW) / 2, 0, pictureW, pictureH);
    const int bar = ZE_ScaleInt(30), dot = ZE_ScaleInt(6), gap = ZE_ScaleInt(10);
    // The strip is one bar, one gap and one dot wide on both pages, so it stays put when they
    // swap. At 100 % and a width of 994, x0 is (994 - 30 - 6 - 10) / 2 = 474: page 0 has its bar
    // at 474 and its dot at 514, page 1 its dot at 474 and its bar at 490.
    const int y = pictureH + gap, x0 = (width - bar - dot - gap) / 2;
    ZE_PlaceChild(this, ID_BAR_0, x0, y, bar, dot);
    ZE_PlaceChild(this, ID_DOT_1, x0 + bar + gap, y, dot, dot);
    ZE_PlaceChild(this, ID_DOT_0, x0, y, dot, dot);
    ZE_PlaceChild(this, ID_BAR_1, x0 + dot + gap, y, bar, dot);
}

void CZEHomeOfflineCtrl::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (!dc)
        return;
    {
        // The inner block ends the lifetimes of the buffer and the painter before EndPaint
        // releases dc.
        CZEMemDC buffer(dc, GetSafeHwnd());
        gdi::Dc* target = buffer ? buffer.GetDC() : dc;
        ui::RECT client;
        GetClientRect(&client);
        target->FillSolidRect(client, kOfflineBackground);
        QPainter painter;
        if (target->BeginPainter(painter)) {
            painter.setRenderHint(QPainter::Antialiasing);
            ui::RECT band{0, 0, client.right, ZE_ScaleInt(220)};
            ZE_FillRoundRectCorners(&painter, band, ZE_ScaleInt(7), m_clrPage,
                                    ZE_CORNER_TOP_LEFT | ZE_CORNER_TOP_RIGHT | ZE_CORNER_BOTTOM_LEFT |
                                        ZE_CORNER_BOTTOM_RIGHT);
        }
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEHomeOfflineCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_TIMER:
        if (wParam == kTimer) {
            SelectPage((m_nPage + 1) % 2);
            return 0;
        }
        break;
    case ui::WM_COMMAND:
        if (ZE_IsSwallowedClick(wParam, lParam))
            return 0;
        // The bars have no case here: they mark the page already shown, so their clicks go on to
        // the base class.
        switch (ui::LOWORD(wParam)) {
        case ID_DOT_0: SelectPage(0); return 0;
        case ID_DOT_1: SelectPage(1); return 0;
        default: break;
        }
        break;
    case ui::WM_SIZE:
        if (ui::LOWORD(lParam) > 0)
            Layout(ui::LOWORD(lParam));
        break;
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    case ui::WM_DESTROY: KillTimer(kTimer); break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
