// Reading every entry of a ~50 MB resource pack through CVXResDataLoader
// (seek, read, decode into the caller's buffer), beside LZ4_decompress_safe
// over the same blocks already in memory: the limit the loader can reach.
// The pack is made once per run from text-like and picture-like blocks of
// 64 KiB to 1 MiB, packed as vxpack packs them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <stdlib.h>

#include <lz4.h>
#include <lz4hc.h>

#include "VXData.h"
#include "VXResData.h"
#include "VXResDataLoader.h"

namespace {

// Builds one pack of LZ4 blocks on first use and times two ways of unpacking it. BenchPack writes
// the blocks end to end into a file and also keeps them in memory, with a table giving each
// block's offset and sizes. One benchmark goes by entry name through the loader and the file, the
// other decodes the same blocks straight from memory. Both count unpacked bytes, so their rates
// compare directly.
constexpr size_t kPackBytes = 50u << 20;

std::string TextBlock(std::mt19937& random, size_t size)
{
    static const char* const kWords[] = {"uniform ", "vec4 ", "float ", "return ", "mix(", "texture(", "0.5, ",
                                         "color", ".rgb ", "* ", "+ ", "progress", ");\n", "    ", "{\n", "}\n"};
    // The bounds are inclusive, hence size minus one.
    std::uniform_int_distribution<size_t> pick(0, std::size(kWords) - 1);
    std::string text;
    while (text.size() < size)
        text += kWords[pick(random)];
    // The last word may run past the end, so the text is cut to the exact size.
    text.resize(size);
    return text;
}

// Smooth gradients with a little noise, as decoded pictures look.
std::string PictureBlock(std::mt19937& random, size_t size)
{
    std::uniform_int_distribution<int> noise(-3, 3);
    std::string bytes(size, '\0');
    const double phase = std::uniform_real_distribution<double>(0, 6.28)(random);
    // Each byte lies between 24 and 230 (127 ± 100 ± 3), so it never wraps. The wave restarts
    // every 4096 bytes, where 4096 / 650 is about 6.30, nearly a full turn, so the joint is almost
    // smooth.
    for (size_t i = 0; i < size; ++i)
        bytes[i] = char(int(127 + 100 * std::sin(phase + double(i % 4096) / 650.0)) + noise(random));
    return bytes;
}

// The benchmark's pack: its file in a private folder, its table and blocks.
class BenchPack {
public:
    BenchPack()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxpackbench.XXXXXX").string();
        // mkdtemp fills in the X's in place, so pattern holds the real folder name afterwards. On
        // failure the pack stays empty and m_folder too, which the destructor relies on.
        if (!mkdtemp(pattern.data()))
            return;
        m_folder = pattern;
        // A fixed seed gives the same blocks on each run, so results can be compared.
        std::mt19937 random(20240521);
        std::uniform_int_distribution<size_t> blockSize(64u << 10, 1u << 20);
        std::string file;
        // Size is tested before a block is added, so the file ends at 50 MiB or less than one
        // packed block beyond it.
        for (int i = 0; file.size() < kPackBytes; ++i) {
            const size_t size = blockSize(random);
            const std::string source = i % 2 ? PictureBlock(random, size) : TextBlock(random, size);
            // Room for the worst case, so compression cannot run out of space; the block is then
            // cut to its packed size.
            std::string block(size_t(LZ4_compressBound(int(size))), '\0');
            const int packed = LZ4_compress_HC(source.data(), block.data(), int(size), int(block.size()),
                                               LZ4HC_CLEVEL_DEFAULT);
            block.resize(size_t(packed));
            m_names.push_back("entry_" + std::to_string(i) + (i % 2 ? ".png" : ".frag"));
            // The offset is the file size before this block is appended. The name stays null for
            // now, because growing m_names may move its strings.
            m_entries.push_back({nullptr, uint32_t(file.size()), uint32_t(packed), uint32_t(size), i % 2 ? 1 : 2});
            m_unpacked += size;
            file += block;
            m_blocks.push_back(std::move(block));
        }
        // Only now are the names at their final addresses, so the pointers stay valid as long as
        // m_names is left alone.
        for (size_t i = 0; i < m_entries.size(); ++i)
            m_entries[i].pName = m_names[i].c_str();
        // Borrows the entries' storage, so m_entries must not grow after this.
        m_root = {"VXBenchData", nullptr, 0, m_entries.data(), int32_t(m_entries.size())};
        m_path = (m_folder / "VXBenchData.dat").string();
        if (std::FILE* out = std::fopen(m_path.c_str(), "wb")) {
            std::fwrite(file.data(), 1, file.size(), out);
            std::fclose(out);
        }
    }
    // A copy would point into the first object's vectors, and both destructors would remove the
    // same folder.
    BenchPack(const BenchPack&) = delete;
    BenchPack& operator=(const BenchPack&) = delete;
    ~BenchPack()
    {
        // The overload taking an error code reports failure without throwing from the destructor.
        std::error_code ec;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ec);
    }

    static BenchPack& Get()
    {
        static BenchPack pack;
        return pack;
    }

    std::filesystem::path m_folder;
    std::string m_path;
    ST_RES_FOLDER m_root{};
    std::vector<std::string> m_names;
    std::vector<ST_RES_ENTRY> m_entries;
    std::vector<std::string> m_blocks;
    int64_t m_unpacked = 0;
};

void PackLoadStream(benchmark::State& state)
{
    BenchPack& pack = BenchPack::Get();
    CVXResDataLoader loader(nullptr, new CVXResData(&pack.m_root, pack.m_path.c_str(), 0));
    CVXData out;
    for (auto _ : state) {
        for (const std::string& name : pack.m_names) {
            if (!loader.LoadStream(EVX_RES_TYPE_IMAGE, name.c_str(), &out)) {
                state.SkipWithError("an entry did not read");
                return;
            }
            benchmark::DoNotOptimize(out.m_pData);
        }
    }
    state.SetBytesProcessed(state.iterations() * pack.m_unpacked);
    state.counters["entries"] = double(pack.m_names.size());
}
BENCHMARK(PackLoadStream)->Unit(benchmark::kMillisecond)->UseRealTime();

void RawLz4Decode(benchmark::State& state)
{
    BenchPack& pack = BenchPack::Get();
    // 1 MiB is the largest size the block distribution can give, so any entry fits.
    std::vector<char> out(1u << 20);
    for (auto _ : state) {
        for (size_t i = 0; i < pack.m_blocks.size(); ++i) {
            const ST_RES_ENTRY& e = pack.m_entries[i];
            // The return value is the decoded length, or negative for malformed input, so one
            // comparison catches both errors and short blocks.
            if (LZ4_decompress_safe(pack.m_blocks[i].data(), out.data(), int(e.nPackedSize), int(e.nUnpackedSize)) !=
                int(e.nUnpackedSize)) {
                state.SkipWithError("a block did not decode");
                return;
            }
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(state.iterations() * pack.m_unpacked);
}
BENCHMARK(RawLz4Decode)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
