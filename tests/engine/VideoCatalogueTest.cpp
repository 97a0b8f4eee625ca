// The video effect kinds without a geometry family against the published
// catalogue (VideoCatalogueFixture.h): every id's property and type, reads
// back at single precision, unknown ids, what splits and clones carry and in
// which order, the catalogue's own examples, the animated classes' key frames
// and values that other parties wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EffectTestSupport.h"
#include "EngineTestServices.h"
#include "VXEffectRowFilter.h"
#include "VXIFDKFrameInfo.h"
#include "VideoCatalogueFixture.h"
#include "VideoCatalogueInitialValues.h"

namespace vxtest {
namespace {

constexpr int kVideo = 1;

// The value rows keep the order of the table. copyOrder stays empty for a kind without a copy row,
// and the order checks then expect no listed property at all.
struct KindCatalogue {
    int kind = 0;
    std::vector<CatalogueValue> values;
    std::vector<std::string> copyOrder;
};

// Cuts at each bar and keeps empty pieces: "a|b" gives "a" and "b", "a|" gives "a" and an empty
// name, and an empty text gives one empty name.
std::vector<std::string> SplitNames(const std::string& text)
{
    std::vector<std::string> names;
    size_t start = 0;
    // The test is "<=" so that the piece after the last bar is taken even when it is empty.
    while (start <= text.size()) {
        // Without a further bar find returns npos; min turns that into the text's length, so the
        // last name ends there and the next start, one past it, ends the loop.
        const size_t end = std::min(text.find('|', start), text.size());
        names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// The map brings together rows of one kind even if they are scattered in the table and returns the
// kinds in ascending order. A kind needs at least one value row, because the copy rows do not set
// the kind number and it would stay 0.
std::vector<KindCatalogue> CatalogueByKind()
{
    std::map<int, KindCatalogue> kinds;
    for (const CatalogueValue& value : kVideoCatalogue) {
        kinds[value.kind].kind = value.kind;
        kinds[value.kind].values.push_back(value);
    }
    for (const CatalogueCopy& copy : kVideoCatalogueCopies)
        kinds[copy.kind].copyOrder = SplitNames(copy.order);
    std::vector<KindCatalogue> list;
    for (auto& [kind, catalogue] : kinds)
        list.push_back(catalogue);
    return list;
}

const char* ServiceOf(int kind)
{
    // Kinds count from 1 and the table from 0, so kVideoKinds must list the kinds in order without
    // gaps, and kind 0 is not allowed here.
    return kVideoKinds[kind - 1].service;
}

// Distinct values per kind and id: ints too long for a six-digit double text,
// floats with an exact binary fraction.
int32_t IntValue(int kind, int id)
{
    // Kind 98 with id 104 gives 9801043. Two kinds cannot collide while ids stay below 10000, so a
    // value that lands under the wrong property shows up.
    return kind * 100000 + id * 10 + 3;
}
float FloatValue(int kind, int id)
{
    // Kind 121 with id 107 gives 121107.375, which a float holds exactly; the checks can therefore
    // compare with plain equality after widening to double.
    return static_cast<float>(kind * 1000 + id) + 0.375f;
}

class VideoCatalogueTest : public EffectEngineTest {
protected:
    FilterPtr Video(int kind) { return Make(kVideo, kind); }

    // The interface takes a bare pointer and learns the type from the id alone, so the caller must
    // pick the helper that fits the id. The pointer is to the parameter and is good only during
    // the call.
    static int SetInt(CVXIFFilter* filter, int id, int32_t value) { return filter->SetValue(id, &value); }
    static int SetFloat(CVXIFFilter* filter, int id, float value) { return filter->SetValue(id, &value); }
    static int32_t GetInt(CVXIFFilter* filter, int id)
    {
        // The preset makes a refused read return a known number instead of an indeterminate one.
        // The expectation does not stop the test, so callers still get this value.
        int32_t value = -77;
        EXPECT_EQ(filter->GetValue(id, &value), 1) << id;
        return value;
    }
    static float GetFloat(CVXIFFilter* filter, int id)
    {
        float value = -77.0f;
        EXPECT_EQ(filter->GetValue(id, &value), 1) << id;
        return value;
    }

    // Every listed value of catalogue, as SetAll wrote them, on filter; with a
    // stand-in service (no initial values) the listed properties also first
    // appear in the copy order.
    static void ExpectCarries(CVXIFFilter* filter, const KindCatalogue& catalogue, bool standIn)
    {
        CVXMIFilter* framework = Framework(filter);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(framework, nullptr);
        std::set<std::string> listed;
        for (const CatalogueValue& value : catalogue.values) {
            listed.insert(value.property);
            if (value.isFloat)
                EXPECT_EQ(framework->GetDouble(value.property), FloatValue(catalogue.kind, value.id))
                    << value.property;
            else
                EXPECT_EQ(framework->GetInt(value.property), IntValue(catalogue.kind, value.id)) << value.property;
        }
        if (!standIn)
            return;
        std::vector<std::string> order;
        // Properties that are not in the catalogue are passed over, so whatever else the engine or
        // framework keeps on the filter does not disturb the comparison.
        for (int i = 0; i < framework->GetCount(); ++i)
            if (const char* name = framework->GetName(i); name && listed.count(name))
                order.push_back(name);
        EXPECT_EQ(order, catalogue.copyOrder);
    }
};

// The names a filter's properties are written under, in order, first writes
// only, among the names listed.
struct HeardWrites {
    // Must be filled before the listener is attached: a write whose name is not in here yet is
    // dropped.
    std::set<std::string> listed;
    std::vector<std::string> order;
    // Has the signature MLT calls listeners with; self is the pointer that was handed to
    // mlt_events_listen, so it must be a HeardWrites that is still alive.
    static void Listener(mlt_properties, void* self, mlt_event_data data)
    {
        auto* heard = static_cast<HeardWrites*>(self);
        const char* name = mlt_event_data_to_string(data);
        // Later writes of a name already heard are ignored, so a property written twice keeps its
        // first place. The name is copied into a string and does not depend on the event's data
        // afterwards.
        if (name && heard->listed.count(name) &&
            std::find(heard->order.begin(), heard->order.end(), name) == heard->order.end())
            heard->order.emplace_back(name);
    }
};

// The order a copy writes its values in, heard while it writes: a real service
// lists its defaults at construction, so only the writes themselves show it.
TEST_F(VideoCatalogueTest, CopiesWriteTheirValuesInTheirClassOrder)
{
    for (const KindCatalogue& catalogue : CatalogueByKind()) {
        SCOPED_TRACE("kind " + std::to_string(catalogue.kind) + " " + kVideoKinds[catalogue.kind - 1].className);
        FilterPtr source = Video(catalogue.kind);
        FilterPtr target = Video(catalogue.kind);
        // CopyValues is reached through the row filter class and takes the engine's base filter,
        // so both casts must succeed. The pointers only borrow; source and target keep ownership.
        auto* row = dynamic_cast<CVXEffectRowFilter<CVXVEffectFilter>*>(source.get());
        auto* into = dynamic_cast<CVXIEFilter*>(target.get());
        ASSERT_TRUE(row && into);
        HeardWrites heard;
        // Every listed property gets a value on the source before the copy, and its name goes into
        // the filter for the listener in the same pass.
        for (const CatalogueValue& value : catalogue.values) {
            heard.listed.insert(value.property);
            if (value.isFloat)
                SetFloat(source.get(), value.id, FloatValue(catalogue.kind, value.id));
            else
                SetInt(source.get(), value.id, IntValue(catalogue.kind, value.id));
        }
        mlt_properties properties = Framework(target.get())->GetPropertyHandle();
        // Attached only now, after the target was built, so the writes of its construction are not
        // heard.
        mlt_events_listen(properties, &heard, "property-changed", &HeardWrites::Listener);
        row->CopyValues(*into);
        // heard is destroyed before target at the end of the pass, so the listener has to go
        // first; otherwise a write during the target's destruction would reach a dead object.
        // Nothing between listen and disconnect may return early.
        mlt_events_disconnect(properties, &heard);
        EXPECT_EQ(heard.order, catalogue.copyOrder);
    }
}

TEST_F(VideoCatalogueTest, EveryKindAnswersItsIdsWithItsPropertiesAndCopiesThem)
{
    const std::vector<KindCatalogue> kinds = CatalogueByKind();
    // Pins the size of the table, so that rows lost from the fixture cannot let the loop pass with
    // fewer kinds.
    ASSERT_EQ(kinds.size(), 161u);
    for (const KindCatalogue& catalogue : kinds) {
        SCOPED_TRACE("kind " + std::to_string(catalogue.kind) + " " + kVideoKinds[catalogue.kind - 1].className);
        FilterPtr filter = Video(catalogue.kind);
        ASSERT_TRUE(filter);
        CVXMIFilter* framework = Framework(filter.get());
        ASSERT_NE(framework, nullptr);
        const bool standIn = IsStandIn(ServiceOf(catalogue.kind));

        std::set<int> ids;
        for (const CatalogueValue& value : catalogue.values) {
            ids.insert(value.id);
            // Construction leaves every value to the service.
            if (standIn) {
                EXPECT_EQ(framework->Get(value.property), nullptr) << value.property;
            }
        }

        // Ids outside the table, generic ids included, and null buffers.
        const int count = framework->GetCount();
        int32_t buffer = 0x5a5a5a5a;
        // Runs from below zero to 130 and skips the kind's own ids. One buffer serves all reads
        // and writes, so a single check after the loop proves that no refused read touched it.
        for (int id = -1; id <= 130; ++id) {
            if (ids.count(id))
                continue;
            EXPECT_EQ(filter->GetValue(id, &buffer), 0) << id;
            EXPECT_EQ(filter->SetValue(id, &buffer), 0) << id;
        }
        EXPECT_EQ(buffer, 0x5a5a5a5a);
        for (int id : ids) {
            EXPECT_EQ(filter->GetValue(id, nullptr), 0) << id;
            EXPECT_EQ(filter->SetValue(id, nullptr), 0) << id;
        }
        EXPECT_EQ(framework->GetCount(), count);

        for (const CatalogueValue& value : catalogue.values) {
            SCOPED_TRACE(std::to_string(value.id) + " " + value.property);
            if (value.isFloat) {
                // A double another party wrote reads at single precision.
                framework->Set(value.property, 2.2);
                EXPECT_EQ(GetFloat(filter.get(), value.id), 2.2f);
                const float written = FloatValue(catalogue.kind, value.id);
                EXPECT_EQ(SetFloat(filter.get(), value.id, written), 1);
                EXPECT_EQ(framework->GetDouble(value.property), written);
                EXPECT_EQ(GetFloat(filter.get(), value.id), written);
            } else {
                const int32_t written = IntValue(catalogue.kind, value.id);
                EXPECT_EQ(SetInt(filter.get(), value.id, written), 1);
                // The int form: a double write would read as a rounded text.
                EXPECT_STREQ(framework->Get(value.property), std::to_string(written).c_str());
                EXPECT_EQ(GetInt(filter.get(), value.id), written);
            }
        }

        // The split position counts from the start of the section: frames 10 to 59 cut at 20 leave
        // 10 to 29 here and give 30 to 59 to the tail.
        framework->SetSection(10, 59);
        FilterPtr tail(filter->SplitAt(20));
        // Cloned after the split, so the copy has the shortened section 10 to 29. The returned
        // pointers of both calls are owned by the test and go straight into FilterPtr.
        FilterPtr copy(filter->Clone());
        ASSERT_TRUE(tail && copy);
        const struct {
            CVXIFFilter* filter;
            int in;
            int out;
        } parts[] = {{filter.get(), 10, 29}, {tail.get(), 30, 59}, {copy.get(), 10, 29}};
        for (const auto& part : parts) {
            // Presets outside the expected sections, so a GetSection that writes nothing fails the
            // comparison.
            int in = -1;
            int out = -1;
            part.filter->GetSection(&in, &out);
            EXPECT_EQ(in, part.in);
            EXPECT_EQ(out, part.out);
        }
        // The source passes false because its order comes from the test's own writes in table
        // order, not from a copy.
        ExpectCarries(filter.get(), catalogue, false);
        ExpectCarries(tail.get(), catalogue, standIn);
        ExpectCarries(copy.get(), catalogue, standIn);
    }
}

TEST_F(VideoCatalogueTest, TheCataloguesExamples)
{
    enum {
        kMirror = 1, kDiagonal02 = 9, kColorLevel = 14, kCRT = 18, kBlur = 20, kVideoWall01 = 50,
        kTransparentScreen = 56, kWarhol = 59, kDoorway = 77, kPassingBokeh = 85, kOverlay3ColorRadial = 102,
        kShake = 127, kHeartBeat = 128, kNoiseFade = 133, kRadial = 121, kPosterize = 72, kColorama = 175,
    };
    // Shared by all the refused reads of this test; the last line checks that none of them wrote
    // to it.
    int32_t untouched = 31;
    FilterPtr mirror = Video(kMirror);
    EXPECT_EQ(SetInt(mirror.get(), 102, 1), 0);
    EXPECT_EQ(mirror->GetValue(3, &untouched), 0);
    EXPECT_EQ(untouched, 31);

    FilterPtr diagonal = Video(kDiagonal02);
    Framework(diagonal.get())->SetSection(0, 49);
    EXPECT_EQ(SetFloat(diagonal.get(), 110, 0.35f), 1);
    FilterPtr diagonalTail(diagonal->SplitAt(10));
    // The expected value is the float widened again: double(0.35f) is not equal to 0.35, so a
    // literal 0.35 would fail.
    EXPECT_EQ(Framework(diagonalTail.get())->GetDouble("offset"), double(0.35f));

    FilterPtr blur = Video(kBlur);
    EXPECT_EQ(SetFloat(blur.get(), 101, 1.0f), 0);
    EXPECT_EQ(SetInt(blur.get(), 100, 7), 1);
    EXPECT_STREQ(Framework(blur.get())->Get("intensity"), "7");

    // A double narrowed to a float and widened back.
    FilterPtr crt = Video(kCRT);
    Framework(crt.get())->Set("out.effect.duration", 0.1);
    FilterPtr crtCopy(crt->Clone());
    EXPECT_EQ(Framework(crtCopy.get())->GetDouble("out.effect.duration"), double(0.1f));
    // Shows that the copy really went through a float; the line above alone would not tell a
    // reader that the two doubles differ.
    EXPECT_NE(Framework(crtCopy.get())->GetDouble("out.effect.duration"), 0.1);

    EXPECT_EQ(Video(kVideoWall01)->GetValue(104, &untouched), 0);

    FilterPtr warhol = Video(kWarhol);
    // Written by name and read by id, which checks the mapping independently of the engine's own
    // setter.
    Framework(warhol.get())->Set("Color11", 0x123456);
    EXPECT_EQ(GetInt(warhol.get(), 113), 0x123456);
    EXPECT_EQ(warhol->GetValue(120, &untouched), 0);

    FilterPtr transparent = Video(kTransparentScreen);
    EXPECT_EQ(SetInt(transparent.get(), 101, 5), 1);
    EXPECT_STREQ(Framework(transparent.get())->Get("offset"), "5");

    FilterPtr doorway = Video(kDoorway);
    EXPECT_EQ(SetFloat(doorway.get(), 102, 1.5f), 1);
    EXPECT_EQ(GetFloat(doorway.get(), 102), 1.5f);
    EXPECT_EQ(SetInt(doorway.get(), 100, 7), 1);
    EXPECT_STREQ(Framework(doorway.get())->Get("pos_x"), "7");

    FilterPtr bokeh = Video(kPassingBokeh);
    SetInt(bokeh.get(), 104, 1);
    SetInt(bokeh.get(), 106, 66);
    EXPECT_EQ(Framework(bokeh.get())->GetInt("bShow"), 1);
    EXPECT_EQ(Framework(bokeh.get())->GetInt("intensity"), 66);

    FilterPtr noiseFade = Video(kNoiseFade);
    EXPECT_EQ(SetFloat(noiseFade.get(), 101, 0.1f), 1);
    // The literal is 0.1f widened to double, spelled out so that the check does not repeat the
    // conversion it tests.
    EXPECT_EQ(Framework(noiseFade.get())->GetDouble("enter.effect.duration"), 0.10000000149011612);

    FilterPtr radial = Video(kRadial);
    EXPECT_EQ(radial->GetValue(9, &untouched), 0);
    Framework(radial.get())->Set("Input.Gamma", 2.2);
    EXPECT_EQ(GetFloat(radial.get(), 107), 2.2f);
    Framework(radial.get())->SetSection(0, 9);
    FilterPtr radialTail(radial->SplitAt(5));
    // This is 2.2f as a double: the source still held the full 2.2, and the split narrowed it on
    // the way to the tail.
    EXPECT_EQ(Framework(radialTail.get())->GetDouble("Input.Gamma"), 2.200000047683716);

    for (int kind : {kShake, kHeartBeat}) {
        FilterPtr filter = Video(kind);
        EXPECT_EQ(SetInt(filter.get(), 100, 4), 1);
        EXPECT_EQ(Framework(filter.get())->GetInt("frequency"), 4);
    }
    FilterPtr overlay = Video(kOverlay3ColorRadial);
    // Each id writes its own number; 100 to 115 all take an int, and 116 is the first one past the
    // table.
    for (int id = 100; id <= 115; ++id)
        EXPECT_EQ(SetInt(overlay.get(), id, id), 1) << id;
    EXPECT_EQ(SetInt(overlay.get(), 116, 1), 0);

    // Posterize's "level" is an int: the generic float "level" never answers.
    FilterPtr posterize = Video(kPosterize);
    EXPECT_EQ(SetInt(posterize.get(), 100, 6), 1);
    EXPECT_STREQ(Framework(posterize.get())->Get("level"), "6");

    FilterPtr colorama = Video(kColorama);
    Framework(colorama.get())->Set("value.10", 44);
    Framework(colorama.get())->Set("Color10", 0xabcdef);
    EXPECT_EQ(GetInt(colorama.get(), 114), 44);
    EXPECT_EQ(GetInt(colorama.get(), 124), 0xabcdef);
    EXPECT_EQ(colorama->GetValue(125, &untouched), 0);
    EXPECT_EQ(untouched, 31);
}

TEST_F(VideoCatalogueTest, ClassesOfOneTableAnswerAlike)
{
    const std::pair<int, int> pairs[] = {{96, 149}, {42, 43}, {69, 68}, {119, 120}, {122, 123}};
    for (auto [a, b] : pairs) {
        SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
        FilterPtr first = Video(a);
        FilterPtr second = Video(b);
        // The services must differ, or the pair would compare a class with itself and prove
        // nothing.
        EXPECT_STRNE(Framework(first.get())->Get("mlt_service"), Framework(second.get())->Get("mlt_service"));
        for (int id = 0; id <= 130; ++id) {
            // Unique per id, for example 1104 for id 104, so the property a write reached can be
            // found by its value without knowing its name. The loop over the properties is skipped
            // when the write was refused.
            const int32_t value = 1000 + id;
            const int wrote = SetInt(first.get(), id, value);
            EXPECT_EQ(SetInt(second.get(), id, value), wrote) << id;
            // Whatever property the write reached, the other class's reached too.
            for (int i = 0; wrote && i < Framework(first.get())->GetCount(); ++i) {
                const char* name = Framework(first.get())->GetName(i);
                if (name && Framework(first.get())->GetInt(name) == value) {
                    EXPECT_EQ(Framework(second.get())->GetInt(name), value) << name;
                }
            }
        }
    }
}

class VideoCatalogueKeyTest : public VideoCatalogueTest {
protected:
    // A filter over frames 0-99 of a 100-frame clip.
    FilterPtr Keyable(int kind)
    {
        FilterPtr filter = Video(kind);
        Framework(filter.get())->Set("OCLIP_Len", 100);
        // Both ends are inclusive, so 0 to 99 is the whole clip of 100 frames.
        Framework(filter.get())->SetSection(0, 99);
        return filter;
    }
    // The cast is unchecked and relies on the filter being an engine filter. The list is null
    // until the first AddKeyFrame, and for kinds without animation it stays null.
    static CVXMIAniKeyFrame* List(CVXIFFilter* filter) { return static_cast<CVXIEFilter*>(filter)->GetKeyFrameList(); }
    // The names of the list's values in order of declaration, floats marked
    // with a trailing "f".
    static std::vector<std::string> Declared(CVXIFFilter* filter)
    {
        // The info object belongs to the caller, while the values are only borrowed from it; the
        // names are copied into strings before it is deleted.
        std::unique_ptr<CVXIFDKFrameInfo> info(filter->GetKeyFrameInfo());
        std::vector<std::string> names;
        int count = 0;
        // Without an info object count stays 0 and the result is an empty list, which then fails
        // the comparison instead of crashing.
        const SVX_XVALUE* values = info ? info->GetValues(count) : nullptr;
        for (int i = 0; values && i < count; ++i)
            names.push_back(std::string(values[i].name) + (values[i].type == EVX_VALUE_FLOAT ? "f" : ""));
        return names;
    }
};

TEST_F(VideoCatalogueKeyTest, FarNNearKeysItsIntsAsFloats)
{
    FilterPtr far = Keyable(98);
    const int32_t angle = 45;
    int32_t read = 9;
    // Before the first AddKeyFrame there is no key to write or read, so both calls are refused and
    // read keeps its 9.
    EXPECT_EQ(far->SetKeyFrameValue(104, 0, &angle), 0);
    EXPECT_EQ(far->GetKeyFrameValue(104, 0, &read), 0);
    EXPECT_EQ(read, 9);
    EXPECT_EQ(List(far.get()), nullptr);
    EXPECT_EQ(Framework(far.get())->GetData("ani_kfrm"), nullptr);

    const char* names[] = {"size", "pos_x", "pos_y", "pos_z", "Rotage.Angle.X", "Rotage.Angle.Y", "Rotage.Angle.Z",
                           "opacity"};
    // The static values are 10 to 17, for example 14 for id 104; the first key has to pick them
    // up.
    for (int id = 100; id <= 107; ++id)
        SetInt(far.get(), id, id - 90);
    far->AddKeyFrame(0);
    CVXMIAniKeyFrame* list = List(far.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Framework(far.get())->GetData("ani_kfrm"), list);
    std::vector<std::string> declared;
    for (const char* name : names)
        declared.push_back(std::string(name) + "f");
    // All eight are ints as static values but are declared as floats in the list.
    EXPECT_EQ(Declared(far.get()), declared);
    for (int id = 100; id <= 107; ++id)
        EXPECT_EQ(list->GetKeyFrameFloatValue(names[id - 100], 0), float(id - 90)) << names[id - 100];

    EXPECT_EQ(far->SetKeyFrameValue(104, 0, &angle), 1);
    EXPECT_EQ(list->GetKeyFrameFloatValue("Rotage.Angle.X", 0), 45.0f);
    // A fraction can only get in through the list, as the id takes an int. Reading it back gives
    // 44, so the value is cut and not rounded to 45.
    float fraction = 44.7f;
    list->SetKeyFrameValue("Rotage.Angle.X", 0, &fraction);
    EXPECT_EQ(far->GetKeyFrameValue(104, 0, &read), 1);
    EXPECT_EQ(read, 44);
    // The static value stays.
    EXPECT_EQ(Framework(far.get())->GetInt("Rotage.Angle.X"), 14);
    EXPECT_EQ(far->SetKeyFrameValue(108, 0, &angle), 0);

    // A later key takes the list's value there cut to an int: 10.5 halfway
    // between 10 and 11 becomes 10.0.
    const int32_t ten = 10;
    const int32_t eleven = 11;
    EXPECT_EQ(far->SetKeyFrameValue(100, 0, &ten), 1);
    far->AddKeyFrame(99);
    // SetKeyFrameValue takes the index of the key, here 1 for the key at frame 99, whereas
    // GetKeyFrameValue takes a frame.
    EXPECT_EQ(far->SetKeyFrameValue(100, 1, &eleven), 1);
    // Makes sure the list yields a fraction at frame 49; with a whole number the check below would
    // pass whether or not the value is cut.
    ASSERT_NE(list->GetKeyFrameFloatValue("size", 49), float(int(list->GetKeyFrameFloatValue("size", 49))));
    // Has to be read before the key is added, because from then on frame 49 yields the new key
    // itself.
    const int cut = int(list->GetKeyFrameFloatValue("size", 49));
    far->AddKeyFrame(49);
    EXPECT_EQ(list->GetKeyFrameFloatValue("size", 49), float(cut));
}

TEST_F(VideoCatalogueKeyTest, FractalNoiseDeclaresTwelveInItsOwnOrder)
{
    FilterPtr noise = Keyable(174);
    struct Animated {
        int id;
        const char* name;
        bool isFloat;
    };
    // The order is that of the declaration, not of the ids: 114 comes before 112, and 113 is left
    // out because it is not animated.
    const Animated declared[] = {
        {103, "contrast", false}, {104, "brightness", false}, {105, "scale", false},
        {106, "Transform.Scale.Width", false}, {107, "transform.scale.Height", false}, {108, "Evolution", false},
        {109, "Evolution.Angle", false}, {114, "opacity", false}, {112, "complexity", true},
        {115, "speed", false}, {116, "offset.x", true}, {117, "offset.y", true},
    };
    // Ints hold their id and floats their id plus a half, such as 112.5 for "complexity", so a
    // mixed-up name or type shows in the first key.
    for (const Animated& a : declared) {
        if (a.isFloat)
            SetFloat(noise.get(), a.id, a.id + 0.5f);
        else
            SetInt(noise.get(), a.id, a.id);
    }
    noise->AddKeyFrame(0);
    CVXMIAniKeyFrame* list = List(noise.get());
    ASSERT_NE(list, nullptr);
    std::vector<std::string> names;
    for (const Animated& a : declared)
        names.push_back(std::string(a.name) + (a.isFloat ? "f" : ""));
    EXPECT_EQ(Declared(noise.get()), names);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(declared[i].name);
        if (declared[i].isFloat)
            EXPECT_EQ(list->GetKeyFrameFloatValue(declared[i].name, 0), declared[i].id + 0.5f);
        else
            EXPECT_EQ(list->GetKeyFrameIntValue(declared[i].name, 0), declared[i].id);
    }
    // A later key takes what the list yields there (one key: its values).
    const int32_t contrast = 60;
    // The static contrast is still 103, so reading 60 at frame 50 proves that the new key was
    // filled from the list and not from the property.
    EXPECT_EQ(noise->SetKeyFrameValue(103, 0, &contrast), 1);
    noise->AddKeyFrame(50);
    int32_t read = 0;
    EXPECT_EQ(noise->GetKeyFrameValue(103, 50, &read), 1);
    EXPECT_EQ(read, 60);
    const float complexity = 3.25f;
    // Key 1 is the one just added at frame 50, which is the frame the read below asks for.
    EXPECT_EQ(noise->SetKeyFrameValue(112, 1, &complexity), 1);
    float readFloat = 0;
    EXPECT_EQ(noise->GetKeyFrameValue(112, 50, &readFloat), 1);
    EXPECT_EQ(readFloat, 3.25f);
    // "Color.Blend.Type" answers as a value but is not animated.
    EXPECT_EQ(noise->SetKeyFrameValue(113, 0, &contrast), 0);
    EXPECT_EQ(noise->GetKeyFrameValue(113, 0, &read), 0);
}

TEST_F(VideoCatalogueKeyTest, FloatKeysTakeTheCallersValueUnchanged)
{
    struct Case {
        int kind;
        std::vector<std::pair<int, const char*>> animated;
    };
    const Case cases[] = {
        {177, {{100, "RotateAngle"}, {101, "intensity"}}},
        {181, {{103, "amount"}, {104, "size"}, {105, "speed"}}},
        {182, {{102, "intensity"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        FilterPtr filter = Keyable(c.kind);
        float read = -1.0f;
        EXPECT_EQ(filter->GetKeyFrameValue(c.animated.front().first, 0, &read), 0);
        EXPECT_EQ(read, -1.0f);
        filter->AddKeyFrame(0);
        CVXMIAniKeyFrame* list = List(filter.get());
        ASSERT_NE(list, nullptr);
        std::vector<std::string> names;
        for (const auto& a : c.animated)
            names.push_back(std::string(a.second) + "f");
        EXPECT_EQ(Declared(filter.get()), names);
        for (size_t i = 0; i < c.animated.size(); ++i) {
            // Gives 0.1, 1.1 and 2.1: none is whole, so a cut to an int, as kind 98 does it, would
            // be noticed.
            const float value = 0.1f + float(i);
            EXPECT_EQ(filter->SetKeyFrameValue(c.animated[i].first, 0, &value), 1);
            EXPECT_EQ(list->GetKeyFrameFloatValue(c.animated[i].second, 0), value);
            EXPECT_EQ(filter->GetKeyFrameValue(c.animated[i].first, 0, &read), 1);
            EXPECT_EQ(read, value);
        }
    }
    // The plain classes keep no key frames.
    FilterPtr blur = Keyable(20);
    // Adding a key to such a class is allowed and simply leaves it without a list.
    blur->AddKeyFrame(0);
    EXPECT_EQ(List(blur.get()), nullptr);
}

TEST_F(VideoCatalogueTest, ValuesOtherPartiesWroteReadSafely)
{
    FilterPtr radial = Video(121);
    CVXMIFilter* framework = Framework(radial.get());
    // Beyond the range of a float; the read stops at the largest finite value of the same sign
    // instead of giving infinity.
    framework->Set("Input.Gamma", 1e300);
    EXPECT_EQ(GetFloat(radial.get(), 107), FLT_MAX);
    framework->Set("Input.Gamma", -1e300);
    EXPECT_EQ(GetFloat(radial.get(), 107), -FLT_MAX);
    // A text that is no number reads as zero, for floats and for ints, and the read still
    // succeeds.
    framework->Set("Input.Gamma", "steep");
    EXPECT_EQ(GetFloat(radial.get(), 107), 0.0f);
    framework->Set("type", "steep");
    EXPECT_EQ(GetInt(radial.get(), 100), 0);
    // No clamping of what the host writes.
    EXPECT_EQ(SetInt(radial.get(), 100, -5000), 1);
    EXPECT_EQ(GetInt(radial.get(), 100), -5000);

    FilterPtr far = Video(98);
    Framework(far.get())->Set("OCLIP_Len", 100);
    far->AddKeyFrame(0);
    // Fits a float but is far above the int range, where a plain cast would be undefined; the read
    // must stop at INT32_MAX.
    float huge = 3e38f;
    ASSERT_NE(static_cast<CVXIEFilter*>(far.get())->GetKeyFrameList(), nullptr);
    static_cast<CVXIEFilter*>(far.get())->GetKeyFrameList()->SetKeyFrameValue("size", 0, &huge);
    int32_t read = 0;
    EXPECT_EQ(far->GetKeyFrameValue(100, 0, &read), 1);
    EXPECT_EQ(read, INT32_MAX);
}

// The services' initial values through the engine's ids: an independent check
// of the property names once the effects module serves them.
TEST_F(VideoCatalogueTest, WithTheEffectsModuleNewFiltersAnswerTheServicesInitialValues)
{
    int real = 0;
    // Counts table rows, not kinds, whose service is real. With none the test is reported as
    // skipped rather than as passed without a check.
    for (const CatalogueInitial& initial : kVideoCatalogueInitial)
        real += IsStandIn(ServiceOf(initial.kind)) ? 0 : 1;
    if (real == 0)
        GTEST_SKIP() << "the effects module has not landed: every service is a stand-in";
    for (const CatalogueInitial& initial : kVideoCatalogueInitial) {
        SCOPED_TRACE(std::to_string(initial.kind) + "/" + std::to_string(initial.id));
        if (IsStandIn(ServiceOf(initial.kind)))
            continue;
        // A new filter for every row, so no earlier call can have changed the initial value that
        // is read.
        FilterPtr filter = Video(initial.kind);
        if (initial.isFloat)
            EXPECT_EQ(GetFloat(filter.get(), initial.id), static_cast<float>(initial.value));
        else
            EXPECT_EQ(GetInt(filter.get(), initial.id), static_cast<int32_t>(initial.value));
    }
}

} // namespace
} // namespace vxtest
