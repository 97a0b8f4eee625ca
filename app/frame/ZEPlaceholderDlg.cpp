/*
 * Shows a modal box with a name and a Close button. The name travels as the template's caption:
 * PlaceholderTemplate stores it, and OnInitDialog reads it back from the window for the label. The
 * button, Escape and Enter all end in OnCancel, which lets DoModal return to the caller of
 * ZE_RunPlaceholderDialog.
 */
#include "ZEPlaceholderDlg.h"

#include "ZEButtonFaces.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "gdi/Dc.h"
#include "ui/Wnd.h"
#include "ui/kit/Button.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/Static.h"

namespace {

constexpr gdi::COLORREF kFace = 0x222222;
// Must differ from IDCANCEL, the id that WindowProc takes as a request to close.
constexpr int kLabelId = 1000;

// A stand-in dialog in the skin of the program's boxes: the framed dark
// caption with its close button, the name on the dark face and a Close
// button; Escape and Enter close it as the button does.
class CPlaceholderDlg : public ui::kit::Dialog {
public:
    CPlaceholderDlg(const ui::DialogTemplate& tmpl, ui::Wnd* owner) : ui::kit::Dialog(tmpl, owner)
    {
        m_bFramedCaption = ui::TRUE;
        EnableVisualManagerStyle(ui::TRUE, ui::TRUE);
        SetCaptionButtonImage(ui::SC_CLOSE, 617, 616, 618);
    }

    ui::BOOL OnInitDialog() override
    {
        ui::kit::Dialog::OnInitDialog();
        ui::RECT client;
        GetClientRect(&client);
        const int margin = ZE_ScaleInt(10), width = ZE_ScaleInt(90), height = ZE_ScaleInt(26);
        gdi::HFONT font = ZE_GetUIFont((CZEUIResources::Get() ? CZEUIResources::Get()->GetFontSizeBase() : 0) + 9, 0);
        // A control that cannot be created is skipped and the dialog opens without it. The font is
        // sent only after creation, since the message needs a window.
        if (m_label.Create(GetWindowText().c_str(), ui::WS_CHILD | ui::WS_VISIBLE,
                           ui::RECT{margin, margin, client.right - margin, margin + height}, this, kLabelId)) {
            m_label.m_clrText = 0xDDDDDD;
            if (font)
                m_label.SendMessage(ui::WM_SETFONT, ui::WPARAM(font), ui::FALSE);
        }
        // The button is placed from the bottom right corner. At scale 1, a client of 300 by 130
        // puts it at 200 to 290 across and 94 to 120 down.
        const ui::RECT place{client.right - margin - width, client.bottom - margin - height, client.right - margin,
                             client.bottom - margin};
        // The local keeps the text alive while Create reads it; an empty resource text falls back
        // to the English word.
        const CVXWString close = ZE_GetResText(6879);
        if (m_close.Create(close.IsEmpty() ? u"Close" : close.GetString(),
                           ui::BS_PUSHBUTTON | ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP, place, this,
                           ui::kit::IDCANCEL)) {
            if (font)
                m_close.SendMessage(ui::WM_SETFONT, ui::WPARAM(font), ui::FALSE);
            ZE_SetButtonFaceImages({&m_close});
            m_close.SetFocus();
        }
        // FALSE tells the dialog manager that the focus is already set; TRUE would let it choose
        // the control itself.
        return ui::FALSE;
    }

    ui::BOOL PreTranslateMessage(ui::MSG* msg) override
    {
        // Caught before dispatch, so the keys close the box whichever control has the focus.
        if (msg->message == ui::WM_KEYDOWN && (msg->wParam == ui::VK_ESCAPE || msg->wParam == ui::VK_RETURN)) {
            OnCancel();
            return ui::TRUE;
        }
        return ui::kit::Dialog::PreTranslateMessage(msg);
    }

    // The client area's bottom edge the stand-in's own content ends above.
    int ContentBottom() const
    {
        ui::RECT client;
        GetClientRect(&client);
        return client.bottom - ZE_ScaleInt(46);
    }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        if (message == ui::WM_COMMAND && ui::LOWORD(wParam) == ui::kit::IDCANCEL) {
            OnCancel();
            return 0;
        }
        // For this message wParam carries the dc. Only the clip box is filled, which is the part
        // that needs painting; the 1 reports the background as done.
        if (message == ui::WM_ERASEBKGND && wParam) {
            auto* dc = reinterpret_cast<gdi::Dc*>(wParam);
            ui::RECT box;
            dc->GetClipBox(&box);
            dc->FillSolidRect(box, kFace);
            return 1;
        }
        return ui::kit::Dialog::WindowProc(message, wParam, lParam);
    }

private:
    ui::kit::Static m_label;
    ui::kit::Button m_close;
};

ui::DialogTemplate PlaceholderTemplate(const char16_t* name, ui::RECT units)
{
    ui::DialogTemplate tmpl;
    tmpl.style = ui::WS_POPUP | ui::WS_CAPTION | ui::WS_SYSMENU;
    tmpl.units = units;
    // A null name becomes an empty caption, so the label is empty too.
    tmpl.caption = name ? name : u"";
    tmpl.file = "stand-in dialog";
    return tmpl;
}

} // namespace

intptr_t ZE_RunPlaceholderDialog(const char16_t* name, ui::HWND owner)
{
    // The dialog lives on the stack, which is enough because DoModal returns only once it has
    // closed.
    CPlaceholderDlg dialog(PlaceholderTemplate(name, ui::RECT{0, 0, 200, 80}), ui::Wnd::FromHandle(owner));
    return dialog.DoModal();
}
