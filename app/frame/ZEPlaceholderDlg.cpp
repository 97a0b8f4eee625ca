#include "ZEPlaceholderDlg.h"

#include "ui/Wnd.h"
#include "ui/kit/Dialog.h"

intptr_t ZE_RunPlaceholderDialog(const char16_t* name, ui::HWND owner)
{
    ui::DialogTemplate tmpl;
    tmpl.style = ui::WS_POPUP | ui::WS_CAPTION | ui::WS_SYSMENU;
    tmpl.units = ui::RECT{0, 0, 180, 60};
    tmpl.caption = name ? name : u"";
    ui::DialogItemTemplate label;
    label.className = u"Static";
    label.text = tmpl.caption;
    label.style = ui::WS_CHILD | ui::WS_VISIBLE;
    label.units = ui::RECT{10, 10, 170, 30};
    tmpl.items.push_back(label);
    ui::kit::Dialog dialog(tmpl, ui::Wnd::FromHandle(owner));
    return dialog.DoModal();
}
