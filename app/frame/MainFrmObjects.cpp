// The main frame's side of the object pages: a new object clip made by a
// page reaches the timeline through ZE_CTRL_NOTIFY2 code 4 (sent), so the
// page's undo group holds the timeline's insert.
#include <memory>

#include "MainFrm.h"
#include "ZECNotifyData.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaData.h"
#include "ZENotifyCodes.h"

ui::LRESULT CMainFrame::OnCtrlNotify2(ui::WPARAM code, ui::LPARAM request)
{
    std::unique_ptr<CZECNotifyData> record(reinterpret_cast<CZECNotifyData*>(request));
    if (code != ZE_NOTIFY2_OBJECT_ADDED || !record || record->m_nKind != ZE_NOTIFY_KIND_OBJECT || !m_pContents)
        return 1;
    auto* add = dynamic_cast<CZENotifyAddObjData*>(record.get());
    if (!add || add->m_pSender != static_cast<CZEContentsSeam*>(m_pContents) || !add->m_pObject)
        return 1;
    AddMediaToTimeline({static_cast<CZEMediaData*>(add->m_pObject)}, add->m_nValue);
    return 1;
}
