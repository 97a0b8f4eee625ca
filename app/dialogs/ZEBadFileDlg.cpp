/*
 * Shows a modal notice whose picture, title, lines and note come from one table row picked by
 * mode, above a list of the given paths. ZE_ShowBadFiles puts the dialog on its stack and runs it;
 * OnInitDialog then builds the children from top to bottom along a running y, fixes OK to the
 * bottom edge and gives the list the height left between. The paths are copied in the constructor,
 * because the rows are only made once the window exists. WindowProc paints the face colour and
 * turns the OK command into result 1.
 */
#include "ZEBadFileDlg.h"

#include "ZEButtonFaces.h"
#include "ZEImageHelpers.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "gdi/Dc.h"

namespace {

// The three channels are equal in both values, so these are plain greys; the note's strip is the
// darker one and stands out from the window face.
constexpr gdi::COLORREF kBadFileFace = 0x222222, kBadFileNoteFace = 0x111111;

struct ModeLook {
    int picture, title, line1, line2, note;
};
// The index is the mode. A new mode goes at the end, and the bound of 3 in LookOf has to grow with
// it.
constexpr ModeLook kModes[3] = {
    {3432, 6860, 7164, 7165, 6155},
    {3430, 6858, 7160, 7161, 6155},
    {3431, 6958, 7162, 7163, 7173},
};

// A mode outside 0 to 2 is shown as mode 1: -1 or 7 both give title 6858. GetMode still returns
// the number that was passed in.
const ModeLook& LookOf(int mode) { return kModes[mode >= 0 && mode < 3 ? mode : 1]; }

// Without UI resources the base is 0, so the labels ask for size 8 and the button for size 9.
int FontBase() { return CZEUIResources::Get() ? CZEUIResources::Get()->GetFontSizeBase() : 0; }

} // namespace

CZEBadFileDlg::CZEBadFileDlg(const std::vector<CVXWString>& entries, int mode, ui::Wnd* parent)
    : CZEDialog(ZE_BADFILE_TEMPLATE, parent), m_entries(entries), m_nMode(mode)
{
    m_bFramedCaption = ui::TRUE;
    SetCaptionButtonImage(ui::SC_CLOSE, ZE_CAPTION_CLOSE_NORMAL, ZE_CAPTION_CLOSE_HOT, ZE_CAPTION_CLOSE_PRESSED);
}

int CZEBadFileDlg::TitleTextOf(int mode) { return LookOf(mode).title; }
int CZEBadFileDlg::PictureOf(int mode) { return LookOf(mode).picture; }
int CZEBadFileDlg::NoteTextOf(int mode) { return LookOf(mode).note; }

ui::BOOL CZEBadFileDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    // The size is set before the client area is read, since the positions below are worked out
    // from client.
    ZE_SetScaledWindowSize(this, 500, 527);
    SetWindowText(ZE_GetResText(6535).GetString());
    ui::RECT client;
    GetClientRect(&client);
    const ModeLook& look = LookOf(m_nMode);
    const int margin = ZE_ScaleInt(20), width = client.right - 2 * margin;
    int y = ZE_ScaleInt(20);
    // y is captured by reference and moves down by height after each label, so the order of the
    // calls is the order on screen. A text id of 0 gives an empty label.
    const auto place = [&](CZEStatic& label, int textId, int height, gdi::COLORREF back, bool bold) {
        label.Create(textId ? ZE_GetResText(textId).GetString() : u"", ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_CENTERIMAGE,
                     ui::RECT{margin, y, margin + width, y + height}, this, 0xFFFF);
        label.m_clrBackground = back;
        label.m_bBoldSkinFont = bold ? 1 : 0;
        if (gdi::HFONT font = ZE_GetUIFont(FontBase() + 8, bold ? 1 : 0))
            label.SendMessage(ui::WM_SETFONT, ui::WPARAM(font), ui::FALSE);
        y += height;
    };
    const int pictureSize = ZE_ScaleInt(64);
    m_picture.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE,
                     ui::RECT{(client.right - pictureSize) / 2, y, (client.right + pictureSize) / 2, y + pictureSize},
                     this, 0xFFFF);
    m_picture.SetImage(ZE_LoadPngResource(look.picture), true);
    y += pictureSize + ZE_ScaleInt(10);
    place(m_title, look.title, ZE_ScaleInt(28), kBadFileFace, true);
    place(m_line1, look.line1, ZE_ScaleInt(20), kBadFileFace, false);
    place(m_line2, look.line2, ZE_ScaleInt(20), kBadFileFace, false);
    y += ZE_ScaleInt(10);
    // The list's lower edge, 14 units above the OK button. Unscaled, in a client area 500 high, OK
    // starts at 448 and the list ends at 434.
    const int buttonHeight = ZE_ScaleInt(32), bottom = client.bottom - margin - buttonHeight - ZE_ScaleInt(14);
    place(m_note, look.note, ZE_ScaleInt(26), kBadFileNoteFace, false);
    const ui::RECT listRect{margin, y, margin + width, bottom};
    if (m_list.Create(ui::SIZE{width, ZE_ScaleInt(30)}, listRect, this, ZE_BADFILE_LIST_ID)) {
        // A path that occurs twice in m_entries gets two rows; nothing is merged or sorted.
        for (const CVXWString& entry : m_entries) {
            auto* record = new CZEBadFileData;
            record->SetName(entry.GetString());
            m_list.InsertItem(new CZEBadFileListItem(&m_list, record), -1, true);
        }
    }
    const CVXWString ok = ZE_GetResText(6000);
    const int buttonWidth = ZE_ScaleInt(120);
    if (m_ok.Create(ok.IsEmpty() ? u"OK" : ok.GetString(), ui::BS_DEFPUSHBUTTON | ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP,
                    ui::RECT{(client.right - buttonWidth) / 2, client.bottom - margin - buttonHeight,
                             (client.right + buttonWidth) / 2, client.bottom - margin},
                    this, ZE_BADFILE_OK_ID)) {
        if (gdi::HFONT font = ZE_GetUIFont(FontBase() + 9, ZE_FONT_BOLD))
            m_ok.SendMessage(ui::WM_SETFONT, ui::WPARAM(font), ui::FALSE);
        ZE_SetButtonFaceImages({&m_ok});
        // The default button: its text bright from the start, not the grey
        // of a button that waits for the pointer.
        m_ok.SetTextColors(0xFFFFFF, 0xFFFFFF, 0x666666);
        m_ok.SetFocus();
    }
    // Enter and Escape close the notice as OK does.
    m_nEnterCommand = m_nEscapeCommand = int(ZE_BADFILE_OK_ID);
    // FALSE tells the dialog code that the focus was already set here, so that it leaves it on OK.
    return ui::FALSE;
}

ui::LRESULT CZEBadFileDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // Only the low word is compared, so the notification code plays no part. IDOK is accepted
    // beside the button's own id.
    if (message == ui::WM_COMMAND && (ui::LOWORD(wParam) == ZE_BADFILE_OK_ID || ui::LOWORD(wParam) == ui::kit::IDOK)) {
        EndDialog(1);
        return 0;
    }
    // wParam carries the device context. Only the clip box is filled, and 1 reports the background
    // as done; without a context the base handles the message.
    if (message == ui::WM_ERASEBKGND && wParam) {
        auto* dc = reinterpret_cast<gdi::Dc*>(wParam);
        ui::RECT box;
        dc->GetClipBox(&box);
        dc->FillSolidRect(box, kBadFileFace);
        return 1;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// With no entries nothing is shown and the result is 0, so a caller can pass its list on without
// testing it first.
intptr_t ZE_ShowBadFiles(const std::vector<CVXWString>& entries, int mode, ui::HWND owner)
{
    if (entries.empty())
        return 0;
    CZEBadFileDlg dialog(entries, mode, ui::Wnd::FromHandle(owner));
    return dialog.DoModal();
}
