#include "ZEObjectCategoryWnd.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <QString>
#include <tinyxml2.h>

#include "VXInterface.h"
#include "VXLog.h"
#include "ZEBitmap.h"
#include "ZEClipPlant.h"
#include "ZEDB.h"
#include "ZEDBMgr.h"
#include "ZEDraw.h"
#include "ZEEIFClipUnit.h"
#include "ZEMediaData.h"
#include "ZENotify.h"
#include "ZEProjElement.h"
#include "ZESaveUserPresetDlg.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEVersion.h"
#include "ui/Screen.h"

namespace {

constexpr int kLoaderWaitMs = 10000;
constexpr int kFirstId = 10925, kIdCount = 20;

constexpr SZEObjectTypeInfo kTypes[] = {
    {1, 0, 0, 12, 0, "CRTextArr", 4},
    {2, 8, 2, 13, 8, "CRImageArr", 6},
    {3, 1, 1, 9, 1, "CRObjectArr", 0},
};

// The text ids of a column's buttons from index 0 on.
const std::vector<int>& ButtonTextsOf(int type)
{
    static const std::vector<int> texts = {6063, 7650, 6935, 7493, 9310, 9311, 9312, 9313};
    static const std::vector<int> stickers = {6063, 7650, 6935, 7493, 9300, 9301, 9302, 9303, 9304, 9305};
    static const std::vector<int> shapes = {6063, 7650, 6935, 7493, 6571};
    return type == 1 ? texts : type == 2 ? stickers : shapes;
}

// Normal, selected, disabled, hot, pushed pictures of the first three
// buttons; the others have none.
struct SIcons {
    int ids[5];
};
SIcons IconsOf(int index)
{
    switch (index) {
    case 0: return {{2772, 2773, 0, 2774, 2775}};
    case 1: return {{2780, 2780, 0, 2780, 2780}};
    case 2: return {{3555, 3554, 3553, 3556, 3554}};
    default: return {{0, 0, 0, 0, 0}};
    }
}

int FontSizeBase()
{
    const CZEUIResources* resources = CZEUIResources::Get();
    return resources ? resources->GetFontSizeBase() : 0;
}

bool WaitForLoader()
{
    CZEDBMgr* set = g_pZEDBMgr;
    if (!set)
        return false;
    if (!set->IsLoaded() && !set->WaitLoaded(kLoaderWaitMs))
        VXI_LogOut(EVX_LOG_WARNING, "CZEObjectCategoryDlg: the asset databases did not finish loading");
    return true;
}

template <typename List>
bool Contains(const List& list, const CZEItemData* item)
{
    return std::any_of(list.begin(), list.end(), [item](const auto& entry) { return entry.get() == item; });
}

} // namespace

const SZEObjectTypeInfo* ZE_GetObjectTypeInfo(int type)
{
    for (const SZEObjectTypeInfo& info : kTypes)
        if (info.type == type)
            return &info;
    return nullptr;
}

int ZE_ObjectTypeOfKind(int kind)
{
    for (const SZEObjectTypeInfo& info : kTypes)
        if (info.unitKind == kind)
            return info.type;
    return 0;
}

bool ZE_IsVersionBefore(const char* version, const char* other)
{
    int a[4], b[4];
    if (!ZE_ParseVersionText(version ? version : "", a) || !ZE_ParseVersionText(other ? other : "", b))
        return false;
    // The program's own rule (projects rely on it): every number at most the
    // other's and the fourth ones differ.
    for (int i = 0; i < 4; ++i)
        if (a[i] > b[i])
            return false;
    return a[3] != b[3];
}

int ZE_MigrateTextKindID(int kindId)
{
    switch (kindId) {
    case 4: return 1001;
    case 5: return 1002;
    case 6: return 1003;
    case 7: return 1004;
    case 8: return 2001;
    case 9: return 2002;
    default: return kindId;
    }
}

// --- Column dialog ---

CZEObjectCategoryDlg::CZEObjectCategoryDlg(int type, ui::Wnd* parent)
    : CZEDialog(123, parent), m_nType(type), m_pInfo(ZE_GetObjectTypeInfo(type)), m_nSelectedId(kFirstId)
{
    m_tables.resize(m_pInfo ? size_t(m_pInfo->tableLists) : 0);
}

CZEObjectCategoryDlg::~CZEObjectCategoryDlg()
{
    ClearItems();
    for (auto& button : m_buttons)
        button->DestroyWindow();
    m_buttons.clear();
    DestroyWindow();
}

ui::BOOL CZEObjectCategoryDlg::Create(ui::Wnd* parent) { return CZEDialog::Create(123, parent); }

void CZEObjectCategoryDlg::ClearItems()
{
    m_favourites.clear();
    m_flagged.clear();
    m_single.clear();
    m_user.clear();
    for (auto& list : m_tables)
        list.clear();
}

const CZEObjectItemList& CZEObjectCategoryDlg::GetTableList(int table) const
{
    static const CZEObjectItemList none;
    return table >= 0 && table < int(m_tables.size()) ? m_tables[size_t(table)] : none;
}

bool CZEObjectCategoryDlg::IsUserItem(const CZEItemData* item) const { return item && Contains(m_user, item); }

void CZEObjectCategoryDlg::LoadUserItems()
{
    CZEDBMgr* set = g_pZEDBMgr;
    if (!set || m_pInfo->userDB >= set->m_userPool.GetCount())
        return;
    CZEDB* db = set->m_userPool[m_pInfo->userDB];
    if (!db)
        return;
    for (int t = 0; t < db->m_tables.GetCount(); ++t)
        if (CQFDBTable* table = db->m_tables[t])
            for (int r = 0; r < table->m_rows.GetCount(); ++r)
                if (auto* row = dynamic_cast<CZEDBUnitData*>(table->m_rows[r])) {
                    auto item = std::make_unique<CZEObjectItemData>(m_pInfo->unitKind, t, row, false);
                    if (item->IsFlagged())
                        m_flagged.push_back(item.get());
                    m_user.push_back(std::move(item));
                }
}

void CZEObjectCategoryDlg::LoadPresets()
{
    CZEDBMgr* set = g_pZEDBMgr;
    if (!set || m_pInfo->presetDB >= set->m_presetPool.GetCount())
        return;
    CZEDB* db = set->m_presetPool[m_pInfo->presetDB];
    if (!db)
        return;
    // Shapes, and a one-table text or sticker database, use the single list.
    const bool single = m_tables.empty() || db->m_tables.GetCount() == 1;
    for (int t = 0; t < db->m_tables.GetCount(); ++t) {
        CQFDBTable* table = db->m_tables[t];
        if (!table || (!single && t >= int(m_tables.size())))
            continue;
        CZEObjectItemList& list = single ? m_single : m_tables[size_t(t)];
        for (int r = 0; r < table->m_rows.GetCount(); ++r)
            if (auto* row = dynamic_cast<CZEDBUnitData*>(table->m_rows[r])) {
                auto item = std::make_unique<CZEObjectItemData>(m_pInfo->unitKind, t, row, true);
                if (item->IsFlagged())
                    m_flagged.push_back(item.get());
                list.push_back(std::move(item));
            }
    }
}

bool CZEObjectCategoryDlg::AddCategoryButton(int textId, int index)
{
    auto button = std::make_unique<CZERoundIconTextButton>(m_clrBack, true, 0x444444);
    const CVXWString text = ZE_LoadString(textId);
    if (!button->Create(text.GetString() ? text.GetString() : u"", ui::WS_VISIBLE, ui::RECT{}, this,
                        ui::UINT(kFirstId + index)))
        return false;
    const SIcons icons = IconsOf(index);
    const bool hasIcon = icons.ids[0] != 0;
    if (hasIcon) {
        button->SetImages(icons.ids[0], icons.ids[3], icons.ids[2], icons.ids[4], icons.ids[1]);
        button->m_nImageMargin = 6;
    }
    button->SetFaceColors(m_clrBack, 0x2D2D2D, 0x2D2D2D, m_clrBack, false);
    button->m_nHorzInset = 10;
    button->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(ZE_GetUIFont(FontSizeBase() + 9, 0)), 0);
    button->SetSelectFont(ZE_GetUIFont(FontSizeBase() + 10, ZE_FONT_BOLD));
    if (index >= 4 && g_pZEDBMgr && g_pZEDBMgr->GetNotiOpt(m_pInfo->attTable, index - 4))
        button->SetNewMark(true);
    m_buttons.push_back(std::move(button));
    return true;
}

int CZEObjectCategoryDlg::OnCreate()
{
    if (!m_pInfo)
        return -1;
    if (WaitForLoader()) {
        LoadUserItems();
        LoadPresets();
    }
    const std::vector<int>& texts = ButtonTextsOf(m_nType);
    for (size_t i = 0; i < texts.size(); ++i)
        if (!AddCategoryButton(texts[i], int(i)))
            return -1;
    return 0;
}

ui::BOOL CZEObjectCategoryDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    if (m_buttons.size() > 2)
        SelectCategory(m_buttons[2]->GetDlgCtrlID());
    return ui::TRUE;
}

int CZEObjectCategoryDlg::GetSelectedCategory() const { return m_nSelectedId - kFirstId; }

CZERoundIconTextButton* CZEObjectCategoryDlg::ButtonOfCategory(int category) const
{
    return category >= 0 && category < int(m_buttons.size()) ? m_buttons[size_t(category)].get() : nullptr;
}

int CZEObjectCategoryDlg::SelectCategory(int id)
{
    if (id == m_nSelectedId)
        return 0;
    SetCurrentButtonSelected(false);
    m_nSelectedId = id;
    SetCurrentButtonSelected(true);
    const int32_t category = id - kFirstId;
    ZE_NotifyParent(this, 26, ZE_NOTIFY_KIND_OBJECT_CATEGORY, 4, &category);
    return 1;
}

void CZEObjectCategoryDlg::SetCurrentButtonSelected(bool selected)
{
    const int index = m_nSelectedId - kFirstId;
    CZERoundIconTextButton* button = ButtonOfCategory(index);
    if (!button)
        return;
    if (selected && button->HasNewMark() && index >= 4) {
        // Cleared in the attribute database too: the mark stays off.
        if (g_pZEDBMgr)
            g_pZEDBMgr->ClearNotiOpt(m_pInfo->attTable, index - 4);
        button->SetNewMark(false);
    }
    button->SetSelect(selected, false);
    if (button->GetSafeHwnd())
        button->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

void CZEObjectCategoryDlg::ToggleFavourite(CZEItemData* item)
{
    if (!item)
        return;
    auto it = std::find(m_favourites.begin(), m_favourites.end(), item);
    if (it != m_favourites.end()) {
        m_favourites.erase(it);
        item->m_nFlags &= ~0x1;
    } else {
        item->m_nFlags |= 0x1;
        m_favourites.insert(m_favourites.begin(), item);
    }
}

bool CZEObjectCategoryDlg::FindAndToggleFavourite(int type, int fixed, int kindId)
{
    const auto matches = [type, kindId](const CZEObjectItemData& item) {
        return item.GetSubId() == type && (kindId == -1 || item.GetKindID() == kindId);
    };
    const auto toggleFirst = [&](const CZEObjectItemList& list) {
        for (const auto& item : list)
            if (matches(*item)) {
                ToggleFavourite(item.get());
                return true;
            }
        return false;
    };
    if (fixed == 0)
        return toggleFirst(m_user);
    // The single list holds the shapes and the presets of a one-table text
    // or sticker database: their favourites are searched for there too.
    bool found = toggleFirst(m_single);
    if (!found && !m_tables.empty()) {
        found = toggleFirst(m_tables[0]);
        if (!found)
            for (size_t t = 1; t < m_tables.size(); ++t)
                found = toggleFirst(m_tables[t]) || found;
    }
    return found;
}

void CZEObjectCategoryDlg::LoadFavourites(const tinyxml2::XMLElement* section, const char* version)
{
    (void)version;
    if (!section || section->IntAttribute("Count", 0) == 0)
        return;
    for (const tinyxml2::XMLElement* child = section->FirstChildElement(); child; child = child->NextSiblingElement())
        if (std::strcmp(child->Name(), "CRObject") == 0)
            FindAndToggleFavourite(child->IntAttribute("Type", 0), child->IntAttribute("Fixed", 1),
                                   child->IntAttribute("KindID", -1));
}

void CZETextCategoryDlg::LoadFavourites(const tinyxml2::XMLElement* section, const char* version)
{
    if (!section || section->IntAttribute("Count", 0) == 0)
        return;
    const bool old = ZE_IsVersionBefore(version, "1, 0, 0, 5");
    for (const tinyxml2::XMLElement* child = section->FirstChildElement(); child; child = child->NextSiblingElement())
        if (std::strcmp(child->Name(), "CRObject") == 0) {
            int kindId = child->IntAttribute("KindID", -1);
            if (old)
                kindId = ZE_MigrateTextKindID(kindId);
            FindAndToggleFavourite(child->IntAttribute("Type", 0), child->IntAttribute("Fixed", 1), kindId);
        }
}

bool CZEObjectCategoryDlg::SaveUserItem(CZEMediaData* media)
{
    const int kind = media ? media->GetKind() : 0;
    if (!m_pInfo || kind != m_pInfo->unitKind)
        return false;
    std::vector<CZEItemData*> items;
    for (const auto& item : m_user)
        items.push_back(item.get());
    CZESaveUserPresetDlg dialog(&items, kind, this);
    if (dialog.DoModal() != ui::kit::IDOK)
        return false;
    const int replace = dialog.m_nReplace;
    CZEObjectItemData* existing = replace >= 0 && replace < int(m_user.size()) ? m_user[size_t(replace)].get() : nullptr;
    return SaveUserItem(media, dialog.m_strName, existing);
}

bool CZEObjectCategoryDlg::SaveUserItem(CZEMediaData* media, const std::u16string& name, CZEObjectItemData* existing)
{
    const int kind = media ? media->GetKind() : 0;
    if (!m_pInfo || kind != m_pInfo->unitKind || !g_pZEDBMgr)
        return false;
    CZEClipPlant* plant = ZE_GetClipPlant();
    CVXIFObject* producer = media->GetProducer(nullptr);
    if (!plant || !plant->GetEngine() || !producer)
        return false;
    std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(plant->GetEngine(), producer));
    const std::string raw = ZE_UnitRawDataOf(plant->GetEngine(), producer);
    if (raw.empty())
        return false;
    std::unique_ptr<CZEBitmap> thumb(ZE_GetMediaThumbImage(producer, kind));
    if (existing) {
        if (!IsUserItem(existing) || !existing->GetRow())
            return false;
        existing->GetRow()->UpdateRawData(raw.c_str(), thumb.get());
        existing->ReleaseThumbImage();
        return true;
    }
    // Leading and trailing blanks are not part of the name.
    const QString trimmed = QString::fromStdU16String(name).trimmed();
    CZEDBTUnitRecDParam param;
    param.m_strTitle = trimmed.toStdString();
    param.m_strRawData = raw;
    param.m_pThumb = thumb.get();
    if (kind == 9) {
        int sub = -1;
        if (unit)
            unit->GetKind(&sub);
        param.m_nType = 0;
        param.m_nSubType = int16_t(sub);
    }
    auto* row = dynamic_cast<CZEDBUnitData*>(g_pZEDBMgr->m_userPool.AddRow(m_pInfo->userDB, 0, &param));
    if (!row)
        return false;
    m_user.push_back(std::make_unique<CZEObjectItemData>(m_pInfo->unitKind, 0, row, false));
    const int32_t category = GetSelectedCategory();
    ZE_NotifyParent(this, 26, ZE_NOTIFY_KIND_USER_ITEM_SAVED, 4, &category);
    return true;
}

bool CZEObjectCategoryDlg::DeleteUserItem(CZEObjectItemData* item)
{
    auto it = std::find_if(m_user.begin(), m_user.end(), [item](const auto& entry) { return entry.get() == item; });
    if (!item || it == m_user.end())
        return false;
    if (item->IsFavourite())
        ToggleFavourite(item);
    m_flagged.erase(std::remove(m_flagged.begin(), m_flagged.end(), item), m_flagged.end());
    std::unique_ptr<CZEObjectItemData> owned = std::move(*it);
    m_user.erase(it);
    owned->DeleteRow();
    return true;
}

int CZEObjectCategoryDlg::GetContentHeight() const
{
    const int extra = std::max(0, int(m_buttons.size()) - 3);
    return 2 * ZE_ScaleInt(10) + 3 * ZE_ScaleInt(42) + ZE_ScaleInt(26) * extra;
}

void CZEObjectCategoryDlg::LayoutButtons(int cx)
{
    const int x = ZE_ScaleInt(10) - 3, width = cx - x;
    int y = ZE_ScaleInt(10);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const int height = i < 3 ? ZE_ScaleInt(42) : ZE_ScaleInt(26);
        m_buttons[i]->MoveWindow(x, y, width, height, ui::TRUE);
        y += height;
    }
}

ui::LRESULT CZEObjectCategoryDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE:
        if (CZEDialog::WindowProc(message, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    case ui::WM_COMMAND: {
        const int id = ui::LOWORD(wParam);
        if (ui::HIWORD(wParam) == ui::BN_CLICKED && id >= kFirstId && id < kFirstId + kIdCount) {
            SelectCategory(id);
            return 0;
        }
        break;
    }
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        if (ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0 && !m_buttons.empty())
            LayoutButtons(ui::LOWORD(lParam));
        return result;
    }
    case ui::WM_ERASEBKGND:
        ZE_FillClientBackground(m_hWnd, reinterpret_cast<gdi::Dc*>(wParam), m_clrBack);
        return 1;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// --- Scrolling window ---

CZEObjectCategoryWnd::~CZEObjectCategoryWnd() { m_pDlg.reset(); }

void CZEObjectCategoryWnd::RecalcLayout(int width, int height)
{
    if (!m_pDlg || !m_pDlg->GetSafeHwnd())
        return;
    int usable = width;
    if (!(GetStyle() & ui::WS_VSCROLL))
        usable -= ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
    usable = std::max(0, usable);
    if (usable != m_lastSize.cx || height != m_lastSize.cy) {
        m_lastSize = ui::SIZE{usable, height};
        m_scroll.m_sizePage = ui::SIZE{usable, std::max(0, height)};
    }
    const int content = m_pDlg->GetContentHeight(), position = m_scroll.m_ptPos.y;
    int top = -position;
    if (content <= m_nContentCy && content - position < height)
        top = std::min(0, height - content);
    m_nContentCy = content;
    m_scroll.m_sizeAll = ui::SIZE{usable, std::max(0, content)};
    if (m_hWnd)
        m_scroll.UpdateScrollBars();
    m_pDlg->SendMessage(ui::WM_SETREDRAW, ui::FALSE);
    m_pDlg->MoveWindow(0, top, usable, std::max(height, content + top) - top, ui::FALSE);
    m_pDlg->SendMessage(ui::WM_SETREDRAW, ui::TRUE);
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
}

ui::LRESULT CZEObjectCategoryWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        const ui::LRESULT result = CZEScrollWnd::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        switch (m_nType) {
        case 1: m_pDlg = std::make_unique<CZETextCategoryDlg>(this); break;
        case 2: m_pDlg = std::make_unique<CZEStickerCategoryDlg>(this); break;
        default: m_pDlg = std::make_unique<CZEObjectCategoryDlg>(m_nType, this); break;
        }
        if (!m_pDlg->Create(this)) {
            m_pDlg.reset();
            return -1;
        }
        m_pDlg->ShowWindow(ui::SW_SHOW);
        return result;
    }
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEScrollWnd::WindowProc(message, wParam, lParam);
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            RecalcLayout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        return result;
    }
    case ui::WM_ERASEBKGND:
        ZE_FillClientBackground(m_hWnd, reinterpret_cast<gdi::Dc*>(wParam), 0x222222);
        return 1;
    case ui::ZE_CTRL_NOTIFY:
        if (wParam == 3) {
            ui::RECT client;
            GetClientRect(&client);
            RecalcLayout(client.Width(), client.Height());
            return 1;
        }
        if (wParam == 26 && lParam) {
            auto* record = reinterpret_cast<ui::SZE_NOTIFY_DATA*>(lParam);
            if (record->sender == m_pDlg.get()) {
                const int32_t kind = record->kind;
                const bool forward = (kind == ZE_NOTIFY_KIND_OBJECT_CATEGORY || kind == ZE_NOTIFY_KIND_USER_ITEM_SAVED) &&
                                     record->value;
                const int32_t category = forward ? *static_cast<const int32_t*>(record->value) : 0;
                std::free(record);
                if (forward)
                    ZE_NotifyParent(this, 26, kind, 4, &category);
                return 1;
            }
        }
        break;
    default: break;
    }
    return CZEScrollWnd::WindowProc(message, wParam, lParam);
}
