// The transition, trans-filter and audio panes on the run's engine: a clip
// of the test pattern on the upper video track of a (hidden) timeline; the
// transition scenes try a transition of the library at the cursor (1 a wipe
// with its direction list, 56 the blend list, 80 without Reverse or list, 92
// the displacement map's intensities and Wrap), the trans-filter scene edits
// a push at the end of the first of two clips (its three placements), the
// audio scene shows the tone's attribute edit on the audio track (its level
// and Mute); the image and sticker scenes edit a layered image and a sticker
// of the colour bars (Edit Properties… on their clip), their frame on the
// player.
#include <memory>
#include <type_traits>

#include "ShotEngine.h"
#include "ShotMedia.h"
#include "ZEAppState.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEEIFWrapperFactory.h"
#include "ZEEIFWrappers.h"
#include "ZEEIFGPUnit.h"
#include "ZEGPObject.h"
#include "ZELogGCUnit.h"
#include "ZEEffectPropertyDlg.h"
#include "ZEEngineHost.h"
#include "ZEMediaData.h"
#include "ZEObjEditModeData.h"
#include "ZEPropertyPaneDlg.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "VXInterface.h"
#include "ZEClipTrack.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEWaitWnd.h"
#include "ui/testkit/TestKit.h"

namespace {

// The engine, a hidden dock with one selected clip on the upper track, and a
// shown host as large as the contents pane.
class CObjectPaneSceneBase : public CZEShotScene {
public:
    // The pane's edit ends first (cancelled), then the edit the scene began,
    // then the windows go.
    ~CObjectPaneSceneBase() override
    {
        if (m_pane) {
            m_pane->EndEdit(1);
            if (m_pane->GetSafeHwnd())
                m_pane->DestroyWindow();
            m_pane.reset();
        }
        if (m_pAnchor)
            m_pAnchor->EndEdit(nullptr, 1);
        if (CZEClipMgr* manager = Manager())
            manager->SetWindows(nullptr, nullptr, nullptr);
        m_host.reset();
        m_dock.reset();
        m_dockHost.reset();
        m_state.reset();
    }

protected:
    CZEClipMgr* Manager() const { return m_engine ? m_engine->GetManager() : nullptr; }
    // The test pattern on the upper video track, or (tone) the tone on the
    // first audio track.
    bool MakeClip(bool tone = false, int clips = 1)
    {
        m_state = std::make_unique<CZEAppState>();
        m_engine = ZE_ShotEngine();
        CZEClipMgr* manager = Manager();
        if (!manager)
            return false;
        ZE_RegisterEIFWrappers();
        m_dockHost = std::make_unique<CZEShotColorWnd>(0x111111);
        if (!m_dockHost->CreateEx(0, ZE_WaitWndClassName(), u"Timeline", ui::WS_POPUP, 0, 0, 800, 300, nullptr, 0))
            return false;
        m_dock = std::make_unique<CZETrackDockWnd>();
        if (!m_dock->CreateDock(m_dockHost.get(), 1))
            return false;
        m_dock->MoveWindow(0, 0, 800, 300, ui::TRUE);
        manager->SetWindows(m_dock.get(), nullptr, nullptr);
        const QByteArray path = (tone ? ZE_ShotTone() : ZE_ShotPattern(4)).toUtf8();
        CZEMediaData* media = manager->LoadMediaFile(ZE_FromUtf8(path.constData()).GetString(), -1, -1);
        m_nKind = tone ? 1 : 0;
        m_nRow = tone ? 0 : 1;
        CZETrackListCtrl* row = m_dock->GetTrackWnd()->GetTrackRow(m_nKind, m_nRow);
        if (!media || !row)
            return false;
        int index = -1;
        for (int clip = clips - 1; clip >= 0; --clip) {
            m_pUnit = manager->InsertTrackMedia(tone ? manager->GetAudioTracks() : manager->GetVideoTracks(), m_nRow,
                                                media, 100 * clip, index, 0, 99);
            if (!m_pUnit || row->InsertClipItem(m_pUnit, index, true, true) < 0)
                return false;
        }
        m_dock->GetTrackWnd()->SetActiveTrackAt(m_nKind, m_nRow);
        row->SelectItem(index, 0x22, false);
        m_dock->SetPlayCursorPos(20, true);
        ui::testkit::DrainPosted();
        m_host = std::make_unique<CZEShotColorWnd>(0x222222);
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        m_host->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), ZE_ScaleInt(440), ZE_ScaleInt(640),
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);
        return true;
    }
    // The scene's pane in the host (owned here), null when it cannot be made.
    template <class Pane> Pane* MakePane(int width = 440)
    {
        auto pane = std::make_unique<Pane>();
        Pane* made = pane.get();
        m_pane = std::move(pane);
        if (!made->CreatePane(m_host.get()))
            return nullptr;
        made->MoveWindow(0, 0, ZE_ScaleInt(width), ZE_ScaleInt(640), ui::TRUE);
        return made;
    }

    std::unique_ptr<CZEAppState> m_state;
    CZEEngineHost* m_engine = nullptr; // the run's, not owned
    std::unique_ptr<CZEShotColorWnd> m_dockHost;
    std::unique_ptr<CZETrackDockWnd> m_dock;
    std::unique_ptr<CZEShotColorWnd> m_host;
    CZETrackData* m_pUnit = nullptr;
    int m_nKind = 0, m_nRow = 1;
    std::unique_ptr<CZEObjectPaneDlg> m_pane;
    CZEClipEditAnchor* m_pAnchor = nullptr; // the manager's
};

template <int kId>
class CTransitionPaneScene : public CObjectPaneSceneBase {
public:
    bool Build() override
    {
        CZETransitionPropertyDlg* pane = MakeClip() ? MakePane<CZETransitionPropertyDlg>() : nullptr;
        if (!pane)
            return false;
        SZE_EFFECT_ITEM item;
        item.name = u"Transition";
        item.kind = 0;
        item.index = kId;
        if (!pane->LoadTransition(&item))
            return false;
        pane->ShowWindow(ui::SW_SHOW);
        ui::testkit::DrainPosted();
        return true;
    }
};

// A push at the end of the first clip in its edit, as its double click
// opens it: the end of the clip selected, the cut and the next clip's start
// open to it.
class CTransFilterPaneScene : public CObjectPaneSceneBase {
public:
    bool Build() override
    {
        CZETransFilterPropertyDlg* pane = MakeClip(false, 2) ? MakePane<CZETransFilterPropertyDlg>() : nullptr;
        if (!pane)
            return false;
        CZETrackWnd* window = m_dock->GetTrackWnd();
        CZETrackListCtrl* row = window->GetTrackRow(m_nKind, m_nRow);
        row->SelectItem(0, 0x22, false);
        CZEEIFTransFilter* filter = window->AddTransFilterToSelectedClip(0, 3, false);
        if (!filter)
            return false;
        m_pAnchor = Manager()->BeginClipEdit(
            m_dock->GetEditParter(),
            new CZETransFilterEditModeData(0, filter, filter->GetSectionStart(), m_nKind, m_nRow));
        pane->SetEditData(m_pAnchor ? m_pAnchor->GetEditDataOfKind(4) : nullptr);
        if (!pane->LoadTransFilter())
            return false;
        pane->ShowWindow(ui::SW_SHOW);
        ui::testkit::DrainPosted();
        return true;
    }
};

// The clip's attribute edit, as Alt+D opens it.
class CAudioPaneScene : public CObjectPaneSceneBase {
public:
    bool Build() override
    {
        CZEAudioPropertyDlg* pane = MakeClip(true) ? MakePane<CZEAudioPropertyDlg>() : nullptr;
        if (!pane)
            return false;
        CZEClipMgr* manager = Manager();
        CZEClipTrack* track = manager->GetClipTrack(m_nKind, m_nRow);
        CVXIFObject* clip = track ? manager->Engine()->GetTrackClip(track->m_pTrack, 0) : nullptr;
        if (!clip)
            return false;
        m_pAnchor = manager->BeginClipEdit(
            nullptr, new CZETClipEditModeData(manager->Engine(), 0, m_pUnit, clip, 0, m_nKind, m_nRow, 1));
        if (!m_pAnchor || !pane->BindTimeline(m_pAnchor, u"Pattern & Tone\r\nclip") || !pane->GetPanel())
            return false;
        pane->ShowWindow(ui::SW_SHOW);
        ui::testkit::DrainPosted();
        return true;
    }
};

// A layered image or a sticker of the colour bars in its object edit, as
// Edit Properties… opens it.
template <bool kSticker>
class CPicturePaneScene : public CObjectPaneSceneBase {
public:
    using Pane = std::conditional_t<kSticker, CZEStickerPropertyDlg, CZEMTImgPropertyDlg>;
    bool Build() override
    {
        // As wide as the contents window at its narrowest (the text pane's page).
        CZEPicturePropertyDlg* pane = MakeClip() ? MakePane<Pane>(508) : nullptr;
        if (!pane)
            return false;
        m_host->SetWindowPos(nullptr, 0, 0, ZE_ScaleInt(508), ZE_ScaleInt(640), ui::SWP_NOMOVE | ui::SWP_NOZORDER);
        CZEClipMgr* manager = Manager();
        const CVXWString bars = ZE_FromUtf8(ZE_ShotBars().toUtf8().constData());
        CZEMediaData* media = nullptr;
        if (kSticker) {
            int index = -1;
            media = manager->CreateOwnedUnitData(13, 0, -1, u"Sticker", 50, index);
            std::unique_ptr<CZEEIFClipUnit> unit(
                media ? ZE_NewClipUnitOf(manager->Engine(), media->GetProducer(nullptr)) : nullptr);
            auto* picture = dynamic_cast<CZEEIFGPClipUnit*>(unit.get());
            CZEGPImg image;
            auto* source = new CZELogGCImg;
            source->m_strPath = bars;
            image.GetImgAtt()->SetUnit(7, source);
            if (!picture || picture->LoadEngineObject(image) != 1)
                return false;
        } else {
            media = manager->LoadUnitFile(bars.GetString(), -1, -1);
        }
        if (!media)
            return false;
        m_pAnchor = manager->BeginClipEdit(nullptr, new CZEClipEditModeData(0, media, media->GetProducer(nullptr)));
        pane->Bind(media->GetName());
        if (!pane->LoadUnit(media->GetProducer(nullptr), media, media))
            return false;
        pane->ShowWindow(ui::SW_SHOW);
        ui::testkit::DrainPosted();
        return true;
    }
};

using CImagePaneScene = CPicturePaneScene<false>;
using CStickerPaneScene = CPicturePaneScene<true>;
using CTransitionPane1Scene = CTransitionPaneScene<1>;
using CTransitionPane56Scene = CTransitionPaneScene<56>;
using CTransitionPane80Scene = CTransitionPaneScene<80>;
using CTransitionPane92Scene = CTransitionPaneScene<92>;

} // namespace

ZE_SHOT_SCENE(pane-Transition-1, CTransitionPane1Scene);
ZE_SHOT_SCENE(pane-Transition-56, CTransitionPane56Scene);
ZE_SHOT_SCENE(pane-Transition-80, CTransitionPane80Scene);
ZE_SHOT_SCENE(pane-Transition-92, CTransitionPane92Scene);
ZE_SHOT_SCENE(pane-TransFilter, CTransFilterPaneScene);
ZE_SHOT_SCENE(pane-Audio, CAudioPaneScene);
ZE_SHOT_SCENE(pane-Image, CImagePaneScene);
ZE_SHOT_SCENE(pane-Sticker, CStickerPaneScene);
