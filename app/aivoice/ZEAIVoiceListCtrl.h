// CZEAIVoiceListCtrl: the voices as a grid of cards (portrait, name, age and
// sex, tags, favourite star, preview icon, choose button) with as many
// columns as fit, vertical scrolling, the hovered card and one current card;
// releases on the star, the preview icon and the choose button are reported
// to the parent (code 19; code 26 kinds 39 and 40). With no card it draws
// the empty-list notice its parent set. The parent fills it; the cards and
// their item data pointers (not the data) are its own. UI thread; the lock
// guards the card array between mouse handling and rebuilding.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ZEInternalScrollBarWrapperWnd.h"
#include "ZEItemData.h"
#include "ZEScrollImpl.h"
#include "ZEWnd.h"

class CZEAIVoiceListCtrl;

inline constexpr ui::WPARAM ZE_NOTIFY_VOICE_FAVOURITE = 19;
inline constexpr int32_t ZE_NOTIFY_KIND_FILTER = 13;
inline constexpr int32_t ZE_NOTIFY_KIND_VOICE_PREVIEW = 39;
inline constexpr int32_t ZE_NOTIFY_KIND_VOICE_CHOOSE = 40;
inline constexpr int32_t ZE_NOTIFY_KIND_VOICE_BACK = 41;
inline constexpr int ZE_AIVOICE_ITEM_KIND = 14;

// Hit parts of a card.
enum EZE_AIVOICE_PART : int { ZE_AIV_NONE = 0, ZE_AIV_BODY = 1, ZE_AIV_STAR = 2, ZE_AIV_PREVIEW = 3, ZE_AIV_CHOOSE = 4 };

class CZEAIVoiceItem : public CQFObject {
public:
    CZEAIVoiceItem(CZEAIVoiceListCtrl* owner, CZEAIVoiceItemData* data) : m_pOwner(owner), m_pData(data) {}
    virtual void Draw(gdi::Dc* dc, ui::POINT origin);

    uint8_t m_nFlags = 0; // bit 0 selected, bit 1 hovered
    CZEAIVoiceListCtrl* m_pOwner;
    CZEAIVoiceItemData* m_pData; // the page's
    int m_nLastPart = 0;

private:
    void DrawChooseButton(gdi::Dc* dc, const ui::RECT& box);
    void DrawName(gdi::Dc* dc, const ui::RECT& box);
    void DrawTags(gdi::Dc* dc, const ui::RECT& box);
};

struct CZEAIVoiceSelect {
    int index = -1;
    CZEAIVoiceItem* item = nullptr;
};
struct CZEAIVoiceTrack : CZEAIVoiceSelect {};

class CZEAIVoiceListCtrl : public TZEInternalScrollBarWrapperWnd<CZEWnd> {
public:
    CZEAIVoiceListCtrl();
    ~CZEAIVoiceListCtrl() override;

    virtual ui::BOOL Create(uint32_t style, const ui::RECT& rect, ui::Wnd* parent, ui::UINT id);
    virtual void Relayout(int width, int height);
    virtual void DrawList(gdi::Dc* dc);
    virtual void ScrollBy(int delta);
    virtual void ResetTracking(int index, int unmark);

    void ComputeMetrics();
    void ComputeColumns();
    void AddItem(CZEAIVoiceItemData* data);
    void DeleteAllItems();
    void UpdateContentHeight();
    void UpdateFirstVisible();
    ui::RECT GetItemRect(int index) const;
    // The part under a client point, the card in hit.
    int HitTest(ui::POINT point, CZEAIVoiceTrack& hit);
    void SetEmptyState(int pictureId, const std::u16string& first, const std::u16string& second);
    void SetChooseCaption(int value);
    int GetChooseCaption() const { return m_nChooseCaption; }
    CZEAIVoiceItemData* GetCurrentData() const { return m_current.item ? m_current.item->m_pData : nullptr; }
    int GetItemCount() const { return int(m_items.size()); }
    CZEAIVoiceItem* GetItem(int i) const { return i >= 0 && i < GetItemCount() ? m_items[size_t(i)].get() : nullptr; }
    std::recursive_mutex& Lock() { return m_lock; }

    // Metrics (pixels at the program's scale).
    ui::RECT m_itemArea {};
    int m_nFirstVisible = -1;
    int m_nContentTop = 0;
    int m_nLeftOffset = 0, m_nColumnGap = 0, m_nRowGap = 0, m_nCardWidth = 0, m_nCardHeight = 0;
    ui::RECT m_parts[5] {}; // portrait, text, star, preview, choose
    int m_nTopMargin = 0;
    int m_nColumns = 3;
    int m_nContentHeight = 0;
    CZEScrollImpl m_scroll;
    gdi::COLORREF m_clrBack = 0x222222;
    int m_nEmptyPicture = 0;
    std::u16string m_strEmptyFirst, m_strEmptySecond;
    CZEAIVoiceTrack m_hover;
    CZEAIVoiceSelect m_current;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void DrawEmptyState(gdi::Dc* dc, const ui::RECT& client);
    void RepaintItem(int index);
    void OnMouseMove(ui::POINT point);
    void OnButtonUp(ui::POINT point);

    std::recursive_mutex m_lock;
    std::vector<std::unique_ptr<CZEAIVoiceItem>> m_items;
    int m_nLastWidth = -1, m_nLastHeight = -1;
    int m_nChooseCaption = 1;
    bool m_bTopMargin = true;
};
