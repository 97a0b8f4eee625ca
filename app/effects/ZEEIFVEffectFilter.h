// The video effect wrappers: the base CZEEIFVEffectFilter (anchor, clip
// option, box offset and size, the generic value list and XML reading) and
// one generic class per effect id, CZEEIFVEFOf<first id of its class>; the
// named classes are aliases of it (ZEEIFVEffectClasses.h). UI thread.
#pragma once

#include "VXIFFilter.h"
#include "ZEEIFEffectRecords.h"
#include "ZEEIFVideoParamSets.h"
#include "ZEEIFFilterUndo.h"
#include "ZEEIFWrappers.h"

class CZEProjAtt;

class CZEEIFVEffectFilter : public CZEEIFFilter {
public:
    CZEEIFVEffectFilter(int id, CVXInterface* engine, CVXIFFilter* filter = nullptr)
        : CZEEIFFilter(filter, 1, id, engine)
    {
    }

    int GetCategory() const override { return 1; }
    // 1 when the engine's "anchor" (id 13) is 1.
    int IsAnchored() override;
    // Writes 1 for on == 1, else 0.
    void SetAnchored(int on) override;
    int GetClipOptionFlag() override;
    // The classes with a level (posterize: id 100) or a frame switch (crop
    // and scale: id 17); 0 for the others.
    int GetLevel() override;
    int SetLevel(int value) override;
    int ShowFrame(int show) override;
    // Each entry by its key; key 10 hands the key frames from there on.
    void ApplyValueList(CZEValueData* list) override;
    // The class's parameters in its snapshot order, then the key frames.
    int SnapshotValues(CZEValueData* list) override;
    // "VID<id>" per parameter in the class's save order.
    void SaveXml(CZEProjElement* element) override;
    // Every attribute by its "VID" number (-1 for other names).
    void LoadXml(CZEProjElement* element) override;
    CUndoValueData* MakeUndoData(CZEValueData* snapshot) override { return ZE_MakeFilterUndoData(*this, snapshot); }
    void ApplyUndoValues(CUndoValueData* record, int side) override { ZE_ApplyFilterUndoValues(*this, record, side); }

    // The effect box: offset (id 14, the transform's 102) and size (id 15),
    // two floats each, now and at a key; the engine's result.
    virtual int GetBoxOffset(void* out) { return m_pFilter->GetValue(BoxOffsetId(), out); }
    virtual int SetBoxOffset(const void* in) { return m_pFilter->SetValue(BoxOffsetId(), in); }
    virtual int GetBoxSize(void* out) { return m_pFilter->GetValue(15, out); }
    virtual int SetBoxSize(const void* in) { return m_pFilter->SetValue(15, in); }
    virtual int GetKeyBoxOffset(int position, void* out)
    {
        return m_pFilter->GetKeyFrameValue(BoxOffsetId(), position, out);
    }
    virtual int SetKeyBoxOffset(int key, const void* in) { return m_pFilter->SetKeyFrameValue(BoxOffsetId(), key, in); }
    virtual int GetKeyBoxSize(int position, void* out) { return m_pFilter->GetKeyFrameValue(15, position, out); }
    virtual int SetKeyBoxSize(int key, const void* in) { return m_pFilter->SetKeyFrameValue(15, key, in); }
    // One attribute under id: a float for the class's float parameters, an
    // int otherwise (0 when the text is no number).
    virtual void LoadXmlValue(CZEProjAtt* attribute, int id);
    // A stored key-frame list of a class that now animates its rotation gets
    // a constant "RotateAngle" track at the current angle.
    int GetKeyFrameValueFixes(CQFStrIDArry& drop, CQFSIDXValueArry& add) override;

protected:
    // The class's parameter set (by the id it was made with), or null.
    const SZE_VPARAM_SET* Params() const;
    int BoxOffsetId() const;
    // One parameter's current value as its type reads it (0 where the
    // engine does not answer).
    struct ParamValue {
        int i = 0;
        float f[2] = {0, 0};
    };
    ParamValue ReadParam(const SZE_VPARAM& param);
    // The class's scale (1.0 where the engine does not answer).
    float ReadScale() const;
    // Parameter first + index for an index below count, else 0 unasked.
    int ReadEntry(int first, int count, int index) const
    {
        return index >= 0 && index < count ? ReadIntParam(first + index) : 0;
    }
};

// The generic class of the video effect whose class starts at ClassId.
template <int ClassId>
class CZEEIFVEFOf final : public CZEEIFFilterOf<CZEEIFVEFOf<ClassId>, CZEEIFVEffectFilter> {
public:
    using CZEEIFFilterOf<CZEEIFVEFOf<ClassId>, CZEEIFVEffectFilter>::CZEEIFFilterOf;
    int GetEffectId() const override;

    // The transform's scale (id 101), 1.0 where the engine does not answer.
    float GetScale() const
        requires(ClassId == ZE_VEF_TRANSFORM)
    {
        return this->ReadScale();
    }
    // Warhol's sixteen colours, ids 103-118 (0 for another index).
    int GetColor(int index) const
        requires(ClassId == ZE_VEF_WARHOL)
    {
        return this->ReadEntry(103, 16, index);
    }
    // Colorama's ramp of ten stops: positions at 105-114, colours at
    // 115-124 (0 for another index, without asking the engine).
    int GetValueEntry(int index) const
        requires(ClassId == ZE_VEF_COLORAMA)
    {
        return this->ReadEntry(105, kRampStops, index);
    }
    int GetColorEntry(int index) const
        requires(ClassId == ZE_VEF_COLORAMA)
    {
        return this->ReadEntry(115, kRampStops, index);
    }
    // Another index would write another stop's colour: refused with 0.
    int SetValueEntry(int index, int value)
        requires(ClassId == ZE_VEF_COLORAMA)
    {
        return index >= 0 && index < kRampStops ? this->Write(105 + index, &value) : 0;
    }

private:
    static constexpr int kRampStops = 10;
};

// The colour lookup tables (ids 40-53) answer 40 + their table number.
template <>
int CZEEIFVEFOf<40>::GetEffectId() const;

template <int ClassId>
int CZEEIFVEFOf<ClassId>::GetEffectId() const
{
    return ClassId;
}

// The wrapper of video effect id (0-206) with its engine filter, or null for
// another id (no engine call) or when the engine made no filter.
CZEEIFFilter* ZE_MakeVideoEffectFilter(int id, CVXInterface* engine);

// A value that only an open panel shows (Colorama's and Colormap's colour
// bar, the crop-scale frame's whole picture): the save, the snapshot and a
// load take it as the closed panel leaves it, so no project or undo step
// keeps the open look. True for such a value of effect id, with the closed
// value.
bool ZE_VideoEffectPanelMarker(int effectId, int paramId, int32_t* closed);
