// The resource manager over a small image pack written by the test at the
// paths of the image-name table, and over the extra-resources library's
// sticker pack.
#include <gtest/gtest.h>

#include <future>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <lz4.h>

#include "PictureBytes.h"
#include "QVExtRes.h"
#include "TempDir.h"
#include "VXPLResMgrWin.h"
#include "VXResData.h"
#include "VXResDataLoader.h"
#include "VXResUnitData.h"
#include "gdi/Image.h"

namespace {

using namespace picture_bytes;

// A pack file and its table of contents, made at run time: the table's
// records point into this object, which must outlive the pack reading it.
class TestPack {
public:
    // Adding a path twice keeps only the later bytes.
    void Add(const std::string& path, const std::string& bytes) { m_items[path] = bytes; }

    // Writes the file and builds the table; false when LZ4 fails.
    bool Write(const std::string& file)
    {
        // Gathers the compressed blocks one after another. The map hands out its items in path
        // order, so the blocks lie in the file in that order too.
        std::string packed;
        for (const auto& [path, bytes] : m_items) {
            // The bound is LZ4's worst case for this input size, so compression cannot fail for
            // lack of room; the string is cut to the real size when appended.
            std::string block(size_t(LZ4_compressBound(int(bytes.size()))), '\0');
            const int size = LZ4_compress_default(bytes.data(), block.data(), int(bytes.size()), int(block.size()));
            if (size <= 0)
                return false;
            Folder* folder = &m_root;
            std::string rest = path;
            // Takes one folder name off the front per round, creating the folder when needed. For
            // "audio/bg.png" it enters "audio" and leaves "bg.png" as the entry's name.
            for (size_t slash; (slash = rest.find('/')) != std::string::npos; rest = rest.substr(slash + 1))
                folder = &folder->Sub(rest.substr(0, slash));
            folder->names.push_back(rest);
            // The offset is the length gathered so far, so the record must be made before the
            // block is appended. The name stays null until Finish, because the names can still
            // move while the vector grows.
            folder->entries.push_back({nullptr, uint32_t(packed.size()), uint32_t(size), uint32_t(bytes.size()), 1});
            packed.append(block.data(), size_t(size));
        }
        // Runs after the last entry was added, since the records take pointers into vectors that
        // must not grow any more. Call Write only once per object: a second call would add the
        // entries to the tree again.
        m_root.Finish("VXEIData");
        WriteFile(file, packed);
        return true;
    }

    // Filled in by Write; before that the record is empty.
    const ST_RES_FOLDER* Root() const { return &m_root.record; }

private:
    // Owns the strings and arrays that its record points to. Subfolders are held by pointer, so
    // the address of a child's record stays the same while more folders are added.
    struct Folder {
        std::map<std::string, std::unique_ptr<Folder>> folders;
        std::vector<std::string> names;
        std::vector<ST_RES_ENTRY> entries;
        std::vector<const ST_RES_FOLDER*> children;
        std::string name;
        ST_RES_FOLDER record{};

        Folder& Sub(const std::string& child)
        {
            auto& sub = folders[child];
            if (!sub)
                sub = std::make_unique<Folder>();
            return *sub;
        }
        // Finishes the children first, so their records are complete when this folder lists them,
        // and then points its own record at the finished arrays.
        void Finish(const std::string& own)
        {
            name = own;
            for (auto& [childName, child] : folders) {
                child->Finish(childName);
                children.push_back(&child->record);
            }
            for (size_t i = 0; i < entries.size(); ++i)
                entries[i].pName = names[i].c_str();
            record = {name.c_str(), children.data(), int32_t(children.size()), entries.data(), int32_t(entries.size())};
        }
    };

    std::map<std::string, std::string> m_items;
    Folder m_root;
};

// A manager that shows its table rows.
class ProbeMgr : public CVXPLResMgrWin {
public:
    using CVXPLResMgrWin::CVXPLResMgrWin;
    using CVXResMgr::GetResIDStr;
};

std::string BytesOf(const CQVERIFResUnitData& data)
{
    int length = -1;
    // Null data becomes an empty string, and the length is used only when there are bytes.
    const char* bytes = data.GetData(length);
    return bytes ? std::string(bytes, size_t(length)) : std::string();
}

// 3 x 2, every pixel argb.
QImage SmallPicture(QRgb argb)
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(QColor::fromRgba(argb));
    return picture;
}

// Alpha is 0x80, so a picture that lost its transparency or came back premultiplied would not
// match: premultiplied, this value would be 0x80201008.
constexpr QRgb kTranslucent = 0x80402010;
constexpr QRgb kOpaque = 0xFF102040;

class ResMgrTest : public ::testing::Test {
protected:
    // Sets up three entries with different fates: a PNG that decodes, a BMP stored under a .png
    // name, which must be recognised by its content, and text that is no picture, for the failed
    // decode. The manager gets a loader with an image pack only.
    void SetUp() override
    {
        m_png = Encoded(SmallPicture(kTranslucent), "png");
        m_bmp = Encoded(SmallPicture(kOpaque), "bmp");
        m_pack.Add("filter/lut/black_pearl/BP_06.png", m_png); // row 5
        m_pack.Add("audio/bg.png", m_bmp); // row 388
        m_pack.Add("filter/lut/black_pearl/BP_01.png", "not a picture at all"); // row 0
        ASSERT_TRUE(m_pack.Write(m_dir.File("VXEIData.dat")));
        m_pImage = new CVXResData(m_pack.Root(), m_dir.File("VXEIData.dat").c_str(), 0);
        ASSERT_EQ(m_pImage->IsOpen(), 1);
        m_loader = std::make_unique<CVXResDataLoader>(nullptr, m_pImage);
        m_mgr = std::make_unique<ProbeMgr>(m_loader.get());
    }

    std::string Read(const CVXResUnitID& id)
    {
        std::unique_ptr<CQVERIFResUnitData> data(m_mgr->GetResData(id));
        // "(null)" tells a missing resource apart from one that exists but holds no bytes. The
        // caller owns what GetResData answers.
        return data ? BytesOf(*data) : "(null)";
    }

    // Whether another thread finds the image pack's lock taken.
    bool PackLocked()
    {
        return std::async(std::launch::async, [this] {
            if (!m_pImage->m_lock.TryEnter())
                return true;
            m_pImage->m_lock.Leave();
            return false;
        }).get();
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // manager goes before its loader, and both before m_pack, whose table the image pack reads.
    TempDir m_dir;
    TestPack m_pack;
    std::string m_png, m_bmp;
    CVXResData* m_pImage = nullptr; // the loader's
    std::unique_ptr<CVXResDataLoader> m_loader;
    std::unique_ptr<ProbeMgr> m_mgr;
};

} // namespace

TEST_F(ResMgrTest, TableRowsByIndex)
{
    const struct {
        unsigned index;
        const char* path;
    } rows[] = {
        {0, "filter/lut/black_pearl/BP_01.png"},
        {5, "filter/lut/black_pearl/BP_06.png"},
        {90, "filter/lut/sns/sns_197.png"},
        {131, "filter/lut/sns/sns_X-pr.png"},
        {228, "texture/grunge/brush/40_bg.png"},
        {346, "font/01.png"},
        {387, "texture/grunge/vignette/35.png"},
        {388, "audio/bg.png"},
    };
    for (const auto& row : rows)
        EXPECT_STREQ(ProbeMgr::GetResIDStr(EVX_RES_TYPE_IMAGE, row.index), row.path) << row.index;
    // The table has 389 rows, 0 to 388, so 389 is the first index past it. As unsigned, -1 becomes
    // the largest value and must fail the same range check.
    EXPECT_EQ(ProbeMgr::GetResIDStr(EVX_RES_TYPE_IMAGE, 389), nullptr);
    EXPECT_EQ(ProbeMgr::GetResIDStr(EVX_RES_TYPE_IMAGE, unsigned(-1)), nullptr);
    // Only the image type has rows here; the shader type answers null even for index 0.
    EXPECT_EQ(ProbeMgr::GetResIDStr(EVX_RES_TYPE_SHADER, 0), nullptr);
}

TEST_F(ResMgrTest, NormalIdsReadTheImagePackIgnoringTheResourceType)
{
    EXPECT_EQ(Read(CVXResUnitID(5)), m_png);
    // The second argument is the resource type, and 7 changes nothing for a normal id.
    EXPECT_EQ(Read(CVXResUnitID(5, 7, EVX_RES_FIELD_NORMAL)), m_png);
    EXPECT_EQ(Read(CVXResUnitID(388)), m_bmp);
    // Row 1 names an entry this pack lacks.
    EXPECT_EQ(Read(CVXResUnitID(1)), "(null)");
    EXPECT_FALSE(PackLocked());

    CVXResUnitData data;
    // Starts at 7 to show that data with nothing in it sets the length to 0 besides answering
    // null.
    int length = 7;
    EXPECT_EQ(data.GetData(length), nullptr);
    EXPECT_EQ(length, 0);
}

TEST_F(ResMgrTest, IndexesPastTheTableNeverTouchThePack)
{
    // The decode count shows whether the pack was read at all, which a null answer alone would not
    // tell.
    const uint32_t decodes = m_pImage->m_scratch.DecodeCount();
    for (int index : {389, -1, 100000}) {
        EXPECT_EQ(Read(CVXResUnitID(index)), "(null)");
        EXPECT_EQ(m_mgr->LoadImage(unsigned(index), nullptr), nullptr);
    }
    EXPECT_EQ(m_pImage->m_scratch.DecodeCount(), decodes);
    EXPECT_EQ(Read(CVXResUnitID(5)), m_png);
    // One valid read moves the count by exactly one, which proves that the unchanged count above
    // meant something.
    EXPECT_EQ(m_pImage->m_scratch.DecodeCount(), decodes + 1);
}

TEST_F(ResMgrTest, DecodedPicturesOwnTheirPixels)
{
    for (const CVXResUnitID& id : {CVXResUnitID(5), CVXResUnitID(388)}) {
        ST_SIZE size{};
        void* image = m_mgr->LoadResImage(id, &size);
        ASSERT_NE(image, nullptr) << id.GetIndex();
        EXPECT_EQ(size.width, 3);
        EXPECT_EQ(size.height, 2);
        // The pack's bytes are gone by now; the picture reads its own.
        const auto* picture = static_cast<gdi::Image*>(image);
        EXPECT_EQ(picture->format(), QImage::Format_ARGB32);
        EXPECT_EQ(picture->pixel(2, 1), id.GetIndex() == 5 ? kTranslucent : kOpaque);
        // Takes the address of the pointer so that it can set it to null after freeing the
        // picture. A null argument is accepted as well, as the last line of the test shows.
        m_mgr->ReleaseImage(&image);
        EXPECT_EQ(image, nullptr);
    }
    m_mgr->ReleaseImage(nullptr);
}

TEST_F(ResMgrTest, AFailedDecodeAnswersNullAndLeavesThePackUnlocked)
{
    ST_SIZE size{9, 9};
    // Row 0 is in the pack, but its bytes are no picture. The caller's size keeps its 9 x 9,
    // unlike VXI_GetBitmapSize, which sets a failed size to zero.
    EXPECT_EQ(m_mgr->LoadImage(0, &size), nullptr);
    EXPECT_EQ(size.width, 9);
    EXPECT_FALSE(PackLocked());
    // Row 1 fails earlier, as the pack has no such entry; on this path too the lock must be free
    // afterwards.
    EXPECT_EQ(m_mgr->LoadImage(1, nullptr), nullptr);
    EXPECT_FALSE(PackLocked());
}

TEST_F(ResMgrTest, AManagerWithoutLoaderReadsNothing)
{
    ProbeMgr empty(nullptr);
    // With no loader both ways of reading answer null instead of using the missing pointer.
    EXPECT_EQ(empty.GetResData(CVXResUnitID(5)), nullptr);
    EXPECT_EQ(empty.LoadResImage(CVXResUnitID(5), nullptr), nullptr);
}

TEST_F(ResMgrTest, ExtraIdsAskTheExtraResourcesLibrary)
{
    // Not loaded: nothing.
    EXPECT_EQ(Read(CVXResUnitID(0, 3, EVX_RES_FIELD_EXTRA)), "(null)");
    // The same id gave nothing just above, as the manager does not load the library itself; the
    // test has to do it.
    ASSERT_EQ(QVER_Load(), 1);
    std::unique_ptr<CQVERIFResUnitData> sticker(QVER_GetResData(EQV_RES_TYPE_STICKER, 0));
    ASSERT_NE(sticker, nullptr) << "the sticker pack is built with QVExtRes";
    // Resource type 3 leads to the library's stickers, so the manager must give the same bytes as
    // asking the library directly. Type 4 and index 45 lead to nothing.
    EXPECT_EQ(Read(CVXResUnitID(0, 3, EVX_RES_FIELD_EXTRA)), BytesOf(*sticker));
    EXPECT_EQ(Read(CVXResUnitID(0, 4, EVX_RES_FIELD_EXTRA)), "(null)");
    EXPECT_EQ(Read(CVXResUnitID(45, 3, EVX_RES_FIELD_EXTRA)), "(null)");

    ST_SIZE size{};
    void* image = m_mgr->LoadResImage(CVXResUnitID(0, 3, EVX_RES_FIELD_EXTRA), &size);
    ASSERT_NE(image, nullptr);
    // The size reported beside the picture has to be the decoded picture's own; the test does not
    // fix a number, since the sticker comes from the real library.
    EXPECT_EQ(size.width, static_cast<gdi::Image*>(image)->width());
    EXPECT_GT(size.width, 0);
    m_mgr->ReleaseImage(&image);
    EXPECT_EQ(m_mgr->LoadResImage(CVXResUnitID(0, 4, EVX_RES_FIELD_EXTRA), &size), nullptr);
    QVER_UnLoad();
}

TEST(ResMgrLifeTest, OneManagerFromCreateToRelease)
{
    EXPECT_EQ(VXI_GetResMgr(), nullptr);
    CVXResMgr* manager = VXI_CreateResMgr();
    ASSERT_NE(manager, nullptr);
    // Create answers the existing manager when there is one. The creates are not counted: one
    // release removes it, and a further release finds nothing to do.
    EXPECT_EQ(VXI_CreateResMgr(), manager);
    EXPECT_EQ(VXI_GetResMgr(), manager);
    VXI_ReleaseResMgr();
    EXPECT_EQ(VXI_GetResMgr(), nullptr);
    VXI_ReleaseResMgr();
}
