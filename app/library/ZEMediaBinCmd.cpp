#include "ZEMediaBinCmd.h"

#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEMediaData.h"
#include "ZEObjListCtrl.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"

namespace {

class CBinUndoObject : public CZEUndoObject {
public:
    explicit CBinUndoObject(int subKind) : m_nSubKind(subKind) {}
    int GetKind() const override { return m_nSubKind; }

private:
    int m_nSubKind;
};

} // namespace

CZEMediaBinCmd::CZEMediaBinCmd(int subKind) : CZEUndoCmd(new CBinUndoObject(subKind)), m_nSubKind(subKind) {}

CZEMediaBinCmd::~CZEMediaBinCmd()
{
    // Undone items left the pool: they are the command's.
    if (m_bUndone)
        for (const Item& item : m_items)
            if (item.media)
                item.media->Dispose();
}

void CZEMediaBinCmd::AddItem(CZEClipMgr* manager, CZEMediaData* media, int position)
{
    (void)manager;
    if (media)
        m_items.push_back({media, position});
}

int CZEMediaBinCmd::UndoStep(CZEClipMgr* manager, CZEObjListCtrl* list)
{
    if (m_nSubKind != SUB_CREATED || m_bUndone || !manager)
        return 0;
    // Last made first, so the earlier positions stay right.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        // The item is the one at its pool position: a removal undone since
        // made it again as a new record. None there: nothing to take back.
        it->media = manager->GetNormalPool()->GetAt(it->position);
        if (!it->media)
            continue;
        if (list) {
            std::lock_guard<std::recursive_mutex> lock(list->GetLock());
            const int index = list->IndexOfData(it->media);
            if (index >= 0) {
                list->SelectItem(-1, 0, false);
                list->RemoveItemAt(index);
            }
        }
        if (manager->GetPlant() && manager->GetPlant()->GetPlayTarget())
            manager->SetPreviewMode(1, nullptr, nullptr);
        manager->GetNormalPool()->Unlink(it->media);
    }
    m_bUndone = true;
    return 1;
}

int CZEMediaBinCmd::RedoStep(CZEClipMgr* manager, CZEObjListCtrl* list)
{
    if (m_nSubKind != SUB_CREATED || !m_bUndone || !manager)
        return 0;
    // The owner refills its list from the pool afterwards.
    (void)list;
    for (const Item& item : m_items)
        if (item.media)
            manager->GetNormalPool()->AddAt(item.media, item.position);
    m_bUndone = false;
    return 1;
}

bool ZE_PushMediaBinCmd(std::unique_ptr<CZEMediaBinCmd> command)
{
    return command && ZE_RunUndoCommand(std::shared_ptr<CZEUndoCmd>(command.release())) != 0;
}
