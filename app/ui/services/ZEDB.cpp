/*
 * Keeps item libraries in SQLite files, encrypted through SQLCipher when there is a key, and
 * mirrors their rows in memory. A pool makes its databases by index and opens them from one
 * folder; Open creates a file or opens an existing one, converting or upgrading it where needed,
 * and attaches a table object for each table. LoadRows then fills these objects through their
 * class's ReadRow. New values go to SQL first and into the row object once the statement has
 * succeeded, except for the notice flag, which is cleared in memory first. Pictures lie in folders
 * beside the databases, as PNG files named by a hash of the title.
 */
#include "ZEDB.h"

#include <cstdlib>
#include <filesystem>
#include <QDateTime>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "VXLog.h"
#include "ZEDBMgr.h"
#include "ZEBitmap.h"
#include "ZEImageEncoders.h"
#include "ZEQtText.h"
#include "ZEUIResources.h"
#include "ZESettingStore.h"
#include "ZEWorkProc.h"

namespace {

// Files below this version have their tables upgraded and their pictures renamed; a plain file
// that has reached it is encrypted when next opened with a key.
constexpr int kSchemaVersion = 2;

std::string JoinPath(const std::string& folder, const std::string& file)
{
    // "a" and "b" give "a/b", "a/" and "b" give the same, and an empty folder gives the file name
    // alone.
    return folder.empty() || folder.back() == '/' ? folder + file : folder + '/' + file;
}

bool FileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    // SQLite gives null for an SQL NULL, which a std::string must not be built from. The text is
    // copied because the pointer is only good until the statement moves on.
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

// The first entry has to stay first: CZEUnitDB::GetName recognises it by its address and adds a
// language suffix to its file name.
const SZE_UNIT_DB_KIND g_ZEPresetDBKinds[9] = {
    {"zeptxtunitdb", ZE_UNIT_TABLE_TEXT, 1, false}, {"zepshpunitdb", ZE_UNIT_TABLE_OBJ, 1, false},
    {"zepeftunitdb", ZE_UNIT_TABLE_OBJ, 1, false},  {"zepovlunitdb", ZE_UNIT_TABLE_OBJ, 1, false},
    {"zeptftunitdb", ZE_UNIT_TABLE_OBJ, 1, false},  {"zeptstunitdb", ZE_UNIT_TABLE_OBJ, 1, false},
    {"zepbgrunitdb", ZE_UNIT_TABLE_OBJ, 1, false},  {"zepsauunitdb", ZE_UNIT_TABLE_OBJ, 1, false},
    {"zepstiunitdb", ZE_UNIT_TABLE_OBJ, 1, false},
};
const SZE_UNIT_DB_KIND g_ZEUserDBKinds[3] = {
    {"zeutxtunitdb", ZE_UNIT_TABLE_TEXT, 0, true},
    {"zeushpunitdb", ZE_UNIT_TABLE_OBJ, 0, true},
    {"zeustiunitdb", ZE_UNIT_TABLE_STICKER, 0, true},
};

uint32_t ZE_GetAssetDBKey()
{
    static std::atomic<uint32_t> cached {0};
    // Zero means "not fetched yet", so a fetch that yields zero is repeated at the next call. The
    // callers take a zero key as "no key".
    uint32_t key = cached.load();
    if (!key) {
        ZE_GetDBKey(&key);
        cached.store(key);
    }
    return key;
}

// ---- CZEDB ----

CZEDB::~CZEDB() { CZEDB::Close(); }

void CZEDB::Close()
{
    // The table objects refer to this database, so they are dropped before the connection closes.
    m_tables.RemoveAll();
    m_strFolder.clear();
    CQFDB::Close();
}

// Without a database manager nothing can ask for a stop, and loading runs to its end.
bool CZEDB::IsStopRequested() const { return g_pZEDBMgr && g_pZEDBMgr->IsStopRequested(); }

bool CZEDB::Open(const VXWChar* folder)
{
    if (!folder)
        return false;
    const std::string dir = ZE_ToUtf8(folder);
    const std::string file = GetName() + ".dat";
    if (!FileExists(JoinPath(dir, file)) && !MakesDefaultTables()) {
        // An empty file made here would open tableless at every later start.
        VXI_LogOut(EVX_LOG_ERROR, "CZEDB: %s is missing from %s", file.c_str(), dir.c_str());
        return false;
    }
    const int result = FileExists(JoinPath(dir, file)) ? OpenExisting(dir, file) : CreateNew(dir, file);
    return result == OPEN_OK;
}

int CZEDB::CreateNew(const std::string& folder, const std::string& file)
{
    Close();
    if (folder.empty())
        return OPEN_BAD_KEY;
    const uint32_t key = ZE_GetAssetDBKey();
    ::mkdir(folder.c_str(), 0700);
    // Whatever lies at this path is removed, so the key below applies to an empty file. Each
    // failure from here on removes the new file again; a half-made one would be taken for a
    // finished database at the next start.
    const std::string path = JoinPath(folder, file);
    ::unlink(path.c_str());
    if (sqlite3_open_v2(path.c_str(), &m_pConn, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it has to be closed
        // as well.
        CQFDB::Close();
        ::unlink(path.c_str());
        return OPEN_FAILED;
    }
    if (key) {
        // SQLCipher needs the key before the first access to the database, so this precedes the
        // version and the tables.
        const int keyed = ExecF("PRAGMA key = '%s'", ZE_FormatDBKey(key).c_str());
        m_strStatement.clear(); // it held the key
        if (!keyed) {
            CQFDB::Close();
            ::unlink(path.c_str());
            return OPEN_FAILED;
        }
    }
    // Stamping the version now keeps OpenExisting from treating the new file as an old one and
    // upgrading its tables.
    SetUserVersion(kSchemaVersion);
    if (!CreateDefaultTables()) {
        Close();
        ::unlink(path.c_str());
        return OPEN_FAILED;
    }
    // Set on success only; GetThumbFolder gives no picture folder while it is empty.
    m_strFolder = folder;
    return OPEN_OK;
}

int CZEDB::OpenExisting(const std::string& folder, const std::string& file)
{
    Close();
    if (folder.empty())
        return OPEN_FAILED;
    const std::string path = JoinPath(folder, file);
    // The key stays 0 for a plain file below version 2. Such a file at version 1 is opened plain
    // and stamped 2 further down; its next opening finds version 2, fetches the key and converts
    // it.
    uint32_t key = 0;
    if (ZE_IsEncryptedDBFile(path.c_str())) {
        key = ZE_GetAssetDBKey();
    } else if (sqlite3_open_v2(path.c_str(), &m_pConn, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        if (ZE_QueryInt(m_pConn, "PRAGMA user_version") >= kSchemaVersion)
            key = ZE_GetAssetDBKey();
    }
    // The connection used to read the version is closed before the file is converted and reopened.
    Close();
    const bool encrypted = ZE_IsEncryptedDBFile(path.c_str()) != 0;
    // Stays at -1 unless the conversion fills it in; a filled-in version is written back once the
    // converted file is open.
    int keptVersion = -1;
    if (!key && encrypted)
        return OPEN_BAD_KEY;
    if (key && !encrypted && !ZE_ConvertDBToEncrypted(this, path.c_str(), key, &keptVersion))
        return OPEN_BAD_KEY;
    if (sqlite3_open_v2(path.c_str(), &m_pConn, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        CQFDB::Close();
        return OPEN_FAILED;
    }
    const std::string text = key ? ZE_FormatDBKey(key) : std::string();
    if (key && sqlite3_key(m_pConn, text.data(), int(text.size())) != SQLITE_OK) {
        CQFDB::Close();
        return OPEN_BAD_KEY;
    }
    // A wrong key or a damaged file only shows at the first statement: read
    // the schema now.
    if (ZE_QueryInt(m_pConn, "SELECT count(*) FROM sqlite_master") < 0) {
        VXI_LogOut(EVX_LOG_ERROR, "CZEDB: %s is damaged or does not open with the key", file.c_str());
        CQFDB::Close();
        return key ? OPEN_BAD_KEY : OPEN_FAILED;
    }
    if (keptVersion >= 0)
        SetUserVersion(keptVersion);
    if (GetUserVersion() < kSchemaVersion) {
        if (!m_pConn) {
            Close();
            return OPEN_NO_CONNECTION;
        }
        SetUserVersion(kSchemaVersion); // the cache keeps the old number for the upgrades
    }
    // The table objects follow the names found in the file, and their order here becomes the table
    // index used by callers. AddTable belongs to the derived class, which picks the table type.
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_pConn, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &statement,
                           nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            AddTable(ColumnText(statement, 0).c_str());
    }
    sqlite3_finalize(statement);
    m_strFolder = folder;
    return OPEN_OK;
}

void CZEDB::AttachTable(CQFDBTable* table)
{
    // This relies on the cached old version: once the new number is cached, no upgrade would run.
    // The cast requires that only CZEDBTable objects are passed in.
    const int version = GetUserVersion();
    if (version < kSchemaVersion)
        static_cast<CZEDBTable*>(table)->Upgrade(version);
    m_tables.Add(table);
}

bool CZEDB::CreateTable(CQFDBTable* table)
{
    // The table belongs to this method from the call on, so a refusal deletes it and the caller
    // must not touch it afterwards.
    if (!m_pConn || table->m_strName.empty()) {
        delete table;
        return false;
    }
    auto* typed = static_cast<CZEDBTable*>(table);
    sqlite3_stmt* probe = nullptr;
    char* text = sqlite3_mprintf("SELECT * FROM \"%w\"", table->m_strName.c_str());
    // Preparing a SELECT succeeds only when the table exists, which serves as the test. %w doubles
    // any double quote in the name, so it stays one quoted identifier.
    const bool exists = sqlite3_prepare_v2(m_pConn, text, -1, &probe, nullptr) == SQLITE_OK;
    if (exists)
        sqlite3_step(probe);
    sqlite3_finalize(probe);
    sqlite3_free(text);
    if (exists) {
        const int version = GetUserVersion();
        if (version < kSchemaVersion)
            typed->Upgrade(version);
    } else {
        ExecF("CREATE TABLE \"%w\" ( %s )", table->m_strName.c_str(), typed->GetColumnDefs());
    }
    m_tables.Add(table);
    return true;
}

void CZEDB::LoadRows()
{
    // Call this after Open has attached the tables. A table without a database or name ends the
    // whole load, whereas one that is empty or cannot be counted is merely skipped.
    for (CQFDBTable* table : m_tables) {
        // A loader being stopped reads no more tables: counting one's rows
        // reads all of it.
        if (!table->m_pDB || table->m_strName.empty() || IsStopRequested())
            return;
        if (!m_pConn)
            continue;
        char* count = sqlite3_mprintf("SELECT COUNT(*) FROM \"%w\"", table->m_strName.c_str());
        const int rows = ZE_QueryInt(m_pConn, count);
        sqlite3_free(count);
        if (rows <= 0)
            continue;
        // rowid is put in front so that ReadRow finds it in column 0 and the table's own columns
        // from 1 on.
        char* select = sqlite3_mprintf("SELECT rowid, * FROM \"%w\"", table->m_strName.c_str());
        sqlite3_stmt* statement = nullptr;
        const bool prepared = sqlite3_prepare_v2(m_pConn, select, -1, &statement, nullptr) == SQLITE_OK;
        sqlite3_free(select);
        if (!prepared) {
            sqlite3_finalize(statement);
            return;
        }
        for (;;) {
            const int step = sqlite3_step(statement);
            if (step == SQLITE_ROW) {
                // A non-zero answer means a stop was requested. The statement is finalized before
                // leaving, as an open one would hinder closing the connection.
                if (table->ReadRow(statement) != 0) {
                    sqlite3_finalize(statement);
                    return;
                }
                continue;
            }
            // A step error ends the table like its last row.
            if (step != SQLITE_DONE)
                VXI_LogOut(EVX_LOG_ERROR, "CZEDB::LoadRows: reading %s failed: %s", table->m_strName.c_str(),
                           sqlite3_errmsg(m_pConn));
            break;
        }
        sqlite3_finalize(statement);
    }
}

// ---- unit databases ----

int CZEDBUnitTable::ReadRow(sqlite3_stmt* statement)
{
    if (static_cast<CZEDB*>(m_pDB)->IsStopRequested())
        return 1;
    CZEDBUnitData* row = nullptr;
    // Columns are read by position. With types they are 1 TypeNID, 2 Title, 3 THUMB, 4 OPT, 5
    // RawData and 6 KindID; without, Title is column 1 and the rest move down by one.
    int column = 1;
    if (m_eKind == ZE_UNIT_TABLE_OBJ) {
        auto* object = new CZEDBTUnitData(this);
        // The upper 16 bits hold the type and the lower 16 the subtype: 0x00030002 gives 3 and 2.
        const uint32_t typeNID = static_cast<uint32_t>(sqlite3_column_int(statement, column++));
        object->m_nType = static_cast<int16_t>(typeNID >> 16);
        object->m_nSubType = static_cast<int16_t>(typeNID & 0xFFFF);
        row = object;
    } else {
        row = new CZEDBUnitData(this);
    }
    row->m_nRowId = sqlite3_column_int64(statement, 0);
    row->m_strTitle = ColumnText(statement, column++);
    if (m_nPreset & 1) {
        // Preset titles are string ids in the current language; 0 or a text
        // that is no number gives no title.
        const int id = std::atoi(row->m_strTitle.c_str());
        row->m_strTitle = id ? ZE_ToUtf8(ZE_GetResText(id)) : std::string();
    }
    row->m_nThumb = sqlite3_column_int(statement, column++);
    row->m_nOpt = sqlite3_column_int(statement, column++);
    ++column; // RawData is read by row id when an item is used
    // A table that lacks the last column leaves the row's KindID as constructed.
    if (column < sqlite3_column_count(statement))
        row->m_nKindID = sqlite3_column_int(statement, column);
    // Must follow the assignments above, because the new file name is made from the title and the
    // old one from the row id.
    row->RenameOldThumb();
    m_rows.Add(row);
    return 0;
}

CQFDBItemData* CZEDBUnitTable::AddRow(const CZEDBDataParam* param)
{
    // Parameters of another kind are refused here, before a row is made.
    const auto* unitParam = dynamic_cast<const CZEDBUnitRecDParam*>(param);
    if (!unitParam)
        return nullptr;
    CZEDBUnitData* row = GetRowClass() == 1 ? new CZEDBTUnitData(this) : new CZEDBUnitData(this);
    if (!row->InsertFromParam(unitParam)) {
        delete row;
        return nullptr;
    }
    // The row joins the list only after the database has accepted it, so a failed insert leaves
    // both unchanged.
    m_rows.Add(row);
    return row;
}

// ---- unit rows ----

void CZEDBUnitData::ResetRowId()
{
    CQFDBItemData::ResetRowId();
    // The same -1 that Upgrade gives to rows stored before the KindID column existed.
    m_nKindID = -1;
    m_nThumb = 0;
    m_nOpt = 0;
    m_strTitle.clear();
}

bool CZEDBUnitData::InsertFromParam(const CZEDBUnitRecDParam* param)
{
    if (!param)
        return false;
    // The thumbnail picture is not written here yet: the row is stored
    // without one, as when a picture cannot be saved.
    if (!Insert(param->GetType() & 0xFFFF, param->GetTypeNID(),
                param->m_strTitle.empty() ? nullptr : param->m_strTitle.c_str(), 0, param->m_nOpt,
                param->m_strRawData.c_str()))
        return false;
    // This has to follow Insert, since GetThumbPath refuses a row that has no row id yet.
    SaveThumb(param->m_pThumb);
    return true;
}

void CZEDBUnitData::Delete()
{
    // The picture goes first: its path depends on the row id and title, which must still be in
    // place. A file that is already missing is no error.
    std::string path;
    if (GetThumbPath(path)) {
        std::error_code error;
        std::filesystem::remove(path, error);
    }
    CQFDBItemData::Delete();
}

std::string CZEDBUnitData::GetThumbName(bool extension) const
{
    // The title "A" gives 5381 * 33 + 65 = 177638, hence "177638.png". The hash runs over UTF-16
    // units, not UTF-8 bytes, and wraps at 32 bits. An empty title uses the current UTC time
    // instead.
    uint32_t hash = 5381;
    if (!m_strTitle.empty()) {
        const QString title = QString::fromStdString(m_strTitle);
        for (const QChar unit : title)
            hash = hash * 33 + unit.unicode();
    } else {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QDate date = now.date();
        const QTime time = now.time();
        for (const int v : {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()})
            hash = hash * 34 + uint32_t(v);
    }
    std::string name = std::to_string(hash);
    return extension ? name + ".png" : name;
}

bool CZEDBUnitData::GetThumbPath(std::string& path) const
{
    path.clear();
    // Only a stored row of a user table with a THUMB value of 0 has a picture file. Asking for the
    // path also creates the folder, through GetThumbFolder.
    if (!m_pTable || m_nRowId == -1 || m_nThumb != 0)
        return false;
    const auto* table = static_cast<const CZEDBTable*>(m_pTable);
    std::string folder;
    if ((table->m_nPreset & 1) || !table->GetThumbFolder(folder))
        return false;
    path = JoinPath(folder, GetThumbName(true));
    return true;
}

bool CZEDBUnitData::UpdateRawData(const char* rawData, const CZEBitmap* picture)
{
    if (!rawData || m_nRowId == -1 || !m_pTable || !m_pTable->m_pDB)
        return false;
    // The title is untouched, so the picture keeps its file name; a null or empty picture leaves
    // the existing file as it is.
    if (!m_pTable->m_pDB->ExecF("UPDATE \"%w\" SET %s = '%q' WHERE rowid = %lld", m_pTable->m_strName.c_str(),
                                "RawData", rawData, static_cast<long long>(m_nRowId)))
        return false;
    SaveThumb(picture);
    return true;
}

void CZEDBUnitData::RenameOldThumb()
{
    if (!m_pTable || m_nRowId == -1 || m_nThumb != 0 || (static_cast<CZEDBTable*>(m_pTable)->m_nPreset & 1))
        return;
    // GetUserVersion still gives the old number while an upgraded file is loaded, so the renaming
    // takes place in that session.
    if (m_pTable->m_pDB && m_pTable->m_pDB->GetUserVersion() >= 2)
        return;
    std::string folder;
    if (!static_cast<CZEDBTable*>(m_pTable)->GetThumbFolder(folder))
        return;
    // Older pictures are named by row id: row 17 has "17.png", which is moved to the hash name. A
    // file already at the new name is replaced, and errors are ignored so that loading goes on.
    const std::string old = JoinPath(folder, std::to_string(m_nRowId) + ".png");
    if (!FileExists(old))
        return;
    const std::string now = JoinPath(folder, GetThumbName(true));
    std::error_code error;
    std::filesystem::remove(now, error);
    std::filesystem::rename(old, now, error);
}

void CZEDBUnitData::SaveThumb(const CZEBitmap* picture) const
{
    std::string path;
    if (!picture || picture->IsEmpty() || !GetThumbPath(path))
        return;
    CVXWString folder = ZE_FromQString(QString::fromStdString(std::filesystem::path(path).parent_path().string()));
    const CVXWString name = ZE_FromQString(QString::fromStdString(GetThumbName(false)));
    picture->SaveToFile(folder, name.GetString(), ZE_PICTURE_PNG, true);
}

bool CZEDBUnitData::Insert(int type, int typeNID, const char* title, int thumb, int opt, const char* rawData)
{
    (void)type;
    if (!m_pTable || !m_pTable->m_pDB || !title || !rawData) {
        ResetRowId();
        return false;
    }
    CQFDBTable* table = m_pTable;
    const std::string titleText = title; // title may be this row's own, which the reset clears
    const std::string rawText = rawData;
    ResetRowId();
    title = titleText.c_str();
    rawData = rawText.c_str();
    // The values must line up with GetColumnNames: five when typeNID is -1, for a table without
    // the TypeNID column, and six otherwise. KindID is written as -1, because the reset above has
    // just set it.
    const auto* columns = static_cast<CZEDBTable*>(table);
    // Text values are quoted with their single quotes doubled (%q).
    char* values = typeNID == -1
                       ? sqlite3_mprintf("'%q', %d, %d, '%q' , %d", title, thumb, opt, rawData, m_nKindID)
                       : sqlite3_mprintf("%d, '%q', %d, %d, '%q' , %d", typeNID, title, thumb, opt, rawData,
                                         m_nKindID);
    if (!values)
        return false;
    CQFDB* db = table->m_pDB;
    // The values go in through %s because they are escaped already: It's has become 'It''s', and a
    // second pass would double the quotes again.
    const int done =
        db->ExecF("INSERT INTO \"%w\" ( %s ) values ( %s )", table->m_strName.c_str(), columns->GetColumnNames(), values);
    sqlite3_free(values);
    if (!done)
        return false;
    // Read at once, since another insert on the same connection would change the answer.
    m_nRowId = sqlite3_last_insert_rowid(db->m_pConn);
    m_nThumb = thumb;
    m_nOpt = opt;
    m_strTitle = title;
    return true;
}

void CZEDBTUnitData::ResetRowId()
{
    CZEDBUnitData::ResetRowId();
    m_nType = -1;
    m_nSubType = -1;
}

bool CZEDBTUnitData::Insert(int type, int typeNID, const char* title, int thumb, int opt, const char* rawData)
{
    // The base class resets the row through the virtual ResetRowId, so both type fields are set
    // afterwards and stay at -1 when the insert fails.
    if (!CZEDBUnitData::Insert(type, typeNID, title, thumb, opt, rawData))
        return false;
    m_nType = static_cast<int16_t>(static_cast<uint32_t>(typeNID) >> 16);
    m_nSubType = static_cast<int16_t>(typeNID & 0xFFFF);
    return true;
}

bool CZEDBTUnitData::SetTypeNID(int type, int subType)
{
    if (m_nRowId == -1 || !m_pTable || !m_pTable->m_pDB || m_pTable->m_strName.empty())
        return false;
    // Type 3 and subtype 2 give 196610 (0x00030002). The casts to 16 bits keep a negative subtype
    // from spilling into the type half.
    const int typeNID = int(uint32_t(uint16_t(type)) << 16 | uint16_t(subType));
    if (!m_pTable->m_pDB->ExecF("UPDATE \"%w\" SET %s = '%d' WHERE rowid = %lld", m_pTable->m_strName.c_str(),
                                "TypeNID", typeNID, static_cast<long long>(m_nRowId)))
        return false;
    m_nType = static_cast<int16_t>(type);
    m_nSubType = static_cast<int16_t>(subType);
    return true;
}

bool CZEDBTable::GetThumbFolder(std::string& folder) const
{
    folder.clear();
    // The folder is the database's folder, then its name, then the table's name, and it is created
    // on demand.
    const auto* db = dynamic_cast<const CZEDB*>(m_pDB);
    if (!db || db->m_strFolder.empty() || m_strName.empty())
        return false;
    const std::string path = JoinPath(JoinPath(db->m_strFolder, db->GetName()), m_strName);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories also answers false for a folder that already exists, so the outcome is
    // checked on disk instead.
    if (!std::filesystem::is_directory(path, error))
        return false;
    folder = path;
    return true;
}

const char* CZEDBUnitTable::GetColumnDefs() const
{
    // ReadRow goes by position, so this order, that of GetColumnNames and that of ReadRow must
    // change together. KindID comes last because ALTER TABLE appends it there in upgraded files.
    return m_eKind == ZE_UNIT_TABLE_OBJ ? "TypeNID INT, Title TEXT, THUMB INT, OPT INT, RawData TEXT, KindID INT"
                                        : "Title TEXT, THUMB INT, OPT INT, RawData TEXT, KindID INT";
}

const char* CZEDBUnitTable::GetColumnNames() const
{
    return m_eKind == ZE_UNIT_TABLE_OBJ ? "TypeNID, Title, THUMB, OPT, RawData, KindID"
                                        : "Title, THUMB, OPT, RawData, KindID";
}

void CZEDBUnitTable::Upgrade(int oldVersion)
{
    // Only version 0 lacks KindID; tables of version 1 need no change, and adding the column again
    // would fail.
    if (oldVersion == 0 && m_pDB)
        m_pDB->ExecF("ALTER TABLE \"%w\" ADD COLUMN %s %s DEFAULT '%d'", m_strName.c_str(), "KindID", "INT", -1);
}

void CZEUnitDB::AddTable(const char* name)
{
    AttachTable(new CZEDBUnitTable(this, name, m_kind.preset, m_kind.table));
}

bool CZEUnitDB::CreateDefaultTables()
{
    // Preset databases come ready-made, so for them the answer is false, on which CreateNew
    // removes its file.
    if (!m_kind.defaultTables)
        return false;
    return CreateTable(new CZEDBUnitTable(this, "Basic", 0, m_kind.table));
}

std::string CZEUnitDB::GetName() const
{
    std::string name = m_kind.name;
    // The comparison is by address, so m_kind has to refer to the table entry itself. With Korean
    // set, the file is zeptxtunitdbKOR.dat; languages other than Korean and Japanese use ENU.
    if (&m_kind == &g_ZEPresetDBKinds[0]) {
        const int language = ZE_GetLanguageSetting();
        name += language == ZE_LANGUAGE_KOREAN ? "KOR" : language == ZE_LANGUAGE_JAPANESE ? "JPN" : "ENU";
    }
    return name;
}

// ---- attribute database ----

int CZEDBUTAttTable::ReadRow(sqlite3_stmt* statement)
{
    if (static_cast<CZEDB*>(m_pDB)->IsStopRequested())
        return 1;
    auto* row = new CZEDBUTAttData;
    row->m_nRowId = sqlite3_column_int64(statement, 0);
    row->m_strTitle = ColumnText(statement, 1);
    row->m_nNotiOpt = sqlite3_column_int(statement, 2);
    row->m_nOpt = sqlite3_column_int(statement, 3);
    row->m_pTable = this;
    m_rows.Add(row);
    return 0;
}

void CZEUTAttDB::AddTable(const char* name) { AttachTable(new CZEDBUTAttTable(this, name, 1)); }

bool CZEUTAttDB::GetNotiOpt(int table, int row) const
{
    // Indexes out of range answer false, so a caller may ask before the tables or rows are loaded.
    if (table < 0 || table >= m_tables.GetCount())
        return false;
    const CQFDBTable* t = m_tables[table];
    if (row < 0 || row >= t->m_rows.GetCount())
        return false;
    return static_cast<const CZEDBUTAttData*>(t->m_rows[row])->m_nNotiOpt != 0;
}

void CZEUTAttDB::ClearNotiOpt(int table, int row)
{
    if (table < 0 || table >= m_tables.GetCount())
        return;
    CQFDBTable* t = m_tables[table];
    if (row < 0 || row >= t->m_rows.GetCount() || !t->m_rows[row])
        return;
    auto* data = static_cast<CZEDBUTAttData*>(t->m_rows[row]);
    // The flag is cleared in memory even when there is no connection; it then returns at the next
    // load.
    data->m_nNotiOpt = 0;
    if (m_pConn && !t->m_strName.empty())
        ExecF("UPDATE \"%w\" SET %s = '%d' WHERE rowid = %lld", t->m_strName.c_str(), "NotiOpt", 0,
              static_cast<long long>(data->m_nRowId));
}

// ---- pools ----

bool CZEDBPool::OpenAll(const VXWChar* folder, int count)
{
    // Without a folder there is nothing to open, which counts as success.
    if (!folder)
        return true;
    for (int i = 0; i < count; ++i) {
        CZEDB* db = CreateDB(i);
        if (!db)
            continue;
        // A loader being stopped opens no more: each opening derives the key.
        if (db->IsStopRequested() || !db->Open(folder)) {
            delete db;
            // Databases opened before the failure stay in the pool.
            return false;
        }
        Add(db);
    }
    return true;
}

CZEDB* CZEDBPresetPool::CreateDB(int index)
{
    switch (index) {
    case 0: return new CZETextPSUnitDB;
    case 1: return new CZEShapePSUnitDB;
    case 2: return new CZEEffectPSUnitDB;
    case 3: return new CZEOverlayPSUnitDB;
    case 4: return new CZETransFilterPSUnitDB;
    case 5: return new CZETransitionPSUnitDB;
    case 6: return new CZEBackgroundPSUnitDB;
    case 7: return new CZESampleAudioPSUnitDB;
    case 8: return new CZEStickerPSUnitDB;
    // OpenAll skips an index that yields null, so a larger count does no harm.
    default: return nullptr;
    }
}

CQFDBItemData* CZEDBUserPool::AddRow(int dbIndex, int tableIndex, const CZEDBDataParam* param)
{
    // In a pool filled by OpenAll, the position equals the CreateDB index, since opening ends at
    // the first failure instead of leaving that database out. A newly created user database has
    // its "Basic" table at index 0.
    if (dbIndex < 0 || dbIndex >= GetCount() || !(*this)[dbIndex])
        return nullptr;
    CZEDB* db = (*this)[dbIndex];
    if (tableIndex < 0 || tableIndex >= db->m_tables.GetCount())
        return nullptr;
    return static_cast<CZEDBTable*>(db->m_tables[tableIndex])->AddRow(param);
}

CZEDB* CZEDBUserPool::CreateDB(int index)
{
    switch (index) {
    case 0: return new CZETextUSUnitDB;
    case 1: return new CZEShapeUSUnitDB;
    case 2: return new CZEStickerUSUnitDB;
    default: return nullptr;
    }
}
