// The pictures of the preset tiles: every shipped effect, overlay,
// transition filter, transition, shape and sticker row names a PNG resource
// the build drew, and its item record loads it fitted into the tile box; a
// missing or damaged picture leaves the tile's box blank.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>

#include "EngineSuite.h"
#include "ProcessScale.h"
#include "ShippedAssets.h"
#include "ZEBitmap.h"
#include "ZEDB.h"
#include "ZEDBMgr.h"
#include "ZEEffectCategoryWnd.h"
#include "ZEObjListCtrl.h"
#include "ZEObjectItemData.h"
#include "ZEPngResources.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

namespace fs = std::filesystem;
using namespace ui;

using vxtest::ShippedData;

// More than one colour: a drawn picture, not a filled box.
bool HasDetail(const QImage& image)
{
    // Every second pixel of every second row is compared with the top-left one, which is enough to
    // tell a drawn picture from a flat fill. An image with no pixels skips both loops and counts
    // as having no detail.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
    return false;
}

gdi::SIZE TileBox()
{
    // The 96 x 54 box follows the process scale, each side rounded to the nearest pixel by adding
    // 0.5 before the cut to int: a factor of 1.25 gives 120 x 68, since 54 * 1.25 is 67.5.
    const double factor = ZE_GetScaleFactor();
    return gdi::SIZE{int(96 * factor + 0.5), int(54 * factor + 0.5)};
}

class PresetPictures : public plantest::EngineSuite {
protected:
    static void SetUpTestSuite()
    {
        EngineSuite::SetUpTestSuite();
        EnsureProcessScale();
        // One set of assets serves all the suite's tests. It is made after the base suite's setup
        // and deleted before the base suite's teardown.
        s_assets = new vxtest::ShippedAssets;
        ASSERT_TRUE(s_assets->IsOpen());
    }
    static void TearDownTestSuite()
    {
        delete s_assets;
        s_assets = nullptr;
        EngineSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        EngineSuite::SetUp();
        // The resource source is process-wide and each test points it at a local of its own, so
        // the former one is kept here for TearDown.
        m_old = ZE_GetPngResourceSource();
    }
    void TearDown() override
    {
        // By now the test's local source is destroyed, so the old pointer must go back before
        // anything else asks for a picture. This also runs when an ASSERT ended the test early.
        ZE_SetPngResourceSource(m_old);
        EngineSuite::TearDown();
    }

    static inline vxtest::ShippedAssets* s_assets = nullptr;
    const CZEPngResourceSource* m_old = nullptr;
};

// Every row of the picture-carrying preset databases (the audio effects
// have none) gets a detailed picture of the tile box's size.
TEST_F(PresetPictures, EveryShippedRowOfAPictureKindLoadsItsPicture)
{
    const CZEPngFolderSource shipped(QString::fromStdString((ShippedData() / "ZERes" / "png").string()));
    ZE_SetPngResourceSource(&shipped);
    // The database number indexes m_presetPool. A nonzero objectKind is handed to
    // CZEObjectItemData (9 for shapes, 13 for stickers), while 0 selects CZEEffectItemData.
    const struct {
        const char* what;
        int database;
        int objectKind; // 0: an effect page's record
    } kinds[] = {{"effects", 2, 0},     {"overlays", 3, 0}, {"transition filters", 4, 0},
                 {"transitions", 5, 0}, {"shapes", 1, 9},   {"stickers", 8, 13}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        CZEDB* database = s_assets->Set().m_presetPool[kind.database];
        ASSERT_NE(database, nullptr);
        int pictures = 0;
        for (int t = 0; t < database->m_tables.GetCount(); ++t)
            for (int r = 0; r < database->m_tables[t]->m_rows.GetCount(); ++r) {
                auto* row = dynamic_cast<CZEDBTUnitData*>(database->m_tables[t]->m_rows[r]);
                ASSERT_NE(row, nullptr);
                // Skipped before the thumb check and the count, because these rows carry no
                // picture.
                if (kind.database == 2 && row->m_nType == 2)
                    continue; // audio
                SCOPED_TRACE(testing::Message() << "table " << t << ", sub-type " << row->m_nSubType);
                std::unique_ptr<CZEItemData> item;
                if (kind.objectKind)
                    item = std::make_unique<CZEObjectItemData>(kind.objectKind, t, row, true);
                else
                    item = std::make_unique<CZEEffectItemData>(0, t, row);
                EXPECT_GT(row->m_nThumb, 0);
                const QImage picture = ZE_BitmapPicture(item->GetThumbImage());
                ASSERT_FALSE(picture.isNull());
                EXPECT_EQ(picture.size(), QSize(TileBox().cx, TileBox().cy));
                EXPECT_TRUE(HasDetail(picture));
                ++pictures;
            }
        // Without this, a database with no rows, or with only skipped ones, would pass with
        // nothing checked.
        EXPECT_GT(pictures, 0);
    }
}

// Damaged, truncated and missing pictures give no picture (asked twice: no
// second try), and a grid of such tiles draws their boxes blank beside a
// good one.
TEST_F(PresetPictures, AMissingOrDamagedPictureLeavesTheTileBlank)
{
    const fs::path folder = s_assets->Folder() / "pictures";
    fs::create_directories(folder);
    const fs::path good = ShippedData() / "ZERes" / "png" / "20020.png";
    // A shipped picture under a made-up number, so the good tile differs from the bad ones only in
    // its file's content.
    fs::copy_file(good, folder / "30004.png");
    std::ofstream(folder / "30001.png") << "not a picture";
    {
        std::ifstream in(good, std::ios::binary);
        // The first 120 bytes hold the PNG signature and header chunk (8 + 25 bytes), so the file
        // starts as a valid PNG and then breaks off.
        std::string bytes(120, '\0');
        in.read(bytes.data(), std::streamsize(bytes.size()));
        std::ofstream(folder / "30002.png", std::ios::binary) << bytes;
    }
    const CZEPngFolderSource source(QString::fromStdString(folder.string()));
    ZE_SetPngResourceSource(&source);

    const int ids[] = {30001, 30002, 30003, 30004}; // damaged, truncated, missing, good
    // The item records get raw pointers to these rows. Holding each row by unique_ptr keeps its
    // address fixed while the vector grows, and declaring rows first makes them outlive the items.
    std::vector<std::unique_ptr<CZEDBTUnitData>> rows;
    std::vector<std::unique_ptr<CZEItemData>> items;
    for (int id : ids) {
        rows.push_back(std::make_unique<CZEDBTUnitData>());
        rows.back()->m_nThumb = id;
        rows.back()->m_nType = 1;
        // The good picture goes through an effect record and the three bad ones through sticker
        // records.
        if (id == 30004)
            items.push_back(std::make_unique<CZEEffectItemData>(0, 0, rows.back().get()));
        else
            items.push_back(std::make_unique<CZEObjectItemData>(13, 0, rows.back().get(), true));
        SCOPED_TRACE(id);
        EXPECT_EQ(items.back()->GetThumbImage() != nullptr, id == 30004);
        // The repeated call checks that a failed load still answers null and a successful one
        // still gives a picture.
        EXPECT_EQ(items.back()->GetThumbImage() != nullptr, id == 30004);
    }
    // Damaged pictures of an effect record too.
    CZEEffectItemData damaged(0, 0, rows[0].get());
    EXPECT_EQ(damaged.GetThumbImage(), nullptr);

    // The cache is made before the windows and released after the inner scope has destroyed them.
    ZE_CreateUIFontCache();
    {
        testkit::SpyParent parent({}, 600, 300);
        parent.ShowWindow(SW_SHOW);
        CZEObjListCtrl grid(0, false);
        ASSERT_TRUE(grid.Create(WS_VISIBLE, RECT{0, 0, 560, 260}, &parent, 1));
        // Swapped before the grid is filled, so the blank tiles cover both record classes: an
        // effect at index 0, stickers at 1 and 2.
        items[0].reset(new CZEEffectItemData(0, 0, rows[0].get()));
        for (const auto& item : items)
            grid.AddItem(item.get(), true);
        const QImage shot = testkit::Render(grid);
        ASSERT_FALSE(shot.isNull());
        for (int i = 0; i < grid.GetItemCount(); ++i) {
            SCOPED_TRACE(i);
            const RECT item = grid.GetItemRect(i);
            const RECT& t = grid.m_rcThumb;
            ASSERT_FALSE(t.IsEmpty());
            // m_rcThumb is relative to the item's corner, so both offsets are added to cut the
            // picture box out of the shot.
            const QImage box = shot.copy(item.left + t.left, item.top + t.top, t.right - t.left, t.bottom - t.top);
            EXPECT_EQ(HasDetail(box), i == 3);
            // HasDetail is false for a flat box of any colour, so the centre pixel also pins the
            // blank tile's colour.
            if (i != 3)
                EXPECT_EQ(QColor(box.pixel(box.width() / 2, box.height() / 2)), QColor(0x1C, 0x1C, 0x1C));
        }
    }
    ZE_ReleaseUIFontCache();
}

} // namespace
