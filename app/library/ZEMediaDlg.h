// CZEMediaDlg: the media bin, the right-hand side of the media library pane.
// It shows the clip manager's media pool and the library's backgrounds and
// sample music, and it is where media enter and leave the pool: import of
// files (chooser, drop, paste), removal, favourites, the category and search
// filters, and the pool's section of the project file ("CRClipArr",
// "CROwneUnitArr"). The bin holds no media: its lists point at pool records
// and at its own library entries. Everything runs on the UI thread; a list is
// refilled under its own lock.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "VXWString.h"
#include "ZEClipEditAnchor.h"
#include "ZEContentsPreSet.h"
#include "ZEDialog.h"
#include "ZEItemData.h"
#include "ZEViewTypeNotifier.h"

class CZEClipMgr;
class CZEDBTUnitData;
class CZEMediaBar;
class CZEMediaData;
class CZEMediaDataPool;
class CZEMediaBinCmd;
class CZEObjListCtrl;
class CZEProjElement;
class CZEUndoCmd;
class CZEXmlTextWriter;

// Template and child ids of the bin.
inline constexpr ui::UINT ZE_MEDIA_DLG_TEMPLATE = 109;
inline constexpr ui::UINT ZE_MEDIA_LIST_ID = 1, ZE_MEDIA_FAVOURITE_LIST_ID = 2, ZE_MEDIA_BACKGROUND_LIST_ID = 3,
                          ZE_MEDIA_SAMPLE_LIST_ID = 5;

// The media list's context menu and its commands.
inline constexpr int ZE_MEDIA_MENU = 101;
inline constexpr ui::UINT ZE_MEDIA_CMD_OPEN = 40004, ZE_MEDIA_CMD_SHOW_FOLDER = 40005, ZE_MEDIA_CMD_EDIT = 40006,
                          ZE_MEDIA_CMD_PROPERTIES = 40007, ZE_MEDIA_CMD_DELETE = 40008, ZE_MEDIA_CMD_SNAPSHOT = 40060,
                          ZE_MEDIA_CMD_CUT = 40066, ZE_MEDIA_CMD_COPY = 40067, ZE_MEDIA_CMD_PASTE = 40068,
                          ZE_MEDIA_CMD_DUPLICATE = 40088;

// Bits of the contents state word the bin keeps.
inline constexpr int32_t ZE_MEDIA_STATE_FOCUS = 0x01, ZE_MEDIA_STATE_PAGE = 0x02, ZE_MEDIA_STATE_COPIED = 0x04,
                         ZE_MEDIA_STATE_GENERATED = 0x08, ZE_MEDIA_STATE_MULTI = 0x40;

// A library entry of the bin: a background (kind 8) or a sample (kind 10)
// row of a preset database. It owns nothing of the row.
class CZEExtraRegObjData : public CZEItemData {
public:
    CZEExtraRegObjData(int kind, int table, CZEDBTUnitData* row);

    int GetType() const;
    int GetSubType() const;
    int GetThumbID() const;
    bool IsMatch(int type, int subType) const { return GetType() == type && GetSubType() == subType; }
    bool IsFavourite() const { return m_nFlags & 0x1; }
    // The row's picture (THUMB), loaded at the first paint; null without one.
    CZEBitmap* GetThumbImage() override;
    // A sample's built-in index is its number (the row view's duration).
    int GetUnitIndex() override { return GetKind() == 10 ? GetSubType() : -1; }

    int m_nCategory; // the table index + 1
    int m_nTable;
    CZEDBTUnitData* m_pRow; // the database's

private:
    bool m_bThumbTried = false;
};

// Which media-list category accepts a pool item of a kind: 1 every kind, 2
// videos, 3 audio and samples, 4 pictures, 5 multi-track image units, 6
// backgrounds.
bool ZE_MediaCategoryAccepts(int category, int kind);
// The reasons a picture is not imported: its data does not read, or it is
// larger than a picture the program reads.
inline constexpr int ZE_TEXT_PICTURE_DAMAGED = 9675, ZE_TEXT_PICTURE_TOO_LARGE = 9676;
// True unless path is a picture whose pixels do not read whole (damaged data,
// or past the size the picture reader takes); reason then says which.
bool ZE_PictureReadsWhole(const VXWChar* path, CVXWString& reason);

class CZEMediaDlg : public CZEDialog, public CZEPreSetEditParter, public CZEViewTypeListener {
public:
    explicit CZEMediaDlg(ui::Wnd* parent);
    ~CZEMediaDlg() override;

    // Creates the window as a child of parent.
    bool CreateBin(ui::Wnd* parent);
    void SetClipMgr(CZEClipMgr* manager);
    CZEClipMgr* GetClipMgr() const { return m_pClipMgr; }
    void SetPreSet(std::unique_ptr<CZEContentsPreSet> anchor) { m_pPreSet = std::move(anchor); }
    CZEContentsPreSet* GetPreSet() const { return m_pPreSet.get(); }

    // --- Pages and lists ---
    void ShowPage(int page, int key);
    int GetPage() const { return m_nPage; }
    // The media page's category and search text (lower-cased when matched).
    void SetMediaFilter(int category, const CVXWString& search);
    void RefillMediaList();
    void RefillFavouriteList();
    void RefillBackgroundList(int key);
    void RefillSampleList(int key);
    // The shared view mode changed: the bar's button takes its look, each
    // list the mode (with relayout); only the shown list repaints.
    void OnViewTypeChanged(int mode) override;
    CZEObjListCtrl* GetMediaList() const { return m_pMediaList.get(); }
    CZEMediaBar* GetMediaBar() const { return m_pBar.get(); }
    CZEObjListCtrl* GetFavouriteList() const { return m_pFavouriteList.get(); }
    CZEObjListCtrl* GetBackgroundList() const { return m_pBackgroundList.get(); }
    CZEObjListCtrl* GetSampleList() const { return m_pSampleList.get(); }
    const std::vector<std::unique_ptr<CZEExtraRegObjData>>& GetBackgrounds() const { return m_backgrounds; }
    const std::vector<std::unique_ptr<CZEExtraRegObjData>>& GetSamples() const { return m_samples; }
    const std::vector<CZEItemData*>& GetFavourites() const { return m_favourites; }
    // The selected pool items of the media list in list order.
    std::vector<CZEMediaData*> GetSelectedMedia();

    // --- Library entries ---
    // Makes the entries of preset database db once its loader finished.
    void LoadRegisteredEntries(bool backgrounds, int db);
    CZEExtraRegObjData* FindBackground(int type, int subType) const;
    CZEExtraRegObjData* FindSample(int number) const;
    void ToggleFavourite(CZEItemData* entry, bool append);

    // --- Import ---
    // Imports paths in order; the paths that could not be opened go to
    // failed. Answers the number of items added. The paths taken are removed
    // from the list; when the message pump stops the import the rest stay,
    // and for an outside command (not a close) the user is told of them.
    int ImportFiles(std::vector<CVXWString>& paths, std::vector<CVXWString>& failed, bool busy);
    // Null path: the chooser. True when files were handed to the import.
    bool ImportMedia(const VXWChar* path, bool busy);
    // The import queue of dropped files (the frame fills it, then code 24).
    void QueueImport(const CVXWString& path) { m_importQueue.push_back(path); }
    void ImportQueue();
    int AddMediaItem(CZEMediaData* media, bool beginEdit, bool select, bool refresh);
    int AddSampleFile(const VXWChar* path, const VXWChar* title, int number, bool select);
    // Sample number from the program's pack: added to the pool (add, the
    // list index or -1), or, without add or when it is there already,
    // played in the preview until the next sample (-1).
    int AddSample(int number, const VXWChar* title, bool add, bool select);
    // A background entry as a generated unit in the pool, selected, its
    // preset edit begun; the list index or -1.
    int AddBackgroundUnit(int type, const VXWChar* title, int thumb, int subType);
    // The sample the preview plays without it being in the pool.
    CVXIFObject* GetPendingPreview() const { return m_pPendingPreview; }
    bool AddUnitFileFromDialog();
    // Whether a pool item other than a kind-11 unit has path (case ignored).
    bool IsInPool(const VXWChar* path) const;

    // --- Pictures made while the UI is idle ---
    // Queues media's picture (made at once without a window).
    void QueueThumb(CZEMediaData* media);
    // A paint found media without its picture: it comes next.
    void WantThumb(CZEMediaData* media);
    // Makes queued pictures for about sliceMs (at least one); the number
    // still queued.
    size_t MakeQueuedThumbs(int sliceMs);
    size_t GetQueuedThumbCount() const { return m_thumbQueued.size(); }
    // Repaints media's item with its present picture.
    void RedrawMedia(CZEMediaData* media);

    // --- Removal and state ---
    int RemoveSelected();
    void UpdateSelectionState();
    // The paths shown by the last bad-file report (tests read them).
    const std::vector<CVXWString>& GetLastFailed() const { return m_lastFailed; }
    // Shows the bad-file dialog; replaceable so that tests see the call.
    static void (*s_pShowBadFiles)(const std::vector<CVXWString>& paths, int mode, ui::HWND owner);

    // --- Commands ---
    // The menu's enable mask for the current selection and clipboard (kept
    // until the next opening).
    uint16_t ComputeCommandMask();
    uint16_t GetCommandMask() const { return m_nCommandMask; }
    bool IsCommandEnabled(ui::UINT id) const;
    // Menu 101 at a screen point, its items enabled by a fresh mask.
    bool ShowContextMenu(int x, int y);
    // A menu command; false when its item was not enabled.
    bool OnBinCommand(ui::UINT id);
    bool OpenSelectedFile();
    bool ShowSelectedInFolder();
    // Properties: the focus item's details: a picture's own, any other
    // item's media information from the engine (none: nothing opens).
    bool ShowSelectedProperties();
    // The desktop opens path; a message says when it could not.
    bool OpenWithDesktop(const CVXWString& path);
    void EditSelected();
    // Generated items only (state bit 0x08): copies the selection to the
    // program's clipboard; with remove the items leave the bin afterwards.
    bool CopySelectionToClipboard(bool remove);
    // The clipboard's media items, made anew, join the pool and the list as
    // one undo step.
    bool PasteFromClipboard();
    bool DuplicateSelection();

    // --- Undo and redo of bin commands ---
    int UndoClipCommand(CZEUndoCmd* command);
    int RedoClipCommand(CZEUndoCmd* command);
    int RedoClipsCommand(CZEUndoCmd* command);

    // --- Project section ---
    int SaveClipArr(CZEProjElement& parent);
    int SaveOwneUnitArr(CZEProjElement& parent);
    // The clip index map: p -> (type, pool position).
    using ClipIndexMap = std::map<int, std::pair<int, int>>;
    int LoadClipArr(CZEProjElement* element, ClipIndexMap& map);
    int LoadOwneUnitArr(CZEProjElement* element);
    void LoadFavourites(CZEProjElement* element);
    // Where media paths of a loaded project are relative to (empty: as
    // stored).
    CVXWString m_strMediaFolder;
    // The media file there whose content the last LoadClipArr could not open
    // (empty when none): the person is told which file kept the project shut.
    const CVXWString& GetUnreadMediaFile() const { return m_strUnreadMedia; }

    // --- CZEPreSetEditParter ---
    void JoinPreset(CZEPreSetAnchor* anchor, int kind) override { (void)anchor, (void)kind; }
    void OnPresetEnd(int result) override { OnPresetEditEnded(result != 0); }
    CVXIFObject* GetPresetSource(int section[2], CZEObjFrameInfo* info, intptr_t extra) override
    {
        return (void)section, (void)info, (void)extra, nullptr;
    }
    void OnPresetUpdate(int code) override { (void)code; }
    int TakeOverPresetEnd(CZEPreSetAnchor* anchor) override { return CommitPresetEdit(anchor); }
    int CommitPresetEdit(CZEPreSetAnchor* anchor);
    void OnPresetEditEnded(bool cancelled);
    // The preset edit of a new unit is the clip manager's open one: the
    // player, the contents and the timeline join it as it begins, and the
    // manager forgets it as it ends (here with the bin as sender).
    void JoinPresetWindows();
    void EndPresetEdit(int result);

    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    int OnChildNotify(int code, ui::LPARAM lParam);

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate();
    void Layout(int cx, int cy);
    void Paint();
    CZEObjListCtrl* ListOfPage(int page) const;
    void SetStateBits(int32_t set, int32_t clear);
    void PreviewFocus();
    // Clicks (4) and add marks (20) of the samples, backgrounds and
    // favourites lists.
    void OnLibraryListNotify(int code, ui::Wnd* sender);
    void ReleasePendingPreview();
    // Text 9761 listing the paths an import did not reach.
    void TellNotImported(const std::vector<CVXWString>& paths);
    CZEMediaData* TakeQueuedThumb();
    void DropQueuedThumbs();
    bool OnThumbTimer(uintptr_t id);
    // While a section is read (its loop pumps messages) no picture is made.
    void HoldThumbs(bool hold);
    // Sub-kind 2: the deleted media made again, or removed again.
    int UndoDeletion(CZEUndoCmd* command);
    int RedoDeletion(CZEUndoCmd* command);
    int LoadMediaFileItem(CZEProjElement& clip, int length, int& index);
    int LoadSampleItem(CZEExtraRegObjData& entry, int& index);
    // A stored path made absolute by the document's rule (or the media
    // folder); false when it cannot be resolved.
    bool ResolveStoredPath(CZEProjElement& element, CVXWString& path) const;
    // Generated units, each from the "CRCUnitArr" descriptor under item (its
    // identity, then the unit's own values); index: the pool position (the
    // owned pool's for the owned routines). 0 read, 3 no descriptor or no
    // unit made.
    int LoadShapeUnitItem(CZEProjElement& item, int kind, int& index);
    int LoadUnitFileItem(CZEProjElement& item, int& index);
    int LoadUnitItem(CZEProjElement& item, int kind, int& index);
    int LoadOwnedTextUnit(CZEProjElement& item, bool newer, int& index);
    int LoadOwnedShapeUnit(CZEProjElement& item, int& index);
    int LoadOwnedImageUnit(CZEProjElement& item, int& index);
    // Puts the descriptor's values into the unit of media (a text unit in
    // the current or, without newer, the old form) and refreshes it.
    void ReadUnitValues(CZEMediaData* media, CZEProjElement& descriptor, bool newer);
    // The attributes and children of the item element out opened last;
    // document: the section's parent, which stores the paths.
    bool WriteClip(CZEXmlTextWriter& out, const CZEProjElement& document, CZEMediaData* media);
    // The descriptor of a generated unit in one of its three forms (1:
    // backgrounds and shapes, 2: unit files, 3: texts and pictures) with the
    // unit's values; false without engine object or wrapper.
    bool WriteUnitDesc(CZEXmlTextWriter& out, const CZEProjElement& document, CZEMediaData* media, int form);
    // One array element holding an item element per pool record, written as
    // text (thousands of units' values) and linked last under parent.
    int SavePoolArr(CZEProjElement& parent, const char* arrayName, const char* itemName, CZEMediaDataPool* pool);

    CZEClipMgr* m_pClipMgr = nullptr;
    std::unique_ptr<CZEMediaBar> m_pBar;
    std::unique_ptr<CZEContentsPreSet> m_pPreSet;
    std::unique_ptr<CZEObjListCtrl> m_pMediaList;
    std::unique_ptr<CZEObjListCtrl> m_pFavouriteList;
    std::unique_ptr<CZEObjListCtrl> m_pBackgroundList;
    std::unique_ptr<CZEObjListCtrl> m_pSampleList;
    std::vector<CZEItemData*> m_favourites;
    std::vector<std::unique_ptr<CZEExtraRegObjData>> m_backgrounds;
    std::vector<std::unique_ptr<CZEExtraRegObjData>> m_samples;
    std::vector<CVXWString> m_importQueue;
    std::vector<CVXWString> m_lastFailed;
    std::vector<CVXWString> m_savedTexts;
    CVXWString m_strUnreadMedia;
    std::deque<CZEMediaData*> m_thumbQueue;  // in list order
    std::deque<CZEMediaData*> m_thumbWanted; // painted without a picture
    std::unordered_set<CZEMediaData*> m_thumbQueued;
    int m_nThumbHold = 0;
    int m_nPage = 0;
    int m_nMediaCategory = 1;
    int m_nFavouriteCategory = 1;
    CVXWString m_strMediaSearch;
    CVXWString m_strFavouriteSearch;
    uint16_t m_nCommandMask = 0;
    uint32_t m_nSampleDblClk = 0;
    CVXIFObject* m_pPendingPreview = nullptr; // the engine's, released by the bin
    bool m_bEntriesLoaded = false;
};
