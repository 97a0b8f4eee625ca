// CZETrackEffectListCtrl: the effect row of a video track, at its least: the
// window (class "CZETELISTCTRL"), its flags, its place in the timeline
// window's layout (an open row is a band of its own under the clip row, a
// closed or main one a strip over the clip row's bottom edge, which paints
// the clip row under it) and an empty transition list. The transitions, their
// drawing, drags and menu come with the effect-row work. Owned by the
// timeline window; UI thread.
#pragma once

#include <cstdint>

#include "QFListWnd.h"
#include "ZERulerConversions.h"
#include "ZEFieldList.h"

class CZETrackEffectHeader;
class CZETrackWnd;

// Flags of an effect row.
inline constexpr uint32_t ZE_EFROW_REDRAW_OFF = 0x02, ZE_EFROW_BOTTOM = 0x04, ZE_EFROW_MAIN = 0x08,
                          ZE_EFROW_LOCKED = 0x10, ZE_EFROW_AUDIO = 0x40, ZE_EFROW_OPEN = 0x80;
// Heights at 100 %: the open band and the closed strip.
inline constexpr int ZE_EFROW_OPEN_CY = 26, ZE_EFROW_STRIP_CY = 20;
inline constexpr gdi::COLORREF ZE_EFROW_FACE = 0x161616;

class CZETrackEffectListCtrl : public TZERulerConversions<CQFListWnd> {
public:
    CZETrackEffectListCtrl(CZETrackWnd* owner, CZETrackEffectHeader* header, bool main, bool firstVideo, bool audio);
    ~CZETrackEffectListCtrl() override;

    // A child of the timeline window, hidden for the bottom video track.
    ui::BOOL CreateRow(ui::Wnd* parent);

    CZEFieldList& GetList() { return m_list; }
    const CZEFieldList& GetList() const { return m_list; }
    CZETrackEffectHeader* GetHeader() const { return m_pHeader; }
    bool IsOpen() const { return (m_nFlags & ZE_EFROW_OPEN) != 0; }
    void SetOpen(bool open);
    void RefreshHoverInfo(bool hide) { (void)hide; }
    // The index of the first transition from frame on, for an insert.
    int FindFreeSlot(int ignore, int start, int end) const;

    uint32_t m_nFlags = 0;
    int m_nScrollPos = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    CZETrackRulerWnd* ConversionRuler() const override;

private:
    void Paint();

    CZETrackWnd* m_pOwner;
    CZETrackEffectHeader* m_pHeader;
    CZEFieldList m_list;
};
