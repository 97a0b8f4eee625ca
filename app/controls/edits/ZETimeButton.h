// CZETimeButton: the time-code entry field of the panels. It shows a time as
// hours : minutes : seconds ; frames, lets the user choose a field with the
// mouse or the arrow keys, type digits into it (two per field, then on to the
// next) or step it up and down, keeps the time between a minimum and a
// maximum in frames at a frame rate, and sends ZE_CTRL_NOTIFY code 9 (lParam
// the button itself, no payload) to its parent after every changed commit:
// on focus loss, a click outside or Enter. CZERoundTimeButton is the effect
// panels' class of it. A button window with the mouse-command listener (the
// pop-up tracker tells it about clicks outside) and the control-background
// mix-in (its frame). The window object belongs to its creator; UI thread.
#pragma once

#include <cstdint>

#include "ZECtrlBG.h"
#include "ZEListener.h"
#include "ZENotifyCodes.h"
#include "ZETimecode.h"
#include "ui/kit/Button.h"


class CZETimeButton : public ui::kit::Button, public CZEMouseCmdListener, public CZECtrlBG {
public:
    // background: the colour outside the rounded frame. A rate of 0, below 0
    // or not a number counts as 30.
    CZETimeButton(gdi::COLORREF background, float frameRate);
    ~CZETimeButton() override;

    // 30000/1001 counts as 30 frames per second; a rate of 0, below 0 or not
    // a number keeps the previous rate.
    void SetFrameRate(float rate);
    // Shows the time of n, clamped to the bounds, without notifying.
    void SetFrame(int64_t n);
    // Null: the minimum. Answers whether the shown time was set.
    bool SetTime(const SZE_TIMECODE* time, bool force);
    int64_t GetFrame() const { return FrameOf(m_shown); }
    int64_t SetMinFrame(int64_t n);
    int64_t SetMaxFrame(int64_t n);
    int64_t SetMaxTime(const SZE_TIMECODE* time);
    // The four fields' ideal size (plus the margin unless withoutMargin);
    // false without a font.
    bool CalcIdealSize(gdi::SIZE& size, bool withoutMargin);

    // The field rectangle k (0 hours … 3 frames) and the field a client point
    // chooses (-1 for none).
    gdi::RECT FieldRect(int field) const;
    int FieldAt(ui::POINT point);

    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;

    int OnMouseCommand(int, uint32_t) override { return 0; }
    bool HitTest(const QPoint&) override { return false; }
    void OnOutsideClick(uint32_t bits, const QPoint& point, int flag) override;

    uint8_t m_nEditFlags = 0;
    SZE_TIMECODE m_shown{};
    SZE_TIMECODE m_committed{};
    SZE_TIMECODE m_min{};
    SZE_TIMECODE m_max{};
    int m_nField = -1;
    SZE_FRAME_RATES m_rates{};
    float m_fFrameRate = 0;
    int64_t m_nMinFrame = 0;
    int64_t m_nMaxFrame = 0;
    gdi::RECT m_rcText{};
    int m_nFieldWidth = 0;
    int m_nSepWidth = 0;
    int m_nSepPad = 0;
    gdi::COLORREF m_clrBackground = 0x111111;
    gdi::HFONT m_hFont = nullptr;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int64_t FrameOf(const SZE_TIMECODE& time) const;
    SZE_TIMECODE TimeOf(int64_t n) const;
    void ChooseField(int field);
    void TypeDigit(int digit);
    void Step(int direction);
    void Commit();
    void EndEdit();
    void Redraw();
    gdi::COLORREF BackColor() const;
};

class CZERoundTimeButton : public CZETimeButton {
public:
    using CZETimeButton::CZETimeButton;
};

// Whether two times are the same word.
inline bool ZE_SameTime(const SZE_TIMECODE& a, const SZE_TIMECODE& b)
{
    return a.hours == b.hours && a.minutes == b.minutes && a.seconds == b.seconds && a.frames == b.frames;
}
