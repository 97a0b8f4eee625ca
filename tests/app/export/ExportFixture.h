// The export tests' base: the real engine through one clip plant (EngineSuite)
// on a 1280 x 720, 25 fps project, the user's folders in a temporary place,
// a settings store registered as the program's, and fresh encoder property
// sets from the engine.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "EngineSuite.h"
#include "UserFolders.h"
#include "VXInterface.h"
#include "ZEAppSettingStore.h"
#include "ZEEIFObjProperty.h"
#include "ZEEncoderSet.h"
#include "ZEItemData.h"
#include "ZEQtText.h"
#include "ZESettingStore.h"
#include "TempDir.h"
#include <fstream>

namespace exporttest {

class ExportSuite : public plantest::EngineSuite {
protected:
    static void SetUpTestSuite()
    {
        s_folders = new UserFolders;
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
        m_store = std::make_unique<CZEAppSettingStore>(nullptr);
        m_store->ResetAll();
        ZE_SetSettingStore(m_store.get());
        SetProject(1280, 720, 25.0);
    }
    void TearDown() override
    {
        ZE_SetSettingStore(nullptr);
        m_store.reset();
        EngineSuite::TearDown();
    }
    void SetProject(int width, int height, double fps)
    {
        ST_SIZE size{width, height};
        Engine()->SetProjectSize(&size);
        s_plant->SetFPS(fps);
    }
    std::unique_ptr<CZEEIFObjProperty> NewSet() { return std::unique_ptr<CZEEIFObjProperty>(s_plant->CreateNewProperty()); }
    template <typename Store> int StoreInt(int section, int key, Store fallback = 0) const
    {
        Store value = fallback;
        m_store->GetValue(section, key, value);
        return int(value);
    }

    static inline UserFolders* s_folders = nullptr;
    std::unique_ptr<CZEAppSettingStore> m_store;
};

} // namespace exporttest
