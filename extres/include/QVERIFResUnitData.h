// CQVERIFResUnitData: the bytes of one resource (a sticker's PNG, or an
// image-pack picture in the base library's CVXResUnitData). The receiver owns
// it and deletes it through the virtual destructor; one thread at a time.
#pragma once

#include "VXDefs.h"

class VX_API CQVERIFResUnitData {
public:
    virtual ~CQVERIFResUnitData() = default;
    // The bytes with their count in length, or null with length 0 when it
    // holds none.
    virtual const char* GetData(int& length) const = 0;
};
