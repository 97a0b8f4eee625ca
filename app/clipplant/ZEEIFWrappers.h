// The program's wrappers of the engine's effect objects as the clip manager
// uses them: a transition between two tracks, a transition filter on a
// track's play list (both feature units with an engine section) and a clip
// filter. Each wrapper owns one engine object and gives it back through the
// engine when it dies. The owning arrays in which a track keeps its
// transitions and trans-filters are here too.
//
// The factories are seams: by default they wrap what the engine's effect
// catalogues make (null until a catalogue is installed); the effect wrapper
// library registers its own with ZE_SetEIFWrapperFactory. UI thread.
#pragma once

#include "QFObject.h"
#include "ZEOPtrArray.h"

class CUndoValueData;
class CVXInterface;
class CVXIFFeatureUnit;
class CVXIFFilter;
class CVXIFTransFilter;
class CVXIFTransition;
class CZEEIFFieldData;
class CZEEIFKFValues;
class CZEProjElement;
class CQFSIDXValueArry;
class CQFStrIDArry;
class CZEValueData;

// The effect panels' typed accessors of one parameter each, by id: setters
// of ints and floats, key setters (by key index) and getters (key getters by
// frame position; 0 where the engine does not answer).
// clang-format off
#define ZE_EIF_FILTER_INT_GETTER_IDS(X) X(100) X(101) X(102)
#define ZE_EIF_FILTER_INT_SETTER_IDS(X) \
    X(11) X(12) X(100) X(101) X(102) X(103) X(104) X(105) X(106) X(107) X(108) X(109) X(110) X(111) X(112) X(113) \
    X(114) X(115) X(117) X(118) X(119)
#define ZE_EIF_FILTER_FLOAT_SETTER_IDS(X) \
    X(100) X(101) X(102) X(103) X(104) X(105) X(106) X(107) X(108) X(109) X(110) X(112) X(116) X(117)
#define ZE_EIF_FILTER_KEY_INT_GETTER_IDS(X) X(100) X(101) X(102)
#define ZE_EIF_FILTER_KEY_INT_SETTER_IDS(X) \
    X(100) X(101) X(102) X(103) X(104) X(105) X(106) X(107) X(108) X(109) X(114) X(115)
#define ZE_EIF_FILTER_KEY_FLOAT_SETTER_IDS(X) \
    X(100) X(101) X(102) X(103) X(104) X(105) X(106) X(107) X(112) X(116) X(117)
// clang-format on

class CZEEIFFeatureUnit : public CQFObject {
public:
    CZEEIFFeatureUnit(int id, CVXInterface* engine) : m_nId(id), m_pEngine(engine) {}
    CZEEIFFeatureUnit(const CZEEIFFeatureUnit&) = delete;
    CZEEIFFeatureUnit& operator=(const CZEEIFFeatureUnit&) = delete;

    virtual CVXIFFeatureUnit* GetFeature() const = 0;
    // The engine object's section, both frames inclusive (0, -1 without one).
    void GetSection(int& in, int& out) const;
    void SetSection(int in, int out);
    int GetLength() const;
    // The first frame and one past the last.
    int GetSectionStart() const;
    int GetSectionEnd() const;
    int GetKind() const { return 0; }
    // The id in its factory's id space; the effect classes read it back from
    // the engine object's variant.
    virtual int GetId() const { return m_nId; }
    int IsSameKind(int kind, int id) const { return GetKind() == kind && GetId() == id ? 1 : 0; }
    bool IsSameKind(const CZEEIFFeatureUnit& other) const { return IsSameKind(other.GetKind(), other.GetId()) != 0; }
    // Re-times the engine object between frame rates.
    void Retime(double fromFps, double toFps);
    // A new wrapper of the same effect with the same section and settings on
    // engine (the caller owns it), or null when none can be made.
    virtual CZEEIFFeatureUnit* CreateCopy(CVXInterface* engine) const = 0;

    // Values, undo and the XML form; the effect library's classes fill them
    // (the plant's own wrappers keep no values).
    virtual int SnapshotValues(CZEValueData* list) { return list ? 1 : 0; }
    virtual void ApplyValueList(CZEValueData* list) { (void)list; }
    // The changes since snapshot (null: the whole state, flagged), or null
    // when nothing changed; the caller owns it.
    virtual CUndoValueData* MakeUndoData(CZEValueData* snapshot, int flag)
    {
        (void)snapshot;
        (void)flag;
        return nullptr;
    }
    // side 0 writes the values before the change, 1 those after.
    virtual void ApplyUndoValues(CUndoValueData* record, int side)
    {
        (void)record;
        (void)side;
    }
    // 0 without an engine object, else 1.
    virtual int SaveXml(CZEProjElement* element);
    virtual int LoadXml(CZEProjElement* element);
    // The texts and preview of the effect (0 for none).
    virtual int GetGroupTextId() const { return 0; }
    virtual int GetNameTextId() const { return 0; }
    virtual int GetImageId() const { return 0; }

    int m_nId;
    CVXInterface* m_pEngine;
    CZEEIFFieldData* m_pList = nullptr; // the list that holds it, not owned
    int32_t m_nNameId = 0;              // the string-table id of its name (set by its maker)
    bool m_bShared = false;             // a trans-filter shared by two clips
};

class CZEEIFTransition : public CZEEIFFeatureUnit {
public:
    CZEEIFTransition(CVXIFTransition* transition, int id, CVXInterface* engine)
        : CZEEIFFeatureUnit(id, engine), m_pTransition(transition)
    {
    }
    ~CZEEIFTransition() override;
    CVXIFFeatureUnit* GetFeature() const override;
    CZEEIFFeatureUnit* CreateCopy(CVXInterface* engine) const override;
    CVXIFTransition* GetTransition() const { return m_pTransition; }
    // Gives other this one's section and values 0, 2, 3 and 4 (its variant,
    // value 1, stays its own).
    void CopyValuesTo(CZEEIFTransition* other) const;

protected:
    CVXIFTransition* m_pTransition; // owned
};

class CZEEIFTransFilter : public CZEEIFFeatureUnit {
public:
    CZEEIFTransFilter(CVXIFTransFilter* filter, int id, CVXInterface* engine)
        : CZEEIFFeatureUnit(id, engine), m_pTransFilter(filter)
    {
    }
    ~CZEEIFTransFilter() override;
    CVXIFFeatureUnit* GetFeature() const override;
    CZEEIFFeatureUnit* CreateCopy(CVXInterface* engine) const override;
    CVXIFTransFilter* GetTransFilter() const { return m_pTransFilter; }
    // The side a trans-filter's links give it, as the engine reads it.
    enum ESide { kSideNone = 0, kSideStart = 1, kSideEnd = 2, kSideCut = 16 };
    // Tells the engine's trans-filter its side: one as long as its clip lies
    // over both of the clip's edges, and only the side tells which it wipes.
    void SetSide(ESide side);

protected:
    CVXIFTransFilter* m_pTransFilter; // owned
};

// A filter on a clip: category 0 colour filter, 1 video effect, 2 audio
// filter, with the effect id of its class.
class CZEEIFFilter : public CQFObject {
public:
    CZEEIFFilter(CVXIFFilter* filter, int category, int id, CVXInterface* engine)
        : m_pFilter(filter), m_nCategory(category), m_nId(id), m_pEngine(engine)
    {
    }
    CZEEIFFilter(const CZEEIFFilter&) = delete;
    CZEEIFFilter& operator=(const CZEEIFFilter&) = delete;
    ~CZEEIFFilter() override;

    // 0 colour filter, 1 video effect, 2 audio filter.
    virtual int GetCategory() const { return m_nCategory; }
    virtual int GetEffectId() const { return m_nId; }
    CVXIFFilter* GetFilter() const { return m_pFilter; }
    bool IsEnabled() const;
    void SetEnable(bool on);
    // A new wrapper of the same class over the engine's copy, or null (also
    // without an engine filter).
    virtual CZEEIFFilter* Clone() const;
    // The wrapper of the part from the section-relative offset on (this one
    // keeps the head), or null.
    virtual CZEEIFFilter* CloneAt(int offset);

    // The classes' accessors of the generic ids (0 where a class has none).
    virtual int ShowFrame(int show) { return (void)show, 0; }
    virtual int GetLevel() { return 0; }
    virtual int SetLevel(int value) { return (void)value, 0; }
    virtual int SetKeyLevel(int key, int value) { return (void)key, (void)value, 0; }
    virtual int GetKeyLevel(int key) { return (void)key, 0; }
    virtual int SetAuxValue(int value) { return (void)value, 0; }
    virtual int GetAuxValue() { return 0; }
    virtual int IsAnchored() { return 0; }
    virtual void SetAnchored(int on) { (void)on; }
    virtual int GetClipOptionFlag() { return 0; }

    // Values by engine id with the key frames under key 10; 0 for a null
    // list, else 1.
    virtual int SnapshotValues(CZEValueData* list);
    virtual void ApplyValueList(CZEValueData* list);
    // The changes since snapshot (null: the whole state), or null when
    // nothing changed; the caller owns it. The effect library fills both.
    virtual CUndoValueData* MakeUndoData(CZEValueData* snapshot)
    {
        (void)snapshot;
        return nullptr;
    }
    virtual void ApplyUndoValues(CUndoValueData* record, int side)
    {
        (void)record;
        (void)side;
    }
    virtual void SaveXml(CZEProjElement* element) { (void)element; }
    virtual void LoadXml(CZEProjElement* element) { (void)element; }

    // The engine's key-frame list under key 10 (nothing without keys), and
    // back from the entries from start on.
    void SnapshotKeyFrames(CZEValueData* list);
    void RestoreKeyFrames(CZEValueData* list, int start);
    // The key frames as a "CRFKFrmArr" child of the effect's element
    // (nothing without keys), and back: a malformed child changes nothing.
    void SaveKeyFramesXml(CZEProjElement* element);
    void LoadKeyFramesXml(CZEProjElement* element);
    // What the key-frame reader changes in a stored list, for a class whose
    // animated values have changed since older files: value tracks to drop
    // by name, and tracks to add, constant at the given value, when the
    // file has none of that name. Non-zero when the lists apply.
    virtual int GetKeyFrameValueFixes(CQFStrIDArry& drop, CQFSIDXValueArry& add)
    {
        (void)drop;
        (void)add;
        return 0;
    }

    // Key frames, forwarded to the engine filter. Frames count from the
    // section's in point; GetKeyFramePosition answers the clip's frame (-1
    // for no key). The ease type is 0-31, -1 without a key-frame list.
    virtual int GetKeyFrameType() const;
    virtual void SetKeyFrameType(int type);
    virtual bool HasKeyFrames() const;
    virtual int GetKeyFrameCount() const;
    virtual void AddKeyFrame(int frame);
    virtual void RemoveKeyFrame(int index);
    virtual void RemoveAllKeyFrames();
    // The key's new index, or -1.
    virtual int MoveKeyFrame(int index, int frame);
    virtual int GetKeyFramePosition(int index) const;
    // A new record of the key's values (the caller owns it), or null.
    CZEEIFKFValues* CopyKeyFrameValues(int index) const;

    CVXInterface* GetEngine() const { return m_pEngine; }

#define ZE_EIF_INT_GETTER(id) int GetIntValue##id() const { return ReadIntParam(id); }
#define ZE_EIF_INT_SETTER(id) int SetIntValue##id(int value) { return Write(id, &value); }
#define ZE_EIF_FLOAT_SETTER(id) int SetFloatValue##id(float value) { return Write(id, &value); }
#define ZE_EIF_KEY_INT_GETTER(id) int GetKeyIntValue##id(int position) const { return ReadKeyIntParam(id, position); }
#define ZE_EIF_KEY_INT_SETTER(id) int SetKeyIntValue##id(int key, int value) { return WriteKey(id, key, &value); }
#define ZE_EIF_KEY_FLOAT_SETTER(id) int SetKeyFloatValue##id(int key, float value) { return WriteKey(id, key, &value); }
    ZE_EIF_FILTER_INT_GETTER_IDS(ZE_EIF_INT_GETTER)
    ZE_EIF_FILTER_INT_SETTER_IDS(ZE_EIF_INT_SETTER)
    ZE_EIF_FILTER_FLOAT_SETTER_IDS(ZE_EIF_FLOAT_SETTER)
    ZE_EIF_FILTER_KEY_INT_GETTER_IDS(ZE_EIF_KEY_INT_GETTER)
    ZE_EIF_FILTER_KEY_INT_SETTER_IDS(ZE_EIF_KEY_INT_SETTER)
    ZE_EIF_FILTER_KEY_FLOAT_SETTER_IDS(ZE_EIF_KEY_FLOAT_SETTER)
#undef ZE_EIF_INT_GETTER
#undef ZE_EIF_INT_SETTER
#undef ZE_EIF_FLOAT_SETTER
#undef ZE_EIF_KEY_INT_GETTER
#undef ZE_EIF_KEY_INT_SETTER
#undef ZE_EIF_KEY_FLOAT_SETTER
    // The sepia panel: which 0 writes id 1, any other id 0.
    int SetSepiaValue(int which, int value) { return Write(which == 0 ? 1 : 0, &value); }

protected:
    // The accessors' engine calls; 0 without an engine filter.
    int Write(int id, const void* value);
    int WriteKey(int id, int key, const void* value);
    int ReadIntParam(int id) const;
    int ReadKeyIntParam(int id, int position) const;

    CVXIFFilter* m_pFilter; // owned
    int m_nCategory;
    int m_nId;
    CVXInterface* m_pEngine;
};

// The owning arrays of a track's transitions and trans-filters, in the order
// the clip manager keeps them (ascending, never overlapping).
class CZEEIFFieldData : public CZEOPtrArray<CZEEIFFeatureUnit> {
public:
    // Re-times every wrapper; true when the list is not empty.
    bool Retime(double fromFps, double toFps);
    // Takes wrapper out without deleting it; false when it is not held.
    bool Detach(CZEEIFFeatureUnit* wrapper);
};
class CZETransitionData : public CZEEIFFieldData {};
class CZETransFilterData : public CZEEIFFieldData {};

// The wrapper factories (null for an id the factory does not know).
struct SZE_EIF_WRAPPER_FACTORY {
    CZEEIFTransition* (*newTransition)(int id, CVXInterface* engine);
    CZEEIFTransFilter* (*newTransFilter)(int id, CVXInterface* engine);
    // category 0 colour, 1 video effect, 2 audio filter.
    CZEEIFFilter* (*newFilter)(int category, int id, CVXInterface* engine);
};
// Registers the factories (null: the engine-catalogue defaults).
void ZE_SetEIFWrapperFactory(const SZE_EIF_WRAPPER_FACTORY* factory);

CZEEIFTransition* ZE_NewTransition(int id, CVXInterface* engine);
CZEEIFTransFilter* ZE_NewTransFilter(int id, CVXInterface* engine);
CZEEIFFilter* ZE_NewColorFilter(int id, CVXInterface* engine);
CZEEIFFilter* ZE_NewVideoEffectFilter(int id, CVXInterface* engine);
CZEEIFFilter* ZE_NewAudioEffectFilter(int id, CVXInterface* engine);
// The filter of a category (others: null).
CZEEIFFilter* ZE_NewFilterOfCategory(int category, int id, CVXInterface* engine);
