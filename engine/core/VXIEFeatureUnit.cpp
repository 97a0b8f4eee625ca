/*
 * Implements the engine's transition and transition-filter interfaces once, as a template over the
 * framework wrapper and a table of value names. A unit either adopts a finished wrapper or makes
 * one by service name on the preview profile. Construction can leave it without a working wrapper,
 * so the methods that reach the wrapper ask Usable first and otherwise do nothing or answer 0.
 * Changes are not shown by themselves: Refresh asks the engine handler for a new preview picture.
 */
#include "VXIEFeatureUnit.h"

#include "VXEngine.h"
#include "VXEngineHandler.h"
#include "VXGLController.h"
#include "VXIETransFilter.h"
#include "VXIETransition.h"
#include "VXInterface.h"
#include "VXLog.h"

namespace {

// Null while there is no engine or no controller yet; the service constructor then leaves the unit
// empty.
CVXMIProfile* EffectProfile()
{
    CVXGLController* controller = g_pVXEngine ? g_pVXEngine->GetController() : nullptr;
    return controller ? controller->GetPreviewProfile() : nullptr;
}

} // namespace

template <class Interface, class Wrapper, class Values>
CVXIEFeatureUnit<Interface, Wrapper, Values>::CVXIEFeatureUnit(std::unique_ptr<Wrapper> wrapper)
    : m_pWrapper(std::move(wrapper))
{
}

template <class Interface, class Wrapper, class Values>
CVXIEFeatureUnit<Interface, Wrapper, Values>::CVXIEFeatureUnit(const char* service)
{
    CVXMIProfile* profile = EffectProfile();
    if (!profile || !service) {
        VXI_LogOut(EVX_LOG_WARNING, "engine effect \"%s\": no engine profile to make it on",
                   service ? service : "(null)");
        return;
    }
    // The wrapper is kept even when the framework lacks the service; its null property handle
    // makes Usable false from then on.
    m_pWrapper = std::make_unique<Wrapper>(profile, service, nullptr);
    if (!Usable())
        VXI_LogOut(EVX_LOG_WARNING, "engine effect: the framework has no service \"%s\"", service);
}

template <class Interface, class Wrapper, class Values>
CVXIEFeatureUnit<Interface, Wrapper, Values>::~CVXIEFeatureUnit() = default;

template <class Interface, class Wrapper, class Values>
bool CVXIEFeatureUnit<Interface, Wrapper, Values>::Usable() const
{
    return m_pWrapper && m_pWrapper->GetPropertyHandle();
}

// id is an index into Values::kNames, so the range check has to come before the lookup. On a 0
// answer *out is left as it was.
template <class Interface, class Wrapper, class Values>
int CVXIEFeatureUnit<Interface, Wrapper, Values>::GetValue(int id, int* out)
{
    if (!Usable() || id < 0 || id >= kValueCount)
        return 0;
    if (!out) {
        VXI_LogOut(EVX_LOG_WARNING, "engine effect: GetValue %d without a place for the value", id);
        return 0;
    }
    *out = m_pWrapper->GetInt(Values::kNames[id]);
    return 1;
}

template <class Interface, class Wrapper, class Values>
int CVXIEFeatureUnit<Interface, Wrapper, Values>::SetValue(int id, const int* in)
{
    if (!Usable() || id < 0 || id >= kValueCount)
        return 0;
    if (!in) {
        VXI_LogOut(EVX_LOG_WARNING, "engine effect: SetValue %d without a value", id);
        return 0;
    }
    // Answers 1 whatever the framework made of the write.
    m_pWrapper->Set(Values::kNames[id], *in);
    return 1;
}

// The wrapper fills two locals, so a caller may pass null for the end it does not need. On an
// unusable unit neither output is written, so callers should set them beforehand.
template <class Interface, class Wrapper, class Values>
void CVXIEFeatureUnit<Interface, Wrapper, Values>::GetSection(int* in, int* out)
{
    if (!Usable())
        return;
    int first = 0;
    int last = 0;
    m_pWrapper->GetSection(first, last);
    if (in)
        *in = first;
    if (out)
        *out = last;
}

template <class Interface, class Wrapper, class Values>
void CVXIEFeatureUnit<Interface, Wrapper, Values>::SetSection(int in, int out)
{
    if (Usable())
        m_pWrapper->SetSection(in, out);
}

template <class Interface, class Wrapper, class Values>
int CVXIEFeatureUnit<Interface, Wrapper, Values>::GetLength()
{
    return Usable() ? m_pWrapper->GetLength() : 0;
}

template <class Interface, class Wrapper, class Values>
void CVXIEFeatureUnit<Interface, Wrapper, Values>::ReCalcDuration(double fromFps, double toFps)
{
    if (Usable())
        m_pWrapper->ReCalcDuration(fromFps, toFps);
}

template <class Interface, class Wrapper, class Values>
void CVXIEFeatureUnit<Interface, Wrapper, Values>::Refresh()
{
    if (g_pEngIFHandler)
        g_pEngIFHandler->RefreshPreview(0, 0, 0);
}

// The member bodies are defined in this source file, so the two instantiations users link against
// are made here; another interface and wrapper pair needs its own line.
template class CVXIEFeatureUnit<CVXIFTransition, CVXMITransition, SVX_TRANSITION_VALUES>;
template class CVXIEFeatureUnit<CVXIFTransFilter, CVXMITransFilter, SVX_TRANSFILTER_VALUES>;
