#include "ZETextPropertyDlg.h"

#include <algorithm>
#include <vector>

#include "ZEFontFaces.h"
#include "ZEFontInfo.h"
#include "ZEFontInfoMgr.h"
#include "ZEImageHelpers.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"

namespace {

// A face row's text: the embedded pools' second name for every language
// but Korean, when the face has one.
const VXWChar* RowText(const CZEFontInfo& face, bool embedded)
{
    if (embedded && ZE_GetLanguageSetting() != ZE_LANGUAGE_KOREAN && face.GetDisplayName() &&
        *face.GetDisplayName())
        return face.GetDisplayName();
    return face.GetFaceName() ? face.GetFaceName() : u"";
}

} // namespace

CZETextPropertyDlg::CZETextPropertyDlg() : CZEPropertyPaneDlg(112, 9704), m_faceCombo(0, 0x1C1C1C) {}

ui::BOOL CZETextPropertyDlg::OnInitDialog()
{
    CZEPropertyPaneDlg::OnInitDialog();
    const ui::RECT none{};
    if (m_faceCombo.Create(ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP | ui::kit::CBS_DROPDOWNLIST, none, this,
                           ID_FACE)) {
        if (ZEImagePtr row = ZE_LoadScaledPngResource(2905))
            m_faceCombo.m_listImage = *row;
        if (ZEImagePtr badge = ZE_LoadScaledPngResource(2904))
            m_faceCombo.m_kindBadge = *badge;
    }
    Layout();
    // Whatever the catalogue holds now; the frame fills it again once loaded.
    FillFaceCombo();
    return ui::FALSE;
}

int CZETextPropertyDlg::Layout()
{
    int y = CZEPropertyPaneDlg::Layout();
    if (!m_faceCombo.GetSafeHwnd())
        return y;
    ui::RECT client;
    GetClientRect(&client);
    const int margin = ZE_ScaleInt(14);
    y += ZE_ScaleInt(16);
    const int width = std::clamp(int(client.right) - 2 * margin, 0, ZE_ScaleInt(300));
    m_faceCombo.MoveWindow(margin, y, width, ZE_ScaleInt(30), ui::TRUE);
    return y + ZE_ScaleInt(30);
}

void CZETextPropertyDlg::FillFaceCombo()
{
    if (!m_faceCombo.GetSafeHwnd())
        return;
    CZEFontInfoMgr* catalogue = ZE_GetFontFaceCatalogue();
    const bool loaded = catalogue && catalogue->IsLoaded();
    m_faceCombo.ResetContent();
    m_nRecentShown = 0;
    BuildRecentSection(loaded ? catalogue : nullptr);
    const auto header = [this](int text) { m_faceCombo.AddString(ZE_GetResText(text).GetString()); };
    const auto rows = [this](CZEFontInfoPool& pool, bool embedded) {
        for (int i = 0; i < pool.GetCount(); ++i)
            if (CZEFontInfo* face = pool.Get(i)) {
                const int row = m_faceCombo.AddString(RowText(*face, embedded));
                m_faceCombo.SetItemData(row, reinterpret_cast<uintptr_t>(face));
            }
    };
    if (loaded && !catalogue->GetSecondEmbeddedPool().IsEmpty()) {
        header(TEXT_SECOND_EMBEDDED);
        rows(catalogue->GetSecondEmbeddedPool(), true);
    }
    header(TEXT_EMBEDDED);
    if (loaded)
        rows(catalogue->GetEmbeddedPool(), true);
    header(TEXT_INSTALLED);
    if (loaded) {
        rows(catalogue->GetHangulPool(), false);
        rows(catalogue->GetOtherPool(), false);
    }
}

void CZETextPropertyDlg::BuildRecentSection(CZEFontInfoMgr* catalogue)
{
    std::vector<CVXWString> recent;
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(5, 5, recent);
    if (recent.empty() || !catalogue)
        return;
    m_faceCombo.InsertString(0, ZE_GetResText(TEXT_RECENT).GetString());
    // From the last name to the first, each put at index 1: the list's order.
    for (auto name = recent.rbegin(); name != recent.rend(); ++name)
        if (CZEFontInfo* face = catalogue->FindFont(name->GetString())) {
            m_faceCombo.InsertString(1, RowText(*face, true));
            m_faceCombo.SetItemData(1, reinterpret_cast<uintptr_t>(face));
            ++m_nRecentShown;
        }
}
