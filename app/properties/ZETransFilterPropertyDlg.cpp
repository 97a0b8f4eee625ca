/*
 * Shows one trans-filter of a running timeline edit and turns the user's choices into edit
 * parameters. SetEditData has to come before Bind, which loads the trans-filter from the edit data
 * and fills the controls. Position and length changes go through ZE_ApplyEditParam; once accepted,
 * the allowed states and the longest length are read again from the edit's attribute data, and a
 * refusal leaves the pane's values as they were. FinishEdit and OnPresetEnd report the end to the
 * parent, while EndEdit lets go of the borrowed pointers.
 */
#include "ZETransFilterPropertyDlg.h"

#include <algorithm>
#include <string>

#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEEIFWrappers.h"
#include "ZEImageHelpers.h"
#include "ZEMessageBox.h"
#include "ZENotifyCodes.h"
#include "ZEObjEditAttData.h"
#include "ZEObjEditData.h"
#include "ZEPlayerSeams.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZETransitionPropertyDlg.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Messages.h"
#include "ui/kit/Dialog.h"
#include "ZEUIShared.h"

namespace transfilter_pane { // named: the pane files share one unity batch

// The three position buttons by state: id, text and pictures (normal,
// hot, disabled, held), left to right 1, 2, 0.
struct SZE_TF_POSITION {
    int state;
    ui::UINT id;
    int text;
    int images[4];
};
// The order here is the order on screen, not that of the states: the first entry is state 1, so
// Layout puts m_position[1] leftmost. Code that needs a button goes through the entry's state, not
// its index.
constexpr SZE_TF_POSITION kPositions[3] = {
    {1, ZE_TFPANE_POSITION1_ID, 7585, {3760, 3759, 3758, 3761}},
    {2, ZE_TFPANE_POSITION2_ID, 7060, {3756, 3755, 3754, 3757}},
    {0, ZE_TFPANE_POSITION0_ID, 7586, {3752, 3751, 3750, 3753}},
};

} // namespace transfilter_pane

namespace tfp = transfilter_pane;

CZETransFilterPropertyDlg::CZETransFilterPropertyDlg()
    : CZEObjectPaneDlg(ZE_TFPANE_TEMPLATE, 9711), m_ok(kBack, false, false), m_cancel(kBack, false, false),
      m_length(kBack, 25.0f)
{
}

CZETransFilterPropertyDlg::~CZETransFilterPropertyDlg() = default;

void CZETransFilterPropertyDlg::DoDataExchange(ui::kit::DataExchange* dx)
{
    ui::kit::DDX_Control(dx, ZE_TFPANE_TITLE_ID, m_title);
    ui::kit::DDX_Control(dx, ZE_TFPANE_DESCRIPTION_ID, m_description);
    ui::kit::DDX_Control(dx, ZE_TFPANE_ICON_ID, m_icon);
    ui::kit::DDX_Control(dx, ZE_TFPANE_POSITION_LABEL_ID, m_positionLabel);
    ui::kit::DDX_Control(dx, ZE_TFPANE_LENGTH_LABEL_ID, m_lengthLabel);
    ui::kit::DDX_Control(dx, ZE_TFPANE_OK_ID, m_ok);
    ui::kit::DDX_Control(dx, ZE_TFPANE_CANCEL_ID, m_cancel);
}

// Makes the controls that DoDataExchange does not attach: the length button and the three position
// buttons. They start with an empty rectangle and get their place in Layout. After a first failure
// the remaining ones are skipped, and -1 reports it.
int CZETransFilterPropertyDlg::OnCreate()
{
    const ui::RECT none{};
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP;
    bool ok = m_length.Create(u"", child, none, this, ZE_TFPANE_LENGTH_ID) != ui::FALSE;
    for (const tfp::SZE_TF_POSITION& position : tfp::kPositions)
        ok = ok && GetPositionButton(position.state).Create(u"", child, none, this, position.id) != ui::FALSE;
    return ok ? 0 : -1;
}

CZEIconTextButton& CZETransFilterPropertyDlg::GetPositionButton(int state)
{
    // A state out of range gets the nearest button, so 5 gives that of state 2.
    return m_position[std::clamp(state, 0, 2)];
}

ui::BOOL CZETransFilterPropertyDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    InitControls();
    Layout();
    // By the Windows dialog convention, FALSE means that the system sets no default focus.
    return ui::FALSE;
}

void CZETransFilterPropertyDlg::InitControls()
{
    const gdi::HFONT bold = ZE_GetUIFont(zeui::FontSizeBase() + 9, ZE_FONT_BOLD);
    const gdi::HFONT regular = ZE_GetUIFont(zeui::FontSizeBase() + 8, 0);
    for (CZEStatic* s : {&m_title, &m_description}) {
        s->SendMessage(ui::WM_SETFONT, ui::WPARAM(bold), 0);
        s->m_clrBack = kBack;
        s->m_clrText = 0xDDDDDD;
    }
    // Replaces the brighter colour the loop has just given to both texts.
    m_description.m_clrText = 0xAAAAAA;
    m_icon.m_clrBack = kBack;
    for (CZEStatic* s : {&m_positionLabel, &m_lengthLabel}) {
        s->SendMessage(ui::WM_SETFONT, ui::WPARAM(regular), 0);
        s->m_clrBack = kBack;
        s->m_clrText = 0xDDDDDD;
    }
    m_positionLabel.SetWindowText(OneLine(7584).c_str());
    m_lengthLabel.SetWindowText(OneLine(6167).c_str());
    for (CZERoundButton* b : {&m_ok, &m_cancel}) {
        b->SetBackImage(3332);
        b->SendMessage(ui::WM_SETFONT, ui::WPARAM(bold), 0);
    }
    m_ok.SetWindowText(OneLine(6000).c_str());
    m_cancel.SetWindowText(OneLine(6001).c_str());
    m_length.SendMessage(ui::WM_SETFONT, ui::WPARAM(regular), 0);
    for (const tfp::SZE_TF_POSITION& position : tfp::kPositions) {
        CZEIconTextButton& button = GetPositionButton(position.state);
        button.SetWindowText(OneLine(position.text).c_str());
        button.SendMessage(ui::WM_SETFONT, ui::WPARAM(regular), 0);
        button.SetFaceColors(kBack, kBack, kBack, kBack, false);
        // The held picture is passed twice, as the fourth and the fifth image.
        button.SetImages(position.images[0], position.images[1], position.images[2], position.images[3],
                         position.images[3]);
        button.m_nContentFlags |= ZE_BTN_FRAME | ZE_BTN_ICON_ABOVE;
        // The icon gaps are not scaled.
        button.m_nImageMargin = 3;
        button.m_nVertInset = 3;
    }
}

// ---- Loading -----------------------------------------------------------------

void CZETransFilterPropertyDlg::SetEditData(CZEObjEditData* edit)
{
    // Att casts the attribute data without a check and relies on this test of the kind.
    m_pEditData = edit && edit->GetEditKind() == 4 ? edit : nullptr;
}

CZETFilterEditAttData* CZETransFilterPropertyDlg::Att() const
{
    return m_pEditData ? static_cast<CZETFilterEditAttData*>(m_pEditData->GetAttData()) : nullptr;
}

ui::BOOL CZETransFilterPropertyDlg::Bind(const VXWChar* itemName)
{
    CZEPropertyPaneDlg::Bind(itemName);
    return LoadTransFilter() ? ui::TRUE : ui::FALSE;
}

int CZETransFilterPropertyDlg::LoadTransFilter()
{
    m_pTransFilter = m_pEditData ? dynamic_cast<CZEEIFTransFilter*>(m_pEditData->GetFeature()) : nullptr;
    // A wrapper without a trans-filter inside counts as none. The pointer is cleared so that later
    // calls, which test only the pointer, do not use it.
    if (!m_pTransFilter || !m_pTransFilter->GetTransFilter())
        return m_pTransFilter = nullptr, 0;
    FillControls();
    UpdatePositionButtons();
    Layout();
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
    return 1;
}

// Copies the allowed states and the position from the attribute data. Allowed states of 0 mean
// that they have not been determined yet, so a plain parameter is applied first to have them
// filled in.
void CZETransFilterPropertyDlg::ReadForm()
{
    CZETFilterEditAttData* att = Att();
    if (!att)
        return;
    // An edit begun where the form was not read yet: the timeline reads it.
    if (!att->m_nAllowedStates) {
        CZEEditParam describe;
        ZE_ApplyEditParam(m_pEditData, &describe);
    }
    m_nAllowed = att->m_nAllowedStates;
    m_nPosState = std::clamp(int(att->m_nPosState), 0, 2);
}

void CZETransFilterPropertyDlg::FillControls()
{
    if (!m_pEditData || !m_pTransFilter)
        return;
    m_title.SetWindowText(
        OneLine(ZE_TransitionGroupTitleId(m_pTransFilter->GetGroupTextId(), m_pTransFilter->GetNameTextId())).c_str());
    m_description.SetWindowText(OneLine(m_pTransFilter->GetNameTextId()).c_str());
    m_icon.SetImage(ZE_LoadTransitionPicture(m_pTransFilter->GetImageId()), true);
    // Has to run before the length limits are set, since the smallest length depends on
    // m_nPosState.
    ReadForm();
    m_pTransFilter->GetSection(m_nFirst, m_nLast);
    // Both ends of the section count: frames 10 to 34 are 34 - 10 + 1 = 25 frames.
    m_nLength = m_nLast - m_nFirst + 1;
    // Without an engine the length is shown at 25 frames a second.
    const double rate = m_pTransFilter->m_pEngine ? m_pTransFilter->m_pEngine->GetFPS() : 25.0;
    m_length.SetFrameRate(float(rate));
    // Across the cut (state 2) the smallest length is 2 frames, otherwise 1.
    m_length.SetMinFrame(m_nPosState == 2 ? 2 : 1);
    // The limit is not set below the present length: with a maximum of 20 and a length of 25 it
    // becomes 25.
    m_length.SetMaxFrame(std::max<int64_t>(Att()->m_nMaxLength, m_nLength));
    m_length.SetFrame(m_nLength);
}

void CZETransFilterPropertyDlg::UpdatePositionButtons()
{
    for (const tfp::SZE_TF_POSITION& position : tfp::kPositions) {
        CZEIconTextButton& button = GetPositionButton(position.state);
        // Bit n of the mask allows state n: a mask of 5 (binary 101) enables states 0 and 2 and
        // disables 1.
        button.EnableWindow((m_nAllowed & (1 << position.state)) ? ui::TRUE : ui::FALSE);
        button.SetSelect(false, false);
    }
    CZEIconTextButton& current = GetPositionButton(m_nPosState);
    // The current position stays enabled even when its bit is not in the mask, so the selected
    // button is not shown as disabled.
    current.EnableWindow(ui::TRUE);
    current.SetSelect(true, false);
    for (CZEIconTextButton& button : m_position)
        if (button.GetSafeHwnd())
            button.RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
}

// ---- Changes -----------------------------------------------------------------

void CZETransFilterPropertyDlg::SetPositionState(int state)
{
    CZETFilterEditAttData* att = Att();
    if (!att || state < 0 || state > 2)
        return;
    // A state the edit already has sends no parameter; the controls are only brought up to date.
    if (state != att->m_nPosState) {
        CZEClipMgr* manager = ZE_GetClipMgr();
        CZEContentsSeam* contents = manager ? manager->GetContents() : nullptr;
        CZEEditPosStateParam param(state);
        // A refusal returns before any member or button has changed, so the old position stays
        // selected.
        if (!ZE_ApplyEditParam(m_pEditData, &param, contents ? contents->GetEditParter() : nullptr))
            return;
    }
    // The attribute data is read only after the parameter was applied, because the allowed states
    // and the longest length can differ at the new position.
    m_nPosState = state;
    m_nAllowed = att->m_nAllowedStates;
    if (m_pTransFilter)
        m_pTransFilter->GetSection(m_nFirst, m_nLast);
    m_length.SetMinFrame(state == 2 ? 2 : 1);
    m_length.SetMaxFrame(std::max<int64_t>(att->m_nMaxLength, m_nLength));
    m_length.SetFrame(m_nLength);
    UpdatePositionButtons();
}

void CZETransFilterPropertyDlg::OnLengthCommitted()
{
    CZETFilterEditAttData* att = Att();
    if (!att)
        return;
    const int n = int(m_length.GetFrame());
    // Committing an unchanged length sends nothing to the timeline.
    if (n == m_nLength)
        return;
    CZEClipMgr* manager = ZE_GetClipMgr();
    CZEContentsSeam* contents = manager ? manager->GetContents() : nullptr;
    CZEEditLengthParam param(n);
    if (ZE_ApplyEditParam(m_pEditData, &param, contents ? contents->GetEditParter() : nullptr)) {
        // Set before SetMaxFrame below, which uses the new length as the lower bound of the limit.
        // The position buttons follow because another length can allow other positions.
        m_nLength = n;
        m_nAllowed = att->m_nAllowedStates;
        if (m_pTransFilter)
            m_pTransFilter->GetSection(m_nFirst, m_nLast);
        m_length.SetMaxFrame(std::max<int64_t>(att->m_nMaxLength, m_nLength));
        UpdatePositionButtons();
        return;
    }
    // Refused: the old length again, and the message once this returned.
    m_length.SetFrame(m_nLength);
    // The posted message comes back through OnChildNotify, so the message box opens outside the
    // length button's own notification.
    PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_SHOW_REFUSAL, ZE_TFPANE_LENGTH_ID);
}

ui::LRESULT CZETransFilterPropertyDlg::OnChildNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    // lParam differs by code: a committed time carries the address of the length button, the
    // posted refusal carries its control id.
    if (code == ZE_NOTIFY_TIME_COMMITTED && lParam == reinterpret_cast<ui::LPARAM>(&m_length))
        OnLengthCommitted();
    else if (code == ZE_NOTIFY_SHOW_REFUSAL && lParam == ZE_TFPANE_LENGTH_ID)
        ZE_MessageBoxOKById(7367, GetSafeHwnd());
    return 1;
}

// Returns true for the ids it handled and false for others. Position buttons are found through the
// table, so a new entry there needs no case here.
bool CZETransFilterPropertyDlg::OnCommand(ui::UINT id, ui::UINT code)
{
    (void)code;
    for (const tfp::SZE_TF_POSITION& position : tfp::kPositions)
        if (id == position.id) {
            SetPositionState(position.state);
            return true;
        }
    if (id == ZE_TFPANE_OK_ID || id == ZE_TFPANE_CANCEL_ID) {
        FinishEdit(id == ZE_TFPANE_OK_ID ? 0 : 1);
        return true;
    }
    return false;
}

// ---- Ending ------------------------------------------------------------------

void CZETransFilterPropertyDlg::EndEdit(int result)
{
    // The edit data and the trans-filter belong to others, so the pointers are only dropped, not
    // deleted.
    m_pEditData = nullptr;
    m_pTransFilter = nullptr;
    CZEPropertyPaneDlg::EndEdit(result);
}

void CZETransFilterPropertyDlg::FinishEdit(int result)
{
    // A preset edit still open ends with this one.
    CZEClipMgr* manager = ZE_GetClipMgr();
    if (CZEPreSetAnchor* anchor = manager ? manager->GetPresetAnchor() : nullptr) {
        // The preset edit gets the same result as this one, and the manager then forgets the
        // anchor so that it is not ended a second time.
        anchor->EndEdit(this, result);
        manager->SetPresetAnchor(nullptr);
    }
    // The owner ends the timeline edit (it records or puts back).
    NotifyParent(result);
}

// The preset edit was ended from elsewhere, so unlike FinishEdit this does not touch the anchor.
// The pointers are dropped before the parent hears of the end.
void CZETransFilterPropertyDlg::OnPresetEnd(int result)
{
    m_pEditData = nullptr;
    m_pTransFilter = nullptr;
    NotifyParent(result);
}

// ---- Layout ------------------------------------------------------------------

void CZETransFilterPropertyDlg::Layout(int cx, int cy)
{
    // A size can arrive before the controls exist; nothing is placed until then.
    if (!m_title.GetSafeHwnd() || !m_length.GetSafeHwnd() || !m_ok.GetSafeHwnd())
        return;
    const auto S = [](int length) { return ZE_ScaleInt(length); };
    const int margin = S(24), a = cx - margin;
    // The label widths below are measured with this font, so it has to match the one InitControls
    // gives the labels.
    const gdi::HFONT regular = ZE_GetUIFont(zeui::FontSizeBase() + 8, 0);
    gdi::SIZE ideal{S(120), S(30)};
    if (!m_length.CalcIdealSize(ideal, false))
        ideal = {S(120), S(30)};
    const int iconW = S(96), iconH = S(54), top = S(12), textX = S(10 + 96 + 24);
    m_icon.MoveWindow(margin, top, iconW, iconH, ui::FALSE);
    // The text starts 10 right of the picture (24 + 96 + 10 = 130) and ends at the right margin:
    // unscaled, a pane 500 wide leaves 476 - 130 = 346. In a narrow pane the width stops at 0.
    m_title.MoveWindow(textX, top, std::max(0, a - S(130)), iconH / 2, ui::FALSE);
    m_description.MoveWindow(S(130), top + S(27), std::max(0, a - S(130)), S(27), ui::FALSE);
    const int y1 = S(16 + 1 + kHeader);
    const int positionW = ZE_GetTextWidth(OneLine(7584).c_str(), regular);
    m_positionLabel.MoveWindow(margin, y1, positionW, ideal.cy, ui::FALSE);
    const int y2 = y1 + ideal.cy + S(10), buttonW = S(98), buttonH = S(92);
    // Left to right: the end of the clip before, the cut, the start after.
    const int lefts[3] = {margin, margin + buttonW + S(16), margin + S(16) + 2 * buttonW + S(16)};
    for (int i = 0; i < 3; ++i)
        GetPositionButton(tfp::kPositions[i].state).MoveWindow(lefts[i], y2, buttonW, buttonH, ui::FALSE);
    const int y3 = y2 + buttonH + S(16);
    const int lengthW = ZE_GetTextWidth(OneLine(6167).c_str(), regular);
    m_lengthLabel.MoveWindow(margin, y3, lengthW, ideal.cy, ui::FALSE);
    m_length.MoveWindow(margin + lengthW + S(10), y3, ideal.cx, ideal.cy, ui::FALSE);
    const int okW = S(90), okH = S(30);
    // Both buttons are placed from the right and bottom edges: unscaled, in a pane 500 wide,
    // Cancel covers 386 to 476 and OK 286 to 376.
    m_cancel.MoveWindow(a - okW, cy - okH - margin, okW, okH, ui::FALSE);
    m_ok.MoveWindow(a - okW - okW - S(10), cy - okH - margin, okW, okH, ui::FALSE);
    // The moves above do not repaint, so the pane and its children are redrawn once here.
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
}
