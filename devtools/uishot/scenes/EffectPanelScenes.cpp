// The effect panels and the clip effects pane on the run's engine: a clip of
// the test pattern on a (hidden) timeline carries the effects; the panel
// scenes show the factory's panel of Blur, CropCircleMask, Crop4PointsMask,
// a few of the four-screen to halftone series, every panel of the heart
// beat to zoom rectangle series and every generator and look panel in a
// host as wide as the pane's list; the pane scenes
// show the clip effects pane with three effects (the first expanded) and
// with none (the empty notice); the trial scene shows the effect pane
// trying CropCircleMask on the clip.
#include <memory>
#include <vector>

#include "ShotEngine.h"
#include "ShotMedia.h"
#include "ZEAdjustCreator.h"
#include "ZEAppState.h"
#include "ZEBaseAdjust.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEEIFWrapperFactory.h"
#include "ZEEffectPropertyDlg.h"
#include "ZEEngineHost.h"
#include "ZEMediaData.h"
#include "ZEPropertiesDlg.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEWaitWnd.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

// The engine, a hidden dock with one selected clip carrying effects, and a
// shown host for what the scene shows.
class CEffectSceneBase : public CZEShotScene {
public:
    // Tears the scene down from the outside in. A derived class's destructor and its members go
    // first, so the panel or pane that sits in m_host is already gone when this body runs.
    ~CEffectSceneBase() override
    {
        // The manager belongs to the run's engine and outlives the scene, so it has to let go of
        // m_dock before the dock is destroyed; otherwise it would keep a pointer to a dead window.
        // Manager() is null when MakeClip never got an engine, and then there is nothing to
        // detach.
        if (CZEClipMgr* manager = Manager())
            manager->SetWindows(nullptr, nullptr, nullptr);
        m_host.reset();
        // The dock was created inside m_dockHost, so it goes before that host. m_state was made
        // first in MakeClip and goes last.
        m_dock.reset();
        m_dockHost.reset();
        m_state.reset();
    }

protected:
    // Null until MakeClip has fetched the engine, and still null if the engine has no manager;
    // callers test the result before use.
    CZEClipMgr* Manager() const { return m_engine ? m_engine->GetManager() : nullptr; }
    // The clip with effects (kind 1, ids), selected; a host of width x height.
    bool MakeClip(const std::vector<int>& effects, int width, int height, int kind = 1)
    {
        // Every scene here starts its Build with this method and stops if it returns false. A
        // failure part way leaves the later members null, which the destructor copes with, since
        // resetting an empty unique_ptr does nothing. The app state is created ahead of the engine
        // and the windows and is held until they are gone.
        m_state = std::make_unique<CZEAppState>();
        // The engine is the run's shared one, so the pointer is borrowed and the destructor
        // neither resets nor deletes it.
        m_engine = ZE_ShotEngine();
        CZEClipMgr* manager = Manager();
        if (!manager)
            return false;
        // Done before any effect is put on the clip further down.
        ZE_RegisterEIFWrappers();
        // This popup is the parent the dock needs. It gets no WS_VISIBLE and no ShowWindow, and is
        // not passed to AddTopLevel, so the timeline stays hidden while its clip and selection are
        // real. Its 800 x 300 is in plain pixels, unlike the scaled size of the shown host.
        m_dockHost = std::make_unique<CZEShotColorWnd>(0x111111);
        if (!m_dockHost->CreateEx(0, ZE_WaitWndClassName(), u"Timeline", ui::WS_POPUP, 0, 0, 800, 300, nullptr, 0))
            return false;
        m_dock = std::make_unique<CZETrackDockWnd>();
        if (!m_dock->CreateDock(m_dockHost.get(), 1))
            return false;
        m_dock->MoveWindow(0, 0, 800, 300, ui::TRUE);
        // The manager learns of the dock before the media is loaded and inserted. The destructor
        // undoes this with three nulls.
        manager->SetWindows(m_dock.get(), nullptr, nullptr);
        // The named byte array owns the UTF-8 bytes that constData() points into on the next line,
        // so it must live at least that long.
        const QByteArray path = ZE_ShotPattern(4).toUtf8();
        CZEMediaData* media = manager->LoadMediaFile(ZE_FromUtf8(path.constData()).GetString(), -1, -1);
        // The first row of the timeline; the same 0, 0 pair is made the active track below. Row
        // and media are tested together, so neither is used before the check.
        CZETrackListCtrl* row = m_dock->GetTrackWnd()->GetTrackRow(0, 0);
        if (!media || !row)
            return false;
        // Starts at -1 and is read again by InsertClipItem and SelectItem, which both need the
        // place the insert gave the clip; the three calls have to keep this order.
        int index = -1;
        CZETrackData* unit = manager->InsertTrackMedia(manager->GetVideoTracks(), 0, media, 0, index, 0, 49);
        // The clip has to exist twice: as data in the manager's video tracks and as an item in the
        // row. A null unit stops the test before the row is touched, and a negative result from
        // the row counts as failure.
        if (!unit || row->InsertClipItem(unit, index, true, true) < 0)
            return false;
        // Track first, then clip: AddEffectToSelectedClip is given no clip and works on the
        // selection, so without these two lines the effects below would have no target.
        m_dock->GetTrackWnd()->SetActiveTrackAt(0, 0);
        row->SelectItem(index, 0x22, false);
        // Effects go on in list order and all share the one kind. The first that cannot be added
        // fails the whole build, so a scene never shows a partial set. An empty list skips the
        // loop and leaves a bare clip, which the empty pane and the trial scene ask for.
        for (int id : effects)
            if (!m_dock->AddEffectToSelectedClip(kind, id))
                return false;
        // Lets the messages posted by the timeline work be handled before the shown window comes
        // into being.
        ui::testkit::DrainPosted();
        // Created last, so a failure in the engine, media or timeline steps puts no window on the
        // screen.
        m_host = std::make_unique<CZEShotColorWnd>(0x222222);
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        // Position and size are given for 100 % and scaled here, so callers pass unscaled numbers.
        // SWP_NOZORDER makes the null insert-after argument ignored, and SWP_NOACTIVATE keeps the
        // window from taking the activation.
        m_host->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), ZE_ScaleInt(width), ZE_ScaleInt(height),
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        // Of the two top-level windows made here, this is the one handed to the scene; the dock's
        // host is left out on purpose of staying hidden.
        AddTopLevel(*m_host);
        return true;
    }

    // Members are destroyed in reverse order of declaration, which matches the explicit order in
    // the destructor. Keep the two in step when adding a member: a parent window is declared
    // before the window placed in it.
    std::unique_ptr<CZEAppState> m_state;
    CZEEngineHost* m_engine = nullptr; // the run's, not owned
    std::unique_ptr<CZEShotColorWnd> m_dockHost;
    std::unique_ptr<CZETrackDockWnd> m_dock;
    // Parent of the panel or pane a derived scene creates. It is null until MakeClip has succeeded
    // in its timeline part, so derived scenes use it only after a true result.
    std::unique_ptr<CZEShotColorWnd> m_host;
};

// One effect's panel, bound as the pane binds it.
class CPanelScene : public CEffectSceneBase {
public:
    // width: the pane's at 100 %; wider for a panel whose strip needs it.
    explicit CPanelScene(int id, int kind = 1, int width = 380) : m_nId(id), m_nKind(kind), m_nWidth(width) {}
    // Drops the panel while its parent m_host is still alive; the base destructor, which destroys
    // the host, runs after this one.
    ~CPanelScene() override { m_panel.reset(); }
    // Puts the effect on the clip, creates the matching panel in the host, sizes it in two passes,
    // then shows and repaints it. Any missing piece returns false, and the destructors clean up
    // what was made.
    bool Build() override
    {
        // The same kind and index go to the clip here and to the creator below, so the panel finds
        // its own effect on the selected clip. Width and height are unscaled, as MakeClip scales
        // them itself.
        if (!MakeClip({m_nId}, m_nWidth, 520, m_nKind))
            return false;
        CZEAdjustCreator creator;
        // The creator is a local and ends with this method, while the panel it returns is owned by
        // m_panel. A null result means no panel came back for this kind and index, and the scene
        // fails instead of showing an empty host.
        m_panel.reset(creator.CreateAdjust(m_nKind, m_nId, m_host.get()));
        if (!m_panel)
            return false;
        // The panel stands alone in the host, so it is bound with null in place of a partner.
        m_panel->BindPresetParter(nullptr);
        // The first pass gives the panel its real width with the host's height as a provisional
        // one, so that the height asked for on the next line belongs to a panel already laid out
        // at that width.
        m_panel->MoveWindow(0, 0, ZE_ScaleInt(m_nWidth), ZE_ScaleInt(520), ui::TRUE);
        // The second pass takes the panel's own height, which is used as it comes and not scaled
        // again. A total of 300 at 100 % gives 380 x 300 for the default width, and one of 900
        // runs past the bottom of the 520 high host. A total of 0 becomes 1, so the window never
        // gets an empty height.
        m_panel->MoveWindow(0, 0, ZE_ScaleInt(m_nWidth), std::max(1, m_panel->GetTotalHeight()), ui::TRUE);
        m_panel->ShowWindow(ui::SW_SHOW);
        // As the hosts do after a layout: the panel with its children.
        m_panel->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
        // Handles what the sizing, showing and repainting posted, so Build returns with the panel
        // settled.
        ui::testkit::DrainPosted();
        return true;
    }

private:
    // The index counts within a kind, so it names an effect only together with m_nKind: index 4 is
    // the four-screen panel under kind 1 and the multilevel threshold panel under kind 0.
    int m_nId;
    int m_nKind;
    // Kept unscaled; MakeClip scales it for the host and Build scales it for the panel, so both
    // end up equally wide.
    int m_nWidth;
    // Owned here, though its window sits inside m_host; it has to go before the host does.
    std::unique_ptr<CZEBaseAdjust> m_panel;
};

// Registration names a class and gives no constructor arguments, so each panel scene is a type of
// its own whose default constructor fixes the index. Kind 1 and the width of 380 come from the
// defaults of CPanelScene.
class CBlurPanelScene : public CPanelScene {
public:
    CBlurPanelScene() : CPanelScene(19) {}
};
class CCropCircleMaskPanelScene : public CPanelScene {
public:
    CCropCircleMaskPanelScene() : CPanelScene(123) {}
};
class CCrop4PointsMaskPanelScene : public CPanelScene {
public:
    CCrop4PointsMaskPanelScene() : CPanelScene(124) {}
};

// A panel of the four-screen to halftone series by its effect index.
template <int Id>
class CSeriesPanelScene : public CPanelScene {
public:
    // The index is a template argument, so each alias below is a distinct type that can be
    // registered without a class body. Kind stays at the default of 1; a panel of another kind
    // needs CKindPanelScene.
    CSeriesPanelScene() : CPanelScene(Id) {}
};
using C4ScreenPanelScene = CSeriesPanelScene<4>;
using CChromakey01PanelScene = CSeriesPanelScene<78>;
using CBumpMappingGrunge02PanelScene = CSeriesPanelScene<65>;
using CBokehBlurPanelScene = CSeriesPanelScene<194>;
using CColorLevelsPanelScene = CSeriesPanelScene<13>;
using CCropRectPanelScene = CSeriesPanelScene<77>;
using CCubePanelScene = CSeriesPanelScene<191>;
using CFractalNoisePanelScene = CSeriesPanelScene<186>;
using CFlipRollPanelScene = CSeriesPanelScene<90>;
using CHalftonePanelScene = CSeriesPanelScene<147>;
using CColoramaPanelScene = CSeriesPanelScene<187>;
using CColormapPanelScene = CSeriesPanelScene<188>;
using CBlurCollectsPanelScene = CSeriesPanelScene<21>;
// The generator and look panels, brilliant to passing bokeh, rain to
// spurting heart.
using CBrilliantPanelScene = CSeriesPanelScene<94>;
using CComicHalftonePanelScene = CSeriesPanelScene<148>;
using CConcentratedLinePanelScene = CSeriesPanelScene<69>;
using CConcentratedLine02PanelScene = CSeriesPanelScene<152>;
using CConcentricCircle4PanelScene = CSeriesPanelScene<109>;
using CConfettiPanelScene = CSeriesPanelScene<3>;
using CDiagonalSlopeSlidingPanelScene = CSeriesPanelScene<7>;
using CDiagonalSlopeSliding02PanelScene = CSeriesPanelScene<8>;
using CDiagonalSlopeSliding03PanelScene = CSeriesPanelScene<9>;
using CExplosiveTurbulentNoisePanelScene = CSeriesPanelScene<171>;
using CFallingDownBokehPanelScene = CSeriesPanelScene<103>;
using CFlamePanelScene = CSeriesPanelScene<185>;
using CFloatShape01PanelScene = CSeriesPanelScene<5>;
using CFloatShape02PanelScene = CSeriesPanelScene<6>;
using CFlyingPetalsPanelScene = CSeriesPanelScene<67>;
using CGarland01PanelScene = CSeriesPanelScene<93>;
using CGaussPanelScene = CSeriesPanelScene<125>;
using CGradationRectPanelScene = CSeriesPanelScene<106>;
using CGrungeVignettePanelScene = CSeriesPanelScene<137>;
using CHaloPanelScene = CSeriesPanelScene<108>;
using CHalo02PanelScene = CSeriesPanelScene<161>;
using CLetterBoxPanelScene = CSeriesPanelScene<105>;
using CLightLeakPanelScene = CSeriesPanelScene<173>;
using CMagicParticlesPanelScene = CSeriesPanelScene<98>;
using CNoiseVignettePanelScene = CSeriesPanelScene<176>;
using COverlayColorLinear2PanelScene = CSeriesPanelScene<111>;
using COverlayColorLinear3PanelScene = CSeriesPanelScene<113>;
using COverlayColorRadial2PanelScene = CSeriesPanelScene<112>;
using COverlayColorRadial3PanelScene = CSeriesPanelScene<114>;
using CPassBy01PanelScene = CSeriesPanelScene<184>;
using CPassingBokehPanelScene = CSeriesPanelScene<97>;
using CRadialPanelScene = CSeriesPanelScene<133>;
using CRain01PanelScene = CSeriesPanelScene<54>;
using CRain02PanelScene = CSeriesPanelScene<55>;
using CRisingBokeh01PanelScene = CSeriesPanelScene<101>;
using CRisingBokeh02PanelScene = CSeriesPanelScene<102>;
using CShockWavePanelScene = CSeriesPanelScene<195>;
using CSnow01PanelScene = CSeriesPanelScene<36>;
using CSnow02PanelScene = CSeriesPanelScene<37>;
using CSpace01PanelScene = CSeriesPanelScene<128>;
using CSpace02PanelScene = CSeriesPanelScene<129>;
using CSparksFromFirePanelScene = CSeriesPanelScene<104>;
using CSpurtingHeartPanelScene = CSeriesPanelScene<100>;
using CStripes01PanelScene = CSeriesPanelScene<134>;
using CStripes02PanelScene = CSeriesPanelScene<135>;
using CTravelingMistPanelScene = CSeriesPanelScene<107>;
using CTremblingPanelScene = CSeriesPanelScene<96>;
using CUFOPanelScene = CSeriesPanelScene<132>;
using CUnderWater01PanelScene = CSeriesPanelScene<130>;
using CUnderWater02PanelScene = CSeriesPanelScene<131>;
using CVignetteCirclePanelScene = CSeriesPanelScene<99>;

// A panel of the heart beat to zoom rectangle series by its kind and index.
template <int Kind, int Id, int Width = 380>
class CKindPanelScene : public CPanelScene {
public:
    // The template takes the kind first and the constructor takes the index first, hence the
    // swapped order. CKindPanelScene<0, 4> thus becomes CPanelScene(4, 0, 380). Width is spelled
    // out for toning alone: six presets of 66 and five gaps of 10 make 396 + 50 = 446, which 380
    // would cut off.
    CKindPanelScene() : CPanelScene(Id, Kind, Width) {}
};
using CImpastoSeriesScene = CKindPanelScene<1, 153>;
using CJigsawPuzzleSeriesScene = CKindPanelScene<1, 201>;
using CLiftGainGammaSeriesScene = CKindPanelScene<1, 28>;
using CLuminanceSeriesScene = CKindPanelScene<1, 59>;
using CMosaicSeriesScene = CKindPanelScene<1, 31>;
using CPosterizeSeriesScene = CKindPanelScene<1, 84>;
using CRainDropsSeriesScene = CKindPanelScene<1, 15>;
using CScanLineSeriesScene = CKindPanelScene<1, 118>;
using CShake02SeriesScene = CKindPanelScene<1, 146>;
using CShakeSeriesScene = CKindPanelScene<1, 139>;
using CRGBNoiseSeriesScene = CKindPanelScene<1, 34>;
using CRotoscopeSeriesScene = CKindPanelScene<1, 143>;
using CScreenFlickerSeriesScene = CKindPanelScene<1, 92>;
using CHeartBeatSeriesScene = CKindPanelScene<1, 140>;
using CInvertSeriesScene = CKindPanelScene<1, 22>;
using CMirrorSeriesScene = CKindPanelScene<1, 0>;
using CNeon01SeriesScene = CKindPanelScene<1, 121>;
using CNeon02SeriesScene = CKindPanelScene<1, 122>;
using CMultilevelThresholdSeriesScene = CKindPanelScene<0, 4>;
using CTritoneSeriesScene = CKindPanelScene<1, 179>;
using CTVNoiseSeriesScene = CKindPanelScene<1, 144>;
using CUnmult02SeriesScene = CKindPanelScene<1, 181>;
using CUnmultSeriesScene = CKindPanelScene<1, 178>;
using CVibranceSeriesScene = CKindPanelScene<1, 60>;
using CVideoWall01SeriesScene = CKindPanelScene<1, 62>;
using CVideoWall02SeriesScene = CKindPanelScene<1, 63>;
using CInkSplatterSeriesScene = CKindPanelScene<1, 81>;
using CInnerGlowSeriesScene = CKindPanelScene<1, 177>;
using CMakeBorderSeriesScene = CKindPanelScene<1, 119>;
using CWiggleSeriesScene = CKindPanelScene<1, 175>;
using CScatterSeriesScene = CKindPanelScene<1, 174>;
using CStretchingFadeSeriesScene = CKindPanelScene<1, 197>;
using CSwirlFadeSeriesScene = CKindPanelScene<1, 206>;
using COldVideoSeriesScene = CKindPanelScene<1, 33>;
using CPendulumSeriesScene = CKindPanelScene<1, 141>;
using CPerlinWaterColorSeriesScene = CKindPanelScene<1, 80>;
using CNoiseFadeSeriesScene = CKindPanelScene<1, 145>;
using CNoiseFilmGrainSeriesScene = CKindPanelScene<1, 82>;
using COldTVSeriesScene = CKindPanelScene<1, 142>;
using CSkinToneSeriesScene = CKindPanelScene<1, 61>;
using CSphereSeriesScene = CKindPanelScene<1, 190>;
using CStretchSeriesScene = CKindPanelScene<1, 192>;
using CTintSeriesScene = CKindPanelScene<1, 58>;
using CToyCameraSeriesScene = CKindPanelScene<1, 74>;
using CWaterReflectionSeriesScene = CKindPanelScene<1, 120>;
using CWaveletSeriesScene = CKindPanelScene<1, 150>;
using CWhiteBalanceSeriesScene = CKindPanelScene<1, 14>;
using COutFocusSeriesScene = CKindPanelScene<1, 73>;
using CRectCircleMaskSeriesScene = CKindPanelScene<1, 72>;
using CRoughenEdgeSeriesScene = CKindPanelScene<1, 182>;
using CTonemapSeriesScene = CKindPanelScene<1, 151>;
using CHueSaturationBrightnessSeriesScene = CKindPanelScene<0, 5>;
using CTurbulentDisplaceSeriesScene = CKindPanelScene<1, 193>;
using CZoomRectSeriesScene = CKindPanelScene<1, 85>;
using CSharpenSeriesScene = CKindPanelScene<1, 20>;
using CSepiaSeriesScene = CKindPanelScene<0, 0>;
// Its strip of six 66-pixel presets 10 apart is 446 wide.
using CToningSeriesScene = CKindPanelScene<1, 160, 446>;
using CTransparentScreenSeriesScene = CKindPanelScene<1, 68>;
using CIsolateSeriesScene = CKindPanelScene<1, 23>;
using CIsolateMaskSeriesScene = CKindPanelScene<1, 180>;
using CMagnifyingGlassSeriesScene = CKindPanelScene<1, 166>;
using CTrimPathCircleSeriesScene = CKindPanelScene<1, 12>;
using COverlapSeriesScene = CKindPanelScene<1, 168>;
using CWave01SeriesScene = CKindPanelScene<1, 162>;
using CWave02SeriesScene = CKindPanelScene<1, 163>;
using CWavingFlag01SeriesScene = CKindPanelScene<1, 115>;
using CWavingFlag02SeriesScene = CKindPanelScene<1, 149>;
using CShapeMaskBlurSeriesScene = CKindPanelScene<1, 16>;
using CTrimPathLineSeriesScene = CKindPanelScene<1, 10>;
using CTrimPathRectSeriesScene = CKindPanelScene<1, 11>;
using CPIPSeriesScene = CKindPanelScene<1, 169>;
using CPIPAspectSeriesScene = CKindPanelScene<1, 170>;
using CTransformSeriesScene = CKindPanelScene<1, 2>;
using CPageCurlSeriesScene = CKindPanelScene<1, 165>;
using CPagePeelSeriesScene = CKindPanelScene<1, 164>;
using CPerspective4PosSeriesScene = CKindPanelScene<1, 35>;
using CLookupTableSeriesScene = CKindPanelScene<1, 45>;
using CWarholSeriesScene = CKindPanelScene<1, 71>;
using CWhiteBalance02SeriesScene = CKindPanelScene<1, 136>;

// The clip effects pane over the clip's effects.
class CClipEffectsPaneScene : public CEffectSceneBase {
public:
    // Takes the list by value and moves it into the member, so it is still there when Build runs
    // later.
    explicit CClipEffectsPaneScene(std::vector<int> effects) : m_effects(std::move(effects)) {}
    // The window is destroyed before its object and before the host it sits in. The handle test
    // covers a pane whose CreatePane failed, and the pointer test a build that stopped in
    // MakeClip.
    ~CClipEffectsPaneScene() override
    {
        if (m_pane && m_pane->GetSafeHwnd())
            m_pane->DestroyWindow();
        m_pane.reset();
    }
    // The pane gets no effect list of its own: MakeClip leaves a selected clip carrying m_effects,
    // and the pane reads that selection. So the clip must be ready first, and the pane must be
    // created and sized before it loads.
    bool Build() override
    {
        if (!MakeClip(m_effects, 440, 640))
            return false;
        m_pane = std::make_unique<CZEPropertiesDlg>();
        if (!m_pane->CreatePane(m_host.get()))
            return false;
        // The same 440 x 640 as passed to MakeClip, scaled the same way, so the pane fills the
        // host exactly; change both together.
        m_pane->MoveWindow(0, 0, ZE_ScaleInt(440), ZE_ScaleInt(640), ui::TRUE);
        // A false result fails the scene. The empty scene therefore depends on this succeeding for
        // a clip that has no effects.
        if (!m_pane->LoadSelectedClip())
            return false;
        ui::testkit::DrainPosted();
        return true;
    }

private:
    // Indices of kind 1, the default of MakeClip, in the order they are added to the clip.
    std::vector<int> m_effects;
    std::unique_ptr<CZEPropertiesDlg> m_pane;
};

class CClipEffectsThreeScene : public CClipEffectsPaneScene {
public:
    // The indices are those of the Blur, CropCircleMask and Crop4PointsMask panel scenes. Order
    // matters for the picture: 19 comes first, so Blur is the one shown expanded.
    CClipEffectsThreeScene() : CClipEffectsPaneScene({19, 123, 124}) {}
};
class CClipEffectsEmptyScene : public CClipEffectsPaneScene {
public:
    // The braces become an empty vector, so the loop in MakeClip adds nothing and the clip is
    // selected but bare.
    CClipEffectsEmptyScene() : CClipEffectsPaneScene({}) {}
};

// The effect pane trying CropCircleMask on the clip (a library item of the
// Distort category, whose name holds an "&" and a line break).
class CEffectTrialScene : public CEffectSceneBase {
public:
    // EndEdit comes first, while the pane's window, the clip and the dock still exist; the base
    // class takes the dock away only after this body. It is called even if the pane never got a
    // window, whereas DestroyWindow needs one.
    ~CEffectTrialScene() override
    {
        if (m_pane) {
            m_pane->EndEdit(1);
            if (m_pane->GetSafeHwnd())
                m_pane->DestroyWindow();
        }
        m_pane.reset();
    }
    bool Build() override
    {
        // The clip starts without effects, so the one being tried comes from the pane alone and
        // not from the clip's own list.
        if (!MakeClip({}, 440, 640))
            return false;
        m_pane = std::make_unique<CZEEffectPropertyDlg>();
        if (!m_pane->CreatePane(m_host.get()))
            return false;
        m_pane->MoveWindow(0, 0, ZE_ScaleInt(440), ZE_ScaleInt(640), ui::TRUE);
        // Filled by hand in place of a pick from the library. Kind 1 and index 123 are the pair
        // the CropCircleMask panel scene uses, so both scenes can be compared.
        SZE_EFFECT_ITEM item;
        item.name = u"Crop Circle\n& Mask";
        item.kind = 1;
        item.index = 123;
        item.category = 6;
        // Binding and having a panel are tested apart: a bind that reports success but leaves no
        // panel also fails the scene, as there would be nothing to show.
        if (!m_pane->BindEffectItem(item) || !m_pane->GetPanel())
            return false;
        // Shown only once the item is bound, so the pane first appears with its panel in it.
        m_pane->ShowWindow(ui::SW_SHOW);
        ui::testkit::DrainPosted();
        return true;
    }

private:
    std::unique_ptr<CZEEffectPropertyDlg> m_pane;
};

} // namespace

// The first argument is the scene's name, written bare; with its hyphen it is no identifier and
// serves as text. The second is the class, which is visible here because the unnamed namespace
// belongs to the same source file.
ZE_SHOT_SCENE(panel-Blur, CBlurPanelScene);
ZE_SHOT_SCENE(panel-CropCircleMask, CCropCircleMaskPanelScene);
ZE_SHOT_SCENE(panel-Crop4PointsMask, CCrop4PointsMaskPanelScene);
ZE_SHOT_SCENE(panel-4Screen, C4ScreenPanelScene);
ZE_SHOT_SCENE(panel-Chromakey01, CChromakey01PanelScene);
ZE_SHOT_SCENE(panel-BumpMappingGrunge02, CBumpMappingGrunge02PanelScene);
ZE_SHOT_SCENE(panel-BokehBlur, CBokehBlurPanelScene);
ZE_SHOT_SCENE(panel-ColorLevels, CColorLevelsPanelScene);
ZE_SHOT_SCENE(panel-CropRect, CCropRectPanelScene);
ZE_SHOT_SCENE(panel-Cube, CCubePanelScene);
ZE_SHOT_SCENE(panel-FractalNoise, CFractalNoisePanelScene);
ZE_SHOT_SCENE(panel-FlipRoll, CFlipRollPanelScene);
ZE_SHOT_SCENE(panel-Halftone, CHalftonePanelScene);
ZE_SHOT_SCENE(panel-Colorama, CColoramaPanelScene);
ZE_SHOT_SCENE(panel-Colormap, CColormapPanelScene);
ZE_SHOT_SCENE(panel-BlurCollects, CBlurCollectsPanelScene);
ZE_SHOT_SCENE(panel-Brilliant, CBrilliantPanelScene);
ZE_SHOT_SCENE(panel-ComicHalftone, CComicHalftonePanelScene);
ZE_SHOT_SCENE(panel-ConcentratedLine, CConcentratedLinePanelScene);
ZE_SHOT_SCENE(panel-ConcentratedLine02, CConcentratedLine02PanelScene);
ZE_SHOT_SCENE(panel-ConcentricCircle4, CConcentricCircle4PanelScene);
ZE_SHOT_SCENE(panel-Confetti, CConfettiPanelScene);
ZE_SHOT_SCENE(panel-DiagonalSlopeSliding, CDiagonalSlopeSlidingPanelScene);
ZE_SHOT_SCENE(panel-DiagonalSlopeSliding02, CDiagonalSlopeSliding02PanelScene);
ZE_SHOT_SCENE(panel-DiagonalSlopeSliding03, CDiagonalSlopeSliding03PanelScene);
ZE_SHOT_SCENE(panel-ExplosiveTurbulentNoise, CExplosiveTurbulentNoisePanelScene);
ZE_SHOT_SCENE(panel-FallingDownBokeh, CFallingDownBokehPanelScene);
ZE_SHOT_SCENE(panel-Flame, CFlamePanelScene);
ZE_SHOT_SCENE(panel-FloatShape01, CFloatShape01PanelScene);
ZE_SHOT_SCENE(panel-FloatShape02, CFloatShape02PanelScene);
ZE_SHOT_SCENE(panel-FlyingPetals, CFlyingPetalsPanelScene);
ZE_SHOT_SCENE(panel-Garland01, CGarland01PanelScene);
ZE_SHOT_SCENE(panel-Gauss, CGaussPanelScene);
ZE_SHOT_SCENE(panel-GradationRect, CGradationRectPanelScene);
ZE_SHOT_SCENE(panel-GrungeVignette, CGrungeVignettePanelScene);
ZE_SHOT_SCENE(panel-Halo, CHaloPanelScene);
ZE_SHOT_SCENE(panel-Halo02, CHalo02PanelScene);
ZE_SHOT_SCENE(panel-LetterBox, CLetterBoxPanelScene);
ZE_SHOT_SCENE(panel-LightLeak, CLightLeakPanelScene);
ZE_SHOT_SCENE(panel-MagicParticles, CMagicParticlesPanelScene);
ZE_SHOT_SCENE(panel-NoiseVignette, CNoiseVignettePanelScene);
ZE_SHOT_SCENE(panel-OverlayColorLinear2, COverlayColorLinear2PanelScene);
ZE_SHOT_SCENE(panel-OverlayColorLinear3, COverlayColorLinear3PanelScene);
ZE_SHOT_SCENE(panel-OverlayColorRadial2, COverlayColorRadial2PanelScene);
ZE_SHOT_SCENE(panel-OverlayColorRadial3, COverlayColorRadial3PanelScene);
ZE_SHOT_SCENE(panel-PassBy01, CPassBy01PanelScene);
ZE_SHOT_SCENE(panel-PassingBokeh, CPassingBokehPanelScene);
ZE_SHOT_SCENE(panel-Radial, CRadialPanelScene);
ZE_SHOT_SCENE(panel-Rain01, CRain01PanelScene);
ZE_SHOT_SCENE(panel-Rain02, CRain02PanelScene);
ZE_SHOT_SCENE(panel-RisingBokeh01, CRisingBokeh01PanelScene);
ZE_SHOT_SCENE(panel-RisingBokeh02, CRisingBokeh02PanelScene);
ZE_SHOT_SCENE(panel-ShockWave, CShockWavePanelScene);
ZE_SHOT_SCENE(panel-Snow01, CSnow01PanelScene);
ZE_SHOT_SCENE(panel-Snow02, CSnow02PanelScene);
ZE_SHOT_SCENE(panel-Space01, CSpace01PanelScene);
ZE_SHOT_SCENE(panel-Space02, CSpace02PanelScene);
ZE_SHOT_SCENE(panel-SparksFromFire, CSparksFromFirePanelScene);
ZE_SHOT_SCENE(panel-SpurtingHeart, CSpurtingHeartPanelScene);
ZE_SHOT_SCENE(panel-Stripes01, CStripes01PanelScene);
ZE_SHOT_SCENE(panel-Stripes02, CStripes02PanelScene);
ZE_SHOT_SCENE(panel-TravelingMist, CTravelingMistPanelScene);
ZE_SHOT_SCENE(panel-Trembling, CTremblingPanelScene);
ZE_SHOT_SCENE(panel-UFO, CUFOPanelScene);
ZE_SHOT_SCENE(panel-UnderWater01, CUnderWater01PanelScene);
ZE_SHOT_SCENE(panel-UnderWater02, CUnderWater02PanelScene);
ZE_SHOT_SCENE(panel-VignetteCircle, CVignetteCirclePanelScene);
// The pane scenes carry the prefix pane- where the single panels have panel-, which keeps the two
// groups apart by name.
ZE_SHOT_SCENE(pane-ClipEffects, CClipEffectsThreeScene);
ZE_SHOT_SCENE(pane-ClipEffects-empty, CClipEffectsEmptyScene);
ZE_SHOT_SCENE(pane-EffectTrial, CEffectTrialScene);
// From here on come the aliases of CKindPanelScene. A further panel takes two entries, an alias
// with its kind and index and a line here; an alias alone creates no type in use and so no scene.
ZE_SHOT_SCENE(panel-Impasto, CImpastoSeriesScene);
ZE_SHOT_SCENE(panel-JigsawPuzzle, CJigsawPuzzleSeriesScene);
ZE_SHOT_SCENE(panel-LiftGainGamma, CLiftGainGammaSeriesScene);
ZE_SHOT_SCENE(panel-Luminance, CLuminanceSeriesScene);
ZE_SHOT_SCENE(panel-Mosaic, CMosaicSeriesScene);
ZE_SHOT_SCENE(panel-Posterize, CPosterizeSeriesScene);
ZE_SHOT_SCENE(panel-RainDrops, CRainDropsSeriesScene);
ZE_SHOT_SCENE(panel-ScanLine, CScanLineSeriesScene);
ZE_SHOT_SCENE(panel-Shake02, CShake02SeriesScene);
ZE_SHOT_SCENE(panel-Shake, CShakeSeriesScene);
ZE_SHOT_SCENE(panel-RGBNoise, CRGBNoiseSeriesScene);
ZE_SHOT_SCENE(panel-Rotoscope, CRotoscopeSeriesScene);
ZE_SHOT_SCENE(panel-ScreenFlicker, CScreenFlickerSeriesScene);
ZE_SHOT_SCENE(panel-HeartBeat, CHeartBeatSeriesScene);
ZE_SHOT_SCENE(panel-Invert, CInvertSeriesScene);
// Its index is 0 under kind 1, so 0 is a valid index and must not be treated as "no effect".
ZE_SHOT_SCENE(panel-Mirror, CMirrorSeriesScene);
ZE_SHOT_SCENE(panel-Neon01, CNeon01SeriesScene);
ZE_SHOT_SCENE(panel-Neon02, CNeon02SeriesScene);
// One of the three scenes of kind 0, with HueSaturationBrightness and Sepia; under kind 1 its
// index 4 would bring up the 4Screen panel.
ZE_SHOT_SCENE(panel-MultilevelThreshold, CMultilevelThresholdSeriesScene);
ZE_SHOT_SCENE(panel-Tritone, CTritoneSeriesScene);
ZE_SHOT_SCENE(panel-TVNoise, CTVNoiseSeriesScene);
ZE_SHOT_SCENE(panel-Unmult02, CUnmult02SeriesScene);
ZE_SHOT_SCENE(panel-Unmult, CUnmultSeriesScene);
ZE_SHOT_SCENE(panel-Vibrance, CVibranceSeriesScene);
ZE_SHOT_SCENE(panel-VideoWall01, CVideoWall01SeriesScene);
ZE_SHOT_SCENE(panel-VideoWall02, CVideoWall02SeriesScene);
ZE_SHOT_SCENE(panel-InkSplatter, CInkSplatterSeriesScene);
ZE_SHOT_SCENE(panel-InnerGlow, CInnerGlowSeriesScene);
ZE_SHOT_SCENE(panel-MakeBorder, CMakeBorderSeriesScene);
ZE_SHOT_SCENE(panel-Wiggle, CWiggleSeriesScene);
ZE_SHOT_SCENE(panel-Scatter, CScatterSeriesScene);
ZE_SHOT_SCENE(panel-StretchingFade, CStretchingFadeSeriesScene);
ZE_SHOT_SCENE(panel-SwirlFade, CSwirlFadeSeriesScene);
ZE_SHOT_SCENE(panel-OldVideo, COldVideoSeriesScene);
ZE_SHOT_SCENE(panel-Pendulum, CPendulumSeriesScene);
ZE_SHOT_SCENE(panel-PerlinWaterColor, CPerlinWaterColorSeriesScene);
ZE_SHOT_SCENE(panel-NoiseFade, CNoiseFadeSeriesScene);
ZE_SHOT_SCENE(panel-NoiseFilmGrain, CNoiseFilmGrainSeriesScene);
ZE_SHOT_SCENE(panel-OldTV, COldTVSeriesScene);
ZE_SHOT_SCENE(panel-SkinTone, CSkinToneSeriesScene);
ZE_SHOT_SCENE(panel-Sphere, CSphereSeriesScene);
ZE_SHOT_SCENE(panel-Stretch, CStretchSeriesScene);
ZE_SHOT_SCENE(panel-Tint, CTintSeriesScene);
ZE_SHOT_SCENE(panel-ToyCamera, CToyCameraSeriesScene);
ZE_SHOT_SCENE(panel-WaterReflection, CWaterReflectionSeriesScene);
ZE_SHOT_SCENE(panel-Wavelet, CWaveletSeriesScene);
ZE_SHOT_SCENE(panel-WhiteBalance, CWhiteBalanceSeriesScene);
ZE_SHOT_SCENE(panel-OutFocus, COutFocusSeriesScene);
ZE_SHOT_SCENE(panel-RectCircleMask, CRectCircleMaskSeriesScene);
ZE_SHOT_SCENE(panel-RoughenEdge, CRoughenEdgeSeriesScene);
ZE_SHOT_SCENE(panel-Tonemap, CTonemapSeriesScene);
// Kind 0, index 5; the same index under kind 1 belongs to FloatShape01.
ZE_SHOT_SCENE(panel-HueSaturationBrightness, CHueSaturationBrightnessSeriesScene);
ZE_SHOT_SCENE(panel-TurbulentDisplace, CTurbulentDisplaceSeriesScene);
ZE_SHOT_SCENE(panel-ZoomRect, CZoomRectSeriesScene);
ZE_SHOT_SCENE(panel-Sharpen, CSharpenSeriesScene);
// Both numbers are 0 here: kind 0 and index 0, while index 0 of kind 1 is Mirror.
ZE_SHOT_SCENE(panel-Sepia, CSepiaSeriesScene);
// Its host and panel are 446 wide before scaling, so this picture is wider than those of the other
// panels.
ZE_SHOT_SCENE(panel-Toning, CToningSeriesScene);
ZE_SHOT_SCENE(panel-TransparentScreen, CTransparentScreenSeriesScene);
ZE_SHOT_SCENE(panel-Isolate, CIsolateSeriesScene);
ZE_SHOT_SCENE(panel-IsolateMask, CIsolateMaskSeriesScene);
ZE_SHOT_SCENE(panel-MagnifyingGlass, CMagnifyingGlassSeriesScene);
ZE_SHOT_SCENE(panel-TrimPathCircle, CTrimPathCircleSeriesScene);
ZE_SHOT_SCENE(panel-Overlap, COverlapSeriesScene);
ZE_SHOT_SCENE(panel-Wave01, CWave01SeriesScene);
ZE_SHOT_SCENE(panel-Wave02, CWave02SeriesScene);
ZE_SHOT_SCENE(panel-WavingFlag01, CWavingFlag01SeriesScene);
ZE_SHOT_SCENE(panel-WavingFlag02, CWavingFlag02SeriesScene);
ZE_SHOT_SCENE(panel-ShapeMaskBlur, CShapeMaskBlurSeriesScene);
ZE_SHOT_SCENE(panel-TrimPathLine, CTrimPathLineSeriesScene);
ZE_SHOT_SCENE(panel-TrimPathRect, CTrimPathRectSeriesScene);
ZE_SHOT_SCENE(panel-PIP, CPIPSeriesScene);
ZE_SHOT_SCENE(panel-PIPAspect, CPIPAspectSeriesScene);
ZE_SHOT_SCENE(panel-Transform, CTransformSeriesScene);
ZE_SHOT_SCENE(panel-PageCurl, CPageCurlSeriesScene);
ZE_SHOT_SCENE(panel-PagePeel, CPagePeelSeriesScene);
ZE_SHOT_SCENE(panel-Perspective4Pos, CPerspective4PosSeriesScene);
ZE_SHOT_SCENE(panel-LookupTable, CLookupTableSeriesScene);
ZE_SHOT_SCENE(panel-Warhol, CWarholSeriesScene);
ZE_SHOT_SCENE(panel-WhiteBalance02, CWhiteBalance02SeriesScene);
