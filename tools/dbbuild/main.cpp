// qvdbbuild: writes the shipped asset databases into a data folder: the nine
// preset databases (the text presets once per language) and the attribute
// database, each encrypted with the program's key, at schema version 2, with
// the tables of its class's columns: the effect, overlay, trans-filter and
// transition databases one table per category with a row for each class
// of the engine's effect catalogue, the shape, sticker and text databases
// the object pages' presets, the sample database the sample pack's music,
// the others one empty table "Basic".
// Pure data: nothing is fetched. Each file is written beside its
// target and renamed over it, so an interrupted build leaves no half file.
// A row's THUMB is its picture's resource id when qvdbthumbs drew that
// picture into the PNG folder, else 0 (a blank tile). The object rows carry
// the stored form the page's add makes their unit from: a sticker's names
// its picture in the sticker pack, a text style's holds its styled text, a
// shape's its sub-id.
//   qvdbbuild <data folder> [<PNG resource folder>]
//   qvdbbuild --texts   (prints the names' text-table lines)
#include <cstdio>
#include <sqlcipher/sqlite3.h>
#include <string>
#include <unistd.h>

#include "QFDB.h"
#include "ShippedRows.h"
#include "UnitRawData.h"
#include "ZEDB.h"

namespace {

class CShippedDB : public CQFDB {
public:
    bool CreateTables() override { return true; }
};

// The first rows of a database's first table are its featured ones (OPT
// bit 1: listed under "Featured" too).
constexpr int kFeatured = 4;

bool Drawn(const std::string& pngFolder, int id)
{
    return id > 0 && !pngFolder.empty() && ::access((pngFolder + "/" + std::to_string(id) + ".png").c_str(), R_OK) == 0;
}

// The stored form of a row of the database; empty for the effect kinds.
// style: the row's place among the database's rows.
std::string RawDataOf(const std::string& name, const SShippedRow& row, int style)
{
    if (name == "zepstiunitdb")
        return ZE_StickerRawData(row.subType);
    if (name == "zepshpunitdb")
        return ZE_ShapeRawData(row.subType);
    if (name.rfind("zeptxtunitdb", 0) == 0)
        return ZE_TextStyleRawData(style, row.title);
    return {};
}

bool HasRawData(const std::string& name)
{
    return name == "zepstiunitdb" || name == "zepshpunitdb" || name.rfind("zeptxtunitdb", 0) == 0;
}

bool WriteTables(CShippedDB& db, const std::string& name, const char* columns, bool typeNID, const std::string& pngFolder)
{
    int style = 0;
    std::vector<SShippedTable> tables = ZE_ShippedTables(name);
    if (tables.empty())
        tables.push_back({"Basic", {}});
    for (size_t t = 0; t < tables.size(); ++t) {
        if (!db.ExecF("CREATE TABLE \"%s\" ( %s )", tables[t].name.c_str(), columns))
            return false;
        int n = 0;
        for (const SShippedRow& row : tables[t].rows) {
            // A text row's OPT bit 2 says its stored form is XML.
            const int opt = (t == 0 && n++ < kFeatured ? 2 : 0) | (name.rfind("zeptxtunitdb", 0) == 0 ? 4 : 0);
            const int thumb = Drawn(pngFolder, row.thumbId) ? row.thumbId : 0;
            const std::string raw = RawDataOf(name, row, style++);
            if (HasRawData(name) && raw.empty())
                return false;
            char* sql = typeNID ? sqlite3_mprintf("INSERT INTO \"%w\" (TypeNID, Title, THUMB, OPT, RawData, KindID) "
                                                  "VALUES (%d, '%q', %d, %d, '%q', -1)",
                                                  tables[t].name.c_str(), int(uint32_t(uint16_t(row.type)) << 16 | uint16_t(row.subType)),
                                                  std::to_string(row.titleId).c_str(), thumb, opt, raw.c_str())
                                : sqlite3_mprintf("INSERT INTO \"%w\" (Title, THUMB, OPT, RawData, KindID) "
                                                  "VALUES ('%q', %d, %d, '%q', -1)",
                                                  tables[t].name.c_str(), std::to_string(row.titleId).c_str(), thumb, opt,
                                                  raw.c_str());
            const bool ok = sql && db.Exec(sql);
            sqlite3_free(sql);
            if (!ok)
                return false;
        }
    }
    return true;
}

bool Write(const std::string& folder, const std::string& name, const char* columns, const std::string& pngFolder = {})
{
    const std::string path = folder + "/" + name + ".dat";
    const std::string temp = path + ".new";
    ::unlink(temp.c_str());
    CShippedDB db;
    if (sqlite3_open_v2(temp.c_str(), &db.m_pConn, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != 0)
        return false;
    bool ok = db.ExecF("PRAGMA key = '%s'", ZE_FormatDBKey(ZE_GetAssetDBKey()).c_str()) &&
              WriteTables(db, name, columns, std::string(columns).rfind("TypeNID", 0) == 0, pngFolder) && db.Exec("PRAGMA user_version = 2");
    db.Close();
    ok = ok && ZE_IsEncryptedDBFile(temp.c_str()) && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        fprintf(stderr, "qvdbbuild: cannot write %s\n", path.c_str());
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // The names' lines for the text tables.
    if (argc == 2 && std::string(argv[1]) == "--texts") {
        for (const auto& [id, title] : ZE_ShippedTexts())
            printf("%d\t%s\n", id, title.c_str());
        return 0;
    }
    if (argc != 2 && argc != 3) {
        fprintf(stderr, "usage: qvdbbuild <data folder> [<PNG resource folder>]\n");
        return 2;
    }
    const std::string folder = argv[1], pngFolder = argc == 3 ? argv[2] : "";
    bool ok = true;
    for (const SZE_UNIT_DB_KIND& kind : g_ZEPresetDBKinds) {
        const char* columns = kind.table == ZE_UNIT_TABLE_OBJ
                                  ? "TypeNID INT, Title TEXT, THUMB INT, OPT INT, RawData TEXT, KindID INT"
                                  : "Title TEXT, THUMB INT, OPT INT, RawData TEXT, KindID INT";
        if (&kind == &g_ZEPresetDBKinds[0]) {
            for (const char* language : {"KOR", "JPN", "ENU"})
                ok = Write(folder, std::string(kind.name) + language, columns, pngFolder) && ok;
        } else {
            ok = Write(folder, kind.name, columns, pngFolder) && ok;
        }
    }
    ok = Write(folder, "zeutattdb", "Title TEXT, NotiOpt INT, OPT INT") && ok;
    return ok ? 0 : 1;
}
