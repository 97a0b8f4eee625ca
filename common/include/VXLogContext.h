// CVXLogContext: the common root of the logical drawing objects, their
// extension objects and their value and difference records, with the kind
// codes they answer. Owned by whoever made the object; one thread at a time.
#pragma once

#include <cstdint>

#include "VXBase.h"
#include "VXDefs.h"

// What a context is (GetContextType).
enum EVX_LOG_CONTEXT_TYPE : int32_t {
    EVX_LOG_CONTEXT_VALUE = 1,   // partial-change record (CVXLogObjValue)
    EVX_LOG_CONTEXT_OBJECT = 2,  // logical object (CVXLogObject)
    EVX_LOG_CONTEXT_EXT = 3,     // extension object (CVXExtLogObject)
    EVX_LOG_CONTEXT_OTVALUE = 4, // multi-selection difference record (CVXOTLogObjValue)
};

// The kind of drawing a logical object or record describes (GetObjType).
// The number leads every hash text, so kinds never share a hash text.
enum EVX_LOG_OBJ_TYPE : int32_t {
    EVX_LOG_OBJ_NONE = 0, // an extension object without a base object
    EVX_LOG_OBJ_FONT = 1,
    EVX_LOG_OBJ_BORDER = 2,
    EVX_LOG_OBJ_PEN = 3,
    EVX_LOG_OBJ_BRUSH = 4,
    EVX_LOG_OBJ_SHADOW = 5,
    EVX_LOG_OBJ_IMAGE = 6,
};

class VX_API CVXLogContext : public CVXBase {
public:
    ~CVXLogContext() override;

    virtual EVX_LOG_OBJ_TYPE GetObjType() const = 0;
    virtual EVX_LOG_CONTEXT_TYPE GetContextType() const = 0;
};
