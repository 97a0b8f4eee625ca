// The export tests' base: the real engine through one clip plant (EngineSuite)
// on a 1280 x 720, 25 fps project with a one-second ffmpeg-made clip on the
// first video track, the user's folders (and so the presets folder) in a
// temporary place, the UI resources in English, a settings store registered
// as the program's and a spy standing in for the main window.
#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "EngineSuite.h"
#include "ModalRun.h"
#include "ProcessScale.h"
#include "TempDir.h"
#include "UserFolders.h"
#include "VXGeometry.h"
#include "VXInterface.h"
#include "ZEAppSettingStore.h"
#include "ZEEIFObjProperty.h"
#include "ZEEncoderSet.h"
#include "ZEItemData.h"
#include "ZEPresetFiles.h"
#include "ZEQtText.h"
#include "ZESettingStore.h"
#include "ZEThreadMainWindow.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace exporttest {

class ExportSuite : public plantest::EngineSuite {
protected:
    static void SetUpTestSuite()
    {
        s_folders = new UserFolders;
        EnsureProcessScale();
        EngineSuite::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        EngineSuite::TearDownTestSuite();
        delete s_folders;
        s_folders = nullptr;
    }
    void SetUp() override
    {
        EngineSuite::SetUp();
        ZE_CreateUIFontCache();
        m_resources = std::make_unique<CZEUIResources>();
        ASSERT_TRUE(m_resources->LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
        m_store = std::make_unique<CZEAppSettingStore>(nullptr);
        m_store->ResetAll();
        m_store->SetValue(4, 3, ZE_FromUtf8(m_out.Path().c_str()));
        ZE_SetSettingStore(m_store.get());
        m_spy.ShowWindow(ui::SW_SHOW);
        ZE_SetThreadMainWindow(m_spy.GetSafeHwnd());
        if (m_bGiveProjectSize)
            SetProject(1280, 720, 25.0);
    }
    void TearDown() override
    {
        ui::testkit::DrainPosted();
        if (m_clip)
            m_mgr->RemoveTrackClip(0, 0, m_clip);
        m_clip = nullptr;
        ZE_SetThreadMainWindow(nullptr);
        ZE_SetSettingStore(nullptr);
        m_store.reset();
        m_resources.reset();
        ZE_ReleaseUIFontCache();
        RemoveUserPresets();
        EngineSuite::TearDown();
    }
    // False (set by a suite's constructor): the project keeps the size it has.
    bool m_bGiveProjectSize = true;
    void SetProject(int width, int height, double fps)
    {
        ST_SIZE size{width, height};
        Engine()->SetProjectSize(&size);
        s_plant->SetFPS(fps);
    }
    // The first frames (all 25: one second) of a one-second test pattern on
    // the first video track.
    void PutClip(int frames = 25)
    {
        const std::string file = vxtest::Media::Make(
            "second_320x180.mp4", {"-f", "lavfi", "-i", "testsrc2=size=320x180:rate=25:duration=1", "-f", "lavfi", "-i",
                                   "sine=frequency=440:duration=1", "-c:v", "libx264", "-preset", "ultrafast",
                                   "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
        CZEMediaData* video = m_mgr->LoadMediaFile(ZE_FromUtf8(file.c_str()).GetString(), -1, -1);
        ASSERT_NE(video, nullptr);
        if (m_mgr->GetVideoTracks().GetCount() == 0) {
            ASSERT_NE(m_mgr->AppendTrack(0), nullptr);
        }
        int index = 0;
        m_clip = m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 0, video, 0, index, 0, frames - 1);
        ASSERT_NE(m_clip, nullptr);
        s_plant->ShowTimelineAt(0); // the export takes what the preview shows
    }
    std::unique_ptr<CZEEIFObjProperty> NewSet() { return std::unique_ptr<CZEEIFObjProperty>(s_plant->CreateNewProperty()); }
    template <typename Store> int StoreInt(int section, int key, Store fallback = 0) const
    {
        Store value = fallback;
        m_store->GetValue(section, key, value);
        return int(value);
    }
public:
    static std::string PresetsFolderPath()
    {
        CVXWString folder;
        ZE_GetPresetsFolder(folder);
        return ZE_ToUtf8(folder);
    }

protected:
    static void WriteUserPreset(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(PresetsFolderPath() + "/custom");
        std::ofstream(PresetsFolderPath() + "/custom/" + name) << text;
    }
    static void RemoveUserPresets()
    {
        std::error_code error;
        std::filesystem::remove_all(PresetsFolderPath() + "/custom", error);
    }
    static std::u16string Res(int id) { return std::u16string(ZE_GetResText(id).GetString()); }

    static inline UserFolders* s_folders = nullptr;
    std::unique_ptr<CZEUIResources> m_resources;
    std::unique_ptr<CZEAppSettingStore> m_store;
    ui::testkit::SpyParent m_spy{{26}, 1200, 900};
    TempDir m_out;
    CZETrackData* m_clip = nullptr;
};

} // namespace exporttest
