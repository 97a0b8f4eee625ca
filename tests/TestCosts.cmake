# Seconds of one core that each test program's whole run takes under the
# sanitizers (the sum of its shards in one run of the test command on six
# loaded cores, so that the costs compare; remeasure when a program grows a
# lot). Programs not listed run in VX_TEST_SHARDS shards.
# Test programs, split into shards of about VX_TEST_SHARD_SECONDS each.
set(VX_TEST_COST_VXMLTIFTests 63)
set(VX_TEST_COST_VXDRenderTests 17)
set(VX_TEST_COST_VXGraphicTests 41)
set(VX_TEST_COST_QVFrameTests 347) # 202 s; over 270 so that it stays two shards: a third of the frame tests open the contents window
set(VX_TEST_COST_QVKeyFrmBarTests 32)
set(VX_TEST_COST_QVServicesTests 40)
set(VX_TEST_COST_QVEngineHolderTests 92) # three engine starts in processes of their own (the preload) add about 60 s
set(VX_TEST_COST_QVStyleSwatchTests 17)
set(VX_TEST_COST_QVControlsTests 35)
set(VX_TEST_COST_VXCommonTests 30)
set(VX_TEST_COST_QVUITests 14)
set(VX_TEST_COST_QVShellTests 10)
set(VX_TEST_COST_QVWebTests 13)
set(VX_TEST_COST_QVBackWorkTests 13) # one real 2 s proxy encode
set(VX_TEST_COST_QVStatsTests 8)
set(VX_TEST_COST_QVUnitsTests 33)
set(VX_TEST_COST_QVDocumentsTests 6)
set(VX_TEST_COST_QVOptionsTests 44)
set(VX_TEST_COST_QVEffectsTests 103) # the shipped-row walk opens the asset databases
set(VX_TEST_COST_QVExportTests 176)
# Single tests.
set(VX_TEST_COST_QVFrameEngineTests.xvfb 85)
# The user journey: one process of the program from start to export.
set(VX_TEST_COST_journey 183)
# The second journey: values in panes, a voice, a reopen and an export.
set(VX_TEST_COST_journey_values 180)
# Its effect values and title again at scale 1.5.
set(VX_TEST_COST_journey_values_scaled 90)
set(VX_TEST_COST_ContactSheetVideoEffects 73)
set(VX_TEST_COST_ContactSheetTransitions 103)
set(VX_TEST_COST_ContactSheetBackgrounds 22)
set(VX_TEST_COST_ContactSheetShapes 50)
set(VX_TEST_COST_ContactSheetTool 9)
set(VX_TEST_COST_ContactSheetTransformsAndOverlays 22)
# Every scene in one process (8 cores, fresh clone): under a cost of 20 they
# started last and ran alone at the end of the run.
set(VX_TEST_COST_uishot.scenes.offscreen.1.0 397)
set(VX_TEST_COST_uishot.scenes.offscreen.1.5 482)
set(VX_TEST_COST_uishot.scenes.xvfb.1.0 526)
set(VX_TEST_COST_uishot.scenes.xvfb.1.5 577)
set(VX_TEST_COST_QVPlayerTests 420) # 133 s; kept at two shards
set(VX_TEST_COST_VXCoreModuleTests 101)
set(VX_TEST_COST_VXMLCoreTests 29)

# Seconds of each suite of the programs whose shards are whole suites (see
# vx_add_suite_shards in tests/CMakeLists.txt), measured one program at a
# time on a busy machine; "*" is every suite not listed.
set(VX_SUITE_COSTS_VXEngineTests # 1590 s; VideoCatalogueExportTest is one long test and a short one: split, its second shard only loaded the engine
    # Each suite loads and unloads the engine (outside its tests' times): the
    # many small suites ("*") take about two minutes for that alone.
    RealMediaTest 259 ExportTest 249 ExportRateTest 180 VideoCatalogueExportTest 193 ExportPictureTest 125 EffectExportTest 101
    LoadTest 83 GeometryExportTest 45 PreviewTest 39 ModeTest 36 FrameImageTest 13 NamedCommandTest 24
    ExplicitAndImplicitProfile/ProducerSwitchTest 25 AudioLevelReadTest 12 RealMediaEdgeTest 28
    AudioFilterSoundTest 19 ClipInfoTest 11 TransitionPictureTest 30 TitlePictureTest 35 ColourFilterTest 10 InterfaceTest 7
    Clips/ScaledClipExportTest 36 Clips/EncodedColourTest 37 EngineCatalogueTest 7 ConsumerStartTest 6 FrameCentreEffectTest 6 ObjUnitTest 3 PlayRangeTest 3
    ColorUnitTest 2 EngineTestServicesTest 1 EditLockTest 14 ThumbnailBeforePreview 4 PreviewRaceTest 4 * 150)
set(VX_SUITE_COSTS_VXGLVFilterTests # 1040 s
    Sources/EffectScaleAgreement 443 EffectCatalogueChain 132 VideoFigureLook 78 ColorEffectLook 38
    TransitionLook 38 MaskOverlayBadInput 37 MaskOverlayLook 32 MaskOverlayValue 30 ColorEffectAlpha 26
    TextSourceTest 25 LookupTableLook 20 PictureEffectLook 17 Families/EffectGolden 16 GeneratorLook 14
    EndToEndLookTest 12 GeneratorPictures 10 GeneratorBadInput 9 GeneratorUniformsActive 6 GeneratorUniforms 6
    EffectNameLook 4 SheetRenderTime 3 Rows/RowFold 8
    * 52)
set(VX_SUITE_COSTS_QVLibraryTests # 610 s on two pinned cores of a busy machine
    MediaBinCommands 180 ContentsTabs 60 EffectPages 75 MediaBinSection 100 ObjectPages 115 FileList 40 MediaBin 50
    ThumbMaker 28 BarsTest 15 PresetPictures 6 CategoryTest 6 * 1)
set(VX_SUITE_COSTS_QVClipPlantTests # 129 s
    PlantEngine 71 VolumeBar 30 ClipMgrEngine 12 RemovalUndo 8 * 11)
set(VX_SUITE_COSTS_QVTimelineTests # 698 CPU-s: each suite's share of one whole run's wall time on 6 busy cores
    TrackUndo 117 ClipEditWalk 107 MultiSel 48 TrackSection 46 TransFilterRow 36 DockPicture 32 ClipSpeed 28
    ClipEdits 27 TimelineDrops 25 TimelineWindow 24 RulerMarks 22 PartGuideLayer 19 RowsItems 18 EffectRows 17
    ClipEditModes 17 ClipDrags 16 DockPartRange 12 ClipMenu 12 ProfileQuestion 9 DockBookmarks 9 MarkerDialog 8
    ClipReplay 8 ClipFilters 6 DockPosBar 5 DockMessages 5 RulerZoom 4 DockScroll 4 TrackSectionFuzzInputs 3
    TrackHeader 2 DockLayout 1 TrackCtrlBarText 1 ProfileCandidate 1 * 3)
set(VX_SUITE_COSTS_QVProgramSmokeTest # 2170 s, on a machine twice as busy
    ProgramSmoke 1380 ContentsFlow 330 Screens/WindowLayoutSmoke 263 ContentsTabs 180 HomeFlow 55 * 1)
set(VX_SUITE_COSTS_QVFrameEngineTests # 1790 s: each suite's tests on a fresh clone, 8 busy cores
    FrameExport 393 FrameLibraryEffects 290 FrameProjectMedia 210 FrameObjectClips 230 FrameSettings 152
    FramePlayback 129 FrameEdits 95 FrameEffects 72 FrameEffectPage 44 FramePreview 33 FramePlayerKeys 32
    FrameTimelineHold 31 FrameBinEdit 28 FrameProxy 21 FrameThumbs 17 FrameDropOnTimeline 14 FrameClipMenu 11
    FramePackage 9 * 1)
