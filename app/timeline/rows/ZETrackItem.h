// CZETrackItem: one item of a clip row, a clip or a blank of the track. It
// knows its start on the timeline, its section in the source and its width
// in pixels (through the row's ruler), answers the row's hit tests (0 none,
// 1 body, 4 start handle, 5 end handle), paints itself (fill, header band
// with the title, speed and mute badges, frame) and writes its
// "CRTrackClip" element. It owns its unit. Owned by its row; UI thread.
#pragma once

#include <cstdint>
#include <string>

#include <QFont>

#include "ZEListCtrl.h"

class CVXIFObject;
class CZETrackData;
class CZETrackListCtrl;
class CZEXmlTextWriter;
struct SVX_TRACK_CLIP_STATE;

// Hit codes.
inline constexpr int ZE_ITEM_HIT_NONE = 0, ZE_ITEM_HIT_BODY = 1, ZE_ITEM_HIT_START = 4, ZE_ITEM_HIT_END = 5;
// Item flags (m_nItemFlags); THUMB_WANTED: a picture request is out.
inline constexpr uint8_t ZE_ITEM_THUMB_WANTED = 0x1, ZE_ITEM_MUTED = 0x2, ZE_ITEM_REVERSED = 0x4;
// The height of the header band at 100 %.
inline constexpr int ZE_ITEM_HEADER_CY = 27;

// How far a clip edge's trim zone reaches to either side of the edge (scaled
// pixels; split between the two clips at a cut).
int ZE_TrimZoneWidth();

class CZETrackItem : public CZEListItem {
public:
    CZETrackItem(CZETrackData* unit, CZETrackListCtrl* row);
    ~CZETrackItem() override;

    // Section and start from the engine clip, the width from the row's
    // ruler; whether the picture wants a refresh. 0 for a null clip.
    int UpdateGeometry(CVXIFObject* clip, int start, bool refreshNow);
    // UpdateGeometry, the unit flag, then kind, title, speed and reverse.
    int UpdateFromClip(CVXIFObject* clip, int start, bool refreshNow);
    // Asks for the picture of clip: an audio item draws its waveform at once
    // from the maker's kept levels when they cover the clip's range, else
    // (and for every other item) the maker queues a job. Marks the item
    // ZE_ITEM_THUMB_WANTED until the picture arrives.
    void RequestThumb(CVXIFObject* clip);
    // The maker's picture reached the record: repaints the item.
    void OnThumbDelivered();
    // The mute state of the clip's unit as ZE_ITEM_MUTED.
    void UpdateUnitFlag(CVXIFObject* clip);
    // Writes "CRTrackClip"; state is the engine's of the track's clip at
    // this item's index (null: none), whose unit it takes. 1.
    int WriteXml(CZEXmlTextWriter& out, SVX_TRACK_CLIP_STATE* state);

    int HitTest(ui::RECT& running, const ui::POINT& point) override;
    void Draw(gdi::Dc* dc, ui::RECT& running) override;

    bool IsBlank() const;
    // The badge text of a warp speed × 100 ("1.50x" for 150).
    static std::u16string SpeedText(int speed);
    int GetLength() const { return m_nIn == -1 && m_nOut == -1 ? 0 : m_nOut - m_nIn + 1; }
    int GetEnd() const { return m_nStart + GetLength(); }
    CZETrackData* GetUnit() const { return m_pUnit; }
    // Hands the unit over (the item no longer deletes it).
    CZETrackData* TakeUnit();

    CZETrackData* m_pUnit;
    CZETrackListCtrl* m_pRow;
    uint8_t m_nItemFlags = 0;
    uint8_t m_nMediaKind = 0;
    int32_t m_nSpeed = -1; // warp speed × 100, -1 none
    int32_t m_nStart = -1;
    int32_t m_nIn = -1;
    int32_t m_nOut = -1;
    std::u16string m_title;

private:
    void DrawBackground(gdi::Dc* dc, const ui::RECT& rect);
    void DrawHeader(gdi::Dc* dc, const ui::RECT& item);
    // The picture or waveform strip under the header band (expanded rows).
    void DrawStrip(gdi::Dc* dc, const ui::RECT& item, const ui::RECT& visible);
    void DrawPicture(gdi::Dc* dc, const ui::RECT& item, int top);
    void DrawWaveform(gdi::Dc* dc, const ui::RECT& item, const ui::RECT& visible, int top);
    // Drops the record's queued or running picture job.
    void CancelThumb();
    void DrawBadges(gdi::Dc* dc, const ui::RECT& item);
    void DrawFrame(gdi::Dc* dc, const ui::RECT& item);
    // The title as the header shows it in a box width pixels wide with
    // dc's font, ellipsis included: elided again only when the title, the
    // width or the font differs from the last paint's.
    const std::u16string& ShownTitle(gdi::Dc* dc, int width);

    struct ShownTitleKey {
        std::u16string title;
        int width = -1;
        QFont font;
    };
    ShownTitleKey m_shownKey;
    std::u16string m_shownTitle;
};
