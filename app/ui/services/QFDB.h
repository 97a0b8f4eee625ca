// CQFDB, the thin base over one SQLCipher connection that the asset databases
// derive from, with CQFDBTable and CQFDBItemData, the bases of their tables
// and rows; the test that tells a plain database file from an encrypted one,
// the conversion of a plain file into an encrypted one in its place, and the
// database key. A database and its tables belong to one thread at a time.
//
// The key is a secret: it is never logged, and it is built from the machine
// setting "QORVANTEL/DBKeyText" (the read-only settings beside the program)
// or, when that is absent, from the default text that the shipped databases
// were written with.
#pragma once

#include <cstdint>
#include <string>

#include "QFArray.h"

struct sqlite3;
class CQFDB;
class CQFDBTable;

class CQFDBItemData {
public:
    CQFDBItemData() = default;
    CQFDBItemData(const CQFDBItemData&) = delete;
    CQFDBItemData& operator=(const CQFDBItemData&) = delete;
    virtual ~CQFDBItemData() = default;
    // Unbinds, then remembers table.
    virtual void BindTable(CQFDBTable* table);
    // A stored row leaves its table's rows (not deleted) and its database
    // ("DELETE FROM %s WHERE rowid = %lld"); every row then unbinds. The
    // caller deletes the object.
    virtual void Delete();
    virtual void Unbind(CQFDBTable* table);
    virtual void ResetRowId() { m_nRowId = -1; }

    int64_t m_nRowId = -1;
    CQFDBTable* m_pTable = nullptr;
};

class CQFDBTable {
public:
    CQFDBTable(CQFDB* db, const char* name) : m_pDB(db), m_strName(name ? name : "") {}
    CQFDBTable(const CQFDBTable&) = delete;
    CQFDBTable& operator=(const CQFDBTable&) = delete;
    virtual ~CQFDBTable() = default;
    // Reads one row of "SELECT rowid, * FROM <name>"; nonzero stops the
    // loading of the whole database.
    virtual int ReadRow(struct sqlite3_stmt* statement) = 0;

    CQFTPtrArray<CQFDBItemData*> m_rows;
    CQFDB* m_pDB; // not owned: the database owns its tables
    std::string m_strName;
};

class CQFDB {
public:
    CQFDB() = default;
    CQFDB(const CQFDB&) = delete;
    CQFDB& operator=(const CQFDB&) = delete;
    virtual ~CQFDB();
    virtual void Close();
    virtual int IsOpen() const { return 0; }
    virtual bool CreateTables() = 0;

    // Runs statement (UTF-8; a list of statements runs whole). 1 when every
    // step ended in a row or done; 0 when it does not prepare or a step fails
    // (logged with SQLite's message, never with the statement, which may hold
    // the key).
    int Exec(const char* statement);
    // Formats into the statement text, then Exec.
    int ExecF(const char* format, ...) __attribute__((format(printf, 2, 3)));
    int GetUserVersion();
    void SetUserVersion(int version);

    sqlite3* m_pConn = nullptr;
    std::string m_strStatement; // the last statement built
    int m_nUserVersion = -1;
};

// Column 0 of the first row of statement, or -1 when it does not prepare or
// yields no row.
int ZE_QueryInt(sqlite3* connection, const char* statement);
// Nonzero when the file's first 16 of 19 bytes are not "SQLite format 3\0";
// 0 for a plain, missing or short file.
int ZE_IsEncryptedDBFile(const char* path);
// Converts the plain database at path (UTF-8) into an encrypted one with key,
// through a sibling "<name>en<ext>" in the same folder. version receives the
// plain file's user version (-1 when it did not open). 1 on success, the
// sibling renamed over path; on any failure 0, the plain file untouched and
// no sibling left. db's connection is used and closed.
int ZE_ConvertDBToEncrypted(CQFDB* db, const char* path, uint32_t key, int* version);
// The key, made once per process into *cache (0: not made yet).
uint32_t ZE_GetDBKey(uint32_t* cache);
// The key as SQLCipher takes it: lower-case hexadecimal, no leading zeros.
std::string ZE_FormatDBKey(uint32_t key);
