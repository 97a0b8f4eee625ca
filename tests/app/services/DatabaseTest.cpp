// The SQLCipher wrapper, the asset databases and the attribute database set,
// against real SQLCipher files in private folders.
#include <filesystem>
#include <fstream>
#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include "ShippedAssets.h"
#include "TempDir.h"
#include "ZEDB.h"
#include "ZEDBMgr.h"
#include "ZEFileUtil.h"
#include "ZEQtText.h"
#include "ZESettingStore.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file without changing any byte. A file that cannot be opened gives an empty
// string.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A database written straight through SQLCipher: plain without a key.
void MakeDB(const std::string& path, const std::string& key, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The key goes in front of the other statements, since SQLCipher must have it before the first
    // page is read or written.
    std::string all = key.empty() ? sql : "PRAGMA key = '" + key + "';" + sql;
    char* error = nullptr;
    // A failed ASSERT returns from this helper only; the calling test runs on and meets the bad
    // file in its own checks.
    ASSERT_EQ(sqlite3_exec(db, all.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_close(db);
}

// Opens the file without a key. On an encrypted file the query fails and the answer is -1, which
// is how the tests tell that a file can no longer be read plainly.
int QueryPlainInt(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    const int answer = ZE_QueryInt(db, sql);
    sqlite3_close(db);
    return answer;
}

// A CQFDB that makes no tables, for tests that open m_pConn themselves or hand the object to the
// converter.
class TestDB : public CQFDB {
public:
    bool CreateTables() override { return true; }
};

// The NotiOpt values 1, 0 and 5 are read back as on, off and on: any value but 0 counts as set.
constexpr const char* kAttRows = "CREATE TABLE Basic (Title TEXT, NotiOpt INT, OPT INT);"
                                 "INSERT INTO Basic VALUES ('7802', 1, 0), ('7803', 0, 2), ('7804', 5, 0);";

} // namespace

TEST(DBFile, EncryptedOrPlainByTheFirstBytes)
{
    TempDir dir;
    const std::string plain = dir.File("plain.dat"), damaged = dir.File("damaged.dat"), empty = dir.File("empty.dat"),
                      shortFile = dir.File("short.dat"), secret = dir.File("secret.dat");
    MakeDB(plain, "", "CREATE TABLE t(x);");
    MakeDB(secret, "abc", "CREATE TABLE t(x);");
    // The length is given because the text has a zero byte inside: 16 bytes of header, 23 of
    // garbage and the closing zero make 40. Without it the string would end after "SQLite format
    // 3".
    std::ofstream(damaged, std::ios::binary) << std::string("SQLite format 3\0garbage garbage garbage", 40);
    std::ofstream(empty, std::ios::binary);
    // Ten bytes are fewer than the 16 of the plain header, so there is no full header to compare.
    std::ofstream(shortFile, std::ios::binary) << "0123456789";
    // Only the file written with a key counts as encrypted. A plain header is enough for 0 even if
    // the rest is garbage, and files that are empty, too short or missing also answer 0.
    const struct {
        std::string path;
        int encrypted;
    } cases[] = {{plain, 0}, {damaged, 0}, {empty, 0}, {shortFile, 0}, {dir.File("missing.dat"), 0}, {secret, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ZE_IsEncryptedDBFile(c.path.c_str()), c.encrypted) << c.path;
}

TEST(DBKey, MadeOnceAndWrittenAsLowerHex)
{
    // 0 stands for a key not made yet. The call fills the variable and returns the same value, so
    // a made key can never be 0.
    uint32_t cache = 0;
    const uint32_t key = ZE_GetDBKey(&cache);
    EXPECT_NE(key, 0u);
    EXPECT_EQ(cache, key);
    uint32_t preset = 0x1234;
    EXPECT_EQ(ZE_GetDBKey(&preset), 0x1234u); // a made key is never rebuilt
    // The asset key comes out the same as one made from a fresh cache, so files written with
    // either open with the other.
    EXPECT_EQ(ZE_GetAssetDBKey(), key);
    // Leading zeros are dropped, not padded to eight digits. Padding would give another
    // passphrase, and files made with the short form would no longer open.
    EXPECT_EQ(ZE_FormatDBKey(0x00abcdef), "abcdef");
    EXPECT_EQ(ZE_FormatDBKey(0xFFFFFFFF), "ffffffff");
}

TEST(DBExec, AFailedStepAnswersZeroAndListsRunWhole)
{
    TempDir dir;
    TestDB db;
    ASSERT_EQ(sqlite3_open(dir.File("x.dat").c_str(), &db.m_pConn), SQLITE_OK);
    // The value of Exec is success, 1 or 0, and not a row count: three statements give 1, and so
    // does a SELECT further down.
    EXPECT_EQ(db.Exec("CREATE TABLE a(x UNIQUE); CREATE TABLE b(y); INSERT INTO a VALUES (1);"), 1);
    // The index that UNIQUE creates is listed in sqlite_master with type 'index', so the count is
    // 2 and shows that the list ran past its first statement.
    EXPECT_EQ(ZE_QueryInt(db.m_pConn, "SELECT count(*) FROM sqlite_master WHERE type = 'table'"), 2);
    EXPECT_EQ(db.Exec("INSERT INTO a VALUES (1)"), 0); // prepares, the step fails
    EXPECT_EQ(db.Exec("NOT SQL"), 0);
    EXPECT_EQ(db.Exec("SELECT * FROM a"), 1);
    // A query that fails answers -1, so for ZE_QueryInt a stored -1 and an error look the same.
    EXPECT_EQ(ZE_QueryInt(db.m_pConn, "SELECT nothing FROM a"), -1);

    EXPECT_EQ(db.GetUserVersion(), 0);
    // This writes the number to the file but leaves the one already read alone, so the object goes
    // on answering 0 until it is closed.
    db.SetUserVersion(7);
    EXPECT_EQ(db.GetUserVersion(), 0); // cached
    db.Close();
    EXPECT_EQ(db.GetUserVersion(), 0); // no connection
    // Closing an object that is already closed must do no harm, and it can take a new connection
    // afterwards.
    db.Close();
    ASSERT_EQ(sqlite3_open(dir.File("x.dat").c_str(), &db.m_pConn), SQLITE_OK);
    EXPECT_EQ(db.GetUserVersion(), 7); // read again after Close
}

TEST(DBConvert, RowsAndVersionSurviveInAFolderWithAQuote)
{
    TempDir dir;
    // The quote would end an SQL string early if the path went unescaped into a statement.
    const fs::path folder = dir.Path() / "it's mine";
    fs::create_directory(folder);
    const std::string path = (folder / "zeutattdb.dat").string();
    MakeDB(path, "", std::string(kAttRows) + "PRAGMA user_version = 2;");

    CZEUTAttDB db;
    // The file is plain but already at version 2, so this Open converts it in place and then works
    // on the encrypted file.
    ASSERT_TRUE(db.Open(vxtest::WidePath(folder).GetString()));
    EXPECT_EQ(ZE_IsEncryptedDBFile(path.c_str()), 1);
    // The encrypted copy is built under this sibling name; after a successful conversion it must
    // be gone.
    EXPECT_FALSE(fs::exists(folder / "zeutattdben.dat"));
    ASSERT_EQ(db.m_tables.GetCount(), 1);
    EXPECT_EQ(db.GetUserVersion(), 2);
    // Open brings only the tables; the rows need this call of their own.
    db.LoadRows();
    ASSERT_EQ(db.m_tables[0]->m_rows.GetCount(), 3);
    EXPECT_TRUE(db.GetNotiOpt(0, 0));
    EXPECT_FALSE(db.GetNotiOpt(0, 1));
    EXPECT_TRUE(db.GetNotiOpt(0, 2));
    db.Close();
    // Without the key the file answers nothing.
    EXPECT_EQ(QueryPlainInt(path, "SELECT count(*) FROM Basic"), -1);
    // The same object opens it again with the key.
    ASSERT_TRUE(db.Open(vxtest::WidePath(folder).GetString()));
    db.LoadRows();
    EXPECT_EQ(db.m_tables[0]->m_rows.GetCount(), 3);
}

TEST(DBConvert, AFailedExportLeavesThePlainFileAndNoSibling)
{
    TempDir dir;
    const std::string path = dir.File("zeutattdb.dat");
    {
        // A table with a collation only this connection knows: the export
        // cannot make it in the copy.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        sqlite3_create_collation(db, "private", SQLITE_UTF8, nullptr,
                                 [](void*, int a, const void* x, int b, const void* y) {
                                     return memcmp(x, y, size_t(std::min(a, b)));
                                 });
        // This connection knows the collation, so the table can be made here. The file stores only
        // the collation's name, which a later connection cannot resolve.
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE Basic (Title TEXT COLLATE private, NotiOpt INT, OPT INT);"
                                   "INSERT INTO Basic VALUES ('a', 1, 0); PRAGMA user_version = 2;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // Taken after the connection is closed, so the bytes are final and any later difference comes
    // from the conversion.
    const std::string before = ReadBytes(path);
    TestDB db;
    int version = 0;
    // The version is read before the export is tried, so it is reported as 2 although the
    // conversion answers 0.
    EXPECT_EQ(ZE_ConvertDBToEncrypted(&db, path.c_str(), ZE_GetAssetDBKey(), &version), 0);
    EXPECT_EQ(version, 2);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_FALSE(fs::exists(dir.File("zeutattdben.dat")));
    // A file that does not open is left alone with version -1.
    EXPECT_EQ(ZE_ConvertDBToEncrypted(&db, dir.File("missing.dat").c_str(), 1, &version), 0);
    EXPECT_EQ(version, -1);
    // The attempt must not leave a new empty file under the missing name either.
    EXPECT_FALSE(fs::exists(dir.File("missing.dat")));
}

// An old file takes two starts: the first raises the layout to version 2 and keeps the file plain,
// the second finds version 2 and encrypts it.
TEST(AssetDB, OldPlainFilesUpgradeThenConvertNextTime)
{
    TempDir dir;
    const std::string path = dir.File("zeushpunitdb.dat");
    // The old layout has no KindID column and the version number 0, so Open has to add the column
    // before the rows can be read.
    MakeDB(path, "",
           "CREATE TABLE Basic (TypeNID INT, Title TEXT, THUMB INT, OPT INT, RawData TEXT);"
           "INSERT INTO Basic VALUES (196609, 'Star', 0, 1, '<x/>'); PRAGMA user_version = 0;");
    CZEShapeUSUnitDB db;
    const CVXWString folder = vxtest::WidePath(dir.Path());
    ASSERT_TRUE(db.Open(folder.GetString()));
    EXPECT_EQ(ZE_IsEncryptedDBFile(path.c_str()), 0); // below version 2: opened without a key
    EXPECT_EQ(db.GetUserVersion(), 0);                 // the cache keeps the file's old number
    db.LoadRows();
    ASSERT_EQ(db.m_tables.GetCount(), 1);
    ASSERT_EQ(db.m_tables[0]->m_rows.GetCount(), 1);
    const auto* row = dynamic_cast<CZEDBTUnitData*>(db.m_tables[0]->m_rows[0]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetTypeNID(), 196609);
    // 196609 is 3 * 65536 + 1, so the loader splits it into type 3 and sub-type 1.
    EXPECT_EQ(row->m_nType, 3);
    EXPECT_EQ(row->m_nSubType, 1);
    EXPECT_EQ(row->m_strTitle, "Star");
    EXPECT_EQ(row->m_nKindID, -1); // the new column's default
    db.Close();
    // Asked through a fresh connection after Close, the file already says 2, while the object
    // answered 0 from its cache.
    EXPECT_EQ(QueryPlainInt(path, "PRAGMA user_version"), 2);

    ASSERT_TRUE(db.Open(folder.GetString()));
    EXPECT_EQ(ZE_IsEncryptedDBFile(path.c_str()), 1);
    EXPECT_EQ(db.GetUserVersion(), 2);
    db.LoadRows();
    EXPECT_EQ(db.m_tables[0]->m_rows.GetCount(), 1);
}

TEST(AssetDB, MissingUserFileIsCreatedWithBasicTable)
{
    TempDir dir;
    CZEStickerUSUnitDB db;
    ASSERT_TRUE(db.Open(vxtest::WidePath(dir.Path()).GetString()));
    ASSERT_EQ(db.m_tables.GetCount(), 1);
    EXPECT_EQ(db.m_tables[0]->m_strName, "Basic");
    // A new file is written with the key from the start and does not go through the plain stage of
    // the old ones.
    EXPECT_EQ(ZE_IsEncryptedDBFile(dir.File("zeustiunitdb.dat").c_str()), 1);
    db.Close();
    ASSERT_TRUE(db.Open(vxtest::WidePath(dir.Path()).GetString()));
    EXPECT_EQ(db.GetUserVersion(), 2);
    EXPECT_EQ(db.m_tables.GetCount(), 1);
    // A missing preset file fails and is never created: an empty one would
    // open tableless at every later start.
    CZEEffectPSUnitDB preset;
    // Two rounds, because a file left behind by the first failure would only show at the second
    // start.
    for (int start = 0; start < 2; ++start) {
        EXPECT_FALSE(preset.Open(vxtest::WidePath(dir.Path()).GetString()));
        EXPECT_FALSE(fs::exists(dir.File("zepeftunitdb.dat")));
    }
    // So is a missing attribute database (the first start copies it).
    CZEUTAttDB attributes;
    EXPECT_FALSE(attributes.Open(vxtest::WidePath(dir.Path()).GetString()));
    EXPECT_FALSE(fs::exists(dir.File("zeutattdb.dat")));
}

// The results differ by how the file begins: content without a plain header is taken as encrypted
// and fails as a bad key, while a plain header with a broken body fails as a plain open error.
TEST(AssetDB, WrongKeysAndDamagedFilesFailClearly)
{
    TempDir dir;
    const CVXWString folder = vxtest::WidePath(dir.Path());
    MakeDB(dir.File("zeutattdb.dat"), "not-our-key", kAttRows);
    CZEUTAttDB db;
    EXPECT_EQ(db.OpenExisting(dir.Path().string(), "zeutattdb.dat"), CZEDB::OPEN_BAD_KEY);
    // A failed open leaves no connection behind, so the same object can be used for the next try.
    EXPECT_FALSE(db.IsOpen());
    // 4096 bytes of one value have no plain header, so the key is tried and cannot fit. Opening
    // the stream cuts the former content away.
    std::ofstream(dir.File("zeutattdb.dat"), std::ios::binary) << std::string(4096, '\x5a');
    EXPECT_EQ(db.OpenExisting(dir.Path().string(), "zeutattdb.dat"), CZEDB::OPEN_BAD_KEY);
    // The length 16 takes in the zero byte that ends the header; with the 4080 bytes after it the
    // file is again 4096 long.
    std::ofstream(dir.File("zeutattdb.dat"), std::ios::binary)
        << std::string("SQLite format 3\0", 16) << std::string(4080, '\x01');
    EXPECT_EQ(db.OpenExisting(dir.Path().string(), "zeutattdb.dat"), CZEDB::OPEN_FAILED);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(db.OpenExisting("", "zeutattdb.dat"), CZEDB::OPEN_FAILED);
    EXPECT_EQ(db.CreateNew("", "zeutattdb.dat"), CZEDB::OPEN_BAD_KEY);
}

namespace {

// A settings store that knows one value, the language, and leaves the caller's variable as it was
// for other keys.
class LanguageStore : public CZESettingStore {
public:
    explicit LanguageStore(uint8_t language) : m_language(language) {}
    void GetValue(int section, int key, uint8_t& value) const override
    {
        if (section == 4 && key == 0)
            value = m_language;
    }
    void GetValue(int, int, CVXWString&) const override {}

private:
    uint8_t m_language;
};

} // namespace

TEST(AssetDB, TextPresetsFollowTheLanguage)
{
    // Language 0 gives the same name as 2, so a value without a database of its own falls back to
    // the ENU one.
    const struct {
        uint8_t language;
        const char* name;
    } cases[] = {{1, "zeptxtunitdbKOR"}, {2, "zeptxtunitdbENU"}, {3, "zeptxtunitdbJPN"}, {0, "zeptxtunitdbENU"}};
    for (const auto& c : cases) {
        // The store lives for one round only and is installed as a plain pointer, so it has to be
        // taken out again before the round ends.
        LanguageStore store(c.language);
        ZE_SetSettingStore(&store);
        EXPECT_EQ(CZETextPSUnitDB().GetName(), c.name);
        ZE_SetSettingStore(nullptr);
    }
    EXPECT_EQ(CZEShapePSUnitDB().GetName(), "zepshpunitdb");
    // Index 9 is one past the nine preset databases, as 3 is past the three user ones; both give
    // null.
    EXPECT_EQ(CZEDBPresetPool().CreateDB(9), nullptr);
    EXPECT_EQ(CZEDBUserPool().CreateDB(3), nullptr);
}

TEST(AssetDBSet, FirstStartCopiesTheShippedAttributeDatabase)
{
    TempDir dir;
    CVXWString module;
    ZE_GetModuleFolder(module);
    const fs::path shipped = fs::path(ZE_ToUtf8(module)) / "data" / "zeutattdb.dat";
    ASSERT_TRUE(fs::exists(shipped)) << "qvdbbuild writes it";
    // Neither level of this folder exists yet, so Start has to create them before it can copy the
    // file.
    const fs::path common = dir.Path() / "Qor" / "QorVantel";

    CZEDBMgr set;
    set.m_strCommonFolder = vxtest::WidePath(common);
    ASSERT_TRUE(set.Start());
    EXPECT_TRUE(fs::exists(common / "zeutattdb.dat"));
    EXPECT_EQ(set.m_presetPool.GetCount(), 9);
    EXPECT_EQ(set.m_userPool.GetCount(), 3);
    // Rows are read by the loader after Start has returned, so the test waits before it looks at
    // them.
    ASSERT_TRUE(set.WaitUntilLoaded());
    EXPECT_EQ(set.m_pAttDB->m_tables.GetCount(), 1);
    set.CloseAll();

    // Rows of our own in the copied file, then a second start.
    {
        // The block ends this object's life before the set opens the same file again.
        CZEUTAttDB db;
        ASSERT_TRUE(db.Open(set.m_strCommonFolder.GetString()));
        ASSERT_EQ(db.Exec("INSERT INTO Basic VALUES ('7802', 1, 0), ('7803', 0, 0)"), 1);
    }
    // The second start must keep the file it finds; a fresh copy would lose the two rows just
    // added.
    ASSERT_TRUE(set.Start());
    ASSERT_TRUE(set.WaitUntilLoaded());
    EXPECT_TRUE(set.GetNotiOpt(0, 0));
    EXPECT_FALSE(set.GetNotiOpt(0, 1));
    // Only rows 0 and 1 exist, so an index past the last row answers false.
    EXPECT_FALSE(set.GetNotiOpt(0, 2));
    EXPECT_FALSE(set.GetNotiOpt(1, 0)); // past the last table
    EXPECT_FALSE(set.GetNotiOpt(-1, 0));

    // Clearing a 0 still writes: a value changed behind the set's back is reset.
    {
        CZEUTAttDB other;
        ASSERT_TRUE(other.Open(set.m_strCommonFolder.GetString()));
        // The file now holds 9 in both rows while the set still has 1 and 0 in memory.
        ASSERT_EQ(other.Exec("UPDATE Basic SET NotiOpt = 9"), 1);
    }
    // Row 1 is already 0 in memory. Skipping the write for that reason would leave the 9 in the
    // file.
    set.ClearNotiOpt(0, 1);
    set.ClearNotiOpt(0, 0);
    set.ClearNotiOpt(5, 0); // ignored
    EXPECT_FALSE(set.GetNotiOpt(0, 0));
    set.CloseAll();
    {
        CZEUTAttDB check;
        ASSERT_TRUE(check.Open(set.m_strCommonFolder.GetString()));
        // Read back through a new object after CloseAll, so the zeros come from the file and not
        // from the set's memory.
        EXPECT_EQ(ZE_QueryInt(check.m_pConn, "SELECT NotiOpt FROM Basic WHERE Title = '7803'"), 0);
        EXPECT_EQ(ZE_QueryInt(check.m_pConn, "SELECT NotiOpt FROM Basic WHERE Title = '7802'"), 0);
    }
}

TEST(AssetDBSet, NoticeReadsWaitForTheLoader)
{
    TempDir dir;
    const fs::path common = dir.Path() / "common";
    fs::create_directories(common);
    // The file is made encrypted and at version 2, so opening it needs neither an upgrade nor a
    // conversion.
    MakeDB((common / "zeutattdb.dat").string(), ZE_FormatDBKey(ZE_GetAssetDBKey()),
           std::string(kAttRows) + "PRAGMA user_version = 2;");
    CZEDBMgr set;
    set.m_strCommonFolder = vxtest::WidePath(common);
    // Opens the databases without starting the loader, which lets the test stand between opening
    // and loading.
    ASSERT_TRUE(ZE_OpenAssetDatabases(&set));
    // Rows arriving while the loader has not finished are not read yet.
    set.m_pAttDB->LoadRows();
    EXPECT_FALSE(set.IsLoaded());
    EXPECT_FALSE(set.GetNotiOpt(0, 0));
    EXPECT_FALSE(set.WaitUntilLoaded()) << "no loader runs: nothing to wait for";
    // Takes out the rows loaded by hand, so the loader's work below starts from an empty list.
    set.m_pAttDB->m_tables[0]->m_rows.RemoveAll();
    // Runs the loader's work on this thread. Once it returns, the set counts as loaded and the
    // value 1 of row 0 is read as true.
    EXPECT_EQ(ZE_LoadAssetDatabases(&set), 0);
    EXPECT_TRUE(set.IsLoaded());
    EXPECT_TRUE(set.GetNotiOpt(0, 0));
    ZE_ReleaseAssetDatabases(&set);
    // After the release there is no attribute database left, and a read has to answer false
    // instead of reaching through the null pointer.
    EXPECT_FALSE(set.GetNotiOpt(0, 0));
    EXPECT_EQ(set.m_pAttDB, nullptr);

    // A missing preset folder fails the start and leaves nothing open.
    set.m_strPresetFolder = vxtest::WidePath(dir.Path() / "nowhere");
    EXPECT_FALSE(set.Start());
    // The pool is empty even though this set had opened well before, so nothing from the earlier
    // run or the failed start remains.
    EXPECT_EQ(set.m_presetPool.GetCount(), 0);
}

// The program's start has the loader open the set: a set that does not open
// there ends loaded and empty (nothing half-opened stays), so the pages that
// wait for it go on and show nothing, as without a set.
TEST(AssetDBSet, ASetTheLoaderCannotOpenEndsLoadedAndEmpty)
{
    TempDir dir;
    CZEDBMgr set;
    set.m_strPresetFolder = vxtest::WidePath(dir.Path() / "nowhere");
    set.m_strCommonFolder = vxtest::WidePath(dir.Path() / "common");
    // StartOpening reports only that the loader was started. The missing folder is found later on
    // the loader's side, so this is true although the set cannot open.
    ASSERT_TRUE(set.StartOpening());
    ASSERT_TRUE(set.WaitUntilLoaded());
    EXPECT_EQ(set.m_presetPool.GetCount(), 0);
    EXPECT_EQ(set.m_userPool.GetCount(), 0);
    EXPECT_EQ(set.m_pAttDB, nullptr);
    EXPECT_FALSE(set.GetNotiOpt(0, 0));
    set.CloseAll();
    // CloseAll takes the loaded state back, so a later start has to be waited for again.
    EXPECT_FALSE(set.IsLoaded());
}
