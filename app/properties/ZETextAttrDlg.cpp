/*
 * Binds a text unit to a page of controls: typed text, face, size, style flags, alignment,
 * position, rotation and four style parts. ReadStyle copies the unit's attributes into m_pStyle
 * and RefreshFromStyle shows that copy; handlers for face, size, flags and parts change the copy,
 * pass it to the unit and end in NotifyLayout. Typing arrives as queued records after the edit has
 * already changed, so m_textCopy, read back from the unit, says what the text really holds, and a
 * refusal writes it back into the edit. Windows must be created before InitControls runs, and
 * BindTextUnit must come before the handlers can act.
 */
#include "ZETextAttrDlg.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cmath>
#include <vector>

#include "VXIFObjUnit.h"
#include "ZEChildInput.h"
#include "ZEClipMgr.h"
#include "ZEPopupToggles.h"
#include "ZEEIFGPAtt.h"
#include "ZELogGCUnit.h"
#include "ZEEIFGPUnit.h"
#include "ZEEaseCtrlWnd.h"
#include "ZEFontFaces.h"
#include "ZEFontInfo.h"
#include "ZEFontInfoMgr.h"
#include "ZEImageHelpers.h"
#include "ZEMessageBox.h"
#include "ZENotify.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETextFillAttDlg.h"
#include "ZETextLineAttDlg.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/kit/ComboBox.h"
#include "ui/Input.h"
#include "ui/kit/Edit.h"

namespace {

constexpr gdi::COLORREF kPageBack = 0x222222;
// Caps both the names stored by AddRecentFace and the rows shown by BuildRecentSection.
constexpr int kRecentFaces = 4;
constexpr int kTextLimit = 2048;

// The first row's push buttons: id, style flag or alignment, segment, the
// pictures (normal, checked, held, pressed) and the tooltip.
struct SPushButton {
    // For the font buttons value is a bit of m_nStyle, tested with & and flipped with ^; for the
    // alignment buttons it is a plain index from 0 to 2.
    int id, value, segment, normal, checked, held, pressed, tooltip;
};
constexpr SPushButton kFontButtons[3] = {
    {CZETextAttrDlg::ID_BOLD, 2, 5, 752, 753, 754, 755, 6142},
    {CZETextAttrDlg::ID_ITALIC, 1, 0, 756, 757, 758, 759, 6143},
    {CZETextAttrDlg::ID_UNDERLINE, 4, 10, 760, 761, 762, 763, 6144},
};
// Row i must carry value i: OnAlign and RefreshControls push the button whose array index equals
// the alignment, while a click sends the row's value.
constexpr SPushButton kAlignButtons[3] = {
    {CZETextAttrDlg::ID_LEFT, 0, 5, 828, 827, 829, 830, 6146},
    {CZETextAttrDlg::ID_CENTRE, 1, 0, 832, 831, 833, 834, 6147},
    {CZETextAttrDlg::ID_RIGHT, 2, 10, 836, 835, 837, 838, 6148},
};

// The quick controls and the detailed mode's sections, one group per style
// part, in their order on the page.
struct SQuickGroup {
    // part is the key that GetUnitData, MakeUnit, SetStyleUnit and IsMixedSelection take; the ids
    // tell WindowProc which group a click came from.
    int part, checkId, chipId, chipKind, headerId, headerText;
};
// The row index is shared by m_quickChecks, m_chips, m_sections, the first four m_headers and
// m_bExpanded. A change of order here needs the same change in the constructor's m_sections list
// and in kSectionTemplates.
constexpr SQuickGroup kQuickGroups[4] = {
    {4, 11433, 10087, 1, 10925, 6014}, // fill
    {2, 11434, 10088, 2, 10927, 6029}, // outline
    {5, 11435, 10089, 3, 10926, 6015}, // background fill
    {6, 11436, 10090, 4, 10928, 6030}, // shadow
};
// The placement and motion header.
constexpr int kPlacementHeaderId = 10929, kPlacementHeaderText = 7487, kPlacementGroup = 4;

// Opacity percent <-> alpha: 50 % writes 128 and shows 50.
int AlphaOfPercent(int percent) { return (std::clamp(percent, 0, 100) * 255 + 50) / 100; }
int PercentOfAlpha(uint32_t alpha) { return int((alpha & 0xFF) * 100 / 255); }

// A missing text gives an empty string, so callers can use c_str() without a null test.
std::u16string Res(int id)
{
    const CVXWString text = ZE_GetResText(id);
    return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
}

// Null both for no unit and for a unit whose feature is not a text feature, so callers need a
// single test.
CVXIFGPTextUnitFeature* TextFeature(CZEEIFGPTextUnit* unit)
{
    return unit ? dynamic_cast<CVXIFGPTextUnitFeature*>(unit->GetFeature()) : nullptr;
}

// Outside the Korean interface an embedded face may be listed under its display name. A row's text
// can therefore differ from the face name, which is why FaceRow and OnFaceChosen go by the row's
// item data.
const VXWChar* RowText(const CZEFontInfo& face, bool embedded)
{
    if (embedded && ZE_GetLanguageSetting() != ZE_LANGUAGE_KOREAN && face.GetDisplayName() &&
        *face.GetDisplayName())
        return face.GetDisplayName();
    return face.GetFaceName() ? face.GetFaceName() : u"";
}

// Null and empty count as the same text, so an edit without text matches a unit that returns no
// string.
bool SameText(const VXWChar* a, const VXWChar* b)
{
    return std::u16string_view(a ? a : u"") == std::u16string_view(b ? b : u"");
}

// Keeps a NaN or infinite coordinate from the unit out of the position boxes.
float FiniteOr0(float v) { return std::isfinite(v) ? v : 0.0f; }

} // namespace

// Brings line breaks to CR LF in two passes. "a\nb" becomes "a\r\nb" in the first and stays so;
// "a\r\nb" becomes "a\r\r\nb" in the first, and the second drops the extra CR. A lone CR is kept,
// and a run of them shrinks to its last. PasteIntoEdit and OnPasted both use it, so that edit and
// unit get the same characters.
std::u16string ZE_PasteTextForEdit(const std::u16string& clipboard)
{
    std::u16string out;
    out.reserve(clipboard.size() + clipboard.size() / 8);
    for (char16_t c : clipboard) {
        if (c == u'\n')
            out += u"\r\n";
        else
            out += c;
    }
    // "\r\r\n" (a CR LF pair whose LF was doubled) becomes the pair again.
    std::u16string single;
    single.reserve(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == u'\r' && i + 1 < out.size() && out[i + 1] == u'\r')
            continue;
        single += out[i];
    }
    return single;
}

CVXWString ZE_TextItemName(const CVXWString& text)
{
    std::u16string name;
    const VXWChar* c = text.GetString();
    for (; c && *c; ++c) {
        // A CR LF pair gives one space, not two: "a\r\nb" becomes "a b". Reading c[1] stays inside
        // the string, since *c is not the terminator here.
        if (*c == u'\r' && c[1] == u'\n') {
            name += u' ';
            ++c;
        } else if (*c == u'\r' || *c == u'\n') {
            name += u' ';
        } else {
            name += *c;
        }
    }
    return CVXWString(name.c_str());
}

// ---- The edit ------------------------------------------------------------------

ui::LRESULT CZETextAttrDlg::CTextEdit::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    // The base class does not see the paste: the page inserts the text itself, with its line
    // breaks converted first.
    case ui::WM_PASTE:
        m_page.PasteIntoEdit();
        return 0;
    case ui::WM_CHAR:
        // Ctrl+A and Ctrl+X reach the page from their own steps below.
        if (wParam == 1 || wParam == 24)
            return 0;
        break;
    // The selection has to be looked at before the base class handles the message and removes it.
    // A read-only edit or an empty selection posts nothing, as the text will not change. OnKey
    // treats code 24 as Delete.
    case ui::kit::WM_CUT:
        // The cut selection leaves the text as Delete takes it, in turn
        // with the keys queued before it.
        if (int start = 0, end = 0; !(GetStyle() & ui::kit::ES_READONLY) && (GetSel(start, end), start != end))
            PostKeyRecord(24, false);
        break;
    case ui::WM_KEYDOWN:
        // Page Up and Down and Ctrl+A move the caret too: the text's
        // selection follows by a record that carries the edit's selection,
        // queued in turn with the keys (read when handled, it was the edit's
        // later caret on a busy machine, and the characters typed right
        // after Ctrl+A went in there instead of replacing the whole text).
        if (wParam == ui::VK_PRIOR || wParam == ui::VK_NEXT ||
            (wParam == 'A' && (ui::GetKeyState(ui::VK_CONTROL) & 0x8000) && !(ui::GetKeyState(ui::VK_MENU) & 0x8000))) {
            // The base class moves the caret first, so that PostCaret reports the new selection.
            // Ctrl+A with Alt held is left out above because AltGr arrives as Ctrl and Alt
            // together. The window is tested again in case handling the key destroyed it.
            const ui::LRESULT result = CZEIMERoundEditCtrl::WindowProc(message, wParam, lParam);
            if (ui::IsWindow(GetSafeHwnd()))
                PostCaret();
            return result;
        }
        break;
    default: break;
    }
    return CZEIMERoundEditCtrl::WindowProc(message, wParam, lParam);
}

// ---- The page ------------------------------------------------------------------

CZETextAttrDlg::CZETextAttrDlg(ui::Wnd* parent)
    : CZEGPMotionDataDlg(463, parent), m_edit(*this), m_faceCombo(0, 0x1C1C1C),
      m_fontButtons{CZEXRPushImgButton(5), CZEXRPushImgButton(0), CZEXRPushImgButton(10)},
      m_alignButtons{CZEXRPushImgButton(5), CZEXRPushImgButton(0), CZEXRPushImgButton(10)},
      m_rotation(6047, 0, -360, 360, 0), m_nine(0x111111, false), m_styleButton(kPageBack), m_xBox(0x1C1C1C, 1000.0f),
      m_yBox(0x1C1C1C, 1000.0f), m_sizeBox(0x1C1C1C), m_pStyle(std::make_unique<CZEGPTextGCAttData>())
{
    const CZEUIResources* resources = CZEUIResources::Get();
    m_nFontSize = (resources ? resources->GetFontSizeBase() : 0) + 8;
    m_bKeepKeys = true;
    for (int i = 0; i < 4; ++i)
        m_chips[i] = std::make_unique<CZEColorButton>(kQuickGroups[i].chipKind, kPageBack);
    // The same limits are used wherever a scale is clamped for this box; change them together.
    m_sizeBox.m_nMin = 10;
    m_sizeBox.m_nMax = 1000;
    m_pStyle->m_font.m_nSize = 100;
    for (int i = 0; i < 4; ++i)
        m_headers[size_t(i)] = std::make_unique<CZEExtendCtrlWnd>(kQuickGroups[i].headerText, true);
    m_headers[kPlacementGroup] = std::make_unique<CZEExtendCtrlWnd>(kPlacementHeaderText, false);
    // In the order of kQuickGroups: fill, outline, background fill, shadow. Fill and background
    // fill share a class and differ in the first argument.
    m_sections = {std::make_unique<CZETextFillAttDlg>(0, this), std::make_unique<CZETextOutlineAttDlg>(this),
                  std::make_unique<CZETextFillAttDlg>(1, this), std::make_unique<CZETextShadowAttDlg>(this)};
}

CZETextAttrDlg::~CZETextAttrDlg()
{
    // The pop-up and the section windows go while the page's members still exist, since they were
    // given this page. A section has no window if creation stopped early, hence the test.
    ToggleStylePopup(false);
    for (auto& section : m_sections)
        if (section && section->GetSafeHwnd())
            section->DestroyWindow();
}

CZEXRPushImgButton& CZETextAttrDlg::GetFontButton(int flag)
{
    // An unknown flag falls back to the bold button, so pass only the values in kFontButtons.
    for (int i = 0; i < 3; ++i)
        if (kFontButtons[i].value == flag)
            return m_fontButtons[i];
    return m_fontButtons[0];
}

bool CZETextAttrDlg::CreateControls()
{
    // The children start with an empty rectangle and get their places from LayoutPage. A false
    // return makes WM_CREATE answer -1, which stops the creation of the page.
    const ui::RECT none{};
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    if (!m_edit.Create(child | ui::WS_TABSTOP | ui::WS_VSCROLL | ui::kit::ES_MULTILINE | ui::kit::ES_WANTRETURN |
                           ui::kit::ES_AUTOVSCROLL,
                       none, this, ID_EDIT))
        return false;
    if (!m_faceCombo.Create(child | ui::WS_TABSTOP | ui::WS_VSCROLL | ui::kit::CBS_DROPDOWNLIST, none, this, ID_FACE))
        return false;
    const struct {
        CZEStatic* label;
        int id;
    } labels[] = {{&m_styleLabel, ID_STYLE_LABEL}, {&m_posLabel, ID_POS_LABEL}, {&m_sizeLabel, ID_SIZE_LABEL},
                  {&m_xLabel, ID_X_LABEL},         {&m_yLabel, ID_Y_LABEL}};
    for (const auto& l : labels)
        if (!l.label->Create(u"", child | ui::SS_CENTERIMAGE, none, this, ui::UINT(l.id)))
            return false;
    for (int i = 0; i < 3; ++i) {
        if (!m_fontButtons[i].Create(u"", child, none, this, ui::UINT(kFontButtons[i].id)))
            return false;
        if (!m_alignButtons[i].Create(u"", child, none, this, ui::UINT(kAlignButtons[i].id)))
            return false;
    }
    if (!m_styleButton.Create(u"", child, none, this, ID_STYLE))
        return false;
    for (int i = 0; i < 4; ++i) {
        if (!m_quickChecks[i].Create(u"", child | ui::WS_TABSTOP | ui::BS_AUTOCHECKBOX, none, this,
                                     ui::UINT(kQuickGroups[i].checkId)))
            return false;
        m_quickChecks[i].m_clrBackground = kPageBack;
        if (!m_chips[i]->Create(u"", child, none, this, ui::UINT(kQuickGroups[i].chipId)))
            return false;
    }
    // The three boxes have different classes, so the list needs their common base pointer. They
    // all get id 0; WM_HSCROLL tells them apart by window handle.
    for (CZENumCtrl* box : {static_cast<CZENumCtrl*>(&m_xBox), static_cast<CZENumCtrl*>(&m_yBox),
                            static_cast<CZENumCtrl*>(&m_sizeBox)})
        if (!box->Create(u"", child | ui::SS_CENTERIMAGE, none, this, 0))
            return false;
    // These two also have id 0, and OnCtrlNotify recognises them by the sender of the record.
    if (!ZE_CreateZEWnd(&m_rotation, child, &none, this, 0) || !ZE_CreateZEWnd(&m_nine, child, &none, this, 0))
        return false;
    // The detailed mode's headers and pages start hidden (simple mode).
    for (int i = 0; i < 5; ++i)
        if (!ZE_CreateZEWnd(m_headers[size_t(i)].get(), ui::WS_CHILD, &none, this,
                            ui::UINT(i < 4 ? kQuickGroups[i].headerId : kPlacementHeaderId)))
            return false;
    // One template for each entry of m_sections, in the same order; both fill pages use 131.
    static constexpr ui::UINT kSectionTemplates[4] = {131, 133, 131, 134};
    for (int i = 0; i < 4; ++i)
        if (!m_sections[size_t(i)]->Create(kSectionTemplates[i], this))
            return false;
    return true;
}

ui::BOOL CZETextAttrDlg::OnInitDialog()
{
    CZEGPMotionDataDlg::OnInitDialog();
    m_sizeBox.SetValue(100, false);
    m_xBox.SetValue(0, false);
    m_yBox.SetValue(0, false);
    InitControls();
    // By dialog convention, FALSE means that the default focus is not to be set.
    return ui::FALSE;
}

void CZETextAttrDlg::InitControls()
{
    // Needs the windows from CreateControls. The label width is worked out before FillFaceCombo,
    // the last step, because with a unit bound that call lays out the whole page again.
    CZEGPMotionDataDlg::InitControls();
    m_edit.SetLimitText(kTextLimit);
    m_edit.SetTextMargins(ZE_ScaleInt(10), ZE_ScaleInt(10));
    m_faceCombo.SendMessage(ui::kit::CB_SETMINVISIBLE, 10, 0);
    // Item -1 addresses the closed combo's own field, not the rows of its list. At scale 1 this
    // gives 30 - 6 = 24, and the lower bound keeps the height valid at very small scales.
    m_faceCombo.SendMessage(ui::kit::CB_SETITEMHEIGHT, ui::WPARAM(-1), std::max(1, ZE_ScaleInt(30) - 6));
    // If a picture cannot be loaded, the combo keeps the image member it already has.
    if (ZEImagePtr row = ZE_LoadScaledPngResource(2905))
        m_faceCombo.m_listImage = *row;
    if (ZEImagePtr badge = ZE_LoadScaledPngResource(2904))
        m_faceCombo.m_kindBadge = *badge;
    m_faceCombo.m_clrOuter = kPageBack;
    const struct {
        CZEStatic* label;
        int text;
    } labels[] = {{&m_styleLabel, 7085}, {&m_posLabel, 6216}, {&m_sizeLabel, 6061}};
    for (const auto& l : labels) {
        l.label->SetWindowText(Res(l.text).c_str());
        l.label->m_clrBack = kPageBack;
    }
    for (CZEStatic* xy : {&m_xLabel, &m_yLabel})
        xy->m_clrBack = kPageBack;
    m_xLabel.SetWindowText(u"X");
    m_yLabel.SetWindowText(u"Y");
    for (int i = 0; i < 3; ++i) {
        for (const auto& [button, row] : {std::pair{&m_fontButtons[i], &kFontButtons[i]},
                                          std::pair{&m_alignButtons[i], &kAlignButtons[i]}}) {
            // SetImages takes the pictures in another order than the table: normal, held, a 0,
            // pressed, checked.
            button->SetImages(row->normal, row->held, 0, row->pressed, row->checked);
            button->SetTooltipText(Res(row->tooltip));
        }
    }
    m_styleButton.SetImages(3726, 3727, 0, 3728, 3729);
    for (CZENumCtrl* box : {static_cast<CZENumCtrl*>(&m_xBox), static_cast<CZENumCtrl*>(&m_yBox),
                            static_cast<CZENumCtrl*>(&m_sizeBox)}) {
        box->m_clrOuter = kPageBack;
        box->m_clrBackground = 0x111111;
        box->m_clrNormalText = 0xAAAAAA;
    }
    m_xBox.SetRange(-10.0f, 10.0f);
    m_yBox.SetRange(-10.0f, 10.0f);
    // The label column: the widest of "Pos", entrance and exit, at least 75.
    const int texts[] = {6216, 6768, 6769};
    const int widest = ZE_GetMaxTextWidthById(texts, 3, m_pFont);
    // The measured text is already in pixels, so only the 75 and the gap of 5 are scaled. At scale
    // 1 a widest text of 60 gives max(75, 65) = 75 and one of 90 gives 95. The rotation control
    // gets the same width so that its label lines up with the page's column.
    m_nLabelWidth = std::max(ZE_ScaleInt(75), ZE_ScaleInt(5) + widest);
    m_rotation.m_nLabelWidth = m_nLabelWidth;
    m_rotation.m_clrBack = kPageBack;
    m_rotation.ApplySettings();
    m_nine.InitContents();
    // Five headers, with the placement header last at index kPlacementGroup; m_bExpanded uses the
    // same index.
    for (size_t i = 0; i < m_headers.size(); ++i) {
        m_headers[i]->ApplyCaption();
        m_headers[i]->SetExpanded(m_bExpanded[i] != 0);
    }
    ApplyMode();
    FillFaceCombo();
}

// ---- Binding and reading back --------------------------------------------------

int CZETextAttrDlg::BindTextUnit(CZEEIFGPTextUnit* unit)
{
    // A null unit leaves the earlier binding and everything shown as they were.
    if (!unit)
        return 0;
    // m_pUnit is set first because ReadStyle, ReadTextBack and ShowPosition work from it. The
    // sections learn the unit before RefreshFromStyle hands them their parts.
    m_pUnit = unit;
    ReadStyle();
    for (auto& section : m_sections)
        section->SetUnit(unit);
    CZEGPMotionDataDlg::BindUnit(unit);
    RefreshFromStyle(false);
    // Edit and m_textCopy start out equal; OnKey later takes a difference between them as a sign
    // that the edit has changed.
    ReadTextBack();
    m_edit.SetWindowText(m_textCopy.GetString() ? m_textCopy.GetString() : u"");
    ShowPosition();
    CVXIFGPTextUnitFeature* feature = TextFeature(unit);
    // Without a text feature the alignment shows as left; values outside 0 to 2 are brought to the
    // nearest button. RefreshControls below reads m_nAlign, so it must come after this.
    m_nAlign = feature ? std::clamp(int(feature->GetHorTextAlign()), 0, 2) : 0;
    // Stays 0 if GetValue writes nothing. Value 502 is the rotation in degrees, and OnCtrlNotify
    // writes it under the same number.
    int32_t degrees = 0;
    unit->GetUnit()->GetValue(502, &degrees, 0);
    ShowRotation(degrees);
    RefreshControls();
    return 1;
}

void CZETextAttrDlg::RefreshControls()
{
    CZEGPMotionDataDlg::RefreshControls();
    for (int i = 0; i < 3; ++i)
        m_alignButtons[i].SetPushed(i == m_nAlign);
}

void CZETextAttrDlg::ReadStyle()
{
    // Fills m_pStyle from the unit, creating the unit's attribute object on first use. If there is
    // still none, the last style stays in m_pStyle. RefreshAll comes before ApplyTo so that the
    // copy is made from refreshed attributes.
    if (!m_pUnit)
        return;
    if (!m_pUnit->GetAtt())
        m_pUnit->CreateAtt();
    if (CZEEIFGPObjAtt* att = m_pUnit->GetAtt()) {
        att->RefreshAll();
        att->ApplyTo(*m_pStyle);
    }
}

void CZETextAttrDlg::ReadTextBack()
{
    // Without a unit the copy becomes empty, so text from an earlier unit cannot be put back into
    // the edit.
    if (m_pUnit)
        m_pUnit->GetText(m_textCopy);
    else
        m_textCopy.Empty();
}

void CZETextAttrDlg::ShowPosition()
{
    if (!m_pUnit)
        return;
    float x = 0, y = 0;
    m_pUnit->GetPosition(&x, &y);
    m_xBox.SetValue(FiniteOr0(x), false);
    m_yBox.SetValue(FiniteOr0(y), false);
}

void CZETextAttrDlg::ShowRotation(int degrees) { m_rotation.SetValue(std::clamp(degrees, -360, 360)); }

void CZETextAttrDlg::SyncSelection(bool refresh)
{
    // Uses the selection the edit has now. Prefer the overload with positions when the record
    // carries them, as the edit may already be further on.
    int start = 0, end = 0;
    m_edit.GetSel(start, end);
    SyncSelection(refresh, start, end);
}

void CZETextAttrDlg::SyncSelection(bool refresh, int start, int end)
{
    CVXIFGPTextUnitFeature* feature = TextFeature(m_pUnit);
    if (!feature)
        return;
    // The ends may come in either order, and the range is built with the smaller one first. The
    // unit must have the selection before ReadStyle, so that the style read back belongs to it.
    const CVXIdxRange range{std::min(start, end), std::max(start, end)};
    feature->SetCurSel(&range);
    ReadStyle();
    RefreshFromStyle(refresh);
}

void CZETextAttrDlg::NotifyLayout() { ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_TEXT_LAYOUT, 0, nullptr); }

void CZETextAttrDlg::Refused()
{
    ZE_MessageBoxOKById(ZE_TEXT_REFUSED_TEXT, GetSafeHwnd());
}

// ---- Typing ----------------------------------------------------------------------

void CZETextAttrDlg::OnKey(int code, bool isDelete)
{
    // Applies one queued key to the unit. Delete, Backspace, Enter and Ctrl+X go through InputKey,
    // Ctrl+A only moves the selection, and characters go through InputChar, or InputString for a
    // surrogate pair. The edit already shows the result of the key, so the work here is to make
    // the unit follow, or to put the edit back if the unit refuses.
    CVXIFGPTextUnitFeature* feature = TextFeature(m_pUnit);
    if (!feature)
        return;
    bool key = isDelete;
    if (!isDelete && (code == 1 || code == 8 || code == 13))
        key = true;
    if (!isDelete && code == 24) { // Ctrl+X deletes the selection as Delete does
        code = 46;
        key = true;
    }
    if (key) {
        if (code == 1) {
            SyncSelection(true);
            return;
        }
        // Nothing is left to remove from an empty text, so Backspace and Delete end here without a
        // refusal message.
        if ((code == 8 || code == 46) && m_textCopy.IsEmpty())
            return;
        const int taken = feature->InputKey(unsigned(code));
        if (taken)
            ReadStyle();
        // Read back even when the key was not taken, because the test below compares the edit with
        // what the unit really holds. A key that changes neither, such as Backspace at the start
        // of the text, leaves both equal and brings up no message.
        ReadTextBack();
        // The text did not take what the edit did: the edit gets the text back.
        if (!taken && !SameText(m_edit.GetWindowText().c_str(), m_textCopy.GetString())) {
            Refused();
            m_edit.SetWindowText(m_textCopy.GetString() ? m_textCopy.GetString() : u"");
            return;
        }
        // The text's caret moved as the edit's did when it took the key;
        // the edit's own may be further on by keys still queued.
        if (code == 8) {
            // Reached also when InputKey returned 0 but the two texts agree, so the controls show
            // the style at the caret in that case too.
            ReadStyle();
            RefreshFromStyle(true);
        }
        if (taken)
            NotifyLayout();
        return;
    }
    // && binds tighter than ||, so the last test reads "below 0x20 and not 9": Tab goes on as
    // text, while the control codes not handled above are dropped.
    if (code == 3 || code == 22 || code == 26 || code < 0x20 && code != 9)
        return;
    const std::u16string edit = m_edit.GetWindowText();
    // The edit holds just what the unit holds, so this key added nothing to it and there is
    // nothing to pass on.
    if (SameText(edit.c_str(), m_textCopy.GetString()))
        return;
    int taken = 0;
    // A character beyond U+FFFF arrives as two records. U+1F600 comes as 0xD83D, which returns
    // below, and then as 0xDE00, which lands here and fetches both halves from the edit.
    if (code >= 0xDC00 && code <= 0xDFFF) {
        // The second half of a pair: the text takes the pair as one character.
        int start = 0, end = 0;
        // The pair is expected just before the edit's caret. If no first half stands there, taken
        // stays 0 and the key ends as a refusal.
        m_edit.GetSel(start, end);
        if (end >= 2 && size_t(end) <= edit.size() && edit[size_t(end) - 2] >= 0xD800 && edit[size_t(end) - 2] <= 0xDBFF)
            taken = feature->InputString(edit.c_str() + end - 2, 2) > 0;
    } else if (code < 0xD800 || code > 0xDBFF) {
        taken = feature->InputChar(VXWChar(code));
    } else {
        return; // the first half waits for the second
    }
    ReadTextBack();
    // Only the text's own refusal counts: the edit may be ahead of it by
    // characters typed since, whose records are still queued.
    if (!taken) {
        // The message comes first; then the edit loses what the unit did not take.
        Refused();
        m_edit.SetWindowText(m_textCopy.GetString() ? m_textCopy.GetString() : u"");
        return;
    }
    NotifyLayout();
}

void CZETextAttrDlg::OnComposition(bool result)
{
    CVXIFGPTextUnitFeature* feature = TextFeature(m_pUnit);
    if (!feature || !m_edit.GetSafeHwnd())
        return;
    // One event may commit a syllable and start the next: both reach the text.
    const auto compose = [&](const std::u16string& text, EVX_IME_STATE state) {
        // An empty composition string means that the composed characters were deleted, so a
        // Backspace takes them out of the unit as well.
        if (text.empty()) {
            if (feature->InputKey(8))
                ReadStyle();
        } else {
            feature->CompositionString(text.c_str(), int(text.size()), state);
        }
        NotifyLayout();
        ReadTextBack();
    };
    if (result) {
        compose(ui::kit::ImmGetCompositionString(m_edit.GetSafeHwnd(), ui::kit::GCS_RESULTSTR), EVX_IME_RESULT);
        // A commit without a following syllable gives an empty string here. It must not reach
        // compose, which would answer it with a Backspace and remove a character from the text.
        const std::u16string next = ui::kit::ImmGetCompositionString(m_edit.GetSafeHwnd(), ui::kit::GCS_COMPSTR);
        if (!next.empty())
            compose(next, EVX_IME_COMPOSING);
    } else {
        compose(ui::kit::ImmGetCompositionString(m_edit.GetSafeHwnd(), ui::kit::GCS_COMPSTR), EVX_IME_COMPOSING);
    }
}

void CZETextAttrDlg::PasteIntoEdit()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QString raw = clipboard ? clipboard->text() : QString();
    if (raw.isEmpty())
        return;
    const std::u16string text = ZE_PasteTextForEdit(raw.toStdU16String());
    // Replaces the selection, and TRUE lets the user undo it. The unit is not touched here; it
    // gets the text in OnPasted, when the ZE_NOTIFY_KIND_EDIT_PASTE record arrives.
    m_edit.ReplaceSel(text.c_str(), ui::TRUE);
    m_edit.SendMessage(ZE_EDIT_PASTED, 0, 0);
}

void CZETextAttrDlg::OnPasted()
{
    CVXIFGPTextUnitFeature* feature = TextFeature(m_pUnit);
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QString raw = clipboard ? clipboard->text() : QString();
    if (!feature || raw.isEmpty())
        return;
    // The text gets what the edit took (CR LF line breaks), each break
    // counting 2 there as here.
    const std::u16string text = ZE_PasteTextForEdit(raw.toStdU16String());
    // Anything less than the full converted length counts as a refusal. "ab\ncd" has 5 characters
    // on the clipboard and 6 after conversion, so taken must be 6. On a partial paste the edit is
    // set to what the unit kept.
    const int taken = feature->InputString(text.c_str(), int(text.size()));
    NotifyLayout();
    ReadTextBack();
    if (taken != int(text.size())) {
        Refused();
        m_edit.SetWindowText(m_textCopy.GetString() ? m_textCopy.GetString() : u"");
    }
}

// ---- Faces -----------------------------------------------------------------------

const VXWChar* CZETextAttrDlg::DefaultFace()
{
    // The face selected in the list when the style's own face has no row there.
    if (ZE_GetLanguageSetting() == ZE_LANGUAGE_JAPANESE)
        return u"Yu Gothic UI";
    return u"NanumGothic";
}

void CZETextAttrDlg::FillFaceCombo()
{
    if (!m_faceCombo.GetSafeHwnd())
        return;
    // Keeps WM_COMMAND from taking notices during the refill for a choice by the user.
    m_bFilling = true;
    CZEFontInfoMgr* catalogue = ZE_GetFontFaceCatalogue();
    const bool loaded = catalogue && catalogue->IsLoaded();
    m_faceCombo.ResetContent();
    m_nRecentShown = 0;
    // The rows are recent faces, second embedded pool, embedded pool and installed faces, each
    // group under a header row. Without a loaded catalogue only the last two headers appear.
    BuildRecentSection(loaded ? catalogue : nullptr, false);
    const auto header = [this](int text) { m_faceCombo.AddString(Res(text).c_str()); };
    const auto rows = [this](CZEFontInfoPool& pool, bool embedded) {
        for (int i = 0; i < pool.GetCount(); ++i)
            if (CZEFontInfo* face = pool.Get(i)) {
                const int row = m_faceCombo.AddString(RowText(*face, embedded));
                // The row keeps a pointer to the catalogue's own face object, so the list must be
                // filled again whenever the catalogue replaces its faces. Header rows get no
                // pointer, and that is how FaceRow and OnFaceChosen know them.
                m_faceCombo.SetItemData(row, reinterpret_cast<uintptr_t>(face));
            }
    };
    if (loaded && !catalogue->GetSecondEmbeddedPool().IsEmpty()) {
        header(TEXT_SECOND_EMBEDDED);
        rows(catalogue->GetSecondEmbeddedPool(), true);
    }
    header(TEXT_EMBEDDED);
    if (loaded)
        rows(catalogue->GetEmbeddedPool(), true);
    header(TEXT_INSTALLED);
    if (loaded) {
        rows(catalogue->GetHangulPool(), false);
        rows(catalogue->GetOtherPool(), false);
    }
    m_bFilling = false;
    // The refill lost the selection; with a unit bound, RefreshFromStyle finds the row of its face
    // again.
    m_nFaceIndex = -1;
    if (m_pUnit)
        RefreshFromStyle(false);
}

void CZETextAttrDlg::BuildRecentSection(CZEFontInfoMgr* catalogue, bool rebuild)
{
    std::vector<CVXWString> recent;
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(5, 5, recent);
    const std::u16string header = Res(TEXT_RECENT);
    // The section's header is recognised by its text in row 0, so this works both on a combo just
    // emptied and on a filled one.
    const bool hasHeader = m_faceCombo.GetCount() > 0 && m_faceCombo.GetLBText(0) == header;
    // The recent rows start at index 1, and each deletion moves the next one up to it.
    // m_nRecentShown must match the rows really present, or rows of the next group would be
    // deleted.
    if (rebuild && hasHeader)
        for (; m_nRecentShown > 0; --m_nRecentShown)
            m_faceCombo.DeleteString(1);
    m_nRecentShown = 0;
    // With no names or no catalogue the header goes too, so the section is never a header alone.
    if (recent.empty() || !catalogue) {
        if (hasHeader)
            m_faceCombo.DeleteString(0);
        return;
    }
    if (!hasHeader)
        m_faceCombo.InsertString(0, header.c_str());
    // From the last name to the first, each put at index 1: the list's order;
    // names past the four kept, or not installed, show no row.
    const size_t shown = std::min<size_t>(recent.size(), kRecentFaces);
    // For names A, B, C the inserts at index 1 run C, B, A and leave the rows A, B, C. The
    // decrement inside the condition ends the loop at 0 without wrapping the unsigned index.
    for (size_t i = shown; i-- > 0;)
        if (CZEFontInfo* face = catalogue->FindFont(recent[i].GetString())) {
            m_faceCombo.InsertString(1, RowText(*face, true));
            m_faceCombo.SetItemData(1, reinterpret_cast<uintptr_t>(face));
            ++m_nRecentShown;
        }
}

void CZETextAttrDlg::AddRecentFace(const CVXWString& face)
{
    CZESettingStore* store = ZE_GetSettingStore();
    if (!store || face.IsEmpty())
        return;
    std::vector<CVXWString> recent;
    store->GetValue(5, 5, recent);
    // A name already in the list keeps its place; choosing it again does not move it to the front.
    for (const CVXWString& name : recent)
        if (SameText(name.GetString(), face.GetString()))
            return;
    // Makes room for the new first name: A, B, C, D with E added becomes E, A, B, C.
    if (recent.size() >= size_t(kRecentFaces))
        recent.resize(kRecentFaces - 1);
    recent.insert(recent.begin(), face);
    store->SetValue(5, 5, recent);
    store->Save();
    CZEFontInfoMgr* catalogue = ZE_GetFontFaceCatalogue();
    const int current = m_faceCombo.GetCurSel();
    // BuildRecentSection overwrites m_nRecentShown, so the old count is taken first to shift the
    // selected row afterwards. Going from 2 recent rows to 3 moves row 6 to row 7; going from none
    // to 1 adds the header as well, so row 6 becomes row 8.
    const int before = m_nRecentShown;
    m_bFilling = true;
    BuildRecentSection(catalogue && catalogue->IsLoaded() ? catalogue : nullptr, true);
    m_bFilling = false;
    // The chosen row moves with the rows above it.
    if (current >= 0)
        m_faceCombo.SetCurSel(current + (m_nRecentShown - before) + (before == 0 && m_nRecentShown > 0 ? 1 : 0));
}

int CZETextAttrDlg::FaceRow(const VXWChar* face) const
{
    CZEFontInfoMgr* catalogue = ZE_GetFontFaceCatalogue();
    if (!face || !*face || !catalogue || !catalogue->IsLoaded() || !m_faceCombo.GetSafeHwnd())
        return -1;
    // Skips the recent rows and their header, so the face is found in its main group: with 3
    // recent rows the search starts at row 4, with none at row 0.
    const int first = m_nRecentShown > 0 ? m_nRecentShown + 1 : 0;
    for (int row = first; row < m_faceCombo.GetCount(); ++row) {
        const auto* entry = reinterpret_cast<const CZEFontInfo*>(m_faceCombo.GetItemData(row));
        // Compares face names, since the row may show a display name. Header rows have no entry
        // and are passed over.
        if (entry && SameText(entry->GetFaceName(), face))
            return row;
    }
    return -1;
}

void CZETextAttrDlg::OnFaceChosen()
{
    // Runs on CBN_SELENDOK and only notes the face and updates the recent list; OnFaceChanged
    // applies it on CBN_SELCHANGE. A header row has no entry and leaves m_chosenFace as it was.
    const int row = m_faceCombo.GetCurSel();
    const auto* entry = row >= 0 ? reinterpret_cast<const CZEFontInfo*>(m_faceCombo.GetItemData(row)) : nullptr;
    if (!entry || !entry->GetFaceName())
        return;
    m_chosenFace = CVXWString(entry->GetFaceName());
    AddRecentFace(m_chosenFace);
}

void CZETextAttrDlg::OnFaceChanged()
{
    if (!m_pUnit || m_chosenFace.IsEmpty())
        return;
    CVXWString& face = m_pStyle->m_font.m_strFace;
    // Choosing the face already shown still has work to do when the selection mixes several faces.
    if (SameText(face.GetString(), m_chosenFace.GetString()) && !m_pUnit->IsMixedSelection(1, 'f'))
        return;
    // face refers to the field inside m_pStyle, so a real copy is needed to go back to after a
    // refusal.
    const CVXWString old = face;
    face = m_chosenFace;
    const int result = m_pUnit->SetFontValue(1, face.GetString(), 0, 0);
    // Result 3 is a refusal: the style, the unit and the combo all go back to the old face. If the
    // old face has no row, the combo shows the default one.
    if (result == 3) {
        Refused();
        face = old;
        m_pUnit->SetFontValue(1, old.GetString(), 0, 0);
        const int oldRow = FaceRow(old.GetString());
        m_faceCombo.SetCurSel(oldRow >= 0 ? oldRow : FaceRow(DefaultFace()));
        return;
    }
    m_nFaceIndex = m_faceCombo.GetCurSel();
    NotifyLayout();
}

void CZETextAttrDlg::OnSizeChanged()
{
    if (!m_pUnit)
        return;
    int32_t& scale = m_pStyle->m_font.m_nSize;
    // While the refusal message is open, a further change of the box is answered by showing the
    // style's scale again, so no second message can open on top of the first.
    if (m_bSizeGuard) {
        m_sizeBox.SetValue(std::clamp(int(scale), 10, 1000), false);
        return;
    }
    const int value = m_sizeBox.m_nValue;
    // As with the face, an equal value still counts when the selection mixes sizes.
    if (value == scale && !m_pUnit->IsMixedSelection(1, 'e'))
        return;
    const int old = scale;
    scale = value;
    const int result = m_pUnit->SetFontValue(2, nullptr, value, 0);
    // Anything but 3 was taken. With result 4 the unit chose a smaller scale itself: asked for 800
    // it may hold 640, and ReadStyle brings the 640 into m_pStyle and the box.
    if (result != 3) {
        // A scale the page cannot hold is fitted to the largest it can: the
        // box shows what the text took.
        if (result == 4) {
            ReadStyle();
            m_sizeBox.SetValue(std::clamp(int(m_pStyle->m_font.m_nSize), 10, 1000), false);
        }
        NotifyLayout();
        return;
    }
    // The style, the box and the unit are all back at the old scale before the message opens.
    scale = old;
    m_sizeBox.SetValue(std::clamp(old, 10, 1000), false);
    m_pUnit->SetFontValue(2, nullptr, old, 0);
    // Raised only around the message, during which the box can still send changes.
    m_bSizeGuard = 1;
    Refused();
    m_bSizeGuard = 0;
}

void CZETextAttrDlg::OnFontButton(int flag)
{
    if (!m_pUnit)
        return;
    uint8_t& style = m_pStyle->m_font.m_nStyle;
    // Flips one bit and keeps the others: bold (2) with the italic flag (1) gives 3, and a second
    // click gives 2 again.
    style ^= uint8_t(flag);
    const bool on = (style & flag) != 0;
    const int result = m_pUnit->SetFontValue(3, nullptr, flag, on ? 1 : 0);
    // For italic a refusal ends with the bit off, and the unit is told to take italic off as well;
    // for the other flags the bit is only flipped back.
    if (result == 3 && flag == 1) {
        Refused();
        style &= uint8_t(~1u);
        m_pUnit->SetFontValue(3, nullptr, 1, 0);
    } else if (result == 3 || result == 2) {
        // Nothing took it: the button shows what the text holds.
        style ^= uint8_t(flag);
    }
    // The button is set from the final style, after any step back, and not from the click.
    GetFontButton(flag).SetPushed((style & flag) != 0);
    NotifyLayout();
}

void CZETextAttrDlg::OnAlign(int align)
{
    CVXIFGPTextUnitFeature* feature = TextFeature(m_pUnit);
    // The alignment lives in the text feature and not in m_pStyle; m_nAlign is the page's copy,
    // and a click on the current one does nothing.
    if (!feature || align == m_nAlign)
        return;
    for (int i = 0; i < 3; ++i)
        m_alignButtons[i].SetPushed(i == align);
    m_nAlign = align;
    feature->SetHorTextAlign(EVX_HOR_ALIGN_TYPE(align));
    m_pUnit->GetUnit()->Refresh(1);
}

void CZETextAttrDlg::RefreshFromStyle(bool redraw)
{
    // Shows m_pStyle in the controls and writes nothing to the unit. Call ReadStyle first when the
    // unit or its selection has changed.
    CZEGCFontData& font = m_pStyle->m_font;
    int row = FaceRow(font.m_strFace.GetString());
    if (row < 0)
        row = FaceRow(DefaultFace());
    // m_chosenFace follows the row only when the row changes, so a later CBN_SELCHANGE does not
    // apply a face left over from an earlier selection.
    if (row >= 0 && row != m_faceCombo.GetCurSel()) {
        m_faceCombo.SetCurSel(row);
        if (const auto* entry = reinterpret_cast<const CZEFontInfo*>(m_faceCombo.GetItemData(row)))
            m_chosenFace = CVXWString(entry->GetFaceName());
    }
    m_nFaceIndex = row;
    m_sizeBox.SetValue(std::clamp(int(font.m_nSize), 10, 1000), false);
    for (const SPushButton& b : kFontButtons)
        GetFontButton(b.value).SetPushed((font.m_nStyle & b.value) != 0);
    // GetUnitData points into m_pStyle, so each section is given the same data that SwitchPart and
    // OnChipPicked change.
    for (int i = 0; i < 4; ++i)
        m_sections[size_t(i)]->BindPart(m_pStyle->GetUnitData(kQuickGroups[i].part));
    RefreshQuickControls();
    // The height of a section page can depend on the kind of its part, so the page is laid out
    // again after binding.
    Relayout();
    if (redraw && GetSafeHwnd())
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
}

// ---- Placement -------------------------------------------------------------------

void CZETextAttrDlg::OnPositionBoxes()
{
    if (!m_pUnit)
        return;
    // Type 0 goes in before the coordinates; the nine-position control sets its own choice through
    // the same call.
    m_pUnit->SetPosType(0);
    m_pUnit->SetPosition(m_xBox.m_fValue, m_yBox.m_fValue);
    NotifyLayout();
}

// ---- Layout ----------------------------------------------------------------------

void CZETextAttrDlg::LayoutPage(int W)
{
    if (!m_edit.GetSafeHwnd() || W <= 0)
        return;
    // Kept for Relayout, which needs a width even when the client area has none yet.
    m_nLastWidth = W;
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    // Sizes are held at 0 or more, because on a narrow page the subtractions below can go
    // negative.
    const auto move = [](ui::Wnd& w, int x, int y, int cx, int cy) {
        if (w.GetSafeHwnd())
            w.MoveWindow(x, y, std::max(0, cx), std::max(0, cy), ui::TRUE);
    };
    // First row: alignment at the right, the font buttons, size, face.
    const int b = S(30);
    // Laid out from the right edge: with W = 400 at scale 1 the right button stands at 370, centre
    // at 340 and left at 310.
    for (int i = 0; i < 3; ++i)
        move(m_alignButtons[2 - i], W - b * (i + 1), 0, b, b);
    // The 120 covers three alignment buttons and the underline button itself, and the 10 is the
    // gap. With W = 400 at scale 1 underline is at 270, italic at 239 and bold at 208.
    const int underline = W - S(120) - S(10);
    move(m_fontButtons[2], underline, 0, b, b);
    move(m_fontButtons[1], underline - b - S(1), 0, b, b);
    move(m_fontButtons[0], underline - 2 * b - S(2), 0, b, b);
    const CZEUIResources* resources = CZEUIResources::Get();
    const gdi::HFONT labelFont = ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 10, 0);
    const int sizeText = ZE_GetMaxTextWidthById(std::array<int, 1>{6061}.data(), 1, labelFont);
    // Continues leftwards from the bold button: with W = 400 at scale 1 the label ends at 202. If
    // its text is 30 wide, the size box spans 122 to 162 and the face combo takes 0 to 112.
    const int sizeLabelRight = underline - 2 * b - S(2) - S(6);
    move(m_sizeLabel, sizeLabelRight - sizeText, 0, sizeText, b);
    const int boxRight = sizeLabelRight - sizeText - S(10);
    move(m_sizeBox, boxRight - S(40), (b - S(18)) / 2, S(40), S(18));
    move(m_faceCombo, 0, 0, boxRight - S(40) - S(10), b);
    // Second row: the edit and the nine positions.
    move(m_edit, 0, S(40), W - S(92), S(92));
    move(m_nine, W - S(92), S(40), S(92), S(92));
    // The style row: simple mode's four pairs, then the style button;
    // detailed mode's style button right after the label.
    const int styleTop = S(142);
    move(m_styleLabel, 0, styleTop, m_nLabelWidth, b);
    // Each pair takes 20 + 3 + 59 + 10 = 92 at scale 1. With a label of 75 the style button lands
    // at 75 + 4 * 92 = 443 in simple mode and at 75 in detailed mode.
    int pair = m_nLabelWidth;
    if (m_bSimple) {
        for (int i = 0; i < 4; ++i) {
            move(m_quickChecks[i], pair, styleTop + (b - S(20)) / 2, S(20), S(20));
            move(*m_chips[i], pair + S(20) + S(3), styleTop, S(59), b);
            pair += S(20) + S(3) + S(59) + S(10);
        }
    }
    move(m_styleButton, pair, styleTop, S(59), b);
    int y = styleTop + b;
    bool placement = true;
    if (!m_bSimple) {
        // The sections, each header with its page below when expanded.
        for (int i = 0; i < 4; ++i) {
            // At scale 1 a collapsed section takes 10 + 30 = 40; an expanded one with a page of
            // 200 takes 40 + 10 + 200 = 250.
            y += S(10);
            move(*m_headers[size_t(i)], 0, y, W, b);
            y += b;
            if (m_bExpanded[size_t(i)]) {
                CZETextBaseAttDlg& page = *m_sections[size_t(i)];
                y += S(10);
                move(page, 0, y, W, page.GetHeight());
                y += page.GetHeight();
            }
        }
        y += S(10);
        move(*m_headers[kPlacementGroup], 0, y, W, b);
        y += b;
        placement = m_bExpanded[kPlacementGroup] != 0;
    }
    // The page ends under the placement header. The placement controls keep their old places,
    // which works because ApplyMode hides them under the same condition.
    if (!placement) {
        m_nPageHeight = y;
        return;
    }
    // Placement.
    y += S(16);
    const int letter = S(10);
    int x = m_nLabelWidth;
    move(m_posLabel, 0, y, m_nLabelWidth, S(18));
    move(m_xLabel, x, y, letter, S(18));
    x += letter + S(6);
    move(m_xBox, x, y, S(45), S(18));
    x += S(45) + S(10);
    move(m_yLabel, x, y, letter, S(18));
    x += letter + S(6);
    move(m_yBox, x, y, S(45), S(18));
    y += S(18) + S(10);
    move(m_rotation, 0, y, W, S(18));
    // Starts as the rotation's rectangle; the entrance and exit rows are laid out from it, and the
    // bottom it has after them ends the page.
    ui::RECT row{0, y, W, y + S(18)};
    LayoutEffectRow(ZE_MOTION_ENTER, row);
    LayoutEffectRow(ZE_MOTION_EXIT, row);
    m_nPageHeight = row.bottom;
}

void CZETextAttrDlg::Relayout()
{
    if (!GetSafeHwnd())
        return;
    ui::RECT client;
    GetClientRect(&client);
    // Before the first sizing the client width can be 0; then the last known width is used, or 300
    // if there is none.
    LayoutPage(client.right > 0 ? client.right : (m_nLastWidth > 0 ? m_nLastWidth : 300));
    // Posted and not sent, so the parent reacts after the current handler has returned. A hidden
    // page does not ask for a new height.
    if (IsWindowVisible())
        if (ui::Wnd* parent = GetParent())
            parent->PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_HEIGHT_CHANGED, reinterpret_cast<ui::LPARAM>(this));
}

void CZETextAttrDlg::SetMode(int simple)
{
    // Changes visibility only; the controls move to the new mode's places when LayoutPage next
    // runs.
    m_bSimple = simple ? 1 : 0;
    ApplyMode();
}

void CZETextAttrDlg::ApplyMode()
{
    const auto show = [](ui::Wnd& w, bool on) {
        if (w.GetSafeHwnd())
            w.ShowWindow(on ? ui::SW_SHOW : ui::SW_HIDE);
    };
    // Simple mode shows the checks and chips, detailed mode the headers and the expanded sections.
    // Placement belongs to both. The conditions must match those in LayoutPage, or controls would
    // show at places not laid out for them.
    const bool simple = m_bSimple != 0;
    for (int i = 0; i < 4; ++i) {
        show(m_quickChecks[i], simple);
        show(*m_chips[i], simple);
        show(*m_sections[size_t(i)], !simple && m_bExpanded[size_t(i)]);
    }
    for (auto& header : m_headers)
        show(*header, !simple);
    const bool placement = simple || m_bExpanded[kPlacementGroup];
    for (ui::Wnd* w : {static_cast<ui::Wnd*>(&m_posLabel), static_cast<ui::Wnd*>(&m_xLabel),
                       static_cast<ui::Wnd*>(&m_yLabel), static_cast<ui::Wnd*>(&m_xBox),
                       static_cast<ui::Wnd*>(&m_yBox), static_cast<ui::Wnd*>(&m_rotation)})
        show(*w, placement);
    for (int r : {ZE_MOTION_ENTER, ZE_MOTION_EXIT}) {
        Row& row = GetRow(r);
        // The ease control is held by pointer and may be absent, hence the null test in the loop.
        for (ui::Wnd* w : {static_cast<ui::Wnd*>(&row.label), static_cast<ui::Wnd*>(&row.list),
                           static_cast<ui::Wnd*>(row.ease.get()), static_cast<ui::Wnd*>(&row.duration),
                           static_cast<ui::Wnd*>(&row.fade)})
            if (w)
                show(*w, placement);
    }
}

void CZETextAttrDlg::OnSectionHeader(int group, int value)
{
    CZEExtendCtrlWnd& header = *m_headers[size_t(group)];
    // Value 1 is the header's check and value 0 its expand toggle. The placement header has no
    // check, so value 1 from it is ignored.
    if (value == 1 && group < 4) {
        SwitchPart(group, header.m_check.GetCheck() == ui::kit::BST_CHECKED);
        return;
    }
    if (value != 0)
        return;
    m_bExpanded[size_t(group)] = m_bExpanded[size_t(group)] ? 0 : 1;
    // The header may already have changed its own state, so it is set only if it differs from
    // m_bExpanded.
    if (header.IsExpanded() != (m_bExpanded[size_t(group)] != 0))
        header.SetExpanded(m_bExpanded[size_t(group)] != 0);
    // Both calls read m_bExpanded, which is why it is changed before them.
    ApplyMode();
    Relayout();
}

void CZETextAttrDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps)) {
        ui::RECT client;
        GetClientRect(&client);
        // Leaves the children out of the fill so that they do not flicker. WM_ERASEBKGND reports
        // the background as done, so this is where it gets painted.
        ZE_ExcludeChildrenFromClip(GetSafeHwnd(), dc);
        dc->FillSolidRect(client, kPageBack);
        dc->SelectClipRgn(nullptr);
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

// ---- Messages --------------------------------------------------------------------

ui::LRESULT CZETextAttrDlg::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    // What lParam holds depends on the code: here it is the pop-up's window, further down a notify
    // record. The code must be tested before lParam is wrapped in CZENotifyRecord.
    if (code == ZE_NOTIFY_POPUP_OUTSIDE && m_pStylePopup &&
        reinterpret_cast<ui::Wnd*>(lParam) == static_cast<ui::Wnd*>(m_pStylePopup.get())) {
        ToggleStylePopup(false);
        return 1;
    }
    // Comes from a section page; Relayout then posts the same code to this page's own parent.
    if (code == ZE_NOTIFY_HEIGHT_CHANGED) {
        // A section page's kind changed: its height with it.
        Relayout();
        return 1;
    }
    if (code != ZE_NOTIFY_VALUE_CHANGED)
        return CZEGPMotionDataDlg::OnCtrlNotify(code, lParam);
    // A style chosen in the pop-up: its record carries the style's own copy.
    if (m_pStylePopup && lParam &&
        reinterpret_cast<const ui::SZE_NOTIFY_DATA*>(lParam)->sender ==
            static_cast<void*>(static_cast<CZERoundRectWnd*>(m_pStylePopup.get()))) {
        CZENotifyRecord record(lParam);
        // The page owns this copy, so the style outlives the pop-up closed on the next line.
        std::unique_ptr<CZEStyleData> style(record.ValueAs<CZEStyleData>());
        ToggleStylePopup(false);
        if (style)
            ApplyStyle(*style);
        return 1;
    }
    CZENotifyRecord record(lParam);
    switch (record.Kind()) {
    case ZE_NOTIFY_KIND_EDIT_CARET:
        // The selection where the edit had it when the record was posted:
        // the keys typed since are still queued behind it.
        if (record.Value()) {
            // Start and end of the selection, as the edit had them.
            const auto at = record.Read<std::array<int32_t, 2>>();
            SyncSelection(true, at[0], at[1]);
        } else {
            SyncSelection(true);
        }
        break;
    case ZE_NOTIFY_KIND_EDIT_PASTE: OnPasted(); break;
    case ZE_NOTIFY_KIND_EDIT_KEY: {
        // The edit's key record carries a block of its own, freed here.
        auto* key = record.ValueAs<SZE_EDIT_KEY>();
        const SZE_EDIT_KEY copy = key ? *key : SZE_EDIT_KEY{};
        std::free(key);
        if (key)
            OnKey(copy.nChar, copy.nDelete != 0);
        break;
    }
    case ZE_NOTIFY_KIND_EDIT_COMPOSING: OnComposition(false); break;
    case ZE_NOTIFY_KIND_EDIT_RESULT: OnComposition(true); break;
    case ZE_NOTIFY_KIND_TEXT_LAYOUT: NotifyLayout(); break;
    case ZE_NOTIFY_KIND_VALUE:
        for (int i = 0; i < 5; ++i)
            if (record.IsFrom(static_cast<ui::Wnd*>(m_headers[size_t(i)].get()))) {
                // The value is read before the record is freed, and the record is gone before the
                // sections are laid out again.
                const int value = record.Read<int32_t>(0);
                record.Free();
                OnSectionHeader(i, value);
                return 1;
            }
        if (record.IsFrom(static_cast<ui::Wnd*>(&m_rotation)) && m_pUnit) {
            const int32_t degrees = m_rotation.m_nValue;
            m_pUnit->GetUnit()->SetValue(502, &degrees, 0);
            NotifyLayout();
        } else if (record.IsFrom(static_cast<ui::Wnd*>(&m_nine)) && m_pUnit) {
            m_pUnit->SetPosType(record.Read<int32_t>(0));
            NotifyLayout();
        }
        break;
    default: break;
    }
    return 1;
}

ui::LRESULT CZETextAttrDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        const ui::LRESULT result = CZEGPMotionDataDlg::WindowProc(message, wParam, lParam);
        // -1 from WM_CREATE stops the creation of the window, so the controls are made only after
        // the base class has succeeded.
        if (result == -1)
            return -1;
        return CreateControls() ? 0 : -1;
    }
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEGPMotionDataDlg::WindowProc(message, wParam, lParam);
        LayoutPage(ui::LOWORD(lParam));
        return result;
    }
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    case ui::WM_HSCROLL: {
        // The number boxes share id 0 and are known by their handle. Only SB_THUMBTRACK changes
        // the unit; their other scroll codes are answered without effect.
        const auto from = reinterpret_cast<ui::HWND>(lParam);
        if (from && (from == m_xBox.GetSafeHwnd() || from == m_yBox.GetSafeHwnd())) {
            if (ui::LOWORD(wParam) == ui::SB_THUMBTRACK)
                OnPositionBoxes();
            return 0;
        }
        if (from && from == m_sizeBox.GetSafeHwnd()) {
            if (ui::LOWORD(wParam) == ui::SB_THUMBTRACK)
                OnSizeChanged();
            return 0;
        }
        break;
    }
    case ui::WM_COMMAND: {
        const int id = ui::LOWORD(wParam), notice = ui::HIWORD(wParam);
        if (id == ID_FACE) {
            // CBN_SELENDOK notes the chosen face and CBN_SELCHANGE applies it; both are ignored
            // while the list is being filled.
            if (!m_bFilling && notice == int(ui::kit::CBN_SELENDOK))
                OnFaceChosen();
            else if (!m_bFilling && notice == int(ui::kit::CBN_SELCHANGE))
                OnFaceChanged();
            return 0;
        }
        // The swallowed-click test covers the style button and the quick checks; the chips and
        // push buttons in the next block react to notice 0 without it.
        if (notice == int(ui::BN_CLICKED) && !ZE_IsSwallowedClick(wParam, lParam)) {
            if (id == ID_STYLE) {
                // A non-null m_pStylePopup means that the pop-up is open, so the click asks for
                // the opposite.
                ToggleStylePopup(!m_pStylePopup);
                return 0;
            }
            for (int i = 0; i < 4; ++i)
                if (id == kQuickGroups[i].checkId) {
                    OnQuickCheck(i);
                    return 0;
                }
        }
        if (notice == 0) {
            for (int i = 0; i < 4; ++i)
                if (id == kQuickGroups[i].chipId) {
                    OnChipPicked(i);
                    return 0;
                }
            for (const SPushButton& b : kFontButtons)
                if (id == b.id) {
                    OnFontButton(b.value);
                    return 0;
                }
            for (const SPushButton& b : kAlignButtons)
                if (id == b.id) {
                    OnAlign(b.value);
                    return 0;
                }
        }
        break;
    }
    default: break;
    }
    return CZEGPMotionDataDlg::WindowProc(message, wParam, lParam);
}

bool CZETextAttrDlg::IsInEdit(ui::HWND hwnd) const
{
    // Goes up through the parents, so a window inside the edit counts as the edit.
    for (ui::HWND h = hwnd; h; h = ui::GetParent(h))
        if (h == m_edit.GetSafeHwnd())
            return true;
    return false;
}

ui::BOOL CZETextAttrDlg::PreTranslateEnter(ui::MSG* msg)
{
    // FALSE leaves Enter to the edit, where it makes a line break; elsewhere the base class
    // decides.
    return msg && IsInEdit(msg->hwnd) ? ui::FALSE : CZEGPMotionDataDlg::PreTranslateEnter(msg);
}

// ---- Styles ----------------------------------------------------------------------

void CZETextAttrDlg::ToggleStylePopup(bool open)
{
    ZE_ToggleStylePopup(open, m_pStylePopup, &m_styleButton, this);
}

CVXInterface* CZETextAttrDlg::GetStyleEngine() const
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    return manager ? manager->Engine() : nullptr;
}

void CZETextAttrDlg::GetCurrentLook(CZEStyleData& look) const
{
    // Takes face, flags, fill, outline and shadow. The size stays out, and ApplyStyle does not
    // change it either.
    look.m_font.m_strFace = m_pStyle->m_font.m_strFace;
    look.m_font.m_nStyle = m_pStyle->m_font.m_nStyle;
    look.m_fillBrush = m_pStyle->m_fillBrush;
    look.m_border = m_pStyle->m_outline;
    look.m_shadow = m_pStyle->m_shadow;
}

void CZETextAttrDlg::ApplyStyle(const CZEStyleData& style)
{
    if (!m_pUnit)
        return;
    CZEGPTextGCAttData& record = *m_pStyle;
    // A style without a face name keeps the text's current face.
    if (!style.m_font.m_strFace.IsEmpty())
        record.m_font.m_strFace = style.m_font.m_strFace;
    record.m_fillBrush = style.m_fillBrush;
    record.m_outline = style.m_border;
    record.m_shadow = style.m_shadow;
    record.m_font.m_nStyle = style.m_font.m_nStyle;
    // The background fill is replaced only by one that has a brush and is switched on (bit 0);
    // otherwise the text keeps its own.
    if (style.m_secondBrush.m_nBrushType != ZE_GC_BRUSH_NONE && (style.m_secondBrush.m_nFlags & 1)) {
        record.m_secondBrush = style.m_secondBrush;
        std::unique_ptr<CZELogGCUnit> unit(record.MakeUnit(5));
        m_pUnit->SetStyleUnit(5, unit.get());
    }
    // Part 1 is the font; the others are shadow, fill and outline as numbered in kQuickGroups.
    // Each unit is freed here after the call, and one Refresh follows them all.
    for (int part : {1, 6, 4, 2}) {
        std::unique_ptr<CZELogGCUnit> unit(record.MakeUnit(part));
        m_pUnit->SetStyleUnit(part, unit.get());
    }
    m_pUnit->GetUnit()->Refresh(1);
    // Read back so that the page shows what the unit holds now and not merely what was asked for.
    ReadStyle();
    RefreshFromStyle(true);
    NotifyLayout();
}

// ---- The quick controls -------------------------------------------------------

void CZETextAttrDlg::RefreshQuickControls()
{
    for (int i = 0; i < 4; ++i) {
        const SQuickGroup& g = kQuickGroups[i];
        const CZEGCUnitData* part = m_pStyle->GetUnitData(g.part);
        // Bit 0 of m_nFlags is the on switch of a part; a missing part counts as off.
        const bool on = part && (part->m_nFlags & 1);
        if (m_quickChecks[i].GetSafeHwnd())
            m_quickChecks[i].SetCheck(on ? ui::kit::BST_CHECKED : ui::kit::BST_UNCHECKED);
        CZEColorButton& chip = *m_chips[i];
        if (chip.GetSafeHwnd())
            chip.EnableWindow(on ? ui::TRUE : ui::FALSE);
        CZECheckRadioButton& headerCheck = m_headers[size_t(i)]->m_check;
        if (headerCheck.GetSafeHwnd() && (headerCheck.GetCheck() == ui::kit::BST_CHECKED) != on)
            headerCheck.SetCheck(on ? ui::kit::BST_CHECKED : ui::kit::BST_UNCHECKED);
        m_sections[size_t(i)]->EnableControls(on ? 1 : 0);
        // Opaque white for a part that is missing or of another kind. A gradient shows its first
        // colour, and a pattern its foreground colour with the alpha forced to opaque.
        uint32_t colour = 0xFFFFFFFF;
        if (const auto* brush = dynamic_cast<const CZEGCBrushData*>(part)) {
            colour = brush->m_nBrushType == ZE_GC_BRUSH_PATTERN ? (brush->m_nPatternForeColor | 0xFF000000u)
                     : brush->m_nBrushType == ZE_GC_BRUSH_GRADIENT ? brush->m_nGradientColor1
                                                                   : brush->m_nSolidColor;
        } else if (const auto* border = dynamic_cast<const CZEGCBorderData*>(part)) {
            colour = border->m_nColor;
        } else if (const auto* shadow = dynamic_cast<const CZEGCShadowData*>(part)) {
            colour = shadow->m_nColor;
        }
        // The chip's face shows the opacity too: a new one alone redraws it.
        const int opacity = PercentOfAlpha(colour >> 24);
        if (opacity != chip.m_nOpacity && chip.GetSafeHwnd())
            chip.Invalidate(ui::FALSE);
        chip.m_nOpacity = opacity;
        chip.SetColor(colour & 0xFFFFFF);
    }
}

namespace {

// A shadow never sized (its records start at 0) gets a size it shows by, and
// one never placed (placement 0 draws none) the lower right.
void ShowableShadow(CZEGCShadowData& shadow)
{
    // Written as a negated test so that NaN is replaced as well as 0 and negative sizes.
    if (!(shadow.m_fValueA > 0))
        shadow.m_fValueA = 0.15f;
    if (shadow.m_nValueB < 1 || shadow.m_nValueB > 9)
        shadow.m_nValueB = 9;
}

} // namespace

void CZETextAttrDlg::ApplyPart(int part)
{
    if (!m_pUnit)
        return;
    // Built from m_pStyle, so the caller changes the style first. The unit belongs to this
    // function and is freed when it returns.
    std::unique_ptr<CZELogGCUnit> unit(m_pStyle->MakeUnit(part));
    m_pUnit->SetStyleUnit(part, unit.get());
    m_pUnit->GetUnit()->Refresh(1);
    NotifyLayout();
}

void CZETextAttrDlg::OnQuickCheck(int group)
{
    // The new state comes from the style's flag and not from the box, which has already flipped
    // itself; SwitchPart then sets the box to match.
    const CZEGCUnitData* part = m_pStyle->GetUnitData(kQuickGroups[group].part);
    if (part)
        SwitchPart(group, !(part->m_nFlags & 1));
}

void CZETextAttrDlg::SwitchPart(int group, bool on)
{
    // Shared by the quick check and the section header's check, so it sets both, along with the
    // chip and the section page, whichever one was clicked.
    const SQuickGroup& g = kQuickGroups[group];
    CZEGCUnitData* part = m_pStyle->GetUnitData(g.part);
    if (!part || !m_pUnit)
        return;
    // Changes bit 0 only; the part's other flags are kept.
    part->m_nFlags = on ? (part->m_nFlags | 1) : (part->m_nFlags & ~1);
    // An outline or shadow switched on that was never sized gets the size a
    // chip's pick gives it, and a shadow never placed the lower right, so
    // that it shows.
    if (auto* border = dynamic_cast<CZEGCBorderData*>(part); border && on && border->m_fWidth < 0)
        border->m_fWidth = 0.1f;
    if (auto* shadow = dynamic_cast<CZEGCShadowData*>(part); shadow && on)
        ShowableShadow(*shadow);
    m_quickChecks[group].SetCheck(on ? ui::kit::BST_CHECKED : ui::kit::BST_UNCHECKED);
    m_headers[size_t(group)]->m_check.SetCheck(on ? ui::kit::BST_CHECKED : ui::kit::BST_UNCHECKED);
    m_chips[group]->EnableWindow(on ? ui::TRUE : ui::FALSE);
    m_sections[size_t(group)]->EnableControls(on ? 1 : 0);
    // The section page shows what the part now holds (an outline's first
    // width).
    m_sections[size_t(group)]->BindPart(part);
    ApplyPart(g.part);
}

void CZETextAttrDlg::OnChipPicked(int group)
{
    const SQuickGroup& g = kQuickGroups[group];
    CZEGCUnitData* part = m_pStyle->GetUnitData(g.part);
    if (!part || !m_pUnit)
        return;
    const CZEColorButton& chip = *m_chips[group];
    // Joins the chip's colour with its opacity as alpha: 0x112233 at 50 percent gives 128, or
    // 0x80, and so 0x80112233.
    const uint32_t colour = (chip.GetColor() & 0xFFFFFF) | (uint32_t(AlphaOfPercent(chip.m_nOpacity)) << 24);
    if (auto* brush = dynamic_cast<CZEGCBrushData*>(part)) {
        // Picking the same colour is skipped only if the brush is already solid and the selection
        // does not mix colours. Any other pick turns a gradient or pattern into a solid brush.
        if (brush->m_nBrushType == ZE_GC_BRUSH_SOLID && brush->m_nSolidColor == colour &&
            !m_pUnit->IsMixedSelection(g.part, 'd'))
            return;
        brush->m_nBrushType = ZE_GC_BRUSH_SOLID;
        brush->m_nSolidColor = colour;
    } else if (auto* border = dynamic_cast<CZEGCBorderData*>(part)) {
        if (border->m_nColor == colour && !m_pUnit->IsMixedSelection(g.part, 'e'))
            return;
        // A negative width marks an outline never sized; 0.1 is the same first width that
        // SwitchPart gives.
        if (border->m_fWidth < 0)
            border->m_fWidth = 0.1f;
        border->m_nColor = colour;
    } else if (auto* shadow = dynamic_cast<CZEGCShadowData*>(part)) {
        if (shadow->m_nColor == colour && !m_pUnit->IsMixedSelection(5, 'e'))
            return;
        ShowableShadow(*shadow);
        shadow->m_nColor = colour;
    }
    ApplyPart(g.part);
}
