// The unit wrappers over the real engine's units: the factory's kinds, and
// a parameter edit undone and redone through the value undo records.
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "EditTestSupport.h"
#include "UndoValueData.h"
#include "VXIFObjUnit.h"
#include "ZEEIFUnit.h"
#include "ZEProjElement.h"
#include "ZEValueData.h"

#include <tinyxml2.h>

using namespace plantest;

namespace {

// A unit of a kind no wrapper takes.
class OtherKindUnit : public CVXIFObjUnit {
public:
    int GetValue(int, void*, int) override { return 0; }
    int SetValue(int, const void*, int) override { return 0; }
    int GetUnitKind(int* sub) override
    {
        *sub = 0;
        return 9;
    }
    void GetSectionAt(int*, int*, int, int) override {}
    void GetSection(int*, int*) override {}
    int GetLength() override { return 0; }
    int GetWarpSpeed() override { return -1; }
    int GetWarpReverse() override { return 0; }
    int GetDurationByWarpSpeed(int) override { return -1; }
    int GetWarpSpeedByDuration(int) override { return -1; }
    int HasVolume() override { return 0; }
    int GetVolumeRange(int*, int*) override { return 0; }
    void GetClipResolution(int*, int*) override {}
    void Refresh(int) override {}
    void UpdateData() override {}
    int UpdateUnitSize() override { return 0; }
    int SendMessage(unsigned, void*, void*) override { return 0; }
    int Reserved() override { return 0; }
};

// The second spinner's engine unit, noting each value it is handed (its
// wrapper's release deletes it).
class NotingSpinnerUnit final : public OtherKindUnit {
public:
    explicit NotingSpinnerUnit(std::vector<std::pair<int, float>>& handed) : m_handed(handed) {}
    int SetValue(int id, const void* value, int) override
    {
        float number = 0;
        std::memcpy(&number, value, sizeof number);
        m_handed.emplace_back(id, number);
        return 1;
    }
    int GetUnitKind(int* sub) override
    {
        *sub = 8;
        return 3;
    }

private:
    std::vector<std::pair<int, float>>& m_handed;
};

class UnitWrappers : public EditSuite {
protected:
    std::unique_ptr<CZEEIFClipUnit> UnitOf(CZEMediaData* media)
    {
        return std::unique_ptr<CZEEIFClipUnit>(ZE_NewClipUnitOf(Engine(), media->GetProducer(nullptr)));
    }
    // A video clip on the first video track, wrapped.
    std::unique_ptr<CZEEIFClipUnit> TrackClipUnit()
    {
        if (!ClipOnTrack())
            return nullptr;
        CVXIFObject* trackClip = Engine()->GetTrackClip(m_mgr->GetClipTrack(0, 0)->m_pTrack, 0);
        std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(Engine(), trackClip));
        Engine()->ReleaseObject(&trackClip);
        return unit;
    }
    CZEMediaData* Generated(int kind, int sub) { return m_mgr->CreateNormalUnitData(kind, sub, nullptr, 1, u"Unit", 0, 40, -1); }
    static std::string Snapshot(CZEEIFClipUnit& unit)
    {
        CZEValueData values;
        unit.SnapshotValues(&values);
        std::string text;
        values.ToText(text);
        return text;
    }
};

TEST_F(UnitWrappers, EachEngineUnitGetsTheWrapperOfItsKind)
{
    const struct {
        const char* name;
        int mediaKind, mediaSub;
        int kind, sub;
    } cases[] = {
        {"background", 8, 5, 2, 5},
        {"shape", 9, 1, 3, 1},
        {"widget", 9, 23, 3, 23},
        {"title (the engine's kind 7)", 12, 0, 1, -1},
        {"picture", 13, 0, 8, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZEMediaData* media = Generated(c.mediaKind, c.mediaSub);
        ASSERT_NE(media, nullptr);
        std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(media);
        ASSERT_NE(unit, nullptr);
        int sub = 99;
        EXPECT_EQ(unit->GetKind(&sub), c.kind);
        EXPECT_EQ(sub, c.sub);
    }
    std::unique_ptr<CZEEIFClipUnit> clip = TrackClipUnit();
    ASSERT_NE(clip, nullptr);
    int sub = 99;
    EXPECT_EQ(clip->GetKind(&sub), 5);
    EXPECT_EQ(sub, -1);
    EXPECT_EQ(ZE_NewEIFClipUnit(nullptr, 0), nullptr);
    OtherKindUnit other;
    EXPECT_EQ(ZE_NewEIFClipUnit(&other, 0), nullptr);
}

// Snapshot, change, record: undoing (0) puts the snapshot back, redoing (1)
// the change; without a change there is no record.
TEST_F(UnitWrappers, AnEditIsUndoneAndRedoneThroughItsRecord)
{
    const struct {
        const char* name;
        int kind, sub;
        void (*change)(CZEEIFClipUnit&);
    } cases[] = {
        {"background colour", 8, 0, [](CZEEIFClipUnit& u) { u.SetIntValue103(0x123456); }},
        {"rectangle width and frame", 9, 1,
         [](CZEEIFClipUnit& u) {
             u.SetFloatValue104(3.5f);
             const float size[2] = {0.3f, 0.2f};
             u.GetUnit()->SetValue(5, size, 0);
         }},
        {"title placement", 12, 0,
         [](CZEEIFClipUnit& u) {
             const float value = 0.3f;
             u.GetUnit()->SetValue(600, &value, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZEMediaData* media = Generated(c.kind, c.sub);
        ASSERT_NE(media, nullptr);
        std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(media);
        ASSERT_NE(unit, nullptr);
        CZEValueData snapshot;
        ASSERT_EQ(unit->SnapshotValues(&snapshot), 1);
        EXPECT_EQ(unit->MakeUndoData(&snapshot, 1), nullptr);

        const std::string before = Snapshot(*unit);
        c.change(*unit);
        const std::string after = Snapshot(*unit);
        ASSERT_NE(before, after);
        std::unique_ptr<CUndoValueData> record(unit->MakeUndoData(&snapshot, 1));
        ASSERT_NE(record, nullptr);
        unit->ApplyUndoData(record.get(), 0);
        EXPECT_EQ(Snapshot(*unit), before);
        unit->ApplyUndoData(record.get(), 1);
        EXPECT_EQ(Snapshot(*unit), after);

        // A whole-state record applies only on the side it was made for.
        std::unique_ptr<CUndoValueData> whole(unit->MakeUndoData(nullptr, 1));
        ASSERT_NE(whole, nullptr);
        unit->ApplyUndoData(record.get(), 0);
        unit->ApplyUndoData(whole.get(), 0);
        EXPECT_EQ(Snapshot(*unit), before);
        unit->ApplyUndoData(whole.get(), 1);
        EXPECT_EQ(Snapshot(*unit), after);
    }
}

// The anchor mode of a picture: written only when set, the other common
// values always.
TEST_F(UnitWrappers, TheAnchorModeIsSavedOnlyWhenSet)
{
    std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(Generated(13, 0));
    ASSERT_NE(unit, nullptr);
    tinyxml2::XMLDocument doc;
    CZEProjElement element(doc.NewElement("Unit"));
    doc.InsertEndChild(element.GetElement());
    const int32_t off = 0;
    unit->GetUnit()->SetValue(1, &off, 0);
    unit->SaveValues(&element);
    EXPECT_EQ(element.GetAttribute("VID1"), nullptr);
    EXPECT_NE(element.GetAttribute("VID503"), nullptr);
    for (const char* never : {"VID504", "VID513"})
        EXPECT_EQ(element.GetAttribute(never), nullptr) << never;

    CZEProjElement input(doc.NewElement("Input"));
    input.SetTextAttribute("VID1", "1");
    std::unique_ptr<CZEProjAtt> attribute = input.FirstAttribute();
    ASSERT_NE(attribute, nullptr);
    ASSERT_EQ(attribute->GetVID(), 1);
    unit->SetValueFromAttribute(attribute->GetVID(), attribute.get());
    element.GetElement()->DeleteAttribute("VID1");
    unit->SaveValues(&element);
    EXPECT_STREQ(element.GetAttribute("VID1"), "1");
}

TEST_F(UnitWrappers, AVideoClipAnswersItsLevelAndMute)
{
    std::unique_ptr<CZEEIFClipUnit> unit = TrackClipUnit();
    ASSERT_NE(unit, nullptr);
    int low = 1, high = 1;
    const int hasRange = unit->GetLevelRange(&low, &high);
    if (hasRange) {
        EXPECT_EQ(low, -96);
        EXPECT_EQ(high, 12);
        EXPECT_NE(unit->SetLevel(-6), 0);
        EXPECT_EQ(unit->GetLevel(), -6);
    } else {
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, 0);
    }
    EXPECT_EQ(unit->GetWarpReverse(), 0);
}

} // namespace

namespace {

// The element's attributes as text, in document order.
std::string AttributesOf(const tinyxml2::XMLElement* element)
{
    std::string text;
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next())
        text += std::string(a->Name()) + "=" + a->Value() + " ";
    return text;
}

class GeneratedUnitXml : public UnitWrappers {
protected:
    std::string Save(CZEEIFClipUnit& unit)
    {
        tinyxml2::XMLElement* element = m_doc.NewElement("Unit");
        m_doc.InsertEndChild(element);
        CZEProjElement wrapper(element);
        EXPECT_EQ(unit.SaveXml(&wrapper), 1);
        return AttributesOf(element);
    }
    // Moves one value of the unit off what it holds (an int's lowest bit, a
    // float's first number by an eighth).
    static void Nudge(CZEEIFClipUnit& unit, const SZE_UNIT_VALUE_ID& value)
    {
        union {
            int32_t whole;
            float pair[2];
        } cell {};
        unit.GetUnit()->GetValue(value.id, &cell, 0);
        if (value.type == ZE_VALUE_INT)
            cell.whole ^= 1;
        else
            cell.pair[0] = cell.pair[0] > 0.5f ? cell.pair[0] - 0.125f : cell.pair[0] + 0.125f;
        unit.GetUnit()->SetValue(value.id, &cell, 0);
    }
    // Changes the first saved value the unit takes a change of.
    static bool ChangeOneValue(CZEEIFClipUnit& unit, const std::string& before)
    {
        auto& wrapper = dynamic_cast<CZEEIFUnit&>(unit);
        for (const SZE_UNIT_VALUE_ID& value : wrapper.GetValueIds()) {
            if (!value.saved || value.id == 1)
                continue;
            Nudge(unit, value);
            if (Snapshot(unit) != before)
                return true;
        }
        return false;
    }
    // Moves the anchor (value 1) off its default when the unit saves one:
    // a reopened unit then shows whether it read it. False without one.
    static bool MoveAnchor(CZEEIFClipUnit& unit)
    {
        auto& wrapper = dynamic_cast<CZEEIFUnit&>(unit);
        for (const SZE_UNIT_VALUE_ID& value : wrapper.GetValueIds()) {
            if (value.saved && value.id == 1) {
                Nudge(unit, value);
                return true;
            }
        }
        return false;
    }
    tinyxml2::XMLDocument m_doc;
};

// Every background and shape: the saved element reads into a fresh unit of
// the same kind and saves the same attributes; an edit recorded against a
// snapshot is undone to the first save and redone to the changed one.
TEST_F(GeneratedUnitXml, EveryBackgroundAndShapeRoundTrips)
{
    struct Case {
        int mediaKind, sub, kind;
    };
    std::vector<Case> cases;
    for (int sub = 0; sub < 32; ++sub)
        cases.push_back({8, sub, 2});
    for (int sub = 0; sub < 24; ++sub)
        cases.push_back({9, sub, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.sub));
        std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(Generated(c.mediaKind, c.sub));
        ASSERT_NE(unit, nullptr);
        const std::string unmoved = Save(*unit);
        // The anchor off its default, so that the reopened unit's save shows
        // it was read (a fresh unit holds the default).
        const bool anchored = MoveAnchor(*unit);
        const std::string first = Save(*unit);
        EXPECT_EQ(first != unmoved, anchored) << first;
        EXPECT_EQ(first.rfind("Type=" + std::to_string(c.kind) + " ID=" + std::to_string(c.sub) + " VID", 0), 0u) << first;
        // A framed shape saves its anchor: a rectangle frame's with its frame,
        // a square frame's (size VID2) last, after its own values.
        const bool rectangleFrame = c.kind == 3 && first.find(" VID5=") != std::string::npos;
        const bool squareFrame = c.kind == 3 && first.find(" VID2=") != std::string::npos;
        EXPECT_EQ(first.find(" VID1=") != std::string::npos, rectangleFrame || squareFrame)
            << "only a framed shape saves its anchor";
        EXPECT_EQ(anchored, rectangleFrame || squareFrame);
        if (squareFrame)
            EXPECT_EQ(first.find(" VID1="), first.rfind(" VID")) << first;

        std::unique_ptr<CZEEIFClipUnit> fresh = UnitOf(Generated(c.mediaKind, c.sub));
        ASSERT_NE(fresh, nullptr);
        CZEProjElement saved(m_doc.LastChildElement());
        EXPECT_EQ(fresh->LoadXml(&saved), 1);
        EXPECT_EQ(Save(*fresh), first);

        CZEValueData snapshot;
        unit->SnapshotValues(&snapshot);
        EXPECT_EQ(unit->MakeUndoData(&snapshot, 1), nullptr) << "no change, no record";
        ASSERT_TRUE(ChangeOneValue(*unit, Snapshot(*unit))) << first;
        const std::string changed = Save(*unit);
        ASSERT_NE(changed, first);
        std::unique_ptr<CUndoValueData> record(unit->MakeUndoData(&snapshot, 1));
        ASSERT_NE(record, nullptr);
        unit->ApplyUndoData(record.get(), 0);
        EXPECT_EQ(Save(*unit), first);
        unit->ApplyUndoData(record.get(), 1);
        EXPECT_EQ(Save(*unit), changed);
    }
}

// A square frame's centre lock (value 1) travels with its unit: a copy's
// snapshot and an undo record carry it, a save writes it and a reopened
// unit takes it; an element without it leaves the engine's 1.
TEST_F(GeneratedUnitXml, ASquareFramesLockSurvivesUndoAndReopen)
{
    std::unique_ptr<CZEEIFClipUnit> circle = UnitOf(Generated(9, 2));
    ASSERT_NE(circle, nullptr);
    const auto lock = [](CZEEIFClipUnit& unit) {
        int32_t v = -1;
        unit.GetUnit()->GetValue(1, &v, 0);
        return v;
    };
    ASSERT_EQ(lock(*circle), 1);
    CZEValueData snapshot;
    circle->SnapshotValues(&snapshot);
    const int32_t off = 0;
    circle->GetUnit()->SetValue(1, &off, 0);
    std::unique_ptr<CUndoValueData> record(circle->MakeUndoData(&snapshot, 0));
    ASSERT_NE(record, nullptr) << "the lock's change is recorded";
    const std::string saved = Save(*circle);
    EXPECT_NE(saved.find(" VID1=0"), std::string::npos) << saved;
    std::unique_ptr<CZEEIFClipUnit> reopened = UnitOf(Generated(9, 2));
    CZEProjElement element(m_doc.LastChildElement());
    reopened->LoadXml(&element);
    EXPECT_EQ(lock(*reopened), 0);
    circle->ApplyUndoData(record.get(), 0);
    EXPECT_EQ(lock(*circle), 1);

    // A file written without the lock.
    std::unique_ptr<CZEEIFClipUnit> old = UnitOf(Generated(9, 2));
    m_doc.LastChildElement()->DeleteAttribute("VID1");
    CZEProjElement without(m_doc.LastChildElement());
    old->LoadXml(&without);
    EXPECT_EQ(lock(*old), 1);
}

// Each shape writes the frame values of its frame, before its own values:
// a rectangle frame its size pair, position and anchor, a square frame its
// size and position (and its anchor last, after its own values), the flares, the custom rectangle and the digital
// clock, date and timers none (and they ignore frame attributes read).
// The second spinner reads a speed (104) it never writes.
TEST_F(GeneratedUnitXml, ShapesWriteAndReadOnlyTheirFrameValues)
{
    enum Frame { kNone, kRect, kSquare };
    const Frame frames[24] = {kRect,   kRect,   kSquare, kSquare, kSquare, kRect,   kRect,   kSquare,
                              kSquare, kSquare, kSquare, kNone,   kRect,   kRect,   kNone,   kRect,
                              kSquare, kNone,   kNone,   kNone,   kNone,   kSquare, kSquare, kSquare};
    for (int sub = 0; sub < 24; ++sub) {
        SCOPED_TRACE(sub);
        std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(Generated(9, sub));
        ASSERT_NE(unit, nullptr);
        const std::string saved = Save(*unit);
        const std::string values = saved.substr(saved.find("VID"));
        switch (frames[sub]) {
        case kRect:
            EXPECT_EQ(values.rfind("VID5=", 0), 0u) << saved;
            EXPECT_NE(values.find(':'), std::string::npos) << "the size pair is two numbers and a colon";
            for (const char* frame : {" VID3=", " VID4=", " VID1="})
                EXPECT_NE(saved.find(frame), std::string::npos) << frame;
            EXPECT_EQ(saved.find(" VID2="), std::string::npos);
            break;
        case kSquare:
            // The size first; the anchor last, after the shape's own values.
            EXPECT_EQ(values.rfind("VID2=", 0), 0u) << saved;
            EXPECT_EQ(saved.find(" VID5="), std::string::npos);
            EXPECT_NE(saved.find(" VID1="), std::string::npos) << saved;
            EXPECT_EQ(saved.find(" VID1="), saved.rfind(" VID")) << saved;
            break;
        case kNone:
            EXPECT_EQ(values.rfind("VID100=", 0), 0u) << saved;
            for (const char* never : {" VID1=", " VID2=", " VID3=", " VID4=", " VID5="})
                EXPECT_EQ(saved.find(never), std::string::npos) << never;
            break;
        }
    }

    // A frameless shape ignores frame attributes it is given.
    for (int sub : {11, 14, 17, 18, 19, 20}) {
        SCOPED_TRACE(sub);
        std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(Generated(9, sub));
        ASSERT_NE(unit, nullptr);
        const std::string before = Save(*unit);
        tinyxml2::XMLElement* element = m_doc.NewElement("Unit");
        m_doc.InsertEndChild(element);
        for (const auto& [name, value] : {std::pair{"VID1", "1"}, {"VID2", "0.5"}, {"VID3", "0.25"}, {"VID4", "0.75"},
                                          {"VID5", "0.5:0.5"}})
            element->SetAttribute(name, value);
        CZEProjElement frame(element);
        EXPECT_EQ(unit->LoadXml(&frame), 1);
        EXPECT_EQ(Save(*unit), before);
    }

    // The second spinner accepts a speed "VID104" (its engine unit keeps
    // none) without a change to what it saves, and never writes it.
    std::unique_ptr<CZEEIFClipUnit> spinner = UnitOf(Generated(9, 8));
    ASSERT_NE(spinner, nullptr);
    const std::string before = Save(*spinner);
    EXPECT_EQ(before.find("VID104"), std::string::npos);
    tinyxml2::XMLElement* element = m_doc.NewElement("Unit");
    m_doc.InsertEndChild(element);
    element->SetAttribute("VID104", "0.375");
    CZEProjElement speed(element);
    EXPECT_EQ(spinner->LoadXml(&speed), 1);
    EXPECT_EQ(Save(*spinner), before);

    // The speed read reaches the unit (here one that notes what it is
    // handed), as a number, and is still never written.
    std::vector<std::pair<int, float>> handed;
    std::unique_ptr<CZEEIFClipUnit> noted(ZE_NewEIFClipUnit(new NotingSpinnerUnit(handed), 0));
    ASSERT_NE(noted, nullptr);
    EXPECT_EQ(noted->LoadXml(&speed), 1);
    EXPECT_EQ(handed, (std::vector<std::pair<int, float>>{{104, 0.375f}}));
    EXPECT_EQ(Save(*noted).find("VID104"), std::string::npos);
}

// Values written as text that is no number load as 0; unknown ids and
// foreign attributes change nothing.
TEST_F(GeneratedUnitXml, DamagedValuesLoadAsZero)
{
    std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(Generated(8, 0));
    ASSERT_NE(unit, nullptr);
    tinyxml2::XMLElement* element = m_doc.NewElement("Unit");
    m_doc.InsertEndChild(element);
    element->SetAttribute("Type", 2);
    element->SetAttribute("ID", 0);
    element->SetAttribute("VID100", "text");
    element->SetAttribute("VID101", "0,5");
    element->SetAttribute("VID102", "99999999999");
    element->SetAttribute("VID999", 5);
    element->SetAttribute("VID", 5);
    element->SetAttribute("Name", "x");
    CZEProjElement wrapper(element);
    EXPECT_EQ(unit->LoadXml(&wrapper), 1);
    const std::string saved = Save(*unit);
    EXPECT_NE(saved.find("VID100=0 VID101=0 VID102=0 "), std::string::npos) << saved;
    EXPECT_EQ(saved.find("VID999"), std::string::npos);
    CZEProjElement none(nullptr);
    EXPECT_EQ(unit->SaveXml(&none), 0);
    EXPECT_EQ(unit->SaveXml(nullptr), 0);
}

} // namespace
