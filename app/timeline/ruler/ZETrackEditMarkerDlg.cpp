/*
 * Edits one bookmark record through member strings and a colour: ExchangeBookmark copies the
 * record into them and back, and DoDataExchange copies the strings to the edits and back. Typing
 * updates the strings through OnEditChange, a picked chip updates the colour through OnCtrlNotify,
 * and the record itself is written when OnOK runs. m_bWritingEdits tells the dialog's own writes
 * from the user's typing. Setup needs its order: the bookmark is loaded before the edits are
 * filled, and Layout runs before CreateChips, which uses the position Layout works out.
 */
#include "ZETrackEditMarkerDlg.h"

#include <algorithm>

#include <QPainter>

#include "ZEAppState.h"
#include "ZEAppStateWords.h"
#include "ZEBMarkList.h"
#include "ZEBookmarkData.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEFileNameChars.h"
#include "ZEMemDC.h"
#include "ZEScale.h"
#include "ZETrackDockWnd.h"
#include "ZETrackRulerWnd.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ui/Window.h"

namespace {

constexpr int kTitleText = 7654, kOKText = 6000, kCancelText = 6001, kDeleteText = 6042, kPrevText = 7080,
              kNextText = 7081, kNameText = 6165, kColorText = 6011, kTimeText = 7657, kCommentText = 7658,
              kPlaceholderText = 7659;
constexpr gdi::COLORREF kFace = 0x222222, kLabel = 0xAAAAAA, kDividerLine = 0x111111;

using zeui::S;

// A null string becomes an empty one, because a std::u16string must not be built from a null
// pointer.
std::u16string Res(int id)
{
    const CVXWString text = ZE_GetResText(id);
    return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
}

std::u16string TextOf(const CVXWString& text) { return text.GetString() ? std::u16string(text.GetString()) : u""; }

gdi::HFONT SkinFont(int plus, bool bold)
{
    const CZEUIResources* resources = CZEUIResources::Get();
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + plus, bold ? ZE_FONT_BOLD : 0);
}

// A control without a window yet is skipped, so a layout can run while the dialog is still being
// built.
void PlaceControl(ui::Wnd& control, int x, int y, int w, int h)
{
    if (control.GetSafeHwnd())
        control.SetWindowPos(nullptr, x, y, w, h, ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
}

} // namespace

const std::vector<uint32_t>& ZE_GetMarkerPalette()
{
    // COLORREF order, blue in the high byte: 0x53C872 is red 0x72, green 0xC8, blue 0x53. This
    // first colour is also the initial m_nSelectedColor.
    static const std::vector<uint32_t> palette = {0x53C872, 0x676DF2, 0xFC9A93, 0xAAAAAA, 0xB1B21F, 0xFC9D21, 0x82C23F};
    return palette;
}

CZETrackEditMarkerDlg::CZETrackEditMarkerDlg(CZETrackDockWnd* owner, ui::Wnd* parent)
    : CZEDialog(ZE_EDIT_MARKER_TEMPLATE, parent), m_btnOK(kFace, false, false), m_btnCancel(kFace, false, false),
      m_btnDelete(kFace, true, true), m_btnPrev(kFace, true, true), m_btnNext(kFace, true, true),
      m_edtName(kFace, 0), m_edtComment(kFace, 0), m_pOwner(owner),
      m_pList(owner ? owner->GetBookmarkList() : nullptr)
{
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_CLOSES;
}

CZETrackEditMarkerDlg::~CZETrackEditMarkerDlg() = default;

ui::BOOL CZETrackEditMarkerDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    ZE_SetScaledWindowSize(this, 555, 332);
    SetWindowText(Res(kTitleText).c_str());
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    // The controls are made with an empty rectangle; Layout gives them their places at the end.
    const ui::RECT none{};
    struct Label { CZEStatic* label; int id; int text; };
    for (const Label& l : {Label{&m_lblName, ID_NAME_LABEL, kNameText}, Label{&m_lblColor, ID_COLOR_LABEL, kColorText},
                           Label{&m_lblTime, ID_TIME_LABEL, kTimeText},
                           Label{&m_lblComment, ID_COMMENT_LABEL, kCommentText}}) {
        l.label->Create(Res(l.text).c_str(), child, none, this, ui::UINT(l.id));
        l.label->m_clrText = kLabel;
    }
    m_time.Create(u"", child, none, this, ID_TIME);
    m_time.m_nMode = 2;
    m_time.m_clrText = 0xFFFFFF;
    m_edtName.Create(child | ui::WS_TABSTOP | ui::kit::ES_AUTOHSCROLL, none, this, ID_NAME);
    m_edtComment.Create(child | ui::WS_TABSTOP, none, this, ID_COMMENT);
    m_edtName.SetLimitText(kFieldLimit);
    m_edtComment.SetLimitText(kFieldLimit);
    struct Button { CZERoundButton* button; int id; int text; };
    for (const Button& b : {Button{&m_btnOK, 1, kOKText}, Button{&m_btnCancel, 2, kCancelText},
                            Button{&m_btnDelete, ID_DELETE, kDeleteText}, Button{&m_btnPrev, ID_PREV, kPrevText},
                            Button{&m_btnNext, ID_NEXT, kNextText}}) {
        b.button->Create(Res(b.text).c_str(), child | ui::WS_TABSTOP, none, this, ui::UINT(b.id));
        // 1 and 2 are the standard IDOK and IDCANCEL.
        if (b.id == 1 || b.id == 2)
            b.button->SetBackImage(3332);
    }
    // Fills the strings and the colour first: UpdateData(FALSE) below sends the strings to the
    // edits, and CreateChips hands the colour to each chip.
    ExchangeBookmark(false);
    EnablePrevNext();
    UpdateData(ui::FALSE);
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
    // Comes after Layout, which sets m_nEditX and m_nChipY. Layout itself makes no chips while
    // there are none.
    CreateChips();
    return ui::TRUE;
}

void CZETrackEditMarkerDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    m_hLabelFont = SkinFont(8, false);
    m_hTextFont = SkinFont(9, true);
    for (ui::Wnd* w : std::initializer_list<ui::Wnd*>{&m_lblName, &m_lblColor, &m_lblTime, &m_lblComment, &m_edtName,
                                                      &m_edtComment})
        if (w->GetSafeHwnd())
            w->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hLabelFont), 1);
    for (ui::Wnd* w : std::initializer_list<ui::Wnd*>{&m_time, &m_btnOK, &m_btnCancel, &m_btnDelete, &m_btnPrev,
                                                      &m_btnNext})
        if (w->GetSafeHwnd())
            w->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hTextFont), 1);
    if (m_edtName.GetSafeHwnd())
        m_edtName.UpdateTextRect(S(10));
    if (m_edtComment.GetSafeHwnd())
        m_edtComment.SetTextMargins(S(10), S(10));
    // The time field's ideal size is asked for again now that it has its font, and the labels are
    // measured with the stored label font.
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
}

void CZETrackEditMarkerDlg::DoDataExchange(ui::kit::DataExchange* dx)
{
    CZEDialog::DoDataExchange(dx);
    // Writing the name makes the edit report a change; read back then, the
    // comment not yet written would replace the loaded one.
    const bool writing = m_bWritingEdits;
    m_bWritingEdits = !dx->m_bSaveAndValidate;
    if (m_edtName.GetSafeHwnd())
        ui::kit::DDX_Text(dx, ID_NAME, m_strName);
    if (m_edtComment.GetSafeHwnd())
        ui::kit::DDX_Text(dx, ID_COMMENT, m_strComment);
    // Puts back the earlier value rather than false, so an exchange made inside another guarded
    // write does not end that guard early.
    m_bWritingEdits = writing;
}

// The selected marker's record becomes the current one; with no selection the record loaded before
// stays in use. Both directions also refresh the time field and redraw the selected marker, so a
// saved colour shows on the ruler at once. False when there is no record at all, and after a load.
bool CZETrackEditMarkerDlg::ExchangeBookmark(bool save)
{
    if (m_pList && m_pList->GetSelectedIndex() != -1)
        m_pBookmark = m_pList->GetData(m_pList->GetSelectedIndex());
    if (!m_pBookmark)
        return false;
    bool changed = false;
    if (!save) {
        m_strName = TextOf(m_pBookmark->m_name);
        m_nSelectedColor = m_pBookmark->m_nColor;
        m_nPosition = m_pBookmark->m_nStart;
        m_strComment = TextOf(m_pBookmark->m_desc);
        // The placeholder is put into the edit as ordinary text. The save below compares with the
        // same resource text and stores an empty comment for it, so it does not end up in the
        // record.
        if (m_strComment.empty())
            m_strComment = Res(kPlaceholderText);
        // There are no chips during the first load; CreateChips gives them the colour then. On
        // later loads the chips exist and have their selected bit set or cleared here.
        for (const auto& chip : m_chips) {
            chip->m_nSelectedColor = m_nSelectedColor;
            chip->m_nState = chip->m_nColor == m_nSelectedColor ? (chip->m_nState | CZEColorCtrl::Selected)
                                                                : (chip->m_nState & ~uint32_t(CZEColorCtrl::Selected));
        }
    } else {
        std::u16string comment;
        if (!m_strComment.empty() && m_strComment != Res(kPlaceholderText)) {
            // Each place the edit wrapped a line becomes a line break, so the
            // comment keeps the lines the user saw.
            comment = m_edtComment.GetSafeHwnd() ? ZE_TrimBlanks(m_edtComment.GetWrappedText()) : m_strComment;
            // A wrapped line ends in CR CR LF, so "one\r\r\ntwo" becomes "one\r\ntwo". The search
            // goes on at + 2, just behind the shortened break.
            for (size_t at = comment.find(u"\r\r\n"); at != std::u16string::npos; at = comment.find(u"\r\r\n", at + 2))
                comment.replace(at, 3, u"\r\n");
        }
        // Compared before the record is overwritten, since the result decides whether OnOK marks
        // the state as modified.
        changed = TextOf(m_pBookmark->m_name) != m_strName || m_pBookmark->m_nColor != m_nSelectedColor ||
                  TextOf(m_pBookmark->m_desc) != comment;
        m_pBookmark->m_name = m_strName.c_str();
        m_pBookmark->m_nColor = m_nSelectedColor;
        m_pBookmark->m_desc = comment.c_str();
    }
    // Without a plant and its engine the time stays at zero and the field shows that.
    SZE_PLAY_TIME time{};
    CZEClipMgr* manager = m_pOwner ? m_pOwner->GetClipMgr() : nullptr;
    if (CZEClipPlant* plant = manager ? manager->GetPlant() : nullptr; plant && plant->GetEngine())
        plant->GetPlayTimeAt(plant->GetTimeline(), m_nPosition, &time);
    m_time.m_nHours = time.hours;
    m_time.m_nMinutes = time.minutes;
    m_time.m_nSeconds = time.seconds;
    m_time.m_nFrames = time.frames;
    if (m_time.GetSafeHwnd()) {
        m_time.UpdateText();
        m_time.Invalidate(ui::FALSE);
    }
    if (m_pList && m_pList->GetSelectedIndex() >= 0)
        m_pList->RedrawItem(m_pList->GetSelectedIndex());
    return changed;
}

// Neighbours are counted from the ruler's cursor, not from the selected bookmark, and strictly:
// with the cursor on frame 100, a bookmark at 100 enables neither button. Next also needs a start
// below the ruler's length, so a bookmark past the end does not enable it.
void CZETrackEditMarkerDlg::EnablePrevNext()
{
    CZETrackRulerWnd* ruler = m_pOwner ? m_pOwner->GetRuler() : nullptr;
    const int cursor = ruler ? ruler->GetCursorFrame() : 0;
    const bool prev = m_pList && m_pList->FindNeighbour(cursor, true, ruler ? ruler->GetLength() : 0) >= 0;
    const bool next = m_pList && ruler && m_pList->FindNeighbour(cursor, false, ruler->GetLength()) >= 0;
    if (m_btnPrev.GetSafeHwnd())
        m_btnPrev.EnableWindow(prev ? ui::TRUE : ui::FALSE);
    if (m_btnNext.GetSafeHwnd())
        m_btnNext.EnableWindow(next ? ui::TRUE : ui::FALSE);
}

void CZETrackEditMarkerDlg::OnOK()
{
    // The state is marked as modified when a name, colour or comment really differs; the dialog
    // ends with IDOK either way.
    if (ExchangeBookmark(true))
        if (auto* state = dynamic_cast<CZEAppState*>(ZE_GetAppStateWords()))
            state->SetModified();
    EndDialog(ui::kit::IDOK);
}

// For a picked colour lParam carries the chip itself. The colour is just kept in the dialog here;
// the record gets it on OK, so Cancel can still drop it.
ui::LRESULT CZETrackEditMarkerDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (wParam == ui::WPARAM(kZENotifyColorPicked) && lParam) {
        m_nSelectedColor = reinterpret_cast<CZEColorCtrl*>(lParam)->m_nColor;
        Invalidate(ui::FALSE);
    }
    return 1;
}

// Builds the row of chips anew from m_nEditX and m_nChipY. At scale 1 a chip is 18 wide with a gap
// of 5, so one starts every 23 pixels. m_chipRects runs in step with m_chips and serves the hit
// test of the mouse press.
void CZETrackEditMarkerDlg::CreateChips()
{
    m_chips.clear();
    m_chipRects.clear();
    const float radius = ZE_ScaleFloat(5.0f);
    int x = m_nEditX + S(1);
    for (uint32_t color : ZE_GetMarkerPalette()) {
        const gdi::RECT r{x, m_nChipY, x + S(18), m_nChipY + S(18)};
        auto chip = std::make_unique<CZEColorCtrl>(m_nSelectedColor, this);
        chip->Create(r, color, CZEColorCtrl::Single, radius);
        m_chips.push_back(std::move(chip));
        m_chipRects.push_back(r);
        x = r.right + S(5);
    }
    // 5 unscaled pixels on each side of the row; Step invalidates this larger rectangle to repaint
    // the chips.
    const int grow = 1 + 2 * 2;
    if (!m_chipRects.empty())
        m_rcChips = gdi::RECT{m_chipRects.front().left - grow, m_chipRects.front().top - grow,
                              m_chipRects.back().right + grow, m_chipRects.back().bottom + grow};
}

// The widest label sets where the edits begin, so translated texts fit. At scale 1 a widest label
// of 60 gives w = 80 and m_nEditX = 24 + 80 = 104; the edits end at 104 + 311 = 415, just before
// the divider at 416. The buttons start at 441 and end at 531, which leaves 24 of the width of
// 555.
void CZETrackEditMarkerDlg::Layout(int cx, int cy)
{
    // WM_SIZE can arrive before OnInitDialog has made the labels; there is nothing to place then.
    if (cx <= 0 || cy <= 0 || !m_lblName.GetSafeHwnd())
        return;
    const gdi::HFONT font = m_hLabelFont ? m_hLabelFont : SkinFont(8, false);
    int widest = 0;
    for (int id : {kNameText, kColorText, kTimeText, kCommentText})
        widest = std::max(widest, ZE_GetTextWidth(Res(id).c_str(), font));
    const int w = widest + S(2 * 10);
    const int x = S(24);
    m_nEditX = x + w;
    m_nChipY = S(62);
    PlaceControl(m_lblName, x, S(15), w, S(30));
    PlaceControl(m_edtName, m_nEditX, S(15), S(311), S(30));
    PlaceControl(m_lblColor, x, S(62), w, S(18));
    PlaceControl(m_lblTime, x, S(97), w, S(16));
    gdi::SIZE ideal{};
    m_time.CalcIdealSize(ideal);
    PlaceControl(m_time, m_nEditX, S(97), ideal.cx + S(10), S(16));
    PlaceControl(m_lblComment, x, S(130), w, S(16));
    PlaceControl(m_edtComment, m_nEditX, S(130), S(311), S(145));
    const int bx = S(1 + 24 + 416), bw = S(90), bh = S(30);
    PlaceControl(m_btnOK, bx, S(15), bw, bh);
    PlaceControl(m_btnCancel, bx, S(55), bw, bh);
    PlaceControl(m_btnPrev, bx, S(130), bw, bh);
    PlaceControl(m_btnNext, bx, S(170), bw, bh);
    PlaceControl(m_btnDelete, bx, S(245), bw, bh);
    // The chips have no windows that could be moved, so they are rebuilt at the new position. The
    // first set is left to OnInitDialog.
    if (!m_chips.empty())
        CreateChips();
}

void CZETrackEditMarkerDlg::Paint()
{
    ui::PAINTSTRUCT ps{};
    gdi::Dc* paintDc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (paintDc) {
        // Lives in this inner block so that it is destroyed before EndPaint, while paintDc is
        // still valid.
        CZEMemDC mem(paintDc, GetSafeHwnd());
        ui::RECT client;
        GetClientRect(&client);
        if (mem && client.right > 0 && client.bottom > 0) {
            mem->FillSolidRect(client, kFace);
            mem->FillSolidRect(ui::RECT{S(416), 0, S(416) + 1, client.bottom}, kDividerLine);
            // The picture is kept between paints and made anew when the client size changes, so it
            // has to be cleared before each drawing.
            if (m_picture.width() != client.right || m_picture.height() != client.bottom)
                m_picture = QImage(client.right, client.bottom, QImage::Format_ARGB32_Premultiplied);
            m_picture.fill(Qt::transparent);
            {
                // The inner block ends the painter before DrawImage reads the picture it draws on.
                QPainter g(&m_picture);
                g.setRenderHint(QPainter::Antialiasing);
                for (const auto& chip : m_chips)
                    chip->DrawBody(&g), chip->DrawState(&g);
            }
            mem->DrawImage(client, m_picture);
        }
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

// Reads both edits but trims just the string of the changed one. The edit keeps its blanks while
// the user types: "Intro " gives m_strName "Intro" and leaves the trailing blank in place, so a
// second word can follow. WriteBackEdits shows the trimmed text when the edit loses the focus.
void CZETrackEditMarkerDlg::OnEditChange(int id)
{
    if (m_bWritingEdits)
        return;
    UpdateData(ui::TRUE);
    std::u16string& changed = id == ID_NAME ? m_strName : m_strComment;
    changed = ZE_TrimBlanks(changed);
}

void CZETrackEditMarkerDlg::WriteBackEdits()
{
    const bool writing = m_bWritingEdits;
    // SetWindowText makes an edit report a change; with the flag set, OnEditChange leaves the
    // strings alone.
    m_bWritingEdits = true;
    // Written back only where the text differs, so a caret in an unchanged
    // edit stays where it was.
    if (m_edtName.GetSafeHwnd() && m_edtName.GetWindowText() != m_strName)
        m_edtName.SetWindowText(m_strName.c_str());
    if (m_edtComment.GetSafeHwnd() && m_edtComment.GetWindowText() != m_strComment)
        m_edtComment.SetWindowText(m_strComment.c_str());
    m_bWritingEdits = writing;
}

// The dock moves first, because ExchangeBookmark reads the list's selection and EnablePrevNext the
// ruler's cursor. The fields are loaded from the new bookmark, not saved to the old one; writing a
// record is left to OK.
void CZETrackEditMarkerDlg::Step(bool previous)
{
    if (m_pOwner)
        m_pOwner->GoToBookmark(previous);
    ExchangeBookmark(false);
    EnablePrevNext();
    InvalidateRect(&m_rcChips, ui::FALSE);
    WriteBackEdits();
}

ui::LRESULT CZETrackEditMarkerDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    // Reported as erased, since Paint fills the whole client area itself; an erase before it would
    // flicker.
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_SIZE:
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    case ui::WM_COMMAND: {
        const int id = ui::LOWORD(wParam);
        const ui::WPARAM code = ui::HIWORD(wParam);
        if (id == ID_NAME || id == ID_COMMENT) {
            if (code == ui::kit::EN_CHANGE)
                OnEditChange(id);
            else if (code == ui::kit::EN_KILLFOCUS)
                WriteBackEdits();
            return 0;
        }
        // Code 0 is a button's click.
        if (code == 0) {
            if (id == ID_DELETE) {
                // Ends the dialog without going through OnOK, so the fields are not written to the
                // record. The caller tells this IDOK from a normal one by the flag.
                m_nMarkerFlags |= ZE_MARKER_DLG_DELETE;
                EndDialog(ui::kit::IDOK);
                return 0;
            }
            if (id == ID_PREV || id == ID_NEXT) {
                Step(id == ID_PREV);
                return 0;
            }
        }
        break;
    }
    case ui::WM_LBUTTONDOWN: {
        const ui::POINT p{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
        const bool onChip = std::any_of(m_chipRects.begin(), m_chipRects.end(), [&](const gdi::RECT& r) {
            return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
        });
        // The flag remembers that the press began on a chip. A press beside the chips that is
        // released over one does not reach the chips' OnMouseUp, so it picks nothing.
        if (onChip) {
            m_nMarkerFlags |= ZE_MARKER_DLG_CHIP_PRESS;
            for (const auto& chip : m_chips)
                chip->OnMouseDown(p);
        } else {
            m_nMarkerFlags &= uint8_t(~ZE_MARKER_DLG_CHIP_PRESS);
        }
        break;
    }
    case ui::WM_MOUSEMOVE: {
        const ui::POINT p{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
        for (const auto& chip : m_chips)
            chip->OnMouseMove(p);
        break;
    }
    case ui::WM_LBUTTONUP:
        if (m_nMarkerFlags & ZE_MARKER_DLG_CHIP_PRESS) {
            const ui::POINT p{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
            // Each chip gets the release, not just the one under the pointer, as each was given
            // the press.
            for (const auto& chip : m_chips)
                chip->OnMouseUp(p);
            m_nMarkerFlags &= uint8_t(~ZE_MARKER_DLG_CHIP_PRESS);
        }
        break;
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
