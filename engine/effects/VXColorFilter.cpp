/*
 * Defines the base class's defaulted virtual destructor out of line.
 */
#include "VXColorFilter.h"

CVXColorFilter::~CVXColorFilter() = default;
