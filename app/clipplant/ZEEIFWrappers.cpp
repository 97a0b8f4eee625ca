/*
 * Wraps the engine's transitions, transition filters and filters so that each goes back to the
 * engine that made it, and calls on a missing object do nothing or give a default. New wrappers
 * come through a replaceable table of factory functions, which starts with the plain ones defined
 * here. Copies of transitions and transition filters are made through that table and then given
 * the source's section. Filters are instead cloned or split by the engine and wrapped directly.
 * Their key frames travel through value lists as an object under key 10.
 */
#include "ZEEIFWrappers.h"

#include "VXIFFeatureUnit.h"
#include "VXIFFilter.h"
#include "VXInterface.h"
#include "ZEEngInterface.h"
#include "ZEValueData.h"

// --- Feature units ---

void CZEEIFFeatureUnit::GetSection(int& in, int& out) const
{
    in = 0;
    // Sections are inclusive, so 0 to -1 is the empty one, and it stays in place without a
    // feature.
    out = -1;
    if (CVXIFFeatureUnit* feature = GetFeature())
        feature->GetSection(&in, &out);
}

void CZEEIFFeatureUnit::SetSection(int in, int out)
{
    if (CVXIFFeatureUnit* feature = GetFeature())
        feature->SetSection(in, out);
}

int CZEEIFFeatureUnit::GetLength() const
{
    CVXIFFeatureUnit* feature = GetFeature();
    return feature ? feature->GetLength() : 0;
}

int CZEEIFFeatureUnit::GetSectionStart() const
{
    int in = 0, out = -1;
    GetSection(in, out);
    return in;
}

int CZEEIFFeatureUnit::GetSectionEnd() const
{
    int in = 0, out = -1;
    GetSection(in, out);
    // One past the last frame: a section of 0 to 24 ends at 25, and the empty default ends at 0.
    return out + 1;
}

int CZEEIFFeatureUnit::SaveXml(CZEProjElement*) { return GetFeature() ? 1 : 0; }

int CZEEIFFeatureUnit::LoadXml(CZEProjElement*) { return 1; }

void CZEEIFFeatureUnit::Retime(double fromFps, double toFps)
{
    if (CVXIFFeatureUnit* feature = GetFeature())
        feature->ReCalcDuration(fromFps, toFps);
}

// The engine pointer is used here, so the wrapper has to go before its engine does.
CZEEIFTransition::~CZEEIFTransition()
{
    if (m_pTransition && m_pEngine)
        m_pEngine->ReleaseTransition(&m_pTransition);
}

CVXIFFeatureUnit* CZEEIFTransition::GetFeature() const { return m_pTransition; }

CZEEIFTransFilter::~CZEEIFTransFilter()
{
    if (m_pTransFilter && m_pEngine)
        m_pEngine->ReleaseTransFilter(&m_pTransFilter);
}

CVXIFFeatureUnit* CZEEIFTransFilter::GetFeature() const { return m_pTransFilter; }

namespace {

// Passes a null copy through, so a failed factory call needs no test of its own in the caller.
CZEEIFFeatureUnit* WithSectionOf(const CZEEIFFeatureUnit& source, CZEEIFFeatureUnit* copy)
{
    if (copy) {
        int in = 0, out = -1;
        source.GetSection(in, out);
        copy->SetSection(in, out);
    }
    return copy;
}

} // namespace

// The copy may belong to another engine than the source. If the factory gives null, CopyValuesTo
// does nothing and null is returned.
CZEEIFFeatureUnit* CZEEIFTransition::CreateCopy(CVXInterface* engine) const
{
    CZEEIFTransition* copy = ZE_NewTransition(GetId(), engine);
    CopyValuesTo(copy);
    return copy;
}

void CZEEIFTransition::CopyValuesTo(CZEEIFTransition* other) const
{
    if (!other)
        return;
    // The section goes through the virtual feature, so it is copied before the test for transition
    // objects on both sides.
    WithSectionOf(*this, other);
    CVXIFTransition* target = other->GetTransition();
    if (!m_pTransition || !target)
        return;
    // Value 1 is left out of the copy. A value the source cannot give is skipped, so the target
    // keeps its own instead of getting the 0 set here.
    for (int id : {0, 2, 3, 4}) {
        int value = 0;
        if (m_pTransition->GetValue(id, &value))
            target->SetValue(id, &value);
    }
}

// Carries over the id and the section only; a side set by SetSide is not copied here.
CZEEIFFeatureUnit* CZEEIFTransFilter::CreateCopy(CVXInterface* engine) const
{
    return WithSectionOf(*this, ZE_NewTransFilter(GetId(), engine));
}

void CZEEIFTransFilter::SetSide(ESide side)
{
    const int value = side; // the engine's value 1, an int
    if (m_pTransFilter)
        m_pTransFilter->SetValue(1, &value);
}

// --- Filters ---

CZEEIFFilter::~CZEEIFFilter()
{
    if (m_pFilter && m_pEngine)
        m_pEngine->ReleaseFilter(&m_pFilter);
}

bool CZEEIFFilter::IsEnabled() const { return m_pFilter && m_pFilter->IsEnabled() != 0; }

void CZEEIFFilter::SetEnable(bool on)
{
    if (m_pFilter)
        m_pFilter->SetEnable(on ? 1 : 0);
}

// The clone keeps category, id and engine, so it is released through the same engine as the
// original.
CZEEIFFilter* CZEEIFFilter::Clone() const
{
    CVXIFFilter* copy = m_pFilter ? m_pFilter->Clone() : nullptr;
    return copy ? new CZEEIFFilter(copy, m_nCategory, m_nId, m_pEngine) : nullptr;
}

// Wraps the filter the engine splits off at offset. Unlike Clone this works on the filter itself
// and is not const; null means there is no second part to wrap.
CZEEIFFilter* CZEEIFFilter::CloneAt(int offset)
{
    CVXIFFilter* tail = m_pFilter ? m_pFilter->SplitAt(offset) : nullptr;
    return tail ? new CZEEIFFilter(tail, m_nCategory, m_nId, m_pEngine) : nullptr;
}

// The value is untyped, so the caller must point to the type the engine expects for this id.
int CZEEIFFilter::Write(int id, const void* value) { return m_pFilter ? m_pFilter->SetValue(id, value) : 0; }

int CZEEIFFilter::WriteKey(int id, int key, const void* value)
{
    return m_pFilter ? m_pFilter->SetKeyFrameValue(id, key, value) : 0;
}

// Answers 0 both for a stored 0 and for a value that was not read.
int CZEEIFFilter::ReadIntParam(int id) const
{
    int value = 0;
    if (m_pFilter)
        m_pFilter->GetValue(id, &value);
    return value;
}

int CZEEIFFilter::ReadKeyIntParam(int id, int position) const
{
    int value = 0;
    if (m_pFilter)
        m_pFilter->GetKeyFrameValue(id, position, &value);
    return value;
}

void CZEEIFFilter::SnapshotKeyFrames(CZEValueData* list)
{
    if (!list || !m_pFilter)
        return;
    // Key 10 is what RestoreKeyFrames searches for; the two must change together.
    if (CVXIFObject* keys = m_pFilter->GetKeyFrameObject())
        list->SetObjectRef(10, new CZEIFObject(keys));
}

void CZEEIFFilter::RestoreKeyFrames(CZEValueData* list, int start)
{
    if (!list || !m_pFilter)
        return;
    // A negative start means the whole list. The loop does not stop at a match, so with several
    // key 10 entries the last usable one stays in effect.
    for (int i = start < 0 ? 0 : start; i < list->GetCount(); ++i) {
        CZETypeValue* entry = list->GetAt(i);
        if (entry->m_nKey != 10)
            continue;
        // The stored address has lost its type, so it is first taken as the common base and then
        // checked by the dynamic cast. Entries under key 10 must therefore hold a CQFObject.
        auto* held = dynamic_cast<const CZEIFObject*>(static_cast<const CQFObject*>(entry->GetValueAddress()));
        if (held && held->m_pObject)
            m_pFilter->SetKeyFrameObject(held->m_pObject);
    }
}

int CZEEIFFilter::SnapshotValues(CZEValueData* list)
{
    if (!list)
        return 0;
    SnapshotKeyFrames(list);
    // Answers 1 even when there were no key frames to record; 0 only means there was no list.
    return 1;
}

void CZEEIFFilter::ApplyValueList(CZEValueData* list) { RestoreKeyFrames(list, 0); }

// --- Lists ---

bool CZEEIFFieldData::Retime(double fromFps, double toFps)
{
    for (CZEEIFFeatureUnit* unit : *this)
        unit->Retime(fromFps, toFps);
    // False tells the caller that the list was empty and nothing was retimed.
    return !IsEmpty();
}

// Takes the wrapper out of the list without deleting it; a wrapper that is not in this list is
// left untouched and gives false.
bool CZEEIFFieldData::Detach(CZEEIFFeatureUnit* wrapper)
{
    const int i = GetIndex(wrapper);
    if (i < 0)
        return false;
    Remove(i);
    // The wrapper is written to after its removal, so Remove must leave it alive.
    wrapper->m_pList = nullptr;
    return true;
}

// --- Factories ---

namespace {

CZEEIFTransition* EngineTransition(int id, CVXInterface* engine)
{
    // A missing engine and a refused id both end as null, so no wrapper is made around nothing.
    CVXIFTransition* transition = engine ? engine->CreateTransition(0, id) : nullptr;
    return transition ? new CZEEIFTransition(transition, id, engine) : nullptr;
}

CZEEIFTransFilter* EngineTransFilter(int id, CVXInterface* engine)
{
    CVXIFTransFilter* filter = engine ? engine->CreateTransFilter(0, id) : nullptr;
    return filter ? new CZEEIFTransFilter(filter, id, engine) : nullptr;
}

CZEEIFFilter* EngineFilter(int category, int id, CVXInterface* engine)
{
    CVXIFFilter* filter = engine ? engine->CreateFilter(category, id) : nullptr;
    return filter ? new CZEEIFFilter(filter, category, id, engine) : nullptr;
}

const SZE_EIF_WRAPPER_FACTORY kEngineFactory = {EngineTransition, EngineTransFilter, EngineFilter};
// Never null, which lets the functions below call through it without a test.
const SZE_EIF_WRAPPER_FACTORY* g_wrappers = &kEngineFactory;

} // namespace

void ZE_SetEIFWrapperFactory(const SZE_EIF_WRAPPER_FACTORY* factory)
{
    // Only the pointer is kept, so the table must outlive its use. Null brings the plain factories
    // back.
    g_wrappers = factory ? factory : &kEngineFactory;
}

CZEEIFTransition* ZE_NewTransition(int id, CVXInterface* engine) { return g_wrappers->newTransition(id, engine); }
CZEEIFTransFilter* ZE_NewTransFilter(int id, CVXInterface* engine) { return g_wrappers->newTransFilter(id, engine); }

CZEEIFFilter* ZE_NewFilterOfCategory(int category, int id, CVXInterface* engine)
{
    // Categories are 0 color, 1 video effect and 2 audio effect; others are refused before any
    // factory sees them.
    if (category < 0 || category > 2)
        return nullptr;
    return g_wrappers->newFilter(category, id, engine);
}

CZEEIFFilter* ZE_NewColorFilter(int id, CVXInterface* engine) { return ZE_NewFilterOfCategory(0, id, engine); }
CZEEIFFilter* ZE_NewVideoEffectFilter(int id, CVXInterface* engine) { return ZE_NewFilterOfCategory(1, id, engine); }
CZEEIFFilter* ZE_NewAudioEffectFilter(int id, CVXInterface* engine) { return ZE_NewFilterOfCategory(2, id, engine); }
