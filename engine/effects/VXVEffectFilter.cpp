/*
 * Defines the video effect base's destructor out of line, with default behaviour.
 */
#include "VXVEffectFilter.h"

CVXVEffectFilter::~CVXVEffectFilter() = default;
