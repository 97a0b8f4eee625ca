// The system services' costs: loading the rows of 13 encrypted asset
// databases of 2,000 rows against the same files plain (SQLCipher's page
// decryption), opening them (key derivation) against a plain open, and
// extracting the longest sample from the pack against a plain copy of the
// same MP3 file.
#include "BenchFolder.h"
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sqlcipher/sqlite3.h>
#include <string>
#include <vector>

#include <stdlib.h>

#include "ZEDB.h"
#include "ZEQtText.h"
#include "ZEResData.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDatabases = 13;
constexpr int kRows = 2000;

// Thirteen folders, each with one attribute database of kRows rows: one set
// encrypted with the program's key, one plain (version 0, so it opens without
// a key and stays plain for the run).
class DatabaseSet {
public:
    static DatabaseSet& Get()
    {
        static DatabaseSet set;
        return set;
    }
    std::string Folder(bool encrypted, int i) const
    {
        return (m_root / ((encrypted ? "enc" : "plain") + std::to_string(i))).string();
    }

private:
    DatabaseSet()
    {
        char pattern[] = "/tmp/qvbench.XXXXXX";
        m_root = mkdtemp(pattern);
        for (bool encrypted : {true, false}) {
            for (int i = 0; i < kDatabases; ++i) {
                fs::create_directories(Folder(encrypted, i));
                sqlite3* db = nullptr;
                sqlite3_open((Folder(encrypted, i) + "/zeutattdb.dat").c_str(), &db);
                std::string sql = encrypted ? "PRAGMA key = '" + ZE_FormatDBKey(ZE_GetAssetDBKey()) + "';" : "";
                sql += "CREATE TABLE Basic (Title TEXT, NotiOpt INT, OPT INT); BEGIN;";
                for (int r = 0; r < kRows; ++r)
                    sql += "INSERT INTO Basic VALUES ('" + std::to_string(7000 + r) + "', " + std::to_string(r % 2) +
                           ", 0);";
                sql += encrypted ? "COMMIT; PRAGMA user_version = 2;" : "COMMIT; PRAGMA user_version = 0;";
                sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
                sqlite3_close(db);
            }
        }
    }
    ~DatabaseSet() { fs::remove_all(m_root); }
    fs::path m_root;
};

void BM_LoadRows(benchmark::State& state)
{
    const bool encrypted = state.range(0) != 0;
    std::vector<std::unique_ptr<CZEUTAttDB>> dbs;
    for (int i = 0; i < kDatabases; ++i) {
        dbs.push_back(std::make_unique<CZEUTAttDB>());
        const CVXWString folder = ZE_FromQString(QString::fromStdString(DatabaseSet::Get().Folder(encrypted, i)));
        if (!dbs.back()->Open(folder.GetString())) {
            state.SkipWithError("a database does not open");
            return;
        }
    }
    for (auto _ : state) {
        for (auto& db : dbs) {
            db->m_tables[0]->m_rows.RemoveAll();
            db->LoadRows();
        }
    }
    state.SetItemsProcessed(state.iterations() * kDatabases * kRows);
    state.SetLabel(encrypted ? "encrypted" : "plain");
}
BENCHMARK(BM_LoadRows)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Opening with the key costs SQLCipher's key derivation; the peer is a plain
// open that reads the schema.
void BM_Open(benchmark::State& state)
{
    const bool encrypted = state.range(0) != 0;
    for (auto _ : state) {
        for (int i = 0; i < kDatabases; ++i) {
            const std::string folder = DatabaseSet::Get().Folder(encrypted, i);
            if (encrypted) {
                CZEUTAttDB db;
                benchmark::DoNotOptimize(db.OpenExisting(folder, "zeutattdb.dat"));
            } else {
                sqlite3* db = nullptr;
                sqlite3_open_v2((folder + "/zeutattdb.dat").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
                benchmark::DoNotOptimize(ZE_QueryInt(db, "SELECT count(*) FROM sqlite_master"));
                sqlite3_close(db);
            }
        }
    }
    state.SetLabel(encrypted ? "13 encrypted" : "13 plain");
}
BENCHMARK(BM_Open)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Sample 0 is the longest entry (04:35).
void BM_ExtractSampleMusic(benchmark::State& state)
{
    CVXWString path;
    for (auto _ : state) {
        if (!ZE_ExtractSampleMusic(0, path)) {
            state.SkipWithError("the sample pack is missing");
            return;
        }
    }
    fs::remove(ZE_ToUtf8(path));
}
BENCHMARK(BM_ExtractSampleMusic)->Unit(benchmark::kMillisecond);

void BM_PlainCopyOfTheSample(benchmark::State& state)
{
    const std::string source = std::string(QV_SAMPLE_AUDIO_DIR) + "/bg/Abstract Reality.mp3";
    const std::string target = (vxbench::PrivateFolder() / "qvbench-sample-copy.mp3").string();
    std::vector<char> buffer(size_t(fs::file_size(source)));
    for (auto _ : state) {
        FILE* in = fopen(source.c_str(), "rb");
        FILE* out = fopen(target.c_str(), "wb");
        if (!in || !out || fread(buffer.data(), 1, buffer.size(), in) != buffer.size() ||
            fwrite(buffer.data(), 1, buffer.size(), out) != buffer.size())
            state.SkipWithError("copy failed");
        if (in)
            fclose(in);
        if (out)
            fclose(out);
    }
    fs::remove(target);
}
BENCHMARK(BM_PlainCopyOfTheSample)->Unit(benchmark::kMillisecond);

} // namespace
