// CZEPlaySectionCtrl: the player's section bar with the play marks "in" and
// "out" added (kinds 5 and 6), which mirror the timeline's part range while
// the player shows the timeline. Everything else is the section control's.
// A child of the player's control panel, which owns the object; UI thread.
#pragma once

#include "ZESectionCtrl.h"

inline constexpr uint8_t ZE_SECTION_MARK_IN = 5, ZE_SECTION_MARK_OUT = 6;
// CZEPlaySectionCtrl::m_nMarkFlags.
inline constexpr uint8_t ZE_PLAYSECTION_MARKS_SHOWN = 0x01, ZE_PLAYSECTION_FROZEN = 0x02;

class CZEPlaySectionCtrl : public CZESectionCtrl {
public:
    CZEPlaySectionCtrl();
    ~CZEPlaySectionCtrl() override;

    bool LoadPictures() override;
    void ReleasePictures() override;
    void Layout() override;
    void DrawBar(gdi::Dc* dc, const gdi::RECT& client) override;
    gdi::RECT GetPartRect(int kind) override;
    bool HitGrab(ui::POINT point) override;
    bool HitHover(ui::POINT point) override;
    bool DragTo(int x) override;
    void BeginDrag(ui::POINT point) override;
    CZENotifySectionData* MakeNotifyData(int phase) override;

    bool MarksShown() const { return (m_nMarkFlags & ZE_PLAYSECTION_MARKS_SHOWN) != 0; }
    void ShowMarks(bool on);
    // Hides the marks and unsets them (values and positions -1).
    void ResetMarks();
    // Moves a mark (kind 5 or 6) to a value; whether it changed.
    bool SetMark(int kind, int value);
    int GetMark(int kind) const { return kind == ZE_SECTION_MARK_IN ? m_nMarkIn : m_nMarkOut; }

    uint8_t m_nMarkFlags = 0;
    int m_nMarkInPixel = -1, m_nMarkOutPixel = -1;
    int m_nMarkIn = -1, m_nMarkOut = -1;
    int m_nMarkWidth = 0, m_nMarkHeight = 0;
    ZEImagePtr m_pMark, m_pCachedMark;
    int m_nCachedMarkId = 0;

private:
    const gdi::Image* MarkPicture(int id);
};
