// The colour filters (CZEEIFColorFilter, category 0) and the audio effects
// (CZEEIFAEffectFilter, category 2): filters whose values are ints by
// engine id, read from their records. One generic class per family,
// CZEEIFCFOf<id> and CZEEIFAEFOf<id>, with the named classes as aliases.
// UI thread.
#pragma once

#include "ZEEIFEffectRecords.h"
#include "ZEEIFFilterUndo.h"

class CZEEIFPlainFilter : public CZEEIFFilter {
public:
    CZEEIFPlainFilter(int category, int id, CVXInterface* engine, CVXIFFilter* filter)
        : CZEEIFFilter(filter, category, id, engine)
    {
    }

    int GetLevel() override { return Read(Record().levelId); }
    int SetLevel(int value) override { return Write(Record().levelId, value); }
    int SetKeyLevel(int key, int value) override;
    int GetKeyLevel(int key) override;
    int SetAuxValue(int value) override { return Write(Record().auxId, value); }
    int GetAuxValue() override { return Read(Record().auxId); }

    // The record's ids in order (0 for an id the engine does not answer),
    // then the key frames.
    int SnapshotValues(CZEValueData* list) override;
    // The entries by position under the record's ids, then the key frames
    // from the entry after them.
    void ApplyValueList(CZEValueData* list) override;
    // "VID<id>" for each of the record's ids.
    void SaveXml(CZEProjElement* element) override;
    // Only the record's ids are read; other attributes change nothing.
    void LoadXml(CZEProjElement* element) override;
    CUndoValueData* MakeUndoData(CZEValueData* snapshot) override { return ZE_MakeFilterUndoData(*this, snapshot); }
    void ApplyUndoValues(CUndoValueData* record, int side) override { ZE_ApplyFilterUndoValues(*this, record, side); }

    const SZE_PLAIN_FILTER_RECORD& Record() const;

private:
    // 0 for no id or when the engine does not answer.
    int Read(int id) const;
    int Write(int id, int value);
};

class CZEEIFColorFilter : public CZEEIFPlainFilter {
public:
    CZEEIFColorFilter(int id, CVXInterface* engine, CVXIFFilter* filter = nullptr)
        : CZEEIFPlainFilter(0, id, engine, filter)
    {
    }
    int GetCategory() const override { return 0; }
};

class CZEEIFAEffectFilter : public CZEEIFPlainFilter {
public:
    CZEEIFAEffectFilter(int id, CVXInterface* engine, CVXIFFilter* filter = nullptr)
        : CZEEIFPlainFilter(2, id, engine, filter)
    {
    }
    int GetCategory() const override { return 2; }
    // "ID" (the effect id), then the values; nothing for a null element.
    void SaveXmlWithId(CZEProjElement* element);
    // LoadXml; 1.
    int ReadXml(CZEProjElement* element);
};

template <int Id>
class CZEEIFCFOf final : public CZEEIFFilterOf<CZEEIFCFOf<Id>, CZEEIFColorFilter> {
public:
    using CZEEIFFilterOf<CZEEIFCFOf<Id>, CZEEIFColorFilter>::CZEEIFFilterOf;
    int GetEffectId() const override { return Id; }
};

template <int Id>
class CZEEIFAEFOf final : public CZEEIFFilterOf<CZEEIFAEFOf<Id>, CZEEIFAEffectFilter> {
public:
    using CZEEIFFilterOf<CZEEIFAEFOf<Id>, CZEEIFAEffectFilter>::CZEEIFFilterOf;
    int GetEffectId() const override { return Id; }
};

using CZEEIFCFSepia = CZEEIFCFOf<0>;
using CZEEIFCFGray = CZEEIFCFOf<1>;
using CZEEIFCFBrightness = CZEEIFCFOf<2>;
using CZEEIFCFSaturation = CZEEIFCFOf<3>;
using CZEEIFCFMultiLevelThreshold = CZEEIFCFOf<4>;
using CZEEIFCFHueSaturationBrightness = CZEEIFCFOf<5>;
using CZEEIFAEFFadeIn = CZEEIFAEFOf<0>;
using CZEEIFAEFFadeOut = CZEEIFAEFOf<1>;
using CZEEIFAEFGain = CZEEIFAEFOf<2>;
using CZEEIFAEFAudioWave = CZEEIFAEFOf<3>;

// The filter of id (colour 0-5, audio 0-3) with its engine filter, or null
// for another id (no engine call) or when the engine made none.
CZEEIFFilter* ZE_MakeColorFilter(int id, CVXInterface* engine);
CZEEIFFilter* ZE_MakeAudioEffectFilter(int id, CVXInterface* engine);
