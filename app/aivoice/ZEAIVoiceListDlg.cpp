/*
 * Builds one data record per catalogue voice, tracks which are favourites, and turns the records
 * that pass the filters into cards. WM_CREATE makes the list control, OnInitDialog fills m_all and
 * loads the favourites, and Refresh then rebuilds the cards. The cards and m_favourites hold raw
 * pointers into m_all, so its records must outlive both. Clicks come back through OnCtrlNotify,
 * which toggles a favourite, starts a sample or passes the choice to the parent. OnMciNotify ends
 * a sample, and the destructor writes the favourites back.
 */
#include "ZEAIVoiceListDlg.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <QString>
#include <tinyxml2.h>

#include "VXLog.h"
#include "ZEAIVoiceBarDlg.h"
#include "ZEAIVoiceContext.h"
#include "ZEAIVoiceLook.h"
#include "ZENotify.h"
#include "ZEPaths.h"
#include "ZEProjDoc.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ui/Window.h"

namespace {

// Search text and voice names both go through this, so matching ignores case. The result is copied
// out before the temporary QString dies.
std::u16string Lower(const std::u16string& text)
{
    const QString lower = QString::fromUtf16(text.data(), qsizetype(text.size())).toLower();
    return std::u16string(reinterpret_cast<const char16_t*>(lower.utf16()), size_t(lower.size()));
}

} // namespace

CZEAIVoiceListDlg::CZEAIVoiceListDlg(CZEAIVoiceBarDlg* bar, ui::Wnd* parent)
    : CZEDialog(ZE_AIVOICE_LIST_TEMPLATE, parent), m_pBar(bar)
{
}

CZEAIVoiceListDlg::~CZEAIVoiceListDlg()
{
    // The window goes first: its last messages still find every member.
    if (GetSafeHwnd())
        DestroyWindow();
    // Must run before m_favourites and m_all are cleared, because saving reads each index through
    // the raw pointers.
    SaveFavourites();
    if (m_pPlayer)
        m_pPlayer->Close();
    if (m_pList && m_pList->GetSafeHwnd())
        m_pList->DestroyWindow();
    // The cards point at records in m_all, so the list goes before the records do.
    m_pList.reset();
    m_favourites.clear();
    m_all.clear();
    free(m_pSample);
}

// Returns an empty string when there is no application data folder, and callers then skip loading
// or saving. A failure to create the folders is not reported here; it shows up when the file
// cannot be opened or written.
CVXWString CZEAIVoiceListDlg::FavouritesPath()
{
    CVXWString base;
    if (!ZE_GetAppDataFolder(base) || base.IsEmpty())
        return CVXWString();
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(ZE_ToUtf8(base)) / "Qor" / "QorVantel";
    std::filesystem::create_directories(folder, error);
    return ZE_FromQString(QString::fromStdString((folder / "voice_favority.dat").string()));
}

ui::BOOL CZEAIVoiceListDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    m_pPlayer = std::make_unique<CQFMCIPlay>(GetSafeHwnd());
    CZEAIVoiceContext* context = ZE_GetAIVoiceContext();
    const int count = context ? context->GetVoiceList().GetCount() : 0;
    m_all.clear();
    m_all.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        int slot = context->GetPosition(i);
        // A position outside the catalogue falls back to slot 0. If two voices land on one slot
        // the later replaces the earlier and another slot stays null, which is why loops over
        // m_all test each pointer.
        if (slot < 0 || slot >= count)
            slot = 0;
        auto data = std::make_unique<CZEAIVoiceItemData>(uint8_t(ZE_AIVOICE_ITEM_KIND));
        // m_nValue is the catalogue index, while the place in m_all is the display order: with
        // positions 2, 0, 1, voice 0 sits in m_all[2].
        data->m_nValue = i;
        m_all[size_t(slot)] = std::move(data);
    }
    // Needs m_all filled, since saved indexes are resolved to its records.
    LoadFavourites();
    return ui::TRUE;
}

// Bit 0 of the record's flags mirrors membership in m_favourites, so both change together here. A
// null record, as when no card is current, is ignored.
void CZEAIVoiceListDlg::ToggleFavourite(CZEAIVoiceItemData* data)
{
    if (!data)
        return;
    const auto found = std::find(m_favourites.begin(), m_favourites.end(), data);
    if (found != m_favourites.end()) {
        data->m_nFlags &= uint8_t(~1u);
        m_favourites.erase(found);
    } else {
        data->m_nFlags |= 1;
        m_favourites.insert(m_favourites.begin(), data);
    }
}

void CZEAIVoiceListDlg::LoadFavourites()
{
    const CVXWString path = FavouritesPath();
    if (path.IsEmpty())
        return;
    CZEFavorityDoc document;
    m_bFavouritesKept = false;
    if (!document.LoadFile(path.GetString()) || !document.GetRoot()) {
        // A file that cannot be read is kept as it is, never overwritten.
        std::error_code error;
        // Tells a missing file from an unreadable one. When it is merely missing the flag stays
        // false and SaveFavourites may create it; when it exists but fails to load, the flag makes
        // SaveFavourites return at once.
        m_bFavouritesKept = std::filesystem::exists(ZE_ToUtf8(path), error);
        if (m_bFavouritesKept)
            VXI_LogOut(EVX_LOG_WARNING, "CZEAIVoiceListDlg: voice_favority.dat could not be read; it is kept");
        return;
    }
    const tinyxml2::XMLElement* list = document.GetRoot()->FirstChildElement();
    // Count serves only to detect an empty list; the loop below follows the elements themselves.
    if (!list || std::string(list->Name()) != "CRAIVoiceArr" || list->IntAttribute("Count", 0) <= 0)
        return;
    for (const tinyxml2::XMLElement* entry = list->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        if (std::string(entry->Name()) != "CRAIVoice")
            continue;
        int index = -1;
        // Not a number, negative or past the catalogue: no favourite.
        if (entry->QueryIntAttribute("Index", &index) != tinyxml2::XML_SUCCESS || index < 0 ||
            index >= ZE_AIVOICE_COUNT)
            continue;
        // Searches by m_nValue because m_all is in display order and cannot be indexed by the
        // saved number.
        for (const auto& data : m_all)
            if (data && data->m_nValue == index) {
                ToggleFavourite(data.get());
                break;
            }
    }
}

void CZEAIVoiceListDlg::SaveFavourites()
{
    if (m_bFavouritesKept)
        return;
    const CVXWString path = FavouritesPath();
    CZEFavorityDoc document;
    if (path.IsEmpty() || !document.NewDocument() || !document.GetRoot())
        return;
    tinyxml2::XMLElement* root = document.GetRoot();
    // tinyxml2 links a node only into the document that created it, so elements come from the
    // root's own document.
    tinyxml2::XMLElement* list = root->GetDocument()->NewElement("CRAIVoiceArr");
    list->SetAttribute("Count", int(m_favourites.size()));
    root->InsertFirstChild(list);
    // Written oldest first because loading puts each entry at the front. Favourites 7, 3 are saved
    // as 3, 7; loading inserts 3, then 7 before it, giving 7, 3 again.
    for (auto it = m_favourites.rbegin(); it != m_favourites.rend(); ++it) {
        tinyxml2::XMLElement* entry = root->GetDocument()->NewElement("CRAIVoice");
        entry->SetAttribute("Index", int((*it)->m_nValue));
        list->InsertEndChild(entry);
    }
    // Written whole through a temporary file: a failed write keeps the old.
    if (!document.SaveFile(path.GetString()))
        VXI_LogOut(EVX_LOG_WARNING, "CZEAIVoiceListDlg: the voice favourites could not be written");
}

// Filter 0 accepts any age, 1 accepts negative ages, and 2 to 7 stand for exactly 10 to 60: filter
// 4 gives (4 - 1) * 10 = 30. Other values match nothing.
bool CZEAIVoiceListDlg::MatchesAge(const CZEKAVoice* voice, int filter)
{
    if (!voice || !voice->m_pInfo)
        return false;
    const int age = voice->m_pInfo->age;
    if (filter == 0)
        return true;
    if (filter == 1)
        return age < 0;
    if (filter >= 2 && filter <= 7)
        return age == (filter - 1) * 10;
    return false;
}

// The search text must already be lower case, as Refresh passes it; only the name is lowered here.
// Without a bar, the sex, age and tag filters count as 0 and let everything through.
bool CZEAIVoiceListDlg::PassesFilters(const CZEKAVoice* voice, const std::u16string& search) const
{
    if (!voice || !voice->m_pInfo)
        return false;
    if (!search.empty() && Lower(voice->m_pInfo->name).find(search) == std::u16string::npos)
        return false;
    // The filter and the stored value differ: filter 1 wants sex 1, filter 2 wants sex 0. A value
    // outside 0 to 2 rejects every voice.
    const int sex = m_pBar ? m_pBar->GetSexFilter() : 0;
    if ((sex == 1 && voice->m_pInfo->sex != 1) || (sex == 2 && voice->m_pInfo->sex != 0) || sex < 0 || sex > 2)
        return false;
    if (!MatchesAge(voice, m_pBar ? m_pBar->GetAgeFilter() : 0))
        return false;
    const int tag = m_pBar ? m_pBar->GetTagFilter() : 0;
    if (tag == 0)
        return true;
    for (uint8_t t : voice->m_pInfo->tags) {
        if (t == ZE_AIVOICE_TAG_END)
            break;
        // The filter is one above the tag value, since 0 means no tag filter: filter 3 looks for
        // tag 2.
        if (t == tag - 1)
            return true;
    }
    return false;
}

void CZEAIVoiceListDlg::AddVoiceItem(CZEAIVoiceItemData* data)
{
    // Columns are worked out before the first card goes in. The caller must have checked m_pList.
    if (m_pList->GetItemCount() == 0)
        m_pList->ComputeColumns();
    m_pList->ResetTracking(-1, 1);
    m_pList->AddItem(data);
}

// m_nMode starts at 0, so the first fill with all voices needs force set. Changed filters under
// the same mode need it too.
void CZEAIVoiceListDlg::Refresh(int mode, int force)
{
    if (!m_pList || (mode == m_nMode && !force))
        return;
    m_nMode = mode;
    const std::u16string typed = m_pBar ? m_pBar->GetSearchText() : std::u16string();
    const std::u16string search = Lower(typed);
    if (!search.empty()) {
        const std::u16string quoted = u"|\"" + typed + u"\"|";
        // Length is counted in UTF-16 units: 14 keeps both phrases in the first string, 15 moves
        // the second phrase to the second string.
        if (typed.size() < 15)
            m_pList->SetEmptyState(3545, quoted + ZE_AIVoiceText(7272) + u" " + ZE_AIVoiceText(7273), u"");
        else
            m_pList->SetEmptyState(3545, quoted + ZE_AIVoiceText(7272), ZE_AIVoiceText(7273));
    }
    // Held to the end of the rebuild, the redraw included.
    std::lock_guard<std::recursive_mutex> hold(m_pList->Lock());
    if (m_pList->GetItemCount()) {
        // The tracking records hold raw card pointers, so they are reset while the cards still
        // exist.
        m_pList->ResetTracking(-1, 0);
        m_pList->DeleteAllItems();
    }
    CZEAIVoiceContext* context = ZE_GetAIVoiceContext();
    auto voiceOf = [context](const CZEAIVoiceItemData* data) {
        return context ? context->GetVoice(int(data->m_nValue)) : nullptr;
    };
    if (mode == 1) {
        if (search.empty())
            m_pList->SetEmptyState(3412, ZE_AIVoiceText(7105), ZE_AIVoiceText(10072));
        for (CZEAIVoiceItemData* data : m_favourites)
            if (PassesFilters(voiceOf(data), search))
                AddVoiceItem(data);
    } else {
        m_pList->SetEmptyState(3545, ZE_AIVoiceText(10074), u"");
        for (const auto& data : m_all)
            if (data && PassesFilters(voiceOf(data.get()), search))
                AddVoiceItem(data.get());
    }
    m_pList->UpdateContentHeight();
    m_pList->UpdateFirstVisible();
    if (m_pList->GetSafeHwnd())
        m_pList->RedrawWindow();
}

void CZEAIVoiceListDlg::PlaySample()
{
    // A click during playback is ignored until OnMciNotify clears the flag.
    if (!m_pPlayer || m_bPlaying)
        return;
    CZEAIVoiceItemData* data = m_pList ? m_pList->GetCurrentData() : nullptr;
    if (!data)
        return;
    free(m_pSample);
    m_pSample = nullptr;
    uint32_t length = 0;
    // Sample resources follow catalogue indexes from 20001, so voice 5 loads 20006. The buffer
    // belongs to this page and is released with free.
    m_pSample = ZE_LoadMp3Resource(20001 + int(data->m_nValue), &length);
    if (m_pSample && length > 0 && m_pPlayer->OpenData(m_pSample, int(length))) {
        m_pPlayer->Play();
        // Without an open device the flag stays false, so a failed start does not block the next
        // click.
        m_bPlaying = m_pPlayer->GetDeviceId() != 0;
    }
}

ui::LRESULT CZEAIVoiceListDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (wParam == ZE_NOTIFY_VALUE_CHANGED && lParam) {
        // The receiver owns the record, so the kind is copied out before the free.
        auto* record = reinterpret_cast<ui::SZE_NOTIFY_DATA*>(lParam);
        const int32_t kind = record->kind;
        free(record);
        if (kind == ZE_NOTIFY_KIND_VOICE_PREVIEW)
            PlaySample();
        else if (kind == ZE_NOTIFY_KIND_VOICE_CHOOSE)
            ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VOICE_CHOOSE, 0, nullptr);
        return 1;
    }
    if (wParam == ZE_NOTIFY_VOICE_FAVOURITE && m_pList) {
        ToggleFavourite(m_pList->GetCurrentData());
        // In favourites mode the set of cards has changed and a rebuild is forced. In the other
        // mode this call returns at once, and the Invalidate below repaints the star.
        Refresh(m_nMode, m_nMode == 1 ? 1 : 0);
        m_pList->Invalidate(ui::FALSE);
    }
    return 1;
}

ui::LRESULT CZEAIVoiceListDlg::OnMciNotify(ui::WPARAM wParam, ui::LPARAM)
{
    // MCI reports superseded when a later command replaces the pending notification, so the device
    // is left open in that case.
    if (wParam != ZE_MCI_NOTIFY_SUPERSEDED && m_pPlayer)
        m_pPlayer->Close();
    free(m_pSample);
    m_pSample = nullptr;
    m_bPlaying = false;
    return 1;
}

ui::LRESULT CZEAIVoiceListDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        m_pList = std::make_unique<CZEAIVoiceListCtrl>();
        // Created with an empty rectangle; WM_SIZE gives it its place. Returning -1 aborts
        // creation of the window.
        if (!m_pList->Create(ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT {}, this, 1))
            return -1;
        return result;
    }
    case ui::WM_SIZE: {
        const int w = ui::LOWORD(lParam), h = ui::HIWORD(lParam);
        // A zero width or height, as when minimised, leaves the list where it was. The left 24
        // scaled units stay free for the strip drawn in WM_PAINT.
        if (w && h && m_pList)
            ZE_AIVoicePlace(*m_pList, ZE_ScaleInt(24), 0, w - ZE_ScaleInt(24), h);
        break;
    }
    case ui::WM_ERASEBKGND:
        // Claims the background as erased, which avoids a flash before painting.
        return 1;
    case ui::WM_PAINT: {
        ui::PAINTSTRUCT ps;
        if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps)) {
            ui::RECT client {};
            GetClientRect(&client);
            dc->FillSolidRect(ui::RECT {0, 0, ZE_ScaleInt(24), client.bottom}, 0x222222);
            // A divider across the strip, at least one pixel thick at small scales. At scale 1 and
            // a client height of 500 it covers row 436.
            dc->FillSolidRect(ui::RECT {0, client.bottom - ZE_ScaleInt(64), ZE_ScaleInt(24),
                                        client.bottom - ZE_ScaleInt(64) + std::max(1, ZE_ScaleInt(1))},
                              0x111111);
        }
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
