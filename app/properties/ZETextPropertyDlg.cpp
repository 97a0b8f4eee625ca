/*
 * Runs one editing session on a title. Binding a unit records its values, switches the engine to
 * the edit view, lays a move and rotate frame over the player and puts the caret in the hosted
 * page's text box. While the session is open, a dragged frame is written to the unit and shown on
 * the page, and a layout change is read from the engine back into the frame. EndEdit closes the
 * session once: it either restores what was recorded or renames the item and pushes an undo step.
 */
#include "ZETextPropertyDlg.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "VXIFObjUnit.h"
#include "ZEChildInput.h"
#include "ZEClipMgr.h"
#include "ZEEIFGPUnit.h"
#include "ZEMediaData.h"
#include "ZENotify.h"
#include "ZENotifyCodes.h"
#include "ZEObjFrame.h"
#include "ZEScale.h"
#include "ZETextAttrDlg.h"
#include "ZETextPropertyWnd.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUnitValueStep.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kTextPaneBack = 0x222222;
constexpr int kHandleFlags = ZE_FRAME_ROTATE | ZE_FRAME_MOVE; // 6: moved and rotated on the player

std::u16string TextPaneText(int id)
{
    const CVXWString text = ZE_GetResText(id);
    return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
}

gdi::HFONT TextPaneFont(int plus)
{
    const CZEUIResources* resources = CZEUIResources::Get();
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + plus, ZE_FONT_BOLD);
}

float FloatValue(CVXIFObjUnit* unit, int id, float fallback = 0.0f)
{
    float v = fallback;
    // A read can succeed and still give NaN or infinity, which would spoil the frame's geometry;
    // the fallback stands in for those, for a refused read and for a missing unit.
    if (unit && unit->GetValue(id, &v, 0) && std::isfinite(v))
        return v;
    return fallback;
}

int IntValue(CVXIFObjUnit* unit, int id)
{
    int32_t v = 0;
    if (unit)
        unit->GetValue(id, &v, 0);
    return v;
}

void SetInt(CVXIFObjUnit* unit, int id, int value)
{
    if (unit)
        unit->SetValue(id, &value, 0);
}

} // namespace

CZETextPropertyDlg::CZETextPropertyDlg()
    : CZEPropertyPaneDlg(112, 9704), m_ok(kTextPaneBack, false, false), m_cancel(kTextPaneBack, false, false),
      m_advanced(kTextPaneBack, false, false), m_save(kTextPaneBack, false, false)
{
    // Typed keys are the title's, not the frame's shortcuts.
    m_bKeepKeys = true;
}

CZETextPropertyDlg::~CZETextPropertyDlg()
{
    // The host's window goes while its object still exists to handle the messages of its own
    // destruction.
    if (m_pHost && m_pHost->GetSafeHwnd())
        m_pHost->DestroyWindow();
    m_pHost.reset();
}

// Null until WM_CREATE has made the host, so callers test it.
CZETextAttrDlg* CZETextPropertyDlg::GetPage() const { return m_pHost ? m_pHost->GetPage() : nullptr; }

void CZETextPropertyDlg::FillFaceCombo()
{
    if (CZETextAttrDlg* page = GetPage())
        page->FillFaceCombo();
}

// Returns a reference and so can't report a missing page: call it only once the host has its page.
CZEFontComboBox& CZETextPropertyDlg::GetFaceCombo() { return GetPage()->GetFaceCombo(); }

int CZETextPropertyDlg::GetRecentShown() const { return GetPage() ? GetPage()->GetRecentShown() : 0; }

ui::BOOL CZETextPropertyDlg::OnInitDialog()
{
    // The stand-in pane's own title and Done are not made.
    CZEDialog::OnInitDialog();
    InitControls();
    Layout();
    return ui::FALSE;
}

void CZETextPropertyDlg::InitControls()
{
    const ui::RECT none{};
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    m_title.Create(u"", child | ui::SS_CENTERIMAGE, none, this, ID_TITLE);
    m_title.m_clrBack = kTextPaneBack;
    m_title.m_clrText = 0xAAAAAA;
    m_title.SendMessage(ui::WM_SETFONT, ui::WPARAM(TextPaneFont(10)), 0);
    // The children are made with empty rectangles; Layout gives them their places.
    const struct {
        CZEImageButton* button;
        int id, normal, hot, held, pressed, tooltip;
    } modes[] = {{&m_motionView, ID_MOTION_VIEW, 2141, 2142, 2143, 2144, 6781},
                 {&m_editView, ID_EDIT_VIEW, 2136, 2137, 2138, 2139, 6782}};
    for (const auto& m : modes) {
        m.button->Create(u"", child, none, this, ui::UINT(m.id));
        m.button->SetImages(m.normal, m.hot, 0, m.held, m.pressed);
        m.button->SetFaceColors(kTextPaneBack, kTextPaneBack, kTextPaneBack, kTextPaneBack, false);
        m.button->SetTooltipText(TextPaneText(m.tooltip));
    }
    const struct {
        CZERoundButton* button;
        int id, text;
    } rounds[] = {{&m_ok, ID_OK, 6000}, {&m_cancel, ID_CANCEL, 6001}, {&m_advanced, ID_ADVANCED, 6158},
                  {&m_save, ID_SAVE, 7496}};
    for (const auto& r : rounds) {
        r.button->Create(TextPaneText(r.text).c_str(), child | ui::WS_TABSTOP, none, this, ui::UINT(r.id));
        r.button->SendMessage(ui::WM_SETFONT, ui::WPARAM(TextPaneFont(9)), 0);
    }
    m_ok.SetBackImage(3332);
    m_cancel.SetBackImage(3332);
    // These two come last because they write to the title and buttons made above, and skip those
    // that have no window.
    ShowTitle();
    ShowModeButtons();
}

void CZETextPropertyDlg::ShowTitle()
{
    if (!m_title.GetSafeHwnd())
        return;
    // With no host yet the pane counts as simple. The mode flag lives in the host, so
    // ToggleAdvanced flips it before calling here.
    const bool simple = !m_pHost || m_pHost->m_bSimple;
    const std::u16string title = TextPaneText(7859) + u" > " + TextPaneText(simple ? 7860 : 7861);
    m_title.SetWindowText(title.c_str());
    if (m_advanced.GetSafeHwnd())
        m_advanced.SetWindowText(TextPaneText(simple ? 6158 : 6675).c_str());
}

void CZETextPropertyDlg::ShowModeButtons()
{
    if (m_editView.GetSafeHwnd())
        m_editView.SetSelect(m_nEditMode == MODE_EDIT, true);
    if (m_motionView.GetSafeHwnd())
        m_motionView.SetSelect(m_nEditMode == MODE_MOTION, true);
}

// ---- Binding ---------------------------------------------------------------------

int CZETextPropertyDlg::LoadTextUnit(CVXIFObject* clip, CZEMediaData* item)
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    CZEEIFClipUnit* wrapped = clip && manager ? ZE_NewClipUnitOf(manager->Engine(), clip) : nullptr;
    auto* text = dynamic_cast<CZEEIFGPTextUnit*>(wrapped);
    if (!text) {
        // The wrapper made above belongs to this method until BindUnit takes it, so a unit that
        // isn't a title is freed here. Deleting null does nothing.
        delete wrapped;
        return 0;
    }
    // Set only when the clip is the item's own producer. Otherwise it is null, and EndEdit renames
    // the item but pushes no undo step.
    m_pStepMedia = item && clip == item->GetProducer(nullptr) ? item : nullptr;
    SetHandleClipMgr(manager);
    return BindUnit(text, item);
}

int CZETextPropertyDlg::BindUnit(CZEEIFGPTextUnit* unit, CZEItemData* item)
{
    if (!unit)
        return 0;
    // Resetting the pointer to the unit it already holds would delete the unit still in use.
    if (m_pUnit.get() != unit)
        m_pUnit.reset(unit);
    m_pItem = item;
    SetHandleClipMgr(ZE_GetClipMgr());
    m_nEditMode = MODE_EDIT;
    m_nHeldMode = 0;
    // Taken before the page is bound and the engine's mode is set, so a cancel returns to the
    // values at opening. Placement and emptiness are kept beside it for the same purpose.
    m_snapshot.RemoveAll();
    m_pUnit->SnapshotValues(&m_snapshot);
    m_nOpenPlacement = IntValue(m_pUnit->GetUnit(), 504);
    m_bOpenedEmpty = IsTextEmpty();
    // From here OnPlayStateChanged and EndEdit act; before it they leave the unit alone.
    m_bOpen = true;
    CVXIFObjUnit* engine = m_pUnit->GetUnit();
    CZETextAttrDlg* page = GetPage();
    if (page) {
        page->BindTextUnit(m_pUnit.get());
        m_pHost->ResetScroll();
    }
    SetInt(engine, 513, MODE_EDIT);
    ShowModeButtons();
    // The player redraws in the edit view: a frame it showed before (the
    // title's first, not yet faded in) would stay until the first change.
    if (engine)
        engine->Refresh(1);
    CreateFrame();
    if (page) {
        page->ShowPosition();
        CZETextAttrDlg::CTextEdit& edit = page->GetEdit();
        edit.SetFocus();
        // Selecting everything moves the caret to the end, and -1, -1 then drops the selection, so
        // typing adds to the title instead of replacing it.
        edit.SetSel(0, -1);
        edit.SetSel(-1, -1);
        edit.SendMessage(ui::kit::EM_SCROLLCARET);
        page->SyncSelection(false);
    }
    return 1;
}

void CZETextPropertyDlg::CreateFrame()
{
    CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr;
    if (!engine)
        return;
    auto* info = new CZERectFrameInfo;
    info->m_nStyle = kHandleFlags;
    // 0x1E is bits 2, 4, 8 and 16. The first three are those OnTextLayout raises for position,
    // size and rotation.
    info->m_nChanged = 0x1E;
    info->m_nChanged2 = 0;
    // The rotation in degrees; OnFrameChanged writes this field back to value 502.
    info->m_nValue = IntValue(engine, 502);
    info->m_nValue2 = -1;
    info->m_pOwner = m_pUnit.get();
    info->m_position[0] = FloatValue(engine, 600);
    info->m_position[1] = FloatValue(engine, 601);
    // The 1000 fallback keeps the frame from shrinking to nothing when a size can't be read.
    info->m_size[0] = FloatValue(engine, 602, 1000.0f);
    info->m_size[1] = FloatValue(engine, 603, 1000.0f);
    // A refused description is deleted by the base; the edit goes on
    // without a frame.
    CreatePreviewFrame(info);
}

bool CZETextPropertyDlg::IsTextEmpty() const
{
    // No unit is not an empty title: the answer is false.
    if (!m_pUnit)
        return false;
    CVXWString text;
    m_pUnit->GetText(text);
    return text.IsEmpty();
}

// ---- Modes -----------------------------------------------------------------------

void CZETextPropertyDlg::SetEditMode(int mode, int refreshNow)
{
    // Any value other than MODE_EDIT is taken as MODE_MOTION. Asking for the current mode returns
    // below without a notice or a redraw.
    mode = mode == MODE_EDIT ? MODE_EDIT : MODE_MOTION;
    if (mode == m_nEditMode)
        return;
    m_nEditMode = mode;
    ShowModeButtons();
    NotifyFrameChange(mode == MODE_EDIT ? 3 : 4);
    CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr;
    if (!engine)
        return;
    SetInt(engine, 513, mode);
    // The view buttons ask for a redraw at once; the play state changes pass 0 and only update the
    // engine's data.
    if (refreshNow)
        engine->Refresh(1);
    else
        engine->UpdateData();
}

void CZETextPropertyDlg::OnPlayStateChanged(bool playing)
{
    if (!m_bOpen)
        return;
    if (playing) {
        // Remembers the view that playing interrupts. Started from the edit view, playback shows
        // motion and stopping brings edit back; started from motion, stopping changes nothing.
        m_nHeldMode = m_nEditMode;
        if (m_nEditMode == MODE_EDIT)
            SetEditMode(MODE_MOTION, 0);
    } else if (m_nHeldMode == MODE_EDIT) {
        // Cleared so that a second stop can't pull the user back into the edit view.
        m_nHeldMode = 0;
        SetEditMode(MODE_EDIT, 0);
    }
}

void CZETextPropertyDlg::ToggleAdvanced()
{
    if (!m_pHost)
        return;
    // Flipped first, because the page's mode, the layout and the title below all follow this flag.
    m_pHost->m_bSimple = !m_pHost->m_bSimple;
    if (CZETextAttrDlg* page = GetPage()) {
        page->SetMode(m_pHost->m_bSimple);
        page->RefreshFromStyle(false);
    }
    m_pHost->Relayout();
    ShowTitle();
}

// ---- The frame -------------------------------------------------------------------

void CZETextPropertyDlg::OnFrameChange(int code)
{
    if (code == 2)
        OnFrameChanged();
}

void CZETextPropertyDlg::OnFrameChanged()
{
    CZEObjFrameData* frame = GetPreviewFrame();
    CZEObjFrameInfo* info = frame ? frame->m_pInfo : nullptr;
    CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr;
    if (!info || !engine)
        return;
    const uint8_t changed = info->m_nChanged;
    CZETextAttrDlg* page = GetPage();
    // Bit 2 is a move. The position type is set to 0 before the coordinates, and a coordinate that
    // isn't finite is written as 0.
    if ((changed & 2) && info->GetPosition()) {
        const float* position = info->GetPosition();
        m_pUnit->SetPosType(0);
        m_pUnit->SetPosition(std::isfinite(position[0]) ? position[0] : 0.0f,
                             std::isfinite(position[1]) ? position[1] : 0.0f);
        if (page)
            page->ShowPosition();
    }
    // Bit 8 is a turn, in whole degrees.
    if (changed & 8) {
        const int32_t degrees = info->m_nValue;
        if (page)
            page->ShowRotation(degrees);
        engine->SetValue(502, &degrees, 0);
    }
    // One redraw serves a move and a turn together; a change with neither bit, such as size alone,
    // causes none.
    if (changed & (2 | 8))
        engine->Refresh(1);
}

void CZETextPropertyDlg::OnTextLayout()
{
    CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr;
    if (!engine)
        return;
    engine->UpdateData();
    // The player's frame is asked for first: it is drawn while the frame
    // over it and the boxes follow.
    engine->Refresh(0);
    // The reverse of OnFrameChanged: the engine's values are copied into the frame, with the same
    // 1000 fallback as in CreateFrame.
    if (CZEObjFrameData* frame = GetPreviewFrame(); frame && frame->m_pInfo) {
        CZEObjFrameInfo* info = frame->m_pInfo;
        if (float* position = info->GetPosition()) {
            position[0] = FloatValue(engine, 600);
            position[1] = FloatValue(engine, 601);
        }
        if (float* size = info->GetSize()) {
            size[0] = FloatValue(engine, 602, 1000.0f);
            size[1] = FloatValue(engine, 603, 1000.0f);
        }
        info->m_nValue = IntValue(engine, 502);
        // Added to the bits already there, so a pending change isn't lost: 16 becomes 30.
        info->m_nChanged |= 2 | 4 | 8;
        NotifyFrameChange(2);
    }
    if (CZETextAttrDlg* page = GetPage())
        page->ShowPosition();
}

// ---- The end ---------------------------------------------------------------------

void CZETextPropertyDlg::EndEdit(int result)
{
    // The base ends its part on each call; what follows runs once per bind, since m_bOpen is
    // cleared on the first pass.
    CZEPropertyPaneDlg::EndEdit(result);
    CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr;
    if (!engine || !m_bOpen)
        return;
    m_bOpen = false;
    SetInt(engine, 513, MODE_MOTION);
    // Non-zero is a cancel: the OK button finishes with 0 and Cancel with 1.
    if (result != 0) {
        m_pUnit->ApplyValues(&m_snapshot);
        // The placement is no snapshot value: it comes back by itself. A
        // title opened empty has no text in the snapshot: it is emptied.
        SetInt(engine, 504, m_nOpenPlacement);
        auto* feature = dynamic_cast<CVXIFGPTextUnitFeature*>(m_pUnit->GetFeature());
        if (m_bOpenedEmpty && feature && !IsTextEmpty()) {
            CVXWString text;
            m_pUnit->GetText(text);
            // The range spans the whole text, so the single Delete key (46) sent below removes all
            // of it.
            const CVXIdxRange all{0, text.GetLength()};
            feature->SetCurSel(&all);
            feature->InputKey(46);
        }
        // Written again after the restore, so motion is the last mode set before the redraw.
        SetInt(engine, 513, MODE_MOTION);
        engine->Refresh(1);
        m_snapshot.RemoveAll();
        return;
    }
    engine->UpdateData();
    CVXWString text;
    m_pUnit->GetText(text);
    if (CZETextAttrDlg* page = GetPage())
        page->ReadTextBack();
    // The new name is part of the edit's undo step.
    const VXWChar* named = m_pItem ? m_pItem->GetName() : nullptr;
    // Copied before SetName, which may free or overwrite the characters that named points to. An
    // item without a name gives an empty string.
    const std::u16string oldName = named ? named : u"";
    if (m_pItem)
        m_pItem->SetName(ZE_TextItemName(text).GetString());
    // The step takes the snapshot as the values to go back to, so it is pushed before RemoveAll.
    // The old name goes along only when the renamed item is the step's own media.
    if (m_pStepMedia)
        ZE_PushUnitValueStep(m_pUnit.get(), m_pStepMedia, &m_snapshot,
                             m_pItem == m_pStepMedia ? oldName.c_str() : nullptr);
    m_snapshot.RemoveAll();
    // Sent only for an accepted edit; a cancel has already returned.
    if (ui::Wnd* parent = GetParent())
        parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_CONTENT_CHANGED, 0);
}

void CZETextPropertyDlg::Finish(int result)
{
    // The edit is settled before the parent hears of the close, and no member is used after that
    // message.
    EndEdit(result);
    if (ui::Wnd* parent = GetParent())
        parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_CLOSE, ui::LPARAM(result));
}

// ---- Layout and painting ---------------------------------------------------------

int CZETextPropertyDlg::Layout()
{
    // A size message can come before InitControls has made the children; there is nothing to place
    // then.
    if (!m_title.GetSafeHwnd())
        return 0;
    ui::RECT client;
    GetClientRect(&client);
    const int w = client.right, h = client.bottom;
    if (w <= 0 || h <= 0)
        return 0;
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    // The content runs from m to a. At scale 1 and width 500, a is 476: OK takes 286 to 376 and
    // Cancel 386 to 476, a gap of 10.
    const int m = S(24), a = w - S(24);
    m_title.MoveWindow(m, S(22), std::max(0, a - m), S(17), ui::TRUE);
    m_motionView.MoveWindow(S(24), h - S(49), S(20), S(20), ui::TRUE);
    m_editView.MoveWindow(S(60), h - S(49), S(20), S(20), ui::TRUE);
    m_save.MoveWindow(S(104), h - S(54), S(90), S(30), ui::TRUE);
    m_advanced.MoveWindow(S(104) + S(90) + S(10), h - S(54), S(90), S(30), ui::TRUE);
    m_cancel.MoveWindow(a - S(90), h - S(54), S(90), S(30), ui::TRUE);
    m_ok.MoveWindow(a - S(190), h - S(54), S(90), S(30), ui::TRUE);
    // At scale 1 and height 600 the host runs from 66 to 519, between the lines Paint draws at 49
    // and 535. The minimum of 1 keeps its size positive in a tiny pane.
    if (m_pHost && m_pHost->GetSafeHwnd())
        m_pHost->MoveWindow(m, S(66), std::max(1, a - m), std::max(1, h - S(147)), ui::TRUE);
    return h;
}

void CZETextPropertyDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps)) {
        ui::RECT client;
        GetClientRect(&client);
        // The children's areas are cut out first, so the fill doesn't paint over them and make
        // them flicker.
        ZE_ExcludeChildrenFromClip(GetSafeHwnd(), dc);
        dc->FillSolidRect(client, kTextPaneBack);
        // Rounded to whole pixels and at least 1: scale 1.25 gives 1, scale 1.5 gives 2.
        const int line = std::max(1, int(ZE_GetScaleFactor() + 0.5));
        const int top = ZE_ScaleInt(49), bottom = client.bottom - ZE_ScaleInt(65);
        dc->FillSolidRect(ui::RECT{0, top, client.right, top + line}, 0x111111);
        dc->FillSolidRect(ui::RECT{0, bottom, client.right, bottom + line}, 0x111111);
        dc->SelectClipRgn(nullptr);
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZETextPropertyDlg::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    if (code == ZE_NOTIFY_VALUE_CHANGED) {
        // Only the text layout kind has an effect here, but other value changes are answered with
        // 1 as well and don't reach the base.
        CZENotifyRecord record(lParam);
        if (record.IsKind(ZE_NOTIFY_KIND_TEXT_LAYOUT))
            OnTextLayout();
        return 1;
    }
    return CZEPropertyPaneDlg::OnCtrlNotify(code, lParam);
}

ui::LRESULT CZETextPropertyDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        // The pane's window must exist before it can be the host's parent. A -1 from either step
        // makes the creation fail.
        if (CZEDialog::WindowProc(message, wParam, lParam) == -1)
            return -1;
        m_pHost = std::make_unique<CZETextPropertyWnd>();
        if (!m_pHost->Create(ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, ID_HOST))
            return -1;
        return 0;
    }
    // Paint fills the whole background, so erasing first would only add flicker.
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    case ui::WM_SIZE: {
        // The base handles the new size first, then the children are placed by it.
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        Layout();
        return result;
    }
    case ui::WM_COMMAND:
        if (ui::HIWORD(wParam) == ui::BN_CLICKED && !ZE_IsSwallowedClick(wParam, lParam)) {
            switch (ui::LOWORD(wParam)) {
            case ID_MOTION_VIEW: SetEditMode(MODE_MOTION, 1); return 0;
            case ID_EDIT_VIEW: SetEditMode(MODE_EDIT, 1); return 0;
            case ID_OK: Finish(0); return 0;
            case ID_CANCEL: Finish(1); return 0;
            case ID_ADVANCED: ToggleAdvanced(); return 0;
            case ID_SAVE:
                // Only a media item can be saved. The edit stays open, and the parent receives a
                // pointer to the item itself.
                if (ui::Wnd* parent = GetParent())
                    if (auto* media = dynamic_cast<CZEMediaData*>(m_pItem))
                        parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_SAVE_OBJECT, reinterpret_cast<ui::LPARAM>(media));
                return 0;
            default: break;
            }
        }
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

ui::BOOL CZETextPropertyDlg::PreTranslateEnter(ui::MSG* msg)
{
    CZETextAttrDlg* page = GetPage();
    // While the text box has the key, FALSE leaves Enter to it; elsewhere the base pane decides.
    return msg && page && page->IsInEdit(msg->hwnd) ? ui::FALSE : CZEPropertyPaneDlg::PreTranslateEnter(msg);
}
