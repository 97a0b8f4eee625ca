/*
 * Paints one object of a list and finds which of its parts a point hits. Draw leads to DrawRow or
 * DrawTile, which lay down the frame, the thumbnail, the texts and the badges at rectangles the
 * list keeps relative to an item's top left; an item has no geometry of its own. For an animation,
 * SetAnimated loads the picture, and DrawAnimationFrame paints the frame numbered by the list's
 * m_nAnimFrame and sets the list's timer for the next one. That counter is shared by the items, so
 * it fits only one playing item at a time.
 */
#include "ZEObjItem.h"

#include <QPainter>

#include "ZEBitmap.h"
#include "ZEImageHelpers.h"
#include "ZEItemData.h"
#include "ZEObjListCtrl.h"
#include "ZEPNGLoader.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIResources.h"
#include "ZEUIText.h"
#include "ui/Window.h"

namespace {

ui::RECT Offset(const ui::RECT& r, ui::POINT o) { return ui::RECT{r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y}; }

// Durations of the 56 built-in sounds (music, then short effects).
constexpr const char16_t* kSoundDurations[56] = {
    u"04:35", u"02:15", u"01:35", u"02:27", u"03:25", u"01:43", u"01:57", u"01:39", u"03:29", u"03:44", u"00:57",
    u"02:13", u"02:17", u"01:58", u"02:15", u"01:54", u"00:07", u"00:09", u"00:07", u"00:06", u"00:04", u"00:06",
    u"00:06", u"00:07", u"00:09", u"00:09", u"00:10", u"00:04", u"00:07", u"00:06", u"00:10", u"00:10", u"00:11",
    u"00:06", u"00:03", u"00:01", u"00:01", u"00:03", u"00:01", u"00:07", u"00:08", u"00:03", u"00:10", u"00:02",
    u"00:02", u"00:02", u"00:02", u"00:02", u"00:02", u"00:04", u"00:01", u"00:01", u"00:10", u"00:01", u"00:01",
    u"00:01"};

constexpr uint32_t kCaptionFormat = gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_END_ELLIPSIS |
                                    gdi::DT_NOPREFIX;

void DrawPng(gdi::Dc* dc, const ui::RECT& where, int id)
{
    // View modes 3 to 5 give the badges a size of 0 by 0, and this test is what keeps them from
    // being drawn there.
    if (where.IsEmpty())
        return;
    if (ZEImagePtr picture = ZE_LoadScaledPngResource(id); picture && !picture->isNull())
        dc->DrawImage(where, *picture);
}

using zeui::Text;

} // namespace

bool ZE_GetBuiltinSoundInfo(int index, std::u16string& duration, int& titleId)
{
    titleId = 0;
    if (index < 0 || index >= 56)
        return false;
    duration = kSoundDurations[index];
    // Index 5 gives title id 7807; index 40 still returns true, with "00:08" and id 0. Callers
    // therefore test the id before loading a text.
    if (index <= 33)
        titleId = 7802 + index;
    return true;
}

ui::RECT CZEObjSelect::GetItemRect(const CZEObjListCtrl* list) const
{
    return list ? list->GetItemRect(index) : ui::RECT{};
}

void CZEObjSelect::InvalidateItem(CZEObjListCtrl* list) const
{
    if (!item || !list || !list->GetSafeHwnd())
        return;
    // The rectangle is worked out from index alone; item only tells whether there is something to
    // redraw. The holder of the record must keep index in step when items are inserted or removed.
    const ui::RECT r = GetItemRect(list);
    list->InvalidateRect(&r, ui::TRUE);
}

CZEObjItem::CZEObjItem(CZEObjListCtrl* list, CZEItemData* data) : m_pList(list), m_pData(data) {}

CZEObjItem::~CZEObjItem() = default;

void CZEObjItem::GetCaptionTexts(std::u16string& first, std::u16string& second)
{
    // Both strings are left as they came for other kinds, so callers pass them in empty and treat
    // empty as "no text".
    if (!m_pData || m_pData->GetKind() != ZE_OBJ_KIND_SOUND)
        return;
    int titleId = 0;
    if (!ZE_GetBuiltinSoundInfo(m_pData->GetUnitIndex(), first, titleId))
        return;
    if (titleId)
        second = Text(titleId);
}

void CZEObjItem::SetAnimated(bool on)
{
    // The old loader goes and the shared frame counter returns to 0 on every call, whether the
    // animation is being switched on or off. A new hover thus starts at the first frame.
    m_pLoader.reset();
    if (m_pList)
        m_pList->m_nAnimFrame = 0;
    if (!on || !m_pList || !m_pData)
        return;
    const std::u16string path = m_pList->GetAnimatedImagePath(m_pData);
    if (path.empty())
        return;
    // Kept in a local until the file has loaded with at least one frame, so a non-null m_pLoader
    // means there is something to play.
    auto loader = std::make_unique<CZEPNGLoader>();
    if (loader->LoadFile(path.c_str()) && loader->GetFrameCount() > 0)
        m_pLoader = std::move(loader); // a broken picture leaves the still thumbnail
}

bool CZEObjItem::DrawAnimationFrame(gdi::Dc* dc, const ui::RECT& rect)
{
    if (!m_pLoader || !m_pList)
        return false;
    const int count = m_pLoader->GetFrameCount();
    // The timer handler only counts up and does not know the frame count, so the wrap is done
    // here. With 10 frames, a counter of 10 becomes 0, or 1 when the default image is hidden.
    if (m_pList->m_nAnimFrame >= count || m_pList->m_nAnimFrame < 0)
        m_pList->m_nAnimFrame = m_pLoader->IsDefaultImageHidden() && count > 1 ? 1 : 0;
    m_pLoader->SetFrame(m_pList->m_nAnimFrame);
    int width = 0, height = 0, size = 0;
    m_pLoader->GetFrameSize(width, height);
    const uint8_t* bits = m_pLoader->GetFrameBits(&size);
    // The buffer must hold four bytes for each pixel: a frame of 96 by 54 needs 20736. A shorter
    // one is refused, as QImage would read past its end.
    if (!bits || width <= 0 || height <= 0 || size < width * height * 4)
        return false;
    // QImage only borrows the loader's bytes here; the conversion in the next step makes separate
    // pixels, so nothing refers to the loader's buffer after drawing.
    const QImage frame(bits, width, height, width * 4, QImage::Format_RGBA8888);
    dc->DrawImage(rect, frame.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // The timer is set anew by each drawn frame and killed when it fires, so the animation runs on
    // only as long as the item is painted. A duration of 0 becomes 1.
    if (m_pList->GetSafeHwnd())
        m_pList->SetTimer(ZE_OBJ_ANIMATION_TIMER, std::max<uint32_t>(1, m_pLoader->GetFrameDuration()), nullptr);
    return true;
}

void CZEObjItem::DrawThumbnail(gdi::Dc* dc, const ui::RECT& rect, bool animated)
{
    // False from DrawAnimationFrame means nothing was painted, so the still picture follows. If
    // that is missing too, the flat fill at the end takes its place.
    if (animated && DrawAnimationFrame(dc, rect))
        return;
    const CZEBitmap* picture = nullptr;
    if (m_pData && m_pData->GetKind() == ZE_OBJ_KIND_SOUND) {
        if (const CZEUIResources* resources = CZEUIResources::Get())
            picture = m_pList && m_pList->m_nViewMode == 1 ? &resources->GetDefaultThumbnail()
                                                           : &resources->GetSmallDefaultThumbnail();
    } else if (m_pData) {
        picture = m_pData->GetThumbImage();
    }
    if (const QImage image = ZE_BitmapPicture(picture); !image.isNull())
        dc->DrawImage(rect, image);
    else
        dc->FillSolidRect(rect, 0x1C1C1C);
}

void CZEObjItem::DrawFrame(gdi::Dc* dc, const ui::RECT& tile, bool outlined)
{
    const bool selected = m_nFlags & ZE_OBJ_ITEM_SELECTED, hovered = m_nFlags & ZE_OBJ_ITEM_HOVERED;
    if (outlined) {
        // Modes 3 to 5: a line frame around the tile.
        QPainter painter;
        // A tile neither selected nor hovered gets no paint at all here; it shows the background
        // the list filled before drawing its items.
        if ((selected || hovered) && dc->BeginPainter(painter)) {
            if (selected) {
                const int w = ZE_ScaleInt(2);
                painter.setPen(QPen(gdi::QColorFromColorRef(0x5636F2), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                // The pen straddles the path, so the path is moved in by half its width. With w =
                // 2 and a tile from 0 to 102, it runs from 1 to 101 and the stroke covers exactly
                // 0 to 102.
                painter.drawRect(QRectF(tile.left + w / 2.0, tile.top + w / 2.0, tile.Width() - w, tile.Height() - w));
            } else {
                const int w = ZE_ScaleInt(1);
                painter.setPen(QPen(gdi::QColorFromColorRef(0xAAAAAA), w));
                // One pixel further in than the selected frame: with w = 1 and the same tile, the
                // stroke covers 1 to 101.
                painter.drawRect(QRectF(tile.left + 1 + w / 2.0, tile.top + 1 + w / 2.0, tile.Width() - 2 - w,
                                        tile.Height() - 2 - w));
            }
        }
        return;
    }
    if (selected || hovered) {
        QPainter painter;
        if (dc->BeginPainter(painter)) {
            painter.setRenderHint(QPainter::Antialiasing);
            const QColor fill = gdi::QColorFromColorRef(selected ? 0x353535 : 0x2D2D2D);
            painter.setPen(QPen(fill, ZE_ScaleInt(1)));
            painter.setBrush(fill);
            const double radius = ZE_ScaleInt(7);
            painter.drawRoundedRect(QRectF(tile.left + 0.5, tile.top + 0.5, tile.Width() - 2, tile.Height() - 2), radius,
                                    radius);
        }
    } else {
        dc->FillSolidRect(tile, 0x222222);
    }
}

void CZEObjItem::DrawBadges(gdi::Dc* dc, ui::POINT origin)
{
    if (!m_pList)
        return;
    const bool highlighted = IsHighlighted();
    // Compared by item, so the pressed pictures appear only on the tile where the button went
    // down, and only for the part that was hit.
    const bool pressedTile = m_pList->m_nPressedIndex >= 0 && m_pList->GetItem(m_pList->m_nPressedIndex) == this;
    const auto pressed = [&](int part) { return pressedTile && m_pList->m_nPressedPart == part; };
    const uint8_t dataFlags = m_pData ? m_pData->m_nFlags : 0;
    if (m_pList->m_nBadges & ZE_OBJ_BADGE1) {
        // Bit 1 of the object's flags keeps badge 1 on show at all times; without it the badge, in
        // its other picture, appears only while the tile is selected or hovered.
        if (dataFlags & 1)
            DrawPng(dc, Offset(m_pList->m_rcBadge1, origin), pressed(ZE_OBJ_HIT_BADGE1) ? 3309 : 3310);
        else if (highlighted)
            DrawPng(dc, Offset(m_pList->m_rcBadge1, origin), pressed(ZE_OBJ_HIT_BADGE1) ? 3441 : 3442);
    }
    if ((m_pList->m_nBadges & ZE_OBJ_BADGE2) && highlighted) {
        const bool down = pressed(ZE_OBJ_HIT_BADGE2);
        const int id = m_pList->m_nBadge2Variant == 1 ? (down ? 3444 : 3445) : (down ? 3435 : 3436);
        DrawPng(dc, Offset(m_pList->m_rcBadge2, origin), id);
    }
    if (m_pList->m_nKind == 8 && highlighted && !(m_pList->m_nFlags & ZE_OBJ_BADGE3_HIDDEN) && m_pData &&
        m_pList->QueryObjectState(m_pData) == 0)
        DrawPng(dc, Offset(m_pList->m_rcBadge3, origin), pressed(ZE_OBJ_HIT_BADGE3) ? 3438 : 3439);
}

void CZEObjItem::DrawName(gdi::Dc* dc, ui::POINT origin, bool highlighted)
{
    if (!m_pList || m_pList->m_rcCaption.IsEmpty())
        return;
    std::u16string first, second;
    GetCaptionTexts(first, second);
    // A built-in sound's title goes before the object's own name here; DrawRow does it the other
    // way round and uses the title only when the name is empty.
    std::u16string name = second;
    if (name.empty() && m_pData && m_pData->GetName())
        name = m_pData->GetName();
    const gdi::HGDIOBJ old = m_pList->m_hCaptionFont ? dc->SelectObject(m_pList->m_hCaptionFont) : nullptr;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(highlighted ? 0xFFFFFF : 0xAAAAAA);
    ui::RECT caption = Offset(m_pList->m_rcCaption, origin);
    const size_t brk = name.find_first_of(u"\r\n");
    if (brk == std::u16string::npos) {
        dc->DrawText(name, &caption, kCaptionFormat);
    } else {
        // Two lines, each centred in its half, 3 lower.
        size_t next = brk + 1;
        // A CR LF pair counts as one break: "AB\r\nCD" has brk = 2 and next = 4, giving "AB" and
        // "CD". Without this the second line would start with the LF.
        if (name[brk] == u'\r' && next < name.size() && name[next] == u'\n')
            ++next;
        const int shift = ZE_ScaleInt(3), mid = caption.top + caption.Height() / 2;
        ui::RECT top{caption.left, caption.top + shift, caption.right, mid + shift};
        ui::RECT bottom{caption.left, mid + shift, caption.right, caption.bottom + shift};
        dc->DrawText(name.substr(0, brk), &top, kCaptionFormat);
        dc->DrawText(name.substr(next), &bottom, kCaptionFormat);
    }
    if (old)
        dc->SelectObject(old);
}

void CZEObjItem::DrawTile(gdi::Dc* dc, ui::POINT origin)
{
    if (!m_pList)
        return;
    const ui::RECT tile{origin.x, origin.y, origin.x + m_pList->m_itemSize.cx, origin.y + m_pList->m_itemSize.cy};
    const int mode = m_pList->m_nViewMode;
    DrawFrame(dc, tile, mode >= 3 && mode <= 5);
    const ui::RECT thumb = Offset(m_pList->m_rcThumb, origin);
    dc->FillSolidRect(thumb, 0x1C1C1C);
    DrawThumbnail(dc, thumb, (m_nFlags & ZE_OBJ_ITEM_HOVERED) && m_pLoader);
    if (m_pData && (m_pData->m_nFlags & 2) && !IsHighlighted()) {
        const int w = ZE_ScaleInt(22), h = ZE_ScaleInt(12);
        DrawPng(dc, ui::RECT{thumb.left, thumb.bottom - h, thumb.left + w, thumb.bottom}, 2781);
    }
    // Drawn after the thumbnail because the badge rectangles lie inside it; the other way round
    // the picture would cover them.
    DrawBadges(dc, origin);
    DrawName(dc, origin, IsHighlighted());
}

void CZEObjItem::DrawRow(gdi::Dc* dc, ui::POINT origin)
{
    if (!m_pList)
        return;
    const ui::RECT row{origin.x, origin.y, origin.x + m_pList->m_itemSize.cx, origin.y + m_pList->m_itemSize.cy};
    DrawFrame(dc, row, false);
    const ui::RECT thumb = Offset(m_pList->m_rcThumb, origin);
    dc->FillSolidRect(thumb, 0x000000);
    // The condition does the painting: when DrawAnimationFrame returns true the thumbnail is
    // finished, and on false the still picture is tried next.
    if ((m_nFlags & ZE_OBJ_ITEM_HOVERED) && DrawAnimationFrame(dc, thumb)) {
        // The animation fills the thumbnail.
    } else if (const QImage picture = ZE_BitmapPicture(m_pData ? m_pData->GetThumbImage() : nullptr); !picture.isNull()) {
        // Fitted keeping the aspect ratio, centred.
        const double rw = double(thumb.Width()) / picture.width(), rh = double(thumb.Height()) / picture.height();
        const double scale = std::min(rw, rh);
        // A picture of 192 by 96 in a thumbnail of 96 by 54 has rw = 0.5 and rh = 0.5625, so it is
        // drawn 96 wide and 48 + 1 high. The extra row is added only when the width is the limit.
        const int w = int(picture.width() * scale), h = int(picture.height() * scale) + (rw < rh ? 1 : 0);
        const int x = thumb.left + (thumb.Width() - w) / 2, y = thumb.top + (thumb.Height() - h) / 2;
        dc->DrawImage(ui::RECT{x, y, x + w, y + h}, picture);
    } else {
        DrawThumbnail(dc, thumb, false);
    }
    const bool highlighted = IsHighlighted();
    std::u16string name = m_pData && m_pData->GetName() ? std::u16string(m_pData->GetName()) : std::u16string();
    // The row draws its name on a single line, so line breaks become blanks instead of splitting
    // the text as DrawName does.
    for (char16_t& c : name)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    std::u16string first, second;
    GetCaptionTexts(first, second);
    if (name.empty())
        name = second;
    ui::RECT caption = Offset(m_pList->m_rcCaption, origin);
    if (m_pData && (m_pData->m_nFlags & 2)) {
        const int side = ZE_ScaleInt(8);
        const int y = caption.top + (caption.Height() - side) / 2;
        DrawPng(dc, ui::RECT{caption.left, y, caption.left + side, y + side}, 2782);
        // Moves the start for the duration line below as well, since its rectangle is built from
        // caption.left, so both lines stay aligned beside the mark.
        caption.left += side + ZE_ScaleInt(7);
    }
    const gdi::HGDIOBJ old = m_pList->m_hCaptionFont ? dc->SelectObject(m_pList->m_hCaptionFont) : nullptr;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(highlighted ? 0xFFFFFF : 0xAAAAAA);
    const uint32_t format = gdi::DT_LEFT | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_END_ELLIPSIS | gdi::DT_NOPREFIX;
    dc->DrawText(name, &caption, format);
    if (!first.empty()) {
        ui::RECT below{caption.left, caption.bottom, caption.right, caption.bottom + caption.Height()};
        dc->DrawText(first, &below, format);
    }
    if (old)
        dc->SelectObject(old);
    DrawBadges(dc, origin);
}

void CZEObjItem::Draw(gdi::Dc* dc, ui::POINT origin, int viewMode)
{
    if (viewMode == 0)
        DrawRow(dc, origin);
    else
        DrawTile(dc, origin);
}

int CZEObjItem::HitTest(ui::POINT origin, ui::POINT point, CZEObjSelect* out)
{
    m_nHitPart = 0;
    if (!m_pList)
        return 0;
    // The list's rectangles are relative to the item's top left, so the point is brought into the
    // same system before any test.
    const ui::POINT local{point.x - origin.x, point.y - origin.y};
    const ui::RECT tile{0, 0, m_pList->m_itemSize.cx, m_pList->m_itemSize.cy};
    if (!tile.Contains(local))
        return 0;
    const uint8_t badges = m_pList->m_nBadges;
    bool badge3 = badges & ZE_OBJ_BADGE3;
    // Kind 8 ignores the badge bit and decides object by object, with the same query that
    // DrawBadges uses.
    if (m_pList->m_nKind == 8)
        badge3 = m_pData && m_pList->QueryObjectState(m_pData) == 0;
    // Badges are tested before the thumbnail they lie on; with the thumbnail first they could
    // never be hit. What remains of the item counts as body.
    if ((badges & ZE_OBJ_BADGE1) && m_pList->m_rcBadge1.Contains(local))
        m_nHitPart = ZE_OBJ_HIT_BADGE1;
    else if ((badges & ZE_OBJ_BADGE2) && m_pList->m_rcBadge2.Contains(local))
        m_nHitPart = ZE_OBJ_HIT_BADGE2;
    else if (badge3 && m_pList->m_rcBadge3.Contains(local))
        m_nHitPart = ZE_OBJ_HIT_BADGE3;
    else if (m_pList->m_rcThumb.Contains(local))
        m_nHitPart = ZE_OBJ_HIT_THUMB;
    else
        m_nHitPart = ZE_OBJ_HIT_BODY;
    // Only the item is filled in, since an item does not know its index; the list's HitTest adds
    // it.
    if (out)
        out->item = this;
    return m_nHitPart;
}
