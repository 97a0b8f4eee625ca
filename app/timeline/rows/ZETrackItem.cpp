/*
 * Keeps one clip or gap of a timeline row as cached state and paints it from that cache.
 * UpdateFromClip reads section, mute, title and speed from the engine, and its geometry step also
 * decides whether a new thumbnail is requested. The thumbnail maker works with the item's unit, so
 * a pending request has to be cancelled before the unit is deleted or handed over. Draw and
 * HitTest both take a running rectangle and move its left edge past the item, so a row has to walk
 * its items in order with the same rectangle. WriteXml saves the item from the cached section, the
 * unit's media and filters, and a state record passed in by the caller.
 */
#include "ZETrackItem.h"
#include "ZEProjElement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

#include <QFontMetrics>
#include <tinyxml2.h>

#include "VXTrackClipStates.h"
#include "ZEDraw.h"
#include "ZEEIFClipUnit.h"
#include "ZEBitmap.h"
#include "ZEClipMgr.h"
#include "ZEImageHelpers.h"
#include "ZEMediaData.h"
#include "ZEThumbMaker.h"
#include "ZEScale.h"
#include "ZETrackData.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ZEUIText.h"
#include "ZEXmlTextWriter.h"
#include "gdi/GdiObjects.h"

namespace {

using zeui::S;
using zeui::FontSizeBase;

// The icons by resource id, loaded once at the process's scale.
const gdi::Image* Icon(int id)
{
    // A load that yields null is cached too, so it is not retried and callers have to test the
    // pointer. Entries are not erased, which keeps a returned pointer usable for later paints. The
    // map has no lock, so calls must stay on one thread.
    static std::map<int, ZEImagePtr> cache;
    auto it = cache.find(id);
    if (it == cache.end())
        it = cache.emplace(id, ZE_LoadScaledPngResource(id)).first;
    return it->second.get();
}

// Icon ids by state: row off, state 4, selected, hovered, otherwise (a
// hovered item shows the selected picture).
struct IconIds {
    int off, marked, selected, hovered, plain;
};
constexpr IconIds kEffectBadge{1043, 1066, 1044, 1044, 1044};
constexpr IconIds kSpeed{3031, 3033, 2903, 2903, 2903};
constexpr IconIds kMutedIcons{3035, 3038, 3037, 3037, 3037};
constexpr IconIds kReverse{3859, 3862, 3861, 3861, 3861};
constexpr IconIds kPencil{3872, 3875, 3873, 3873, 3874};

// Maps the media kind stored by UpdateFromClip to its icon set; kinds 4 and 10 share one, as do 7
// and 12. Null for a kind without an icon makes DrawHeader leave the icon out and start the title
// further left.
const IconIds* KindIcon(int kind)
{
    static constexpr IconIds kPicture{3232, 2830, 2829, 2829, 2828};
    static constexpr IconIds kVideo{3235, 2826, 2825, 2825, 2824};
    static constexpr IconIds kAudio{3230, 2838, 2837, 2837, 2836};
    static constexpr IconIds kText{3234, 2834, 2833, 2833, 2832};
    static constexpr IconIds kBackground{3231, 2842, 2841, 2841, 2840};
    static constexpr IconIds kShape{3233, 2846, 2845, 2845, 2844};
    static constexpr IconIds kMulti{3530, 3533, 3531, 3531, 3532};
    static constexpr IconIds kSticker{611, 612, 610, 610, 609};
    switch (kind) {
    case 2: return &kPicture;
    case 3: return &kVideo;
    case 4:
    case 10: return &kAudio;
    case 7:
    case 12: return &kText;
    case 8: return &kBackground;
    case 9: return &kShape;
    case 11: return &kMulti;
    case 13: return &kSticker;
    default: return nullptr;
    }
}

using zeui::Ascii;

} // namespace

// The item takes ownership of unit: the destructor deletes it unless TakeUnit has given it away
// first. The row is only borrowed.
CZETrackItem::CZETrackItem(CZETrackData* unit, CZETrackListCtrl* row) : CZEListItem(0, unit), m_pUnit(unit), m_pRow(row)
{
}

CZETrackItem::~CZETrackItem()
{
    // Has to come before the delete: the queued job was given this unit, and cancelling reads the
    // owner id from it.
    CancelThumb();
    delete m_pUnit;
}

// Hands the unit to the caller, who must then delete it. The request is cancelled first because
// CancelThumb needs m_pUnit; clearing both pointers keeps the destructor from deleting the unit,
// and the item counts as blank from here on.
CZETrackData* CZETrackItem::TakeUnit()
{
    CancelThumb();
    CZETrackData* unit = m_pUnit;
    m_pUnit = nullptr;
    m_pUserData = nullptr;
    return unit;
}

// The speed is in hundredths: 150 gives "1.50x" and 100 gives "1.00x".
std::u16string CZETrackItem::SpeedText(int speed)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", speed / 100.0);
    return Ascii(text);
}

// A missing unit counts as blank, so code that has passed a !IsBlank() test may use m_pUnit
// without a null check of its own.
bool CZETrackItem::IsBlank() const { return !m_pUnit || m_pUnit->IsBlank(); }

// Takes the clip's section from the engine and turns it into a pixel width, which is returned and
// kept in m_nExtent for drawing and hit testing. Without a clip or an engine it returns 0 and
// leaves the earlier geometry as it was.
int CZETrackItem::UpdateGeometry(CVXIFObject* clip, int start, bool refreshNow)
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    if (!clip || !manager || !manager->HasEngine())
        return 0;
    // Read before m_nIn and m_nOut are overwritten, since the check below compares the old length
    // with the new one.
    const int oldLength = GetLength();
    // Both ends are inclusive, so a section from 10 to 34 is 25 frames long. The starting values
    // stand for an empty section of length 0.
    int in = 0, out = -1;
    manager->GetSection(clip, &in, &out);
    const int length = out - in + 1;
    m_nStart = start;
    // The width is the distance between two converted frame positions, not a length times a scale,
    // so the item ends on the pixel where a clip starting at start + length begins.
    const int width = m_pRow ? m_pRow->FrameToContentPixel(start + length, 1, 0) - m_pRow->FrameToContentPixel(start, 1, 0)
                             : 0;
    m_nExtent = width;
    // A picture is asked for once while none exists, and again whenever the
    // section, an audio item's length or the direction changes.
    const bool changed = (m_nIn != -1 && m_nIn != in) || (m_pRow && m_pRow->GetKind() == 1 && length != oldLength) ||
                         (m_nItemFlags & ZE_ITEM_REVERSED);
    // ZE_ITEM_THUMB_WANTED marks a request still under way, so updates that arrive before the
    // picture does not exist yet do not queue it again on this ground.
    const bool missing = m_pUnit && !IsBlank() && !m_pUnit->GetThumbImage() && !(m_nItemFlags & ZE_ITEM_THUMB_WANTED);
    m_nIn = in;
    m_nOut = out;
    (void)refreshNow; // the maker's worker makes every picture, whatever the caller's batch
    if (m_pUnit && !IsBlank() && (changed || missing))
        RequestThumb(clip);
    return width;
}

// Copies the engine's mute state into the item flags, where DrawBadges reads it. The wrapper lives
// only for this call; if none can be made, the flag keeps its earlier value.
void CZETrackItem::UpdateUnitFlag(CVXIFObject* clip)
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    const std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(manager ? manager->Engine() : nullptr, clip));
    if (!unit)
        return;
    if (unit->GetMute())
        m_nItemFlags |= ZE_ITEM_MUTED;
    else
        m_nItemFlags &= ~ZE_ITEM_MUTED;
}

// Refreshes everything the item caches from the engine and returns the pixel width from
// UpdateGeometry. A null clip changes nothing beyond that step.
int CZETrackItem::UpdateFromClip(CVXIFObject* clip, int start, bool refreshNow)
{
    const int width = UpdateGeometry(clip, start, refreshNow);
    if (!clip)
        return width;
    UpdateUnitFlag(clip);
    // Blank items and units without media stop here with geometry and mute updated; title, kind
    // and speed keep their earlier values.
    if (IsBlank() || !m_pUnit->m_pMedia)
        return width;
    CZEMediaData* media = m_pUnit->m_pMedia;
    m_nMediaKind = uint8_t(media->GetKind());
    const VXWChar* name = media->GetName();
    m_title = name ? std::u16string(name) : std::u16string();
    // The header draws the title on a single line, so line breaks become spaces.
    std::replace(m_title.begin(), m_title.end(), u'\n', u' ');
    CZEClipMgr* manager = ZE_GetClipMgr();
    // Only media of store kind 1 has a speed and a direction to ask for. For the rest, -1 means no
    // speed, and DrawBadges then shows no speed label.
    if (media->GetStoreKind() == 1 && manager && manager->HasEngine()) {
        m_nSpeed = manager->GetClipWarpSpeed(clip);
        m_nItemFlags = manager->GetClipWarpReverse(clip) ? (m_nItemFlags | ZE_ITEM_REVERSED)
                                                         : (m_nItemFlags & ~ZE_ITEM_REVERSED);
    } else {
        m_nSpeed = -1;
        m_nItemFlags &= ~ZE_ITEM_REVERSED;
    }
    return width;
}

// Writes one CRTrackClip element and returns 1. A blank item is written as well, with Type 0,
// ClipIndex -1, ClipLength and Speed -1, and Level and Mute 0, so the track's gaps are kept in the
// output.
int CZETrackItem::WriteXml(CZEXmlTextWriter& out, SVX_TRACK_CLIP_STATE* state)
{
    out.OpenElement("CRTrackClip");
    CZEMediaData* media = IsBlank() ? nullptr : m_pUnit->m_pMedia;
    CZEClipMgr* manager = ZE_GetClipMgr();
    const bool hasEngine = manager && manager->HasEngine();
    const int storeKind = media ? media->GetStoreKind() : 0;
    out.IntAttribute("Type", storeKind);
    out.IntAttribute("ClipIndex", media ? media->GetTag() : -1);
    out.IntAttribute("Pos", m_nIn);
    // m_nOut is inclusive, hence the + 1: a section from 10 to 34 is written as Pos 10, Length 25.
    out.IntAttribute("Length", m_nOut - m_nIn + 1);
    int clipLength = -1;
    // The full length of the source is asked for only with store kinds 2 and 3; otherwise
    // ClipLength stays -1.
    if (media && hasEngine && (storeKind == 2 || storeKind == 3))
        clipLength = manager->GetClipLength(media->GetProducer(nullptr));
    out.IntAttribute("ClipLength", clipLength);
    // Speed, level and mute are the engine's state of the track's clip at
    // this item's index (the row's read counts past a blank an overlay
    // placement put into the track, as the row does).
    if (!media || !hasEngine)
        state = nullptr;
    out.IntAttribute("Speed", state && storeKind == 1 ? state->warpSpeed : -1);
    int level = 0, mute = 0;
    // The unit pointer is moved out of the caller's state, which is left with null, and the
    // wrapper is released at the end of this if. When state was dropped above for want of media or
    // engine, the caller's record is untouched and still holds its unit.
    if (const std::unique_ptr<CZEEIFClipUnit> unit{state ? manager->WrapClipUnit(std::exchange(state->unit, nullptr))
                                                         : nullptr}) {
        level = unit->GetLevel();
        mute = unit->GetMute();
    }
    out.IntAttribute("Level", level);
    out.IntAttribute("Mute", mute);
    // The array element appears only when there is at least one filter. A null entry is still
    // written, with Type and ID 0, so Count matches the number of CRFilter elements that follow.
    if (media && m_pUnit->m_pFilters && m_pUnit->m_pFilters->GetCount() > 0) {
        out.OpenElement("CRFilterArr");
        out.IntAttribute("Count", m_pUnit->m_pFilters->GetCount());
        for (int i = 0; i < m_pUnit->m_pFilters->GetCount(); ++i) {
            CZEEIFFilter* filter = m_pUnit->m_pFilters->GetAt(i);
            // Filters save themselves into a tinyxml2 element, while out writes text directly.
            // Each filter is therefore built in a scratch element first and then printed into the
            // stream.
            tinyxml2::XMLElement* entry = out.NewScratchElement("CRFilter");
            ZE_SetIntAttribute(entry, "Type", filter ? filter->GetCategory() : 0);
            ZE_SetIntAttribute(entry, "ID", filter ? filter->GetEffectId() : 0);
            // The values and key frames, as the clip's filter reader takes them.
            if (filter) {
                CZEProjElement stored(entry);
                filter->SaveXml(&stored);
                filter->SaveKeyFramesXml(&stored);
            }
            out.PrintScratch(entry);
        }
        out.CloseElement();
    }
    out.CloseElement();
    return 1;
}

int ZE_TrimZoneWidth() { return S(4); }

// Tells which part of the item lies under the point. The left edge of running is moved to this
// item's right edge before any return, blank items included, so the next item can be tested with
// the same rectangle.
int CZETrackItem::HitTest(ui::RECT& running, const ui::POINT& point)
{
    const int left = running.left;
    const int right = left + m_nExtent;
    running.left = right;
    if (IsBlank())
        return ZE_ITEM_HIT_NONE;
    // While the row has a press, the trim zones are switched off: a point inside is the body and a
    // point beside the item is no hit.
    const bool pressing = m_pRow && m_pRow->HasPress();
    const int zone = ZE_TrimZoneWidth();
    if (point.x >= left && point.x < right && point.y >= running.top && point.y < running.bottom) {
        if (pressing)
            return ZE_ITEM_HIT_BODY;
        // A narrow clip keeps its middle third to be taken as a whole.
        const int inner = std::min(zone, m_nExtent / 3);
        // With a zone of 4 pixels, a 30 pixel clip has 4 at each end for trimming. A 9 pixel clip
        // has 3, leaving 3 in the middle, and a 2 pixel clip gets 0 and answers as body
        // throughout.
        if (point.x < left + inner)
            return ZE_ITEM_HIT_START;
        if (point.x >= right - inner)
            return ZE_ITEM_HIT_END;
        return ZE_ITEM_HIT_BODY;
    }
    if (pressing || point.y < running.top || point.y >= running.bottom)
        return ZE_ITEM_HIT_NONE;
    // Beside a free edge (a blank or nothing there) the zone reaches out as
    // far; at a cut the row gives the pixels after it to the next clip.
    if (point.x >= left - zone && point.x < left)
        return ZE_ITEM_HIT_START;
    if (point.x >= right && point.x < right + zone)
        return ZE_ITEM_HIT_END;
    return ZE_ITEM_HIT_NONE;
}

// Paints the item at running.left. The edge is moved on before the early returns, since an item
// that is off screen must still push the following ones to their places.
void CZETrackItem::Draw(gdi::Dc* dc, ui::RECT& running)
{
    const int left = running.left;
    const int right = left + m_nExtent;
    running.left = right;
    const int visibleRight = std::min(right, running.right);
    // The item ends at or before pixel 0, left of what is shown.
    if (visibleRight < 1)
        return;
    const ui::RECT item{left, running.top, right, running.bottom};
    // Everything the item draws lies inside it (the title's box may reach
    // below a low row): nothing to do where the paint is clipped away.
    if (!dc->RectVisible(ui::RECT{left, item.top, right, std::max(item.bottom, item.top + S(ZE_ITEM_HEADER_CY))}))
        return;
    // Filled only across the visible span, as a long clip can reach far beyond the window on both
    // sides. Icons and title are placed from the full item rectangle instead, so they scroll with
    // the clip.
    DrawBackground(dc, ui::RECT{std::max(left, 0), running.top, visibleRight, running.bottom});
    if (!m_pUnit || IsBlank())
        return;
    // The order matters, as later steps paint over earlier ones: the strip and the bottom band go
    // over the background, the effect badge over that band, and the outline last so nothing covers
    // it.
    DrawHeader(dc, item);
    DrawStrip(dc, item, ui::RECT{std::max(left, 0), running.top, visibleRight, running.bottom});
    DrawBadges(dc, item);
    if (m_pUnit->m_pFilters && m_pUnit->m_pFilters->GetCount() > 0 && m_pRow) {
        if (const gdi::Image* badge = Icon(kEffectBadge.plain)) {
            // In an expanded row the badge sits just below the header. In a collapsed one it sits
            // at the left of the bottom band, where DrawBadges has left room for it.
            const int y = (m_pRow->GetFlags() & ZE_ROW_EXPANDED) ? item.top + S(ZE_ITEM_HEADER_CY) : item.bottom - S(18);
            const int w = std::min(badge->width(), m_nExtent);
            ZE_DrawImagePart(dc, badge, gdi::POINT{left, y}, gdi::SIZE{w, badge->height()}, gdi::POINT{0, 0},
                             gdi::SIZE{w, badge->height()});
        }
    }
    DrawFrame(dc, item);
}

// Blank is tested before the row's kind, so a gap in an audio row gets the same grey as a gap
// elsewhere. A locked row uses the darker colour of each pair.
void CZETrackItem::DrawBackground(gdi::Dc* dc, const ui::RECT& rect)
{
    const bool off = m_pRow && (m_pRow->GetFlags() & ZE_ROW_LOCKED);
    const bool audio = m_pRow && m_pRow->GetKind() == 1;
    gdi::COLORREF color;
    if (IsBlank())
        color = off ? gdi::RGB(21, 21, 21) : gdi::RGB(28, 28, 28);
    else if (audio)
        color = off ? gdi::RGB(32, 30, 38) : gdi::RGB(56, 50, 71);
    else
        color = off ? gdi::RGB(32, 29, 29) : gdi::RGB(55, 48, 48);
    dc->FillSolidRect(rect, color);
}

// Draws, from left to right, the pencil for store kind 3, the kind icon and the title. Each part
// is cut to the room left in the item.
void CZETrackItem::DrawHeader(gdi::Dc* dc, const ui::RECT& item)
{
    const bool off = m_pRow && (m_pRow->GetFlags() & ZE_ROW_LOCKED);
    // The first match wins: a locked row hides the other states, and bit 0x4 goes before
    // selection, which goes before hover.
    auto pick = [&](const IconIds& ids) {
        if (off)
            return ids.off;
        if (m_nFlags & 0x4)
            return ids.marked;
        if (m_nFlags & ZE_LIST_ITEM_SELECTED)
            return ids.selected;
        return (m_nFlags & ZE_LIST_ITEM_HOVERED) ? ids.hovered : ids.plain;
    };
    int x = item.left + S(3);
    const int y = item.top + S(5);
    // Width taken by the pencil with its gap; it shifts the kind icon and the title to the right
    // and stays 0 without a pencil.
    int g = 0;
    if (m_pUnit->m_pMedia && m_pUnit->m_pMedia->GetStoreKind() == 3)
        if (const gdi::Image* pencil = Icon(pick(kPencil))) {
            const int w = std::min(pencil->width(), m_nExtent);
            if (dc->RectVisible(ui::RECT{item.left, y, item.left + w, y + pencil->height()}))
                ZE_DrawImagePart(dc, pencil, gdi::POINT{item.left, y}, gdi::SIZE{w, pencil->height()},
                                 gdi::POINT{0, 0}, gdi::SIZE{w, pencil->height()});
            // Set even when the pencil itself was outside the paint area, so the layout does not
            // depend on which part is being repainted.
            x = item.left + w + S(3);
            g = w + S(3);
        }
    int kindWidth = 0;
    if (const IconIds* ids = KindIcon(m_nMediaKind))
        if (const gdi::Image* icon = Icon(pick(*ids))) {
            kindWidth = icon->width();
            // The icon is cropped on its right, not scaled. With a gap of 3, a pencil 12 wide (g =
            // 15) and an icon 16 wide, the item needs 34 pixels; at 25 only 25 - 3 - 15 = 7
            // columns are drawn.
            if (m_nExtent < icon->width() + S(3) + g)
                kindWidth = std::max(0, m_nExtent - S(3) - g);
            if (kindWidth > 0 && dc->RectVisible(ui::RECT{x, y, x + kindWidth, y + icon->height()}))
                ZE_DrawImagePart(dc, icon, gdi::POINT{x, y}, gdi::SIZE{kindWidth, icon->height()}, gdi::POINT{0, 0},
                                 gdi::SIZE{kindWidth, icon->height()});
        }
    if (m_title.empty())
        return;
    ui::RECT text{item.left + kindWidth + 2 * S(3) + g, item.top, item.right, item.top + S(ZE_ITEM_HEADER_CY)};
    // The text draws only inside its box: none of it where the paint is
    // clipped away (the rows under a closed effect strip).
    if (text.left >= text.right || !dc->RectVisible(text))
        return;
    // Font, background mode and text colour are put back afterwards, since the same device context
    // goes on to the other drawing steps.
    const gdi::HFONT font = ZE_GetUIFont(FontSizeBase() + 9, 0);
    const gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    const int mode = dc->SetBkMode(gdi::TRANSPARENT);
    gdi::COLORREF color = gdi::RGB(170, 170, 170);
    if (off)
        color = gdi::RGB(68, 68, 68);
    else if (m_nFlags & (ZE_LIST_ITEM_SELECTED | ZE_LIST_ITEM_HOVERED))
        color = gdi::RGB(255, 255, 255);
    const gdi::COLORREF oldColor = dc->SetTextColor(color);
    // ShownTitle measures with the font currently selected in dc, so it has to be called after the
    // SelectObject above.
    dc->DrawText(ShownTitle(dc, text.right - text.left), &text,
                 gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX | gdi::DT_LEFT);
    dc->SetTextColor(oldColor);
    dc->SetBkMode(mode);
    if (old)
        dc->SelectObject(old);
}

// Returns the title shortened to the width, and recomputes it only when title, width or font
// differ from the last call, which spares repeated paints the text measuring. The reference is to
// a member and its text changes with the next differing call.
const std::u16string& CZETrackItem::ShownTitle(gdi::Dc* dc, int width)
{
    QFont font = dc->CurrentQFont();
    if (width != m_shownKey.width || m_title != m_shownKey.title || !(font == m_shownKey.font)) {
        // As DrawText elides with DT_END_ELLIPSIS.
        const QFontMetrics metrics(font);
        m_shownTitle = metrics.elidedText(QString::fromStdU16String(m_title), Qt::ElideRight, std::max(0, width))
                           .toStdU16String();
        m_shownKey = ShownTitleKey{m_title, width, std::move(font)};
    }
    return m_shownTitle;
}

// Null when the row is missing or has no owner; RequestThumb and CancelThumb then leave the maker
// alone.
static CZEThumbMaker* MakerOf(const CZETrackListCtrl* row)
{
    return row && row->GetOwner() ? row->GetOwner()->GetThumbMaker() : nullptr;
}

// Gets a new picture for the unit. Audio is first tried from levels the maker already holds, which
// gives the picture within this call; otherwise a job is queued and ZE_ITEM_THUMB_WANTED stays set
// until delivery or cancelling.
void CZETrackItem::RequestThumb(CVXIFObject* clip)
{
    CZEThumbMaker* maker = MakerOf(m_pRow);
    if (!maker || !m_pUnit || !clip)
        return;
    if (m_pUnit->GetTrackKind() == 1) {
        int start, end, id;
        ZE_ReadAudioLevelRange(clip, start, end, id);
        // Held while the record is looked up and drawn from, and while the pending picture is
        // replaced.
        std::unique_lock<std::mutex> lock(maker->GetLock());
        const CZEAudioThumbData* data = maker->FindThumbData(m_pUnit->m_pMedia);
        if (data && data->Covers(start, end, id)) {
            // The kept levels cover the clip: the waveform is drawn at once.
            if (CZEBitmap* made = ZE_MakeWaveThumb(*data, start, end)) {
                // A pending picture that is still waiting in the unit is freed first, as the
                // pointer is about to be overwritten.
                delete m_pUnit->m_pPendingThumb;
                m_pUnit->m_pPendingThumb = made;
                m_nItemFlags &= ~ZE_ITEM_THUMB_WANTED;
                return;
            }
        }
        // Reached when the record does not cover the range, but also when no picture could be made
        // from it. data must not be used after this.
        maker->RemoveThumbData(m_pUnit->m_pMedia); // stale for this range
        lock.unlock();
    }
    // Set before the job is queued: were it set afterwards, a delivery in between would have its
    // clearing undone and the item would go on looking as if it were waiting.
    m_nItemFlags |= ZE_ITEM_THUMB_WANTED;
    maker->AddJob(m_pUnit, clip);
}

// Ends the wait and repaints the row without erasing it first. If the unit still has no picture,
// the cleared flag lets the next UpdateGeometry ask again.
void CZETrackItem::OnThumbDelivered()
{
    m_nItemFlags &= ~ZE_ITEM_THUMB_WANTED;
    if (m_pRow && m_pRow->GetSafeHwnd())
        m_pRow->Invalidate(ui::FALSE);
}

// Withdraws the unit's jobs by owner id, and only if a request is outstanding. The unit must still
// be attached when this is called.
void CZETrackItem::CancelThumb()
{
    if (m_pUnit && (m_nItemFlags & ZE_ITEM_THUMB_WANTED))
        if (CZEThumbMaker* maker = MakerOf(m_pRow))
            maker->CancelOwner(m_pUnit->m_nOwnerId);
    m_nItemFlags &= ~ZE_ITEM_THUMB_WANTED;
}

// Draws the area below the header, which only expanded rows have. The checks here also serve the
// two methods it calls: the strip has a positive height, the length is above 0 for the division in
// DrawWaveform, and the row has an owner.
void CZETrackItem::DrawStrip(gdi::Dc* dc, const ui::RECT& item, const ui::RECT& visible)
{
    if (!m_pRow || !(m_pRow->GetFlags() & ZE_ROW_EXPANDED) || !m_pRow->GetOwner())
        return;
    const int top = item.top + S(ZE_ITEM_HEADER_CY);
    if (item.bottom - top <= 0 || visible.right <= visible.left || GetLength() <= 0 ||
        !dc->RectVisible(ui::RECT{item.left, top, item.right, item.bottom}))
        return;
    const bool audio = m_pRow->GetKind() == 1;
    if (audio)
        DrawWaveform(dc, item, visible, top);
    else
        DrawPicture(dc, item, top);
    // The strip's content is dimmed with the locked background colour laid over it half
    // transparent, as the pictures have no locked variant.
    if (m_pRow->GetFlags() & ZE_ROW_LOCKED)
        ZE_FillRectAlpha(dc, ui::RECT{visible.left, top, visible.right, item.bottom},
                         audio ? gdi::RGB(32, 30, 38) : gdi::RGB(32, 29, 29), 153);
}

void CZETrackItem::DrawPicture(gdi::Dc* dc, const ui::RECT& item, int top)
{
    const QImage picture = ZE_BitmapPicture(m_pUnit->GetThumbImage());
    if (picture.isNull())
        return;
    // The 96 x 54 box scaled to the strip's height; the picture keeps its aspect.
    const int h = item.bottom - top;
    // Multiplied before dividing to keep precision in integers: a strip 40 high gives a box 40 *
    // 96 / 54 = 71 wide.
    const gdi::SIZE box{h * 96 / 54, h};
    gdi::POINT offset{};
    gdi::SIZE size{};
    ZE_FitAspectSize(gdi::SIZE{picture.width(), picture.height()}, box, &offset, &size);
    const int width = item.right - item.left;
    // Bars remain beside or above a picture that does not fill the box, so the box is painted dark
    // first, cut to the item's width.
    if (size.cx < box.cx || size.cy < box.cy)
        dc->FillSolidRect(ui::RECT{item.left, top, item.left + std::min(box.cx, width), item.bottom},
                          gdi::RGB(17, 17, 17));
    if (size.cx <= 0 || size.cy <= 0)
        return;
    const int shown = std::min(size.cx, width - offset.x);
    if (shown <= 0)
        return;
    // Only the part that fits a narrow item, its source cut in proportion.
    const int sourceWidth = std::max(1, picture.width() * shown / size.cx);
    // With a picture 192 wide fitted to 71 pixels and 30 of them shown, the left 192 * 30 / 71 =
    // 81 source columns are copied, which keeps the scale unchanged. The lower limit of 1 avoids
    // an empty copy.
    const QImage part = shown < size.cx ? picture.copy(0, 0, sourceWidth, picture.height()) : picture;
    const int x = item.left + offset.x, y = top + offset.y;
    dc->DrawImage(ui::RECT{x, y, x + shown, y + size.cy}, part);
}

void CZETrackItem::DrawWaveform(gdi::Dc* dc, const ui::RECT& item, const ui::RECT& visible, int top)
{
    const QImage stored = ZE_BitmapPicture(m_pUnit->GetThumbImage());
    const int itemWidth = item.right - item.left;
    // A stored picture at least as wide as the item only has to be shrunk, so it is used as it is.
    // A narrower one would have to be stretched, so the kept levels are tried first.
    if (!stored.isNull() && stored.width() >= itemWidth) {
        dc->DrawImage(ui::RECT{item.left, top, item.right, item.bottom}, stored);
        return;
    }
    CZEThumbMaker* maker = m_pRow->GetOwner()->GetThumbMaker();
    std::unique_lock<std::mutex> lock(maker->GetLock());
    const CZEAudioThumbData* record = maker->FindThumbData(m_pUnit->m_pMedia);
    // With no levels to draw from, the narrow picture is stretched after all; without a picture
    // either, the strip shows just the background.
    if (!record || record->m_levels.GetCount() == 0) {
        lock.unlock();
        if (!stored.isNull())
            dc->DrawImage(ui::RECT{item.left, top, item.right, item.bottom}, stored);
        return;
    }
    // The visible span drawn on the fly from the kept levels.
    const int count = record->m_levels.GetCount();
    // Pixels per frame. With 200 pixels for 100 frames the ratio is 2; if m_nIn is 10 and pixels
    // 50 to 150 of the item are visible, first is 35 and last is 85. The right end is rounded up
    // to take in a partly visible frame, and clamping to count covers levels that stop short of
    // the clip.
    const double ratio = double(m_nExtent) / GetLength();
    const int first = std::clamp(m_nIn + int((visible.left - item.left) / ratio), 0, count);
    const int last = std::clamp(m_nIn + int(std::ceil((visible.right - item.left) / ratio)), first, count);
    // The range excludes its end while m_nOut is inclusive, hence the + 1.
    const int end = std::min(last, m_nOut + 1);
    if (end <= first)
        return;
    // Only as large as the visible span, however long the clip is, and transparent so the item's
    // background shows around the wave.
    gdi::Image wave(visible.right - visible.left, item.bottom - top, QImage::Format_ARGB32_Premultiplied);
    wave.fill(Qt::transparent);
    ZE_DrawAudioWaveform(&wave, record->m_levels, first, end, ratio);
    // The levels are no longer needed once the image is drawn, so the lock is let go before
    // painting to dc.
    lock.unlock();
    dc->DrawImage(ui::RECT{visible.left, top, visible.right, item.bottom}, wave);
}

// Draws the dark band along the bottom with the speed or reverse icon, the speed label and the
// mute icon. Here b is the space already used from the left, and each part adds its own width to
// it.
void CZETrackItem::DrawBadges(gdi::Dc* dc, const ui::RECT& item)
{
    const bool muted = (m_nItemFlags & ZE_ITEM_MUTED) != 0;
    const bool reversed = (m_nItemFlags & ZE_ITEM_REVERSED) != 0;
    if (!muted && !reversed && m_nSpeed == -1)
        return;
    const bool off = m_pRow && (m_pRow->GetFlags() & ZE_ROW_LOCKED);
    // In a collapsed row Draw puts the effect badge at the left of this band afterwards, so its
    // width is kept free. In an expanded row the badge is elsewhere and b stays 0.
    int b = 0;
    if (m_pUnit->m_pFilters && m_pUnit->m_pFilters->GetCount() > 0 && m_pRow &&
        !(m_pRow->GetFlags() & ZE_ROW_EXPANDED))
        if (const gdi::Image* badge = Icon(kEffectBadge.plain))
            b = badge->width();
    const ui::RECT band{item.left, item.bottom - S(18), item.right, item.bottom};
    ZE_FillRectAlpha(dc, band, gdi::RGB(17, 17, 17), 153);
    const gdi::POINT at{item.left + S(2) + b, band.top + S(2)};
    auto drawIcon = [&](const gdi::Image* icon) {
        if (!icon)
            return 0;
        const int w = std::min(icon->width(), m_nExtent - S(2) - b);
        if (w > 0)
            ZE_DrawImagePart(dc, icon, at, gdi::SIZE{w, icon->height()}, gdi::POINT{0, 0},
                             gdi::SIZE{w, icon->height()});
        // The full width is returned even when the icon was cropped, so the label's place does not
        // shift with the item's width.
        return icon->width();
    };
    if (m_nSpeed != -1) {
        // A reversed clip shows the reverse icon in place of the speed icon, not beside it.
        const int iconWidth = drawIcon(Icon(reversed ? kReverse.plain : kSpeed.plain));
        const gdi::HFONT font = ZE_GetUIFont(FontSizeBase() + 8, 0);
        const gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
        const int mode = dc->SetBkMode(gdi::TRANSPARENT);
        const gdi::COLORREF oldColor = dc->SetTextColor(off ? gdi::RGB(68, 68, 68) : gdi::RGB(170, 170, 170));
        const std::u16string label = SpeedText(m_nSpeed);
        ui::RECT rect{item.left + iconWidth + 2 * S(2) + b, band.top, item.right, item.bottom - S(2)};
        if (rect.left < rect.right)
            dc->DrawText(label, &rect,
                         gdi::DT_SINGLELINE | gdi::DT_BOTTOM | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS | gdi::DT_LEFT);
        // Measured before the old font is selected again, because the width has to be that of the
        // badge font. It is the width of the whole label, even if the drawn one was shortened.
        const int textWidth = dc->GetTextExtent(label).cx;
        dc->SetTextColor(oldColor);
        dc->SetBkMode(mode);
        if (old)
            dc->SelectObject(old);
        // With a gap of 2, an icon 14 wide and a label 30 wide, the label runs from 18 to 48; b
        // becomes 30 + 6 + 14 = 50 and the mute icon starts at 52.
        b += textWidth + 3 * S(2) + iconWidth;
    }
    if (muted) {
        const gdi::POINT mutedAt{item.left + S(2) + b, band.top + S(2)};
        if (const gdi::Image* icon = Icon(kMutedIcons.plain)) {
            const int w = std::min(icon->width(), m_nExtent - S(2) - b);
            if (w > 0)
                ZE_DrawImagePart(dc, icon, mutedAt, gdi::SIZE{w, icon->height()}, gdi::POINT{0, 0},
                                 gdi::SIZE{w, icon->height()});
        }
    }
}

// A locked row keeps its dark outline even for a selected item, and selection goes before hover.
// Only the selection colour differs between audio and other rows.
void CZETrackItem::DrawFrame(gdi::Dc* dc, const ui::RECT& item)
{
    const bool off = m_pRow && (m_pRow->GetFlags() & ZE_ROW_LOCKED);
    const bool audio = m_pRow && m_pRow->GetKind() == 1;
    gdi::COLORREF color = gdi::RGB(68, 68, 68);
    if (off)
        color = gdi::RGB(37, 37, 37);
    else if (m_nFlags & ZE_LIST_ITEM_SELECTED)
        color = audio ? gdi::RGB(141, 101, 255) : gdi::RGB(253, 148, 141);
    else if (m_nFlags & ZE_LIST_ITEM_HOVERED)
        color = gdi::RGB(102, 102, 102);
    ZE_DrawRectOutline(dc, item, color);
}
