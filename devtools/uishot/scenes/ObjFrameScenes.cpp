// Handle frames over four preview pictures: a rectangle with eight resize
// handles and a move handle, an aspect-locked one (four corners, one handle
// highlighted) with its rotation handle, a rotated rectangle, and a polygon.
// The layered frames show in the desktop picture.
#include <memory>
#include <vector>

#include <QLinearGradient>
#include <QPainter>

#include "ZEObjFrameWnd.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ui/Window.h"

namespace {

// A stand-in preview picture: a dusk sky over a dark ground, so that the
// frames' black and white outlines show on light and dark parts.
class CPreviewPictureWnd : public CZEWnd {
protected:
    // Takes over WM_PAINT alone and returns 0 without calling the base class, so nothing else
    // paints over the picture. Every other message goes on to CZEWnd.
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        if (message != ui::WM_PAINT)
            return CZEWnd::WindowProc(message, wParam, lParam);
        ui::PAINTSTRUCT ps;
        gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
        ui::RECT client;
        GetClientRect(&client);
        QPainter p;
        // When there is no dc or the painter cannot start, the drawing is skipped but EndPaint
        // still runs, so each BeginPaint keeps its partner.
        if (dc && dc->BeginPainter(p)) {
            const int w = client.right, h = client.bottom;
            QLinearGradient sky(0, 0, 0, h * 0.65);
            sky.setColorAt(0, QColor(0x2B, 0x3A, 0x67));
            sky.setColorAt(1, QColor(0xE8, 0x9F, 0x71));
            // Sky and ground cut at the same truncated row, so they meet without gap or overlap:
            // with h = 180 the sky takes rows 0 to 116 and the ground the remaining 63.
            p.fillRect(QRect(0, 0, w, int(h * 0.65)), sky);
            p.fillRect(QRect(0, int(h * 0.65), w, h - int(h * 0.65)), QColor(0x24, 0x2A, 0x22));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xFF, 0xE6, 0xA8));
            p.drawEllipse(QPointF(w * 0.7, h * 0.5), h * 0.08, h * 0.08);
            // Ended by hand because p is declared outside this block: its destructor would run
            // only after EndPaint has closed the dc it draws on.
            p.end();
        }
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
};

// One row of the scene's table. Kind 2 builds a rectangle frame from x, y, w, h and angle; any
// other kind builds a polygon from points and ignores those five.
struct FrameShape {
    int kind;
    uint8_t style;
    float x, y, w, h; // rectangle frames: view fractions of position and extent fractions of size
    int angle;
    // Handle to highlight; a negative value leaves SetActiveHandle uncalled.
    int active;
    std::vector<SZE_FPOINT> points; // polygons
};

class CObjectFramesScene : public CZEShotScene {
public:
    // Each link was given a bare pointer to its data, so the links go before the data. The
    // previews are children of the host and go before it.
    ~CObjectFramesScene() override
    {
        m_links.clear();
        m_data.clear();
        m_previews.clear();
        m_host.reset();
    }

    bool Build() override
    {
        // Unscaled, two cells and three gaps each way give a host of 676 by 396: 2 * 320 + 3 * 12
        // and 2 * 180 + 3 * 12.
        const int cell = ZE_ScaleInt(320), cellH = ZE_ScaleInt(180), gap = ZE_ScaleInt(12);
        m_host = std::make_unique<CZEShotColorWnd>(0x111111);
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        m_host->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), 2 * cell + 3 * gap, 2 * cellH + 3 * gap,
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);
        const FrameShape shapes[] = {
            {2, ZE_FRAME_RESIZE | ZE_FRAME_MOVE, 0.2f, 0.2f, 0.6f, 0.6f, 0, -1, {}},
            {2, ZE_FRAME_RESIZE | ZE_FRAME_ASPECT_LOCK | ZE_FRAME_MOVE | ZE_FRAME_ROTATE, 0.3f, 0.35f, 0.4f, 0.4f, 0,
             1, {}},
            {2, ZE_FRAME_RESIZE | ZE_FRAME_MOVE | ZE_FRAME_ROTATE, 0.25f, 0.3f, 0.5f, 0.45f, 20, -1, {}},
            {3, 0, 0, 0, 0, 0, 0, -1, {{0.2f, 0.25f}, {0.55f, 0.12f}, {0.85f, 0.4f}, {0.7f, 0.85f}, {0.25f, 0.75f}}},
        };
        for (int i = 0; i < 4; ++i) {
            const FrameShape& shape = shapes[i];
            // Column is i % 2, row is i / 2. Unscaled, i = 3 gives 12 + 332 = 344 and 12 + 192 =
            // 204, in the host's client coordinates.
            ui::POINT origin{gap + (i % 2) * (cell + gap), gap + (i / 2) * (cellH + gap)};
            auto preview = std::make_unique<CPreviewPictureWnd>();
            const ui::RECT rect{origin.x, origin.y, origin.x + cell, origin.y + cellH};
            if (!ZE_CreateZEWnd(preview.get(), ui::WS_CHILD | ui::WS_VISIBLE, &rect, m_host.get(), 10 + i))
                return false;
            m_previews.push_back(std::move(preview));

            std::unique_ptr<CZEObjFrameData> data;
            if (shape.kind == 2) {
                auto* info = new CZERectFrameInfo;
                info->m_nStyle = shape.style;
                info->m_position[0] = shape.x, info->m_position[1] = shape.y;
                info->m_size[0] = shape.w, info->m_size[1] = shape.h;
                info->m_nValue = shape.angle;
                data = std::make_unique<CZERectFrameData>(info, nullptr, ui::SIZE{-1, -1});
            } else {
                auto* info = new CZEPolyFrameInfo;
                info->m_nStyle = shape.style;
                info->SetPoints(shape.points.data(), int(shape.points.size()));
                data = std::make_unique<CZEPolyFrameData>(info, nullptr, ui::SIZE{-1, -1});
            }
            // The same extent as the frame window gets below, so that view fractions land on the
            // matching spot of the preview: 0.2 across a 320 wide cell is 64.
            data->SetViewRect(0, 0, cell, cellH);
            // The data stays owned here. Moving its unique_ptr into m_data later does not move the
            // object, so the link's pointer stays good.
            auto link = std::make_unique<CZEObjFrameLink>(data.get());
            if (!link->CreateFrame(m_host.get()))
                return false;
            // Rewrites origin in place, from client to screen coordinates, because the frame is a
            // window of its own and not a child of the host. It must follow the preview's
            // creation, which needs the client values.
            m_host->ClientToScreen(&origin);
            link->m_pFrame->SetWindowPos(nullptr, origin.x, origin.y, cell, cellH,
                                         ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
            link->SyncFromObject(0x08);
            if (shape.active >= 0)
                link->m_pFrame->SetActiveHandle(shape.active);
            link->SetHidden(false, ZE_FRAME_HIDE_PARTER);
            // Registered beside the host, since the host's own entry covers only the host and its
            // child previews.
            AddTopLevel(*link->m_pFrame);
            m_data.push_back(std::move(data));
            m_links.push_back(std::move(link));
        }
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::vector<std::unique_ptr<CPreviewPictureWnd>> m_previews;
    std::vector<std::unique_ptr<CZEObjFrameData>> m_data;
    std::vector<std::unique_ptr<CZEObjFrameLink>> m_links;
};

} // namespace

ZE_SHOT_SCENE(object-frames, CObjectFramesScene);
