#include "ZEEffectCategoryWnd.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <tinyxml2.h>

#include "VXLog.h"
#include "ZEBitmap.h"
#include "ZEDB.h"
#include "ZEDBMgr.h"
#include "ZEDraw.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Screen.h"

namespace {

// How long a page waits for the asset databases' loader.
constexpr int kLoaderWaitMs = 10000;

constexpr SZEEffectTypeInfo kTypes[] = {
    {4, 2, 3, "CREffectArr"},
    {5, 3, 14, "CROverlayArr"},
    {6, 4, 3, "CRTransFilterArr"},
    {7, 5, 3, "CRTransArr"},
};

// The buttons of a column: (button index, text id) in column order.
struct SButton {
    int index, textId;
};
const std::vector<SButton>& ButtonsOf(int type)
{
    static const std::vector<SButton> effects = {{0, 6063}, {1, 7650},  {2, 6935},  {3, 6043},  {4, 6406},
                                                 {5, 6407}, {6, 6321},  {7, 6408},  {8, 6409},  {9, 6411},
                                                 {10, 6412}, {11, 6410}, {12, 6413}, {13, 6009}};
    static const std::vector<SButton> overlays = {{0, 6063},  {1, 7650},  {2, 6935},  {14, 6414}, {15, 6028},
                                                  {16, 6415}, {17, 6416}, {18, 6248}, {19, 6417}, {20, 6418}};
    static const std::vector<SButton> transFilters = {{0, 6063}, {1, 7650}, {2, 6935}, {3, 6452},  {4, 6453},
                                                      {5, 6454}, {6, 6117}, {7, 6455}, {8, 6456},  {9, 6457},
                                                      {10, 6458}, {11, 7097}, {12, 6459}};
    static const std::vector<SButton> transitions = [] {
        std::vector<SButton> list = transFilters;
        list.push_back({13, 6214});
        list.push_back({14, 6834});
        return list;
    }();
    switch (type) {
    case 4: return effects;
    case 5: return overlays;
    case 6: return transFilters;
    default: return transitions;
    }
}

// Normal, selected, disabled, hot, pushed pictures of a button; none when
// all are 0.
struct SIcons {
    int ids[5];
};
SIcons IconsOf(int type, int index)
{
    switch (index) {
    case 0: return {{2772, 2773, 0, 2774, 2775}};
    case 1: return {{2780, 2780, 0, 2780, 2780}};
    case 2: return {{3555, 3554, 3553, 3556, 3554}};
    case 13:
        if (type == 4)
            return {{3594, 3593, 3592, 3595, 3593}};
        break;
    default: break;
    }
    return {{0, 0, 0, 0, 0}};
}

int FontSizeBase()
{
    const CZEUIResources* resources = CZEUIResources::Get();
    return resources ? resources->GetFontSizeBase() : 0;
}

} // namespace

const SZEEffectTypeInfo* ZE_GetEffectTypeInfo(int type)
{
    for (const SZEEffectTypeInfo& info : kTypes)
        if (info.type == type)
            return &info;
    return nullptr;
}

// --- Items ---

CZEEffectItemData::CZEEffectItemData(int firstCategory, int table, CZEDBTUnitData* row)
    : CZEExtraRegObjData(firstCategory, table, row)
{
    m_nCategory = firstCategory + table;
    m_nFlags &= ~0x2;
    if (row && (row->m_nOpt & 0x1))
        m_nFlags |= 0x2;
}

CZEEffectItemData::~CZEEffectItemData() = default;

bool CZEEffectItemData::IsFlagged() const { return m_pRow && (m_pRow->m_nOpt & 0x2); }

CZEBitmap* CZEEffectItemData::GetThumbImage()
{
    if (!m_pThumb && GetThumbID() > 0) {
        auto picture = std::make_unique<CZEResBitmap>();
        if (picture->LoadPngResource(GetThumbID()))
            m_pThumb = picture.release();
    }
    return m_pThumb;
}

// --- Column dialog ---

CZEEffectCategoryDlg::CZEEffectCategoryDlg(int type, ui::Wnd* parent)
    : CZEDialog(ZE_EFFECT_CATEGORY_TEMPLATE, parent), m_nType(type)
{
}

CZEEffectCategoryDlg::~CZEEffectCategoryDlg()
{
    m_favourites.clear();
    m_flagged.clear();
    m_items.clear();
    for (auto& button : m_buttons)
        button->DestroyWindow();
    m_buttons.clear();
    DestroyWindow();
}

ui::BOOL CZEEffectCategoryDlg::Create(ui::Wnd* parent) { return CZEDialog::Create(ZE_EFFECT_CATEGORY_TEMPLATE, parent); }

void CZEEffectCategoryDlg::LoadItems(int firstCategory, int presetDB)
{
    CZEDBMgr* set = g_pZEDBMgr;
    if (!set)
        return;
    // The loader thread appends the rows until it signals completion: the
    // page made at start-up must not read a half-filled pool.
    if (!set->IsLoaded() && !set->WaitLoaded(kLoaderWaitMs))
        VXI_LogOut(EVX_LOG_WARNING, "CZEEffectCategoryDlg: the asset databases did not finish loading");
    if (presetDB < 0 || presetDB >= set->m_presetPool.GetCount())
        return;
    CZEDB* database = set->m_presetPool[presetDB];
    if (!database)
        return;
    for (int t = 0; t < database->m_tables.GetCount(); ++t) {
        CQFDBTable* table = database->m_tables[t];
        if (!table)
            continue;
        for (int r = 0; r < table->m_rows.GetCount(); ++r) {
            auto* row = dynamic_cast<CZEDBTUnitData*>(table->m_rows[r]);
            if (!row)
                continue;
            auto item = std::make_unique<CZEEffectItemData>(firstCategory, t, row);
            if (item->IsFlagged())
                m_flagged.push_back(item.get());
            m_items.push_back(std::move(item));
        }
    }
}

bool CZEEffectCategoryDlg::AddCategoryButton(int textId, int index)
{
    const SZEEffectTypeInfo* info = ZE_GetEffectTypeInfo(m_nType);
    auto button = std::make_unique<CZERoundIconTextButton>(m_clrBack, true, 0x444444);
    const CVXWString text = ZE_LoadString(textId);
    if (!button->Create(text.GetString() ? text.GetString() : u"", ui::WS_VISIBLE, ui::RECT{}, this,
                        ui::UINT(ZE_EFFECT_CATEGORY_FIRST_ID + index)))
        return false;
    const SIcons icons = IconsOf(m_nType, index);
    const bool hasIcon = icons.ids[0] != 0;
    if (hasIcon)
        button->SetImages(icons.ids[0], icons.ids[3], icons.ids[2], icons.ids[4], icons.ids[1]);
    button->SetFaceColors(m_clrBack, 0x2D2D2D, 0x2D2D2D, m_clrBack, false);
    button->m_nHorzInset = ZE_ScaleInt(10);
    if (hasIcon)
        button->m_nImageMargin = ZE_ScaleInt(6);
    button->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(ZE_GetUIFont(FontSizeBase() + 9, 0)), 0);
    button->SetSelectFont(ZE_GetUIFont(FontSizeBase() + 10, ZE_FONT_BOLD));
    if (info && index >= info->firstCategory && g_pZEDBMgr &&
        g_pZEDBMgr->GetNotiOpt(info->presetDB, index - info->firstCategory))
        button->SetNewMark(true);
    m_buttons.push_back(std::move(button));
    return true;
}

int CZEEffectCategoryDlg::OnCreate()
{
    const SZEEffectTypeInfo* info = ZE_GetEffectTypeInfo(m_nType);
    if (!info)
        return -1;
    LoadItems(info->firstCategory, info->presetDB);
    for (const SButton& b : ButtonsOf(m_nType))
        if (!AddCategoryButton(b.textId, b.index))
            return -1;
    return 0;
}

ui::BOOL CZEEffectCategoryDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    if (m_buttons.size() > 2)
        SelectCategory(m_buttons[2]->GetDlgCtrlID());
    return ui::TRUE;
}

CZERoundIconTextButton* CZEEffectCategoryDlg::ButtonOfCategory(int category) const
{
    for (const auto& button : m_buttons)
        if (button->GetDlgCtrlID() == ZE_EFFECT_CATEGORY_FIRST_ID + category)
            return button.get();
    return nullptr;
}

int CZEEffectCategoryDlg::SelectCategory(int id)
{
    if (id == m_nSelectedId)
        return 0;
    SetCurrentButtonSelected(false);
    m_nSelectedId = id;
    SetCurrentButtonSelected(true);
    // Sent, not posted: a posted record would be lost with a window that
    // goes before the queue is drained.
    const int32_t category = id - ZE_EFFECT_CATEGORY_FIRST_ID;
    ZE_NotifyParent(this, 26, ZE_NOTIFY_KIND_EFFECT_CATEGORY, 4, &category);
    return 1;
}

void CZEEffectCategoryDlg::SetCurrentButtonSelected(bool selected)
{
    const int index = m_nSelectedId - ZE_EFFECT_CATEGORY_FIRST_ID;
    CZERoundIconTextButton* button = ButtonOfCategory(index);
    if (!button)
        return;
    const SZEEffectTypeInfo* info = ZE_GetEffectTypeInfo(m_nType);
    if (selected && button->HasNewMark() && info && index >= info->firstCategory) {
        // Cleared in the attribute database too: the mark stays off.
        if (g_pZEDBMgr)
            g_pZEDBMgr->ClearNotiOpt(info->presetDB, index - info->firstCategory);
        button->SetNewMark(false);
    }
    button->SetSelect(selected, false);
    if (button->GetSafeHwnd())
        button->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

void CZEEffectCategoryDlg::ToggleFavourite(CZEItemData* item)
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

void CZEEffectCategoryDlg::LoadFavourites(const tinyxml2::XMLElement* section)
{
    if (!section || section->IntAttribute("Count", 0) == 0)
        return;
    for (const tinyxml2::XMLElement* child = section->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (std::strcmp(child->Name(), "CRFilter") != 0)
            continue;
        const int type = child->IntAttribute("Type", 0), id = child->IntAttribute("ID", 0);
        for (const auto& item : m_items)
            if (item->IsMatch(type, id)) {
                ToggleFavourite(item.get());
                break;
            }
    }
}

int CZEEffectCategoryDlg::GetContentHeight() const
{
    const int extra = std::max(0, int(m_buttons.size()) - 3);
    return 2 * ZE_ScaleInt(10) + 3 * ZE_ScaleInt(42) + ZE_ScaleInt(26) * extra;
}

void CZEEffectCategoryDlg::LayoutButtons(int cx)
{
    const int x = ZE_ScaleInt(10) - 3, width = cx - x;
    int y = ZE_ScaleInt(10);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const int height = i < 3 ? ZE_ScaleInt(42) : ZE_ScaleInt(26);
        m_buttons[i]->MoveWindow(x, y, width, height, ui::TRUE);
        y += height;
    }
}

ui::LRESULT CZEEffectCategoryDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE:
        if (CZEDialog::WindowProc(message, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    case ui::WM_COMMAND: {
        const int id = ui::LOWORD(wParam);
        if (ui::HIWORD(wParam) == ui::BN_CLICKED && id >= ZE_EFFECT_CATEGORY_FIRST_ID &&
            id < ZE_EFFECT_CATEGORY_FIRST_ID + ZE_EFFECT_CATEGORY_ID_COUNT) {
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

CZEEffectCategoryWnd::~CZEEffectCategoryWnd() { m_pDlg.reset(); }

void CZEEffectCategoryWnd::RecalcLayout(int width, int height)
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

ui::LRESULT CZEEffectCategoryWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        const ui::LRESULT result = CZEScrollWnd::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        m_pDlg = std::make_unique<CZEEffectCategoryDlg>(m_nType, this);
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
                const bool forward = record->kind == ZE_NOTIFY_KIND_EFFECT_CATEGORY && record->value;
                const int32_t category = forward ? *static_cast<const int32_t*>(record->value) : 0;
                std::free(record);
                if (forward)
                    ZE_NotifyParent(this, 26, ZE_NOTIFY_KIND_EFFECT_CATEGORY, 4, &category);
                return 1;
            }
        }
        break;
    default: break;
    }
    return CZEScrollWnd::WindowProc(message, wParam, lParam);
}
