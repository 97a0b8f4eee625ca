// Light controls: controls without a window of their own. Each remembers a
// rectangle inside a host window and paints itself with a QPainter when the
// host paints; clickable ones send WM_COMMAND to the host. CZEConFactory is
// the host's owning list of them, painted through a transparent back buffer.
// - CZEControlBase: position (relative to a parent control or the host's
//   client area), host, parent and the mouse protocol;
// - CZEConStatic: background, border and one line of text;
// - CZEConBImageStatic: a static with a picture that can be clicked;
// - CZEConBImageButton: a three-state picture button (the host decides what
//   a click does);
// - CZEConProgress: a progress bar (no taskbar progress on this platform).
// Hosts own the factory; the factory owns the controls; UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include "gdi/Dc.h"
#include "gdi/GdiObjects.h"
#include "ui/Wnd.h"

class CZEControlBase {
public:
    explicit CZEControlBase(ui::Wnd* host) : m_pHost(host) {}
    CZEControlBase(const CZEControlBase&) = delete;
    CZEControlBase& operator=(const CZEControlBase&) = delete;
    virtual ~CZEControlBase() = default;

    virtual void Paint(QPainter*) {}
    // Points are in host client coordinates; the answers are hit results.
    virtual int OnMouseDown(ui::POINT)
    {
        m_nMouseDown = 1;
        return 0;
    }
    virtual int OnMouseUp(ui::POINT)
    {
        m_nMouseDown = 0;
        return 0;
    }
    virtual int OnMouseMove(ui::POINT) { return 0; }

    // The rectangle in host client coordinates (moved by the parents').
    gdi::RECT GetHostRect() const;
    ui::POINT HostToLocal(ui::POINT point) const;
    // An empty rectangle takes every point; else inside the host rectangle.
    bool HitTest(ui::POINT point) const;
    void Invalidate(bool erase);

    int32_t m_nCommandId = -1;
    gdi::RECT m_rect{};
    ui::Wnd* m_pHost;
    CZEControlBase* m_pParent = nullptr;
    int32_t m_nMouseDown = 0;
    int32_t m_nVisible = 1;

protected:
    // WM_COMMAND (id, 0) to the host when there is one and the id is not negative.
    void SendCommand();
};

class CZEConStatic : public CZEControlBase {
public:
    explicit CZEConStatic(ui::Wnd* host);

    void Paint(QPainter* graphics) override;
    virtual void PaintInRect(QPainter* graphics, const gdi::RECT& rect);
    // Border and background; rect comes back shrunk by the border.
    virtual void DrawBackground(QPainter* graphics, gdi::RECT& rect);
    virtual void DrawLabel(QPainter* graphics, const gdi::RECT& rect);

    gdi::COLORREF m_clrBackground = 0x222222;
    gdi::COLORREF m_clrText = 0xFFFFFF;
    std::u16string m_strText;
    int32_t m_nHorzAlign = 0; // 0 left, 1 centre, 2 right
    int32_t m_nVertAlign = 1; // 0 top, 1 centre, 2 bottom
    gdi::RECT m_rcMargin;
    gdi::HFONT m_hFont = nullptr;
    int32_t m_nBorderWidth = 0;
    gdi::COLORREF m_clrBorder = 0;
};

class CZEConBImageStatic : public CZEConStatic {
public:
    using CZEConStatic::CZEConStatic;

    void DrawBackground(QPainter* graphics, gdi::RECT& rect) override;
    // Sends the command when a visible control with a picture is hit.
    int OnMouseDown(ui::POINT point) override;
    void ClearPicture() { m_pPicture.reset(); }
    void DrawPicture(QPainter* graphics, const gdi::RECT& rect);

    std::unique_ptr<QImage> m_pPicture;
    int32_t m_nCentred = 0;
};

class CZEConButton : public CZEConStatic {
public:
    using CZEConStatic::CZEConStatic;
};

class CZEConBImageButton : public CZEConButton {
public:
    using CZEConButton::CZEConButton;

    void DrawBackground(QPainter* graphics, gdi::RECT& rect) override;
    int OnMouseDown(ui::POINT point) override;
    int OnMouseUp(ui::POINT point) override;
    int OnMouseMove(ui::POINT point) override;
    void ClearPictures();

    int32_t m_nHover = 0;
    int32_t m_nPressed = 0;
    std::unique_ptr<QImage> m_pNormal, m_pHot, m_pPushed;
};

class CZEConProgress : public CZEConStatic {
public:
    explicit CZEConProgress(ui::Wnd* host);

    // Painted also while hidden; an empty range (maximum = minimum) shows no bar.
    void Paint(QPainter* graphics) override;
    // Stores the position, invalidates without erasing; answers the old one.
    int SetPos(int position);

    int32_t m_nMin = 0, m_nMax = 100, m_nPos = 0;
    gdi::COLORREF m_clrBar = 0x5636F2;
};

class CZEConFactory {
public:
    CZEConFactory() = default;
    CZEConFactory(const CZEConFactory&) = delete;
    CZEConFactory& operator=(const CZEConFactory&) = delete;
    ~CZEConFactory();

    // Takes ownership; answers the control.
    template <typename T>
    T* AddControl(std::unique_ptr<T> control)
    {
        T* raw = control.get();
        m_controls.push_back(std::move(control));
        return raw;
    }
    const std::vector<std::unique_ptr<CZEControlBase>>& Controls() const { return m_controls; }

    virtual void PaintAll(QPainter* graphics, const gdi::RECT& rect);
    virtual void OnControlPainted(QPainter*, CZEControlBase*) {}
    // Paints every control meeting dc's clip box into a transparent back
    // buffer of rect's size, then draws it at rect's top-left corner.
    void PaintTo(gdi::Dc* dc, const gdi::RECT& rect);

private:
    std::vector<std::unique_ptr<CZEControlBase>> m_controls;
    std::unique_ptr<QImage> m_pBackBuffer;
};

// An opaque QColor of a COLORREF.
QColor ZE_OpaqueColor(gdi::COLORREF color);
