#include "ZEPlaceholderDlg.h"

#include <QFileInfo>

#include "ZEBackupListCtrl.h"
#include "ZEScale.h"
#include "ui/Wnd.h"
#include "ui/kit/Dialog.h"

namespace {

// The backups stand-in's dialog: the list fills the client area below the
// name.
class CBackupPlaceholderDlg : public ui::kit::Dialog {
public:
    CBackupPlaceholderDlg(const ui::DialogTemplate& tmpl, ui::Wnd* owner, const std::vector<CVXWString>& backups)
        : ui::kit::Dialog(tmpl, owner), m_backups(backups)
    {
    }

    ui::BOOL OnInitDialog() override
    {
        ui::kit::Dialog::OnInitDialog();
        ui::RECT client;
        GetClientRect(&client);
        const int margin = ZE_ScaleInt(10), top = ZE_ScaleInt(40);
        const ui::RECT place{margin, top, client.right - margin, client.bottom - margin};
        if (!m_list.Create(ui::SIZE{place.Width(), ZE_ScaleInt(40)}, place, this, ZE_PLACEHOLDER_BACKUP_LIST_ID))
            return ui::TRUE;
        for (const CVXWString& path : m_backups) {
            auto* record = new CZEBackupFileData(ZE_FILE_ITEM_KIND);
            record->SetName(path.GetString());
            const QFileInfo info(QString::fromUtf16(path.GetString() ? path.GetString() : u""));
            record->m_nValue = info.exists() ? info.lastModified().toSecsSinceEpoch() : 0;
            m_list.AddBackupItem(record, -1);
        }
        return ui::TRUE;
    }

private:
    std::vector<CVXWString> m_backups;
    CZEBackupListCtrl m_list;
};

ui::DialogTemplate PlaceholderTemplate(const char16_t* name, ui::RECT units)
{
    ui::DialogTemplate tmpl;
    tmpl.style = ui::WS_POPUP | ui::WS_CAPTION | ui::WS_SYSMENU;
    tmpl.units = units;
    tmpl.caption = name ? name : u"";
    ui::DialogItemTemplate label;
    label.className = u"Static";
    label.text = tmpl.caption;
    label.style = ui::WS_CHILD | ui::WS_VISIBLE;
    label.units = ui::RECT{10, 10, 170, 30};
    tmpl.items.push_back(label);
    return tmpl;
}

} // namespace

intptr_t ZE_RunPlaceholderDialog(const char16_t* name, ui::HWND owner)
{
    ui::kit::Dialog dialog(PlaceholderTemplate(name, ui::RECT{0, 0, 180, 60}), ui::Wnd::FromHandle(owner));
    return dialog.DoModal();
}

intptr_t ZE_RunBackupPlaceholderDialog(const std::vector<CVXWString>& backups, ui::HWND owner)
{
    CBackupPlaceholderDlg dialog(PlaceholderTemplate(u"Backups", ui::RECT{0, 0, 320, 160}), ui::Wnd::FromHandle(owner),
                                 backups);
    return dialog.DoModal();
}
