// The program's settings store: its pairs with reset and missing values as
// the settings file and the registry give them, the round trip through the
// settings file, the registry-backed values and what happens without a
// document layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "TempDir.h"
#include "ZEAppSettingStore.h"
#include "ZEHotKeyMgr.h"
#include "ZEQtText.h"
#include "ZESettingTable.h"

using namespace reg;

namespace {

// SetUp creates this key and hands its handle to the stores, while Dword opens it again by path,
// so both must use the same string.
constexpr const char16_t* kKey = u"SOFTWARE\\Qor\\QorVantel";

// The numeric pairs of the settings file: element, attribute, reset value and
// the value taken when the element lacks the attribute.
struct NumberCase {
    int section, key;
    // Selects the GetValue overload used by Read. It must match the pair's own type, because an
    // int pair read as a byte leaves the output as it was.
    char type; // 'b' byte, 'i' int, 'd' double
    const char* element;
    const char* attribute;
    // Held as double so one table serves all three types; the integers here are small enough for a
    // double to hold exactly, which is why the tests can compare with EXPECT_EQ.
    double reset, missing;
};

// Checked twice: the reset column after ResetAll and the missing column after loading elements
// without attributes. DropMode shows why both are needed, with 0 after a reset but 1 when the
// attribute is absent. A row for a new element also needs that element in the list of
// MissingAttributesTakeTheirMissingValues.
const NumberCase kNumbers[] = {
    {1, 2, 'b', "CRSetVideoEncArr", "Codec", 1, 0},
    {1, 4, 'i', "CRSetVideoEncArr", "Profile", 2, 0},
    {1, 5, 'i', "CRSetVideoEncArr", "Ratecontrol", 2, 0},
    {1, 6, 'i', "CRSetVideoEncArr", "Bframe", 3, 0},
    {1, 7, 'i', "CRSetVideoEncArr", "Gop", 125, 0},
    {1, 8, 'i', "CRSetVideoEncArr", "Quality", 23, 0},
    {1, 10, 'i', "CRSetVideoEncArr", "Bitrate", 8000, 0},
    {1, 11, 'i', "CRSetVideoEncArr", "Bufsize", 16000, 0},
    {1, 1, 'd', "CRSetVideoEncArr", "Fps", 0, 0},
    {1, 14, 'i', "CRSetVideoEncArr", "Width", 0, 0},
    {1, 15, 'i', "CRSetVideoEncArr", "Height", 0, 0},
    {2, 2, 'b', "CRSetAudioEncArr", "Codec", 0, 0},
    {2, 5, 'i', "CRSetAudioEncArr", "Channel", 1, 0},
    {2, 8, 'i', "CRSetAudioEncArr", "Quality", 250, 0},
    {2, 10, 'i', "CRSetAudioEncArr", "Bitrate", 192, 0},
    {2, 12, 'i', "CRSetAudioEncArr", "Samplerate", 48000, 0},
    {2, 13, 'i', "CRSetAudioEncArr", "Profile", 2, 0},
    {3, 3, 'b', "CRSetOutArr", "Format", 0, 0},
    {5, 3, 'b', "CRSetOptionArr", "ExportOption", 0, 0},
    {5, 6, 'i', "CRSetOptionArr", "InitLayout", 0, 0},
    {5, 7, 'i', "CRSetOptionArr", "EFrackExtend", 1, 0},
    {5, 8, 'b', "CRSetOptionArr", "DropMode", 0, 1},
    {5, 10, 'i', "CRSetOptionArr", "SnapshotAdd", 0, 0},
    {6, 0, 'i', "CRSetAutoBackupArr", "Enable", 1, 1},
    {6, 1, 'i', "CRSetAutoBackupArr", "Duration", 4, 4},
    {7, 0, 'i', "CRSetTXUnitArr", "Duration", 4, 4},
    {7, 1, 'i', "CRSetMTImgUnitArr", "Duration", 4, 4},
    {7, 2, 'i', "CRSetIMGUnitArr", "Duration", 4, 4},
    {7, 3, 'i', "CRSetCLUnitArr", "Duration", 4, 4},
    {7, 4, 'i', "CRSetSPUnitArr", "Duration", 4, 4},
    {7, 5, 'i', "CRSetTransitionArr", "Duration", 2, 2},
    {7, 6, 'd', "CRSetClipTransitionArr", "Duration", 2, 2},
};

// Reads a pair through the overload for its type and widens the result to double. The start value
// 77 occurs in neither value column, so a pair that GetValue does not fill in fails the comparison
// instead of passing by chance.
double Read(const CZEAppSettingStore& store, const NumberCase& c)
{
    if (c.type == 'b') {
        uint8_t v = 77;
        store.GetValue(c.section, c.key, v);
        return v;
    }
    if (c.type == 'i') {
        int32_t v = 77;
        store.GetValue(c.section, c.key, v);
        return v;
    }
    double v = 77;
    store.GetValue(c.section, c.key, v);
    return v;
}

class SettingStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the key is opened and before a test builds its store, so folders looked up
        // through these variables lie in the test's own directory. The last argument 1 replaces
        // values already present in the environment.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            setenv(name, m_dir.Path().c_str(), 1);
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use m_key
        // without checking it.
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &m_key, nullptr), ERROR_SUCCESS);
    }
    void TearDown() override
    {
        // The stores are locals of the test bodies, so they are destroyed before the handle they
        // were given is closed.
        RegCloseKey(m_key);
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            unsetenv(name);
    }
    void SetDword(const char16_t* name, uint32_t value)
    {
        // A failed ASSERT inside a helper ends the helper, not the test that called it; the test
        // is still marked as failed.
        ASSERT_EQ(RegSetValueExW(m_key, name, 0, REG_DWORD, reinterpret_cast<const uint8_t*>(&value), 4),
                  ERROR_SUCCESS);
    }
    void SetText(const char16_t* name, const std::u16string& text)
    {
        // The size is in bytes and includes the terminator: "80" has two characters, so (2 + 1) *
        // 2 = 6 bytes are written.
        ASSERT_EQ(RegSetValueExW(m_key, name, 0, REG_SZ, reinterpret_cast<const uint8_t*>(text.c_str()),
                                 DWORD((text.size() + 1) * 2)),
                  ERROR_SUCCESS);
    }
    // Reads through a handle of its own rather than through a store, so it shows what really
    // reached the registry and not what a store holds in memory.
    uint32_t Dword(const char16_t* name)
    {
        uint32_t value = 0;
        DWORD type = 0, size = 4;
        HKEY key = nullptr;
        RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key);
        EXPECT_EQ(RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(&value), &size),
                  ERROR_SUCCESS);
        RegCloseKey(key);
        return value;
    }
    // A settings file of the given body under the store's path.
    void WriteFile(const CZEAppSettingStore& store, const std::string& body,
                   const char* version = "1, 0, 0, 0")
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and a Load right after it sees the full text. Earlier content is replaced. The
        // body goes in unescaped and must already be valid XML, unless the test wants it refused.
        std::ofstream(ZE_ToUtf8(store.GetFilePath())) << "<?xml version=\"1.0\"?><CBRANWEKS Version=\"" << version
                                                      << "\">" << body << "</CBRANWEKS>";
    }

    TempDir m_dir;
    HKEY m_key = nullptr;
};

} // namespace

TEST_F(SettingStore, ResetValuesOfEveryPair)
{
    CZEAppSettingStore store(m_key);
    store.ResetAll();
    for (const NumberCase& c : kNumbers)
        EXPECT_EQ(Read(store, c), c.reset) << c.section << "," << c.key;
    const std::map<std::pair<int, int>, std::u16string> texts = {
        {{5, 1}, u""}, {{5, 2}, u"QorVantel_"}, {{5, 9}, u"Snapshot"}};
    for (const auto& [pair, text] : texts) {
        // The filler matters for pair 5,1, whose reset value is empty: with an empty start value,
        // an output that was not written would look correct.
        CVXWString value(u"untouched");
        store.GetValue(pair.first, pair.second, value);
        EXPECT_EQ(std::u16string(value.GetString()), text) << pair.first << "," << pair.second;
    }
    std::vector<uint32_t> colours;
    store.GetValue(5, 0, colours);
    EXPECT_EQ(colours, (std::vector<uint32_t>{0x2311E8, 0x8C00EC, 0x7A2168, 0x8F1800, 0xF2BC00, 0x94B200, 0x499E00,
                                              0x0AD8BA, 0x00F1FF, 0x008CFF}));
}

TEST_F(SettingStore, MissingAttributesTakeTheirMissingValues)
{
    CZEAppSettingStore store(m_key);
    // A list that differs from the ten reset colours, so that keeping the old list can be told
    // apart from falling back to the reset one.
    store.SetValue(5, 0, std::vector<uint32_t>{1, 2, 3});
    std::string body;
    // Holds each element named in kNumbers once and without attributes, so the missing column
    // applies to every row of the table.
    for (const char* element : {"CRSetVideoEncArr", "CRSetAudioEncArr", "CRSetOutArr", "CRSetOptionArr",
                                "CRSetAutoBackupArr", "CRSetTXUnitArr", "CRSetMTImgUnitArr", "CRSetIMGUnitArr",
                                "CRSetCLUnitArr", "CRSetSPUnitArr", "CRSetTransitionArr", "CRSetClipTransitionArr"})
        body += std::string("<") + element + "/>";
    WriteFile(store, body);
    ASSERT_TRUE(store.Load());
    for (const NumberCase& c : kNumbers)
        EXPECT_EQ(Read(store, c), c.missing) << c.section << "," << c.key;
    std::vector<uint32_t> colours;
    store.GetValue(5, 0, colours);
    EXPECT_EQ(colours, (std::vector<uint32_t>{1, 2, 3})) << "no ColorNum keeps the list";
}

// An absent element differs from an element without attributes: the latter gives Enable 1 and
// Duration 4, whereas here both stay at the 0 they had on construction.
TEST_F(SettingStore, AbsentAutoBackupElementKeepsTheConstructedZero)
{
    CZEAppSettingStore store(m_key);
    // Some other element has to be present, because a file without any child is refused and Load
    // would fail.
    WriteFile(store, "<CRSetOutArr Format=\"2\"/>");
    ASSERT_TRUE(store.Load());
    int32_t enable = 7, minutes = 7;
    store.GetValue(6, 0, enable);
    store.GetValue(6, 1, minutes);
    EXPECT_EQ(enable, 0);
    EXPECT_EQ(minutes, 0);
}

// Goes through StartUp, which falls back to the reset values when the file is refused. Where the
// body carries DropMode 2, an accepted file would show up as 2 instead of the reset value 0.
TEST_F(SettingStore, RefusedFilesLeaveTheResetValues)
{
    const struct {
        const char* version;
        std::string body;
    } cases[] = {{"1, 0, 0, 1", "<CRSetOptionArr DropMode=\"2\"/>"},  // newer than the program
                 {"0, 5, 0, 5", "<CRSetOptionArr DropMode=\"2\"/>"},  // older than accepted
                 {"1, 0, 0, 0", ""},                                 // no child
                 {"1, 0", "<CRSetOptionArr DropMode=\"2\"/>"}};      // damaged version
    for (const auto& c : cases) {
        // A new store for each case, so no value carries over from the case before.
        CZEAppSettingStore store(m_key);
        WriteFile(store, c.body, c.version);
        store.StartUp();
        uint8_t drop = 9;
        store.GetValue(5, 8, drop);
        EXPECT_EQ(drop, 0) << c.version;
    }
    CZEAppSettingStore store(m_key);
    // The text breaks off inside a tag. Load is called directly here because its result is what
    // reports the damage.
    std::ofstream(ZE_ToUtf8(store.GetFilePath())) << "<CBRANWEKS Version=\"1, 0, 0, 0\"><CRSetOptionArr";
    EXPECT_FALSE(store.Load()) << "damaged XML";
}

TEST_F(SettingStore, SaveAndLoadRoundTrip)
{
    // Has to exist on disk, since loading drops recent projects whose file is gone. The second
    // entry of the list below has no file and shows the dropping.
    const std::string existing = m_dir.File("kept.qvxp");
    std::ofstream(existing) << "x";
    {
        // The block destroys the first store before the second one loads, so the values checked
        // below can have travelled only through the file.
        CZEAppSettingStore store(m_key);
        // Save returns false until the store has been started up, so this has to come before the
        // Save below.
        store.StartUp();
        store.SetValue(1, 1, 29.97);
        store.SetValue(1, 14, int32_t(1920));
        store.SetValue(5, 8, uint8_t(2));
        store.SetValue(6, 1, int32_t(10));
        store.SetValue(7, 5, int32_t(3));
        // Hangul characters check that text outside ASCII survives the encoding of the file.
        store.SetValue(5, 2, CVXWString(u"\uD504\uB85C_"));
        // 0xFFFFFFFF checks that a colour using all 32 bits is not cut or refused, and two entries
        // check that the loaded list replaces a longer or shorter one instead of merging with it.
        store.SetValue(5, 0, std::vector<uint32_t>{0xFFFFFFFF, 5});
        store.SetValue(5, 4, std::vector<CVXWString>{ZE_FromQString(QString::fromStdString(existing)),
                                                     CVXWString(u"/nowhere/gone.qvxp")});
        store.SetValue(5, 5, std::vector<CVXWString>{CVXWString(u"NanumGothic")});
        ASSERT_TRUE(store.Save());
    }
    CZEAppSettingStore store(m_key);
    ASSERT_TRUE(store.Load());
    double fps = 0;
    int32_t width = 0, minutes = 0, transition = 0;
    uint8_t drop = 0;
    CVXWString prefix;
    std::vector<uint32_t> colours;
    std::vector<CVXWString> recent, fonts;
    store.GetValue(1, 1, fps);
    store.GetValue(1, 14, width);
    store.GetValue(6, 1, minutes);
    store.GetValue(7, 5, transition);
    store.GetValue(5, 8, drop);
    store.GetValue(5, 2, prefix);
    store.GetValue(5, 0, colours);
    store.GetValue(5, 4, recent);
    store.GetValue(5, 5, fonts);
    EXPECT_DOUBLE_EQ(fps, 29.97);
    EXPECT_EQ(width, 1920);
    EXPECT_EQ(minutes, 10);
    EXPECT_EQ(transition, 3);
    EXPECT_EQ(drop, 2);
    EXPECT_EQ(std::u16string(prefix.GetString()), u"\uD504\uB85C_");
    EXPECT_EQ(colours, (std::vector<uint32_t>{0xFFFFFFFF, 5}));
    ASSERT_EQ(recent.size(), 1u) << "a recent project that no longer exists is dropped";
    EXPECT_EQ(ZE_ToUtf8(recent[0]), existing);
    ASSERT_EQ(fonts.size(), 1u);
}

// Save fails twice for different reasons: first because the store is not started up, then because
// a folder blocks the path. IsInitialised is asserted in between, so the second failure cannot
// come from the first cause. Values that were set remain readable after the failed save.
TEST_F(SettingStore, WhenOptionDatCannotBeWrittenValuesStayInMemory)
{
    CZEAppSettingStore store(m_key);
    // A folder in the file's place: it can be neither read nor replaced.
    ASSERT_FALSE(store.GetFilePath().IsEmpty());
    std::filesystem::create_directories(ZE_ToUtf8(store.GetFilePath()));
    EXPECT_FALSE(store.Save()) << "not initialised";
    store.StartUp();
    ASSERT_TRUE(store.IsInitialised());
    uint8_t drop = 9;
    store.GetValue(5, 8, drop);
    EXPECT_EQ(drop, 0) << "the reset values apply";
    store.SetValue(5, 8, uint8_t(1));
    EXPECT_FALSE(store.Save());
    store.GetValue(5, 8, drop);
    EXPECT_EQ(drop, 1);
}

// The registry values are written before the store is built and are read without StartUp or Load.
// A wrong type, a text that is too long and a language of 0 each give the default, while the valid
// ImgFormat is taken over as 3.
TEST_F(SettingStore, RegistryValuesAndTheirDefaults)
{
    SetText(u"Volume", u"80");                 // wrong type
    SetDword(u"ImgFormat", 3);
    SetText(u"ProjectPath", std::u16string(300, u'p')); // longer than 260 characters
    SetDword(u"LanguageType", 0);              // counts as missing
    CZEAppSettingStore store(m_key);
    int32_t volume = 0;
    uint8_t format = 0, language = 0;
    CVXWString projects;
    store.GetValue(4, 9, volume);
    store.GetValue(4, 5, format);
    store.GetValue(4, 0, language);
    store.GetValue(4, 1, projects);
    // The text "80" is not converted to a number; the default 100 applies.
    EXPECT_EQ(volume, 100);
    EXPECT_EQ(format, 3);
    // The test fixes no single default language, just the range 1 to 3, which is enough to show
    // that the stored 0 was not passed on.
    EXPECT_GE(language, 1);
    EXPECT_LE(language, 3);
    EXPECT_TRUE(std::u16string(projects.GetString()).ends_with(u"/QorVantel")) << "the user data folder";

    // Mute in bit 16 over the volume; memory only until the registry write.
    const int32_t muted = 1 * 65536 + 80;
    EXPECT_FALSE(store.WriteRegistry()) << "not before start-up";
    store.StartUp();
    store.SetValue(4, 9, muted);
    ASSERT_TRUE(store.WriteRegistry());
    EXPECT_EQ(Dword(u"Volume"), uint32_t(muted));
    // A second store on the same key has to get the value from the registry, as it shares no
    // memory with the first.
    CZEAppSettingStore again(m_key);
    again.GetValue(4, 9, volume);
    EXPECT_EQ(volume, muted);
}

// Pair 1,3 is no setting and 4,9 is an int, so both reads leave the 55 in place. The two sets must
// change nothing either: the last read uses the right type and finds DropMode still at its
// constructed 0, not 9.
TEST_F(SettingStore, ForeignPairsAndTypesLeaveTheOutputUntouched)
{
    CZEAppSettingStore store(m_key);
    int32_t value = 55;
    store.GetValue(1, 3, value);
    EXPECT_EQ(value, 55);
    uint8_t byte = 55;
    store.GetValue(4, 9, byte); // an int pair read as a byte
    EXPECT_EQ(byte, 55);
    store.SetValue(1, 3, int32_t(9));
    store.SetValue(5, 8, int32_t(9)); // a byte pair set as an int
    store.GetValue(5, 8, byte);
    EXPECT_EQ(byte, 0);
}

TEST_F(SettingStore, EngineHandOverOfSets)
{
    CZEAppSettingStore store(m_key);
    std::vector<std::tuple<int, int, int>> handed;
    // The sink gets an untyped pointer, and the pair decides what it points to. Reading an int32_t
    // is right here because the pairs handed over below are all ints.
    store.SetExportValueSink([&](int section, int key, const void* value) {
        handed.emplace_back(section, key, *static_cast<const int32_t*>(value));
    });
    // Section 7 arrives at the engine as section 4 with 16 added to the key: 7,0 becomes 4,16 and
    // 7,3 becomes 4,19. Pair 1,10 keeps its numbers. Pairs 4,9 and 6,1 are stored but not handed
    // over, so three entries result from five sets.
    store.SetValue(7, 0, int32_t(7));
    store.SetValue(7, 3, int32_t(6));
    store.SetValue(1, 10, int32_t(9000));
    store.SetValue(4, 9, int32_t(80));
    store.SetValue(6, 1, int32_t(10));
    EXPECT_EQ(handed, (std::vector<std::tuple<int, int, int>>{{4, 16, 7}, {4, 19, 6}, {1, 10, 9000}}));

    // The export dialog's writes are stored without the hand-over, and only
    // for sections 1-3.
    handed.clear();
    store.StoreExportValue(1, 10, int32_t(4500));
    // Section 7 lies outside sections 1 to 3, so this write is ignored and the 6 set earlier is
    // still there below.
    store.StoreExportValue(7, 3, int32_t(9));
    EXPECT_TRUE(handed.empty());
    int32_t value = 0;
    store.GetValue(1, 10, value);
    EXPECT_EQ(value, 4500);
    store.GetValue(7, 3, value);
    EXPECT_EQ(value, 6);
    // The whole records carry it to the engine (each value in its own type).
    int32_t carried = 0;
    store.SetExportValueSink([&](int section, int key, const void* value) {
        // The check has to come before the cast, because the records also contain bytes and
        // floats, which must not be read as an int32_t.
        if (section == 1 && key == 10)
            carried = *static_cast<const int32_t*>(value);
    });
    store.HandRecordsToEngine();
    EXPECT_EQ(carried, 4500);
}

// Resetting the durations reaches the engine like setting them; the drop
// mode is no engine value.
TEST_F(SettingStore, ResetDurationsHandsTheDefaultsToTheEngine)
{
    CZEAppSettingStore store(m_key);
    // Runs before the sink is installed, so these sets are not recorded. The value 9 differs from
    // both defaults, 4 and 2, so a duration that was not reset would be noticed.
    for (int key = 0; key < 7; ++key)
        store.SetValue(7, key, int32_t(9));
    store.SetValue(5, 8, uint8_t(1));
    std::map<std::pair<int, int>, int32_t> handed;
    store.SetExportValueSink([&](int section, int key, const void* value) {
        handed[{section, key}] = *static_cast<const int32_t*>(value);
    });
    store.ResetDurations();
    // Seven entries for seven durations also proves that the drop mode, which ResetDurations sets
    // back as well, was not handed over.
    ASSERT_EQ(handed.size(), 7u);
    for (int key = 0; key < 7; ++key) {
        int32_t seconds = 0;
        store.GetValue(7, key, seconds);
        // Keys 0 to 4 reset to 4 seconds, keys 5 and 6, the two transitions, to 2. For key 5 the
        // engine must therefore hold 2 under 4,21.
        EXPECT_EQ(seconds, key < 5 ? 4 : 2) << key;
        // The engine keeps the durations as kind 4, keys 16 to 22.
        EXPECT_EQ((handed[{4, 16 + key}]), seconds) << key;
    }
    uint8_t drop = 1;
    store.GetValue(5, 8, drop);
    EXPECT_EQ(drop, 0);
}

// Durations below one frame (0, negative, text, NaN, beyond 32 bits) load as
// their reset values; the engine gets the frame rate as the float it reads.
TEST_F(SettingStore, DamagedDurationsAndTheFrameRateHandOver)
{
    CZEAppSettingStore store(m_key);
    const struct {
        const char* value;
        // The number must be whole and in range to be kept: "0,5" and "99999999999" both end as 4,
        // while a leading blank is accepted and " 9" loads as 9.
        int32_t loaded;
    } cases[] = {{"0", 4}, {"-3", 4}, {"abc", 4}, {"nan", 4}, {"0,5", 4}, {"99999999999", 4}, {"7", 7}, {" 9", 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        WriteFile(store, std::string("<CRSetTXUnitArr Duration=\"") + c.value + "\"/>");
        ASSERT_TRUE(store.Load());
        int32_t duration = -1;
        store.GetValue(7, 0, duration);
        EXPECT_EQ(duration, c.loaded);
    }
    float fps = 0;
    std::vector<std::tuple<int, int, int>> handed;
    store.SetExportValueSink([&](int section, int key, const void* value) {
        // The frame rate is stored as a double but handed over as a float, so it needs a cast of
        // its own; reading it as an int32_t would give a meaningless number.
        if (section == 1 && key == 1)
            fps = *static_cast<const float*>(value);
        else
            handed.emplace_back(section, key, *static_cast<const int32_t*>(value));
    });
    store.SetValue(1, 1, 29.97);
    EXPECT_FLOAT_EQ(fps, 29.97f);
    store.SetValue(7, 0, int32_t(7));
    EXPECT_EQ(handed, (std::vector<std::tuple<int, int, int>>{{4, 16, 7}}));
}

// The clip transitions' default duration keeps a fraction (1.5 s); files
// holding whole seconds read as before and are written back the same,
// whole-second readers get the nearest second and the engine, which keeps
// whole seconds, too.
TEST_F(SettingStore, ClipTransitionDurationKeepsItsFraction)
{
    CZEAppSettingStore store(m_key);
    store.StartUp(); // no file yet: the reset values; saving is allowed from now on
    const struct {
        const char* value;
        double loaded;
        // What a reader gets through the int overload of the same pair: 1.5 becomes 2 and 0.25
        // becomes 0. Rounding happens on reading and leaves the stored fraction alone.
        int32_t whole;
        const char* written;
    } cases[] = {{"1.5", 1.5, 2, "1.5"}, {"2", 2, 2, "2"}, {"3", 3, 3, "3"},   {"0.25", 0.25, 0, "0.25"},
                 {"0", 2, 2, "2"},       {"-1", 2, 2, "2"}, {"x", 2, 2, "2"}};
    // Each turn writes a file, loads it and saves over it. A value that is not above zero or not a
    // number loads as 2 and is saved as "2", so saving also replaces the damaged text in the file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        WriteFile(store, std::string("<CRSetClipTransitionArr Duration=\"") + c.value + "\"/>");
        ASSERT_TRUE(store.Load());
        double seconds = -1;
        int32_t whole = -1;
        store.GetValue(7, 6, seconds);
        store.GetValue(7, 6, whole);
        EXPECT_EQ(seconds, c.loaded);
        EXPECT_EQ(whole, c.whole);
        ASSERT_TRUE(store.Save());
        std::ifstream in(ZE_ToUtf8(store.GetFilePath()));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The search text runs up to the closing "/>", so the format must match exactly: "2.0" in
        // place of "2" would fail, as would a further attribute.
        EXPECT_NE(text.find(std::string("<CRSetClipTransitionArr Duration=\"") + c.written + "\"/>"), std::string::npos)
            << text;
    }
    // Installed after the loop, so the list holds just the hand-overs of the three sets below.
    std::vector<std::tuple<int, int, int>> handed;
    store.SetExportValueSink([&](int section, int key, const void* value) {
        handed.emplace_back(section, key, *static_cast<const int32_t*>(value));
    });
    // The engine receives the rounded 2 under 4,22 (16 + 6), while the store keeps 1.5.
    store.SetValue(7, 6, 1.5);
    store.SetValue(7, 6, int32_t(3)); // the options page's whole seconds
    double seconds = 0;
    store.GetValue(7, 6, seconds);
    EXPECT_EQ(seconds, 3.0);
    // Here rounding happens on storing, since the row itself holds whole seconds: 2.6 is kept as 3
    // and handed over as 3 under 4,21.
    store.SetValue(7, 5, 2.6); // a whole-second row set with a fraction
    int32_t transition = 0;
    store.GetValue(7, 5, transition);
    EXPECT_EQ(transition, 3);
    EXPECT_EQ(handed, (std::vector<std::tuple<int, int, int>>{{4, 22, 2}, {4, 22, 3}, {4, 21, 3}}));
}

// The shortcut manager's keys travel in Option.dat: "HkeyNum" and one
// "CRSetOptionHkey" row per entry; a row of an id no entry has is ignored.
TEST_F(SettingStore, ShortcutKeysTravelInTheSettingsFile)
{
    ZE_CreateHotKeys();
    CZEHotKeyMgr* keys = ZE_GetHotKeyMgr();
    ASSERT_NE(keys, nullptr);
    ASSERT_FALSE(keys->m_rows.empty());
    // A reference into the manager's vector: it stays valid as long as the rows are not resized
    // and the manager is not released.
    SZE_HKEY_DATA& row = keys->m_rows.front();
    const int defaultKey = row.nKey;
    {
        CZEAppSettingStore store(m_key);
        store.StartUp();
        // The file holds keys in decimal, so 0x1234 is expected there as 4660.
        row.nKey = 0x1234;
        ASSERT_TRUE(store.Save());
    }
    const std::string text = [&] {
        // The temporary store serves to supply the path; the text comes straight from the file.
        std::ifstream in(ZE_ToUtf8(CZEAppSettingStore(m_key).GetFilePath()));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    EXPECT_NE(text.find("HkeyNum=\"" + std::to_string(keys->m_rows.size()) + "\""), std::string::npos);
    EXPECT_NE(text.find("<CRSetOptionHkey ID=\"" + std::to_string(row.nOper) + "\" Value=\"4660\"/>"), std::string::npos);

    // Puts the default back, so that finding 0x1234 after Load proves the key came from the file
    // and not from the row left unchanged.
    row.nKey = defaultKey;
    CZEAppSettingStore store(m_key);
    ASSERT_TRUE(store.Load());
    EXPECT_EQ(row.nKey, 0x1234);

    WriteFile(store, "<CRSetOptionArr HkeyNum=\"1\"><CRSetOptionHkey ID=\"999999\" Value=\"7\"/></CRSetOptionArr>");
    ASSERT_TRUE(store.Load());
    EXPECT_EQ(row.nKey, 0x1234) << "an unknown id changes nothing";
    store.ResetAll();
    EXPECT_EQ(row.nKey, defaultKey);
    ZE_ReleaseHotKeys();
}

// ReadSize takes a pair as a whole: both parts must be numbers above zero, otherwise neither
// output changes. Layout.cy is a valid 700, yet cy stays at 895 because the width beside it is 0.
TEST_F(SettingStore, LayoutSizesAndDwords)
{
    SetDword(u"Layout.cx", 0);
    SetDword(u"Layout.cy", 700);
    SetText(u"Player.cx", u"600");
    SetDword(u"Player.cy", 400);
    // Read as a signed 32-bit number this is -256, so the pair is refused even though Pos.y is
    // valid.
    SetDword(u"Pos.x", 0xFFFFFF00);
    SetDword(u"Pos.y", 20);
    CZEAppSettingStore store(m_key);
    int32_t cx = 1280, cy = 895;
    EXPECT_FALSE(store.ReadSize(u"Layout.cx", u"Layout.cy", cx, cy)) << "zero width";
    EXPECT_FALSE(store.ReadSize(u"Player.cx", u"Player.cy", cx, cy)) << "wrong type";
    EXPECT_FALSE(store.ReadSize(u"Pos.x", u"Pos.y", cx, cy)) << "negative";
    EXPECT_EQ(cx, 1280);
    EXPECT_EQ(cy, 895);
    // Replaces the 0 from above, which makes the pair complete: the next read succeeds with 1600
    // by 700.
    EXPECT_TRUE(store.WriteDword(u"Layout.cx", 1600));
    EXPECT_TRUE(store.ReadSize(u"Layout.cx", u"Layout.cy", cx, cy));
    EXPECT_EQ(cx, 1600);
    // The value exists, but as text, so the caller's fallback 5 is returned.
    EXPECT_EQ(store.ReadDword(u"Player.cx", 5), 5u);

    // A store without a registry key can still be used: writes report failure and reads return the
    // fallback.
    CZEAppSettingStore keyless(nullptr);
    EXPECT_FALSE(keyless.WriteDword(u"Backup", 0));
    EXPECT_EQ(keyless.ReadDword(u"Backup", 3), 3u);
}

TEST_F(SettingStore, StartUpHandsTheEngineItsRecords)
{
    CZEAppSettingStore store(m_key);
    std::map<std::pair<int, int>, double> handed;
    // Must be installed before StartUp, because the hand-over under test takes place during that
    // call.
    store.SetExportValueSink([&](int section, int key, const void* value) {
        // Undoes the shift of the durations, for example 4,21 to row 7,5, since the table lists
        // them under section 7. The row's type then selects the cast, so a byte is not read as
        // four bytes.
        const SZE_SETTING_ROW* row = section == 4 ? ZE_FindSettingRow(7, key - 16) : ZE_FindSettingRow(section, key);
        ASSERT_NE(row, nullptr) << section << "," << key;
        handed[{section, key}] = row->type == ZE_SETTING_BYTE  ? *static_cast<const uint8_t*>(value)
                                 : row->type == ZE_SETTING_INT ? *static_cast<const int32_t*>(value)
                                                               : *static_cast<const float*>(value); // as the engine reads it
    });
    store.StartUp();
    // The map counts distinct pairs, 25 in total, so a pair handed over twice would not raise the
    // number.
    EXPECT_EQ(handed.size(), 11u + 6u + 1u + 7u) << "video without key 9, audio, format, durations";
    EXPECT_EQ(handed.count({1, 9}), 0u);
    EXPECT_EQ(handed[std::pair(1, 7)], 125);
    EXPECT_EQ(handed[std::pair(2, 12)], 48000);
    EXPECT_EQ(handed[std::pair(4, 21)], 2);
}
