// vxpack's list parsing, tree, pack writing and generated sources, and the
// shipped list files it builds the program's packs from.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "GlslIncludes.h"
#include "PackList.h"
#include "PackWriter.h"
#include "TempDir.h"
#include "TocSource.h"
#include "VXPackBlock.h"

namespace {

namespace fs = std::filesystem;

// A list that can't be read is only recorded as a failure, and whatever was parsed is returned, so
// the caller's size checks then fail as well. ASSERT_TRUE can't be used here because it returns
// without a value.
vxpack::PackList ShippedList(const char* name)
{
    vxpack::PackList list;
    std::string error;
    EXPECT_TRUE(vxpack::ReadPackList(fs::path(VX_PACK_LIST_DIR) / name, list, error)) << error;
    return list;
}

// Looks at direct subfolders only, so a deeper folder takes one call per level. The pointer leads
// into root's own vector and holds while that tree lives and its folders aren't changed; null
// means no such name.
const vxpack::PackFolder* Folder(const vxpack::PackFolder& root, const std::string& name)
{
    for (const vxpack::PackFolder& sub : root.folders)
        if (sub.name == name)
            return &sub;
    return nullptr;
}

// Lets the pack reader work on the file the writer has just produced. A failed open isn't reported
// by the constructor: it shows later as a Size of -1 and a false ReadAt.
class FileSource final : public vx::pack::CVXPackSource {
public:
    explicit FileSource(const fs::path& file) : m_file(std::fopen(file.c_str(), "rb"), &std::fclose) {}
    int64_t Size() override
    {
        // This leaves the file position at the end, which doesn't disturb ReadAt because that
        // seeks from the start on each call.
        return m_file && std::fseek(m_file.get(), 0, SEEK_END) == 0 ? std::ftell(m_file.get()) : -1;
    }
    bool ReadAt(uint32_t offset, unsigned char* buffer, int32_t bytes) override
    {
        // A short read counts as a failure: asking for 10 bytes with 4 left in the file returns
        // false, though the buffer may already be partly written.
        return m_file && std::fseek(m_file.get(), long(offset), SEEK_SET) == 0 &&
               std::fread(buffer, 1, size_t(bytes), m_file.get()) == size_t(bytes);
    }

private:
    // unique_ptr skips its deleter for a null pointer, so fclose is not called after a failed
    // open.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file;
};

TEST(PackListTest, AcceptsCommentsBlankLinesCrLfAndFolderLines)
{
    vxpack::PackList list;
    std::string error;
    // "a/" comes after "a/b.frag" has already implied that folder, and this is no clash. The
    // folders list holds just the lines ending in '/', in the order given, not the folders implied
    // by entries.
    ASSERT_TRUE(vxpack::ParsePackList("# comment\r\n\r\n  a/b.frag \r\nc.png\nempty/\na/\n", list, error)) << error;
    EXPECT_EQ(list.entries, (std::vector<std::string>{"a/b.frag", "c.png"}));
    EXPECT_EQ(list.folders, (std::vector<std::string>{"empty", "a"}));
}

TEST(PackListTest, RefusesPathsThatAreNotPlainOrClash)
{
    // The first six texts hold one path that breaks the rules by itself; the last four hold two
    // lines that are each fine and clash only together.
    const char* const bad[] = {
        "/a.frag",   "a//b.frag", "a/../b.frag", "./a.frag", "a/\x01.frag", "/",
        "a.frag\na.frag",          // twice
        "a\na/b.frag",             // below an entry
        "a/b.frag\na",             // an entry where a folder is
        "x/\nx",                   // the same
    };
    for (const char* text : bad) {
        vxpack::PackList list;
        std::string error;
        EXPECT_FALSE(vxpack::ParsePackList(text, list, error)) << text;
        EXPECT_NE(error.find("line "), std::string::npos) << text;
    }
}

TEST(PackListTest, ShaderListNamesTheShaderPackTree)
{
    const vxpack::PackList list = ShippedList("VXESCData.txt");
    const vxpack::PackFolder tree = vxpack::MakeTree(list, "VXESCData");
    EXPECT_EQ(list.entries.size(), 346u);
    // The count over the whole tree must match the flat list, which shows that MakeTree loses no
    // entry. Of the 346, 19 lie in the root, so the other 327 are in subfolders.
    EXPECT_EQ(vxpack::CountEntries(tree), 346);
    EXPECT_EQ(vxpack::CountFolders(tree), 34);
    EXPECT_EQ(tree.entries.size(), 19u);
    EXPECT_EQ(tree.entries.front().name, "alpha_division.frag");
    ASSERT_NE(Folder(tree, "backgrounds"), nullptr);
    // The inner result is dereferenced without a check, so the assertion on "backgrounds" has to
    // come first.
    const vxpack::PackFolder* mapping = Folder(*Folder(tree, "backgrounds"), "texture_mapping");
    ASSERT_NE(mapping, nullptr);
    // A folder with nothing in it can't be implied by an entry's path; it comes from a folder line
    // in the list and must survive into the tree.
    EXPECT_TRUE(mapping->entries.empty() && mapping->folders.empty());
    for (const auto& entry : tree.entries)
        EXPECT_EQ(entry.kind, EVX_RES_KIND_TEXT) << entry.name;
}

TEST(PackListTest, ImageListIsTheImageNameTableInIndexOrder)
{
    const vxpack::PackList list = ShippedList("VXEIData.txt");
    // An image's index is its position in the list, so the size is asserted before the rows are
    // used as subscripts: 389 entries make 388 the last valid one.
    ASSERT_EQ(list.entries.size(), 389u);
    const vxpack::PackFolder tree = vxpack::MakeTree(list, "VXEIData");
    EXPECT_EQ(vxpack::CountFolders(tree), 48);
    EXPECT_TRUE(tree.entries.empty());
    // Sample rows spread over the list. A line added or removed in the middle shifts the ones
    // after it: an extra line before index 90 leaves rows 0 and 5 right and breaks the later ones.
    const std::pair<int, const char*> rows[] = {
        {0, "filter/lut/black_pearl/BP_01.png"}, {5, "filter/lut/black_pearl/BP_06.png"},
        {90, "filter/lut/sns/sns_197.png"},       {131, "filter/lut/sns/sns_X-pr.png"},
        {181, "filter/lut/yellow_topaz/YT_06.png"}, {222, "texture/grunge/brush/29_bg.png"},
        {231, "texture/grunge/concrete/old.png"}, {304, "texture/seamless/other/09.png"},
        {346, "font/01.png"},                     {382, "texture/grunge/vignette/29.png"},
        {387, "texture/grunge/vignette/35.png"},  {388, "audio/bg.png"},
    };
    for (const auto& [index, path] : rows)
        EXPECT_EQ(list.entries[size_t(index)], path) << index;
}

// Each test gets its own temporary folder, with the sources under "src" and the pack beside it, so
// the output never lies among the inputs.
class PackWriterTest : public ::testing::Test {
protected:
    void Source(const std::string& path, const std::string& bytes)
    {
        fs::create_directories((m_dir.Path() / "src" / path).parent_path());
        // Binary mode keeps "\r\n" and zero bytes as given on every platform. The temporary stream
        // closes at the end of the statement, so the file is complete before a pack is written
        // from it.
        std::ofstream(m_dir.Path() / "src" / path, std::ios::binary) << bytes;
    }
    // The tree is handed back because WritePack fills in the offsets and sizes that the tests
    // read. A list that doesn't parse is recorded as a failure, but the pack is still attempted.
    bool Write(const char* listText, vxpack::PackFolder& tree, vxpack::PackReport& report, std::string& error)
    {
        vxpack::PackList list;
        EXPECT_TRUE(vxpack::ParsePackList(listText, list, error)) << error;
        tree = vxpack::MakeTree(list, "VXPack");
        return vxpack::WritePack(tree, m_dir.Path() / "src", Dat(), 9, report, error);
    }
    fs::path Dat() const { return m_dir.Path() / "VXPack.dat"; }

    TempDir m_dir;
};

TEST_F(PackWriterTest, PacksPresentEntriesBackToBackInPathOrder)
{
    const std::string big(5000, 'x');
    Source("b/z.frag", "void main() {}\n");
    Source("b.frag", big);
    // The length is given because the literal contains zero bytes: built from the pointer alone,
    // the string would stop after 8 bytes instead of 10.
    Source("a/pic.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    Source("top.comp", "#version 430\n");
    vxpack::PackFolder tree;
    vxpack::PackReport report;
    std::string error;
    // The list is deliberately out of path order and names one file that doesn't exist. That file
    // must end up in report.missing without failing the pack.
    ASSERT_TRUE(Write("top.comp\nb/z.frag\nlater/absent.frag\nb.frag\na/pic.png\n", tree, report, error)) << error;

    EXPECT_EQ(report.packed, 4);
    EXPECT_EQ(report.missing, std::vector<std::string>{"later/absent.frag"});
    ASSERT_NE(Folder(tree, "later"), nullptr) << "the folder stays";
    EXPECT_TRUE(Folder(tree, "later")->entries.empty());

    // These pointers lead into the tree, so it must stay alive and unchanged during the loop.
    const std::vector<vxpack::PackEntry*> entries = vxpack::EntriesByPath(tree);
    std::vector<std::string> order;
    uint32_t next = 0;
    FileSource source(Dat());
    vx::pack::CVXPackScratch scratch;
    for (const vxpack::PackEntry* e : entries) {
        order.push_back(e->path);
        // Each block must start where the one before ended, the first at 0, so the file has no
        // header and no gaps. The size check after the loop rules out trailing bytes as well.
        EXPECT_EQ(e->offset, next) << e->path;
        next = e->offset + e->packedSize;
        // The record borrows the name from the tree's entry, which outlives it.
        const ST_RES_ENTRY record{e->name.c_str(), e->offset, e->packedSize, e->unpackedSize, e->kind};
        std::string bytes(e->unpackedSize, '\0');
        ASSERT_EQ(vx::pack::ReadBlock(source, record, scratch, reinterpret_cast<unsigned char*>(bytes.data()),
                                      int32_t(bytes.size())),
                  int32_t(e->unpackedSize));
        std::ifstream in(m_dir.Path() / "src" / e->path, std::ios::binary);
        EXPECT_EQ(bytes, std::string(std::istreambuf_iterator<char>(in), {})) << e->path;
    }
    // Byte order: '.' sorts before '/', so "b.frag" precedes "b/z.frag".
    EXPECT_EQ(order, (std::vector<std::string>{"a/pic.png", "b.frag", "b/z.frag", "top.comp"}));
    EXPECT_EQ(fs::file_size(Dat()), next);
    // "top.comp" is listed before "b.frag", yet "b.frag" leads the root's entries: the tree is in
    // name order, not list order.
    ASSERT_EQ(tree.entries[0].name, "b.frag");
    EXPECT_LT(tree.entries[0].packedSize, big.size()) << "compressed";
    EXPECT_EQ(Folder(tree, "a")->entries[0].kind, EVX_RES_KIND_PICTURE);
}

TEST_F(PackWriterTest, AnEmptySourceFailsTheBuild)
{
    // A file that exists but holds no bytes is an error, unlike an absent one, which is merely
    // reported as missing.
    Source("a.frag", "");
    vxpack::PackFolder tree;
    vxpack::PackReport report;
    std::string error;
    EXPECT_FALSE(Write("a.frag\n", tree, report, error));
    EXPECT_NE(error.find("a.frag"), std::string::npos) << error;
}

// Shared GLSL helpers are pasted into each source that includes them, once,
// and a drawn-pictures folder fills the entries the source folder lacks.
TEST_F(PackWriterTest, GlslIncludesArePastedOnceAndDrawnFolderFillsIn)
{
    // b.glsl pulls in a.glsl, so one.frag's own include of a.glsl is the repeat. The blanks before
    // its first #include must be accepted too.
    Source("lib/a.glsl", "float VXPFIX_a() { return 1.0; }\n");
    Source("lib/b.glsl", "#include \"lib/a.glsl\"\nfloat VXPFIX_b() { return VXPFIX_a(); }\n");
    Source("fx/one.frag", "  #include \"lib/b.glsl\"\n#include \"lib/a.glsl\"\nvec4 FUNCNAME(vec2 tc) { return vec4(0.0); }\n");
    fs::create_directories(m_dir.Path() / "drawn" / "pic");
    std::ofstream(m_dir.Path() / "drawn" / "pic" / "1.png", std::ios::binary) << "png";

    vxpack::PackList list;
    std::string error;
    ASSERT_TRUE(vxpack::ParsePackList("fx/one.frag\npic/1.png\n", list, error)) << error;
    vxpack::PackFolder tree = vxpack::MakeTree(list, "VXPack");
    vxpack::PackReport report;
    const vxpack::PackSources sources{{m_dir.Path() / "src", m_dir.Path() / "drawn"}, m_dir.Path() / "src"};
    ASSERT_TRUE(vxpack::WritePack(tree, sources, Dat(), 9, report, error)) << error;
    EXPECT_EQ(report.packed, 2);

    std::string expanded = "#include \"lib/b.glsl\"\n#include \"lib/a.glsl\"\nvec4 FUNCNAME(vec2 tc);\n";
    ASSERT_TRUE(vxpack::ExpandGlslIncludes(expanded, m_dir.Path() / "src", "fx/one.frag", error)) << error;
    EXPECT_EQ(expanded, "float VXPFIX_a() { return 1.0; }\n#line 2\nfloat VXPFIX_b() { return VXPFIX_a(); }\n#line 2\n"
                        "// lib/a.glsl is above\nvec4 FUNCNAME(vec2 tc);\n");
}

// A helper the build writes (the drawn folder) fills an include the source
// folder lacks; the source folder's own file comes first.
TEST_F(PackWriterTest, GlslIncludesTheSourcesLackComeFromTheDrawnFolder)
{
    // The include of table.glsl sits inside a file from the source folder, so the search through
    // both folders must apply to nested includes too.
    Source("lib/user.glsl", "#include \"lib/table.glsl\"\nfloat VXPFIX_user() { return VXPFIX_T; }\n");
    Source("fx/one.frag", "#include \"lib/user.glsl\"\n#include \"lib/both.glsl\"\n");
    Source("lib/both.glsl", "// source\n");
    for (const auto& [path, text] : {std::pair{"lib/table.glsl", "const float VXPFIX_T = 2.0;\n"},
                                     std::pair{"lib/both.glsl", "// drawn\n"}}) {
        fs::create_directories((m_dir.Path() / "drawn" / path).parent_path());
        std::ofstream(m_dir.Path() / "drawn" / path, std::ios::binary) << text;
    }
    // The order is the priority: "src" is searched before "drawn".
    const std::vector<fs::path> roots{m_dir.Path() / "src", m_dir.Path() / "drawn"};
    std::string source = "#include \"lib/user.glsl\"\n#include \"lib/both.glsl\"\n", error;
    ASSERT_TRUE(vxpack::ExpandGlslIncludes(source, roots, "fx/one.frag", error)) << error;
    EXPECT_EQ(source, "const float VXPFIX_T = 2.0;\n#line 2\nfloat VXPFIX_user() { return VXPFIX_T; }\n#line 2\n"
                      "// source\n#line 3\n");

    // The pack step searches the drawn folder too; with the source folder
    // alone the helper is missing.
    vxpack::PackList list;
    ASSERT_TRUE(vxpack::ParsePackList("fx/one.frag\n", list, error)) << error;
    vxpack::PackFolder tree = vxpack::MakeTree(list, "VXPack");
    vxpack::PackReport report;
    EXPECT_TRUE(vxpack::WritePack(tree, vxpack::PackSources{roots, m_dir.Path() / "src"}, Dat(), 9, report, error))
        << error;
    // WritePack changes the tree it is given, so the second run starts from a fresh one.
    vxpack::PackFolder alone = vxpack::MakeTree(list, "VXPack");
    EXPECT_FALSE(vxpack::WritePack(alone, vxpack::PackSources{{roots[0]}, roots[0]}, Dat(), 9, report, error));
    EXPECT_NE(error.find("cannot open lib/table.glsl"), std::string::npos) << error;
}

TEST_F(PackWriterTest, BadGlslIncludesFailTheBuildNamingTheSource)
{
    // A file that is still being pasted when it is included again is an error, whereas one already
    // finished is just skipped.
    Source("lib/loop.glsl", "#include \"lib/loop.glsl\"\n");
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"#include \"lib/none.glsl\"\n", "cannot open lib/none.glsl"},
        {"#include \"../outside.glsl\"\n", "leaves the source folder"},
        {"#include \"/etc/passwd\"\n", "leaves the source folder"},
        {"#include \"lib/loop.glsl\"\n", "includes itself"},
    };
    for (const auto& c : cases) {
        // The expansion rewrites the string in place, so each case works on a copy.
        std::string source = c.text;
        std::string error;
        EXPECT_FALSE(vxpack::ExpandGlslIncludes(source, m_dir.Path() / "src", "fx/x.frag", error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(TocSourceTest, NamesBecomeSafeLiterals)
{
    EXPECT_EQ(vxpack::Literal("plain.frag"), "\"plain.frag\"");
    // The question mark is escaped as well, so no trigraph can form in the generated source.
    EXPECT_EQ(vxpack::Literal("a\"b\\c?"), "\"a\\\"b\\\\c\\?\"");
    // "é1": octal escapes take exactly three digits, so the '1' stays a character.
    EXPECT_EQ(vxpack::Literal("\xc3\xa9" "1"), "\"\\303\\2511\"");
    EXPECT_TRUE(vxpack::IsIdentifier("g_VXESCDataRoot"));
    // A qualified name such as "a::b" is refused along with the malformed ones.
    for (const char* bad : {"", "1abc", "a-b", "a::b", "a b"})
        EXPECT_FALSE(vxpack::IsIdentifier(bad)) << bad;
}

} // namespace
