/*
 * Exercises CVXMIProducer on test media: opening and failing to open, sections, time text, shared
 * handles, resource text, filters, messages and thumbnail modes. The tests mostly open a clip
 * through OpenClip with the base fixture's m_profile, change it through the wrapper, and read the
 * outcome back from a getter, a property or a reference count. The numbers rest on the default
 * pattern clip, which is 160x90 and lasts 2 s, so 50 frames at 25 fps. Two table-driven suites
 * cover the proxy decision and the parsing of resource text, the latter through a subclass that
 * opens up a protected method.
 */
#include <memory>
#include <string>

#include "ObjectLayerTest.h"
#include "VXMIFilter.h"
#include "VXMIProducer.h"

namespace {

class ProducerTest : public vxtest::ObjectLayerTest {
protected:
    // An opened clip of the test media.
    std::unique_ptr<CVXMIProducer> OpenClip(EVX_OBJ_TYPE type = EVX_OBJ_VIDEO)
    {
        auto producer = std::make_unique<CVXMIProducer>();
        // EXPECT is needed here because a fatal ASSERT can't be used in a function that returns a
        // value. A failed open is therefore recorded, but the caller still gets the unopened
        // producer and runs on with it.
        EXPECT_EQ(producer->Open(m_profile.get(), vxtest::Media::Pattern().c_str(), type), 1);
        return producer;
    }
};

// Exposes the protected resource parser.
class ResourceProducer : public CVXMIProducer {
public:
    using CVXMIProducer::UpdateResouce;
    // Reads the member itself, because GetResource answers null for a wrapper that holds no
    // producer, and the parser tests never open one.
    const char* Resource() const { return m_strResource.GetString(); }
};

TEST_F(ProducerTest, OpensMediaWithItsObjectTypeSectionSpeedAndStreams)
{
    const std::string file = vxtest::Media::Pattern();
    CVXMIProducer producer;
    ASSERT_EQ(producer.Open(m_profile.get(), file.c_str(), EVX_OBJ_VIDEO), 1);
    EXPECT_EQ(producer.GetObjectType(), EVX_OBJ_VIDEO);
    // The object type is also stored as a property on the producer, where video is 2.
    EXPECT_EQ(producer.GetInt("sv_obj"), 2);
    EXPECT_STREQ(producer.Get("mlt_service"), "avformat-novalidate");
    EXPECT_EQ(producer.GetClipLength(), 50);
    int in = -1;
    int out = -1;
    producer.GetSection(in, out);
    EXPECT_EQ(in, 0);
    // Out is the last frame of the section, not one past it, so 50 frames give 0 to 49.
    EXPECT_EQ(out, 49);
    EXPECT_DOUBLE_EQ(producer.GetFPS(), 25.0);
    // Switched off before on, so that the later checks for a running clip can't pass merely on the
    // state Open left behind.
    producer.SetRun(0);
    EXPECT_EQ(producer.IsRun(), 0);
    producer.SetRun(1);
    EXPECT_EQ(producer.IsRun(), 1);
    EXPECT_DOUBLE_EQ(producer.GetSpeed(), 1.0);
    EXPECT_EQ(producer.IsHasVideo(), 1);
    EXPECT_EQ(producer.IsHasAudio(), 1);
    EXPECT_EQ(producer.IsBlank(), 0);
    EXPECT_STREQ(producer.GetResource(), file.c_str());
    producer.Seek(10);
    EXPECT_EQ(producer.GetPosition(), 10);
    // The profile was explicit: it keeps its own format.
    EXPECT_EQ(m_profile->GetWidth(), 64);
}

TEST_F(ProducerTest, AudioClipsHaveNoVideoKind)
{
    // The kind follows the type asked for, not the streams found: the same pattern file opened as
    // video reports both picture and sound.
    auto clip = OpenClip(EVX_OBJ_AUDIO);
    EXPECT_EQ(clip->IsHasVideo(), 0);
    EXPECT_EQ(clip->IsHasAudio(), 1);
    // The file carries pictures too.
    EXPECT_EQ(clip->IsHasAudioThumbnail(), 1);

    CVXMIProducer tone;
    ASSERT_EQ(tone.Open(m_profile.get(), vxtest::Media::Tone().c_str(), EVX_OBJ_AUDIO), 1);
    EXPECT_EQ(tone.IsHasAudioThumbnail(), 0);
    EXPECT_EQ(tone.IsHasAudio(), 1);
    EXPECT_EQ(tone.IsHasVideo(), 0);
}

TEST_F(ProducerTest, MediaThatCannotOpenLeavesNoProducer)
{
    CVXMIProducer producer;
    const std::string missing = vxtest::Media::Folder() + "/missing.mp4";
    EXPECT_EQ(producer.Open(m_profile.get(), missing.c_str(), EVX_OBJ_VIDEO), 0);
    EXPECT_EQ(producer.GetProducerHandle(), nullptr);
    // A null profile and a null path are each refused with 0, like a file that isn't there.
    EXPECT_EQ(producer.Open(nullptr, missing.c_str(), EVX_OBJ_VIDEO), 0);
    EXPECT_EQ(producer.Open(m_profile.get(), nullptr, EVX_OBJ_VIDEO), 0);
    // A reopening closes what was held first.
    ASSERT_EQ(producer.Open(m_profile.get(), vxtest::Media::Pattern().c_str(), EVX_OBJ_VIDEO), 1);
    EXPECT_EQ(producer.Open(m_profile.get(), missing.c_str(), EVX_OBJ_VIDEO), 0);
    // The failed reopening doesn't bring back the clip that was open before; the wrapper ends up
    // empty.
    EXPECT_EQ(producer.GetProducerHandle(), nullptr);
    // An empty wrapper can still be queried: pointer answers are null, the length is 0 and it
    // counts as blank.
    EXPECT_EQ(producer.Duplicate(), nullptr);
    EXPECT_EQ(producer.GetProperty(), nullptr);
    EXPECT_EQ(producer.GetResource(), nullptr);
    EXPECT_EQ(producer.IsBlank(), 1);
    EXPECT_EQ(producer.GetLength(), 0);
}

TEST_F(ProducerTest, ANonExplicitProfileTakesTheMediasFormat)
{
    CVXMIProfile profile("adapt", 1);
    profile.SetExplicit(0);
    CVXMIProducer producer;
    // The width asked for is 1918 and the profile ends at 1920, while the height of 16 stays. The
    // size is thus rounded up, to something coarser than even numbers, since 1918 is even already.
    ASSERT_EQ(producer.Open(&profile, vxtest::Media::Pattern(1, 1918, 16).c_str(), EVX_OBJ_VIDEO), 1);
    EXPECT_EQ(profile.GetWidth(), 1920);
    EXPECT_EQ(profile.GetHeight(), 16);

    // Another rate: the producer is made again at the rate it gave the profile.
    CVXMIProfile rated("rate", 1);
    rated.SetExplicit(0);
    // The same wrapper is opened again while it still holds the first clip, now with 1 s of media
    // at 30 fps and a profile that starts at 25.
    ASSERT_EQ(producer.Open(&rated, vxtest::Media::Pattern(1, 160, 90, 30).c_str(), EVX_OBJ_VIDEO), 1);
    EXPECT_DOUBLE_EQ(rated.GetFPS(), 30.0);
    EXPECT_DOUBLE_EQ(producer.GetFPS(), 30.0);
    // One second has 30 frames only when counted at the new rate; a count made at the profile's
    // old rate would give 25.
    EXPECT_EQ(producer.GetClipLength(), 30);
}

TEST_F(ProducerTest, HandlesAreAdoptedSharedAndHandedBack)
{
    auto clip = OpenClip();
    // The starting count is read rather than assumed to be 1, because the test depends on
    // differences alone.
    const int base = clip->HandleRefCount();
    // A duplicate is a second wrapper on the same producer, not a copy of the media: it adds one
    // reference, and the caller owns the wrapper.
    std::unique_ptr<CVXMIProducer> duplicate(clip->Duplicate());
    EXPECT_EQ(clip->HandleRefCount(), base + 1);
    // Detaching empties the wrapper without giving up its reference, so the count stays at base +
    // 1 and the raw handle now carries that reference.
    mlt_producer handle = duplicate->DetachHandle();
    EXPECT_EQ(duplicate->GetProducerHandle(), nullptr);
    EXPECT_EQ(clip->HandleRefCount(), base + 1);
    // Attaching takes over the handle's reference instead of adding one, and returns the count. If
    // it added one, the reset below would leave the count above base.
    EXPECT_EQ(duplicate->AttachHandle(handle), base + 1);
    duplicate.reset();
    EXPECT_EQ(clip->HandleRefCount(), base);

    // The property view also holds a reference to the producer while it lives, and gives it back
    // when it is destroyed.
    std::unique_ptr<CVXMIProperty> properties(clip->GetProperty());
    EXPECT_EQ(clip->HandleRefCount(), base + 1);
    properties.reset();
    EXPECT_EQ(clip->HandleRefCount(), base);

    CVXMIProducer empty;
    EXPECT_EQ(empty.AttachHandle(nullptr), 0);
}

TEST_F(ProducerTest, SetSectionClampsToTheProducer)
{
    auto clip = OpenClip();
    clip->SetSection(10, 20);
    CVXSection section;
    clip->GetSection(section);
    EXPECT_EQ(section.in, 10);
    EXPECT_EQ(section.out, 20);
    // In below 0 becomes 0, out 0 or below the length (the core keeps length - 1).
    clip->SetSection(-5, 0);
    EXPECT_EQ(clip->GetIn(), 0);
    EXPECT_EQ(clip->GetOut(), clip->GetClipLength() - 1);
}

TEST_F(ProducerTest, TimesReadAndWriteTheFrameworkTimeText)
{
    auto clip = OpenClip();
    SVX_MTIME length;
    // 50 frames at 25 fps are 2 seconds and 0 frames.
    EXPECT_EQ(clip->GetDuration(length), 50);
    EXPECT_EQ(length.seconds, 2);
    EXPECT_EQ(length.frames, 0);
    SVX_MTIME at;
    // 37 frames are one full second of 25 plus 12 frames, so the frames field holds the remainder
    // and not the total.
    EXPECT_EQ(clip->GetPlayTime(37, at), 1);
    EXPECT_EQ(at.seconds, 1);
    EXPECT_EQ(at.frames, 12);
    // The way back: 1 second and 12 frames give 25 + 12 = 37. A null time gives -1, which no real
    // position can be mistaken for.
    EXPECT_EQ(clip->GetPosition(&at), 37);
    EXPECT_EQ(clip->GetPosition(static_cast<const SVX_MTIME*>(nullptr)), -1);
}

// One row of the proxy table; a null format leaves avfmt_name unset, so the decision is also tried
// without a known format.
struct ProxyCase {
    EVX_OBJ_TYPE type;
    int hasAlpha;
    const char* format;
    int expected;
};

class ProxyClipTest : public ProducerTest, public ::testing::WithParamInterface<ProxyCase> {};

TEST_P(ProxyClipTest, IsNotUseProxyClipFollowsTypeAlphaAndFormat)
{
    // A colour generator is enough here, because the rows vary nothing but the object type and the
    // two properties set below.
    CVXMIProducer producer(m_profile.get(), "color", "red");
    producer.SetObjectType(GetParam().type);
    producer.Set("avfmt_has_alpha", GetParam().hasAlpha);
    if (GetParam().format)
        producer.Set("avfmt_name", GetParam().format);
    EXPECT_EQ(producer.IsNotUseProxyClip(), GetParam().expected);
}

// An expected 1 means the proxy is not used. Audio gives 1, and so does a video with alpha even
// when its format is mp4. Without alpha the format decides: mpegts gives 1, while the
// comma-separated name that contains mp4 gives 0, as does an unset format.
INSTANTIATE_TEST_SUITE_P(Cases, ProxyClipTest,
                         ::testing::Values(ProxyCase{EVX_OBJ_AUDIO, 0, "mp4", 1},
                                           ProxyCase{EVX_OBJ_VIDEO, 1, "mp4", 1},
                                           ProxyCase{EVX_OBJ_VIDEO, 0, nullptr, 0},
                                           ProxyCase{EVX_OBJ_VIDEO, 0, "mpegts", 1},
                                           ProxyCase{EVX_OBJ_VIDEO, 0, "mov,mp4,m4a,3gp,3g2,mj2", 0}));

// When before is not null it is parsed first, so that a row can show whether the second text
// replaces, keeps or clears the stored path.
struct ResourceCase {
    const char* text;
    const char* before;
    const char* expected;
};

class ResourceTest : public ProducerTest, public ::testing::WithParamInterface<ResourceCase> {};

TEST_P(ResourceTest, UpdateResouceRecoversTheMediaPath)
{
    ResourceProducer producer;
    if (GetParam().before)
        producer.UpdateResouce(GetParam().before);
    producer.UpdateResouce(GetParam().text);
    // A null resource is compared as an empty string, because EXPECT_STREQ treats null and "" as
    // different.
    EXPECT_STREQ(producer.Resource() ? producer.Resource() : "", GetParam().expected);
}

// The path is what follows the "VXCORE.avformat:" marker, whatever stands before it, and it ends
// at the question mark that starts the options. A text with options but no marker still gives its
// path. A text with neither leaves the stored path as it was: empty at first, "/kept.mp4" after an
// earlier parse. A null text clears it. In the literals, \? is a plain question mark.
INSTANTIATE_TEST_SUITE_P(
    Texts, ResourceTest,
    ::testing::Values(
        ResourceCase{"[warp]VXCORE.avformat:/media/a.mp4\?hwaccel=vaapi", nullptr, "/media/a.mp4"},
        ResourceCase{"VXCORE.avformat:/media/a.mp4", nullptr, "/media/a.mp4"},
        ResourceCase{"/media/plain.mp4", nullptr, ""},
        ResourceCase{"/media/plain.mp4", "VXCORE.avformat:/kept.mp4", "/kept.mp4"},
        ResourceCase{"/media/b.mp4\?hwaccel=cuda", nullptr, "/media/b.mp4"},
        // Nothing behind the marker: no read past the text.
        ResourceCase{"VXCORE.avformat", nullptr, ""},
        ResourceCase{nullptr, "VXCORE.avformat:/kept.mp4", ""}));

TEST_F(ProducerTest, AttachWritesTheClipFactsAndDetachResetsThem)
{
    auto clip = OpenClip();
    clip->Set("clip_option", 3);
    CVXMIFilter filter(m_profile.get(), "brightness");
    // Attach copies facts about the clip into OCLIP_ properties on the filter: the length, the
    // clip_option value and the picture size among them.
    ASSERT_EQ(clip->Attach(&filter), 1);
    EXPECT_EQ(filter.GetInt("OCLIP_Len"), 50);
    EXPECT_EQ(filter.GetInt("OCLIP_Speed"), -1);
    EXPECT_EQ(filter.GetInt("OCLIP_Option"), 3);
    EXPECT_EQ(filter.GetInt("OCLIP_Width"), 160);
    EXPECT_EQ(filter.GetInt("OCLIP_Height"), 90);
    // Attaching the same filter a second time is refused with 0.
    EXPECT_EQ(clip->Attach(&filter), 0);

    clip->Detach(&filter);
    EXPECT_EQ(filter.GetInt("OCLIP_Len"), 0);
    // The neutral speed after detaching is 100, a percentage, while the other facts go back to 0.
    EXPECT_EQ(filter.GetInt("OCLIP_Speed"), 100);
    EXPECT_EQ(filter.GetInt("OCLIP_Option"), 0);
    EXPECT_EQ(filter.GetInt("OCLIP_Width"), 0);
}

TEST_F(ProducerTest, DetachFromAProducerWithoutVideoKeepsTheSize)
{
    CVXMIProducer tone;
    ASSERT_EQ(tone.Open(m_profile.get(), vxtest::Media::Tone().c_str(), EVX_OBJ_AUDIO), 1);
    CVXMIFilter filter(m_profile.get(), "volume");
    // 7 and 8 are marker values. The tone has no picture size to offer, so neither Attach nor
    // Detach may overwrite what the filter already holds.
    filter.Set("OCLIP_Width", 7);
    filter.Set("OCLIP_Height", 8);
    ASSERT_EQ(tone.Attach(&filter), 1);
    tone.Detach(&filter);
    EXPECT_EQ(filter.GetInt("OCLIP_Width"), 7);
    EXPECT_EQ(filter.GetInt("OCLIP_Height"), 8);
}

TEST_F(ProducerTest, TheAudioBackgroundFilterGoesFirstOnAudioClipsOnly)
{
    CVXMIProducer tone;
    ASSERT_EQ(tone.Open(m_profile.get(), vxtest::Media::Tone().c_str(), EVX_OBJ_AUDIO), 1);
    CVXMIFilter other(m_profile.get(), "volume");
    // The qualified call goes to the service's Attach in place of the producer's, putting an
    // ordinary filter on the clip before the background one.
    tone.CVXMIService::Attach(&other);
    CVXMIFilter background(m_profile.get(), "volume");
    tone.SetAudioBGFilter(&background);
    // The background filter was added second yet must be found at index 0. GetFilter returns a new
    // wrapper that the caller owns, hence IsEqual instead of a comparison of pointers.
    std::unique_ptr<CVXMIFilter> first(tone.GetFilter(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->IsEqual(&background), 1);
    const int count = tone.GetFilterCount();
    tone.ReleaseAudioBGFilter(&background);
    EXPECT_EQ(tone.GetFilterCount(), count - 1);

    auto video = OpenClip();
    const int videoFilters = video->GetFilterCount();
    // On a video clip the call does nothing, which the unchanged filter count shows.
    video->SetAudioBGFilter(&background);
    EXPECT_EQ(video->GetFilterCount(), videoFilters);
}

TEST_F(ProducerTest, FilterSectionsFollowTheProducer)
{
    auto clip = OpenClip();
    clip->SetSection(5, 30);
    CVXMIFilter own(m_profile.get(), "brightness");
    ASSERT_EQ(clip->Attach(&own), 1);
    // Gives the clip's section, 5 to 30, to the filters attached to it.
    clip->UpdateFilterSection();
    int in = 0;
    int out = 0;
    own.GetSection(in, out);
    EXPECT_EQ(in, 5);
    EXPECT_EQ(out, 30);

    clip->AdjustFilterSection(200, 0);
    EXPECT_EQ(own.GetInt("OCLIP_Speed"), 200);
    // The length written is that of the whole clip, 50, not the 26 frames of its section.
    EXPECT_EQ(own.GetInt("OCLIP_Len"), 50);
    // Filters the loader added are left alone.
    for (int i = 0; i < clip->GetFilterCount(); ++i) {
        std::unique_ptr<CVXMIFilter> f(clip->GetFilter(i));
        // The framework's loader marks the filters it adds by itself with _loader; these must not
        // get the 200 written above.
        if (f->GetInt("_loader")) {
            EXPECT_NE(f->GetInt("OCLIP_Speed"), 200);
        }
    }
}

TEST_F(ProducerTest, CopyfiltersCopiesOnlyTheProducersOwnFilters)
{
    auto source = OpenClip();
    CVXMIFilter own(m_profile.get(), "brightness");
    own.Set("level", 0.25);
    ASSERT_EQ(source->Attach(&own), 1);
    auto target = OpenClip();
    // The target may already carry loader filters, so its count before the copy is also the index
    // at which the copied filter appears.
    const int before = target->GetFilterCount();
    EXPECT_EQ(target->Copyfilters(m_profile.get(), source.get()), 1);
    // Exactly one more: loader filters on the source are not copied, or the target would end up
    // with them twice.
    ASSERT_EQ(target->GetFilterCount(), before + 1);
    std::unique_ptr<CVXMIFilter> copy(target->GetFilter(before));
    EXPECT_STREQ(copy->Get("mlt_service"), "brightness");
    EXPECT_DOUBLE_EQ(copy->GetDouble("level"), 0.25);
    // The copy is a filter of its own with the same settings, so a later change to one doesn't
    // reach the other.
    EXPECT_EQ(copy->IsEqual(&own), 0);
    EXPECT_EQ(target->Copyfilters(nullptr, source.get()), 0);
    EXPECT_EQ(target->Copyfilters(m_profile.get(), nullptr), 0);
}

TEST_F(ProducerTest, ClipResolutionFallsBackToTheEnginesPreviewSize)
{
    auto clip = OpenClip();
    int width = 0;
    int height = 0;
    clip->GetClipResolution(width, height);
    EXPECT_EQ(width, 160);
    EXPECT_EQ(height, 90);

    // Without a size of its own the clip has to ask the engine; while there is no engine, the
    // answer stays 0.
    clip->Set("width", 0);
    clip->Set("height", 0);
    clip->GetClipResolution(width, height);
    EXPECT_EQ(width, 0);
    // Declared before scoped, so it is destroyed after it and outlives the object that points to
    // it.
    vxtest::PreviewSizeEngine engine(1280, 720);
    vxtest::ScopedEngine scoped(&engine);
    clip->GetClipResolution(width, height);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
}

// The callback is a plain function and can't capture, so it leaves the message here. The start
// value is -1 because 0 is a real message, the one UpdateData sends.
int s_lastMessage = -1;
int RecordMessage(mlt_producer, uint32_t message, void*, void*, void*)
{
    s_lastMessage = static_cast<int>(message);
    // Differs from the 0 that SendMessage gives without a callback, so the test can tell that the
    // answer was passed through.
    return 7;
}

TEST_F(ProducerTest, MessagesReachTheCallbackWhenThereIsOne)
{
    auto clip = OpenClip();
    EXPECT_EQ(clip->SendMessage(5, nullptr, nullptr, nullptr), 0);
    // The callback is stored as a pointer property on the producer; SendMessage finds it there
    // under this name.
    clip->Set("HPDCBack", reinterpret_cast<void*>(&RecordMessage));
    EXPECT_EQ(clip->SendMessage(5, nullptr, nullptr, nullptr), 7);
    EXPECT_EQ(s_lastMessage, 5);
    clip->UpdateData();
    EXPECT_EQ(s_lastMessage, 0);
}

TEST_F(ProducerTest, ThumbnailProducersCarryTheirMode)
{
    const std::string file = vxtest::Media::Pattern();
    CVXMIThumbProducer still(m_profile.get(), nullptr, file.c_str(), 1);
    CVXMIThumbProducer strip(m_profile.get(), file.c_str(), nullptr, 0);
    // Thumbnails and preview share the one property SVMode: 1 and 2 are the thumbnail modes seen
    // here, 3 is preview and 0 is neither.
    EXPECT_EQ(still.GetInt("SVMode"), 2);
    EXPECT_EQ(strip.GetInt("SVMode"), 1);
    EXPECT_EQ(still.IsThumbServiceMode(), 1);

    CVXMIProducer plain(m_profile.get(), "color", "red");
    plain.SetPreviewMode(1);
    EXPECT_EQ(plain.GetInt("SVMode"), 3);
    plain.SetPreviewMode(0);
    EXPECT_EQ(plain.GetInt("SVMode"), 0);
}

TEST_F(ProducerTest, NewKnowsOnlyTheGeneratedTypes)
{
    CVXMIProducer producer;
    // Each call fails for one reason: the first has a valid profile but a type New can't make, the
    // second leaves out the profile.
    EXPECT_EQ(producer.New(m_profile.get(), EVX_OBJ_VIDEO), 0);
    EXPECT_EQ(producer.New(nullptr, EVX_OBJ_BACKGROUND), 0);
    EXPECT_EQ(producer.GetProducerHandle(), nullptr);
}

} // namespace
