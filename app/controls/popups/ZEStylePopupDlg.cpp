/*
 * Builds the content of the text-style pop-up and carries its clicks to the owner. The style table
 * is turned into records once, and the built-in tiles point straight into that shared list; the
 * user's tiles point into the list held by CZEUIResources and have to be rebound after each change
 * to it. Paint draws the tiles and WindowProc hands them the mouse, using m_rects to decide
 * whether a press counts. A tile reports back through OnCtrlNotify, which posts a copy of its
 * style to the owner or removes a saved one.
 */
#include "ZEStylePopupDlg.h"

#include <algorithm>
#include <cstdlib>

#include "ZEChildInput.h"
#include "ZENotify.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEXLayWnd.h"
#include "gdi/Dc.h"
#include "ui/Input.h"
#include "ui/Window.h"

// The twenty built-in styles. 1-15: the UI face, bold; 16-20 name a face.
const SZE_BUILTIN_TEXT_STYLE ZE_BUILTIN_TEXT_STYLES[ZE_BUILTIN_TEXT_STYLE_COUNT] = {
    {nullptr, 2, 1, 0xF70000, 0x000000, true, 0xFFFFFF, 255, 0.15f, false, 0, 255, 0, 0},
    {nullptr, 1, 0, 0xFFA235, 0, true, 0x000000, 255, 0.15f, false, 0, 255, 0, 0},
    {nullptr, 1, 0, 0xE1FF7E, 0, true, 0x000000, 255, 0.15f, false, 0, 255, 0, 0},
    {nullptr, 1, 0, 0x97FCFB, 0, true, 0x000000, 255, 0.15f, false, 0, 255, 0, 0},
    {nullptr, 1, 0, 0xFD43E9, 0, true, 0x000000, 255, 0.15f, false, 0, 255, 0, 0},
    {nullptr, 1, 0, 0x000000, 0, true, 0xFFE400, 255, 0.3f, false, 0, 255, 0, 0},
    {nullptr, 1, 0, 0xFF2544, 0, true, 0xFFF584, 255, 0.3f, false, 0, 255, 0, 0},
    {nullptr, 1, 0, 0x055B11, 0, true, 0x54FF00, 255, 0.3f, false, 0, 255, 0, 0},
    {nullptr, 1, 0, 0x006CFF, 0, true, 0x00FFEA, 255, 0.3f, false, 0, 255, 0, 0},
    {nullptr, 1, 0, 0x4400C1, 0, true, 0xB690FD, 255, 0.3f, false, 0, 255, 0, 0},
    {nullptr, 1, 0, 0x0381A9, 0, true, 0xFFFFFF, 255, 0.3f, false, 0, 255, 0, 0},
    {nullptr, 2, 1, 0xFFFB00, 0xFF7802, true, 0x410E0E, 255, 0.3f, false, 0, 255, 0, 0},
    {nullptr, 2, 1, 0x8AFC6E, 0x0FA136, true, 0x000000, 255, 0.3f, false, 0, 255, 0, 0},
    {nullptr, 2, 1, 0xFFFFFF, 0x3791CF, true, 0x220427, 255, 0.3f, false, 0, 255, 0, 0},
    {nullptr, 2, 1, 0xFEC4FF, 0xFF0EFF, true, 0x410E0E, 255, 0.3f, false, 0, 255, 0, 0},
    {u"THE명품고딕M", 1, 0, 0xFFFFFF, 0, false, 0, 255, 0, true, 0x000000, 200, 0.17f, 9},
    {u"THE겨울조각", 1, 0, 0xFFFFFF, 0, true, 0x000000, 153, 0.39f, false, 0, 255, 0, 0},
    {u"궁서", 1, 0, 0x000000, 0, true, 0xFD0D1B, 255, 0.48f, true, 0x1A0000, 255, 0.35f, 9},
    {u"Od딸기샤벳", 2, 2, 0xFFEDBC, 0xED4264, false, 0, 255, 0, true, 0xFFF2F2, 255, 0.4f, 5},
    {u"Od고방유리명조", 2, 2, 0xFFEB3B, 0x0EED25, false, 0, 255, 0, true, 0x023806, 255, 0.4f, 6},
};

const std::vector<CZEStyleData>& ZE_GetBuiltInTextStyles()
{
    // Being a function-local static, the list is filled on the first call and not changed
    // afterwards, so the tiles may keep plain pointers to its elements.
    static const std::vector<CZEStyleData> styles = [] {
        std::vector<CZEStyleData> list;
        list.reserve(ZE_BUILTIN_TEXT_STYLE_COUNT);
        CZEStyleData work; // one working record, as the list was always built
        for (const SZE_BUILTIN_TEXT_STYLE& s : ZE_BUILTIN_TEXT_STYLES) {
            work.m_font.m_nSize = 100;
            work.m_font.m_nStyle = s.face ? 0 : 2;
            work.m_font.m_strFace = CVXWString(s.face ? s.face : u"");
            CZEGCBrushData& fill = work.m_fillBrush;
            fill.m_nFlags |= 1;
            fill.m_nBrushType = s.fillKind;
            // The brush type decides which colours count. A solid style leaves the gradient
            // colours of an earlier one in the record, and its zero fill2 is not read.
            if (s.fillKind == ZE_GC_BRUSH_GRADIENT) {
                fill.m_nGradientMode = s.gradientKind;
                // ZE_StyleColor swaps red and blue and adds the alpha: the first style's 0xF70000
                // is stored as 0xFF0000F7.
                fill.m_nGradientColor1 = ZE_StyleColor(s.fill1);
                fill.m_nGradientColor2 = ZE_StyleColor(s.fill2);
            } else {
                fill.m_nSolidColor = ZE_StyleColor(s.fill1);
            }
            // A part left off keeps its last values.
            if (s.border) {
                work.m_border.m_nFlags |= 1;
                work.m_border.m_fWidth = s.borderWidth;
                work.m_border.m_nColor = ZE_StyleColor(s.borderColor, s.borderAlpha);
            } else {
                // Only bit 0 is cleared. The sixteenth style, for instance, has no border but its
                // record still carries the fifteenth's width 0.3 and colour 0x410E0E, so readers
                // must test the flag before the values.
                work.m_border.m_nFlags &= ~1;
            }
            if (s.shadow) {
                work.m_shadow.m_nFlags |= 1;
                work.m_shadow.m_fValueA = s.shadowSize;
                work.m_shadow.m_nValueB = s.shadowKind;
                work.m_shadow.m_nColor = ZE_StyleColor(s.shadowColor, s.shadowAlpha);
            } else {
                work.m_shadow.m_nFlags &= ~1;
            }
            // The push copies the working record, so the changes made for the next style do not
            // reach the ones already listed.
            list.push_back(work);
        }
        return list;
    }();
    return styles;
}

// The two parts are released differently: the style came from new in OnCtrlNotify and needs
// delete, while the record goes to free, just as on that method's failure path. A null lParam is
// ignored.
void ZE_FreeStyleChoice(ui::WPARAM /*wParam*/, ui::LPARAM lParam)
{
    auto* record = reinterpret_cast<ui::SZE_NOTIFY_DATA*>(lParam);
    if (!record)
        return;
    delete static_cast<CZEStyleData*>(record->value);
    std::free(record);
}

namespace {

// Shared by the dialog's fill, the heading and the Save button, so that the controls show no edge
// against the background.
constexpr gdi::COLORREF kPopupBack = 0x353535;

// Without the resources the base size counts as 0 and the font is made at size 9.
gdi::HFONT PopupFont()
{
    const CZEUIResources* resources = CZEUIResources::Get();
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 9, ZE_FONT_BOLD);
}

} // namespace

// The pop-up is the dialog's parent, while owner is the window that receives the choices; both are
// kept as plain pointers and are not owned here.
CZEStylePopupDlg::CZEStylePopupDlg(CZERoundRectWnd* popup, ui::Wnd* owner)
    : CZEDialog(ZE_STYLE_POPUP_TEMPLATE, popup), m_pPopup(popup), m_pOwner(owner), m_save(kPopupBack, false, false)
{
    m_nFlags |= ZE_DLG_KEEP_FONTS;
}

CZEStylePopupDlg::~CZEStylePopupDlg() = default;

// Gives null for a null owner or one that does not offer the interface, so every caller tests the
// result. Previews are then rendered with a null engine, and choices and saves are dropped.
CZETextStyleOwner* CZEStylePopupDlg::TextOwner() const { return dynamic_cast<CZETextStyleOwner*>(m_pOwner); }

// Answers null outside the list, which includes any index before OnInitDialog has made the tiles.
// The tile stays owned by the dialog.
CZEStyleCtrl* CZEStylePopupDlg::GetBuiltInTile(int index) const
{
    return index >= 0 && index < int(m_tiles.size()) ? m_tiles[size_t(index)].get() : nullptr;
}

ui::BOOL CZEStylePopupDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    const std::vector<CZEStyleData>& styles = ZE_GetBuiltInTextStyles();
    CZETextStyleOwner* owner = TextOwner();
    CVXInterface* engine = owner ? owner->GetStyleEngine() : nullptr;
    // At 100 % the gap is 5 and a tile 41 wide, so the columns start at 5, 51, 97, 143 and 189.
    const int s = ZE_ScaleInt(5), size = ZE_ScaleInt(41);
    int x = s, y = s, rowBottom = 0;
    for (size_t i = 0; i < styles.size(); ++i) {
        // Each fifth tile opens a row one gap below the last one. At 100 % the rows start at 5,
        // 51, 97 and 153: the fourth gets two extra gaps, which sets the styles with named faces
        // apart, and it ends at 194, above the line that Paint draws at 205.
        if (i % 5 == 0) {
            x = s;
            y = i == 0 ? s : rowBottom + s;
            if (i == 15)
                y += 2 * s;
        }
        auto tile = std::make_unique<CZEStyleCtrl>(this);
        tile->SetRect(gdi::RECT{x, y, x + size, y + size}, false);
        tile->m_pStyle = &styles[i];
        tile->m_nIndex = int(i);
        tile->RenderPreview(engine);
        // WM_LBUTTONDOWN tests a press against this list, so a tile missing from it would not take
        // a press on its own area. The user strip gets the same list by pointer below.
        m_rects.push_back(tile->m_rect);
        m_tiles.push_back(std::move(tile));
        rowBottom = y + size;
        x += size + ZE_ScaleInt(5);
    }
    m_pUser = std::make_unique<CZEUserStyleCtrl>(this);
    m_pUser->BuildSwatches(gdi::RECT{s, ZE_ScaleInt(240), s + size, ZE_ScaleInt(240) + size}, &m_rects, engine);
    // The heading and Save are created with an empty rectangle; the Layout call at the end gives
    // them their place.
    const ui::RECT none{};
    m_heading.Create(ZE_GetResText(7485).GetString(), ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_CENTERIMAGE, none, this,
                     ZE_STYLE_POPUP_HEADING_ID);
    m_heading.m_clrText = 0xAAAAAA;
    m_heading.m_clrBack = kPopupBack;
    m_heading.SendMessage(ui::WM_SETFONT, ui::WPARAM(PopupFont()), 0);
    m_save.Create(ZE_GetResText(7486).GetString(), ui::WS_CHILD | ui::WS_VISIBLE, none, this, ZE_STYLE_POPUP_SAVE_ID);
    m_save.m_clrNormalFace = kPopupBack;
    m_save.SendMessage(ui::WM_SETFONT, ui::WPARAM(PopupFont()), 0);
    ui::RECT client;
    GetClientRect(&client);
    // Called directly because Layout ignores any WM_SIZE that comes before Save has a window.
    Layout(client.right, client.bottom);
    return ui::FALSE;
}

// The heading hangs from the top and Save from the bottom: at 100 % and a height of 400, Save
// starts at 400 - 6 - 20 = 374. Save is created last, so its handle also tells that the heading's
// turn has passed.
void CZEStylePopupDlg::Layout(int cx, int cy)
{
    if (cx <= 0 || cy <= 0 || !m_save.GetSafeHwnd())
        return;
    m_heading.MoveWindow(0, ZE_ScaleInt(215), cx, ZE_ScaleInt(20), ui::TRUE);
    m_save.MoveWindow(0, cy - ZE_ScaleInt(6) - ZE_ScaleInt(20), cx, ZE_ScaleInt(20), ui::TRUE);
}

// The user's tiles hold bare pointers into the saved list, so this must follow each insertion or
// removal before a tile is drawn or clicked again. With three saved styles, tiles 0 to 2 take the
// records in order and the others become empty.
void CZEStylePopupDlg::RebindUserStyles()
{
    CZETextStyleOwner* owner = TextOwner();
    CVXInterface* engine = owner ? owner->GetStyleEngine() : nullptr;
    CZEUIResources* resources = CZEUIResources::Get();
    if (!m_pUser || !resources)
        return;
    auto& styles = resources->GetTextStyles();
    for (size_t i = 0; i < m_pUser->m_swatches.size(); ++i) {
        CZEStyleCtrl& tile = *m_pUser->m_swatches[i];
        // The old picture shows the style bound before; an emptied tile would otherwise keep it.
        tile.m_pPreview.reset();
        tile.m_pStyle = i < styles.size() ? styles[i].get() : nullptr;
        // An empty tile gets -1, which fails the range test when a delete is asked for, and its
        // null style keeps it from being chosen.
        tile.m_nIndex = tile.m_pStyle ? int(i) : -1;
        tile.m_nState = 0;
        if (tile.m_pStyle)
            tile.RenderPreview(engine);
    }
    Invalidate(ui::FALSE);
}

// Does nothing unless the owner has a title bound, as there would be no look to read.
void CZEStylePopupDlg::SaveCurrentLook()
{
    CZETextStyleOwner* owner = TextOwner();
    CZEUIResources* resources = CZEUIResources::Get();
    if (!owner || !owner->HasTextObject() || !resources)
        return;
    auto look = std::make_unique<CZEStyleData>();
    owner->GetCurrentLook(*look);
    auto& styles = resources->GetTextStyles();
    // The newest style goes to the front, so the resize below cuts off the oldest: saving with ten
    // in the list makes eleven, and the last one is destroyed.
    styles.insert(styles.begin(), std::move(look));
    if (styles.size() > size_t(ZE_USER_TEXT_STYLE_MAX))
        styles.resize(ZE_USER_TEXT_STYLE_MAX);
    RebindUserStyles();
}

ui::LRESULT CZEStylePopupDlg::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    // The cast comes before the code is known, so tile may be read only under the two codes below;
    // other notifications can carry something else in lParam.
    auto* tile = reinterpret_cast<CZEStyleCtrl*>(lParam);
    if (code == ZE_NOTIFY_SELECTED && tile && tile->m_pStyle) {
        CZETextStyleOwner* owner = TextOwner();
        if (!owner || !owner->HasTextObject() || !m_pOwner->GetSafeHwnd())
            return 1;
        // The choice carries its own copy: the list may change before it is read.
        auto* copy = new CZEStyleData(*tile->m_pStyle);
        ui::SZE_NOTIFY_DATA* record = ZE_NewNotifyData(ZE_NOTIFY_KIND_VALUE, 0, copy, m_pPopup);
        // Once posted, the copy and its record are no longer this method's to free. If the record
        // cannot be made or the post fails, both are released here; free accepts a null record.
        if (!record || !ui::PostMessage(m_pOwner->GetSafeHwnd(), ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                                        reinterpret_cast<ui::LPARAM>(record), &ZE_FreeStyleChoice)) {
            delete copy;
            std::free(record);
        }
        return 1;
    }
    if (code == ZE_NOTIFY_ROW_DELETE && tile) {
        CZEUIResources* resources = CZEUIResources::Get();
        // Erasing entry 2 moves entry 3 to its place, so the stored indexes are out of date until
        // RebindUserStyles renumbers them.
        const int index = tile->m_nIndex;
        if (resources && index >= 0 && index < int(resources->GetTextStyles().size()))
            resources->GetTextStyles().erase(resources->GetTextStyles().begin() + index);
        RebindUserStyles();
        return 1;
    }
    return CZEDialog::OnCtrlNotify(code, lParam);
}

void CZEStylePopupDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps)) {
        ui::RECT client;
        GetClientRect(&client);
        // Comes before the fill, which would otherwise paint over the heading and the Save button.
        ZE_ExcludeChildrenFromClip(GetSafeHwnd(), dc);
        dc->FillSolidRect(client, kPopupBack);
        for (auto& tile : m_tiles)
            tile->Draw(dc);
        if (!m_tiles.empty()) {
            // The line's thickness is the scale rounded to the nearest whole number, but at least
            // 1: 1 at 100 %, 2 at 150 %.
            const int top = ZE_ScaleInt(205), line = std::max(1, int(ZE_GetScaleFactor() + 0.5));
            dc->FillSolidRect(ui::RECT{0, top, client.right, top + line}, 0x444444);
        }
        if (m_pUser)
            m_pUser->DrawAll(dc);
        dc->SelectClipRgn(nullptr);
    }
    // Stands outside the test because each BeginPaint needs its EndPaint, even when no drawing
    // context came back.
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEStylePopupDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // Meaningful in the mouse cases only. The coordinates are signed, since a captured mouse can
    // be left of or above the window.
    const ui::POINT point{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
    switch (message) {
    // Paint fills the whole background itself, so erasing first would only add flicker.
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        return result;
    }
    case ui::WM_LBUTTONDOWN: {
        // Right and bottom edges are outside: a tile from 5 to 46 takes x = 45 but not 46.
        m_bPressedInside = std::any_of(m_rects.begin(), m_rects.end(), [&](const gdi::RECT& r) {
            return point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
        });
        if (m_bPressedInside) {
            for (auto& tile : m_tiles)
                tile->OnMouseDown(point);
            if (m_pUser)
                m_pUser->OnMouseDown(point);
        }
        // Taken for a press anywhere in the dialog, so that the release arrives here even when the
        // pointer has left the window.
        SetCapture();
        break;
    }
    case ui::WM_MOUSEMOVE:
        for (auto& tile : m_tiles)
            tile->OnMouseMove(point);
        if (m_pUser)
            m_pUser->OnMouseMove(point);
        break;
    case ui::WM_LBUTTONUP:
        // The flag is read and cleared in one step, before any tile acts on the release. A release
        // whose press began outside the swatches reaches no tile.
        if (std::exchange(m_bPressedInside, false)) {
            for (auto& tile : m_tiles)
                tile->OnMouseUp(point);
            if (m_pUser)
                m_pUser->OnMouseUp(point);
        }
        // The capture may have passed to another window meanwhile, and that one must not lose it.
        if (ui::GetCapture() == GetSafeHwnd())
            ui::ReleaseCapture();
        break;
    case ui::WM_COMMAND:
        if (ui::LOWORD(wParam) == ZE_STYLE_POPUP_SAVE_ID && ui::HIWORD(wParam) == ui::BN_CLICKED &&
            !ZE_IsSwallowedClick(wParam, lParam)) {
            SaveCurrentLook();
            return 0;
        }
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
