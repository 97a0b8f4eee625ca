// The contents panel (an expanded panel of type tiles, one of them selected,
// and a collapsed one below it) and the drop guide (a dragged clip's picture
// with its insertion line over a track area, and the drop-contents window
// framing where the drop would land).
#include <memory>
#include <vector>

#include <QLinearGradient>
#include <QPainter>

#include "ZEContentsPannel.h"
#include "ZEDib.h"
#include "ZEDropGuideCtrl.h"
#include "ZEItemData.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ui/Window.h"

namespace {

// A picture of size: a diagonal gradient with a soft light and a dark strip.
CZEBitmap* Picture(QColor from, QColor to, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGBA8888);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(picture.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.drawEllipse(QPointF(width * 0.72, height * 0.33), height * 0.17, height * 0.17);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRect(QRectF(0, height * 0.74, width, height * 0.26));
    painter.end();
    SZE_RAW_IMAGE raw;
    raw.format = 1;
    raw.width = picture.width();
    raw.height = -picture.height();
    raw.pixels = picture.constBits();
    auto* bitmap = new CZEBitmap;
    bitmap->CreateFrom(raw, gdi::SIZE{width, height}, nullptr);
    return bitmap;
}

const struct {
    const char16_t* name;
    QColor from, to;
} kTypes[] = {{u"Fade", QColor(0x20, 0x20, 0x20), QColor(0xE0, 0xE0, 0xE0)},
              {u"Wipe left", QColor(0xF2, 0x8C, 0x38), QColor(0x5A, 0x2D, 0x82)},
              {u"Circle", QColor(0x1E, 0x2A, 0x5A), QColor(0xD4, 0x3F, 0x8D)},
              {u"Blinds", QColor(0x2E, 0x7D, 0x32), QColor(0xC0, 0xCA, 0x33)},
              {u"Zoom in", QColor(0xB3, 0xE5, 0xFC), QColor(0x37, 0x47, 0x4F)},
              {u"Slide up", QColor(0xFF, 0xB3, 0x00), QColor(0x4A, 0x14, 0x8C)}};

class CContentsPanelScene : public CZEShotScene {
public:
    ~CContentsPanelScene() override
    {
        m_panels.clear();
        m_host.reset();
    }

    bool Build() override
    {
        m_host = std::make_unique<CZEShotColorWnd>(0x222222);
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        const int width = ZE_ScaleInt(400);
        m_host->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), width, ZE_ScaleInt(430),
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);
        int top = 0;
        for (int p = 0; p < 2; ++p) {
            auto panel = std::make_unique<CZEContentsPannel>();
            if (!ZE_CreateZEWnd(panel.get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, m_host.get(), 10 + p))
                return false;
            const int count = p == 0 ? 6 : 3;
            for (int i = 0; i < count; ++i) {
                auto* item = new CZEItemData(1);
                item->SetName(kTypes[i].name);
                item->m_pThumb = Picture(kTypes[i].from, kTypes[i].to, ZE_ScaleInt(96), ZE_ScaleInt(54));
                panel->AddItem(item);
            }
            panel->m_bKeepSelection = 1;
            if (p == 1) {
                panel->m_bExpanded = 0;
                panel->UpdateHeaderIcon();
            }
            const int height = panel->CalcHeight(width);
            panel->MoveWindow(0, top, width, height);
            top += height;
            if (p == 0)
                panel->GetList()->SelectItem(2, 0x24, true);
            m_panels.push_back(std::move(panel));
        }
        m_host->SetWindowPos(nullptr, 0, 0, width, top, ui::SWP_NOMOVE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        GiveDialogFont(*m_host);
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::vector<std::unique_ptr<CZEContentsPannel>> m_panels;
};

// A track area: rows of clips, over which something is dragged.
class CTrackAreaWnd : public CZEWnd {
protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        if (message == ui::WM_ERASEBKGND)
            return 1;
        if (message != ui::WM_PAINT)
            return CZEWnd::WindowProc(message, wParam, lParam);
        ui::PAINTSTRUCT ps;
        gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
        if (dc) {
            ui::RECT client;
            GetClientRect(&client);
            dc->FillSolidRect(client, 0x1C1C1C);
            const int rowHeight = ZE_ScaleInt(56), gap = ZE_ScaleInt(4);
            const struct {
                int row, left, right;
                gdi::COLORREF color;
            } clips[] = {{0, 10, 190, 0x6E4B2D}, {0, 250, 470, 0x2D6E5A}, {1, 40, 330, 0x5A2D6E}, {2, 120, 300, 0x2D4B6E}};
            for (int r = 0; r < 3; ++r)
                dc->FillSolidRect(ui::RECT{0, r * (rowHeight + gap), client.right, r * (rowHeight + gap) + rowHeight},
                                  0x262626);
            for (const auto& c : clips) {
                const int y = c.row * (rowHeight + gap) + ZE_ScaleInt(4);
                dc->FillSolidRect(ui::RECT{ZE_ScaleInt(c.left), y, ZE_ScaleInt(c.right), y + rowHeight - ZE_ScaleInt(8)},
                                  c.color);
            }
        }
        ui::EndPaint(m_hWnd, &ps);
        return 0;
    }
};

class CDropGuideScene : public CZEShotScene {
public:
    ~CDropGuideScene() override
    {
        m_guide.reset();
        m_host.reset();
    }

    bool Build() override
    {
        m_host = std::make_unique<CTrackAreaWnd>();
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        const ui::RECT area{ZE_ScaleInt(40), ZE_ScaleInt(40), ZE_ScaleInt(560), ZE_ScaleInt(220)};
        m_host->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(),
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);
        // The dragged clip's picture with the insertion line at its left edge,
        // the hot spot over the gap between the first row's clips.
        m_guide = std::make_unique<CZEDropGuideCtrl>();
        const int pictureWidth = ZE_ScaleInt(96), pictureHeight = ZE_ScaleInt(54);
        const ui::RECT guideRect{0, area.top + ZE_ScaleInt(4), pictureWidth, area.top + ZE_ScaleInt(4) + ZE_ScaleInt(116)};
        if (!m_guide->CreateLayer(&guideRect, m_host.get(), true))
            return false;
        m_guide->m_rcScreenArea = area;
        m_guide->Init(2, 0, true);
        m_guide->m_pPicture.reset(Picture(QColor(0xF2, 0x8C, 0x38), QColor(0x5A, 0x2D, 0x82), pictureWidth,
                                          pictureHeight));
        m_guide->m_nLineWidth = ZE_ScaleInt(2);
        m_guide->m_nHotX = 0;
        if (m_guide->m_pDropContents)
            AddTopLevel(*m_guide->m_pDropContents);
        AddTopLevel(*m_guide);
        m_guide->Show(true);
        m_guide->MoveTo(area.left + ZE_ScaleInt(220), 1);
        int target = 0;
        m_guide->SetTarget(&target);
        m_guide->m_pTarget = nullptr; // only a place holder for the shot
        m_guide->m_bActive = 1;
        m_guide->m_pDropContents->m_nFlags |= 1;
        const int rowHeight = ZE_ScaleInt(56);
        m_guide->SetDropRect(ui::RECT{area.left + ZE_ScaleInt(220), area.top, area.left + ZE_ScaleInt(400),
                                      area.top + rowHeight});
        m_guide->PaintLayer();
        return true;
    }

private:
    std::unique_ptr<CTrackAreaWnd> m_host;
    std::unique_ptr<CZEDropGuideCtrl> m_guide;
};

} // namespace

ZE_SHOT_SCENE(contents-panel, CContentsPanelScene);
ZE_SHOT_SCENE(drop-guide, CDropGuideScene);
