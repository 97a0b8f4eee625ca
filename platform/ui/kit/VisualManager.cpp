/*
 * Draws window frames, buttons, check marks and menus in plain colours, and holds the one manager
 * object that is current for the program. Get creates a base manager when none is set; SetInstance
 * replaces it. The activation handlers store a flag for each window and send WM_NCPAINT; OnNcPaint
 * reads that flag to pick the caption colour. For each caption button it turns the hit code into a
 * system command, the command into an image number, and hands that to MenuImages::Draw. Glyph
 * colours come from a table shared by the whole program, so a change there shows in everything
 * drawn later.
 */
#include "VisualManager.h"

#include <QPainter>

#include "ui/ClassRegistry.h"
#include "ui/kit/KitMetrics.h"
#include "ui/MessageLoop.h"
#include "ui/NonClient.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace ui::kit {

namespace {

// The base manager's plain colours.
constexpr gdi::COLORREF kPlainFrame = 0x808080, kPlainCaption = 0x6E6E6E, kPlainCaptionInactive = 0x9A9A9A,
                        kPlainCaptionText = 0xFFFFFF, kPlainGlyph = 0x404040;

// One colour for each state, where kDefault means "not set". Every state needs its entry written
// out: a missing one would be zero, which is black and not kDefault.
gdi::COLORREF g_menuImageColors[MenuImages::kStates] = {MenuImages::kDefault, MenuImages::kDefault,
                                                         MenuImages::kDefault, MenuImages::kDefault,
                                                         MenuImages::kDefault, MenuImages::kDefault};

// A local static is built on first use, so it is ready even for a call made during static
// initialisation. It holds null until Get or SetInstance fills it.
std::unique_ptr<VisualManager>& Current()
{
    static std::unique_ptr<VisualManager> current;
    return current;
}

} // namespace

// The state of the window decides what a button does: a maximise button on a zoomed window answers
// SC_RESTORE, and so does a minimise button on an iconic one. An unknown hit gives 0.
WPARAM CaptionHitCommand(int hit, bool zoomed, bool iconic)
{
    switch (hit) {
    case HTKIT_CLOSE: return SC_CLOSE;
    case HTKIT_MAXBUTTON: return zoomed ? SC_RESTORE : SC_MAXIMIZE;
    case HTKIT_MINBUTTON: return iconic ? SC_RESTORE : SC_MINIMIZE;
    case HTKIT_HELP: return SC_CONTEXTHELP;
    default: return 0;
    }
}

// Takes the result of CaptionHitCommand. SC_CONTEXTHELP and 0 have no image here and give -1, so
// such a button gets its fill from OnNcPaint but no glyph.
int CaptionCommandImage(WPARAM command)
{
    switch (command) {
    case SC_CLOSE: return kImageClose;
    case SC_MAXIMIZE: return kImageMaximize;
    case SC_RESTORE: return kImageRestore;
    case SC_MINIMIZE: return kImageMinimize;
    default: return -1;
    }
}

// A state out of range is ignored. Setting kDefault removes an override, and DrawColor goes back
// to the built-in colour.
void MenuImages::SetColor(int state, gdi::COLORREF color)
{
    if (state >= 0 && state < kStates)
        g_menuImageColors[state] = color;
}

gdi::COLORREF MenuImages::GetColor(int state)
{
    return state >= 0 && state < kStates ? g_menuImageColors[state] : kDefault;
}

gdi::COLORREF MenuImages::DrawColor(int state)
{
    // The kit's own colours: light grey for state 2, dark grey for 4, white
    // for 3, the plain glyph for the rest.
    static constexpr gdi::COLORREF kDefaults[kStates] = {kPlainGlyph, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x808080,
                                                         kPlainGlyph};
    // An override wins over the table. GetColor answers kDefault for a state out of range too, so
    // the range has to be tested again before kDefaults is indexed.
    const gdi::COLORREF color = GetColor(state);
    if (color != kDefault)
        return color;
    return state >= 0 && state < kStates ? kDefaults[state] : kPlainGlyph;
}

// Picks the glyph state that stands out on a background: 3 (white by default) on dark, 0 on light.
// The weights add up to 1000, so the brightness stays within 0 to 255. For 0x6E6E6E it is 110,
// below 128, which gives 3; for 0xF0F0F0 it is 240, which gives 0.
int MenuImages::GetStateByColor(gdi::COLORREF background)
{
    const int r = background & 0xFF, g = (background >> 8) & 0xFF, b = (background >> 16) & 0xFF;
    return (r * 299 + g * 587 + b * 114) / 1000 < 128 ? 3 : 0;
}

namespace {

// Arrow glyphs: a filled triangle pointing along (dx, dy) in the image box.
struct ArrowImage {
    int image;
    int dx, dy;
    bool large;
};
// y grows downwards, so (0, 1) points down and (0, -1) up. The rows are in no numeric order, and
// FindArrow searches them one by one.
constexpr ArrowImage kArrows[] = {{0, 0, 1, false},  {1, 1, 0, false},  {7, 0, -1, false}, {9, -1, 0, false},
                                  {13, 0, 1, true},  {14, 1, 0, true},   {17, -1, 0, true}, {24, 0, -1, true},
                                  {20, 1, 0, false}, {21, -1, 0, false}, {37, 0, 1, false}, {36, 0, -1, false}};

const ArrowImage* FindArrow(int image)
{
    for (const ArrowImage& arrow : kArrows)
        if (arrow.image == image)
            return &arrow;
    return nullptr;
}

} // namespace

// Draw asks this before its switch, so a glyph added there must be accepted here as well or it is
// refused. A new arrow needs only a row in kArrows.
bool MenuImages::IsKnown(int image)
{
    return (image >= kImageMinimize && image <= kImageMaximize) || image == 2 || image == 35 || FindArrow(image);
}

bool MenuImages::Draw(gdi::Dc* dc, int image, const RECT& rect, int state)
{
    if (!dc || !IsKnown(image))
        return false;
    QPainter painter;
    if (!dc->BeginPainter(painter))
        return false;
    // The glyphs are drawn at 100 % in their own box, the box scaled up
    // with the program (at 1.0 no transform: the pixels stay as they are).
    const gdi::SIZE size = Size();
    const int cx = KitScaled(size.cx), cy = KitScaled(size.cy);
    // Centres the scaled box: a 9 pixel glyph in a 21 pixel wide rect starts 6 pixels from the
    // left.
    int x = rect.left + (rect.Width() - cx) / 2, y = rect.top + (rect.Height() - cy) / 2;
    // The transform moves the origin to the corner of the box, so x and y go to 0 and the code
    // below keeps working in unscaled units. Left as they were, they would shift the glyph a
    // second time.
    if (cx != size.cx || cy != size.cy) {
        painter.translate(x, y);
        painter.scale(double(cx) / size.cx, double(cy) / size.cy);
        x = y = 0;
    }
    const QColor color = gdi::QColorFromColorRef(DrawColor(state));
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::NoBrush);
    // The half pixel puts a one-pixel pen on pixel centres, and the size less one keeps the
    // outline inside the box.
    const QRectF box(x + 0.5, y + 0.5, size.cx - 1, size.cy - 1);
    switch (image) {
    case kImageMinimize:
        painter.fillRect(QRect(x, y + size.cy - 2, size.cx, 2), color);
        break;
    case kImageMaximize:
        painter.drawRect(box);
        painter.fillRect(QRect(x, y, size.cx, 2), color);
        break;
    case kImageRestore:
        painter.drawRect(QRectF(x + 2.5, y + 0.5, size.cx - 3, size.cy - 3));
        painter.fillRect(QRect(x, y + 2, size.cx - 2, size.cy - 2), Qt::transparent);
        painter.drawRect(QRectF(x + 0.5, y + 2.5, size.cx - 3, size.cy - 3));
        break;
    case kImageClose:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, 1.4));
        painter.drawLine(QPointF(x + 0.5, y + 0.5), QPointF(x + size.cx - 0.5, y + size.cy - 0.5));
        painter.drawLine(QPointF(x + size.cx - 0.5, y + 0.5), QPointF(x + 0.5, y + size.cy - 0.5));
        break;
    case 2: { // check mark
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, 1.6));
        QPolygonF mark;
        mark << QPointF(x + 1, y + 4.5) << QPointF(x + 3.5, y + 7) << QPointF(x + 8, y + 1.5);
        painter.drawPolyline(mark);
        break;
    }
    case 35: // launch: a corner with an arrow into it
        painter.fillRect(QRect(x + 2, y + size.cy - 1, size.cx - 2, 1), color);
        painter.fillRect(QRect(x + size.cx - 1, y + 2, 1, size.cy - 2), color);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawLine(QPointF(x + 1, y + 1), QPointF(x + size.cx - 3, y + size.cy - 3));
        break;
    default:
        if (const ArrowImage* arrow = FindArrow(image)) {
            // A triangle: 7 wide and 4 deep (large ones 9 by 5).
            const double half = arrow->large ? 4.5 : 3.5, depth = arrow->large ? 5 : 4;
            const QPointF c(x + size.cx / 2.0, y + size.cy / 2.0);
            // The tip and the middle of the base lie half the depth on either side of the centre,
            // and across runs at right angles to the direction. For a small arrow pointing down,
            // the tip is 2 below the centre and the base 2 above it, reaching 3.5 to the left and
            // right.
            const QPointF tip(c.x() + arrow->dx * depth / 2, c.y() + arrow->dy * depth / 2);
            const QPointF base(c.x() - arrow->dx * depth / 2, c.y() - arrow->dy * depth / 2);
            const QPointF across(arrow->dy != 0 ? half : 0, arrow->dx != 0 ? half : 0);
            QPolygonF triangle;
            triangle << base - across << base + across << tip;
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawPolygon(triangle);
        }
        break;
    }
    return true;
}

VisualManager::VisualManager() = default;
VisualManager::~VisualManager() = default;

// The manager stays owned here. SetInstance destroys it, so don't keep the returned pointer across
// that call.
VisualManager* VisualManager::Get()
{
    std::unique_ptr<VisualManager>& current = Current();
    if (!current)
        current = std::make_unique<VisualManager>();
    return current.get();
}

void VisualManager::SetInstance(std::unique_ptr<VisualManager> manager)
{
    // The old manager is destroyed before the new one is in place. The two hooks run only after
    // the new one is installed, so a call to Get inside them returns it. A null manager leaves the
    // slot empty, and the next Get creates the base one.
    Current().reset();
    Current() = std::move(manager);
    if (Current()) {
        Current()->OnUpdateSystemColors();
        Current()->ModifyGlobalColors();
    }
}

bool VisualManager::IsPlainDisplay() { return Screen::GetDeviceCaps(BITSPIXEL) <= 8; }

bool VisualManager::IsWindowActive(HWND hwnd) const
{
    // A window that no activation call has named counts as inactive.
    const auto it = m_active.find(hwnd);
    return it != m_active.end() && it->second;
}

BOOL VisualManager::OnFrameNcActivate(HWND hwnd, BOOL active)
{
    if (!IsWindow(hwnd))
        return TRUE;
    // A disabled window is recorded as inactive even when it is being activated. The flag must be
    // stored before the message is sent, because SendMessage paints at once and the caption colour
    // depends on it. The wParam 1 asks for the whole frame.
    m_active[hwnd] = active && IsWindowEnabled(hwnd);
    SendMessage(hwnd, WM_NCPAINT, 1, 0);
    return TRUE;
}

void VisualManager::OnFrameActivateApp(HWND hwnd, BOOL active)
{
    if (!IsWindow(hwnd))
        return;
    m_active[hwnd] = active && IsWindowEnabled(hwnd);
    SendMessage(hwnd, WM_NCPAINT, 1, 0);
}

gdi::COLORREF VisualManager::GetNcCaptionTextColor(BOOL /*active*/) const { return kPlainCaptionText; }

void VisualManager::OnFillBackground(gdi::Dc* dc, const RECT& rect, HWND /*hwnd*/)
{
    if (dc)
        dc->FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
}

gdi::HBRUSH VisualManager::GetDlgBackBrush(HWND /*hwnd*/) { return nullptr; }

gdi::COLORREF VisualManager::GetDlgHeaderTextColor() const { return kPlainCaptionText; }

BOOL VisualManager::OnDrawPushButton(gdi::Dc* dc, const RECT& rect, const ButtonPaint& state, bool defaultButton,
                                     gdi::COLORREF& textColor)
{
    if (!dc)
        return FALSE;
    // The caller gets the label colour back through textColor; with a null dc it is left
    // untouched. For the face, pushed goes before hot.
    textColor = state.disabled ? 0x808080 : 0x000000;
    dc->FillSolidRect(rect, state.pushed ? 0xA0A0A0 : state.hot ? 0xE5E5E5 : 0xD4D4D4);
    gdi::HBRUSH frame = gdi::CreateSolidBrush(defaultButton ? 0x000000 : kPlainFrame);
    dc->FrameRect(rect, frame);
    gdi::DeleteObject(frame);
    return TRUE;
}

BOOL VisualManager::DrawCheckBox(gdi::Dc* dc, const RECT& rect, bool highlighted, int check, bool enabled,
                                 bool pressed)
{
    if (!dc)
        return FALSE;
    dc->FillSolidRect(rect, pressed ? 0xA0A0A0 : highlighted ? 0xE5E5E5 : 0xFFFFFF);
    gdi::HBRUSH frame = gdi::CreateSolidBrush(enabled ? kPlainFrame : 0xC0C0C0);
    dc->FrameRect(rect, frame);
    gdi::DeleteObject(frame);
    // The mark is a smaller filled square, grey for 2 and black for other non-zero values. At
    // scale 1 a 13 pixel box gets a 7 pixel mark.
    const int inset = KitScaled(3);
    if (check)
        dc->FillSolidRect(RECT{rect.left + inset, rect.top + inset, rect.right - inset, rect.bottom - inset},
                          check == 2 ? 0x808080 : 0x000000);
    return TRUE;
}

BOOL VisualManager::DrawRadioButton(gdi::Dc* dc, const RECT& rect, bool highlighted, bool checked, bool enabled,
                                    bool pressed)
{
    QPainter painter;
    if (!dc || !dc->BeginPainter(painter))
        return FALSE;
    painter.setPen(gdi::QColorFromColorRef(enabled ? kPlainFrame : 0xC0C0C0));
    painter.setBrush(gdi::QColorFromColorRef(pressed ? 0xA0A0A0 : highlighted ? 0xE5E5E5 : 0xFFFFFF));
    // A one-pixel outline reaches one pixel beyond the size given to drawEllipse, so a 13 pixel
    // rect passes 12 to stay inside.
    painter.drawEllipse(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
    if (checked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRect(rect.left + 3, rect.top + 3, rect.Width() - 7, rect.Height() - 7));
    }
    return TRUE;
}

BOOL VisualManager::OnNcPaint(HWND hwnd, const std::vector<CaptionButton>& buttons, const RECT* /*update*/)
{
    if (!IsWindow(hwnd))
        return FALSE;
    gdi::Dc* dc = GetWindowDC(hwnd);
    if (!dc)
        return FALSE;
    RECT window;
    GetWindowRect(hwnd, &window);
    const RECT whole{0, 0, window.Width(), window.Height()};
    POINT client{0, 0};
    ClientToScreen(hwnd, &client);
    RECT inner;
    GetClientRect(hwnd, &inner);
    // A window DC has its origin at the window's corner, so the client area is moved from screen
    // to window coordinates: a window at (100, 50) whose client area starts at (104, 80) gives
    // left 4, top 30.
    const RECT clientRect{client.x - window.left, client.y - window.top, client.x - window.left + inner.Width(),
                          client.y - window.top + inner.Height()};
    // This has to come before the fill of the whole window, which would otherwise paint over the
    // client area.
    dc->ExcludeClipRect(clientRect);
    const bool active = IsWindowActive(hwnd);
    dc->FillSolidRect(whole, kPlainFrame);
    const uint32_t style = uint32_t(GetWindowLong(hwnd, GWL_STYLE));
    const int frame = FrameWidthOfStyle(style);
    // The caption is what lies between the top frame and the client area. A window without one
    // gives a height of zero or less, and buttons and text are skipped.
    RECT caption{frame, frame, whole.right - frame, clientRect.top};
    if (caption.Height() > 0) {
        dc->FillSolidRect(caption, active ? kPlainCaption : kPlainCaptionInactive);
        int limit = caption.right;
        for (const CaptionButton& button : buttons) {
            // Keeps the leftmost button edge whatever the order of the buttons, so the title below
            // ends before all of them and is shortened with an ellipsis if it is too long.
            limit = std::min(limit, int(button.rect.left));
            dc->FillSolidRect(button.rect, button.pushed ? 0x505050 : button.hot ? 0x8A8A8A : kPlainFrame);
            const int image =
                CaptionCommandImage(CaptionHitCommand(button.hit, style & WS_MAXIMIZE, style & WS_MINIMIZE));
            MenuImages::Draw(dc, image, button.rect, 0);
        }
        RECT text{caption.left + 4, caption.top, limit - 1, caption.bottom};
        dc->SetBkMode(gdi::TRANSPARENT);
        dc->SetTextColor(GetNcCaptionTextColor(active));
        dc->DrawText(GetWindowText(hwnd), &text,
                     gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS);
    }
    ReleaseDC(hwnd, dc);
    return TRUE;
}

// The base draws menus in plain light colours.
void VisualManager::OnFillPopupMenuBackground(gdi::Dc* dc, const RECT& rect) { dc->FillSolidRect(rect, 0xF0F0F0); }

void VisualManager::OnDrawMenuBorder(gdi::Dc* dc, const RECT& rect)
{
    gdi::Brush frame(kPlainFrame);
    dc->FrameRect(rect, &frame);
}

void VisualManager::OnHighlightMenuItem(gdi::Dc* dc, const RECT& rect, bool disabled)
{
    // A disabled item gets only an outline, which leaves the menu background visible; an enabled
    // one is filled.
    if (disabled) {
        gdi::Brush frame(kPlainFrame);
        dc->FrameRect(rect, &frame);
        return;
    }
    dc->FillSolidRect(rect, 0xE8C89C);
}

void VisualManager::OnDrawMenuSeparator(gdi::Dc* dc, const RECT& rect)
{
    // The middle row of the rect: top 10 and bottom 17 give 13, and the line covers that single
    // row.
    const int y = (rect.top + rect.bottom) / 2;
    dc->FillSolidRect(RECT{rect.left, y, rect.right, y + 1}, 0xC0C0C0);
}

gdi::COLORREF VisualManager::GetMenuItemTextColor(bool /*highlighted*/, bool disabled) const
{
    // The base highlight is a light fill, so the same text colours serve with and without it.
    return disabled ? 0x808080 : 0x000000;
}

} // namespace ui::kit
