// Number boxes: a small numeric field that shows one number and changes it
// by a sideways drag (relative to the press point, so moving back restores
// the start), by the wheel (whole notches), or by typing into an in-place
// editor opened by a click. Changes reach the parent as posted WM_HSCROLL
// SB_THUMBTRACK (each change) and SB_ENDSCROLL (the end of a changing drag),
// lParam the box's handle. Integer, float (shown multiplied by a scale, one
// decimal, cut toward zero) and percent boxes. The editor closes with a
// commit on Enter or a press outside it (through the pop-up tracker), and
// without one on Escape or a focus change. UI thread only.
#pragma once

#include <memory>
#include <string>

#include "ZECtrlBG.h"
#include "ZEListener.h"
#include "ZERoundEditCtrl.h"
#include "ui/kit/Static.h"

inline constexpr uint8_t ZE_NUM_DRAGGING = 0x1, ZE_NUM_HOVER = 0x2, ZE_NUM_CHANGED = 0x4;
inline constexpr int ZE_NUM_EDITOR_ID = 11;

// The float box's shown number: value × scale cut toward zero to one
// decimal, after taking the float's shortest round-trip decimal so that a
// typed value shows as typed (0.7 stays 0.7; 0.29 shows 0.2).
double ZE_NumShownValue(float value, float scale);

class CZENumCtrl : public ui::kit::Static, public CZEMouseCmdListener, public CZECtrlBG {
public:
    explicit CZENumCtrl(gdi::COLORREF base);
    ~CZENumCtrl() override;

    virtual bool StepByDrag(int pixels) = 0;
    virtual bool StepByWheel(int notches) = 0;
    virtual void MarkDragStart() = 0;
    virtual bool ValidateText(const std::u16string& text) const = 0;
    virtual bool CommitEditText(const std::u16string& text) = 0;
    virtual bool AllowsNegative() const = 0;
    // Puts the value's text on the box.
    virtual void ShowCurrent() = 0;

    void SetEditing(bool open, bool commit);
    bool IsEditing() const { return m_pEditor != nullptr; }
    CZERoundNumEditCtrl* GetEditor() const { return m_pEditor.get(); }
    // The text colour the box paints with now.
    gdi::COLORREF CurrentTextColor() const;

    int OnMouseCommand(int, uint32_t) override { return 0; }
    bool HitTest(const QPoint&) override { return false; }
    void OnOutsideClick(uint32_t bits, const QPoint& point, int flag) override;
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;
    void OnDraw(gdi::Dc* dc, const ui::RECT& rect) override;

    uint8_t m_nFlags = 0;
    std::u16string m_strLastValid;
    gdi::COLORREF m_clrBackground = 0xFFFFFFFFu;
    gdi::COLORREF m_clrNormalText = 0xAAAAAA;
    gdi::COLORREF m_clrHoverText = 0xFFFFFF;
    gdi::COLORREF m_clrActiveText = 0x5636F2;
    gdi::COLORREF m_clrDisabledText = 0x444444;
    int m_nPressX = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    void ShowValue(const std::u16string& text);
    void NotifyChange();
    // Checks the character rule shared by the boxes (digits, a leading
    // minus when allowed; with decimals >= 0 one point and at most that many
    // digits after it).
    bool TextFollowsRule(const std::u16string& text, int decimals) const;

private:
    void OnEditorUpdate();
    std::unique_ptr<CZERoundNumEditCtrl> m_pEditor;
};

class CZEIntNumCtrl : public CZENumCtrl {
public:
    explicit CZEIntNumCtrl(gdi::COLORREF base);
    bool SetValue(int value, bool notify);

    bool StepByDrag(int pixels) override { return SetValue(m_nStart + pixels, true); }
    bool StepByWheel(int notches) override;
    void MarkDragStart() override { m_nStart = m_nValue; }
    bool ValidateText(const std::u16string& text) const override { return TextFollowsRule(text, -1); }
    bool CommitEditText(const std::u16string& text) override;
    bool AllowsNegative() const override { return m_nMin < 0; }
    void ShowCurrent() override;

    int m_nValue = 0;
    int m_nStart = 0;
    int m_nMin = -10000;
    int m_nMax = 10000;
};

class CZEFloatNumCtrl : public CZENumCtrl {
public:
    CZEFloatNumCtrl(gdi::COLORREF base, int scale);
    bool SetValue(float value, bool notify);
    void SetRange(float minimum, float maximum);

    bool StepByDrag(int pixels) override { return SetValue(m_fStart + float(pixels) / float(10 * m_nDecimals), true); }
    bool StepByWheel(int notches) override;
    void MarkDragStart() override { m_fStart = m_fValue; }
    bool ValidateText(const std::u16string& text) const override { return TextFollowsRule(text, m_nDecimals); }
    bool CommitEditText(const std::u16string& text) override;
    bool AllowsNegative() const override { return !(m_fMin >= 0); }
    void ShowCurrent() override;

    float m_fValue = 0;
    float m_fStart = 0;
    int m_nDecimals = 1;
    float m_fScale;
    float m_fMin;
    float m_fMax;
};

class CZEPercentNumCtrl : public CZEFloatNumCtrl {
public:
    CZEPercentNumCtrl(gdi::COLORREF base, float wheelDivisor);
    bool StepByDrag(int pixels) override { return SetValue(m_fStart + float(pixels) / 100.0f, true); }
    bool StepByWheel(int notches) override;

    float m_fWheelDivisor;
};
