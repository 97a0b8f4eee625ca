/*
 * Runs the extended colour dialog and its eyedropper, keeping field, strip, number boxes, hex edit
 * and new swatch on one colour, m_nColor. Boxes, hex text, user swatches and eyedropper go through
 * SetRGB, which moves both markers and ends in ApplyChannels; field and strip go straight to
 * ApplyChannels, so a dragged marker is not recomputed from rounded channels. Controls without
 * windows are painted into one picture and get their mouse events from RoutePointer. m_nColor is a
 * COLORREF while field and strip use ARGB, so red and blue swap between them. The eyedropper loops
 * until m_nPicking is 0.
 */
#include "ZEColorExtDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "ZEChildInput.h"
#include "ZEMemDC.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ZEWnd.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/DialogTemplates.h"
#include "ui/kit/Edit.h"

namespace {

constexpr int kExtWidth = 555, kExtHeight = 346;
constexpr gdi::COLORREF kBack = 0x222222, kSeparator = 0x111111;

using zeui::S;
using zeui::S1;

gdi::HFONT BoldFont(int add)
{
    const CZEUIResources* resources = CZEUIResources::Get();
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + add, ZE_FONT_BOLD);
}

bool IsHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int HexValue(char16_t c)
{
    // Expects a character IsHexDigit has accepted. Setting bit 0x20 folds upper case to lower: A
    // (0x41) becomes a (0x61) and gives 10.
    return c <= u'9' ? c - u'0' : (c | 0x20) - u'a' + 10;
}

ZEScreenPixelReader& Reader()
{
    static ZEScreenPixelReader reader;
    return reader;
}

// One pixel of the screen under the point (Qt's screen grab).
bool GrabScreenPixel(ui::POINT p, uint32_t& color)
{
    QScreen* screen = QGuiApplication::screenAt(QPoint(p.x, p.y));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    // grabWindow takes coordinates relative to its screen: on a screen starting at x 1920, desktop
    // x 2000 is local 80.
    const QPoint local = QPoint(p.x, p.y) - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull())
        return false;
    const QRgb rgb = pixel.pixel(0, 0);
    color = uint32_t(qRed(rgb)) | uint32_t(qGreen(rgb)) << 8 | uint32_t(qBlue(rgb)) << 16;
    return true;
}

void MoveChild(ui::Wnd& child, int x, int y, int w, int h)
{
    if (child.GetSafeHwnd())
        child.MoveWindow(x, y, w, h, ui::TRUE);
}

} // namespace

void ZE_SetScreenPixelReader(ZEScreenPixelReader reader) { Reader() = std::move(reader); }

uint32_t ZE_ReadScreenPixel(ui::POINT screen)
{
    uint32_t color = 0;
    const bool read = Reader() ? Reader()(screen, color) : GrabScreenPixel(screen, color);
    return read ? color : 0xFFFFFF;
}

// ---- Screen cover -----------------------------------------------------------------

bool CZEColorScreenWnd::Create(ui::Wnd* picker)
{
    m_pDialog = picker;
    ui::Monitor primary;
    ui::RECT desktop{0, 0, 0, 0};
    // Builds the rectangle around all monitors and the origin: with one at 0 to 1920 and one to
    // its left at -1280 to 0, left becomes -1280 and the width 3200.
    for (const ui::Monitor& m : ui::Screen::Monitors()) {
        desktop.left = std::min(desktop.left, m.whole.left);
        desktop.top = std::min(desktop.top, m.whole.top);
        desktop.right = std::max(desktop.right, m.whole.right);
        desktop.bottom = std::max(desktop.bottom, m.whole.bottom);
    }
    // The picture is taken before the cover window exists; taken later it could show the cover
    // itself.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        m_screen = screen->grabWindow(0).toImage();
    const std::u16string cls = ZE_RegisterWndClass(u"CZEColorScreenWnd");
    if (cls.empty())
        return false;
    return CreateEx(ui::WS_EX_TOOLWINDOW, cls.c_str(), u"", ui::WS_POPUP | ui::WS_VISIBLE, desktop.left,
                    desktop.top, desktop.right - desktop.left, desktop.bottom - desktop.top, nullptr, 0) != ui::FALSE;
}

ui::LRESULT CZEColorScreenWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT: {
        ui::PAINTSTRUCT ps;
        if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps); dc && !m_screen.isNull()) {
            ui::RECT client;
            GetClientRect(&client);
            dc->DrawImage(client, m_screen);
        }
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
    case ui::WM_MOUSEMOVE:
    case ui::WM_LBUTTONDOWN:
        if (m_pDialog && m_pDialog->GetSafeHwnd()) {
            // The position goes from the cover's client area over screen coordinates into the
            // dialog's, where it may be negative; GET_X_LPARAM reads the 16-bit halves as signed,
            // so the sign survives the packing.
            ui::POINT p{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
            ClientToScreen(&p);
            m_pDialog->ScreenToClient(&p);
            m_pDialog->SendMessage(message, wParam, ui::MAKELPARAM(p.x, p.y));
        }
        if (message == ui::WM_LBUTTONDOWN)
            return 0;
        break;
    default:
        break;
    }
    return ui::Wnd::WindowProc(message, wParam, lParam);
}

// ---- Dialog -------------------------------------------------------------------------

CZEColorExtDlg::CZEColorExtDlg(uint32_t color, ui::Wnd* parent)
    : CZEDialog(ZE_COLOR_EXT_TEMPLATE, parent), m_nColor(color & 0xFFFFFF), m_nPrevColor(color & 0xFFFFFF),
      m_hButtonFont(BoldFont(9)), m_hBoxFont(BoldFont(8)), m_ok(kBack, false, false), m_cancel(kBack, false, false),
      m_red(0x1C1C1C), m_green(0x1C1C1C), m_blue(0x1C1C1C), m_hex(kBack, 0)
{
}

CZEColorExtDlg::~CZEColorExtDlg()
{
    m_pField.reset();
    m_pStrip.reset();
    m_pNewSwatch.reset();
    m_pOldSwatch.reset();
    m_pUserColors.reset();
}

ui::BOOL CZEColorExtDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    const CVXWString title = ZE_LoadString(6140);
    SetWindowText(title.GetString() ? title.GetString() : u"");
    const int w = S(kExtWidth), h = S(kExtHeight);
    ui::RECT main{0, 0, 0, 0};
    // Centres over the main window. Without one, the dialog's own top-left corner with the wanted
    // size stands in, so both offsets become 0 and it stays where it is.
    if (ui::HWND frame = ZE_GetMainWindow())
        ui::GetWindowRect(frame, &main);
    else
        GetWindowRect(&main), main.right = main.left + w, main.bottom = main.top + h;
    SetWindowPos(nullptr, main.left + (main.right - main.left - w) / 2, main.top + (main.bottom - main.top - h) / 2, w,
                 h, ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    // The resize above may already have sent WM_SIZE, which Layout ignores while m_ok has no
    // window; hence the explicit Layout at the end. The light controls must exist before SetRGB,
    // which sets their markers from their rectangles.
    CreateChildren();
    CreateLightControls();
    SetRGB(int(m_nColor & 0xFF), int((m_nColor >> 8) & 0xFF), int((m_nColor >> 16) & 0xFF), true);
    // Swaps red and blue to turn a COLORREF into opaque ARGB: 0x676DF2 becomes 0xFFF26D67.
    m_pStrip->SetColor(0xFF000000u | (m_nColor & 0xFF) << 16 | (m_nColor & 0xFF00) | (m_nColor >> 16 & 0xFF));
    ui::RECT client;
    GetClientRect(&client);
    Layout(client.right, client.bottom);
    return ui::TRUE;
}

void CZEColorExtDlg::CreateChildren()
{
    const ui::RECT empty{0, 0, 0, 0};
    const auto text = [](int id) {
        const CVXWString t = ZE_LoadString(id);
        return std::u16string(t.GetString() ? t.GetString() : u"");
    };
    const auto font = [](ui::Wnd& w, gdi::HFONT f) {
        if (f && w.GetSafeHwnd())
            w.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(f), 0);
    };
    const struct {
        CZERoundButton* button;
        int id, text;
    } buttons[] = {{&m_ok, 1, 6000}, {&m_cancel, 2, 6001}};
    for (const auto& b : buttons) {
        b.button->Create(text(b.text).c_str(), ui::WS_VISIBLE, empty, this, ui::UINT(b.id));
        font(*b.button, m_hButtonFont);
    }
    const struct {
        CZEStatic* label;
        int id;
        std::u16string text;
    } labels[] = {{&m_userLabel, ZE_COLOREXT_USER_LABEL, text(7167)}, {&m_newLabel, ZE_COLOREXT_NEW_LABEL, text(7189)},
                  {&m_oldLabel, ZE_COLOREXT_OLD_LABEL, text(7190)},   {&m_redLabel, ZE_COLOREXT_RED_LABEL, u"R"},
                  {&m_greenLabel, ZE_COLOREXT_GREEN_LABEL, u"G"},     {&m_blueLabel, ZE_COLOREXT_BLUE_LABEL, u"B"},
                  {&m_hexLabel, ZE_COLOREXT_HEX_LABEL, u"#"}};
    for (const auto& l : labels) {
        l.label->Create(l.text.c_str(), ui::WS_VISIBLE | ui::SS_CENTERIMAGE, empty, this, ui::UINT(l.id));
        l.label->m_clrText = 0xAAAAAA;
        l.label->m_clrBackground = kBack;
        font(*l.label, m_hButtonFont);
    }
    const struct {
        CZEIntNumCtrl* box;
        int id;
    } boxes[] = {{&m_red, ZE_COLOREXT_RED}, {&m_green, ZE_COLOREXT_GREEN}, {&m_blue, ZE_COLOREXT_BLUE}};
    for (const auto& b : boxes) {
        b.box->m_nMin = 0;
        b.box->m_nMax = 255;
        b.box->Create(u"", ui::WS_VISIBLE | ui::SS_CENTER, empty, this, ui::UINT(b.id));
        b.box->m_clrBackground = 0x111111;
        b.box->m_clrNormalText = 0xAAAAAA;
        font(*b.box, m_hBoxFont);
    }
    m_hex.Create(ui::WS_VISIBLE | ui::WS_CHILD, empty, this, ZE_COLOREXT_HEX);
    m_hex.SetLimitText(6);
    font(m_hex, m_hBoxFont);
    const struct {
        CZEImageButton* button;
        int id, images[5];
    } images[] = {{&m_add, ZE_COLOREXT_ADD, {2925, 2924, 2923, 2926, 0}},
                  {&m_reset, ZE_COLOREXT_RESET, {3029, 3028, 3027, 3030, 0}},
                  {&m_pick, ZE_COLOREXT_PICK, {2096, 2097, 2100, 2098, 2099}}};
    for (const auto& b : images) {
        b.button->Create(u"", ui::WS_VISIBLE, empty, this, ui::UINT(b.id));
        b.button->SetImages(b.images[0], b.images[1], b.images[2], b.images[3], b.images[4]);
        b.button->m_clrNormalFace = kBack;
    }
}

void CZEColorExtDlg::CreateLightControls()
{
    const int s1 = S1();
    const auto outline = [s1](const gdi::RECT& r, float radius) {
        return ZE_CreateCornerRoundRectPath(float(r.left + s1), float(r.top + s1), float(r.right - r.left - s1),
                                            float(r.bottom - r.top - s1), true, true, true, true, radius);
    };
    m_pField = std::make_unique<CZEPaletteColorCtrl>(this, ZE_COLOREXT_FIELD);
    // The rectangle also sets the marker's range, so it has to be there before any SetRGB. At 100
    // % the field is 197 by 197.
    m_pField->m_rect = gdi::RECT{S(15), S(15), S(212), S(212)};
    m_pField->m_pOutline = outline(m_pField->m_rect, ZE_ScaleFloat(10));
    m_pStrip = std::make_unique<CZELumColorCtrl>(this, ZE_COLOREXT_STRIP);
    m_pStrip->m_rect = gdi::RECT{S(227), S(15), S(242), S(212)};
    m_pStrip->m_pOutline = outline(m_pStrip->m_rect, ZE_ScaleFloat(7));
    m_pNewSwatch = std::make_unique<CZEColorCtrl>(this);
    // The new and the old colour meet at y 45 with a Top and a Bottom shape and look like one
    // two-part block. The old one keeps m_nPrevColor; ApplyChannels rewrites the new one alone.
    m_pNewSwatch->Create(gdi::RECT{S(264), S(15), S(323), S(45)}, m_nColor, CZEColorCtrl::Top, 0);
    m_pOldSwatch = std::make_unique<CZEColorCtrl>(this);
    m_pOldSwatch->Create(gdi::RECT{S(264), S(45), S(323), S(75)}, m_nPrevColor, CZEColorCtrl::Bottom, 0);
    m_pUserColors = std::make_unique<CZEUserColorCtrl>(this);
    m_pUserColors->Create(gdi::RECT{S(15), S(269), S(33), S(287)}, nullptr, ZE_ScaleFloat(5));
}

// Places the child windows alone; the light controls keep the rectangles from CreateLightControls.
// A zero size, as in a minimised window, changes nothing.
void CZEColorExtDlg::Layout(int cx, int cy)
{
    if (!m_ok.GetSafeHwnd() || cx == 0 || cy == 0)
        return;
    const int ids[2] = {6000, 6001};
    // Both buttons share the width of the wider text plus 10 on each side, at least 90. At 100 %
    // and a client width of 555, a button 90 wide starts at x 441.
    const int b = std::max(S(90), ZE_GetMaxTextWidthById(ids, 2, m_hButtonFont) + 2 * S(10));
    MoveChild(m_ok, cx - S(24) - b, S(15), b, S(30));
    MoveChild(m_cancel, cx - S(24) - b, S(55), b, S(30));
    MoveChild(m_newLabel, S(332), S(15), S(84), S(30));
    MoveChild(m_oldLabel, S(332), S(45), S(84), S(30));
    const struct {
        CZEStatic* label;
        CZEIntNumCtrl* box;
        int y;
    } rows[] = {{&m_redLabel, &m_red, 99}, {&m_greenLabel, &m_green, 123}, {&m_blueLabel, &m_blue, 147}};
    for (const auto& r : rows) {
        MoveChild(*r.label, S(264), S(r.y), S(19), S(18));
        MoveChild(*r.box, S(283), S(r.y), S(40), S(18));
    }
    MoveChild(m_hexLabel, S(264), S(183), S(19), S(30));
    MoveChild(m_hex, S(283), S(183), S(69), S(30));
    if (m_hex.GetSafeHwnd()) {
        m_hex.UpdateTextRect(S(10));
        m_hex.ApplyMargins();
    }
    MoveChild(m_pick, S(362), S(186), S(24), S(24));
    MoveChild(m_userLabel, S(17), S(243), S(399), S(16));
    MoveChild(m_add, S(225), S(271), S(16), S(16));
    MoveChild(m_reset, S(378), S(271), S(16), S(16));
}

void CZEColorExtDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* paintDc = ui::BeginPaint(GetSafeHwnd(), &ps);
    ui::RECT client;
    GetClientRect(&client);
    if (paintDc && client.right > 0 && client.bottom > 0) {
        CZEMemDC mem(paintDc, GetSafeHwnd());
        if (mem) {
            // Kept between paints: a fresh picture each time costs more in
            // new pages than the drawing itself.
            if (m_picture.width() != client.right || m_picture.height() != client.bottom)
                m_picture = QImage(client.right, client.bottom, QImage::Format_ARGB32_Premultiplied);
            QImage& picture = m_picture;
            // The kept picture still holds the last paint, so it is cleared to transparent, which
            // lets the background and separators show between the controls.
            picture.fill(Qt::transparent);
            {
                QPainter g(&picture);
                if (m_pField)
                    m_pField->Paint(&g);
                if (m_pStrip)
                    m_pStrip->Paint(&g);
                if (m_pNewSwatch)
                    m_pNewSwatch->DrawBody(&g);
                if (m_pOldSwatch)
                    m_pOldSwatch->DrawBody(&g);
                if (m_pUserColors)
                    m_pUserColors->Paint(&g);
            }
            mem->FillSolidRect(client, kBack);
            mem->FillSolidRect(ui::RECT{S(416), 0, S(416) + S(1), client.bottom}, kSeparator);
            mem->FillSolidRect(ui::RECT{S(15), S(227), S(401), S(228)}, kSeparator);
            mem->DrawImage(client, picture);
        }
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

// Accepts channels out of range and clamps them, then updates every display of the current colour.
// formatHex is false while the user types, to leave the typed text alone.
void CZEColorExtDlg::SetRGB(int r, int g, int b, bool formatHex)
{
    r = std::clamp(r, 0, 255), g = std::clamp(g, 0, 255), b = std::clamp(b, 0, 255);
    const uint32_t argb = 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    if (m_pField) {
        m_pField->SetColor(argb);
        const int w = m_pField->m_rect.right - m_pField->m_rect.left;
        const int h = m_pField->m_rect.bottom - m_pField->m_rect.top;
        // Saturation gives x, and value, counted from the bottom, gives y. On a field of 197
        // pixels the red 128, 0, 0 has saturation 1 and value 0.502, so the marker goes to x 197,
        // y 98.
        m_pField->m_nMarkerX = std::clamp(int(std::lround(w * m_pField->m_dSaturation)), 0, w);
        m_pField->m_nMarkerY = std::clamp(int(std::lround((1 - m_pField->m_dValue) * h)), 0, h);
        m_pField->Invalidate(false);
    }
    if (m_pStrip)
        m_pStrip->SetColor(argb);
    ApplyChannels(r, g, b, formatHex);
}

// Leaves the field and the strip alone, so their own change handlers can call it without a marker
// jumping. Expects channels from 0 to 255, since the hex text is taken as exactly six characters.
void CZEColorExtDlg::ApplyChannels(int r, int g, int b, bool formatHex)
{
    m_nRed = r, m_nGreen = g, m_nBlue = b;
    m_red.SetValue(r, false);
    m_green.SetValue(g, false);
    m_blue.SetValue(b, false);
    m_nColor = uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
    if (formatHex) {
        char text[8];
        std::snprintf(text, sizeof text, "%02x%02x%02x", r, g, b);
        m_strHex = std::u16string(text, text + 6);
    } else if (m_hex.GetSafeHwnd()) {
        // Taking over the edit's text makes the comparison at the end equal. That also ends the
        // recursion if SetWindowText raises EN_CHANGE: the nested OnHexTyped comes here and writes
        // nothing.
        m_strHex = m_hex.GetWindowText();
    }
    if (m_pNewSwatch) {
        m_pNewSwatch->m_nColor = m_nColor;
        if (GetSafeHwnd())
            InvalidateRect(&m_pNewSwatch->m_rcRepaint, ui::FALSE);
    }
    // The edit is written only when its text differs, so typing stays as typed.
    if (m_hex.GetSafeHwnd() && m_hex.GetWindowText() != m_strHex)
        m_hex.SetWindowText(m_strHex.c_str());
}

void CZEColorExtDlg::OnHexTyped()
{
    const std::u16string text = m_hex.GetWindowText();
    if (text.empty())
        return;
    if (!std::all_of(text.begin(), text.end(), IsHexDigit)) {
        SetRGB(m_nRed, m_nGreen, m_nBlue, true); // the last valid text back
        return;
    }
    int pairs[3] = {0, 0, 0};
    // Unfinished input counts as it stands: ff8 gives red 255, green 8, blue 0, as a lone digit is
    // not moved up and missing pairs stay 0. The bound of 6 keeps the index inside pairs.
    for (size_t i = 0; i < std::min<size_t>(text.size(), 6); ++i)
        pairs[i / 2] = pairs[i / 2] * 16 + HexValue(text[i]);
    SetRGB(pairs[0], pairs[1], pairs[2], false);
}

void CZEColorExtDlg::OnFieldChanged()
{
    if (!m_pField || !m_pStrip)
        return;
    const uint32_t a = m_pField->GetColor();
    // The qualified call skips CZELumColorCtrl::SetColor. That one would move the marker to the
    // new colour's hue, and a grey or black point in the field has no hue to move it to.
    m_pStrip->CZEColorBox::SetColor(a); // its marker stays
    m_pStrip->Invalidate(false);
    ApplyChannels(int(a >> 16 & 0xFF), int(a >> 8 & 0xFF), int(a & 0xFF), true);
}

void CZEColorExtDlg::OnStripChanged()
{
    if (!m_pField || !m_pStrip)
        return;
    // The field takes the strip's hue, then UpdateColorFromMarker sets saturation and value again
    // from its own marker, which stays in place. The dialog's colour comes from the strip.
    m_pField->m_dHue = m_pStrip->m_dHue;
    m_pField->m_dValue = m_pStrip->m_dValue;
    m_pField->m_dSaturation = m_pStrip->m_dSaturation;
    m_pField->UpdateColorFromMarker();
    m_pField->Invalidate(false);
    const uint32_t a = m_pStrip->GetColor();
    ApplyChannels(int(a >> 16 & 0xFF), int(a >> 8 & 0xFF), int(a & 0xFF), true);
}

void CZEColorExtDlg::AddUserColor()
{
    if (!m_pUserColors)
        return;
    auto& swatches = m_pUserColors->m_swatches;
    // m_nColor has no high byte while an empty slot has FF there, so an empty slot does not count
    // as the colour 0x2D2D2D being present.
    const bool present = std::any_of(swatches.begin(), swatches.end(),
                                     [&](const auto& s) { return s->m_nColor == m_nColor; });
    if (!present && !swatches.empty()) {
        // Runs from the end so that each colour is copied before it is overwritten; the ninth
        // falls out.
        for (size_t i = swatches.size() - 1; i > 0; --i)
            swatches[i]->m_nColor = swatches[i - 1]->m_nColor;
        swatches[0]->m_nColor = m_nColor;
        std::vector<uint32_t> colors;
        for (const auto& s : swatches)
            colors.push_back(s->m_nColor);
        // Section 5, key 0 is where CZEUserColorCtrl reads and resets its row, so both places have
        // to change together.
        if (CZESettingStore* store = ZE_GetSettingStore())
            store->SetValue(5, 0, colors);
    }
    Invalidate(ui::FALSE);
}

ui::LRESULT CZEColorExtDlg::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    if (code == kZENotifyColorPicked && lParam) {
        // With this code lParam is the swatch itself, as CZEColorCtrl::OnMouseUp sends it. The
        // call comes while that method is still running, so the swatch must not be deleted here.
        const uint32_t c = reinterpret_cast<CZEColorCtrl*>(lParam)->m_nColor;
        if (c != kZEEmptyUserColor) {
            m_nColor = c & 0xFFFFFF;
            SetRGB(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF), true);
        }
    }
    return 1;
}

void CZEColorExtDlg::RoutePointer(ui::UINT message, ui::POINT p)
{
    CZEControlBase* controls[3] = {m_pField.get(), m_pStrip.get(), m_pUserColors.get()};
    if (message == ui::WM_LBUTTONDOWN) {
        // A press ends the eyedropper: the cover forwards it here, and the loop in RunEyedropper
        // stops once m_nPicking is 0.
        m_nPicking = 0;
        for (CZEControlBase* c : controls)
            if (c && c->HitTest(p)) {
                c->OnMouseDown(p);
                break;
            }
        return;
    }
    if (message == ui::WM_MOUSEMOVE && m_nPicking) {
        ui::POINT screen = p;
        ClientToScreen(&screen);
        const uint32_t c = ZE_ReadScreenPixel(screen);
        SetRGB(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF), true);
    }
    // Moves and releases go to every control, hit or not. A drag that has left the strip goes on,
    // a release anywhere ends it, and user swatches lose their hover or selection.
    for (CZEControlBase* c : controls)
        if (c)
            message == ui::WM_MOUSEMOVE ? c->OnMouseMove(p) : c->OnMouseUp(p);
}

void CZEColorExtDlg::RunEyedropper()
{
    // The loop below dispatches messages, so the pick button can lead back here; the flag stops a
    // second loop.
    if (m_nPicking)
        return;
    m_nPicking = 1;
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor)); // the eyedropper's cursor
    auto cover = std::make_unique<CZEColorScreenWnd>();
    if (!cover->Create(this)) {
        m_nPicking = 0;
        QGuiApplication::restoreOverrideCursor();
        return;
    }
    ui::SetForegroundWindow(GetSafeHwnd());
    SetWindowPos(ui::HWND_TOP, 0, 0, 0, 0, ui::SWP_NOMOVE | ui::SWP_NOSIZE);
    ui::SetCapture(GetSafeHwnd());
    const uint32_t remembered = m_nColor;
    ui::MSG msg{};
    while (m_nPicking && ui::GetMessage(&msg, nullptr, 0, 0)) {
        // Keys are taken before dispatch. Escape puts back the colour from before, Return keeps
        // the one last read, and the right and middle buttons below keep it too.
        if (msg.message == ui::WM_KEYDOWN || msg.message == ui::WM_SYSKEYDOWN) {
            if (msg.wParam == ui::VK_ESCAPE)
                SetRGB(int(remembered & 0xFF), int(remembered >> 8 & 0xFF), int(remembered >> 16 & 0xFF), true);
            if (msg.wParam == ui::VK_ESCAPE || msg.wParam == ui::VK_RETURN)
                m_nPicking = 0;
            continue; // other keys are dropped
        }
        if (msg.message == ui::WM_RBUTTONDOWN || msg.message == ui::WM_MBUTTONDOWN) {
            m_nPicking = 0;
            continue;
        }
        ui::PreTranslateAndDispatch(&msg);
    }
    if (msg.message == ui::WM_QUIT)
        ui::PostQuitMessage(int(msg.wParam)); // the outer loop ends too
    if (ui::GetCapture() == GetSafeHwnd())
        ui::ReleaseCapture();
    // The window goes before the cover object, whose WindowProc serves it until then.
    cover->DestroyWindow();
    // Needed for the way out through WM_QUIT, where the flag is still 1.
    m_nPicking = 0;
    QGuiApplication::restoreOverrideCursor();
    if (ui::HWND main = ZE_GetMainWindow())
        ui::SetForegroundWindow(main);
}

ui::LRESULT CZEColorExtDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_SIZE:
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    case ui::WM_LBUTTONDOWN:
    case ui::WM_MOUSEMOVE:
    case ui::WM_LBUTTONUP:
        RoutePointer(message, ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
        break;
    case ui::WM_HSCROLL:
        // A scroll from a child control means a number box changed; all three values are read, so
        // it does not matter which.
        if (lParam) {
            SetRGB(m_red.m_nValue, m_green.m_nValue, m_blue.m_nValue, true);
            return 0;
        }
        break;
    case ui::WM_COMMAND: {
        const int id = ui::LOWORD(wParam), code = ui::HIWORD(wParam);
        // Comes before the test for code 0, because EN_CHANGE is not 0 and would leave the switch
        // there.
        if (id == ZE_COLOREXT_HEX) {
            if (code == ui::kit::EN_CHANGE)
                OnHexTyped();
            return 0;
        }
        if (code != 0)
            break;
        switch (id) {
        case 1:
            EndDialog(ui::kit::IDOK);
            return 0;
        case 2:
            EndDialog(ui::kit::IDCANCEL);
            return 0;
        case ZE_COLOREXT_ADD:
            AddUserColor();
            return 0;
        case ZE_COLOREXT_RESET:
            if (m_pUserColors)
                m_pUserColors->ResetColors();
            // ResetColors changes and stores the colours without repainting.
            Invalidate(ui::FALSE);
            return 0;
        case ZE_COLOREXT_PICK:
            RunEyedropper();
            return 0;
        case ZE_COLOREXT_FIELD:
            OnFieldChanged();
            return 0;
        case ZE_COLOREXT_STRIP:
            OnStripChanged();
            return 0;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
