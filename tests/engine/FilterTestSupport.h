// Effect classes for the filter tests, built the way the effect catalogue
// builds its own: a plain filter, a key-frame filter that keeps its first
// key's geometry when its key frames go, an audio filter with its own level
// range, and a catalogue that makes them. Their framework filter is a
// pass-through stand-in. Test thread only; MLT must run (vxtest::MltTest).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "EngineTestServices.h"
#include "VXAEffectFilter.h"
#include "VXEffectCatalogue.h"
#include "VXEffectFactory.h"
#include "VXIEFilter.h"
#include "VXIFObject.h"
#include "VXMIAniKeyFrame.h"
#include "VXMIFilter.h"
#include "VXMIProfile.h"

namespace vxtest {

inline constexpr const char* kTestFilterService = "VXGLVF.Test.Effect";

// A new framework filter of the test service, registered first: a test may
// make an effect before (or without) anything else registering it.
inline CVXMIFilter* NewTestFrameworkFilter(CVXMIProfile* profile)
{
    RegisterStandIn(StandIn::PassFilter, kTestFilterService);
    return VXEffect_NewFrameworkFilter(kTestFilterService, profile);
}

// SplitAt and Clone as every effect class does them: a new object of the
// same class, the class's values copied through the value ids, then the
// base's last step.
template <class Self, class Base = CVXIEFilter>
class TestEffect : public Base {
public:
    CVXIFFilter* SplitAt(int offset) override
    {
        Self* other = CopyValues();
        this->SplitInto(other, offset);
        return other;
    }
    CVXIFFilter* Clone() override
    {
        Self* other = CopyValues();
        this->CopyInto(other);
        return other;
    }
    void UpdateClipSize() override { ++updates; }

    int updates = 0;

protected:
    explicit TestEffect(CVXMIProfile* profile)
        : Base(NewTestFrameworkFilter(profile)), m_profile(profile)
    {
    }

private:
    Self* CopyValues()
    {
        auto* other = new Self(m_profile);
        for (int id : {3, 6, 7, 8, 9}) {
            int32_t value = 0;
            if (this->GetValue(id, &value))
                other->SetValue(id, &value);
        }
        return other;
    }

    CVXMIProfile* m_profile;
};

// A colour filter with the generic behaviour only.
class TestFilter final : public TestEffect<TestFilter> {
public:
    explicit TestFilter(CVXMIProfile* profile) : TestEffect(profile) {}
};

// An audio filter with a level range of its own, like the gain filter.
class TestAudioFilter final : public TestEffect<TestAudioFilter, CVXAEffectFilter> {
public:
    explicit TestAudioFilter(CVXMIProfile* profile) : TestEffect(profile) {}
    void GetLevelRange(int* min, int* max) override
    {
        *min = -50;
        *max = 24;
    }
};

// A mask with an animated box (ids 101-104: "pos_x", "pos_y", "width",
// "height"), which keeps its first key's box when its key frames go.
class TestMaskFilter final : public TestEffect<TestMaskFilter> {
public:
    static constexpr std::array<const char*, 4> kNames{"pos_x", "pos_y", "width", "height"};

    explicit TestMaskFilter(CVXMIProfile* profile) : TestEffect(profile) {}

    void AddKeyFrame(int position) override
    {
        const bool fresh = !GetKeyFrameList();
        if (fresh) {
            VXEffect_CreateKeyFrameList(this);
            if (!GetKeyFrameList())
                return;
            // The first parameter brings the key at 0.
            for (size_t i = 0; i < kNames.size(); ++i)
                GetKeyFrameList()->AddObject(kNames[i], box[i]);
        }
        const int index = fresh && position == 0 ? 0 : GetKeyFrameList()->AddKeyFrame(position);
        for (size_t i = 0; index >= 0 && i < kNames.size(); ++i)
            GetKeyFrameList()->SetKeyFrameValue(kNames[i], index, &box[i]);
    }
    int SetKeyFrameValue(int id, int index, const void* value) override
    {
        const char* name = NameOf(id);
        if (!name || !GetKeyFrameList() || !value)
            return 0;
        float v;
        std::memcpy(&v, value, sizeof v);
        GetKeyFrameList()->SetKeyFrameValue(name, index, &v);
        return 1;
    }
    int GetKeyFrameValue(int id, int index, void* out) override
    {
        const char* name = NameOf(id);
        if (!name || !GetKeyFrameList() || !out)
            return 0;
        GetKeyFrameList()->GetKeyFrameValue(name, index, out);
        return 1;
    }
    // The first key's box stays with this filter, not with its class.
    void ClearKeyFrames() override
    {
        for (size_t i = 0; GetKeyFrameList() && i < kNames.size(); ++i)
            GetKeyFrameList()->GetKeyFrameValue(kNames[i], 0, &box[i]);
        DropKeyFrames();
    }

    std::array<float, 4> box{0.0f, 0.0f, 1.0f, 1.0f};

private:
    static const char* NameOf(int id) { return id >= 101 && id <= 104 ? kNames[id - 101] : nullptr; }
};

// Makes colour kind 1 (TestFilter), video kind 1 (TestMaskFilter) and audio
// kind 3 (TestAudioFilter) and records what it was asked for; installed for
// its lifetime.
class TestCatalogue final : public CVXEffectCatalogue {
public:
    explicit TestCatalogue(CVXMIProfile* profile) : m_profile(profile) { m_previous = VXEffect_SetCatalogue(this); }
    ~TestCatalogue() override { VXEffect_SetCatalogue(m_previous); }

    CVXIEFilter* CreateFilter(EVX_EFFECT_CATEGORY category, int kind) override
    {
        asked.emplace_back(category, kind);
        if (category == EVX_EFFECT_COLOR && kind == 1)
            return new TestFilter(m_profile);
        if (category == EVX_EFFECT_VIDEO && kind == 1)
            return new TestMaskFilter(m_profile);
        if (category == EVX_EFFECT_AUDIO && kind == 3)
            return new TestAudioFilter(m_profile);
        return nullptr;
    }

    std::vector<std::pair<int, int>> asked;

private:
    CVXMIProfile* m_profile;
    CVXEffectCatalogue* m_previous = nullptr;
};

// Owns a filter the engine handed out.
struct FilterDelete {
    void operator()(CVXIFFilter* filter) const { delete filter; }
};
using FilterPtr = std::unique_ptr<CVXIFFilter, FilterDelete>;

// A key-frame handle (kind 8 or 9), deleted as ReleaseObject does.
using KeyFrameHandle = std::unique_ptr<CVXIFObject>;

// Whether deleting a handle of kind 8 and of kind 9 deletes its object;
// tests of such handles skip until it does (they would leak the objects).
inline bool HandlesOwnKeyFrameObjects()
{
    static const bool owned = [] {
        bool listFreed = false;
        bool recordFreed = false;
        struct ListProbe final : CVXMIAniKeyFrame {
            explicit ListProbe(bool* freed) : CVXMIAniKeyFrame(1, 0, 0, -1.0f), m_freed(freed) {}
            ~ListProbe() override { *m_freed = true; }
            bool* m_freed;
        };
        struct RecordProbe final : CVXIFKFrameUndoData {
            explicit RecordProbe(bool* freed) : CVXIFKFrameUndoData(nullptr, nullptr), m_freed(freed) {}
            ~RecordProbe() override { *m_freed = true; }
            bool* m_freed;
        };
        auto* list = new ListProbe(&listFreed);
        auto* record = new RecordProbe(&recordFreed);
        delete new CVXIFObject(EVX_IFOBJ_KEYFRAME_LIST, list);
        delete new CVXIFObject(EVX_IFOBJ_KEYFRAME_UNDO, record);
        const bool freed = listFreed && recordFreed;
        if (!listFreed)
            delete list;
        if (!recordFreed)
            delete record;
        return freed;
    }();
    return owned;
}

#define VX_SKIP_UNLESS_KEYFRAME_HANDLES_OWN()                                                     \
    if (!HandlesOwnKeyFrameObjects())                                                             \
    GTEST_SKIP() << "CVXIFObject does not free the objects of kinds 8 and 9 yet"

// The key positions of a filter's list, from its exchange record.
inline std::vector<int> KeyPositions(CVXIFFilter* filter)
{
    std::unique_ptr<CVXIFDKFrameInfo> info(filter->GetKeyFrameInfo());
    if (!info)
        return {};
    int count = 0;
    const int* positions = info->GetKeyFrame(count, nullptr);
    return std::vector<int>(positions, positions + count);
}

inline CVXMIFilter* Framework(CVXIFFilter* filter)
{
    return static_cast<CVXIEFilter*>(filter)->GetFilter();
}

} // namespace vxtest
