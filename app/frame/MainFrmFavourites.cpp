// The favourites document of the contents pages and the user-style
// document of the text styles.
#include "MainFrm.h"

#include "ZEContentsStartTimes.h"
#include "ZEContentsWnd.h"
#include "ZEDocumentServices.h"
#include "ZEMainContentsWnd.h"
#include "ZEProjectFlows.h"
#include "ZEUIResources.h"

namespace {

CZEContentsTabDlg* TabDlg(CZEMainContentsWnd* pane)
{
    CZEContentsWnd* contents = pane ? pane->GetContentsWnd() : nullptr;
    return contents ? contents->GetTabDlg() : nullptr;
}

} // namespace

void CMainFrame::LoadFavourites()
{
    CZEDocumentServices* documents = Documents();
    CZEContentsTabDlg* pages = TabDlg(m_pContents);
    if (!documents || !pages)
        return;
    const CZEContentsStartTimer timer(&SZEContentsStartTimes::favouritesMs);
    documents->Projects().LoadFavorites([pages](tinyxml2::XMLElement* first) {
        pages->LoadXml(first);
        return true;
    });
    // The user's text styles, which the text pane offers, in place of any
    // an earlier frame of the process left.
    if (CZEUIResources* resources = CZEUIResources::Get())
        resources->GetTextStyles().clear();
    documents->Projects().LoadUserStyles([](tinyxml2::XMLElement* first) { return ZE_LoadUserStyles(first) != 0; });
}

void CMainFrame::SaveFavourites()
{
    CZEDocumentServices* documents = Documents();
    CZEContentsTabDlg* pages = TabDlg(m_pContents);
    if (!documents || !pages)
        return;
    documents->Projects().SaveFavorites([pages](tinyxml2::XMLElement* root) {
        pages->SaveXml(root);
        return true;
    });
    documents->Projects().SaveUserStyles([](tinyxml2::XMLElement* root) { return ZE_SaveUserStyles(root) != 0; });
}
