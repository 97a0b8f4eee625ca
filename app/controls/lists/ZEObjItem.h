// CZEObjItem: one tile (or, in the row mode, one row) of the object list. It
// wraps a library object (not owned), draws its thumbnail, caption, frame and
// badges at the geometry of the list's view mode, plays the animated
// thumbnail of a hovered tile (timer 10007 on the list), and tells the list
// which part a point hits: 2 the body, 3 the thumbnail, 4, 6 and 7 badges 1,
// 2 and 3. ZE_GetBuiltinSoundInfo gives the captions of built-in sounds. The
// item belongs to its list; UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "QFObject.h"
#include "gdi/Dc.h"
#include "ui/UiTypes.h"

class CZEItemData;
class CZEObjItem;
class CZEObjListCtrl;
class CZEPNGLoader;

inline constexpr uint8_t ZE_OBJ_ITEM_SELECTED = 0x1, ZE_OBJ_ITEM_HOVERED = 0x2;
// Hit parts.
inline constexpr int ZE_OBJ_HIT_BODY = 2, ZE_OBJ_HIT_THUMB = 3, ZE_OBJ_HIT_BADGE1 = 4, ZE_OBJ_HIT_BADGE2 = 6,
                     ZE_OBJ_HIT_BADGE3 = 7;
// The list's animation timer.
inline constexpr uintptr_t ZE_OBJ_ANIMATION_TIMER = 10007;
// Data kind of built-in sounds.
inline constexpr int ZE_OBJ_KIND_SOUND = 10;

struct CZEObjSelect {
    int32_t index = -1;
    CZEObjItem* item = nullptr;
    ui::RECT GetItemRect(const CZEObjListCtrl* list) const;
    void InvalidateItem(CZEObjListCtrl* list) const;
};
struct CZEObjTrack : CZEObjSelect {};

// Built-in sound index (0-55): its duration text, and the title text id
// (7802 + index for 0-33, else 0). False past 55 or below 0.
bool ZE_GetBuiltinSoundInfo(int index, std::u16string& duration, int& titleId);

class CZEObjItem : public CQFObject {
public:
    CZEObjItem(CZEObjListCtrl* list, CZEItemData* data);
    ~CZEObjItem() override;

    // Mode 0 draws a row, any other mode a tile; origin is the tile's top left.
    virtual void Draw(gdi::Dc* dc, ui::POINT origin, int viewMode);
    virtual void DrawThumbnail(gdi::Dc* dc, const ui::RECT& rect, bool animated);
    virtual void DrawRow(gdi::Dc* dc, ui::POINT origin);
    virtual void DrawTile(gdi::Dc* dc, ui::POINT origin);
    virtual int HitTest(ui::POINT origin, ui::POINT point, CZEObjSelect* out);
    virtual void DrawName(gdi::Dc* dc, ui::POINT origin, bool highlighted);
    virtual void SetAnimated(bool on);
    // Built-in sounds: the duration and the title; nothing for other objects.
    virtual void GetCaptionTexts(std::u16string& first, std::u16string& second);

    bool IsHighlighted() const { return m_nFlags & (ZE_OBJ_ITEM_SELECTED | ZE_OBJ_ITEM_HOVERED); }
    bool IsAnimating() const { return m_pLoader != nullptr; }

    uint8_t m_nFlags = 0;
    CZEObjListCtrl* m_pList;
    CZEItemData* m_pData; // not owned
    std::unique_ptr<CZEPNGLoader> m_pLoader;
    int32_t m_nHitPart = 0;

private:
    void DrawFrame(gdi::Dc* dc, const ui::RECT& tile, bool outlined);
    void DrawBadges(gdi::Dc* dc, ui::POINT origin);
    bool DrawAnimationFrame(gdi::Dc* dc, const ui::RECT& rect);
};
