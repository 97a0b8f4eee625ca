#include "ZEViewTypeNotifier.h"

int CZEViewTypeListener::OnListen(intptr_t, uint32_t) { return 0; }

CZEViewTypeNotifier& CZEViewTypeNotifier::Get()
{
    static CZEViewTypeNotifier notifier;
    return notifier;
}

void CZEViewTypeNotifier::SetViewType(int mode)
{
    if (mode == m_nMode)
        return;
    m_nMode = mode;
    for (int i = 0; i < m_pool.GetCount(); ++i)
        static_cast<CZEViewTypeListener*>(m_pool.GetAt(i).listener)->OnViewTypeChanged(mode);
}

int CZEViewTypeNotifier::ApplyButtonLook(CZEImageButton*) { return 0; }
