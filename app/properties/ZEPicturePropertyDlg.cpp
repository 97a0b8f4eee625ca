/*
 * Runs the pane in which a picture object is edited, in two layers: a scrolling window that hosts
 * the attribute dialog, and the pane around it with title, mode buttons, OK, Cancel and Save.
 * Binding takes the unit wrapper, snapshots its values and hands it to the dialog, which then
 * writes changes straight into the unit. Ending the edit either restores that snapshot or turns it
 * into an undo step. The open flag lets an edit end once per binding, and the suspended flag
 * remembers that playback, not the user, left the edit view. Windows are created without a size
 * and placed later by the layout methods.
 */
#include "ZEPicturePropertyDlg.h"

#include <algorithm>
#include <string>

#include "VXIFObjUnit.h"
#include "ZEChildInput.h"
#include "ZEClipMgr.h"
#include "ZEEIFClipUnit.h"
#include "ZEMediaData.h"
#include "ZENotifyCodes.h"
#include "ZEPictureAttDlg.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUnitValueStep.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace picture_pane { // named: the pane files share one unity batch

constexpr gdi::COLORREF kBack = 0x222222;

std::u16string Text(int id)
{
    // The CVXWString stays in a named variable because GetString's pointer is read twice after the
    // call; a null string gives an empty text.
    const CVXWString text = ZE_GetResText(id);
    return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
}

gdi::HFONT BoldFont(int plus)
{
    // Without the resources object the base size counts as 0, so the font is then asked for with
    // plus alone.
    const CZEUIResources* resources = CZEUIResources::Get();
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + plus, ZE_FONT_BOLD);
}

} // namespace picture_pane

namespace pp = picture_pane;

// ---- The scrolling window --------------------------------------------------------

CZEPicturePropertyWnd::CZEPicturePropertyWnd(bool sticker) : m_bSticker(sticker) {}

CZEPicturePropertyWnd::~CZEPicturePropertyWnd()
{
    // The dialog's window is destroyed while its C++ object still exists; only then is the object
    // released.
    if (m_pAtt && m_pAtt->GetSafeHwnd())
        m_pAtt->DestroyWindow();
    m_pAtt.reset();
}

void CZEPicturePropertyWnd::Relayout(bool force)
{
    if (!GetSafeHwnd())
        return;
    ui::RECT client;
    GetClientRect(&client);
    Layout(client.right, client.bottom, force);
}

void CZEPicturePropertyWnd::LayoutContent(int width, int height)
{
    (void)width, (void)height;
    Relayout(true);
}

void CZEPicturePropertyWnd::OnFrameReport(int type)
{
    if (!m_pAtt)
        return;
    // Types other than 1 and 2 are ignored.
    if (type == 1)
        m_pAtt->ForgetFrame();
    else if (type == 2)
        m_pAtt->OnFrameChanged();
}

void CZEPicturePropertyWnd::OnChildReport(int code)
{
    if (code == 3)
        Relayout(true);
}

void CZEPicturePropertyWnd::Layout(int cx, int cy, bool force)
{
    // Nothing is recorded before this check, so a size refused here does not count as the last one
    // laid out.
    if (!m_pAtt || !m_pAtt->GetSafeHwnd() || cx <= 0 || cy <= 0)
        return;
    // An unchanged size is skipped unless forced; force is needed when the content height may have
    // changed while the window's size did not.
    if (!force && cx == m_nLastWidth && cy == m_nLastHeight)
        return;
    m_nLastWidth = cx;
    m_nLastHeight = cy;
    // The strip on the right stays free for the bar.
    int w = cx - ZE_ScaleInt(24);
    // A visible bar has already narrowed cx, so its width is added back and the dialog keeps one
    // width with or without it. At 100 % and a bar of 17: cx 400 gives 376, and with the bar cx
    // 383 gives 359 + 17 = 376 again.
    if (GetStyle() & ui::WS_VSCROLL)
        w += ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
    w = std::max(w, 1);
    m_pAtt->LayoutControls(w);
    const int H = m_pAtt->GetContentHeight();
    // The old scroll position is kept as far as the new size allows. With H 236, cy 200 and
    // position 50, top starts at -50; 236 - 50 leaves a gap below, so top becomes 200 - 236 = -36.
    // With cy 300 it would become 64, and the cap at 0 keeps the dialog at the top edge.
    int top = -m_scroll.m_ptPos.y;
    if (H + top < cy)
        top = cy - H;
    top = std::min(top, 0);
    const ui::RECT page{0, 0, w, cy};
    const ui::RECT content{0, 0, w, std::max(H, 0)};
    const ui::POINT position{0, -top};
    m_scroll.SetScrollSizes(&page, &content, &position);
    // Redrawing is off during the move, so that the dialog and its children appear once, through
    // the RedrawWindow below.
    m_pAtt->SendMessage(ui::WM_SETREDRAW, ui::FALSE);
    // At least cy high, so a dialog with short content still covers the window down to its bottom.
    m_pAtt->MoveWindow(0, top, w, std::max(cy, H), ui::FALSE);
    m_pAtt->SendMessage(ui::WM_SETREDRAW, ui::TRUE);
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ALLCHILDREN | ui::RDW_ERASE);
}

void CZEPicturePropertyWnd::Paint()
{
    ui::PAINTSTRUCT ps;
    if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps)) {
        ui::RECT client;
        GetClientRect(&client);
        // The dialog's area is cut out of the clip region, so the fill below does not paint over
        // it and make it flicker.
        if (m_pAtt && m_pAtt->GetSafeHwnd() && m_pAtt->IsWindowVisible())
            ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, m_pAtt->GetSafeHwnd());
        dc->FillSolidRect(client, pp::kBack);
        dc->SelectClipRgn(nullptr);
    }
    // Called even when BeginPaint gave no dc.
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEPicturePropertyWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        if (CZEScrollWnd::WindowProc(message, wParam, lParam) == -1)
            return -1;
        // The dialog comes into being only here, so GetAttDlg returns null until the window is
        // created.
        if (m_bSticker)
            m_pAtt = std::make_unique<CZEStickerAttDlg>(this);
        else
            m_pAtt = std::make_unique<CZEMTImgAttDlg>(this);
        // The template numbers must match those the two dialog classes pass to their base
        // constructor.
        if (!m_pAtt->Create(m_bSticker ? 336 : 359, this))
            return -1;
        m_pAtt->ShowWindow(ui::SW_SHOW);
        return 0;
    }
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEScrollWnd::WindowProc(message, wParam, lParam);
        // A zero width or height, as in a minimised window, leaves the layout alone.
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            Layout(int(ui::LOWORD(lParam)), int(ui::HIWORD(lParam)), false);
        return result;
    }
    // Erasing is declared done because Paint fills the background itself.
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    case ui::ZE_CTRL_NOTIFY: OnChildReport(int(wParam)); return 1;
    default: break;
    }
    return CZEScrollWnd::WindowProc(message, wParam, lParam);
}

// ---- The pane --------------------------------------------------------------------

CZEPicturePropertyDlg::CZEPicturePropertyDlg(ui::UINT templateId, int nameText, int titleText, bool sticker)
    : CZEObjectPaneDlg(templateId, nameText, 49), m_nTitleText(titleText), m_bSticker(sticker),
      m_ok(pp::kBack, false, false), m_cancel(pp::kBack, false, false), m_save(pp::kBack, false, false)
{
}

CZEPicturePropertyDlg::~CZEPicturePropertyDlg()
{
    // The attribute dialog keeps a plain pointer to the unit wrapper. m_pUnit is declared after
    // m_pHost and would be destroyed before it, so the host goes here, while the unit still
    // exists.
    if (m_pHost && m_pHost->GetSafeHwnd())
        m_pHost->DestroyWindow();
    m_pHost.reset();
}

CZEPictureAttDlg* CZEPicturePropertyDlg::GetAttDlg() const { return m_pHost ? m_pHost->GetAttDlg() : nullptr; }

int CZEPicturePropertyDlg::OnCreate()
{
    m_pHost = m_bSticker ? std::unique_ptr<CZEPicturePropertyWnd>(std::make_unique<CZEStickerPropertyWnd>())
                         : std::unique_ptr<CZEPicturePropertyWnd>(std::make_unique<CZEMTImgPropertyWnd>());
    if (!m_pHost->Create(ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, ID_HOST))
        return -1;
    return 0;
}

ui::BOOL CZEPicturePropertyDlg::OnInitDialog()
{
    // The base pane's own title and Done are not made.
    CZEDialog::OnInitDialog();
    InitControls();
    Layout();
    return ui::FALSE;
}

void CZEPicturePropertyDlg::InitControls()
{
    const ui::RECT none{};
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    m_title.Create(pp::Text(m_nTitleText).c_str(), child | ui::SS_CENTERIMAGE, none, this, ID_TITLE);
    m_title.m_clrBack = pp::kBack;
    m_title.m_clrText = 0xAAAAAA;
    m_title.SendMessage(ui::WM_SETFONT, ui::WPARAM(pp::BoldFont(10)), 0);
    const struct {
        CZEImageButton* button;
        int id, normal, selected, hot, pressed, tooltip;
    } modes[] = {{&m_animatedView, ID_ANIMATED_VIEW, 2141, 2142, 2143, 2144, 6781},
                 {&m_editView, ID_EDIT_VIEW, 2136, 2137, 2138, 2139, 6782}};
    for (const auto& m : modes) {
        m.button->Create(u"", child, none, this, ui::UINT(m.id));
        m.button->SetImages(m.normal, m.selected, 0, m.hot, m.pressed);
        m.button->SetFaceColors(pp::kBack, pp::kBack, pp::kBack, pp::kBack, false);
        m.button->SetTooltipText(pp::Text(m.tooltip));
    }
    const struct {
        CZERoundButton* button;
        int id, text;
    } rounds[] = {{&m_ok, ID_OK, 6000}, {&m_cancel, ID_CANCEL, 6001}, {&m_save, ID_SAVE, 7496}};
    for (const auto& r : rounds) {
        // An image pane never creates Save, so code that uses m_save has to check its window
        // first.
        if (r.button == &m_save && !m_bSticker)
            continue;
        r.button->Create(pp::Text(r.text).c_str(), child | ui::WS_TABSTOP, none, this, ui::UINT(r.id));
        r.button->SendMessage(ui::WM_SETFONT, ui::WPARAM(pp::BoldFont(9)), 0);
    }
    m_ok.SetBackImage(3332);
    m_cancel.SetBackImage(3332);
    // The buttons exist only now, so the mode held in m_nEditMode is shown on them here.
    ShowEditMode();
}

void CZEPicturePropertyDlg::ShowEditMode()
{
    if (m_editView.GetSafeHwnd())
        m_editView.SetSelect(m_nEditMode == MODE_EDIT, true);
    if (m_animatedView.GetSafeHwnd())
        m_animatedView.SetSelect(m_nEditMode == MODE_ANIMATED, true);
}

// ---- Binding ---------------------------------------------------------------------

int CZEPicturePropertyDlg::LoadUnit(CVXIFObject* clip, CZEMediaData* media, CZEItemData* object)
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    // The new wrapper passes to BindUnit, which deletes it on failure; nothing is left to free
    // here.
    CZEEIFClipUnit* unit = clip && manager ? ZE_NewClipUnitOf(manager->Engine(), clip) : nullptr;
    return unit ? BindUnit(unit, media, object) : 0;
}

int CZEPicturePropertyDlg::BindUnit(CZEEIFClipUnit* unit, CZEMediaData* media, CZEItemData* object)
{
    // Owned from the first line, so each early return deletes the unit.
    std::unique_ptr<CZEEIFClipUnit> taken(unit);
    CZEPictureAttDlg* att = GetAttDlg();
    if (!unit || !att)
        return 0;
    // The snapshot before the dialog puts the unit in the edit view.
    m_snapshot.RemoveAll();
    unit->SnapshotValues(&m_snapshot);
    m_nEditMode = MODE_EDIT;
    m_bSuspended = false;
    if (!att->BindUnit(unit))
        return 0;
    // The assignment deletes the previously bound wrapper. It comes after the dialog has accepted
    // the new unit, so that the dialog is not left pointing at a deleted one.
    m_pUnit = std::move(taken);
    m_pMedia = media;
    m_pObject = object;
    m_bOpen = true;
    // Forced, because the window's size is usually the same as for the last object.
    m_pHost->Relayout(true);
    ShowEditMode();
    return 1;
}

// ---- Modes -----------------------------------------------------------------------

void CZEPicturePropertyDlg::SetEditMode(int mode, int refresh)
{
    // Any value other than MODE_EDIT counts as animated.
    mode = mode == MODE_EDIT ? MODE_EDIT : MODE_ANIMATED;
    if (mode == m_nEditMode)
        return;
    // The mode and its buttons change even when no unit is bound; only the engine part below needs
    // one.
    m_nEditMode = mode;
    ShowEditMode();
    CZEPictureAttDlg* att = GetAttDlg();
    if (att)
        att->NotifyFrameChange(mode == MODE_EDIT ? 3 : 4);
    CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr;
    if (!engine || !att)
        return;
    const int32_t value = mode;
    // The value id depends on the kind: 112 for a layered image, 513 for a sticker.
    engine->SetValue(att->GetIds().editMode, &value, 0);
    if (refresh)
        engine->Refresh(1);
    else
        engine->UpdateData();
}

void CZEPicturePropertyDlg::OnPlayStateChanged(bool playing)
{
    if (!m_bOpen)
        return;
    if (playing) {
        // Only an edit view that playback itself closes is marked for return. If the user had
        // chosen the animated view before playing, the flag stays false and stopping changes
        // nothing.
        if (m_nEditMode == MODE_EDIT) {
            m_bSuspended = true;
            SetEditMode(MODE_ANIMATED, 0);
        }
    } else if (m_bSuspended) {
        m_bSuspended = false;
        SetEditMode(MODE_EDIT, 0);
    }
}

void CZEPicturePropertyDlg::OnFrameChange(int code)
{
    if (m_pHost && m_bOpen)
        m_pHost->OnFrameReport(code);
}

// ---- The end ---------------------------------------------------------------------

void CZEPicturePropertyDlg::EndEdit(int cancel)
{
    // The base's part runs on every call, even when no edit is open.
    CZEPropertyPaneDlg::EndEdit(cancel);
    CZEPictureAttDlg* att = GetAttDlg();
    CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr;
    if (!m_bOpen || !engine || !att)
        return;
    // Cleared before the work, so a second call, or a frame report arriving meanwhile, finds no
    // open edit.
    m_bOpen = false;
    m_bSuspended = false;
    const int32_t animated = MODE_ANIMATED;
    engine->SetValue(att->GetIds().editMode, &animated, 0);
    if (cancel) {
        m_pUnit->ApplyValues(&m_snapshot);
        // Written again because the snapshot may bring back another mode; the unit ends animated
        // whatever it held.
        engine->SetValue(att->GetIds().editMode, &animated, 0);
        engine->Refresh(1);
        m_snapshot.RemoveAll();
        return;
    }
    engine->UpdateData();
    // The step needs the snapshot as the old state and the unit as the new one, so it is pushed
    // after UpdateData and before the snapshot is emptied. Without media there is no undo step.
    if (m_pMedia)
        ZE_PushUnitValueStep(m_pUnit.get(), m_pMedia, &m_snapshot);
    m_snapshot.RemoveAll();
    engine->Refresh(1);
    if (ui::Wnd* parent = GetParent())
        parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_CONTENT_CHANGED, 0);
}

void CZEPicturePropertyDlg::Finish(int cancel)
{
    EndEdit(cancel);
    NotifyParent(cancel);
}

// ---- Layout and commands ---------------------------------------------------------

void CZEPicturePropertyDlg::Layout(int cx, int cy)
{
    if (!m_title.GetSafeHwnd() || cx <= 0 || cy <= 0)
        return;
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    m_title.MoveWindow(S(24), S(22), std::max(0, cx - S(24)), S(17), ui::TRUE);
    m_animatedView.MoveWindow(S(24), cy - S(49), S(20), S(20), ui::TRUE);
    m_editView.MoveWindow(S(60), cy - S(49), S(20), S(20), ui::TRUE);
    // Save is as wide as its words need ("Save to My Items" is cut at 90),
    // never reaching OK.
    if (m_save.GetSafeHwnd()) {
        const int text = 7496;
        const int wide = ZE_GetMaxTextWidthById(&text, 1, pp::BoldFont(9)) + S(20);
        // The inner maximum keeps the upper bound at or above the lower, as std::clamp requires.
        // At 100 % and cx 500 the limit is 500 - 328 = 172, so a text of 110 gives 130; at cx 400
        // it would be 72 and is raised to 90.
        m_save.MoveWindow(S(104), cy - S(54), std::clamp(wide, S(90), std::max(S(90), cx - S(214) - S(10) - S(104))),
                          S(30), ui::TRUE);
    }
    m_cancel.MoveWindow(cx - S(114), cy - S(54), S(90), S(30), ui::TRUE);
    m_ok.MoveWindow(cx - S(214), cy - S(54), S(90), S(30), ui::TRUE);
    // At 100 % and cy 600 the window runs from 66 to 519, above the buttons at 546.
    if (m_pHost && m_pHost->GetSafeHwnd())
        m_pHost->MoveWindow(S(24), S(66), std::max(1, cx - S(24)), std::max(1, cy - S(147)), ui::TRUE);
}

bool CZEPicturePropertyDlg::OnCommand(ui::UINT id, ui::UINT code)
{
    if (code != ui::BN_CLICKED)
        return false;
    switch (id) {
    case ID_ANIMATED_VIEW: SetEditMode(MODE_ANIMATED, 1); return true;
    case ID_EDIT_VIEW: SetEditMode(MODE_EDIT, 1); return true;
    case ID_OK: Finish(0); return true;
    case ID_CANCEL: Finish(1); return true;
    case ID_SAVE:
        // Save leaves the edit open and sends the bound item, not a copy. SendMessage returns only
        // after the parent has handled it, and the click counts as handled even when nothing is
        // sent.
        if (ui::Wnd* parent = GetParent(); parent && m_pObject && m_bSticker)
            parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_SAVE_OBJECT, reinterpret_cast<ui::LPARAM>(m_pObject));
        return true;
    default: return false;
    }
}
