// CZEFGuideDialog: a modal overlay over a target window: the target's picture
// at opening (its widget grabbed with its children, never the screen),
// darkened with black of alpha 0xB2, a box drawn round the centred content
// window and the content over it. The overlay is opaque, so nothing later on
// the target shows through and no compositor is needed. Subclasses draw the
// box (DrawBox) and make the content (CreateContent). Run with DoModal by
// the target's owner; the overlay owns its content and picture. UI thread
// only.
#pragma once

#include <memory>

#include <QImage>

#include "ZEDialog.h"

class QPainter;

inline constexpr ui::UINT ZE_GUIDE_OVERLAY_TEMPLATE = 242;
inline constexpr int ZE_GUIDE_DARKEN_ALPHA = 0xB2;

class CZEFGuideDialog : public CZEDialog {
public:
    // contentWidth and contentHeight at 100 %, laid out at factor (0: the
    // UI's scale factor).
    CZEFGuideDialog(ui::Wnd* target, gdi::COLORREF boxColor, int contentWidth, int contentHeight,
                    double factor = 0.0);
    ~CZEFGuideDialog() override;

    // Fills the box with the box colour, every corner rounded by 7 (at the
    // overlay's factor).
    virtual void DrawBox(QPainter& painter, const ui::RECT& box);
    // Makes the content window (m_pContent) as a child; the base makes none
    // and answers true.
    virtual bool CreateContent();

    ui::BOOL OnInitDialog() override;
    // Code 5 from the content: the close request; the run answers IDOK.
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;

    // The box for a target of the size: the content centred, widened by 7
    // (scaled) on every side.
    ui::RECT BoxRect(int width, int height) const;
    ui::RECT ContentRect(int width, int height) const;
    // A length at 100 % at the overlay's factor.
    int Scaled(int value) const;
    const QImage& Overlay() const { return m_overlay; }

    ui::Wnd* m_pTarget;
    std::unique_ptr<ui::Wnd> m_pContent;
    gdi::COLORREF m_crBox;
    double m_dFactor;    // the content's scale factor
    int m_nContentWidth; // at m_dFactor
    int m_nContentHeight;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void BuildOverlay(int width, int height);
    void Paint();

    QImage m_overlay;
};
