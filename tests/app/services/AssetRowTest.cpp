// Rows of the user asset databases: adding through the user pool, reading
// them back from the encrypted files, the TypeNID split, and deleting.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include "ui/testkit/TestKit.h"
#include "ShippedAssets.h"
#include "TempDir.h"
#include "ZEBitmap.h"
#include "ZEDB.h"
#include "ZEQtText.h"
#include "ZEUIResources.h"

namespace {

// The three user databases, created empty in a private folder.
class UserPool : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is kept in a member because Reopen opens the same files again long after
        // SetUp is done.
        m_folder = vxtest::WidePath(m_dir.Path());
        // The tests address the databases by index: 0 takes text rows, 1 takes object rows that
        // carry a TypeNID, 2 takes sticker rows.
        ASSERT_TRUE(m_pool.OpenAll(m_folder.GetString(), 3));
        ASSERT_EQ(m_pool.GetCount(), 3);
    }
    // The rows of database index's table 0 as the next start reads them.
    CZEDB* Reopen(int index)
    {
        // The order matters: Open brings back the tables and LoadRows then fills them from the
        // file. Rows held before the call do not pile up with the loaded ones, as the callers'
        // counts show. The tests carry no row pointer across this call; they fetch the rows again
        // from the returned database.
        CZEDB* db = m_pool[index];
        db->Close();
        EXPECT_TRUE(db->Open(m_folder.GetString()));
        db->LoadRows();
        return db;
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlives the pool
    // that has files open in it.
    TempDir m_dir;
    CVXWString m_folder;
    CZEDBUserPool m_pool;
};

} // namespace

// Good and refused adds go through one pool, checked first against the rows in memory and then
// against the reopened files.
TEST_F(UserPool, AddRowStoresWhatReadsBack)
{
    // The title holds both kinds of quote and the raw data single ones, so a value pasted
    // unescaped into an SQL text would break the statement or change what is stored.
    CZEDBUnitRecDParam text;
    text.m_strTitle = "Ann's \"title\"";
    text.m_strRawData = "<QDCDBUnit a='1'/>";
    text.m_nOpt = 4;
    CZEDBTUnitRecDParam shape;
    shape.m_strTitle = "Star";
    shape.m_strRawData = "1;2";
    shape.m_nType = 3;
    shape.m_nSubType = 5;
    // Raw data alone is not enough: without a title AddRow answers null.
    CZEDBUnitRecDParam untitled;
    untitled.m_strRawData = "x";
    // The three adds that succeed go to three different databases, so each file must end up with
    // exactly one row. The refused ones must leave no trace in those counts.
    const struct {
        const char* name;
        int db;
        int table;
        const CZEDBDataParam* param;
        bool stored;
    } cases[] = {
        {"a title with quotes", 0, 0, &text, true},
        {"an object row with type and sub-type", 1, 0, &shape, true},
        {"a sticker row", 2, 0, &text, true},
        {"no title stores nothing", 0, 0, &untitled, false},
        {"an object table needs a TypeNID", 1, 0, &text, false},
        {"no parameters", 0, 0, nullptr, false},
        {"database past the pool", 3, 0, &text, false},
        {"negative database", -1, 0, &text, false},
        {"table past the database", 0, 1, &text, false},
    };
    // Counts the rows stored so far in each database. A new row is expected at the end of its
    // table's list, at index count - 1.
    int expected[3] = {0, 0, 0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQFDBItemData* row = m_pool.AddRow(c.db, c.table, c.param);
        EXPECT_EQ(row != nullptr, c.stored);
        if (!row)
            continue;
        ++expected[c.db];
        const auto* unit = static_cast<CZEDBUnitData*>(row);
        // A stored row has a positive row id, which is how the row methods tell it from a loose
        // one holding -1.
        EXPECT_GT(unit->m_nRowId, 0);
        // The parameters set no kind, so the row gets -1, and the reopened file has to give the
        // same value back.
        EXPECT_EQ(unit->m_nKindID, -1);
        EXPECT_EQ(unit->m_nThumb, 0);
        EXPECT_EQ(m_pool[c.db]->m_tables[0]->m_rows[expected[c.db] - 1], row);
    }
    // Parameters that the user pool has just accepted are refused by a preset pool.
    EXPECT_EQ(CZEDBPresetPool().AddRow(0, 0, &text), nullptr);

    // TypeNID packs the type into the upper 16 bits and the sub-type into the lower: type 3 and
    // sub-type 5 give 3 * 65536 + 5 = 196613.
    const struct {
        int db;
        const char* title;
        int opt;
        int typeNID; // -1: a text or sticker row
    } stored[] = {{0, "Ann's \"title\"", 4, -1}, {1, "Star", 0, 196613}, {2, "Ann's \"title\"", 4, -1}};
    for (const auto& s : stored) {
        SCOPED_TRACE(s.db);
        CZEDB* db = Reopen(s.db);
        ASSERT_EQ(db->m_tables[0]->m_rows.GetCount(), 1);
        const auto* row = static_cast<CZEDBUnitData*>(db->m_tables[0]->m_rows[0]);
        EXPECT_EQ(row->m_strTitle, s.title);
        EXPECT_EQ(row->m_nOpt, s.opt);
        EXPECT_EQ(row->m_nKindID, -1);
        // The row's class depends on its table: only object tables hold CZEDBTUnitData, so the
        // cast must give null for text and sticker rows.
        const auto* object = dynamic_cast<const CZEDBTUnitData*>(row);
        EXPECT_EQ(object != nullptr, s.typeNID != -1);
        if (object) {
            EXPECT_EQ(object->GetTypeNID(), s.typeNID);
            EXPECT_EQ(object->m_nType, 3);
            EXPECT_EQ(object->m_nSubType, 5);
        }
    }
    // The doubled quotes are SQL's escape for one quote, so this looks for the text exactly as it
    // was passed in. It asks the file directly, past the row objects.
    EXPECT_EQ(ZE_QueryInt(m_pool[0]->m_pConn, "SELECT COUNT(*) FROM Basic WHERE RawData = '<QDCDBUnit a=''1''/>'"),
              1);
}

// Follows one object row through a change, a failed change and a delete, comparing the object with
// the file at each stage.
TEST_F(UserPool, TypeChangesAndDeletesReachTheFile)
{
    CZEDBTUnitRecDParam shape;
    shape.m_strTitle = "Arrow";
    shape.m_strRawData = "v";
    shape.m_nType = 3;
    shape.m_nSubType = 1;
    auto* row = static_cast<CZEDBTUnitData*>(m_pool.AddRow(1, 0, &shape));
    ASSERT_NE(row, nullptr);
    // 3 * 65536 + 1 = 196609. The change to sub-type 5 below moves only the lower half, to 196613.
    EXPECT_EQ(row->GetTypeNID(), 196609);
    EXPECT_TRUE(row->SetTypeNID(3, 5));
    EXPECT_EQ(row->GetTypeNID(), 196613);
    CZEDB* db = m_pool[1];
    EXPECT_EQ(ZE_QueryInt(db->m_pConn, "SELECT TypeNID FROM Basic"), 196613);

    // An unstored row keeps its values and writes nothing.
    CZEDBTUnitData loose(db->m_tables[0]);
    // A row built directly on a table has no row id yet, although it knows its table. SetTypeNID
    // must refuse before it touches the members, so the type still reads -1 and not 7.
    EXPECT_FALSE(loose.SetTypeNID(7, 7));
    EXPECT_EQ(loose.m_nType, -1);

    // A statement that fails (the table gone from the file) answers false
    // and the row keeps what the file holds.
    ASSERT_EQ(sqlite3_exec(db->m_pConn, "ALTER TABLE Basic RENAME TO Gone", nullptr, nullptr, nullptr), SQLITE_OK);
    // The file is written before the members: had the members been set first, the object would now
    // read 3 * 65536 + 9 = 196617 while the file still held 196613.
    EXPECT_FALSE(row->SetTypeNID(3, 9));
    EXPECT_EQ(row->GetTypeNID(), 196613);
    EXPECT_FALSE(row->UpdateRawData("w", nullptr));
    // The name is put back so that the query below and the delete find the table again.
    ASSERT_EQ(sqlite3_exec(db->m_pConn, "ALTER TABLE Gone RENAME TO Basic", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(ZE_QueryInt(db->m_pConn, "SELECT TypeNID FROM Basic"), 196613);

    // Delete takes the row out of the table's list and out of the file but does not free the
    // object; that stays with the caller.
    row->Delete();
    delete row;
    EXPECT_EQ(db->m_tables[0]->m_rows.GetCount(), 0);
    EXPECT_EQ(ZE_QueryInt(db->m_pConn, "SELECT COUNT(*) FROM Basic"), 0);
    EXPECT_EQ(Reopen(1)->m_tables[0]->m_rows.GetCount(), 0);
}

TEST(PresetRows, TitlesAreStringIdsInTheCurrentLanguage)
{
    ui::testkit::EnsureApp();
    TempDir dir;
    std::filesystem::copy_file(std::filesystem::path(VX_SOURCE_DIR) / "resources/ZERes/ZEResENU.txt",
                               dir.Path() / "ZEResENU.txt");
    // Set before the resources object exists, so that the texts are looked up in the copied file.
    // It is taken back only after that object's block has ended.
    setenv("VX_DATA_PATH", dir.Path().c_str(), 1);
    {
        CZEUIResources resources;
        sqlite3* file = nullptr;
        ASSERT_EQ(sqlite3_open(dir.File("zepshpunitdb.dat").c_str(), &file), SQLITE_OK);
        const std::string sql = "PRAGMA key = '" + ZE_FormatDBKey(ZE_GetAssetDBKey()) +
                                "';CREATE TABLE Shapes (TypeNID INT, Title TEXT, THUMB INT, OPT INT, RawData TEXT, "
                                "KindID INT);INSERT INTO Shapes VALUES (196609, '6002', 1, 0, '', 2), "
                                "(196609, '0', 1, 0, '', 2), (196609, 'Star', 1, 0, '', 2), "
                                "(196609, '999999', 1, 0, '', 2);PRAGMA user_version = 2;";
        ASSERT_EQ(sqlite3_exec(file, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(file);

        CZEShapePSUnitDB db;
        ASSERT_TRUE(db.Open(ZE_FromQString(QString::fromStdString(dir.Path().string())).GetString()));
        db.LoadRows();
        ASSERT_EQ(db.m_tables.GetCount(), 1);
        // A preset title is looked up as a string id: 6002 gives "Yes". An id of 0, a title that
        // is no number and an id without a text give an empty title, and the row itself is still
        // loaded. The stored column here only labels a failure.
        const struct {
            const char* stored;
            const char* title;
        } cases[] = {{"6002", "Yes"}, {"0", ""}, {"Star", ""}, {"999999 (no such text)", ""}};
        ASSERT_EQ(db.m_tables[0]->m_rows.GetCount(), 4);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(cases[i].stored);
            EXPECT_EQ(static_cast<CZEDBUnitData*>(db.m_tables[0]->m_rows[i])->m_strTitle, cases[i].title);
        }
    }
    unsetenv("VX_DATA_PATH");
}

TEST_F(UserPool, ThumbnailsAreNamedByTheTitleHash)
{
    ui::testkit::EnsureApp();
    // Different sizes and colours make the two PNG files differ in length, which is how the
    // overwrite shows further down.
    CZEBitmap red(gdi::SIZE {8, 6}, 0x0000FF, 255);
    CZEBitmap blue(gdi::SIZE {5, 5}, 0xFF0000, 255);
    CZEDBTUnitRecDParam shape;
    shape.m_strRawData = "v";
    shape.m_nType = 3;
    shape.m_nSubType = 1;
    shape.m_strTitle = "ab";
    shape.m_pThumb = &red;
    // AddRow also writes the picture given in m_pThumb, so the file has to exist right after this
    // call.
    auto* first = static_cast<CZEDBUnitData*>(m_pool.AddRow(1, 0, &shape));
    ASSERT_NE(first, nullptr);
    // Pictures lie beside the database file, in a folder named after the database with one
    // subfolder per table.
    const std::filesystem::path folder = m_dir.Path() / "zeushpunitdb" / "Basic";
    // For "ab": 5381 * 33 + 97 = 177670, then 177670 * 33 + 98 = 5863208. The second title is
    // three UTF-8 bytes but one UTF-16 unit, 44032, so it takes a single step: 177573 + 44032 =
    // 221605.
    const struct {
        const char* title;
        const char* name; // 5381, then h * 33 + each UTF-16 unit
    } names[] = {{"ab", "5863208.png"}, {"\xea\xb0\x80", "221605.png"}, {"a'b", "193484015.png"}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.title);
        // The name is worked out from the title the row holds now, so setting the member is enough
        // and nothing needs storing.
        first->m_strTitle = n.title;
        EXPECT_EQ(first->GetThumbName(true), n.name);
    }
    // The first title must be back before the path is asked for, or it would name a file that was
    // never written.
    first->m_strTitle = "ab";
    std::string path;
    ASSERT_TRUE(first->GetThumbPath(path));
    EXPECT_EQ(path, (folder / "5863208.png").string());
    ASSERT_TRUE(std::filesystem::exists(path));
    const auto firstSize = std::filesystem::file_size(path);

    // A second item of the same title overwrites the picture; deleting either
    // deletes the file.
    shape.m_pThumb = &blue;
    auto* second = static_cast<CZEDBUnitData*>(m_pool.AddRow(1, 0, &shape));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(std::filesystem::file_size(path), firstSize);
    second->Delete();
    delete second;
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(first->GetThumbPath(path)); // the path stays, the file is gone

    // No path for a row with a THUMB value, an unstored row or a preset table.
    first->m_nThumb = 2;
    EXPECT_FALSE(first->GetThumbPath(path));
    // A refused call also empties the string, so a path left from an earlier call cannot be taken
    // for an answer.
    EXPECT_TRUE(path.empty());
    CZEDBUnitData loose(m_pool[1]->m_tables[0]);
    EXPECT_FALSE(loose.GetThumbPath(path));
    CZEDBUnitTable preset(m_pool[1], "Basic", 1, ZE_UNIT_TABLE_OBJ);
    CZEDBUnitData presetRow(&preset);
    // The row id is set so that the table, and not a missing id, is the reason for the refusal.
    presetRow.m_nRowId = 1;
    EXPECT_FALSE(presetRow.GetThumbPath(path));
}

TEST_F(UserPool, RawDataUpdatesOnlyStoredRows)
{
    CZEDBUnitRecDParam text;
    text.m_strTitle = "T";
    text.m_strRawData = "old";
    auto* row = static_cast<CZEDBUnitData*>(m_pool.AddRow(0, 0, &text));
    ASSERT_NE(row, nullptr);
    CZEDB* db = m_pool[0];
    // The order counts: the two refused updates must find no row with the new text, so the one
    // that succeeds comes last.
    const struct {
        const char* name;
        int64_t rowId; // -2: the row's own
        const char* raw;
        int changed; // rows holding the new text afterwards
    } cases[] = {
        {"an unstored row writes nothing", -1, "new'1", 0},
        {"no raw data writes nothing", -2, nullptr, 0},
        {"a quote is kept", -2, "new'1", 1},
    };
    const int64_t own = row->m_nRowId;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same object plays the unstored row by holding -1 for one round; the next round gives
        // it back its own id.
        row->m_nRowId = c.rowId == -2 ? own : c.rowId;
        EXPECT_EQ(row->UpdateRawData(c.raw, nullptr), c.changed > 0);
        EXPECT_EQ(ZE_QueryInt(db->m_pConn, "SELECT COUNT(*) FROM Basic WHERE RawData = 'new''1'"), c.changed);
    }
}

// Opens a database of each version with pictures already in place and checks which of them were
// renamed.
TEST(OldThumbnails, RowIdNamesMoveToTheTitleHashBelowVersionTwo)
{
    const struct {
        int version;
        bool moved;
    } cases[] = {{0, true}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        TempDir dir;
        sqlite3* file = nullptr;
        ASSERT_EQ(sqlite3_open(dir.File("zeushpunitdb.dat").c_str(), &file), SQLITE_OK);
        // Files below version 2 are made plain, version 2 is made with the key.
        const std::string key = c.version >= 2 ? "PRAGMA key = '" + ZE_FormatDBKey(ZE_GetAssetDBKey()) + "';" : "";
        // The row ids are given outright because the old picture names are built from them: row 7
        // owns 7.png and row 8 owns 8.png.
        const std::string sql = key +
                                "CREATE TABLE Basic (TypeNID INT, Title TEXT, THUMB INT, OPT INT, RawData TEXT, "
                                "KindID INT);INSERT INTO Basic (rowid, TypeNID, Title, THUMB, OPT, RawData, KindID) "
                                "VALUES (7, 196609, 'ab', 0, 0, 'v', -1), (8, 196609, 'cd', 3, 0, 'v', -1);"
                                "PRAGMA user_version = " +
                                std::to_string(c.version) + ";";
        ASSERT_EQ(sqlite3_exec(file, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(file);
        const std::filesystem::path folder = dir.Path() / "zeushpunitdb" / "Basic";
        std::filesystem::create_directories(folder);
        // Each file contains its own name, so its text still tells where it came from after a
        // move. The target name 5863208.png, the hash of "ab", is already taken, so the move has
        // to replace an existing file.
        for (const char* name : {"7.png", "8.png", "5863208.png"})
            std::ofstream(folder / name) << name;

        CZEShapeUSUnitDB db;
        ASSERT_TRUE(db.Open(ZE_FromQString(QString::fromStdString(dir.Path().string())).GetString()));
        db.LoadRows();
        ASSERT_EQ(db.m_tables[0]->m_rows.GetCount(), 2);
        EXPECT_EQ(std::filesystem::exists(folder / "7.png"), !c.moved);
        std::ifstream in(folder / "5863208.png");
        std::string text;
        in >> text;
        // After a move the hashed name holds the old picture's text. At version 2 both files stay
        // as they were.
        EXPECT_EQ(text, c.moved ? "7.png" : "5863208.png");
        EXPECT_TRUE(std::filesystem::exists(folder / "8.png")); // a THUMB value: not a file of ours
    }
}
