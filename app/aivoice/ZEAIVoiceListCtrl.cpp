/*
 * Shows voices as cards in a scrolling grid and tells the parent which card was chosen, previewed
 * or starred. Relayout scales the card measurements, then derives columns, content height and the
 * first visible row; painting and hit testing both read positions through GetItemRect, so these
 * values must be current before either runs. Mouse messages go through HitTest, which records the
 * part under the pointer on the card itself, and Draw later picks pictures and colours from that
 * record. Selection and hover keep plain pointers to cards owned by the item list, so they are
 * cleared before the cards are destroyed. Mouse and wheel handling and changes to the list share
 * one recursive lock.
 */
#include "ZEAIVoiceListCtrl.h"

#include <algorithm>
#include <map>

#include "ZEAIVoiceContext.h"
#include "ZEAIVoiceLook.h"
#include "ZEDraw.h"
#include "ZEImageHelpers.h"
#include "ZEMemDC.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

constexpr uint32_t kLine = gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_LEFT | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS;
// Bits of a card's own m_nFlags. The favourite mark is bit 1 of the item data's m_nFlags, a
// separate field, so the two must not be mixed.
constexpr uint8_t kSelected = 0x01, kHovered = 0x02;

int S(int v)
{
    return ZE_ScaleInt(v);
}

ui::RECT Offset(const ui::RECT& r, int x, int y)
{
    return ui::RECT {r.left + x, r.top + y, r.right + x, r.bottom + y};
}

// Looks the voice up afresh on each call from the number stored in the item data. The result is
// null without a context or data, so drawing code has to cope with a null voice.
CZEKAVoice* VoiceOf(const CZEAIVoiceItemData* data)
{
    CZEAIVoiceContext* context = ZE_GetAIVoiceContext();
    return context && data ? context->GetVoice(int(data->m_nValue)) : nullptr;
}

// Pictures are loaded once per process and kept by id.
const gdi::Image* Picture(int id)
{
    static std::map<int, ZEImagePtr> cache;
    auto found = cache.find(id);
    // The result of the first load is stored whatever it is, so an id is loaded only once. The map
    // keeps ownership and nothing is erased from it, so callers may use the returned pointer but
    // must not free it.
    if (found == cache.end())
        found = cache.emplace(id, ZE_LoadPngResource(id)).first;
    return found->second.get();
}

} // namespace

// ---- cards ----

void CZEAIVoiceItem::Draw(gdi::Dc* dc, ui::POINT origin)
{
    if (!m_pData || !m_pOwner)
        return;
    // origin is the card's top left corner on the drawing surface, while m_parts holds rectangles
    // relative to the card, hence the Offset calls below.
    const CZEAIVoiceListCtrl& list = *m_pOwner;
    const ui::RECT card {origin.x, origin.y, origin.x + list.m_nCardWidth, origin.y + list.m_nCardHeight};
    ZE_DrawRoundRectGdiplus(dc, card, 0x1C1C1C, 0x1C1C1C, S(7), float(std::max(1, S(1))), 255);
    const ui::RECT portrait = Offset(list.m_parts[0], origin.x, origin.y);
    dc->FillSolidRect(portrait, 0x1C1C1C);
    // A portrait id of 0, or a picture that is not there, leaves a darker block in the portrait's
    // place.
    const int portraitId = ZE_GetAIVoicePortraitId(VoiceOf(m_pData));
    if (const gdi::Image* picture = portraitId ? Picture(portraitId) : nullptr)
        ZE_DrawImageStretched(dc, picture, portrait);
    else
        dc->FillSolidRect(portrait, 0x111111);
    const bool favourite = (m_pData->m_nFlags & 1) != 0;
    // Two states give four pictures: a favourite shows 4424 with the pointer on the star and 4423
    // otherwise, and any other voice shows 4420 or 4419.
    const int star = favourite ? (m_nLastPart == ZE_AIV_STAR ? 4424 : 4423) : (m_nLastPart == ZE_AIV_STAR ? 4420 : 4419);
    if (const gdi::Image* picture = Picture(star))
        ZE_DrawImageStretched(dc, picture, Offset(list.m_parts[2], origin.x, origin.y));
    if (const gdi::Image* picture = Picture(m_nLastPart == ZE_AIV_PREVIEW ? 4432 : 4431))
        ZE_DrawImageStretched(dc, picture, Offset(list.m_parts[3], origin.x, origin.y));
    DrawChooseButton(dc, Offset(list.m_parts[4], origin.x, origin.y));
    const ui::RECT text = Offset(list.m_parts[1], origin.x, origin.y);
    DrawName(dc, ui::RECT {text.left, text.top, text.right, text.top + S(30)});
    DrawTags(dc, ui::RECT {text.left, text.bottom - S(30), text.right, text.bottom});
}

void CZEAIVoiceItem::DrawChooseButton(gdi::Dc* dc, const ui::RECT& box)
{
    // The last part alone is not enough to light the button, because the card must also be
    // selected or hovered. Clearing both flags therefore dims it even if m_nLastPart still says
    // choose.
    const bool lit = (m_nFlags & (kSelected | kHovered)) && m_nLastPart == ZE_AIV_CHOOSE;
    const gdi::COLORREF face = lit ? 0x444444 : 0x353535;
    ZE_DrawRoundRectGdiplus(dc, box, face, face, S(4), float(std::max(1, S(1))), 255);
    const int caption = m_pOwner->GetChooseCaption() == 1 ? 10005 : 10031;
    ZE_AIVoiceDrawText(dc, ZE_AIVoiceText(caption), box, ZE_AIVoiceFont(9, true), lit ? 0xFFFFFF : 0xAAAAAA,
                       gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_CENTER | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS);
}

void CZEAIVoiceItem::DrawName(gdi::Dc* dc, const ui::RECT& box)
{
    CZEKAVoice* voice = VoiceOf(m_pData);
    std::u16string name;
    // A name held by the item data wins over the voice's display name. With neither, the name
    // stays empty and the age and sex text moves to the left.
    if (const VXWChar* own = m_pData->GetName())
        name = own;
    else if (voice && ZE_GetAIVoiceContext())
        name = ZE_GetAIVoiceContext()->GetDisplayName(voice->m_pInfo->name).GetString();
    const gdi::HFONT bold = ZE_AIVoiceFont(10, true);
    ZE_AIVoiceDrawText(dc, name, box, bold, 0xFFFFFF, kLine);
    // The measured width is capped at the box, since a longer name is cut with an ellipsis. At
    // scale 1, a name 120 wide in a box of 200 puts the age and sex text at 125.
    const int used = std::min(int(box.right - box.left), ZE_AIVoiceTextWidth(name, bold)) + S(5);
    const CVXWString ageSex = ZE_GetAIVoiceAgeSexText(voice);
    ZE_AIVoiceDrawText(dc, ageSex.GetString() ? ageSex.GetString() : u"",
                       ui::RECT {box.left + used, box.top, box.right, box.bottom}, ZE_AIVoiceFont(9, false), 0xAAAAAA,
                       kLine);
}

void CZEAIVoiceItem::DrawTags(gdi::Dc* dc, const ui::RECT& box)
{
    const CVXWString tags = ZE_GetAIVoiceTagText(VoiceOf(m_pData));
    const std::u16string text = tags.GetString() ? tags.GetString() : u"";
    const gdi::HFONT font = ZE_AIVoiceFont(9, false);
    // Tags that fit stay on one line; wider ones are wrapped within the same box.
    const bool fits = ZE_AIVoiceTextWidth(text, font) <= box.right - box.left;
    ZE_AIVoiceDrawText(dc, text, box, font, 0xAAAAAA,
                       fits ? kLine : (gdi::DT_WORDBREAK | gdi::DT_VCENTER | gdi::DT_LEFT | gdi::DT_NOPREFIX |
                                       gdi::DT_END_ELLIPSIS));
}

// ---- the list ----

CZEAIVoiceListCtrl::CZEAIVoiceListCtrl() : m_scroll(this)
{
    m_scroll.m_ptLine = ui::POINT {10, 10};
    ComputeMetrics();
}

CZEAIVoiceListCtrl::~CZEAIVoiceListCtrl()
{
    DeleteAllItems();
}

ui::BOOL CZEAIVoiceListCtrl::Create(uint32_t style, const ui::RECT& rect, ui::Wnd* parent, ui::UINT id)
{
    SetScrollBarColors(0x222222);
    return ZE_CreateWndOfClassPrefix(this, u"CZEAIVoiceListCtrl", style | ui::WS_VSCROLL, &rect, parent, id);
}

void CZEAIVoiceListCtrl::ComputeMetrics()
{
    m_nCardWidth = S(416);
    m_nCardHeight = S(80);
    m_nColumnGap = S(6);
    m_nRowGap = S(4);
    m_nTopMargin = m_bTopMargin ? S(10) : 0;
    const int w = m_nCardWidth;
    // Every size is scaled separately and then added, so neighbouring parts share the same rounded
    // values. At scale 1 the portrait spans 14 to 74 across and 10 to 70 down in a card of 416 by
    // 80.
    m_parts[0] = ui::RECT {S(14), S(10), S(14) + S(60), S(10) + S(60)};
    // The controls are placed from the right edge inwards and the text takes what is left. At
    // scale 1 the button spans 332 to 402, the preview icon 304 to 320, the star 276 to 292 and
    // the text 84 to 266.
    const int buttonRight = w - S(14), buttonLeft = buttonRight - S(70);
    const int previewRight = w - (S(14) + S(70) + S(12)), previewLeft = previewRight - S(16);
    const int starRight = previewRight - S(16) - S(12), starLeft = starRight - S(16);
    const int iconTop = (m_nCardHeight - S(16)) / 2, buttonTop = (m_nCardHeight - S(30)) / 2;
    m_parts[1] = ui::RECT {S(14) + S(60) + S(10), S(10), starLeft - S(10), S(70)};
    m_parts[2] = ui::RECT {starLeft, iconTop, starRight, iconTop + S(16)};
    m_parts[3] = ui::RECT {previewLeft, iconTop, previewRight, iconTop + S(16)};
    m_parts[4] = ui::RECT {buttonLeft, buttonTop, buttonRight, buttonTop + S(30)};
}

void CZEAIVoiceListCtrl::ComputeColumns()
{
    const int width = m_itemArea.right - m_itemArea.left;
    int columns = 0;
    // Counts the cards whose right edge lies strictly inside the area. At scale 1 with no left
    // offset the edges fall at 416, 838 and 1260, so a width of 850 gives two columns and a width
    // of exactly 838 gives one.
    for (int right = m_nLeftOffset + m_nCardWidth; right < width; right += m_nCardWidth + m_nColumnGap)
        ++columns;
    // Other methods divide by the column count, so it must not drop to zero even when the area is
    // narrower than a card.
    m_nColumns = std::max(1, columns);
}

void CZEAIVoiceListCtrl::AddItem(CZEAIVoiceItemData* data)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    // Only stores the card. The content height and scroll range stay as they were until
    // UpdateContentHeight or Relayout runs, so a caller can add many cards and lay out once.
    m_items.push_back(std::make_unique<CZEAIVoiceItem>(this, data));
    if (m_nFirstVisible == -1)
        m_nFirstVisible = 0;
}

void CZEAIVoiceListCtrl::DeleteAllItems()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    // Hover and selection point into the cards, so both are reset before the cards are freed.
    m_hover = CZEAIVoiceTrack {};
    m_current = CZEAIVoiceSelect {};
    m_items.clear();
    m_nFirstVisible = -1;
}

void CZEAIVoiceListCtrl::UpdateContentHeight()
{
    const int count = GetItemCount();
    // Rounds up so that a part-filled last row counts. Five cards in two columns make 3 rows, and
    // at scale 1 with a top margin of 10 the height is 20 + 3 * 80 + 2 * 4 = 268.
    const int rows = (count + m_nColumns - 1) / m_nColumns;
    m_nContentHeight = 2 * m_nTopMargin + (rows > 0 ? rows * m_nCardHeight + (rows - 1) * m_nRowGap : 0);
    if (GetSafeHwnd()) {
        const ui::RECT content {0, 0, 0, m_nContentHeight};
        m_scroll.SetScrollSizes(nullptr, &content, nullptr);
    }
    // Read after the scroll sizes are set, so the cards follow the position the scroller holds at
    // that point.
    m_nContentTop = m_nTopMargin - m_scroll.m_ptPos.y;
}

void CZEAIVoiceListCtrl::UpdateFirstVisible()
{
    if (m_items.empty()) {
        m_nFirstVisible = -1;
        return;
    }
    int row = 0;
    const int rows = (GetItemCount() + m_nColumns - 1) / m_nColumns;
    // Skips rows that end above the area and stops at the last row at the latest. With an area top
    // of 0, a content top of -200 and rows 84 apart, rows 0 and 1 end at -120 and -36 and row 2 at
    // 48, so with two columns the first visible index is 4.
    while (row < rows - 1 && m_nContentTop + row * (m_nCardHeight + m_nRowGap) + m_nCardHeight < m_itemArea.top)
        ++row;
    m_nFirstVisible = row * m_nColumns;
}

ui::RECT CZEAIVoiceListCtrl::GetItemRect(int index) const
{
    // A negative index yields the first card's rectangle, so callers that use -1 for no card must
    // test for it themselves, as RepaintItem does.
    index = std::max(index, 0);
    const int left = m_itemArea.left + m_nLeftOffset + (index % m_nColumns) * (m_nCardWidth + m_nColumnGap);
    const int top = m_nContentTop + (index / m_nColumns) * (m_nCardHeight + m_nRowGap);
    return ui::RECT {left, top, left + m_nCardWidth, top + m_nCardHeight};
}

// The order matters: columns need the card width and item area, the height needs the columns, and
// the first visible row needs all of them. The size arguments are unused, because the client area
// is read from the window.
void CZEAIVoiceListCtrl::Relayout(int, int)
{
    ComputeMetrics();
    if (GetSafeHwnd()) {
        ui::RECT client;
        GetClientRect(&client);
        m_itemArea = client;
        // The bar's room stays free whether or not the bar shows.
        if (!(GetStyle() & ui::WS_VSCROLL))
            m_itemArea.right -= ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
    }
    ComputeColumns();
    UpdateContentHeight();
    UpdateFirstVisible();
    // A new column count can move the selected card to another row, so it is brought back into
    // view.
    if (m_current.item)
        m_scroll.EnsureVisible(true, GetItemRect(m_current.index));
    if (GetSafeHwnd())
        RedrawWindow();
}

void CZEAIVoiceListCtrl::ScrollBy(int delta)
{
    if (delta == 0)
        return;
    // The delta is added to the content top, so a negative value moves the cards up. Callers pass
    // what the scroller returned for its own move, which keeps the two in step.
    m_nContentTop += delta;
    UpdateFirstVisible();
}

void CZEAIVoiceListCtrl::RepaintItem(int index)
{
    if (GetSafeHwnd() && index >= 0) {
        const ui::RECT box = GetItemRect(index);
        InvalidateRect(&box, ui::FALSE);
    }
}

void CZEAIVoiceListCtrl::ResetTracking(int index, int unmark)
{
    // An index of -1 clears both selection and hover; any other index clears only the one that
    // sits on that card. The repaint comes before the record is reset, since the record holds the
    // index to repaint.
    if (index == -1 || index == m_current.index) {
        if (m_current.item) {
            m_current.item->m_nFlags &= uint8_t(~kSelected);
            RepaintItem(m_current.index);
        }
        m_current = CZEAIVoiceSelect {};
    }
    if (index == -1 || index == m_hover.index) {
        if (m_hover.item) {
            m_hover.item->m_nFlags &= uint8_t(~kHovered);
            RepaintItem(m_hover.index);
        }
        m_hover = CZEAIVoiceTrack {};
    }
    if (unmark)
        for (auto& item : m_items)
            item->m_nFlags &= uint8_t(~kSelected);
}

void CZEAIVoiceListCtrl::SetEmptyState(int pictureId, const std::u16string& first, const std::u16string& second)
{
    m_nEmptyPicture = pictureId;
    m_strEmptyFirst = first;
    m_strEmptySecond = second;
}

void CZEAIVoiceListCtrl::SetChooseCaption(int value)
{
    m_nChooseCaption = value;
    if (GetSafeHwnd())
        Invalidate(ui::FALSE);
}

int CZEAIVoiceListCtrl::HitTest(ui::POINT point, CZEAIVoiceTrack& hit)
{
    // Returns the part under the point, or 0 for none, and fills hit to match. It also writes
    // m_nLastPart on the cards it passes, but stops at the hit and returns early outside the area,
    // so cards beyond that keep their old value.
    hit = CZEAIVoiceTrack {};
    if (m_items.empty() || !m_itemArea.Contains(point) || m_nFirstVisible < 0)
        return 0;
    // Starts at the beginning of the first visible row and stops at the first card below the area,
    // so only rows near the view are tested.
    for (int index = m_nFirstVisible - m_nFirstVisible % m_nColumns; index < GetItemCount(); ++index) {
        const ui::RECT card = GetItemRect(index);
        if (card.top >= m_itemArea.bottom)
            break;
        CZEAIVoiceItem* item = m_items[size_t(index)].get();
        if (!card.Contains(point)) {
            item->m_nLastPart = 0;
            continue;
        }
        const ui::POINT local {point.x - card.left, point.y - card.top};
        int part = ZE_AIV_BODY;
        // The loop index is returned as the part code, so positions 2 to 4 of m_parts must stay
        // equal to the star, preview and choose codes. A point on none of them counts as the body.
        for (int p = 2; p <= 4; ++p)
            if (m_parts[p].Contains(local))
                part = p;
        item->m_nLastPart = part;
        hit.index = index;
        hit.item = item;
        return part;
    }
    return 0;
}

void CZEAIVoiceListCtrl::DrawEmptyState(gdi::Dc* dc, const ui::RECT& client)
{
    const int W = client.right - client.left, H = client.bottom - client.top;
    dc->FillSolidRect(client, m_clrBack);
    const ui::RECT panel {S(7), 0, W - S(24), H - S(24)};
    ZE_DrawRoundRectGdiplus(dc, panel, m_clrBack, 0x2D2D2D, S(8), float(std::max(1, S(1))), 255);
    const gdi::Image* picture = m_nEmptyPicture ? Picture(m_nEmptyPicture) : nullptr;
    // Without a picture the two lines of text are left out as well, and only the empty panel
    // shows.
    if (!picture)
        return;
    // Centres a block of 134, picture and text together, above the bottom margin of 24. At scale 1
    // a height of 424 gives (424 - 24 - 134) / 2 = 133, so the picture spans 133 to 200 and the
    // first line's box begins at 235.
    const int top = (H - S(24) - S(134)) / 2;
    const int left = (panel.left + panel.right - S(156)) / 2;
    const ui::RECT box {left, top, left + S(156), top + S(67)};
    ZE_DrawImageStretched(dc, picture, box);
    const gdi::HFONT font = ZE_AIVoiceFont(8, false);
    const int line = ZE_GetFontLineHeight(font);
    const uint32_t centred = gdi::DT_SINGLELINE | gdi::DT_CENTER | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS;
    const ui::RECT first {S(7), box.bottom + S(35), W - S(24), box.bottom + S(40) + line};
    ZE_AIVoiceDrawText(dc, m_strEmptyFirst, first, font, 0xAAAAAA, centred);
    ZE_AIVoiceDrawText(dc, m_strEmptySecond, ui::RECT {S(7), first.bottom, W - S(24), client.bottom}, font, 0xAAAAAA,
                       centred);
}

void CZEAIVoiceListCtrl::DrawList(gdi::Dc* dc)
{
    ui::RECT client;
    GetClientRect(&client);
    if (client.right <= client.left || client.bottom <= client.top)
        return;
    ui::RECT clip {};
    // Without a usable clip box the whole item area is drawn.
    if (dc->GetClipBox(&clip) == 0 || clip.right <= clip.left)
        clip = m_itemArea;
    clip.top = std::max(clip.top, m_itemArea.top);
    if (m_items.empty()) {
        DrawEmptyState(dc, client);
        return;
    }
    dc->FillSolidRect(client, m_clrBack);
    // The saved state undoes the clipping to the item area once the cards are drawn.
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(m_itemArea);
    for (int index = std::max(0, m_nFirstVisible); index < GetItemCount(); ++index) {
        const ui::RECT card = GetItemRect(index);
        if (card.top >= clip.bottom)
            break;
        if (card.bottom < clip.top)
            continue;
        m_items[size_t(index)]->Draw(dc, ui::POINT {card.left, card.top});
    }
    dc->RestoreDC(saved);
}

void CZEAIVoiceListCtrl::OnMouseMove(ui::POINT point)
{
    CZEAIVoiceTrack hit;
    HitTest(point, hit);
    if (hit.item != m_hover.item) {
        if (m_hover.item) {
            m_hover.item->m_nFlags &= uint8_t(~kHovered);
            // HitTest may not have reached the card being left, so its part is cleared here;
            // otherwise its star or preview icon would stay lit.
            m_hover.item->m_nLastPart = 0;
            RepaintItem(m_hover.index);
        }
        m_hover = hit;
        if (m_hover.item)
            m_hover.item->m_nFlags |= kHovered;
    }
    // Repaints even when the card is unchanged, because the pointer may have moved from one part
    // of it to another.
    RepaintItem(m_hover.index);
}

void CZEAIVoiceListCtrl::OnButtonUp(ui::POINT point)
{
    CZEAIVoiceTrack hit;
    const int part = HitTest(point, hit);
    // A release acts only on the card that the button press selected, so pressing one card and
    // letting go over another does nothing. The part is taken from the release point.
    if (!hit.item || hit.item != m_current.item)
        return;
    if (part == ZE_AIV_STAR)
        ZE_SendSelfToParent(this, ZE_NOTIFY_VOICE_FAVOURITE);
    else if (part == ZE_AIV_PREVIEW)
        ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VOICE_PREVIEW, 0, nullptr);
    else if (part == ZE_AIV_CHOOSE)
        ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VOICE_CHOOSE, 0, nullptr);
}

ui::LRESULT CZEAIVoiceListCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_ERASEBKGND:
        // Reports the background as erased, since painting fills the whole client area itself and
        // a separate erase would flicker.
        return 1;
    case ui::WM_PAINT: {
        ui::PAINTSTRUCT ps;
        if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps)) {
            CZEMemDC buffer(dc, GetSafeHwnd());
            DrawList(buffer ? buffer.GetDC() : dc);
        }
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
    case ui::WM_SIZE: {
        const ui::LRESULT result = TZEInternalScrollBarWrapperWnd<CZEWnd>::WindowProc(message, wParam, lParam);
        m_scroll.UpdateScrollBars();
        const int w = ui::LOWORD(lParam), h = ui::HIWORD(lParam);
        // Skips empty sizes and repeats of the last one, so a further size message with unchanged
        // dimensions does not start another layout.
        if (w && h && (w != m_nLastWidth || h != m_nLastHeight)) {
            m_nLastWidth = w;
            m_nLastHeight = h;
            Relayout(w, h);
        }
        return result;
    }
    case ui::WM_VSCROLL: {
        const int delta = m_scroll.StepVert(int(ui::LOWORD(wParam)));
        if (delta) {
            ScrollBy(delta);
            RedrawWindow();
        }
        return 0;
    }
    case ui::WM_MOUSEWHEEL: {
        // Does not wait for the lock: if another thread holds it, this wheel step is dropped and
        // the window stays responsive.
        std::unique_lock<std::recursive_mutex> hold(m_lock, std::try_to_lock);
        if (!hold.owns_lock())
            return 0;
        const int delta = m_scroll.Wheel(ui::SB_VERT, ui::GET_WHEEL_DELTA_WPARAM(wParam));
        if (delta) {
            ScrollBy(delta);
            RedrawWindow();
        }
        return 0;
    }
    case ui::WM_LBUTTONDOWN: {
        std::lock_guard<std::recursive_mutex> hold(m_lock);
        const ui::POINT point {ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
        CZEAIVoiceTrack hit;
        HitTest(point, hit);
        if (hit.item != m_current.item) {
            // Old marks are removed before the new card is recorded. A press outside the cards
            // gives a null item, which leaves nothing selected.
            ResetTracking(m_current.index, 1);
            m_current.index = hit.index;
            m_current.item = hit.item;
            if (hit.item)
                hit.item->m_nFlags |= kSelected;
        }
        RepaintItem(m_current.index);
        return 0;
    }
    case ui::WM_LBUTTONUP: {
        // The lock is held while the parent is notified. Because it is recursive, a parent that
        // changes the list from its handler on this thread does not block itself, and OnButtonUp
        // touches no card after notifying.
        std::lock_guard<std::recursive_mutex> hold(m_lock);
        OnButtonUp(ui::POINT {ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
        return 0;
    }
    case ui::WM_MOUSEMOVE: {
        std::lock_guard<std::recursive_mutex> hold(m_lock);
        OnMouseMove(ui::POINT {ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
        return 0;
    }
    case ui::WM_MOUSELEAVE: {
        std::lock_guard<std::recursive_mutex> hold(m_lock);
        // No further mouse move arrives once the pointer has left, so the hover look has to be
        // removed here.
        if (m_hover.item) {
            m_hover.item->m_nFlags &= uint8_t(~kHovered);
            m_hover.item->m_nLastPart = 0;
            RepaintItem(m_hover.index);
        }
        m_hover = CZEAIVoiceTrack {};
        return 0;
    }
    default:
        break;
    }
    return TZEInternalScrollBarWrapperWnd<CZEWnd>::WindowProc(message, wParam, lParam);
}
