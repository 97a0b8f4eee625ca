// Values, their XML form, their undo and the copies of the wrappers on the
// real engine: transitions and trans-filters (variants, versions, the mends
// for variants outside a class) and the int-valued colour and audio filters.
#include <memory>
#include <string>

#include "EffectSuite.h"
#include "UndoValueData.h"
#include "VXIFFeatureUnit.h"
#include "VXIFFilter.h"
#include "ZEEIFPlainFilters.h"
#include "ZEEIFVEffectTransition.h"
#include "ZEValueData.h"

using namespace effecttest;

namespace {

// The result of GetValue is not looked at. If the engine leaves the variable alone, -12345 comes
// back, so an unanswered id cannot pass for an expected 0 or 1.
int ValueOf(CVXIFFeatureUnit* unit, int id)
{
    int value = -12345;
    unit->GetValue(id, &value);
    return value;
}

// SetValue takes the address of each int, so this helper is only for ids the engine holds as ints.
// The values go in list order, and a refused one shows up only when a later check reads it back.
void SetValues(CVXIFFeatureUnit* unit, std::initializer_list<std::pair<int, int>> values)
{
    for (const auto& [id, value] : values)
        unit->SetValue(id, &value);
}

// Each call saves into a fresh element, so two results can be compared as whole texts, covering
// attribute names, order and values at once. The element name is fixed, so a text built elsewhere
// matches only if it also used "CRTransition".
template <class Unit>
std::string SavedXml(Unit& unit)
{
    XmlElement element("CRTransition");
    unit.SaveXml(element.get());
    return element.Text();
}

} // namespace

TEST_F(Effects, TransitionValuesSaveAndLoadBack)
{
    std::unique_ptr<CZEEIFTransition> first(ZE_NewTransition(5, Engine()));
    ASSERT_NE(first, nullptr);
    // Value 1 is left out on purpose: the expected text below still holds VID1="0", which shows
    // that the save writes untouched values too.
    SetValues(first->GetTransition(), {{0, 1}, {2, 40}, {3, 60}, {4, 1}});
    XmlElement saved("CRTransition");
    ASSERT_EQ(first->SaveXml(saved.get()), 1);
    EXPECT_EQ(saved.Text(), "<CRTransition VID0=\"1\" VID1=\"0\" VID2=\"40\" VID3=\"60\" VID4=\"1\"/>");

    std::unique_ptr<CZEEIFTransition> second(ZE_NewTransition(5, Engine()));
    ASSERT_EQ(second->LoadXml(saved.get()), 1);
    EXPECT_EQ(second->GetId(), 5);
    EXPECT_EQ(SavedXml(*second), saved.Text());

    // Projects up to the first release stored "reverse" wrongly; the oldest
    // readable one of another numbering keeps it.
    struct Case {
        const char* version;
        int reverse;
    } cases[] = {{"1, 0, 0, 0", 0}, {"0, 5, 0, 6", 1}, {"1, 0, 0, 4", 1}};
    for (const Case& c : cases) {
        // The version record must be set before LoadXml, because the load depends on it: the same
        // saved VID0="1" reads back as 0 under "1, 0, 0, 0" and as 1 under the other two.
        ZE_SetVersionRecord(ZE_VERSION_LOADED_PROJECT, c.version, nullptr);
        std::unique_ptr<CZEEIFTransition> loaded(ZE_NewTransition(5, Engine()));
        loaded->LoadXml(saved.get());
        EXPECT_EQ(ValueOf(loaded->GetTransition(), 0), c.reverse) << c.version;
        // Value 2 is 40 under every version, so the mend is limited to "reverse" and the rest of
        // the load still takes place.
        EXPECT_EQ(ValueOf(loaded->GetTransition(), 2), 40) << c.version;
    }
}

TEST_F(Effects, LoadedVariantsOutsideTheClassKeepTheId)
{
    // A variant within the range moves the id along its run: transition 1 with variant 2 becomes 1
    // + 2 = 3, and trans-filter 3 with variant 2 becomes 5. One outside the range leaves the id as
    // it was made, except for 54 with 26, which goes to 88.
    struct Case {
        bool transition;
        int id;
        const char* attribute;
        int value;
        int idAfter;
    } cases[] = {
        {true, 1, "VID1", 6, 1},       // a wipe has variants 0-3
        {true, 1, "VID1", 2, 3},       // a variant of the run is taken
        {true, 88, "VID1", 29, 88},    // the blend modes are 0-28
        {true, 54, "VID1", 26, 88},    // 26 is the blend mode stored as 88
        {false, 3, "VID0", 9, 3},      // push and spread has 0-3
        {false, 3, "VID0", 2, 5},
        {false, 3, "VIDtype", 1, 4},   // letters after "VID" name value 0
        {false, 40, "VID0", 1, 40},    // a class of one id
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + "=" + std::to_string(c.value) + " on " + std::to_string(c.id));
        XmlElement element;
        element.raw->SetAttribute(c.attribute, c.value);
        // The two factories return pointers to different classes, so one branch is cast to the
        // shared base to give the conditional a common type.
        std::unique_ptr<CZEEIFFeatureUnit> unit(c.transition ? static_cast<CZEEIFFeatureUnit*>(ZE_NewTransition(c.id, Engine()))
                                                              : ZE_NewTransFilter(c.id, Engine()));
        ASSERT_NE(unit, nullptr);
        // An out-of-range variant is no load failure: the result is 1 for those cases as well.
        EXPECT_EQ(unit->LoadXml(element.get()), 1);
        EXPECT_EQ(unit->GetId(), c.idAfter);
        EXPECT_NE(unit->GetNameTextId(), 0);
    }
}

TEST_F(Effects, TransitionUndoGivesBackBothSavedForms)
{
    std::unique_ptr<CZEEIFTransition> transition(ZE_NewTransition(26, Engine()));
    ASSERT_NE(transition, nullptr);
    const std::string before = SavedXml(*transition);
    CZEValueData snapshot;
    ASSERT_EQ(transition->SnapshotValues(&snapshot), 1);
    // The five entries match the five attributes, VID0 to VID4, that a transition saves.
    EXPECT_EQ(snapshot.GetCount(), 5);
    EXPECT_EQ(transition->MakeUndoData(&snapshot, 0), nullptr); // nothing changed

    SetValues(transition->GetTransition(), {{0, 1}, {3, 70}});
    const std::string after = SavedXml(*transition);
    ASSERT_NE(before, after);
    std::unique_ptr<CUndoValueData> record(transition->MakeUndoData(&snapshot, 0));
    ASSERT_NE(record, nullptr);
    // Only differences from the snapshot are recorded: values 0 and 3 were changed, so two entries
    // out of five.
    EXPECT_EQ(record->GetCount(), 2);
    // The second argument picks the side: 0 puts back the snapshot's values, 1 the values held
    // when the record was made. One record serves both directions.
    transition->ApplyUndoValues(record.get(), 0);
    EXPECT_EQ(SavedXml(*transition), before);
    transition->ApplyUndoValues(record.get(), 1);
    EXPECT_EQ(SavedXml(*transition), after);

    // Without a snapshot: the whole state, for the side it was made for.
    std::unique_ptr<CUndoValueData> whole(transition->MakeUndoData(nullptr, 1));
    ASSERT_NE(whole, nullptr);
    // With no snapshot to compare against, all five values go in, not just the two that differ.
    EXPECT_EQ(whole->GetCount(), 5);

    // A trans-filter keeps no values to undo.
    std::unique_ptr<CZEEIFTransFilter> filter(ZE_NewTransFilter(57, Engine()));
    CZEValueData none;
    EXPECT_EQ(filter->SnapshotValues(&none), 1);
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(filter->MakeUndoData(&none, 0), nullptr);
    EXPECT_EQ(filter->MakeUndoData(nullptr, 1), nullptr);
}

TEST_F(Effects, TransitionCopiesKeepIdSettingsAndSection)
{
    struct Case {
        int id;
        bool transition;
        int in, out;
    } cases[] = {{3, true, 200, 259}, {88, true, 0, 29}, {0, true, 10, 40}, {57, false, 120, 179}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<CZEEIFFeatureUnit> unit(c.transition ? static_cast<CZEEIFFeatureUnit*>(ZE_NewTransition(c.id, Engine()))
                                                              : ZE_NewTransFilter(c.id, Engine()));
        ASSERT_NE(unit, nullptr);
        unit->SetSection(c.in, c.out);
        if (c.transition)
            SetValues(static_cast<CZEEIFTransition&>(*unit).GetTransition(), {{0, 1}, {2, 40}, {3, 60}, {4, 1}});
        std::unique_ptr<CZEEIFFeatureUnit> copy(unit->CreateCopy(Engine()));
        ASSERT_NE(copy, nullptr);
        // Compared while both wrappers are alive, since after the reset a new object could reuse
        // the old address.
        ASSERT_NE(copy->GetFeature(), unit->GetFeature());
        unit.reset(); // the copy has its own engine object
        EXPECT_EQ(copy->GetId(), c.id);
        int in = -1, out = -1;
        copy->GetSection(in, out);
        EXPECT_EQ(in, c.in);
        EXPECT_EQ(out, c.out);
        if (c.transition) {
            CVXIFTransition* engine = static_cast<CZEEIFTransition&>(*copy).GetTransition();
            EXPECT_EQ(ValueOf(engine, 0), 1);
            EXPECT_EQ(ValueOf(engine, 2), 40);
            EXPECT_EQ(ValueOf(engine, 3), 60);
            EXPECT_EQ(ValueOf(engine, 4), 1);
        }
    }
}

TEST_F(Effects, ColourAndAudioFiltersReadOnlyTheirIds)
{
    // Sepia reads 0, 1 and 9: an attribute for 8 changes nothing.
    std::unique_ptr<CZEEIFFilter> sepia(ZE_NewColorFilter(0, Engine()));
    ASSERT_NE(sepia, nullptr);
    // Whether the engine knows id 8 is left open: its answer and the value are taken before the
    // load and must be the same after it.
    int before8 = -7;
    const int answered8 = sepia->GetFilter()->GetValue(8, &before8);
    XmlElement element("CRFilter");
    element.raw->SetAttribute("VID8", 77);
    element.raw->SetAttribute("VID9", 2);
    sepia->LoadXml(element.get());
    int now8 = -7, now9 = -2;
    EXPECT_EQ(sepia->GetFilter()->GetValue(8, &now8), answered8);
    sepia->GetFilter()->GetValue(9, &now9);
    EXPECT_EQ(now8, before8);
    EXPECT_EQ(now9, 2);

    // The gain saves its id and level and reads the level back.
    std::unique_ptr<CZEEIFFilter> gain(ZE_NewAudioEffectFilter(2, Engine()));
    ASSERT_NE(gain, nullptr);
    ASSERT_EQ(gain->SetLevel(150), 1);
    XmlElement saved("CRFilter");
    static_cast<CZEEIFAEffectFilter&>(*gain).SaveXmlWithId(saved.get());
    EXPECT_EQ(saved.Text(), "<CRFilter ID=\"2\" VID3=\"150\"/>");
    std::unique_ptr<CZEEIFFilter> reread(ZE_NewAudioEffectFilter(2, Engine()));
    EXPECT_EQ(static_cast<CZEEIFAEffectFilter&>(*reread).ReadXml(saved.get()), 1);
    EXPECT_EQ(reread->GetLevel(), 150);

    // Every colour and audio class saves what it reads back.
    for (int category : {0, 2}) {
        for (int id = 0; id < (category == 0 ? 6 : 4); ++id) {
            // Category and id share one number in the trace: 203 is category 2, id 3.
            SCOPED_TRACE(category * 100 + id);
            std::unique_ptr<CZEEIFFilter> filter(ZE_NewFilterOfCategory(category, id, Engine()));
            ASSERT_NE(filter, nullptr);
            auto& plain = static_cast<CZEEIFPlainFilter&>(*filter);
            for (int i = 0; i < plain.Record().valueCount; ++i) {
                // The values count up from 1, so two ids swapped in saving or loading would change
                // the second text.
                const int value = i + 1;
                filter->GetFilter()->SetValue(plain.Record().valueIds[i], &value);
            }
            XmlElement first;
            filter->SaveXml(first.get());
            std::unique_ptr<CZEEIFFilter> fresh(ZE_NewFilterOfCategory(category, id, Engine()));
            fresh->LoadXml(first.get());
            XmlElement second;
            fresh->SaveXml(second.get());
            EXPECT_EQ(second.Text(), first.Text());
            CZEValueData values;
            EXPECT_EQ(fresh->SnapshotValues(&values), 1);
            EXPECT_EQ(values.GetCount(), plain.Record().valueCount);
        }
    }
}

TEST_F(Effects, FilterUndoGivesBackBothSavedForms)
{
    std::unique_ptr<CZEEIFFilter> filter(ZE_NewColorFilter(4, Engine()));
    ASSERT_NE(filter, nullptr);
    CZEValueData snapshot;
    ASSERT_EQ(filter->SnapshotValues(&snapshot), 1);
    EXPECT_EQ(filter->MakeUndoData(&snapshot), nullptr);
    XmlElement first;
    filter->SaveXml(first.get());

    const int threshold = 90;
    // One change goes straight to the engine filter and the other through the wrapper. The record
    // is built from the state after both, so undo has to bring back the whole first text.
    filter->GetFilter()->SetValue(12, &threshold);
    filter->SetAuxValue(1);
    XmlElement second;
    filter->SaveXml(second.get());
    ASSERT_NE(second.Text(), first.Text());
    std::unique_ptr<CUndoValueData> record(filter->MakeUndoData(&snapshot));
    ASSERT_NE(record, nullptr);
    filter->ApplyUndoValues(record.get(), 0);
    XmlElement undone;
    filter->SaveXml(undone.get());
    EXPECT_EQ(undone.Text(), first.Text());
    filter->ApplyUndoValues(record.get(), 1);
    XmlElement redone;
    filter->SaveXml(redone.get());
    EXPECT_EQ(redone.Text(), second.Text());

    // Restoring a snapshot writes its values back.
    filter->ApplyValueList(&snapshot);
    // The filter was in the redone state just before the restore, so a match with the first text
    // proves that the snapshot was written back.
    XmlElement restored;
    filter->SaveXml(restored.get());
    EXPECT_EQ(restored.Text(), first.Text());
}
