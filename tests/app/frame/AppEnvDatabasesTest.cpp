// The environment's asset databases as the program has them: opened and
// loaded by their loader over the build's shipped databases and the user's
// databases in private folders, closed with the environment.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "PrivateHome.h"
#include "ZEAppEnv.h"
#include "ZEDB.h"
#include "ZEDBMgr.h"
#include "ZEPaths.h"
#include "ZEQtText.h"
#include "ui/testkit/TestKit.h"

namespace fs = std::filesystem;

namespace {

// Every byte the process's threads have read from files so far.
uint64_t BytesReadByProcess()
{
    std::ifstream io("/proc/self/io");
    std::string name;
    uint64_t value = 0;
    while (io >> name >> value)
        if (name == "rchar:")
            return value;
    return 0;
}

// The user's text styles database with rows pages long, so that reading them
// all takes the loader a while: the file's size.
uintmax_t MakeLargeUserTextDB(int rows)
{
    CVXWString common;
    ZE_GetProductCommonDataFolder(common);
    std::error_code ec;
    fs::create_directories(ZE_ToUtf8(common), ec);
    CZETextUSUnitDB db;
    if (!db.Open(common.GetString()))
        return 0;
    db.ExecF("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT %d) "
             "INSERT INTO Basic (Title, THUMB, OPT, RawData, KindID) "
             "SELECT 'style ' || i, 0, 0, hex(randomblob(200)), -1 FROM n",
             rows);
    const std::string path = ZE_ToUtf8(common) + "/" + db.GetName() + ".dat";
    db.Close();
    return fs::file_size(path, ec);
}

} // namespace

// A close during the load (the program quitting while the library still
// loads) stops the loader at its next row: the environment stops and joins
// it while the set is still registered, so its rows see the stop. Had the
// set been unregistered first, the loader would read every row of the large
// database before the close could end (and would read the global while it
// was being cleared).
TEST(AppEnvDatabases, CloseDuringTheLoadStopsTheLoader)
{
    PrivateHome home;
    ui::testkit::EnsureApp();
    const uintmax_t size = MakeLargeUserTextDB(200000);
    ASSERT_GT(size, uintmax_t(40) << 20);

    ZE_SetAssetDatabaseLoading(true);
    ZE_EnsureAppEnv(1);
    const uint64_t before = BytesReadByProcess();
    ZE_SetUpAppEnv();
    ASSERT_NE(g_pZEDBMgr, nullptr);
    ZE_DestroyAppEnv();
    const uint64_t read = BytesReadByProcess() - before;
    ZE_SetAssetDatabaseLoading(false);

    EXPECT_EQ(g_pZEDBMgr, nullptr);
    EXPECT_LT(read, size / 2) << "the loader went on through the rows after the close";
}

// Left alone, the loader opens and loads the whole set: the large database's
// rows all arrive before the pages read them.
TEST(AppEnvDatabases, TheLoaderFillsTheSet)
{
    PrivateHome home;
    ui::testkit::EnsureApp();
    ASSERT_GT(MakeLargeUserTextDB(1000), uintmax_t(0));

    ZE_SetAssetDatabaseLoading(true);
    ZE_EnsureAppEnv(1);
    ZE_SetUpAppEnv();
    ZE_SetAssetDatabaseLoading(false);
    CZEDBMgr* set = g_pZEDBMgr;
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(set->WaitUntilLoaded());
    EXPECT_EQ(set->m_presetPool.GetCount(), 9);
    ASSERT_EQ(set->m_userPool.GetCount(), 3);
    ASSERT_EQ(set->m_userPool[0]->m_tables.GetCount(), 1);
    EXPECT_EQ(set->m_userPool[0]->m_tables[0]->m_rows.GetCount(), 1000);
    ASSERT_NE(set->m_pAttDB, nullptr);
    ZE_DestroyAppEnv();
}
