// File → Export in the main frame over the real engine: the export dialog
// opens on a timeline with a clip, its export button starts the engine's
// export, and once the encoder stopped the frame reports the written file,
// which ffprobe reads; an empty timeline opens no dialog.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "EngineFrame.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "TempDir.h"
#include "VXMltTest.h"
#include "ZEAppSettingStore.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEDocumentServices.h"
#include "ZEFrameCommands.h"
#include "ZEMenuCommands.h"
#include "ZEQtText.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace {

class FrameExport : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        vxtest::MltTest::SetUp();
        frametest::PrepareEngineFrame();
        ASSERT_TRUE(frametest::OpenEngineFrame(m_frame));
        m_manager = m_frame->ClipManager();
        ASSERT_NE(m_manager, nullptr);
        ASSERT_NE(m_frame->Documents(), nullptr);
        m_frame->Documents()->Settings().SetValue(4, 3, ZE_FromUtf8(m_out.Path().c_str()));
    }
    void TearDown() override
    {
        if (m_clip)
            m_manager->RemoveTrackClip(0, 0, m_clip);
        frametest::CloseEngineFrame(m_frame);
    }
    // Ten frames of a small video on the first video track.
    void MakeTimeline()
    {
        CZEMediaData* media = frametest::LoadSmallVideo(m_manager);
        ASSERT_NE(media, nullptr);
        ASSERT_NE(m_manager->AppendTrack(0), nullptr);
        int clip = 0;
        m_clip = m_manager->InsertTrackMedia(m_manager->GetVideoTracks(), 0, media, 0, clip, 0, 9);
        ASSERT_NE(m_clip, nullptr);
    }
    // Sends the menu's export and clicks the dialog's export button; whether
    // the dialog opened.
    bool ExportFromMenu()
    {
        bool opened = false;
        ui::testkit::OnNextModal([&](ui::HWND dialog) {
            ui::testkit::DrainPosted();
            opened = true;
            ui::SendMessage(dialog, ui::WM_COMMAND, 1, 0);
        });
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_EXPORT);
        return opened;
    }

    PrivateHome m_home;
    TempDir m_out;
    std::unique_ptr<CMainFrame> m_frame;
    CZEClipMgr* m_manager = nullptr;
    CZETrackData* m_clip = nullptr;
};

TEST_F(FrameExport, FileExportWritesTheTimelineAndReportsTheFile)
{
    EXPECT_FALSE(ExportFromMenu()) << "an empty timeline opens no dialog";
    ui::testkit::OnNextModal(nullptr);
    MakeTimeline();
    ui::testkit::MessageBoxAnswers answers({1});
    ASSERT_TRUE(ExportFromMenu());
    ASSERT_TRUE(m_frame->IsExporting());
    const std::string file = ZE_ToUtf8(m_frame->m_strExportPath);
    ASSERT_TRUE(vxtest::WaitFor([&] {
        ui::testkit::DrainPosted();
        return !m_frame->IsExporting();
    }));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(ZE_ToUtf8(answers.Shown()[0].text.c_str()), file);
    EXPECT_EQ(std::filesystem::path(file).parent_path(), m_out.Path());
    const vxtest::ProbeResult probe = vxtest::Probe(file);
    ASSERT_FALSE(probe.streams.empty()) << file;
    EXPECT_EQ(probe.streams[0], (std::pair<std::string, std::string>{"video", "h264"}));
    EXPECT_EQ(probe.videoFrames, 10);
}

} // namespace
