#include "VXXValue.h"

// The one out-of-line member: the base's vtable and type information live in
// VXCommon.
CVXXValue::~CVXXValue() = default;
