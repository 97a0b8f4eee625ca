/*
 * Defines the base class's defaulted virtual destructor out of line.
 */
#include "VXAEffectFilter.h"

CVXAEffectFilter::~CVXAEffectFilter() = default;
