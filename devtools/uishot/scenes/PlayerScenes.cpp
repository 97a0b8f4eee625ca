// The player pane without an engine: a picture presented as the engine would
// (colour bars with a gradient), the control panel in timeline mode with the
// play marks shown and paused ("player"), playing ("player-playing"), the
// zoom tool on at 150 % and panned ("player-zoom"), and the mode buttons with
// the volume muted and repeat on ("player-modes"), and an edited object's
// frame of handles over the picture ("player-object-frame"). The buttons take
// the looks the panel gives them with a plant.
#include <memory>

#include <QLinearGradient>
#include <QPainter>

#include "ZEClipEditAnchor.h"
#include "ZEObjFrmHandler.h"
#include "ZEPlayerCtrlPanel.h"
#include "ZEPlayerWnd.h"
#include "ZEPreviewPanel.h"
#include "ZEPreviewWnd.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZETimecode.h"
#include "ZEWaitWnd.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

enum class Look { Paused, Playing, Zoom, Modes, ObjectFrame };

// A preset edit whose object is a rectangle over the middle of the picture.
class CFrameAnchor : public CZEPreSetAnchor {
public:
    CFrameAnchor() : CZEPreSetAnchor(nullptr) {}
    void SetRect()
    {
        auto* info = new CZERectFrameInfo;
        info->m_nStyle = ZE_FRAME_RESIZE | ZE_FRAME_MOVE | ZE_FRAME_ROTATE;
        info->m_position[0] = 0.3f, info->m_position[1] = 0.25f;
        info->m_size[0] = 0.4f, info->m_size[1] = 0.45f;
        delete m_pFrameData;
        m_pFrameData = new CZERectFrameData(info, nullptr, ui::SIZE{-1, -1});
    }
};

// What the engine would present: colour bars over a dark-to-light ramp.
QImage Picture(QSize size)
{
    QImage picture(size, QImage::Format_RGBA8888_Premultiplied);
    QPainter p(&picture);
    const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
    const int n = int(std::size(bars));
    for (int i = 0; i < n; ++i)
        p.fillRect(QRect(size.width() * i / n, 0, size.width() / n + 1, size.height() * 2 / 3), bars[i]);
    QLinearGradient ramp(0, 0, size.width(), 0);
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(1, Qt::white);
    p.fillRect(QRect(0, size.height() * 2 / 3, size.width(), size.height() - size.height() * 2 / 3), ramp);
    return picture;
}

void SetLook(CZEImageButton& button, int normal, int hover, int pressed, int disabled)
{
    button.SetImages(normal, hover, disabled, 0, pressed);
}

template <Look kLook>
class CPlayerScene : public CZEShotScene {
public:
    ~CPlayerScene() override
    {
        if (m_anchor.GetPresetKind())
            m_anchor.EndEdit(nullptr, 1);
        m_player.reset();
        m_host.reset();
    }

    bool Build() override
    {
        m_host = std::make_unique<CZEShotColorWnd>(0x161616);
        if (!m_host->CreateEx(0, ZE_WaitWndClassName(), u"Player", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40),
                              ZE_ScaleInt(40), ZE_ScaleInt(640), ZE_ScaleInt(460), nullptr, 0))
            return false;
        AddTopLevel(*m_host);
        m_player = std::make_unique<CZEPlayerWnd>();
        const ui::RECT rect{0, 0, ZE_ScaleInt(640), ZE_ScaleInt(460)};
        if (!ZE_CreateZEWnd(m_player.get(), ui::WS_CHILD | ui::WS_VISIBLE, &rect, m_host.get(), 1))
            return false;
        m_player->GetPreviewPanel()->SetContentSize(1920, 1080);
        CZEPlayerCtrlPanel& panel = *m_player->GetCtrlPanel();
        // Timeline mode: 2 minutes at 25 fps, at 43 s.
        panel.m_section.SetRange(0, 2999, -1, true);
        panel.m_section.SetPos(1075);
        panel.m_section.ShowMarks(true);
        panel.m_section.SetMark(ZE_SECTION_MARK_IN, 600);
        panel.m_section.SetMark(ZE_SECTION_MARK_OUT, 2100);
        panel.m_time.SetFrameRate(25.0f);
        const SZE_TIMECODE maximum{0, 2, 0, 0}, now{0, 0, 43, 0};
        panel.m_time.SetMaxTime(&maximum);
        panel.m_time.SetTime(&now, true);
        panel.m_duration.m_nMinutes = 2;
        panel.m_duration.UpdateText();
        SetLook(panel.m_start, 2882, 2881, 2880, 2883);
        SetLook(panel.m_end, 2862, 2861, 2860, 2863);
        for (CZEImageButton* b : {&panel.m_start, &panel.m_back, &panel.m_play, &panel.m_forward, &panel.m_end,
                                  &panel.m_repeat, &panel.m_snapshot})
            ui::EnableWindow(*b, kLook == Look::Playing && b != &panel.m_play ? ui::FALSE : ui::TRUE);
        if (kLook == Look::Playing)
            SetLook(panel.m_play, 606, 605, 604, 607);
        if (kLook == Look::Modes) {
            SetLook(panel.m_overlay, 897, 896, 0, 898);
            SetLook(panel.m_placed, 957, 957, 957, 957);
            panel.m_overlay.ShowWindow(ui::SW_SHOW);
            panel.m_placed.ShowWindow(ui::SW_SHOW);
            // One over the other: the placed-tracks button below.
            ui::RECT r;
            panel.m_placed.GetWindowRect(&r);
            ui::POINT corner{r.left, r.top};
            ui::ScreenToClient(panel, &corner);
            panel.m_overlay.MoveWindow(corner.x + r.Width() + ZE_ScaleInt(6), corner.y, r.Width(), r.Height(), ui::TRUE);
            SetLook(panel.m_volume, 3025, 3024, 3023, 3026);
            SetLook(panel.m_repeat, 986, 983, 982, 986);
        }
        if (kLook == Look::Zoom) {
            panel.SetZoomTool(true);
            CZEPreviewPanel& preview = *m_player->GetPreviewPanel();
            const QRect shown = preview.GetPreviewRect();
            const int at[2] = {shown.width() / 3, shown.height() / 3};
            preview.ZoomBy(50, at);
            const int delta[2] = {ZE_ScaleInt(30), ZE_ScaleInt(12)};
            preview.PanBy(delta);
        }
        return true;
    }

    // Presented once the windows have painted (their erase paints black
    // without an engine), as the engine's next frame would be.
    void BeforeShot() override
    {
        CZEPreviewWnd* window = m_player->GetPreviewWnd();
        window->Present(Picture(window->GetPixelSize()));
        ui::testkit::DrainPosted();
        if (kLook == Look::ObjectFrame) {
            m_anchor.BeginPreset(nullptr, 2);
            m_player->JoinPreset(&m_anchor, 2);
            m_anchor.SetRect();
            m_anchor.NotifyPartersChanged(nullptr, 1);
            m_anchor.NotifyPartersChanged(nullptr, 3);
            if (CZEObjFrmHandler* handler = m_player->GetPreviewPanel()->GetFrameHandler())
                if (CZEFrameWnd* frame = handler->GetFrame())
                    AddTopLevel(*frame);
            ui::testkit::DrainPosted();
        }
    }

private:
    CFrameAnchor m_anchor;
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::unique_ptr<CZEPlayerWnd> m_player;
};

using CPlayerPausedScene = CPlayerScene<Look::Paused>;
using CPlayerPlayingScene = CPlayerScene<Look::Playing>;
using CPlayerZoomScene = CPlayerScene<Look::Zoom>;
using CPlayerModesScene = CPlayerScene<Look::Modes>;
using CPlayerObjectFrameScene = CPlayerScene<Look::ObjectFrame>;

} // namespace

ZE_SHOT_SCENE(player, CPlayerPausedScene);
ZE_SHOT_SCENE(player-playing, CPlayerPlayingScene);
ZE_SHOT_SCENE(player-zoom, CPlayerZoomScene);
ZE_SHOT_SCENE(player-modes, CPlayerModesScene);
ZE_SHOT_SCENE(player-object-frame, CPlayerObjectFrameScene);
