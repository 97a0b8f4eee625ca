// The program's four statistics families, made by its collector's Start in
// this order: 0 unit presets used (a director per unit family), 1 objects
// used (a part director per object family: 1 clip effect, 2 clip
// transition, 3 track transition; a director per first id counting second
// ids), 2 text data (one chief producer; a producer per text id keeping the
// face and the commonest height, colour, outline and shadow ratio), 3 how
// clips were added (a director, dropped after each export). Each producer
// knows its report: its type, kind and pairs.
#pragma once

#include "QFUBPMCounts.h"

enum : int { kZE_UnitExct = 0, kZE_ObjExct = 1, kZE_ObjDataExct = 2, kZE_PatternExct = 3, kZE_ExctCount = 4 };

// A text's record: kind 1, text id -1, its face and the values counted.
class CZEUBPMPDTextRawData : public CQFUBPMPDObjRawData {
public:
    CZEUBPMPDTextRawData() { m_nKind = 1; }
    int m_nColor = 0, m_nHeight = 0, m_nOutlineRatio = 0, m_nShadowRatio = 0;
};

// A text report: "type", "font", then the commonest "height", "color",
// "ol_ratio" and "sd_ratio".
class CQFUBPMTUDataRepDirector : public CQFUBPMRepProducer {
public:
    using CQFUBPMRepProducer::CQFUBPMRepProducer;
    bool AppendQuery(std::string& url) override;
    std::string m_face;
    int m_nHeight = 0, m_nColor = 0, m_nOutlineRatio = 0, m_nShadowRatio = 0;
};

// Unit presets of a family (1 text, 2 shape, 5 image): "txt_ut_ps",
// "sh_ut_ps" or "sti_ut_ps", kind 2.
class CZEUBPMUnitPD : public CQFUBPMDirector {
public:
    using CQFUBPMDirector::CQFUBPMDirector;
    int ShouldReport(int flag) const override { return flag == 1; }
    std::unique_ptr<CQFUBPMRepProducer> CreateReport(int) override;
};

// How clips were added (key 1): "add_tclip", kind 4; gone after an export.
class CZEUBPMPatternPD : public CQFUBPMDirector {
public:
    using CQFUBPMDirector::CQFUBPMDirector;
    int ShouldReport(int flag) const override { return flag == 1; }
    int IsDisposable(int flag) const override { return flag == 1; }
    std::unique_ptr<CQFUBPMRepProducer> CreateReport(int) override;
};

// The second ids of one first id; its report (given the object family) is
// "clip_ef/<id>", "clip_trans/<id>" or "track_trans/<id>", kind 2.
class CZEUBPMObjUnitPD : public CQFUBPMDirector {
public:
    using CQFUBPMDirector::CQFUBPMDirector;
    std::unique_ptr<CQFUBPMRepProducer> CreateReport(int family) override;
};

// One object family; packs count each object by its two ids (a filter's
// category and effect id, a transition's kind and id).
class CZEUBPMObjectPD : public CQFUBPMPartDirector {
public:
    using CQFUBPMPartDirector::CQFUBPMPartDirector;
    int AddPack(const CQFUBPMPDPackData* pack) override;
    int RemovePack(const CQFUBPMPDPackData* pack) override;
    int ShouldReport(int flag) const override { return flag == 1 && GetKey() >= 1 && GetKey() <= 3; }

protected:
    std::unique_ptr<CQFUBPMProducer> CreateSub(const CQFUBPMPDData* record) override;

private:
    int CountPack(const CQFUBPMPDPackData* pack, bool add);
};

// One text id: the record count, the first record's face and four hint
// arrays (height in buckets of 10, colour, outline and shadow ratio in
// buckets of 5). Its report, "txt_ut" kind 2, while it counts records.
class CZEUBPMTextUnitDataPD : public CQFUBPMProducer {
public:
    CZEUBPMTextUnitDataPD(int textId, std::string face) : CQFUBPMProducer(textId), m_face(std::move(face)) {}
    int Add(const CQFUBPMPDData* record) override;
    // Lowers the arrays and the count (not below 0); the count left.
    int Remove(const CQFUBPMPDData* record) override;
    int GetCount() const override { return m_nCount; }
    std::unique_ptr<CQFUBPMRepProducer> CreateReport(int) override;

private:
    static const CZEUBPMPDTextRawData* RawOf(const CQFUBPMPDData* record);

    int m_nCount = 0;
    std::string m_face;
    CQFHintArray m_height {10}, m_color {1}, m_outline {5}, m_shadow {5};
};

// The texts by id; reports the text with the most records (the first among
// equals).
class CZEUBPMTextDataCP : public CQFUBPMChiefProducer {
public:
    using CQFUBPMChiefProducer::CQFUBPMChiefProducer;
    void Report(CQFUBPMCollector* collector, int flag) override;
    int ShouldReport(int flag) const override { return flag == 1; }

protected:
    std::unique_ptr<CQFUBPMProducer> CreateSub(const CQFUBPMPDData* record) override;
};

class CZEUBPMUnitUtilizeExct : public CQFUBPMExecutive {
protected:
    std::unique_ptr<CQFUBPMProducer> CreateProducer(const CQFUBPMPDData* record) override;
};

class CZEUBPMObjUtilizeExct : public CQFUBPMExecutive {
protected:
    std::unique_ptr<CQFUBPMProducer> CreateProducer(const CQFUBPMPDData* record) override;
};

// Only records of key 1 (texts) make a producer.
class CZEUBPMObjDataExct : public CQFUBPMExecutive {
protected:
    std::unique_ptr<CQFUBPMProducer> CreateProducer(const CQFUBPMPDData* record) override;
};

class CZEUBPMPatternUtilizeExct : public CQFUBPMExecutive {
protected:
    std::unique_ptr<CQFUBPMProducer> CreateProducer(const CQFUBPMPDData* record) override;
};

// An object's two ids for the usage counts: a filter's category and effect
// id, a transition's or trans-filter's kind and id; false for anything else.
bool ZE_UsageObjectIds(const CQFObject* object, int& first, int& second);
