// CZEFileListCtrl: the media bin's list of the project's media, on the
// thumbnail grid of the control kit. Each CZEFileListItem draws its media's
// thumbnail, a badge by media kind, the name and an information line
// ("00:03:00 / 1280x720"). The list filters by media category, tells its
// parent about the focused media (ZE_CTRL_NOTIFY 26, payload kind 1) and a
// right click (code 12, the screen point), invites an import while empty (a
// click posts code 26, payload kind 6), and drags the selected media to the
// timeline. Items never own their media; the list owns its items and the
// pending drag source. UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ZEObjListCtrl.h"

class CZEClipMgr;
class CZEDataSource;
class CZEMediaData;

// Media category filters of the list.
enum : int {
    ZE_MEDIA_FILTER_ALL = 1,
    ZE_MEDIA_FILTER_VIDEO = 2,
    ZE_MEDIA_FILTER_AUDIO = 3,
    ZE_MEDIA_FILTER_PICTURE = 4,
    ZE_MEDIA_FILTER_MULTI_IMAGE = 5,
    ZE_MEDIA_FILTER_BACKGROUND = 6,
};
// The list's flag that keeps focus changes from the parent.
inline constexpr uint16_t ZE_FILE_LIST_QUIET_FOCUS = 0x10;
// Empty-notice style of the import invitation.
inline constexpr uint8_t ZE_FILE_LIST_IMPORT_NOTICE = 1;
// ZE_CTRL_NOTIFY code 26 payload kinds the list posts.
inline constexpr int ZE_NOTIFY_KIND_FOCUS_MEDIA = 1, ZE_NOTIFY_KIND_IMPORT_MEDIA = 6;
// The text on the invitation's button.
inline constexpr int ZE_FILE_LIST_IMPORT_TEXT = 7270;

// The badge picture of a media kind; 0 for none.
int ZE_GetMediaBadgeId(int kind);
// A media's information line: "hh:mm:ss", then " / WxH" when both lengths
// are positive.
std::u16string ZE_FormatMediaInfo(int hours, int minutes, int seconds, int width, int height);

class CZEFileListCtrl;

class CZEFileListItem : public CZEObjItem {
public:
    CZEFileListItem(CZEFileListCtrl* list, CZEMediaData* media);

    CZEMediaData* GetMedia() const { return m_pMedia; }
    CZEFileListCtrl* GetFileList() const { return m_pOwner; }

    // List view: background, thumbnail, badge, name and information line.
    void DrawRow(gdi::Dc* dc, ui::POINT origin) override;
    // Grid view: the same in a cell.
    void DrawCell(gdi::Dc* dc, ui::POINT origin);
    void DrawTile(gdi::Dc* dc, ui::POINT origin) override { DrawCell(dc, origin); }
    void DrawName(gdi::Dc* dc, ui::POINT origin, bool highlighted) override;
    void DrawTypeIcon(gdi::Dc* dc, ui::POINT origin);
    // The duration and picture size of the media; both empty without an
    // engine object.
    void GetInfoText(std::u16string& first, std::u16string& second);
    void GetCaptionTexts(std::u16string& first, std::u16string& second) override { GetInfoText(first, second); }

private:
    // Fits the media's picture (or the default audio picture) into box;
    // false when there is none to draw.
    bool DrawPicture(gdi::Dc* dc, const ui::RECT& box, bool grid);
    void DrawBackground(gdi::Dc* dc, const ui::RECT& item);
    void DrawInfoLine(gdi::Dc* dc, const ui::RECT& box);

    CZEFileListCtrl* m_pOwner;
    CZEMediaData* m_pMedia; // not owned
};

class CZEFileListCtrl : public CZEObjListCtrl {
public:
    CZEFileListCtrl();
    ~CZEFileListCtrl() override;

    CZEClipMgr* GetClipMgr() const { return m_pClipMgr; }
    void SetClipMgr(CZEClipMgr* clipMgr) { m_pClipMgr = clipMgr; }

    // Inserts an item for media at index (-1 appends); its index, -1 for a
    // null media.
    int AddMedia(CZEMediaData* media, int index, bool redraw);
    // Deselects, detaches and frees the item at index; its media, or null
    // for an index outside the items.
    CZEMediaData* RemoveMedia(int index, bool redraw);
    // The index of media's item; -1 for null, filtered out or not listed.
    int FindMediaIndex(CZEMediaData* media) const;
    void RedrawItem(int index);
    CZEMediaData* GetMediaAt(int index) const;
    // Posts the focused media (code 26, payload kind 1) unless the list's
    // flag 0x10 is set.
    void NotifyFocusMedia();

    // Whether the item's media passes the list's category filter.
    bool IsFilterMatch(const CZEObjItem* item) const;
    // The filter rule itself: 1 passes all, 2 video (3), 3 audio (4, 10),
    // 4 pictures (2), 5 kind 11, 6 backgrounds (8); other filters none.
    static bool IsFilterMatch(int filter, int mediaKind);

    // The import invitation the list paints while empty (notice style 1):
    // a frame, the notice picture, the notice texts and a button.
    void DrawCustomNotice(gdi::Dc* dc, const ui::RECT& rect) override;
    void OnSelectionChanged() override { NotifyFocusMedia(); }
    // A paint found media without its picture (the bin makes it soon).
    virtual void OnPictureMissing(CZEMediaData* media) { (void)media; }

    int m_nMediaFilter = ZE_MEDIA_FILTER_ALL;
    CZEClipMgr* m_pClipMgr = nullptr; // not owned
    std::unique_ptr<CZEDataSource> m_pDataSource;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    bool IsImportInvitation() const;
    void OnLButtonDown(ui::POINT point);
    void OnMouseMove(ui::WPARAM keys, ui::POINT point);
    void OnRButtonDown(ui::POINT point);
    void PrepareDrag();
    void RedrawNow();
};
