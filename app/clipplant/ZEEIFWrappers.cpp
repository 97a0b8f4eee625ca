#include "ZEEIFWrappers.h"

#include "VXIFFeatureUnit.h"
#include "VXIFFilter.h"
#include "VXInterface.h"

// --- Feature units ---

void CZEEIFFeatureUnit::GetSection(int& in, int& out) const
{
    in = 0;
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

void CZEEIFFeatureUnit::Retime(double fromFps, double toFps)
{
    if (CVXIFFeatureUnit* feature = GetFeature())
        feature->ReCalcDuration(fromFps, toFps);
}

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

CZEEIFFeatureUnit* CZEEIFTransition::Duplicate() const
{
    return WithSectionOf(*this, ZE_NewTransition(m_nId, m_pEngine));
}

CZEEIFFeatureUnit* CZEEIFTransFilter::Duplicate() const
{
    return WithSectionOf(*this, ZE_NewTransFilter(m_nId, m_pEngine));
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

CZEEIFFilter* CZEEIFFilter::Clone() const
{
    CVXIFFilter* copy = m_pFilter ? m_pFilter->Clone() : nullptr;
    return copy ? new CZEEIFFilter(copy, m_nCategory, m_nId, m_pEngine) : nullptr;
}

CZEEIFFilter* CZEEIFFilter::SplitAt(int offset)
{
    CVXIFFilter* tail = m_pFilter ? m_pFilter->SplitAt(offset) : nullptr;
    return tail ? new CZEEIFFilter(tail, m_nCategory, m_nId, m_pEngine) : nullptr;
}

// --- Lists ---

bool CZEEIFFieldData::Retime(double fromFps, double toFps)
{
    for (CZEEIFFeatureUnit* unit : *this)
        unit->Retime(fromFps, toFps);
    return !IsEmpty();
}

bool CZEEIFFieldData::Detach(CZEEIFFeatureUnit* wrapper)
{
    const int i = GetIndex(wrapper);
    if (i < 0)
        return false;
    Remove(i);
    wrapper->m_pList = nullptr;
    return true;
}

// --- Factories ---

namespace {

CZEEIFTransition* EngineTransition(int id, CVXInterface* engine)
{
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
const SZE_EIF_WRAPPER_FACTORY* g_factory = &kEngineFactory;

} // namespace

void ZE_SetEIFWrapperFactory(const SZE_EIF_WRAPPER_FACTORY* factory) { g_factory = factory ? factory : &kEngineFactory; }

CZEEIFTransition* ZE_NewTransition(int id, CVXInterface* engine) { return g_factory->newTransition(id, engine); }
CZEEIFTransFilter* ZE_NewTransFilter(int id, CVXInterface* engine) { return g_factory->newTransFilter(id, engine); }

CZEEIFFilter* ZE_NewFilterOfCategory(int category, int id, CVXInterface* engine)
{
    if (category < 0 || category > 2)
        return nullptr;
    return g_factory->newFilter(category, id, engine);
}

CZEEIFFilter* ZE_NewColorFilter(int id, CVXInterface* engine) { return ZE_NewFilterOfCategory(0, id, engine); }
CZEEIFFilter* ZE_NewVideoEffectFilter(int id, CVXInterface* engine) { return ZE_NewFilterOfCategory(1, id, engine); }
CZEEIFFilter* ZE_NewAudioEffectFilter(int id, CVXInterface* engine) { return ZE_NewFilterOfCategory(2, id, engine); }
