// CVXIFObjProperty: a property bag the named commands hand to the host (the
// presets, new and exported property sets): values by name under a type code,
// given back through ReleaseObjProperty. User-interface thread.
#pragma once

#include <cstdint>

// Type codes: one or two letters, the first in the high byte.
enum EVX_OBJPROP_TYPE : int16_t {
    EVX_OBJPROP_DATA = 'd',                  // a data pointer (not owned by the bag)
    EVX_OBJPROP_FLOAT = 'f',                 // float (kept as a double)
    EVX_OBJPROP_INT = 'i',                   // 32-bit int
    EVX_OBJPROP_TEXT = 's',                  // UTF-8 text (copied)
    EVX_OBJPROP_DOUBLE = ('d' << 8) | 'b',   // double
    EVX_OBJPROP_LIST = ('d' << 8) | 'l',     // a nested bag (read only)
};

class CVXIFObjProperty {
public:
    // Writes the value of name as type into out (for 'd' its length into
    // size; for 'dl' a new bag the caller releases); 1 for an accepted type.
    virtual int Get(const char* name, short type, void* out, int* size)
    {
        (void) name, (void) type, (void) out, (void) size;
        return 0;
    }
    virtual int Reserved1() = 0;
    // Stores value under name as type; 1 for an accepted type.
    virtual int Set(const char* name, short type, const void* value)
    {
        (void) name, (void) type, (void) value;
        return 0;
    }
    virtual int Reserved2() = 0;
    virtual void Delete(const char* name) { (void) name; }
    // Asks the engine to show the preview again after value changes.
    virtual void Refresh() = 0;
    virtual int GetCount() { return 0; }
    // Owned by the bag; null outside the set.
    virtual const char* GetName(int index)
    {
        (void) index;
        return nullptr;
    }
    virtual ~CVXIFObjProperty() = default;
};
