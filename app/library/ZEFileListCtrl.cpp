#include "ZEFileListCtrl.h"

#include <cstdio>

#include "ZEDataSource.h"
#include "ZEMediaData.h"

int ZE_GetMediaBadgeId(int kind)
{
    switch (kind) {
    case 2: return 3011;
    case 3: return 3010;
    case 4:
    case 10: return 3012;
    case 8: return 3014;
    case 11: return 3539;
    default: return 0;
    }
}

std::u16string ZE_FormatMediaInfo(int64_t durationSeconds, int width, int height)
{
    char text[64];
    const int64_t s = durationSeconds < 0 ? 0 : durationSeconds;
    int n = std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(s / 3600), int(s / 60 % 60), int(s % 60));
    if (width > 0 && height > 0)
        n += std::snprintf(text + n, sizeof text - size_t(n), " / %dx%d", width, height);
    return std::u16string(text, text + n);
}

CZEFileListItem::CZEFileListItem(CZEFileListCtrl* list, CZEMediaData* media)
    : CZEObjItem(list, media), m_pOwner(list), m_pMedia(media)
{
}

void CZEFileListItem::DrawRow(gdi::Dc* dc, ui::POINT origin) { CZEObjItem::DrawRow(dc, origin); }
void CZEFileListItem::DrawCell(gdi::Dc* dc, ui::POINT origin) { CZEObjItem::DrawTile(dc, origin); }
void CZEFileListItem::DrawName(gdi::Dc* dc, ui::POINT origin, bool highlighted)
{
    CZEObjItem::DrawName(dc, origin, highlighted);
}
void CZEFileListItem::DrawTypeIcon(gdi::Dc*, ui::POINT) {}
void CZEFileListItem::GetInfoText(std::u16string& first, std::u16string& second)
{
    first.clear();
    second.clear();
}
bool CZEFileListItem::DrawPicture(gdi::Dc*, const ui::RECT&, bool) { return false; }

CZEFileListCtrl::CZEFileListCtrl() : CZEObjListCtrl(0, true) {}
CZEFileListCtrl::~CZEFileListCtrl() = default;

int CZEFileListCtrl::AddMedia(CZEMediaData* media, int index, bool)
{
    if (!media)
        return -1;
    return InsertItem(new CZEFileListItem(this, media), index);
}

CZEMediaData* CZEFileListCtrl::RemoveMedia(int, bool) { return nullptr; }
int CZEFileListCtrl::FindMediaIndex(CZEMediaData*) const { return -1; }
void CZEFileListCtrl::RedrawItem(int) {}
CZEMediaData* CZEFileListCtrl::GetMediaAt(int) const { return nullptr; }
void CZEFileListCtrl::NotifyFocusMedia() {}
bool CZEFileListCtrl::IsFilterMatch(const CZEObjItem*) const { return true; }

bool CZEFileListCtrl::IsFilterMatch(int filter, int mediaKind)
{
    switch (filter) {
    case ZE_MEDIA_FILTER_ALL: return true;
    case ZE_MEDIA_FILTER_VIDEO: return mediaKind == 3;
    case ZE_MEDIA_FILTER_AUDIO: return mediaKind == 4 || mediaKind == 10;
    case ZE_MEDIA_FILTER_PICTURE: return mediaKind == 2;
    case ZE_MEDIA_FILTER_MULTI_IMAGE: return mediaKind == 11;
    case ZE_MEDIA_FILTER_BACKGROUND: return mediaKind == 8;
    default: return false;
    }
}

void CZEFileListCtrl::DrawEmptyNotice(gdi::Dc* dc, const ui::RECT& rect) { CZEObjListCtrl::DrawEmptyNotice(dc, rect); }

ui::LRESULT CZEFileListCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    return CZEObjListCtrl::WindowProc(message, wParam, lParam);
}
