// CVXAnimation: the engine's animation view, a temporary object the effect
// classes take over an animated property's key list. Owned by its maker; it
// must not outlive the property; one thread at a time.
#pragma once

#include "VXMIAnimation.h"

class VX_API CVXAnimation : public CVXMIAnimation {
public:
    using CVXMIAnimation::CVXMIAnimation;
    ~CVXAnimation() override = default;
};
