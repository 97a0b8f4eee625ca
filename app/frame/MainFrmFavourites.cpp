// The favourites document of the contents pages.
#include "MainFrm.h"

#include "ZEContentsWnd.h"
#include "ZEDocumentServices.h"
#include "ZEMainContentsWnd.h"
#include "ZEProjectFlows.h"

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
    documents->Projects().LoadFavorites([pages](tinyxml2::XMLElement* first) {
        pages->LoadXml(first);
        return true;
    });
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
}
