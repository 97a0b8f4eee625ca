/*
 * Paints the media items and turns mouse input into selection changes, notices and drags. Items
 * keep no geometry: DrawRow and DrawCell shift the list's shared m_rcThumb and m_rcCaption by the
 * item's origin and pass the boxes to the picture, badge, name and information steps. On a left
 * press the base class goes first, then PrepareDrag packs the selection into m_pDataSource; a move
 * with the button held starts the drag from it and a release drops it.
 */
#include "ZEFileListCtrl.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QPainter>

#include "VXInterface.h"
#include "VXTextFunc.h"
#include "ZEBitmap.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEDataSource.h"
#include "ZEImageHelpers.h"
#include "ZEMediaData.h"
#include "ZEMediaDataArray.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ZEUIText.h"
#include "ui/Input.h"

namespace {

ui::RECT Offset(const ui::RECT& r, ui::POINT o)
{
    return ui::RECT{r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y};
}

using zeui::FontSizeBase;

void RoundRect(gdi::Dc* dc, const ui::RECT& r, gdi::COLORREF fill, gdi::COLORREF line, int radius)
{
    QPainter painter;
    if (!dc->BeginPainter(painter))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(gdi::QColorFromColorRef(line), ZE_ScaleInt(1)));
    painter.setBrush(gdi::QColorFromColorRef(fill));
    // The half-pixel inset keeps a one-pixel line inside r: for 0..10 the path runs from 0.5 to
    // 9.5 and the pen covers 0 to 10.
    painter.drawRoundedRect(QRectF(r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1), radius, radius);
}

using zeui::Text;

// DT_NOPREFIX keeps an ampersand in a media name literal, and DT_VCENTER works only together with
// DT_SINGLELINE.
constexpr uint32_t kLineFormat = gdi::DT_LEFT | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_END_ELLIPSIS |
                                 gdi::DT_NOPREFIX;

} // namespace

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

std::u16string ZE_FormatMediaInfo(int hours, int minutes, int seconds, int width, int height)
{
    // The longest text fits: three ints of up to 11 characters with two colons make 35, " / " and
    // two positive sizes around an x add 24, and the closing zero makes 60.
    char text[64];
    int n = std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds);
    if (width > 0 && height > 0)
        n += std::snprintf(text + n, sizeof text - size_t(n), " / %dx%d", width, height);
    return std::u16string(text, text + n);
}

// ---- items ----

CZEFileListItem::CZEFileListItem(CZEFileListCtrl* list, CZEMediaData* media)
    : CZEObjItem(list, media), m_pOwner(list), m_pMedia(media)
{
}

void CZEFileListItem::DrawBackground(gdi::Dc* dc, const ui::RECT& item)
{
    if (!IsHighlighted()) {
        dc->FillSolidRect(item, 0x222222);
        return;
    }
    const gdi::COLORREF fill = (m_nFlags & ZE_OBJ_ITEM_SELECTED) ? 0x353535 : 0x2D2D2D;
    // The plain background goes down first because the rounded fill leaves the corners and the
    // last pixel column and row uncovered.
    dc->FillSolidRect(item, 0x222222);
    RoundRect(dc, ui::RECT{item.left, item.top, item.right - 1, item.bottom - 1}, fill, fill, ZE_ScaleInt(7));
}

// Kind 10 takes the default audio picture in every case, kind 4 only when its own thumbnail is
// empty. Other kinds without a thumbnail draw no picture; the grid then gets a plain dark box.
bool CZEFileListItem::DrawPicture(gdi::Dc* dc, const ui::RECT& box, bool grid)
{
    const int kind = m_pMedia ? m_pMedia->GetKind() : 0;
    const CZEUIResources* resources = CZEUIResources::Get();
    const auto defaultAudio = [&]() -> const CZEBitmap* {
        if (!resources)
            return nullptr;
        return m_pOwner->m_nViewMode == 1 ? &resources->GetDefaultThumbnail() : &resources->GetSmallDefaultThumbnail();
    };
    QImage picture;
    if (kind == 10)
        picture = ZE_BitmapPicture(defaultAudio());
    else if (m_pMedia)
        picture = ZE_BitmapPicture(m_pMedia->GetThumbImage());
    // Asked on each paint while the thumbnail is missing, also for kind 4, whose default picture
    // stands in meanwhile; an override must cope with repeated calls for the same media.
    if (m_pMedia && kind != 10 && !m_pMedia->GetThumbImage())
        m_pOwner->OnPictureMissing(m_pMedia);
    if (picture.isNull() && kind == 4)
        picture = ZE_BitmapPicture(defaultAudio());
    if (picture.isNull()) {
        if (grid)
            dc->FillSolidRect(box, 0x1C1C1C);
        return false;
    }
    // Fitted keeping the aspect ratio: a truncated height gains a pixel.
    const double rw = double(box.Width()) / picture.width(), rh = double(box.Height()) / picture.height();
    // The smaller ratio decides. In a 100x100 box a 200x100 picture has rw 0.5 and rh 1, so it
    // becomes 100x51 at y 24; a 100x200 picture becomes 50x100 at x 25.
    int w = box.Width(), h = box.Height();
    if (rh > rw)
        h = int(picture.height() * rw) + 1;
    else
        w = int(picture.width() * rh);
    w = std::min(w, box.Width());
    h = std::min(h, box.Height());
    const int x = box.left + (box.Width() - w) / 2, y = box.top + (box.Height() - h) / 2;
    // A grid cell needs the black bars only where the picture leaves part of the box free; a row
    // fills the box every time.
    if (!grid || w < box.Width() || h < box.Height())
        dc->FillSolidRect(box, 0x000000);
    dc->DrawImage(ui::RECT{x, y, x + w, y + h}, picture);
    return true;
}

void CZEFileListItem::DrawInfoLine(gdi::Dc* dc, const ui::RECT& box)
{
    std::u16string first, second;
    GetInfoText(first, second);
    // No text means no engine object to ask, so the line stays blank.
    if (first.empty())
        return;
    const gdi::HGDIOBJ old = m_pOwner->m_hCaptionFont ? dc->SelectObject(m_pOwner->m_hCaptionFont) : nullptr;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(0x888888);
    ui::RECT r = box;
    dc->DrawText(first, &r, kLineFormat | (m_pOwner->m_nViewMode == 0 ? 0u : uint32_t(gdi::DT_CENTER)));
    if (old)
        dc->SelectObject(old);
}

void CZEFileListItem::DrawRow(gdi::Dc* dc, ui::POINT origin)
{
    const ui::RECT item{origin.x, origin.y, origin.x + m_pOwner->m_itemSize.cx, origin.y + m_pOwner->m_itemSize.cy};
    DrawBackground(dc, item);
    const ui::RECT box = Offset(m_pOwner->m_rcThumb, origin);
    // Without a picture a row ends at its background, while DrawCell goes on to the badge and the
    // texts.
    if (!DrawPicture(dc, box, false))
        return;
    DrawTypeIcon(dc, ui::POINT{box.left, box.top});
    const ui::POINT name{origin.x + 2, origin.y};
    DrawName(dc, name, IsHighlighted());
    const ui::RECT caption = Offset(m_pOwner->m_rcCaption, name);
    // The information line is a second caption box directly below the name: a caption from 10 to
    // 30 puts it at 30 to 50.
    DrawInfoLine(dc, ui::RECT{caption.left, caption.bottom, caption.right, caption.bottom + caption.Height()});
}

void CZEFileListItem::DrawCell(gdi::Dc* dc, ui::POINT origin)
{
    const ui::RECT item{origin.x, origin.y, origin.x + m_pOwner->m_itemSize.cx, origin.y + m_pOwner->m_itemSize.cy};
    DrawBackground(dc, item);
    const ui::RECT box = Offset(m_pOwner->m_rcThumb, origin);
    DrawPicture(dc, box, true);
    DrawTypeIcon(dc, ui::POINT{box.left, box.top});
    const ui::RECT caption = Offset(m_pOwner->m_rcCaption, origin);
    // Must match the split in DrawName. A caption 41 high gives the name the upper 20 pixels and
    // the information line the lower 21.
    const int half = caption.Height() / 2;
    DrawInfoLine(dc, ui::RECT{caption.left, caption.top + half, caption.right, caption.bottom});
    DrawName(dc, ui::POINT{origin.x + 2, origin.y}, IsHighlighted());
}

void CZEFileListItem::DrawName(gdi::Dc* dc, ui::POINT origin, bool highlighted)
{
    if (!m_pMedia || !m_pMedia->GetName() || m_pOwner->m_rcCaption.IsEmpty())
        return;
    std::u16string name = m_pMedia->GetName();
    if (name.empty())
        return;
    // The text is drawn as a single line, so line breaks become spaces; this changes the local
    // copy, not the media's name.
    for (char16_t& c : name)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    ui::RECT box = Offset(m_pOwner->m_rcCaption, origin);
    // Both callers shift the origin right by 2, so this brings the right edge back to the
    // caption's own.
    box.right -= 2;
    if (m_pOwner->m_nViewMode != 0)
        box.bottom = box.top + box.Height() / 2; // the information line takes the lower half
    const gdi::HGDIOBJ old = m_pOwner->m_hCaptionFont ? dc->SelectObject(m_pOwner->m_hCaptionFont) : nullptr;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(highlighted ? 0xFFFFFF : 0xAAAAAA);
    dc->DrawText(name, &box, kLineFormat | (m_pOwner->m_nViewMode == 0 ? 0u : uint32_t(gdi::DT_CENTER)));
    // A null old means no caption font was selected, so there is nothing to restore.
    if (old)
        dc->SelectObject(old);
}

void CZEFileListItem::DrawTypeIcon(gdi::Dc* dc, ui::POINT origin)
{
    const int id = m_pMedia ? ZE_GetMediaBadgeId(m_pMedia->GetKind()) : 0;
    if (!id)
        return;
    if (ZEImagePtr badge = ZE_LoadScaledPngResource(id); badge && !badge->isNull()) {
        const int x = origin.x + 3, y = origin.y + 3;
        // The badge was loaded already scaled, so it is drawn at its own size.
        dc->DrawImage(ui::RECT{x, y, x + badge->width(), y + badge->height()}, *badge);
    }
}

// Sound items use the base class's texts and may fill both strings; for the rest second stays
// empty. The engine is reached through the list's clip manager and its plant, and a null at either
// step leaves both texts empty.
void CZEFileListItem::GetInfoText(std::u16string& first, std::u16string& second)
{
    first.clear();
    second.clear();
    if (!m_pMedia)
        return;
    const int kind = m_pMedia->GetKind();
    if (kind == ZE_OBJ_KIND_SOUND) {
        CZEObjItem::GetCaptionTexts(first, second);
        return;
    }
    CVXIFObject* object = m_pMedia->GetProducer(nullptr);
    CZEClipMgr* clipMgr = m_pOwner->GetClipMgr();
    CZEClipPlant* plant = clipMgr ? clipMgr->GetPlant() : nullptr;
    CVXInterface* engine = plant ? plant->m_pInterface : nullptr;
    if (!object || !engine)
        return;
    SVX_MTIME time;
    engine->GetDurationTime(object, &time);
    // Kinds that set no size, and a video whose media information is unavailable, keep zeros here,
    // which makes ZE_FormatMediaInfo leave the size out.
    int width = 0, height = 0;
    if (kind == 2 || kind == 11) {
        engine->GetClipResolution(object, &width, &height);
    } else if (kind == 3) {
        SZE_MEDIA_INFO info;
        if (plant->GetMediaInfo(object, info) && info.video) {
            width = info.video->width;
            height = info.video->height;
        }
    }
    first = ZE_FormatMediaInfo(time.hours, time.minutes, time.seconds, width, height);
}

// ---- list ----

CZEFileListCtrl::CZEFileListCtrl() : CZEObjListCtrl(0, true) {}

// Defined here because the header only declares CZEDataSource, and the unique_ptr needs the
// complete type to delete it.
CZEFileListCtrl::~CZEFileListCtrl() { m_pDataSource.reset(); }

int CZEFileListCtrl::AddMedia(CZEMediaData* media, int index, bool redraw)
{
    if (!media)
        return -1;
    const int at = InsertItem(new CZEFileListItem(this, media), index);
    // A first visible index of -1 stands for a list that shows nothing yet, so the new item makes
    // it start at 0.
    if (m_nFirstVisible == -1)
        m_nFirstVisible = 0;
    // A caller adding many media can pass redraw only with the last one, so that this layout and
    // paint run once.
    if (redraw) {
        UpdateContentHeight();
        UpdateFirstVisible();
        RedrawNow();
    }
    return at;
}

CZEMediaData* CZEFileListCtrl::RemoveMedia(int index, bool redraw)
{
    // Read before the removal, since the item that holds the pointer is freed by it; the media
    // itself lives on and goes back to the caller.
    CZEMediaData* media = GetMediaAt(index);
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    // The base's removal deselects, frees and relays the list out; it
    // repaints in every case, so redraw asks for nothing more.
    (void)redraw;
    RemoveItemAt(index);
    return media;
}

CZEMediaData* CZEFileListCtrl::GetMediaAt(int index) const
{
    // The cast gives null for a null item as well as for one of another class, so callers need
    // only test the media.
    const auto* item = dynamic_cast<const CZEFileListItem*>(GetItem(index));
    return item ? item->GetMedia() : nullptr;
}

int CZEFileListCtrl::FindMediaIndex(CZEMediaData* media) const
{
    // The filter decides before the search: under filter 2 a kind 4 media gives -1 even if it has
    // an item.
    if (!media || !IsFilterMatch(m_nMediaFilter, media->GetKind()))
        return -1;
    return IndexOfData(media);
}

void CZEFileListCtrl::RedrawItem(int index)
{
    if (index == -1 || !m_hWnd)
        return;
    const ui::RECT r = GetItemRect(index);
    InvalidateRect(&r, ui::TRUE);
    UpdateWindow();
}

void CZEFileListCtrl::NotifyFocusMedia()
{
    if (m_nFlags & ZE_FILE_LIST_QUIET_FOCUS)
        return;
    // With no current item the notice still goes out and carries null, which tells the parent that
    // the focus is gone. The static_cast relies on this list holding CZEFileListItem objects
    // alone, as AddMedia inserts them.
    CZEMediaData* media = m_current.item ? static_cast<CZEFileListItem*>(m_current.item)->GetMedia() : nullptr;
    ZE_PostNotifyToParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_FOCUS_MEDIA, 0, media);
}

bool CZEFileListCtrl::IsFilterMatch(const CZEObjItem* item) const
{
    const auto* file = dynamic_cast<const CZEFileListItem*>(item);
    return file && file->GetMedia() && IsFilterMatch(m_nMediaFilter, file->GetMedia()->GetKind());
}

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

bool CZEFileListCtrl::IsImportInvitation() const
{
    return GetItemCount() == 0 && m_nNoticeStyle == ZE_FILE_LIST_IMPORT_NOTICE;
}

void CZEFileListCtrl::RedrawNow()
{
    if (m_hWnd)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

void CZEFileListCtrl::DrawCustomNotice(gdi::Dc* dc, const ui::RECT& rect)
{
    if (m_nNoticeStyle != ZE_FILE_LIST_IMPORT_NOTICE) {
        CZEObjListCtrl::DrawCustomNotice(dc, rect);
        return;
    }
    dc->FillSolidRect(rect, m_clrBack);
    // With this flag bit set the notice stops at the plain background.
    if (m_nFlags & 0x1)
        return;
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    const ui::RECT frame{rect.left + S(7), rect.top, rect.right - S(24), rect.bottom - S(24)};
    RoundRect(dc, frame, m_clrBack, 0x2D2D2D, S(8));
    // Centres a block 192 high above the bottom margin. The steps below add up to that at 100 %
    // when a text line is 15 high: 67 + 20 + 5 + 15 + 15 + 30 + 40.
    const int blockTop = rect.top + (rect.Height() - S(24) - S(192)) / 2;
    const ZEImagePtr picture = ZE_LoadPngResource(m_nNoticeImage);
    if (!picture || picture->isNull())
        return;
    const int pw = S(156), ph = S(67);
    const int px = frame.left + (frame.Width() - pw) / 2;
    dc->DrawImage(ui::RECT{px, blockTop, px + pw, blockTop + ph}, *picture);

    const uint32_t format = gdi::DT_CENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS;
    const gdi::HFONT font = ZE_GetUIFont(FontSizeBase() + 8, 0);
    gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    const int h = ZE_GetFontLineHeight(font);
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(0xAAAAAA);
    ui::RECT line{frame.left, blockTop + ph + S(20), frame.right, blockTop + ph + S(20) + S(5) + h};
    dc->DrawText(m_strNoticeTitle, &line, format);
    line = ui::RECT{frame.left, line.bottom, frame.right, line.bottom + h};
    dc->DrawText(m_strNoticeText, &line, format);
    // The first font must be put back before the bold one is selected, because old is reused and
    // would otherwise lose the dc's original font.
    if (old)
        dc->SelectObject(old);

    const int bw = S(170), bh = S(40);
    const ui::RECT button{frame.left + (frame.Width() - bw) / 2, line.bottom + S(30),
                          frame.left + (frame.Width() - bw) / 2 + bw, line.bottom + S(30) + bh};
    RoundRect(dc, button, 0x5636F2, 0x5636F2, S(8));
    const gdi::HFONT bold = ZE_GetUIFont(FontSizeBase() + 9, ZE_FONT_BOLD);
    old = bold ? dc->SelectObject(bold) : nullptr;
    dc->SetTextColor(0xFFFFFF);
    ui::RECT label = button;
    dc->DrawText(Text(ZE_FILE_LIST_IMPORT_TEXT), &label,
                 gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX);
    if (old)
        dc->SelectObject(old);
}

// Each media is stored with its list index. With nothing selected no source is made, and the later
// mouse move then finds nothing to drag.
void CZEFileListCtrl::PrepareDrag()
{
    std::vector<int> selected;
    GetSelectedIndices(selected);
    CZEMediaDataArray media;
    for (int index : selected)
        if (CZEMediaData* data = GetMediaAt(index))
            media.Add(data, index);
    if (media.GetCount() == 0)
        return;
    m_pDataSource = std::make_unique<CZEDataSource>(4);
    m_pDataSource->CacheMediaClip(media);
}

void CZEFileListCtrl::OnLButtonDown(ui::POINT point)
{
    (void)point;
    // Drops a source left from an earlier press, so an invitation click or an empty selection
    // cannot leave an old drag pending.
    m_pDataSource.reset();
    if (IsImportInvitation()) {
        ZE_PostNotifyToParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_IMPORT_MEDIA, 0, nullptr);
        return;
    }
    PrepareDrag();
}

void CZEFileListCtrl::OnMouseMove(ui::WPARAM keys, ui::POINT point)
{
    int cursor = ui::IDC_ARROW;
    if (IsImportInvitation()) {
        ui::RECT client;
        GetClientRect(&client);
        // The same insets as the frame in DrawCustomNotice, so change both together. At 100 % a
        // 400x300 client shows the hand from 7 to 376 across and 0 to 276 down. The whole frame
        // counts, not just the button, since a press anywhere requests the import.
        const ui::RECT hand{ZE_ScaleInt(7), 0, client.right - ZE_ScaleInt(24), client.bottom - ZE_ScaleInt(24)};
        if (hand.Contains(point))
            cursor = ui::IDC_HAND;
    }
    ui::SetWindowCursor(m_hWnd, cursor, nullptr, ui::POINT{0, 0});
}

void CZEFileListCtrl::OnRButtonDown(ui::POINT point)
{
    CZEObjSelect hit;
    HitTest(point, &hit);
    // A right click inside a multiple selection keeps it; on an unselected item it selects that
    // one first, so the parent's reaction meets the new selection. On empty space the selection
    // stays, but the notice is still posted.
    if (hit.item && !(hit.item->m_nFlags & ZE_OBJ_ITEM_SELECTED))
        SetSelection(&hit, 0x24, true);
    ui::POINT screen = point;
    ClientToScreen(&screen);
    const int32_t value[2] = {screen.x, screen.y};
    ZE_PostNotifyToParent(this, ZE_NOTIFY_RIGHT_CLICKED, 0, 2, value);
}

ui::LRESULT CZEFileListCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    const ui::POINT point{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
    switch (message) {
    case ui::WM_LBUTTONDOWN: {
        // A press on the empty list focuses nothing: only the import request
        // goes to the parent.
        const bool quiet = IsImportInvitation() && !(m_nFlags & ZE_FILE_LIST_QUIET_FOCUS);
        if (quiet)
            m_nFlags |= ZE_FILE_LIST_QUIET_FOCUS;
        const ui::LRESULT result = CZEObjListCtrl::WindowProc(message, wParam, lParam);
        if (quiet)
            m_nFlags &= ~ZE_FILE_LIST_QUIET_FOCUS;
        // Runs after the base class so that PrepareDrag collects the selection as this press left
        // it.
        OnLButtonDown(point);
        return result;
    }
    case ui::WM_MOUSEMOVE: {
        OnMouseMove(wParam, point);
        const ui::LRESULT result = CZEObjListCtrl::WindowProc(message, wParam, lParam);
        if (m_pDataSource && m_current.item) {
            if (wParam & ui::MK_LBUTTON) {
                // The drag runs modally; the source is done with once it ends.
                std::unique_ptr<CZEDataSource> source = std::move(m_pDataSource);
                // The source was moved to a local first: messages handled during the drag find
                // m_pDataSource empty and can neither start a second drag nor free the running
                // one.
                source->StartDrag(m_hWnd);
            } else {
                // No button held means the release never reached this window, so the pending drag
                // is void.
                m_pDataSource.reset();
            }
        }
        return result;
    }
    case ui::WM_LBUTTONUP:
        m_pDataSource.reset();
        break;
    case ui::WM_RBUTTONDOWN:
        OnRButtonDown(point);
        break;
    default:
        break;
    }
    return CZEObjListCtrl::WindowProc(message, wParam, lParam);
}
