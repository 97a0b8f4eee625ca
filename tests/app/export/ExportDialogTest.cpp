// The export dialog on the real engine: its defaults from the project, the
// settings window's names and quality levels, the export start's checks and
// the records it hands to the engine, and the export settings dialog's pages.
#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "VXExportSettings.h"
#include "ZEComboBox.h"
#include "ZEExportDlg.h"
#include "ZEExportSetAudioDlg.h"
#include "ZEExportSetDlg.h"
#include "ZEExportSetVideoDlg.h"
#include "ZEExportSetWnd.h"
#include "ZEExportValues.h"
#include "ZEFrameSourceInfo.h"
#include "ZEPresetWnd.h"
#include "ui/testkit/MessageBoxAnswers.h"

using namespace exporttest;

namespace {

// Each test opens the export dialog modally through RunExport and works it from inside with a
// lambda, calling the windows' handlers directly. A change is then checked where it should have
// arrived: in the dialog's property object, mostly under encoder-style names such as "crf" or
// "vb", in the stored records read with StoreInt, and after an accepted export in the engine
// itself. Settings dialogs are opened nested inside that lambda, since they are built on the open
// dialog's property object.
class ExportDialog : public ExportSuite {
protected:
    // Runs the export dialog with act inside; answers its result.
    intptr_t RunExport(const std::function<void(CZEExportDlg&)>& act, const VXWChar* base = u"My Video")
    {
        CZEExportDlg dialog(m_mgr.get(), base, &m_spy);
        // act runs while the dialog is open, so capturing the local dialog by reference holds for
        // the whole call.
        const intptr_t result = RunModal(dialog, [&] { act(dialog); });
        // Copied out because the dialog dies when this method returns, while the tests look at the
        // folder and name afterwards.
        m_outFolder = dialog.m_strOutFolder;
        m_outName = dialog.m_strOutName;
        return result;
    }
    CVXWString m_outFolder, m_outName;
};

TEST_F(ExportDialog, DefaultsFollowTheProjectsSizeAndRate)
{
    struct Case {
        double fps;
        int numerator, denominator;
        const char16_t* rateText;
    };
    // The rates over 1001 are expected as exact fractions, the others as the rate times 1000000
    // over 1000000. So 23.976 becomes 24000/1001, which the window rounds to 23.98, and 25 becomes
    // 25000000/1000000.
    const Case cases[] = {{29.97, 30000, 1001, u"29.97"},       {23.976, 24000, 1001, u"23.98"},
                          {59.94, 60000, 1001, u"59.94"},       {25, 25000000, 1000000, u"25.00"},
                          {24, 24000000, 1000000, u"24.00"},    {30, 30000000, 1000000, u"30.00"}};
    for (const Case& c : cases) {
        // The project changes before each new dialog, so every round reads its defaults afresh.
        SetProject(1280, 720, c.fps);
        RunExport([&](CZEExportDlg& dialog) {
            CZEEIFObjProperty* settings = dialog.GetExportSettings();
            EXPECT_EQ(ZE_PropGetInt(settings, "frame_rate_num"), c.numerator) << c.fps;
            EXPECT_EQ(ZE_PropGetInt(settings, "frame_rate_den"), c.denominator) << c.fps;
            EXPECT_EQ(ZE_PropGetText(settings, "vcodec"), "H264(CPU)");
            EXPECT_EQ(ZE_PropGetText(settings, "width"), "1280");
            EXPECT_EQ(ZE_PropGetText(settings, "f"), "mp4");
            // This stored field is the video encoder: 1 goes with H264(CPU) here, and the settings
            // test below expects 0 once MPEG-4 is chosen.
            EXPECT_EQ(StoreInt<uint8_t>(1, 2), 1);
            EXPECT_EQ(dialog.GetSetWnd()->GetResolutionText(), u"1280  x  720");
            EXPECT_EQ(dialog.GetSetWnd()->GetFrameRateText(), c.rateText);
            EXPECT_EQ(dialog.m_selected.index, -1);
        });
    }
}

// A project never given a size (its first clip's size question declined)
// is output at the size the player shows it at, not at 0 x 0: the dialog's
// defaults and resolution text, and a snapshot's source.
class ExportWithoutAProjectSize : public ExportDialog {
protected:
    // A fresh engine: the shared one was given a size by the suites before.
    static void SetUpTestSuite()
    {
        UnloadSharedPlant();
        ExportDialog::SetUpTestSuite();
    }
    // Cleared in the constructor because GoogleTest runs that before SetUp, so the flag is already
    // down when the fixture prepares a test.
    ExportWithoutAProjectSize() { m_bGiveProjectSize = false; }
};

TEST_F(ExportWithoutAProjectSize, TheExportTakesTheSizeThePlayerShows)
{
    // Starts at -1 so that a width of 0 can only have been written by the engine.
    ST_SIZE project{-1, -1};
    Engine()->GetProjectSize(&project);
    ASSERT_EQ(project.width, 0); // never given one
    int shown[2] = {0, 0};
    Engine()->GetProfileSize(shown);
    // Without these two checks a player size of 0 x 0 would let the comparisons below pass on the
    // very result the test is there to rule out.
    ASSERT_GT(shown[0], 0);
    ASSERT_GT(shown[1], 0);
    const std::string width = std::to_string(shown[0]), height = std::to_string(shown[1]);
    RunExport([&](CZEExportDlg& dialog) {
        EXPECT_EQ(ZE_PropGetText(dialog.GetExportSettings(), "width"), width);
        EXPECT_EQ(ZE_PropGetText(dialog.GetExportSettings(), "height"), height);
        EXPECT_EQ(ZE_ToUtf8(dialog.GetSetWnd()->GetResolutionText().c_str()), width + "  x  " + height);
    });
    CZEFrameSourceInfo snapshot(s_plant, m_mgr.get());
    ASSERT_EQ(snapshot.SetSource(nullptr), 1);
    // Or-ed in after SetSource, so the bits already in m_nSource stay, and before Begin, so the
    // flag is in place when the snapshot starts.
    snapshot.m_nSource |= ZE_SOURCE_KEEP_PROJECT;
    ASSERT_EQ(snapshot.Begin(), 1);
    EXPECT_EQ(snapshot.m_size[0], shown[0]);
    EXPECT_EQ(snapshot.m_size[1], shown[1]);
    snapshot.End();
}

TEST_F(ExportDialog, TheProposedNameIsUniqueAndATypedNameStays)
{
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // dialog looks for a free name; the clash gives "My Video (1)".
    std::ofstream(m_out.File("My Video.mp4")) << "x";
    RunExport([&](CZEExportDlg& dialog) {
        CZEExportSetWnd* wnd = dialog.GetSetWnd();
        EXPECT_EQ(ZE_ToUtf8(wnd->GetFileName()), "My Video (1)");
        // From here the name counts as typed: the change of format below must not put a proposed
        // one back.
        wnd->m_edtName.SetWindowText(u"holiday");
        wnd->OnFormatChanged(1);
        EXPECT_EQ(ZE_ToUtf8(wnd->GetFileName()), "holiday");
        // Format 1 is flv: the same number is stored here and is read back from the engine in the
        // export test.
        EXPECT_EQ(StoreInt<uint8_t>(3, 3), 1);
        EXPECT_EQ(ZE_PropGetText(dialog.GetExportSettings(), "f"), "flv");
    });
    EXPECT_EQ(ZE_ToUtf8(m_outName), "holiday");
    EXPECT_EQ(ZE_ToUtf8(m_outFolder), m_out.Path().string());

    // With 3 stored here the proposal is put together from a prefix, the base name and the size,
    // so Intro ends as Intro_1280x720. It has to be stored before the dialog opens, as the name is
    // read without any further step.
    m_store->SetValue(5, 3, uint8_t(3));
    RunExport([&](CZEExportDlg& dialog) { EXPECT_EQ(ZE_ToUtf8(dialog.GetSetWnd()->GetFileName()), "QorVantel_Intro_1280x720"); },
              u"Intro");
}

TEST_F(ExportDialog, QualityLevelsWriteCrfOrForMp3TheAudioQuality)
{
    RunExport([&](CZEExportDlg& dialog) {
        CZEExportSetWnd* wnd = dialog.GetSetWnd();
        EXPECT_EQ(wnd->GetQuality(), 1);
        wnd->OnQualityChanged(0);
        // Runs whatever the change of level has posted before the settings are read.
        ui::testkit::DrainPosted();
        EXPECT_EQ(ZE_PropGetInt(dialog.GetExportSettings(), "crf"), 14);
        EXPECT_EQ(StoreInt<int32_t>(1, 8), 14);
        // The Audio preset: MP3 takes "aq" and the level's bit rate.
        dialog.GetPresetWnd()->SelectCategory(9);
        dialog.GetPresetWnd()->ApplyPreset(9, false);
        EXPECT_FALSE(wnd->IsFormatListShown());
        EXPECT_EQ(StoreInt<uint8_t>(2, 2), 1);
        // The same level 0 now means other numbers: 14 as "crf" for video, but 145 as "aq" with a
        // bit rate of 256 for MP3.
        wnd->OnQualityChanged(0);
        ui::testkit::DrainPosted();
        EXPECT_EQ(ZE_PropGetInt(dialog.GetExportSettings(), "aq"), 145);
        EXPECT_EQ(StoreInt<int32_t>(2, 10), 256);
        EXPECT_EQ(ZE_PropGetInt(dialog.GetExportSettings(), "ab"), 256);
        EXPECT_EQ(ZE_PropGetInt(dialog.GetExportSettings(), "crf"), 14); // untouched
    });
}

TEST_F(ExportDialog, ExportRefusesAnEmptyNameAndAsksBeforeReplacing)
{
    // Used up in this order: OK closes the empty-name message, No turns down the first question
    // about replacing, Yes accepts the second.
    ui::testkit::MessageBoxAnswers answers({ui::kit::IDOK, ui::kit::IDNO, ui::kit::IDYES});
    // The extension must match the format picked below: "clip" with format 1 becomes clip.flv, and
    // without that file no question would be asked.
    std::ofstream(m_out.File("clip.flv")) << "x";
    const intptr_t result = RunExport([&](CZEExportDlg& dialog) {
        CZEExportSetWnd* wnd = dialog.GetSetWnd();
        // Blanks alone count as an empty name.
        wnd->m_edtName.SetWindowText(u"   ");
        EXPECT_FALSE(dialog.OnExport());
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, Res(6923));
        wnd->m_edtName.SetWindowText(u"clip");
        wnd->OnFormatChanged(1);
        EXPECT_FALSE(dialog.OnExport()); // No keeps the dialog
        ASSERT_EQ(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].text, Res(6933));
        EXPECT_TRUE(dialog.OnExport());
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ZE_ToUtf8(m_outName), "clip");
    // The engine holds the store's records.
    SVX_EXPORT_VIDEO video;
    // Read after the dialog is gone, so the engine must hold the records itself. They are compared
    // with the store, not with fixed numbers, to show that the two agree.
    ASSERT_TRUE(Engine()->GetExportSettings(EVX_EXPORT_VIDEO, &video));
    EXPECT_EQ(video.width, StoreInt<int32_t>(1, 14));
    EXPECT_EQ(video.quality, StoreInt<int32_t>(1, 8));
    EXPECT_EQ(video.encoder, StoreInt<uint8_t>(1, 2));
    SVX_EXPORT_FORMAT format;
    ASSERT_TRUE(Engine()->GetExportSettings(EVX_EXPORT_FORMAT, &format));
    EXPECT_EQ(format.format, 1);
}

TEST_F(ExportDialog, TheSettingsDialogWritesThePagesOnOkOnlyAndStoresTheLockAlways)
{
    RunExport([&](CZEExportDlg& dialog) {
        // Cancel: nothing but the keep-aspect lock.
        CZEExportSetDlg settings(s_plant, dialog.GetExportSettings(), &dialog);
        RunModal(settings, [&] {
            CZEExportSetVideoDlg* video = settings.GetTabDlg()->GetVideoPage();
            // Entry 1 is 640 x 480, as the OK half shows, so a choice leaking through Cancel would
            // turn the width below into 640.
            video->m_cmbResolution.SetCurSel(1);
            video->OnResolutionChanged(1);
            video->m_chkLock.SetCheck(1);
            settings.OnCancel();
        });
        EXPECT_EQ(ZE_PropGetText(dialog.GetExportSettings(), "width"), "1280");
        EXPECT_EQ(StoreInt<int32_t>(5, 11), 1);

        // OK: MPEG-4, 640 x 480, 30 fps, bit rate 4000.
        CZEExportSetDlg again(s_plant, dialog.GetExportSettings(), &dialog);
        RunModal(again, [&] {
            CZEExportSetVideoDlg* video = again.GetTabDlg()->GetVideoPage();
            // A new dialog object, so the lock can only have come back from what the cancelled one
            // stored.
            EXPECT_TRUE(video->IsAspectLocked());
            video->OnCodecChanged(0);
            // The lock is on, yet a listed size is taken whole: the result is 640 x 480, where
            // keeping the shape of 1280 x 720 would give 640 x 360.
            video->OnResolutionChanged(1);
            video->OnFrameRateChanged(5);
            video->OnModeChanged(ZE_RATE_BITRATE);
            video->OnBitRateChanged(1);
            again.OnOK();
        });
        CZEEIFObjProperty* set = dialog.GetExportSettings();
        EXPECT_EQ(ZE_PropGetText(set, "vcodec"), "MPEG-4");
        EXPECT_EQ(ZE_PropGetText(set, "vb"), "4000");
        // Choosing a bit rate takes the quality value out altogether, so "vb" and "crf" do not
        // stand side by side.
        EXPECT_FALSE(ZE_PropertyHasValue(set, "crf"));
        EXPECT_EQ(ZE_PropGetInt(set, "frame_rate_num"), 30000000);
        EXPECT_EQ(StoreInt<int32_t>(1, 5), ZE_RATE_BITRATE);
        EXPECT_EQ(StoreInt<int32_t>(1, 10), 4000);
        EXPECT_EQ(StoreInt<uint8_t>(1, 2), 0);
        EXPECT_EQ(dialog.GetSetWnd()->GetResolutionText(), u"640  x  480");
        EXPECT_EQ(dialog.GetSetWnd()->GetFrameRateText(), u"30.00");
    });
}

TEST_F(ExportDialog, AnMp3ContainerOpensTheSettingsOnTheAudioPage)
{
    RunExport([&](CZEExportDlg& dialog) {
        dialog.GetPresetWnd()->SelectCategory(9);
        dialog.GetPresetWnd()->ApplyPreset(9, false);
        // Set after the preset, which may write a bit rate of its own. The page shows 160 as entry
        // 5 with the edit box open for a custom value.
        ZE_PropSetInt(dialog.GetExportSettings(), "ab", 160);
        CZEExportSetDlg settings(s_plant, dialog.GetExportSettings(), &dialog);
        RunModal(settings, [&] {
            // Tab 0 is the video page, which an MP3 file has no use for; tab 1 is the audio page.
            EXPECT_FALSE(settings.GetTabBar()->IsShown(0));
            EXPECT_TRUE(settings.GetTabBar()->IsShown(1));
            EXPECT_EQ(settings.GetTabDlg()->m_nActiveTab, 1);
            EXPECT_FALSE(settings.m_btnReset.GetStyle() & ui::WS_VISIBLE);
            CZEExportSetAudioDlg* audio = settings.GetTabDlg()->GetAudioPage();
            EXPECT_FALSE(ui::IsWindowEnabled(audio->m_cmbCodec.GetSafeHwnd()));
            EXPECT_EQ(audio->GetValues().codec, 1);
            EXPECT_EQ(audio->GetValues().bitRateIndex, 5);
            EXPECT_TRUE(audio->IsCustomEditShown());
            // Typed values are clamped and read without leading zeros.
            audio->m_edtBitRate.SetWindowText(u"400");
            // The text is corrected when the box is left, not while it is typed, so the test calls
            // the handler itself: 400 comes down to 320.
            audio->OnBitRateLeft();
            EXPECT_EQ(audio->GetValues().bitRateText, "320");
            audio->m_edtBitRate.SetWindowText(u"0128");
            audio->OnBitRateLeft();
            EXPECT_EQ(audio->GetValues().bitRateText, "128");
            settings.OnOK();
        });
        EXPECT_EQ(ZE_PropGetText(dialog.GetExportSettings(), "ab"), "128");
        EXPECT_EQ(StoreInt<int32_t>(2, 10), 128);
    });
}

TEST_F(ExportDialog, ResetWithoutAPresetGivesTheDefaults)
{
    RunExport([&](CZEExportDlg& dialog) {
        // Moved off the defaults before the settings dialog is built, so its pages open on these
        // values and the reset has something to undo.
        ZE_PropSetText(dialog.GetExportSettings(), "acodec", "MP3");
        ZE_PropSetInt(dialog.GetExportSettings(), "channels", 1);
        ZE_PropSetInt(dialog.GetExportSettings(), "ab", 96);
        ZE_PropSetInt(dialog.GetExportSettings(), "crf", 40);
        CZEExportSetDlg settings(s_plant, dialog.GetExportSettings(), &dialog);
        RunModal(settings, [&] {
            CZEExportSetAudioDlg* audio = settings.GetTabDlg()->GetAudioPage();
            EXPECT_EQ(audio->GetValues().codec, 1);
            settings.OnReset();
            EXPECT_EQ(audio->GetValues().codec, 0);
            EXPECT_EQ(audio->GetValues().channelsIndex, 1);
            EXPECT_EQ(audio->GetValues().rateIndex, 1);
            EXPECT_EQ(audio->GetValues().bitRateText, "192");
            EXPECT_EQ(settings.GetTabDlg()->GetVideoPage()->GetValues().quality, 54);
        });
    });
}

TEST_F(ExportDialog, TheVideoPageKeepsTheAspectAndCorrectsTypedRates)
{
    RunExport([&](CZEExportDlg& dialog) {
        CZEExportSetDlg settings(s_plant, dialog.GetExportSettings(), &dialog);
        RunModal(settings, [&] {
            CZEExportSetVideoDlg* video = settings.GetTabDlg()->GetVideoPage();
            video->OnResolutionChanged(7); // 1920 x 1080
            // Locked only after 1920 x 1080 is chosen, so the ratio kept is 16:9; a width of 1280
            // then gives 1280 * 9 / 16 = 720.
            video->m_chkLock.SetCheck(1);
            video->m_numWidth.SetValue(1280, false);
            video->OnSizeBoxChanged(true);
            EXPECT_EQ(video->m_numHeight.m_nValue, 720);
            // A height of 3000 would need a width of about 5333. The width stops at 4096 and the
            // typed height is itself brought down to 4096 * 9 / 16 = 2304, so the ratio survives
            // the limit.
            video->m_numHeight.SetValue(3000, false);
            video->OnSizeBoxChanged(false);
            EXPECT_EQ(video->m_numWidth.m_nValue, 4096);
            EXPECT_EQ(video->m_numHeight.m_nValue, 2304);

            video->OnFrameRateChanged(ZE_FRAMERATE_CUSTOM);
            video->m_edtRate.SetWindowText(u"12");
            video->OnFrameRateLeft();
            // 12 is raised to 15, while 23.5 below is kept and written on OK as 23500000 over
            // 1000000.
            EXPECT_EQ(video->m_edtRate.GetWindowText(), u"15.00");
            video->m_edtRate.SetWindowText(u"23.5");
            video->OnFrameRateLeft();
            video->m_edtQuality.SetWindowText(u"64%");
            video->OnModeChanged(ZE_RATE_QUALITY);
            settings.OnOK();
        });
        EXPECT_EQ(ZE_PropGetInt(dialog.GetExportSettings(), "frame_rate_num"), 23500000);
        EXPECT_EQ(ZE_PropGetInt(dialog.GetExportSettings(), "frame_rate_den"), 1000000);
        EXPECT_EQ(StoreInt<int32_t>(1, 5), ZE_RATE_QUALITY);
    });
}

} // namespace
