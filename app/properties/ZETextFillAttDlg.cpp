/*
 * Edits the fill of a text title through four radios and four kind pages, of which at most one is
 * visible. All of them work on one brush record owned elsewhere: BindPart hands it to the pages,
 * and their rows, selectors and buttons write into it before Apply sets it on the title. Each kind
 * has its own fields in the brush, so changing the kind loses nothing. Showing a brush can also
 * fill in missing defaults, which is why ChooseKind shows a page before it applies. SetUnit and
 * BindPart must both have run before a choice takes effect.
 */
#include "ZETextFillAttDlg.h"

#include <QImageReader>
#include <QString>
#include <algorithm>

#include "VXIFObjUnit.h"
#include "ZEEIFGPUnit.h"
#include "ZEFileDialogs.h"
#include "ZENotify.h"
#include "ZENotifyCodes.h"
#include "ZEPresetTables.h"
#include "ZEScale.h"
#include "ZEStyleData.h"
#include "ZETextWidth.h"
#include "ZEUIResources.h"

namespace {

constexpr gdi::COLORREF kFillBack = 0x222222;
// The kind pages' labels are measured in the UI font of the base size + 9,
// the radios and the option in + 10.
constexpr int kLabelFont = 9, kRadioFont = 10;
// The gradient page's "Start" (the program's own text: 6033 is the export's).
constexpr int kStartText = 6040, kEndText = 6034;
// The radios: fill kind 1-4. The pattern radio says "Patterns" (6246 is the
// library's "Gradients").
constexpr int kRadioTexts[4] = {6031, 6032, 6008, 6248};
// The kind pages' templates, by fill kind.
constexpr ui::UINT kKindTemplates[4] = {128, 129, 130, 132};
// Faces of the selectors without a selection.
constexpr int kPresetFace = 4193, kNoPictureFace = 4194;

std::u16string FillText(int id)
{
    const CVXWString text = ZE_GetResText(id);
    // A string object cannot be built from a null pointer, so a text without characters becomes an
    // empty one.
    return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
}

int FillTextWidth(int id, int plus)
{
    const int ids[1] = {id};
    const CZEUIResources* resources = CZEUIResources::Get();
    // The bare width of one text, without the margin and the minimum that LabelColumn adds.
    return ZE_GetMaxTextWidthById(ids, 1, ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + plus, 0));
}

bool CreateSelector(CZEPopupCtrlWnd& selector, ui::Wnd* page)
{
    const ui::RECT none{};
    // On failure the selector stays without contents. The pages ignore the result, and
    // ShowSelection tests for the windows before it uses them.
    if (!ZE_CreateZEWnd(&selector, ui::WS_CHILD | ui::WS_VISIBLE, &none, page, 0))
        return false;
    selector.m_crBackground = kFillBack;
    selector.InitContents();
    return true;
}

// Shows a selector's choice: 1-based selection and face, or none. The pages
// show their brush again on every refresh: the choice shown stays as it is.
void ShowSelection(CZEPopupCtrlWnd& selector, int selection, int face)
{
    // The shortcut needs the drop button as well: before it exists, equal numbers do not prove
    // that the face was ever put on it.
    if (selection == selector.m_nSelection && face == selector.m_nFaceId && selector.m_btnDrop.GetSafeHwnd())
        return;
    selector.m_nSelection = selection;
    selector.m_nFaceId = face;
    // The numbers are stored even when there is no button to show them.
    if (selector.m_btnDrop.GetSafeHwnd())
        selector.m_btnDrop.SetImages(face, 0, 0, 0, 0);
    if (selector.GetSafeHwnd())
        selector.RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ALLCHILDREN);
}

bool IsPictureFile(const CVXWString& path)
{
    if (path.IsEmpty())
        return false;
    const QString name = QString::fromUtf16(path.GetString());
    static const char* const kExtensions[] = {"png", "jpg", "jpeg", "bmp", "gif", "tif", "tiff", "webp"};
    // Lower case, so that PHOTO.JPG passes. The list is a cheap first test which spares opening
    // files of other types.
    const QString suffix = name.section(u'.', -1).toLower();
    if (std::none_of(std::begin(kExtensions), std::end(kExtensions),
                     [&](const char* e) { return suffix == QLatin1String(e); }))
        return false;
    // The extension is just a claim, so the file itself is probed: a text file renamed to
    // notes.png gets past the list but fails here. Reading the size does not require decoding the
    // whole picture, and a format that cannot tell its size is refused.
    QImageReader reader(name);
    return reader.canRead() && reader.size().isValid();
}

} // namespace

// ---- The kind pages ------------------------------------------------------------

void* CZETextFillKindDlg::RowField(int field)
{
    // Null makes the base skip the row when showing and drop the change when editing.
    if (!m_pBrush)
        return nullptr;
    // The type is lost in the void pointer, so a row's kind in the page's table has to fit its
    // field: the base reads colour and alpha rows as uint32_t and the image opacity, a byte row,
    // as uint8_t.
    switch (field) {
    case ZE_BRUSH_SOLID: return &m_pBrush->m_nSolidColor;
    case ZE_BRUSH_GRADIENT_START: return &m_pBrush->m_nGradientColor1;
    case ZE_BRUSH_GRADIENT_END: return &m_pBrush->m_nGradientColor2;
    case ZE_BRUSH_IMAGE_ALPHA: return &m_pBrush->m_nImageAlpha;
    case ZE_BRUSH_PATTERN_FIRST: return &m_pBrush->m_nPatternForeColor;
    case ZE_BRUSH_PATTERN_SECOND: return &m_pBrush->m_nPatternBackColor;
    default: return nullptr;
    }
}

// Both rows edit the same field: the first its RGB, the second its top byte. They share the query
// code 'd' too.
CZETextFillSolidDlg::CZETextFillSolidDlg(int type, ui::Wnd* parent)
    : CZETextFillKindDlg(128, type,
                         {{ZE_LOOK_COLOUR, 6011, ZE_BRUSH_SOLID, 'd', false, 0},
                          {ZE_LOOK_ALPHA, 6036, ZE_BRUSH_SOLID, 'd', false, 100}},
                         parent)
{
    // Replaces the base's default of 200. The slider ends at 46 + 18 = 64, which leaves 10 below
    // it.
    m_nHeight = ZE_ScaleInt(74);
}

void CZETextFillSolidDlg::InitControls()
{
    // Measured first, because the base version passes the width on to the slider.
    m_nLabelWidth = LabelColumn({6011, 6036}, kLabelFont);
    CZETextFillKindDlg::InitControls();
}

void CZETextFillSolidDlg::Layout(int W, int)
{
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    // The colour row takes its label and 59 for the button, while the slider uses the full width.
    MoveChild(*ColourRow(0), 0, 0, m_nLabelWidth + S(59), S(30));
    MoveChild(*SliderRow(1), 0, S(46), W, S(18));
}

// The rows alternate colour and opacity, start before end. Layout depends on that order: 2 * row
// is a colour and 2 * row + 1 its slider.
CZETextFillGradationDlg::CZETextFillGradationDlg(int type, ui::Wnd* parent)
    : CZETextFillKindDlg(129, type,
                         {{ZE_LOOK_COLOUR, 6011, ZE_BRUSH_GRADIENT_START, 'e', false, 0},
                          {ZE_LOOK_ALPHA, 6036, ZE_BRUSH_GRADIENT_START, 'e', false, 100},
                          {ZE_LOOK_COLOUR, 6011, ZE_BRUSH_GRADIENT_END, 'f', false, 0},
                          // The background's end fades out by default.
                          {ZE_LOOK_ALPHA, 6036, ZE_BRUSH_GRADIENT_END, 'f', false, type == 1 ? 0 : 100}},
                         parent)
{
    m_nHeight = ZE_ScaleInt(103);
}

ui::BOOL CZETextFillGradationDlg::OnInitDialog()
{
    const ui::RECT none{};
    // The page's own children come before the base call, since that ends in InitControls, which
    // labels and colours them.
    CreateSelector(m_kind, this);
    CreateSelector(m_preset, this);
    m_start.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_CENTERIMAGE, none, this, ID_START);
    m_end.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_CENTERIMAGE, none, this, ID_END);
    return CZETextFillKindDlg::OnInitDialog();
}

void CZETextFillGradationDlg::InitControls()
{
    // One width for all labels keeps the columns aligned, so the longest of the six texts decides.
    m_nLabelWidth = LabelColumn({6035, 6180, kStartText, kEndText, 6011, 6036}, kLabelFont);
    CZETextFillKindDlg::InitControls();
    m_kind.SetLabelText(6035);
    m_preset.SetLabelText(6180);
    // The preset selector starts without a choice, because the brush stores the resulting colours
    // and not the preset they came from.
    ShowSelection(m_preset, 0, kPresetFace);
    for (const auto& [label, text] : {std::pair{&m_start, kStartText}, std::pair{&m_end, kEndText}}) {
        label->SetWindowText(FillText(text).c_str());
        label->m_clrBack = kFillBack;
        label->m_clrText = 0xAAAAAA;
    }
}

void CZETextFillGradationDlg::Layout(int W, int)
{
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    // At scale 1 with L = 75, the kind selector spans 0 to 209 and the preset starts at 225. In
    // the rows below, the colour also ends at 209 and the slider starts at 2 * 75 + 75 = 225, in
    // line with the preset.
    const int L = m_nLabelWidth;
    MoveChild(m_kind, 0, 0, 2 * L + S(59), S(30));
    MoveChild(m_preset, 2 * L + S(59) + S(16), 0, L + S(59), S(30));
    for (int row = 0; row < 2; ++row) {
        const int y = S(row == 0 ? 35 : 69);
        MoveChild(row == 0 ? m_start : m_end, 0, y, L, S(30));
        MoveChild(*ColourRow(2 * row), L, y, L + S(59), S(30));
        // The 6 centres an 18 high slider in the 30 high row. The slider takes what is left of the
        // width, 375 on a page of 600.
        MoveChild(*SliderRow(2 * row + 1), 2 * L + S(75), y + S(6), W - 2 * L - S(75), S(18));
    }
}

void CZETextFillGradationDlg::EnableControls(int on)
{
    CZETextFillKindDlg::EnableControls(on);
    m_kind.EnableControl(on != 0);
    m_preset.EnableControl(on != 0);
    for (CZEStatic* label : {&m_start, &m_end}) {
        const gdi::COLORREF text = on ? 0xAAAAAA : 0x444444;
        // Repaints just on a real change of colour, so repeated calls with the same state do not
        // invalidate the labels again.
        const bool recoloured = text != label->m_clrText;
        label->m_clrText = text;
        label->EnableWindow(on ? ui::TRUE : ui::FALSE);
        if (recoloured && label->GetSafeHwnd())
            label->Invalidate();
    }
}

void CZETextFillGradationDlg::ShowBrush()
{
    if (!m_pBrush)
        return;
    // Mode 0 is replaced in the brush itself, not merely on the screen. Nothing is applied here;
    // the 1 reaches the title with the next Apply.
    if (m_pBrush->m_nGradientMode == 0)
        m_pBrush->m_nGradientMode = 1;
    // Modes 1 to 6 have consecutive faces, so mode 3 shows 1294. A larger mode is shown as 6 but
    // left in the brush.
    const int kind = std::clamp(int(m_pBrush->m_nGradientMode), 1, 6);
    ShowSelection(m_kind, kind, 1292 + kind - 1);
    ShowRows();
}

bool CZETextFillGradationDlg::OnChildValue(const void* sender)
{
    if (!m_pBrush)
        return false;
    if (sender == static_cast<ui::Wnd*>(&m_kind)) {
        const int kind = std::clamp(m_kind.m_nSelection, 1, 6);
        // An unchanged kind is applied just when the selected texts differ in it, the same rule
        // that OnRowChanged follows for rows.
        if (kind != m_pBrush->m_nGradientMode) {
            m_pBrush->m_nGradientMode = kind;
            Apply(false);
        } else if (IsMixed('g')) {
            Apply(false);
        }
        return true;
    }
    if (sender == static_cast<ui::Wnd*>(&m_preset)) {
        // The preset's two colours; the opacities stay.
        uint32_t first = 0, second = 0;
        // The preset number is the selection added to 1203, so selection 2 asks for 1205.
        ZE_GetGradient2Preset(1203 + m_preset.m_nSelection, first, second);
        // The mask keeps the top byte: 0x80112233 with a preset colour of 0xFFCC00 becomes
        // 0x80FFCC00.
        m_pBrush->m_nGradientColor1 = (m_pBrush->m_nGradientColor1 & 0xFF000000u) | (first & 0xFFFFFF);
        m_pBrush->m_nGradientColor2 = (m_pBrush->m_nGradientColor2 & 0xFF000000u) | (second & 0xFFFFFF);
        ShowRows();
        // Back to no choice, since the colours can be edited freely from here on. The new colours
        // are applied without a mixed check, which covers a mixed selection as well.
        ShowSelection(m_preset, 0, kPresetFace);
        Apply(false);
        return true;
    }
    return false;
}

CZETextFillImageDlg::CZETextFillImageDlg(int type, ui::Wnd* parent)
    : CZETextFillKindDlg(130, type, {{ZE_LOOK_BYTE_ALPHA, 6036, ZE_BRUSH_IMAGE_ALPHA, 'h', false, 100}}, parent)
{
    m_nHeight = ZE_ScaleInt(74);
}

ui::BOOL CZETextFillImageDlg::OnInitDialog()
{
    const ui::RECT none{};
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    CreateSelector(m_picker, this);
    m_file.Create(u"", child, none, this, ID_FILE);
    m_path.Create(u"", child | ui::SS_CENTERIMAGE, none, this, ID_PATH);
    // An automatic check box flips itself before its click is reported, so OnChildCommand reads
    // the new state and does not toggle it.
    m_option.Create(u"", child | ui::WS_TABSTOP | ui::BS_AUTOCHECKBOX, none, this, ID_OPTION);
    return CZETextFillKindDlg::OnInitDialog();
}

void CZETextFillImageDlg::InitControls()
{
    // Covers the picker's and the slider's labels; the option's text is measured separately in
    // Layout.
    m_nLabelWidth = LabelColumn({6036, 6247}, kLabelFont);
    CZETextFillKindDlg::InitControls();
    m_picker.SetLabelText(6247);
    m_file.SetImages(3416, 3415, 3414, 3417, 0);
    m_file.SetFaceColors(kFillBack, kFillBack, kFillBack, kFillBack, false);
    m_path.m_clrBack = 0x111111;
    m_path.m_clrText = 0xAAAAAA;
    m_option.m_clrBackground = kFillBack;
    m_option.SetWindowText(FillText(7837).c_str());
}

void CZETextFillImageDlg::Layout(int W, int)
{
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    const int L = m_nLabelWidth;
    MoveChild(m_picker, 0, 0, L + S(59), S(30));
    MoveChild(m_file, L + S(59) + S(50), S(6), S(18), S(18));
    // The path gives way on a narrow page so that the option stays in it.
    const int option = S(20) + S(6) + FillTextWidth(7837, kRadioFont);
    // The path takes what the other controls leave, between 40 and 252. At scale 1 with L = 75 and
    // an option of 100, a page of 600 has 269 to spare and the path gets 252; a page of 500 leaves
    // 169, and the option then ends exactly at 500.
    const int path = std::clamp(W - L - S(132) - S(24) - option, S(40), S(252));
    MoveChild(m_path, L + S(132), S(6), path, S(18));
    MoveChild(m_option, L + S(132) + path + S(24), (S(30) - S(20)) / 2, option, S(20));
    MoveChild(*SliderRow(0), 0, S(46), W, S(18));
}

void CZETextFillImageDlg::EnableControls(int on)
{
    CZETextFillKindDlg::EnableControls(on);
    m_picker.EnableControl(on != 0);
    // These three are plain windows and not rows or selectors, so they are switched one by one,
    // and skipped while they have no window.
    for (ui::Wnd* w : {static_cast<ui::Wnd*>(&m_file), static_cast<ui::Wnd*>(&m_path),
                       static_cast<ui::Wnd*>(&m_option)})
        if (w->GetSafeHwnd())
            w->EnableWindow(on ? ui::TRUE : ui::FALSE);
}

void CZETextFillImageDlg::ShowPicked()
{
    // Without a brush the id is treated as -1, which leads to the empty face and an empty path.
    const int id = m_pBrush ? int(m_pBrush->m_nImageResId) : -1;
    if (id < 0 || id > 20)
        ShowSelection(m_picker, 0, kNoPictureFace);
    else
        ShowSelection(m_picker, id + 1, 843 + id);
    const char16_t* path =
        m_pBrush && m_pBrush->m_strImagePath.GetString() ? m_pBrush->m_strImagePath.GetString() : u"";
    // The text is set again just when it differs, as this runs on every refresh.
    if (!m_path.GetSafeHwnd() || m_path.GetWindowText() != path)
        m_path.SetWindowText(path);
}

void CZETextFillImageDlg::ShowBrush()
{
    if (!m_pBrush)
        return;
    // Bit 2 of the flags is the option; the remaining bits are not shown on this page.
    m_option.SetCheck((m_pBrush->m_nFlags & 2) ? ui::kit::BST_CHECKED : ui::kit::BST_UNCHECKED);
    // A brush that never had a picture shows the first built-in one.
    if (m_pBrush->m_strImagePath.IsEmpty() && m_pBrush->m_nImageResId == -1)
        m_pBrush->m_nImageResId = 0;
    ShowPicked();
    ShowRows();
}

bool CZETextFillImageDlg::OnChildValue(const void* sender)
{
    if (!m_pBrush || sender != static_cast<ui::Wnd*>(&m_picker))
        return false;
    // Turns the 1-based selection back into an id; a selection of 0 ends up as the first picture.
    const int id = std::clamp(m_picker.m_nSelection - 1, 0, 20);
    if (id != m_pBrush->m_nImageResId) {
        m_pBrush->m_nImageResId = id;
        // A brush has either a built-in picture or a file, so choosing one clears the other;
        // TakePictureFile does the reverse.
        m_pBrush->m_strImagePath.Empty();
        ShowPicked();
        Apply(false);
    } else if (IsMixed('i')) {
        Apply(false);
    }
    return true;
}

bool CZETextFillImageDlg::TakePictureFile(const CVXWString& path)
{
    // A refused file leaves the brush, the display and the title untouched.
    if (!m_pBrush || !m_pUnit || !IsPictureFile(path))
        return false;
    m_pBrush->m_strImagePath = path;
    // With -1 stored, a later pick of any built-in picture counts as a change, including the one
    // shown before the file.
    m_pBrush->m_nImageResId = -1;
    ShowPicked();
    Apply(false);
    return true;
}

bool CZETextFillImageDlg::OnChildCommand(int id)
{
    // The page still claims its two buttons when nothing is bound, so their clicks end here
    // without reaching the base dialog.
    if (!m_pBrush || !m_pUnit)
        return id == ID_FILE || id == ID_OPTION;
    if (id == ID_FILE) {
        CVXWString path, folder;
        // A cancelled dialog changes nothing, yet the click counts as handled.
        if (ZE_BrowseOpenFile(FillText(6008).c_str(), GetSafeHwnd(), path, folder))
            TakePictureFile(path);
        return true;
    }
    if (id == ID_OPTION) {
        const bool on = m_option.GetCheck() == ui::kit::BST_CHECKED;
        // Sets or clears the one bit and keeps the others. Each click is applied, so no mixed
        // check is needed.
        m_pBrush->m_nFlags = on ? (m_pBrush->m_nFlags | 2) : (m_pBrush->m_nFlags & ~2);
        Apply(false);
        return true;
    }
    return false;
}

CZETextFillPatternDlg::CZETextFillPatternDlg(int type, ui::Wnd* parent)
    : CZETextFillKindDlg(132, type,
                         {{ZE_LOOK_COLOUR, 6384, ZE_BRUSH_PATTERN_FIRST, 'k', false, 0},
                          {ZE_LOOK_COLOUR, 6383, ZE_BRUSH_PATTERN_SECOND, 'l', false, 0}},
                         parent)
{
    m_nHeight = ZE_ScaleInt(40);
}

ui::BOOL CZETextFillPatternDlg::OnInitDialog()
{
    CreateSelector(m_picker, this);
    return CZETextFillKindDlg::OnInitDialog();
}

void CZETextFillPatternDlg::InitControls()
{
    m_nLabelWidth = LabelColumn({6035, 6384}, kLabelFont);
    // The last column has a width of its own: a long second colour label widens that column alone
    // and leaves the first two as they are.
    m_nSecondLabelWidth = std::max(m_nLabelWidth, ZE_ScaleInt(5) + FillTextWidth(6383, kLabelFont));
    CZETextFillKindDlg::InitControls();
    m_picker.SetLabelText(6035);
}

void CZETextFillPatternDlg::Layout(int W, int)
{
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    const int L = m_nLabelWidth, second = m_nSecondLabelWidth + S(59);
    // 70 between the three; less on a page too narrow for that.
    const int gap = std::clamp((W - 2 * (L + S(59)) - second) / 2, S(10), S(70));
    MoveChild(m_picker, 0, 0, L + S(59), S(30));
    MoveChild(*ColourRow(0), L + S(59) + gap, 0, L + S(59), S(30));
    MoveChild(*ColourRow(1), 2 * (L + S(59) + gap), 0, second, S(30));
}

void CZETextFillPatternDlg::EnableControls(int on)
{
    CZETextFillKindDlg::EnableControls(on);
    m_picker.EnableControl(on != 0);
}

void CZETextFillPatternDlg::ShowBrush()
{
    if (!m_pBrush)
        return;
    // Styles 0 to 52 map to selections 1 to 53 and faces 4140 to 4192. The clamp is for the
    // display; the brush keeps its number.
    const int style = std::clamp(int(m_pBrush->m_nPatternStyle), 0, 52);
    ShowSelection(m_picker, style + 1, 4140 + style);
    ShowRows();
}

bool CZETextFillPatternDlg::OnChildValue(const void* sender)
{
    if (!m_pBrush || sender != static_cast<ui::Wnd*>(&m_picker))
        return false;
    const int style = std::clamp(m_picker.m_nSelection - 1, 0, 52);
    // Compares with the brush's own number, so a style outside the range counts as changed by
    // whatever is picked.
    if (style != m_pBrush->m_nPatternStyle) {
        m_pBrush->m_nPatternStyle = style;
        Apply(false);
    } else if (IsMixed('m')) {
        Apply(false);
    }
    return true;
}

// ---- The fill page ---------------------------------------------------------------

CZETextFillAttDlg::CZETextFillAttDlg(int type, ui::Wnd* parent) : CZETextBaseAttDlg(131, type, {}, parent) {}

CZETextFillAttDlg::~CZETextFillAttDlg()
{
    // The page windows are destroyed before the array frees their objects. A slot can be null if
    // the window was never created.
    for (auto& page : m_pages)
        if (page && page->GetSafeHwnd())
            page->DestroyWindow();
}

// The same brush that the kind pages edit, so Apply on this page carries their values along with
// the kind.
const CZEGCUnitData* CZETextFillAttDlg::BoundPartData() const { return m_pBrush; }

ui::BOOL CZETextFillAttDlg::OnInitDialog()
{
    const ui::RECT none{};
    // Plain radio buttons do not check themselves, so ChooseKind sets all four. The ids run on
    // from ID_SOLID in the order of the kinds.
    for (int i = 0; i < 4; ++i)
        m_radios[size_t(i)].Create(u"", ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP | ui::BS_RADIOBUTTON, none,
                                   this, ui::UINT(ID_SOLID + i));
    return CZETextBaseAttDlg::OnInitDialog();
}

ui::LRESULT CZETextFillAttDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_CREATE) {
        // The base handles the creation first, and then the pages are created as children of this
        // window. Until then the slots are null, hence the tests for a page in the other methods.
        // The order here is that of kKindTemplates, with kind k at index k - 1.
        const ui::LRESULT result = CZETextBaseAttDlg::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        const int type = GetType();
        m_pages = {std::make_unique<CZETextFillSolidDlg>(type, this), std::make_unique<CZETextFillGradationDlg>(type, this),
                   std::make_unique<CZETextFillImageDlg>(type, this), std::make_unique<CZETextFillPatternDlg>(type, this)};
        for (size_t i = 0; i < m_pages.size(); ++i)
            if (!m_pages[i]->Create(kKindTemplates[i], this))
                return -1;
        return result;
    }
    return CZETextBaseAttDlg::WindowProc(message, wParam, lParam);
}

void CZETextFillAttDlg::InitControls()
{
    // The base version is not called: this page has an empty row table, so there is nothing for it
    // to set up.
    for (int i = 0; i < 4; ++i) {
        CZECheckRadioButton& radio = m_radios[size_t(i)];
        radio.m_clrBackground = kFillBack;
        radio.SetWindowText(FillText(kRadioTexts[i]).c_str());
    }
}

void CZETextFillAttDlg::SetUnit(CZEEIFGPTextUnit* unit)
{
    CZETextBaseAttDlg::SetUnit(unit);
    for (auto& page : m_pages)
        if (page)
            page->SetUnit(m_pUnit);
}

void CZETextFillAttDlg::BindPart(CZEGCUnitData* part)
{
    // A part of another type gives null, which makes ChooseKind do nothing.
    m_pBrush = dynamic_cast<CZEGCBrushData*>(part);
    if (!m_pBrush)
        return;
    for (auto& page : m_pages)
        if (page) {
            page->SetBrush(m_pBrush);
            page->ShowBrush();
        }
    // Kind 0 matches none of the radios and no page, so such a brush shows the radios alone.
    const int kind = std::clamp(int(m_pBrush->m_nBrushType), 0, 4);
    for (int i = 0; i < 4; ++i)
        m_radios[size_t(i)].SetCheck(i + 1 == kind ? ui::kit::BST_CHECKED : ui::kit::BST_UNCHECKED);
    ShowKindPage(kind);
}

int CZETextFillAttDlg::CheckedKind() const
{
    // The radios are the record of what is shown, so GetHeight follows them and not the brush.
    for (int i = 0; i < 4; ++i)
        if (m_radios[size_t(i)].GetCheck() == ui::kit::BST_CHECKED)
            return i + 1;
    return 0;
}

int CZETextFillAttDlg::GetHeight() const
{
    const int kind = CheckedKind();
    const int radios = ZE_ScaleInt(10) + ZE_ScaleInt(20) + ZE_ScaleInt(10);
    // At scale 1 the radio strip is 40, so the solid page makes 40 + 74 = 114. With no kind
    // checked the strip is the whole height.
    return radios + (kind > 0 && m_pages[size_t(kind - 1)] ? m_pages[size_t(kind - 1)]->GetHeight() : 0);
}

void CZETextFillAttDlg::ShowKindPage(int kind)
{
    for (int i = 0; i < 4; ++i)
        if (m_pages[size_t(i)] && m_pages[size_t(i)]->GetSafeHwnd())
            m_pages[size_t(i)]->ShowWindow(i + 1 == kind ? ui::SW_SHOW : ui::SW_HIDE);
    ui::RECT client{};
    if (GetSafeHwnd())
        GetClientRect(&client);
    // Skipped before the window has a width; WM_SIZE does the layout then.
    if (client.right > 0)
        Layout(client.right, client.bottom);
}

void CZETextFillAttDlg::Layout(int W, int)
{
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    int x = 0;
    for (int i = 0; i < 4; ++i) {
        // Each radio takes 26 and its text, with 30 to the next. A first text of 40 puts the
        // second radio at 66 + 30 = 96.
        const int width = S(20) + S(6) + FillTextWidth(kRadioTexts[i], kRadioFont);
        MoveChild(m_radios[size_t(i)], x, S(10), width, S(20));
        x += width + S(30);
    }
    // Hidden pages are sized along with the visible one, so a page is already in place when its
    // kind is chosen.
    for (auto& page : m_pages)
        if (page)
            MoveChild(*page, 0, S(44), W, page->GetHeight());
}

void CZETextFillAttDlg::EnableControls(int on)
{
    // The base version is not called, so this page's own window is not disabled here, just the
    // kind pages and the radios.
    for (auto& page : m_pages)
        if (page)
            page->EnableControls(on);
    for (CZECheckRadioButton& radio : m_radios)
        if (radio.GetSafeHwnd())
            radio.EnableWindow(on ? ui::TRUE : ui::FALSE);
}

void CZETextFillAttDlg::ChooseKind(int kind)
{
    if (!m_pBrush || !m_pUnit || kind < 1 || kind > 4)
        return;
    // The radios come first because GetHeight reads them, and the new height is wanted once the
    // parent has been told.
    for (int i = 0; i < 4; ++i)
        m_radios[size_t(i)].SetCheck(i + 1 == kind ? ui::kit::BST_CHECKED : ui::kit::BST_UNCHECKED);
    // The brush's other fields stay: switching back shows the earlier values.
    m_pBrush->m_nBrushType = kind;
    // Must come before Apply: ShowBrush fills in defaults, such as gradient mode 1 for 0 or
    // picture 0 for none, and the copy that goes to the title has to contain them.
    m_pages[size_t(kind - 1)]->ShowBrush();
    Apply(false);
    ShowKindPage(kind);
    // Posted and not sent, so the parent deals with the new height after this click has been
    // handled completely.
    ui::PostMessage(GetParent() ? GetParent()->GetSafeHwnd() : nullptr, ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_HEIGHT_CHANGED,
                    reinterpret_cast<ui::LPARAM>(this));
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
}

bool CZETextFillAttDlg::OnChildCommand(int id)
{
    if (id < ID_SOLID || id > ID_PATTERN)
        return false;
    // Relies on the four ids being consecutive: ID_SOLID gives kind 1 and ID_PATTERN kind 4.
    // Clicking the kind already checked applies it again, which brings a mixed selection to that
    // kind.
    ChooseKind(id - ID_SOLID + 1);
    return true;
}
