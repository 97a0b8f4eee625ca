/*
 * Runs a pop-up colour palette that sits under its owner's window and tells that owner what was
 * picked. The swatches are drawn by Paint and get their mouse events from WindowProc; a picked
 * colour returns through OnCtrlNotify, which stores it and posts a notice to the owner.
 * OnInitDialog must set m_nExtraHeight before it places the window and builds the swatches,
 * because that height pushes everything under the opacity row down. Sizes are written unscaled and
 * pass through S when used.
 */
#include "ZEColorPaletteDlg.h"

#include <cstdlib>

#include <QPainter>

#include "ZEDraw.h"
#include "ZEMemDC.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ui/Input.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

constexpr int kPaletteWidth = 255, kPaletteHeight = 350, kOpacityHeight = 72;
constexpr float kPaletteRadius = 5;
constexpr gdi::COLORREF kPaletteBack = 0x353535, kLine = 0x444444;
// The value row's change notification code.

using zeui::S;
using zeui::S1;

gdi::HFONT RegularFont()
{
    const CZEUIResources* resources = CZEUIResources::Get();
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 9, 0);
}

} // namespace

const std::vector<uint32_t>& ZE_GetPaletteGroupA()
{
    // The values are COLORREFs, blue in the high byte and red in the low one: 0x3643F4 is red F4,
    // green 43, blue 36, a strong red.
    static const std::vector<uint32_t> colors{0xFFFFFF, 0x000000, 0x3643F4, 0xB0279C, 0xB5513F,
                                              0xF39621, 0x50AF4C, 0x3BEBFF, 0x2157FD, 0x485579};
    return colors;
}

const std::vector<uint32_t>& ZE_GetPaletteGroupB()
{
    // Stored row by row, ten to a row, from the top segment of each bar to the bottom one.
    // CreateSwatches reads indexes 0 to 49 without a bounds check, so the list must keep fifty
    // entries.
    static const std::vector<uint32_t> colors{
        0xF2F2F2, 0x757575, 0xD2CDFE, 0xE7BEE1, 0xE9CAC5, 0xFBDEBB, 0xC9E6C8, 0xC4F9FF, 0xBCCCFE, 0xC8CCD7,
        0xD8D8D8, 0x595959, 0x7373E5, 0xC868BA, 0xCB8679, 0xF6B564, 0x84C781, 0x76F1FF, 0x658AFD, 0x7F88A1,
        0xBFBFBF, 0x3F3F3F, 0x3539E5, 0xAA248E, 0xAB4939, 0xE5881E, 0x47A043, 0x35D8FD, 0x1E51F4, 0x414C6D,
        0xA5A5A5, 0x262626, 0x2F2FD3, 0xA21F7B, 0x9F3F30, 0xD27619, 0x3C8E38, 0x2DC0FB, 0x1A4AE6, 0x37405D,
        0x7F7F7F, 0x0C0C0C, 0x1C1CB7, 0x8C144A, 0x7E231A, 0xA1470D, 0x205E1B, 0x227FF5, 0x1336BF, 0x23273E};
    return colors;
}

const std::vector<uint32_t>& ZE_GetPaletteGroupC()
{
    // CreateSwatches reads exactly ten entries by index, so a shorter list would be read past its
    // end.
    static const std::vector<uint32_t> colors{0x1207C0, 0x1B0DFD, 0x2DC0FE, 0x37FEFF, 0x4DCA8D,
                                              0x50B019, 0xF1B01D, 0xC17010, 0x612002, 0xA03070};
    return colors;
}

void ZE_DeleteAllColorCtrls(std::vector<std::unique_ptr<CZEColorCtrl>>& swatches) { swatches.clear(); }

// Only values are stored here; the windows come later, with WM_CREATE and OnInitDialog. The owner
// pointer is borrowed and may be null, and the owner object must outlive this dialog because its
// window handle is checked through that pointer before each use.
CZEColorPaletteDlg::CZEColorPaletteDlg(uint32_t color, int swatchStyle, int opacity, ui::Wnd* owner)
    : CZEDialog(ZE_COLOR_PALETTE_TEMPLATE, owner), m_nSelectedColor(color), m_nSwatchStyle(swatchStyle),
      m_nOpacity(opacity), m_pOwner(owner), m_hFont(RegularFont()), m_opacityRow(6036, 100, 0, 100, 0),
      m_moreButton(false), m_resetButton(false)
{
}

CZEColorPaletteDlg::~CZEColorPaletteDlg()
{
    // The swatches were built with a pointer to this dialog, so they go first, while it is still
    // whole. ForEachSwatch then finds empty groups and a null m_pUserColors if a message arrives
    // while the window is being destroyed.
    ZE_DeleteAllColorCtrls(m_groupA);
    ZE_DeleteAllColorCtrls(m_groupB);
    ZE_DeleteAllColorCtrls(m_groupC);
    m_pUserColors.reset();
    m_pOutline.reset();
    if (GetSafeHwnd())
        DestroyWindow();
}

template <typename Fn> void CZEColorPaletteDlg::ForEachSwatch(Fn fn)
{
    for (auto* group : {&m_groupA, &m_groupB, &m_groupC})
        for (const auto& swatch : *group)
            fn(*swatch);
    // Null until CreateSwatches has run and again during destruction, while mouse messages can
    // already or still arrive.
    if (m_pUserColors)
        fn(*m_pUserColors);
}

ui::BOOL CZEColorPaletteDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    // Comes before the placing and the swatches, which both use it. With the row the unscaled
    // height is 350 + 72 = 422, otherwise 350.
    m_nExtraHeight = HasOpacityRow() ? S(kOpacityHeight) : 0;
    const int w = S(kPaletteWidth), h = S(kPaletteHeight) + m_nExtraHeight;
    PlaceUnderOwner(w, h);
    if (!m_pOutline)
        m_pOutline = ZE_CreateRoundRectPath(0, 0, float(w - S(2)), float(h - S(2)), ZE_ScaleFloat(kPaletteRadius));
    CreateChildren();
    CreateSwatches();
    ui::RECT client;
    GetClientRect(&client);
    // Sizing the window above can send WM_SIZE before the children exist, and Layout ignores that
    // one, so the children are placed here.
    Layout(client.right, client.bottom);
    return ui::TRUE;
}

void CZEColorPaletteDlg::PlaceUnderOwner(int w, int h)
{
    int x = 0, y = 0;
    // Without an owner window the palette stays at 0, 0.
    if (m_pOwner && m_pOwner->GetSafeHwnd()) {
        ui::RECT owner;
        m_pOwner->GetWindowRect(&owner);
        x = owner.left, y = owner.bottom;
        ui::Monitor monitor;
        // The owner's centre picks the monitor, so an owner lying across two screens gets the
        // palette on the one holding its middle.
        const ui::POINT centre{(owner.left + owner.right) / 2, (owner.top + owner.bottom) / 2};
        if (ui::Screen::MonitorFromPoint(centre, monitor)) {
            // Limits are the whole monitor, not its work area. On a 1920 × 1080 screen at 0, 0, a
            // 255 × 350 palette wanted at 1800, 900 would end at 2055 and 1250, so it moves to
            // 1665, 730 and may cover the owner.
            const ui::RECT& m = monitor.whole;
            if (x < m.left)
                x = m.left;
            else if (x + w > m.right)
                x = m.right - w;
            if (y < m.top)
                y = m.top;
            else if (y + h > m.bottom)
                y = m.bottom - h;
        }
    }
    SetWindowPos(nullptr, x, y, w, h, ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
}

void CZEColorPaletteDlg::CreateOpacityRow()
{
    // Called from WM_CREATE and again from CreateChildren; the second call does nothing once the
    // row has a window. The row is made even when HasOpacityRow is false, and Layout then leaves
    // it at its empty rectangle.
    if (m_opacityRow.GetSafeHwnd())
        return;
    // Backgrounds before creation, so the row's own set-up takes them.
    m_opacityRow.m_clrBack = kPaletteBack;
    m_opacityRow.m_slider.m_clrOuter = kPaletteBack;
    const ui::RECT empty{0, 0, 0, 0};
    if (!ZE_CreateZEWnd(&m_opacityRow, ui::WS_CHILD | ui::WS_VISIBLE, &empty, this, 0))
        return;
    const int ids[2] = {7166, 6036};
    // Wide enough for the wider of the two texts in the dialog's own font, plus a gap of 5.
    m_opacityRow.m_nLabelWidth = ZE_GetMaxTextWidthById(ids, 2, m_hFont) + S(5);
    if (CZENumCtrl* box = m_opacityRow.GetNumCtrl())
        box->m_clrOuter = kPaletteBack;
    m_opacityRow.m_slider.SetSkinType(14);
    // Set after creation, from the opacity given to the constructor.
    m_opacityRow.SetValue(m_nOpacity);
    if (m_hFont)
        for (ui::Wnd* part : {static_cast<ui::Wnd*>(&m_opacityRow.m_label), static_cast<ui::Wnd*>(m_opacityRow.GetNumCtrl())})
            if (part)
                part->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hFont), 0);
}

void CZEColorPaletteDlg::CreateChildren()
{
    CreateOpacityRow(); // normally made on WM_CREATE already
    const ui::RECT empty{0, 0, 0, 0};
    const CVXWString more = ZE_LoadString(6013);
    // The loaded text can be null, in which case the button gets an empty caption.
    m_moreButton.Create(more.GetString() ? more.GetString() : u"", ui::WS_VISIBLE, empty, this,
                        ZE_PALETTE_MORE_COLORS);
    m_moreButton.SetImages(3394, 3393, 3392, 3395, 0);
    m_moreButton.SetFaceColors(0x353535, 0x444444, 0x444444, 0x353535, false);
    m_moreButton.m_nImageMargin = S(10);
    m_moreButton.m_nHorzInset = S(15);
    if (m_hFont)
        m_moreButton.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hFont), 0);

    m_resetButton.Create(u"", ui::WS_VISIBLE, empty, this, ZE_PALETTE_RESET_USER);
    m_resetButton.SetImages(3029, 3028, 3027, 3030, 0);
    m_resetButton.m_clrNormalFace = kPaletteBack;

    const struct {
        CZEStatic* label;
        int id, text;
    } labels[] = {{&m_presetLabel, ZE_PALETTE_PRESET_LABEL, 7166}, {&m_userLabel, ZE_PALETTE_USER_LABEL, 7167}};
    for (const auto& l : labels) {
        const CVXWString text = ZE_LoadString(l.text);
        l.label->Create(text.GetString() ? text.GetString() : u"", ui::WS_VISIBLE | ui::SS_CENTERIMAGE, empty, this,
                        ui::UINT(l.id));
        l.label->m_clrText = 0xAAAAAA;
        l.label->m_clrBackground = kPaletteBack;
        if (m_hFont)
            l.label->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hFont), 0);
    }
}

void CZEColorPaletteDlg::CreateSwatches()
{
    const float radius = ZE_ScaleFloat(kPaletteRadius);
    const auto make = [&](std::vector<std::unique_ptr<CZEColorCtrl>>& group, const gdi::RECT& rect, uint32_t color,
                          int shape) {
        // Each swatch is told the selected colour and this dialog, as well as the colour it shows.
        // Its rectangle also joins m_hitRects, which decides whether a press counts as being on a
        // swatch.
        auto swatch = std::make_unique<CZEColorCtrl>(m_nSelectedColor, this);
        swatch->Create(rect, color, shape, radius);
        group.push_back(std::move(swatch));
        m_hitRects.push_back(rect);
    };
    // Emptied first so that a rebuild leaves no stale rectangles that would accept presses.
    m_hitRects.clear();
    // Group A: 18 × 18 from (15, 16), 5 apart.
    gdi::RECT r{S(15), S(16), S(33), S(34)};
    for (uint32_t color : ZE_GetPaletteGroupA()) {
        make(m_groupA, r, color, CZEColorCtrl::Single);
        // Each swatch starts from the scaled right edge of the last one, so the gap stays exactly
        // S(5). Unscaled, the first spans 15 to 33 and the second 38 to 56.
        r.left = r.right + S(5);
        r.right = r.left + S(18);
    }
    // Group B: ten columns of five joined segments, 16 × 16, 23 apart.
    const std::vector<uint32_t>& b = ZE_GetPaletteGroupB();
    for (int row = 0; row < 5; ++row) {
        // Only the end segments get their own shapes; the three between them are Middle, so the
        // five read as one bar.
        const int shape = row == 0 ? CZEColorCtrl::Top : row == 4 ? CZEColorCtrl::Bottom : CZEColorCtrl::Middle;
        for (int col = 0; col < 10; ++col) {
            const int left = S(16 + col * 23), top = S(43 + row * 16);
            // Row 1, column 2 takes entry 12, 0x7373E5, and unscaled lies at 16 + 46 = 62, 43 + 16
            // = 59.
            make(m_groupB, gdi::RECT{left, top, left + S(16), top + S(16)}, b[size_t(row * 10 + col)], shape);
        }
    }
    // Group C: like A, 23 apart, at y 184.
    const std::vector<uint32_t>& c = ZE_GetPaletteGroupC();
    for (int i = 0; i < 10; ++i) {
        const int left = S(15 + i * 23);
        make(m_groupC, gdi::RECT{left, S(184), left + S(18), S(202)}, c[size_t(i)], CZEColorCtrl::Single);
    }
    m_pUserColors = std::make_unique<CZEUserColorCtrl>(this);
    // Given the address of m_hitRects after the preset rectangles are in it. The list must
    // therefore stay a member that lives as long as this control.
    m_pUserColors->Create(gdi::RECT{S(15), S(261) + m_nExtraHeight, S(33), S(279) + m_nExtraHeight}, &m_hitRects,
                          radius);
}

void CZEColorPaletteDlg::Layout(int cx, int cy)
{
    // WM_SIZE can come before CreateChildren has run; the preset label stands for all the children
    // here.
    if (!m_presetLabel.GetSafeHwnd())
        return;
    const int extra = m_nExtraHeight;
    m_presetLabel.MoveWindow(S(15), S(159), cx - S(17), S(16), ui::TRUE);
    if (HasOpacityRow() && m_opacityRow.GetSafeHwnd())
        m_opacityRow.MoveWindow(S(15), S(236), cx - S(34), S(56), ui::TRUE);
    // Unscaled, the label sits at 236 without the opacity row and at 236 + 72 = 308 with it, clear
    // of the row that ends at 292.
    m_userLabel.MoveWindow(S(15), S(236) + extra, cx - S(17), S(16), ui::TRUE);
    m_resetButton.MoveWindow(cx - S(33), S(263) + extra, S(16), S(16), ui::TRUE);
    // Measured from the bottom edge, so it needs no extra height: 350 - 40 = 310, or 422 - 40 =
    // 382 with the row.
    m_moreButton.MoveWindow(S(1), cy - S(40), cx - S(3), S(32), ui::TRUE);
}

void CZEColorPaletteDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* paintDc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (paintDc) {
        // Lives only inside this block, so it is gone before EndPaint gives up paintDc.
        CZEMemDC mem(paintDc, GetSafeHwnd());
        ui::RECT client;
        GetClientRect(&client);
        if (mem && client.right > 0 && client.bottom > 0) {
            // Kept between paints: a fresh picture each time costs more in
            // new pages than the drawing itself.
            if (m_picture.width() != client.right || m_picture.height() != client.bottom)
                m_picture = QImage(client.right, client.bottom, QImage::Format_ARGB32_Premultiplied);
            QImage& picture = m_picture;
            // The picture is reused, so the last frame must be cleared; it also leaves the corners
            // outside the outline transparent.
            picture.fill(Qt::transparent);
            {
                // The inner block ends the painter before the picture is drawn to the memory DC.
                QPainter g(&picture);
                g.setRenderHint(QPainter::Antialiasing);
                const int s1 = S1();
                if (m_pOutline)
                    ZE_FillAndStrokePath(&g, m_pOutline.get(), kPaletteBack, kLine, float(s1), 255, 255);
                for (const auto& swatch : m_groupA)
                    swatch->DrawBody(&g), swatch->DrawState(&g);
                // The joined bars: every body first, so no ring lies under a neighbour.
                for (const auto& swatch : m_groupB)
                    swatch->DrawBody(&g);
                for (const auto& swatch : m_groupB)
                    swatch->DrawState(&g);
                for (const auto& swatch : m_groupC)
                    swatch->DrawBody(&g), swatch->DrawState(&g);
                if (m_pUserColors)
                    m_pUserColors->Paint(&g);
                g.setPen(QPen(QColor::fromRgb(0x44, 0x44, 0x44), s1));
                // Unscaled, the lines lie at 143, 219 and 296; with the opacity row they lie at
                // 143, 219, 220 + 72 = 292 and 296 + 72 = 368.
                std::vector<int> lines{S(143), S(219)};
                if (HasOpacityRow())
                    lines.push_back(S(220) + m_nExtraHeight);
                lines.push_back(S(296) + m_nExtraHeight);
                // The half pixel puts the line on the centre of a pixel row; on a whole
                // coordinate, antialiasing would smear a one-pixel line over two rows.
                for (int y : lines)
                    g.drawLine(QPointF(S(15), y + 0.5), QPointF(client.right - S(15), y + 0.5));
            }
            // Must come before the picture, whose transparent corners let this colour show.
            mem->FillSolidRect(client, 0x1C1C1C); // outside the rounded corners
            mem->DrawImage(client, picture);
        }
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEColorPaletteDlg::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    if (code == kZENotifyColorPicked && lParam) {
        // Here lParam is the swatch itself. Its colour is copied at once, so the posted notice
        // needs no pointer to a swatch that may be gone by then.
        m_nSelectedColor = reinterpret_cast<CZEColorCtrl*>(lParam)->m_nColor;
        // Posted, not sent, so the owner reacts only after the swatch's mouse handling has
        // returned. The notice carries 0 for colour and opacity alike; the values stay in
        // m_nSelectedColor and m_nOpacity.
        if (m_pOwner && m_pOwner->GetSafeHwnd())
            m_pOwner->PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_CHOICE, 0);
    } else if (code == ZE_NOTIFY_VALUE_CHANGED && lParam) {
        const CZEValueNotify record(lParam);
        // Value changes from any other control are ignored.
        if (record.IsFrom(&m_opacityRow)) {
            m_nOpacity = m_opacityRow.m_nValue;
            if (m_pOwner && m_pOwner->GetSafeHwnd())
                m_pOwner->PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_CHOICE, 0);
        }
    }
    return 1;
}

ui::LRESULT CZEColorPaletteDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        // A result of -1 means creation failed, so no child is made then.
        if (result != -1)
            CreateOpacityRow();
        return result;
    }
    case ui::WM_ERASEBKGND:
        // Paint covers the whole client area, so erasing first would only cause flicker.
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_SIZE:
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    case ui::WM_LBUTTONDOWN: {
        const ui::POINT p{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
        m_bPressOnSwatch = false;
        // Left and top edges count as inside, right and bottom do not: a swatch from 15 to 33
        // takes x = 15 but not x = 33. A press in a gap reaches no swatch.
        for (const gdi::RECT& r : m_hitRects)
            if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) {
                m_bPressOnSwatch = true;
                break;
            }
        if (m_bPressOnSwatch)
            ForEachSwatch([&](CZEControlBase& c) { c.OnMouseDown(p); });
        // Taken even when the press missed the swatches, so moves and the release still arrive
        // after the pointer leaves the window.
        ui::SetCapture(GetSafeHwnd());
        break;
    }
    case ui::WM_MOUSEMOVE: {
        const ui::POINT p{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
        ForEachSwatch([&](CZEControlBase& c) { c.OnMouseMove(p); });
        break;
    }
    case ui::WM_LBUTTONUP: {
        const ui::POINT p{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
        // A release is passed on only when the press began on a swatch, and it goes to every
        // swatch, not just the one under the pointer.
        if (m_bPressOnSwatch)
            ForEachSwatch([&](CZEControlBase& c) { c.OnMouseUp(p); });
        // Capture may have passed to another window since the press, and that window must keep it.
        if (ui::GetCapture() == GetSafeHwnd())
            ui::ReleaseCapture();
        break;
    }
    case ui::WM_COMMAND:
        // A high word of 0 is the button's click notification; its other notifications go on to
        // the base class.
        if (ui::LOWORD(wParam) == ZE_PALETTE_MORE_COLORS && ui::HIWORD(wParam) == 0) {
            if (m_pOwner && m_pOwner->GetSafeHwnd())
                m_pOwner->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_CHOICE, ZE_PALETTE_MORE_COLORS);
            return 0;
        }
        if (ui::LOWORD(wParam) == ZE_PALETTE_RESET_USER && ui::HIWORD(wParam) == 0) {
            if (m_pUserColors)
                m_pUserColors->ResetColors();
            Invalidate(ui::FALSE);
            return 0;
        }
        break;
    case ui::WM_ACTIVATE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        // Repaints the dialog and its children at once, both on gaining and on losing activation.
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
        if (ui::LOWORD(wParam) == ui::WA_INACTIVE && m_pOwner && m_pOwner->GetSafeHwnd()) {
            ui::POINT cursor{};
            ui::GetCursorPos(&cursor);
            ui::RECT owner;
            m_pOwner->GetWindowRect(&owner);
            // With the pointer over the owner, the palette stays open and the owner can handle the
            // click itself. Otherwise this close would come first, and an owner that toggles the
            // palette would open it again.
            const bool overOwner = cursor.x >= owner.left && cursor.x < owner.right && cursor.y >= owner.top &&
                                   cursor.y < owner.bottom;
            if (!overOwner)
                m_pOwner->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_CLOSE, 0);
        }
        return result;
    }
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
