/*
 * Removes user transitions from the timeline's field under its service lock, a single one going as
 * a list of one.
 */
#include "VXTractor.h"

#include <memory>

#include "VXMIField.h"
#include "VXServiceLock.h"

void CVXTractor::RemoveTransition(CVXMITransition* transition)
{
    if (!transition || !transition->GetTransitionHandle())
        return;
    std::vector<mlt_transition> handles{transition->GetTransitionHandle()};
    RemoveTransitions(handles);
}

void CVXTractor::RemoveTransitions(std::vector<mlt_transition>& handles)
{
    std::unique_ptr<CVXMIField> field(GetField());
    if (!field || handles.empty())
        return;
    TransitionList overlays;
    CVXServiceLock lock(field.get());
    // Overlays gathered by the lift are planted again only when it returns nonzero.
    if (LiftUserTransitions(field.get(), overlays, handles))
        ReplantTransitions(overlays);
}
