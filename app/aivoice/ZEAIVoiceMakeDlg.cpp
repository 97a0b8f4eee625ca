/*
 * Asks for the name of the MP3 to save and ends with 1 only after the name has passed the checks
 * in OnOK. OnInitDialog builds the controls and calls FillInfo, which makes the folder and
 * proposes a free name; OnAfterInit then sets the fonts and repeats the layout. While the user
 * types, WindowProc has bad characters reverted and keeps m_strName in step with the field.
 * ZE_AIVoiceOutputPath joins m_strFolder and m_strName into the final path.
 */
#include "ZEAIVoiceMakeDlg.h"

#include <algorithm>
#include <filesystem>

#include <QString>

#include "ZEAIVoiceLook.h"
#include "ZEFileNameChars.h"
#include "ZEMessageBox.h"
#include "ZENotifyCodes.h"
#include "ZEPaths.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kBack = 0x222222;

int S(int v)
{
    return ZE_ScaleInt(v);
}

std::filesystem::path PathOf(const CVXWString& text)
{
    // Paths go in as UTF-8 here and come back through QString::fromStdString, which also reads
    // UTF-8; the two directions must keep the same encoding.
    return std::filesystem::path(ZE_ToUtf8(text));
}

CVXWString Wide(const std::u16string& text)
{
    return CVXWString(text.c_str());
}

} // namespace

CZEAIVoiceMakeDlg::~CZEAIVoiceMakeDlg()
{
    // The window goes first: its last messages still find every member.
    if (GetSafeHwnd())
        DestroyWindow();
}

CZEAIVoiceMakeDlg::CZEAIVoiceMakeDlg(int characters, ui::Wnd* parent)
    : CZEDialog(ZE_AIVOICE_MAKE_TEMPLATE, parent), m_nCharacters(characters), m_edtName(kBack, 0),
      m_btnOK(kBack, false, false), m_btnCancel(kBack, false, false)
{
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_CLOSES;
}

CVXWString CZEAIVoiceMakeDlg::OutputFolder()
{
    CVXWString base;
    // An empty result means that there is no user data folder: FillInfo then creates nothing and
    // OnOK accepts no name.
    if (!ZE_GetUserDataFolder(base) || base.IsEmpty())
        return CVXWString();
    return ZE_FromQString(QString::fromStdString((PathOf(base) / "RERIDozud").string()));
}

// Tries the plain name first, then numbered ones: with "Voice.mp3" and "Voice (1).mp3" present, n
// = 2 gives "Voice (2)". After 99999 numbered tries the plain name comes back although it is
// taken, and OnOK checks it again.
std::u16string CZEAIVoiceMakeDlg::ProposeName(const CVXWString& folder, const std::u16string& name)
{
    std::error_code error;
    const std::filesystem::path base = PathOf(folder);
    auto taken = [&](const std::u16string& candidate) {
        // The overload with an error code does not throw on a file system error; it returns false,
        // so the name then counts as free.
        return std::filesystem::exists(base / (ZE_ToUtf8(Wide(candidate)) + ".mp3"), error);
    };
    if (!taken(name))
        return name;
    for (int n = 1; n < 100000; ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        // The suffix is pure ASCII, so widening it character by character to UTF-16 is exact.
        const std::u16string candidate = name + std::u16string(suffix.begin(), suffix.end());
        if (!taken(candidate))
            return candidate;
    }
    return name;
}

CVXWString ZE_AIVoiceOutputPath(const CZEAIVoiceMakeDlg& dialog)
{
    // m_strName holds no added extension; ".mp3" is appended here just as in ProposeName, so the
    // proposal and the final path refer to the same file.
    const std::filesystem::path path =
        PathOf(dialog.m_strFolder) / (ZE_ToUtf8(Wide(dialog.m_strName)) + ".mp3");
    return ZE_FromQString(QString::fromStdString(path.string()));
}

ui::BOOL CZEAIVoiceMakeDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    ZE_SetScaledWindowSize(this, 618, 338);
    SetWindowText(ZE_AIVoiceText(10048).c_str());
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    const uint32_t label = child | ui::SS_CENTERIMAGE | ui::SS_NOPREFIX;
    // The controls start with empty rectangles; Relayout places them once all of them exist.
    m_lblHeading.Create(ZE_AIVoiceText(10057).c_str(), label, ui::RECT {}, this, ID_HEADING);
    m_lblName.Create(ZE_AIVoiceText(6155).c_str(), label, ui::RECT {}, this, ID_NAME_LABEL);
    m_line1.Create(u"", child, ui::RECT {}, this, ID_LINE1);
    m_lblCount.Create(ZE_AIVoiceText(10062).c_str(), label, ui::RECT {}, this, ID_COUNT_LABEL);
    m_lblCountValue.Create(u"", label, ui::RECT {}, this, ID_COUNT);
    m_lblNote.Create(ZE_AIVoiceText(10060).c_str(), label, ui::RECT {}, this, ID_NOTE);
    m_line2.Create(u"", child, ui::RECT {}, this, ID_LINE2);
    m_line1.m_clrBackground = m_line2.m_clrBackground = 0x111111;
    m_lblCountValue.m_clrText = 0x5636F2;
    for (CZEStatic* s : {&m_lblHeading, &m_lblName, &m_lblCount, &m_lblNote})
        s->m_clrText = 0xFFFFFF;
    m_edtName.Create(child | ui::WS_TABSTOP | ui::kit::ES_AUTOHSCROLL, ui::RECT {}, this, ID_NAME);
    m_edtName.SetLimitText(ZE_AIVOICE_NAME_LIMIT);
    m_btnOK.Create(ZE_AIVoiceText(10015).c_str(), child, ui::RECT {}, this, 1);
    m_btnCancel.Create(ZE_AIVoiceText(6001).c_str(), child, ui::RECT {}, this, 2);
    m_btnOK.SetBackImage(3332);
    m_btnCancel.SetBackImage(3332);
    m_btnOK.SetFaceColors(0x5636F2, 0x452BC2, 0x6B4EF4, 0x2D2D2D, false);
    m_btnOK.SetTextColors(0xFFFFFF, 0xB4AAE7, 0xFFFFFF);
    // FillInfo writes into the count label and the name field, so both must have been created by
    // now.
    FillInfo();
    ui::RECT client {};
    GetClientRect(&client);
    Relayout(client.right, client.bottom);
    m_edtName.SetFocus();
    m_edtName.SetSel(0, -1);
    // FALSE tells the dialog manager to leave the focus where it was just set. The whole name is
    // selected, so typing replaces the proposal.
    return ui::FALSE;
}

void CZEAIVoiceMakeDlg::FillInfo()
{
    m_strFolder = OutputFolder();
    if (!m_strFolder.IsEmpty())
        ZE_CreateFolderPath(m_strFolder.GetString());
    // A name set before the dialog opens is kept; only an empty one is replaced by a proposal.
    if (m_strName.empty())
        m_strName = ProposeName(m_strFolder, ZE_AIVoiceText(10052));
    // The number and a blank precede the loaded text, so 120 characters give "120 " followed by
    // text 10042.
    const std::string count = std::to_string(m_nCharacters) + " ";
    m_lblCountValue.SetWindowText((std::u16string(count.begin(), count.end()) + ZE_AIVoiceText(10042)).c_str());
    m_edtName.SetWindowText(m_strName.c_str());
}

void CZEAIVoiceMakeDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    // A control whose font could not be obtained keeps the one it had.
    const gdi::HFONT font = ZE_AIVoiceFont(9, false), bold = ZE_AIVoiceFont(9, true);
    for (ui::Wnd* w : std::initializer_list<ui::Wnd*> {&m_lblName, &m_lblCount, &m_lblCountValue, &m_lblNote,
                                                       &m_edtName})
        if (font)
            w->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
    for (ui::Wnd* w : std::initializer_list<ui::Wnd*> {&m_lblHeading, &m_btnOK, &m_btnCancel})
        if (bold)
            w->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(bold), 0);
    m_edtName.UpdateTextRect(S(10));
    m_edtName.SetLimitText(ZE_AIVOICE_NAME_LIMIT);
    ui::RECT client {};
    GetClientRect(&client);
    Relayout(client.right, client.bottom);
}

ui::LRESULT CZEAIVoiceMakeDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    // lParam carries the address of the control that refused a character, so only this dialog's
    // own name field brings up the message.
    if (wParam == ZE_NOTIFY_CHAR_REFUSED && lParam == reinterpret_cast<ui::LPARAM>(&m_edtName))
        ZE_MessageBoxOKById(7608, m_hWnd);
    return 1;
}

// Needs a folder and a name that is valid and not empty after trimming. A taken name leaves the
// dialog open with the text as it is; the other refusals also select the text and return the focus
// to it.
void CZEAIVoiceMakeDlg::OnOK()
{
    const std::u16string name = ZE_TrimBlanks(m_edtName.GetWindowText());
    if (!m_strFolder.IsEmpty() && !name.empty() && ZE_IsValidFileName(name.c_str())) {
        // The folder may have been removed since FillInfo made it.
        ZE_CreateFolderPath(m_strFolder.GetString());
        // Stored before the test below, because ZE_AIVoiceOutputPath reads the name from the
        // dialog. The file is looked for again since the user may have changed the proposed name.
        m_strName = name;
        std::error_code error;
        if (std::filesystem::exists(PathOf(ZE_AIVoiceOutputPath(*this)), error)) {
            ZE_MessageBoxOKById(10066, m_hWnd);
            return;
        }
        EndDialog(1);
        return;
    }
    ZE_MessageBoxOKById(6923, m_hWnd);
    m_edtName.SetSel(0, -1);
    m_edtName.SendMessage(ui::kit::EM_SCROLLCARET);
    m_edtName.SetFocus();
}

void CZEAIVoiceMakeDlg::Relayout(int cx, int cy)
{
    // WM_SIZE can arrive before OnInitDialog has created the controls; the heading is the first
    // one made and stands for them here.
    if (cx <= 0 || cy <= 0 || !m_lblHeading.GetSafeHwnd())
        return;
    // The label column grows with the count caption so that a long translation does not run into
    // the value beside it. At a scale of one, a caption 160 wide gives 170, and one 100 wide gives
    // the minimum of 145.
    const int w = std::max(S(145), S(10) + ZE_AIVoiceTextWidth(ZE_AIVoiceText(10062), ZE_AIVoiceFont(9, false)));
    ZE_AIVoicePlace(m_lblHeading, S(24), S(24), cx - S(48), S(16));
    ZE_AIVoicePlace(m_lblName, S(24), S(57), w, S(30));
    ZE_AIVoicePlace(m_edtName, S(24) + w, S(57), cx - S(48) - w, S(30));
    // The lines stay at least one pixel thick, whatever the scaling yields.
    ZE_AIVoicePlace(m_line1, 0, S(112), cx, std::max(1, S(1)));
    ZE_AIVoicePlace(m_lblCount, S(24), S(178), w, S(16));
    ZE_AIVoicePlace(m_lblCountValue, S(24) + w, S(178), cx - S(48) - w, S(16));
    ZE_AIVoicePlace(m_lblNote, S(24) + w, S(204), cx - S(48) - w, S(16));
    ZE_AIVoicePlace(m_line2, 0, cy - S(65), cx, std::max(1, S(1)));
    // The buttons hang on the right and bottom edges. At a scale of one in a client area 618 wide,
    // OK spans 404 to 494 and Cancel 504 to 594, which leaves the 24 pixel margin.
    ZE_AIVoicePlace(m_btnOK, cx - S(214), cy - S(54), S(90), S(30));
    ZE_AIVoicePlace(m_btnCancel, cx - S(114), cy - S(54), S(90), S(30));
}

ui::LRESULT CZEAIVoiceMakeDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND:
        if (ui::LOWORD(wParam) == ID_NAME) {
            // EN_UPDATE comes before the changed text is drawn, so a bad character can be taken
            // back before it shows. EN_CHANGE comes after, and only then is the name stored.
            if (ui::HIWORD(wParam) == ui::kit::EN_UPDATE) {
                ZE_RevertOnBadFileNameChar(this, ID_NAME);
                return 0;
            }
            if (ui::HIWORD(wParam) == ui::kit::EN_CHANGE) {
                m_strName = ZE_TrimBlanks(m_edtName.GetWindowText());
                return 0;
            }
        }
        break;
    case ui::WM_SIZE:
        Relayout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
