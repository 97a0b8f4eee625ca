// The engine's named commands through CallNamedCommand on a loaded engine:
// every name with a good and a bad argument, then the commands whose effects
// reach the preview, its profiles, the timeline and the export.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "InterfaceTestSupport.h"
#include "LogFile.h"
#include "TempDir.h"
#include "VXExportSettings.h"
#include "VXIEObjProperty.h"
#include "VXRClipProperty.h"
#include "VXMIProperty.h"
#include "VXNamedCommands.h"
#include "ColourProducer.h"
#include "VXRProducer.h"
#include "VXRTrackClip.h"

namespace {

using vxtest::Handle;
using namespace std::chrono_literals;

class NamedCommandTest : public vxtest::EngineInterfaceTest {
protected:
    // Track 0 is removed until one track is left. The loop ends only because each removal lowers
    // GetCount, and it has to run before the base teardown while m_if and the tractor are still
    // there. A null Tractor() skips it.
    void TearDown() override
    {
        while (Tractor() && Tractor()->GetCount() > 1)
            m_if->RemoveTrack(0);
        EngineInterfaceTest::TearDown();
    }

    // The argument comes in by value and is moved on, so a caller that passes a named value keeps
    // its own array block. Strings and objects inside it are borrowed pointers and must stay valid
    // for the whole call.
    VXValue Call(const char* name, VXValue argument = VXValue())
    {
        return m_if->CallNamedCommand(name, std::move(argument));
    }
    // Shows a one-second clip and waits for its first frame.
    Handle ShowClip()
    {
        // What is waited for is kFlagThreadRunning. On a timeout the expectation fails but the
        // clip handle is still returned, so the test runs on.
        Handle clip = Clip("green");
        m_if->PreviewClip(clip.get());
        EXPECT_TRUE(WaitUntil([] { return Controller()->GetFlags() & CVXXController::kFlagThreadRunning; }));
        return clip;
    }
    // The limits only catch what never happens: an ASan export on a busy
    // machine takes seconds a frame.
    static bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 90s)
    {
        // The condition is asked before the clock, so one that already holds returns at once, and
        // one that comes true during the last 5 ms sleep still counts. The steady clock keeps
        // changes of the system time out of the limit.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }
    // Wraps the bare pointer as type 'd' without copying the record, so a command that fills it
    // writes straight into the test's own variable.
    static VXValue Record(void* record) { return VXValue::Object(record); }
};

// Each name once with an argument it expects and once with one it does not
// ('v' or the wrong type): the answer's type, and its value where fixed.
TEST_F(NamedCommandTest, EveryNameAnswersAsItsTableSays)
{
    // The type is compared for each case, while check runs only if it is set; "PresetCount" leaves
    // it empty because the number of presets depends on the installation.
    struct Case {
        const char* name;
        VXValue argument;
        uint16_t type;
        std::function<void(const VXValue&)> check; // may be empty
    };
    // Each of these reads a single field. A value of another type can hold 0 or null there as
    // well, so they prove something only together with the type comparison in the loop.
    auto isTrue = [](const VXValue& v) { EXPECT_EQ(v.boolValue, 1); };
    auto isFalse = [](const VXValue& v) { EXPECT_EQ(v.boolValue, 0); };
    auto isNull = [](const VXValue& v) { EXPECT_EQ(v.string, nullptr); };
    auto isBag = [](const VXValue& v) { EXPECT_NE(v.object, nullptr); };
    // 77 marks the record: a request on an empty queue must not write to it, which the end of the
    // test checks.
    SVX_EXPORT_FRAME_INFO info;
    info.position = 77;
    // The cases run in this order on one engine, so state carries over: the rate of 25 set first
    // is what the refused SetFPS must leave behind.
    const Case cases[] = {
        {"Flush", VXValue(), 'b', isTrue},
        {"Flush", VXValue::Int(3), 'b', isTrue},
        {"BackupProfile", VXValue(), 'b', isTrue},
        {"BackupPosition", VXValue(), 'b', isTrue},
        {"RestorePosition", VXValue(), 'b', isTrue},
        {"SetFPS", VXValue::Double(25), 'b', isTrue},
        {"SetFPS", VXValue(), 'b', isTrue}, // rate 0 is refused; the profile keeps 25
        {"SelectCustomProfile", VXValue::String("no such profile"), 'b', isFalse},
        {"SelectCustomProfile", VXValue::Int(1), 'b', isFalse},
        {"CustomProfileName", VXValue::Int(0), 's', [](const VXValue& v) { EXPECT_NE(v.string, nullptr); }},
        {"CustomProfileName", VXValue::Int(-1), 's', isNull},
        {"CustomProfileName", VXValue::Int(100000), 's', isNull},
        {"CustomProfileCount", VXValue(), 'i', [](const VXValue& v) { EXPECT_GT(v.intValue, 10); }},
        {"PresetName", VXValue::Int(100000), 's', isNull},
        {"PresetCount", VXValue(), 'i', nullptr},
        {"GetPresets", VXValue(), 'd', isBag},
        {"GetPreset", VXValue::String("no such preset"), 'd', isBag},
        {"PropertyNew", VXValue(), 'd', isBag},
        {"PropertyExport", VXValue(), 'd', isBag},
        {"GetPreset", VXValue(), 'd', isBag},
        {"GetEnv", VXValue::String("no.such.variable"), 's', isNull},
        {"GetEnv", VXValue(), 's', isNull},
        {"LoadPresets", VXValue(), 'b', isTrue},
        {"IsEncodeStopped", VXValue(), 'i', [](const VXValue& v) { EXPECT_EQ(v.intValue, 1); }},
        {"SetClipWarpSpeed", VXValue(), 'b', isTrue},
        {"SetClipWarpSpeed", VXValue::Array(6), 'b', isTrue}, // no track handle
        {"CalcAspectRatio", VXValue::Double(1.7777777), 'a',
         [](const VXValue& v) {
             // The assertion leaves only this lambda, but that is enough to keep the indexing
             // below off a null or short array. 1.7777777 lies just under 16/9, so the command has
             // to match ratios with some tolerance.
             ASSERT_EQ(v.count, 2);
             EXPECT_EQ(v.array[0].intValue, 16);
             EXPECT_EQ(v.array[1].intValue, 9);
         }},
        {"CalcAspectRatio", VXValue::Double(1.3333333), 'a',
         [](const VXValue& v) {
             ASSERT_EQ(v.count, 2);
             EXPECT_EQ(v.array[0].intValue, 4);
             EXPECT_EQ(v.array[1].intValue, 3);
         }},
        {"CalcAspectRatio", VXValue(), 'a',
         [](const VXValue& v) {
             // Without an argument the ratio read is 0. The answer still has two elements, so a
             // caller can index it; only the first is pinned to 0.
             ASSERT_EQ(v.count, 2);
             EXPECT_EQ(v.array[0].intValue, 0);
         }},
        {"GetShowedFrameImage", VXValue(), 'b', isFalse},
        {"EncodePlay", VXValue(), 'b', isTrue},
        {"EncodePause", VXValue(), 'b', isTrue},
        {"CheckHWCodec", VXValue::Int(4), 'b', isFalse},
        {"CheckHWCodec", VXValue::String("h264_nvenc"), 'b', isFalse},
        {"CheckCodec", VXValue::Int(0), 'b', isFalse},
        {"SetPreview", VXValue::Bool(false), 'b', isTrue},
        {"AddHWCodec", VXValue(), 'b', isTrue}, // no name: nothing added
        {"GetExportFrameInfo", VXValue(), 'b', isFalse},
        {"GetExportFrameInfo", Record(&info), 'b', isFalse}, // empty queue
        {"Unknown", VXValue::Int(1), 'b', isFalse},
        {"flush", VXValue(), 'b', isFalse}, // names compare bytewise
    };
    // The cases cover every registered name.
    std::vector<std::string> encoders;
    // Table wants both lists as arguments. Empty local ones will do here, because only the names
    // of the entries are read.
    std::set<std::string> codecs;
    std::set<std::string> untested;
    for (const CVXNamedCommands::Entry& entry : CVXNamedCommands::Table(encoders, codecs))
        untested.insert(entry.name);
    // Erasing a name that is not registered, such as "Unknown" or "flush", does nothing. What
    // remains is a registered command without a case, so a new command needs a case above.
    for (const Case& c : cases)
        untested.erase(c.name);
    // The message is evaluated only when the expectation fails, so begin() is not dereferenced on
    // an empty set.
    EXPECT_TRUE(untested.empty()) << *untested.begin();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VXValue answer = Call(c.name, c.argument);
        EXPECT_EQ(answer.type, c.type);
        if (c.check)
            c.check(answer);
        // Property bags go back through their release operation.
        if (answer.type == 'd' && answer.object) {
            // The 'd' answers in this table are property bags, which makes the cast valid. The
            // release takes the address of the pointer and sets it to null.
            auto* bag = static_cast<CVXIFObjProperty*>(answer.object);
            m_if->ReleaseObjProperty(&bag);
            EXPECT_EQ(bag, nullptr);
        }
    }
    EXPECT_EQ(info.position, 77); // untouched
    EXPECT_NEAR(Controller()->GetPreviewProfile()->GetFPS(), 25.0, 1e-9);
    EXPECT_EQ(Call("CheckHWCodec", VXValue::Int(0)).boolValue, 0); // the null name was not added
}

// A missing name or record changes nothing, and is not reported.
TEST_F(NamedCommandTest, NullArgumentsAreAnsweredWithoutALogLine)
{
    // Created ahead of the calls so that Quiet() covers all three of them. The answers differ:
    // adding no name counts as done, while a null record has nothing to fill and gives 0.
    LogFile log;
    EXPECT_EQ(Call("AddHWCodec", VXValue::String(nullptr)).boolValue, 1);
    EXPECT_EQ(Call("GetShowedFrameImage", Record(nullptr)).boolValue, 0);
    EXPECT_EQ(Call("GetExportFrameInfo", Record(nullptr)).boolValue, 0);
    EXPECT_TRUE(log.Quiet());
}

TEST_F(NamedCommandTest, AllCommandsAreRegisteredOnceAndKeepTheirFunctions)
{
    std::vector<std::string> encoders;
    std::set<std::string> codecs;
    const auto table = CVXNamedCommands::Table(encoders, codecs);
    // The number is pinned on purpose: adding or dropping a command means changing it here as well
    // as in the case table above.
    ASSERT_EQ(table.size(), 27u);
    for (const CVXNamedCommands::Entry& entry : table) {
        // A second registration under a taken name is refused.
        EXPECT_EQ(g_pVXIFHandler->AddNamedCommand(entry.name, [](VXValue) { return VXValue::Int(1); }), 0)
            << entry.name;
    }
    // The refused replacements would answer with an 'i', so a 'b' shows that the first function is
    // still in place.
    EXPECT_EQ(Call("Flush").type, 'b');
    // Registering the whole set a second time must leave the commands working: a ratio of 2.0
    // still comes out as 2:1.
    g_pVXIFHandler->RegisterNamedCommands();
    EXPECT_EQ(Call("CalcAspectRatio", VXValue::Double(2.0)).array[0].intValue, 2);
}

TEST_F(NamedCommandTest, EncoderAndCodecChecksReadTheEngineLists)
{
    struct Case {
        int index;
        const char* name;
    };
    // Only indices 2 and 3 are known here. An index outside the known ones gives an empty string
    // and not null, so the result can be compared without a test.
    for (const Case& c : {Case{2, "h264_nvenc"}, Case{3, "h264_qsv"}, Case{1, ""}, Case{4, ""}})
        EXPECT_STREQ(CVXNamedCommands::HWEncoderName(c.index), c.name) << c.index;
    EXPECT_STREQ(CVXNamedCommands::CodecName(1), "libx264");
    EXPECT_STREQ(CVXNamedCommands::CodecName(2), "");

    // The command turns the index into a name and looks that name up in the engine's list. This
    // first answer relies on nothing having added "h264_nvenc" before.
    EXPECT_EQ(Call("CheckHWCodec", VXValue::Int(2)).boolValue, 0);
    // A writable array, so that the text can be changed after the call. Had the list kept the
    // pointer, it would now hold "x264_nvenc" and index 2 would not be found.
    char name[] = "h264_nvenc";
    EXPECT_EQ(Call("AddHWCodec", VXValue::String(name)).boolValue, 1);
    name[0] = 'x'; // the list keeps a copy
    EXPECT_EQ(Call("CheckHWCodec", VXValue::Int(2)).boolValue, 1);
    EXPECT_EQ(Call("CheckHWCodec", VXValue::Int(3)).boolValue, 0);
    // Index 4 has only the empty name, which is not in the list either.
    EXPECT_EQ(Call("CheckHWCodec", VXValue::Int(4)).boolValue, 0);

    // The codec set is what the framework's encoder listed at load.
    const bool x264 = g_pVXIFHandler->GetCodecNames().count("libx264") != 0;
    EXPECT_TRUE(x264); // Debian's FFmpeg has it
    // Index 1 stands for "libx264", so the answer must agree with the set read directly from the
    // handler.
    EXPECT_EQ(Call("CheckCodec", VXValue::Int(1)).boolValue, x264 ? 1 : 0);
}

TEST_F(NamedCommandTest, ProfileCommandsNameSelectAndRestartThePreview)
{
    // The pointer is the live preview profile, which the commands change in place; the copy next
    // to it is what the test restores from.
    CVXMIProfile* profile = Controller()->GetPreviewProfile();
    const CVXMIProfile original(*profile);
    Handle clip = ShowClip();
    {
        // The lock is held for Play only. The braces give it back before SelectCustomProfile,
        // which has to stop the preview and its threads.
        CVXControllerLock lock(Controller()->GetMutex());
        Controller()->Play();
    }

    // The list's names are the framework's profiles.
    const int count = Call("CustomProfileCount").intValue;
    bool found = false;
    // The search ends at the first match. Each index below the count must give a string, since a
    // std::string cannot be built from null.
    for (int i = 0; i < count && !found; ++i)
        found = std::string(Call("CustomProfileName", VXValue::Int(i)).string) == "atsc_720p_25";
    EXPECT_TRUE(found);

    // Selecting a profile while playing stops the preview (the stop must not
    // wait for a consumer thread that waits for the controller lock).
    EXPECT_EQ(Call("SelectCustomProfile", VXValue::String("atsc_720p_25")).boolValue, 1);
    EXPECT_EQ(profile->GetWidth(), 1280);
    EXPECT_EQ(profile->GetHeight(), 720);
    EXPECT_EQ(Controller()->GetPlayState(), EVX_PLAY_STATE_STOPPED);
    // The backup profile is the one before the selection.
    EXPECT_EQ(Controller()->GetProjectProfile()->GetWidth(), original.GetWidth());

    // The live profile is restored first and backed up second. The other way round, the backup
    // would take the 1280 x 720 values.
    profile->UpdateValue(&original);
    Controller()->BackupProfile();
    clip = ShowClip();

    // A rate change restarts the consumer, which runs again afterwards.
    EXPECT_EQ(Call("SetFPS", VXValue::Double(29.97)).boolValue, 1);
    // 29.97 is turned into the exact broadcast fraction 30000/1001 = 29.97003 and not into
    // 2997/100.
    EXPECT_EQ(profile->GetHandle()->frame_rate_num, 30000);
    EXPECT_EQ(profile->GetHandle()->frame_rate_den, 1001);
    // Both flags are read directly after the call without waiting, so the restart must be complete
    // when SetFPS returns.
    EXPECT_FALSE(Controller()->GetFlags() & CVXXController::kFlagConsumerStopped);
    EXPECT_TRUE(Controller()->GetFlags() & CVXXController::kFlagThreadRunning);
    Call("SetFPS", VXValue::Double(25));
    EXPECT_DOUBLE_EQ(profile->GetFPS(), 25.0);

    // The backup copy is taken afresh on request.
    profile->SetWidth(320);
    // The width was changed on the live profile only; the backup shows 320 just because this
    // command copies it again.
    EXPECT_EQ(Call("BackupProfile").boolValue, 1);
    EXPECT_EQ(Controller()->GetProjectProfile()->GetWidth(), 320);
    // Puts the original back into both profiles, in the same order as above.
    profile->UpdateValue(&original);
    Controller()->BackupProfile();
}

TEST_F(NamedCommandTest, PositionIsSavedAndRestored)
{
    Handle clip = ShowClip();
    m_if->Seek(12);
    EXPECT_EQ(Call("BackupPosition").boolValue, 1);
    // Moves away from the saved frame so that restoring has something to do. The Flush in between
    // must not lose the saved position.
    m_if->Seek(3);
    EXPECT_EQ(Call("Flush").boolValue, 1);
    EXPECT_EQ(Call("RestorePosition").boolValue, 1);
    EXPECT_EQ(Controller()->GetShownProducer()->GetPosition(), 12);
}

TEST_F(NamedCommandTest, EnvironmentValuesAreBorrowedFromTheFramework)
{
    // Sets a variable in MLT's own environment table, which GetEnv reads. The string that comes
    // back belongs to that table and is not freed here.
    mlt_environment_set("VX_NAMED_COMMAND_TEST", "value");
    const VXValue answer = Call("GetEnv", VXValue::String("VX_NAMED_COMMAND_TEST"));
    ASSERT_EQ(answer.type, 's');
    EXPECT_STREQ(answer.string, "value");
}

TEST_F(NamedCommandTest, ClipWarpSpeedRetimesTheCutOnTheTrack)
{
    // A colour producer posing as a time-warped clip of 100 media frames.
    CVXRProducer* warped = vxtest::NewColourProducer(Controller()->GetPreviewProfile(), "color:green");
    // The properties below must agree with each other: length 100, an inclusive section of 0 to
    // 99, and a stream duration of 100 x 40,000 microseconds.
    ASSERT_NE(warped, nullptr);
    warped->Set("length", 100);
    warped->SetSection(0, 99);
    warped->Set("mlt_service", "VXSERVICE.TimeWarp");
    warped->Set("warp_speed", 1.0);
    warped->Set("media_len", 100);
    warped->Set("strm_duration", "4000000"); // 100 frames at 25 fps, in microseconds
    Handle clip(new CVXIFObject(EVX_IFOBJ_CLIP, warped));
    // Drops the creating reference; the handle's object keeps the producer alive from here on.
    warped->Release();
    Handle track = VideoTrack();
    ASSERT_EQ(m_if->InsertClip(track.get(), clip.get(), 0, 99, -1), 0);

    // Elements 0 to 2 are the track, the clip index and the speed in percent; element 4 asks for
    // reverse play and element 5 for pitch.
    VXValue arguments = VXValue::Array(6);
    arguments.array[0] = VXValue::Object(track.get());
    arguments.array[1] = VXValue::Int(0);
    arguments.array[2] = VXValue::Int(50);
    arguments.array[3] = VXValue::Int(-1);
    arguments.array[4] = VXValue::Bool(false);
    arguments.array[5] = VXValue::Bool(true);
    EXPECT_EQ(Call("SetClipWarpSpeed", arguments).boolValue, 1);
    // At 50 percent the 100 frames take 100 / 0.5 = 200 frames on the track.
    EXPECT_EQ(m_if->GetLength(track.get()), 200);
    EXPECT_EQ(m_if->GetTrackClipWarpSpeed(track.get(), 0), 50);
    {
        Handle view(m_if->GetTrackClip(track.get(), 0));
        EXPECT_EQ(static_cast<CVXRTrackClip*>(view.get()->GetObject())->GetWarpPitch(), 1);
    }

    // A clip index past the track, or no track handle, changes nothing.
    arguments.array[1] = VXValue::Int(5);
    arguments.array[2] = VXValue::Int(200);
    EXPECT_EQ(Call("SetClipWarpSpeed", arguments).boolValue, 1);
    arguments.array[0] = VXValue::Object(clip.get());
    // The index is valid again, so the clip handle in the place of the track is the only thing
    // wrong.
    arguments.array[1] = VXValue::Int(0);
    EXPECT_EQ(Call("SetClipWarpSpeed", arguments).boolValue, 1);
    EXPECT_EQ(m_if->GetLength(track.get()), 200);

    // A plain clip has no time-warp producer to play it faster: the command
    // still answers true but leaves the clip, its section and its source alone.
    Handle plain(Clip("red"));
    Handle other = VideoTrack();
    ASSERT_EQ(m_if->InsertClip(other.get(), plain.get(), 0, 24, -1), 0);
    arguments.array[0] = VXValue::Object(other.get());
    arguments.array[2] = VXValue::Int(200);
    arguments.array[4] = VXValue::Bool(true);
    EXPECT_EQ(Call("SetClipWarpSpeed", arguments).boolValue, 1);
    EXPECT_EQ(m_if->GetLength(other.get()), 25);
    // -1 is the answer for a cut that has no warp speed.
    EXPECT_EQ(m_if->GetTrackClipWarpSpeed(other.get(), 0), -1);
    Handle view(m_if->GetTrackClip(other.get(), 0));
    auto* cut = static_cast<CVXRTrackClip*>(view.get()->GetObject());
    EXPECT_EQ(cut->GetWarpReverse(), 0);
    // Starting from -1 shows up a GetSection that writes nothing, as 0 and 24 are the expected
    // ends.
    int in = -1, out = -1;
    cut->GetSection(in, out);
    EXPECT_EQ(in, 0);
    EXPECT_EQ(out, 24);
}

TEST_F(NamedCommandTest, PresetsLoadAndComeOutAsPropertyBags)
{
    TempDir folder;
    {
        // Each stream is a temporary that closes at the end of its statement, so the contents are
        // on disk before LoadPresets reads the folder.
        std::ofstream(folder.File("mine")) << "vcodec=libx264\nvb=1000\n";
        std::filesystem::create_directory(folder.File("consumer"));
        std::ofstream(folder.File("consumer/fast")) << "acodec=aac\n";
        std::ofstream(folder.File(".hidden")) << "a=1\n";
    }
    EXPECT_EQ(Call("LoadPresets", VXValue::String(folder.Path().c_str())).boolValue, 1);
    const int count = Call("PresetCount").intValue;
    std::set<std::string> names;
    // The strings are copied into the set, and a null name is skipped. A preset in a subfolder is
    // listed with the folder as a prefix.
    for (int i = 0; i < count; ++i)
        if (const char* name = Call("PresetName", VXValue::Int(i)).string)
            names.insert(name);
    EXPECT_EQ(names.count("mine"), 1u);
    EXPECT_EQ(names.count("consumer/fast"), 1u);
    EXPECT_EQ(names.count(".hidden"), 0u);

    auto* preset = static_cast<CVXIFObjProperty*>(Call("GetPreset", VXValue::String("mine")).object);
    ASSERT_NE(preset, nullptr);
    const char* codec = nullptr;
    // The text is borrowed from the bag, so it is compared before the bag is released.
    EXPECT_EQ(preset->Get("vcodec", 's', &codec, nullptr), 1);
    EXPECT_STREQ(codec, "libx264");
    int rate = 0;
    // The file holds the text "1000"; asking with 'i' converts it to a number.
    EXPECT_EQ(preset->Get("vb", 'i', &rate, nullptr), 1);
    EXPECT_EQ(rate, 1000);
    m_if->ReleaseObjProperty(&preset);

    auto* all = static_cast<CVXIFObjProperty*>(Call("GetPresets").object);
    ASSERT_NE(all, nullptr);
    EXPECT_GE(all->GetCount(), count);
    m_if->ReleaseObjProperty(&all);

    // Without the folder its files are gone again.
    Call("LoadPresets");
    EXPECT_LT(Call("PresetCount").intValue, count);
    // An unknown preset gives a bag that must be released like the others, not a null pointer.
    auto* missing = static_cast<CVXIFObjProperty*>(Call("GetPreset", VXValue::String("mine")).object);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetCount(), 1); // only its own "clip_pro"
    EXPECT_STREQ(missing->GetName(0), "clip_pro");
    m_if->ReleaseObjProperty(&missing);
}

TEST_F(NamedCommandTest, NewPropertyBagsReferToTheirOwnClipProperty)
{
    for (const char* name : {"PropertyNew", "PropertyExport"}) {
        SCOPED_TRACE(name);
        // The value carries a void pointer, so it is first cast to the interface type and only
        // then down to the implementation. A direct cast would skip the pointer adjustment between
        // the two.
        auto* bag = static_cast<CVXIEObjProperty*>(static_cast<CVXIFObjProperty*>(Call(name).object));
        ASSERT_NE(bag, nullptr);
        EXPECT_EQ(bag->GetCount(), 1); // its "clip_pro"
        CVXRClipProperty* own = bag->GetBag();
        EXPECT_EQ(own->GetProperties()->GetData("clip_pro"), own);
        const int value = 42;
        EXPECT_EQ(bag->Set("width", 'i', &value), 1);
        int read = 0;
        EXPECT_EQ(bag->Get("width", 'i', &read, nullptr), 1);
        EXPECT_EQ(read, 42);
        EXPECT_EQ(bag->GetCount(), 2);
        // The release wants the address of an interface pointer and clears only that one; bag
        // keeps the old address and must not be used afterwards.
        CVXIFObjProperty* handed = bag;
        m_if->ReleaseObjProperty(&handed);
    }
}

TEST_F(NamedCommandTest, ShownFrameIsGrabbedIntoTheRecord)
{
    Handle clip = ShowClip();
    SVX_IMGDATA image;
    // On entry the size is the largest the caller accepts, on return it is the size of the picture
    // delivered.
    image.width = 32;
    image.height = 18;
    const VXValue answer = Call("GetShowedFrameImage", Record(&image));
    ASSERT_EQ(answer.boolValue, 1);
    ASSERT_NE(image.pixels, nullptr);
    EXPECT_GT(image.width, 0);
    EXPECT_LE(image.width, 32);
    EXPECT_LE(image.height, 18);
    // The pixels belong to the caller and are released with free.
    std::free(image.pixels);
}

// A timeline export paused, polled and resumed through the commands.
TEST_F(NamedCommandTest, ExportPausesReportsFramesAndResumes)
{
    // Two clips of 25 frames make a timeline of 50 frames, positions 0 to 49.
    Handle track = VideoTrack();
    std::vector<Handle> clips;
    for (const char* colour : {"red", "blue"}) {
        clips.push_back(Clip(colour));
        ASSERT_GE(m_if->InsertClip(track.get(), clips.back().get(), 0, 24, -1), 0);
    }
    m_if->PreviewTimeline(0);
    SetSmallVideoExport();

    // The host pauses at the frame with 30 still to go.
    s_host->ClearCalls();
    // The position of a type 0 call counts down: the 20th of 50 reports has 30 still to go.
    // Pausing from within that call leaves no gap in which another frame could be reported.
    s_host->SetOnCall([this](const vxtest::HostCall& call) {
        if (call.type == 0 && call.position == 30)
            Call("EncodePause");
    });
    TempDir dir;
    const std::string file = dir.File("commands.mp4");
    m_if->StartExport(file.c_str());
    // Counts the progress reports since ClearCalls, so reports from earlier work do not enter the
    // sum.
    auto progress = [] {
        int count = 0;
        for (const vxtest::HostCall& call : s_host->Calls())
            count += call.type == 0;
        return count;
    };
    ASSERT_TRUE(WaitUntil([&] { return progress() >= 20; }, 180s));
    // The short sleep gives a frame that slipped through time to show up before the count is
    // taken; the longer one then shows that it stands still.
    std::this_thread::sleep_for(100ms);
    const int held = progress();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(progress(), held);
    // Exactly the frames up to the pause: none rendered ahead slips past it.
    EXPECT_EQ(held, 20);
    EXPECT_EQ(Call("IsEncodeStopped").intValue, 0);

    // The queue holds the latest frames; the picture stays with the host.
    SVX_EXPORT_FRAME_INFO info;
    EXPECT_EQ(Call("GetExportFrameInfo", Record(&info)).boolValue, 1);
    EXPECT_EQ(info.last, 49);
    // The 20 finished frames are positions 0 to 19, so the first one still in the queue may be 18
    // at the earliest.
    EXPECT_GE(info.position, 18);
    std::free(info.image.pixels);
    // Each successful answer hands over a new picture in the same record, so it is freed before
    // the next request overwrites the pointer.
    while (Call("GetExportFrameInfo", Record(&info)).boolValue)
        std::free(info.image.pixels);

    // The callback captures this test and is removed before the export runs on.
    s_host->SetOnCall(nullptr);
    EXPECT_EQ(Call("EncodePlay").boolValue, 1);
    EXPECT_TRUE(WaitUntil([&] { return Call("IsEncodeStopped").intValue == 1; }, 180s));
    // The 20 reports from before the pause are included: no frame is lost or reported twice.
    EXPECT_EQ(progress(), 50);
    m_if->StopExport();
    // The resumed part has filled the queue again, and its pictures have to be freed too.
    while (Call("GetExportFrameInfo", Record(&info)).boolValue)
        std::free(info.image.pixels);
}

} // namespace
