// File > Save with media over the real engine: the bin's media are copied
// into the package folder, and the package project, opened again, plays the
// copies, not the originals.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "EngineFrame.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "VXMltTest.h"
#include "ZEClipMgr.h"
#include "ZEDocumentServices.h"
#include "ZEFrameCommands.h"
#include "ZEMenuCommands.h"
#include "ZEMediaData.h"
#include "ZEMediaDlg.h"
#include "ZEQtText.h"
#include "ZESaveCollectDlg.h"
#include "ui/testkit/TestKit.h"

namespace fs = std::filesystem;

namespace {

class FramePackage : public frametest::EngineFrameTest<CMainFrame> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        ASSERT_NE(m_frame->MediaBin(), nullptr);
    }

    // The pool's file paths in pool order.
    std::vector<std::string> PoolPaths() const { return frametest::PoolPaths(m_frame->ClipManager()); }
};

TEST_F(FramePackage, SaveWithMediaCopiesTheMediaAndTheProjectUsesTheCopies)
{
    // Two files of the same name in different folders: the copies must not
    // overwrite each other.
    const std::string media = m_home.File("media"), other = m_home.File("other");
    fs::create_directories(media);
    fs::create_directories(other);
    const std::string video = media + "/clip.mp4", still = media + "/still.png";
    fs::copy_file(vxtest::Media::Clip("yellow"), video);
    fs::copy_file(vxtest::Media::Still("still.png"), still);
    fs::copy_file(still, other + "/still.png");
    std::vector<CVXWString> paths = {ZE_FromUtf8(video.c_str()), ZE_FromUtf8(still.c_str()),
                                     ZE_FromUtf8((other + "/still.png").c_str())};
    std::vector<CVXWString> failed;
    ASSERT_EQ(m_frame->MediaBin()->ImportFiles(paths, failed, false), 3);

    const std::string base = m_home.File("Packages");
    ui::testkit::OnNextModal([&](ui::HWND dialog) {
        ui::testkit::DrainPosted();
        auto* form = dynamic_cast<CZESaveCollectDlg*>(ui::Wnd::FromHandle(dialog));
        ASSERT_NE(form, nullptr);
        form->m_strFolder = ZE_FromUtf8(base.c_str());
        form->m_strName = u"Trip";
        ui::SendMessage(dialog, ui::WM_COMMAND, ui::kit::IDOK, 0);
    });
    m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE_WITH_MEDIA);
    ui::testkit::DrainPosted();

    const std::string package = base + "/Trip";
    const std::string project = package + "/Trip.qvxp";
    ASSERT_TRUE(fs::exists(project));
    const std::vector<std::string> copies = {package + "/medias/" + fs::path(video).filename().string(),
                                             package + "/medias/still.png", package + "/medias/still_01.png"};
    const std::vector<std::string> sources = {video, still, other + "/still.png"};
    for (size_t i = 0; i < copies.size(); ++i) {
        ASSERT_TRUE(fs::exists(copies[i])) << copies[i];
        EXPECT_EQ(fs::file_size(copies[i]), fs::file_size(sources[i])) << copies[i];
    }
    // The file names its copies by their names in the package.
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.LoadFile(project.c_str()), tinyxml2::XML_SUCCESS);
    EXPECT_EQ(document.RootElement()->IntAttribute("Relative"), 1);
    const tinyxml2::XMLElement* clip = document.RootElement()->FirstChildElement("CRClipArr")->FirstChildElement();
    std::vector<std::string> stored;
    for (; clip; clip = clip->NextSiblingElement())
        stored.push_back(clip->Attribute("Path") ? clip->Attribute("Path") : "");
    EXPECT_EQ(stored, (std::vector<std::string>{fs::path(video).filename().string(), "still.png", "still_01.png"}));

    // Opened again, the project plays the package's copies, even with the
    // originals gone.
    fs::remove_all(media);
    fs::remove_all(other);
    ASSERT_TRUE(m_frame->LoadProject(ZE_FromUtf8(project.c_str()).GetString()));
    ui::testkit::DrainPosted();
    EXPECT_EQ(PoolPaths(), copies);
}

} // namespace
