/*
 * Builds a pack file in memory from the sources a tree names, and writes it out only when each
 * entry has packed. WritePack first prunes entries without a source, then reads, expands and
 * compresses the rest in path order, storing each block's place in the tree as it goes. The
 * caller's tree is therefore changed: it loses the missing entries and gains offsets and sizes,
 * which are complete only after success. ReplaceFile does the final write.
 */
#include "PackWriter.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include <lz4.h>
#include <lz4hc.h>

#include "GlslIncludes.h"
#include "VXPackBlock.h"

namespace vxpack {

namespace fs = std::filesystem;

namespace {

// Readers seek with a signed 32-bit offset.
constexpr uint64_t kPackLimit = INT32_MAX;

bool ReadSource(const fs::path& file, std::string& bytes, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that does not open sets the fail bit without the end-of-file bit, which is the case
    // caught here.
    if (!in.good() && !in.eof()) {
        error = "cannot read " + file.string();
        return false;
    }
    if (bytes.empty() || bytes.size() > LZ4_MAX_INPUT_SIZE) {
        error = file.string() + ": an entry must hold 1 to " + std::to_string(LZ4_MAX_INPUT_SIZE) + " bytes";
        return false;
    }
    return true;
}

// Drops the entries whose source file is absent; they answer "not found"
// until their content lands.
fs::path SourceOf(const PackSources& sources, const std::string& entry)
{
    // The first root holding a regular file wins, and an empty path means that none does. With the
    // error_code a lookup that fails counts as not found instead of throwing.
    for (const fs::path& root : sources.roots) {
        std::error_code ec;
        if (fs::is_regular_file(root / entry, ec))
            return root / entry;
    }
    return {};
}

void PruneMissing(PackFolder& folder, const PackSources& sources, std::vector<std::string>& missing)
{
    // Only entries go: a folder left empty by this stays in the tree.
    std::erase_if(folder.entries, [&](const PackEntry& entry) {
        if (!SourceOf(sources, entry.path).empty())
            return false;
        missing.push_back(entry.path);
        return true;
    });
    for (PackFolder& sub : folder.folders)
        PruneMissing(sub, sources, missing);
}

// Packs one entry and checks that the block decodes back to the source.
bool PackEntryBlock(PackEntry& entry, const std::string& source, int level, std::string& pack, std::string& error)
{
    // The bound is LZ4's worst case for this size, so even data that grows when compressed fits in
    // the block.
    const int bound = LZ4_compressBound(static_cast<int>(source.size()));
    std::string block(static_cast<size_t>(bound), '\0');
    const int packed = LZ4_compress_HC(source.data(), block.data(), static_cast<int>(source.size()), bound, level);
    // The sign test comes first, so the cast to unsigned sees only positive sizes. The sum is
    // formed in 64 bits and may reach 2147483647 exactly.
    if (packed <= 0 || pack.size() + uint64_t(packed) > kPackLimit) {
        error = entry.path + ": the pack would reach 2 GiB or the entry does not compress";
        return false;
    }
    // The block will start at the present end of the pack: after a first block of 700 bytes the
    // second entry gets offset 700.
    entry.offset = static_cast<uint32_t>(pack.size());
    entry.packedSize = static_cast<uint32_t>(packed);
    entry.unpackedSize = static_cast<uint32_t>(source.size());

    const ST_RES_ENTRY record{entry.name.c_str(), 0, entry.packedSize, entry.unpackedSize, entry.kind};
    // The check runs before the block joins the pack and compares both the decoded length and the
    // bytes. For GLSL the source compared is the text after its includes were expanded.
    std::string check(source.size(), '\0');
    if (vx::pack::DecodeBlock(record, reinterpret_cast<const unsigned char*>(block.data()),
                              reinterpret_cast<unsigned char*>(check.data()), static_cast<int32_t>(check.size())) !=
            static_cast<int32_t>(source.size()) ||
        check != source) {
        error = entry.path + ": the packed block does not decode back to its source";
        return false;
    }
    pack.append(block.data(), static_cast<size_t>(packed));
    return true;
}

} // namespace

bool WritePack(PackFolder& tree, const fs::path& sources, const fs::path& datFile, int level, PackReport& report,
               std::string& error)
{
    return WritePack(tree, PackSources{{sources}, {}}, datFile, level, report, error);
}

bool WritePack(PackFolder& tree, const PackSources& sources, const fs::path& datFile, int level, PackReport& report,
               std::string& error)
{
    report = {};
    // Pruning must come before EntriesByPath, whose pointers would not survive entries being
    // erased. Missing files are reported and do not fail the pack.
    PruneMissing(tree, sources, report.missing);
    // Includes come from below glslRoot, then from the other roots (helpers
    // the build writes).
    std::vector<fs::path> glslRoots{sources.glslRoot};
    // glslRoot is already first in the list, so it is left out here and not searched twice.
    for (const fs::path& root : sources.roots)
        if (root != sources.glslRoot)
            glslRoots.push_back(root);
    std::string pack;
    std::string source;
    for (PackEntry* entry : EntriesByPath(tree)) {
        if (!ReadSource(SourceOf(sources, entry->path), source, error))
            return false;
        // An empty glslRoot turns expansion off, and GLSL files are packed as they stand.
        if (!sources.glslRoot.empty() && IsGlslSource(entry->path) &&
            !ExpandGlslIncludes(source, glslRoots, entry->path, error))
            return false;
        if (!PackEntryBlock(*entry, source, level, pack, error))
            return false;
        ++report.packed;
    }
    report.bytes = pack.size();
    // An error in any entry returns before this point, so an existing pack file is still whole.
    return ReplaceFile(datFile, pack, error);
}

bool ReplaceFile(const fs::path& file, std::string_view bytes, std::string& error)
{
    // concat adds to the name itself, giving "x.dat.tmp" beside "x.dat"; in the same folder, the
    // rename need not cross file systems.
    const fs::path temporary = fs::path(file).concat(".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the test brings out errors, such as a full disk, that buffered bytes
        // would hide until the stream closes. The block then closes the file ahead of the rename.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        // This call overwrites ec, so the message has to be built before it.
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace vxpack
