// The bridge from style records (CZEGCUnitData kinds, read from the skin's
// XML) to the style units of the graphic object model (CZELogGCUnit kinds):
// each record kind makes its matching unit; ExportTo copies a unit's values
// back into a record. Free function; one thread at a time.
#pragma once

#include "ZELogGCUnit.h"
#include "ZEStyleData.h"

// A new unit owned by the caller, with unit id -1 and the record's code,
// or null: for a null record, a font without a face, an unknown kind, or
// when memory is short. Borders always make a solid border; brushes by kind
// (an image brush without path or resource id, or an unknown kind, makes a
// null brush with code 0).
CZELogGCUnit* ZE_CreateLogUnit(const CZEGCUnitData* record);
