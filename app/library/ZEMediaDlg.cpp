/*
 * Runs the media bin: four tile lists under one bar, for the project's media, the favourites, the
 * backgrounds and the samples. Media live in the clip manager's normal pool, and the media list is
 * a filtered view of it that is emptied and refilled. Background and sample entries are read from
 * the database when the window is created, and favourites are plain pointers into those two sets.
 * Button, list and queue events arrive in OnChildNotify, which starts imports, removals, refills
 * and previews. Changes to the bin are pushed as undo commands, and the frame hands these back for
 * undo and redo. Code that changes the media list in bulk raises its suppress count first, then
 * updates layout and selection state itself.
 */
#include "ZEMediaDlg.h"

#include <cstring>

#include <QImageReader>
#include <QString>
#include <QStringList>

#include "VXInterface.h"
#include "VXLog.h"
#include "ZEAppState.h"
#include "ZEAppStateWords.h"
#include "ZEAutoBackup.h"
#include "ZEBadFileDlg.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEDBMgr.h"
#include "ZEDraw.h"
#include "ZEFileDialogs.h"
#include "ZEFileListCtrl.h"
#include "ZEFrameCommands.h"
#include "ZEMediaBar.h"
#include "ZELayerWnd.h"
#include "ZEMediaBinCmd.h"
#include "ZEMediaData.h"
#include "ZEMediaThumb.h"
#include "ZEMessageBox.h"
#include "ZEMessagePump.h"
#include "ZENotifyCodes.h"
#include "ZEObjListCtrl.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ZEUndoDeleteClip.h"
#include "ZEWnd.h"
#include "gdi/Dc.h"
#include "ZEUsageReports.h"

namespace {

constexpr gdi::COLORREF kFace = 0x222222;

// The result is null when there is no state object or it has another type, so callers test it
// before use.
CZEAppState* AppState() { return dynamic_cast<CZEAppState*>(ZE_GetAppStateWords()); }

// Null becomes an empty string, so callers can search a missing name or title without a test of
// their own. Both sides of a search go through here, which makes it case-insensitive.
QString LowerOrEmpty(const VXWChar* text) { return QString::fromUtf16(text ? text : u"").toLower(); }

// Null stands for no item, no data or data of another class, so one test by the caller covers all
// three.
CZEMediaData* MediaOf(CZEObjItem* item) { return item ? dynamic_cast<CZEMediaData*>(item->m_pData) : nullptr; }

// The media list: every change of its selection updates the bin's state
// and preview at once (the import and undo steps suppress it while they
// change the list).
class CBinList : public CZEFileListCtrl {
public:
    // The bin pointer is not owned. The bin owns this list and destroys it in its own destructor.
    explicit CBinList(CZEMediaDlg* bin) : m_pBin(bin) {}
    void OnSelectionChanged() override
    {
        // An lParam of 0 tells OnChildNotify that no payload came with the notice, so it goes
        // straight to the preview and the state bits and frees nothing.
        if (m_nSuppress == 0 && m_pBin)
            m_pBin->OnChildNotify(ZE_NOTIFY_VALUE_CHANGED, 0);
    }
    void OnPictureMissing(CZEMediaData* media) override
    {
        if (m_pBin)
            m_pBin->WantThumb(media);
    }
    // A count rather than a flag, so that nested steps can each raise and lower it. Each increment
    // needs its decrement on every path, or the preview stops following the selection.
    int m_nSuppress = 0;

private:
    CZEMediaDlg* m_pBin;
};

// Sent, not posted: the call returns after the frame has handled the command, so pointers to
// locals may be passed as the argument.
void SendFrame(int code, ui::LPARAM argument) { ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ui::WPARAM(code), argument); }

// While an undo or redo makes five or more media again the frame shows its
// busy layer (the round one of undo and redo); fewer are quick enough.
class BusyWhileRemaking {
public:
    // The decision is made once and kept, so the destructor takes down a layer only if this object
    // put one up. With 4 media nothing is sent, with 5 the layer shows.
    explicit BusyWhileRemaking(int count) : m_bShown(count >= 5)
    {
        if (m_bShown)
            SendFrame(ZE_FRAME_CMD_LOADING_ROUND, reinterpret_cast<ui::LPARAM>(&m_layer));
    }
    ~BusyWhileRemaking()
    {
        // An argument of 0 ends the layer. This runs before m_layer is destroyed, so the frame is
        // told to stop while the record it was given still exists.
        if (m_bShown)
            SendFrame(ZE_FRAME_CMD_LOADING_ROUND, 0);
    }
    // A copy would end the layer a second time and would hold its record at another address.
    BusyWhileRemaking(const BusyWhileRemaking&) = delete;
    BusyWhileRemaking& operator=(const BusyWhileRemaking&) = delete;

private:
    bool m_bShown;
    SZE_LOADING_WORK m_layer;
};

} // namespace

// A replaceable hook. The import code tests it for null, so setting it to null keeps the box from
// opening while m_lastFailed still receives the names.
void (*CZEMediaDlg::s_pShowBadFiles)(const std::vector<CVXWString>&, int, ui::HWND) =
    [](const std::vector<CVXWString>& paths, int mode, ui::HWND owner) { ZE_ShowBadFiles(paths, mode, owner); };

// --- Library entries ---

CZEExtraRegObjData::CZEExtraRegObjData(int kind, int table, CZEDBTUnitData* row)
    : CZEItemData(uint8_t(kind)), m_nCategory(table + 1), m_nTable(table), m_pRow(row)
{
    // An entry without a row is allowed: it stays unnamed and the getters below return their
    // defaults. The category is the table index plus one, so table 0 is category 1 and 0 stays
    // free to mean all.
    if (row) {
        SetName(ZE_FromUtf8(row->m_strTitle.c_str()).GetString());
        if (row->m_nOpt & 0x2)
            m_nFlags |= 0x2;
    }
}

// -1 marks an entry without a row.
int CZEExtraRegObjData::GetType() const { return m_pRow ? m_pRow->m_nType : -1; }
int CZEExtraRegObjData::GetSubType() const { return m_pRow ? m_pRow->m_nSubType : -1; }
int CZEExtraRegObjData::GetThumbID() const { return m_pRow ? m_pRow->m_nThumb : 0; }

CZEBitmap* CZEExtraRegObjData::GetThumbImage()
{
    // Tried once: a row without a picture keeps its kind's placeholder.
    if (!m_pThumb && !m_bThumbTried) {
        // Set before the load, so a failed load also counts as the one try and is not repeated
        // each time the tile is drawn.
        m_bThumbTried = true;
        m_pThumb = ZE_LoadTileThumb(GetThumbID());
    }
    return m_pThumb;
}

// Uses the list's own filter test, so what an import adds to the list and what a refill shows
// follow the same rule.
bool ZE_MediaCategoryAccepts(int category, int kind) { return CZEFileListCtrl::IsFilterMatch(category, kind); }

// Decodes the whole picture, since a header alone can look right over damaged data. True means
// read in full or not a picture Qt knows. False comes with a reason ready to show, and reason is
// emptied first in any case.
bool ZE_PictureReadsWhole(const VXWChar* path, CVXWString& reason)
{
    reason = CVXWString();
    QImageReader reader(ZE_ToQString(path));
    // Not a picture Qt reads (a video, a sound): the engine's own check holds.
    if (!reader.canRead())
        return true;
    const QSize size = reader.size();
    // Qt's limit is in megabytes, 0 meaning none, and the estimate takes 4 bytes a pixel. With a
    // limit of 256, a picture of 10000 by 8000 needs 320,000,000 bytes against 268,435,456 and is
    // too large. The product is formed as a double because it could overflow an int.
    const bool tooLarge = size.isValid() && QImageReader::allocationLimit() > 0 &&
                          double(size.width()) * size.height() * 4 > double(QImageReader::allocationLimit()) * 1048576.0;
    // The size test comes first, so a picture known to be over the limit is never decoded and gets
    // the too-large text instead of the damaged one.
    if (!tooLarge && !reader.read().isNull())
        return true;
    reason = ZE_GetResText(tooLarge ? ZE_TEXT_PICTURE_TOO_LARGE : ZE_TEXT_PICTURE_DAMAGED);
    return false;
}

// --- Creation and layout ---

CZEMediaDlg::CZEMediaDlg(ui::Wnd* parent) : CZEDialog(ZE_MEDIA_DLG_TEMPLATE, parent) {}

// The order matters. Work that needs the manager ends first, then the preset anchor goes, then the
// lists are emptied before the entries their tiles point at are freed. The window itself goes
// last, when the list pointers are already null and Layout skips them.
CZEMediaDlg::~CZEMediaDlg()
{
    // A manager that went first took the engine's producers with it.
    if (m_pClipMgr != ZE_GetClipMgr())
        m_pClipMgr = nullptr;
    ReleasePendingPreview();
    DropQueuedThumbs();
    // The manager may hold another window's anchor, so it is cleared only when it is this bin's,
    // and before the anchor is freed.
    if (m_pClipMgr && m_pClipMgr->GetPresetAnchor() == m_pPreSet.get())
        m_pClipMgr->SetPresetAnchor(nullptr);
    m_pPreSet.reset();
    if (m_pBar)
        m_pBar->DestroyWindow();
    m_pBar.reset();
    for (CZEObjListCtrl* list : {m_pMediaList.get(), m_pFavouriteList.get(), m_pBackgroundList.get(), m_pSampleList.get()})
        if (list)
            list->DeleteAllItems();
    m_pMediaList.reset();
    m_pFavouriteList.reset();
    m_pBackgroundList.reset();
    m_pSampleList.reset();
    m_favourites.clear();
    m_backgrounds.clear();
    m_samples.clear();
    // The notifier holds a plain pointer to this bin, added in OnCreate, and would call a dead
    // object if it stayed registered.
    CZEViewTypeNotifier::Get().RemoveListener(this);
    DestroyWindow();
}

bool CZEMediaDlg::CreateBin(ui::Wnd* parent) { return Create(ZE_MEDIA_DLG_TEMPLATE, parent) != ui::FALSE; }

// The pending preview and queued thumbs belong to the old manager, so they are dropped while
// m_pClipMgr still points at it. The list is refilled even when the manager is the same, which
// makes this usable as a reload. Null is allowed and leaves the list empty.
void CZEMediaDlg::SetClipMgr(CZEClipMgr* manager)
{
    if (manager != m_pClipMgr) {
        ReleasePendingPreview();
        DropQueuedThumbs();
    }
    m_pClipMgr = manager;
    if (m_pMediaList)
        static_cast<CBinList*>(m_pMediaList.get())->SetClipMgr(manager);
    RefillMediaList();
}

// Builds the bar, the lists and the library entries. A result of -1 is passed on by WM_CREATE and
// stops the window from being created.
int CZEMediaDlg::OnCreate()
{
    const ui::RECT empty{0, 0, 0, 0};
    // Each row refers to the member pointer itself, so the loop below fills the members directly.
    struct ListRow {
        std::unique_ptr<CZEObjListCtrl>& list;
        int kind;
        ui::UINT id;
    };
    const ListRow rows[] = {{m_pMediaList, 1, ZE_MEDIA_LIST_ID},
                            {m_pFavouriteList, 32, ZE_MEDIA_FAVOURITE_LIST_ID},
                            {m_pBackgroundList, 2, ZE_MEDIA_BACKGROUND_LIST_ID},
                            {m_pSampleList, 4, ZE_MEDIA_SAMPLE_LIST_ID}};
    m_pBar = std::make_unique<CZEMediaBar>(this);
    if (!m_pBar->Create(this))
        return -1;
    m_pBar->ShowWindow(ui::SW_SHOW);
    for (const ListRow& row : rows) {
        // Only the media list needs the immediate selection notice and the thumb requests of
        // CBinList. The static_casts of m_pMediaList elsewhere rely on this choice.
        if (row.id == ZE_MEDIA_LIST_ID)
            row.list = std::make_unique<CBinList>(this);
        else
            row.list = std::make_unique<CZEObjListCtrl>(row.kind, true);
        if (!row.list->Create(ui::WS_VISIBLE, empty, this, row.id))
            return -1;
    }
    // SetClipMgr may have run before the list existed and then could only store the manager, so
    // the list receives it here.
    static_cast<CBinList*>(m_pMediaList.get())->SetClipMgr(m_pClipMgr);
    m_pMediaList->SetEmptyNotice(2577, ZE_GetResText(7068).GetString(), ZE_GetResText(7069).GetString(), 1);
    m_pMediaList->m_nNoticeEnabled = 1;
    // The loader may still be appending rows: the libraries are read once it
    // is done.
    LoadRegisteredEntries(true, 6);
    RefillBackgroundList(0);
    // Samples come from preset database 7, backgrounds from 6. Each set has to be loaded before
    // its refill, which reads only the stored entries.
    LoadRegisteredEntries(false, 7);
    RefillSampleList(0);
    ShowPage(0, -1);
    // The lists follow the view mode every content list shares, the one set
    // before the bin was made included.
    CZEViewTypeNotifier::Get().AddListener(this);
    OnViewTypeChanged(CZEViewTypeNotifier::Get().GetViewType());
    return 0;
}

// Places the bar across the top and gives all four lists the same rectangle, since only one is
// shown at a time. At a scale of 1, a client area of 800 by 600 gives a bar of 800 by 60 and lists
// at 17, 60 with a size of 783 by 540. Without a bar window the lists start at 0.
void CZEMediaDlg::Layout(int cx, int cy)
{
    // A minimised window reports a size of zero, and the lists then keep their last place.
    if (cx <= 0 || cy <= 0)
        return;
    const int x = ZE_ScaleInt(17), top = m_pBar && m_pBar->GetSafeHwnd() ? ZE_ScaleInt(60) : 0;
    if (top)
        m_pBar->MoveWindow(0, 0, cx, top, ui::TRUE);
    for (CZEObjListCtrl* list : {m_pMediaList.get(), m_pFavouriteList.get(), m_pBackgroundList.get(), m_pSampleList.get()})
        if (list && list->GetSafeHwnd())
            list->SetWindowPos(nullptr, x, top, cx - x, cy - top, ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
}

ui::LRESULT CZEMediaDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        // The base class handles creation first, because the children made in OnCreate need a
        // working parent.
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        return OnCreate();
    }
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        return result;
    }
    case ui::WM_ERASEBKGND:
        // The whole client area is filled here, and the result 1 tells the system that no further
        // erasing is needed.
        ZE_FillClientBackground(m_hWnd, reinterpret_cast<gdi::Dc*>(wParam), kFace);
        return 1;
    case ui::WM_COMMAND:
        // An lParam of 0 means a menu or accelerator command; a control would pass its window
        // handle. Commands the bin does not know go on to the base class.
        if (lParam == 0 && OnBinCommand(ui::LOWORD(wParam)))
            return 0;
        break;
    case ui::WM_TIMER:
        // Timers other than the bin's own thumb timer go on to the base class.
        if (OnThumbTimer(uintptr_t(wParam)))
            return 0;
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// --- Pages ---

CZEObjListCtrl* CZEMediaDlg::ListOfPage(int page) const
{
    switch (page) {
    case 0: return m_pMediaList.get();
    case 1: return m_pFavouriteList.get();
    case 2: return m_pBackgroundList.get();
    case 3: return m_pSampleList.get();
    default: return nullptr;
    }
}

// Switches the visible list and refills it, except for the media page, which keeps its contents.
// For pages 2 and 3 key is the category to show, and a negative key means all. For example, key 3
// shows the entries of table 2. A page outside 0 to 3 changes nothing.
void CZEMediaDlg::ShowPage(int page, int key)
{
    if (page < 0 || page > 3)
        return;
    m_nPage = page;
    if (m_pBar)
        m_pBar->SetMode(page);
    // The page number and the bar's mode are already set at this point, so a call made before the
    // lists exist still counts.
    if (!m_pMediaList)
        return;
    if (page == 1)
        RefillFavouriteList();
    else if (page == 2)
        RefillBackgroundList(key < 0 ? 0 : key);
    else if (page == 3)
        RefillSampleList(key < 0 ? 0 : key);
    for (int i = 0; i < 4; ++i)
        if (CZEObjListCtrl* list = ListOfPage(i); list && list->GetSafeHwnd())
            list->ShowWindow(i == page ? ui::SW_SHOW : ui::SW_HIDE);
    // The state bit is set on the media page and cleared on the other three, by swapping the set
    // and clear masks.
    SetStateBits(page == 0 ? ZE_MEDIA_STATE_PAGE : 0, page == 0 ? 0 : ZE_MEDIA_STATE_PAGE);
}

// Brings all lists to the shared view mode. Lists without a window or already in that mode are
// skipped, so a repeated call costs nothing.
void CZEMediaDlg::OnViewTypeChanged(int mode)
{
    if (m_pBar)
        CZEViewTypeNotifier::Get().ApplyButtonLook(&m_pBar->m_btnViewType);
    for (int i = 0; i < 4; ++i) {
        CZEObjListCtrl* list = ListOfPage(i);
        if (!list || !list->GetSafeHwnd() || list->m_nViewMode == mode)
            continue;
        // Drawing is held off both by the list's own flag and by the window message while the
        // tiles are rearranged. Both must be undone afterwards, or the list stays frozen.
        list->m_nFlags |= ZE_OBJ_NO_REDRAW;
        list->SendMessage(ui::WM_SETREDRAW, ui::FALSE);
        list->ChangeViewMode(mode, true, false);
        list->m_nFlags &= ~ZE_OBJ_NO_REDRAW;
        list->SendMessage(ui::WM_SETREDRAW, ui::TRUE);
        // Only the visible list is drawn at once; the hidden ones are drawn when their page is
        // shown.
        if (i == m_nPage)
            list->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
    }
}

void CZEMediaDlg::SetMediaFilter(int category, const CVXWString& search)
{
    m_nMediaCategory = category;
    m_strMediaSearch = search;
    RefillMediaList();
}

namespace {

// "|"text"|": a text marked in an empty-state line.
std::u16string Marked(const QString& text) { return u"|\"" + text.toStdU16String() + u"\"|"; }

// A missing text becomes an empty string, since building a std::u16string from null is undefined.
std::u16string Res(int id) { return ZE_GetResText(id).GetString() ? ZE_GetResText(id).GetString() : u""; }

// The empty-state lines of a search that found nothing.
void SearchNotice(CZEObjListCtrl* list, const QString& search)
{
    // A short search fits on one line with both parts of the message. From 15 characters on, the
    // second part moves to the line below: 14 characters give one line, 15 give two.
    if (search.size() < 15)
        list->SetEmptyNotice(3545, Marked(search) + Res(7272) + u" " + Res(7273), u"", 2);
    else
        list->SetEmptyNotice(3545, Marked(search) + Res(7272), Res(7273), 2);
}

// Gives the text id of a filter's name for the empty-state line. Category 1 has no entry because
// RefillMediaList handles it before asking here.
int CategoryNameId(int category)
{
    switch (category) {
    case 2: return 6007;
    case 3: return 6009;
    case 4: return 6008;
    case 5: return 7228;
    case 6: return 6552;
    default: return 0;
    }
}

} // namespace

// Rebuilds the media list from the pool, keeping media that pass both the category filter and the
// search. The empty-state text is chosen anew each time, as it names the search or the category.
// The old selection is lost, so callers that want one select again afterwards.
void CZEMediaDlg::RefillMediaList()
{
    CZEObjListCtrl* list = m_pMediaList.get();
    if (!list)
        return;
    const QString search = LowerOrEmpty(m_strMediaSearch.GetString());
    {
        // Held from the emptying to the last added tile, so no other holder of the lock sees a
        // half-filled list.
        std::lock_guard<std::recursive_mutex> lock(list->GetLock());
        if (list->GetItemCount() > 0) {
            // The selection is cleared before the tiles go, so it does not refer to deleted items.
            list->SelectItem(-1, 0, false);
            list->DeleteAllItems();
        }
        static_cast<CBinList*>(list)->m_nMediaFilter = m_nMediaCategory;
        if (!search.isEmpty())
            SearchNotice(list, search);
        else if (m_nMediaCategory == 1)
            list->SetEmptyNotice(2577, Res(7068), Res(7069), 1);
        else
            list->SetEmptyNotice(3545, Marked(QString::fromStdU16String(Res(CategoryNameId(m_nMediaCategory)))) + u" " +
                                           Res(7271),
                                 u"", 2);
        // Without a manager the list stays empty and shows only its notice.
        if (m_pClipMgr) {
            CZENormalMDataPool* pool = m_pClipMgr->GetNormalPool();
            for (int i = 0; i < pool->GetCount(); ++i) {
                CZEMediaData* media = pool->GetAt(i);
                if (!media)
                    continue;
                // The search runs over the title when there is one and over the name otherwise.
                const VXWChar* title = media->GetTitle() ? media->GetTitle() : media->GetName();
                if ((search.isEmpty() || LowerOrEmpty(title).contains(search)) &&
                    ZE_MediaCategoryAccepts(m_nMediaCategory, media->GetKind()))
                    static_cast<CBinList*>(list)->AddMedia(media, -1, false);
            }
        }
    }
    // The tiles were added without a refresh, so one layout here serves them all, after the lock
    // is released.
    list->UpdateLayout(true);
    UpdateSelectionState();
}

void CZEMediaDlg::RefillFavouriteList()
{
    CZEObjListCtrl* list = m_pFavouriteList.get();
    if (!list)
        return;
    // The favourites have a search and category of their own, so a filter set on the media page
    // does not carry over.
    const QString search = LowerOrEmpty(m_strFavouriteSearch.GetString());
    {
        std::lock_guard<std::recursive_mutex> lock(list->GetLock());
        if (list->GetItemCount() > 0) {
            list->SelectItem(-1, 0, false);
            list->DeleteAllItems();
        }
        if (!search.isEmpty())
            SearchNotice(list, search);
        else if (m_nFavouriteCategory == 1)
            list->SetEmptyNotice(3412, Res(7105), Res(7106), 0);
        else
            list->SetEmptyNotice(3545,
                                 Marked(QString::fromStdU16String(Res(m_nFavouriteCategory == 3 ? 6027 : 6552))) + u" " +
                                     Res(7271),
                                 u"", 2);
        // The vector's order is the order of the tiles. Category 6 keeps only kind 8, the
        // backgrounds, and category 3 only kind 10, the samples.
        for (CZEItemData* entry : m_favourites) {
            const int kind = entry->GetKind();
            if (m_nFavouriteCategory == 6 && kind != 8)
                continue;
            if (m_nFavouriteCategory == 3 && kind != 10)
                continue;
            if (search.isEmpty() || LowerOrEmpty(entry->GetName()).contains(search))
                list->AddItem(entry, false);
        }
    }
    list->UpdateLayout(true);
}

namespace {

// A list of library entries refilled with the entries of one category (0 all),
// nothing left selected.
void RefillEntryList(CZEObjListCtrl* list, const std::vector<std::unique_ptr<CZEExtraRegObjData>>& entries, int key)
{
    // Filling is the same for backgrounds and samples. The lists may not exist yet, and then there
    // is nothing to do.
    if (!list)
        return;
    {
        std::lock_guard<std::recursive_mutex> lock(list->GetLock());
        list->SelectItem(-1, 0, false);
        list->DeleteAllItems();
        // The tiles take plain pointers to the entries, so the vector must keep its entries for as
        // long as the list shows them.
        for (const auto& entry : entries)
            if (key == 0 || entry->m_nCategory == key)
                list->AddItem(entry.get(), false);
    }
    list->UpdateLayout(true);
}

} // namespace

void CZEMediaDlg::RefillBackgroundList(int key) { RefillEntryList(m_pBackgroundList.get(), m_backgrounds, key); }

void CZEMediaDlg::RefillSampleList(int key) { RefillEntryList(m_pSampleList.get(), m_samples, key); }

// Returns the media behind the selected tiles in the order the list gives their indexes. Tiles
// whose data is not media are left out, and the result is empty before the list exists.
std::vector<CZEMediaData*> CZEMediaDlg::GetSelectedMedia()
{
    std::vector<CZEMediaData*> media;
    if (!m_pMediaList)
        return media;
    std::vector<int> indexes;
    m_pMediaList->GetSelectedIndices(indexes);
    for (int index : indexes)
        if (CZEMediaData* item = MediaOf(m_pMediaList->GetItem(index)))
            media.push_back(item);
    return media;
}

// --- Library entries ---

void CZEMediaDlg::LoadRegisteredEntries(bool backgrounds, int db)
{
    CZEDBMgr* set = g_pZEDBMgr;
    if (!set)
        return;
    // Rows are appended by the loader thread until it signals completion.
    if (!set->WaitUntilLoaded())
        return;
    // A database number outside the pool leaves the set empty instead of failing the creation of
    // the window.
    if (db < 0 || db >= set->m_presetPool.GetCount())
        return;
    CZEDB* database = set->m_presetPool[db];
    if (!database)
        return;
    // Entries are appended and not replaced, so loading the same set twice would double it.
    auto& entries = backgrounds ? m_backgrounds : m_samples;
    for (int t = 0; t < database->m_tables.GetCount(); ++t) {
        CQFDBTable* table = database->m_tables[t];
        if (!table)
            continue;
        // Rows of another class are skipped. An entry keeps a pointer to its row, so the database
        // has to outlive it. Kind 8 marks backgrounds and kind 10 samples, and the table index t
        // becomes category t + 1.
        for (int r = 0; r < table->m_rows.GetCount(); ++r)
            if (auto* row = dynamic_cast<CZEDBTUnitData*>(table->m_rows[r]))
                entries.push_back(std::make_unique<CZEExtraRegObjData>(backgrounds ? 8 : 10, t, row));
    }
}

// Returns the first match, still owned by the bin, or null.
CZEExtraRegObjData* CZEMediaDlg::FindBackground(int type, int subType) const
{
    for (const auto& entry : m_backgrounds)
        if (entry->IsMatch(type, subType))
            return entry.get();
    return nullptr;
}

// A sample's number is the sub-type of its row. The first match wins, and null means there is
// none.
CZEExtraRegObjData* CZEMediaDlg::FindSample(int number) const
{
    for (const auto& entry : m_samples)
        if (entry->GetKind() == 10 && entry->GetSubType() == number)
            return entry.get();
    return nullptr;
}

// Flips the favourite bit and keeps the vector in step with it, so an entry is listed exactly
// while its bit is set. With append the entry goes to the end, which keeps the order of a caller
// adding several in turn; otherwise it goes to the front.
void CZEMediaDlg::ToggleFavourite(CZEItemData* entry, bool append)
{
    if (!entry)
        return;
    const bool was = entry->m_nFlags & 0x1;
    entry->m_nFlags ^= 0x1;
    if (was) {
        auto it = std::find(m_favourites.begin(), m_favourites.end(), entry);
        if (it != m_favourites.end())
            m_favourites.erase(it);
    } else if (append) {
        m_favourites.push_back(entry);
    } else {
        m_favourites.insert(m_favourites.begin(), entry);
    }
    // This deletes and remakes the favourite tiles, including the one that may have been clicked,
    // so callers must not use that tile afterwards. The entry itself stays.
    RefillFavouriteList();
}

// --- Import ---

bool CZEMediaDlg::IsInPool(const VXWChar* path) const
{
    // Without a manager or a path nothing can match, and the caller goes on to its own checks.
    if (!m_pClipMgr || !path)
        return false;
    const QString wanted = QString::fromUtf16(path);
    CZENormalMDataPool* pool = m_pClipMgr->GetNormalPool();
    for (int i = 0; i < pool->GetCount(); ++i) {
        CZEMediaData* media = pool->GetAt(i);
        // Paths are compared without regard to case, so C:\A.PNG and c:\a.png count as one file.
        // Media of kind 11 are passed over even if their path is the same.
        if (media && media->GetKind() != 11 && media->GetPath() &&
            QString::fromUtf16(media->GetPath()).compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Imports each path in turn and returns how many media were made. Paths that fail are added to
// failed, some with a reason in brackets, and paths not reached because of a stop remain in paths.
// All media made here form a single undo step.
int CZEMediaDlg::ImportFiles(std::vector<CVXWString>& paths, std::vector<CVXWString>& failed, bool busy)
{
    if (!m_pClipMgr)
        return 0;
    // The loop below pumps messages: a close asked for meanwhile only marks
    // itself pending while this bin is in use, and is asked again at the end.
    CZEAppState* state = AppState();
    // The flag is set only when it was not set already, and only then cleared at the end. An outer
    // operation that set it keeps it.
    const bool marked = state && !(state->GetProcessFlags() & ZE_PROCESS_BACKGROUND_WORK);
    if (marked)
        state->ChangeProcessFlags(ZE_PROCESS_BACKGROUND_WORK, 0);
    SZE_LOADING_WORK layer;
    if (busy)
        SendFrame(ZE_FRAME_CMD_LOADING_WIDE, reinterpret_cast<ui::LPARAM>(&layer));
    CZEBackupBatch batch;
    if (m_pMediaList)
        m_pMediaList->SelectItem(-1, 0, false);
    bool duplicate = false;
    int pump = 0;
    // Each media is kept with its pool position at load time, which the undo command needs later.
    std::vector<std::pair<CZEMediaData*, int>> made;
    auto* list = static_cast<CBinList*>(m_pMediaList.get());
    // Without this each selected tile would start a preview of its own. The state is updated once
    // at the end instead.
    if (list)
        ++list->m_nSuppress;
    size_t consumed = 0;
    for (const CVXWString& path : paths) {
        // Counted before the work, so a path that fails or is a duplicate also counts as handled.
        ++consumed;
        CVXWString reason;
        if (IsInPool(path.GetString())) {
            // Only noted here, so that many duplicates lead to one message after the loop. The
            // pool is asked anew for each path, which also catches a file named twice in the same
            // batch once it has been loaded.
            duplicate = true;
        } else if (!ZE_PictureReadsWhole(path.GetString(), reason)) {
            // The engine takes a picture by its header: one whose data does
            // not read would come in black, without a word.
            CVXWString entry = path;
            entry += u" (";
            entry += reason;
            entry += u")";
            failed.push_back(entry);
        } else {
            CZEMediaData* media = m_pClipMgr->LoadMediaFile(path.GetString(), -1, -1);
            int position = media ? m_pClipMgr->GetNormalPool()->IndexOf(media) : -1;
            // Media that the current filter hides go into the pool but get no tile; a refill with
            // another filter shows them.
            if (media && list && ZE_MediaCategoryAccepts(m_nMediaCategory, media->GetKind())) {
                list->AddMedia(media, -1, false);
                // The list did not take the tile, so the media is given back to the manager and
                // the path counts as failed.
                if (list->IndexOfData(media) < 0) {
                    m_pClipMgr->ReleaseMedia(media);
                    media = nullptr;
                }
            }
            if (media)
                media->MakeThumbImage();
            if (!media || position < 0) {
                failed.push_back(path);
            } else {
                made.emplace_back(media, position);
                if (list)
                    if (const int index = list->IndexOfData(media); index >= 0)
                        list->SelectItem(index, 0x42, false);
            }
        }
        // Pumping after each file keeps the window responsive during a long import. Any result
        // other than 0 stops the loop: 2 stands for a close, 1 for another command.
        pump = ZE_PumpPendingMessages();
        if (pump)
            break;
    }
    // The paths the loop did not reach stay in the list for the caller.
    paths.erase(paths.begin(), paths.begin() + std::ptrdiff_t(consumed));
    // With 5 paths and a stop after the second, consumed is 2 and three paths are left at this
    // point.
    if (list) {
        --list->m_nSuppress;
        list->UpdateLayout(true);
    }
    // Nothing is pushed for an import that made no media, so undo does not gain an empty step.
    if (!made.empty()) {
        auto command = std::make_unique<CZEMediaBinCmd>();
        for (const auto& [media, position] : made)
            command->AddItem(m_pClipMgr, media, position);
        ZE_PushMediaBinCmd(std::move(command));
    }
    if (busy)
        SendFrame(ZE_FRAME_CMD_LOADING_WIDE, 0);
    // Not shown on the way to a close, where a message box would hold up the exit.
    if (duplicate && pump != 2)
        ZE_MessageBoxOKById(6780, GetSafeHwnd());
    // Stopped for an outside command, not a close: the user learns which
    // files are still outside the bin rather than losing them unseen.
    if (pump == 1 && !paths.empty())
        TellNotImported(paths);
    UpdateSelectionState();
    if (marked)
        state->ChangeProcessFlags(0, ZE_PROCESS_BACKGROUND_WORK);
    // The close is asked again only after the flag is cleared, as the flag is what made it wait.
    // If an outer operation owns the flag, a merely pending close is left to that operation.
    // Posting lets this call return before the frame acts.
    if (pump == 2 || (marked && (state->GetProcessFlags() & ZE_PROCESS_CLOSE_PENDING_FLAG)))
        ZE_PostToMainFrame(ZE_FRAME_CMD_QUIT, 1);
    return int(made.size());
}

void CZEMediaDlg::TellNotImported(const std::vector<CVXWString>& paths)
{
    // A long list is cut so the box stays on the screen.
    constexpr size_t kShown = 10;
    QStringList names;
    // With 12 paths the box lists ten names and then an ellipsis line.
    for (size_t i = 0; i < paths.size() && i < kShown; ++i)
        names << ZE_ToQString(paths[i]);
    if (paths.size() > kShown)
        names << QStringLiteral("\u2026");
    // The names take the place of the %s in the text, one to a line.
    const CVXWString text =
        ZE_FromQString(ZE_ToQString(ZE_GetResText(9761)).replace(QStringLiteral("%s"), names.join(QLatin1Char('\n'))));
    ZE_MessageBoxOK(text.GetString(), GetSafeHwnd());
}

// Imports one path, or with a null path the files chosen in a dialog. False means only that the
// dialog gave no files; failed files still return true and are shown in the bad-file box.
bool CZEMediaDlg::ImportMedia(const VXWChar* path, bool busy)
{
    std::vector<CVXWString> paths, failed;
    if (path) {
        paths.emplace_back(path);
    } else {
        // Static, so the dialog is given the same folder variable each time during the run.
        static CVXWString s_folder;
        if (!ZE_BrowseMediaFiles(ZE_GetResText(6585).GetString(), GetSafeHwnd(), paths, s_folder))
            return false;
        // The number of chosen files is not known beforehand, so the busy layer is shown whatever
        // the caller asked for.
        busy = true;
    }
    ImportFiles(paths, failed, busy);
    m_lastFailed = failed;
    if (!failed.empty() && s_pShowBadFiles)
        s_pShowBadFiles(failed, 1, GetSafeHwnd());
    return true;
}

void CZEMediaDlg::ImportQueue()
{
    std::vector<CVXWString> paths, failed;
    // The queue is taken over before the import starts. The import pumps messages, and files
    // queued meanwhile land in the emptied member instead of the vector being walked.
    paths.swap(m_importQueue);
    if (paths.empty())
        return;
    ImportFiles(paths, failed, true);
    m_lastFailed = failed;
    if (!failed.empty() && s_pShowBadFiles)
        s_pShowBadFiles(failed, 1, GetSafeHwnd());
}

// Adds a tile for media that is already loaded and returns its index, or -1. With beginEdit it
// also starts a preset edit and brings the other windows into it.
int CZEMediaDlg::AddMediaItem(CZEMediaData* media, bool beginEdit, bool select, bool refresh)
{
    if (!media || !m_pMediaList)
        return -1;
    static_cast<CBinList*>(m_pMediaList.get())->AddMedia(media, -1, refresh);
    if (refresh)
        m_pMediaList->UpdateLayout(true);
    const int index = m_pMediaList->IndexOfData(media);
    if (index < 0) {
        // When the list refuses the media it is released here, so after -1 the caller must not
        // touch it again.
        if (m_pClipMgr)
            m_pClipMgr->ReleaseMedia(media);
        return -1;
    }
    if (refresh)
        media->MakeThumbImage();
    if (select)
        m_pMediaList->SelectItem(index, 0x22, refresh);
    // The anchor learns which tile is being edited before the edit begins, and the other windows
    // join last, when there is an edit to join.
    if (beginEdit && m_pPreSet) {
        m_pPreSet->SetBinItem(1, m_pMediaList.get(), media, index);
        m_pPreSet->BeginPreset(this, 1);
        JoinPresetWindows();
    }
    return index;
}

// Loads a sample into the pool and pushes an undo step for it. The result is the tile's index, so
// -1 comes back on failure but also when the sample was loaded and the current filter hides it.
int CZEMediaDlg::AddSampleFile(const VXWChar* path, const VXWChar* title, int number, bool select)
{
    if (!m_pClipMgr)
        return -1;
    if (IsInPool(path)) {
        ZE_MessageBoxOKById(7266, GetSafeHwnd());
        return -1;
    }
    CZEMediaData* media = m_pClipMgr->LoadAudioFileKind10(path, title, number);
    if (!media)
        return -1;
    int index = -1;
    if (ZE_MediaCategoryAccepts(m_nMediaCategory, 10)) {
        index = AddMediaItem(media, false, select, true);
        if (index < 0)
            return -1;
    } else {
        // AddMediaItem makes the thumb for a listed sample; a hidden one needs it made here, ready
        // for a later refill.
        media->MakeThumbImage();
    }
    auto command = std::make_unique<CZEMediaBinCmd>();
    command->AddItem(m_pClipMgr, media, m_pClipMgr->GetNormalPool()->IndexOf(media));
    ZE_PushMediaBinCmd(std::move(command));
    return index;
}

// Loads a unit file, opens it for a preset edit and then asks the frame for the editor. No undo
// step is pushed here: CommitPresetEdit does that, and a cancelled edit takes the unit out again
// in OnPresetEditEnded.
bool CZEMediaDlg::AddUnitFileFromDialog()
{
    static CVXWString s_folder;
    CVXWString path;
    if (!m_pClipMgr || !ZE_BrowseOpenFile(ZE_GetResText(6964).GetString(), GetSafeHwnd(), path, s_folder))
        return false;
    bool added = false;
    {
        // The inner block ends the batch before the edit command is sent below.
        CZEBackupBatch batch;
        if (CZEMediaData* unit = m_pClipMgr->LoadUnitFile(path.GetString(), -1, -1)) {
            auto* list = static_cast<CBinList*>(m_pMediaList.get());
            // The preview is set once, for the unit's frames, after the tile has been selected.
            // The selection notice would start one of its own.
            ++list->m_nSuppress;
            added = AddMediaItem(unit, true, true, false) >= 0;
            --list->m_nSuppress;
            if (added)
                m_pClipMgr->PreviewObjectFrames(unit);
        }
        UpdateSelectionState();
    }
    if (added)
        SendFrame(ZE_FRAME_CMD_EDIT_MEDIA_UNIT, 0);
    return added;
}

// --- Removal and state ---

int CZEMediaDlg::RemoveSelected()
{
    if (!m_pClipMgr || !m_pMediaList)
        return 0;
    // Copied before anything changes, since clearing the selection below would leave nothing to
    // remove.
    std::vector<CZEMediaData*> media = GetSelectedMedia();
    if (media.empty())
        return 0;
    CZEBackupBatch batch;
    // One question covers the whole selection: the first referenced item asks it and the loop
    // ends. Nothing has been changed yet, so a No leaves the bin as it was.
    for (CZEMediaData* item : media)
        if (item->IsReferenced()) {
            if (!ZE_AskYesNoById(6789, GetSafeHwnd()))
                return 0;
            break;
        }
    {
        // The tiles go before the media they point at. Each index is looked up afresh because
        // every removal shifts the ones behind it.
        std::lock_guard<std::recursive_mutex> lock(m_pMediaList->GetLock());
        m_pMediaList->SelectItem(-1, 0, false);
        for (CZEMediaData* item : media)
            m_pMediaList->RemoveItemAt(m_pMediaList->IndexOfData(item));
    }
    // One item and several take different calls, and either way the manager handles the undo side
    // of the removal.
    if (media.size() == 1) {
        m_pClipMgr->RemoveMediaWithUndo(media.front(), 0);
    } else {
        CVXPTRArray<CZEMediaData> array;
        for (CZEMediaData* item : media)
            array.Add(item);
        m_pClipMgr->RemoveMediaListWithUndo(array);
    }
    m_pMediaList->UpdateLayout(true);
    ZE_PostToMainFrame(ZE_FRAME_CMD_REFRESH_PLAYER, 0);
    UpdateSelectionState();
    return 1;
}

void CZEMediaDlg::SetStateBits(int32_t set, int32_t clear)
{
    // The state drops changes itself while its notifications are frozen.
    if (CZEAppState* state = AppState())
        state->ChangeState(ZE_WORD_CONTENTS, set, clear);
}

// Derives the focus, multiple and generated bits from the selection. Each bit goes into either the
// set or the clear mask, so nothing from an earlier selection remains.
void CZEMediaDlg::UpdateSelectionState()
{
    std::vector<CZEMediaData*> media = GetSelectedMedia();
    if (media.empty()) {
        SetStateBits(0, ZE_MEDIA_STATE_FOCUS | ZE_MEDIA_STATE_GENERATED | ZE_MEDIA_STATE_MULTI);
        return;
    }
    // A single item of kind 9 sets focus and generated and clears multiple. Two items of kinds 8
    // and 2 set focus and multiple and clear generated.
    int32_t set = ZE_MEDIA_STATE_FOCUS, clear = 0;
    bool generated;
    if (media.size() > 1) {
        set |= ZE_MEDIA_STATE_MULTI;
        // For several items, one of kind 2, 3 or 4 is enough to clear the bit. This is wider than
        // the single-item test below, which names the kinds that set it.
        generated = std::none_of(media.begin(), media.end(), [](CZEMediaData* m) {
            const int kind = m->GetKind();
            return kind == 2 || kind == 3 || kind == 4;
        });
    } else {
        clear |= ZE_MEDIA_STATE_MULTI;
        // Backgrounds, shapes, picture units, titles and stickers: the items
        // the menu offers to copy (a copy of a file item is not a new item).
        const int kind = media.front()->GetKind();
        generated = kind == 8 || kind == 9 || kind == 11 || kind == 12 || kind == 13;
    }
    (generated ? set : clear) |= ZE_MEDIA_STATE_GENERATED;
    SetStateBits(set, clear);
}

// Shows the media list's current item in the player. Without a current item the null producer
// takes the old picture away.
void CZEMediaDlg::PreviewFocus()
{
    if (!m_pClipMgr || !m_pMediaList || !m_pClipMgr->GetPlant())
        return;
    CZEClipPlant* plant = m_pClipMgr->GetPlant();
    // A plant in preview mode 5 is left alone, so a change of selection does not replace what it
    // shows.
    if (plant->GetPreviewMode() == 5)
        return;
    // Follows the current item, not the selection, so with several tiles selected just one is
    // previewed.
    CZEMediaData* media = MediaOf(m_pMediaList->m_current.item);
    if (media)
        m_pClipMgr->SetPreviewMode(1, media->GetProducer(nullptr), nullptr);
    else
        m_pClipMgr->SetPreviewMode(1, nullptr, nullptr);
    ZE_PostToMainFrame(ZE_FRAME_CMD_REFRESH_PLAYER, 0);
}

// --- Preset edits of new units ---

void CZEMediaDlg::JoinPresetWindows()
{
    if (!m_pClipMgr)
        return;
    // The manager gets the anchor before the other windows join, so it is in place when they
    // react.
    m_pClipMgr->SetPresetAnchor(m_pPreSet.get());
    CZEPlayerSeam* player = m_pClipMgr->GetPlayer();
    CZEContentsSeam* contents = m_pClipMgr->GetContents();
    CZETimelineSeam* timeline = m_pClipMgr->GetTimeline();
    // Any of the three may be missing, and the bin itself is skipped because it began the edit.
    for (CZEPreSetEditParter* parter : {player ? player->GetPresetParter() : nullptr,
                                        contents ? contents->GetPresetParter() : nullptr,
                                        timeline ? timeline->GetPresetParter() : nullptr})
        if (parter && parter != this)
            parter->JoinPreset(m_pPreSet.get(), 1);
}

void CZEMediaDlg::EndPresetEdit(int result)
{
    // Only kind 1 edits, the ones AddMediaItem begins, are ended here.
    if (!m_pPreSet || m_pPreSet->GetPresetKind() != 1)
        return;
    m_pPreSet->EndEdit(this, result);
    // Clears the anchor only if it is still this bin's, as ending the edit may have changed it.
    if (m_pClipMgr && m_pClipMgr->GetPresetAnchor() == m_pPreSet.get())
        m_pClipMgr->SetPresetAnchor(nullptr);
}

// Makes the new unit an undo step once its edit is accepted. The unit is already in the pool, so
// only its position is recorded. Returns 1 when the command was pushed and 0 when there was
// nothing to commit.
int CZEMediaDlg::CommitPresetEdit(CZEPreSetAnchor* anchor)
{
    if (!anchor || anchor->GetPresetKind() != 1 || !m_pPreSet || !m_pPreSet->m_pSelected || !m_pClipMgr)
        return 0;
    auto* media = static_cast<CZEMediaData*>(m_pPreSet->m_pSelected);
    auto command = std::make_unique<CZEMediaBinCmd>();
    command->AddItem(m_pClipMgr, media, m_pClipMgr->GetNormalPool()->IndexOf(media));
    return ZE_PushMediaBinCmd(std::move(command)) ? 1 : 0;
}

void CZEMediaDlg::OnPresetEditEnded(bool cancelled)
{
    if (!m_pPreSet || m_pPreSet->GetPresetKind() != 1 || !m_pPreSet->m_pSelected || !m_pMediaList)
        return;
    auto* media = static_cast<CZEMediaData*>(m_pPreSet->m_pSelected);
    if (!cancelled) {
        // The edit may have changed how the unit looks, so its thumb is made again before the list
        // is redrawn.
        media->MakeThumbImage();
        m_pMediaList->Invalidate(ui::TRUE);
        return;
    }
    // A cancelled unit leaves in a fixed order: first the tile, then the media, then the anchor's
    // reference to both. The unit may have no tile, and then just the other two steps apply.
    const int index = m_pMediaList->IndexOfData(media);
    if (index >= 0)
        m_pMediaList->RemoveItemAt(index);
    if (m_pClipMgr)
        m_pClipMgr->ReleaseMedia(media);
    m_pPreSet->SetBinItem(0, nullptr, nullptr, -1);
    m_pMediaList->UpdateLayout(true);
    // Sent rather than posted, so the player is refreshed before this returns.
    SendFrame(ZE_FRAME_CMD_REFRESH_PLAYER, 0);
}

// --- Undo and redo ---

int CZEMediaDlg::UndoClipCommand(CZEUndoCmd* command)
{
    // Deletions have their own path because undoing one makes media again, while undoing an import
    // takes them out.
    if (dynamic_cast<CZEUndoClipsCmd*>(command))
        return UndoDeletion(command);
    auto* bin = dynamic_cast<CZEMediaBinCmd*>(command);
    // 0 tells the caller that the command was not handled here.
    if (!bin || bin->GetSubKind() != CZEMediaBinCmd::SUB_CREATED)
        return 0;
    auto* list = static_cast<CBinList*>(m_pMediaList.get());
    // The step changes the list tile by tile. The count keeps the preview quiet until the whole
    // step is done.
    if (list)
        ++list->m_nSuppress;
    const int done = bin->UndoStep(m_pClipMgr, m_pMediaList.get());
    if (list) {
        --list->m_nSuppress;
        list->UpdateLayout(true);
    }
    if (!done)
        return 0;
    ZE_PostToMainFrame(ZE_FRAME_CMD_REFRESH_PLAYER, 0);
    UpdateSelectionState();
    return 1;
}

int CZEMediaDlg::RedoClipCommand(CZEUndoCmd* command)
{
    if (dynamic_cast<CZEUndoClipsCmd*>(command))
        return RedoDeletion(command);
    auto* bin = dynamic_cast<CZEMediaBinCmd*>(command);
    if (!bin || bin->GetSubKind() != CZEMediaBinCmd::SUB_CREATED)
        return 0;
    // The lambda limits the life of the busy layer to the redo itself, so it is gone before the
    // list is refilled.
    const int done = [&] {
        BusyWhileRemaking busy(bin->GetCount());
        return bin->RedoStep(m_pClipMgr, m_pMediaList.get());
    }();
    if (!done)
        return 0;
    // The remade media may belong between others, and a refill puts the tiles back in pool order
    // under the current filter.
    RefillMediaList();
    return 1;
}

int CZEMediaDlg::RedoClipsCommand(CZEUndoCmd* command) { return RedoClipCommand(command); }

int CZEMediaDlg::UndoDeletion(CZEUndoCmd* command)
{
    // The cast is unchecked: both callers have already tested the type with dynamic_cast.
    auto* deletion = static_cast<CZEUndoClipsCmd*>(command)->GetClips();
    auto* list = static_cast<CBinList*>(m_pMediaList.get());
    if (!m_pClipMgr || !list)
        return 0;
    // Stays raised through the refill and the selecting below, so one preview follows at the end
    // instead of one for each tile.
    ++list->m_nSuppress;
    list->SelectItem(-1, 0, false);
    // The lambda ends the busy layer as soon as the media are made. The pump function passed in
    // keeps messages moving and can stop the work.
    const int done = [&] {
        BusyWhileRemaking busy(deletion->GetCount());
        return deletion->UndoAll(m_pClipMgr, ZE_PumpPendingMessages);
    }();
    // A close that stopped the remaking is asked once the busy layer is gone.
    if (deletion->StopAnswer() == 2)
        ZE_PostToMainFrame(ZE_FRAME_CMD_QUIT, 1);
    if (done) {
        // The list shows the pool in its order: refilled, the media made
        // again are the selection.
        RefillMediaList();
        // Holds the index of the last tile selected; -1 means none yet. The first tile is selected
        // with 0x22 and the later ones with 0x42. Media hidden by the filter have no tile and are
        // passed over.
        int last = -1;
        for (CZEMediaData* media : deletion->GetMedia())
            if (const int index = media ? list->IndexOfData(media) : -1; index >= 0) {
                media->MakeThumbImage();
                list->SelectItem(index, last < 0 ? 0x22 : 0x42, false);
                last = index;
            }
    }
    --list->m_nSuppress;
    list->UpdateLayout(true);
    if (!done)
        return 0;
    // The notices were suppressed, so the preview is set by hand here.
    PreviewFocus();
    UpdateSelectionState();
    return 1;
}

// Deletes the media of the command again. The tiles are removed by looking up each media, because
// their places may differ from those at the first deletion.
int CZEMediaDlg::RedoDeletion(CZEUndoCmd* command)
{
    auto* deletion = static_cast<CZEUndoClipsCmd*>(command)->GetClips();
    auto* list = static_cast<CBinList*>(m_pMediaList.get());
    if (!m_pClipMgr || !list)
        return 0;
    ++list->m_nSuppress;
    {
        // The tiles go before the records they point at.
        std::lock_guard<std::recursive_mutex> lock(list->GetLock());
        list->SelectItem(-1, 0, false);
        for (CZEMediaData* media : deletion->GetMedia())
            if (const int index = media ? list->IndexOfData(media) : -1; index >= 0)
                list->RemoveItemAt(index);
    }
    // Runs after the lock is released and while the count is still raised.
    const int done = deletion->RedoAll(m_pClipMgr);
    --list->m_nSuppress;
    list->UpdateLayout(true);
    if (!done)
        return 0;
    ZE_PostToMainFrame(ZE_FRAME_CMD_REFRESH_PLAYER, 0);
    UpdateSelectionState();
    return 1;
}

// --- Notifications ---

ui::LRESULT CZEMediaDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) { return OnChildNotify(int(wParam), lParam); }

// Handles every notice from the bar and the lists, and returns 1 in all cases. What lParam carries
// depends on the code: the sending window for clicks and badges, a record to be freed for value
// changes and right clicks, or 0.
int CZEMediaDlg::OnChildNotify(int code, ui::LPARAM lParam)
{
    // Valid as a window only for the click and badge codes. Elsewhere it is just a reinterpreted
    // number and must not be followed.
    auto* sender = reinterpret_cast<ui::Wnd*>(lParam);
    switch (code) {
    case ZE_NOTIFY_CLICKED:
        // The click that ends a double click on a sample previews nothing.
        if (sender == m_pSampleList.get() && m_nSampleDblClk)
            m_nSampleDblClk = 0;
        else if (sender == m_pSampleList.get() || sender == m_pBackgroundList.get() || sender == m_pFavouriteList.get())
            OnLibraryListNotify(ZE_NOTIFY_CLICKED, sender);
        break;
    case ZE_NOTIFY_DOUBLE_CLICKED:
        if (sender == m_pMediaList.get())
            EditSelected();
        // The flag is set here and cleared by the click notice that follows, so one double click
        // swallows exactly one click.
        if (sender == m_pSampleList.get()) {
            ZE_PostToMainFrame(ZE_FRAME_CMD_PLAY_STATE, 1);
            m_nSampleDblClk = 1;
        }
        break;
    case ZE_NOTIFY_BADGE_1:
        if (sender == m_pSampleList.get() || sender == m_pBackgroundList.get() || sender == m_pFavouriteList.get()) {
            auto* list = static_cast<CZEObjListCtrl*>(sender);
            // The entry behind the tile is passed, not the tile, which the refill may delete.
            // ToggleFavourite ignores null, so a badge without a current item does nothing. New
            // favourites go to the front.
            ToggleFavourite(list->m_current.item ? list->m_current.item->m_pData : nullptr, false);
        }
        break;
    case ZE_NOTIFY_BADGE_2:
        if (sender == m_pMediaList.get()) {
            if (CZEUBPMCollector* usage = ZE_GetUsageCollector())
                usage->ReportPatternUtilize(1);
            ZE_PostToMainFrame(ZE_FRAME_CMD_ADD_SELECTED_MEDIA, 0);
        }
        else if (sender == m_pSampleList.get() || sender == m_pBackgroundList.get() || sender == m_pFavouriteList.get())
            OnLibraryListNotify(ZE_NOTIFY_BADGE_2, sender);
        break;
    case ZE_NOTIFY_BADGE_3: RemoveSelected(); break;
    case ZE_NOTIFY_IMPORT_QUEUED: ImportQueue(); break;
    case ZE_NOTIFY_VALUE_CHANGED: {
        // The media list's focus changed (lParam 0: told by the list at once).
        if (!lParam) {
            PreviewFocus();
            UpdateSelectionState();
            break;
        }
        // Kind and sender are read out before the record is freed, as the import and the dialogs
        // below can run for a long time.
        CZENotifyRecord data(lParam);
        const int kind = data.Kind();
        const bool fromBar = data.IsFrom(m_pBar.get()), fromList = data.IsFrom(m_pMediaList.get());
        data.Free(); // the payload is the bin's on every path
        if ((fromBar && kind == 6) || (fromList && kind == 6))
            ImportMedia(nullptr, true);
        else if (fromBar && kind == 7)
            RemoveSelected();
        else if (fromBar && kind == 28)
            AddUnitFileFromDialog();
        else if (fromBar && kind == 13) {
            // The bar's filters for both pages are copied together, but only the list of the page
            // on show is refilled. ShowPage refills the favourites with the stored values when
            // their page opens.
            m_nMediaCategory = m_pBar->m_nFilter0;
            m_strMediaSearch = m_pBar->GetSearchText(0).c_str();
            m_nFavouriteCategory = m_pBar->m_nFilter1;
            m_strFavouriteSearch = m_pBar->GetSearchText(1).c_str();
            if (m_nPage == 0)
                RefillMediaList();
            else if (m_nPage == 1)
                RefillFavouriteList();
        }
        break;
    }
    case ZE_NOTIFY_RIGHT_CLICKED:
        if (lParam) {
            CZENotifyRecord data(lParam);
            // The position is copied out of the payload so the menu can open after the record is
            // freed. A record from another sender, or one without a value, opens no menu.
            int32_t point[2] = {0, 0};
            const bool fromList = data.IsFrom(m_pMediaList.get()) && data.Value();
            if (fromList)
                std::memcpy(point, data.Value(), sizeof(point));
            data.Free(); // the payload is the bin's on every path
            if (fromList)
                ShowContextMenu(point[0], point[1]);
        }
        break;
    default: break;
    }
    return 1;
}
