/*
 * Exercises the units behind text, picture and moving-picture clips, both on producers built
 * directly from a test profile and through the loaded engine. In the direct tests a producer is
 * made, the render factory builds its unit, and mostly an adapter is put around it. A test then
 * edits through the adapter's feature or through numbered values and reads the result back from
 * the unit, the producer's properties or the motion record. The host the units ask for preview
 * size and still length is a global pointer, so it must be published before a unit is made.
 * Producers have to outlive their units, which is why the fixture collects them.
 */
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "GPTestDoubles.h"
#include "GuiApp.h"
#include "TempDir.h"
#include "VXLogImg.h"
#include "InterfaceTestSupport.h"
#include "ModelTestSupport.h"
#include "VXGCUnitMgr.h"
#include "VXGPText.h"
#include "VXIEGPObjAtt.h"
#include "VXIEGPUnitFeature.h"
#include "VXIEGPUnitPicker.h"
#include "VXIEObjUnit.h"
#include "VXInterfaceHostFacts.h"
#include "VXLogBrush.h"
#include "VXMotionData.h"
#include "VXNullInterface.h"
#include "VXRGPImgUnit.h"
#include "VXRGPTextUnit.h"
#include "VXRMTImgUnit.h"
#include "VXRProducer.h"
#include "VXRTrackClip.h"
#include "VXRenderFactory.h"
#include "VXWString.h"

namespace {

// The raster module serves the producers of text and picture clips; the GL
// filters they attach arrive with the effects module, until then stand-ins.
void RegisterUnitServices()
{
    // The services are found by name when a producer or filter is created, so the four names have
    // to be registered before the first unit is built.
    vxtest::RegisterStandIn(vxtest::StandIn::SolidProducer, "VXDRENDER.GPTEXT");
    vxtest::RegisterStandIn(vxtest::StandIn::SolidProducer, "VXDRENDER.GPIMAGE");
    vxtest::RegisterStandIn(vxtest::StandIn::TextFilter, "VXGLVF.Text");
    vxtest::RegisterStandIn(vxtest::StandIn::PassFilter, "VXGLVF.Motion");
}

// For adapters the test made itself. Those handed out by GetClipObjUnit go back through
// ReleaseObjUnit instead.
struct ObjUnitRelease {
    void operator()(CVXIFObjUnit* unit) const { delete unit; }
};
using ObjUnitPtr = std::unique_ptr<CVXIFObjUnit, ObjUnitRelease>;

// The host as the units see it: a 1920x1080 preview and the value store's
// still-picture seconds (kind 4, key 17; -1: not set). Published while it lives.
class TestHost : public CVXNullInterface {
public:
    // Keeps the handler that was published before and takes its place. Hosts that overlap must
    // therefore go in the reverse order of their making, or an old pointer is put back.
    TestHost() : m_pSaved(g_pEngIFHandler), m_facts(this) { g_pEngIFHandler = this; }
    // A copy would write the saved handler back a second time when it is destroyed, so copying is
    // ruled out.
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;
    // The old handler is back before m_facts is destroyed, because members go after the destructor
    // body.
    ~TestHost() override { g_pEngIFHandler = m_pSaved; }

    // size points to two ints, width then height. The export flag is optional and reports 0, so
    // units are sized for a preview.
    void GetPreviewSize(int* size, int* isExport) override
    {
        size[0] = preview.width;
        size[1] = preview.height;
        if (isExport)
            *isExport = 0;
    }
    int GetExportValue(int kind, int key, void* out) override
    {
        // A stillSeconds of 0 is a real setting; only a negative one counts as not set. In that
        // case out stays untouched and the 0 returned leaves the unit to its own default.
        if (kind != 4 || key != 17 || !out || stillSeconds < 0)
            return 0;
        *static_cast<int*>(out) = stillSeconds;
        return 1;
    }

    // Tests change these two while the host is published. They are read on each query, so a new
    // value works from the next question on.
    int stillSeconds = -1;
    ST_SIZE preview{1920, 1080};

private:
    CVXInterface* m_pSaved;
    CVXScopedHostFacts m_facts;
};

// Text and picture units on generated producers of a 30 fps profile.
class ObjUnitTest : public vxtest::ModelTest {
protected:
    static void SetUpTestSuite()
    {
        // The Qt application comes first, then the unit manager, which the whole suite shares. It
        // is deleted only after the last test.
        vxtest::EnsureGuiApp();
        CVXGCUnitMgr::Create();
    }
    static void TearDownTestSuite() { CVXGCUnitMgr::Delete(); }

    void SetUp() override
    {
        ModelTest::SetUp();
        RegisterUnitServices();
        // Replaces the 25 fps of the base fixture before a producer is made, so the lengths below
        // count 30 frames to the second.
        m_profile->SetFPS(30.0);
        m_host = std::make_unique<TestHost>();
        QImage picture(4, 2, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        const std::string path = m_dir.File("still.png");
        // The picture must be on disk before m_pPicture is built from its path. A failed assertion
        // ends the setup here.
        ASSERT_TRUE(picture.save(QString::fromStdString(path)));
        m_pPicture = std::make_unique<CVXLogImg>(QString::fromStdString(path).toStdU16String().c_str(), 0);
    }
    void TearDown() override
    {
        // Puts the former host handler back before the base fixture is taken down.
        m_host.reset();
        ModelTest::TearDown();
    }
    // A picker holding the still picture.
    std::unique_ptr<gptest::FakeImgPicker> PicturePicker()
    {
        auto picker = std::make_unique<gptest::FakeImgPicker>();
        // The picker owns its image, so it gets a clone and the fixture's picture can serve
        // several pickers.
        picker->image.reset(m_pPicture->Clone());
        return picker;
    }

    // A fresh unit clip of type: its producer (length 0) and its adapter.
    ObjUnitPtr NewUnit(EVX_OBJ_TYPE type)
    {
        m_producers.push_back(std::make_unique<CVXMIProducer>());
        m_producer = m_producers.back().get();
        EXPECT_EQ(m_producer->New(m_profile.get(), type), 1);
        // A length of 0 marks the clip as fresh: loading a picture fills in the length only then.
        m_producer->Set("length", 0);
        m_producer->Set("out", 0);
        CVXRObjUnit* unit = VXRender_NewObjUnit(m_producer, type, 0, nullptr);
        EXPECT_NE(unit, nullptr);
        // The factory's reference belongs to this function. The adapter has to be created before
        // the release below, as the unit could otherwise go away.
        ObjUnitPtr adapter(CVXIEObjUnit::Create(unit));
        unit->Release(); // the adapter holds its own
        return adapter;
    }
    static CVXRGPObjUnit* RenderUnit(CVXIFObjUnit* adapter)
    {
        // The cast is unchecked and holds only for text and picture adapters, which are the kinds
        // NewUnit is asked for. The reference stays with the adapter.
        return static_cast<CVXRGPObjUnit*>(static_cast<CVXIEObjUnit*>(adapter)->GetRenderUnit());
    }
    static CVXIFGPObjUnitFeature* Feature(CVXIFObjUnit* adapter)
    {
        // Gives null when the unit has no feature or one of another kind.
        return dynamic_cast<CVXIFGPObjUnitFeature*>(adapter->m_pFeature);
    }
    static CVXIFGPTextUnitFeature* TextFeature(CVXIFObjUnit* adapter)
    {
        return dynamic_cast<CVXIFGPTextUnitFeature*>(adapter->m_pFeature);
    }
    static std::u16string StringOf(CVXIFGPTextUnitFeature* feature)
    {
        CVXWString text;
        feature->GetString(&text);
        // The string object may hold a null pointer, which is turned into an empty string before
        // it is compared.
        return text.GetString() ? std::u16string(text.GetString()) : u"";
    }

    TempDir m_dir;
    std::unique_ptr<TestHost> m_host;
    std::unique_ptr<CVXLogImg> m_pPicture;
    // Every producer lives until the test's units are gone.
    std::vector<std::unique_ptr<CVXMIProducer>> m_producers;
    // Borrowed from m_producers. It points to the producer of the latest NewUnit call, so making a
    // second unit moves it on.
    CVXMIProducer* m_producer = nullptr;
};

TEST_F(ObjUnitTest, PictureLengthRounding)
{
    struct Case {
        int64_t durationUs;
        int seconds;
        double fps;
        int frames;
    };
    // A positive duration decides, otherwise the seconds do. 4 s at 30000/1001 is 119.88, so 120;
    // 2,020,000 microseconds at 25 fps is 50.5, which goes to the even 50, and 2,060,000 is 51.5,
    // which goes to 52. 10,000 microseconds is a quarter of a frame and is raised to 1.
    const Case cases[] = {
        {-1, 4, 30.0, 120},         {0, 4, 30.0, 120},       {-1, 4, 30000.0 / 1001, 120},
        {-1, 1, 29.5, 30},          {-1, 1, 24.5, 25},       // halves away from zero
        {2020000, 4, 25.0, 50},     {2060000, 4, 25.0, 52},  // halves to even
        {1000000, 4, 25.0, 25},     {-1, 0, 30.0, 1},        {10000, 4, 25.0, 1}, // never 0 frames
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVXRGPImgUnit::PictureLength(c.durationUs, c.seconds, c.fps), c.frames)
            << c.durationUs << " " << c.seconds << " " << c.fps;
}

TEST_F(ObjUnitTest, StillPictureGivesAFreshClipItsLength)
{
    struct Case {
        int hostSeconds; // -1: the host set nothing
        int length;
    };
    // At 30 fps the default of 4 s gives 120 frames and 5 s give 150, while 0 s is raised to a
    // single frame.
    const Case cases[] = {{-1, 120}, {5, 150}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostSeconds);
        // Set ahead of the load, since that is when the length is worked out.
        m_host->stillSeconds = c.hostSeconds;
        ObjUnitPtr unit = NewUnit(EVX_OBJ_IMAGE);
        // The picker is a temporary that is gone after this statement, so the unit must have taken
        // over what it needs by then.
        Feature(unit.get())->Load(PicturePicker().get());
        ST_SIZE page = *RenderUnit(unit.get())->GetGPObject()->GetPageRes();
        EXPECT_EQ(page.width, 1920); // re-fitted into the preview
        EXPECT_EQ(page.height, 1080);
        EXPECT_EQ(m_producer->GetInt("length"), c.length);
        // "out" is inclusive, hence one less than the length.
        EXPECT_EQ(m_producer->GetInt("out"), c.length - 1);
    }
    // A clip that has a length keeps it.
    m_host->stillSeconds = -1;
    ObjUnitPtr unit = NewUnit(EVX_OBJ_IMAGE);
    // This has to follow NewUnit, which sets the length to 0.
    m_producer->Set("length", 50);
    auto picker = PicturePicker();
    Feature(unit.get())->Load(picker.get());
    EXPECT_EQ(m_producer->GetInt("length"), 50);
    // A unit that was placed already (it has an object size) only re-syncs.
    unit = NewUnit(EVX_OBJ_IMAGE);
    Feature(unit.get())->Load(picker.get());
    // The first load must have given the unit a size, otherwise the second would count as a first
    // placement and prove nothing.
    ASSERT_GT(RenderUnit(unit.get())->GetObjSize().width, 0);
    // The clip looks fresh again, yet the second load must not fill in the length, because the
    // unit has its place already.
    m_producer->Set("length", 0);
    Feature(unit.get())->Load(picker.get());
    EXPECT_EQ(m_producer->GetInt("length"), 0);
}

TEST_F(ObjUnitTest, AttributeObjectIsSharedUntilTheLastRelease)
{
    for (EVX_OBJ_TYPE type : {EVX_OBJ_TEXT, EVX_OBJ_IMAGE}) {
        SCOPED_TRACE(type);
        ObjUnitPtr unit = NewUnit(type);
        CVXRGPObjUnit* render = RenderUnit(unit.get());
        CVXIFGPObjUnitFeature* feature = Feature(unit.get());
        ASSERT_NE(feature, nullptr);
        // Taken before an attribute object exists, so the same number must return once the object
        // is gone.
        const int unitRefs = render->GetRef();

        CVXIFGPObjAtt* first = feature->GetAtt();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetRef(), 1);
        // The second request gives the same object with one more reference; each GetAtt needs its
        // own ReleaseAtt.
        EXPECT_EQ(feature->GetAtt(), first);
        EXPECT_EQ(first->GetRef(), 2);
        feature->ReleaseAtt();
        // PeekAtt looks at the object without taking a reference, so it does not disturb the
        // counts tested here.
        EXPECT_EQ(render->PeekAtt(), first);
        feature->ReleaseAtt();
        EXPECT_EQ(render->PeekAtt(), nullptr);
        EXPECT_EQ(render->GetRef(), unitRefs);
        feature->ReleaseAtt(); // nothing left to release

        CVXIFGPObjAtt* next = feature->GetAtt();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->GetRef(), 1);
        // Released through the object itself, the unit forgets it too.
        next->Release();
        // The unit must drop its pointer on this path too, or the next GetAtt would hand out a
        // deleted object.
        EXPECT_EQ(render->PeekAtt(), nullptr);
    }
}

TEST_F(ObjUnitTest, TextEditingUpdatesTheAttribute)
{
    ObjUnitPtr unit = NewUnit(EVX_OBJ_TEXT);
    CVXIFGPTextUnitFeature* feature = TextFeature(unit.get());
    ASSERT_NE(feature, nullptr);
    // -1 takes the string up to its terminator. The line break is stored as two characters, so the
    // five typed become a, b, CR, LF, c, d: six.
    EXPECT_EQ(feature->InputString(u"ab\ncd", -1), 6);
    EXPECT_EQ(feature->InputChar(u'e'), 1);
    EXPECT_EQ(StringOf(feature), u"ab\r\ncde");
    EXPECT_EQ(feature->GetString(nullptr), 0);

    // This reference is held through the edits below, so each change has to reach the same object.
    // ReleaseAtt at the end gives it back.
    auto* att = static_cast<CVXIEGPTextAtt*>(feature->GetAtt());
    ASSERT_NE(att->GetStrAtt(), nullptr);
    const int hash = att->GetHashCode();
    EXPECT_NE(hash, 0);
    ASSERT_NE(att->GetCUnitObject(EVX_GPOBJ_CUNIT_FONT), nullptr);

    // A key the text does not handle leaves the attribute as it was.
    CVXRGPStrAtt* before = att->GetStrAtt();
    EXPECT_EQ(feature->InputKey(65), 0);
    EXPECT_EQ(att->GetStrAtt(), before);
    // 8 is the backspace character. It takes away the 'e' typed last and leaves six characters.
    EXPECT_EQ(feature->InputKey(8), 1);
    EXPECT_EQ(StringOf(feature), u"ab\r\ncd");

    // A fill on the selection changes the run's style, which the attribute
    // object reports at once.
    const CVXIdxRange all{0, 6};
    feature->SetCurSel(&all);
    CVXLogSolidBrush red(0xFFFF0000);
    EXPECT_EQ(feature->SetCurCUnitObject(EVX_GPOBJ_CUNIT_BRUSH, &red), 0);
    // The hash follows the style as well as the text, so a caller can tell from it that the look
    // has changed.
    EXPECT_NE(att->GetHashCode(), hash);
    const CVXLogObject* fill = att->GetCUnitObject(EVX_GPOBJ_CUNIT_BRUSH);
    ASSERT_NE(fill, nullptr);
    // Compared by value, since the attribute need not hold the test's own brush object.
    EXPECT_EQ(fill->IsEqual(red), 1);

    feature->SetHorTextAlign(EVX_HOR_ALIGN_RIGHT);
    EXPECT_EQ(feature->GetHorTextAlign(), EVX_HOR_ALIGN_RIGHT);
    feature->ReleaseAtt();
}

TEST_F(ObjUnitTest, PickersCarryTextAndPictureAcross)
{
    ObjUnitPtr source = NewUnit(EVX_OBJ_TEXT);
    CVXIFGPTextUnitFeature* from = TextFeature(source.get());
    from->InputString(u"one\ntwo\nthree", -1);

    CVXIFGPObjUnitPicker* picker = from->CreatePicker();
    ASSERT_NE(picker, nullptr);
    // The picker comes from a text unit, which makes the downcast valid.
    auto* walk = static_cast<CVXIFGPTextUnitPicker*>(picker);
    EXPECT_EQ(walk->GetGPLineCount(), 3);

    ObjUnitPtr target = NewUnit(EVX_OBJ_TEXT);
    CVXIFGPTextUnitFeature* to = TextFeature(target.get());
    // Loading walks the picker line by line and run by run to its end, and the text arrives with
    // CR LF between the lines.
    to->Load(picker);
    EXPECT_EQ(StringOf(to), u"one\r\ntwo\r\nthree");
    // A finished walk has reset itself.
    EXPECT_EQ(walk->m_nLine, -1);
    EXPECT_EQ(walk->m_nRun, -1);
    EXPECT_EQ(walk->m_pText, nullptr);
    // Goes back through the feature that created it, and the pointer is set to null. A null
    // address is accepted as well.
    from->ReleasePicker(&picker);
    EXPECT_EQ(picker, nullptr);
    from->ReleasePicker(nullptr);

    // An empty text gives no first line.
    CVXGPText empty(nullptr);
    // The walk borrows the text, which is declared first and so outlives it.
    CVXIEGPTextUnitPicker emptyWalk(nullptr, &empty);
    EXPECT_EQ(emptyWalk.FirstGPLine(), 0);
    EXPECT_EQ(emptyWalk.m_nLine, -1);
    EXPECT_EQ(emptyWalk.NextGPString(), 0);

    // A picture picker reads the picture's placement.
    ObjUnitPtr picture = NewUnit(EVX_OBJ_IMAGE);
    CVXIFGPObjUnitFeature* feature = Feature(picture.get());
    auto in = PicturePicker();
    // Values other than the defaults, so that the picker read below can only have them from the
    // load.
    in->offset = {0.25f, 0.5f};
    in->scale = {0.75f, 0.75f};
    in->fixedRatio = 0;
    feature->Load(in.get());
    CVXIFGPObjUnitPicker* out = feature->CreatePicker();
    ASSERT_NE(out, nullptr);
    // Both start at zero, which none of the loaded numbers is, so a getter that writes nothing is
    // noticed.
    ST_FPOINT offset{};
    ST_FSIZE scale{};
    out->GetOffset(offset);
    out->GetScale(scale);
    EXPECT_FLOAT_EQ(offset.x, 0.25f);
    EXPECT_FLOAT_EQ(offset.y, 0.5f);
    EXPECT_FLOAT_EQ(scale.width, 0.75f);
    EXPECT_EQ(static_cast<CVXIFGPImgUnitPicker*>(out)->IsFixedRatio(), 0);
    EXPECT_EQ(feature->SetCurCUnitObjectValue(EVX_GPOBJ_CUNIT_IMAGE, nullptr), 2);
    feature->ReleasePicker(&out);
}

// GetClipObjUnit and ReleaseObjUnit through the loaded engine.
class ObjUnitInterfaceTest : public vxtest::EngineInterfaceTest {
protected:
    static void SetUpTestSuite()
    {
        // The order matters: MLT has to be started before the names can be registered, and the
        // names have to be there before the base class loads the engine.
        vxtest::EnsureGuiApp();
        vxtest::MltEnvironment::Start();
        RegisterUnitServices();
        EngineInterfaceTest::SetUpTestSuite();
    }
};

TEST_F(ObjUnitInterfaceTest, FeatureFollowsTheUnitKind)
{
    // A media clip's unit belongs to its cut on a track (a kind-5 handle).
    vxtest::Handle track = VideoTrack();
    vxtest::Handle media = Clip();
    ASSERT_EQ(m_if->InsertClip(track.get(), media.get(), 0, 24, 0), 0);
    // The text and picture features hold a reference on the unit in addition to the adapter's, so
    // a new adapter adds two there and one for a media cut without a feature.
    struct Case {
        const char* name;
        vxtest::Handle clip;
        int kind;
        bool text;
        bool picture;
        int addedRefs; // the adapter's, and the feature's
    };
    Case cases[] = {
        {"track clip", vxtest::Handle(m_if->GetTrackClip(track.get(), 0)), 5, false, false, 1},
        {"text", vxtest::Handle(m_if->CreateUnitClip(EVX_OBJ_TEXT, 0, nullptr, 0, -1)), 7, true, false, 2},
        {"picture", vxtest::Handle(m_if->CreateUnitClip(EVX_OBJ_IMAGE, 0, nullptr, 0, -1)), 8, false, true, 2},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.clip);
        CVXRObjUnit* render = nullptr;
        // GetObject gives null when the handle is not of the kind asked for, so the handle is
        // tried as a clip first and then as a cut on a track.
        if (auto* producer = static_cast<CVXRProducer*>(c.clip.get()->GetObject(EVX_IFOBJ_CLIP)))
            render = producer->GetObjUnit();
        else if (auto* cut = static_cast<CVXRTrackClip*>(c.clip.get()->GetObject(EVX_IFOBJ_TRACK_CLIP)))
            render = cut->GetObjUnit();
        ASSERT_NE(render, nullptr);
        // The count before the adapter exists; after ReleaseObjUnit it must be back at this
        // number, the feature's reference included.
        const int refs = render->GetRef();

        CVXIFObjUnit* unit = m_if->GetClipObjUnit(c.clip.get(), 0, 0);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(render->GetRef(), refs + c.addedRefs);
        // Starts at 0 so that the -1 must have been written by the call.
        int subKind = 0;
        EXPECT_EQ(unit->GetUnitKind(&subKind), c.kind);
        EXPECT_EQ(subKind, -1);
        EXPECT_EQ(dynamic_cast<CVXIFGPTextUnitFeature*>(unit->m_pFeature) != nullptr, c.text);
        EXPECT_EQ(dynamic_cast<CVXIFGPImgUnitFeature*>(unit->m_pFeature) != nullptr, c.picture);
        EXPECT_EQ(unit->m_pFeature == nullptr, !c.text && !c.picture);
        // A text pages itself (0); a picture's page has not changed since it
        // was made (0); other units have nothing to refit.
        EXPECT_EQ(unit->UpdateUnitSize(), 0);
        EXPECT_EQ(unit->Reserved(), 0);
        EXPECT_EQ(unit->SendMessage(1, nullptr, nullptr), 0);

        // 1 is no end of the range and not 0, so three outcomes can be told apart: a real range of
        // -96 to 12, zeros from a media cut without volume, and no write at all.
        int minimum = 1;
        int maximum = 1;
        const int hasVolume = unit->GetVolumeRange(&minimum, &maximum);
        EXPECT_EQ(hasVolume, unit->HasVolume());
        // Text and picture units write no range.
        const int untouched = c.text || c.picture ? 1 : 0;
        EXPECT_EQ(minimum, hasVolume ? -96 : untouched);
        EXPECT_EQ(maximum, hasVolume ? 12 : untouched);
        EXPECT_EQ(unit->GetWarpSpeed(), -1);

        m_if->ReleaseObjUnit(&unit);
        EXPECT_EQ(unit, nullptr);
        EXPECT_EQ(render->GetRef(), refs);
    }
}

TEST_F(ObjUnitInterfaceTest, BadHandlesGiveNoUnit)
{
    // Null, the timeline and a track are not clips, and each gives null. The release in turn
    // accepts a null address and the address of a null pointer.
    EXPECT_EQ(m_if->GetClipObjUnit(nullptr, 0, 0), nullptr);
    EXPECT_EQ(m_if->GetClipObjUnit(m_timeline.get(), 0, 0), nullptr);
    vxtest::Handle track = VideoTrack();
    EXPECT_EQ(m_if->GetClipObjUnit(track.get(), 0, 0), nullptr);
    m_if->ReleaseObjUnit(nullptr);
    CVXIFObjUnit* none = nullptr;
    m_if->ReleaseObjUnit(&none);
}

// Placement of a picture in the page: alignment, scale about the centre or
// the corner, and the page resolution of portrait previews.
TEST_F(ObjUnitTest, PicturePlacementFollowsAlignmentScaleAndPage)
{
    // A 16:9 picture fits the 1920 x 1080 page whole.
    QImage wide(32, 18, QImage::Format_ARGB32);
    wide.fill(Qt::green);
    const std::string path = m_dir.File("wide.png");
    ASSERT_TRUE(wide.save(QString::fromStdString(path)));
    auto picker = std::make_unique<gptest::FakeImgPicker>();
    picker->image = std::make_unique<CVXLogImg>(QString::fromStdString(path).toStdU16String().c_str(), 0);

    ObjUnitPtr adapter = NewUnit(EVX_OBJ_IMAGE);
    CVXRGPObjUnit* unit = RenderUnit(adapter.get());
    Feature(adapter.get())->Load(picker.get());
    EXPECT_EQ(unit->GetObjSize().width, 1920);
    EXPECT_EQ(m_producer->GetInt("width"), 32) << "the natural size";
    // Loaded whole-page; at half scale it covers 960 x 540.
    const int cornerAnchor = 0;
    ASSERT_EQ(unit->SetValue(1, &cornerAnchor, 0), 1);
    const float half[2] = {0.5f, 0.5f};
    ASSERT_EQ(unit->SetValue(501, half, 0), 1);

    // At half scale the free room is 0.5 of the page. Type 5 centres with 0.5 / 2 = 0.25, type 9
    // goes to the far corner at 0.5 and type 1 to the origin. Type 0 leaves the offset alone, so
    // it shows the 0.5 of the row before. The last row centres again for the checks that follow.
    const struct {
        int type;
        float x, y;
    } aligned[] = {{5, 0.25f, 0.25f}, {9, 0.5f, 0.5f}, {0, 0.5f, 0.5f}, {1, 0.0f, 0.0f}, {5, 0.25f, 0.25f}};
    for (const auto& a : aligned) {
        ASSERT_EQ(unit->SetValue(504, &a.type, 0), 1);
        float offset[2] = {};
        ASSERT_EQ(unit->GetValue(500, offset, 0), 1);
        EXPECT_FLOAT_EQ(offset[0], a.x) << a.type;
        EXPECT_FLOAT_EQ(offset[1], a.y) << a.type;
    }
    // The offset is 0.25 x 1920 = 480 and half of the 960 wide picture is 480 more; vertically it
    // is 270 + 270.
    EXPECT_EQ(unit->GetCenter().x, 960);
    EXPECT_EQ(unit->GetCenter().y, 540);

    // Anchor 1 keeps the centre; anchor 0 keeps the corner.
    const int one = 1, zero = 0;
    ASSERT_EQ(unit->SetValue(1, &one, 0), 1);
    const float quarter[2] = {0.25f, 0.25f};
    ASSERT_EQ(unit->SetValue(501, quarter, 0), 1);
    float offset[2] = {};
    unit->GetValue(500, offset, 0);
    // The centre stays at 0.5 while the half width is now 0.125, so the corner moves to 0.5 -
    // 0.125 = 0.375.
    EXPECT_FLOAT_EQ(offset[0], 0.375f);
    EXPECT_FLOAT_EQ(offset[1], 0.375f);
    EXPECT_EQ(unit->GetCenter().x, 960);
    ASSERT_EQ(unit->SetValue(1, &zero, 0), 1);
    const float whole[2] = {1.0f, 1.0f};
    ASSERT_EQ(unit->SetValue(501, whole, 0), 1);
    unit->GetValue(500, offset, 0);
    EXPECT_FLOAT_EQ(offset[0], 0.375f);
    // The corner is at 0.375 x 1920 = 720 and half of the full width is 960. The picture now
    // reaches past the page, which is allowed; the offset is not clamped.
    EXPECT_EQ(unit->GetCenter().x, 720 + 960);
    EXPECT_EQ(unit->GetCenter().y, 405 + 540);
    // The motion record must have followed the scale and the offset, where the producer has one.
    if (CVXMotionData* motion = unit->GetMotion()) {
        EXPECT_FLOAT_EQ(motion->GetScale()->width, 1.0f);
        EXPECT_FLOAT_EQ(motion->GetPositionX(), 0.375f);
    }

    // A clone carries the placement and the length.
    m_producers.push_back(std::make_unique<CVXMIProducer>());
    ASSERT_EQ(m_producers.back()->New(m_profile.get(), EVX_OBJ_IMAGE), 1);
    CVXRObjUnit* clone = unit->Clone(m_producers.back().get());
    ASSERT_NE(clone, nullptr);
    float cloned[2] = {};
    ASSERT_EQ(clone->GetValue(500, cloned, 0), 1);
    EXPECT_FLOAT_EQ(cloned[0], 0.375f);
    EXPECT_EQ(static_cast<CVXRGPObjUnit*>(clone)->GetCenter().x, 1680);
    EXPECT_EQ(m_producers.back()->GetInt("length"), m_producer->GetInt("length"));
    // Clone hands its reference to the caller.
    clone->Release();

    // A portrait preview pages the picture at 1080 x 608.
    m_host->preview = {1080, 1920};
    ObjUnitPtr portrait = NewUnit(EVX_OBJ_IMAGE);
    const CVXSize* page = RenderUnit(portrait.get())->GetGPObject()->GetPageRes();
    EXPECT_EQ(page->width, 1080);
    EXPECT_EQ(page->height, 608);
}

// The motion record the producer publishes is reset when the unit binds it
// and edited through ids 502-512; the text unit maps 600-603 onto its
// producer; the picture unit 600-601 onto repeat and fixed ratio.
TEST_F(ObjUnitTest, MotionAndFamilyValuesReachTheirRecords)
{
    for (EVX_OBJ_TYPE type : {EVX_OBJ_TEXT, EVX_OBJ_IMAGE}) {
        SCOPED_TRACE(type);
        ObjUnitPtr adapter = NewUnit(type);
        CVXRGPObjUnit* unit = RenderUnit(adapter.get());
        int kind = 0;
        EXPECT_EQ(unit->GetUnitKind(&kind), type == EVX_OBJ_TEXT ? 7 : 8);
        // Starts at -1 so that the 0 must come from the unit.
        int editMode = -1;
        ASSERT_EQ(unit->GetValue(513, &editMode, 0), 1);
        EXPECT_EQ(editMode, 0);
        ASSERT_NE(unit->GetMotion(), nullptr) << "the raster producer publishes \"motion.data\"";
        // fresh is the value expected right after binding. written differs from it in each row, so
        // a write without effect is caught. 504, the alignment, is left to the placement test.
        const struct {
            int id;
            float fresh;
            float written;
        } motion[] = {{502, 0, 45}, {503, 100, 60}, {505, 0, 3}, {506, 1, 4}, {507, 1.0f, 2.5f}, {508, 1, 0},
                      {509, 0, 7}, {510, 1, 2}, {511, 1.0f, 0.5f}, {512, 1, 0}};
        for (const auto& m : motion) {
            // The values travel as void pointers, so the test must pick the right type itself: 507
            // and 511 are floats, the others in the table are ints.
            const bool isFloat = m.id == 507 || m.id == 511;
            float f = -1.0f;
            int i = -1;
            ASSERT_EQ(unit->GetValue(m.id, isFloat ? static_cast<void*>(&f) : &i, 0), 1) << m.id;
            EXPECT_FLOAT_EQ(isFloat ? f : float(i), m.fresh) << m.id;
            const int wi = int(m.written);
            ASSERT_EQ(unit->SetValue(m.id, isFloat ? static_cast<const void*>(&m.written) : &wi, 0), 1) << m.id;
            unit->GetValue(m.id, isFloat ? static_cast<void*>(&f) : &i, 0);
            EXPECT_FLOAT_EQ(isFloat ? f : float(i), m.written) << m.id;
        }
        // Reads two of the written values from the record itself: 3 came in through id 505 and 2
        // through id 510. This shows that the unit does not merely keep them for itself.
        EXPECT_EQ(unit->GetMotion()->GetEnterEffectType(), 3);
        EXPECT_EQ(unit->GetMotion()->GetOutEaseFuncType(), 2);

        if (type == EVX_OBJ_TEXT) {
            const float x = 0.75f;
            // A written position also raises "pos_changed" on the producer.
            ASSERT_EQ(unit->SetValue(600, &x, 0), 1);
            EXPECT_DOUBLE_EQ(m_producer->GetDouble("pos_x"), 0.75);
            EXPECT_EQ(m_producer->GetInt("pos_changed"), 1);
            m_producer->Set("FBoxCX", 0.25);
            float box = 0.0f;
            ASSERT_EQ(unit->GetValue(602, &box, 0), 1);
            EXPECT_FLOAT_EQ(box, 0.25f);
            // 602 can be read but not written, and the refusal is a 0.
            EXPECT_EQ(unit->SetValue(602, &x, 0), 0) << "the producer's to write";
        } else {
            int repeat = -1, fixed = -1;
            ASSERT_EQ(unit->GetValue(601, &fixed, 0), 1);
            EXPECT_EQ(fixed, 1);
            const int off = 0, on = 1;
            ASSERT_EQ(unit->SetValue(601, &off, 0), 1);
            unit->GetValue(601, &fixed, 0);
            EXPECT_EQ(fixed, 0);
            ASSERT_EQ(unit->SetValue(600, &on, 0), 1);
            unit->GetValue(600, &repeat, 0);
            EXPECT_EQ(repeat, 1);
            // The repeat setting is passed on to the motion record, not just remembered by the
            // unit.
            EXPECT_EQ(unit->GetMotion()->GetRepeat(), 1);
        }
        // An id that neither family knows gives 0 and leaves the output as it was.
        int unknown = 5;
        EXPECT_EQ(unit->GetValue(604, &unknown, 0), 0);
        EXPECT_EQ(unknown, 5);
    }
}

// A moving picture object: its unit fits the picture into the page at half
// size, centred, writes that placement into the producer's motion record and
// keeps it through refits, alignment, scale and clones.
TEST_F(ObjUnitTest, MovingPictureUnitPlacesItsPicture)
{
    QImage wide(192, 108, QImage::Format_ARGB32);
    wide.fill(Qt::blue);
    const std::string path = m_dir.File("moving.png");
    ASSERT_TRUE(wide.save(QString::fromStdString(path)));
    // Makes a producer for the same file each time and keeps it in the list, so the unit and its
    // later clone each have one that outlives them.
    auto newProducer = [&] {
        m_producers.push_back(std::make_unique<CVXMIProducer>(m_profile.get(), "VXDRENDER.MTImg",
                                                              ("0:" + path).c_str()));
        return m_producers.back().get();
    };
    CVXMIProducer* producer = newProducer();
    ASSERT_EQ(producer->GetInt("width"), 192);
    // The factory's reference is held here and released at the end of the test, before the fixture
    // lets go of the producers.
    vxtest::RefPtr<CVXRObjUnit> unit(VXRender_NewObjUnit(producer, EVX_OBJ_MULTI_IMAGE, 0, nullptr));
    ASSERT_NE(unit, nullptr);
    auto* moving = static_cast<CVXRMTImgUnit*>(unit.get());
    int sub = 0;
    EXPECT_EQ(unit->GetUnitKind(&sub), 6);
    EXPECT_EQ(sub, -1);
    // -99 is not among the expected values, so it gives away a GetValue that succeeds without
    // writing.
    const auto intOf = [&](int id) {
        int value = -99;
        EXPECT_EQ(unit->GetValue(id, &value, 0), 1) << id;
        return value;
    };
    // Takes the unit as a parameter so that it can read the clone too. A scale is also read as a
    // point, with the width in x.
    const auto pairOf = [&](CVXRObjUnit& u, int id) {
        ST_FPOINT pair{-1.0f, -1.0f};
        EXPECT_EQ(u.GetValue(id, &pair, 0), 1) << id;
        return pair;
    };
    EXPECT_EQ(intOf(1), 0);
    EXPECT_EQ(intOf(114), 5);
    EXPECT_EQ(intOf(113), 1);
    EXPECT_EQ(intOf(115), 1);
    EXPECT_FLOAT_EQ(pairOf(*unit, 101).x, 0.5f);
    // At half scale half of the page is free, which puts the centred corner at (1 - 0.5) / 2 =
    // 0.25.
    EXPECT_FLOAT_EQ(pairOf(*unit, 100).x, 0.25f);
    EXPECT_FLOAT_EQ(pairOf(*unit, 100).y, 0.25f);
    EXPECT_EQ(moving->GetCenter().x, 960);
    EXPECT_EQ(moving->GetCenter().y, 540);
    ASSERT_NE(moving->GetMotion(), nullptr);
    EXPECT_FLOAT_EQ(moving->GetMotion()->GetPositionX(), 0.25f);
    EXPECT_FLOAT_EQ(moving->GetMotion()->GetEnterEffectDuration(), 1.0f);

    // Alignment 0 only repeats the offset to the motion record.
    const ST_FPOINT moved{0.1f, 0.2f};
    ASSERT_EQ(unit->SetValue(100, &moved, 0), 1);
    // Puts the motion record out of step on purpose. Only then does it show that alignment 0
    // writes the unit's own offset of 0.1 back into it.
    moving->GetMotion()->SetPosition({0.9f, 0.9f});
    const int free = 0;
    ASSERT_EQ(unit->SetValue(114, &free, 0), 1);
    EXPECT_FLOAT_EQ(pairOf(*unit, 100).x, 0.1f);
    EXPECT_FLOAT_EQ(moving->GetMotion()->GetPositionX(), 0.1f);
    const int centred = 5;
    // Centres again, as the anchor checks below start from the middle of the page.
    ASSERT_EQ(unit->SetValue(114, &centred, 0), 1);

    // Anchor 1 keeps the centre, anchor 0 the corner.
    const int one = 1;
    ASSERT_EQ(unit->SetValue(1, &one, 0), 1);
    const ST_FSIZE quarter{0.25f, 0.25f};
    ASSERT_EQ(unit->SetValue(101, &quarter, 0), 1);
    EXPECT_EQ(moving->GetCenter().x, 960);
    // The centre at 0.5 less half the new width of 0.25 gives 0.375.
    EXPECT_FLOAT_EQ(pairOf(*unit, 100).x, 0.375f);
    ASSERT_EQ(unit->SetValue(1, &free, 0), 1);
    const ST_FSIZE whole{1.0f, 1.0f};
    ASSERT_EQ(unit->SetValue(101, &whole, 0), 1);
    EXPECT_FLOAT_EQ(pairOf(*unit, 100).x, 0.375f);
    // The corner at 0.375 x 1920 = 720 stays, and half of the full page width is added.
    EXPECT_EQ(moving->GetCenter().x, 960 + 720);
    EXPECT_FLOAT_EQ(moving->GetMotion()->GetScale()->width, 1.0f);

    // A clone takes the placement, values and motion of its source.
    const int kept = 7;
    // 7 differs from the 1 a new unit starts with, so the clone can only have it from its source.
    ASSERT_EQ(unit->SetValue(113, &kept, 0), 1);
    CVXRObjUnit* clone = unit->Clone(newProducer());
    ASSERT_NE(clone, nullptr);
    EXPECT_FLOAT_EQ(pairOf(*clone, 100).x, 0.375f);
    int value = 0;
    clone->GetValue(113, &value, 0);
    EXPECT_EQ(value, 7);
    EXPECT_FLOAT_EQ(static_cast<CVXRMTImgUnit*>(clone)->GetMotion()->GetScale()->width, 1.0f);
    clone->Release();

    // Refits follow only a changed page; the offset stays.
    EXPECT_EQ(unit->RefitToPage(), 0);
    m_host->preview = {1080, 1920};
    EXPECT_EQ(unit->RefitToPage(), 1);
    EXPECT_EQ(moving->GetFittedSize().width, 1080);
    EXPECT_EQ(moving->GetFittedSize().height, 608);
    // The offset is a fraction of the page, so it needs no change when the page does.
    EXPECT_FLOAT_EQ(pairOf(*unit, 100).x, 0.375f);
}

} // namespace
