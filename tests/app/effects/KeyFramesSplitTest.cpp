// Effects on a real clip: key frames saved as "CRFKFrmArr" and read back
// through the clip's filter list (malformed children restore nothing), and a
// filter split with its clip.
#include <memory>
#include <string>

#include "EffectSuite.h"
#include "QFStrID.h"
#include "VXIFDKFrameInfo.h"
#include "VXIFFeatureUnit.h"
#include "VXIFFilter.h"
#include "UndoValueData.h"
#include "VXTextFunc.h"
#include "ZEBackData.h"
#include "ZEObjEditData.h"
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZEEngineEvents.h"
#include "ZETrackData.h"
#include "ZEValueData.h"

using namespace effecttest;

namespace {

// Runs filters and transitions on a clip of 100 frames that SetUp places on the first video track.
// KeyedEffect puts an effect with three keys on that clip, Saved turns a filter into text, and
// Reread loads such text into a separate list, so that most tests compare a filter with its
// restored counterpart or feed Reread text edited by hand. Others split, clone, snapshot and undo,
// and read the values back from the engine filter. All of them share the manager, clip and track
// built in SetUp, and TearDown takes the clip off before the manager goes.
class EffectsOnClips : public Effects {
protected:
    void SetUp() override
    {
        Effects::SetUp();
        m_mgr = std::make_unique<CZEClipMgr>(s_plant);
        // The removed tracks go on their event, as the main frame does.
        s_frame->onMessage = [this](const plantest::Posted& p) {
            // The handler is still installed while TearDown resets the manager. unique_ptr::reset
            // clears the pointer before it deletes, so a message sent from the destructor finds
            // m_mgr null and is ignored.
            if (p.message == ui::ZE_ENGINE_EVENT && p.wParam == ZE_ENGINE_EVT_DELETE_TRACKS && m_mgr)
                m_mgr->DeleteRemovedTracks();
        };
        CZEMediaData* video =
            m_mgr->LoadMediaFile(ZE_FromUtf8(plantest::TestMedia::Video().c_str()).GetString(), -1, -1);
        ASSERT_NE(video, nullptr);
        ASSERT_NE(m_mgr->AppendTrack(0), nullptr);
        int index = 0;
        // Both ends count: 0 to 99 is 100 frames. The "0:99" range in the saved text and the split
        // sections 0 to 39 and 40 to 99 depend on these numbers.
        m_clip = m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 0, video, 0, index, 0, 99);
        ASSERT_NE(m_clip, nullptr);
        m_track = m_mgr->GetClipTrack(0, 0)->m_pTrack;
    }
    void TearDown() override
    {
        s_plant->ShowProducer(nullptr);
        // TearDown also runs after a fatal assertion in SetUp, when m_clip may still be null.
        if (m_mgr && m_clip)
            m_mgr->RemoveTrackClip(0, 0, m_clip);
        m_mgr.reset();
        s_frame->Take();
        // The lambda holds this fixture's address, so it must not stay on the frame once the
        // fixture is gone.
        s_frame->onMessage = nullptr;
        Effects::TearDown();
    }

    // Video effect id on the clip with keys at 0, 15 and 30.
    CZEEIFFilter* KeyedEffect(int id)
    {
        // The pointer is borrowed from the clip's filter list, so tests must not delete it. A null
        // result is passed on for the caller to assert on.
        CZEEIFFilter* filter = m_mgr->AddClipFilter(m_track, 0, m_clip, 1, id);
        if (filter)
            for (int position : {0, 15, 30})
                filter->AddKeyFrame(position);
        return filter;
    }
    // The clip's filter list read from a "CRFilterArr" of one element.
    std::unique_ptr<CZEFilterData> Reread(const std::string& filterXml)
    {
        tinyxml2::XMLDocument doc;
        const std::string text = "<CRFilterArr>" + filterXml + "</CRFilterArr>";
        // EXPECT and not ASSERT, because ASSERT needs a function returning void.
        EXPECT_EQ(doc.Parse(text.c_str()), tinyxml2::XML_SUCCESS) << text;
        auto list = std::make_unique<CZEFilterData>();
        // The section matches the fixture's clip. The document ends with this function, so the
        // list is used only after its XML is gone.
        list->LoadXML(doc.RootElement(), m_track, 0, 0, 99);
        return list;
    }

    std::unique_ptr<CZEClipMgr> m_mgr;
    // Null until SetUp has inserted the clip.
    CZETrackData* m_clip = nullptr;
    CVXIFObject* m_track = nullptr;
};

// Builds the "CRFilter" element in a fixed order: type and id, then the filter's own values, then
// its key frames. Type and id are written here so that the list can make the right class on
// reading. Equal filters are expected to give equal text, which lets tests compare whole strings.
std::string Saved(CZEEIFFilter& filter)
{
    XmlElement element("CRFilter");
    element.raw->SetAttribute("Type", filter.GetCategory());
    element.raw->SetAttribute("ID", filter.GetEffectId());
    filter.SaveXml(element.get());
    filter.SaveKeyFramesXml(element.get());
    return element.Text();
}

} // namespace

TEST_F(EffectsOnClips, KeyFramesSaveAndReadBackThroughTheClipsList)
{
    CZEEIFFilter* filter = KeyedEffect(16);
    ASSERT_NE(filter, nullptr);
    ASSERT_EQ(filter->GetKeyFrameCount(), 3);
    const std::string saved = Saved(*filter);
    EXPECT_NE(saved.find("Value=\"0:15:30\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<CRFKFrmArr"), std::string::npos) << saved;

    std::unique_ptr<CZEFilterData> list = Reread(saved);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetAt(0)->GetEffectId(), 16);
    EXPECT_EQ(list->GetAt(0)->GetKeyFrameCount(), 3);
    // Saving the restored filter must give the same text again, which catches a lost value, a
    // changed order or another number format that the counts above would miss.
    EXPECT_EQ(Saved(*list->GetAt(0)), saved);
}

TEST_F(EffectsOnClips, MalformedKeyFramesRestoreNothing)
{
    CZEEIFFilter* filter = KeyedEffect(16);
    ASSERT_NE(filter, nullptr);
    const std::string saved = Saved(*filter);
    ASSERT_NE(saved.find("Range=\"0:99\""), std::string::npos) << saved;
    // Changes the first match in a copy of the saved text. A pattern that is not found fails the
    // test, since the case would otherwise run on text that is still well formed.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = saved;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    };
    // The first value track one value longer.
    std::string longerTrack = saved;
    const size_t track = saved.find("<ValueArr");
    ASSERT_NE(track, std::string::npos) << saved;
    // The 7 skips Value=" so the new entry lands first inside the quotes: a track "a:b:c" becomes
    // "1:a:b:c", four values for three keys.
    longerTrack.insert(saved.find("Value=\"", track) + 7, "1:");
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"no Range", replaced("Range=\"0:99\"", "")},
        {"an empty Range", replaced("Range=\"0:99\"", "Range=\"5:5\"")},
        {"Count 3 with two positions", replaced("Value=\"0:15:30\"", "Value=\"0:10\"")},
        {"Values one more than given", replaced("Values=\"", "Values=\"1")},
        {"a value track of another length", longerTrack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CZEFilterData> list = Reread(c.text);
        // The filter itself is still restored. Only its key frames are dropped, and all of them
        // together, not just the bad part.
        ASSERT_EQ(list->GetCount(), 1);
        EXPECT_EQ(list->GetAt(0)->GetKeyFrameCount(), 0) << c.text;
    }
    // Numbers past 32 bits saturate: read, never overflowed.
    std::unique_ptr<CZEFilterData> far = Reread(replaced("Value=\"0:15:30\"", "Value=\"0:15:99999999999\""));
    ASSERT_EQ(far->GetCount(), 1);
    // 99999999999 is above the 32-bit maximum of 2147483647. Whether the list is then refused or
    // kept is left open; there just may not be more keys than were stored.
    EXPECT_LE(far->GetAt(0)->GetKeyFrameCount(), 3);
}

TEST_F(EffectsOnClips, AFilterSplitsWithItsValuesAndKeys)
{
    CZEEIFFilter* filter = KeyedEffect(16);
    ASSERT_NE(filter, nullptr);
    // Keys now lie on both sides of the cut at 40: 0, 15 and 30 before it, 60 after it.
    filter->AddKeyFrame(60);
    const int value = 7;
    filter->GetFilter()->SetValue(100, &value);
    int set = 0;
    // Read back instead of assuming 7, because the engine may hold another value than it was
    // given. The tail is compared with what is really held.
    filter->GetFilter()->GetValue(100, &set);
    // CloneAt also changes the filter it is called on: that one keeps the frames before 40, and
    // the returned one, owned by the caller, takes the rest.
    std::unique_ptr<CZEEIFFilter> tail(filter->CloneAt(40));
    ASSERT_NE(tail, nullptr);
    // Compares the concrete classes behind the base pointers, so a tail made as another wrapper
    // class fails even with the right effect id.
    EXPECT_TRUE(typeid(*tail) == typeid(*filter));
    EXPECT_EQ(tail->GetEffectId(), 16);
    int in = -1, out = -1;
    filter->GetFilter()->GetSection(&in, &out);
    EXPECT_EQ(in, 0);
    EXPECT_EQ(out, 39);
    tail->GetFilter()->GetSection(&in, &out);
    EXPECT_EQ(in, 40);
    EXPECT_EQ(out, 99);
    int copied = 0;
    tail->GetFilter()->GetValue(100, &copied);
    EXPECT_EQ(copied, set);
    // The key at 60 falls in the tail. The exact count is left open.
    EXPECT_GE(tail->GetKeyFrameCount(), 1);
    std::unique_ptr<CZEEIFFilter> clone(filter->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetEffectId(), 16);
}

TEST_F(EffectsOnClips, TypedSettersWriteOneParameter)
{
    // A float setter, seen by the next snapshot.
    std::unique_ptr<CZEEIFFilter> radial(ZE_NewVideoEffectFilter(133, Engine()));
    ASSERT_NE(radial, nullptr);
    EXPECT_EQ(radial->SetFloatValue107(0.75f), 1);
    CZEValueData values;
    radial->SnapshotValues(&values);
    // Snapshot entries are found by parameter id, the same 107 as in the setter's name.
    ASSERT_NE(values.Find(107), nullptr);
    EXPECT_FLOAT_EQ(*static_cast<const float*>(values.Find(107)->GetValueAddress()), 0.75f);

    // A key setter changes that key only; without key frames it answers 0.
    CZEEIFFilter* displace = KeyedEffect(193);
    ASSERT_NE(displace, nullptr);
    ASSERT_EQ(displace->GetKeyFrameCount(), 3);
    float before0 = 0, before2 = 0;
    displace->GetFilter()->GetKeyFrameValue(103, 0, &before0);
    displace->GetFilter()->GetKeyFrameValue(103, 30, &before2);
    // Taken from the engine's own value, so the new one is sure to differ from what the key held.
    const float changed = before0 + 0.5f;
    // The setter takes the key's index, while GetKeyFrameValue takes its frame: index 1 is the key
    // at 15, between those at 0 and 30.
    EXPECT_EQ(displace->SetKeyFloatValue103(1, changed), 1);
    float at0 = 0, at15 = 0, at30 = 0;
    displace->GetFilter()->GetKeyFrameValue(103, 0, &at0);
    displace->GetFilter()->GetKeyFrameValue(103, 15, &at15);
    displace->GetFilter()->GetKeyFrameValue(103, 30, &at30);
    EXPECT_FLOAT_EQ(at0, before0);
    EXPECT_FLOAT_EQ(at15, changed);
    EXPECT_FLOAT_EQ(at30, before2);
    std::unique_ptr<CZEEIFFilter> glow(ZE_NewVideoEffectFilter(172, Engine()));
    EXPECT_EQ(glow->SetKeyFloatValue103(0, 1.0f), 0);

    // The sepia panel writes id 1 for its first control.
    std::unique_ptr<CZEEIFFilter> sepia(ZE_NewColorFilter(0, Engine()));
    // The first argument is the control's index, not the parameter id: control 0 is read back
    // below as id 1.
    sepia->SetSepiaValue(0, 42);
    int written = 0;
    sepia->GetFilter()->GetValue(1, &written);
    EXPECT_EQ(written, 42);
    EXPECT_EQ(sepia->GetIntValue100(), 0); // an id sepia does not answer reads 0
}

namespace {

// The text with the first from replaced by to (unchanged when it lacks it).
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // A missing pattern is not reported here, unlike in the lambda of the malformed cases, so the
    // calling test has to notice it.
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The "ValueArr" element of that name, cut out of the saved text (empty when
// there is none).
std::string TrackElement(const std::string& saved, const std::string& name)
{
    const size_t id = saved.find("ID=\"" + name + "\"");
    if (id == std::string::npos)
        return {};
    // Searches backwards from the ID to the start of its element, then forwards to the closing
    // "/>", whose two characters are included. This relies on the track being a self-closing
    // element.
    const size_t start = saved.rfind("<ValueArr", id);
    const size_t end = saved.find("/>", id);
    return start == std::string::npos || end == std::string::npos ? std::string() : saved.substr(start, end + 2 - start);
}

} // namespace

TEST_F(EffectsOnClips, KeyFramesOfEachFamilySaveAndReadBack)
{
    struct Case {
        int category;
        int id;
    } cases[] = {{1, 16}, {1, 2}, {1, 164}, {1, 186}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.id));
        // KeyedEffect always uses category 1, so the filter and its keys are made here to cover
        // category 2 as well.
        CZEEIFFilter* filter = m_mgr->AddClipFilter(m_track, 0, m_clip, c.category, c.id);
        ASSERT_NE(filter, nullptr);
        for (int position : {0, 15, 30})
            filter->AddKeyFrame(position);
        ASSERT_EQ(filter->GetKeyFrameCount(), 3);
        const std::string saved = Saved(*filter);
        EXPECT_NE(saved.find("<KeyFrame Count=\"3\" Value=\"0:15:30\""), std::string::npos) << saved;
        // Float tracks in six decimals.
        if (const size_t floats = saved.find("DataType=\"2\" Value=\""); floats != std::string::npos) {
            // The 20 is the length of the searched text, so this cuts out the first number up to a
            // colon or the closing quote. For "0.500000" the size is 8 and the point is at 1,
            // which leaves 8 - 1 - 1 = 6 decimals.
            const std::string first = saved.substr(floats + 20, saved.find_first_of(":\"", floats + 20) - floats - 20);
            ASSERT_NE(first.find('.'), std::string::npos) << saved;
            EXPECT_EQ(first.size() - first.find('.') - 1, 6u) << saved;
        }
        std::unique_ptr<CZEFilterData> list = Reread(saved);
        ASSERT_EQ(list->GetCount(), 1);
        EXPECT_EQ(list->GetAt(0)->GetEffectId(), c.id);
        EXPECT_EQ(list->GetAt(0)->GetKeyFrameCount(), 3);
        EXPECT_EQ(Saved(*list->GetAt(0)), saved);
        // Leaves the list empty, so index 0 is again the right filter in the next round. The
        // filter pointer is dead after this.
        m_mgr->RemoveClipFilter(m_track, 0, m_clip, 0);
    }
}

TEST_F(EffectsOnClips, StoredKeyFrameListsTakeTheirRangeAndTrackTypes)
{
    CZEEIFFilter* filter = KeyedEffect(16);
    ASSERT_NE(filter, nullptr);
    const std::string saved = Saved(*filter);
    ASSERT_NE(saved.find("ClipLength=\""), std::string::npos) << saved;
    ASSERT_NE(saved.find("DataType=\"2\""), std::string::npos) << saved;

    // A clip length shorter than the range is read as one past its end.
    std::string shorter = Replaced(Replaced(saved, "Range=\"0:99\"", "Range=\"20:40\""), "Value=\"0:15:30\"", "Value=\"20:25:30\"");
    const size_t length = shorter.find("ClipLength=\"");
    // Replaces the whole attribute whatever number it holds: 12 is the length of ClipLength=" and
    // the search from there finds the closing quote.
    shorter.replace(length, shorter.find('"', length + 12) + 1 - length, "ClipLength=\"10\"");
    std::unique_ptr<CZEFilterData> ranged = Reread(shorter);
    ASSERT_EQ(ranged->GetCount(), 1);
    ASSERT_EQ(ranged->GetAt(0)->GetKeyFrameCount(), 3) << shorter;
    // The caller owns the returned info, hence the unique_ptr.
    std::unique_ptr<CVXIFDKFrameInfo> info(ranged->GetAt(0)->GetFilter()->GetKeyFrameInfo());
    ASSERT_NE(info, nullptr);
    // The range ends at 40, so the stored length of 10 gives way to 40 + 1 = 41.
    EXPECT_EQ(info->GetClipLength(), 41);

    // A track without its data type is read as floats.
    const std::string untyped = Replaced(saved, "DataType=\"2\" ", "");
    std::unique_ptr<CZEFilterData> floats = Reread(untyped);
    ASSERT_EQ(floats->GetCount(), 1);
    EXPECT_EQ(floats->GetAt(0)->GetKeyFrameCount(), 3) << untyped;
    // The type is written again on saving, so the text equals the one from before the removal.
    EXPECT_EQ(Saved(*floats->GetAt(0)), saved);
}

TEST_F(EffectsOnClips, StoredListsWithoutARotationTrackGetOneAtTheCurrentAngle)
{
    // The hook itself: one entry at the first value however often asked;
    // classes without it answer 0 and add nothing.
    std::unique_ptr<CZEEIFFilter> blur(ZE_NewVideoEffectFilter(16, Engine()));
    ASSERT_NE(blur, nullptr);
    blur->SetIntValue105(30);
    CQFStrIDArry drop;
    CQFSIDXValueArry add;
    EXPECT_EQ(blur->GetKeyFrameValueFixes(drop, add), 1);
    blur->SetIntValue105(45);
    EXPECT_EQ(blur->GetKeyFrameValueFixes(drop, add), 1);
    ASSERT_EQ(add.GetCount(), 1);
    // Still 30 although the setter has since given 45: the entry holds its own copy and does not
    // follow the filter.
    EXPECT_EQ(*static_cast<const int*>(add.GetValueAt(0)->GetData()), 30);
    EXPECT_EQ(drop.GetCount(), 0);
    std::unique_ptr<CZEEIFFilter> plain(ZE_NewVideoEffectFilter(19, Engine()));
    CQFSIDXValueArry none;
    EXPECT_EQ(plain->GetKeyFrameValueFixes(drop, none), 0);
    EXPECT_EQ(none.GetCount(), 0);

    CZEEIFFilter* filter = KeyedEffect(16);
    ASSERT_NE(filter, nullptr);
    // Reread sees nothing but the text, so the 12 expected below has to come from the filter's
    // plain values saved there.
    filter->SetIntValue105(12);
    const std::string saved = Saved(*filter);
    const std::string rotation = TrackElement(saved, "RotateAngle");
    ASSERT_FALSE(rotation.empty()) << saved;
    // The same list as an older file wrote it, without the track.
    const size_t values = saved.find("Values=\"") + 8;
    // The 8 above skips Values=" and atoi stops at the closing quote.
    const int count = std::atoi(saved.c_str() + values);
    std::string older = Replaced(saved, rotation, "");
    // The count must drop with the track, for example from 6 to 5. Otherwise the list would
    // announce more tracks than it has and restore no keys at all.
    older = Replaced(older, "Values=\"" + std::to_string(count) + "\"", "Values=\"" + std::to_string(count - 1) + "\"");
    ASSERT_EQ(older.find("RotateAngle"), std::string::npos);

    struct Case {
        const char* name;
        std::string text;
        // A value of -1 marks the case whose own track "5:6:7" must be kept.
        int angle; // at every key after reading
    } cases[] = {
        {"a file without the track", older, 12},
        {"a file with its own track", Replaced(saved, rotation, "<ValueArr ID=\"RotateAngle\" DataType=\"1\" Value=\"5:6:7\"/>"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CZEFilterData> list = Reread(c.text);
        ASSERT_EQ(list->GetCount(), 1);
        CZEEIFFilter* read = list->GetAt(0);
        ASSERT_EQ(read->GetKeyFrameCount(), 3) << c.text;
        const std::string again = Saved(*read);
        const std::string track = TrackElement(again, "RotateAngle");
        // An angle of 12 must appear once for each of the three keys, as "12:12:12".
        if (c.angle >= 0)
            EXPECT_NE(track.find("Value=\"" + std::to_string(c.angle) + ":" + std::to_string(c.angle) + ":" +
                                 std::to_string(c.angle) + "\""),
                      std::string::npos)
                << again;
        else
            EXPECT_NE(track.find("Value=\"5:6:7\""), std::string::npos) << again;
    }
}

TEST_F(EffectsOnClips, AnAddedKeyIsTakenBackThroughTheKeyFrameEntry)
{
    CZEEIFFilter* filter = m_mgr->AddClipFilter(m_track, 0, m_clip, 1, 16);
    ASSERT_NE(filter, nullptr);
    // The first key (the engine may add the start with it), then one more.
    for (int position : {15, 45}) {
        SCOPED_TRACE(position);
        const int before = filter->GetKeyFrameCount();
        CZEValueData snapshot;
        // Must be taken before the key is added: MakeUndoData pairs this earlier state with the
        // filter's state at the time of its call.
        filter->SnapshotValues(&snapshot);
        filter->AddKeyFrame(position);
        const int after = filter->GetKeyFrameCount();
        ASSERT_GT(after, before);
        std::unique_ptr<CUndoValueData> record(filter->MakeUndoData(&snapshot));
        ASSERT_NE(record, nullptr);
        // 0 applies the state before the change, 1 the state after it. The second round therefore
        // starts with the first round's keys in place.
        filter->ApplyUndoValues(record.get(), 0);
        EXPECT_EQ(filter->GetKeyFrameCount(), before);
        filter->ApplyUndoValues(record.get(), 1);
        EXPECT_EQ(filter->GetKeyFrameCount(), after);
    }
}

namespace {

// The edit of the fixture's clip (or of a transition) as the snapshots read
// it: the clip's place is not moved here.
class EffectEdit : public CZEObjEditData {
public:
    // Only borrows its pointers. A filter edit passes track and clip with no feature, a transition
    // edit passes the feature alone.
    EffectEdit(CVXIFObject* track, CZETrackData* clip, CZEEIFFeatureUnit* feature)
        : CZEObjEditData(nullptr), m_track(track), m_clip(clip), m_feature(feature)
    {
    }
    CZETrackData* GetTrackItem() override { return m_clip; }
    CVXIFObject* GetTrack() override { return m_track; }
    int GetClipIndex() override { return 0; }
    CZEEIFFeatureUnit* GetFeature() override { return m_feature; }

private:
    CVXIFObject* m_track;
    CZETrackData* m_clip;
    CZEEIFFeatureUnit* m_feature;
};

int IntValue(CZEEIFFilter* filter, int id)
{
    // The -1 remains if the engine writes nothing for this id.
    int value = -1;
    filter->GetFilter()->GetValue(id, &value);
    return value;
}

} // namespace

TEST_F(EffectsOnClips, EditSnapshotsGiveBackEachFiltersAndTransitionsValues)
{
    // A kept filter and one made anew both get the values from before.
    CZEEIFFilter* blur = m_mgr->AddClipFilter(m_track, 0, m_clip, 1, 16);
    CZEEIFFilter* gain = m_mgr->AddClipFilter(m_track, 0, m_clip, 2, 2);
    ASSERT_NE(blur, nullptr);
    ASSERT_NE(gain, nullptr);
    blur->SetIntValue100(3);
    gain->SetLevel(120);
    CZEBackDataMgr backs(s_plant);
    EffectEdit edit(m_track, m_clip, nullptr);
    // Taken before the values change. The data stays with the manager and must not be used after
    // Clear.
    CZEBackData* back = ZE_GetBackDataOfKind(2, backs.Take(2, &edit));
    ASSERT_NE(back, nullptr);
    blur->SetIntValue100(1);
    // The gain pointer is dead from here on, so the checks below fetch the filter from the clip
    // again.
    m_mgr->RemoveClipFilter(m_track, 0, m_clip, 1); // the gain goes
    EXPECT_EQ(back->Apply(3, &edit), 0x300);
    ASSERT_EQ(m_clip->m_pFilters->GetCount(), 2);
    // The same object as before: a filter that is still on the clip gets its values back and is
    // not replaced.
    EXPECT_EQ(m_clip->GetFilterAt(0), blur);
    EXPECT_EQ(IntValue(blur, 100), 3);
    EXPECT_EQ(m_clip->GetFilterAt(1)->GetEffectId(), 2);
    EXPECT_EQ(m_clip->GetFilterAt(1)->GetLevel(), 120);
    backs.Clear();

    // A transition's values come back with its range.
    ASSERT_NE(m_mgr->AppendTrack(0), nullptr);
    int index = -1;
    CZEEIFTransition* transition = m_mgr->GetClipTrack(0, 1)->AddTransition(1, false, 5, index, 10, 40);
    ASSERT_NE(transition, nullptr);
    const int on = 1, off = 0, strength = 30;
    transition->GetTransition()->SetValue(0, &on);
    transition->GetTransition()->SetValue(2, &strength);
    EffectEdit transitionEdit(nullptr, nullptr, transition);
    CZEBackData* kept = ZE_GetBackDataOfKind(3, backs.Take(3, &transitionEdit));
    ASSERT_NE(kept, nullptr);
    // Both values are set to 0, so the 1 and 30 read below can only come from the snapshot.
    transition->GetTransition()->SetValue(0, &off);
    transition->GetTransition()->SetValue(2, &off);
    EXPECT_EQ(kept->Apply(5, &transitionEdit), 8);
    int reverse = -1, horizontal = -1;
    transition->GetTransition()->GetValue(0, &reverse);
    transition->GetTransition()->GetValue(2, &horizontal);
    EXPECT_EQ(reverse, 1);
    EXPECT_EQ(horizontal, 30);
    backs.Clear();
}

TEST_F(EffectsOnClips, ASplitClipsEffectKeepsItsValuesOnBothParts)
{
    CZEEIFFilter* blur = m_mgr->AddClipFilter(m_track, 0, m_clip, 1, 16);
    ASSERT_NE(blur, nullptr);
    blur->SetIntValue100(3);
    // Both numbers are exact in binary, so no rounding hides a wrong copy.
    const float box[2] = {0.125f, 0.375f};
    blur->GetFilter()->SetValue(14, box);
    // m_clip stays as the first part, and the tail becomes clip 1 on the track with a filter list
    // of its own.
    CZETrackData* tail = m_mgr->SplitTrackClip(m_mgr->GetVideoTracks(), 0, 0, 40, m_clip);
    ASSERT_NE(tail, nullptr);
    ASSERT_NE(tail->m_pFilters, nullptr);
    ASSERT_EQ(tail->m_pFilters->GetCount(), 1);
    for (CZEEIFFilter* part : {m_clip->GetFilterAt(0), tail->GetFilterAt(0)}) {
        EXPECT_EQ(part->GetEffectId(), 16);
        EXPECT_EQ(IntValue(part, 100), 3);
        float read[2] = {0, 0};
        part->GetFilter()->GetValue(14, read);
        EXPECT_FLOAT_EQ(read[0], 0.125f);
        EXPECT_FLOAT_EQ(read[1], 0.375f);
    }
    // TearDown knows only m_clip at index 0, so the tail is removed here.
    m_mgr->RemoveTrackClip(0, 1, tail);
}
