/*
 * Keeps one view mode for the whole process and passes each change to the registered listeners.
 * SetViewType stores the mode and calls them in turn, while ApplyButtonLook reads the stored mode
 * to dress a button.
 */
#include "ZEViewTypeNotifier.h"

#include "ZEBtnContents.h"
#include "ZETextWidth.h"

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
    // Stored before the calls, so a listener asking GetViewType sees the new mode, and one that
    // sets the same mode again returns at once instead of recursing.
    m_nMode = mode;
    for (int i = 0; i < m_pool.GetCount(); ++i)
        static_cast<CZEViewTypeListener*>(m_pool.GetAt(i).listener)->OnViewTypeChanged(mode);
}

int CZEViewTypeNotifier::ApplyButtonLook(CZEImageButton* button)
{
    struct Look {
        int images[5];
        int tooltip;
    };
    static constexpr Look kLooks[3] = {
        {{869, 868, 867, 870, 871}, 6066},
        {{892, 891, 890, 893, 894}, 6064},
        {{908, 907, 906, 909, 910}, 6065},
    };
    // The mode indexes kLooks directly, so it must be 0 to 2.
    if (!button || m_nMode < 0 || m_nMode > 2)
        return 0;
    const Look& look = kLooks[m_nMode];
    button->SetImages(look.images[0], look.images[1], look.images[2], look.images[3], look.images[4]);
    const CVXWString tooltip = ZE_LoadString(look.tooltip);
    button->SetTooltipText(tooltip.GetString() ? std::u16string(tooltip.GetString()) : std::u16string());
    if (!button->GetSafeHwnd())
        return 0;
    return button->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}
