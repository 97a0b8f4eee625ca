// WebM in the main frame over the real engine: VP8 and VP9 files as browsers
// and screen recorders write them (one streamed without a duration, one
// with alpha) are imported through the media bin as the chooser hands them
// over and play on the timeline, with their Opus sound; a chosen file of a
// type nothing opens goes into the bin's "could not be imported" list.
#include <algorithm>
#include <array>
#include <fstream>
#include <string>

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

#include "EngineFrame.h"
#include "VXAudioLevelData.h"
#include "VXInterface.h"
#include "EngineTimeline.h"
#include "ZEClipMgr.h"
#include "ZEMediaData.h"
#include "ZEMediaDlg.h"
#include "ZEMediaPools.h"
#include "ZEQtText.h"
#include "ZETrackWnd.h"
#include "ui/kit/CommonDialogs.h"
#include "ui/testkit/TestKit.h"

namespace {

class FrameWebM : public frametest::EngineFrameTest<frametest::TimelineFrame> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        const int size[2] = {160, 90};
        m_manager->ChangeProfile(size, 25, false);
        m_bin = m_frame->MediaBin();
        ASSERT_NE(m_bin, nullptr);
        // The bad-file box is the frame's: the test reads the bin's list.
        m_showBadFiles = CZEMediaDlg::s_pShowBadFiles;
        CZEMediaDlg::s_pShowBadFiles = nullptr;
    }
    void TearDown() override
    {
        CZEMediaDlg::s_pShowBadFiles = m_showBadFiles;
        frametest::StopPreview(m_plant);
        EngineFrameTest::TearDown();
    }
    std::vector<std::string> Failed() const
    {
        std::vector<std::string> names;
        for (const CVXWString& path : m_bin->GetLastFailed())
            names.push_back(ZE_ToUtf8(path));
        return names;
    }

    CZEMediaDlg* m_bin = nullptr;
    void (*m_showBadFiles)(const std::vector<CVXWString>&, int, ui::HWND) = nullptr;
};

TEST_F(FrameWebM, WebMFilesImportAndPlayAndAnUnknownTypeIsReported)
{
    CZETrackWnd* window = m_frame->TimelineWindow();
    window->SetActiveTrackAt(0, 0);
    for (const char* kind : {"vp8", "vp9", "vp9-live", "vp9-alpha"}) {
        SCOPED_TRACE(kind);
        const std::string file = vxtest::Media::WebM(kind);
        const int before = m_manager->GetNormalPool()->GetCount();
        ASSERT_TRUE(m_bin->ImportMedia(ZE_FromUtf8(file.c_str()).GetString(), false));
        ui::testkit::DrainPosted();
        EXPECT_TRUE(Failed().empty()) << Failed().front();
        ASSERT_EQ(m_manager->GetNormalPool()->GetCount(), before + 1) << "not in the bin";
        CZEMediaData* media = m_manager->GetNormalPool()->GetAt(before);
        EXPECT_EQ(media->GetKind(), 3) << "a video";
        // On the timeline it plays its two seconds: a picture in the middle.
        const int end = window->GetTrackRow(0, 0)->GetRowEnd();
        m_frame->Dock()->SetPlayCursorPos(end, true);
        ASSERT_TRUE(m_frame->AddMediaToTimeline({media}, 0));
        const int length = window->GetTrackRow(0, 0)->GetRowEnd() - end;
        EXPECT_NEAR(length, 50, 1) << "the clip's length";
        // A paint the seek did not cause yet may come first (black, or the
        // clip before's picture from the add's own refresh): the seek is made
        // again until the clip's own picture shows (a few times at most).
        const bool alpha = std::string(kind) == "vp9-alpha";
        const auto isClipsPicture = [alpha](QRgb c) {
            const bool lit = qRed(c) + qGreen(c) + qBlue(c) > 60;
            return alpha ? lit && qRed(c) > 100 && qGreen(c) < 60 : lit;
        };
        QRgb centre = 0;
        for (int attempt = 0; attempt < 8 && !isClipsPicture(centre); ++attempt) {
            const QImage shown = frametest::ShownPicture(m_frame.get(), end + 25);
            ASSERT_FALSE(shown.isNull()) << "nothing was shown";
            centre = shown.pixel(shown.width() / 2, shown.height() / 2);
        }
        EXPECT_GT(qRed(centre) + qGreen(centre) + qBlue(centre), 60) << "a black picture";
        if (alpha) {
            EXPECT_GT(qRed(centre), 100) << "the red";
            EXPECT_LT(qGreen(centre), 60) << "the red";
        } else {
            // Its Opus tone is the clip's own sound, as an MP4's AAC is: heard
            // from the clip on the video row (the audio row stays for sounds
            // of their own).
            SVX_AUDIO_LEVEL_DATA levels;
            CVXIFObject* source = media->GetProducer(nullptr);
            CVXIFObject* reader = m_manager->Engine()->CreateAudioLevel(source, 0, &levels, 0, 40);
            ASSERT_NE(reader, nullptr) << "no sound";
            int loudest = -1;
            for (int i = 0; levels.pLevels && i < levels.nLevelCount; ++i)
                loudest = std::max(loudest, levels.pLevels[i]);
            m_manager->Engine()->ReleaseObject(&reader);
            EXPECT_GT(loudest, 60) << "a silent tone";
            EXPECT_EQ(window->GetTrackRow(1, 0)->GetItemCount(), 0);
        }
    }

    // A file of another kind chosen through the chooser's "All Files":
    // reported, not dropped.
    const std::string notes = m_home.File("notes.txt");
    std::ofstream(notes) << "not a picture\n";
    QStringList filters;
    ui::kit::SetNextFileDialogHook([&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        dialog.setDirectory(QFileInfo(QString::fromStdString(notes)).absolutePath());
        dialog.selectNameFilter(filters.value(1));
        dialog.selectFile(QStringLiteral("notes.txt"));
        static_cast<QDialog&>(dialog).accept();
    });
    const int before = m_manager->GetNormalPool()->GetCount();
    EXPECT_TRUE(m_bin->ImportMedia(nullptr, false));
    ASSERT_EQ(filters.size(), 2) << filters.join(u'\n').toStdString();
    for (const char* pattern : {"*.webm", "*.mkv", "*.ogv", "*.mp4", "*.png", "*.opus"})
        EXPECT_TRUE(filters[0].contains(QString::fromLatin1(pattern))) << pattern;
    EXPECT_EQ(filters[1], QStringLiteral("All Files (*)"));
    ui::testkit::DrainPosted();
    EXPECT_EQ(Failed(), std::vector<std::string>{notes});
    EXPECT_EQ(m_manager->GetNormalPool()->GetCount(), before);
}

} // namespace
