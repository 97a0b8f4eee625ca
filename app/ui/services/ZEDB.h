// The content library's asset databases: CZEDB (one encrypted SQLCipher file
// "<folder>/<name>.dat" with its tables in discovery order), the unit
// databases of the preset and user pools, the attribute database with its
// notice flags, and the pools. The rows here are the least the start-up needs
// (row id and the columns read at load time). A database belongs to one
// thread at a time: the loader fills it, then the user-interface thread reads.
#pragma once

#include <cstdint>
#include <string>

#include "QFDB.h"
#include "VXWString.h"
#include "ZEOPtrArray.h"

class CZEDB : public CQFDB {
public:
    enum : int { OPEN_FAILED = 0, OPEN_OK = 1, OPEN_BAD_KEY = 3, OPEN_NO_CONNECTION = 4 };

    ~CZEDB() override;
    void Close() override;
    int IsOpen() const override { return m_pConn != nullptr; }
    bool CreateTables() override { return CreateDefaultTables(); }
    // True when the holder's loader is being stopped.
    virtual bool IsStopRequested() const;
    virtual void AddTable(const char* name) = 0;
    virtual bool CreateDefaultTables() { return false; }
    // True when a missing file is made anew with default tables (the user
    // databases); the shipped ones are never made: a missing one fails.
    virtual bool MakesDefaultTables() const { return false; }
    // The file name without its extension.
    virtual std::string GetName() const = 0;

    // Opens <folder>/<name>.dat when it exists, else creates it when the
    // database makes default tables (else fails, logged, creating nothing);
    // true only for OPEN_OK.
    bool Open(const VXWChar* folder);
    int OpenExisting(const std::string& folder, const std::string& file);
    int CreateNew(const std::string& folder, const std::string& file);
    // Reads every table's rows ("SELECT rowid, * FROM <table>"); a table that
    // cannot be counted or read gives no rows. A stop of the holder's loader
    // ends it at the next row or table.
    void LoadRows();

    std::string m_strFolder;
    CZEOPtrArray<CQFDBTable> m_tables;

protected:
    // Upgrades table when the file's version is below 2, then appends it.
    void AttachTable(CQFDBTable* table);
    // Makes sure table exists in the file (creating it), then appends it.
    bool CreateTable(CQFDBTable* table);
};

class CZEBitmap;

// What a new row is made of. An empty title counts as none; the thumbnail is
// not owned.
class CZEDBDataParam {
public:
    virtual ~CZEDBDataParam() = default;
};

class CZEDBUnitRecDParam : public CZEDBDataParam {
public:
    virtual int GetType() const { return 0xFFFF; }
    virtual int GetTypeNID() const { return -1; }

    std::string m_strTitle;
    CZEBitmap* m_pThumb = nullptr;
    std::string m_strRawData;
    int m_nOpt = 0;
};

// An object row's description: TypeNID is type << 16 | sub-type.
class CZEDBTUnitRecDParam : public CZEDBUnitRecDParam {
public:
    int GetType() const override { return static_cast<uint16_t>(m_nType); }
    int GetTypeNID() const override
    {
        return static_cast<int>(static_cast<uint32_t>(static_cast<uint16_t>(m_nType)) << 16 |
                                static_cast<uint16_t>(m_nSubType));
    }

    int16_t m_nType = -1;
    int16_t m_nSubType = -1;
};

// A table with the preset flag and the column texts of its class.
class CZEDBTable : public CQFDBTable {
public:
    CZEDBTable(CQFDB* db, const char* name, int preset) : CQFDBTable(db, name), m_nPreset(preset) {}
    // Stores a new row described by param and appends it; null when the
    // table takes no new rows or the insert fails.
    virtual CQFDBItemData* AddRow(const CZEDBDataParam* param)
    {
        (void)param;
        return nullptr;
    }
    virtual const char* GetColumnDefs() const = 0;
    virtual const char* GetColumnNames() const = 0;
    virtual void Upgrade(int oldVersion) { (void)oldVersion; }
    // <database folder>/<database name>/<table name>, made when missing;
    // false without an open database or when it cannot be made.
    bool GetThumbFolder(std::string& folder) const;

    int m_nPreset;
};

// The unit tables: text and sticker (Title at column 1) and object (TypeNID
// at 1, Title at 2) columns.
enum EZE_UNIT_TABLE_KIND : int { ZE_UNIT_TABLE_TEXT, ZE_UNIT_TABLE_STICKER, ZE_UNIT_TABLE_OBJ };

// A row of a text or sticker table. RawData stays in the file and is read by
// row id when the item is used.
class CZEDBUnitData : public CQFDBItemData {
public:
    explicit CZEDBUnitData(CQFDBTable* table = nullptr) { BindTable(table); }
    // Unstored: row id -1, KindID -1, THUMB and OPT 0, no title.
    void ResetRowId() override;
    // Inserts a row from param (its title, OPT and raw data; THUMB 0).
    bool InsertFromParam(const CZEDBUnitRecDParam* param);
    // Inserts "<TypeNID>, title, thumb, opt, raw, KindID" (no TypeNID column
    // value when typeNID is -1); the row then holds the new row id and the
    // values. False without a table, title or raw data, or when the insert
    // does not complete.
    virtual bool Insert(int type, int typeNID, const char* title, int thumb, int opt, const char* rawData);
    // Also deletes the row's thumbnail file.
    void Delete() override;
    // The thumbnail's file name: the title's hash (h = h * 33 + each UTF-16
    // unit from 5381), so items of one table with the same title share one
    // picture; an untitled item's name comes from the clock.
    std::string GetThumbName(bool extension) const;
    // The thumbnail file of a stored user row with THUMB 0; false (and empty)
    // otherwise or when the folder cannot be made.
    bool GetThumbPath(std::string& path) const;
    // Writes picture as the row's PNG thumbnail (nothing for null); a failed
    // save leaves the item without one.
    void SaveThumb(const CZEBitmap* picture) const;
    // Stores new raw data for a stored row, then the picture (when given);
    // false for an unstored row or a failed statement (no picture written).
    bool UpdateRawData(const char* rawData, const CZEBitmap* picture);
    // Files before version 2 named a thumbnail "<row id>.png": moves such a
    // picture of a user row to its title's name (replacing one there).
    void RenameOldThumb();

    int m_nThumb = 0;
    int m_nKindID = -1;
    int m_nOpt = 0;
    std::string m_strTitle;
};

// A row of an object table: TypeNID split into type (high 16 bits) and
// sub-type (low 16 bits).
class CZEDBTUnitData : public CZEDBUnitData {
public:
    using CZEDBUnitData::CZEDBUnitData;
    void ResetRowId() override;
    bool Insert(int type, int typeNID, const char* title, int thumb, int opt, const char* rawData) override;
    // Stores type << 16 | subType and then holds it; false (the row as it
    // was) for an unstored row or a failed statement.
    bool SetTypeNID(int type, int subType);
    int GetTypeNID() const
    {
        return static_cast<int>(static_cast<uint32_t>(static_cast<uint16_t>(m_nType)) << 16 |
                                static_cast<uint16_t>(m_nSubType));
    }

    int16_t m_nType = -1;
    int16_t m_nSubType = -1;
};

class CZEDBUnitTable : public CZEDBTable {
public:
    CZEDBUnitTable(CQFDB* db, const char* name, int preset, EZE_UNIT_TABLE_KIND kind)
        : CZEDBTable(db, name, preset), m_eKind(kind)
    {
    }
    int ReadRow(sqlite3_stmt* statement) override;
    // Object tables make CZEDBTUnitData rows from a CZEDBTUnitRecDParam.
    CQFDBItemData* AddRow(const CZEDBDataParam* param) override;
    // 1: object rows (CZEDBTUnitData), 0: text and sticker rows.
    int GetRowClass() const { return m_eKind == ZE_UNIT_TABLE_OBJ ? 1 : 0; }
    const char* GetColumnDefs() const override;
    const char* GetColumnNames() const override;
    // Version 0 tables gain "KindID INT DEFAULT '-1'".
    void Upgrade(int oldVersion) override;

    EZE_UNIT_TABLE_KIND m_eKind;
};

// One row of the thirteen-database table: file name, table class, preset flag.
struct SZE_UNIT_DB_KIND {
    const char* name; // "zeptxtunitdb" gets the language suffix
    EZE_UNIT_TABLE_KIND table;
    int preset;
    bool defaultTables; // user databases make a "Basic" table
};

class CZEUnitDB : public CZEDB {
public:
    explicit CZEUnitDB(const SZE_UNIT_DB_KIND& kind) : m_kind(kind) {}
    void AddTable(const char* name) override;
    bool CreateDefaultTables() override;
    bool MakesDefaultTables() const override { return m_kind.defaultTables; }
    std::string GetName() const override;

    const SZE_UNIT_DB_KIND& m_kind;
};

// The preset pool's nine and the user pool's three database kinds, by index.
extern const SZE_UNIT_DB_KIND g_ZEPresetDBKinds[9];
extern const SZE_UNIT_DB_KIND g_ZEUserDBKinds[3];

// The named database classes: one row of the kind tables each.
template <bool User, int Index>
class CZEUnitDBOf : public CZEUnitDB {
public:
    CZEUnitDBOf() : CZEUnitDB(User ? g_ZEUserDBKinds[Index] : g_ZEPresetDBKinds[Index]) {}
};
using CZETextPSUnitDB = CZEUnitDBOf<false, 0>;
using CZEShapePSUnitDB = CZEUnitDBOf<false, 1>;
using CZEEffectPSUnitDB = CZEUnitDBOf<false, 2>;
using CZEOverlayPSUnitDB = CZEUnitDBOf<false, 3>;
using CZETransFilterPSUnitDB = CZEUnitDBOf<false, 4>;
using CZETransitionPSUnitDB = CZEUnitDBOf<false, 5>;
using CZEBackgroundPSUnitDB = CZEUnitDBOf<false, 6>;
using CZESampleAudioPSUnitDB = CZEUnitDBOf<false, 7>;
using CZEStickerPSUnitDB = CZEUnitDBOf<false, 8>;
using CZETextUSUnitDB = CZEUnitDBOf<true, 0>;
using CZEShapeUSUnitDB = CZEUnitDBOf<true, 1>;
using CZEStickerUSUnitDB = CZEUnitDBOf<true, 2>;

class CZEDBUTAttData : public CQFDBItemData {
public:
    std::string m_strTitle;
    int m_nNotiOpt = 0;
    int m_nOpt = 0;
};

class CZEDBUTAttTable : public CZEDBTable {
public:
    using CZEDBTable::CZEDBTable;
    int ReadRow(sqlite3_stmt* statement) override;
    const char* GetColumnDefs() const override { return "Title TEXT, NotiOpt INT, OPT INT"; }
    const char* GetColumnNames() const override { return "Title, NotiOpt, OPT"; }
};

class CZEUTAttDB : public CZEDB {
public:
    void AddTable(const char* name) override;
    std::string GetName() const override { return "zeutattdb"; }
    // The row's notice value is nonzero; false for an index out of range.
    bool GetNotiOpt(int table, int row) const;
    // Clears the row's notice value and stores it (also when already 0).
    void ClearNotiOpt(int table, int row);
};

class CZEDBPool : public CQFTPtrArray<CZEDB*> {
public:
    virtual ~CZEDBPool() = default;
    // A new, unopened database of the class the index gives, or null.
    virtual CZEDB* CreateDB(int index) = 0;
    // Adds a row to table tableIndex of database dbIndex; null here.
    virtual CQFDBItemData* AddRow(int dbIndex, int tableIndex, const CZEDBDataParam* param)
    {
        (void)dbIndex, (void)tableIndex, (void)param;
        return nullptr;
    }
    // Opens databases 0..count-1 in folder; the first that fails ends it
    // (false), those opened before stay, as does a stop of the holder's
    // loader. A null folder answers true.
    bool OpenAll(const VXWChar* folder, int count);
};

class CZEDBPresetPool : public CZEDBPool {
public:
    CZEDB* CreateDB(int index) override;
};

class CZEDBUserPool : public CZEDBPool {
public:
    CZEDB* CreateDB(int index) override;
    // Null for an index past the pool or the database's tables.
    CQFDBItemData* AddRow(int dbIndex, int tableIndex, const CZEDBDataParam* param) override;
};

// The process's database key (made once).
uint32_t ZE_GetAssetDBKey();
