// Light controls in one host window: labels in their alignments, a bordered
// label, a centred picture with a border, a picture button in its three
// states and progress bars from empty to full.
#include <memory>

#include <QPainter>

#include "ZEConControls.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEUIFont.h"
#include "ZEWnd.h"
#include "ui/Window.h"

namespace {

// Sets up a host window and fills it with controls that the host paints itself. Build sets each
// control's rectangle, look and state through its public fields, then moves it into the host with
// AddControl. On WM_PAINT the host fills its client area and lets PaintTo draw over it. The hover,
// pressed and progress looks are plain field values, so no mouse input is sent.
class CLightHost : public CZEWnd, public CZEConFactory {
protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        // A nonzero result reports the background as done; WM_PAINT fills the whole client area,
        // so a separate erase would only paint it twice.
        if (message == ui::WM_ERASEBKGND)
            return 1;
        if (message != ui::WM_PAINT)
            return CZEWnd::WindowProc(message, wParam, lParam);
        ui::PAINTSTRUCT ps;
        gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
        // Without a dc nothing is drawn, but EndPaint still runs, because it must pair with
        // BeginPaint.
        if (dc) {
            ui::RECT client;
            GetClientRect(&client);
            dc->FillSolidRect(client, 0x1C1C1C);
            PaintTo(dc, client);
        }
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
};

std::unique_ptr<QImage> Swatch(int size, QColor color, bool ring)
{
    auto image = std::make_unique<QImage>(size, size, QImage::Format_ARGB32_Premultiplied);
    image->fill(Qt::transparent);
    QPainter painter(image.get());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ring ? QPen(Qt::white, 1.5) : Qt::NoPen);
    painter.setBrush(color);
    // The inset leaves room for the ring: at size 26 the disc spans 1.5 to 24.5, and half of the
    // 1.5 pen takes it to 0.75 and 25.25, still inside the image.
    painter.drawEllipse(QRectF(1.5, 1.5, size - 3, size - 3));
    return image;
}

class CLightControlsScene : public CZEShotScene {
public:
    ~CLightControlsScene() override { m_host.reset(); }

    bool Build() override
    {
        const auto s = [](int v) { return ZE_ScaleInt(v); };
        m_host = std::make_unique<CLightHost>();
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        m_host->SetWindowPos(nullptr, s(40), s(40), s(460), s(250), ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);
        const gdi::HFONT font = ZE_GetUIFont(9, 0);
        const char16_t* texts[] = {u"Left, top", u"Centred", u"Right, bottom"};
        for (int i = 0; i < 3; ++i) {
            auto label = std::make_unique<CZEConStatic>(m_host.get());
            // Rows are 24 high and 30 apart before scaling, so the third one spans 76 to 100 and
            // ends above the framed label at 110.
            label->m_rect = gdi::RECT{s(16), s(16) + i * s(30), s(200), s(40) + i * s(30)};
            label->m_strText = texts[i];
            // The index doubles as the alignment code, in the order of the texts: 0 left, 1
            // centred, 2 right.
            label->m_nHorzAlign = i;
            label->m_nVertAlign = i == 0 ? 0 : i;
            label->m_hFont = font;
            label->m_clrText = i == 1 ? 0xFFFFFF : 0xAAAAAA;
            label->m_clrBackground = 0x2D2D2D;
            m_host->AddControl(std::move(label));
        }
        auto framed = std::make_unique<CZEConStatic>(m_host.get());
        framed->m_rect = gdi::RECT{s(16), s(110), s(200), s(136)};
        framed->m_strText = u"A bordered label whose text is too long to fit";
        framed->m_nBorderWidth = s(1);
        framed->m_clrBorder = 0x5636F2;
        framed->m_hFont = font;
        m_host->AddControl(std::move(framed));
        auto picture = std::make_unique<CZEConBImageStatic>(m_host.get());
        // The area is 110 by 84 and the swatch only 40 wide, so the centring shows.
        picture->m_rect = gdi::RECT{s(220), s(16), s(330), s(100)};
        picture->m_nCentred = 1;
        picture->m_nBorderWidth = 1;
        picture->m_clrBorder = 0x2D2D2D;
        picture->m_pPicture = Swatch(s(40), QColor(0x30, 0x90, 0xF0), false);
        m_host->AddControl(std::move(picture));
        for (int i = 0; i < 3; ++i) {
            auto button = std::make_unique<CZEConBImageButton>(m_host.get());
            button->m_rect = gdi::RECT{s(350) + i * s(32), s(30), s(376) + i * s(32), s(56)};
            button->m_pNormal = Swatch(26, QColor(0x55, 0x55, 0x55), false);
            button->m_pHot = Swatch(26, QColor(0x99, 0x99, 0x99), true);
            button->m_pPushed = Swatch(26, QColor(0xF2, 0x36, 0x56), true);
            // The states build up: the first button has neither flag, the second is hovered, the
            // third is hovered and pressed.
            button->m_nHover = i >= 1;
            button->m_nPressed = i == 2;
            m_host->AddControl(std::move(button));
        }
        const int positions[] = {0, 25, 60, 100};
        for (int i = 0; i < 4; ++i) {
            auto bar = std::make_unique<CZEConProgress>(m_host.get());
            // Bars start 22 apart, at 150, 172, 194 and 216; the last ends at 226, inside the
            // host's 250.
            bar->m_rect = gdi::RECT{s(16), s(150) + i * s(22), s(440), s(160) + i * s(22)};
            bar->m_nPos = positions[i];
            m_host->AddControl(std::move(bar));
        }
        return true;
    }

private:
    std::unique_ptr<CLightHost> m_host;
};

} // namespace

ZE_SHOT_SCENE(light-controls, CLightControlsScene);
