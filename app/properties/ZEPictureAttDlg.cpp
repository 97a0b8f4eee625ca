/*
 * Edits the placement, opacity, anchor and repeat options of one engine unit, writing each change
 * at once through the value ids in m_ids. BindUnit has to succeed first: it checks the unit's
 * kind, loads the controls and describes a frame for the preview. From then on changes run both
 * ways. A control writes the unit and AfterPlacementChange carries the result to the frame, while
 * a drag of the frame arrives in OnFrameChanged, which writes the unit and the boxes. Both ways,
 * the unit holds the true values and the boxes show them clamped to their ranges.
 */
#include "ZEPictureAttDlg.h"

#include <algorithm>
#include <cmath>

#include "VXIFObjUnit.h"
#include "ZEChildInput.h"
#include "ZEClipMgr.h"
#include "ZEEIFClipUnit.h"
#include "ZENotifyCodes.h"
#include "ZEObjFrame.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/kit/Button.h"
#include "ZEUIShared.h"

namespace picture_att { // named: the pane files share one unity batch

constexpr gdi::COLORREF kBack = 0x222222;
// Position -1.0 to 1.0, scale 0.0 to 5.0 (shown times 100).
constexpr float kPlaceMin = -1.0f, kPlaceMax = 1.0f, kScaleMin = 0.0f, kScaleMax = 5.0f;
// Moved, sized and turned on the player.
constexpr uint8_t kHandleKinds = ZE_FRAME_RESIZE | ZE_FRAME_ROTATE | ZE_FRAME_MOVE;

// A stored float as a box shows it: clamped, a non-finite one the minimum.
float Shown(float value, float minimum, float maximum)
{
    // The finite test comes first because std::clamp hands a NaN back unchanged. Infinity takes
    // the minimum too, so an infinite position shows as -1.0 and not as 1.0.
    return std::isfinite(value) ? std::clamp(value, minimum, maximum) : minimum;
}

} // namespace picture_att

namespace pa = picture_att;

// The text ids 6036 and 6047 given to the two value rows are measured again in InitControls for
// the shared label column, so a changed id has to change in both places.
CZEPictureAttDlg::CZEPictureAttDlg(ui::UINT templateId, ui::Wnd* parent, const SZE_PICTURE_VALUE_IDS& ids)
    : CZEGPMotionDataDlg(templateId, parent, ids.motion), m_ids(ids), m_x(0x1C1C1C, 1000.0f), m_y(0x1C1C1C, 1000.0f),
      m_w(0x1C1C1C, 1000.0f), m_h(0x1C1C1C, 1000.0f), m_opacity(6036, 100, 0, 100, 0),
      m_rotation(6047, 0, -360, 360, 0), m_arrows(pa::kBack, false)
{
    m_nFontSize = zeui::FontSizeBase() + 8;
    for (CZEPercentNumCtrl* box : {&m_x, &m_y})
        box->SetRange(pa::kPlaceMin, pa::kPlaceMax);
    for (CZEPercentNumCtrl* box : {&m_w, &m_h})
        box->SetRange(pa::kScaleMin, pa::kScaleMax);
}

CZEPictureAttDlg::~CZEPictureAttDlg() = default;

// An unknown id answers the X box, so the reference is valid for whatever id is passed, but a
// wrong id addresses X without any sign of it.
CZEPercentNumCtrl& CZEPictureAttDlg::GetBox(int id)
{
    switch (id) {
    case ID_Y: return m_y;
    case ID_W: return m_w;
    case ID_H: return m_h;
    default: return m_x;
    }
}

// As in GetBox, an id outside the cases falls back to one control, here the fixed ratio check box.
CZECheckRadioButton& CZEPictureAttDlg::GetCheck(int id)
{
    switch (id) {
    case ID_CENTER_ANCHOR: return m_centerAnchor;
    case ID_REPEAT: return m_repeat;
    default: return m_fixedRatio;
    }
}

// Makes the child windows with empty rectangles; LayoutControls places them at the next WM_SIZE.
// The first failure stops the work and answers false, which WM_CREATE turns into -1.
bool CZEPictureAttDlg::CreateControls()
{
    const ui::RECT none{};
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    const struct {
        CZEStatic* label;
        int id;
    } labels[] = {{&m_posLabel, ID_POS_LABEL},   {&m_sizeLabel, ID_SIZE_LABEL}, {&m_letters[0], ID_X_LETTER},
                  {&m_letters[1], ID_Y_LETTER}, {&m_letters[2], ID_W_LETTER},  {&m_letters[3], ID_H_LETTER}};
    for (const auto& l : labels)
        if (!l.label->Create(u"", child | ui::SS_CENTERIMAGE, none, this, ui::UINT(l.id)))
            return false;
    const struct {
        CZEPercentNumCtrl* box;
        int id;
    } boxes[] = {{&m_x, ID_X}, {&m_y, ID_Y}, {&m_w, ID_W}, {&m_h, ID_H}};
    for (const auto& b : boxes)
        if (!b.box->Create(u"", child | ui::SS_CENTERIMAGE | ui::SS_RIGHT, none, this, ui::UINT(b.id)))
            return false;
    for (CZECheckRadioButton* check : {&m_fixedRatio, &m_centerAnchor, &m_repeat}) {
        const int id = check == &m_fixedRatio ? ID_FIXED_RATIO : check == &m_centerAnchor ? ID_CENTER_ANCHOR : ID_REPEAT;
        if (!check->Create(u"", child | ui::WS_TABSTOP | ui::BS_AUTOCHECKBOX, none, this, ui::UINT(id)))
            return false;
    }
    // These three get the id 0, because WindowProc tells them apart by the sender's address in the
    // notification and not by a control id.
    return ZE_CreateZEWnd(&m_rotation, child, &none, this, 0) && ZE_CreateZEWnd(&m_opacity, child, &none, this, 0) &&
           ZE_CreateZEWnd(&m_arrows, child, &none, this, 0);
}

// Starts the boxes at a neutral placement, position 0 and scale 1.0 (100 %), which stands until
// BindUnit loads a unit. FALSE tells the dialog manager to leave the keyboard focus alone.
ui::BOOL CZEPictureAttDlg::OnInitDialog()
{
    CZEGPMotionDataDlg::OnInitDialog();
    for (CZEPercentNumCtrl* box : {&m_x, &m_y})
        box->SetValue(0.0f, false);
    for (CZEPercentNumCtrl* box : {&m_w, &m_h})
        box->SetValue(1.0f, false);
    InitControls();
    RefreshControls();
    return ui::FALSE;
}

// Has to run before the first layout that counts: LayoutControls and the motion rows take their
// label column from the m_nLabelWidth computed here.
void CZEPictureAttDlg::InitControls()
{
    CZEGPMotionDataDlg::InitControls();
    const struct {
        CZEStatic* label;
        int text;
    } labels[] = {{&m_posLabel, 6216}, {&m_sizeLabel, 6061}};
    for (const auto& l : labels)
        l.label->SetWindowText(ZE_GetResText(l.text).GetString());
    const char16_t* letters[4] = {u"X", u"Y", u"W", u"H"};
    for (int i = 0; i < 4; ++i)
        m_letters[i].SetWindowText(letters[i]);
    for (CZEStatic* label : {&m_posLabel, &m_sizeLabel, &m_letters[0], &m_letters[1], &m_letters[2], &m_letters[3]})
        label->m_clrBack = pa::kBack;
    const struct {
        CZECheckRadioButton* check;
        int text;
    } checks[] = {{&m_fixedRatio, 6555}, {&m_centerAnchor, 6710}, {&m_repeat, 6988}};
    for (const auto& c : checks) {
        c.check->SetWindowText(ZE_GetResText(c.text).GetString());
        c.check->m_clrBackground = pa::kBack;
    }
    for (CZEPercentNumCtrl* box : {&m_x, &m_y, &m_w, &m_h}) {
        box->m_clrOuter = pa::kBack;
        box->m_clrBackground = 0x111111;
        box->m_clrNormalText = 0xAAAAAA;
    }
    // The label column: the widest of "Position", "Size", "Rotation" and
    // "Opacity", at least 75; the motion rows and the two value rows share it.
    const int texts[] = {6216, 6061, 6047, 6036};
    // Only the minimum and the margin are scaled, as the text is measured in the dialog's font. At
    // 100 %, a widest text of 60 gives max(75, 65) = 75, and one of 80 gives 85.
    m_nLabelWidth = std::max(ZE_ScaleInt(75), ZE_ScaleInt(5) + ZE_GetMaxTextWidthById(texts, 4, m_pFont));
    // The width and the face colour are set before ApplySettings, so that the row takes them up.
    for (CZECommonCtrlWnd* row : {&m_rotation, &m_opacity}) {
        row->m_nLabelWidth = m_nLabelWidth;
        row->m_clrBack = pa::kBack;
        row->ApplySettings();
    }
    m_opacity.m_slider.SetSkinType(14);
    m_arrows.InitContents();
}

// Shows the three option flags, not the placement: after a change of position, scale, rotation or
// opacity the caller updates those boxes itself, as ShowPlacement and OnFrameChanged do.
void CZEPictureAttDlg::RefreshControls()
{
    CZEGPMotionDataDlg::RefreshControls();
    const struct {
        CZECheckRadioButton* check;
        int on;
    } checks[] = {{&m_fixedRatio, m_bFixedRatio}, {&m_centerAnchor, m_bCenterAnchor}, {&m_repeat, m_bRepeat}};
    // The window test lets this run before the check boxes have been created.
    for (const auto& c : checks)
        if (c.check->GetSafeHwnd())
            c.check->SetCheck(c.on ? ui::kit::BST_CHECKED : ui::kit::BST_UNCHECKED);
    if (GetSafeHwnd())
        Invalidate();
}

// ---- Values ----------------------------------------------------------------------

int CZEPictureAttDlg::GetInt(int id) const
{
    // Without a bound unit the answer is this 0, which the callers read as an option that is off.
    int32_t value = 0;
    if (CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr)
        engine->GetValue(id, &value, 0);
    return value;
}

// With no unit the pair is not touched and the answer is false. Callers that ignore the answer
// therefore fill the pair first, as ShowPlacement does with position 0, 0 and scale 1, 1.
bool CZEPictureAttDlg::GetPair(int id, float pair[2]) const
{
    CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr;
    return engine && engine->GetValue(id, pair, 0);
}

// Stores the value without a redraw, and does nothing without a unit; a caller whose change is
// visible has to refresh the engine afterwards.
void CZEPictureAttDlg::SetInt(int id, int value)
{
    const int32_t cell = value;
    if (CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr)
        engine->SetValue(id, &cell, 0);
}

void CZEPictureAttDlg::ShowPlacement()
{
    float place[2] = {0, 0}, scale[2] = {1, 1};
    GetPair(m_ids.position, place);
    GetPair(m_ids.scale, scale);
    m_x.SetValue(pa::Shown(place[0], pa::kPlaceMin, pa::kPlaceMax), false);
    m_y.SetValue(pa::Shown(place[1], pa::kPlaceMin, pa::kPlaceMax), false);
    m_w.SetValue(pa::Shown(scale[0], pa::kScaleMin, pa::kScaleMax), false);
    m_h.SetValue(pa::Shown(scale[1], pa::kScaleMin, pa::kScaleMax), false);
    m_rotation.SetValue(std::clamp(GetInt(m_ids.rotation), -360, 360));
    m_opacity.SetValue(std::clamp(GetInt(m_ids.opacity), 0, 100));
}

// Answers 0 for a null unit, a unit without an engine object or one of another kind than m_ids
// expects. This is decided before any member changes, so an earlier binding survives a refused
// call.
int CZEPictureAttDlg::BindUnit(CZEEIFClipUnit* unit)
{
    CVXIFObjUnit* engine = unit ? unit->GetUnit() : nullptr;
    int sub = -1;
    if (!engine || engine->GetUnitKind(&sub) != m_ids.unitKind)
        return 0;
    // Set before the reads below, since GetInt, GetPair and SetInt all reach the engine through
    // m_pUnit.
    m_pUnit = unit;
    SetHandleClipMgr(ZE_GetClipMgr());
    CZEGPMotionDataDlg::BindUnit(unit);
    m_bFixedRatio = GetInt(m_ids.fixedRatio) != 0;
    // This id is a constant and not taken from m_ids, so it is the same for each kind of unit the
    // dialog edits. Only the value 1 counts as on.
    m_bCenterAnchor = GetInt(ZE_PICTURE_CENTER_ANCHOR) == 1;
    m_bRepeat = GetInt(m_ids.repeat) != 0;
    ShowPlacement();
    SetInt(m_ids.editMode, 1);
    // Comes after the flags are read, because it shows them in the check boxes.
    RefreshControls();
    engine->Refresh(1);

    auto* info = new CZERectFrameInfo;
    // The frame starts with the dialog's current options: with the ratio fixed and the centre
    // option off, it gets the three handle kinds plus ZE_FRAME_ASPECT_LOCK. Later changes reach it
    // through SetFixedRatio and SetCenterAnchor.
    info->m_nStyle = uint8_t(pa::kHandleKinds | (m_bFixedRatio ? ZE_FRAME_ASPECT_LOCK : 0) |
                             (m_bCenterAnchor ? ZE_FRAME_CENTRED_RESIZE : 0));
    // 0x1E contains 2, 4 and 8, the bits that OnFrameChanged reads as position, size and rotation,
    // and also 16.
    info->m_nChanged = 0x1E;
    info->m_nChanged2 = 0;
    info->m_nValue = GetInt(m_ids.rotation);
    info->m_nValue2 = -1;
    info->m_pOwner = unit;
    // The frame gets the stored values unclamped, so it lies on the object even where the boxes
    // stop at the end of their range.
    GetPair(m_ids.position, info->m_position);
    GetPair(m_ids.scale, info->m_size);
    // A refused description is deleted by the base; the edit goes on
    // without a frame.
    CreatePreviewFrame(info);
    return 1;
}

// Carries the unit's placement to the preview frame. It reads the values back from the engine and
// not from the boxes, so a position the engine worked out itself, as after an anchor choice,
// arrives as well. Without a frame, for example after a refused description, it does nothing.
void CZEPictureAttDlg::SyncFrame()
{
    CZEObjFrameData* frame = GetPreviewFrame();
    if (!frame)
        return;
    if (CZEObjFrameInfo* info = frame->m_pInfo) {
        if (float* position = info->GetPosition())
            GetPair(m_ids.position, position);
        if (float* size = info->GetSize())
            GetPair(m_ids.scale, size);
        info->m_nValue = GetInt(m_ids.rotation);
        // The bits are added to those already set, so a change that is still marked there is not
        // lost.
        info->m_nChanged |= 2 | 4 | 8;
    }
    NotifyFrameChange(2);
}

// The opposite way of SyncFrame: takes a move, resize or turn of the frame into the unit and the
// boxes. It does not call AfterPlacementChange, since the frame already holds these values and
// would only get its own change reported back.
void CZEPictureAttDlg::OnFrameChanged()
{
    CZEObjFrameData* frame = GetPreviewFrame();
    CZEObjFrameInfo* info = frame ? frame->m_pInfo : nullptr;
    CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr;
    if (!info || !engine)
        return;
    const uint8_t changed = info->m_nChanged;
    // The size first: a centred resize moves the position after it.
    if ((changed & 4) && info->GetSize()) {
        const float* size = info->GetSize();
        // A non-finite factor is stored as 0, but a finite one goes in unclamped: a frame dragged
        // to a scale of 6.0 stores 6.0 while the box shows 5.0.
        const float scale[2] = {std::isfinite(size[0]) ? size[0] : 0.0f, std::isfinite(size[1]) ? size[1] : 0.0f};
        engine->SetValue(m_ids.scale, scale, 0);
        m_w.SetValue(pa::Shown(scale[0], pa::kScaleMin, pa::kScaleMax), false);
        m_h.SetValue(pa::Shown(scale[1], pa::kScaleMin, pa::kScaleMax), false);
    }
    if ((changed & 2) && info->GetPosition()) {
        const float* position = info->GetPosition();
        const float place[2] = {std::isfinite(position[0]) ? position[0] : 0.0f,
                                std::isfinite(position[1]) ? position[1] : 0.0f};
        engine->SetValue(m_ids.position, place, 0);
        // A dragged object gives up its anchor, just as one with a typed position does.
        SetInt(m_ids.anchor, 0);
        m_x.SetValue(pa::Shown(place[0], pa::kPlaceMin, pa::kPlaceMax), false);
        m_y.SetValue(pa::Shown(place[1], pa::kPlaceMin, pa::kPlaceMax), false);
    }
    if (changed & 8) {
        // The angle is stored as reported and only the control is held to its range: 400 is stored
        // as 400 and shown as 360.
        SetInt(m_ids.rotation, info->m_nValue);
        m_rotation.SetValue(std::clamp(info->m_nValue, -360, 360));
    }
    // One redraw covers all the parts that changed; a report with none of the three bits causes
    // none.
    if (changed & (2 | 4 | 8)) {
        RefreshControls();
        engine->Refresh(1);
    }
}

// ---- The user's changes ----------------------------------------------------------

void CZEPictureAttDlg::AfterPlacementChange()
{
    // The common end of a placement edit, called after the new value is in the engine. UpdateData
    // comes before SyncFrame, because SyncFrame reads position and scale back and should see what
    // the engine made of the edit. The redraw comes last.
    CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr;
    if (!engine)
        return;
    engine->UpdateData();
    SyncFrame();
    engine->Refresh(0);
}

void CZEPictureAttDlg::OnPositionBoxes()
{
    CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr;
    if (!engine)
        return;
    // A typed place frees the object from its anchor first.
    SetInt(m_ids.anchor, 0);
    // Both coordinates are written even if one box moved, as the engine holds the position as one
    // pair.
    const float place[2] = {m_x.m_fValue, m_y.m_fValue};
    engine->SetValue(m_ids.position, place, 0);
    AfterPlacementChange();
}

void CZEPictureAttDlg::WriteScale()
{
    if (CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr) {
        const float scale[2] = {m_w.m_fValue, m_h.m_fValue};
        engine->SetValue(m_ids.scale, scale, 0);
        AfterPlacementChange();
    }
}

void CZEPictureAttDlg::OnSizeBox(bool width)
{
    if (m_bFixedRatio) {
        if (width)
            m_h.SetValue(m_w.m_fValue, false);
        else
            m_w.SetValue(m_h.m_fValue, false);
    }
    WriteScale();
}

// Accepts the anchors 1 to 9; 0 is what the other edits store for no anchor, and it cannot be
// chosen here.
void CZEPictureAttDlg::OnAnchorChosen(int anchor)
{
    CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr;
    if (!engine || anchor < 1 || anchor > 9)
        return;
    // The engine places the object by the anchor and its size.
    SetInt(m_ids.anchor, anchor);
    float place[2] = {0, 0}, scale[2] = {1, 1};
    // Read back only after the anchor is stored, so the boxes show the place the engine derived
    // from it.
    GetPair(m_ids.scale, scale);
    GetPair(m_ids.position, place);
    m_w.SetValue(pa::Shown(scale[0], pa::kScaleMin, pa::kScaleMax), false);
    m_h.SetValue(pa::Shown(scale[1], pa::kScaleMin, pa::kScaleMax), false);
    m_x.SetValue(pa::Shown(place[0], pa::kPlaceMin, pa::kPlaceMax), false);
    m_y.SetValue(pa::Shown(place[1], pa::kPlaceMin, pa::kPlaceMax), false);
    AfterPlacementChange();
}

void CZEPictureAttDlg::OnRotationChanged()
{
    if (!m_pUnit || !m_pUnit->GetUnit())
        return;
    SetInt(m_ids.rotation, m_rotation.m_nValue);
    AfterPlacementChange();
}

void CZEPictureAttDlg::OnOpacityChanged()
{
    CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr;
    if (!engine)
        return;
    // The frame does not move: no frame report.
    SetInt(m_ids.opacity, m_opacity.m_nValue);
    engine->UpdateData();
    engine->Refresh(0);
}

void CZEPictureAttDlg::ToggleFixedRatio()
{
    m_bFixedRatio = !m_bFixedRatio;
    m_fixedRatio.SetCheck(m_bFixedRatio ? ui::kit::BST_CHECKED : ui::kit::BST_UNCHECKED);
    SetInt(m_ids.fixedRatio, m_bFixedRatio);
    SetFixedRatio(m_bFixedRatio != 0);
    if (m_bFixedRatio && m_w.m_fValue != m_h.m_fValue) {
        m_w.SetValue(m_h.m_fValue, false);
        WriteScale();
    }
}

// The negation leaves the flag at 0 or 1, which matters because BindUnit accepts just the value 1
// as on when it reads this setting again.
void CZEPictureAttDlg::ToggleCenterAnchor()
{
    m_bCenterAnchor = !m_bCenterAnchor;
    m_centerAnchor.SetCheck(m_bCenterAnchor ? ui::kit::BST_CHECKED : ui::kit::BST_UNCHECKED);
    SetCenterAnchor(m_bCenterAnchor != 0);
    // Only later sizes keep the centre: nothing to redraw now.
    SetInt(ZE_PICTURE_CENTER_ANCHOR, m_bCenterAnchor);
}

void CZEPictureAttDlg::ToggleRepeat()
{
    m_bRepeat = !m_bRepeat;
    m_repeat.SetCheck(m_bRepeat ? ui::kit::BST_CHECKED : ui::kit::BST_UNCHECKED);
    SetInt(m_ids.repeat, m_bRepeat);
    // Repeating changes the picture but not its placement, so a redraw is enough and the frame is
    // not synchronized.
    if (CVXIFObjUnit* engine = m_pUnit ? m_pUnit->GetUnit() : nullptr)
        engine->Refresh(1);
}

// ---- Layout and painting ---------------------------------------------------------

void CZEPictureAttDlg::LayoutControls(int width)
{
    // A WM_SIZE can come before CreateControls has run; the X box stands for the whole set here.
    if (!m_x.GetSafeHwnd() || width <= 0)
        return;
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    // Skips a control without a window and turns a negative extent into 0, which a narrow pane can
    // produce.
    const auto move = [](ui::Wnd& w, int x, int y, int cx, int cy) {
        if (w.GetSafeHwnd())
            w.MoveWindow(x, y, std::max(0, cx), std::max(0, cy), ui::TRUE);
    };
    // Already in pixels, as InitControls scaled it, so it must not go through S again.
    const int L = m_nLabelWidth;
    const gdi::HFONT letterFont = ZE_GetUIFont(zeui::FontSizeBase() + 10, 0);
    // One width, measured on "W", serves all four letters, so the boxes of both rows line up.
    const int letter = ZE_GetTextWidth(u"W", letterFont);
    const int h18 = S(18);
    // The first two rows: X / Y, the arrows, W / H and the two options.
    move(m_posLabel, 0, 0, L, h18);
    move(m_letters[0], L, 0, letter, h18);
    const int boxLeft = L + letter + S(6);
    move(m_x, boxLeft, 0, S(45), h18);
    move(m_letters[1], L, S(30), letter, h18);
    move(m_y, boxLeft, S(30), S(45), h18);
    // The check boxes draw their labels in the UI font, as the motion rows'.
    const auto checkWidth = [&](int text) { return ZE_GetMaxTextWidthById(&text, 1, letterFont) + S(26); };
    // Too narrow for the options beside the W and H boxes (the narrowest
    // contents pane), the gaps around the arrows and then the size label's
    // column give up what the options lack, down to a least each, so that
    // both options show whole.
    int arrowsGap = S(20), sizeGap = S(40), sizeColumn = L;
    // Sums the whole first row at its wished widths and subtracts the space there is. With L 75,
    // letter 12, an option 120 wide and 480 available at 100 %, the row needs 514 and lacks 34.
    // The placement below repeats these same terms, so a changed gap or box width has to change
    // here too.
    int lack = boxLeft + S(45) + arrowsGap + S(48) + sizeGap + sizeColumn + letter + S(6) + S(45) + S(10) +
               std::max(checkWidth(6555), checkWidth(6710)) - width;
    // Takes from a length what is still lacking, but not below its least. A negative lack, meaning
    // room to spare, takes nothing, and the inner max keeps the clamp's bounds in order when a
    // length is already under its least.
    const auto giveUp = [&lack](int& length, int least) {
        const int given = std::clamp(lack, 0, std::max(0, length - least));
        length -= given;
        lack -= given;
    };
    const int sizeText = 6061;
    // The order sets what shrinks first. With the lack of 34, the size gap falls from 40 to 12 and
    // leaves 6, the arrows' gap then falls from 20 to 14, and the label column keeps its width.
    // The option ends at exactly 480.
    giveUp(sizeGap, S(12));
    giveUp(arrowsGap, S(8));
    giveUp(sizeColumn, ZE_GetMaxTextWidthById(&sizeText, 1, m_pFont) + S(5));
    const int arrowsLeft = boxLeft + S(45) + arrowsGap;
    move(m_arrows, arrowsLeft, 0, S(48), S(48));
    const int sizeLeft = arrowsLeft + S(48) + sizeGap;
    move(m_sizeLabel, sizeLeft, 0, sizeColumn, h18);
    const int sizeLetter = sizeLeft + sizeColumn;
    move(m_letters[2], sizeLetter, 0, letter, h18);
    move(m_letters[3], sizeLetter, S(30), letter, h18);
    const int sizeBox = sizeLetter + letter + S(6);
    move(m_w, sizeBox, 0, S(45), h18);
    move(m_h, sizeBox, S(30), S(45), h18);
    const int optionLeft = sizeBox + S(45) + S(10);
    move(m_fixedRatio, optionLeft, (h18 - S(20)) / 2, checkWidth(6555), S(20));
    // Centres the 20-high check box on the 18-high row: at 100 % the offset is -1, so it covers 29
    // to 49 around a box at 30 to 48.
    move(m_centerAnchor, optionLeft, S(30) + (h18 - S(20)) / 2, checkWidth(6710), S(20));
    // The value rows, the motion rows and repeat.
    move(m_rotation, 0, S(64), width, h18);
    move(m_opacity, 0, S(98), width, h18);
    // The bottom of 116 is that of the opacity row (98 + 18), from which LayoutEffectRow measures.
    // Each call moves the rectangle on to its own row, so the entrance row has to come first: at
    // 100 % it takes 126 to 156, and the exit row 166 to 196.
    ui::RECT row{0, 0, width, S(116)};
    LayoutEffectRow(ZE_MOTION_ENTER, row);
    LayoutEffectRow(ZE_MOTION_EXIT, row);
    const int repeatTop = row.bottom + S(10);
    move(m_repeat, 0, repeatTop, checkWidth(6988), S(20));
    // The height the content needs, whatever the window's height is: at 100 % repeat starts at
    // 206, and with its 20 and a margin of 10 this gives 236.
    m_nContentHeight = repeatTop + S(20) + S(10);
}

void CZEPictureAttDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps)) {
        ui::RECT client;
        GetClientRect(&client);
        // Only the gaps between the children are filled, so they do not flicker under the
        // background colour; the clip is removed again before the paint ends.
        ZE_ExcludeChildrenFromClip(GetSafeHwnd(), dc);
        dc->FillSolidRect(client, pa::kBack);
        dc->SelectClipRgn(nullptr);
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEPictureAttDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        // The base goes first so that its own creation is complete; -1 from either step cancels
        // the window.
        if (CZEGPMotionDataDlg::WindowProc(message, wParam, lParam) == -1)
            return -1;
        return CreateControls() ? 0 : -1;
    }
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEGPMotionDataDlg::WindowProc(message, wParam, lParam);
        // Only the width is passed on, as the rows have fixed heights and report their total in
        // m_nContentHeight.
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            LayoutControls(int(ui::LOWORD(lParam)));
        return result;
    }
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    case ui::WM_HSCROLL: {
        // The message carries the sending control's window here, and null when it comes from the
        // window's own scroll bar.
        const auto from = reinterpret_cast<ui::HWND>(lParam);
        if (from && (from == m_x.GetSafeHwnd() || from == m_y.GetSafeHwnd() || from == m_w.GetSafeHwnd() ||
                     from == m_h.GetSafeHwnd())) {
            // Only the tracking code writes a value; the boxes' other scroll codes end here
            // without effect. Scrolls from other senders, such as the duration boxes, go on to the
            // base class.
            if (ui::LOWORD(wParam) == ui::SB_THUMBTRACK) {
                if (from == m_w.GetSafeHwnd() || from == m_h.GetSafeHwnd())
                    OnSizeBox(from == m_w.GetSafeHwnd());
                else
                    OnPositionBoxes();
            }
            return 0;
        }
        break;
    }
    case ui::WM_COMMAND:
        if (ui::HIWORD(wParam) == ui::BN_CLICKED && !ZE_IsSwallowedClick(wParam, lParam)) {
            switch (ui::LOWORD(wParam)) {
            case ID_FIXED_RATIO: ToggleFixedRatio(); return 0;
            case ID_CENTER_ANCHOR: ToggleCenterAnchor(); return 0;
            case ID_REPEAT: ToggleRepeat(); return 0;
            default: break;
            }
        }
        break;
    case ui::ZE_CTRL_NOTIFY:
        if (wParam == ZE_NOTIFY_VALUE_CHANGED && lParam) {
            const void* sender = reinterpret_cast<const ui::SZE_NOTIFY_DATA*>(lParam)->sender;
            // Compares with the address of the control's ui::Wnd part, so the sender has to be
            // recorded as that same pointer for a match.
            const auto is = [sender](ui::Wnd& w) { return sender == static_cast<void*>(&w); };
            if (is(m_rotation) || is(m_opacity) || is(m_arrows)) {
                // The arrows deliver the chosen anchor in the record, while rotation and opacity
                // are read from the controls themselves.
                CZENotifyRecord record(lParam);
                if (is(m_rotation))
                    OnRotationChanged();
                else if (is(m_opacity))
                    OnOpacityChanged();
                else
                    OnAnchorChosen(record.Read<int32_t>(0));
                return 1;
            }
        }
        // Notifications from other senders, the easing selectors among them, are left to the base
        // class.
        break;
    default: break;
    }
    return CZEGPMotionDataDlg::WindowProc(message, wParam, lParam);
}
