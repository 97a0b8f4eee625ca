/*
 * Runs the timeline's control bar: the picture buttons, the export button and the time codes of a
 * running drag. Two listener callbacks feed it: the application state switches the buttons, the
 * play information fills the codes. Codes pass through two masks, one for those the drag's kind
 * wants and one for those without room, and a code is shown only when it is wanted and not
 * cramped. OnInitDialog creates and fills the children, Layout places them, and a text that
 * changes its width has the codes laid out again. Presses go on to the main frame or the dock,
 * which do the work.
 */
#include "ZETrackCtrlBar.h"

#include <algorithm>
#include <iterator>

#include "VXTextFunc.h"
#include "ZEAppState.h"
#include "ZEChildInput.h"
#include "ZEFrameCommands.h"
#include "ZEMenuCommands.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZETrackDockWnd.h"
#include "ZETrackHelpers.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ui/Window.h"
#include "ZEUsageReports.h"

namespace {

using zeui::S;
using zetrack::AppState;

// The picture buttons in their field order: id, tooltip, pictures (normal,
// hot, disabled, held).
struct ButtonRow {
    ui::UINT id;
    int tip;
    int images[4];
};
// A row's index is also the index into m_buttons, so the two orders must stay alike; Layout relies
// on entry 2 as its sign that the buttons exist.
constexpr ButtonRow kButtons[ZE_TRACKBAR_BUTTONS] = {
    {ZE_TRACKBAR_UNDO, 6130, {2996, 2994, 2995, 2997}},
    {ZE_TRACKBAR_REDO, 6131, {2992, 2990, 2991, 2993}},
    {ZE_TRACKBAR_ADD_END, 6123, {2960, 2958, 2959, 2961}},
    {ZE_TRACKBAR_ADD_AFTER, 6138, {2956, 2950, 2955, 2957}},
    {ZE_TRACKBAR_INSERT, 6124, {2953, 2951, 2952, 2954}},
    {ZE_TRACKBAR_OVERWRITE, 6125, {2975, 2973, 2974, 2976}},
    {ZE_TRACKBAR_DELETE, 6127, {2980, 2978, 2979, 2981}},
    {ZE_TRACKBAR_RIPPLE, 6126, {2964, 2962, 2963, 2965}},
    {ZE_TRACKBAR_SPLIT, 6128, {2972, 2970, 2971, 2977}},
    {ZE_TRACKBAR_TIMING, 6955, {2984, 2982, 2983, 2985}},
    {ZE_TRACKBAR_EFFECTS, 6865, {2988, 2986, 2987, 2989}},
    {ZE_TRACKBAR_PROPERTIES, 7491, {3734, 3735, 3736, 3737}},
    {ZE_TRACKBAR_BOOKMARK, 7653, {4055, 4054, 4053, 4056}},
    {ZE_TRACKBAR_PART_FORWARD, 7904, {4245, 4246, 4247, 4248}},
    {ZE_TRACKBAR_PART_BACKWARD, 7905, {4249, 4250, 4251, 4252}},
};

// The statics in their field order; a label's text id, 0 for a value.
struct StaticRow {
    ui::UINT id;
    int text;
};
// The index here picks the window in m_statics, its width in m_codeWidths and its bit in the code
// masks: 10454 stands at index 3, so its bit is 8.
constexpr StaticRow kStatics[ZE_TRACKBAR_STATICS] = {
    {ZE_TRACKBAR_CHANGE, 0}, {10453, 6804}, {ZE_TRACKBAR_LENGTH, 0}, {10454, 6805}, {ZE_TRACKBAR_EDGE, 0},
    {10455, 6806},           {ZE_TRACKBAR_START, 0}, {10456, 6807}, {ZE_TRACKBAR_END, 0}, {ZE_TRACKBAR_SEPARATOR, 0},
};

// The buttons an open edit or a busy preview disables (undo, redo and
// bookmark stay as they are).
constexpr ui::UINT kEditButtons[] = {ZE_TRACKBAR_ADD_END, ZE_TRACKBAR_ADD_AFTER, ZE_TRACKBAR_INSERT,
                                     ZE_TRACKBAR_OVERWRITE, ZE_TRACKBAR_DELETE, ZE_TRACKBAR_RIPPLE,
                                     ZE_TRACKBAR_SPLIT, ZE_TRACKBAR_TIMING, ZE_TRACKBAR_EFFECTS,
                                     ZE_TRACKBAR_PROPERTIES, ZE_TRACKBAR_PART_FORWARD, ZE_TRACKBAR_PART_BACKWARD,
                                     ZE_TRACKBAR_EXPORT};

using zetrack::Text;
using zeui::FontSizeBase;

int32_t Word(EZE_STATE_WORD word)
{
    // Without an application state each word reads as 0, so every command bit looks clear.
    const CZEAppState* state = AppState();
    return state ? state->GetWord(word).GetValue() : 0;
}

} // namespace

CZETrackCtrlBar::CZETrackCtrlBar(CZETrackDockWnd* owner)
    : CZEBarDialog(ZE_TRACKBAR_TEMPLATE, owner), m_pOwner(owner), m_btnExport(ZE_TRACKBAR_FACE, false, false)
{
}

CZETrackCtrlBar::~CZETrackCtrlBar()
{
    // Leaves both pools before the child windows go, so no notification reaches a bar half taken
    // down. The casts name the same base pointers that OnInitDialog registered.
    if (CZEAppState* state = AppState())
        state->GetListenerPool().RemoveListener(static_cast<CZEStateListener*>(this));
    ZE_GetPlayInfoPool().RemoveListener(static_cast<CZEPlayInfoListener*>(this));
    for (CZEStatic& label : m_statics)
        label.DestroyWindow();
    m_btnExport.DestroyWindow();
    for (CZETimelineButton& button : m_buttons)
        button.DestroyWindow();
    DestroyWindow();
}

ui::BOOL CZETrackCtrlBar::Create(ui::Wnd* parent) { return CZEDialog::Create(ZE_TRACKBAR_TEMPLATE, parent); }

CZETimelineButton* CZETrackCtrlBar::GetButton(ui::UINT id)
{
    for (int i = 0; i < ZE_TRACKBAR_BUTTONS; ++i)
        if (kButtons[i].id == id)
            return &m_buttons[i];
    return nullptr;
}

uint32_t CZETrackCtrlBar::StaticBit(ui::UINT id)
{
    for (int i = 0; i < ZE_TRACKBAR_STATICS; ++i)
        if (kStatics[i].id == id)
            return 1u << i;
    // An id outside the table gives 0, which adds nothing to a mask and tests as not set.
    return 0;
}

CZEStatic* CZETrackCtrlBar::GetStatic(ui::UINT id)
{
    for (int i = 0; i < ZE_TRACKBAR_STATICS; ++i)
        if (kStatics[i].id == id)
            return &m_statics[i];
    return nullptr;
}

ui::BOOL CZETrackCtrlBar::OnInitDialog()
{
    const ui::RECT empty{};
    // The children start with empty rectangles; Layout gives them their places.
    for (int i = 0; i < ZE_TRACKBAR_BUTTONS; ++i)
        m_buttons[i].Create(u"", ui::WS_VISIBLE, empty, this, kButtons[i].id);
    m_btnExport.Create(u"", ui::WS_VISIBLE, empty, this, ZE_TRACKBAR_EXPORT);
    // The time codes' one line is centred in its box, on the buttons' line.
    for (int i = 0; i < ZE_TRACKBAR_STATICS; ++i)
        m_statics[i].Create(u"", ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_CENTERIMAGE, empty, this, kStatics[i].id);
    const ui::BOOL result = CZEDialog::OnInitDialog();
    m_hButtonFont = ZE_GetUIFont(FontSizeBase() + 9, ZE_FONT_BOLD);
    m_hStaticFont = ZE_GetUIFont(FontSizeBase() + 8, ZE_FONT_BOLD);
    for (int i = 0; i < ZE_TRACKBAR_BUTTONS; ++i) {
        const int* images = kButtons[i].images;
        m_buttons[i].SetImages(images[0], images[1], images[2], images[3], 0);
        m_buttons[i].SetFaceColors(ZE_TRACKBAR_FACE, ZE_TRACKBAR_FACE, ZE_TRACKBAR_FACE, ZE_TRACKBAR_FACE, false);
        m_buttons[i].SetTooltipText(Text(kButtons[i].tip));
    }
    m_btnExport.SetBackImage(3332);
    m_btnExport.SetTextColors(0xFFFFFF, 0xFFFFFF, 0xB4AAE7);
    m_btnExport.SetWindowText(Text(6129).c_str());
    m_btnExport.SetTooltipText(Text(6129));
    if (m_hButtonFont)
        m_btnExport.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hButtonFont), 0);
    for (int i = 0; i < ZE_TRACKBAR_STATICS; ++i) {
        CZEStatic& label = m_statics[i];
        // The separator has text 0 as well and so counts as a value here; only its background sets
        // it apart.
        const bool value = kStatics[i].text == 0;
        label.m_clrText = value ? 0xFFFFFF : ZE_TRACKBAR_ACCENT;
        label.m_clrBackground = kStatics[i].id == ZE_TRACKBAR_SEPARATOR ? 0x111111 : ZE_TRACKBAR_FACE;
        if (m_hStaticFont)
            label.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hStaticFont), 0);
        if (!value)
            label.SetWindowText(Text(kStatics[i].text).c_str());
    }
    SetStaticText(ZE_TRACKBAR_CHANGE, m_change);
    SetStaticText(ZE_TRACKBAR_LENGTH, m_length);
    SetStaticText(ZE_TRACKBAR_EDGE, m_edge);
    SetStaticText(ZE_TRACKBAR_START, m_start);
    SetStaticText(ZE_TRACKBAR_END, m_end);
    // The buttons that depend on the state start disabled and the codes hidden; OnAppStateChanged
    // and ShowModeButtons bring them on later.
    DisableEditButtons();
    Enable(ZE_TRACKBAR_UNDO, false);
    Enable(ZE_TRACKBAR_REDO, false);
    ShowModeButtons(0, false);
    // Registered last, when the children have their windows, fonts and texts, as either callback
    // writes to them.
    if (CZEAppState* state = AppState())
        state->GetListenerPool().AddListener(static_cast<CZEStateListener*>(this), 15);
    ZE_GetPlayInfoPool().AddListener(static_cast<CZEPlayInfoListener*>(this), 1);
    return result;
}

void CZETrackCtrlBar::Enable(ui::UINT id, bool on)
{
    // The export button is a member outside the table, where GetButton finds nothing, so it is
    // picked by hand.
    ui::Wnd* control = id == ZE_TRACKBAR_EXPORT ? static_cast<ui::Wnd*>(&m_btnExport) : GetButton(id);
    if (control && control->GetSafeHwnd())
        control->EnableWindow(on ? ui::TRUE : ui::FALSE);
}

bool CZETrackCtrlBar::IsEnabled(ui::UINT id)
{
    CZETimelineButton* button = GetButton(id);
    return button && button->GetSafeHwnd() && ui::IsWindowEnabled(button->GetSafeHwnd());
}

void CZETrackCtrlBar::DisableEditButtons()
{
    for (ui::UINT id : kEditButtons)
        Enable(id, false);
}

int CZETrackCtrlBar::OnAppStateChanged(int32_t /*kind*/, int32_t /*word*/, int32_t /*changed*/)
{
    // Taken from the insert button before anything is switched, because DisableEditButtons below
    // would change the answer. Insert stands for all four add buttons, which are switched
    // together.
    const bool grouped = IsEnabled(ZE_TRACKBAR_INSERT);
    const int32_t edit = Word(ZE_WORD_DOCUMENT);
    const int32_t contents = Word(ZE_WORD_CONTENTS);
    const int32_t w = Word(ZE_WORD_EDIT_CMD);
    bool group = false;
    if ((edit & ZE_DOC_EDIT_OPEN) || (Word(ZE_WORD_PREVIEW) & 0x02)) {
        DisableEditButtons();
    } else {
        // The tests are ranked: 0x04 wins over 0x08, and both over 0x10. A word of 0x84 turns on
        // delete, ripple, effects and timing, 0x88 gives the same without effects, and 0x10 alone
        // leaves just delete.
        if (w & 0x04) {
            Enable(ZE_TRACKBAR_DELETE, true);
            Enable(ZE_TRACKBAR_RIPPLE, true);
            Enable(ZE_TRACKBAR_EFFECTS, (w & 0x180) != 0);
        } else if (w & 0x08) {
            Enable(ZE_TRACKBAR_DELETE, true);
            Enable(ZE_TRACKBAR_RIPPLE, true);
            Enable(ZE_TRACKBAR_EFFECTS, false);
        } else {
            Enable(ZE_TRACKBAR_DELETE, (w & 0x10) != 0);
            Enable(ZE_TRACKBAR_RIPPLE, false);
            Enable(ZE_TRACKBAR_EFFECTS, false);
        }
        Enable(ZE_TRACKBAR_TIMING, (w & 0x80) != 0);
        Enable(ZE_TRACKBAR_PROPERTIES, (w & 0x200) != 0);
        Enable(ZE_TRACKBAR_SPLIT, (w & 0x20) != 0);
        for (ui::UINT id : {ZE_TRACKBAR_PART_FORWARD, ZE_TRACKBAR_PART_BACKWARD, ZE_TRACKBAR_EXPORT})
            Enable(id, (w & 0x01) != 0);
        // Both bits of a pair must be set: 0x03 or 0x180 allows adding, 0x81 does not.
        group = ((contents & 0x03) == 0x03) || ((contents & 0x180) == 0x180);
    }
    // Outside the branch, so undo and redo follow the document word even while an edit is open.
    Enable(ZE_TRACKBAR_UNDO, (edit & ZE_DOC_UNDO) != 0);
    Enable(ZE_TRACKBAR_REDO, (edit & ZE_DOC_REDO) != 0);
    // Touched only on a change, so the four buttons are not switched again at every notification.
    if (group != grouped)
        for (ui::UINT id : {ZE_TRACKBAR_ADD_END, ZE_TRACKBAR_ADD_AFTER, ZE_TRACKBAR_INSERT, ZE_TRACKBAR_OVERWRITE})
            Enable(id, group);
    return 0;
}

void CZETrackCtrlBar::SetStaticText(ui::UINT id, const std::u16string& text)
{
    if (CZEStatic* label = GetStatic(id); label && label->GetSafeHwnd())
        label->SetWindowText(text.c_str());
}

int CZETrackCtrlBar::OnPlayInfo(const CZEPlayInfo& info, uint32_t /*bits*/)
{
    m_start = ZE_FormatPackedTime(info.start);
    m_end = ZE_FormatPackedTime(info.end);
    // The mode has to be set by ShowModeButtons before the event arrives, since it decides which
    // codes are written. Kinds other than 4 and 5 move a whole range, so start and end are enough.
    if (m_nMode != 4 && m_nMode != 5) {
        SetStaticText(ZE_TRACKBAR_START, m_start);
        SetStaticText(ZE_TRACKBAR_END, m_end);
        RefitCodes();
        return 0;
    }
    m_change = (info.sign ? u"+ " : u"- ") + ZE_FormatPackedTime(info.change);
    SetStaticText(ZE_TRACKBAR_CHANGE, m_change);
    m_length = ZE_FormatPackedTime(info.length);
    SetStaticText(ZE_TRACKBAR_LENGTH, m_length);
    const bool start = m_nMode == 4;
    // One label and one value serve both edges: mode 4 gives them the wording of label 10455 and
    // the start time, mode 5 the wording of 10456 and the end time.
    SetStaticText(10454, Text(start ? 6806 : 6807));
    SetStaticText(ZE_TRACKBAR_EDGE, start ? m_start : m_end);
    // Comes after the last text, so one layout covers them all.
    RefitCodes();
    return 1;
}

void CZETrackCtrlBar::ShowModeButtons(int mode, bool show)
{
    const auto want = [](std::initializer_list<ui::UINT> ids) {
        uint32_t bits = 0;
        for (ui::UINT id : ids)
            bits |= StaticBit(id);
        return bits;
    };
    // Showing adds to the wanted codes and only a hide clears them. The two rows of codes share
    // the same room, so a drag of another kind needs the hide from EndPlayInfo in between.
    if (!show) {
        m_nWantedCodes = 0;
    } else {
        m_nMode = mode;
        if (mode == 4 || mode == 5) {
            // With a part range only the trimmed edge is shown.
            const bool range = (Word(ZE_WORD_EDIT_CMD) & 0x800) != 0;
            m_nWantedCodes |= want({10454, 10442}) | (range ? 0 : want({10440, 10453, 10441}));
        } else {
            m_nWantedCodes |= want({10455, 10443, 10456, 10444});
        }
    }
    ShowCodes();
}

void CZETrackCtrlBar::ShowCodes()
{
    // The separator is left out, so it stays visible whatever the masks say.
    for (ui::UINT id : {10440, 10453, 10441, 10454, 10442, 10455, 10443, 10456, 10444})
        if (CZEStatic* label = GetStatic(id); label && label->GetSafeHwnd())
            label->ShowWindow(m_nWantedCodes & ~m_nCrampedCodes & StaticBit(id) ? ui::SW_SHOW : ui::SW_HIDE);
}

void CZETrackCtrlBar::OnCommand(ui::UINT id)
{
    // How clips are added, for the usage statistics.
    static const std::pair<ui::UINT, int> kAddMethods[] = {
        {ZE_TRACKBAR_ADD_END, 2}, {ZE_TRACKBAR_ADD_AFTER, 5}, {ZE_TRACKBAR_INSERT, 3}, {ZE_TRACKBAR_OVERWRITE, 4}};
    // Runs before the switch, since its cases return. Only the four add buttons match, once each.
    for (const auto& [button, method] : kAddMethods)
        if (button == id)
            if (CZEUBPMCollector* usage = ZE_GetUsageCollector())
                usage->ReportPatternUtilize(method);
    switch (id) {
    case ZE_TRACKBAR_UNDO: ZE_PostToMainFrame(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_UNDO); return;
    case ZE_TRACKBAR_REDO: ZE_PostToMainFrame(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_REDO); return;
    case ZE_TRACKBAR_ADD_END: ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_ADD_SELECTED_MEDIA, 0); return;
    case ZE_TRACKBAR_ADD_AFTER: ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_ADD_SELECTED_MEDIA, 3); return;
    case ZE_TRACKBAR_INSERT: ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_ADD_SELECTED_MEDIA, 1); return;
    case ZE_TRACKBAR_OVERWRITE: ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_ADD_SELECTED_MEDIA, 2); return;
    case ZE_TRACKBAR_EXPORT: ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_EXPORT); return;
    case ZE_TRACKBAR_PART_FORWARD:
    case ZE_TRACKBAR_PART_BACKWARD:
        if (m_pOwner) {
            const int forward = id == ZE_TRACKBAR_PART_FORWARD ? 1 : 0;
            // 0x800: a part range is active.
            if (Word(ZE_WORD_EDIT_CMD) & 0x800)
                m_pOwner->ChangePartRange(forward);
            else
                m_pOwner->ActivatePartRange(forward);
        }
        return;
    case ZE_TRACKBAR_BOOKMARK:
        if (m_pOwner)
            m_pOwner->ToggleBookmarkAtCursor();
        return;
    default: return; // the selection operations join with their work
    }
}

int CZETrackCtrlBar::TextWidth(const std::u16string& text) const
{
    return ZE_GetTextWidth(reinterpret_cast<const VXWChar*>(text.c_str()), m_hStaticFont);
}

void CZETrackCtrlBar::Layout(int width, int height)
{
    // Leaves early when a size arrives before OnInitDialog has made the children; one button is
    // checked for all, as they are created together.
    if (!m_buttons[2].GetSafeHwnd())
        return;
    // At a scale where S(n) is n, b is 20 and g is 8. Undo and redo span 60 to 116, centred left
    // of the line at 177. The four add buttons start at 204, 240, 276 and 312, one button and two
    // gaps apart; the separator follows at 356 and delete at 382.
    const int b = S(20), g = S(8);
    const int y = (height - b) / 2;
    const int t = (S(177) - (2 * g + 2 * b)) / 2;
    const int t4 = t + 17 * g + 4 * b;
    const int b0 = (2 * g + 2 * b) + t4 + 3 * g;
    const int b1 = b0 + 2 * S(1) + 3 * g;
    const int b2 = b1 + b + 2 * g;
    // The wider step from ripple to split and from split to timing, with 3 * S(10) of extra room:
    // ripple at 418, split at 476, timing at 534.
    const int d = g + 3 * S(10) + b;
    const int b3 = b2 + 2 * d;
    const int e = b3 + 2 * (b + 2 * g);
    const struct {
        ui::UINT id;
        int left;
    } lefts[] = {{ZE_TRACKBAR_UNDO, t},
                 {ZE_TRACKBAR_REDO, t + b + 2 * g},
                 {ZE_TRACKBAR_ADD_END, 11 * g + (t + b + 2 * g) + b},
                 {ZE_TRACKBAR_ADD_AFTER, t + 3 * b + 15 * g},
                 {ZE_TRACKBAR_INSERT, t4},
                 {ZE_TRACKBAR_OVERWRITE, t4 + b + 2 * g},
                 {ZE_TRACKBAR_DELETE, b1},
                 {ZE_TRACKBAR_RIPPLE, b2},
                 {ZE_TRACKBAR_SPLIT, b2 + d},
                 {ZE_TRACKBAR_TIMING, b3},
                 {ZE_TRACKBAR_EFFECTS, b3 + b + 2 * g},
                 {ZE_TRACKBAR_PROPERTIES, e},
                 {ZE_TRACKBAR_BOOKMARK, e + b + 2 * g},
                 {ZE_TRACKBAR_PART_FORWARD, e + (2 * g + 2 * b) + g + 3 * S(10)},
                 {ZE_TRACKBAR_PART_BACKWARD, e + 3 * S(10) + 3 * b + 5 * g}};
    for (const auto& l : lefts)
        if (CZETimelineButton* button = GetButton(l.id))
            button->MoveWindow(l.left, y, b, b, ui::TRUE);
    if (CZEStatic* separator = GetStatic(ZE_TRACKBAR_SEPARATOR))
        separator->MoveWindow(b0, 0, 2 * S(1), height, ui::TRUE);
    // In the same numbers the last button ends at 756 and the codes may begin at 772. LayoutCodes
    // below reads this, so it has to be set first.
    m_nCodesLeft = e + 3 * S(10) + 4 * b + 7 * g; // the last button's right and a gap
    const int h = S(30);
    m_btnExport.MoveWindow(width - S(20) - S(90), (height - h) / 2, S(90), h, ui::TRUE);
    LayoutCodes(width, height);
    // Only the bar: a child keeps its picture through a move, and one whose
    // size changed was moved with repainting, so it repaints what its class
    // asks (the children are moved with repainting for that reason).
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

void CZETrackCtrlBar::LayoutCodes(int width, int height)
{
    // The time codes from the export button leftwards, each as wide as its
    // text, in their own room past the last edit button. A value goes with
    // the label before it; where a value and its label no longer fit, they
    // and the codes left of them stay hidden rather than cover the buttons.
    const int g = S(8), h = S(30), top = (height - h) / 2;
    // The export button's left edge, worked out as in Layout; the two have to change together.
    const int round = width - S(20) - S(90);
    // The measured width rounds down what the label draws, which would
    // break a time code at its blank.
    const int slack = S(2);
    // Cleared before each layout, so codes hidden for lack of room come back when the bar grows.
    m_nCrampedCodes = 0;
    struct Code {
        ui::UINT id;
        int gap;    // to the code right of it
        bool first; // the rightmost of a value and its label
    };
    const auto rightToLeft = [&](std::initializer_list<Code> row) {
        int right = round - 2 * g;
        bool cramped = false;
        for (auto it = row.begin(); it != row.end(); ++it) {
            if (!it->first)
                continue;
            // The value and its label (the code after it, when it is no
            // value of its own) fit together or not at all.
            const auto end = std::find_if(it + 1, row.end(), [](const Code& c) { return c.first; });
            // A first pass only measures the group, a second places it. With right at 1074, a
            // value 60 wide and a label 40 wide, slack 2 and gap 7, left becomes 1074 - 62 - 49 =
            // 963; at or past m_nCodesLeft the group fits.
            int left = right;
            for (auto c = it; c != end; ++c)
                if (CZEStatic* label = GetStatic(c->id); label && label->GetSafeHwnd()) {
                    // Stored even when the group turns out not to fit; otherwise RefitCodes would
                    // see a difference at each event and lay out again.
                    m_codeWidths[label - m_statics] = TextWidth(label->GetWindowText());
                    left -= c->gap + m_codeWidths[label - m_statics] + slack;
                }
            // Stays true for the rest of the row, so no shorter code slips in left of a hidden
            // one.
            cramped = cramped || left < m_nCodesLeft;
            for (auto c = it; c != end; ++c) {
                CZEStatic* label = GetStatic(c->id);
                if (!label || !label->GetSafeHwnd())
                    continue;
                if (cramped) {
                    m_nCrampedCodes |= StaticBit(c->id);
                    continue;
                }
                const int w = m_codeWidths[label - m_statics] + slack;
                right -= c->gap;
                label->MoveWindow(right - w, top, w, h, ui::TRUE);
                right -= w;
            }
        }
    };
    // Both rows start at the same right edge: the first serves modes 4 and 5, the second the
    // others. Together they measure each code that RefitCodes compares.
    rightToLeft({{ZE_TRACKBAR_EDGE, 0, true}, {10454, S(7), false}, {ZE_TRACKBAR_LENGTH, 2 * g, true},
                 {10453, S(7), false}, {ZE_TRACKBAR_CHANGE, 2 * g, true}});
    rightToLeft({{ZE_TRACKBAR_END, 0, true}, {10456, S(7), false}, {ZE_TRACKBAR_START, 2 * g, true},
                 {10455, S(7), false}});
    ShowCodes();
}

void CZETrackCtrlBar::RefitCodes()
{
    // A text of another width than when the codes were laid out (the label
    // of the other edge, a change of sign) lays them out again.
    for (int i = 0; i < ZE_TRACKBAR_STATICS; ++i) {
        const ui::UINT id = kStatics[i].id;
        if (id == ZE_TRACKBAR_SEPARATOR || !m_statics[i].GetSafeHwnd() ||
            TextWidth(m_statics[i].GetWindowText()) == m_codeWidths[i])
            continue;
        // One changed text is enough: LayoutCodes measures them all again, so the search ends
        // here.
        ui::RECT client;
        GetClientRect(&client);
        LayoutCodes(client.Width(), client.Height());
        return;
    }
}

void CZETrackCtrlBar::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (!dc)
        return;
    ui::RECT client;
    GetClientRect(&client);
    dc->FillSolidRect(client, ZE_TRACKBAR_FACE);
    // Drawn after the fill, which would cover it; S(177) is also the width in which Layout centres
    // undo and redo.
    dc->FillSolidRect(ui::RECT{S(177), 0, S(177) + 2 * S(1), client.bottom}, 0x111111);
    ui::EndPaint(GetSafeHwnd(), &ps);
}

