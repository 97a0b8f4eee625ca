/*
 * Shows one transition's settings and passes the user's changes straight to its engine object.
 * LoadTransition picks the transition, either from the edit data given to SetEditData beforehand
 * or by adding a library item at the cursor, then fills the controls, and ConfigureForId decides
 * which rows the id needs. After that, clicks, list choices and control messages end up in
 * WriteValue or OnLengthCommitted. The members m_pTransition, m_pEditData and m_pAnchor are
 * borrowed pointers that tell which kind of edit is running, so the ending methods clear them.
 * EndPreset, EndEdit and OnPresetEnd cover an end that starts here and one that starts at the
 * preset anchor.
 */
#include "ZETransitionPropertyDlg.h"

#include <algorithm>
#include <string>

#include "VXIFFeatureUnit.h"
#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEEffectPropertyDlg.h"
#include "ZEEIFWrappers.h"
#include "ZEImageHelpers.h"
#include "ZEMessageBox.h"
#include "ZENotifyCodes.h"
#include "ZEObjEditData.h"
#include "ZEPlayerSeams.h"
#include "ZEPresetTables.h"
#include "ZERowLayout.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZETransitionVariants.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Messages.h"
#include "ui/kit/Dialog.h"
#include "ZEUIShared.h"

namespace transition_pane { // named: the pane files share one unity batch

constexpr gdi::COLORREF kBack = CZEObjectPaneDlg::kBack;
// The value ids of the engine transition.
constexpr int kReverse = 0, kVariant = 1, kHorizontal = 2, kVertical = 3, kWrap = 4;
// The pane's rhythm at 100 %.
constexpr int kMargin = 24, kGap = 16, kHeader = CZEObjectPaneDlg::kHeader, kRow = 20, kListHeight = 30,
              kIntensity = 18;

int Scaled(int length) { return ZE_ScaleInt(length); }

int TextWidth(const std::u16string& text, gdi::HFONT font) { return ZE_GetTextWidth(text.c_str(), font); }

// The library page that lists a transition or trans-filter titles its pane:
// a group text is often another page's name ("Spin" is the wipes' text) and
// some groups span pages, told apart by their names.
// Groups not listed are titled by their own text (fade, blend).
constexpr int kAnyName = -1;
// Text ids, matched from the top with the first fitting row winning. The name bounds are
// inclusive. A group may have several rows as long as their name ranges do not overlap, as 6454,
// 6457, 6458 and 7097 do here. A group with a kAnyName row needs no other row, since nothing below
// that row could be reached for it.
constexpr struct {
    int groupText, firstName, lastName, title;
} kGroupTitles[] = {
    {6117, kAnyName, kAnyName, 6453}, // wipes: "Wipe"
    {6118, kAnyName, kAnyName, 6454}, // push and spread: "Slide"
    {6149, kAnyName, kAnyName, 6454}, // cover: "Slide"
    {6953, kAnyName, kAnyName, 6454}, // pull: "Slide"
    {6453, kAnyName, kAnyName, 6454}, // the second pull: "Slide"
    {6456, kAnyName, kAnyName, 6454}, // fast shift: "Slide"
    {6459, kAnyName, kAnyName, 6117}, // rotations: "Spin"
    {6834, kAnyName, kAnyName, 6214}, // matte, displacement: "Blend"
    {6454, 6483, 6487, 6453},         // doorway: "Wipe"
    {6454, 7623, 7634, 6456},         // spread and shrink, open and close: "Shape"
    {6458, 6302, 6302, 7097},         // pixelate: "Glitch"
    {6458, 6511, 6511, 6457},         // morph: "Blur"
    {6458, 7242, 7242, 6455},         // fish-eye: "Zoom"
    {6458, 7612, 7619, 6455},         // directional warp: "Zoom"
    {6457, 6512, 6517, 6453},         // blinds: "Wipe"
    {6457, 7637, 7638, 6453},         // band blinds: "Wipe"
    {6457, 7620, 7620, 7097},         // doom screen: "Glitch"
    {6457, 7635, 7636, 6454},         // split shift: "Slide"
    {7097, 6518, 6521, 6457},         // sprinkle: "Blur"
    {7097, 7621, 7621, 6452},         // luminance melt: "Fade"
    {7097, 7622, 7622, 6458},         // flying sharp lines: "Light"
};

// A count of list entries, not a length, so it is sent to the list without scaling.
constexpr int kVisibleVariants = 6;

} // namespace transition_pane

namespace tp = transition_pane;

int ZE_TransitionGroupTitleId(int groupText, int nameText)
{
    // Group 6454 with name 6485 lies in 6483 to 6487 and gives 6453; with name 7630 it gives 6456.
    // The title found is not looked up again: group 6118 gives 6454 even though 6454 is itself a
    // group in the table.
    for (const auto& row : tp::kGroupTitles)
        if (row.groupText == groupText &&
            (row.firstName == tp::kAnyName || (nameText >= row.firstName && nameText <= row.lastName)))
            return row.title;
    // A listed group whose name lies outside its ranges also ends here, such as group 6454 with
    // name 6500, which keeps 6454 as its title.
    return groupText;
}

ZEImagePtr ZE_LoadTransitionPicture(int id)
{
    // Negative ids count as no picture too, so the resource loader sees positive ids only.
    if (id <= 0)
        return nullptr;
    // The full-size picture is held just for this call; the caller gets the resampled copy, or
    // null when the resource did not load.
    const ZEImagePtr picture = ZE_LoadPngResource(id);
    return picture ? ZE_ResampleImage(picture.get(), gdi::SIZE{ZE_ScaleInt(96), ZE_ScaleInt(54)}) : nullptr;
}

CZETransitionPropertyDlg::CZETransitionPropertyDlg()
    : CZEObjectPaneDlg(ZE_TRANSPANE_TEMPLATE, 9710), m_ok(tp::kBack, false, false), m_cancel(tp::kBack, false, false),
      m_length(tp::kBack, 30.0f), m_variants(17, tp::kBack), m_hIntensity(6072, 0, -100, 100, 0),
      m_vIntensity(6073, 0, -100, 100, 0)
{
}

CZETransitionPropertyDlg::~CZETransitionPropertyDlg()
{
    // The pool and the anchor both refer to this pane by its address, so the pane must leave them
    // before its memory goes. Each test matches a registration made earlier: m_bListening is set
    // in OnInitDialog, and m_pAnchor is set while a tried transition is open.
    if (m_bListening)
        ZE_GetPlayInfoPool().RemoveListener(this);
    if (m_pAnchor)
        m_pAnchor->RemoveParter(this);
}

void CZETransitionPropertyDlg::DoDataExchange(ui::kit::DataExchange* dx)
{
    // These controls come from the dialog template. The check boxes, the length button, the
    // variant list and the intensity rows are made in OnCreate instead.
    ui::kit::DDX_Control(dx, ZE_TRANSPANE_TITLE_ID, m_title);
    ui::kit::DDX_Control(dx, ZE_TRANSPANE_DESCRIPTION_ID, m_description);
    ui::kit::DDX_Control(dx, ZE_TRANSPANE_ICON_ID, m_icon);
    ui::kit::DDX_Control(dx, ZE_TRANSPANE_LENGTH_LABEL_ID, m_lengthLabel);
    ui::kit::DDX_Control(dx, ZE_TRANSPANE_VARIANT_LABEL_ID, m_variantLabel);
    ui::kit::DDX_Control(dx, ZE_TRANSPANE_OK_ID, m_ok);
    ui::kit::DDX_Control(dx, ZE_TRANSPANE_CANCEL_ID, m_cancel);
}

int CZETransitionPropertyDlg::OnCreate()
{
    const ui::RECT none{};
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP;
    // The children start with an empty rectangle and get their places from Layout. Because of the
    // "ok &&" chain nothing more is created after the first failure, and the -1 returned at the
    // end reports that the pane could not be made.
    bool ok = m_reverse.Create(u"", child | ui::BS_AUTOCHECKBOX, none, this, ZE_TRANSPANE_REVERSE_ID) != ui::FALSE;
    ok = ok && m_wrap.Create(u"", child | ui::BS_AUTOCHECKBOX, none, this, ZE_TRANSPANE_WRAP_ID) != ui::FALSE;
    ok = ok && m_length.Create(u"", child, none, this, ZE_TRANSPANE_LENGTH_ID) != ui::FALSE;
    ok = ok && m_variants.Create(child | ui::kit::CBS_DROPDOWNLIST, none, this, ZE_TRANSPANE_VARIANTS_ID) != ui::FALSE;
    // Both intensity rows get id 0, so an id cannot tell them apart. OnChildNotify recognises them
    // by their objects through IsFrom.
    ok = ok && ZE_CreateZEWnd(&m_hIntensity, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0) != ui::FALSE;
    ok = ok && ZE_CreateZEWnd(&m_vIntensity, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0) != ui::FALSE;
    return ok ? 0 : -1;
}

ui::BOOL CZETransitionPropertyDlg::OnInitDialog()
{
    // CZEDialog's version is named directly, so versions in the classes between are passed over
    // and the controls are prepared by InitControls alone.
    CZEDialog::OnInitDialog();
    InitControls();
    // The flag keeps a repeated initialisation from registering the pane twice, since the
    // destructor removes it once.
    if (!m_bListening) {
        ZE_GetPlayInfoPool().AddListener(this, 1);
        m_bListening = true;
    }
    Layout();
    return ui::FALSE;
}

void CZETransitionPropertyDlg::InitControls()
{
    const gdi::HFONT bold = ZE_GetUIFont(zeui::FontSizeBase() + 9, ZE_FONT_BOLD);
    const gdi::HFONT regular = ZE_GetUIFont(zeui::FontSizeBase() + 8, 0);
    for (CZEStatic* s : {&m_title, &m_description}) {
        s->SendMessage(ui::WM_SETFONT, ui::WPARAM(bold), 0);
        s->m_clrBack = tp::kBack;
        s->m_clrText = 0xDDDDDD;
    }
    m_description.m_clrText = 0xAAAAAA;
    m_icon.m_clrBack = tp::kBack;
    for (CZEStatic* s : {&m_lengthLabel, &m_variantLabel}) {
        s->SendMessage(ui::WM_SETFONT, ui::WPARAM(regular), 0);
        s->m_clrBack = tp::kBack;
        s->m_clrText = 0xDDDDDD;
    }
    m_lengthLabel.SetWindowText(OneLine(6167).c_str());
    m_variantLabel.SetWindowText(OneLine(6035).c_str());
    for (CZERoundButton* b : {&m_ok, &m_cancel}) {
        b->SetBackImage(3332);
        b->SendMessage(ui::WM_SETFONT, ui::WPARAM(bold), 0);
    }
    m_ok.SetWindowText(OneLine(6000).c_str());
    m_cancel.SetWindowText(OneLine(6001).c_str());
    m_reverse.m_clrBackground = m_wrap.m_clrBackground = tp::kBack;
    m_reverse.SetWindowText(OneLine(6790).c_str());
    m_wrap.SetWindowText(OneLine(7335).c_str());
    for (ui::Wnd* w : {static_cast<ui::Wnd*>(&m_reverse), static_cast<ui::Wnd*>(&m_wrap),
                       static_cast<ui::Wnd*>(&m_variants), static_cast<ui::Wnd*>(&m_length)})
        w->SendMessage(ui::WM_SETFONT, ui::WPARAM(regular), 0);
    // Item -1 means the closed selection field rather than the rows of the open list. At 100 % its
    // height is 30 - 6 = 24.
    m_variants.SendMessage(ui::kit::CB_SETITEMHEIGHT, ui::WPARAM(-1), ui::LPARAM(tp::Scaled(tp::kListHeight) - 6));
    m_variants.SendMessage(ui::kit::CB_SETMINVISIBLE, tp::kVisibleVariants, 0);
    // The label column: the widest of the row labels, at least 93.
    int widest = 0;
    for (const int id : {6216, 6167, 6214, 6072, 6073})
        widest = std::max(widest, tp::TextWidth(OneLine(id), regular));
    // With a widest label of 80 at 100 % the column is max(93, 85) = 93; with 100 it is 105. The
    // intensity rows get the same width below, and Layout starts the length button and the variant
    // list after it, so the values line up.
    m_nLabelWidth = std::max(tp::Scaled(93), tp::Scaled(5) + widest);
    for (CZECommonCtrlWnd* row : {&m_hIntensity, &m_vIntensity}) {
        row->m_clrBack = tp::kBack;
        row->m_nLabelWidth = m_nLabelWidth;
        row->ApplySettings();
    }
    m_nVariantListWidth = tp::Scaled(170);
    // The optional rows stay hidden until LoadTransition knows which of them the transition's id
    // uses.
    m_reverse.ShowWindow(ui::SW_HIDE);
    m_wrap.ShowWindow(ui::SW_HIDE);
    m_hIntensity.ShowWindow(ui::SW_HIDE);
    m_vIntensity.ShowWindow(ui::SW_HIDE);
    m_variants.ShowWindow(ui::SW_HIDE);
    m_variantLabel.ShowWindow(ui::SW_HIDE);
}

// ---- Loading -----------------------------------------------------------------

void CZETransitionPropertyDlg::SetEditData(CZEObjEditData* edit)
{
    // The kind is tested before the cast because static_cast checks nothing at run time. Data of
    // another kind leaves null, and LoadTransition(nullptr) then finds no transition.
    m_pEditData = edit && edit->GetEditKind() == 3 ? static_cast<CZETransitionEditData*>(edit) : nullptr;
}

CVXIFTransition* CZETransitionPropertyDlg::Engine() const
{
    return m_pTransition ? m_pTransition->GetTransition() : nullptr;
}

int CZETransitionPropertyDlg::ReadValue(int id) const
{
    // Without an engine transition the answer is 0, the same as a stored 0. Callers that must tell
    // the two apart have to test Engine() first, as LoadTransition does.
    int value = 0;
    if (CVXIFTransition* engine = Engine())
        engine->GetValue(id, &value);
    return value;
}

void CZETransitionPropertyDlg::WriteValue(int id, int value)
{
    if (CVXIFTransition* engine = Engine()) {
        // An equal value is not set again, but the engine is refreshed either way. Without an
        // engine the call does nothing.
        if (ReadValue(id) != value)
            engine->SetValue(id, &value);
        engine->Refresh();
    }
}

ui::BOOL CZETransitionPropertyDlg::Bind(const VXWChar* itemName)
{
    // By name alone there is no library item: the running edit's transition.
    CZEPropertyPaneDlg::Bind(itemName);
    // SetEditData has to come first, because with no item the transition is taken from
    // m_pEditData.
    return LoadTransition(nullptr) ? ui::TRUE : ui::FALSE;
}

int CZETransitionPropertyDlg::LoadTransition(const SZE_EFFECT_ITEM* item)
{
    // Everything about the previous transition is forgotten first, so an early return leaves no
    // stale pointer or selection behind.
    m_nSelectedVariant = -1;
    m_bVariantsShown = false;
    m_pTransition = nullptr;
    CZEClipMgr* manager = ZE_GetClipMgr();
    CZETimelineSeam* timeline = manager ? manager->GetTimeline() : nullptr;
    if (item && item->kind >= 0) {
        CZEPropertyPaneDlg::Bind(item->name);
        // The library item replaces the running edit. From here a null m_pEditData makes
        // OnLengthCommitted and RepaintItem go through the timeline instead of the edit data.
        m_pEditData = nullptr;
        // One try at a time: a preset still open ends cancelled.
        if (m_pAnchor)
            EndPreset(1);
        if (manager) {
            // Selecting comes before asking for the anchor, and the anchor is kept only when its
            // preset kind is 3. An anchor of any other kind is left alone, and EndPreset then has
            // nothing to end.
            manager->SelectTimelineObject(this, 3);
            m_pAnchor = manager->GetPresetAnchor();
            if (m_pAnchor && m_pAnchor->GetPresetKind() != 3)
                m_pAnchor = nullptr;
        }
        m_pTransition = timeline ? timeline->AddEffectUnitAtCursor(item->kind, item->index) : nullptr;
        if (!m_pTransition) {
            // The preset edit was already started above, so a failed placement has to close it
            // again as cancelled. The test further down then returns 0.
            ZE_MessageBoxOKById(6840, GetSafeHwnd());
            EndPreset(1);
        }
    } else if (m_pEditData) {
        // The feature may be of another class; dynamic_cast turns that into null and the load ends
        // with 0.
        m_pTransition = dynamic_cast<CZEEIFTransition*>(m_pEditData->GetFeature());
    }
    if (!m_pTransition || !Engine())
        return m_pTransition = nullptr, 0;

    const int id = m_pTransition->GetId();
    const double rate = m_pTransition->m_pEngine ? m_pTransition->m_pEngine->GetFPS() : 30.0;
    m_bReverse = ReadValue(tp::kReverse) != 0;
    m_title.SetWindowText(
        OneLine(ZE_TransitionGroupTitleId(m_pTransition->GetGroupTextId(), m_pTransition->GetNameTextId())).c_str());
    m_description.SetWindowText(OneLine(m_pTransition->GetNameTextId()).c_str());
    m_icon.SetImage(ZE_LoadTransitionPicture(m_pTransition->GetImageId()), true);
    m_pTransition->GetSection(m_nFirst, m_nLast);
    // The start frame is remembered apart from m_nFirst. OnLengthCommitted reads m_nFirst and
    // m_nLast again after a change but measures a resize from m_nStart, so the start stays fixed
    // while the length varies.
    m_nStart = m_nFirst;
    // Both ends belong to the section: frames 10 to 39 make a length of 30.
    m_nLength = m_nLast - m_nFirst + 1;
    m_length.SetFrameRate(float(rate));
    m_length.SetMinFrame(1);
    const int limit = timeline ? timeline->GetFrameLimit() : 0;
    // The maximum is never below the present length, so the transition's own length stays within
    // the range even when there is no timeline and the limit is 0.
    m_length.SetMaxFrame(std::max(limit, m_nLength));
    m_length.SetFrame(m_nLength);
    // The clamp keeps engine values inside the -100 to 100 range the rows were built with. It
    // changes what is shown; nothing is written back here.
    m_hIntensity.SetValue(std::clamp(ReadValue(tp::kHorizontal), -100, 100));
    m_vIntensity.SetValue(std::clamp(ReadValue(tp::kVertical), -100, 100));
    m_bWrap = ReadValue(tp::kWrap) != 0;
    // The rows and the list are settled before the show and hide calls below, which read the flags
    // this call sets.
    ConfigureForId(id);

    m_variants.ShowWindow(m_bVariantsShown ? ui::SW_SHOW : ui::SW_HIDE);
    m_variantLabel.ShowWindow(m_bVariantsShown ? ui::SW_SHOW : ui::SW_HIDE);
    if (m_bVariantsShown)
        m_variants.SetCurSel(m_nSelectedVariant);
    m_reverse.ShowWindow(m_bReverseShown ? ui::SW_SHOW : ui::SW_HIDE);
    m_reverse.SetCheck(m_bReverse ? 1 : 0);
    for (ui::Wnd* w : {static_cast<ui::Wnd*>(&m_hIntensity), static_cast<ui::Wnd*>(&m_vIntensity),
                       static_cast<ui::Wnd*>(&m_wrap)})
        w->ShowWindow(m_bIntensityShown ? ui::SW_SHOW : ui::SW_HIDE);
    m_wrap.SetCheck(m_bWrap ? 1 : 0);
    // Which rows are shown decides the position of those beneath them, so the placing is done
    // again after the flags have changed.
    Layout();
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
    return 1;
}

void CZETransitionPropertyDlg::ConfigureForId(int id)
{
    // Two ids go without Reverse, and one id has the intensity rows together with Wrap. Layout and
    // LoadTransition work from these flags and never look at the id themselves.
    m_bReverseShown = id != 79 && id != 80;
    m_bIntensityShown = id == 92;
    m_nGroupFirstId = 0;
    // The list and its label are reset before the early return, so an id without variants keeps
    // nothing from the group shown before.
    m_variants.ResetContent();
    m_bBlendLabel = false;
    m_variantLabel.SetWindowText(OneLine(6035).c_str());
    const SZE_TRANSITION_VARIANTS* group = ZE_FindTransitionVariants(id);
    m_bVariantsShown = group != nullptr;
    m_nSelectedVariant = -1;
    if (!group)
        return;
    m_nGroupFirstId = group->listFirstId;
    if (group->blend) {
        // The shared list ends with its "none" entry; here it leads, as
        // variant 0.
        ZE_FillBlendModeCombo(m_variants.GetSafeHwnd());
        // A list of A, B, none becomes none, A, B. The position in the list is what
        // OnVariantChange writes as the variant value, so the order matters beyond looks. With no
        // entry or a single one there is nothing to move.
        if (const int last = m_variants.GetCount() - 1; last > 0) {
            const std::u16string none = m_variants.GetLBText(last);
            m_variants.DeleteString(last);
            m_variants.InsertString(0, none.c_str());
        }
        const gdi::HFONT regular = ZE_GetUIFont(zeui::FontSizeBase() + 8, 0);
        // At 100 % the fixed part is 7 + 20 + 16 = 43 and the floor is 170. Just the text 7223 is
        // measured here, while FillVariantCombo measures each of its entries.
        m_nVariantListWidth =
            std::max(tp::Scaled(170), tp::Scaled(7 + 2 * 10 + 16) + tp::TextWidth(OneLine(7223), regular));
        m_variantLabel.SetWindowText(OneLine(6214).c_str());
        m_bBlendLabel = true;
    } else {
        FillVariantCombo(group->texts.data(), group->count);
    }
    // Set after the list is filled, because LoadTransition selects this entry next.
    m_nSelectedVariant = ZE_TransitionVariantIndex(id);
}

void CZETransitionPropertyDlg::FillVariantCombo(const int* textIds, int count)
{
    const gdi::HFONT regular = ZE_GetUIFont(zeui::FontSizeBase() + 8, 0);
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        const std::u16string text = OneLine(textIds[i]);
        // Entries are added in the order of the id array, so an entry's index is the variant
        // number.
        m_variants.AddString(text.c_str());
        widest = std::max(widest, tp::TextWidth(text, regular));
    }
    // With a widest text of 140 at 100 % the list is 43 + 140 = 183 wide; with 100 the sum is 143
    // and the floor of 170 applies.
    m_nVariantListWidth = std::max(tp::Scaled(170), tp::Scaled(7 + 2 * 10 + 16) + widest);
}

// ---- Changes -----------------------------------------------------------------

void CZETransitionPropertyDlg::RepaintItem()
{
    // An edit of timeline data tells its own listeners. A tried transition has no edit data, so
    // the timeline is asked to update instead.
    if (m_pEditData) {
        m_pEditData->NotifyChanged(nullptr, GetParent(), 0);
        return;
    }
    CZEClipMgr* manager = ZE_GetClipMgr();
    if (CZETimelineSeam* timeline = manager ? manager->GetTimeline() : nullptr)
        timeline->UpdateSelectionState();
}

void CZETransitionPropertyDlg::OnVariantChange()
{
    const int selected = m_variants.GetCurSel();
    // Choosing the current entry again, or having none selected, changes nothing. A selection made
    // by LoadTransition equals m_nSelectedVariant already, so it would not be written back either.
    if (selected < 0 || selected == m_nSelectedVariant)
        return;
    m_nSelectedVariant = selected;
    // The write has to come before the name and picture are read below, since both are asked of
    // the transition after its variant has changed.
    WriteValue(tp::kVariant, selected);
    // The variant is the transition's id: its name and picture follow.
    if (m_pTransition) {
        m_description.SetWindowText(OneLine(m_pTransition->GetNameTextId()).c_str());
        m_icon.SetImage(ZE_LoadTransitionPicture(m_pTransition->GetImageId()), true);
    }
    RepaintItem();
}

void CZETransitionPropertyDlg::OnReverseClick()
{
    // m_bReverse is the state that counts; the box is set from it, so the two agree whatever the
    // control did on the click itself.
    m_bReverse = !m_bReverse;
    m_reverse.SetCheck(m_bReverse ? 1 : 0);
    WriteValue(tp::kReverse, m_bReverse ? 1 : 0);
}

void CZETransitionPropertyDlg::OnWrapClick()
{
    m_bWrap = !m_bWrap;
    m_wrap.SetCheck(m_bWrap ? 1 : 0);
    WriteValue(tp::kWrap, m_bWrap ? 1 : 0);
}

void CZETransitionPropertyDlg::OnLengthCommitted()
{
    const int n = int(m_length.GetFrame());
    // This also stops a commit of the length that OnPlayInfo has just taken over from the
    // timeline.
    if (n == m_nLength)
        return;
    bool done = false;
    if (m_pEditData) {
        // The edit data takes the distance to the last frame rather than the count: a length of 45
        // is passed as 44.
        done = m_pEditData->SetLength(nullptr, n - 1, 1) != 0;
    } else {
        CZEClipMgr* manager = ZE_GetClipMgr();
        CZETimelineSeam* timeline = manager ? manager->GetTimeline() : nullptr;
        if (!m_pTransition || !timeline)
            return;
        // With a start of 10 and a new length of 45 the section asked for is 10 to 54, both ends
        // included.
        done = timeline->ResizeSelectedTransition(m_nStart, m_nStart + n - 1);
    }
    if (done) {
        // The section is read back from the transition rather than computed, so m_nFirst and
        // m_nLast hold what it really covers.
        if (m_pTransition)
            m_pTransition->GetSection(m_nFirst, m_nLast);
        m_nLength = n;
        return;
    }
    // Refused: the old length again, and the message once this returned.
    m_length.SetFrame(m_nLength);
    // Posting lets the button's own notification finish before the message box opens. The message
    // comes back to OnChildNotify, with the control's id in lParam.
    PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_SHOW_REFUSAL, ZE_TRANSPANE_LENGTH_ID);
}

ui::LRESULT CZETransitionPropertyDlg::OnChildNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    // What lParam holds depends on the code: the address of the length button, the id posted by
    // OnLengthCommitted, or a value record. The code must therefore be tested before lParam is
    // read as a record.
    if (code == ZE_NOTIFY_TIME_COMMITTED && lParam == reinterpret_cast<ui::LPARAM>(&m_length)) {
        OnLengthCommitted();
    } else if (code == ZE_NOTIFY_SHOW_REFUSAL && lParam == ZE_TRANSPANE_LENGTH_ID) {
        ZE_MessageBoxOKById(7368, GetSafeHwnd());
    } else if (code == ZE_NOTIFY_VALUE_CHANGED) {
        CZEValueNotify record(lParam);
        if (record.IsValue() && record.IsFrom(&m_hIntensity))
            WriteValue(tp::kHorizontal, m_hIntensity.m_nValue);
        else if (record.IsValue() && record.IsFrom(&m_vIntensity))
            WriteValue(tp::kVertical, m_vIntensity.m_nValue);
    }
    return 1;
}

int CZETransitionPropertyDlg::OnPlayInfo(const CZEPlayInfo& info, uint32_t bits)
{
    (void)bits;
    // The pool keeps calling while the pane is hidden or empty, and then the length must stay as
    // it is.
    if (!m_pTransition || !IsWindowVisible())
        return 1;
    // The four bytes go into the time code lowest first: 0x01020304 gives 4, 3, 2, 1.
    const uint32_t packed = uint32_t(info.length);
    const SZE_TIMECODE time{uint8_t(packed & 0xFF), uint8_t((packed >> 8) & 0xFF), uint8_t((packed >> 16) & 0xFF),
                            uint8_t((packed >> 24) & 0xFF)};
    m_length.SetTime(&time, true);
    // The frame count is taken from the button after its time is set, so the drag becomes the new
    // base length and a later commit compares with it.
    m_nLength = int(m_length.GetFrame());
    return 1;
}

// ---- Ending ------------------------------------------------------------------

void CZETransitionPropertyDlg::EndPreset(int result)
{
    // The member is emptied before the anchor is told. If ending the edit calls OnPresetEnd, that
    // method finds null and returns, so the end is not handled twice.
    if (CZEPreSetAnchor* anchor = std::exchange(m_pAnchor, nullptr)) {
        CZEClipMgr* manager = ZE_GetClipMgr();
        // The anchor is touched only while the manager still holds it. If the manager has another
        // one or none, the pointer is simply dropped.
        if (manager && manager->GetPresetAnchor() == anchor) {
            anchor->EndEdit(this, result);
            manager->SetPresetAnchor(nullptr);
        }
    }
}

void CZETransitionPropertyDlg::EndEdit(int result)
{
    m_pEditData = nullptr;
    EndPreset(result);
    // Cleared whatever the result was: the pane does not own the transition, and cancelling a
    // tried one takes it off the timeline.
    m_pTransition = nullptr;
    CZEPropertyPaneDlg::EndEdit(result);
}

void CZETransitionPropertyDlg::FinishEdit(int result)
{
    // A tried transition ends here; a timeline edit ends with the parent.
    const bool tried = m_pAnchor != nullptr;
    if (tried)
        EndEdit(result);
    NotifyParent(result);
}

void CZETransitionPropertyDlg::OnPresetEnd(int result)
{
    // An end that began in EndPreset has emptied m_pAnchor already and stops here. What follows
    // handles an end that came from elsewhere.
    if (!std::exchange(m_pAnchor, nullptr))
        return;
    if (CZEClipMgr* manager = ZE_GetClipMgr(); manager && manager->GetPresetAnchor())
        manager->SetPresetAnchor(nullptr);
    m_pTransition = nullptr;
    m_pEditData = nullptr;
    // The base version is called because this class's EndEdit would try to end the preset once
    // more. The parent is told here, since FinishEdit is not part of this path.
    CZEPropertyPaneDlg::EndEdit(result);
    NotifyParent(result);
}

// ---- Layout and commands -----------------------------------------------------

void CZETransitionPropertyDlg::Layout(int cx, int cy)
{
    // Layout can be called before the child windows exist; nothing is placed until the title and
    // the length button do.
    if (!m_title.GetSafeHwnd() || !m_length.GetSafeHwnd())
        return;
    using tp::Scaled;
    // The name a is the right edge of the content. The moves below pass ui::FALSE to skip
    // repainting, and the single RedrawWindow at the end paints everything together.
    const int margin = Scaled(tp::kMargin), gap = Scaled(tp::kGap), a = cx - margin;
    const int iconW = Scaled(96), iconH = Scaled(54), top = Scaled(12), textX = Scaled(130);
    m_icon.MoveWindow(margin, top, iconW, iconH, ui::FALSE);
    m_title.MoveWindow(textX, top, std::max(0, a - textX), iconH / 2, ui::FALSE);
    m_description.MoveWindow(textX, top + iconH / 2, std::max(0, a - textX), iconH / 2, ui::FALSE);
    gdi::SIZE ideal{Scaled(120), Scaled(30)};
    if (!m_length.CalcIdealSize(ideal, false))
        ideal = {Scaled(120), Scaled(30)};
    const int L = m_nLabelWidth, rowH = Scaled(tp::kRow);
    const int y0 = Scaled(16 + 1 + tp::kHeader);
    if (m_bReverseShown) {
        gdi::RECT row{margin, y0, cx, y0 + rowH};
        ZE_PlaceLabeledCtrlInRow(&m_reverse, &row, ZE_ROW_CHECKBOX, 6790, false);
    }
    // Without Reverse the length row takes its place, so no empty row is left.
    const int y1 = m_bReverseShown ? y0 + rowH + gap : y0;
    m_lengthLabel.MoveWindow(margin, y1, L, ideal.cy, ui::FALSE);
    m_length.MoveWindow(margin + L, y1, ideal.cx, ideal.cy, ui::FALSE);
    int y2 = y1 + ideal.cy;
    if (m_bIntensityShown) {
        const int h = Scaled(tp::kIntensity), width = std::max(1, a - margin);
        m_hIntensity.MoveWindow(margin, y1 + ideal.cy + gap, width, h, ui::FALSE);
        m_vIntensity.MoveWindow(margin, y1 + ideal.cy + gap + h + gap, width, h, ui::FALSE);
        // At 100 % the rows start 16 and 50 below the length button, and Wrap starts 2 * (16 + 18)
        // + 16 = 84 below it. y2 then moves to the end of Wrap, so the variant row follows the
        // last row shown.
        const int wrapTop = y1 + ideal.cy + 2 * (gap + h) + gap;
        gdi::RECT row{margin, wrapTop, cx, wrapTop + rowH};
        ZE_PlaceLabeledCtrlInRow(&m_wrap, &row, ZE_ROW_CHECKBOX, 7335, false);
        y2 = wrapTop + rowH;
    }
    const int listH = Scaled(tp::kListHeight);
    m_variantLabel.MoveWindow(margin, y2 + gap, L, listH, ui::FALSE);
    m_variants.MoveWindow(margin + L, y2 + gap, m_nVariantListWidth, listH, ui::FALSE);
    const int buttonW = Scaled(90), buttonH = Scaled(30);
    m_cancel.MoveWindow(a - buttonW, cy - buttonH - margin, buttonW, buttonH, ui::FALSE);
    // Buttons are placed from the right: with cx 600 at 100 % a is 576, Cancel starts at 486 and
    // OK at 386, leaving 10 between them.
    m_ok.MoveWindow(a - buttonW - buttonW - Scaled(10), cy - buttonH - margin, buttonW, buttonH, ui::FALSE);
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
}

bool CZETransitionPropertyDlg::OnCommand(ui::UINT id, ui::UINT code)
{
    switch (id) {
    case ZE_TRANSPANE_REVERSE_ID: OnReverseClick(); return true;
    case ZE_TRANSPANE_WRAP_ID: OnWrapClick(); return true;
    case ZE_TRANSPANE_VARIANTS_ID:
        // The list sends other codes as well. They count as handled, but only a changed selection
        // is acted on.
        if (code == ui::kit::CBN_SELCHANGE)
            OnVariantChange();
        return true;
    case ZE_TRANSPANE_OK_ID: OnOK(); return true;
    case ZE_TRANSPANE_CANCEL_ID: OnCancel(); return true;
    default: return false;
    }
}
