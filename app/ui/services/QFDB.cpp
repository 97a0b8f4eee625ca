/*
 * Runs SQL text on one SQLCipher connection and keeps row objects in step with their stored rows.
 * Formatted statements are built in m_strStatement and go through Exec, while single numbers are
 * read by ZE_QueryInt. The conversion borrows a database object's connection, exports the plain
 * file into an encrypted sibling and renames that over the original once the connection is closed.
 * The key is a 32-bit hash of a text, passed to SQLCipher as hexadecimal digits.
 */
#include "QFDB.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

#include "VXLog.h"
#include "ZEMachineSettings.h"
#include "ZEQtText.h"

void CQFDBItemData::BindTable(CQFDBTable* table)
{
    // Unbinding also resets the row id to -1, so a row's id has to be set after it is bound.
    Unbind(nullptr);
    m_pTable = table;
}

void CQFDBItemData::Unbind(CQFDBTable*)
{
    m_pTable = nullptr;
    ResetRowId();
}

void CQFDBItemData::Delete()
{
    // Only a row with an id and a table has something to remove. This must precede Unbind, which
    // wipes both.
    if (m_nRowId != -1 && m_pTable) {
        CQFTPtrArray<CQFDBItemData*>& rows = m_pTable->m_rows;
        for (int i = 0; i < rows.GetCount(); ++i) {
            if (rows[i] == this) {
                rows.TakeAt(i);
                break;
            }
        }
        // %w doubles any quote inside the table name, so the name stays one quoted identifier.
        if (m_pTable->m_pDB && !m_pTable->m_strName.empty())
            m_pTable->m_pDB->ExecF("DELETE FROM \"%w\" WHERE rowid = %lld", m_pTable->m_strName.c_str(),
                                   static_cast<long long>(m_nRowId));
    }
    Unbind(nullptr);
}

// The qualified call states what a destructor does anyway: a derived class's Close is not reached
// from here.
CQFDB::~CQFDB() { CQFDB::Close(); }

void CQFDB::Close()
{
    if (m_pConn)
        sqlite3_close_v2(m_pConn);
    m_pConn = nullptr;
    // Forgetting the version makes the next GetUserVersion read it from whatever file is opened
    // then.
    m_nUserVersion = -1;
}

int CQFDB::Exec(const char* statement)
{
    if (!m_pConn || !statement)
        return 0;
    const char* rest = statement;
    while (rest && *rest) {
        sqlite3_stmt* prepared = nullptr;
        const char* tail = nullptr;
        // Prepare compiles one statement and points tail at the rest: for "A;B" the first round
        // runs A and the second starts at B.
        if (sqlite3_prepare_v2(m_pConn, rest, -1, &prepared, &tail) != SQLITE_OK) {
            VXI_LogOut(EVX_LOG_ERROR, "CQFDB::Exec: a statement does not prepare: %s", sqlite3_errmsg(m_pConn));
            sqlite3_finalize(prepared);
            return 0;
        }
        rest = tail;
        if (!prepared)
            continue; // blanks or a comment
        // Each statement is stepped once, so a SELECT yields at most its first row. That is enough
        // for sqlcipher_export, which does its work while producing that row.
        const int step = sqlite3_step(prepared);
        sqlite3_finalize(prepared);
        if (step != SQLITE_DONE && step != SQLITE_ROW) {
            VXI_LogOut(EVX_LOG_ERROR, "CQFDB::Exec: a step failed: %s", sqlite3_errmsg(m_pConn));
            return 0;
        }
    }
    return 1;
}

int CQFDB::ExecF(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    char* text = sqlite3_vmprintf(format, args);
    va_end(args);
    if (!text)
        return 0;
    // The text is copied so that SQLite's buffer can be freed at once; the copy stays in the
    // object until the next ExecF or a clear.
    m_strStatement = text;
    sqlite3_free(text);
    return Exec(m_strStatement.c_str());
}

int CQFDB::GetUserVersion()
{
    // -1 means not read yet. A failed query also gives -1, so the next call asks again.
    if (m_nUserVersion != -1)
        return m_nUserVersion;
    m_nUserVersion = m_pConn ? ZE_QueryInt(m_pConn, "PRAGMA user_version") : 0;
    return m_nUserVersion;
}

void CQFDB::SetUserVersion(int version)
{
    if (m_pConn)
        ExecF("PRAGMA user_version = %d", version);
}

int ZE_QueryInt(sqlite3* connection, const char* statement)
{
    sqlite3_stmt* prepared = nullptr;
    if (!connection || !statement || sqlite3_prepare_v2(connection, statement, -1, &prepared, nullptr) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        return -1;
    }
    const int answer = sqlite3_step(prepared) == SQLITE_ROW ? sqlite3_column_int(prepared, 0) : -1;
    sqlite3_finalize(prepared);
    return answer;
}

int ZE_IsEncryptedDBFile(const char* path)
{
    // The 15 characters and their NUL fill the array exactly, and the comparison covers that NUL
    // too.
    static const char kPlainHeader[16] = "SQLite format 3";
    if (!path)
        return 0;
    FILE* file = fopen(path, "rb");
    if (!file)
        return 0;
    char head[19];
    const size_t got = fread(head, 1, sizeof head, file);
    fclose(file);
    if (got != sizeof head)
        return 0;
    // This tests only for a missing plain header: any other file of at least 19 bytes answers 1 as
    // well.
    return memcmp(head, kPlainHeader, 16) != 0 ? 1 : 0;
}

int ZE_ConvertDBToEncrypted(CQFDB* db, const char* path, uint32_t key, int* version)
{
    namespace fs = std::filesystem;
    if (version)
        *version = -1;
    if (!db || !path || !*path)
        return 0;
    const fs::path plain(path);
    // For "media.db" the alias is "mediaen" and the sibling "mediaen.db". Staying in the same
    // folder lets the final rename replace the file in one step.
    const std::string alias = plain.stem().string() + "en";
    const std::string sibling = (plain.parent_path() / (alias + plain.extension().string())).string();

    db->Close();
    // ATTACH creates the sibling with the main connection's flags, so the
    // connection may create; a missing plain file must not be made here.
    std::error_code ec;
    if (!fs::is_regular_file(plain, ec) ||
        sqlite3_open_v2(path, &db->m_pConn, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        db->Close();
        return 0;
    }
    // Opening does not yet read the file; this query does. A file SQLite cannot read as plain
    // gives -1, and the export is skipped.
    const int plainVersion = ZE_QueryInt(db->m_pConn, "PRAGMA user_version");
    if (version)
        *version = plainVersion;
    ::unlink(sibling.c_str()); // a stale sibling would take the export's rows
    int ok = 0;
    if (plainVersion >= 0) {
        // The path and the alias are quoted; the version is written into the
        // copy as well, since the export does not carry it.
        const std::string keyText = ZE_FormatDBKey(key);
        // Exec stops at the first statement that fails, so ok is 1 only when the attach, export,
        // version and detach all went through.
        ok = db->ExecF("ATTACH DATABASE %Q AS \"%w\" KEY %Q;SELECT sqlcipher_export(%Q);"
                       "PRAGMA \"%w\".user_version = %d;DETACH DATABASE \"%w\";",
                       sibling.c_str(), alias.c_str(), keyText.c_str(), alias.c_str(), alias.c_str(), plainVersion,
                       alias.c_str());
        db->m_strStatement.clear(); // it held the key
    }
    // The connection is closed before the rename, so it no longer holds the file being replaced.
    db->Close();
    if (ok && ::rename(sibling.c_str(), path) == 0)
        return 1;
    ::unlink(sibling.c_str());
    return 0;
}

namespace {

// The default key text the shipped databases were written with: a GUID-form
// piece with one more hyphen, then the product's name in upper case.
std::u16string DefaultKeyText()
{
    // Every character enters the hash, so changing one gives another key, and databases written
    // with the old key no longer open.
    std::u16string text = u"7F3A1C52-94D8-4B6E-A0C3-5E2D81F9B4A7-";
    text += u"QORVANTEL";
    return text;
}

} // namespace

uint32_t ZE_GetDBKey(uint32_t* cache)
{
    if (cache && *cache)
        return *cache;
    CVXWString setting;
    const std::u16string text = ZE_ReadMachineValue("QORVANTEL", "DBKeyText", setting) && !setting.IsEmpty()
                                    ? std::u16string(setting.GetString())
                                    : DefaultKeyText();
    // The sum wraps modulo 2^32. For "AB" it is 65, then 65 * 31 + 66 = 2081, which ZE_FormatDBKey
    // writes as "821".
    uint32_t h = 0;
    for (char16_t unit : text)
        h = h * 31u + unit;
    if (cache)
        *cache = h;
    return h;
}

std::string ZE_FormatDBKey(uint32_t key)
{
    // Eight digits at most and the NUL fit easily.
    char text[16];
    snprintf(text, sizeof text, "%x", key);
    return text;
}
