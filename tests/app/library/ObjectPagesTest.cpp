// The object pages of the contents window (texts, stickers, shapes) over the
// databases qvdbbuild ships, copied into a private data folder, with the
// user databases in a private common folder, on the real engine: the
// category columns and what each category lists, the favourites (old text
// documents, the single preset list), the add mark (selection without
// preview, one object clip, nothing left behind when the timeline refuses),
// saving user items and deleting them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QImage>
#include <QString>
#include <tinyxml2.h>

#include "EngineSuite.h"
#include "QVExtRes.h"
#include "VXAudioLevelData.h"
#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "VXLogFont.h"
#include "VXMIDefs.h"
#include "ZEEIFGPUnit.h"
#include "ZEGPObject.h"
#include "ProcessScale.h"
#include "ShippedAssets.h"
#include "UsageCallLog.h"
#include "ZEAppState.h"
#include "ZEBitmap.h"
#include "ZECNotifyData.h"
#include "ZEContentBar.h"
#include "ZEContentsWnd.h"
#include "ZEDB.h"
#include "ZEDBMgr.h"
#include "ZEClipUnitRegData.h"
#include "ZELogGCUnit.h"
#include "ZEStyleData.h"
#include "ZEMediaData.h"
#include "ZEMediaDlg.h"
#include "ZEMediaPools.h"
#include "ZEObjectCategoryWnd.h"
#include "ZEObjectContentWnd.h"
#include "ZEObjectItemData.h"
#include "ZEPlayerSeams.h"
#include "ZEResData.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEThreadMainWindow.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

namespace fs = std::filesystem;
using namespace ui;

// The favourites section of a page as a document of version.
struct Favourites {
    Favourites(const char* version, const char* section, std::vector<std::string> entries)
    {
        tinyxml2::XMLElement* root = document.NewElement("CBRANWEKF");
        root->SetAttribute("Version", version);
        document.InsertEndChild(root);
        element = root->InsertNewChildElement(section);
        element->SetAttribute("Count", int(entries.size()));
        for (const std::string& entry : entries) {
            tinyxml2::XMLDocument part;
            part.Parse(entry.c_str());
            element->InsertEndChild(part.RootElement()->DeepClone(&document));
        }
    }
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = nullptr;
};

class ObjectPages : public plantest::EngineSuite {
protected:
    static void SetUpTestSuite()
    {
        EngineSuite::SetUpTestSuite();
        EnsureProcessScale();
        s_resources = new CZEUIResources;
        ASSERT_TRUE(s_resources->LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
        s_assets = new vxtest::ShippedAssets;
        ASSERT_TRUE(s_assets->IsOpen());
        s_main = new testkit::SpyParent({}, 200, 100);
    }
    static void TearDownTestSuite()
    {
        delete s_main;
        s_main = nullptr;
        delete s_assets;
        s_assets = nullptr;
        delete s_resources;
        s_resources = nullptr;
        EngineSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        EngineSuite::SetUp();
        ZE_CreateUIFontCache();
        ZE_SetThreadMainWindow(s_main->GetSafeHwnd());
        m_mgr->SetWindows(nullptr, &m_contents, nullptr);
        // The frame's part: the timeline takes the new media (it is used
        // once) unless told to refuse; the request is the receiver's.
        s_main->onMessage = [this](const testkit::SpyMessage& m) {
            if (m.message != ZE_CTRL_NOTIFY2)
                return;
            std::unique_ptr<CZECNotifyData> record(reinterpret_cast<CZECNotifyData*>(m.lParam));
            auto* add = dynamic_cast<CZENotifyAddObjData*>(record.get());
            ASSERT_NE(add, nullptr);
            m_requests.push_back({add->m_pSender, add->m_nValue, add->m_nValue2, add->m_pObject});
            if (!m_refuse)
                static_cast<CZEMediaData*>(add->m_pObject)->AddReferrer(this, false);
        };
    }
    void TearDown() override
    {
        m_page.reset();
        testkit::DrainPosted();
        s_main->onMessage = nullptr;
        s_main->Clear();
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        ZE_SetThreadMainWindow(nullptr);
        ZE_ReleaseUIFontCache();
        EngineSuite::TearDown();
    }
    void MakePage(int type)
    {
        m_page.reset();
        m_page = std::make_unique<CZEObjectContentWnd>(type);
        ASSERT_TRUE(m_page->CreatePage(&m_parent));
        m_page->MoveWindow(0, 0, 900, 500, TRUE);
        m_page->ShowWindow(SW_SHOW);
        testkit::DrainPosted();
        List()->SetClipMgr(m_mgr.get());
    }
    CZEObjectCategoryDlg* Categories() const { return m_page->GetCategories(); }
    CZEObjectContentListDlg* List() const { return m_page->GetListDlg(); }
    CZEUnitListCtrl* Grid() const { return List()->GetList(); }
    std::vector<std::u16string> Shown() const
    {
        std::vector<std::u16string> names;
        for (int i = 0; i < Grid()->GetItemCount(); ++i) {
            const VXWChar* name = Grid()->GetItem(i)->m_pData->GetName();
            names.push_back(name ? name : u"");
        }
        return names;
    }
    void ShowCategory(int category)
    {
        Categories()->SelectCategory(10925 + category);
        testkit::DrainPosted();
    }
    // A release on the current item's part (19 favourite, 20 add, 21 delete).
    void Mark(WPARAM code) { List()->SendMessage(ZE_CTRL_NOTIFY, code, reinterpret_cast<LPARAM>(Grid())); }
    // A press on item index with the hit part as the grid's hit test leaves it.
    void Press(int index, int part)
    {
        Grid()->GetItem(index)->m_nHitPart = part;
        Grid()->SelectItem(index, 0x22, false);
    }

    struct Request {
        void* sender;
        int mode, unitIndex;
        void* media;
    };
    static inline CZEUIResources* s_resources = nullptr;
    static inline vxtest::ShippedAssets* s_assets = nullptr;
    static inline testkit::SpyParent* s_main = nullptr;
    CZEAppState m_state;
    struct Contents : CZEContentsSeam {
        void SetPlayPosition(int) override {}
        int UndoCmd(int, CZEUndoCmd*) override { return 0; }
        int RedoCmd(int, CZEUndoCmd*) override { return 0; }
    } m_contents;
    std::vector<Request> m_requests;
    bool m_refuse = false;
    testkit::SpyParent m_parent{{}, 1000, 600};
    std::unique_ptr<CZEObjectContentWnd> m_page;
};

// Each page's column and lists from the shipped presets: texts in four
// tables, stickers in six (the pack's folders), shapes in the single list;
// category 2 lists every item, category 4 the first table (every shape).
TEST_F(ObjectPages, ColumnsAndCategoriesListTheShippedPresets)
{
    const struct {
        int type, buttons;
        std::vector<size_t> tables;
        size_t single;
        std::u16string firstOfTable0;
    } cases[] = {
        {1, 8, {2, 2, 2, 2}, 0, u"Title"},
        {2, 10, {10, 5, 8, 4, 8, 10}, 0, u"Emoji 1"},
        {3, 5, {}, 24, u"Line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        MakePage(c.type);
        ASSERT_EQ(Categories()->GetButtonCount(), c.buttons);
        EXPECT_EQ(Categories()->GetContentHeight(),
                  2 * ZE_ScaleInt(10) + 3 * ZE_ScaleInt(42) + (c.buttons - 3) * ZE_ScaleInt(26));
        ASSERT_EQ(Categories()->GetTableListCount(), int(c.tables.size()));
        size_t total = c.single;
        for (size_t t = 0; t < c.tables.size(); ++t) {
            EXPECT_EQ(Categories()->GetTableList(int(t)).size(), c.tables[t]) << t;
            total += c.tables[t];
        }
        EXPECT_EQ(Categories()->GetSingleList().size(), c.single);
        EXPECT_EQ(List()->GetCategory(), 2) << "all items first";
        EXPECT_EQ(Shown().size(), total);
        ShowCategory(4);
        ASSERT_FALSE(Shown().empty());
        EXPECT_EQ(Shown().front(), c.firstOfTable0);
        ShowCategory(3);
        EXPECT_TRUE(Shown().empty()) << "no items of the user's own yet";
        EXPECT_EQ(Grid()->m_nNoticeStyle, 4);
        EXPECT_EQ(Grid()->m_strNoticeTitle, u"No items yet");
    }
    // The sticker column at scale 1 is 328 pixels high.
    MakePage(2);
    if (ZE_GetScaleFactor() == 1.0) {
        EXPECT_EQ(Categories()->GetContentHeight(), 328);
    }
}

// A text favourite written before "1, 0, 0, 5" names today's KindID by its
// old number; a favourite of a one-table database is found in the single
// list (it was never searched, so such favourites vanished at restarts).
TEST_F(ObjectPages, FavouritesFindOldKindIDsAndTheSingleList)
{
    MakePage(1);
    CZEObjectItemData* big = Categories()->GetTableList(0)[1].get();
    big->GetRow()->m_nKindID = 1002;
    const struct {
        const char* version;
        int kindId;
        bool found;
    } cases[] = {{"1, 0, 0, 4", 5, true}, {"1, 0, 0, 5", 5, false}, {"1, 0, 0, 5", 1002, true}, {"1, 0, 0, 4", 9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + std::to_string(c.kindId));
        Favourites document(c.version, "CRTextArr",
                            {"<CRObject Type=\"-1\" Fixed=\"1\" KindID=\"" + std::to_string(c.kindId) + "\"/>"});
        Categories()->LoadFavourites(document.element, c.version);
        EXPECT_EQ(big->IsFavourite(), c.found);
        if (big->IsFavourite())
            Categories()->ToggleFavourite(big);
    }
    big->GetRow()->m_nKindID = -1;

    // Shapes keep their presets in the single list: the entry of sub-id 2
    // (without "Fixed": a preset) finds the circle; Fixed 0 looks among the
    // user items, where there is none.
    MakePage(3);
    Favourites shapes("1, 0, 0, 5", "CRObjectArr",
                      {"<CRObject Type=\"2\" KindID=\"-1\"/>", "<CRObject Type=\"5\" Fixed=\"0\"/>"});
    Categories()->LoadFavourites(shapes.element, "1, 0, 0, 5");
    ASSERT_EQ(Categories()->GetFavourites().size(), 1u);
    EXPECT_EQ(std::u16string(Categories()->GetFavourites()[0]->GetName()), u"Circle");
    ShowCategory(0);
    EXPECT_EQ(Shown(), std::vector<std::u16string>{u"Circle"});
    EXPECT_TRUE(Grid()->m_nFlags & ZE_OBJ_BADGE3_HIDDEN) << "favourites show no delete mark";
}

// The add mark of an item not yet selected selects it without showing it
// in the player and sends one new object clip to the frame in insert mode;
// a refused clip leaves no unit behind.
TEST_F(ObjectPages, TheAddMarkSelectsWithoutPreviewAndAddsOneObjectClip)
{
    MakePage(3);
    ShowCategory(4);
    ASSERT_EQ(Grid()->GetItemCount(), 24);
    s_plant->ShowProducer(nullptr);
    const int shownBefore = m_events[10 + ZE_FRAME_CMD_REFRESH_PLAYER];
    s_main->Clear();
    Press(1, ZE_OBJ_HIT_BADGE2);
    Mark(20);
    EXPECT_EQ(List()->GetLastSelected(), Categories()->GetSingleList()[1].get());
    EXPECT_NE(List()->GetPreviewUnit(), nullptr) << "made for a later preview";
    EXPECT_EQ(s_main->Of(ZE_FRAME_COMMAND).size(), 0u) << "the player is not refreshed";
    (void)shownBefore;
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].sender, static_cast<CZEContentsSeam*>(&m_contents));
    EXPECT_EQ(m_requests[0].mode, 1) << "inserted at the cursor";
    auto* media = static_cast<CZEMediaData*>(m_requests[0].media);
    ASSERT_EQ(m_mgr->GetOwnedPool()->GetCount(), 1);
    EXPECT_EQ(m_mgr->GetOwnedPool()->IndexOf(media), m_requests[0].unitIndex);
    EXPECT_EQ(media->GetKind(), 9);
    EXPECT_EQ(std::u16string(media->GetName()), u"Rectangle");
    EXPECT_EQ(m_state.GetWord(ZE_WORD_CONTENTS).GetValue() & (ZE_CONTENTS_OBJECT_ITEM | ZE_CONTENTS_USER_ITEM),
              ZE_CONTENTS_OBJECT_ITEM);

    // A click on the body of another item shows it.
    Press(2, ZE_OBJ_HIT_BODY);
    EXPECT_EQ(s_main->Of(ZE_FRAME_COMMAND).size(), 1u);

    m_refuse = true;
    Press(3, ZE_OBJ_HIT_BADGE2);
    Mark(20);
    EXPECT_EQ(m_requests.size(), 2u);
    EXPECT_EQ(m_mgr->GetOwnedPool()->GetCount(), 1) << "the refused unit went again";
    media->ReleaseReferrer(this);
}

namespace {

// The part of a picture that is not clear (alpha above a quarter).
QRect OpaqueBox(const QImage& picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 64)
                box |= QRect(x, y, 1, 1);
    return box;
}

// How far the opaque part of a rendered frame lies from a picture's opaque
// part scaled onto it: the mean difference of red, green and blue (0-255)
// over the pixels both cover; 255 when either is clear.
double Unlikeness(const QImage& frame, const QImage& picture)
{
    const QRect frameBox = OpaqueBox(frame), pictureBox = OpaqueBox(picture);
    if (frameBox.isEmpty() || pictureBox.isEmpty())
        return 255.0;
    const QImage a = frame.copy(frameBox).convertToFormat(QImage::Format_ARGB32);
    const QImage b = picture.copy(pictureBox)
                         .scaled(frameBox.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32);
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAlpha(p) < 224 || qAlpha(q) < 224)
                continue;
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            ++count;
        }
    return count ? sum / (3.0 * count) : 255.0;
}

// A sticker's own picture, decoded from the sticker pack.
QImage PackSticker(int index)
{
    std::unique_ptr<CQVERIFResUnitData> data(QVER_GetResData(EQV_RES_TYPE_STICKER, index));
    if (!data)
        return {};
    int length = 0;
    const char* bytes = data->GetData(length);
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes), length).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Every shipped sticker row makes a picture unit showing its picture of the
// sticker pack (the row's sub-type is its index there), and the sticker
// page's add mark sends such a unit to the timeline. Its first frame is the
// pack's picture, not another picture of the program's own.
TEST_F(ObjectPages, EveryShippedStickerMakesAUnitShowingItsPicture)
{
    ASSERT_EQ(QVER_Load(), 1);
    struct Unload {
        ~Unload() { QVER_UnLoad(); }
    } unload;
    CZEDB* database = s_assets->Set().m_presetPool[8];
    ASSERT_NE(database, nullptr);
    int stickers = 0;
    for (int t = 0; t < database->m_tables.GetCount(); ++t)
        for (int r = 0; r < database->m_tables[t]->m_rows.GetCount(); ++r, ++stickers) {
            auto* row = dynamic_cast<CZEDBTUnitData*>(database->m_tables[t]->m_rows[r]);
            ASSERT_NE(row, nullptr);
            SCOPED_TRACE(testing::Message() << "table " << t << ", sticker " << row->m_nSubType);
            const CZEObjectItemData item(13, t, row, true);
            CVXIFObject* producer = item.MakeProducer(s_plant);
            ASSERT_NE(producer, nullptr);
            {
                std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(Engine(), producer));
                auto* picture = dynamic_cast<CZEEIFGPClipUnit*>(unit.get());
                ASSERT_NE(picture, nullptr);
                std::unique_ptr<CZEGPObject> object(picture->CopyEngineObject());
                auto* image = dynamic_cast<CZEGPImg*>(object.get());
                ASSERT_NE(image, nullptr);
                const auto* source = dynamic_cast<const CZELogGCImg*>(image->GetImgAtt()->GetUnit(7));
                ASSERT_NE(source, nullptr);
                EXPECT_EQ(source->m_nFieldType, 1) << "a picture of the extra resources";
                EXPECT_EQ(source->m_nResType, EQV_RES_TYPE_STICKER);
                EXPECT_EQ(source->m_nIndex, row->m_nSubType);
            }
            // The engine draws it at its first frame: not one colour, and
            // the pack's own picture.
            SVX_IMGDATA frame;
            CVXIFObject* rendered = Engine()->RenderFrameImage(producer, 0, 2, &frame);
            ASSERT_NE(rendered, nullptr);
            const auto* pixels = reinterpret_cast<const uint32_t*>(frame.pixels);
            const size_t count = size_t(std::abs(frame.width)) * size_t(std::abs(frame.height));
            ASSERT_GT(count, 0u);
            EXPECT_TRUE(std::any_of(pixels, pixels + count, [&](uint32_t p) { return p != pixels[0]; }));
            const QImage drawn = QImage(frame.pixels, std::abs(frame.width), std::abs(frame.height),
                                        QImage::Format_RGBA8888)
                                     .convertToFormat(QImage::Format_ARGB32);
            const QImage own = PackSticker(row->m_nSubType);
            ASSERT_FALSE(own.isNull());
            EXPECT_LT(Unlikeness(drawn, own), 32.0);
            Engine()->ReleaseObject(&rendered);
            Engine()->ReleaseObject(&producer);
        }
    EXPECT_EQ(stickers, 45);

    MakePage(2);
    ShowCategory(4);
    ASSERT_GT(Grid()->GetItemCount(), 0);
    Press(0, ZE_OBJ_HIT_BADGE2);
    Mark(20);
    ASSERT_EQ(m_requests.size(), 1u);
    auto* media = static_cast<CZEMediaData*>(m_requests[0].media);
    EXPECT_EQ(media->GetKind(), 13);
    std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(Engine(), media->GetProducer(nullptr)));
    auto* picture = dynamic_cast<CZEEIFGPClipUnit*>(unit.get());
    ASSERT_NE(picture, nullptr);
    std::unique_ptr<CZEGPObject> object(picture->CopyEngineObject());
    EXPECT_NE(dynamic_cast<CZEGPImg*>(object.get()), nullptr) << "the added sticker shows a picture";
    unit.reset();
    media->ReleaseReferrer(this);
}

namespace {

// The middle frame of a producer (texts and shapes may still be coming in at
// the start): its pixels, empty when the engine renders nothing.
std::vector<uint32_t> MiddleFrame(CVXInterface* engine, CVXIFObject* producer, int* width = nullptr)
{
    SVX_IMGDATA frame;
    CVXIFObject* rendered = engine->RenderFrameImage(producer, std::max(0, engine->GetClipLength(producer) / 2), 2, &frame);
    std::vector<uint32_t> pixels;
    if (rendered && frame.pixels) {
        const auto* first = reinterpret_cast<const uint32_t*>(frame.pixels);
        pixels.assign(first, first + size_t(std::abs(frame.width)) * size_t(std::abs(frame.height)));
        if (width)
            *width = std::abs(frame.width);
    }
    if (rendered)
        engine->ReleaseObject(&rendered);
    return pixels;
}

// The mean of the red, green and blue values of pixels (0-255; the same in
// either channel order).
double Brightness(const std::vector<uint32_t>& pixels)
{
    double sum = 0.0;
    for (uint32_t p : pixels)
        sum += double(p & 0xFF) + double((p >> 8) & 0xFF) + double((p >> 16) & 0xFF);
    return pixels.empty() ? 0.0 : sum / (3.0 * double(pixels.size()));
}

double Brightness(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(image.pixel(x, y));
    return Brightness(pixels);
}

// How far a tile's brightness may lie from its unit's frame: the tile is a
// small frame drawn a moment into an animated background (4 at most seen).
constexpr double kBrightnessSpread = 12.0;

bool OneColour(const std::vector<uint32_t>& pixels)
{
    return std::all_of(pixels.begin(), pixels.end(), [&](uint32_t p) { return p == pixels.front(); });
}

} // namespace

// The cell of the three-by-three grid (1-9, rows from the top) that holds
// the middle of what differs from the first pixel of a picture of width;
// 0 when nothing differs. The height of that ink as a share of the picture's
// is in share.
int InkCell(const std::vector<uint32_t>& pixels, int width, double& share)
{
    const int height = width > 0 ? int(pixels.size()) / width : 0;
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[size_t(y) * width + x] != pixels.front()) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    share = right < 0 ? 0.0 : double(bottom - top + 1) / height;
    if (right < 0)
        return 0;
    const int column = std::min(2, (left + right + 1) * 3 / (2 * width));
    const int row = std::min(2, (top + bottom + 1) * 3 / (2 * height));
    return row * 3 + column + 1;
}

// Every shipped shape and text style row carries its stored form, makes its
// unit from it and the engine draws something (a frame not of one colour);
// a text style's unit shows the style's name.
TEST_F(ObjectPages, EveryShippedShapeAndTextStyleDrawsItsUnit)
{
    const struct {
        int database, kind, rows;
    } kinds[] = {{1, 9, 24}, {0, 12, 8}};
    for (const auto& k : kinds) {
        CZEDB* database = s_assets->Set().m_presetPool[k.database];
        ASSERT_NE(database, nullptr);
        int rows = 0;
        for (int t = 0; t < database->m_tables.GetCount(); ++t)
            for (int r = 0; r < database->m_tables[t]->m_rows.GetCount(); ++r, ++rows) {
                auto* row = dynamic_cast<CZEDBUnitData*>(database->m_tables[t]->m_rows[r]);
                ASSERT_NE(row, nullptr);
                SCOPED_TRACE(testing::Message() << "kind " << k.kind << ", table " << t << ", row " << r);
                const CZEObjectItemData item(k.kind, t, row, true);
                EXPECT_FALSE(item.ReadRawData().empty());
                // A text's stored form is XML, and its row says so.
                EXPECT_EQ(item.GetRecord()->IsOpt2(), k.kind == 12);
                CVXIFObject* producer = item.MakeProducer(s_plant);
                ASSERT_NE(producer, nullptr);
                if (k.kind == 12) {
                    std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(Engine(), producer));
                    auto* title = dynamic_cast<CZEEIFGPClipUnit*>(unit.get());
                    ASSERT_NE(title, nullptr);
                    std::unique_ptr<CZEGPObject> object(title->CopyEngineObject());
                    auto* text = dynamic_cast<CZEGPText*>(object.get());
                    ASSERT_NE(text, nullptr);
                    ASSERT_FALSE(text->GetLines().empty());
                    ASSERT_FALSE(text->GetLines()[0].empty());
                    EXPECT_EQ(QString::fromStdU16String(text->GetLines()[0][0]->m_strText.GetString()).toStdString(),
                              row->m_strTitle);
                    // The heavy titles are bold and upright, the quote
                    // italic: the style byte is the font's own bits.
                    const CZEGPString& run = *text->GetLines()[0][0];
                    const auto* font = dynamic_cast<const CZELogGCFont*>(
                        text->GetTextAtt()->GetPools()->GetPool(1)->GetAt(run.m_nFont));
                    ASSERT_NE(font, nullptr);
                    const std::map<std::string, uint8_t> styles = {
                        {"Title", EVX_FONT_BOLD},  {"Big Title", EVX_FONT_BOLD}, {"Lower Third", EVX_FONT_BOLD},
                        {"The End", EVX_FONT_BOLD}, {"Quote", EVX_FONT_ITALIC},  {"Subtitle", 0}};
                    if (styles.count(row->m_strTitle))
                        EXPECT_EQ(font->m_nStyle & (EVX_FONT_BOLD | EVX_FONT_ITALIC), styles.at(row->m_strTitle))
                            << row->m_strTitle;
                }
                const std::vector<uint32_t> pixels = MiddleFrame(Engine(), producer);
                ASSERT_FALSE(pixels.empty());
                EXPECT_FALSE(OneColour(pixels));
                if (k.kind == 12) {
                    // In the style's own colours: the gold and red titles
                    // redder than blue, the light blue lower third bluer.
                    const std::map<std::string, bool> redder = {{"Big Title", true}, {"The End", true},
                                                                {"Lower Third", false}};
                    if (redder.count(row->m_strTitle)) {
                        uint32_t ink = 0;
                        int alpha = 0;
                        for (uint32_t p : pixels)
                            if (int(p >> 24) > alpha)
                                alpha = int(p >> 24), ink = p; // R, G, B, A bytes
                        EXPECT_EQ(int(ink & 0xFF) > int((ink >> 16) & 0xFF), redder.at(row->m_strTitle))
                            << row->m_strTitle << std::hex << " " << ink;
                    }
                    // Its tile shows its words across the tile, not a speck.
                    CZEObjectItemData tiled(k.kind, t, row, true);
                    const QImage tile = ZE_BitmapPicture(tiled.GetThumbImage()).convertToFormat(QImage::Format_RGB32);
                    ASSERT_FALSE(tile.isNull()) << row->m_strTitle;
                    std::vector<uint32_t> lit;
                    for (int y = 0; y < tile.height(); ++y)
                        for (int x = 0; x < tile.width(); ++x)
                            lit.push_back(tile.pixel(x, y) & 0xFFFFFF);
                    double tall = 0.0;
                    EXPECT_EQ(InkCell(lit, tile.width(), tall), 5) << row->m_strTitle;
                    // (A fifth of the tile at least: the caption's and the
                    // lower third's words are four pixels high in this
                    // suite's 160 x 90 frame, and their cell at the frame's
                    // bottom puts them on a fraction of a pixel.)
                    EXPECT_GT(tall, 0.19) << row->m_strTitle;
                }
                Engine()->ReleaseObject(&producer);
            }
        EXPECT_EQ(rows, k.rows);
    }
}

namespace {

// The ink of a picture of width (what differs from its first pixel) as a
// box; empty when nothing differs.
QRect InkBox(const std::vector<uint32_t>& pixels, int width)
{
    const int height = width > 0 ? int(pixels.size()) / width : 0;
    QRect box;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[size_t(y) * width + x] != pixels.front())
                box |= QRect(x, y, 1, 1);
    return box;
}

float PlacementValue(CVXIFObjUnit* unit, int id)
{
    float value = -100.0f;
    unit->GetValue(id, &value, 0);
    return value;
}

} // namespace

// A shipped text style is laid in its cell of the frame (titles in the
// middle, subtitles and captions at the bottom, the lower third at the
// bottom left), large enough to read. The position is the unit's own from
// its making, before anything is drawn: drawing it changes nothing a save
// would write, and the unit is then placed freely, as a reopened project
// places it. A text typed twice as long keeps its anchor: a centred
// title stays about the middle, the lower third its left edge, and neither
// runs off the frame's left edge.
TEST_F(ObjectPages, EveryShippedTextStyleIsLaidInItsCell)
{
    const std::map<std::string, int> cells = {{"Title", 5},   {"Big Title", 5}, {"Subtitle", 8}, {"Lower Third", 7},
                                              {"Caption", 8}, {"Quote", 5},     {"Credits", 5},  {"The End", 5}};
    CZEDB* database = s_assets->Set().m_presetPool[0];
    ASSERT_NE(database, nullptr);
    int rows = 0;
    for (int t = 0; t < database->m_tables.GetCount(); ++t)
        for (int r = 0; r < database->m_tables[t]->m_rows.GetCount(); ++r, ++rows) {
            auto* row = dynamic_cast<CZEDBUnitData*>(database->m_tables[t]->m_rows[r]);
            ASSERT_NE(row, nullptr);
            SCOPED_TRACE(row->m_strTitle);
            ASSERT_EQ(cells.count(row->m_strTitle), 1u);
            const int cell = cells.at(row->m_strTitle);
            const CZEObjectItemData item(12, t, row, true);
            CVXIFObject* producer = item.MakeProducer(s_plant);
            ASSERT_NE(producer, nullptr);
            std::unique_ptr<CZEEIFClipUnit> wrapper(ZE_NewClipUnitOf(Engine(), producer));
            ASSERT_NE(wrapper, nullptr);
            CVXIFObjUnit* unit = wrapper->GetUnit();
            const float x = PlacementValue(unit, 600), y = PlacementValue(unit, 601);
            int32_t placement = -1;
            unit->GetValue(504, &placement, 0);
            EXPECT_EQ(placement, 0) << "placed freely";
            // The cell's column and row: away from the left and top edges
            // unless the cell is on them.
            EXPECT_EQ(x > 0.02f, (cell - 1) % 3 != 0) << x;
            EXPECT_EQ(y > 0.3f, cell > 3) << y;
            EXPECT_GE(x, 0.0f);
            EXPECT_GE(y, 0.0f);

            int width = 0;
            std::vector<uint32_t> pixels = MiddleFrame(Engine(), producer, &width);
            ASSERT_FALSE(pixels.empty());
            double share = 0.0;
            EXPECT_EQ(InkCell(pixels, width, share), cell);
            EXPECT_GT(share, 0.025);
            EXPECT_EQ(PlacementValue(unit, 600), x) << "drawing moved it";
            EXPECT_EQ(PlacementValue(unit, 601), y) << "drawing moved it";
            const QRect before = InkBox(pixels, width);

            auto* feature = dynamic_cast<CVXIFGPTextUnitFeature*>(unit->m_pFeature);
            ASSERT_NE(feature, nullptr);
            const std::u16string longer = QString::fromStdString(" " + row->m_strTitle).toStdU16String();
            feature->InputString(longer.c_str(), -1);
            unit->UpdateData();
            pixels = MiddleFrame(Engine(), producer, &width);
            const QRect after = InkBox(pixels, width);
            ASSERT_FALSE(after.isEmpty());
            EXPECT_GT(after.width(), before.width() * 3 / 2);
            EXPECT_GE(PlacementValue(unit, 600), 0.0f) << "off the left edge";
            EXPECT_GT(after.left(), 0) << "off the left edge";
            if ((cell - 1) % 3 == 0)
                EXPECT_LE(std::abs(after.left() - before.left()), 2) << "the left edge kept";
            else
                EXPECT_LE(std::abs(after.center().x() - before.center().x()), width / 50) << "the middle kept";
            wrapper.reset();
            Engine()->ReleaseObject(&producer);
        }
    EXPECT_EQ(rows, 8);
}

namespace {

// A pack entry's name as its title reads: "effect/optical_flares_01.mp3"
// -> "optical flares 01" (lower case).
std::string SpokenName(const std::string& entry)
{
    std::string name = entry.substr(entry.find('/') + 1);
    name = name.substr(0, name.rfind(".mp3"));
    for (char& c : name)
        c = c == '_' ? ' ' : char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The loudest level the engine reads from the first frames of a producer.
int LoudestLevel(CVXInterface* engine, CVXIFObject* producer, int frames)
{
    SVX_AUDIO_LEVEL_DATA record;
    CVXIFObject* levels = engine->CreateAudioLevel(producer, 0, &record, 0, frames - 1);
    int loudest = -1;
    if (levels && record.pLevels)
        for (int i = 0; i < record.nLevelCount; ++i)
            loudest = std::max(loudest, record.pLevels[i]);
    if (levels)
        engine->ReleaseObject(&levels);
    return loudest;
}

} // namespace

// Every sound of the sample pack is listed by the bin's samples page under
// the entry of the category row its pack folder belongs to (1 background
// music, 2 sound effects, 3 intros), titled by its entry's name, with the
// picture of its waveform; a click plays it: it comes out of the pack as a
// file the engine opens and hears.
TEST_F(ObjectPages, EveryShippedSampleExtracts)
{
    const struct {
        int key;
        const char* folder;
        int count;
        const char16_t* firstDuration; // the first sound's row caption
    } pages[] = {{1, "bg/", 16, u"04:35"}, {2, "effect/", 22, u"00:03"}, {3, "intro/", 18, u"00:07"}};
    CZEDB* samples = s_assets->Set().m_presetPool[7];
    ASSERT_NE(samples, nullptr);
    EXPECT_EQ(samples->m_tables.GetCount(), 3) << "the three entries of the category row";
    CZEMediaDlg bin(&m_parent);
    ASSERT_TRUE(bin.CreateBin(&m_parent));
    bin.SetClipMgr(m_mgr.get());
    CZEObjListCtrl* list = bin.GetSampleList();
    ASSERT_NE(list, nullptr);
    std::set<int> numbers;
    for (const auto& page : pages) {
        bin.ShowPage(3, page.key);
        ASSERT_EQ(list->GetItemCount(), page.count) << page.folder;
        for (int i = 0; i < page.count; ++i) {
            auto* entry = dynamic_cast<CZEExtraRegObjData*>(list->GetItem(i)->m_pData);
            ASSERT_NE(entry, nullptr);
            const char* path = ZE_GetSampleMusicPath(entry->GetSubType());
            ASSERT_NE(path, nullptr) << "sample " << entry->GetSubType();
            SCOPED_TRACE(testing::Message() << "sample " << entry->GetSubType() << " " << path);
            EXPECT_EQ(entry->GetKind(), 10);
            EXPECT_EQ(std::string(path).rfind(page.folder, 0), 0u) << "listed under the entry of its folder";
            EXPECT_TRUE(numbers.insert(entry->GetSubType()).second) << "listed once";
            ASSERT_NE(entry->GetName(), nullptr);
            EXPECT_EQ(Lower(ZE_ToUtf8(entry->GetName())), SpokenName(path));
            EXPECT_GT(entry->GetThumbID(), 0);
            EXPECT_NE(entry->GetThumbImage(), nullptr) << "the row view shows its waveform";
            // The row view's second line: the sound's duration.
            std::u16string duration, title;
            list->GetItem(i)->GetCaptionTexts(duration, title);
            EXPECT_EQ(duration.size(), 5u) << "mm:ss";
            if (i == 0)
                EXPECT_EQ(duration, page.firstDuration);

            // A click plays it in the preview, from the file the pack gave;
            // every sound effect and the first piece of each music entry
            // are heard.
            list->SelectItem(i, 0x22, false);
            bin.OnChildNotify(4, ui::LPARAM(list));
            CVXIFObject* producer = bin.GetPendingPreview();
            ASSERT_NE(producer, nullptr);
            EXPECT_EQ(s_plant->GetPreviewMode(), ZE_PREVIEW_PRODUCER);
            const int length = Engine()->GetClipLength(producer);
            EXPECT_GT(length, 0);
            if (page.key == 2 || i == 0)
                EXPECT_GT(LoudestLevel(Engine(), producer, std::min(length, 10)), 0) << "it is heard";
        }
    }
    EXPECT_EQ(numbers.size(), 56u) << "every sound of the pack";
}

// Every shipped background row makes its unit in the clip manager and the
// engine fills the frame with it (every pixel opaque); the bin's tile shows
// the row's picture, as bright as the unit's frame (a white tile of a black
// unit was drawn with other values than the unit's).
TEST_F(ObjectPages, EveryShippedBackgroundFillsTheFrame)
{
    CZEDB* backgrounds = s_assets->Set().m_presetPool[6];
    ASSERT_NE(backgrounds, nullptr);
    int count = 0;
    for (int t = 0; t < backgrounds->m_tables.GetCount(); ++t)
        for (int r = 0; r < backgrounds->m_tables[t]->m_rows.GetCount(); ++r, ++count) {
            auto* row = dynamic_cast<CZEDBTUnitData*>(backgrounds->m_tables[t]->m_rows[r]);
            ASSERT_NE(row, nullptr);
            SCOPED_TRACE(testing::Message() << "background table " << t << ", row " << r << ": " << row->m_nType << "/"
                                            << row->m_nSubType);
            EXPECT_FALSE(row->m_strTitle.empty());
            EXPECT_GT(row->m_nThumb, 0) << "its picture was drawn";
            CZEExtraRegObjData entry(8, t, row);
            EXPECT_NE(entry.GetThumbImage(), nullptr) << "the bin's tile shows the row's picture";
            int params[1] = {row->m_nSubType};
            CZEMediaData* unit = m_mgr->CreateNormalUnitData(8, row->m_nType, row->m_nSubType == -1 ? nullptr : params,
                                                             row->m_nThumb, u"row", 0, -1, -1);
            ASSERT_NE(unit, nullptr);
            CVXIFObject* producer = unit->GetProducer(this);
            ASSERT_NE(producer, nullptr);
            const std::vector<uint32_t> pixels = MiddleFrame(Engine(), producer);
            ASSERT_FALSE(pixels.empty());
            EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) == 0xFF; }));
            // The tile looks like what the unit gives: their brightness agrees.
            const QImage tile = ZE_BitmapPicture(entry.GetThumbImage());
            ASSERT_FALSE(tile.isNull());
            EXPECT_NEAR(Brightness(tile), Brightness(pixels), kBrightnessSpread);
            unit->ReleaseReferrer(this);
        }
    EXPECT_EQ(count, 32);
    EXPECT_EQ(backgrounds->m_tables.GetCount(), 5) << "the five tables of the bin's background row";
}

// The registration records: the kinds' classes; a text stored as a user
// item keeps its text and style with the stored-form bit in the file (a
// second set of databases over the same files reads it back); blanks around
// a title go and an empty one is refused; a rename reaches the file and a
// failed one keeps the title; a shape stored over another takes its sub-id;
// a deleted record's row leaves the table.
TEST_F(ObjectPages, RegistrationRecordsStoreRenameApplyAndDelete)
{
    CZEDB* texts = s_assets->Set().m_presetPool[0];
    CZEDB* shapes = s_assets->Set().m_presetPool[1];
    ASSERT_TRUE(texts && shapes && texts->m_tables.GetCount() > 0 && shapes->m_tables.GetCount() > 0);
    auto* textRow = dynamic_cast<CZEDBUnitData*>(texts->m_tables[0]->m_rows[1]); // "Big Title"
    ASSERT_NE(textRow, nullptr);
    for (const auto& [kind, made] : std::vector<std::pair<int, int>>{{9, 9}, {12, 12}, {13, 13}, {10, -1}, {1, -1}}) {
        std::unique_ptr<CZEClipUnitRegData> record(ZE_NewUnitRegData(kind, 3, textRow));
        EXPECT_EQ(record ? record->GetKind() : -1, made) << kind;
        if (record)
            EXPECT_EQ(record->GetValue(), 3);
    }
    EXPECT_EQ(ZE_NewUnitRegData(12, 0, nullptr), nullptr);

    const CZEObjectItemData preset(12, 1, textRow, true);
    CVXIFObject* producer = preset.MakeProducer(s_plant);
    ASSERT_NE(producer, nullptr);
    std::unique_ptr<CZEEIFClipUnit> wrapper(ZE_NewClipUnitOf(Engine(), producer));
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(ZE_RegisterUnitData(wrapper.get(), nullptr, "   "), nullptr);
    EXPECT_EQ(ZE_RegisterUnitData(nullptr, nullptr, "Mine"), nullptr);
    std::unique_ptr<CZEClipUnitRegData> mine(ZE_RegisterUnitData(wrapper.get(), nullptr, "  Mine \t"));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->GetKind(), 12);
    EXPECT_STREQ(mine->GetTitle(), "Mine");
    EXPECT_TRUE(mine->IsOpt2());
    EXPECT_FALSE(mine->IsPreset());
    EXPECT_TRUE(mine->Rename("Yours"));
    EXPECT_FALSE(mine->Rename(""));
    EXPECT_STREQ(mine->GetTitle(), "Yours");
    wrapper.reset();
    Engine()->ReleaseObject(&producer);

    // A rename whose statement fails (its table is not in the file) keeps
    // the title.
    {
        CZEDBUnitTable missing(mine->GetRow()->m_pTable->m_pDB, "NoSuchTable", 0, ZE_UNIT_TABLE_TEXT);
        CZEDBUnitData stray(&missing);
        stray.m_nRowId = 1;
        stray.m_strTitle = "Kept";
        CZETextUnitRegData record(0, &stray);
        EXPECT_FALSE(record.Rename("Lost"));
        EXPECT_STREQ(record.GetTitle(), "Kept");
        record.Forget();
        stray.m_pTable = nullptr;
    }

    // The next start: another set over the same files reads the item back,
    // bit, text and style.
    {
        CZEDBMgr again;
        again.m_strPresetFolder = s_assets->Set().m_strPresetFolder;
        again.m_strCommonFolder = s_assets->Set().m_strCommonFolder;
        ASSERT_TRUE(again.Start() && again.WaitLoaded(60000));
        CZEDBUnitData* found = nullptr;
        CZEDB* user = again.m_userPool[0];
        for (int r = 0; user && r < user->m_tables[0]->m_rows.GetCount(); ++r)
            if (auto* row = dynamic_cast<CZEDBUnitData*>(user->m_tables[0]->m_rows[r]); row && row->m_strTitle == "Yours")
                found = row;
        ASSERT_NE(found, nullptr);
        CZETextUnitRegData record(0, found);
        EXPECT_TRUE(record.IsOpt2());
        CVXIFObject* reopened = record.MakeProducer(s_plant);
        ASSERT_NE(reopened, nullptr);
        {
            std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(Engine(), reopened));
            auto* title = dynamic_cast<CZEEIFGPClipUnit*>(unit.get());
            ASSERT_NE(title, nullptr);
            std::unique_ptr<CZEGPObject> object(title->CopyEngineObject());
            auto* text = dynamic_cast<CZEGPText*>(object.get());
            ASSERT_TRUE(text && !text->GetLines().empty() && !text->GetLines()[0].empty());
            EXPECT_EQ(QString::fromStdU16String(text->GetLines()[0][0]->m_strText.GetString()), "Big Title");
            // The style came with it: the preset's gold fill (0xFFFFD24A as
            // ARGB), in the style records' order (red and blue exchanged).
            const CZELogGCUnit* brush = text->GetTextAtt()->GetPools()->GetPool(4)->GetCount() > 0
                                            ? text->GetTextAtt()->GetPools()->GetPool(4)->GetAt(0)
                                            : nullptr;
            ASSERT_NE(brush, nullptr);
            CZEGCBrushData fill;
            ASSERT_TRUE(brush->ExportTo(fill));
            EXPECT_EQ(fill.m_nSolidColor, 0xFF4AD2FFu);
        }
        Engine()->ReleaseObject(&reopened);
        record.Forget();
        again.CloseAll();
    }

    // A shape stored over another takes the new one's sub-id.
    auto* circleRow = dynamic_cast<CZEDBUnitData*>(shapes->m_tables[0]->m_rows[2]);
    auto* starRow = dynamic_cast<CZEDBUnitData*>(shapes->m_tables[0]->m_rows[21]);
    const CZEObjectItemData circle(9, 0, circleRow, true), star(9, 0, starRow, true);
    CVXIFObject* circleUnit = circle.MakeProducer(s_plant);
    CVXIFObject* starUnit = star.MakeProducer(s_plant);
    ASSERT_TRUE(circleUnit && starUnit);
    std::unique_ptr<CZEEIFClipUnit> circleWrapper(ZE_NewClipUnitOf(Engine(), circleUnit));
    std::unique_ptr<CZEEIFClipUnit> starWrapper(ZE_NewClipUnitOf(Engine(), starUnit));
    std::unique_ptr<CZEClipUnitRegData> shape(ZE_RegisterUnitData(circleWrapper.get(), nullptr, "Round"));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetKind(), 9);
    EXPECT_EQ(shape->GetSubId(), 2);
    EXPECT_TRUE(shape->Update(starWrapper.get(), nullptr));
    EXPECT_EQ(shape->GetSubId(), 21);
    CVXIFObject* stored = shape->MakeProducer(s_plant);
    ASSERT_NE(stored, nullptr);
    {
        std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(Engine(), stored));
        int sub = -1;
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->GetKind(&sub), 3);
        EXPECT_EQ(sub, 21);
    }
    Engine()->ReleaseObject(&stored);
    circleWrapper.reset();
    starWrapper.reset();
    Engine()->ReleaseObject(&circleUnit);
    Engine()->ReleaseObject(&starUnit);

    // Deleted: the rows leave their tables.
    CQFDBTable* textTable = mine->GetRow()->m_pTable;
    CQFDBTable* shapeTable = shape->GetRow()->m_pTable;
    const int textRows = textTable->m_rows.GetCount(), shapeRows = shapeTable->m_rows.GetCount();
    mine->Delete();
    shape->Delete();
    EXPECT_EQ(mine->GetRow(), nullptr);
    EXPECT_EQ(textTable->m_rows.GetCount(), textRows - 1);
    EXPECT_EQ(shapeTable->m_rows.GetCount(), shapeRows - 1);
}

// A text saved as a user item, new or over an existing one, tells the usage
// statistics its style once each time; a shape tells nothing.
TEST_F(ObjectPages, ASavedTextStyleIsReportedToTheUsageStatistics)
{
    UsageCallLog usage;
    MakePage(1);
    int index = -1;
    ASSERT_FALSE(Categories()->GetTableList(0).empty());
    CZEMediaData* text = Categories()->GetTableList(0)[0]->MakeUnit(m_mgr.get(), index);
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(Categories()->SaveUserItem(text, u"Mine", nullptr));
    testkit::DrainPosted();
    ASSERT_EQ(usage.log.size(), 1u);
    const std::string line = usage.log[0];
    EXPECT_EQ(line, "text style NanumGothic 100 10 0") << "the first preset: its face, size and outline";
    ASSERT_EQ(Categories()->GetUserItems().size(), 1u);
    ASSERT_TRUE(Categories()->SaveUserItem(text, u"Mine", Categories()->GetUserItems()[0].get()));
    EXPECT_EQ(usage.log, (std::vector<std::string> {line, line}));
    // The user databases outlive the test: its items go again.
    ASSERT_TRUE(Categories()->DeleteUserItem(Categories()->GetUserItems()[0].get()));

    MakePage(3);
    CZEMediaData* shape = Categories()->GetSingleList()[2]->MakeUnit(m_mgr.get(), index);
    ASSERT_NE(shape, nullptr);
    ASSERT_TRUE(Categories()->SaveUserItem(shape, u"Round", nullptr));
    testkit::DrainPosted();
    EXPECT_EQ(usage.log.size(), 2u);
    ASSERT_TRUE(Categories()->DeleteUserItem(Categories()->GetUserItems().back().get()));
}

// A unit of the timeline saved as a user item: a new row listed under my
// items (the page told), saved again over it (nothing appended, nothing
// told); deleting it takes it out of the favourites and the database; with
// two items selected delete does nothing.
TEST_F(ObjectPages, UserItemsAreSavedReplacedAndDeleted)
{
    MakePage(3);
    int index = -1;
    CZEMediaData* unit = Categories()->GetSingleList()[2]->MakeUnit(m_mgr.get(), index);
    ASSERT_NE(unit, nullptr);
    ShowCategory(3);
    CZEDB* userDB = s_assets->Set().m_userPool[1];
    const int rowsBefore = userDB->m_tables[0]->m_rows.GetCount();

    ASSERT_TRUE(Categories()->SaveUserItem(unit, u"  My circle  ", nullptr));
    testkit::DrainPosted();
    ASSERT_EQ(Categories()->GetUserItems().size(), 1u);
    CZEObjectItemData* mine = Categories()->GetUserItems()[0].get();
    EXPECT_EQ(std::u16string(mine->GetName()), u"My circle");
    EXPECT_EQ(mine->GetSubId(), 2);
    EXPECT_EQ(Shown(), std::vector<std::u16string>{u"My circle"}) << "the page refreshed its category";
    EXPECT_EQ(userDB->m_tables[0]->m_rows.GetCount(), rowsBefore + 1);
    EXPECT_NE(mine->ReadRawData().find("<QDCDBUnit>"), std::string::npos);
    // Its unit is made from the stored form.
    CVXIFObject* producer = mine->MakeProducer(s_plant);
    ASSERT_NE(producer, nullptr);
    Engine()->ReleaseObject(&producer);

    testkit::SpyParent* spy = s_main;
    (void)spy;
    const size_t shownBefore = Shown().size();
    ASSERT_TRUE(Categories()->SaveUserItem(unit, u"other", mine));
    EXPECT_EQ(Categories()->GetUserItems().size(), 1u);
    EXPECT_EQ(Shown().size(), shownBefore);
    EXPECT_EQ(userDB->m_tables[0]->m_rows.GetCount(), rowsBefore + 1);
    // Saved over by a shape of another sub-id: the row makes that shape.
    CZEMediaData* other = Categories()->GetSingleList()[5]->MakeUnit(m_mgr.get(), index);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(Categories()->SaveUserItem(other, u"other", mine));
    EXPECT_EQ(mine->GetSubId(), 5);
    EXPECT_EQ(static_cast<CZEDBTUnitData*>(mine->GetRow())->GetTypeNID(), 5);
    ASSERT_TRUE(Categories()->SaveUserItem(unit, u"other", mine));
    EXPECT_EQ(mine->GetSubId(), 2);

    // A second item, both selected: delete does nothing.
    ASSERT_TRUE(Categories()->SaveUserItem(unit, u"Second", nullptr));
    testkit::DrainPosted();
    ASSERT_EQ(Grid()->GetItemCount(), 2);
    Grid()->SelectItem(0, 0x22, false);
    Grid()->SelectItem(1, 0x84, false);
    std::vector<int> selected;
    ASSERT_EQ(Grid()->GetSelectedIndices(selected), 2);
    Mark(21);
    EXPECT_EQ(Categories()->GetUserItems().size(), 2u);

    // The favourite user item deleted leaves the favourites too.
    Categories()->ToggleFavourite(mine);
    Press(0, ZE_OBJ_HIT_BADGE3);
    EXPECT_EQ(Grid()->QueryObjectState(mine), 0) << "user items show the delete mark";
    Mark(21);
    EXPECT_EQ(Categories()->GetUserItems().size(), 1u);
    EXPECT_TRUE(Categories()->GetFavourites().empty());
    EXPECT_EQ(Shown(), std::vector<std::u16string>{u"Second"});
    EXPECT_EQ(userDB->m_tables[0]->m_rows.GetCount(), rowsBefore + 1);
    // Presets are never deleted.
    ShowCategory(4);
    Press(0, ZE_OBJ_HIT_BODY);
    EXPECT_EQ(Grid()->QueryObjectState(Grid()->GetItem(0)->m_pData), 1);
    EXPECT_FALSE(List()->DeleteSelectedUserItem());
    EXPECT_EQ(Categories()->GetSingleList().size(), 24u);
    // Clean up the user database for the other tests.
    CZEObjectItemData* second = Categories()->GetUserItems()[0].get();
    EXPECT_TRUE(Categories()->DeleteUserItem(second));
    EXPECT_EQ(userDB->m_tables[0]->m_rows.GetCount(), rowsBefore);
}

// User item names with quotes and in another script are stored and found
// as typed (case aside); a row whose stored unit cannot be read shows the
// empty picture, previews nothing and its add mark adds nothing.
TEST_F(ObjectPages, TypedNamesAndUnreadableRowsAreHandledAsTheyAre)
{
    MakePage(3);
    int index = -1;
    CZEMediaData* unit = Categories()->GetSingleList()[2]->MakeUnit(m_mgr.get(), index);
    ASSERT_NE(unit, nullptr);
    const std::u16string quoted = u"Say \"hi\" 'there'", korean = u"\uC6D0\uD615 \uD558\uB098";
    for (const std::u16string& name : {quoted, korean})
        ASSERT_TRUE(Categories()->SaveUserItem(unit, name, nullptr));
    testkit::DrainPosted();
    ASSERT_EQ(Categories()->GetUserItems().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        CZEObjectItemData* item = Categories()->GetUserItems()[i].get();
        const std::u16string name = i == 0 ? quoted : korean;
        EXPECT_EQ(std::u16string(item->GetName()), name);
        EXPECT_EQ(item->GetRow()->m_strTitle, QString::fromStdU16String(name).toStdString());
    }

    // Searched over all items as typed: quotes, the other script, any case.
    const auto search = [&](const std::u16string& text) {
        m_page->GetBar()->m_strSearchA = text;
        List()->Refresh(2, true);
        return Shown();
    };
    EXPECT_EQ(search(u"\"hi\""), std::vector<std::u16string>{quoted});
    EXPECT_EQ(search(u"'THERE'"), std::vector<std::u16string>{quoted});
    EXPECT_EQ(search(u"\uC6D0\uD615"), std::vector<std::u16string>{korean});
    EXPECT_TRUE(search(u"hi\"\"").empty());
    search(u"");

    // The quoted item's stored unit made unreadable, the page made again.
    CZEObjectItemData* quotedItem = Categories()->GetUserItems()[0].get();
    ASSERT_TRUE(quotedItem->GetRow()->UpdateRawData("<QDCDBUnit><CRUnit", nullptr));
    MakePage(3);
    ShowCategory(3);
    ASSERT_EQ(Shown(), (std::vector<std::u16string>{quoted, korean}));
    CZEObjectItemData* broken = static_cast<CZEObjectItemData*>(Grid()->GetItem(0)->m_pData);
    EXPECT_EQ(broken->MakeUnit(m_mgr.get(), index), nullptr);
    EXPECT_EQ(broken->GetThumbImage(), nullptr);
    const QImage grid = testkit::Render(Grid()->GetSafeHwnd());
    const ui::RECT tile = Grid()->GetItemRect(0), thumb = Grid()->m_rcThumb;
    EXPECT_EQ(grid.pixel(tile.left + (thumb.left + thumb.right) / 2, tile.top + (thumb.top + thumb.bottom) / 2) & 0xFFFFFF,
              0x1C1C1Cu)
        << "the empty picture";
    const int owned = m_mgr->GetOwnedPool()->GetCount();
    Press(0, ZE_OBJ_HIT_BODY);
    EXPECT_EQ(List()->GetPreviewUnit(), nullptr);
    Press(0, ZE_OBJ_HIT_BADGE2);
    Mark(20);
    EXPECT_TRUE(m_requests.empty()) << "no object clip asked for";
    EXPECT_EQ(m_mgr->GetOwnedPool()->GetCount(), owned);

    // Clean up the user database for the other tests.
    while (!Categories()->GetUserItems().empty())
        ASSERT_TRUE(Categories()->DeleteUserItem(Categories()->GetUserItems()[0].get()));
}

// A one-table text database keeps its presets in the single list, which
// category 4 does not show and the favourites search finds.
TEST(ObjectCategories, OneTableTextPresetsLiveInTheSingleList)
{
    EnsureProcessScale();
    testkit::EnsureApp();
    CZEUIResources resources;
    ASSERT_TRUE(resources.LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
    ZE_CreateUIFontCache();
    CZEDBMgr set;
    for (int i = 0; i < 9; ++i)
        set.m_presetPool.Add(set.m_presetPool.CreateDB(i));
    CZEDB* texts = set.m_presetPool[0];
    texts->AddTable("Basic");
    for (int i = 0; i < 3; ++i) {
        auto* row = new CZEDBUnitData(texts->m_tables[0]);
        row->m_strTitle = "Style " + std::to_string(i);
        row->m_nKindID = 1001 + i;
        texts->m_tables[0]->m_rows.Add(row);
    }
    set.LoadAll();
    g_pZEDBMgr = &set;
    {
        testkit::SpyParent parent({26}, 300, 300);
        CZETextCategoryDlg column(&parent);
        ASSERT_TRUE(column.Create(&parent));
        EXPECT_EQ(column.GetSingleList().size(), 3u);
        EXPECT_TRUE(column.GetTableList(0).empty());
        Favourites document("1, 0, 0, 5", "CRTextArr", {"<CRObject Type=\"-1\" Fixed=\"1\" KindID=\"1002\"/>"});
        column.LoadFavourites(document.element, "1, 0, 0, 5");
        ASSERT_EQ(column.GetFavourites().size(), 1u);
        EXPECT_EQ(std::u16string(column.GetFavourites()[0]->GetName()), u"Style 1");
        column.DestroyWindow();
    }
    g_pZEDBMgr = nullptr;
    ZE_ReleaseAssetDatabases(&set);
    ZE_ReleaseUIFontCache();
}

TEST(ObjectCategories, VersionsCompareByTheProgramsRule)
{
    const struct {
        const char* a;
        const char* b;
        bool before;
    } cases[] = {{"1, 0, 0, 4", "1, 0, 0, 5", true}, {"1, 0, 0, 5", "1, 0, 0, 5", false},
                 {"1, 0, 0, 6", "1, 0, 0, 5", false}, {"0, 9, 0, 3", "1, 0, 0, 5", false},
                 {"damaged", "1, 0, 0, 5", false},    {nullptr, "1, 0, 0, 5", false}};
    for (const auto& c : cases)
        EXPECT_EQ(ZE_IsVersionBefore(c.a, c.b), c.before) << (c.a ? c.a : "null");
}

} // namespace
