// The export progress dialog's own arithmetic and states, with records handed
// in as the engine would (the frame-over-engine tests run real exports):
// percent and time left, the end at 100 %, the preview, audio only, the
// after-export action, what the usage statistics are told.
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DialogKeys.h"
#include "HomeFixture.h"
#include "VXExportSettings.h"
#include "ZEExportProgressDlg.h"
#include "ZEFrameCommands.h"
#include "ZEFrameSourceInfo.h"
#include "ZEQtText.h"
#include "UsageCallLog.h"
#include "ui/testkit/Clock.h"
#include "ui/testkit/MessageBoxAnswers.h"

namespace {

std::string TextUtf8(const ui::Wnd& window) { return ZE_ToUtf8(CVXWString(window.GetWindowText().c_str())); }
SVX_EXPORT_FRAME_INFO Record(int position, int last, int pictureWidth = 0)
{
    SVX_EXPORT_FRAME_INFO info;
    info.position = position;
    info.last = last;
    if (pictureWidth > 0) {
        const int height = pictureWidth * 9 / 16;
        info.image.width = pictureWidth;
        info.image.height = height;
        info.image.pixels = static_cast<uint8_t*>(std::malloc(size_t(pictureWidth) * height * 4));
        std::memset(info.image.pixels, 0x80, size_t(pictureWidth) * height * 4);
    }
    return info;
}

TEST(ExportProgressMath, PercentTimeLeftAndLength)
{
    struct Case {
        int percent;
        int64_t elapsed;
        int h, m, s;
    };
    for (const Case& c : {Case{10, 20000, 0, 3, 0}, Case{0, 5000, 0, 8, 15}, Case{50, 7200000, 2, 0, 0},
                          Case{100, 5000, 0, 0, 0}, Case{40, 0, 0, 0, 0}}) {
        int hms[3];
        ZE_ExportTimeLeft(c.percent, c.elapsed, hms);
        EXPECT_EQ((std::array<int, 3>{hms[0], hms[1], hms[2]}), (std::array<int, 3>{c.h, c.m, c.s}))
            << c.percent << " % after " << c.elapsed << " ms";
    }
    EXPECT_EQ(ZE_ExportPercent(249, 249), 100);
    EXPECT_EQ(ZE_ExportPercent(248, 249), 99);
    EXPECT_EQ(ZE_ExportPercent(0, 249), 0);
    EXPECT_EQ(ZE_ExportPercent(0, 0), 100) << "a one-frame export is done at its only frame";
    int hms[3];
    ZE_ExportDuration(249, 25.0, hms);
    EXPECT_EQ((std::array<int, 3>{hms[0], hms[1], hms[2]}), (std::array<int, 3>{0, 0, 10}));
}

class ExportProgress : public HomeFixture {
protected:
    // Runs a dialog (no engine behind it) with act inside; its result.
    intptr_t Run(const std::function<void(CZEExportProgressDlg&)>& act, int width = 0, int height = 0)
    {
        CZEFrameSourceInfo source(nullptr, nullptr);
        source.m_size[0] = width;
        source.m_size[1] = height;
        CZEExportProgressDlg dialog(nullptr, source, &m_spy);
        dialog.m_strFolder = u"/tmp/out";
        dialog.m_strName = u"Clip";
        ui::testkit::OnNextModal([&](ui::HWND) {
            ui::testkit::DrainPosted();
            act(dialog);
            ui::testkit::DrainPosted();
        });
        return dialog.DoModal();
    }
};

TEST_F(ExportProgress, ShowsPercentTimeLeftAndTheEnd)
{
    ui::testkit::Clock clock;
    const intptr_t result = Run([&](CZEExportProgressDlg& dialog) {
        EXPECT_EQ(TextUtf8(dialog), "Clip.mp4");
        EXPECT_EQ(dialog.m_chkPreview.GetCheck(), 1) << "\"ExportPreview\" is 1 when missing";
        SVX_EXPORT_FRAME_INFO first = Record(0, 249, 320);
        dialog.ShowFrameInfo(first);
        EXPECT_EQ(first.image.pixels, nullptr) << "the pixels are freed";
        ASSERT_NE(dialog.m_pPreview->m_pPicture, nullptr);
        EXPECT_LE(dialog.m_pPreview->m_pPicture->width(), dialog.m_pPreview->GetHostRect().Width() - 2);
        clock.Move(20000);
        SVX_EXPORT_FRAME_INFO tenth = Record(25, 249);
        dialog.ShowFrameInfo(tenth);
        EXPECT_EQ(TextUtf8(dialog.m_lblPercent), "10%");
        EXPECT_EQ(TextUtf8(dialog.m_lblTime), Res(7187) + " : 00:03:00  ");
        EXPECT_EQ(dialog.m_pProgress->m_nPos, 10);
        SVX_EXPORT_FRAME_INFO last = Record(249, 249);
        dialog.ShowFrameInfo(last);
        EXPECT_EQ(TextUtf8(dialog.m_lblTime), Res(6167) + " : 00:00:10  ");
        EXPECT_EQ(dialog.m_pPreview->m_pPicture, nullptr) << "the preview is released at the end";
        EXPECT_TRUE(dialog.m_pDoneMessage->m_nVisible);
        EXPECT_EQ(TextUtf8(dialog.m_btnMain), Res(6097));
        EXPECT_EQ(TextUtf8(dialog.m_btnCancel), Res(6544));
        ui::testkit::DrainPosted();
        EXPECT_TRUE(ui::IsWindow(dialog.GetSafeHwnd())) << "no after-export action: the dialog stays";
        // Minimising goes through the frame, and so does coming back.
        Posted();
        dialog.SendMessage(ui::WM_SYSCOMMAND, ui::SC_MINIMIZE, 0);
        dialog.m_nMinimised |= 1;
        dialog.SendMessage(ui::WM_ACTIVATEAPP, 1, 0);
        using Commands = std::vector<std::pair<ui::WPARAM, ui::LPARAM>>;
        EXPECT_EQ(Posted(), (Commands{{ZE_FRAME_CMD_MINIMIZE_FOR_EXPORT, 1}, {ZE_FRAME_CMD_MINIMIZE_FOR_EXPORT, 0}}));
        dialog.SendMessage(ui::WM_COMMAND, CZEExportProgressDlg::ID_CANCEL, 0);
    });
    EXPECT_EQ(result, 1);
}

// The check's and the time's labels, made after the dialog hands its font
// out, carry it (at 1.5 they kept the unscaled default).
TEST_F(ExportProgress, ItsLabelsCarryTheDialogFont)
{
    Run([&](CZEExportProgressDlg& dialog) {
        ASSERT_NE(dialog.m_pFont, nullptr);
        EXPECT_EQ(dialog.m_chkPreview.GetFont(), dialog.m_pFont);
        EXPECT_EQ(dialog.m_lblTime.GetFont(), dialog.m_pFont);
        SVX_EXPORT_FRAME_INFO last = Record(249, 249);
        dialog.ShowFrameInfo(last);
        dialog.SendMessage(ui::WM_COMMAND, CZEExportProgressDlg::ID_CANCEL, 0); // Close, once finished
    });
}

// While the export runs Enter and Escape leave the window alone; once it is
// finished either closes it as its Close button does.
TEST_F(ExportProgress, EnterAndEscapeCloseTheFinishedWindowOnly)
{
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        SCOPED_TRACE(key);
        const intptr_t result = Run([&](CZEExportProgressDlg& dialog) {
            SVX_EXPORT_FRAME_INFO half = Record(120, 249);
            dialog.ShowFrameInfo(half);
            for (const int running : {int(Qt::Key_Return), int(Qt::Key_Escape)})
                PressInDialog(dialog.GetSafeHwnd(), running);
            ASSERT_TRUE(ui::IsWindow(dialog.GetSafeHwnd()));
            EXPECT_TRUE(dialog.IsModalRunning()) << "a running export goes on";
            SVX_EXPORT_FRAME_INFO last = Record(249, 249);
            dialog.ShowFrameInfo(last);
            PressInDialog(dialog.GetSafeHwnd(), key);
            EXPECT_FALSE(dialog.IsModalRunning());
        });
        EXPECT_EQ(result, 1);
    }
}

TEST_F(ExportProgress, ActionTwoClosesAtTheEndAndAudioOnlyHasNoPreview)
{
    // Shut down after the export: the dialog ends itself at 100 % with 1.
    m_store.SetValue(4, 8, uint8_t(2));
    int action = -1;
    EXPECT_EQ(Run([&](CZEExportProgressDlg& dialog) {
                  action = dialog.m_nAfterAction;
                  SVX_EXPORT_FRAME_INFO last = Record(9, 9);
                  dialog.ShowFrameInfo(last);
              }),
              1);
    EXPECT_EQ(action, 2);
    m_store.SetValue(4, 8, uint8_t(0));

    // Audio only: the box cleared and disabled, pictures ignored, and the
    // preview setting left as it was.
    m_store.SetValue(3, 3, uint8_t(2));
    m_store.SetValue(4, 6, uint8_t(1));
    Run([&](CZEExportProgressDlg& dialog) {
        EXPECT_EQ(TextUtf8(dialog), "Clip.mp3");
        EXPECT_EQ(dialog.m_chkPreview.GetCheck(), 0);
        EXPECT_FALSE(ui::IsWindowEnabled(dialog.m_chkPreview.GetSafeHwnd()));
        EXPECT_TRUE(dialog.m_pAudioMessage->m_nVisible);
        SVX_EXPORT_FRAME_INFO frame = Record(3, 9, 160);
        dialog.ShowFrameInfo(frame);
        EXPECT_EQ(dialog.m_pPreview->m_pPicture, nullptr);
    });
    uint8_t preview = 0;
    m_store.GetValue(4, 6, preview);
    EXPECT_EQ(preview, 1);
    // A video export stores the box on close.
    m_store.SetValue(3, 3, uint8_t(0));
    Run([&](CZEExportProgressDlg& dialog) { dialog.m_chkPreview.SetCheck(0); });
    m_store.GetValue(4, 6, preview);
    EXPECT_EQ(preview, 0);
}

} // namespace

// The start is told when the dialog opens, the finished export's rate, size
// and length once at 100 %, the end when the dialog goes; a cancelled
// export sends no record.
TEST_F(ExportProgress, TheUsageStatisticsHearTheStartTheFinishedExportOnceAndTheEnd)
{
    UsageCallLog usage;
    Run(
        [&](CZEExportProgressDlg& dialog) {
            EXPECT_EQ(usage.log, std::vector<std::string> {"start"});
            for (int i = 0; i < 2; ++i) {
                SVX_EXPORT_FRAME_INFO last = Record(249, 249);
                dialog.ShowFrameInfo(last);
            }
            dialog.SendMessage(ui::WM_COMMAND, CZEExportProgressDlg::ID_CANCEL, 0);
        },
        1280, 720);
    EXPECT_EQ(usage.log, (std::vector<std::string> {"start", "export 25.00 1280x720 00:00:10", "end"}));

    usage.log.clear();
    ui::testkit::MessageBoxAnswers answers({ui::kit::IDOK}); // "cancel the export?"
    Run([&](CZEExportProgressDlg& dialog) {
        SVX_EXPORT_FRAME_INFO half = Record(100, 249);
        dialog.ShowFrameInfo(half);
        dialog.SendMessage(ui::WM_COMMAND, CZEExportProgressDlg::ID_CANCEL, 0);
    });
    EXPECT_EQ(usage.log, (std::vector<std::string> {"start", "end"}));
}
